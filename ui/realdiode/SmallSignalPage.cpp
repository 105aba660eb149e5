#include "realdiode/SmallSignalPage.h"

#include "InputStep.h"
#include "NumberText.h"
#include "numbers/NumbersPanel.h"
#include "NumericalRun.h"
#include "realdiode/AnalysisCharts.h"
#include "RealDiodeValues.h"
#include "SmallSignalValuesFile.h"
#include "Units.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

constexpr double LowestFrequency = 1.0;   // Hz, the frequency sweep's range
constexpr double HighestFrequency = 1e10;

QString ShownNumber(double value) { return QString::fromStdString(FormatNumberText(value)); }

// A frequency in whole hertz whose arrows and wheel step along 1, 2, 5 × 10^n,
// the ladder the main window's area field climbs.
class FrequencyBox : public QDoubleSpinBox {
public:
    explicit FrequencyBox(QWidget* parent) : QDoubleSpinBox(parent)
    {
        setDecimals(0);
        setRange(LowestFrequency, HighestFrequency);
        setValue(SmallSignalPage::DefaultFrequency);
        setSuffix(QStringLiteral(" Hz"));
        // Applied when the text is finished (Enter, leaving the field) or
        // stepped, not at every key.
        setKeyboardTracking(false);
    }

    void stepBy(int steps) override
    {
        double value = this->value();
        for (int k = 0; k < std::abs(steps); ++k) {
            const std::optional<std::string> next =
                SteppedInputText(SteppedInput::Area, FormatNumberText(value), steps > 0 ? 1 : -1, false);
            if (next) value = ParseNumberText(*next);
        }
        setValue(value);
    }
};

}  // namespace

SmallSignalPage::SmallSignalPage(QWidget* parent) : AnalysisPage(SmallSignalPageCharts(), EmptySmallSignalCharts(), parent)
{
    setObjectName(QStringLiteral("PageSmallSignal"));

    settings_ = new QGroupBox(this);
    auto* form = new QFormLayout(settings_);
    frequency_ = new FrequencyBox(settings_);
    frequency_->setObjectName(QStringLiteral("EditFrequency"));
    frequencyLabel_ = new QLabel(settings_);
    frequencyLabel_->setBuddy(frequency_);
    form->addRow(frequencyLabel_, frequency_);
    connect(frequency_, &QDoubleSpinBox::valueChanged, this, &SmallSignalPage::SettingsChanged);

    // Four-digit numbers leave the names the room the longer English ones need.
    values_ = new NumbersPanel(SmallSignalPlaceholders(RealDiodeNoValue), {8, 90}, this);
    inputsLabel_ = NewPanelNote();
    inputsLabel_->setObjectName(QStringLiteral("LabelSmallSignalInputs"));
    messageLabel_ = NewPanelNote();
    messageLabel_->setObjectName(QStringLiteral("LabelSmallSignalMessage"));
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

    connect(&solving_, &SmallSignalSolving::Solved, this,
            [this](std::shared_ptr<const SmallSignalShown> solved) { ShowResult(std::move(solved)); });
    connect(&solving_, &SmallSignalSolving::Failed, this,
            [this](const QString& message, const SmallSignalRequest& request) {
                failure_ = Failure{request, message};
                ShowMessage();
            });

    Retranslate();
    ShowNoRun();
}

SmallSignalPage::~SmallSignalPage() = default;

QString SmallSignalPage::Title() const { return tr("小信号"); }

void SmallSignalPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    AnalysisPage::changeEvent(event);
}

void SmallSignalPage::Retranslate()
{
    settings_->setTitle(tr("小信号解析の条件"));
    frequencyLabel_->setText(tr("周波数 f"));
    frequency_->setToolTip(tr("容量–電圧特性と動作点の値を求める周波数。矢印キーとホイールで 1, 2, 5 × 10^n と進む"));
    ShowInputs();
    ShowMessage();
}

QCustomPlot& SmallSignalPage::ChartPlot(int index) const { return Charts().Plot(index); }

double SmallSignalPage::Frequency() const { return frequency_->value(); }

void SmallSignalPage::Solve(const CompletedRun& run) { solving_.Start({run.Constants, run.Parameters, Frequency()}); }

void SmallSignalPage::CancelSolve() { solving_.Cancel(); }

void SmallSignalPage::ShowResult(std::shared_ptr<const SmallSignalShown> solved)
{
    shown_ = std::move(solved);
    failure_.reset();
    ShowInputs();
    ShowMessage();
    values_->Show(SmallSignalNumbers(shown_->Run, RealDiodeNoValue));
    Charts().Show(shown_->Charts);
}

void SmallSignalPage::ShowNoRun()
{
    shown_.reset();
    failure_.reset();
    ShowInputs();
    ShowMessage();
    values_->Show(SmallSignalPlaceholders(RealDiodeNoValue));
    Charts().Show(EmptySmallSignalCharts());
}

void SmallSignalPage::ShowInputs()
{
    if (!shown_) {
        inputsLabel_->setText(tr("計算を押すと、その入力の小信号解析をここに示す。"));
        return;
    }
    const JunctionParameters& p = shown_->Request.Parameters;
    inputsLabel_->setText(tr("Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², V = %4 V, f = %5 Hz の小信号解析"
                             "（両側とも長い中性領域、空乏層内の再結合あり）")
                              .arg(ShownNumber(units::ToPerCubicCentimetre(p.DonorDensity)),
                                   ShownNumber(units::ToPerCubicCentimetre(p.AcceptorDensity)),
                                   ShownNumber(units::TypedSquareMillimetre(p.JunctionArea)), ShownNumber(p.Bias),
                                   ShownNumber(shown_->Request.Frequency)));
}

void SmallSignalPage::ShowMessage()
{
    if (!failure_) {
        messageLabel_->clear();
        return;
    }
    const QString message = tr("印加電圧 %1 V、周波数 %2 Hz の小信号解析ができません: %3")
                                .arg(ShownNumber(failure_->Request.Parameters.Bias),
                                     ShownNumber(failure_->Request.Frequency), failure_->Message);
    messageLabel_->setText(shown_ ? message + '\n' + tr("表示中のグラフと値は前の入力のものです。") : message);
}

QString SmallSignalPage::Message() const { return messageLabel_->text(); }

const std::vector<ShownValue>& SmallSignalPage::ShownValues() const { return values_->Shown(); }

RunRecord SmallSignalPage::RunOfShown() const
{
    RunRecord run = RunRecordOf(shown_ ? shown_->Request.Parameters : JunctionParameters{}, ProgramVersion());
    // The files of the charts record the solver's switches and the frequency,
    // as the command line's --ac files do.
    if (shown_) {
        run.Notes = SolverInputLines(shown_->Run.Inputs);
        run.Notes.push_back("frequency [Hz]: " + ShortestNumberText(shown_->Request.Frequency));
    }
    return run;
}

QString SmallSignalPage::SettingsLine() const
{
    if (!shown_) return {};
    return tr("周波数 f = %1 Hz、両側とも長い中性領域").arg(ShownNumber(shown_->Request.Frequency));
}

std::vector<AnalysisPage::ValuesFile> SmallSignalPage::ValuesFiles() const
{
    if (!shown_) return {};
    return {{QStringLiteral("small-signal-values.txt"), SmallSignalValuesFile(shown_->Run)}};
}
