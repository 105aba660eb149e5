// Curves drawn in one call to the paint engine against QCustomPlot's own
// drawing of the same points: the same pixels, for steep, flat, dense and
// broken curves, thin and wide pens; and what is left to QCustomPlot.

#include "ChartGraphs.h"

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
Drawn Draw(QCPGraph* (*make)(QCustomPlot&), const std::function<double(double)>& f, int points, double width,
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
    QVector<double> x, y;
    for (int i = 0; i < points; ++i) {
        x << -3.0 + 6.0 * i / (points - 1);
        y << f(x.back());
    }
    graph->setData(x, y, true);
    plot.xAxis->setRange(-3, 3);
    plot.yAxis->setRange(-3, 3);
    plot.replot();
    Drawn drawn{plot.toPixmap(400, 330).toImage(), 0};
    for (int row = 0; row < drawn.Image.height(); ++row)
        for (int column = 0; column < drawn.Image.width(); ++column)
            drawn.CurvePixels += drawn.Image.pixel(column, row) == qRgb(255, 0, 0) ? 1 : 0;
    return drawn;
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
