#include "realdiode/SwitchingPage.h"

#include "NumberText.h"
#include "numbers/NumbersPanel.h"
#include "NumericalRun.h"
#include "realdiode/AnalysisCharts.h"
#include "RealDiodeValues.h"
#include "Units.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr double SourceLimit = 100.0;  // V, either way

QString NumberOf(double value) { return QString::fromStdString(FormatNumberText(value)); }

// A setting applied when its text is finished (Enter, leaving the field) or
// stepped, not at every key.
QDoubleSpinBox* NewSetting(QWidget* parent, const char* name, double lowest, double highest, double value,
                           int decimals, const QString& suffix)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(decimals);
    box->setRange(lowest, highest);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

}  // namespace

SwitchingPage::SwitchingPage(QWidget* parent) : AnalysisPage(SwitchingPageCharts(), EmptySwitchingCharts(), parent)
{
    setObjectName(QStringLiteral("PageSwitching"));
    const SwitchingCircuit defaults;

    settings_ = new QGroupBox(this);
    auto* form = new QFormLayout(settings_);
    before_ = NewSetting(settings_, "EditSourceBefore", -SourceLimit, SourceLimit, defaults.SourceBefore, 2,
                         QStringLiteral(" V"));
    after_ = NewSetting(settings_, "EditSourceAfter", -SourceLimit, SourceLimit, defaults.SourceAfter, 2,
                        QStringLiteral(" V"));
    resistance_ = NewSetting(settings_, "EditResistance", 1.0, MaximumSwitchingResistance, defaults.Resistance, 0,
                             QStringLiteral(" Ω"));
    before_->setSingleStep(0.1);
    after_->setSingleStep(0.1);
    resistance_->setSingleStep(100.0);
    beforeLabel_ = new QLabel(settings_);
    afterLabel_ = new QLabel(settings_);
    resistanceLabel_ = new QLabel(settings_);
    beforeLabel_->setBuddy(before_);
    afterLabel_->setBuddy(after_);
    resistanceLabel_->setBuddy(resistance_);
    form->addRow(beforeLabel_, before_);
    form->addRow(afterLabel_, after_);
    form->addRow(resistanceLabel_, resistance_);
    for (QDoubleSpinBox* box : {before_, after_, resistance_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &SwitchingPage::SettingsChanged);

    // Four-digit numbers leave the names the room the longer English ones need.
    values_ = new NumbersPanel(SwitchingPlaceholders(RealDiodeNoValue), {8, 90}, this);
    inputsLabel_ = NewPanelNote();
    inputsLabel_->setObjectName(QStringLiteral("LabelSwitchingInputs"));
    messageLabel_ = NewPanelNote();
    messageLabel_->setObjectName(QStringLiteral("LabelSwitchingMessage"));
    messageLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowAsWarning(*messageLabel_);

    auto* panel = new QVBoxLayout;
    panel->addWidget(settings_);
    panel->addSpacing(8);
    panel->addWidget(values_);
    panel->addSpacing(8);
    panel->addWidget(inputsLabel_);
    panel->addWidget(messageLabel_);
    panel->addStretch(1);
    PlaceBesideCharts(panel);

    connect(&solving_, &SwitchingSolving::Solved, this,
            [this](std::shared_ptr<const SwitchingShown> solved) { ShowResult(std::move(solved)); });
    connect(&solving_, &SwitchingSolving::Failed, this, [this](const QString& message, const SwitchingRequest& request) {
        failure_ = Failure{request, message};
        ShowMessage();
    });

    Retranslate();
    ShowNoRun();
}

SwitchingPage::~SwitchingPage() = default;

QString SwitchingPage::Title() const { return tr("過渡"); }

void SwitchingPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    AnalysisPage::changeEvent(event);
}

void SwitchingPage::Retranslate()
{
    settings_->setTitle(tr("切り替えの回路"));
    beforeLabel_->setText(tr("切り替え前の電源 Vs1"));
    afterLabel_->setText(tr("切り替え後の電源 Vs2"));
    resistanceLabel_->setText(tr("直列抵抗 R"));
    before_->setToolTip(tr("t < 0 の電源電圧。この電圧と抵抗を通した直流解から始める"));
    after_->setToolTip(tr("t = 0 で切り替わった後の電源電圧"));
    resistance_->setToolTip(tr("電源と p 側の電極の間の抵抗"));
    ShowInputs();
    ShowMessage();
}

QCustomPlot& SwitchingPage::ChartPlot(int index) const { return Charts().Plot(index); }

SwitchingCircuit SwitchingPage::Circuit() const { return {before_->value(), after_->value(), resistance_->value()}; }

void SwitchingPage::Solve(const CompletedRun& run) { solving_.Start({run, Circuit()}); }

void SwitchingPage::CancelSolve() { solving_.Cancel(); }

void SwitchingPage::ShowResult(std::shared_ptr<const SwitchingShown> solved)
{
    shown_ = std::move(solved);
    failure_.reset();
    ShowInputs();
    ShowMessage();
    values_->Show(SwitchingNumbers(shown_->Run.Figures));
    Charts().Show(shown_->Charts);
}

void SwitchingPage::ShowNoRun()
{
    shown_.reset();
    failure_.reset();
    ShowInputs();
    ShowMessage();
    values_->Show(SwitchingPlaceholders(RealDiodeNoValue));
    Charts().Show(EmptySwitchingCharts());
}

void SwitchingPage::ShowInputs()
{
    if (!shown_) {
        inputsLabel_->setText(tr("計算を押すと、その接合の切り替えの過渡解析をここに示す。"));
        return;
    }
    const JunctionParameters& p = shown_->Request.Run.Parameters;
    const SwitchingCircuit& c = shown_->Request.Circuit;
    inputsLabel_->setText(tr("Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm² の接合を %4 V から %5 V へ %6 Ω を通して切り替えた"
                             "過渡解析（両側とも長い中性領域）。破線は長い中性領域の電荷制御モデル、τ = %7 µs。")
                              .arg(NumberOf(units::ToPerCubicCentimetre(p.DonorDensity)),
                                   NumberOf(units::ToPerCubicCentimetre(p.AcceptorDensity)),
                                   NumberOf(units::TypedSquareMillimetre(p.JunctionArea)), NumberOf(c.SourceBefore),
                                   NumberOf(c.SourceAfter), NumberOf(c.Resistance),
                                   NumberOf(shown_->Run.Figures.Lifetime * 1e6)));
}

void SwitchingPage::ShowMessage()
{
    if (!failure_) {
        messageLabel_->clear();
        return;
    }
    const SwitchingCircuit& c = failure_->Request.Circuit;
    const QString message = tr("%1 V から %2 V への切り替えの過渡解析ができません: %3")
                                .arg(NumberOf(c.SourceBefore), NumberOf(c.SourceAfter), failure_->Message);
    messageLabel_->setText(shown_ ? message + '\n' + tr("表示中のグラフと値は前の入力のものです。") : message);
}

QString SwitchingPage::Message() const { return messageLabel_->text(); }

const std::vector<ShownValue>& SwitchingPage::ShownValues() const { return values_->Shown(); }

RunRecord SwitchingPage::RunOfShown() const
{
    RunRecord run = RunRecordOf(shown_ ? shown_->Request.Run.Parameters : JunctionParameters{}, ProgramVersion());
    // The files of the charts record the solver's switches and the circuit,
    // as the command line's switching.csv does.
    if (shown_) {
        const SwitchingCircuit& c = shown_->Request.Circuit;
        run.Notes = SolverInputLines(shown_->Run.Inputs);
        run.Notes.push_back("source before [V]: " + ShortestNumberText(c.SourceBefore));
        run.Notes.push_back("source after [V]: " + ShortestNumberText(c.SourceAfter));
        run.Notes.push_back("resistance [ohm]: " + ShortestNumberText(c.Resistance));
    }
    return run;
}

QString SwitchingPage::SettingsLine() const
{
    if (!shown_) return {};
    const SwitchingCircuit& c = shown_->Request.Circuit;
    return tr("電源 %1 V → %2 V、直列抵抗 %3 Ω、両側とも長い中性領域")
        .arg(NumberOf(c.SourceBefore), NumberOf(c.SourceAfter), NumberOf(c.Resistance));
}

std::vector<AnalysisPage::ValuesFile> SwitchingPage::ValuesFiles() const
{
    if (!shown_) return {};
    return {{QStringLiteral("switching-values.txt"), SwitchingValuesFile(shown_->Run)}};
}
