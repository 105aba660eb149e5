#include "realdiode/AnalysisPage.h"

#include "export/ChartContextMenu.h"
#include "export/ChartPictures.h"
#include "NumberText.h"
#include "realdiode/AnalysisCharts.h"
#include "fonts/JapaneseFont.h"

#include <qcustomplot.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>

namespace {

QString HeadingNumber(double value) { return QString::fromStdString(FormatNumberText(value)); }

}  // namespace

AnalysisPage::AnalysisPage(const std::vector<AnalysisChartRow>& charts, std::vector<RealDiodeChartData> empty,
                           QWidget* parent)
    : QWidget(parent), charts_(new AnalysisCharts(charts, std::move(empty), this))
{
    connect(charts_, &AnalysisCharts::MenuRequested, this, &AnalysisPage::OpenChartMenu);
    // A picture of a chart names what it shows and the inputs of its run.
    for (int k = 0; k < charts_->Count(); ++k) {
        QCustomPlot* plot = &charts_->Plot(k);
        SetPictureHeading(*plot, [this, plot] {
            QStringList lines{ChartCaption(*plot)};
            if (ShowsSolution()) lines << InputsLine(RunOfShown());
            if (ShowsSolution() && !SettingsLine().isEmpty()) lines << SettingsLine();
            return lines;
        });
    }
}

QString AnalysisPage::InputsLine(const RunRecord& run)
{
    return tr("計算条件: Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², V = %4 V")
        .arg(HeadingNumber(run.DonorDensity), HeadingNumber(run.AcceptorDensity), HeadingNumber(run.JunctionArea),
             HeadingNumber(run.Bias));
}

AnalysisPage::~AnalysisPage() = default;

void AnalysisPage::Pin()
{
    // Nothing to keep before a solution is shown.
    if (!ShowsSolution()) return;
    charts_->Pin(tr("灰色の曲線: %1").arg(InputsLine(RunOfShown())));
}

void AnalysisPage::Unpin() { charts_->Unpin(); }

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

namespace {

// The notes of every page's side panel.
constexpr int PanelNotePixels = 12;

}  // namespace

QLabel* AnalysisPage::NewPanelNote()
{
    auto* label = new QLabel(this);
    label->setFont(JapaneseFont(PanelNotePixels));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void AnalysisPage::ShowAsWarning(QLabel& label)
{
    QPalette warning = label.palette();
    warning.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    label.setPalette(warning);
}

void AnalysisPage::PlaceBesideCharts(QLayout* panel, int width)
{
    auto* side = new QWidget(this);
    side->setLayout(panel);
    side->setFixedWidth(width);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(side);
    layout->addWidget(&Charts(), 1);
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
    // The run's lines beyond those of the main window's inputs (the solver's switches).
    const std::vector<std::string> notes = RunOfShown().Notes;
    for (int k = 0; k < charts_->Count(); ++k) charts.push_back({charts_->DataWithPinned(k), &charts_->Plot(k), notes});
}

void AnalysisPage::OpenChartMenu(int chart, const QPoint& globalPos)
{
    const ChartMenuTarget target{[this, chart] { return ExportChart{charts_->DataWithPinned(chart), &charts_->Plot(chart), {}}; },
                                 [this] { return RunOfShown(); }};
    OpenChartContextMenu(target, {}, this, globalPos);
}
