#include "realdiode/AnalysisCharts.h"

#include "charts/ChartLegend.h"
#include "charts/ChartNavigator.h"
#include "charts/ChartPanels.h"
#include "charts/ChartValueTracer.h"
#include "charts/PinnedRun.h"
#include "charts/ContactsAxis.h"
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
        TracerWords words{QString::fromUtf8(row.XQuantity), QString::fromUtf8(row.XUnit), {}, "RealDiodeCurveTable"};
        for (const auto& curve : row.Curves)
            words.Curves.push_back({QString::fromUtf8(curve[0]), QString::fromUtf8(curve[1]), QString::fromUtf8(curve[2])});
        ChartValueTracer::Of(*plot, words).SetShortNumbers(true);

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
    pinnedCurves_.resize(plots_.size());
    for (int k = 0; k < Count(); ++k) ShowLegend(k);
    Retranslate();
}

void AnalysisCharts::ShowLegend(int index)
{
    // The curves named as the readout names them, the pinned run's by one entry.
    const AnalysisChartRow& row = rows_.at(static_cast<std::size_t>(index));
    QCustomPlot& plot = Plot(index);
    std::vector<LegendEntry> legend;
    for (std::size_t c = 0; c < row.Curves.size(); ++c) legend.push_back({plot.graph(static_cast<int>(c)), row.Curves[c][0]});
    const std::vector<QPointer<QCPCurve>>& pinned = pinnedCurves_.at(static_cast<std::size_t>(index));
    if (!pinned.empty() && pinned.front())
        legend.push_back({pinned.front(), QT_TRANSLATE_NOOP("RealDiodeCurveTable", "灰色: ピン留めした計算")});
    SetChartLegend(plot, "RealDiodeCurveTable", legend);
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
    DrawCurves();
    ApplyXRanges();
}

bool AnalysisCharts::OutToContacts(int index) const
{
    return wholeDevice_ && rows_.at(static_cast<std::size_t>(index)).PositionAxis;
}

void AnalysisCharts::DrawCurves()
{
    for (int k = 0; k < Count(); ++k) {
        const RealDiodeChartData& chart = charts_[static_cast<std::size_t>(k)];
        QCustomPlot& plot = Plot(k);
        const bool stretched = OutToContacts(k);
        for (std::size_t c = 0; c < chart.Data.Curves.size(); ++c) {
            QVector<double> keys;
            QVector<double> ys;
            keys.reserve(static_cast<qsizetype>(chart.Data.Curves[c].Points.size()));
            ys.reserve(keys.capacity());
            for (const PlotPoint& point : chart.Data.Curves[c].Points) {
                keys.append(stretched ? contacts_axis::Coordinate(point.X) : point.X);
                ys.append(point.Y);
            }
            plot.graph(static_cast<int>(c))->setData(keys, ys, true);  // already in ascending x (asinh keeps the order)
        }
    }
}

void AnalysisCharts::Pin(const QString& note)
{
    pinned_ = charts_;
    DrawPinned();
    for (int k = 0; k < Count(); ++k) ChartValueTracer::Of(Plot(k), TracerWords{}).SetNote(note);
}

void AnalysisCharts::Unpin()
{
    pinned_.clear();
    DrawPinned();
    for (int k = 0; k < Count(); ++k) ChartValueTracer::Of(Plot(k), TracerWords{}).SetNote(QString());
}

void AnalysisCharts::DrawPinned()
{
    for (int k = 0; k < Count(); ++k) {
        QCustomPlot& plot = Plot(k);
        std::vector<QPointer<QCPCurve>>& drawn = pinnedCurves_[static_cast<std::size_t>(k)];
        for (const QPointer<QCPCurve>& curve : drawn)
            if (curve) plot.removePlottable(curve);
        drawn.clear();
        if (!pinned_.empty()) {
            const RealDiodeChartData& chart = pinned_[static_cast<std::size_t>(k)];
            const std::vector<SeriesSettings>& series = rows_[static_cast<std::size_t>(k)].Series;
            const bool stretched = OutToContacts(k);
            for (std::size_t c = 0; c < chart.Data.Curves.size(); ++c) {
                NamedCurve curve{"pinned " + chart.Data.Curves[c].Name, chart.Data.Curves[c].Points};
                if (curve.Points.empty()) continue;
                if (stretched)
                    for (PlotPoint& point : curve.Points) point.X = contacts_axis::Coordinate(point.X);
                const SeriesSettings& look = series.at(c);
                QCPCurve* added = AddPinnedCurve(plot, curve,
                                                 look.Points                        ? PinnedLook::Markers
                                                 : look.Style == Qt::DashDotLine ? PinnedLook::DashDotted
                                                                                    : PinnedLook::Dashed);
                if (HasRightAxis(k) && static_cast<int>(c) >= chart.LeftCurves) added->setValueAxis(plot.yAxis2);
                drawn.push_back(added);
            }
        }
        ShowLegend(k);
    }
}

ChartData AnalysisCharts::DataWithPinned(int index) const
{
    ChartData data = DataOf(index);
    if (pinned_.empty()) return data;
    for (const NamedCurve& curve : pinned_.at(static_cast<std::size_t>(index)).Data.Curves)
        data.Curves.push_back({"pinned " + curve.Name, curve.Points});
    return data;
}

void AnalysisCharts::SetWholeDevice(bool whole)
{
    wholeDevice_ = whole;
    for (int k = 0; k < Count(); ++k) {
        if (!rows_.at(static_cast<std::size_t>(k)).PositionAxis) continue;
        QCustomPlot& plot = Plot(k);
        // The axis's own ticker kept for the way back.
        if (!linearTickers_.contains(k)) linearTickers_[k] = plot.xAxis->ticker();
        plot.xAxis->setTicker(whole ? contacts_axis::Ticker() : linearTickers_[k]);
        ChartValueTracer::Of(plot, TracerWords{}).SetKeyToX(
            whole ? std::function<double(double)>(contacts_axis::Micrometres) : std::function<double(double)>());
    }
    DrawCurves();
    DrawPinned();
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
        const QCPRange bottom = OutToContacts(k) ? QCPRange(contacts_axis::Coordinate(chart.WholeDevice.Lower),
                                                            contacts_axis::Coordinate(chart.WholeDevice.Upper))
                                : rows_[static_cast<std::size_t>(k)].PositionAxis ? RangeOf(chart.NearJunction)
                                : voltages                                        ? RangeOf(chart.Voltages)
                                                                                  : navigator.BottomHomeRange();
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
