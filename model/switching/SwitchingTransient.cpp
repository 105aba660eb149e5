#include "SwitchingTransient.h"

#include "BalancedBandSolver.h"
#include "BandwellError.h"
#include "ContactDrive.h"
#include "DeviceModelFields.h"
#include "DiscreteEquations.h"
#include "DriftDiffusionSolver.h"
#include "NumberText.h"
#include "ScaledJunction.h"
#include "TransientEquations.h"

#include <ida/ida.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunmatrix/sunmatrix_band.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

// The current is read where it keeps its digits: the discrete equations
// conserve the total current from cell to cell exactly, and on the n
// contact's cell it is the steady terminal current (minority fluxes at both
// contacts plus ∫(R − G)) plus Σ V·∂n/∂t over the nodes between the
// contacts, less d/dt of ψ's slope on that cell (the displacement current).
namespace {

using namespace transient;


// Carriers below this fraction of the lighter doping are not held to the
// tolerance (TransientEquations::ErrorWeights).
constexpr double CarrierFloor = 1e-8;
// A carrier below the floor is still held to a tenth of the tolerance's
// weight: without it the electrons of a p⁺n junction's reverse-biased
// depletion region (1E-13 of the doping, lifetimes 100× the default) drift
// until Newton's corrections alternate by ±1.3 Vt and no step converges;
// with it germanium 1E18/1E18 at 2 V → −1 V through 100 kΩ runs too.
constexpr double LeastWeight = 0.1;
constexpr double NewtonCoefficient = 0.005;
constexpr int NewtonIterations = 10;

// What IDA hands to every callback.
struct IdaData {
    TransientEquations* equations;
    double tolerance, floor, least;
};

int ResidualOf(double t, N_Vector y, N_Vector yp, N_Vector r, void* data)
{
    static_cast<IdaData*>(data)->equations->Residual(t, N_VGetArrayPointer(y), N_VGetArrayPointer(yp),
                                                     N_VGetArrayPointer(r));
    // A residual that overflowed (a trial iterate far off) is recoverable:
    // IDA retries with a shorter step.
    const double* f = N_VGetArrayPointer(r);
    const bool finite = std::all_of(f, f + N_VGetLength(r), [](double v) { return std::isfinite(v); });
    return finite ? 0 : 1;
}

int WeightsOf(N_Vector y, N_Vector w, void* data)
{
    const IdaData& d = *static_cast<const IdaData*>(data);
    d.equations->ErrorWeights(N_VGetArrayPointer(y), N_VGetArrayPointer(w), d.tolerance, d.floor, d.least);
    return 0;
}

int JacobianOf(double, double cj, N_Vector y, N_Vector yp, N_Vector, SUNMatrix jac, void* data, N_Vector, N_Vector,
               N_Vector)
{
    static_cast<IdaData*>(data)->equations->Jacobian(cj, N_VGetArrayPointer(y), N_VGetArrayPointer(yp), jac);
    return 0;
}

// IDA's own messages: the failure is reported as an exception naming the time.
void QuietErrors(int, const char*, const char*, char*, void*) {}

// SUNDIALS's objects, freed in reverse order.
struct Ida {
    SUNContext context = nullptr;
    N_Vector y = nullptr, yp = nullptr, tested = nullptr;
    SUNMatrix matrix = nullptr;
    SUNLinearSolver solver = nullptr;
    void* memory = nullptr;
    ~Ida()
    {
        if (memory) IDAFree(&memory);
        if (solver) SUNLinSolFree(solver);
        if (matrix) SUNMatDestroy(matrix);
        if (yp) N_VDestroy(yp);
        if (y) N_VDestroy(y);
        if (tested) N_VDestroy(tested);
        if (context) SUNContext_Free(&context);
    }
};

void Check(int flag, const char* what)
{
    if (flag < 0) throw BandwellError(std::string("SUNDIALS IDA: ") + what);
}

class StepFailure : public BandwellError {
public:
    explicit StepFailure(double seconds)
        : BandwellError(BANDWELL_TRANSLATABLE("Messages", "過渡解析: 時刻 %1 s で時間刻みが収束しませんでした"),
                        FormatNumberText(seconds))
    {
    }
};

}  // namespace

TransientRun RunTransient(const DriftDiffusionInputs& inputs, const SwitchingCircuit& circuit,
                          const TransientSettings& settings, bool keepProfiles, const std::atomic<bool>* cancelled)
{
    if (!(circuit.Resistance > 0 && std::isfinite(circuit.Resistance)))
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "直列抵抗は正の有限な値です"));
    if (!std::isfinite(circuit.SourceBefore) || !std::isfinite(circuit.SourceAfter))
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "電源電圧が数値ではありません"));

    DriftDiffusionSolver solver(inputs);
    TransientRun run;
    run.Circuit = circuit;
    std::vector<double> equilibriumPotential;  // V
    {
        const DriftDiffusionSolution equilibrium = solver.Solution();
        run.Position = equilibrium.Position;
        run.EquilibriumElectrons = equilibrium.ElectronDensity;
        run.EquilibriumHoles = equilibrium.HoleDensity;
        equilibriumPotential = equilibrium.Potential;
    }
    DriftDiffusionSolver final(solver);
    final.MoveTo(ContactDrive::ThroughResistor(circuit.SourceAfter, circuit.Resistance));
    run.FinalCurrent = final.Current();
    solver.MoveTo(ContactDrive::ThroughResistor(circuit.SourceBefore, circuit.Resistance));
    run.InitialCurrent = solver.Current();
    run.InitialContactVoltage = solver.Bias();

    const ScaledJunction& j = solver.Junction();
    const DiscreteState start = solver.State();
    const int nodes = j.Nodes();
    const double area = inputs.JunctionArea;
    const double currentUnit = j.CurrentDensity * area;  // A
    const double chargeUnit = currentUnit * j.Time;      // C
    const double rho = circuit.Resistance * currentUnit / j.ThermalVoltage;
    // The minority carriers' lifetimes in the neutral regions, as the
    // physical models give them (τ = L²/D of the material's table by default).
    const NeutralRegionModels sides = NeutralRegionValues(inputs);
    const double tauN = sides.ElectronLifetimeP;
    const double tauP = sides.HoleLifetimeN;
    const double tauShort = std::min(tauN, tauP);
    const double tauLong = std::max(tauN, tauP);
    run.RiseTime = settings.RiseFraction * tauShort;
    const double rise = run.RiseTime / j.Time;

    int junctionCell = 0;  // the cell across x = 0: p side x < 0, n side x ≥ 0
    while (junctionCell + 1 < nodes - 1 && j.Position[junctionCell + 1] < 0) ++junctionCell;
    const double donors = inputs.DonorDensity / j.DensityUnit, acceptors = inputs.AcceptorDensity / j.DensityUnit;
    // Δψ0 between the equilibrium's depletion edges, found as below.
    double barrier = 0.0;
    {
        int nEdge = junctionCell + 1, pEdge = junctionCell;
        while (nEdge < nodes - 1 && run.EquilibriumElectrons[nEdge] < inputs.DonorDensity / 2) ++nEdge;
        while (pEdge > 0 && run.EquilibriumHoles[pEdge] < inputs.AcceptorDensity / 2) --pEdge;
        barrier = (equilibriumPotential[nEdge] - equilibriumPotential[pEdge]) / j.ThermalVoltage;
    }

    // The source in the equations' units (Vt), as every potential there.
    TransientEquations equations(j, inputs, rho, circuit.SourceBefore / j.ThermalVoltage,
                                 circuit.SourceAfter / j.ThermalVoltage, rise);
    Ida ida;
    Check(SUNContext_Create(nullptr, &ida.context), "context");
    ida.y = N_VNew_Serial(equations.Size(), ida.context);
    ida.yp = N_VNew_Serial(equations.Size(), ida.context);
    double* y = N_VGetArrayPointer(ida.y);
    double* yp = N_VGetArrayPointer(ida.yp);
    equations.FromSolver(solver.Unknowns(), start.Bias, y);
    N_VConst(0.0, ida.yp);  // the steady state, with the source still flat at the start

    ida.matrix = SUNBandMatrix(equations.Size(), TransientEquations::UpperBands, TransientEquations::LowerBands,
                               ida.context);
    ida.solver = BalancedBandSolver(equations.Size(), TransientEquations::LowerBands, TransientEquations::UpperBands, ida.context);
    const double t0 = -rise / 2;
    ida.memory = IDACreate(ida.context);
    if (!ida.memory) throw BandwellError("SUNDIALS IDA: memory");
    Check(IDASetErrHandlerFn(ida.memory, QuietErrors, nullptr), "error handler");
    Check(IDAInit(ida.memory, ResidualOf, t0, ida.y, ida.yp), "init");
    const double lighter = std::min(inputs.AcceptorDensity, inputs.DonorDensity) / j.DensityUnit;
    IdaData callbacks{&equations, settings.Tolerance, CarrierFloor * lighter, LeastWeight};
    Check(IDAWFtolerances(ida.memory, WeightsOf), "tolerances");
    Check(IDASetUserData(ida.memory, &callbacks), "user data");
    // The error test holds the stored carriers' potentials (φn, φp between
    // the contacts, the unknowns with time derivatives) and the contact's
    // Vc, which carries the current; every ψ is algebraic, fixed by Poisson's
    // equation from the carriers, and is left out (333 steps instead of 371
    // for the defaults, t_s and t_rr within 0.05 %). Without Vc germanium
    // 1E18/1E18 at 100 V → −50 V fails once its current has fallen.
    ida.tested = N_VNew_Serial(equations.Size(), ida.context);
    N_VConst(0.0, ida.tested);
    double* tested = N_VGetArrayPointer(ida.tested);
    tested[0] = 1.0;
    for (int i = 1; i + 1 < nodes; ++i) tested[At(i, Electron)] = tested[At(i, Hole)] = 1.0;
    Check(IDASetId(ida.memory, ida.tested), "differential unknowns");
    Check(IDASetSuppressAlg(ida.memory, SUNTRUE), "algebraic unknowns");
    Check(IDASetLinearSolver(ida.memory, ida.solver, ida.matrix), "linear solver");
    Check(IDASetJacFn(ida.memory, JacobianOf), "Jacobian");
    // Newton's corrections converged well below the error test's scale: at
    // IDA's 0.33 the unconverged rest of a minority carrier's potential
    // fails the error test at order 1 on most steps (2656 steps, 1924
    // failures at 1e-4; 1588 and 1041 at 0.005).
    Check(IDASetNonlinConvCoef(ida.memory, NewtonCoefficient), "Newton's convergence");
    Check(IDASetMaxNumSteps(ida.memory, 20000), "steps");
    // Where the depletion region widens fast (germanium 1E18/1E18 towards
    // −50 V) IDA's 4 Newton iterations fall short and every shorter step
    // fails alike; 10 carry it.
    Check(IDASetMaxNonlinIters(ida.memory, NewtonIterations), "Newton's iterations");
    const double tEnd = settings.MaximumLifetimes * tauLong / j.Time;
    Check(IDASetStopTime(ida.memory, tEnd), "stop time");
    // From rest IDA would guess its first step from the whole span; the
    // rise of the source sets the scale instead.
    Check(IDASetInitStep(ida.memory, rise / 100), "first step");

    const double minimumEnd = settings.MinimumLifetimes * tauLong;
    auto record = [&](double t) {
        const DiscreteState state = equations.StateAt(y[0]);
        const std::vector<double>& offsets = equations.Offsets(y);
        const DiscreteFields fields = EvaluateFields(state, offsets);
        TransientSample s;
        s.Time = t * j.Time;
        s.SourceVoltage = equations.Source(t);
        s.SourceVoltage *= j.ThermalVoltage;
        s.ContactVoltage = y[0] * j.ThermalVoltage;
        // The depletion edges of this solution: from the junction outwards,
        // the first node whose majority carriers reach half the doping (a
        // side depleted to its contact has its edge there).
        int nEdge = junctionCell + 1, pEdge = junctionCell;
        while (nEdge < nodes - 1 && fields.Electrons[nEdge] < donors / 2) ++nEdge;
        while (pEdge > 0 && fields.Holes[pEdge] < acceptors / 2) --pEdge;
        // The junction voltage: how far the barrier between the depletion
        // edges stands below its height at equilibrium, v = Δψ0 − Δψ. While
        // the carriers near the junction follow the bias it is the quasi-Fermi
        // split at the edges; once the store is drained there it still holds,
        // where the split does not: the region extracts carriers at a finite
        // speed, so the minority density at the edge stays far above its
        // equilibrium (the split some 0.3 V) until the current has died.
        // Zero when the depletion region is back at its equilibrium width.
        s.JunctionVoltage = (barrier - (y[At(nEdge, Psi)] - y[At(pEdge, Psi)])) * j.ThermalVoltage;
        double stored = 0.0, recombined = 0.0, electronRate = 0.0;
        for (int i = 1; i + 1 < nodes; ++i) {
            const double v = j.Volume[i];
            const double density = j.DensityUnit;
            if (i <= pEdge) stored += v * (fields.Electrons[i] - run.EquilibriumElectrons[i] / density);
            if (i >= nEdge) stored += v * (fields.Holes[i] - run.EquilibriumHoles[i] / density);
            recombined += fields.Recombination[i] * v;
            electronRate += v * fields.Electrons[i] * (yp[At(i, Psi)] - yp[At(i, Electron)]);
        }
        // In the steady state each neutral region's recombination is the
        // minority current at its edge less what reaches its contact:
        // holes on the cell left of the n edge, electrons right of the p edge.
        s.HoleCurrentAtEdge = fields.HoleFlux[nEdge - 1] * currentUnit;
        s.ElectronCurrentAtEdge = fields.ElectronFlux[pEdge] * currentUnit;
        const double minority = fields.ElectronFlux.front() + fields.HoleFlux.back();
        const double lastCell = j.Cell[nodes - 2];
        const double current = minority + recombined + electronRate - (0.0 - yp[At(nodes - 2, Psi)]) / lastCell;
        const int k = junctionCell;
        s.DepletionCharge = (y[At(k + 1, Psi)] - y[At(k, Psi)]) / j.Cell[k] * chargeUnit;
        s.StoredCharge = stored * chargeUnit;
        s.Recombined = recombined * currentUnit;
        s.MinorityAtContacts = minority * currentUnit;
        s.Current = current * currentUnit;
        run.Samples.push_back(s);
        if (keepProfiles) {
            CarrierSnapshot snapshot{s.Time, fields.Electrons, fields.Holes};
            for (double& n : snapshot.Electrons) n *= j.DensityUnit;
            for (double& p : snapshot.Holes) p *= j.DensityUnit;
            run.Profiles.push_back(std::move(snapshot));
        }
        return s;
    };
    record(t0);
    for (;;) {
        double t = t0;
        const int flag = IDASolve(ida.memory, tEnd, &t, ida.y, ida.yp, IDA_ONE_STEP);
        if (flag < 0) {
            double failed = t0;
            IDAGetCurrentTime(ida.memory, &failed);
            throw StepFailure(failed * j.Time);
        }
        const TransientSample s = record(t);
        // Within SettledCurrent of the final current, or of the forward one
        // times SettledFloor where the final current is a reverse saturation
        // current far below what the run resolves (silicon at 77 K: 1E-41 A).
        const bool settled = std::fabs(s.Current - run.FinalCurrent) <=
                             settings.SettledCurrent * std::fabs(run.FinalCurrent) +
                                 settings.SettledFloor * std::fabs(run.InitialCurrent);
        if (s.Time >= minimumEnd && settled) break;
        if (cancelled && cancelled->load()) {
            run.Cancelled = true;
            break;
        }
        // Every step converged but the current is still off the steady one:
        // told apart from a failed step, whose cure differs.
        if (flag == IDA_TSTOP_RETURN)
            throw BandwellError(
                BANDWELL_TRANSLATABLE("Messages",
                                      "過渡解析: 長い方の寿命の %1 倍 (%2 s) を過ぎても電流 %3 A が定常値 %4 A に落ち着きませんでした"),
                {FormatNumberText(settings.MaximumLifetimes), FormatNumberText(s.Time), FormatNumberText(s.Current),
                 FormatNumberText(run.FinalCurrent)});
    }
    IDAGetNumSteps(ida.memory, &run.Steps);
    IDAGetNumNonlinSolvIters(ida.memory, &run.NewtonIterations);
    IDAGetNumJacEvals(ida.memory, &run.JacobianEvaluations);
    return run;
}
