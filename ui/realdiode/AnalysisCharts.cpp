#include "realdiode/AnalysisCharts.h"

#include "charts/ChartNavigator.h"
#include "charts/ChartPanels.h"
#include "charts/ChartValueTracer.h"
#include "fonts/JapaneseFont.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int TitlePixels = 14;
constexpr int Columns = 2;

QCPRange RangeOf(const ShownRange& range) { return QCPRange(range.Lower, range.Upper); }

QString TableText(const char* source) { return QCoreApplication::translate("RealDiodeCurveTable", source); }

}  // namespace

AnalysisCharts::AnalysisCharts(const std::vector<AnalysisChartRow>& rows, std::vector<RealDiodeChartData> empty,
                               QWidget* parent)
    : QWidget(parent), rows_(rows), charts_(std::move(empty))
{
    auto* grid = new QGridLayout(this);
    // Laid out as if the charts were in the page's own layout.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (int k = 0; k < static_cast<int>(rows_.size()); ++k) {
        const AnalysisChartRow& row = rows_[static_cast<std::size_t>(k)];
        auto* cell = new QVBoxLayout;
        cell->setSpacing(0);
        auto* title = new QLabel(this);
        title->setFont(JapaneseFont(TitlePixels));
        title->setTextFormat(Qt::PlainText);
        title->setObjectName(QString::fromUtf8(row.ObjectName) + QStringLiteral("Title"));
        title->setAlignment(Qt::AlignHCenter);
        cell->addWidget(title);
        titles_.push_back(title);

        auto* plot = new QCustomPlot(this);
        plot->setObjectName(QString::fromUtf8(row.ObjectName));
        plot->setMinimumSize(460, 270);
        ConfigureChartPlot(*plot, row.Bottom, row.Left, row.Series);
        TracerWords words{QString::fromUtf8(row.XQuantity), QString::fromUtf8(row.XUnit), {}};
        for (const auto& curve : row.Curves)
            words.Curves.push_back({QString::fromUtf8(curve[0]), QString::fromUtf8(curve[1]), QString::fromUtf8(curve[2])});
        ChartValueTracer::Of(*plot, words);
        connect(&ChartNavigator::Of(*plot), &ChartNavigator::ContextMenuRequested, this,
                [this, k](const QPoint& globalPos) { emit MenuRequested(k, globalPos); });
        plots_.push_back(plot);
        cell->addWidget(plot, 1);
        grid->addLayout(cell, k / Columns, k % Columns);

        if (HasRightAxis(k)) {
            // Its curves from the chart's LeftCurves on, on a right axis that
            // shows the same part of its home range as the left one.
            ConfigureChartAxis(*plot->yAxis2, row.Right);
            plot->yAxis2->grid()->setVisible(false);
            for (int g = charts_[static_cast<std::size_t>(k)].LeftCurves; g < plot->graphCount(); ++g)
                plot->graph(g)->setValueAxis(plot->yAxis2);
            connect(plot->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
                    [this, k] { FollowLeftAxis(k); });
        }
    }
    Retranslate();
}

bool AnalysisCharts::HasRightAxis(int index) const { return *rows_.at(static_cast<std::size_t>(index)).Right.Title != '\0'; }

void AnalysisCharts::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void AnalysisCharts::Retranslate()
{
    for (int k = 0; k < Count(); ++k) {
        const AnalysisChartRow& row = rows_[static_cast<std::size_t>(k)];
        QCustomPlot& plot = Plot(k);
        titles_[static_cast<std::size_t>(k)]->setText(TableText(row.Title));
        titles_[static_cast<std::size_t>(k)]->setToolTip(TableText(row.Teaching));
        plot.setAccessibleName(TableText(row.Title));
        plot.setAccessibleDescription(TableText(row.Teaching));
        // The bottom and left titles follow the language by themselves (ChartPanels.h).
        if (HasRightAxis(k)) {
            plot.yAxis2->setLabel(QCoreApplication::translate("ChartPanels", row.Right.Title));
            plot.replot(QCustomPlot::rpQueuedReplot);
        }
    }
}

void AnalysisCharts::Show(std::vector<RealDiodeChartData> charts)
{
    charts_ = std::move(charts);
    for (int k = 0; k < Count(); ++k) {
        const RealDiodeChartData& chart = charts_[static_cast<std::size_t>(k)];
        QCustomPlot& plot = Plot(k);
        for (std::size_t c = 0; c < chart.Data.Curves.size(); ++c) {
            QVector<double> keys;
            QVector<double> ys;
            keys.reserve(static_cast<qsizetype>(chart.Data.Curves[c].Points.size()));
            ys.reserve(keys.capacity());
            for (const PlotPoint& point : chart.Data.Curves[c].Points) {
                keys.append(point.X);
                ys.append(point.Y);
            }
            plot.graph(static_cast<int>(c))->setData(keys, ys, true);  // already in ascending x
        }
    }
    ApplyXRanges();
}

void AnalysisCharts::SetWholeDevice(bool whole)
{
    wholeDevice_ = whole;
    ApplyXRanges();
}

void AnalysisCharts::ApplyXRanges()
{
    for (int k = 0; k < Count(); ++k) {
        const RealDiodeChartData& chart = charts_[static_cast<std::size_t>(k)];
        ChartNavigator& navigator = ChartNavigator::Of(Plot(k));
        // A voltage chart reaches the sweep's end where its data give it one
        // (past 0.8 V where the junction's bias limit lies higher).
        const bool voltages = chart.Voltages.Upper > chart.Voltages.Lower;
        const QCPRange bottom = rows_[static_cast<std::size_t>(k)].PositionAxis
                                    ? RangeOf(wholeDevice_ ? chart.WholeDevice : chart.NearJunction)
                                    : voltages ? RangeOf(chart.Voltages) : navigator.BottomHomeRange();
        navigator.SetHomeRanges(bottom, RangeOf(chart.Left));
        navigator.ResetZoom();  // both axes home and one queued replot
    }
    for (int k = 0; k < Count(); ++k)
        if (HasRightAxis(k)) FollowLeftAxis(k);
}

void AnalysisCharts::FollowLeftAxis(int index)
{
    // The right axis shows the same part of its home range as the left one.
    QCustomPlot& plot = Plot(index);
    const QCPRange leftHome = ChartNavigator::Of(plot).LeftHomeRange();
    const QCPRange rightHome = RangeOf(charts_[static_cast<std::size_t>(index)].Right);
    const QCPRange left = plot.yAxis->range();
    if (!(leftHome.size() > 0)) return;
    const double scale = rightHome.size() / leftHome.size();
    plot.yAxis2->setRange(rightHome.lower + (left.lower - leftHome.lower) * scale,
                          rightHome.lower + (left.upper - leftHome.lower) * scale);
}
