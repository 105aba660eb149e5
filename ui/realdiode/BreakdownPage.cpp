/*
 * Turns each finished reverse sweep into charts, numbers and notes, and keeps the page readable
 * when an analysis fails or there is none. Solve passes the run's inputs to solving_, whose Solved
 * and Failed signals come back on the window's thread and set shown_ and failure_; the labels and
 * the numbers panel are then rewritten from those two members. A failure leaves shown_ alone, so
 * earlier curves can stand beside a new error, while a result clears failure_. A language change
 * goes through the same rewriting.
 */
#include "realdiode/BreakdownPage.h"

#include "BreakdownValues.h"
#include "NumberText.h"
#include "numbers/NumbersPanel.h"
#include "realdiode/AnalysisCharts.h"
#include "RealDiodeValues.h"
#include "Units.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString BreakdownNumber(double value) { return QString::fromStdString(FormatNumberText(value)); }

// The mechanism's words are a value's text, translated as the names are.
std::vector<ShownValue> TranslatedMechanism(std::vector<ShownValue> values)
{
    // Matched by key, so the other entries pass through unchanged. The list is this function's own
    // copy, which leaves the stored run untranslated, and translate returns the source words when
    // it finds no translation.
    for (ShownValue& v : values)
        if (v.Key == "breakdown_mechanism")
            v.Text = QCoreApplication::translate("ValueNames", v.Text.c_str()).toStdString();
    return values;
}

}  // namespace

BreakdownPage::BreakdownPage(QWidget* parent) : AnalysisPage(BreakdownPageCharts(), EmptyBreakdownCharts(), parent)
{
    setObjectName(QStringLiteral("PageBreakdown"));

    values_ = new NumbersPanel(BreakdownPlaceholders(RealDiodeNoValue), {8, 160}, this);
    inputsLabel_ = NewPanelNote();
    inputsLabel_->setObjectName(QStringLiteral("LabelBreakdownInputs"));
    spreadLabel_ = NewPanelNote();
    spreadLabel_->setObjectName(QStringLiteral("LabelBreakdownSpread"));
    messageLabel_ = NewPanelNote();
    messageLabel_->setObjectName(QStringLiteral("LabelBreakdownMessage"));
    messageLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowAsWarning(*messageLabel_);

    auto* panel = new QVBoxLayout;
    panel->addWidget(values_);
    panel->addSpacing(8);
    panel->addWidget(inputsLabel_);
    panel->addWidget(spreadLabel_);
    panel->addWidget(messageLabel_);
    panel->addStretch(1);
    PlaceBesideCharts(panel);

    connect(&solving_, &BreakdownSolving::Solved, this,
            [this](std::shared_ptr<const BreakdownShown> solved) { ShowResult(std::move(solved)); });
    connect(&solving_, &BreakdownSolving::Failed, this, [this](const QString& message, const BreakdownRequest& request) {
        failure_ = Failure{request, message};
        ShowMessage();
    });

    // Retranslate writes into the labels and the numbers panel, so all of them must exist by now.
    // ShowNoRun then also sets the charts to their empty data.
    Retranslate();
    ShowNoRun();
}

// Destroying solving_ cancels a running analysis and waits for its thread, so closing the page can
// block until the solver stops.
BreakdownPage::~BreakdownPage() = default;

QString BreakdownPage::Title() const { return tr("降伏"); }

void BreakdownPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    AnalysisPage::changeEvent(event);
}

void BreakdownPage::Retranslate()
{
    spreadLabel_->setText(tr("Sze の経験式は 1960 年代のイオン化係数に合わせた線で、ここで使う van Overstraeten–de Man の係数"
                             "では数値解の降伏電圧が −30 % から +35 % ずれる。発表された係数のばらつきはそれほど大きい。"));
    ShowInputs();
    ShowMessage();
    ShowValues();
}

QCustomPlot& BreakdownPage::ChartPlot(int index) const { return Charts().Plot(index); }

// The braces fill the request by position, so their order must follow BreakdownRequest. The page
// keeps its present contents until an outcome arrives.
void BreakdownPage::Solve(const CompletedRun& run) { solving_.Start({run.Conditions, run.Parameters, run.Models}); }

void BreakdownPage::CancelSolve() { solving_.Cancel(); }

void BreakdownPage::ShowResult(std::shared_ptr<const BreakdownShown> solved)
{
    shown_ = std::move(solved);
    failure_.reset();
    ShowInputs();
    ShowMessage();
    ShowValues();
    Charts().Show(shown_->Charts);
}

void BreakdownPage::ShowValues()
{
    // The mechanism is translated at each showing, which is why a language change has to pass
    // through here too.
    values_->Show(shown_ ? TranslatedMechanism(BreakdownNumbers(shown_->Run, RealDiodeNoValue))
                         : BreakdownPlaceholders(RealDiodeNoValue));
}

void BreakdownPage::ShowNoRun()
{
    shown_.reset();
    failure_.reset();
    ShowInputs();
    ShowMessage();
    ShowValues();
    Charts().Show(EmptyBreakdownCharts());
}

void BreakdownPage::ShowInputs()
{
    if (!shown_) {
        inputsLabel_->setText(tr("計算を押すと、その接合を逆方向に降伏まで掃引した結果をここに示す。"));
        return;
    }
    // Taken from the solved request and not from the latest run, so that after a failed solve the
    // text still describes the curves on show.
    const JunctionParameters& p = shown_->Request.Parameters;
    inputsLabel_->setText(tr("Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm² の逆方向の掃引（電流密度 10 A/cm² まで、"
                             "降伏時の空乏層が収まる長さの中性領域、インパクトイオン化とバンド間トンネルあり）")
                              .arg(BreakdownNumber(units::ToPerCubicCentimetre(p.DonorDensity)),
                                   BreakdownNumber(units::ToPerCubicCentimetre(p.AcceptorDensity)),
                                   BreakdownNumber(units::TypedSquareMillimetre(p.JunctionArea))));
}

void BreakdownPage::ShowMessage()
{
    QString text;
    // A failure outranks the note on the temperature coefficient. With failure_ and shown_ both
    // set the label gets two lines: the error, then the remark that the curves belong to earlier
    // inputs.
    if (failure_) {
        text = tr("降伏までの掃引ができません: %1").arg(failure_->Message);
        if (shown_) text += '\n' + tr("表示中のグラフと値は前の入力のものです。");
    } else if (shown_ && shown_->Run.Analysis.TemperatureCoefficientFailure) {
        text = tr("10 K 離れた温度の掃引が収束しないため、温度係数はわかりません。");
    }
    messageLabel_->setText(text);
}

QString BreakdownPage::Message() const { return messageLabel_->text(); }

const std::vector<ShownValue>& BreakdownPage::ShownValues() const { return values_->Shown(); }

RunRecord BreakdownPage::RunOfShown() const
{
    return RunRecordOf(shown_ ? shown_->Request.Parameters : JunctionParameters{}, ProgramVersion());
}

std::vector<AnalysisPage::ValuesFile> BreakdownPage::ValuesFiles() const
{
    if (!shown_) return {};
    // Both files carry the record of the run shown, which after a failed solve is the earlier one.
    const RunRecord run = RunOfShown();
    return {{QStringLiteral("breakdown.csv"), BreakdownCsv(shown_->Run.Analysis.Result, run)},
            {QStringLiteral("breakdown-voltage-doping.csv"), BreakdownDopingCsv(shown_->Run.AgainstDoping, run)}};
}
