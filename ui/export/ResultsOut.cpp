#include "ResultsOut.h"

#include "BandwellError.h"
#include "ChartMenuKey.h"
#include "ChartNavigator.h"
#include "Clipboard.h"
#include "Printing.h"
#include "ResultShortcuts.h"

#include <QAction>

ResultsOut::ResultsOut(ResultSources sources, QWidget& window)
    : QObject(&window), sources_(std::move(sources)), window_(window)
{
    setObjectName(QStringLiteral("ResultsOut"));
    for (const auto& [chart, plot] : sources_.Panels) {
        connect(&ChartNavigator::Of(*plot), &ChartNavigator::ContextMenuRequested, this,
                [this, chart = chart](const QPoint& globalPos) { OpenChartMenu(chart, globalPos); });
    }

    AddResultShortcuts(
        window,
        [this] {
            const QString folder = AskFolderForEverything(window_);
            if (!folder.isEmpty()) SaveEverythingInto(folder);
        },
        [this] { PrintWidgetWithDialog(window_, &window_); }, [this] { CopyEveryValue(); });

    new ChartMenuKey(window, [this](const QPoint& globalPos) {
        const std::optional<Chart> chart = ChartAt(globalPos);
        if (chart) OpenChartMenu(*chart, globalPos);
        return chart.has_value();
    });
}

void ResultsOut::AddChartMenuAction(QAction* action) { chartMenuActions_.append(action); }

void ResultsOut::AddValues(std::function<void(std::vector<ShownValue>&)> extend)
{
    valueExtenders_.push_back(std::move(extend));
}

void ResultsOut::AddCharts(std::function<void(std::vector<ExportChart>&)> extend)
{
    chartExtenders_.push_back(std::move(extend));
}

std::vector<ShownValue> ResultsOut::ShownValues()
{
    std::vector<ShownValue> values = MainWindowValues(*sources_.Shown);
    for (const auto& extend : valueExtenders_) extend(values);
    return values;
}

std::vector<ExportChart> ResultsOut::ExportCharts()
{
    std::vector<ExportChart> charts;
    for (const auto& [chart, plot] : sources_.Panels) charts.push_back({MainChartData(*sources_.Shown, chart), plot});
    for (const auto& extend : chartExtenders_) extend(charts);
    return charts;
}

RunRecord ResultsOut::Run() const { return RunRecordOf(sources_.Model->Parameters, ProgramVersion()); }

void ResultsOut::SaveEverythingInto(const QString& folder)
{
    ::SaveEverything(folder, ExportCharts(), ShownValues(), Run(), ImageFormat::Png);
}

void ResultsOut::CopyEveryValue() { CopyValues(ShownValues()); }

std::optional<Chart> ResultsOut::ChartAt(const QPoint& globalPos) const
{
    for (const auto& [chart, plot] : sources_.Panels)
        if (plot->isVisible() && plot->rect().contains(plot->mapFromGlobal(globalPos))) return chart;
    return std::nullopt;
}

QMenu* ResultsOut::OpenChartMenu(Chart chart, const QPoint& globalPos)
{
    return OpenChartContextMenu(TargetOf(chart), chartMenuActions_, &window_, globalPos);
}

QCustomPlot& ResultsOut::Panel(Chart chart) const
{
    for (const auto& [shown, plot] : sources_.Panels)
        if (shown == chart) return *plot;
    throw BandwellError("No panel for the chart");
}

ChartMenuTarget ResultsOut::TargetOf(Chart chart)
{
    QCustomPlot* plot = &Panel(chart);
    return {[this, plot] {
                for (ExportChart& exported : ExportCharts())
                    if (exported.Plot == plot) return exported;
                return ExportChart{};
            },
            [this] { return Run(); }};
}
