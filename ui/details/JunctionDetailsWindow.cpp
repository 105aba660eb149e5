#include "details/JunctionDetailsWindow.h"

#include "export/ChartContextMenu.h"
#include "export/ChartMenuKey.h"
#include "export/ChartPictures.h"
#include "charts/ChartNavigator.h"
#include "charts/ChartLegend.h"
#include "charts/ChartPanels.h"
#include "charts/ChartTitleTip.h"
#include "charts/ChartValueTracer.h"
#include "fonts/JapaneseFont.h"
#include "help/HelpWindow.h"
#include "language/ModelTexts.h"
#include "numbers/NumbersPanel.h"
#include "NumberText.h"
#include "charts/PinnedRun.h"
#include "export/ResultFiles.h"
#include "ResultTables.h"
#include "Units.h"
#include "WorkedFormulas.h"

#include <qcustomplot.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <array>


namespace {

constexpr int TextPixels = 12;
constexpr const char* NoValue = "—";
constexpr const char* Infinity = "∞";

constexpr QRgb Red = colours::Red;
constexpr QRgb Blue = colours::Blue;
constexpr QRgb Lime = colours::Lime;

struct DetailChartSettings {
    const char* ObjectName;
    AxisSettings Bottom;
    AxisSettings Left;  // automatic: from the data, before any the range given
    std::vector<SeriesSettings> Series;
};

// What the hover readout calls each chart's curves and axes; the curves'
// words are translated as the readout shows them.
TracerWords TraceWordsOf(int chart)
{
    const QString micrometre = QStringLiteral("\u03BCm");
    const QString volt = QStringLiteral("V");
    switch (chart) {
    case 0: return {QStringLiteral("x"), micrometre, {{QT_TRANSLATE_NOOP("QObject", "空間電荷"), QStringLiteral("ρ/q"), QStringLiteral("cm^-3")}}, "QObject"};
    case 1: return {QStringLiteral("x"), micrometre, {{QT_TRANSLATE_NOOP("QObject", "電界"), QStringLiteral("E"), QStringLiteral("V/cm")}}, "QObject"};
    case 2:
        return {volt, volt,
                {{QT_TRANSLATE_NOOP("QObject", "接合容量"), QStringLiteral("Cj"), QStringLiteral("pF")},
                 {QT_TRANSLATE_NOOP("QObject", "動作点"), QStringLiteral("Cj"), QStringLiteral("pF")}},
                "QObject"};
    default:
        return {volt, volt,
                {{QT_TRANSLATE_NOOP("QObject", "1/Cj²"), QStringLiteral("1/Cj²"), QStringLiteral("pF^-2")},
                 {QT_TRANSLATE_NOOP("QObject", "電圧軸との交点"), QStringLiteral("1/Cj²"), QStringLiteral("pF^-2")}},
                "QObject"};
    }
}

// What a picture of each chart is headed with.
const char* PictureTitleOf(int chart)
{
    switch (chart) {
    case 0: return QT_TRANSLATE_NOOP("TFormJunctionDetails", "空間電荷 ρ(x)/q");
    case 1: return QT_TRANSLATE_NOOP("TFormJunctionDetails", "電界 E(x)");
    case 2: return QT_TRANSLATE_NOOP("TFormJunctionDetails", "接合容量 Cj(V)");
    default: return QT_TRANSLATE_NOOP("TFormJunctionDetails", "1/Cj² と電圧 V");
    }
}

// What each chart's legend calls its curves, in their order.
std::vector<const char*> LegendTextsOf(int chart)
{
    switch (chart) {
    case 0: return {QT_TRANSLATE_NOOP("TFormJunctionDetails", "空間電荷 ρ/q（空乏近似）")};
    case 1: return {QT_TRANSLATE_NOOP("TFormJunctionDetails", "電界 E（空乏近似）")};
    case 2:
        return {QT_TRANSLATE_NOOP("TFormJunctionDetails", "接合容量 Cj（空乏層容量）"),
                QT_TRANSLATE_NOOP("TFormJunctionDetails", "動作点")};
    default:
        return {QT_TRANSLATE_NOOP("TFormJunctionDetails", "1/Cj²"),
                QT_TRANSLATE_NOOP("TFormJunctionDetails", "電圧軸との交点 = Vbi")};
    }
}

// What each chart's curves assume, for the tooltip of its titles.
QString AssumptionsOf(int chart)
{
    switch (chart) {
    case 0:
        return QCoreApplication::translate(
            "TFormJunctionDetails",
            "空乏近似 (階段接合) の空間電荷 ρ/q: −xp ≤ x < 0 で −Na、0 ≤ x < xn で +Nd、その外の中性領域では 0。"
            "空乏層の中に自由キャリアはなく、不純物はすべてイオン化していて、空乏層の端で電荷は急に変わるとしています。");
    case 1:
        return QCoreApplication::translate(
            "TFormJunctionDetails",
            "空乏近似の電界: 空乏層の中で直線 (一様な電荷のガウスの法則)、x = 0 で大きさが最大 Emax = q·Nd·xn/(εr·ε0)、"
            "中性領域では 0。n から p に向く電界を負にとっています。");
    case 2:
        return QCoreApplication::translate(
            "TFormJunctionDetails",
            "空乏層容量 Cj = εr·ε0·A/W (W はそれぞれの電圧での空乏層幅)。Vbi − V > 0 の電圧だけを描きます。"
            "順方向で少数キャリアの蓄積による拡散容量は含めていません。");
    default:
        return QCoreApplication::translate(
            "TFormJunctionDetails",
            "階段接合では 1/Cj² = 2·(Vbi − V)·(Na + Nd)/(q·εr·ε0·A²·Na·Nd) が V の一次式になり、"
            "直線が電圧軸と交わる点 (緑) が拡散電位 Vbi です。空乏近似と空乏層容量だけを仮定しています。");
    }
}

// The inputs of a run as the main window's echoes write them.
QString InputsText(const CompletedRun& run)
{
    const RunRecord record = RunRecordOf(run.Parameters, std::string());
    // Densities in exponent form, as their echoes show every density in range.
    const std::pair<const char*, std::string> inputs[] = {
        {QT_TRANSLATE_NOOP("TFormJunctionDetails", "ドナー密度 %1 cm^-3"), FormatNumberTextExponent(record.DonorDensity)},
        {QT_TRANSLATE_NOOP("TFormJunctionDetails", "アクセプタ密度 %1 cm^-3"), FormatNumberTextExponent(record.AcceptorDensity)},
        {QT_TRANSLATE_NOOP("TFormJunctionDetails", "接合面積 %1 mm^2"), FormatNumberText(record.JunctionArea)},
        {QT_TRANSLATE_NOOP("TFormJunctionDetails", "印加電圧 %1 V"), FormatNumberText(record.Bias)}};
    QStringList parts;
    for (const auto& [text, value] : inputs) parts << QCoreApplication::translate("TFormJunctionDetails", text).arg(QString::fromStdString(value));
    return parts.join(QCoreApplication::translate("Separators", "、"));
}

// U+3000 ideographic space before the unit, U+03BC Greek small letter mu, as in
// the main window's titles.
const std::array<DetailChartSettings, TFormJunctionDetails::ChartCount>& DetailCharts()
{
    static const std::array<DetailChartSettings, TFormJunctionDetails::ChartCount> charts = {{
        {"ChartSpaceCharge",
         {false, -3.0, 3.0, 0.01, false, AxisLabelPattern::FixedOneToThree, QT_TRANSLATE_NOOP("ChartPanels", "距離\u3000[\u03BCm]")},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "空間電荷 ρ/q\u3000[cm^-3]")},
         {{"space charge", false, Red, 1, Qt::SolidLine}}},
        {"ChartField",
         {false, -3.0, 3.0, 0.01, false, AxisLabelPattern::FixedOneToThree, QT_TRANSLATE_NOOP("ChartPanels", "距離\u3000[\u03BCm]")},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "電界 E\u3000[V/cm]")},
         {{"field", false, Blue, 1, Qt::SolidLine}}},
        {"ChartCapacitance",
         {false, -1.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, QT_TRANSLATE_NOOP("ChartPanels", "電圧\u3000[V]")},
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "接合容量 Cj\u3000[pF]")},
         {{"capacitance", false, Red, 1, Qt::SolidLine}, {"operating point", true, Lime, 1, Qt::SolidLine}}},
        {"ChartInverseCapacitanceSquared",
         {false, -1.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, QT_TRANSLATE_NOOP("ChartPanels", "電圧\u3000[V]")},
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "1/Cj²\u3000[pF^-2]")},
         {{"inverse capacitance squared", false, Red, 1, Qt::SolidLine},
          {"intercept", true, Lime, 1, Qt::SolidLine}}},
    }};
    return charts;
}

// A twentieth of the span on each side, so that the flat parts of the
// charge and field do not lie on the frame.
constexpr int RangeMarginParts = 20;

QLabel* NewLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(JapaneseFont(TextPixels));
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

std::vector<ChartData> DetailChartsWithPinned(const CompletedRun& run, const std::optional<CompletedRun>& pinned)
{
    std::vector<ChartData> charts = JunctionDetailCharts(run);
    if (!pinned) return charts;
    const std::vector<ChartData> earlier = JunctionDetailCharts(*pinned);
    for (std::size_t k = 0; k < charts.size(); ++k)
        for (const NamedCurve& curve : earlier[k].Curves) charts[k].Curves.push_back({"pinned " + curve.Name, curve.Points});
    return charts;
}

TFormJunctionDetails::TFormJunctionDetails(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormJunctionDetails"));
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(JapaneseFont(TextPixels));

    values_ = new NumbersPanel(JunctionDetailPlaceholders(NoValue), {10, 150}, this);

    auto* charts = new QGridLayout;
    charts->setSpacing(0);
    for (int k = 0; k < ChartCount; ++k) {
        const DetailChartSettings& settings = DetailCharts()[static_cast<std::size_t>(k)];
        auto* plot = new QCustomPlot(this);
        plot->setObjectName(QString::fromUtf8(settings.ObjectName));
        plot->setMinimumSize(400, 300);
        ConfigureChartPlot(*plot, settings.Bottom, settings.Left, settings.Series);
        plots_[static_cast<std::size_t>(k)] = plot;
        charts->addWidget(plot, k / 2, k % 2);
    }
    QCustomPlot& inverse = ChartPlot(3);
    interceptText_ = new QCPItemText(&inverse);
    interceptText_->setClipToAxisRect(true);
    interceptText_->position->setType(QCPItemPosition::ptAxisRectRatio);
    interceptText_->position->setCoords(0.97, 0.05);
    interceptText_->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    interceptText_->setFont(JapaneseFont(TextPixels));
    interceptText_->setColor(Qt::black);

    inputs_ = NewLabel(QString(), this);
    inputs_->setObjectName(QStringLiteral("LabelRunInputs"));
    inputs_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The numbers and charts on the first tab, as they have always stood;
    // the worked formulas on the second.
    auto* numbers = new QWidget(this);
    auto* columns = new QHBoxLayout(numbers);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(values_);
    columns->addLayout(charts, 1);
    auto* worked = new QWidget(this);
    auto* workedLayout = new QVBoxLayout(worked);
    formulasNote_ = NewLabel(QString(), worked);
    formulasNote_->setWordWrap(true);
    formulas_ = new QTextBrowser(worked);
    formulas_->setObjectName(QStringLiteral("TextWorkedFormulas"));
    // Symbols and Greek letters from a Latin face where there is one (the
    // Japanese faces set ε and · full width), the names from the Japanese one.
    QFont formulaFont = JapaneseFont(TextPixels + 2);
    formulaFont.setFamilies({QStringLiteral("DejaVu Sans"), JapaneseFontFamily()});
    formulas_->setFont(formulaFont);
    formulas_->setOpenLinks(false);
    copyFormulas_ = new QPushButton(worked);
    copyFormulas_->setObjectName(QStringLiteral("ButtonCopyFormulas"));
    connect(copyFormulas_, &QPushButton::clicked, this, [this] { CopyWorkedFormulas(); });
    workedLayout->addWidget(formulasNote_);
    workedLayout->addWidget(formulas_, 1);
    workedLayout->addWidget(copyFormulas_, 0, Qt::AlignLeft);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("DetailsTabs"));
    // No frame: the first tab looks as the window looked before it had tabs.
    tabs_->setDocumentMode(true);
    tabs_->addTab(numbers, QString());
    tabs_->addTab(worked, QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inputs_);
    layout->addWidget(tabs_, 1);

    for (int k = 0; k < ChartCount; ++k) {
        SetChartTitleTip(ChartPlot(k), [k] { return AssumptionsOf(k); });
        // A picture of a chart names it and the run it shows.
        SetPictureHeading(ChartPlot(k), [this, k] {
            return QStringList{windowTitle() + QStringLiteral(": ") + tr(PictureTitleOf(k)),
                               tr("計算条件: %1").arg(RunInputsText())};
        });
        ChartValueTracer::Of(ChartPlot(k), TraceWordsOf(k)).SetShortNumbers(true);
        connect(&ChartNavigator::Of(ChartPlot(k)), &ChartNavigator::ContextMenuRequested, this,
                [this, k](const QPoint& globalPos) { OpenChartMenu(k, globalPos); });
    }
    new ChartMenuKey(*this, [this](const QPoint& globalPos) {
        const std::optional<int> chart = ChartAt(globalPos);
        if (chart) OpenChartMenu(*chart, globalPos);
        return chart.has_value();
    });

    copyAction_ = new QAction(this);
    QAction* copy = copyAction_;
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copy, &QAction::triggered, this, [this] { CopyValues(); });
    addAction(copy);
    auto* close = new QAction(tr("閉じる"), this);
    close->setObjectName(QStringLiteral("ActionCloseDetails"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    AddHelpKey(*this);
    Retranslate();
    ShowLegends();
    ShowNoRun();
}

void TFormJunctionDetails::Retranslate()
{
    setWindowTitle(tr("接合の詳細"));
    ShowInputs();
    for (int k = 0; k < ChartCount; ++k)
        ChartPlot(k).setAccessibleName(
            QCoreApplication::translate("ChartPanels", DetailCharts()[static_cast<std::size_t>(k)].Left.Title));
    copyAction_->setText(tr("値をすべてコピー"));
    tabs_->setTabText(0, tr("値とグラフ"));
    tabs_->setTabText(1, tr("計算式"));
    formulasNote_->setText(tr("各量の式に、この計算の数値を SI 単位 (m、m^-3、F/m、C、J/K、m^2/s、V、A) で代入しています。"
                              "結果は SI 単位と、このウィンドウの単位で示します。"));
    copyFormulas_->setText(tr("式をすべてコピー"));
    ShowInterceptText();
    ShowPinnedNote();
    ShowWorkedFormulas();
}

void TFormJunctionDetails::ShowWorkedFormulas()
{
    if (!run_) {
        formulas_->setPlainText(tr("計算すると、ここに式と数値が出ます。"));
        copyFormulas_->setEnabled(false);
        return;
    }
    QString html;
    for (const WorkedFormula& formula : WorkedFormulas(*run_)) {
        html += QStringLiteral("<p><b>%1</b><br>%2<br>%3<br>%4</p>")
                    .arg(QCoreApplication::translate("ValueNames", formula.Name).toHtmlEscaped(),
                         QString::fromStdString(formula.Formula).toHtmlEscaped(),
                         QString::fromStdString(formula.Substituted).toHtmlEscaped(),
                         QString::fromStdString(formula.Result).toHtmlEscaped());
    }
    formulas_->setHtml(html);
    copyFormulas_->setEnabled(true);
}

QString TFormJunctionDetails::WorkedFormulasText() const
{
    if (!run_) return QString();
    QString text = tr("計算条件: %1").arg(InputsText(*run_)) + QLatin1Char('\n');
    for (const WorkedFormula& formula : WorkedFormulas(*run_))
        text += QLatin1Char('\n') + QString::fromStdString(WorkedFormulaText(
                                         formula, QCoreApplication::translate("ValueNames", formula.Name).toStdString()));
    return text;
}

void TFormJunctionDetails::CopyWorkedFormulas() const { QGuiApplication::clipboard()->setText(WorkedFormulasText()); }

void TFormJunctionDetails::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void TFormJunctionDetails::ShowInterceptText()
{
    interceptText_->setText(intercept_.Exists ? tr("電圧軸との交点 %1 V")
                                                    .arg(QString::fromStdString(FormatShortNumberText(intercept_.Voltage)))
                                              : QString());
}

TFormJunctionDetails::~TFormJunctionDetails() = default;

void TFormJunctionDetails::ShowRun(const CompletedRun& run)
{
    run_ = run;
    ShowInputs();
    values_->Show(JunctionDetailValues(run, Infinity));
    runCharts_ = JunctionDetailCharts(run);
    for (int k = 0; k < ChartCount; ++k) {
        const ChartData& chart = runCharts_[static_cast<std::size_t>(k)];
        QCustomPlot& plot = ChartPlot(k);
        for (std::size_t c = 0; c < chart.Curves.size(); ++c)
            SetGraphPoints(*plot.graph(static_cast<int>(c)), chart.Curves[c].Points);
    }
    SetHomeRanges();
    for (int k = 0; k < ChartCount; ++k) ChartNavigator::Of(ChartPlot(k)).ResetZoom();
    intercept_ = InverseCapacitanceIntercept(run);
    ShowInterceptText();
    ShowWorkedFormulas();
}

void TFormJunctionDetails::ShowNoRun()
{
    run_.reset();
    runCharts_.clear();
    ShowInputs();
    values_->Show(JunctionDetailPlaceholders(NoValue));
    for (int k = 0; k < ChartCount; ++k) {
        QCustomPlot& plot = ChartPlot(k);
        for (int g = 0; g < plot.graphCount(); ++g) plot.graph(g)->data()->clear();
    }
    SetHomeRanges();
    for (int k = 0; k < ChartCount; ++k) ChartNavigator::Of(ChartPlot(k)).ResetZoom();
    intercept_ = LineIntercept{};
    ShowInterceptText();
    ShowWorkedFormulas();
}

void TFormJunctionDetails::ShowPinnedRun(const std::optional<CompletedRun>& pinned)
{
    pinned_ = pinned;
    pinnedCharts_ = pinned ? JunctionDetailCharts(*pinned) : std::vector<ChartData>{};
    for (int k = 0; k < ChartCount; ++k) {
        QCustomPlot& plot = ChartPlot(k);
        std::vector<QPointer<QCPCurve>>& drawn = pinnedCurves_[static_cast<std::size_t>(k)];
        for (const QPointer<QCPCurve>& curve : drawn)
            if (curve) plot.removePlottable(curve);
        drawn.clear();
        if (pinned) {
            const std::vector<NamedCurve>& curves = pinnedCharts_[static_cast<std::size_t>(k)].Curves;
            const std::vector<SeriesSettings>& series = DetailCharts()[static_cast<std::size_t>(k)].Series;
            for (std::size_t c = 0; c < curves.size(); ++c)
                drawn.push_back(AddPinnedCurve(plot, {"pinned " + curves[c].Name, curves[c].Points},
                                               series.at(c).Points ? PinnedLook::Markers : PinnedLook::Dashed));
        }
        plot.replot(QCustomPlot::rpQueuedReplot);
    }
    // The zoom stays: pinned, the grey curves lie under the live ones.
    SetHomeRanges();
    ShowPinnedNote();
    ShowLegends();
}

void TFormJunctionDetails::ShowPinnedNote()
{
    const QString note = pinned_ ? tr("灰色の曲線: %1").arg(InputsText(*pinned_)) : QString();
    for (int k = 0; k < ChartCount; ++k) ChartValueTracer::Of(ChartPlot(k), TraceWordsOf(k)).SetNote(note);
}

void TFormJunctionDetails::ShowLegends()
{
    for (int k = 0; k < ChartCount; ++k) {
        QCustomPlot& plot = ChartPlot(k);
        std::vector<LegendEntry> entries;
        const std::vector<const char*> texts = LegendTextsOf(k);
        for (std::size_t c = 0; c < texts.size(); ++c) entries.push_back({plot.graph(static_cast<int>(c)), texts[c]});
        const std::vector<QPointer<QCPCurve>>& pinned = pinnedCurves_[static_cast<std::size_t>(k)];
        if (!pinned.empty() && pinned.front())
            entries.push_back({pinned.front(), QT_TRANSLATE_NOOP("TFormJunctionDetails", "灰色: ピン留めした計算")});
        SetChartLegend(plot, "TFormJunctionDetails", entries);
    }
}

void TFormJunctionDetails::SetHomeRanges()
{
    std::optional<QCPRange> positions;
    std::array<std::vector<std::vector<PlotPoint>>, ChartCount> values;
    const std::pair<const std::optional<CompletedRun>*, const std::vector<ChartData>*> runs[] = {
        {&run_, &runCharts_}, {&pinned_, &pinnedCharts_}};
    for (const auto& [run, charts] : runs) {
        if (!*run) continue;
        const DetailPositionSpan span = DetailPositionSpanOf(**run);
        const QCPRange own(units::ToMicrometre(span.Lower), units::ToMicrometre(span.Upper));
        positions = positions ? QCPRange(std::min(positions->lower, own.lower), std::max(positions->upper, own.upper)) : own;
        for (std::size_t k = 0; k < charts->size(); ++k)
            for (const NamedCurve& curve : (*charts)[k].Curves) values[k].push_back(curve.Points);
    }
    for (int k = 0; k < ChartCount; ++k) {
        const DetailChartSettings& settings = DetailCharts()[static_cast<std::size_t>(k)];
        // Space charge and field: every position computed, both edges inside.
        const QCPRange bottom = k < 2 && positions ? *positions : QCPRange(settings.Bottom.Minimum, settings.Bottom.Maximum);
        const QCPRange left = AutomaticRange(values[static_cast<std::size_t>(k)], false, RangeMarginParts)
                                  .value_or(QCPRange(settings.Left.Minimum, settings.Left.Maximum));
        ChartNavigator::Of(ChartPlot(k)).SetHomeRanges(bottom, left);
    }
}

void TFormJunctionDetails::ShowInputs() { inputs_->setText(tr("計算条件: %1").arg(RunInputsText())); }

QString TFormJunctionDetails::ValuesText() const { return values_->ValuesText(); }

void TFormJunctionDetails::CopyValues() const { QGuiApplication::clipboard()->setText(ValuesText()); }

QCustomPlot& TFormJunctionDetails::ChartPlot(int index) { return *plots_.at(static_cast<std::size_t>(index)); }

QString TFormJunctionDetails::RunInputsText() const
{
    return run_ ? InputsText(*run_) : QString::fromUtf8(NoValue);
}

void TFormJunctionDetails::SetChartMenuActions(QList<QAction*> actions)
{
    for (QAction* action : chartMenuActions_) removeAction(action);
    chartMenuActions_ = std::move(actions);
    addActions(chartMenuActions_);
}

std::optional<int> TFormJunctionDetails::ChartAt(const QPoint& globalPos) const
{
    for (int k = 0; k < ChartCount; ++k) {
        const QCustomPlot& plot = *plots_[static_cast<std::size_t>(k)];
        if (plot.isVisible() && plot.rect().contains(plot.mapFromGlobal(globalPos))) return k;
    }
    return std::nullopt;
}

QMenu* TFormJunctionDetails::OpenChartMenu(int index, const QPoint& globalPos)
{
    QCustomPlot* plot = &ChartPlot(index);
    const ChartMenuTarget target{[this, plot, index] {
                                     ExportChart chart{{}, plot, {}};
                                     if (run_) chart.Data = DetailChartsWithPinned(*run_, pinned_).at(static_cast<std::size_t>(index));
                                     return chart;
                                 },
                                 [this] {
                                     return run_ ? RunRecordOf(run_->Parameters, ProgramVersion()) : RunRecord{};
                                 }};
    return OpenChartContextMenu(target, chartMenuActions_, this, globalPos);
}
