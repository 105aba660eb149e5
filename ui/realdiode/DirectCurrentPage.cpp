/*
 * Builds the page that shows a numerical junction solution beside the ideal one, and keeps its
 * texts, numbers and charts in step with what was solved. Solve packs a completed run with the
 * page's switches for solving_, whose signals come back as ShowResult or ShowFailure. These two
 * and ShowNoRun change shown_ and failure_ first and only then refresh the labels, which draw from
 * that state rather than from the controls. Two timers run the progress bar meanwhile, and
 * SolveEnded stops both. A change of language rebuilds the texts from the same state.
 */
#include "realdiode/DirectCurrentPage.h"

#include "fonts/JapaneseFont.h"
#include "language/ModelTexts.h"
#include "NumberText.h"
#include "numbers/NumbersPanel.h"
#include "NumericalRun.h"
#include "realdiode/AnalysisCharts.h"
#include "realdiode/ModelsGroup.h"
#include "DeviceModelFields.h"
#include "DopantRecords.h"
#include "Mobility.h"
#include "RealDiodeValues.h"
#include "Units.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int TextPixels = 12;
// While the bar is up it reads the solver's progress 20 times a second.
constexpr int ProgressPollMilliseconds = 50;

QString NumberQText(double value) { return QString::fromStdString(FormatNumberText(value)); }

QLabel* NewLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(JapaneseFont(TextPixels));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QDoubleSpinBox* NewLength(double micrometres, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    // The range and the decimals come before the value: a new QDoubleSpinBox stops at 99.99 and
    // would cut a longer length down to that. setValue also rounds to the decimals set, so 123.456
    // µm is held, and later solved, as 123.5.
    box->setRange(0.5, 100000.0);
    box->setDecimals(1);
    box->setSingleStep(100.0);
    box->setValue(micrometres);
    // Applied when the text is finished (Enter, leaving the field) or stepped,
    // not at every key.
    box->setKeyboardTracking(false);
    return box;
}

}  // namespace

// The widgets are made without texts, which Retranslate fills in at the end. It and ShowNoRun
// touch the labels, the panel of numbers and both timers, so they must stay after everything those
// need has been created.
DirectCurrentPage::DirectCurrentPage(QWidget* parent)
    : AnalysisPage(DirectCurrentCharts(), EmptyRealDiodeCharts(), parent)
{
    setObjectName(QStringLiteral("PageDirectCurrent"));

    // The switches, the numbers and what they belong to.
    switches_ = new QGroupBox(this);
    auto* form = new QFormLayout(switches_);
    recombination_ = new QCheckBox(switches_);
    recombination_->setObjectName(QStringLiteral("CheckDepletionRecombination"));
    recombination_->setChecked(true);
    form->addRow(recombination_);
    // The default constants give the starting lengths, five diffusion lengths of each side's
    // minority carriers: electrons on the p side, holes on the n side.
    const MaterialConstants constants;
    lengthP_ = NewLength(units::ToMicrometre(5 * constants.ElectronDiffusionLength), switches_);
    lengthP_->setObjectName(QStringLiteral("EditLengthP"));
    lengthN_ = NewLength(units::ToMicrometre(5 * constants.HoleDiffusionLength), switches_);
    lengthN_->setObjectName(QStringLiteral("EditLengthN"));
    lengthPLabel_ = new QLabel(switches_);
    lengthPLabel_->setBuddy(lengthP_);
    form->addRow(lengthPLabel_, lengthP_);
    lengthNLabel_ = new QLabel(switches_);
    lengthNLabel_->setBuddy(lengthN_);
    form->addRow(lengthNLabel_, lengthN_);
    wholeDevice_ = new QCheckBox(switches_);
    wholeDevice_->setObjectName(QStringLiteral("CheckWholeDevice"));
    form->addRow(wholeDevice_);
    // Connected after the starting values are set, so that building the page does not itself
    // report a change of settings.
    connect(recombination_, &QCheckBox::toggled, this, &DirectCurrentPage::SettingsChanged);
    connect(lengthP_, &QDoubleSpinBox::valueChanged, this, &DirectCurrentPage::SettingsChanged);
    connect(lengthN_, &QDoubleSpinBox::valueChanged, this, &DirectCurrentPage::SettingsChanged);
    // Goes straight to the charts and not through SettingsChanged: Options does not read this box,
    // so the solution stays the same and only its drawing changes.
    connect(wholeDevice_, &QCheckBox::toggled, this, [this](bool whole) { Charts().SetWholeDevice(whole); });
    models_ = new ModelsGroup(this);
    connect(models_, &ModelsGroup::ModelsChanged, this, [this] {
        // The callback is looked up when the signal arrives, so SetModelsApply may be called after
        // construction. Until then it is empty, and calling an empty std::function would throw.
        if (applyModels_) applyModels_(models_->Models());
    });

    // Four-digit numbers leave the names the room the longer English ones need.
    values_ = new NumbersPanel(RealDiodePlaceholders(RealDiodeNoValue), {8, 90}, this);
    reading_ = NewLabel(QString(), this);
    reading_->setWordWrap(true);
    // Where the result stands outside the ideal diode's picture, beside its numbers.
    noteLabel_ = NewLabel(QString(), this);
    noteLabel_->setObjectName(QStringLiteral("LabelRealDiodeNote"));
    noteLabel_->setWordWrap(true);
    noteLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    inputsLabel_ = NewLabel(QString(), this);
    inputsLabel_->setObjectName(QStringLiteral("LabelRealDiodeInputs"));
    inputsLabel_->setWordWrap(true);
    messageLabel_ = NewLabel(QString(), this);
    messageLabel_->setObjectName(QStringLiteral("LabelRealDiodeMessage"));
    messageLabel_->setWordWrap(true);
    messageLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowAsWarning(*messageLabel_);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("RealDiodeProgress"));
    // The range matches Progress() times 100 cut to a whole number: 0.427 shows as 42.
    progressBar_->setRange(0, 100);
    progressBar_->setVisible(false);
    // Keeps its place while hidden, so that the panel does not jump.
    QSizePolicy keep = progressBar_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    progressBar_->setSizePolicy(keep);

    auto* panel = new QVBoxLayout;
    panel->addWidget(switches_);
    panel->addWidget(models_);
    panel->addSpacing(8);
    panel->addWidget(values_);
    panel->addWidget(noteLabel_);
    panel->addWidget(reading_);
    panel->addSpacing(8);
    panel->addWidget(inputsLabel_);
    panel->addWidget(progressBar_);
    panel->addWidget(messageLabel_);
    panel->addStretch(1);
    PlaceBesideCharts(panel);

    // Single-shot, started by Solve. If the solve ends within the delay, SolveEnded stops this
    // timer and the bar never appears, which spares quick solves a flicker.
    progressDelay_ = new QTimer(this);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(ProgressDelayMilliseconds);
    connect(progressDelay_, &QTimer::timeout, this, [this] {
        // The value is set before the bar is shown; otherwise it would first appear with the last
        // value of an earlier solve.
        progressBar_->setValue(static_cast<int>(solving_.Progress() * 100));
        progressBar_->setVisible(true);
        progressPoll_->start();
    });
    progressPoll_ = new QTimer(this);
    progressPoll_->setInterval(ProgressPollMilliseconds);
    connect(progressPoll_, &QTimer::timeout, this,
            [this] { progressBar_->setValue(static_cast<int>(solving_.Progress() * 100)); });

    // Neither ShowResult nor ShowFailure touches the progress bar, so it is this connection that
    // takes it down when a solve ends by itself.
    connect(&solving_, &RealDiodeSolving::Ended, this, [this] { SolveEnded(); });
    connect(&solving_, &RealDiodeSolving::Solved, this,
            [this](std::shared_ptr<const RealDiodeShown> solved) { ShowResult(std::move(solved)); });
    connect(&solving_, &RealDiodeSolving::Failed, this, [this](const QString& message, const RealDiodeRequest& request) {
        // Of the request only the bias is kept. The sentence around it is put together in
        // ShowMessage, so that it can be made again in another language.
        ShowFailure({request.Parameters.Bias, message});
    });

    Retranslate();
    ShowNoRun();
}

DirectCurrentPage::~DirectCurrentPage() = default;

QString DirectCurrentPage::Title() const { return tr("直流"); }

void DirectCurrentPage::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed. The base class still has
    // to see this event, as it does the others.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    AnalysisPage::changeEvent(event);
}

// Sets the fixed texts again and then rebuilds those that depend on the result. It may run with no
// result or failure: ShowInputs and ShowMessage handle both cases themselves.
void DirectCurrentPage::Retranslate()
{
    switches_->setTitle(tr("数値解の条件"));
    recombination_->setText(tr("空乏層内の再結合"));
    recombination_->setToolTip(tr("外すと空乏近似の空乏層（−xp … xn）の中では再結合も生成も起こらない: "
                                  "理想ダイオードの極限"));
    lengthPLabel_->setText(tr("p 側の長さ Wp [µm]"));
    lengthNLabel_->setText(tr("n 側の長さ Wn [µm]"));
    wholeDevice_->setText(tr("位置のグラフを接触まで表示"));
    // QProgressBar replaces %p with the percentage reached; the second % is the sign that is
    // shown, as in 計算中 42%.
    progressBar_->setFormat(tr("計算中 %p%"));
    reading_->setText(QCoreApplication::translate("Notes", DepletionWidthReading().c_str()));
    // The notes are made afresh from the result, because notes_ holds texts already translated
    // into the previous language.
    if (shown_) ShowNotes(WithTranslatedNotes(RealDiodeNotes(shown_->Result)));
    ShowInputs();
    ShowMessage();
}

QCustomPlot& DirectCurrentPage::ChartPlot(int index) const { return Charts().Plot(index); }

const ChartData& DirectCurrentPage::ChartDataOf(int index) const { return Charts().DataOf(index); }

RealDiodeOptions DirectCurrentPage::Options() const
{
    RealDiodeOptions options;
    // The box is worded as the effect being present, so clearing it selects the restricted region,
    // not the removal of recombination from the whole device.
    options.Recombination = recombination_->isChecked() ? RecombinationRegion::Everywhere
                                                        : RecombinationRegion::OutsideIdealDepletion;
    options.LengthP = units::FromMicrometre(lengthP_->value());
    options.LengthN = units::FromMicrometre(lengthN_->value());
    return options;
}

void DirectCurrentPage::Solve(const CompletedRun& run)
{
    models_->SetMaterial(run.Conditions.Substance);
    // The switches are read here, at the start of the solve, so a run calculated earlier is solved
    // with the settings as they stand now. The request's fields are filled by position and must
    // keep the order of its declaration.
    solving_.Start({run.Constants, run.Parameters, Options(), run.Conditions.Substance, run.Models});
    // Starting a timer that is already running begins its delay again, so a solve that replaces
    // another gets the full 150 ms.
    progressDelay_->start();
}

void DirectCurrentPage::CancelSolve()
{
    solving_.Cancel();
    // Takes the bar down at once instead of waiting for a signal from the solver. A later Ended
    // does no harm, since SolveEnded can be repeated.
    SolveEnded();
}

void DirectCurrentPage::SolveEnded()
{
    // The delay is stopped as well as the polling; left running, it would bring up the bar after
    // the solve was over. Stopping an idle timer does nothing, so this can be called at any time.
    progressDelay_->stop();
    progressPoll_->stop();
    progressBar_->setVisible(false);
}

// isVisible also needs the parents to be on screen, so this is false on a hidden page even while a
// slow solve is running.
bool DirectCurrentPage::ProgressShown() const { return progressBar_->isVisible(); }

void DirectCurrentPage::ShowResult(std::shared_ptr<const RealDiodeShown> solved)
{
    // The solution must not be null, as it is dereferenced below. Both members are updated before
    // ShowMessage runs, so the message of an earlier failure is cleared.
    shown_ = std::move(solved);
    failure_.reset();
    ShowInputs();
    ShowMessage();
    values_->Show(RealDiodeValues(shown_->Result, RealDiodeNoValue));
    ShowNotes(WithTranslatedNotes(RealDiodeNotes(shown_->Result)));
    Charts().Show(shown_->Charts);
}

void DirectCurrentPage::ShowNoRun()
{
    // Drops the page's share of the result and puts back the placeholders and empty charts. Only
    // the progress display is stopped here; cancelling the solver itself is left to CancelSolve.
    shown_.reset();
    failure_.reset();
    ShowInputs();
    ShowMessage();
    SolveEnded();
    values_->Show(RealDiodePlaceholders(RealDiodeNoValue));
    ShowNotes({});
    Charts().Show(EmptyRealDiodeCharts());
}

void DirectCurrentPage::ShowFailure(const Failure& failure)
{
    // shown_ is left alone, and with it the charts, numbers and inputs line, which still belong
    // together.
    failure_ = failure;
    ShowMessage();
}

void DirectCurrentPage::ShowInputs()
{
    if (!shown_) {
        inputsLabel_->setText(tr("計算を押すと、その入力の数値解をここに示す。"));
        return;
    }
    // Taken from the request stored in the result, so the line goes on describing the curves shown
    // after the settings have moved on.
    const JunctionParameters& p = shown_->Result.Request.Parameters;
    // The first arg call fills %1 to %4 in one pass; the second then finds %5 as the lowest marker
    // left and puts in the number of mesh points.
    inputsLabel_->setText(tr("Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², V = %4 V の数値解（メッシュ %5 点）")
                              .arg(NumberQText(units::ToPerCubicCentimetre(p.DonorDensity)),
                                   NumberQText(units::ToPerCubicCentimetre(p.AcceptorDensity)),
                                   NumberQText(units::TypedSquareMillimetre(p.JunctionArea)), NumberQText(p.Bias))
                              .arg(shown_->Result.AtBias.Position.size()) +
                          '\n' + ModelsLine(shown_->Result.Inputs));
}

// Which models the solution shown used: the textbook's, or the physical ones
// in force with the minority carriers' lifetimes and diffusion lengths.
QString DirectCurrentPage::ModelsLine(const DriftDiffusionInputs& inputs) const
{
    const DeviceModels& m = inputs.Models;
    // Three outcomes: the textbook sentence here, the lifetimes alone when no model below adds its
    // name, or the list of names followed by the lifetimes.
    if (IsTextbook(m))
        return tr("教科書モデル（表の一定の移動度、拡散長から決まる寿命、完全イオン化、ボルツマン統計）");
    QStringList used;
    if (m.Mobility == MobilityModel::Doping) used << tr("移動度（不純物密度と温度）");
    if (m.Lifetime == LifetimeModel::Doping) used << tr("SRH 寿命（不純物密度）");
    if (m.Auger) used << tr("オージェ再結合");
    if (m.BandGapNarrowing) used << tr("バンドギャップの縮小");
    if (m.IncompleteIonisation)
        used << tr("不完全イオン化 (%1, %2)")
                    .arg(QString::fromLatin1(materialmodels::RecordOf(inputs.Substance, DonorOf(m, inputs.Substance)).Key),
                         QString::fromLatin1(materialmodels::RecordOf(inputs.Substance, AcceptorOf(m, inputs.Substance)).Key));
    if (m.FermiDirac) used << tr("フェルミ・ディラック統計");
    // Named only if the material has data for it, so the switch alone does not put it on the line.
    if (m.FieldMobility && materialmodels::HasFieldMobility(inputs.Substance)) used << tr("速度飽和");
    // Minority carriers only: electrons on the p side and holes on the n side.
    const NeutralRegionModels v = NeutralRegionValues(inputs);
    const QString lifetimes = tr("τn = %1 s, τp = %2 s, Ln = %3 µm, Lp = %4 µm")
                                  .arg(NumberQText(v.ElectronLifetimeP), NumberQText(v.HoleLifetimeN),
                                       NumberQText(units::ToMicrometre(v.ElectronDiffusionLengthP)),
                                       NumberQText(units::ToMicrometre(v.HoleDiffusionLengthN)));
    if (used.isEmpty()) return tr("教科書モデル、寿命を指定: %1").arg(lifetimes);
    // The separator is translated too, so that another language can join the names with its own
    // punctuation.
    return tr("物理モデル: %1。%2").arg(used.join(QCoreApplication::translate("Separators", "、")), lifetimes);
}

void DirectCurrentPage::ShowMessage()
{
    if (!failure_) {
        messageLabel_->clear();
        return;
    }
    // Both values go in with one call: a % sequence inside the solver's message is then left as it
    // is and not taken for a marker.
    const QString message = tr("印加電圧 %1 V の数値解が得られません: %2").arg(NumberQText(failure_->Bias), failure_->Message);
    messageLabel_->setText(shown_ ? message + '\n' + tr("表示中のグラフと値は前の入力のものです。") : message);
}

QString DirectCurrentPage::Message() const { return messageLabel_->text(); }

void DirectCurrentPage::ShowNotes(std::vector<ShownValue> notes)
{
    // Kept besides the label because ValuesText and ValuesFiles write the notes out again. With no
    // notes the label is hidden and takes no room in the panel.
    notes_ = std::move(notes);
    QStringList texts;
    for (const ShownValue& note : notes_) texts << QString::fromStdString(note.Text);
    noteLabel_->setText(texts.join('\n'));
    noteLabel_->setVisible(!notes_.empty());
}

QString DirectCurrentPage::ValuesText() const
{
    QString text = values_->ValuesText();
    // A note has no unit, but the closing tab keeps the three columns of the other lines: name,
    // text, empty.
    for (const ShownValue& note : notes_) text += QString::fromStdString(note.Name + "\t" + note.Text + "\t\n");
    return text;
}

const std::vector<ShownValue>& DirectCurrentPage::ShownValues() const { return values_->Shown(); }

RunRecord DirectCurrentPage::RunOfShown() const
{
    // Without a solution the record is made from default parameters, so callers get a valid record
    // either way.
    RunRecord run = RunRecordOf(shown_ ? shown_->Result.Ideal.Parameters : JunctionParameters{}, ProgramVersion());
    // The files of the charts record the solver's switches too, as the command line's do.
    if (shown_) run.Notes = SolverInputLines(shown_->Result.Inputs);
    return run;
}

std::vector<AnalysisPage::ValuesFile> DirectCurrentPage::ValuesFiles() const
{
    if (!shown_) return {};
    // The notes go into the file as they are displayed, in the language of the page.
    return {{QStringLiteral("numerical-values.txt"), RealDiodeValuesFile(shown_->Result, notes_)}};
}
