// From a click on Calculate to all four charts redrawn, on the offscreen
// platform at the window's size.
#include "Bandwell.h"

#include <QPushButton>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {

void CalculateToChartsRedrawn(benchmark::State& state)
{
    TFormBandwell window;
    window.show();
    QCoreApplication::processEvents();
    int redrawn = 0;
    for (Chart chart : AllCharts)
        QObject::connect(&window.ChartPanel(chart), &QCustomPlot::afterReplot, [&redrawn] { ++redrawn; });
    auto* calculate = window.findChild<QPushButton*>("ButtonCalcuationIV");

    for (auto _ : state) {
        redrawn = 0;
        calculate->click();
        while (redrawn < 4) QCoreApplication::processEvents();
        QCoreApplication::processEvents();  // the paint of the replotted charts
    }
}

}  // namespace

BENCHMARK(CalculateToChartsRedrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
