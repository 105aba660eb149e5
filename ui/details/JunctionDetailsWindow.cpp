#include "JunctionDetailsWindow.h"

#include "ChartNavigator.h"
#include "ChartPanels.h"
#include "JapaneseFont.h"
#include "NumberText.h"
#include "ResultTables.h"

#include <qcustomplot.h>

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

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

// U+3000 ideographic space before the unit, U+03BC Greek small letter mu, as in
// the main window's titles.
const std::array<DetailChartSettings, TFormJunctionDetails::ChartCount>& DetailCharts()
{
    static const std::array<DetailChartSettings, TFormJunctionDetails::ChartCount> charts = {{
        {"ChartSpaceCharge",
         {false, -3.0, 3.0, 0.01, false, AxisLabelPattern::FixedOneToThree, "距離\u3000[\u03BCm]"},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, "空間電荷 ρ/q\u3000[cm^-3]"},
         {{"space charge", false, Red, 1, Qt::SolidLine}}},
        {"ChartField",
         {false, -3.0, 3.0, 0.01, false, AxisLabelPattern::FixedOneToThree, "距離\u3000[\u03BCm]"},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, "電界 E\u3000[V/cm]"},
         {{"field", false, Blue, 1, Qt::SolidLine}}},
        {"ChartCapacitance",
         {false, -1.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, "電圧\u3000[V]"},
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, "接合容量 Cj\u3000[pF]"},
         {{"capacitance", false, Red, 1, Qt::SolidLine}}},
        {"ChartInverseCapacitanceSquared",
         {false, -1.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, "電圧\u3000[V]"},
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, "1/Cj²\u3000[pF^-2]"},
         {{"inverse capacitance squared", false, Red, 1, Qt::SolidLine},
          {"intercept", true, Lime, 1, Qt::SolidLine}}},
    }};
    return charts;
}

// A twentieth of the span on each side, so that the flat parts of the
// charge and field do not lie on the frame.
constexpr int RangeMarginParts = 20;

QCPRange DataRange(const ChartData& chart, const QCPRange& empty)
{
    std::vector<std::vector<PlotPoint>> curves;
    for (const NamedCurve& curve : chart.Curves) curves.push_back(curve.Points);
    return AutomaticRange(curves, false, RangeMarginParts).value_or(empty);
}

QLabel* NewLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(JapaneseFont(TextPixels));
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TFormJunctionDetails::TFormJunctionDetails(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormJunctionDetails"));
    setWindowTitle(QStringLiteral("接合の詳細"));
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(JapaneseFont(TextPixels));

    auto* values = new QGridLayout;
    values->setHorizontalSpacing(10);
    values->setVerticalSpacing(6);
    const std::vector<ShownValue> placeholders = JunctionDetailPlaceholders(NoValue);
    for (int row = 0; row < static_cast<int>(placeholders.size()); ++row) {
        const ShownValue& value = placeholders[static_cast<std::size_t>(row)];
        values->addWidget(NewLabel(QString::fromStdString(value.Name), this), row, 0);
        QLabel* text = NewLabel(QString(), this);
        text->setObjectName(QString::fromStdString(value.Key));
        text->setAccessibleName(QString::fromStdString(value.Name));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setCursor(Qt::IBeamCursor);
        text->setMinimumWidth(150);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values->addWidget(text, row, 1);
        valueLabels_.push_back(text);
        values->addWidget(NewLabel(QString::fromStdString(value.Unit), this), row, 2);
    }
    values->setRowStretch(static_cast<int>(placeholders.size()), 1);

    auto* charts = new QGridLayout;
    charts->setSpacing(0);
    for (int k = 0; k < ChartCount; ++k) {
        const DetailChartSettings& settings = DetailCharts()[static_cast<std::size_t>(k)];
        auto* plot = new QCustomPlot(this);
        plot->setObjectName(QString::fromUtf8(settings.ObjectName));
        plot->setAccessibleName(QString::fromUtf8(settings.Left.Title));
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

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(values);
    layout->addLayout(charts, 1);

    auto* copy = new QAction(QStringLiteral("値をすべてコピー"), this);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copy, &QAction::triggered, this, [this] { CopyValues(); });
    addAction(copy);

    ShowNoRun();
}

TFormJunctionDetails::~TFormJunctionDetails() = default;

void TFormJunctionDetails::ShowRun(const CompletedRun& run)
{
    ShowValues(JunctionDetailValues(run, Infinity));
    const std::vector<ChartData> charts = JunctionDetailCharts(run);
    for (int k = 0; k < ChartCount; ++k) {
        const ChartData& chart = charts[static_cast<std::size_t>(k)];
        const DetailChartSettings& settings = DetailCharts()[static_cast<std::size_t>(k)];
        QCustomPlot& plot = ChartPlot(k);
        for (std::size_t c = 0; c < chart.Curves.size(); ++c)
            SetGraphPoints(*plot.graph(static_cast<int>(c)), chart.Curves[c].Points);
        ChartNavigator& navigator = ChartNavigator::Of(plot);
        navigator.SetLeftHomeRange(DataRange(chart, QCPRange(settings.Left.Minimum, settings.Left.Maximum)));
        navigator.ResetZoom();
    }
    const LineIntercept intercept = InverseCapacitanceIntercept(run);
    interceptText_->setText(intercept.Exists ? QStringLiteral("電圧軸との交点 %1 V")
                                                   .arg(QString::fromStdString(FormatNumberText(intercept.Voltage)))
                                             : QString());
}

void TFormJunctionDetails::ShowNoRun()
{
    ShowValues(JunctionDetailPlaceholders(NoValue));
    for (int k = 0; k < ChartCount; ++k) {
        const DetailChartSettings& settings = DetailCharts()[static_cast<std::size_t>(k)];
        QCustomPlot& plot = ChartPlot(k);
        for (int g = 0; g < plot.graphCount(); ++g) plot.graph(g)->data()->clear();
        ChartNavigator& navigator = ChartNavigator::Of(plot);
        navigator.SetLeftHomeRange(QCPRange(settings.Left.Minimum, settings.Left.Maximum));
        navigator.ResetZoom();
    }
    interceptText_->setText(QString());
}

void TFormJunctionDetails::ShowValues(const std::vector<ShownValue>& values)
{
    shown_ = values;
    for (std::size_t i = 0; i < values.size(); ++i) valueLabels_[i]->setText(QString::fromStdString(values[i].Text));
}

QString TFormJunctionDetails::ValuesText() const
{
    return QString::fromStdString(ValueTable(shown_));
}

void TFormJunctionDetails::CopyValues() const { QGuiApplication::clipboard()->setText(ValuesText()); }

QCustomPlot& TFormJunctionDetails::ChartPlot(int index) { return *plots_.at(static_cast<std::size_t>(index)); }
