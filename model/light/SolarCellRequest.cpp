#include "SolarCellRequest.h"

#include "SideLengths.h"

DriftDiffusionInputs SolarCellInputsOf(const SolarCellRequest& request)
{
    const JunctionParameters& p = request.Parameters;
    DriftDiffusionInputs inputs = LongJunction(request.Constants, p.DonorDensity, p.AcceptorDensity, p.JunctionArea,
                                               request.Substance, request.Models);
    if (request.LengthP > 0) inputs.LengthP = request.LengthP;
    if (request.LengthN > 0) inputs.LengthN = request.LengthN;
    inputs.SurfaceRecombinationP = request.SurfaceRecombinationP;
    inputs.SurfaceRecombinationN = request.SurfaceRecombinationN;
    return inputs;
}

std::optional<SolarCellRun> SolveSolarCell(const SolarCellRequest& request, const std::atomic<bool>& cancelled)
{
    const DriftDiffusionInputs inputs = SolarCellInputsOf(request);
    CheckSideLengths(inputs);
    return RunSolarCell(inputs, request.Substance, request.Light, cancelled);
}
