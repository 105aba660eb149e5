#include "ChartPanels.h"

#include "AxisLabelText.h"
#include "ChartAxisTickers.h"
#include "ChartNavigator.h"
#include "JapaneseFont.h"

#include <qcustomplot.h>

#include <QLabel>
#include <QPalette>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// ---- The settings of the four charts --------------------------------------

struct ChartSettings {
    Chart Id;
    const char* ObjectName;
    QSize Size;
    AxisSettings Bottom;
    AxisSettings Left;
    std::vector<SeriesSettings> Series;
};

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Lime = 0xFF00FF00;
constexpr QRgb Fuchsia = 0xFFFF00FF;

// U+3000 ideographic space, U+03BC Greek small letter mu.
constexpr const char* VoltageTitle = "電圧\u3000[V]";
constexpr const char* CurrentTitle = "電流 I\u3000[A]";
constexpr const char* CurrentMagnitudeTitle = "| I |  [A]";
constexpr const char* PositionTitle = "距離\u3000[\u03BCm]";
constexpr const char* EnergyTitle = "エネルギー\u3000[eV]";

const std::vector<ChartSettings>& AllChartSettings()
{
    static const std::vector<ChartSettings> charts = {
        {Chart::IV, "ChartIV", {400, 361},
         {false, -1.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         // Automatic; before any data 0 … 1.
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, CurrentTitle},
         {{"Series1", false, Red, 1, Qt::SolidLine},
          {"Series12", true, Lime, 1, Qt::SolidLine},
          {"Series10", false, Blue, 1, Qt::SolidLine}}},
        {Chart::LnIV, "ChartLnIV", {400, 330},
         {false, 0.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         // Automatic; before any data the decades 1E-15 … 1E+0.
         {true, 1e-15, 1.0, 0.0, true, AxisLabelPattern::Scientific, CurrentMagnitudeTitle},
         {{"Series2", false, Red, 1, Qt::SolidLine},
          {"Series11", true, Lime, 1, Qt::SolidLine},
          {"Series13", false, Blue, 1, Qt::SolidLine}}},
        {Chart::EnergyBand, "ChartEnergyBand", {353, 305},
         {false, -3.0, 3.4, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {false, -3.0, 3.0, 0.0, false, AxisLabelPattern::FixedUpToThree, EnergyTitle},
         {{"Series3", false, Red, 2, Qt::SolidLine},
          {"Series4", false, Blue, 2, Qt::SolidLine},
          {"Series5", false, Red, 1, Qt::DashDotLine},
          {"Series6", false, Blue, 1, Qt::DashDotLine}}},
        {Chart::Voltage, "ChartVoltage", {353, 257},
         {false, -3.0, 3.0, 0.01, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {false, -3.0, 1.0, 0.0, false, AxisLabelPattern::FixedUpToThree, VoltageTitle},
         {{"Series9", false, Red, 1, Qt::SolidLine}}},
    };
    return charts;
}

const ChartSettings& SettingsOf(Chart chart)
{
    for (const auto& settings : AllChartSettings())
        if (settings.Id == chart) return settings;
    return AllChartSettings().front();
}

// ---- Looks -----------------------------------------------------------------

constexpr int AxisFontPixels = 12;
constexpr int CaptionFontPixels = 16;
constexpr int MarkerPixels = 9;  // outline included

void ConfigureShownAxis(QCPAxis& axis, const AxisSettings& settings)
{
    axis.setVisible(true);
    axis.setScaleType(settings.Logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    if (settings.Logarithmic)
        axis.setTicker(QSharedPointer<QCPAxisTicker>(new LogPatternAxisTicker(settings.Pattern)));
    else
        axis.setTicker(QSharedPointer<QCPAxisTicker>(new PatternAxisTicker(settings.Pattern, settings.SmallestStep)));
    axis.setRange(settings.Minimum, settings.Maximum);

    const QFont font = JapaneseFont(AxisFontPixels);
    axis.setLabel(QString::fromUtf8(settings.Title));
    axis.setLabelFont(font);
    axis.setSelectedLabelFont(font);
    axis.setLabelColor(Qt::black);
    axis.setTickLabels(true);
    axis.setTickLabelFont(font);
    axis.setSelectedTickLabelFont(font);
    axis.setTickLabelColor(Qt::black);
    axis.setTickLabelRotation(0);

    const QPen black(Qt::black, 0);
    axis.setBasePen(black);
    axis.setTicks(true);
    axis.setTickPen(black);
    axis.setSubTickPen(black);
    // Ticks outside the plot area, as the original charts draw them.
    axis.setTickLength(0, 4);
    axis.setSubTickLength(0, 2);

    axis.grid()->setVisible(true);
    axis.grid()->setSubGridVisible(false);
    axis.grid()->setPen(QPen(QColor(128, 128, 128), 0, Qt::DotLine));
    axis.grid()->setZeroLinePen(Qt::NoPen);  // the line at 0 is an ordinary grid line
}

// The top and right axes only close the frame of the plot area.
void ConfigureFrameAxis(QCPAxis& axis)
{
    axis.setVisible(true);
    axis.setBasePen(QPen(Qt::black, 0));
    axis.setTicks(false);
    axis.setTickLabels(false);
    axis.setLabel(QString());
    axis.grid()->setVisible(false);
}

void ConfigureGraph(QCPGraph& graph, const SeriesSettings& settings)
{
    const QColor colour = QColor::fromRgb(settings.Colour);
    graph.setName(QString::fromUtf8(settings.Name));
    graph.setAntialiased(false);
    graph.setAntialiasedFill(false);
    graph.setAntialiasedScatters(false);
    graph.setBrush(Qt::NoBrush);
    if (settings.Points) {
        graph.setPen(QPen(colour, 1));
        graph.setLineStyle(QCPGraph::lsNone);
        // Square corners at every pixel ratio.
        QPen outline(Qt::black, 1);
        outline.setJoinStyle(Qt::MiterJoin);
        graph.setScatterStyle(
            // QCustomPlot's size is the square between the outline's centre lines; the
            // 1-pixel outline adds half a pixel on each side.
            QCPScatterStyle(QCPScatterStyle::ssSquare, outline, QBrush(colour), MarkerPixels - 1));
    } else {
        QPen pen(colour, settings.Width, settings.Style);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        graph.setPen(pen);
        graph.setLineStyle(QCPGraph::lsLine);
        graph.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    }
}

// The automatic range from the smallest to the largest y; a single value is
// widened so that the axis keeps a usable range. Nothing when there is no y.
std::optional<QCPRange> AutomaticRange(const ChartSeriesSet& set, Chart chart, bool logarithmic)
{
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    for (int k = 0; k < ChartSeriesSet::SeriesCount(chart); ++k) {
        const ChartSeries& series = set.At(chart, k);
        for (std::size_t i = 0; i < series.Count(); ++i) {
            const double y = series.At(i).Y;
            if (!std::isfinite(y) || (logarithmic && y <= 0.0)) continue;  // not placeable
            smallest = std::min(smallest, y);
            largest = std::max(largest, y);
        }
    }
    if (smallest > largest) return std::nullopt;
    if (logarithmic) {
        if (!QCPRange::validRange(smallest, largest)) return QCPRange(smallest / 10.0, smallest * 10.0);
    } else if (!QCPRange::validRange(smallest, largest)) {
        const double pad = smallest == 0.0 ? 1.0 : std::fabs(smallest) * 0.5;
        return QCPRange(smallest - pad, smallest + pad);
    }
    return QCPRange(smallest, largest);
}

struct CaptionSettings {
    const char* ObjectName;
    const char* Text;
    QRgb Colour;
    QPoint Place;
};

constexpr CaptionSettings Captions[] = {
    {"Label21", "EC", Red, {328, 112}},
    {"Label23", "EF", Fuchsia, {328, 128}},
    {"Label22", "EV", Blue, {328, 168}},
};

void StyleCaption(QLabel& label, const CaptionSettings& settings)
{
    QPalette palette = label.palette();
    const QColor panel = palette.color(QPalette::Button);
    palette.setColor(QPalette::WindowText, QColor::fromRgb(settings.Colour));
    palette.setColor(QPalette::Window, panel);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setFont(JapaneseFont(CaptionFontPixels));
    label.setText(QString::fromUtf8(settings.Text));
    label.setTextFormat(Qt::PlainText);
    label.setMargin(0);
    label.setIndent(0);
    label.move(settings.Place);
    label.adjustSize();
    label.raise();
}

}  // namespace

QString ChartObjectName(Chart chart)
{
    return QString::fromUtf8(SettingsOf(chart).ObjectName);
}

QString ChartSeriesName(Chart chart, int index)
{
    const auto& series = SettingsOf(chart).Series;
    if (index < 0 || index >= static_cast<int>(series.size())) return {};
    return QString::fromUtf8(series[static_cast<std::size_t>(index)].Name);
}

QSize ChartPanelSize(Chart chart)
{
    return SettingsOf(chart).Size;
}

QColor ChartPanelColour(const QCustomPlot& plot)
{
    return plot.palette().color(QPalette::Button);
}

void ConfigureChartPanel(QCustomPlot& plot, Chart chart)
{
    const ChartSettings& settings = SettingsOf(chart);
    if (plot.objectName().isEmpty()) plot.setObjectName(QString::fromUtf8(settings.ObjectName));
    ConfigureChartPlot(plot, settings.Bottom, settings.Left, settings.Series);
    if (chart == Chart::EnergyBand) StyleEnergyBandCaptions(plot);
}

void ConfigureChartAxis(QCPAxis& axis, const AxisSettings& settings) { ConfigureShownAxis(axis, settings); }

void ConfigureChartPlot(QCustomPlot& plot, const AxisSettings& bottom, const AxisSettings& left,
                        const std::vector<SeriesSettings>& series)
{
    plot.clearGraphs();
    plot.clearItems();
    plot.plotLayout()->setAutoMargins(QCP::msAll);
    plot.legend->setVisible(false);
    plot.setBackground(QBrush(ChartPanelColour(plot)));
    plot.axisRect()->setBackground(Qt::NoBrush);
    plot.setInteractions(QCP::Interactions());  // the navigator handles the mouse
    plot.setSelectionRectMode(QCP::srmNone);
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.setAntialiasedElements(QCP::aeNone);
    plot.setPlottingHint(QCP::phFastPolylines, true);
    plot.setPlottingHint(QCP::phCacheLabels, true);

    ConfigureShownAxis(*plot.xAxis, bottom);
    ConfigureShownAxis(*plot.yAxis, left);
    ConfigureFrameAxis(*plot.xAxis2);
    ConfigureFrameAxis(*plot.yAxis2);

    // Graphs in series order: drawn in this order, each over the ones before,
    // clipped to the plot area.
    for (const SeriesSettings& graphSettings : series) {
        QCPGraph* graph = plot.addGraph(plot.xAxis, plot.yAxis);
        ConfigureGraph(*graph, graphSettings);  // plottables always clip to their axis rect
    }

    ChartNavigator& navigator = ChartNavigator::Of(plot);
    navigator.SetHomeRanges(plot.xAxis->range(), plot.yAxis->range());
}

void ShowChartSeries(QCustomPlot& plot, Chart chart, const ChartSeriesSet& series)
{
    const ChartSettings& settings = SettingsOf(chart);
    const int count = ChartSeriesSet::SeriesCount(chart);
    if (plot.graphCount() != count) ConfigureChartPanel(plot, chart);

    for (int k = 0; k < count; ++k) {
        const ChartSeries& source = series.At(chart, k);
        QVector<double> keys;
        QVector<double> values;
        keys.reserve(static_cast<qsizetype>(source.Count()));
        values.reserve(static_cast<qsizetype>(source.Count()));
        for (std::size_t i = 0; i < source.Count(); ++i) {
            const PlotPoint& point = source.At(i);
            keys.append(point.X);
            values.append(point.Y);
        }
        // The model keeps the points in ascending x, equal x in append order;
        // QCustomPlot's own sort is not stable, so it is told not to sort.
        plot.graph(k)->setData(keys, values, true);
    }

    ChartNavigator& navigator = ChartNavigator::Of(plot);
    if (settings.Left.Automatic) {
        // Empty series (Reset) bring back the range shown before any data.
        const auto range = AutomaticRange(series, chart, settings.Left.Logarithmic);
        navigator.SetLeftHomeRange(range.value_or(QCPRange(settings.Left.Minimum, settings.Left.Maximum)));
    }
    navigator.ResetZoom();  // configured ranges and one queued replot
}

void RefreshChartLabels(QCustomPlot& plot)
{
    plot.replot(QCustomPlot::rpQueuedReplot);
}

void ResetChartZoom(QCustomPlot& plot)
{
    ChartNavigator::Of(plot).ResetZoom();
}

void StyleEnergyBandCaptions(QLabel& ec, QLabel& ef, QLabel& ev)
{
    StyleCaption(ec, Captions[0]);
    StyleCaption(ef, Captions[1]);
    StyleCaption(ev, Captions[2]);
}

bool StyleEnergyBandCaptions(QCustomPlot& chartEnergyBand)
{
    QLabel* labels[3] = {};
    for (int i = 0; i < 3; ++i) {
        labels[i] = chartEnergyBand.findChild<QLabel*>(QString::fromUtf8(Captions[i].ObjectName));
        if (!labels[i]) return false;
    }
    StyleEnergyBandCaptions(*labels[0], *labels[1], *labels[2]);
    return true;
}
