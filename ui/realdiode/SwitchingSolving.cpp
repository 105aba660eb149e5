#include "realdiode/SwitchingSolving.h"

#include "SwitchingCharts.h"

namespace {

std::optional<SwitchingRun> RunRequest(const SwitchingRequest& request, const std::atomic<bool>& cancelled)
{
    return RunSwitching(SwitchingInputs(request), request.Circuit, true, cancelled);
}

}  // namespace

DriftDiffusionInputs SwitchingInputs(const SwitchingRequest& request)
{
    const JunctionParameters& p = request.Run.Parameters;
    return LongJunction(request.Run.Constants, p.DonorDensity, p.AcceptorDensity, p.JunctionArea,
                        request.Run.Conditions.Substance, request.Run.Models);
}

SwitchingSolving::SwitchingSolving(QObject* parent) : BackgroundSolve(parent), solver_(RunRequest) {}

void SwitchingSolving::Start(const SwitchingRequest& request)
{
    Run(ShownWork<SwitchingShown>(solver_, request, SwitchingCharts),
        ShownReport(this, &SwitchingSolving::Solved, &SwitchingSolving::Failed, request));
}
