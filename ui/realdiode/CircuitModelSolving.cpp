/*
 * Runs the card's extraction and its ngspice check as one background job, and reports the result
 * or the failure by signal.
 */
#include "realdiode/CircuitModelSolving.h"

#include "BandwellError.h"
#include "circuitmodel/NgspiceProcess.h"

namespace {

// The extraction, then ngspice unless cancelled meanwhile.
std::optional<CircuitModelRun> SolveWithNgspice(const CircuitModelRequest& request, const std::atomic<bool>& cancelled)
{
    CircuitModelRun run = RunCircuitModel(request, [&cancelled](const std::string& netlist) {
        // Abandons the work before a process is started. The message is never shown, because Run
        // drops the outcome of a cancelled job.
        if (cancelled) throw BandwellError("cancelled");
        return RunNgspice(netlist);
    });
    if (cancelled) return std::nullopt;
    return run;
}

}  // namespace

CircuitModelSolving::CircuitModelSolving(QObject* parent) : BackgroundSolve(parent), solver_(SolveWithNgspice) {}

void CircuitModelSolving::Start(const CircuitModelRequest& request)
{
    Run(ShownWork<CircuitModelShown>(solver_, request, CircuitModelCharts),
        ShownReport(this, &CircuitModelSolving::Solved, &CircuitModelSolving::Failed, request));
}
