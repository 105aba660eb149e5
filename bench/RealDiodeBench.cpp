// The real junction window beside the main one, on the offscreen platform:
// Calculate → the end of the main window's paint with its four charts
// redrawn, with the window closed and open (the solve that follows is waited
// for outside the timing, and each press starts after the same pause);
// Calculate → the window's six charts redrawn with the solve; one Up-key step
// of the bias with the window open, to the main charts and to the window's.
#include "window/Bandwell.h"
#include "MainWindowPaint.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <chrono>
#include <thread>

namespace {

struct Counted {
    int Main = 0;
    int Real = 0;
};

void Count(TFormBandwell& window, Counted& counted)
{
    for (Chart chart : AllCharts)
        QObject::connect(&window.ChartPanel(chart), &QCustomPlot::afterReplot, [&counted] { ++counted.Main; });
    if (TFormRealDiode* real = window.RealDiode().Window())
        for (int k = 0; k < DirectCurrentPage::ChartCount; ++k)
            QObject::connect(&real->DirectCurrent().ChartPlot(k), &QCustomPlot::afterReplot, [&counted] { ++counted.Real; });
}

void WaitForSolve(TFormBandwell& window)
{
    DirectCurrentPage& page = window.RealDiode().Window()->DirectCurrent();
    while (page.Solving().Busy() || !page.Shown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
}

void Prepare(TFormBandwell& window, bool open)
{
    window.show();
    window.findChild<QLineEdit*>("EditBias")->setText("0.3");
    window.findChild<QPushButton*>("ButtonCalcuationIV")->click();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    if (!open) return;
    window.RealDiode().Open();
    WaitForSolve(window);
}

void CalculateToMainChartsRedrawn(benchmark::State& state)
{
    const bool open = state.range(0) != 0;
    TFormBandwell window;
    Prepare(window, open);
    Counted counted;
    Count(window, counted);
    auto* calculate = window.findChild<QPushButton*>("ButtonCalcuationIV");
    MainWindowPaint paint(window);
    for (auto _ : state) {
        counted.Main = 0;
        paint.Start([&counted] { return counted.Main == 4; });
        calculate->click();
        state.SetIterationTime(paint.WaitSeconds());
        if (open) WaitForSolve(window);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        // Both cases start the next press from a processor that has been
        // idle as long: on a virtual machine a press after a pause (the
        // solve's) costs about half again as much as one straight after
        // another, whatever it does.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void CalculateToRealChartsRedrawn(benchmark::State& state)
{
    TFormBandwell window;
    Prepare(window, true);
    Counted counted;
    Count(window, counted);
    auto* calculate = window.findChild<QPushButton*>("ButtonCalcuationIV");
    for (auto _ : state) {
        counted.Real = 0;
        calculate->click();
        while (counted.Real < DirectCurrentPage::ChartCount) QCoreApplication::processEvents();
        QCoreApplication::processEvents();  // their paint
    }
}

void UpKeyStepWithWindowOpen(benchmark::State& state)
{
    const bool toWindow = state.range(0) != 0;
    TFormBandwell window;
    Prepare(window, true);
    Counted counted;
    Count(window, counted);
    auto* bias = window.findChild<QLineEdit*>("EditBias");
    window.activateWindow();
    bias->setFocus();
    bool up = true;
    for (auto _ : state) {
        counted = {};
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(bias, &key);
        up = !up;
        if (toWindow)
            while (counted.Real < DirectCurrentPage::ChartCount) QCoreApplication::processEvents();
        else
            while (counted.Main < 4) QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.PauseTiming();
        WaitForSolve(window);
        state.ResumeTiming();
    }
}

}  // namespace

// A fixed number of presses: each waits for a whole solve, outside the
// timing or inside it, which would otherwise make the runs minutes long.
BENCHMARK(CalculateToMainChartsRedrawn)->ArgName("window_open")->Arg(0)->Arg(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(CalculateToRealChartsRedrawn)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(UpKeyStepWithWindowOpen)->ArgName("to_window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
