#include "window/RunNotes.h"

#include "charts/ChartTitleTip.h"
#include "export/ResultsOut.h"
#include "fonts/JapaneseFont.h"
#include "InputRanges.h"
#include "language/ModelTexts.h"
#include "language/Retranslate.h"
#include "NumberText.h"
#include "ParameterIntake.h"
#include "scaling/WindowScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace {

constexpr int RunNotePixels = 13;
constexpr int SmallRunNotePixels = 11;  // where both notes would not fit otherwise
constexpr int NoteSpacing = 4;
// A text marked with QT_TRANSLATE_NOOP in this file's context.
QString RunNoteText(const char* text) { return QCoreApplication::translate("RunNotes", text); }

// The inputs' symbols, names and units; the value used as its echo writes it.
struct InputWords {
    const char* Symbol;
    const char* Name;
    const char* Unit;
};

InputWords WordsOf(TextId input)
{
    switch (input) {
    case TextId::EditDonorDensity: return {"Nd", QT_TRANSLATE_NOOP("RunNotes", "ドナー密度"), "cm^-3"};
    case TextId::EditAcceptorDensity: return {"Na", QT_TRANSLATE_NOOP("RunNotes", "アクセプタ密度"), "cm^-3"};
    case TextId::EditJunctionArea: return {"A", QT_TRANSLATE_NOOP("RunNotes", "接合面積"), "mm^2"};
    default: return {"V", QT_TRANSLATE_NOOP("RunNotes", "印加電圧"), "V"};
    }
}

bool IsDensity(TextId input) { return input == TextId::EditDonorDensity || input == TextId::EditAcceptorDensity; }

// A value in the unit typed, as the input's echo writes it.
QString EchoText(TextId input, double value)
{
    return QString::fromStdString(IsDensity(input) ? FormatNumberTextExponent(value) : FormatNumberText(value));
}

InputRange RangeOf(TextId input)
{
    return IsDensity(input) ? inputs::Density : input == TextId::EditJunctionArea ? inputs::Area : inputs::Bias;
}

QString Trimmed(const std::string& text) { return QString::fromStdString(text).trimmed(); }

// "Nd 1E25 → 1E18 (上限)".
QString ClampLine(const ClampedInput& clamped)
{
    const InputWords words = WordsOf(clamped.Input);
    const InputClamp& c = clamped.Clamp;
    const QString why = c.Reason == ClampReason::AboveBiasLimit ? QCoreApplication::translate("RunNotes", "Vbi 未満")
                        : c.Reason == ClampReason::AboveMaximum ? QCoreApplication::translate("RunNotes", "上限")
                                                                : QCoreApplication::translate("RunNotes", "下限");
    return QStringLiteral("%1 %2 → %3 (%4)")
        .arg(QString::fromLatin1(words.Symbol), Trimmed(c.Typed), EchoText(clamped.Input, c.Used), why);
}

// The same in a sentence, with the range and, for the bias, its limit; a
// density's range is the physical models' where one is on.
QString ClampSentence(const ClampedInput& clamped, const DeviceModels& models)
{
    const InputWords words = WordsOf(clamped.Input);
    const InputClamp& c = clamped.Clamp;
    const QString unit = QString::fromLatin1(words.Unit);
    const QString name = RunNoteText(words.Name);
    if (c.Reason == ClampReason::AboveBiasLimit)
        return QCoreApplication::translate("RunNotes", "%1: 「%2」は上限を超えるため %3 V で計算しました。印加電圧の上限は拡散電位 Vbi = %4 V "
                  "を 0.01 V 単位に切り下げた値 (Vbi より下) です。")
            .arg(name, Trimmed(c.Typed), EchoText(clamped.Input, c.Used),
                 QString::fromStdString(FormatNumberText(clamped.DiffusionPotential)));
    const InputRange range = RangeOf(clamped.Input);
    const double maximum = IsDensity(clamped.Input) ? DensityMaximumFor(models) : range.Maximum;
    const QString upper = clamped.Input == TextId::EditBias ? QCoreApplication::translate("RunNotes", "Vbi 未満の上限")
                                                            : EchoText(clamped.Input, maximum) + ' ' + unit;
    QString sentence = QCoreApplication::translate("RunNotes", "%1: 「%2」は範囲 (%3 〜 %4) の外のため %5 %6 で計算しました。")
                           .arg(name, Trimmed(c.Typed), EchoText(clamped.Input, range.Minimum) + ' ' + unit, upper,
                                EchoText(clamped.Input, c.Used), unit);
    if (!IsDensity(clamped.Input)) return sentence;
    if (AnyPhysicalModel(models)) return sentence + QCoreApplication::translate("RunNotes", "物理モデルの範囲です。");
    return sentence + QCoreApplication::translate("RunNotes", "教科書モデルの範囲です。物理モデルでは %1 %2 まで使えます。")
                          .arg(EchoText(clamped.Input, inputs::PhysicalDensityMaximum), unit);
}

// The run's values whose shown texts now differ, by their keys: its inputs,
// or, where none of them differs (the conditions changed), its Vbi.
std::vector<ShownValue> DifferingValues(ResultsOut& results)
{
    std::vector<ShownValue> inputs;
    std::vector<ShownValue> others;
    const std::vector<ShownValue> run = results.ShownValues();
    for (const ResultsOut::Difference& d : results.Differences())
        for (const ShownValue& value : run)
            if (value.Key == d.Key) (value.Key == "diffusion_potential" ? others : inputs).push_back(value);
    return inputs.empty() ? others : inputs;
}

const char* SymbolOf(const std::string& key)
{
    if (key == "donor_density") return "Nd";
    if (key == "acceptor_density") return "Na";
    if (key == "junction_area") return "A";
    if (key == "bias") return "V";
    return "Vbi";
}

// "Nd 1E15 cm^-3、A 1 mm^2" for the note, with the names for its tooltip.
QString ValuesText(const std::vector<ShownValue>& values, bool bySymbol)
{
    QStringList parts;
    for (const ShownValue& value : WithTranslatedNames(values)) {
        const std::string name = bySymbol ? SymbolOf(value.Key) : value.Name;
        parts << QString::fromStdString(name + ' ' + value.Text + ' ' + value.Unit).trimmed();
    }
    return parts.join(QCoreApplication::translate("Separators", "、"));
}

QLabel* NewNote(const char* name, QWidget* parent)
{
    auto* note = new QLabel(parent);
    note->setObjectName(QString::fromLatin1(name));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->hide();
    return note;
}

}  // namespace

RunNotes::RunNotes(QWidget& window, ResultsOut& results, const JunctionModel& model)
    : QObject(&window), window_(window), results_(results), model_(model)
{
    setObjectName(QStringLiteral("RunNotes"));
    if (QWidget* line = window.findChild<QLabel*>(QStringLiteral("LabelConditions"))) line->installEventFilter(this);
    if (WindowScale* scale = WindowScale::Of(window)) connect(scale, &WindowScale::ScaleChanged, this, [this] { Place(); });
    OnLanguageChange(window, [this] { Show(); });
}

void RunNotes::MakeBox()
{
    // Made for the first note: until then the window holds nothing of them.
    box_ = new QWidget(&window_);
    box_->setObjectName(QStringLiteral("RunNotesBox"));
    auto* layout = new QVBoxLayout(box_);
    layout->setContentsMargins(0, 0, 0, 0);
    runNote_ = NewNote("LabelStaleRun", box_);
    clampNote_ = NewNote("LabelClampedInputs", box_);
    // Dark red: a remark on the numbers, not one of them.
    for (QLabel* note : {runNote_, clampNote_}) {
        QPalette palette = note->palette();
        palette.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
        note->setPalette(palette);
    }
    layout->addWidget(runNote_);
    layout->addWidget(clampNote_);
    layout->addStretch(1);
}

void RunNotes::AfterPress()
{
    // Whatever the press left: differences only after one that stopped.
    stale_ = !results_.Differences().empty();
    clamps_ = model_.Clamps;
    Show();
}

void RunNotes::Clear()
{
    stale_ = false;
    clamps_.clear();
    Show();
}

void RunNotes::Show()
{
    if (!box_ && !stale_ && clamps_.empty()) return;
    if (!box_) MakeBox();
    if (stale_) {
        const std::vector<ShownValue> run = DifferingValues(results_);
        staleText_ = QCoreApplication::translate("RunNotes", "グラフと結果は前の計算のまま: %1").arg(ValuesText(run, true));
        runNote_->setToolTip(WrappedTip(
            QCoreApplication::translate("RunNotes", "計算は入力の途中で止まりました。入力欄と表示の一部は書き換えられましたが、"
                                                    "グラフ、結果、保存・コピー・印刷は前に完了した計算 (%1) のものです。"
                                                    "次の計算が完了するか、リセットで消えます。")
                .arg(ValuesText(run, false))));
    }
    runNote_->setVisible(stale_);

    const QString heading = QCoreApplication::translate("RunNotes", "範囲外の入力を直しました:");
    QStringList lines{heading};
    QStringList symbols;
    QStringList sentences;
    for (const ClampedInput& clamped : clamps_) {
        lines << ClampLine(clamped);
        symbols << QString::fromLatin1(WordsOf(clamped.Input).Symbol);
        sentences << ClampSentence(clamped, model_.Models);
    }
    sentences << QCoreApplication::translate("RunNotes", "次に範囲内の値で計算するか、リセットで消えます。");
    clampFull_ = lines.join('\n');
    clampShort_ = heading + ' ' + symbols.join(QCoreApplication::translate("Separators", "、"));
    clampNote_->setToolTip(WrappedTip(sentences.join('\n')));
    clampNote_->setVisible(!clamps_.empty());

    box_->setVisible(stale_ || !clamps_.empty());
    Place();
}

void RunNotes::Place()
{
    if (!box_ || !box_->isVisibleTo(&window_)) return;
    // The neighbours as the window shows them now: scaled, and shifted in full screen.
    const auto* line = window_.findChild<QLabel*>(QStringLiteral("LabelConditions"));
    const auto* heading = window_.findChild<QLabel*>(QStringLiteral("Label7"));
    const auto* circuit = window_.findChild<QLabel*>(QStringLiteral("Image3"));
    if (!line || !heading || !circuit) return;
    const int gap = std::max(1, heading->height() / 10);
    const int top = line->isVisibleTo(&window_) ? line->geometry().bottom() + 1 + gap : line->y();
    box_->setGeometry(QRect(QPoint(line->x(), top), QPoint(circuit->x() - gap, heading->y() - gap)));
    box_->raise();

    // Texts and spacing at the window's scale, drawn anew, never stretched.
    // Where both notes do not fit, the clamps are named by their symbols
    // only (the tooltip keeps the rest), then the face is made smaller.
    const WindowScale* scaler = WindowScale::Of(window_);
    const double scale = scaler ? scaler->Scale() : 1.0;
    const int spacing = static_cast<int>(std::lround(NoteSpacing * scale));
    box_->layout()->setSpacing(spacing);
    runNote_->setText(staleText_);
    const struct {
        int Pixels;
        const QString* Clamps;
    } tries[] = {{RunNotePixels, &clampFull_}, {RunNotePixels, &clampShort_}, {SmallRunNotePixels, &clampShort_}};
    for (const auto& fit : tries) {
        const QFont font = JapaneseFont(static_cast<int>(std::lround(fit.Pixels * scale)));
        runNote_->setFont(font);
        clampNote_->setFont(font);
        clampNote_->setText(*fit.Clamps);
        int needed = 0;
        for (const QLabel* note : {runNote_, clampNote_})
            if (note->isVisibleTo(box_)) needed += note->heightForWidth(box_->width()) + spacing;
        if (needed - spacing <= box_->height()) break;
    }
}

bool RunNotes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) Place();
    return QObject::eventFilter(watched, event);
}
