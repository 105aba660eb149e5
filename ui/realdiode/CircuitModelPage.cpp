/*
 * Presents the diode model card extracted from a run, with its fitted values, comparison charts
 * and warnings. Solve builds a request for solving_; its signals return on the window's thread,
 * where ShowResult or the failure handler updates shown_ and failure_. The card, numbers and
 * charts change only with a result or an emptied page, whereas ShowTexts rebuilds the translated
 * sentences from the two members and so also serves failures and language changes. A failure keeps
 * shown_, so the earlier card stays usable under the error.
 */
#include "realdiode/CircuitModelPage.h"

#include "fonts/JapaneseFont.h"
#include "language/ModelTexts.h"
#include "NumberText.h"
#include "numbers/NumbersPanel.h"
#include "realdiode/AnalysisCharts.h"
#include "RealDiodeValues.h"
#include "Units.h"

#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int NoteTextPixels = 12;

QString InputNumber(double value) { return QString::fromStdString(FormatNumberText(value)); }

QLabel* NewNoteLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(JapaneseFont(NoteTextPixels));
    // Failure messages can contain characters such as <, which a label left to detect the format
    // itself could take for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

CircuitModelPage::CircuitModelPage(QWidget* parent)
    : AnalysisPage(CircuitModelPageCharts(), EmptyCircuitModelCharts(), parent)
{
    setObjectName(QStringLiteral("PageCircuitModel"));

    inputsLabel_ = NewNoteLabel(this, "LabelCircuitModelInputs");
    card_ = new QPlainTextEdit(this);
    card_->setObjectName(QStringLiteral("TextSpiceModel"));
    card_->setReadOnly(true);
    card_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Must follow setReadOnly, which replaces the interaction flags with its own; set earlier,
    // selection by keyboard would be lost.
    card_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    card_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    card_->setMinimumHeight(150);
    copy_ = new QPushButton(this);
    copy_->setObjectName(QStringLiteral("ButtonCopySpiceModel"));
    // The text is read at the click and not captured here, so the button copies the card on show
    // at that moment.
    connect(copy_, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(CardText()); });
    values_ = new NumbersPanel(CircuitModelPlaceholders(RealDiodeNoValue), {8, 120}, this);
    spiceLabel_ = NewNoteLabel(this, "LabelCircuitModelSpice");
    messageLabel_ = NewNoteLabel(this, "LabelCircuitModelMessage");
    ShowAsWarning(*messageLabel_);
    ShowAsWarning(*spiceLabel_);

    auto* panel = new QVBoxLayout;
    panel->addWidget(inputsLabel_);
    panel->addWidget(card_);
    panel->addWidget(copy_, 0, Qt::AlignLeft);
    panel->addSpacing(8);
    panel->addWidget(values_);
    panel->addSpacing(8);
    panel->addWidget(spiceLabel_);
    panel->addWidget(messageLabel_);
    panel->addStretch(1);
    PlaceBesideCharts(panel, 430);

    connect(&solving_, &CircuitModelSolving::Solved, this,
            [this](std::shared_ptr<const CircuitModelShown> solved) { ShowResult(std::move(solved)); });
    connect(&solving_, &CircuitModelSolving::Failed, this, [this](const QString& message, const CircuitModelRequest& request) {
        // Neither shown_ nor the card is touched: ShowTexts sees both members set and adds that
        // the card is from earlier inputs.
        failure_ = Failure{request, message};
        ShowTexts();
    });

    // Both calls write into the widgets made above, so they come last. ShowNoRun fills the numbers
    // and charts, which Retranslate does not touch.
    Retranslate();
    ShowNoRun();
}

// Waits for a running extraction to stop, through the destructor of solving_.
CircuitModelPage::~CircuitModelPage() = default;

QString CircuitModelPage::Title() const { return tr("回路モデル"); }

void CircuitModelPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    AnalysisPage::changeEvent(event);
}

void CircuitModelPage::Retranslate()
{
    copy_->setText(tr("カードをコピー"));
    copy_->setToolTip(tr("SPICE モデルカード (.model 行) をクリップボードにコピーする"));
    card_->setToolTip(tr("数値解から抽出した ngspice のダイオードのモデルカード。選択してコピーできる"));
    ShowTexts();
}

QCustomPlot& CircuitModelPage::ChartPlot(int index) const { return Charts().Plot(index); }

void CircuitModelPage::Solve(const CompletedRun& run)
{
    // Of the junction's parameters only the two dopings and the area enter the request. A further
    // parameter that should affect the card has to be added here, and in RunOfShown for the saved
    // record to name it.
    CircuitModelRequest request;
    request.Conditions = run.Conditions;
    request.DonorDensity = run.Parameters.DonorDensity;
    request.AcceptorDensity = run.Parameters.AcceptorDensity;
    request.JunctionArea = run.Parameters.JunctionArea;
    request.Models = run.Models;
    solving_.Start(request);
}

void CircuitModelPage::CancelSolve() { solving_.Cancel(); }

void CircuitModelPage::ShowResult(std::shared_ptr<const CircuitModelShown> solved)
{
    shown_ = std::move(solved);
    // Cleared before ShowTexts runs, or the error of an earlier attempt would stay under the new
    // card.
    failure_.reset();
    card_->setPlainText(QString::fromStdString(CircuitModelCardText(shown_->Run.Extraction)));
    values_->Show(CircuitModelNumbers(shown_->Run, RealDiodeNoValue));
    Charts().Show(shown_->Charts);
    ShowTexts();
}

void CircuitModelPage::ShowNoRun()
{
    shown_.reset();
    failure_.reset();
    card_->clear();
    values_->Show(CircuitModelPlaceholders(RealDiodeNoValue));
    Charts().Show(EmptyCircuitModelCharts());
    ShowTexts();
}

void CircuitModelPage::ShowTexts()
{
    // The texts depend on shown_ and failure_ alone, so this can be called at any time after the
    // widgets exist. Without a solution the ngspice label is cleared too, since its notes describe
    // a particular run.
    if (!shown_) {
        inputsLabel_->setText(tr("計算を押すと、その接合の SPICE モデルカードを数値解から抽出し、ngspice で確かめてここに示す。"));
        spiceLabel_->clear();
    } else {
        const CircuitModelRequest& r = shown_->Request;
        inputsLabel_->setText(tr("Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm² の接合のモデルカード（両側とも長い中性領域、"
                                 "空乏層内の再結合あり）。IS と N は理想領域 %4 〜 %5 V の当てはめ、TT は C_d/g_d（長い"
                                 "中性領域では τ/2）。")
                                  .arg(InputNumber(units::ToPerCubicCentimetre(r.DonorDensity)),
                                       InputNumber(units::ToPerCubicCentimetre(r.AcceptorDensity)),
                                       InputNumber(units::TypedSquareMillimetre(r.JunctionArea)),
                                       InputNumber(shown_->Run.Extraction.Forward.LowBias),
                                       InputNumber(shown_->Run.Extraction.Forward.HighBias)));
        // The three notes are independent: if ngspice is missing and the breakdown sweep also
        // failed, the label shows two lines. With no notes the join gives an empty text, which
        // removes the warnings of an earlier run. The stored failures are translated here, so
        // these notes follow a language change.
        QStringList notes;
        if (!shown_->Run.Check)
            notes << tr("ngspice で確かめられませんでした。カードは数値解だけから求めています: %1")
                         .arg(shown_->Run.SpiceFailure ? TranslatedMessage(*shown_->Run.SpiceFailure) : QString());
        if (shown_->Run.Extraction.BreakdownFailure)
            notes << tr("降伏の掃引が収束しないため、カードに BV と IBV はありません: %1")
                         .arg(TranslatedMessage(*shown_->Run.Extraction.BreakdownFailure));
        if (!shown_->Run.Switching.Figures)
            notes << tr("数値の過渡解析が解けないため、蓄積時間は比べられません: %1")
                         .arg(shown_->Run.Switching.Failure ? TranslatedMessage(*shown_->Run.Switching.Failure) : QString());
        spiceLabel_->setText(notes.join('\n'));
    }
    if (!failure_) {
        messageLabel_->clear();
        return;
    }
    const QString message = tr("回路モデルを抽出できません: %1").arg(failure_->Message);
    // The second line appears only when an earlier solution is still on show; a first analysis
    // that fails gives the error alone.
    messageLabel_->setText(shown_ ? message + '\n' + tr("表示中のカードとグラフは前の入力のものです。") : message);
}

QString CircuitModelPage::CardText() const { return card_->toPlainText(); }

QString CircuitModelPage::SpiceNote() const { return spiceLabel_->text(); }

QString CircuitModelPage::Message() const { return messageLabel_->text(); }

const std::vector<ShownValue>& CircuitModelPage::ShownValues() const { return values_->Shown(); }

RunRecord CircuitModelPage::RunOfShown() const
{
    // Starts from default parameters and overwrites the three the request holds, so the record's
    // other parameters are defaults, not the run's. Without a solution all of them are.
    JunctionParameters p;
    if (shown_) {
        p.DonorDensity = shown_->Request.DonorDensity;
        p.AcceptorDensity = shown_->Request.AcceptorDensity;
        p.JunctionArea = shown_->Request.JunctionArea;
    }
    return RunRecordOf(p, ProgramVersion());
}

std::vector<AnalysisPage::ValuesFile> CircuitModelPage::ValuesFiles() const
{
    // The .cir text comes from the same function and extraction as the card on the page, so the
    // saved file and the card agree.
    if (!shown_) return {};
    return {{QStringLiteral("circuit-model-values.txt"), CircuitModelValuesFile(shown_->Run)},
            {QStringLiteral("circuit-model.cir"), CircuitModelCardText(shown_->Run.Extraction)}};
}
