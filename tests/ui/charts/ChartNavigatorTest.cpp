// The mouse navigation of the chart panels (ChartNavigator.h): a rectangle
// zooms and a drag towards the upper left or a double-click undoes it, the
// zoom stops where the labels could no longer follow (ChartZoomLimit.h), a
// right-drag pans, and small drags and clicks outside the plot leave it.
//
// With CHART_RENDER_DIR=<folder> in the environment, deepestZoomKeepsLabelsApart
// also saves each chart at its deepest zoom as <folder>/<name>-deepest-<place>.png.

#include "ChartTestSupport.h"
#include "SeparatorGuard.h"

class ChartNavigatorTest : public QObject, private DefaultChartsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { RunDefaults(); }

    void rectangleZoomAndItsUndo_data();
    void rectangleZoomAndItsUndo();
    void deepestZoomKeepsLabelsApart_data();
    void deepestZoomKeepsLabelsApart();
    void rightDragPans_data();
    void rightDragPans();
    void smallDragsAndOutsideClicksDoNotZoom();
};

void ChartNavigatorTest::rectangleZoomAndItsUndo_data()
{
    AddOneRowPerChart();
}

void ChartNavigatorTest::rectangleZoomAndItsUndo()
{
    QFETCH(Chart, chart);
    auto plot = DefaultChart(chart);
    const QCPRange homeX = plot->xAxis->range();
    const QCPRange homeY = plot->yAxis->range();
    const QRect area = plot->axisRect()->rect();
    const QPoint from = area.topLeft() + QPoint(area.width() / 4, area.height() / 5);
    const QPoint to = area.topLeft() + QPoint(area.width() * 3 / 5, area.height() * 2 / 3);

    auto zoom = [&] {
        const QCPRange expectedX(plot->xAxis->pixelToCoord(from.x()), plot->xAxis->pixelToCoord(to.x()));
        const QCPRange expectedY(plot->yAxis->pixelToCoord(to.y()), plot->yAxis->pixelToCoord(from.y()));
        Drag(*plot, from, to, Qt::LeftButton);
        QVERIFY2(NearRange(plot->xAxis->range(), expectedX), qPrintable(RangeText(plot->xAxis->range())));
        QVERIFY2(NearRange(plot->yAxis->range(), expectedY), qPrintable(RangeText(plot->yAxis->range())));
        QVERIFY(plot->xAxis->range().size() < homeX.size());
        plot->replot();
    };
    auto isHome = [&] {
        return NearRange(plot->xAxis->range(), homeX, 1e-15) && NearRange(plot->yAxis->range(), homeY, 1e-15);
    };

    zoom();
    QVERIFY(!isHome());
    // Dragging towards the upper left undoes the zoom.
    Drag(*plot, to, from, Qt::LeftButton);
    QVERIFY(isHome());

    // A second zoom into the zoomed chart, then a double-click.
    zoom();
    zoom();
    SendMouse(*plot, QEvent::MouseButtonDblClick, area.center(), Qt::LeftButton, Qt::LeftButton);
    SendMouse(*plot, QEvent::MouseButtonRelease, area.center(), Qt::LeftButton, Qt::NoButton);
    QVERIFY(isHome());

    // Calculate returns to the configured ranges; so does ResetChartZoom.
    zoom();
    ShowChartSeries(*plot, chart, defaults_.series);
    QVERIFY(isHome());
    zoom();
    ResetChartZoom(*plot);
    QVERIFY(isHome());
}

void ChartNavigatorTest::deepestZoomKeepsLabelsApart_data()
{
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<QPointF>("place");  // where to zoom, as fractions of the plot area
    // The label step at the deepest zoom of the fixed-point axes: their
    // smallest label step, or 0.001, the last decimal the pattern writes.
    QTest::addColumn<double>("bottomStep");
    QTest::addColumn<double>("leftStep");  // 0: not a fixed-point axis
    const struct {
        Chart chart;
        double bottom;
        double left;
    } charts[] = {{Chart::IV, 0.01, 0}, {Chart::LnIV, 0.01, 0}, {Chart::EnergyBand, 0.001, 0.001}, {Chart::Voltage, 0.01, 0.001}};
    for (const auto& c : charts) {
        const QString name = ChartObjectName(c.chart);
        QTest::newRow(qPrintable(name + " centre")) << c.chart << QPointF(0.5, 0.5) << c.bottom << c.left;
        QTest::newRow(qPrintable(name + " lower left")) << c.chart << QPointF(0.17, 0.83) << c.bottom << c.left;
        QTest::newRow(qPrintable(name + " upper right")) << c.chart << QPointF(0.91, 0.12) << c.bottom << c.left;
    }
}

void ChartNavigatorTest::deepestZoomKeepsLabelsApart()
{
    QFETCH(Chart, chart);
    QFETCH(QPointF, place);
    QFETCH(double, bottomStep);
    QFETCH(double, leftStep);

    // Labels are read back with "." as the separator.
    const SeparatorGuard point(".");
    auto plot = DefaultChart(chart);
    const QRect area = plot->axisRect()->rect();
    const QPoint centre = area.topLeft() + QPoint(qRound(area.width() * place.x()), qRound(area.height() * place.y()));
    const QPoint from = centre - QPoint(2, 2);
    const QPoint to = centre + QPoint(2, 2);

    // The middle of [a, b]: geometric on a logarithmic axis.
    auto middle = [](const QCPAxis& axis, double a, double b) {
        return axis.scaleType() == QCPAxis::stLogarithmic ? std::sqrt(a * b) : (a + b) / 2;
    };
    auto centredOn = [&middle](const QCPAxis& axis, double c) {
        const QCPRange r = axis.range();
        const double m = middle(axis, r.lower, r.upper);
        return axis.scaleType() == QCPAxis::stLogarithmic ? Near(m, c, 1e-6) : std::fabs(m - c) <= 1e-6 * r.size();
    };
    // 4-pixel drags at the same place until the zoom goes no deeper; each is
    // centred on its rectangle.
    int zooms = 0;
    for (bool deeper = true; deeper && zooms < 40; ++zooms) {
        const QCPRange x = plot->xAxis->range();
        const QCPRange y = plot->yAxis->range();
        const double cx = middle(*plot->xAxis, plot->xAxis->pixelToCoord(from.x()), plot->xAxis->pixelToCoord(to.x()));
        const double cy = middle(*plot->yAxis, plot->yAxis->pixelToCoord(from.y()), plot->yAxis->pixelToCoord(to.y()));
        Drag(*plot, from, to, Qt::LeftButton);
        const QCPRange nx = plot->xAxis->range();
        const QCPRange ny = plot->yAxis->range();
        QVERIFY2(centredOn(*plot->xAxis, cx), qPrintable(RangeText(nx)));
        QVERIFY2(centredOn(*plot->yAxis, cy), qPrintable(RangeText(ny)));
        plot->replot();
        deeper = nx.size() < x.size() * 0.97 || ny.size() < y.size() * 0.97;
    }
    QVERIFY(zooms > 1 && zooms < 40);

    const QByteArray folder = qgetenv("CHART_RENDER_DIR");
    if (!folder.isEmpty())
        QVERIFY(plot->grab().save(QString::fromLocal8Bit(folder) + '/' + ChartObjectName(chart) + "-deepest-" +
                                  QString::fromLatin1(QTest::currentDataTag()).section(' ', 1).replace(' ', '-') + ".png"));

    const struct {
        QCPAxis* axis;
        double step;
    } axes[] = {{plot->xAxis, bottomStep}, {plot->yAxis, leftStep}};
    for (const auto& [axis, step] : axes) {
        const QVector<double> ticks = axis->tickVector();
        const QStringList labels = Labels(*axis);
        const QString shown = labels.join(' ') + " on " + RangeText(axis->range());
        // At least two labels whole within the panel (QCustomPlot leaves out
        // the ones its border would cut).
        const QFontMetrics metrics(axis->tickLabelFont());
        int whole = 0;
        for (int i = 0; i < labels.size(); ++i) {
            const double at = axis->coordToPixel(ticks[i]);
            const double half = (axis->orientation() == Qt::Horizontal ? metrics.horizontalAdvance(labels[i])
                                                                       : metrics.height()) / 2.0;
            const int end = axis->orientation() == Qt::Horizontal ? plot->width() : plot->height();
            if (at - half >= 0 && at + half <= end) ++whole;
        }
        QVERIFY2(whole >= 2, qPrintable(shown));
        for (int i = 0; i < labels.size(); ++i) {
            QVERIFY2(i == 0 || labels[i] != labels[i - 1], qPrintable(shown));
            QVERIFY2(ReadLabel(labels[i]) == ticks[i], qPrintable(shown));
        }
        // Deep indeed: no wider than a few label steps (linear) or a ratio of
        // 1.5 (logarithmic).
        if (axis->scaleType() == QCPAxis::stLogarithmic) {
            QVERIFY2(axis->range().upper / axis->range().lower < 1.5, qPrintable(shown));
        } else {
            const double shownStep = ReadLabel(labels[1]) - ReadLabel(labels[0]);
            if (step > 0) QVERIFY2(Near(shownStep, step, 1e-9), qPrintable(shown));
            QVERIFY2(axis->range().size() < 3 * shownStep, qPrintable(shown));
        }
    }
}

void ChartNavigatorTest::rightDragPans_data()
{
    AddOneRowPerChart();
}

void ChartNavigatorTest::rightDragPans()
{
    QFETCH(Chart, chart);
    auto plot = DefaultChart(chart);
    const QCPRange homeX = plot->xAxis->range();
    const QCPRange homeY = plot->yAxis->range();
    const QRect area = plot->axisRect()->rect();
    const QPoint from = area.center();
    const QPoint to = from + QPoint(40, -30);

    const double dx = plot->xAxis->pixelToCoord(from.x()) - plot->xAxis->pixelToCoord(to.x());
    const QCPRange expectedX(homeX.lower + dx, homeX.upper + dx);
    QCPRange expectedY;
    if (plot->yAxis->scaleType() == QCPAxis::stLogarithmic) {
        const double ratio = plot->yAxis->pixelToCoord(from.y()) / plot->yAxis->pixelToCoord(to.y());
        expectedY = QCPRange(homeY.lower * ratio, homeY.upper * ratio);
    } else {
        const double dy = plot->yAxis->pixelToCoord(from.y()) - plot->yAxis->pixelToCoord(to.y());
        expectedY = QCPRange(homeY.lower + dy, homeY.upper + dy);
    }
    Drag(*plot, from, to, Qt::RightButton);
    QVERIFY2(NearRange(plot->xAxis->range(), expectedX), qPrintable(RangeText(plot->xAxis->range())));
    QVERIFY2(NearRange(plot->yAxis->range(), expectedY), qPrintable(RangeText(plot->yAxis->range())));
    QVERIFY(plot->xAxis->range().lower < homeX.lower);  // dragged to the right: earlier x comes into view
    QVERIFY(Near(plot->xAxis->range().size(), homeX.size(), 1e-9));

    // And back home.
    ResetChartZoom(*plot);
    QVERIFY(NearRange(plot->xAxis->range(), homeX, 1e-15));
    QVERIFY(NearRange(plot->yAxis->range(), homeY, 1e-15));
}

void ChartNavigatorTest::smallDragsAndOutsideClicksDoNotZoom()
{
    auto plot = DefaultChart(Chart::Voltage);
    const QCPRange homeX = plot->xAxis->range();
    const QCPRange homeY = plot->yAxis->range();
    const QRect area = plot->axisRect()->rect();
    // A click, a 2-pixel drag and a drag started outside the plot area.
    Drag(*plot, area.center(), area.center(), Qt::LeftButton);
    Drag(*plot, area.center(), area.center() + QPoint(2, 40), Qt::LeftButton);
    Drag(*plot, QPoint(2, 2), area.center(), Qt::LeftButton);
    Drag(*plot, QPoint(2, 2), area.center(), Qt::RightButton);
    QVERIFY(NearRange(plot->xAxis->range(), homeX, 1e-15));
    QVERIFY(NearRange(plot->yAxis->range(), homeY, 1e-15));

    // A drag that leaves the plot area zooms to its edge.
    Drag(*plot, area.center(), area.bottomRight() + QPoint(30, 30), Qt::LeftButton);
    QVERIFY(plot->xAxis->range().upper <= homeX.upper + 1e-9);
    QVERIFY(plot->xAxis->range().upper > homeX.upper - homeX.size() / 100);
    QVERIFY(plot->yAxis->range().lower < homeY.lower + homeY.size() / 100);
    QVERIFY(plot->yAxis->range().lower >= homeY.lower - 1e-9);
    QVERIFY(plot->xAxis->range().size() < homeX.size());
}

int RunChartNavigatorTest(int argc, char** argv)
{
    ChartNavigatorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChartNavigatorTest.moc"
