#include "charts/ChartPanels.h"

#include "charts/AxisLabelText.h"
#include "charts/BatchedLineGraph.h"
#include "charts/CachingAxisPainter.h"
#include "charts/ChartAxisTickers.h"
#include "charts/ChartNavigator.h"
#include "fonts/JapaneseFont.h"
#include "language/Retranslate.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include <cmath>
#include <cstddef>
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
};

constexpr QRgb Red = colours::Red;
constexpr QRgb Blue = colours::Blue;
constexpr QRgb Fuchsia = colours::Fuchsia;

const char* XTitle(Chart chart) { return RowOf(chart).X.Title; }
const char* YTitle(Chart chart) { return RowOf(chart).Y.Title; }

const std::vector<ChartSettings>& AllChartSettings()
{
    static const std::vector<ChartSettings> charts = {
        {Chart::IV, "ChartIV", {400, 361},
         {false, -1.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, XTitle(Chart::IV)},
         // Automatic; before any data 0 … 1.
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, YTitle(Chart::IV)}},
        {Chart::LnIV, "ChartLnIV", {400, 330},
         {false, 0.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, XTitle(Chart::LnIV)},
         // Automatic; before any data the decades 1E-15 … 1E+0.
         {true, 1e-15, 1.0, 0.0, true, AxisLabelPattern::Scientific, YTitle(Chart::LnIV)}},
        {Chart::EnergyBand, "ChartEnergyBand", {353, 305},
         {false, -3.0, 3.4, 0.001, false, AxisLabelPattern::FixedOneToThree, XTitle(Chart::EnergyBand)},
         {false, -3.0, 3.0, 0.0, false, AxisLabelPattern::FixedUpToThree, YTitle(Chart::EnergyBand)}},
        {Chart::Voltage, "ChartVoltage", {353, 257},
         {false, -3.0, 3.0, 0.01, false, AxisLabelPattern::FixedOneToThree, XTitle(Chart::Voltage)},
         {false, -3.0, 1.0, 0.0, false, AxisLabelPattern::FixedUpToThree, YTitle(Chart::Voltage)}},
    };
    return charts;
}

// The chart's graphs in series order, as the curve table draws them.
std::vector<SeriesSettings> SeriesSettingsOf(Chart chart)
{
    std::vector<SeriesSettings> series;
    for (int k = 0; k < CurveCount(chart); ++k) series.push_back(SeriesSettingsOf(*RowAt(chart, k)));
    return series;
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

// An axis title in the chosen language; the units and symbols in it stay.
QString AxisTitle(const char* source) { return QCoreApplication::translate("ChartPanels", source); }

// The titles come back in the new language after a switch; the sources stay
// with the plot, which may be configured again.
void RetranslateTitlesOnLanguageChange(QCustomPlot& plot, const AxisSettings& bottom, const AxisSettings& left)
{
    plot.setProperty("bottomTitleSource", QByteArray(bottom.Title));
    plot.setProperty("leftTitleSource", QByteArray(left.Title));
    if (plot.property("retranslatesTitles").toBool()) return;
    plot.setProperty("retranslatesTitles", true);
    OnLanguageChange(plot, [&plot] {
        plot.xAxis->setLabel(AxisTitle(plot.property("bottomTitleSource").toByteArray().constData()));
        plot.yAxis->setLabel(AxisTitle(plot.property("leftTitleSource").toByteArray().constData()));
        plot.replot(QCustomPlot::rpQueuedReplot);
    });
}

void ConfigureShownAxis(QCPAxis& axis, const AxisSettings& settings)
{
    axis.setVisible(true);
    axis.setScaleType(settings.Logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    if (settings.Logarithmic)
        UseRoomyLogTicker(axis, settings.Pattern);
    else
        axis.setTicker(QSharedPointer<QCPAxisTicker>(new PatternAxisTicker(settings.Pattern, settings.SmallestStep)));
    axis.setRange(settings.Minimum, settings.Maximum);

    const QFont font = JapaneseFont(AxisFontPixels);
    axis.setLabel(AxisTitle(settings.Title));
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

// A point series whose marker stays whole when its point lies on the edge
// of the plot area (the operating point at -1 V sits in a corner), at the
// size it has now (a scaled window's, high contrast's).
class MarkerGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    QRect clipRect() const override
    {
        const QCPScatterStyle& marker = scatterStyle();
        const int reach = static_cast<int>(std::ceil((marker.size() + marker.pen().widthF()) / 2)) + 1;
        return QCPGraph::clipRect().adjusted(-reach, -reach, reach, reach);
    }
};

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
        graph.setScatterStyle(MarkerStyle(Qt::black, colour));
    } else {
        QPen pen(colour, settings.Width, settings.Style);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        graph.setPen(pen);
        graph.setLineStyle(QCPGraph::lsLine);
        graph.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    }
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

// Paints a caption's panel under its text. A caption filling its own
// background would count as opaque, and the chart under it would be clipped
// around it at every replot: a clip of many rectangles, which sends the
// chart's picture through Qt's general blending, handed to worker threads
// and waited for, instead of one copy.
class CaptionPanel : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto& caption = static_cast<QWidget&>(*watched);
            QPainter painter(&caption);
            painter.fillRect(caption.rect(), caption.palette().window());
        }
        return false;
    }
};

void StyleCaption(QLabel& label, const CaptionSettings& settings)
{
    QPalette palette = label.palette();
    const QColor panel = palette.color(QPalette::Button);
    palette.setColor(QPalette::WindowText, QColor::fromRgb(settings.Colour));
    palette.setColor(QPalette::Window, panel);
    label.setPalette(palette);
    label.setAutoFillBackground(false);
    if (label.findChild<CaptionPanel*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
        label.installEventFilter(new CaptionPanel(&label));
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
    const std::optional<CurveRow> row = RowAt(chart, index);
    return row ? QString::fromUtf8(row->SeriesName) : QString();
}

SeriesSettings SeriesSettingsOf(const CurveRow& row)
{
    return {row.SeriesName, row.Look.Markers, row.Look.Colour, row.Look.Width,
            row.Look.Style == LineStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine};
}

QCPScatterStyle MarkerStyle(const QColor& outlineColour, const QColor& fill)
{
    // Square corners at every pixel ratio.
    QPen outline(outlineColour, 1);
    outline.setJoinStyle(Qt::MiterJoin);
    // QCustomPlot's size is the square between the outline's centre lines; the
    // 1-pixel outline adds half a pixel on each side.
    return QCPScatterStyle(QCPScatterStyle::ssSquare, outline, QBrush(fill), MarkerPixels - 1);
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
    ConfigureChartPlot(plot, settings.Bottom, settings.Left, SeriesSettingsOf(chart));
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
    // Nothing shows a legend; left out of it, the graphs cost no size
    // measurement at every replot.
    plot.setAutoAddPlottableToLegend(false);
    plot.legend->clearItems();
    plot.setBackground(QBrush(ChartPanelColour(plot)));
    plot.axisRect()->setBackground(Qt::NoBrush);
    plot.setInteractions(QCP::Interactions());  // the navigator handles the mouse
    plot.setSelectionRectMode(QCP::srmNone);
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.setAntialiasedElements(QCP::aeNone);
    plot.setPlottingHint(QCP::phFastPolylines, true);
    plot.setPlottingHint(QCP::phCacheLabels, true);
    // A replot asks for a paint instead of painting at once: the four charts
    // of one run are painted together with the texts, once.
    plot.setPlottingHint(QCP::phImmediateRefresh, false);
    // Nothing is drawn on the overlay (no selection rectangle): kept in the
    // one buffer of the rest, it costs no blend of its own at every paint.
    if (QCPLayer* overlay = plot.layer(QStringLiteral("overlay"))) overlay->setMode(QCPLayer::lmLogical);

    for (QCPAxis* axis : {plot.xAxis, plot.yAxis, plot.xAxis2, plot.yAxis2}) UseCachingAxisPainter(*axis);
    ConfigureShownAxis(*plot.xAxis, bottom);
    ConfigureShownAxis(*plot.yAxis, left);
    ConfigureFrameAxis(*plot.xAxis2);
    ConfigureFrameAxis(*plot.yAxis2);
    RetranslateTitlesOnLanguageChange(plot, bottom, left);

    // Graphs in series order: drawn in this order, each over the ones before,
    // clipped to the plot area.
    for (const SeriesSettings& graphSettings : series) {
        QCPGraph* graph = graphSettings.Points ? static_cast<QCPGraph*>(new MarkerGraph(plot.xAxis, plot.yAxis))
                                               : new BatchedLineGraph(plot.xAxis, plot.yAxis);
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

    for (int k = 0; k < count; ++k) SetGraphPoints(*plot.graph(k), series.At(chart, k));

    ChartNavigator& navigator = ChartNavigator::Of(plot);
    if (settings.Left.Automatic) {
        std::vector<std::vector<PlotPoint>> curves;
        for (int k = 0; k < count; ++k) curves.push_back(series.At(chart, k).Points());
        // Empty series (Reset) bring back the range shown before any data.
        const auto range = AutomaticRange(curves, settings.Left.Logarithmic, 0);
        navigator.SetLeftHomeRange(range.value_or(QCPRange(settings.Left.Minimum, settings.Left.Maximum)));
    }
    navigator.ResetZoom();  // configured ranges and one queued replot
}

PointColumns ColumnsOf(const std::vector<PlotPoint>& points)
{
    PointColumns columns;
    columns.Keys.reserve(static_cast<qsizetype>(points.size()));
    columns.Values.reserve(static_cast<qsizetype>(points.size()));
    for (const PlotPoint& point : points) {
        columns.Keys.append(point.X);
        columns.Values.append(point.Y);
    }
    return columns;
}

namespace {

// Points in ascending x (equal x in their order) into a graph, built in one
// pass and handed over whole: the container shares the vector instead of
// copying it point by point.
template <class Points>
void SetAscendingPoints(QCPGraph& graph, const Points& points, std::size_t count)
{
    // Filled with a copy, then written member by member: QCPGraphData's
    // constructors are calls into the library, two per point.
    QVector<QCPGraphData> data(static_cast<qsizetype>(count), QCPGraphData(0.0, 0.0));
    QCPGraphData* out = data.data();
    for (const PlotPoint& point : points) {
        out->key = point.X;
        out->value = point.Y;
        ++out;
    }
    // QCustomPlot's own sort is not stable, so it is told not to sort.
    graph.data()->set(data, true);
}

}  // namespace

void SetGraphPoints(QCPGraph& graph, const std::vector<PlotPoint>& points)
{
    SetAscendingPoints(graph, points, points.size());
}

void SetGraphPoints(QCPGraph& graph, const ChartSeries& series) { SetAscendingPoints(graph, series, series.Count()); }

std::optional<QCPRange> AutomaticRange(const std::vector<std::vector<PlotPoint>>& curves, bool logarithmic,
                                       int marginParts)
{
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    for (const std::vector<PlotPoint>& curve : curves)
        for (const PlotPoint& point : curve) {
            const double y = point.Y;
            if (!std::isfinite(y) || (logarithmic && y <= 0.0)) continue;  // not placeable
            smallest = std::min(smallest, y);
            largest = std::max(largest, y);
        }
    if (smallest > largest) return std::nullopt;
    if (logarithmic) {
        if (!QCPRange::validRange(smallest, largest)) return QCPRange(smallest / 10.0, smallest * 10.0);
    } else if (!QCPRange::validRange(smallest, largest)) {
        const double pad = smallest == 0.0 ? 1.0 : std::fabs(smallest) * 0.5;
        return QCPRange(smallest - pad, smallest + pad);
    }
    if (marginParts == 0) return QCPRange(smallest, largest);
    const double pad = (largest - smallest) / marginParts;
    return QCPRange(smallest - pad, largest + pad);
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
