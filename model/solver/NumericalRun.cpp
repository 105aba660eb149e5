#include "NumericalRun.h"

#include "CurrentVoltage.h"
#include "DriftDiffusionSolver.h"
#include "DriftDiffusionSweep.h"
#include "ModelValues.h"
#include "NumberText.h"
#include "ShortBaseDiode.h"

namespace {

// The sweep's step: the ideality factor at a bias comes from its neighbours.
constexpr double IdealityStep = 0.01;  // V
const std::string Eol = "\r\n";

// The head of every CSV file of the solution, and where the ideal current
// column has no numbers, why.
std::string Head(const NumericalRun& numerical, const RunRecord& run)
{
    std::string text = NumericalCsvHead(numerical.Inputs, run);
    if (numerical.Reach.P || numerical.Reach.N)
        text += std::string("# reach-through at the bias: ") +
                (numerical.Reach.P && numerical.Reach.N ? "both sides" : numerical.Reach.P ? "p side" : "n side") + Eol;
    return text;
}

std::string Row(std::initializer_list<double> values)
{
    std::string row;
    for (double v : values) {
        if (!row.empty()) row += ',';
        row += ShortestNumberText(v);
    }
    return row + Eol;
}

}  // namespace

std::vector<std::string> SolverInputLines(const DriftDiffusionInputs& in)
{
    return {"p side length [um]: " + ShortestNumberText(in.LengthP * 1e6),
            "n side length [um]: " + ShortestNumberText(in.LengthN * 1e6),
            std::string("recombination: ") +
                (in.Recombination == RecombinationRegion::Everywhere ? "everywhere" : "outside the ideal depletion region")};
}

std::string NumericalCsvHead(const DriftDiffusionInputs& in, const RunRecord& run)
{
    const std::string chartFile = CsvText(ChartData{}, run);
    std::string text = chartFile.substr(0, chartFile.rfind("series,"));
    for (const std::string& line : SolverInputLines(in)) text += "# " + line + Eol;
    return text;
}

NumericalRun RunNumerically(const DriftDiffusionInputs& inputs, double bias, bool withSweep)
{
    CheckSideLengths(inputs);
    NumericalRun run;
    run.Inputs = inputs;
    run.Reach = ReachThroughAt(inputs, bias);
    DriftDiffusionSolver solver(inputs);
    solver.MoveTo(bias - IdealityStep);
    const double below = solver.Current();
    solver.MoveTo(bias + IdealityStep);
    const double above = solver.Current();
    solver.MoveTo(bias);
    run.AtBias = solver.Solution();
    run.IdealityFactor = LocalIdealityFactor(physics::ThermalVoltage(inputs.Constants), bias - IdealityStep, below,
                                             bias + IdealityStep, above);
    if (!withSweep) return run;

    run.SweepBias = SweepBiases(SweepEndFor(inputs, bias));
    run.SweepCurrent = SweepCurrents(inputs, run.SweepBias);
    JunctionParameters parameters;
    parameters.DonorDensity = inputs.DonorDensity;
    parameters.AcceptorDensity = inputs.AcceptorDensity;
    parameters.JunctionArea = inputs.JunctionArea;
    physics::ComputeDiffusionPotential(inputs.Constants, parameters);
    // The ideal diode of the same sides: short-base where a side is short.
    for (double v : run.SweepBias) {
        parameters.Bias = v;
        run.IdealCurrent.push_back(
            physics::ShortBaseCurrent(inputs.Constants, parameters, inputs.LengthP, inputs.LengthN));
    }
    return run;
}

std::vector<ShownValue> NumericalValues(const NumericalRun& run)
{
    std::vector<ShownValue> values{{"numerical_current", "数値解の電流", FormatNumberText(run.AtBias.Current), "A"},
                                   {"ideality_factor", "理想係数", FormatNumberText(run.IdealityFactor), ""},
                                   {"numerical_bias", "数値解の印加電圧", FormatNumberText(run.AtBias.Bias), "V"}};
    AppendNewValues(values, ModelValues(run.Inputs));
    AppendNewValues(values, ReachThroughValues(run.Reach));
    return values;
}

std::string NumericalCurrentVoltageCsv(const NumericalRun& numerical, const RunRecord& run)
{
    std::string text = Head(numerical, run) + "bias [V],numerical current [A],ideal current [A]" + Eol;
    for (std::size_t i = 0; i < numerical.SweepBias.size(); ++i)
        text += Row({numerical.SweepBias[i], numerical.SweepCurrent[i], numerical.IdealCurrent[i]});
    return text;
}

std::string NumericalProfilesCsv(const NumericalRun& numerical, const RunRecord& run)
{
    const DriftDiffusionSolution& s = numerical.AtBias;
    const double q = numerical.Inputs.Constants.ElementaryCharge;
    std::string text = Head(numerical, run) +
                       "x [um],psi [V],n [cm^-3],p [cm^-3],Ec [eV],Ev [eV],Efn [eV],Efp [eV],field [V/cm],"
                       "rho/q [cm^-3],Jn [A/cm^2],Jp [A/cm^2]" +
                       Eol;
    for (std::size_t i = 0; i < s.Position.size(); ++i)
        text += Row({s.Position[i] * 1e6, s.Potential[i], s.ElectronDensity[i] * 1e-6, s.HoleDensity[i] * 1e-6,
                     s.ConductionBandEdge[i], s.ValenceBandEdge[i], s.ElectronQuasiFermi[i], s.HoleQuasiFermi[i],
                     s.ElectricField[i] * 1e-2, s.SpaceCharge[i] / q * 1e-6, s.ElectronCurrent[i] * 1e-4,
                     s.HoleCurrent[i] * 1e-4});
    return text;
}
