// From a click on Calculate to all four charts redrawn and painted, on the
// offscreen platform at the window's size: with the default inputs and with
// the largest sweep (both densities at their largest, the widest diffusion
// potential and so the most points of the current-voltage curves); and with
// the defaults while the details window is open beside it.
#include "Bandwell.h"
#include "JunctionDetailsLink.h"

#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

namespace {

void CalculateToChartsRedrawn(benchmark::State& state)
{
    TFormBandwell window;
    if (state.range(0) != 0)
        for (const char* edit : {"EditDonorDensity", "EditAcceptorDensity"})
            window.findChild<QLineEdit*>(edit)->setText(QStringLiteral("1E18"));
    window.show();
    if (state.range(1) != 0) window.JunctionDetails().Open();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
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

BENCHMARK(CalculateToChartsRedrawn)
    ->ArgNames({"largest_sweep", "details_open"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
