/*
 * Walks one drift-diffusion solver along a rising list of biases and sets the ideal junction's
 * values beside what it finds. SolveRealDiode turns the request into solver inputs, records
 * currents and two full solutions on the way, and derives the ideality factor, depletion width and
 * peak field from those records once the walk is over. The solver carries its state from one bias
 * to the next, so the order of the path matters. The helpers for the ideal side need the solver
 * inputs filled in first, because the side lengths come from there.
 */
#include "RealDiodeRun.h"

#include "CurrentVoltage.h"
#include "DriftDiffusionSolver.h"
#include "DriftDiffusionSweep.h"
#include "PotentialProfile.h"
#include "ShortBaseDiode.h"

#include <algorithm>
#include <cmath>

namespace {

// The ideality factor at the bias comes from its neighbours this far away,
// as on the command line.
constexpr double IdealityStep = 0.01;  // V

// The ideal diode of the solved sides: the short-base form where a side is
// short, so that the dashed curve compares like with like.
double IdealCurrent(const DriftDiffusionInputs& inputs, JunctionParameters parameters, double bias)
{
    // Works on its own copy of the parameters, so a call for one sweep point leaves nothing behind
    // for the next. The bias is set after the diffusion potential is computed.
    physics::ComputeDiffusionPotential(inputs.Constants, parameters);
    parameters.Bias = bias;
    return physics::ShortBaseCurrent(inputs.Constants, parameters, inputs.LengthP, inputs.LengthN);
}

// The ideal junction at the bias, as the main window computes it.
void ComputeIdeal(const RealDiodeRequest& request, RealDiodeResult& result)
{
    // Each step builds on the one before through the same Parameters, Results and profile:
    // diffusion potential, operating point, widths, potential, bands. The order must stay as it
    // is.
    CompletedRun& ideal = result.Ideal;
    ideal.Constants = request.Constants;
    ideal.Parameters = request.Parameters;
    physics::ComputeDiffusionPotential(ideal.Constants, ideal.Parameters);
    ideal.Parameters.Bias = request.Parameters.Bias;
    physics::ComputeOperatingPoint(ideal.Constants, ideal.Parameters, ideal.Results);
    physics::ComputeDepletionWidths(ideal.Constants, ideal.Parameters, ideal.Results);
    physics::ComputePotentialProfile(ideal.Constants, ideal.Parameters, ideal.Results, result.IdealProfile);
    result.IdealFermi = physics::ComputeBandDiagram(ideal.Constants, ideal.Parameters, result.IdealProfile);
    // Needs result.Inputs for the side lengths; the steps above are given no lengths, so this
    // current is kept apart from ideal.Results.
    result.IdealCurrentAtBias = IdealCurrent(result.Inputs, request.Parameters, request.Parameters.Bias);
}

}  // namespace

DriftDiffusionInputs SolverInputsOf(const RealDiodeRequest& request)
{
    const JunctionParameters& p = request.Parameters;
    DriftDiffusionInputs inputs = LongJunction(request.Constants, p.DonorDensity, p.AcceptorDensity, p.JunctionArea,
                                               request.Substance, request.Models);
    // Each side is replaced on its own: LengthP = 2E-6 with LengthN = 0 shortens the p side and
    // leaves the n side as LongJunction made it. A negative length counts as 0.
    if (request.Options.LengthP > 0) inputs.LengthP = request.Options.LengthP;
    if (request.Options.LengthN > 0) inputs.LengthN = request.Options.LengthN;
    inputs.Recombination = request.Options.Recombination;
    return inputs;
}

std::optional<RealDiodeResult> SolveRealDiode(const RealDiodeRequest& request, const std::atomic<bool>& cancelled,
                                              const SolveProgress& progress)
{
    RealDiodeResult result;
    result.Request = request;
    result.Inputs = SolverInputsOf(request);
    CheckSideLengths(result.Inputs);
    result.Reach = ReachThroughAt(result.Inputs, request.Parameters.Bias);
    const double bias = request.Parameters.Bias;
    // These exact doubles go into the path and are compared with == in the loop; computing them
    // anew there could miss by a rounding error.
    const double below = bias - IdealityStep;
    const double above = bias + IdealityStep;

    // The sweep's points with the three of the bias among them, ascending.
    result.SweepBias = SweepBiases(SweepEndFor(result.Inputs, bias));
    // unique removes only neighbours that are exactly equal, hence the sort before it. For a bias
    // of 0.5 V, a sweep value that differs from it in the last bit stays as a point of its own,
    // which costs one more tiny step but loses nothing. A bias of −1 V puts −1.01 V ahead of the
    // sweep's first point.
    std::vector<double> path = result.SweepBias;
    path.insert(path.end(), {below, bias, above});
    std::sort(path.begin(), path.end());
    path.erase(std::unique(path.begin(), path.end()), path.end());

    if (cancelled) return std::nullopt;
    DriftDiffusionSolver solver(result.Inputs);
    // Must be copied before the first MoveTo, while the solver still holds the state it was built
    // with.
    result.Equilibrium = solver.Solution();
    double currentBelow = 0.0;
    double currentAbove = 0.0;
    std::size_t next = 0;  // the next point of the sweep to record
    const int total = static_cast<int>(path.size());
    for (int k = 0; k < total; ++k) {
        if (cancelled) return std::nullopt;
        const double v = path[static_cast<std::size_t>(k)];
        solver.MoveTo(v);
        const double current = solver.Current();
        // Path and sweep are both ascending and every sweep bias is in the path, so `next`
        // advances once per sweep bias and SweepCurrent ends up index for index with SweepBias. A
        // repeated value in SweepBias would stall it, as the path holds each value once.
        if (next < result.SweepBias.size() && v == result.SweepBias[next]) {
            result.SweepCurrent.push_back(current);
            ++next;
        }
        // Separate tests, not an else chain: one point can be a sweep point and also the bias or
        // one of its neighbours.
        if (v == below) currentBelow = current;
        if (v == above) currentAbove = current;
        if (v == bias) result.AtBias = solver.Solution();
        if (progress) progress(k + 1, total);
    }

    const double vt = physics::ThermalVoltage(request.Constants);
    // The two currents lie 20 mV apart, centred on the bias, and are both known only after the
    // whole path is done.
    result.IdealityFactor = LocalIdealityFactor(vt, below, currentBelow, above, currentAbove);
    for (double v : result.SweepBias) result.IdealCurrent.push_back(IdealCurrent(result.Inputs, request.Parameters, v));
    result.DepletionWidth = MajorityDeficitWidth(result.AtBias, result.Inputs.DonorDensity, result.Inputs.AcceptorDensity);
    // The field may have either sign, so magnitudes are compared, starting from PeakField's
    // initial 0.
    for (double e : result.AtBias.ElectricField) result.PeakField = std::max(result.PeakField, std::fabs(e));
    ComputeIdeal(request, result);
    return result;
}

double MajorityDeficitWidth(const DriftDiffusionSolution& s, double donorDensity, double acceptorDensity)
{
    const std::vector<double>& x = s.Position;
    double width = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The p side is x < 0 and the n side x > 0. With n = 0.25 Nd a node on the n side counts
        // 0.75 of its cell; with n = 1.5 Nd the −0.5 is cut to 0, so a surplus cannot cancel a
        // shortfall elsewhere.
        const double deficit = x[i] < 0   ? std::max(0.0, 1 - s.HoleDensity[i] / acceptorDensity)
                               : x[i] > 0 ? std::max(0.0, 1 - s.ElectronDensity[i] / donorDensity)
                                          : 1.0;  // the junction itself: no majority carriers of either side
        // The node's control volume: midpoint to midpoint with its neighbours.
        const double left = i > 0 ? (x[i - 1] + x[i]) / 2 : x[i];
        // The first and last nodes get only the half cell on their inner side, so the cells
        // together cover the device exactly once. For nodes at 0.1, 0.2 and 0.3 µm the middle cell
        // runs from 0.15 to 0.25 µm and a deficit of 0.75 adds 0.075 µm. An empty or single-node
        // solution gives 0.
        const double right = i + 1 < x.size() ? (x[i] + x[i + 1]) / 2 : x[i];
        width += deficit * (right - left);
    }
    return width;
}
