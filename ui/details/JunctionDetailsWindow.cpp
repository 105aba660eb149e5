#include "JunctionDetailsWindow.h"

#include "ChartNavigator.h"
#include "ChartPanels.h"
#include "JapaneseFont.h"
#include "ModelTexts.h"
#include "NumberText.h"

#include <qcustomplot.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int TextPixels = 12;
constexpr const char* NoValue = "—";
constexpr const char* Infinity = "∞";

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Lime = 0xFF00FF00;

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
         {{"capacitance", false, Red, 1, Qt::SolidLine}}},
        {"ChartInverseCapacitanceSquared",
         {false, -1.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, QT_TRANSLATE_NOOP("ChartPanels", "電圧\u3000[V]")},
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "1/Cj²\u3000[pF^-2]")},
         {{"inverse capacitance squared", false, Red, 1, Qt::SolidLine},
          {"intercept", true, Lime, 1, Qt::SolidLine}}},
    }};
    return charts;
}

// From the smallest to the largest y with a twentieth of the span on each
// side, so that the flat parts of the charge and field do not lie on the frame.
QCPRange DataRange(const ChartData& chart, const QCPRange& empty)
{
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    for (const NamedCurve& curve : chart.Curves)
        for (const PlotPoint& point : curve.Points) {
            smallest = std::min(smallest, point.Y);
            largest = std::max(largest, point.Y);
        }
    if (smallest > largest) return empty;
    if (!QCPRange::validRange(smallest, largest)) {
        const double pad = smallest == 0.0 ? 1.0 : std::fabs(smallest) * 0.5;
        return QCPRange(smallest - pad, smallest + pad);
    }
    const double pad = (largest - smallest) / 20;
    return QCPRange(smallest - pad, largest + pad);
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
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(JapaneseFont(TextPixels));

    auto* values = new QGridLayout;
    values->setHorizontalSpacing(10);
    values->setVerticalSpacing(6);
    const std::vector<ShownValue> placeholders = JunctionDetailPlaceholders(NoValue);
    for (int row = 0; row < static_cast<int>(placeholders.size()); ++row) {
        const ShownValue& value = placeholders[static_cast<std::size_t>(row)];
        QLabel* name = NewLabel(QString(), this);
        values->addWidget(name, row, 0);
        nameLabels_.push_back(name);
        QLabel* text = NewLabel(QString(), this);
        text->setObjectName(QString::fromStdString(value.Key));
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

    copyAction_ = new QAction(this);
    QAction* copy = copyAction_;
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copy, &QAction::triggered, this, [this] { CopyValues(); });
    addAction(copy);

    Retranslate();
    ShowNoRun();
}

void TFormJunctionDetails::Retranslate()
{
    setWindowTitle(tr("接合の詳細"));
    const std::vector<ShownValue> names = WithTranslatedNames(JunctionDetailPlaceholders(NoValue));
    for (std::size_t i = 0; i < names.size(); ++i) {
        nameLabels_[i]->setText(QString::fromStdString(names[i].Name));
        valueLabels_[i]->setAccessibleName(QString::fromStdString(names[i].Name));
    }
    for (int k = 0; k < ChartCount; ++k)
        ChartPlot(k).setAccessibleName(
            QCoreApplication::translate("ChartPanels", DetailCharts()[static_cast<std::size_t>(k)].Left.Title));
    copyAction_->setText(tr("値をすべてコピー"));
    ShowInterceptText();
}

void TFormJunctionDetails::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void TFormJunctionDetails::ShowInterceptText()
{
    interceptText_->setText(intercept_.Exists ? tr("電圧軸との交点 %1 V")
                                                    .arg(QString::fromStdString(FormatNumberText(intercept_.Voltage)))
                                              : QString());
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
        for (std::size_t c = 0; c < chart.Curves.size(); ++c) {
            QVector<double> keys;
            QVector<double> ys;
            for (const PlotPoint& point : chart.Curves[c].Points) {
                keys.append(point.X);
                ys.append(point.Y);
            }
            plot.graph(static_cast<int>(c))->setData(keys, ys, true);  // already in ascending x
        }
        ChartNavigator& navigator = ChartNavigator::Of(plot);
        navigator.SetLeftHomeRange(DataRange(chart, QCPRange(settings.Left.Minimum, settings.Left.Maximum)));
        navigator.ResetZoom();
    }
    intercept_ = InverseCapacitanceIntercept(run);
    ShowInterceptText();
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
    intercept_ = LineIntercept{};
    ShowInterceptText();
}

void TFormJunctionDetails::ShowValues(const std::vector<ShownValue>& values)
{
    shown_ = values;
    for (std::size_t i = 0; i < values.size(); ++i) valueLabels_[i]->setText(QString::fromStdString(values[i].Text));
}

QString TFormJunctionDetails::ValuesText() const
{
    QString text;
    for (const ShownValue& value : shown_)
        text += QCoreApplication::translate("ValueNames", value.Name.c_str()) +
                QString::fromStdString("\t" + value.Text + "\t" + value.Unit + "\n");
    return text;
}

void TFormJunctionDetails::CopyValues() const { QGuiApplication::clipboard()->setText(ValuesText()); }

QCustomPlot& TFormJunctionDetails::ChartPlot(int index) { return *plots_.at(static_cast<std::size_t>(index)); }
