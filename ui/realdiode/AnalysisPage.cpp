#include "realdiode/AnalysisPage.h"

#include "export/ChartContextMenu.h"
#include "realdiode/AnalysisCharts.h"

#include <QShowEvent>

AnalysisPage::AnalysisPage(const std::vector<AnalysisChartRow>& charts, std::vector<RealDiodeChartData> empty,
                           QWidget* parent)
    : QWidget(parent), charts_(new AnalysisCharts(charts, std::move(empty), this))
{
    connect(charts_, &AnalysisCharts::MenuRequested, this, &AnalysisPage::OpenChartMenu);
}

AnalysisPage::~AnalysisPage() = default;

void AnalysisPage::SetRun(const std::optional<CompletedRun>& run)
{
    run_ = run;
    if (run_) {
        solved_ = false;
        SolveWhenShown();
        return;
    }
    solved_ = true;
    CancelSolve();
    ShowNoRun();
}

void AnalysisPage::SettingsChanged()
{
    if (!run_) return;
    solved_ = false;
    SolveWhenShown();
}

void AnalysisPage::SolveWhenShown()
{
    if (!isVisible()) {
        // An older solve would only be solved again when the page is shown.
        CancelSolve();
        return;
    }
    solved_ = true;
    Solve(*run_);
}

void AnalysisPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!solved_) SolveWhenShown();
}

void AnalysisPage::AppendCharts(std::vector<ExportChart>& charts) const
{
    if (!ShowsSolution()) return;
    for (int k = 0; k < charts_->Count(); ++k) charts.push_back({charts_->DataOf(k), &charts_->Plot(k)});
}

void AnalysisPage::OpenChartMenu(int chart, const QPoint& globalPos)
{
    const ChartMenuTarget target{[this, chart] { return ExportChart{charts_->DataOf(chart), &charts_->Plot(chart)}; },
                                 [this] { return RunOfShown(); }};
    OpenChartContextMenu(target, {}, this, globalPos);
}
