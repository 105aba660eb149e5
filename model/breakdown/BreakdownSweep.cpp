#include "BreakdownSweep.h"

#include "BandToBandTunnelling.h"
#include "DiscreteEquations.h"
#include "DriftDiffusionSolver.h"
#include "IdealBreakdown.h"
#include "ImpactIonisation.h"
#include "IonisationIntegral.h"
#include "JunctionMesh.h"
#include "Material.h"
#include "ScaledJunction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Current steps per decade once the current is driven.
constexpr double CurrentStepsPerDecade = 4.0;
// The voltage steps give way to the driven current where the curve turns
// steep: d ln I / d ln V above this (a generation current gives ½, a
// multiplication of 10 with n = 3 about 30).
constexpr double SteepLogSlope = 25.0;
// Voltage steps below the knee: the estimated breakdown voltage over this.
constexpr double VoltageStepsToKnee = 25.0;
// The mesh is refined once per this much of the highest reverse bias the
// sweep reaches at 300 K (Prepare). The symmetric 1E15 junction (436 V)
// gives BV within 0.04 % and the integral's BV within 0.01 % on the unrefined
// mesh of what the mesh refined twice gives, in less than half the time; at
// about 490 V per refinement the scarce carrier underflows (the 1E14
// junction without ionisation stalls at 1963 V on a mesh refined four
// times). What limits a cell is its drop in units of Vt (some 17000 Vt
// here), so below 300 K the voltage per refinement falls with the
// temperature (above it, where a cell's drop is fewer Vt, the mesh stays as
// fine as at 300 K, which the accuracy above was measured on): at 77 K
// the unrefined mesh of the symmetric 1E15 junction (335 V, 50000 Vt) left
// Newton's method creeping on the scarce carrier's quasi-Fermi potential
// at 327 V, and the 1E15 p⁺n junction stalled at 161 V of its 198 V.
constexpr double HighVoltage = 450.0;  // V at ReferenceTemperature
// The solution without generation at a point of the curve starts from the
// generating solution there, which converges in a few iterations below the
// knee; where the multiplication has moved it too far, Newton's method gives
// up after this many and the continuation from the last point takes over.
constexpr int ReferenceStartIterations = 10;
// The ionisation integral is sought to this.
constexpr double IntegralTolerance = 1e-3;

// The pairs the terms generate, summed over the nodes between the contacts.
class PairSum final : public PairGeneration {
public:
    explicit PairSum(int nodes) : nodes_(nodes) {}
    void AddPairs(int node, double pairs) override
    {
        if (node > 0 && node + 1 < nodes_) total_ += pairs;
    }
    void AddSlope(int, int, double) override {}
    bool WantsSlopes() const override { return false; }
    double Total() const { return total_; }

private:
    int nodes_;
    double total_ = 0.0;
};

double GeneratedCurrent(const DriftDiffusionSolver& solver, const GenerationTerm* term, double charge, double area)
{
    if (!term) return 0.0;
    const ScaledJunction& j = solver.Junction();
    PairSum sum(j.Nodes());
    term->Add(solver.State(), solver.Unknowns(), sum);
    // pairs in units of RecombinationRate × Length per area
    return charge * sum.Total() * j.RecombinationRate * j.Length * area;
}

double PeakField(const DriftDiffusionSolver& solver)
{
    const ScaledJunction& j = solver.Junction();
    const std::vector<double>& u = solver.Unknowns();
    double peak = 0.0;
    for (int k = 0; k + 1 < j.Nodes(); ++k)
        peak = std::max(peak, std::fabs(u[UnknownIndex(k + 1, Unknown::Potential)] - u[UnknownIndex(k, Unknown::Potential)]) / j.Cell[k]);
    return peak * j.ThermalVoltage / j.Length;
}

struct Junction {
    DriftDiffusionInputs plain;      // no generation
    DriftDiffusionInputs generating; // with the terms switched on
    SolverSettings settings;
    IonisationCoefficients coefficients;
    double estimate;  // V, the ionisation breakdown voltage of the depletion approximation
    bool reachThrough;
};

double LighterDoping(const BreakdownInputs& in) { return std::min(in.DonorDensity, in.AcceptorDensity); }

Junction Prepare(const BreakdownInputs& in)
{
    const MaterialConstants constants = ConstantsFor(in.Conditions);
    const IonisationCoefficients coefficients(in.Conditions.Substance, in.Conditions.Temperature);
    const double vbi = DepletionDiffusionPotential(constants, in.DonorDensity, in.AcceptorDensity);
    const double estimate =
        std::min(DepletionIonisationBreakdown(coefficients, constants, in.DonorDensity, in.AcceptorDensity, vbi,
                                              in.MaximumReverseBias),
                 in.MaximumReverseBias);
    DriftDiffusionInputs plain = LongJunction(constants, in.DonorDensity, in.AcceptorDensity, in.JunctionArea,
                                              in.Conditions.Substance, in.Models);
    // The depletion widths at the estimate, with room for the edges' tails
    // (ten Debye lengths of each side).
    const DepletionEdges edges =
        DepletionEdgesAt(constants, in.DonorDensity, in.AcceptorDensity, vbi + estimate);
    const double needP = edges.P + 10 * DebyeLength(constants, in.AcceptorDensity);
    const double needN = edges.N + 10 * DebyeLength(constants, in.DonorDensity);
    bool reach = false;
    if (in.LengthP > 0) {
        plain.LengthP = in.LengthP;
        reach = reach || in.LengthP < edges.P;
    } else {
        plain.LengthP = std::max(plain.LengthP, 1.5 * needP);
    }
    if (in.LengthN > 0) {
        plain.LengthN = in.LengthN;
        reach = reach || in.LengthN < edges.N;
    } else {
        plain.LengthN = std::max(plain.LengthN, 1.5 * needN);
    }
    DriftDiffusionInputs generating = plain;
    if (in.ImpactIonisation) generating.Generation.push_back(std::make_shared<ImpactIonisation>(coefficients));
    if (in.Tunnelling) generating.Generation.push_back(std::make_shared<BandToBandTunnelling>(constants.BandGap));
    SolverSettings settings;
    settings.MaxBiasStep = std::max(0.1, estimate / VoltageStepsToKnee);
    // The mesh's far cells grow by 6 % each: across a depletion region of
    // hundreds of volts a cell would drop more than ~500 Vt, where the scarce
    // carrier's density underflows in the fluxes. Finer cells keep the drop
    // below that. Without ionisation nothing stops the sweep before the
    // bias limit.
    const double highest = in.ImpactIonisation ? estimate : in.MaximumReverseBias;
    const double perRefinement = HighVoltage * std::min(1.0, in.Conditions.Temperature / ReferenceTemperature);  // V
    settings.MeshRefinement = highest > perRefinement ? static_cast<int>(std::ceil(highest / perRefinement)) : 1;
    return {std::move(plain), std::move(generating), settings, coefficients, estimate, reach};
}

double IntegralAt(const DriftDiffusionSolver& solver, const IonisationCoefficients& coefficients)
{
    return IonisationIntegralOf(solver, coefficients);
}

// Moves the solver without generation until the integral reaches 1 and
// narrows the voltage there; NaN beyond the limit.
struct IntegralBreakdown {
    double voltage = NaN;
    double integral = NaN;
};

IntegralBreakdown FindIntegralBreakdown(DriftDiffusionSolver& solver, const IonisationCoefficients& coefficients,
                                        double step, double limit, double fromVoltage, double fromIntegral)
{
    double va = fromVoltage;
    double ia = fromIntegral;
    double vb = va;
    double ib = ia;
    while (ib < 1.0) {
        if (vb >= limit) return {};
        va = vb;
        ia = ib;
        vb = std::min(limit, vb + step);
        solver.MoveTo(-vb);
        ib = IntegralAt(solver, coefficients);
    }
    // ln I is nearly linear in V across a step: its chord, then the chord of
    // the bracket that holds 1, until the integral is 1 within the tolerance.
    double v = vb;
    double i = ib;
    for (int k = 0; k < 30 && std::fabs(i - 1.0) > IntegralTolerance; ++k) {
        v = ia > 0 ? va + (vb - va) * (-std::log(ia)) / (std::log(ib) - std::log(ia)) : (va + vb) / 2;
        solver.MoveTo(-v);
        i = IntegralAt(solver, coefficients);
        if (i < 1.0) {
            va = v;
            ia = i;
        } else {
            vb = v;
            ib = i;
        }
    }
    return {v, i};
}

double Interpolate(double x0, double y0, double x1, double y1, double x)
{
    return x1 == x0 ? y1 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

}  // namespace

const char* MechanismKey(BreakdownMechanism mechanism)
{
    switch (mechanism) {
    case BreakdownMechanism::Avalanche: return "avalanche";
    case BreakdownMechanism::Zener: return "zener";
    case BreakdownMechanism::Mixed: return "mixed";
    case BreakdownMechanism::None: break;
    }
    return "none";
}

BreakdownResult SweepToBreakdown(const BreakdownInputs& in)
{
    const Junction junction = Prepare(in);
    const MaterialConstants& constants = junction.plain.Constants;
    const double area = in.JunctionArea;
    const double q = constants.ElementaryCharge;
    const GenerationTerm* ionisation = in.ImpactIonisation ? junction.generating.Generation.front().get() : nullptr;
    const GenerationTerm* tunnelling = in.Tunnelling ? junction.generating.Generation.back().get() : nullptr;

    BreakdownResult r{};
    r.LengthP = junction.plain.LengthP;
    r.LengthN = junction.plain.LengthN;
    r.ReachThrough = junction.reachThrough;
    const double lighter = LighterDoping(in);
    r.CriticalField = CriticalField(lighter);
    r.IdealBreakdownVoltage = IdealBreakdownVoltage(constants, lighter);
    r.EmpiricalBreakdownVoltage = EmpiricalBreakdownVoltage(constants.BandGap, lighter);

    DriftDiffusionSolver solver(junction.generating, junction.settings);
    // The generating solution at each point: where the multiplication is
    // close to 1 it lies next to the solution without generation.
    std::vector<std::vector<double>> generatingSolutions;
    auto record = [&] {
        generatingSolutions.push_back(solver.Unknowns());
        r.Curve.push_back({-solver.Bias(), -solver.Current(), NaN, PeakField(solver),
                           GeneratedCurrent(solver, ionisation, q, area), GeneratedCurrent(solver, tunnelling, q, area)});
    };
    const double end = in.EndCurrentDensity * area;
    const double step = junction.settings.MaxBiasStep;
    // Voltage steps below the knee.
    double v = 0.0;
    while (v < in.MaximumReverseBias) {
        const double next = std::min(in.MaximumReverseBias, v + step);
        try {
            solver.MoveTo(-next);
        } catch (const ConvergenceError&) {
            // Past the knee: the driven current takes over from the solver's
            // last solution. The step's shorter steps that converged have
            // moved it beyond the last point: that solution is recorded and
            // the current is driven from it. At 77 K the 1E15 junction's
            // current is 2e-38 A at 322 V and 1e-34 A at 335 V, the
            // avalanche's onset; a driven current of 4e-38 A from the solver
            // at 335 V would send Newton's method 13 V back, which it never
            // reaches.
            if (-solver.Bias() > v) record();
            // A sweep that never left 0 V has no knee to drive through: its
            // failure is the result, never an empty curve with no breakdown.
            if (r.Curve.empty()) throw;
            break;
        }
        v = next;
        record();
        const std::size_t n = r.Curve.size();
        if (r.Curve.back().Current >= end) break;
        if (n >= 2) {
            const BreakdownPoint& a = r.Curve[n - 2];
            const BreakdownPoint& b = r.Curve[n - 1];
            if (a.Current > 0 && b.Current > 0 && a.ReverseVoltage > 0 &&
                std::log(b.Current / a.Current) / std::log(b.ReverseVoltage / a.ReverseVoltage) > SteepLogSlope)
                break;
        }
    }
    // Through the knee at a driven current, in equal steps of its logarithm.
    if (!r.Curve.empty() && r.Curve.back().Current < end && r.Curve.back().ReverseVoltage < in.MaximumReverseBias) {
        double current = r.Curve.back().Current;
        const double factor = std::pow(10.0, 1.0 / CurrentStepsPerDecade);
        while (current < end) {
            current = std::min(end, current * factor);
            try {
                solver.MoveTo(ContactDrive::AtCurrent(-current));
            } catch (const ConvergenceError&) {
                // Past the criterion the curve has told what it must: it ends
                // at the last current reached (Newton's method stalls at the
                // rounding of a kilovolt's potentials).
                if (r.Curve.back().Current < in.CriterionCurrentDensity * area) throw;
                break;
            }
            record();
            if (r.Curve.back().ReverseVoltage >= in.MaximumReverseBias) break;
        }
    }

    // The same junction without generation at the same voltages: the
    // multiplication and the ionisation integral of its field.
    DriftDiffusionSolver reference(junction.plain, junction.settings);
    // The multiplication only grows along the curve: past the first point
    // where the generating solution is too far, every later one is too.
    bool startsNear = true;
    auto moveReference = [&](std::size_t point) {
        const double bias = -r.Curve[point].ReverseVoltage;
        startsNear = startsNear && reference.MoveToFrom(bias, generatingSolutions[point], ReferenceStartIterations);
        if (!startsNear) reference.MoveTo(bias);
    };
    double lastIntegral = 0.0;
    double lastVoltage = 0.0;
    for (std::size_t k = 0; k < r.Curve.size(); ++k) {
        BreakdownPoint& p = r.Curve[k];
        moveReference(k);
        p.Multiplication = p.Current / -reference.Current();
        const double integral = IntegralAt(reference, junction.coefficients);
        if (integral >= 1.0) break;
        lastIntegral = integral;
        lastVoltage = p.ReverseVoltage;
    }
    reference.MoveTo(-lastVoltage);
    const IntegralBreakdown ib =
        FindIntegralBreakdown(reference, junction.coefficients, step, in.MaximumReverseBias, lastVoltage, lastIntegral);
    r.IonisationBreakdownVoltage = ib.voltage;
    r.IonisationIntegralAtBreakdown = ib.integral;
    if (!std::isnan(ib.voltage)) {
        const DriftDiffusionSolution at = reference.Solution();
        r.Position = at.Position;
        r.FieldAtIonisationBreakdown = at.ElectricField;
    }
    for (std::size_t k = 0; k < r.Curve.size(); ++k) {
        BreakdownPoint& p = r.Curve[k];
        if (std::isnan(p.Multiplication)) {
            moveReference(k);
            p.Multiplication = p.Current / -reference.Current();
        }
    }

    // The current criterion, log-linear between the two points about it.
    const double criterion = in.CriterionCurrentDensity * area;
    r.BreakdownVoltage = NaN;
    r.PeakFieldAtBreakdown = NaN;
    r.Mechanism = BreakdownMechanism::None;
    for (std::size_t k = 1; k < r.Curve.size(); ++k) {
        const BreakdownPoint& a = r.Curve[k - 1];
        const BreakdownPoint& b = r.Curve[k];
        if (b.Current < criterion) continue;
        const double t = a.Current > 0 ? std::log(criterion / a.Current) / std::log(b.Current / a.Current) : 1.0;
        const double at = t < 0 ? 0.0 : t;
        r.BreakdownVoltage = a.ReverseVoltage + at * (b.ReverseVoltage - a.ReverseVoltage);
        r.PeakFieldAtBreakdown = a.PeakField + at * (b.PeakField - a.PeakField);
        const double ii = Interpolate(0, a.IonisationCurrent, 1, b.IonisationCurrent, at);
        const double bt = Interpolate(0, a.TunnellingCurrent, 1, b.TunnellingCurrent, at);
        // Each mechanism names the breakdown where it generates more than 90 %.
        if (ii + bt > 0) {
            const double share = ii / (ii + bt);
            r.Mechanism = share > 0.9 ? BreakdownMechanism::Avalanche
                                      : (share < 0.1 ? BreakdownMechanism::Zener : BreakdownMechanism::Mixed);
        }
        break;
    }
    return r;
}

BreakdownAnalysis AnalyseBreakdown(const BreakdownInputs& inputs)
{
    BreakdownAnalysis a{SweepToBreakdown(inputs), NaN, std::nullopt};
    BreakdownInputs other = inputs;
    const double dt = inputs.Conditions.Temperature + 10.0 <= MaximumTemperature ? 10.0 : -10.0;
    other.Conditions.Temperature += dt;
    // The same sides at both temperatures: only the physics moves.
    other.LengthP = a.Result.LengthP;
    other.LengthN = a.Result.LengthN;
    // The second sweep can stall where the first did not (Newton's method
    // circling across the ionisation term's kink): the coefficient is then
    // unknown, never a number of a sweep cut short.
    try {
        const BreakdownResult warmer = SweepToBreakdown(other);
        a.TemperatureCoefficient = (warmer.BreakdownVoltage - a.Result.BreakdownVoltage) / dt;
    } catch (const ConvergenceError& error) {
        a.TemperatureCoefficientFailure = error;
    }
    return a;
}

double IonisationBreakdownVoltage(const BreakdownInputs& inputs)
{
    const Junction junction = Prepare(inputs);
    DriftDiffusionSolver reference(junction.plain, junction.settings);
    return FindIntegralBreakdown(reference, junction.coefficients, junction.settings.MaxBiasStep,
                                 inputs.MaximumReverseBias, 0.0, 0.0)
        .voltage;
}

std::vector<DopingBreakdown> BreakdownAgainstDoping(const BreakdownInputs& inputs, const std::atomic<bool>* cancelled)
{
    const MaterialConstants constants = ConstantsFor(inputs.Conditions);
    const bool nLighter = inputs.DonorDensity <= inputs.AcceptorDensity;
    const double heavier = std::max(inputs.DonorDensity, inputs.AcceptorDensity);
    std::vector<DopingBreakdown> points;
    for (int k = 0; k <= 8; ++k) {
        if (cancelled && *cancelled) break;
        const double n = std::pow(10.0, 14.0 + 0.5 * k) * 1e6;
        BreakdownInputs at = inputs;
        at.LengthP = at.LengthN = 0.0;
        (nLighter ? at.DonorDensity : at.AcceptorDensity) = n;
        (nLighter ? at.AcceptorDensity : at.DonorDensity) = std::max(heavier, n);
        points.push_back({n, IonisationBreakdownVoltage(at), IdealBreakdownVoltage(constants, n),
                          EmpiricalBreakdownVoltage(constants.BandGap, n)});
    }
    return points;
}
