// chart_tests: the label texts, the label places, the chart panels and the
// hover readout, QtTest classes in one executable on the offscreen platform.

#include <QApplication>

int RunAxisLabelTextTest(int argc, char** argv);
int RunAxisLabelValuesTest(int argc, char** argv);
int RunChartPanelsTest(int argc, char** argv);
int RunChartValueTracerTest(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += RunAxisLabelTextTest(argc, argv);
    failures += RunAxisLabelValuesTest(argc, argv);
    failures += RunChartPanelsTest(argc, argv);
    failures += RunChartValueTracerTest(argc, argv);
    return failures;
}
