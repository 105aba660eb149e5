#include "conditions/ConditionsDialog.h"

#include "BandwellError.h"
#include "charts/ChartAxisTickers.h"
#include "charts/ChartLegend.h"
#include "export/ChartPictures.h"
#include "charts/ChartNavigator.h"
#include "charts/ChartPanels.h"
#include "ConditionNotes.h"
#include "CurrentVoltage.h"
#include "Curves.h"
#include "application/HandlerGuard.h"
#include "fonts/JapaneseFont.h"
#include "language/Retranslate.h"
#include "Material.h"
#include "NumberText.h"
#include "TemperatureScan.h"
#include "Units.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <cmath>
#include <limits>
#include <map>

namespace {

constexpr int TextPixels = 12;
constexpr QRgb Red = colours::Red;
constexpr QRgb Blue = colours::Blue;
constexpr QRgb Black = 0xFF000000;

// The box's materials in their order, with their names.
constexpr std::pair<Material, const char*> MaterialNames[] = {
    {Material::Silicon, QT_TRANSLATE_NOOP("TFormConditions", "シリコン")},
    {Material::Germanium, QT_TRANSLATE_NOOP("TFormConditions", "ゲルマニウム")},
    {Material::GalliumArsenide, QT_TRANSLATE_NOOP("TFormConditions", "ヒ化ガリウム")}};

// U+3000 before the unit, as in the main window's titles.
const AxisSettings TemperatureAxis{false, MinimumTemperature, MaximumTemperature, 1.0, false,
                                   AxisLabelPattern::FixedUpToThree,
                                   QT_TRANSLATE_NOOP("ChartPanels", "温度\u3000[K]")};

// The saturation current spans up to 90 decades over the range: a label at
// every power of ten, as the main window's log axis has them, would overlap
// here, so only every k-th power is labelled, the others kept as unlabelled
// ticks, k the smallest that leaves at most MostLabels.
class ThinnedLogTicker : public LogPatternAxisTicker {
public:
    static constexpr qsizetype MostLabels = 8;

    ThinnedLogTicker() : LogPatternAxisTicker(AxisLabelPattern::Scientific) {}

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* tickLabels) override
    {
        LogPatternAxisTicker::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
        if (ticks.size() <= MostLabels) return;
        const long long k = (ticks.size() + MostLabels - 1) / MostLabels;
        QVector<double> kept;
        QVector<double> skipped;
        for (double tick : ticks) (std::llround(std::log10(tick)) % k == 0 ? kept : skipped).append(tick);
        ticks = kept;
        if (subTicks) *subTicks = skipped;
        if (tickLabels) *tickLabels = createLabelVector(ticks, locale, formatChar, precision);
    }
};

void SetCurve(QCustomPlot& plot, int graph, const QVector<double>& keys, const QVector<double>& values)
{
    plot.graph(graph)->setData(keys, values, true);  // ascending temperatures
}

// From the smallest to the largest value of the chart's curves; a single
// value is widened as the main charts widen it.
QCPRange DataRange(QCustomPlot& plot, bool logarithmic)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (int g = 0; g < plot.graphCount(); ++g)
        for (const QCPGraphData& point : *plot.graph(g)->data()) {
            if (!std::isfinite(point.value) || (logarithmic && point.value <= 0)) continue;
            low = std::min(low, point.value);
            high = std::max(high, point.value);
        }
    if (low > high) return logarithmic ? QCPRange(1e-20, 1e-10) : QCPRange(0, 1);
    if (low == high) return logarithmic ? QCPRange(low / 10, low * 10) : QCPRange(low - 0.5, high + 0.5);
    return QCPRange(low, high);
}

}  // namespace

TFormConditions::TFormConditions(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormConditions"));
    setFont(JapaneseFont(TextPixels));

    material_ = new QComboBox(this);
    material_->setObjectName(QStringLiteral("ComboMaterial"));
    for (const auto& [material, name] : MaterialNames) material_->addItem(QString(), static_cast<int>(material));
    temperature_ = new QLineEdit(this);
    temperature_->setObjectName(QStringLiteral("EditTemperature"));
    temperature_->setFont(NumberFont(TextPixels + 4));
    temperature_->installEventFilter(this);

    auto* form = new QFormLayout;
    materialLabel_ = new QLabel(this);
    materialLabel_->setBuddy(material_);
    form->addRow(materialLabel_, material_);
    temperatureLabel_ = new QLabel(this);
    temperatureLabel_->setBuddy(temperature_);
    form->addRow(temperatureLabel_, temperature_);

    voltageChart_ = new QCustomPlot(this);
    voltageChart_->setObjectName(QStringLiteral("ChartTemperatureVoltage"));
    ConfigureChartPlot(*voltageChart_, TemperatureAxis,
                       {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::FixedUpToThree, QT_TRANSLATE_NOOP("ChartPanels", "電圧\u3000[V]")},
                       {{"diffusion potential", false, Red, 1, Qt::SolidLine},
                        {"forward voltage", false, Blue, 1, Qt::SolidLine},
                        {"chosen temperature", true, Black, 1, Qt::SolidLine}});
    currentChart_ = new QCustomPlot(this);
    currentChart_->setObjectName(QStringLiteral("ChartTemperatureCurrent"));
    ConfigureChartPlot(*currentChart_, TemperatureAxis,
                       {true, 1e-20, 1e-10, 0.0, true, AxisLabelPattern::Scientific,
                        QT_TRANSLATE_NOOP("ChartPanels", "飽和電流 Is\u3000[A]")},
                       {{"saturation current", false, Red, 1, Qt::SolidLine},
                        {"chosen temperature", true, Black, 1, Qt::SolidLine}});
    currentChart_->yAxis->setTicker(QSharedPointer<ThinnedLogTicker>::create());
    for (QCustomPlot* plot : {voltageChart_, currentChart_}) plot->setMinimumSize(360, 240);
    SetChartLegend(*voltageChart_, "TFormConditions",
                   {{voltageChart_->graph(0), QT_TRANSLATE_NOOP("TFormConditions", "拡散電位 Vbi(T)")},
                    {voltageChart_->graph(1), QT_TRANSLATE_NOOP("TFormConditions", "順方向電圧 V(T)")},
                    {voltageChart_->graph(2), QT_TRANSLATE_NOOP("TFormConditions", "選んだ温度")}});
    SetChartLegend(*currentChart_, "TFormConditions",
                   {{currentChart_->graph(0), QT_TRANSLATE_NOOP("TFormConditions", "飽和電流 Is(T)")},
                    {currentChart_->graph(1), QT_TRANSLATE_NOOP("TFormConditions", "選んだ温度")}});

    voltageCaption_ = new QLabel(this);
    voltageCaption_->setObjectName(QStringLiteral("LabelVoltageCaption"));
    currentCaption_ = new QLabel(this);
    // A picture of a chart names its curves, the conditions and the junction.
    for (auto [plot, caption] : {std::pair{voltageChart_, voltageCaption_}, std::pair{currentChart_, currentCaption_}})
        SetPictureHeading(*plot, [this, caption = caption] { return QStringList{caption->text(), HeadingLine()}; });
    // The notes' texts are set with each redraw, in the language of the moment.
    freezeOutNote_ = new QLabel(this);
    freezeOutNote_->setObjectName(QStringLiteral("NoteFreezeOut"));
    freezeOutNote_->setWordWrap(true);
    intrinsicNote_ = new QLabel(this);
    intrinsicNote_->setObjectName(QStringLiteral("NoteNearIntrinsic"));
    intrinsicNote_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("ButtonApply"));
    // The box gives its buttons Qt's own texts again at a switch of language,
    // before the buttons themselves hear of it: they take ours after.
    const std::pair<QDialogButtonBox::StandardButton, const char*> texts[] = {
        {QDialogButtonBox::Apply, QT_TR_NOOP("適用")}, {QDialogButtonBox::Close, QT_TR_NOOP("閉じる")}};
    for (const auto& [which, text] : texts) {
        QPushButton* button = buttons->button(which);
        const auto retranslate = [button, text = text] { button->setText(tr(text)); };
        retranslate();
        OnLanguageChange(*button, retranslate);
    }
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, Guarded([this] { Apply(); }));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the field applies; no button is the dialog's default.
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
    connect(temperature_, &QLineEdit::returnPressed, this, Guarded([this] { Apply(); }));
    connect(material_, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(voltageCaption_);
    layout->addWidget(voltageChart_, 1);
    layout->addWidget(currentCaption_);
    layout->addWidget(currentChart_, 1);
    layout->addWidget(freezeOutNote_);
    layout->addWidget(intrinsicNote_);
    layout->addWidget(buttons);

    junction_.DonorDensity = 1e21;
    junction_.AcceptorDensity = 1e21;
    junction_.JunctionArea = 1e-6;
    Retranslate();
    ShowConditions({});
}

void TFormConditions::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

void TFormConditions::Retranslate()
{
    setWindowTitle(tr("条件"));
    for (int i = 0; i < material_->count(); ++i) material_->setItemText(i, tr(MaterialNames[i].second));
    temperature_->setToolTip(tr("77 〜 500 K。↑↓ で 1 K、Shift で 10 K"));
    materialLabel_->setText(tr("材料"));
    temperatureLabel_->setText(tr("温度 [K]"));
    currentCaption_->setText(tr("赤: 飽和電流 Is(T)（対数軸）"));
    ShowVoltageCaption();
    if (shownConditions_) ShowNotes(*shownConditions_, shownJunction_);
}

QString TFormConditions::HeadingLine() const
{
    return tr("%1, %2 K; Nd = %3 cm^-3, Na = %4 cm^-3, A = %5 mm²")
        .arg(material_->currentText(), QString::fromStdString(FormatNumberText(lastTemperature_)),
             QString::fromStdString(FormatNumberText(units::ToPerCubicCentimetre(junction_.DonorDensity))),
             QString::fromStdString(FormatNumberText(units::ToPerCubicCentimetre(junction_.AcceptorDensity))),
             QString::fromStdString(FormatNumberText(units::TypedSquareMillimetre(junction_.JunctionArea))));
}

void TFormConditions::ShowVoltageCaption()
{
    voltageCaption_->setText(tr("赤: 拡散電位 Vbi(T)　青: 電流 %1 A での順方向電圧 V(T)")
                                 .arg(QString::fromStdString(FormatShortNumberText(current_))));
    // The current in full where the caption shows four digits.
    voltageCaption_->setToolTip(QStringLiteral("I = %1 A").arg(QString::fromStdString(FormatNumberText(current_))));
}

void TFormConditions::ShowConditions(const CalculationConditions& conditions)
{
    material_->setCurrentIndex(material_->findData(static_cast<int>(conditions.Substance)));
    temperature_->setText(QString::fromStdString(FormatNumberText(conditions.Temperature)));
    lastTemperature_ = conditions.Temperature;
    Redraw();
}

void TFormConditions::ShowJunction(const JunctionParameters& parameters, double current)
{
    junction_ = parameters;
    current_ = current;
    Redraw();
}

CalculationConditions TFormConditions::Chosen() const
{
    return {static_cast<Material>(material_->currentData().toInt()), lastTemperature_};
}

void TFormConditions::Apply()
{
    const TemperatureIntake intake = ReadTemperatureText(temperature_->text().toStdString());
    temperature_->setText(QString::fromStdString(intake.Text));
    lastTemperature_ = intake.Kelvin;
    const CalculationConditions chosen{static_cast<Material>(material_->currentData().toInt()), intake.Kelvin};
    Redraw();
    if (apply_) apply_(chosen);
}

void TFormConditions::Step(int kelvins)
{
    double t = 0;
    try {
        t = ReadTemperatureText(temperature_->text().toStdString()).Kelvin;
    } catch (const EConvertError&) {
        return;  // a text that is not a number stays and nothing runs, as in the window's fields
    }
    // To the next whole kelvin (or ten) in the direction of the step.
    const double step = std::fabs(kelvins);
    const double next = kelvins > 0 ? std::floor(t / step) * step + step : std::ceil(t / step) * step - step;
    temperature_->setText(QString::fromStdString(FormatNumberText(next)));
    Apply();
}

bool TFormConditions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == temperature_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            const int size = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
            Guarded([this, key, size] { Step(key->key() == Qt::Key_Up ? size : -size); })();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TFormConditions::Notes() const
{
    QStringList notes;
    for (const QLabel* note : {freezeOutNote_, intrinsicNote_})
        if (!note->isHidden()) notes << note->text();
    return notes.join('\n');
}

void TFormConditions::Redraw()
{
    const CalculationConditions chosen = Chosen();
    const std::vector<TemperaturePoint> scan = ScanTemperatures(chosen.Substance, junction_, current_);
    QVector<double> vbiT, vbi, forwardT, forward, isT, is;
    for (const TemperaturePoint& p : scan) {
        vbiT.append(p.Temperature);
        vbi.append(p.DiffusionPotential);
        if (std::isfinite(p.ForwardVoltage) && p.ForwardVoltage > 0 && p.ForwardVoltage < p.DiffusionPotential) {
            forwardT.append(p.Temperature);
            forward.append(p.ForwardVoltage);
        }
        isT.append(p.Temperature);
        is.append(p.SaturationCurrent);
    }
    SetCurve(*voltageChart_, 0, vbiT, vbi);
    SetCurve(*voltageChart_, 1, forwardT, forward);
    SetCurve(*currentChart_, 0, isT, is);

    // The chosen temperature, marked on each curve.
    const MaterialConstants c = ConstantsFor(chosen);
    JunctionParameters at = junction_;
    physics::ComputeDiffusionPotential(c, at);
    QVector<double> markT{chosen.Temperature}, mark{at.DiffusionPotential};
    const double v = ForwardVoltageAt(c, at, current_);
    if (v > 0 && v < at.DiffusionPotential) {
        markT << chosen.Temperature;
        mark << v;
    }
    SetCurve(*voltageChart_, 2, markT, mark);
    SetCurve(*currentChart_, 1, {chosen.Temperature}, {physics::SaturationCurrent(c, at)});

    for (auto [plot, logarithmic] : {std::pair{voltageChart_, false}, std::pair{currentChart_, true}}) {
        ChartNavigator& navigator = ChartNavigator::Of(*plot);
        navigator.SetHomeRanges(QCPRange(MinimumTemperature, MaximumTemperature), DataRange(*plot, logarithmic));
        navigator.ResetZoom();
    }

    ShowVoltageCaption();
    ShowNotes(chosen, at);
}

void TFormConditions::ShowNotes(const CalculationConditions& chosen, const JunctionParameters& at)
{
    shownConditions_ = chosen;
    shownJunction_ = at;
    // The notes as the value lines carry them, the freeze-out with its fractions.
    std::map<std::string, QString> notes;
    for (const ShownValue& value : ConditionNoteValues(chosen, at))
        notes[value.Key] = value.Key.starts_with("note_") ? QCoreApplication::translate("Notes", value.Text.c_str())
                                                         : QString::fromStdString(value.Text);
    freezeOutNote_->setVisible(notes.contains("note_freeze_out"));
    if (notes.contains("note_freeze_out"))
        freezeOutNote_->setText(tr("%1（イオン化率: ドナー %2 %、アクセプタ %3 %）")
                                    .arg(notes["note_freeze_out"], notes["ionised_fraction_donors"],
                                         notes["ionised_fraction_acceptors"]));
    intrinsicNote_->setVisible(notes.contains("note_near_intrinsic"));
    intrinsicNote_->setText(QCoreApplication::translate("Notes", NearIntrinsicNote()));
}
