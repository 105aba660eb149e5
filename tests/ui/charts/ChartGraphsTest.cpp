// Curves drawn in one call to the paint engine against QCustomPlot's own
// drawing of the same points: the same pixels, for steep, flat, dense and
// broken curves, thin and wide pens; and what is left to QCustomPlot.

#include "CalculationRun.h"
#include "ChartGraphs.h"
#include "ChartPanels.h"
#include "MemoryWindow.h"

#include <QtTest>
#include <qcustomplot.h>

#include <cmath>
#include <functional>
#include <limits>

Q_DECLARE_METATYPE(std::function<double(double)>)

namespace {

struct Drawn {
    QImage Image;
    int CurvePixels = 0;
};

// One curve on a plain chart of the window's size, drawn by `graph`.
Drawn Draw(QCPGraph* (*make)(QCustomPlot&), const QVector<double>& x, const QVector<double>& y, double width,
           Qt::PenStyle style = Qt::SolidLine)
{
    QCustomPlot plot;
    plot.resize(400, 330);
    plot.setPlottingHint(QCP::phFastPolylines, true);
    plot.setNotAntialiasedElements(QCP::aeAll);
    QCPGraph* graph = make(plot);
    QPen pen(Qt::red, width, style);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    graph->setPen(pen);
    graph->setData(x, y, true);
    plot.xAxis->setRange(-3, 3);
    plot.yAxis->setRange(-3, 3);
    plot.replot();
    // What the screen shows: the plot's own buffers, drawn by the replot.
    Drawn drawn{plot.grab().toImage(), 0};
    for (int row = 0; row < drawn.Image.height(); ++row)
        for (int column = 0; column < drawn.Image.width(); ++column)
            drawn.CurvePixels += drawn.Image.pixel(column, row) == qRgb(255, 0, 0) ? 1 : 0;
    return drawn;
}

Drawn Draw(QCPGraph* (*make)(QCustomPlot&), const std::function<double(double)>& f, int points, double width,
           Qt::PenStyle style = Qt::SolidLine)
{
    QVector<double> x, y;
    for (int i = 0; i < points; ++i) {
        x << -3.0 + 6.0 * i / (points - 1);
        y << f(x.back());
    }
    return Draw(make, x, y, width, style);
}

// A chart of the window drawn with a run's curves; `make` draws the curves,
// the markers stay as they are. The graphs keep their order.
QImage DrawChart(Chart chart, const ChartSeriesSet& series, QCPGraph* (*make)(QCustomPlot&))
{
    QCustomPlot plot;
    plot.resize(ChartPanelSize(chart));
    ConfigureChartPanel(plot, chart);
    ShowChartSeries(plot, chart, series);
    QCPLayer* main = plot.layer(QStringLiteral("main"));
    QList<QCPGraph*> graphs;
    for (int k = 0; k < plot.graphCount(); ++k) graphs << plot.graph(k);
    for (QCPGraph* graph : graphs) {
        if (dynamic_cast<MarkerGraph*>(graph)) {
            graph->setLayer(plot.layer(QStringLiteral("grid")));
            graph->setLayer(main);  // to the end of the layer: drawn after those already redrawn
            continue;
        }
        QCPGraph* redrawn = make(plot);
        redrawn->setPen(graph->pen());
        redrawn->setData(graph->data());
        redrawn->setAntialiased(false);
        plot.removeGraph(graph);
    }
    plot.replot();
    return plot.grab().toImage();
}

QCPGraph* OwnGraph(QCustomPlot& plot) { return plot.addGraph(); }
QCPGraph* OneCallGraph(QCustomPlot& plot) { return new CurveGraph(plot.xAxis, plot.yAxis); }

}  // namespace

class ChartGraphsTest : public QObject {
    Q_OBJECT

private slots:
    void samePixelsAsPieceByPiece_data()
    {
        QTest::addColumn<std::function<double(double)>>("curve");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("width");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const struct {
            const char* Name;
            std::function<double(double)> Curve;
            int Points;
        } curves[] = {
            // Like the forward current: flat, then almost vertical.
            {"steep exponential", [](double x) { return std::exp(4.0 * x) / 1000.0 - 2.5; }, 1592},
            // Like the band edges: flat sides, a bend between, 6001 points.
            {"dense bend", [](double x) { return 2.0 * std::tanh(2.0 * x); }, 6001},
            // Like the log chart's diffusion line: a dense diagonal.
            {"dense diagonal", [](double x) { return 1.5 * x; }, 1592},
            {"dense falling diagonal", [](double x) { return -0.7 * x; }, 6001},
            {"few points", [](double x) { return std::sin(3.0 * x); }, 12},
            {"dense wiggle", [](double x) { return std::sin(40.0 * x) * 0.3 + x * 0.2; }, 6001},
            {"flat", [](double) { return 0.25; }, 6001},
            {"steps", [](double x) { return std::floor(x * 7.0) / 3.0; }, 3000},
            {"gaps", [nan](double x) { return std::fmod(std::fabs(x), 1.0) < 0.2 ? nan : x * 0.8; }, 2001},
            {"off the chart", [](double x) { return x * 4.0; }, 501},
        };
        for (const auto& row : curves)
            for (double width : {1.0, 2.0})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 px").arg(row.Name).arg(width)))
                    << row.Curve << row.Points << width;
    }
    void samePixelsAsPieceByPiece()
    {
        QFETCH(std::function<double(double)>, curve);
        QFETCH(int, points);
        QFETCH(double, width);
        const Drawn own = Draw(OwnGraph, curve, points, width);
        const Drawn oneCall = Draw(OneCallGraph, curve, points, width);
        QVERIFY(own.CurvePixels > 0);
        QCOMPARE(oneCall.CurvePixels, own.CurvePixels);
        QVERIFY(oneCall.Image == own.Image);
    }

    // The window's own charts with a run's curves, the defaults and a
    // one-sided junction forward biased.
    void windowChartsDrawnAsPieceByPiece_data()
    {
        QTest::addColumn<QString>("donor");
        QTest::addColumn<QString>("acceptor");
        QTest::addColumn<QString>("bias");
        QTest::newRow("defaults") << "1E15" << "1E15" << "-1";
        QTest::newRow("p+n at 0.3 V") << "1E15" << "1E18" << "0.3";
        QTest::newRow("highest densities at 0.55 V") << "1E18" << "1E18" << "0.55";
    }
    void windowChartsDrawnAsPieceByPiece()
    {
        QFETCH(QString, donor);
        QFETCH(QString, acceptor);
        QFETCH(QString, bias);
        MemoryWindow window;
        window.SetInputs(donor.toStdString(), acceptor.toStdString(), "1", bias.toStdString());
        JunctionModel model;
        RunCalculation(window, model);
        for (Chart chart : AllCharts)
            QVERIFY2(DrawChart(chart, window.series, OneCallGraph) == DrawChart(chart, window.series, OwnGraph),
                     qPrintable(ChartObjectName(chart)));
    }

    // Pieces of no length (two points in one pixel) where the curve ends, at
    // a gap, and before a turn: a dot the next piece does not start on stays.
    void dotsWithoutAFollowingPieceStay_data()
    {
        QTest::addColumn<QVector<double>>("x");
        QTest::addColumn<QVector<double>>("y");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("at the end") << QVector<double>{-2.0, 1.0, 1.001} << QVector<double>{-1.0, 1.0, 1.001};
        QTest::newRow("at the start") << QVector<double>{-2.0, -1.999, 1.0} << QVector<double>{-1.0, -1.0, 1.0};
        QTest::newRow("before a gap") << QVector<double>{-2.0, 0.0, 0.001, 0.5, 1.0, 2.0}
                                      << QVector<double>{-1.0, 0.0, 0.001, nan, 1.0, 2.0};
        QTest::newRow("dots in a row") << QVector<double>{-2.0, 0.0, 0.001, 0.002, 2.0}
                                       << QVector<double>{-1.0, 0.0, 0.001, 0.002, -2.0};
    }
    void dotsWithoutAFollowingPieceStay()
    {
        QFETCH(QVector<double>, x);
        QFETCH(QVector<double>, y);
        for (double width : {1.0, 2.0}) {
            const Drawn own = Draw(OwnGraph, x, y, width);
            const Drawn oneCall = Draw(OneCallGraph, x, y, width);
            QCOMPARE(oneCall.CurvePixels, own.CurvePixels);
            QVERIFY(oneCall.Image == own.Image);
        }
    }

    // A dashed pen keeps its pattern along the curve, as QCustomPlot draws it.
    void dashedCurvesDrawnAsBefore()
    {
        const auto curve = [](double x) { return std::sin(x); };
        const Drawn own = Draw(OwnGraph, curve, 3000, 1.0, Qt::DashDotLine);
        const Drawn oneCall = Draw(OneCallGraph, curve, 3000, 1.0, Qt::DashDotLine);
        QVERIFY(oneCall.Image == own.Image);
    }
};

int RunChartGraphsTest(int argc, char** argv)
{
    ChartGraphsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChartGraphsTest.moc"
