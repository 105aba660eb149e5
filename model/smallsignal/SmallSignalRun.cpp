#include "SmallSignalRun.h"

#include "CurrentVoltage.h"
#include "DriftDiffusionSolver.h"
#include "NumberText.h"
#include "NumericalRun.h"
#include "SideLengths.h"
#include "Translatable.h"
#include "Units.h"

#include <initializer_list>

namespace {

const std::string Eol = "\r\n";

std::string Row(std::initializer_list<double> values)
{
    std::string row;
    for (double v : values) {
        if (!row.empty()) row += ',';
        row += ShortestNumberText(v);
    }
    return row + Eol;
}

std::optional<SmallSignalRun> Analyse(const DriftDiffusionInputs& inputs, double bias, double frequency,
                                      bool withSweeps, const std::atomic<bool>& cancelled)
{
    CheckSideLengths(inputs);
    SmallSignalRun run;
    run.Inputs = inputs;
    run.Bias = bias;
    run.EffectiveDoping = inputs.AcceptorDensity * inputs.DonorDensity / (inputs.AcceptorDensity + inputs.DonorDensity);
    DriftDiffusionSolver solver(inputs);
    solver.MoveTo(bias);
    run.AtBias = SmallSignalResponse(solver, inputs.JunctionArea).At(frequency);
    if (!withSweeps) return run;

    run.Spectrum = SweepFrequency(solver, inputs, SweepFrequencies());
    const double limit = physics::BiasLimitOf(IdealParametersOf(inputs).DiffusionPotential);
    std::optional<CapacitanceVoltageSweep> sweep =
        SweepCapacitanceVoltage(inputs, CapacitanceSweepBiases(limit), frequency, cancelled);
    if (!sweep) return std::nullopt;
    run.CapacitanceVoltage = std::move(*sweep);
    const MaterialConstants& c = inputs.Constants;
    run.Profile = ProfileFromCapacitance(run.CapacitanceVoltage.Bias, run.CapacitanceVoltage.Capacitance,
                                         physics::Permittivity(c), inputs.JunctionArea, c.ElementaryCharge);
    return run;
}

}  // namespace

SmallSignalRun RunSmallSignal(const DriftDiffusionInputs& inputs, double bias, double frequency, bool withSweeps)
{
    const std::atomic<bool> never{false};
    return *Analyse(inputs, bias, frequency, withSweeps, never);
}

std::optional<SmallSignalRun> RunSmallSignal(const DriftDiffusionInputs& inputs, double bias, double frequency,
                                             const std::atomic<bool>& cancelled)
{
    return Analyse(inputs, bias, frequency, true, cancelled);
}

std::optional<SmallSignalRun> SolveSmallSignal(const SmallSignalRequest& request, const std::atomic<bool>& cancelled)
{
    const JunctionParameters& p = request.Parameters;
    return RunSmallSignal(LongJunction(request.Constants, p.DonorDensity, p.AcceptorDensity, p.JunctionArea), p.Bias,
                          request.Frequency, cancelled);
}

std::vector<ShownValue> SmallSignalValues(const SmallSignalRun& run)
{
    return {{"ac_capacitance", BANDWELL_TRANSLATABLE("ValueNames", "小信号容量"),
             FormatNumberText(units::ToPicofarad(run.AtBias.Capacitance)), "pF"},
            {"ac_conductance", BANDWELL_TRANSLATABLE("ValueNames", "小信号コンダクタンス"),
             FormatNumberText(run.AtBias.Conductance), "S"}};
}

std::string CapacitanceVoltageCsv(const SmallSignalRun& smallSignal, const RunRecord& run)
{
    const CapacitanceVoltageSweep& s = smallSignal.CapacitanceVoltage;
    std::string text = NumericalCsvHead(smallSignal.Inputs, run) + "# frequency [Hz]: " +
                       ShortestNumberText(s.Frequency) + Eol +
                       "bias [V],numerical capacitance [pF],depletion capacitance [pF],"
                       "ideal diffusion capacitance [pF]" +
                       Eol;
    for (std::size_t i = 0; i < s.Bias.size(); ++i)
        text += Row({s.Bias[i], units::ToPicofarad(s.Capacitance[i]), units::ToPicofarad(s.DepletionCapacitance[i]),
                     units::ToPicofarad(s.DiffusionCapacitance[i])});
    return text;
}

std::string AdmittanceFrequencyCsv(const SmallSignalRun& smallSignal, const RunRecord& run)
{
    const AdmittanceSpectrum& s = smallSignal.Spectrum;
    std::string text = NumericalCsvHead(smallSignal.Inputs, run) +
                       "frequency [Hz],conductance [S],capacitance [pF],ideal conductance [S],"
                       "ideal capacitance [pF]" +
                       Eol;
    for (std::size_t i = 0; i < s.Frequency.size(); ++i)
        text += Row({s.Frequency[i], s.Conductance[i], units::ToPicofarad(s.Capacitance[i]), s.IdealConductance[i],
                     units::ToPicofarad(s.IdealCapacitance[i])});
    return text;
}

std::string DopingProfileCsv(const SmallSignalRun& smallSignal, const RunRecord& run)
{
    const CapacitanceProfile& p = smallSignal.Profile;
    std::string text = NumericalCsvHead(smallSignal.Inputs, run) + "# frequency [Hz]: " +
                       ShortestNumberText(smallSignal.CapacitanceVoltage.Frequency) + Eol +
                       "x [um],N from C-V [cm^-3],doping [cm^-3]" + Eol;
    for (std::size_t i = 0; i < p.Depth.size(); ++i)
        text += Row({units::ToMicrometre(p.Depth[i]), units::ToPerCubicCentimetre(p.Density[i]),
                     units::ToPerCubicCentimetre(smallSignal.EffectiveDoping)});
    return text;
}
