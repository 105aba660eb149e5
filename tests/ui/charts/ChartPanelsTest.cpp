// The four chart panels (ChartPanels.h): their configuration, their feeding
// from the model's series after a calculation run, the empty charts of Reset,
// the operating point's marker, the band diagram's captions and the drawing
// at the window's size.
//
// With CHART_RENDER_DIR=<folder> in the environment, rendersEachChartAtItsWindowSize
// also saves each chart, fed with the default calculation, as <folder>/<name>.png
// and emptyChartKeepsFrameAndAxes each empty chart as <folder>/<name>-empty.png.

#include "ChartTestSupport.h"
#include "charts/AxisLabelText.h"
#include "charts/ChartAxisTickers.h"
#include "charts/PinnedRun.h"
#include "fonts/JapaneseFont.h"
#include "SeparatorGuard.h"

#include <QLabel>

namespace {

// The smallest and largest y of the chart's series in the set.
QCPRange YRange(const ChartSeriesSet& set, Chart chart)
{
    // The search starts from plus and minus infinity, so the first point replaces both. Empty
    // series are passed over, but a chart without any point would leave the infinities standing,
    // so the set passed in needs at least one.
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -smallest;
    for (int k = 0; k < ChartSeriesSet::SeriesCount(chart); ++k)
        for (std::size_t i = 0; i < set.At(chart, k).Count(); ++i) {
            smallest = std::min(smallest, set.At(chart, k).At(i).Y);
            largest = std::max(largest, set.At(chart, k).At(i).Y);
        }
    return {smallest, largest};
}

// The configured (home) range of the left axis for the default calculation.
QCPRange ConfiguredLeft(Chart chart, const ChartSeriesSet& set)
{
    // IV and LnIV have an automatic left axis, so their expected range comes from the data itself:
    // the smallest y to the largest over the chart's series. The other two have fixed limits
    // whatever the data, as the bottom axes have for all four charts.
    switch (chart) {
    case Chart::IV:
    case Chart::LnIV: return YRange(set, chart);
    case Chart::EnergyBand: return {-3, 3};
    case Chart::Voltage: return {-3, 1};
    }
    // The four cases above return. This ends the function for a value outside them.
    return {};
}

QCPRange ConfiguredBottom(Chart chart)
{
    switch (chart) {
    case Chart::IV: return {-1, 1};
    case Chart::LnIV: return {0, 1};
    case Chart::EnergyBand: return {-3, 3.4};
    case Chart::Voltage: return {-3, 3};
    }
    return {};
}

// Compares the red, green and blue channels and leaves out alpha, so a pixel matches whatever its
// opacity.
bool IsPanelColour(QRgb pixel, const QColor& panel)
{
    return qRed(pixel) == panel.red() && qGreen(pixel) == panel.green() && qBlue(pixel) == panel.blue();
}

}  // namespace

// QtTest runs the private slots in the order of declaration, initTestCase first. A slot ending in
// _data fills the table for the slot of the same name without the suffix, which then runs once per
// row. The tests share defaults_.series, filled once in initTestCase, and build their own charts,
// so a zoom or a cleared graph in one test cannot reach the next.
class ChartPanelsTest : public QObject, private DefaultChartsFixture {
    Q_OBJECT

private slots:
    void initTestCase();

    void namesTheChartsAndTheirSeries_data();
    void namesTheChartsAndTheirSeries();
    void seriesLooks_data();
    void seriesLooks();
    void axesAfterTheDefaultCalculation_data();
    void axesAfterTheDefaultCalculation();
    void graphsHoldTheModelPointsInOrder_data();
    void graphsHoldTheModelPointsInOrder();
    void equalXKeepsTheModelOrder();
    void decimalSeparatorChangeNeedsOnlyAReplot();
    void emptyChartKeepsFrameAndAxes_data();
    void emptyChartKeepsFrameAndAxes();
    void automaticAxisBackToItsEmptyRangeWhenAllSeriesEmpty();
    void markersMeasureNinePixels_data();
    void markersMeasureNinePixels();
    void singleValueGivesAUsableAutomaticRange();
    void showChartSeriesRequestsOneQueuedReplot();
    void curvesClippedToThePlotArea();
    void energyBandCaptions();
    void energyBandCaptionsFoundByName();
    void energyBandRepaintedInOnePiece();
    void rendersEachChartAtItsWindowSize_data();
    void rendersEachChartAtItsWindowSize();
};

void ChartPanelsTest::initTestCase()
{
    // The default calculation runs once for the whole class. Series 1 of IV must then hold exactly
    // one point, the operating point. If this check fails, QtTest skips the remaining tests, which
    // would be comparing charts against unusable data.
    RunDefaults();
    QCOMPARE(defaults_.series.At(Chart::IV, 1).Count(), std::size_t(1));
}

void ChartPanelsTest::namesTheChartsAndTheirSeries_data()
{
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QSize>("size");
    QTest::newRow("IV") << Chart::IV << "ChartIV" << QSize(400, 361);
    QTest::newRow("LnIV") << Chart::LnIV << "ChartLnIV" << QSize(400, 330);
    QTest::newRow("EnergyBand") << Chart::EnergyBand << "ChartEnergyBand" << QSize(353, 305);
    QTest::newRow("Voltage") << Chart::Voltage << "ChartVoltage" << QSize(353, 257);
}

void ChartPanelsTest::namesTheChartsAndTheirSeries()
{
    QFETCH(Chart, chart);
    QFETCH(QString, objectName);
    QFETCH(QSize, size);
    QCOMPARE(ChartObjectName(chart), objectName);
    QCOMPARE(ChartPanelSize(chart), size);

    // A plot without a name gets the chart's; a named one keeps its name.
    QCustomPlot unnamed;
    ConfigureChartPanel(unnamed, chart);
    QCOMPARE(unnamed.objectName(), objectName);
    QCustomPlot named;
    // A plot from a .ui file already has a name by which it is looked up, so configuring must not
    // overwrite it.
    named.setObjectName(QStringLiteral("FromTheUi"));
    ConfigureChartPanel(named, chart);
    QCOMPARE(named.objectName(), QStringLiteral("FromTheUi"));

    // Configuring twice does not add graphs.
    ConfigureChartPanel(named, chart);
    QCOMPARE(named.graphCount(), ChartSeriesSet::SeriesCount(chart));
    // The two indexes just outside the valid range, -1 and the series count, give an empty name.
    // For IV with its three series these are -1 and 3.
    QVERIFY(ChartSeriesName(chart, -1).isEmpty());
    QVERIFY(ChartSeriesName(chart, ChartSeriesSet::SeriesCount(chart)).isEmpty());
}

void ChartPanelsTest::seriesLooks_data()
{
    // Each row describes one series by chart and index. The pen style travels as an int, the type
    // of the column, and the comparison in seriesLooks casts the pen's style to match.
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("points");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style");

    const QColor red(0xFF, 0, 0), blue(0, 0, 0xFF), lime(0, 0xFF, 0);
    const int solid = Qt::SolidLine, dashDot = Qt::DashDotLine;
    QTest::newRow("IV 0") << Chart::IV << 0 << "Series1" << false << red << 1 << solid;
    // Marker rows carry 0 for width and style as fillers, because seriesLooks takes its marker
    // branch for them and reads neither.
    QTest::newRow("IV 1") << Chart::IV << 1 << "Series12" << true << lime << 0 << 0;
    QTest::newRow("IV 2") << Chart::IV << 2 << "Series10" << false << blue << 1 << solid;
    QTest::newRow("LnIV 0") << Chart::LnIV << 0 << "Series2" << false << red << 1 << solid;
    QTest::newRow("LnIV 1") << Chart::LnIV << 1 << "Series11" << true << lime << 0 << 0;
    QTest::newRow("LnIV 2") << Chart::LnIV << 2 << "Series13" << false << blue << 1 << solid;
    QTest::newRow("EnergyBand 0") << Chart::EnergyBand << 0 << "Series3" << false << red << 2 << solid;
    QTest::newRow("EnergyBand 1") << Chart::EnergyBand << 1 << "Series4" << false << blue << 2 << solid;
    QTest::newRow("EnergyBand 2") << Chart::EnergyBand << 2 << "Series5" << false << red << 1 << dashDot;
    QTest::newRow("EnergyBand 3") << Chart::EnergyBand << 3 << "Series6" << false << blue << 1 << dashDot;
    QTest::newRow("Voltage 0") << Chart::Voltage << 0 << "Series9" << false << red << 1 << solid;
}

void ChartPanelsTest::seriesLooks()
{
    QFETCH(Chart, chart);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(bool, points);
    QFETCH(QColor, colour);
    QFETCH(int, width);
    QFETCH(int, style);

    auto plot = MakeChart(chart);
    ShowChartSeries(*plot, chart, defaults_.series);
    QCOMPARE(plot->graphCount(), ChartSeriesSet::SeriesCount(chart));
    QCPGraph* graph = plot->graph(index);
    QCOMPARE(graph->name(), name);
    QCOMPARE(ChartSeriesName(chart, index), name);
    QCOMPARE(graph->keyAxis(), plot->xAxis);
    QCOMPARE(graph->valueAxis(), plot->yAxis);
    QVERIFY(graph->visible());
    // Without antialiasing the curve pixels keep the exact pen colour.
    // rendersEachChartAtItsWindowSize relies on this when it counts pixels equal to pure red.
    QVERIFY(!graph->antialiased());
    QCOMPARE(graph->brush().style(), Qt::NoBrush);
    if (points) {
        // A marker series has no connecting line, so its colour is looked for in the scatter
        // style's brush, with a black outline. A curve is the reverse: no scatter shape, and the
        // colour in the graph's pen.
        QCOMPARE(graph->lineStyle(), QCPGraph::lsNone);
        const QCPScatterStyle marker = graph->scatterStyle();
        QCOMPARE(marker.shape(), QCPScatterStyle::ssSquare);
        QCOMPARE(marker.brush().color(), colour);
        QCOMPARE(marker.brush().style(), Qt::SolidPattern);
        QCOMPARE(marker.pen().color(), QColor(Qt::black));
        QCOMPARE(marker.pen().style(), Qt::SolidLine);
    } else {
        QCOMPARE(graph->lineStyle(), QCPGraph::lsLine);
        QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssNone);
        QCOMPARE(graph->pen().color(), colour);
        QCOMPARE(graph->pen().width(), width);
        QCOMPARE(int(graph->pen().style()), style);
    }

    // Drawn in index order: the graphs lie on one layer in series order.
    const QList<QCPLayerable*> layerables = graph->layer()->children();
    // QCustomPlot draws a layer's children from first to last, so a later child covers an earlier
    // one. For IV this puts the marker, index 1, over curve 0 and under curve 2. Other layerables
    // may share the layer, so the graphs are picked out before their order is compared.
    QList<QCPLayerable*> graphsOnLayer;
    for (QCPLayerable* layerable : layerables)
        if (qobject_cast<QCPGraph*>(layerable)) graphsOnLayer << layerable;
    // Equal sizes are checked first, which keeps at(k) in the next loop within the list.
    QCOMPARE(graphsOnLayer.size(), plot->graphCount());
    for (int k = 0; k < plot->graphCount(); ++k) QCOMPARE(graphsOnLayer.at(k), plot->graph(k));
}

void ChartPanelsTest::axesAfterTheDefaultCalculation_data()
{
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QString>("bottomTitle");
    QTest::addColumn<QString>("leftTitle");
    QTest::addColumn<QString>("bottomPattern");
    QTest::addColumn<QString>("leftPattern");
    QTest::addColumn<QStringList>("bottomLabels");
    QTest::addColumn<QStringList>("leftLabels");

    // The gap before the unit is U+3000, the full-width space. An ordinary space looks similar but
    // fails the comparison.
    const QString voltage = QString::fromUtf8("電圧\u3000[V]");
    // The mu is U+03BC, the Greek letter, not the micro sign U+00B5, which looks the same but
    // compares unequal.
    const QString position = QString::fromUtf8("距離\u3000[\u03BCm]");
    // The patterns decide the decimals: "#,##0.0##" demands one, so -3 is written "-3.0", while
    // "#,##0.###" on the left axes demands none and writes "-3".
    const QStringList sixMetres{"-3.0", "-2.0", "-1.0", "0.0", "1.0", "2.0", "3.0"};
    // The current axis runs from the reverse current at -1 V (-2.3E-13 A) to
    // the forward current at the diffusion potential (a little over 1.5 mA).
    QTest::newRow("IV") << Chart::IV << false << voltage << QString::fromUtf8("電流 I\u3000[A]") << "#,##0.00#"
                        << "#.#E+##" << QStringList{"-1.00", "-0.50", "0.00", "0.50", "1.00"}
                        << QStringList{"0E+0", "5E-4", "1E-3", "1.5E-3"};
    // The logarithmic axis gets one label per decade, twelve from 1E-14 to 1E-3. The title's bars
    // and its two spaces before the unit are plain ASCII, unlike the full-width space in the other
    // titles.
    QTest::newRow("LnIV") << Chart::LnIV << true << voltage << QStringLiteral("| I |  [A]") << "#,##0.00#"
                          << "#.#E+##" << QStringList{"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}
                          << QStringList{"1E-14", "1E-13", "1E-12", "1E-11", "1E-10", "1E-9", "1E-8", "1E-7", "1E-6",
                                         "1E-5", "1E-4", "1E-3"};
    QTest::newRow("EnergyBand") << Chart::EnergyBand << false << position << QString::fromUtf8("エネルギー\u3000[eV]")
                                << "#,##0.0##" << "#,##0.###" << sixMetres
                                << QStringList{"-3", "-2", "-1", "0", "1", "2", "3"};
    QTest::newRow("Voltage") << Chart::Voltage << false << position << voltage << "#,##0.0##" << "#,##0.###"
                             << sixMetres << QStringList{"-3", "-2", "-1", "0", "1"};
}

void ChartPanelsTest::axesAfterTheDefaultCalculation()
{
    QFETCH(Chart, chart);
    QFETCH(bool, logarithmic);
    QFETCH(QString, bottomTitle);
    QFETCH(QString, leftTitle);
    QFETCH(QString, bottomPattern);
    QFETCH(QString, leftPattern);
    QFETCH(QStringList, bottomLabels);
    QFETCH(QStringList, leftLabels);

    // The guard lives only inside the lambda. The label checks further down run after it has gone,
    // so the labels must have been written with the decimal point while the chart was being made.
    auto plot = [this, chart] {
        const SeparatorGuard point(".");
        return DefaultChart(chart);
    }();

    QVERIFY2(NearRange(plot->xAxis->range(), ConfiguredBottom(chart), 1e-15), qPrintable(RangeText(plot->xAxis->range())));
    // The expected left range is worked out from the same series the chart was fed with. It may be
    // a calculated range and not a configured one, so it is compared less strictly than the bottom
    // range above.
    const QCPRange left = ConfiguredLeft(chart, defaults_.series);
    QVERIFY2(NearRange(plot->yAxis->range(), left, 1e-12),
             qPrintable(RangeText(plot->yAxis->range()) + " expected " + RangeText(left)));
    if (chart == Chart::IV) {
        // The operating point at -1 V is the smallest current, the end of the forward branch the largest.
        QVERIFY(Near(plot->yAxis->range().lower, -2.335716e-13, 1e-6));
        QVERIFY(plot->yAxis->range().upper > 1e-3);
    }
    QCOMPARE(plot->xAxis->scaleType(), QCPAxis::stLinear);
    QCOMPARE(plot->yAxis->scaleType(), logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    QCOMPARE(plot->xAxis->label(), bottomTitle);
    QCOMPARE(plot->yAxis->label(), leftTitle);

    // The label patterns, and the labels they write at the chosen ticks.
    const struct {
        QCPAxis* axis;
        QString pattern;
        QStringList labels;
    } shown[] = {{plot->xAxis, bottomPattern, bottomLabels}, {plot->yAxis, leftPattern, leftLabels}};
    // Both axes go through the same checks, each with its own pattern and labels.
    for (const auto& [axis, pattern, labels] : shown) {
        const auto expected = AxisLabelPatternFromText(pattern.toStdString());
        QVERIFY(expected.has_value());
        // An axis carries either the linear or the logarithmic ticker, and a dynamic_cast to the
        // other type gives null. The check that one of them is set must come before Pattern() is
        // called through either pointer.
        const auto* linear = dynamic_cast<const PatternAxisTicker*>(axis->ticker().data());
        const auto* log = dynamic_cast<const LogPatternAxisTicker*>(axis->ticker().data());
        QVERIFY(linear || log);
        QVERIFY((linear ? linear->Pattern() : log->Pattern()) == *expected);
        QCOMPARE(Labels(*axis), labels);
        // The number of ticks has to match too, so a tick without an expected label does not go
        // unnoticed.
        QCOMPARE(axis->tickVector().size(), labels.size());

        QVERIFY(axis->visible());
        QVERIFY(axis->ticks());
        QVERIFY(axis->tickLabels());
        QVERIFY(axis->grid()->visible());
        // pixelSize() returns -1 for a font sized in points, so this also demands a size set in
        // pixels, which does not change with the screen's resolution.
        for (const QFont& font : {axis->labelFont(), axis->tickLabelFont()}) {
            QCOMPARE(font.family(), JapaneseFontFamily());
            QCOMPARE(font.pixelSize(), 12);
        }
        QCOMPARE(axis->labelColor(), QColor(Qt::black));
        QCOMPARE(axis->tickLabelColor(), QColor(Qt::black));
    }
    // The left title reads upwards: QCustomPlot turns the left axis label by -90°.
    QCOMPARE(plot->yAxis->axisType(), QCPAxis::atLeft);

    // The top and right axes only close the frame.
    for (QCPAxis* frame : {plot->xAxis2, plot->yAxis2}) {
        QVERIFY(frame->visible());
        QVERIFY(!frame->ticks());
        QVERIFY(!frame->tickLabels());
        QVERIFY(frame->label().isEmpty());
        QVERIFY(!frame->grid()->visible());
    }
    QVERIFY(!plot->legend->visible());
    QCOMPARE(plot->plotLayout()->elementCount(), 1);  // no title element
    // Without a brush of its own, the plot area lets the panel colour show through.
    // emptyChartKeepsFrameAndAxes counts on that when it looks for panel pixels there.
    QCOMPARE(plot->axisRect()->backgroundBrush().style(), Qt::NoBrush);
    QCOMPARE(plot->selectionRectMode(), QCP::srmNone);
}

void ChartPanelsTest::graphsHoldTheModelPointsInOrder_data()
{
    AddOneRowPerChart();
}

void ChartPanelsTest::graphsHoldTheModelPointsInOrder()
{
    QFETCH(Chart, chart);
    auto plot = MakeChart(chart);
    ShowChartSeries(*plot, chart, defaults_.series);
    for (int k = 0; k < ChartSeriesSet::SeriesCount(chart); ++k) {
        const ChartSeries& source = defaults_.series.At(chart, k);
        const QSharedPointer<QCPGraphDataContainer> data = plot->graph(k)->data();
        // The count is compared first, so the loop cannot run past the end of the graph's data.
        QCOMPARE(std::size_t(data->size()), source.Count());
        for (std::size_t i = 0; i < source.Count(); ++i) {
            // Point i of the graph is compared with point i of the model. The graph keeps its
            // points in ascending x, as equalXKeepsTheModelOrder shows, so this holds for series
            // the model delivers in that order.
            const QCPGraphData& point = *(data->constBegin() + qsizetype(i));
            QCOMPARE(point.key, source.At(i).X);
            QCOMPARE(point.value, source.At(i).Y);
        }
    }
    // Counts of the calculation run for the defaults.
    if (chart == Chart::IV)
        QCOMPARE(plot->graph(0)->dataCount() + plot->graph(2)->dataCount(), 1592);
    if (chart == Chart::Voltage) QCOMPARE(plot->graph(0)->dataCount(), 6001);
    if (chart == Chart::EnergyBand) {
        // Series 2 and 3 are the dash-dotted lines, each a single straight segment given by its
        // two ends.
        QCOMPARE(plot->graph(2)->dataCount(), 2);
        QCOMPARE(plot->graph(3)->dataCount(), 2);
    }
}

void ChartPanelsTest::equalXKeepsTheModelOrder()
{
    // The y values number the points in order of appending, so the result shows where each one
    // went. Sorted by x they become 0.3, 0.4, 0.5, 0.5, 0.5 with y 2, 4, 1, 3, 5. The three points
    // at 0.5 must stay in the order 1, 3, 5. A sort that is not stable could swap them, and the
    // curve would join them in another order.
    ChartSeriesSet set;
    ChartSeries& series = set.At(Chart::Voltage, 0);
    series.Append(0.5, 1.0);
    series.Append(0.3, 2.0);
    series.Append(0.5, 3.0);
    series.Append(0.4, 4.0);
    series.Append(0.5, 5.0);
    auto plot = MakeChart(Chart::Voltage);
    ShowChartSeries(*plot, Chart::Voltage, set);
    const auto data = plot->graph(0)->data();
    QVector<double> keys, values;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it) {
        keys << it->key;
        values << it->value;
    }
    QCOMPARE(keys, (QVector<double>{0.3, 0.4, 0.5, 0.5, 0.5}));
    QCOMPARE(values, (QVector<double>{2.0, 4.0, 1.0, 3.0, 5.0}));
}

void ChartPanelsTest::decimalSeparatorChangeNeedsOnlyAReplot()
{
    const SeparatorGuard point(".");
    auto iv = MakeChart(Chart::IV);
    auto energy = MakeChart(Chart::EnergyBand);
    ShowChartSeries(*iv, Chart::IV, defaults_.series);
    ShowChartSeries(*energy, Chart::EnergyBand, defaults_.series);
    // ShowChartSeries only queues its replot, and tick labels are written during a replot, so both
    // charts are drawn at once before their labels are read.
    iv->replot();
    energy->replot();
    QVERIFY(Labels(*iv->xAxis).contains(QStringLiteral("-0.50")));
    QVERIFY(Labels(*iv->yAxis).contains(QStringLiteral("1.5E-3")));

    const SeparatorGuard comma(",");
    // The series are not shown a second time: refreshing the labels has to be enough to bring in
    // the comma.
    RefreshChartLabels(*iv);
    RefreshChartLabels(*energy);
    QTRY_VERIFY(Labels(*iv->xAxis).contains(QStringLiteral("-0,50")));  // the queued replot
    // No waiting here, because one replot writes the labels of both axes. The energy chart is a
    // separate plot with its own queued replot, so the next check waits again.
    QVERIFY(Labels(*iv->yAxis).contains(QStringLiteral("1,5E-3")));
    QTRY_VERIFY(Labels(*energy->xAxis).contains(QStringLiteral("-3,0")));
}

void ChartPanelsTest::emptyChartKeepsFrameAndAxes_data()
{
    AddOneRowPerChart();
}

void ChartPanelsTest::emptyChartKeepsFrameAndAxes()
{
    QFETCH(Chart, chart);
    auto plot = MakeChart(chart);
    // The left range is noted before the empty set is shown. Feeding a chart with nothing must
    // leave both axes where configuring put them.
    const QCPRange leftBefore = plot->yAxis->range();
    ShowChartSeries(*plot, chart, ChartSeriesSet());
    plot->replot();
    for (int k = 0; k < plot->graphCount(); ++k) QCOMPARE(plot->graph(k)->dataCount(), 0);
    QVERIFY(NearRange(plot->xAxis->range(), ConfiguredBottom(chart), 1e-15));
    QVERIFY(NearRange(plot->yAxis->range(), leftBefore, 1e-15));
    // The axes need ticks and labels even with no data to scale them.
    QVERIFY(plot->xAxis->tickVectorLabels().size() >= 3);
    QVERIFY(plot->yAxis->tickVectorLabels().size() >= 2);

    // The frame is drawn, the panel colour shows behind the plot area, no curve.
    const QImage image = plot->toPixmap().toImage();
    // toPixmap() renders at scale 1 by default, so a pixel of the image has the same coordinates
    // as in the plot and the axis rectangle can index the image directly.
    const QRect area = plot->axisRect()->rect();
    const QColor panel = ChartPanelColour(*plot);
    QVERIFY(IsPanelColour(image.pixel(1, 1), panel));
    // A black line along each side, on the edge of the plot area or just outside it.
    auto isBlack = [&](QPoint p) { return qGray(image.pixel(p)) < 60; };
    // Each side is sampled at every seventh pixel, starting two pixels in from the corner. The
    // loop below does the same for the left and right sides.
    for (int x = area.left() + 2; x < area.right() - 1; x += 7) {
        QVERIFY(isBlack(QPoint(x, area.top())) || isBlack(QPoint(x, area.top() - 1)));
        QVERIFY(isBlack(QPoint(x, area.bottom())) || isBlack(QPoint(x, area.bottom() + 1)));
    }
    for (int y = area.top() + 2; y < area.bottom() - 1; y += 7) {
        QVERIFY(isBlack(QPoint(area.left(), y)) || isBlack(QPoint(area.left() - 1, y)));
        QVERIFY(isBlack(QPoint(area.right(), y)) || isBlack(QPoint(area.right() + 1, y)));
    }
    // Counting starts two pixels inside the area to keep the frame out. A saturation above 100 of
    // 255 marks a curve or marker colour, while black, white and grey have saturation 0, so the
    // grid does not count as coloured.
    int panelPixels = 0, colouredPixels = 0;
    for (int y = area.top() + 2; y < area.bottom() - 1; ++y)
        for (int x = area.left() + 2; x < area.right() - 1; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (IsPanelColour(c.rgb(), panel)) ++panelPixels;
            if (c.saturation() > 100) ++colouredPixels;
        }
    QCOMPARE(colouredPixels, 0);
    // More than 80 % of the area must show the panel colour, which leaves room for the grid lines.
    // Multiplying before dividing keeps the integer rounding below one pixel: 300 × 250 gives
    // 75000 and a limit of 60000.
    QVERIFY(panelPixels > area.width() * area.height() * 8 / 10);

    const QByteArray folder = qgetenv("CHART_RENDER_DIR");
    // save() returns false when the folder does not exist or cannot be written, so the test fails
    // instead of silently leaving the picture out.
    if (!folder.isEmpty()) QVERIFY(image.save(QString::fromLocal8Bit(folder) + '/' + ChartObjectName(chart) + "-empty.png"));
}

// Reset empties the series: the current charts look as at start-up again.
void ChartPanelsTest::automaticAxisBackToItsEmptyRangeWhenAllSeriesEmpty()
{
    // A linear axis can start at 0, but a logarithmic one needs a lower end above 0, hence 1e-15
    // for LnIV.
    const std::pair<Chart, QCPRange> empty[] = {{Chart::IV, {0.0, 1.0}}, {Chart::LnIV, {1e-15, 1.0}}};
    for (const auto& [chart, range] : empty) {
        auto plot = MakeChart(chart);
        QVERIFY(NearRange(plot->yAxis->range(), range, 1e-15));
        const QStringList startLabels = Labels(*plot->yAxis);
        ShowChartSeries(*plot, chart, defaults_.series);
        plot->replot();
        // Confirms that the default data really moved the axis. Otherwise the return to the empty
        // range checked below would prove nothing.
        QVERIFY(!NearRange(plot->yAxis->range(), range, 1e-3));
        ShowChartSeries(*plot, chart, ChartSeriesSet());  // Reset
        plot->replot();
        QVERIFY2(NearRange(plot->yAxis->range(), range, 1e-15), qPrintable(RangeText(plot->yAxis->range())));
        QCOMPARE(Labels(*plot->yAxis), startLabels);
        // Zoom and Reset: back to that range.
        plot->yAxis->setRange(range.lower * 2, range.upper / 2);
        // The range was just changed, for IV from 0..1 to 0..0.5 and for LnIV from 1e-15..1 to
        // 2e-15..0.5. Showing an empty set has to put it back immediately, so it is checked
        // without a replot.
        ShowChartSeries(*plot, chart, ChartSeriesSet());
        QVERIFY(NearRange(plot->yAxis->range(), range, 1e-15));
    }
}

void ChartPanelsTest::markersMeasureNinePixels_data()
{
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("pinned");
    // Points between grid lines, off any pixel centre.
    QTest::newRow("IV") << Chart::IV << 1 << 0.137 << 0.3137 << false;
    QTest::newRow("IV at ratio 2") << Chart::IV << 2 << 0.137 << 0.3137 << false;
    QTest::newRow("LnIV") << Chart::LnIV << 1 << 0.4321 << 3.3e-8 << false;
    QTest::newRow("LnIV at ratio 2") << Chart::LnIV << 2 << 0.4321 << 3.3e-8 << false;
    // A pinned run's operating point, grey on white, the same size.
    QTest::newRow("IV pinned") << Chart::IV << 1 << 0.137 << 0.3137 << true;
    QTest::newRow("LnIV pinned at ratio 2") << Chart::LnIV << 2 << 0.4321 << 3.3e-8 << true;
}

// The operating point's marker covers 9 × 9 pixels, outline included (18 × 18
// device pixels at ratio 2), around the point's pixel, live or pinned.
void ChartPanelsTest::markersMeasureNinePixels()
{
    QFETCH(Chart, chart);
    QFETCH(int, scale);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, pinned);
    ChartSeriesSet set;
    // Index 1 is the marker series in both charts. It is the only series filled, so the automatic
    // left axis takes its range from this one point.
    set.At(chart, 1).Append(x, y);
    auto plot = MakeChart(chart);
    ShowChartSeries(*plot, chart, set);
    // The marker is every pixel that differs from the same chart without it.
    plot->replot();
    // Read after the replot, which lays out the axis rectangle. coordToPixel gives logical pixels,
    // and the factor turns them into pixels of the scaled picture.
    const QPointF centre(plot->xAxis->coordToPixel(x) * scale, plot->yAxis->coordToPixel(y) * scale);
    const QImage withMarker = [&] {
        PinnedRun pin;
        if (pinned) {
            // Only the pinned copy is drawn, on the axes the live point gave.
            pin.Pin(*plot, chart, set);
            // The graph's data is cleared directly and not through ShowChartSeries, which would
            // set the axis range anew and move the pinned marker.
            plot->graph(1)->data()->clear();
        }
        plot->replot();
        QImage image = plot->toPixmap(0, 0, scale).toImage();
        // The pinned copy must be gone before the picture without a marker is taken. Drawn in both
        // pictures, it would cancel out in the comparison. In the live rows Unpin runs without a
        // Pin before it.
        pin.Unpin(*plot, chart);
        return image;
    }();
    // Again cleared directly, so that the axes stay as they are and the marker is the only
    // difference between the two pictures. In the pinned rows the data is already empty here.
    plot->graph(1)->data()->clear();
    plot->replot();
    const QImage withoutMarker = plot->toPixmap(0, 0, scale).toImage();
    QRect box;
    // The search reaches 12 pixels to each side, a window of 25 × 25 at ratio 1 around an expected
    // 9 × 9. A marker that is too large therefore shows its real size instead of being cut to the
    // expected one. The box starts null and grows by uniting it with each differing pixel.
    const int reach = 12 * scale;
    for (int py = int(centre.y()) - reach; py <= int(centre.y()) + reach; ++py)
        for (int px = int(centre.x()) - reach; px <= int(centre.x()) + reach; ++px)
            if (withMarker.pixel(px, py) != withoutMarker.pixel(px, py)) box |= QRect(px, py, 1, 1);
    const QString seen = QStringLiteral("%1 × %2 at %3, %4 around %5, %6")
                             .arg(box.width())
                             .arg(box.height())
                             .arg(box.left())
                             .arg(box.top())
                             .arg(centre.x())
                             .arg(centre.y());
    QVERIFY2(box.size() == QSize(9, 9) * scale, qPrintable(seen));
    // QRect::center() is a whole pixel, and 0.5 moves to that pixel's middle. A box from 10 to 18
    // has centre 14, so 14.5 is compared. An even width rounds down: 20 to 37 gives 28, half a
    // pixel short of the true middle, 29. The tolerance of one logical pixel covers this.
    QVERIFY2(std::fabs(box.center().x() + 0.5 - centre.x()) <= scale && std::fabs(box.center().y() + 0.5 - centre.y()) <= scale,
             qPrintable(seen));
    // Outline all round, fill inside.
    const QColor outlineColour = pinned ? PinnedRun::Grey() : QColor(Qt::black);
    const QColor fillColour = pinned ? QColor(Qt::white) : QColor(0, 255, 0);
    const QImage& image = withMarker;
    const QColor inside = image.pixelColor(box.center());
    QCOMPARE(inside, fillColour);
    // The four corners carry the outline colour, so the marker is a full square without rounded or
    // missing corners.
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        QCOMPARE(image.pixelColor(corner), outlineColour);
}

void ChartPanelsTest::singleValueGivesAUsableAutomaticRange()
{
    ChartSeriesSet set;
    set.At(Chart::IV, 1).Append(0.0, 0.0);  // bias 0: only the operating point (0, 0)
    set.At(Chart::LnIV, 1).Append(0.5, 2e-9);
    auto iv = MakeChart(Chart::IV);
    auto lnIv = MakeChart(Chart::LnIV);
    ShowChartSeries(*iv, Chart::IV, set);
    ShowChartSeries(*lnIv, Chart::LnIV, set);
    // Smallest and largest are the same value here, 0 in one chart and 2e-9 in the other. Taken as
    // they are, they would give an axis of zero width, on which no point could be placed, so the
    // range has to be widened around the value.
    QVERIFY(iv->yAxis->range().contains(0.0));
    QVERIFY(iv->yAxis->range().size() > 0);
    QVERIFY(lnIv->yAxis->range().lower < 2e-9 && lnIv->yAxis->range().upper > 2e-9);
    iv->replot();
    lnIv->replot();
    // The widened range must also be one for which the tickers find labels.
    QVERIFY(!iv->yAxis->tickVectorLabels().isEmpty());
    QVERIFY(!lnIv->yAxis->tickVectorLabels().isEmpty());
}

void ChartPanelsTest::showChartSeriesRequestsOneQueuedReplot()
{
    auto plot = MakeChart(Chart::EnergyBand);
    // Lets anything queued while the chart was being made run first, so that it is not counted
    // below.
    QCoreApplication::processEvents();
    int replots = 0;
    connect(plot.get(), &QCustomPlot::afterReplot, this, [&replots] { ++replots; });
    ShowChartSeries(*plot, Chart::EnergyBand, defaults_.series);
    QCOMPARE(replots, 0);  // nothing drawn inside the handler
    QTRY_COMPARE(replots, 1);
    // QTRY_COMPARE returns as soon as the count reaches 1. The further 50 ms give a second,
    // unwanted replot time to arrive.
    QTest::qWait(50);
    QCOMPARE(replots, 1);
}

void ChartPanelsTest::curvesClippedToThePlotArea()
{
    for (Chart chart : AllCharts) {
        auto plot = MakeChart(chart);
        ShowChartSeries(*plot, chart, defaults_.series);
        plot->replot();
        // Zoomed in around the middle point of the first curve, the curves run
        // past the plot area.
        const QCPRange x = plot->xAxis->range();
        // Both ranges are copied before either axis is zoomed, since the new limits are worked out
        // from the old widths.
        const QCPRange y = plot->yAxis->range();
        const auto data = plot->graph(0)->data();
        // The middle point by index: of the 6001 points of Voltage it is number 3000, counted from
        // 0.
        const QCPGraphData middle = *(data->constBegin() + data->size() / 2);
        // An eighth of the old range to each side leaves a quarter in view: for Voltage, 6 wide,
        // that is 0.75 each way.
        plot->xAxis->setRange(middle.key - x.size() / 8, middle.key + x.size() / 8);
        // On a logarithmic axis the window is set by factors, three decades each way. Subtracting
        // a part of the range could take the lower end to 0 or below, which such an axis cannot
        // show.
        if (plot->yAxis->scaleType() == QCPAxis::stLogarithmic)
            plot->yAxis->setRange(middle.value / 1e3, middle.value * 1e3);
        else
            plot->yAxis->setRange(middle.value - y.size() / 8, middle.value + y.size() / 8);
        plot->replot();
        const QImage image = plot->toPixmap().toImage();
        const QRect area = plot->axisRect()->rect();
        int inside = 0, outside = 0;
        for (int py = 0; py < image.height(); ++py)
            for (int px = 0; px < image.width(); ++px)
                if (image.pixelColor(px, py).saturation() > 100) ++(area.contains(px, py) ? inside : outside);
        // No coloured pixel may lie outside the plot area. The count inside guards against a chart
        // that passes simply because no curve was drawn.
        QVERIFY2(outside == 0, qPrintable(ChartObjectName(chart)));
        QVERIFY2(inside > 100, qPrintable(ChartObjectName(chart) + QStringLiteral(": %1 pixels").arg(inside)));
    }
}

void ChartPanelsTest::energyBandCaptions()
{
    auto plot = MakeChart(Chart::EnergyBand);
    // The labels are children of the plot, which places them in its coordinates and deletes them
    // with it.
    auto* ec = new QLabel(plot.get());
    auto* ef = new QLabel(plot.get());
    auto* ev = new QLabel(plot.get());
    StyleEnergyBandCaptions(*ec, *ef, *ev);
    const struct {
        QLabel* label;
        const char* text;
        QColor colour;
        QPoint place;
    } expected[] = {
        {ec, "EC", QColor(0xFF, 0, 0), {328, 112}},
        {ef, "EF", QColor(0xFF, 0, 0xFF), {328, 128}},
        {ev, "EV", QColor(0, 0, 0xFF), {328, 168}},
    };
    // Taken while the chart still has its configured background, so the yellow set next does not
    // enter the expected colour.
    const QColor panel = ChartPanelColour(*plot);
    // Under a chart of another colour, each caption shows its panel behind
    // its text, to every edge.
    plot->setBackground(QBrush(Qt::yellow));
    plot->replot();
    for (QLabel* label : {ec, ef, ev}) label->show();
    // grab() paints the child widgets as well. toPixmap() draws only the plot itself and would
    // leave the captions out.
    const QImage shown = plot->grab().toImage();
    for (const auto& e : expected) {
        QCOMPARE(e.label->text(), QString::fromUtf8(e.text));
        QCOMPARE(e.label->palette().color(QPalette::WindowText), e.colour);
        QCOMPARE(e.label->palette().color(QPalette::Window), panel);
        // Opposite corners of the caption are sampled, away from the text. A caption that did not
        // fill its own background would show yellow there.
        QCOMPARE(shown.pixelColor(e.label->geometry().topLeft()), panel);
        QCOMPARE(shown.pixelColor(e.label->geometry().bottomRight()), panel);
        QCOMPARE(e.label->font().family(), JapaneseFontFamily());
        QCOMPARE(e.label->font().pixelSize(), 16);
        QCOMPARE(e.label->pos(), e.place);
        // The panel is 353 pixels wide and the captions start at 328, so a caption may be at most
        // 25 pixels wide, covering 328 to 352.
        QVERIFY(e.label->geometry().right() < plot->width());  // not cut at the panel's edge
    }
}

void ChartPanelsTest::energyBandCaptionsFoundByName()
{
    auto plot = std::make_unique<QCustomPlot>();
    plot->resize(ChartPanelSize(Chart::EnergyBand));
    // With no labels in the plot the lookup by name reports false. Once the three exist it reports
    // true, as the last line of this test checks, even when they are already styled.
    QVERIFY(!StyleEnergyBandCaptions(*plot));
    // The labels start with "?" so that the text checked below can only come from the styling.
    for (const char* name : {"Label21", "Label23", "Label22"}) {
        auto* label = new QLabel(QStringLiteral("?"), plot.get());
        label->setObjectName(QString::fromUtf8(name));
    }
    ConfigureChartPanel(*plot, Chart::EnergyBand);  // styles them too
    auto* ef = plot->findChild<QLabel*>(QStringLiteral("Label23"));
    QCOMPARE(ef->text(), QStringLiteral("EF"));
    QCOMPARE(ef->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0xFF));
    QCOMPARE(ef->pos(), QPoint(328, 128));
    QVERIFY(StyleEnergyBandCaptions(*plot));
}

// The chart under the captions is repainted as one rectangle, not clipped
// around them: that takes Qt's one-copy path for the chart's picture.
void ChartPanelsTest::energyBandRepaintedInOnePiece()
{
    // As in the window: the chart inside another widget.
    QWidget window;
    // Ownership passes from the unique_ptr to the window, which deletes its children. Leaving it
    // with both would give the plot two owners.
    QCustomPlot* plot = MakeChart(Chart::EnergyBand).release();
    plot->setParent(&window);
    for (const char* name : {"Label21", "Label23", "Label22"}) {
        auto* label = new QLabel(plot);
        label->setObjectName(QString::fromUtf8(name));
    }
    QVERIFY(StyleEnergyBandCaptions(*plot));
    ShowChartSeries(*plot, Chart::EnergyBand, defaults_.series);
    window.resize(plot->size());
    window.show();
    // Painting starts only when the window is exposed, so the filter goes in after this wait and
    // records the repaint asked for below.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    struct PaintedRegions : QObject {
        QList<QRegion> regions;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Returning false passes the event on, so the plot still paints itself while its
            // regions are recorded.
            if (event->type() == QEvent::Paint) regions.append(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } painted;
    plot->installEventFilter(&painted);
    plot->replot();
    // The paint event may arrive only once the event loop runs, so the test waits for one. Without
    // this the loop below could pass over an empty list.
    QTRY_VERIFY(!painted.regions.isEmpty());
    for (const QRegion& region : painted.regions) QCOMPARE(region.rectCount(), 1);
    plot->removeEventFilter(&painted);
}

void ChartPanelsTest::rendersEachChartAtItsWindowSize_data()
{
    AddOneRowPerChart();
}

void ChartPanelsTest::rendersEachChartAtItsWindowSize()
{
    QFETCH(Chart, chart);
    auto plot = MakeChart(chart);
    if (chart == Chart::EnergyBand) {
        for (const char* name : {"Label21", "Label23", "Label22"})
        {
            auto* label = new QLabel(plot.get());
            label->setObjectName(QString::fromUtf8(name));
            // The captions are shown explicitly so that they appear in the grabbed picture, and in
            // the saved one.
            label->show();
        }
        QVERIFY(StyleEnergyBandCaptions(*plot));
    }
    ShowChartSeries(*plot, chart, defaults_.series);
    plot->replot();
    const QPixmap picture = plot->grab();
    // Compared in logical pixels, so the size also holds on a scaled display: at ratio 2 the IV
    // picture has 800 × 722 device pixels but still measures 400 × 361.
    QCOMPARE(picture.deviceIndependentSize().toSize(), ChartPanelSize(chart));

    // Every tick label lies inside the panel.
    const QRect panel(QPoint(0, 0), ChartPanelSize(chart));
    const QRect area = plot->axisRect()->rect();
    QVERIFY(panel.contains(area));
    QVERIFY(area.width() > panel.width() / 2);
    QVERIFY(area.height() > panel.height() / 2);
    // Left labels are written to the left of the plot area. The widest needs its own width plus 8
    // pixels there, so a label 40 pixels wide requires the area to begin beyond 48.
    const QFontMetrics metrics(plot->yAxis->tickLabelFont());
    for (const QString& label : plot->yAxis->tickVectorLabels())
        QVERIFY2(metrics.horizontalAdvance(label) + 8 < area.left(), qPrintable(label));

    // The curves: some red pixels inside the plot area.
    const QImage image = picture.toImage();
    const qreal ratio = picture.devicePixelRatio();  // 2 under QT_SCALE_FACTOR=2
    // The axis rectangle is in logical pixels and the image in device pixels. At ratio 2 a corner
    // at (50, 10) becomes (100, 20), and the size doubles as well.
    const QRect physical(area.topLeft() * ratio, area.size() * ratio);
    // Series 0 is red in each of the four charts, so one count serves them all. The exact
    // comparison works because the curves are drawn without antialiasing.
    int red = 0;
    for (int y = physical.top(); y <= physical.bottom(); ++y)
        for (int x = physical.left(); x <= physical.right(); ++x)
            if (image.pixelColor(x, y) == QColor(0xFF, 0, 0)) ++red;
    QVERIFY(red > 20);

    const QByteArray folder = qgetenv("CHART_RENDER_DIR");
    if (!folder.isEmpty()) {
        const QString path = QString::fromLocal8Bit(folder) + '/' + ChartObjectName(chart) + ".png";
        QVERIFY(picture.save(path));
    }
}

// Runs the class from a main function elsewhere. The result is that of qExec, 0 when all tests
// pass.
int RunChartPanelsTest(int argc, char** argv)
{
    ChartPanelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChartPanelsTest.moc"
