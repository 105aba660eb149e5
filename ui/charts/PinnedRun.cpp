#include "PinnedRun.h"

#include <qcustomplot.h>

namespace {

QCPLayer& PinnedLayer(QCustomPlot& plot)
{
    if (QCPLayer* layer = plot.layer(QString::fromUtf8(PinnedRun::LayerName))) return *layer;
    plot.addLayer(QString::fromUtf8(PinnedRun::LayerName), plot.layer(QStringLiteral("main")), QCustomPlot::limBelow);
    return *plot.layer(QString::fromUtf8(PinnedRun::LayerName));
}

// Point series mark single values; the others are lines.
bool IsPointSeries(Chart chart, int index)
{
    return (chart == Chart::IV || chart == Chart::LnIV) && index == 1;
}

// The Fermi segments keep the live ones' dash-dot, which the dotted grid
// never shows.
bool IsFermiSeries(Chart chart, int index) { return chart == Chart::EnergyBand && index >= 2; }

}  // namespace

void PinnedRun::Pin(QCustomPlot& plot, Chart chart, const ChartSeriesSet& series)
{
    Unpin(plot, chart);
    QCPLayer& layer = PinnedLayer(plot);
    std::vector<NamedCurve>& curves = curves_[chart];
    std::vector<QPointer<QCPCurve>>& drawn = drawn_[chart];
    for (int k = 0; k < ChartSeriesSet::SeriesCount(chart); ++k) {
        const ChartSeries& source = series.At(chart, k);
        NamedCurve curve{"pinned " + CurveName(chart, k), {}};
        QVector<double> keys;
        QVector<double> values;
        for (std::size_t i = 0; i < source.Count(); ++i) {
            curve.Points.push_back(source.At(i));
            keys.append(source.At(i).X);
            values.append(source.At(i).Y);
        }
        curves.push_back(std::move(curve));

        auto* drawing = new QCPCurve(plot.xAxis, plot.yAxis);
        drawing->setLayer(&layer);
        drawing->setSelectable(QCP::stNone);
        drawing->setAntialiased(false);
        drawing->setName(QString::fromStdString(curves.back().Name));
        if (IsPointSeries(chart, k)) {
            drawing->setLineStyle(QCPCurve::lsNone);
            drawing->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssSquare, QPen(PinnedRun::Grey(), 1), QBrush(Qt::white), 9));
        } else {
            drawing->setLineStyle(QCPCurve::lsLine);
            drawing->setPen(QPen(PinnedRun::Grey(), 1, IsFermiSeries(chart, k) ? Qt::DashDotLine : Qt::DashLine));
        }
        drawing->setData(keys, values);  // parameter: the index, so the order is kept
        drawn.push_back(drawing);
    }
    plot.replot(QCustomPlot::rpQueuedReplot);
}

void PinnedRun::Unpin(QCustomPlot& plot, Chart chart)
{
    if (const auto found = drawn_.find(chart); found != drawn_.end()) {
        for (const QPointer<QCPCurve>& drawing : found->second)
            if (drawing) plot.removePlottable(drawing);
        drawn_.erase(found);
        plot.replot(QCustomPlot::rpQueuedReplot);
    }
    curves_.erase(chart);
}

std::vector<NamedCurve> PinnedRun::Curves(Chart chart) const
{
    const auto found = curves_.find(chart);
    return found == curves_.end() ? std::vector<NamedCurve>{} : found->second;
}
