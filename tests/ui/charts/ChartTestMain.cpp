// chart_tests: the label texts, the label places, the tickers, the chart
// panels, their mouse navigation, their drawing against QCustomPlot's and the
// hover readout, QtTest
// classes in one executable on the offscreen platform.

#include <QApplication>

int RunAxisLabelTextTest(int argc, char** argv);
int RunAxisLabelValuesTest(int argc, char** argv);
int RunChartAxisTickersTest(int argc, char** argv);
int RunChartDrawingTest(int argc, char** argv);
int RunChartNavigatorTest(int argc, char** argv);
int RunChartPanelsTest(int argc, char** argv);
int RunChartValueTracerTest(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += RunAxisLabelTextTest(argc, argv);
    failures += RunAxisLabelValuesTest(argc, argv);
    failures += RunChartAxisTickersTest(argc, argv);
    failures += RunChartPanelsTest(argc, argv);
    failures += RunChartNavigatorTest(argc, argv);
    failures += RunChartDrawingTest(argc, argv);
    failures += RunChartValueTracerTest(argc, argv);
    return failures;
}
