/*
 * Runs a switching transient from a checked circuit to its figures, and writes the result as
 * display values or CSV text. Both RunSwitching overloads check the circuit, integrate with the
 * default settings and only then derive the figures, which need the finished samples. The CSV
 * recomputes the charge-control current for each sample from those figures, so it can only be
 * written from a run whose figures are filled in.
 */
#include "SwitchingRun.h"

#include "BandwellError.h"
#include "NumberText.h"
#include "NumericalRun.h"
#include "RealDiodeValues.h"
#include "SwitchingUnits.h"
#include "Translatable.h"

#include <cmath>
#include <initializer_list>

namespace {

using namespace switching_units;

const std::string CsvLineEnd = "\r\n";

std::string CsvRow(std::initializer_list<double> values)
{
    std::string row;
    // An empty row marks the first value, which gets no comma before it: 1, 2, 3 becomes "1,2,3"
    // and the line end.
    for (double v : values) {
        if (!row.empty()) row += ',';
        row += ShortestNumberText(v);
    }
    return row + CsvLineEnd;
}

}  // namespace

void CheckSwitchingCircuit(const SwitchingCircuit& circuit)
{
    // The condition is negated as a whole so that a NaN resistance, for which both comparisons are
    // false, is rejected too.
    if (!(circuit.Resistance > 0 && circuit.Resistance <= MaximumSwitchingResistance))
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "直列抵抗は 0 より大きく %1 Ω 以下です: %2"),
                            {FormatNumberText(MaximumSwitchingResistance), FormatNumberText(circuit.Resistance)});
    if (!std::isfinite(circuit.SourceBefore) || !std::isfinite(circuit.SourceAfter))
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "電源電圧が数値ではありません"));
    // The comparison is exact, so sources that differ by any amount pass. It comes after the
    // finiteness test, so two infinite sources are reported as not finite instead of as equal.
    if (circuit.SourceBefore == circuit.SourceAfter)
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "切り替え前後の電源電圧が同じです: %1 V"),
                            FormatNumberText(circuit.SourceBefore));
}

SwitchingRun RunSwitching(const DriftDiffusionInputs& inputs, const SwitchingCircuit& circuit, bool withProfiles)
{
    CheckSwitchingCircuit(circuit);
    // The figures start empty and are filled in below, because FiguresOf reads the transient
    // already stored in the run.
    SwitchingRun s{inputs, RunTransient(inputs, circuit, TransientSettings{}, withProfiles), {}};
    s.Figures = FiguresOf(s.Transient, inputs);
    return s;
}

std::optional<SwitchingRun> RunSwitching(const DriftDiffusionInputs& inputs, const SwitchingCircuit& circuit,
                                         bool withProfiles, const std::atomic<bool>& cancelled)
{
    CheckSwitchingCircuit(circuit);
    SwitchingRun s{inputs, RunTransient(inputs, circuit, TransientSettings{}, withProfiles, &cancelled), {}};
    // A cancelled run stops at whatever step it had reached, perhaps before the voltage crossed 0
    // V or the current recovered. FiguresOf would throw on such samples, so this return has to
    // come before it.
    if (s.Transient.Cancelled) return std::nullopt;
    s.Figures = FiguresOf(s.Transient, inputs);
    return s;
}

std::vector<ShownValue> SwitchingValues(const SwitchingFigures& f)
{
    // A time the run does not have (no crossing of 0 V, no recovery) as the
    // windows write a value without meaning.
    auto value = [](const char* key, const char* name, double number, const char* unit) {
        // The number arrives already scaled to its unit; a NaN or an infinity stays one through
        // the scaling, so testing here is enough.
        return ShownValue{key, name, std::isfinite(number) ? FormatNumberText(number) : RealDiodeNoValue, unit};
    };
    return {
        value("storage_time", BANDWELL_TRANSLATABLE("ValueNames", "蓄積時間"), f.StorageTime * Nanoseconds, "ns"),
        value("fall_time", BANDWELL_TRANSLATABLE("ValueNames", "下降時間"), f.FallTime * Nanoseconds, "ns"),
        value("recovery_time", BANDWELL_TRANSLATABLE("ValueNames", "逆回復時間"), f.RecoveryTime * Nanoseconds, "ns"),
        value("stored_charge", BANDWELL_TRANSLATABLE("ValueNames", "蓄積電荷"), f.StoredCharge * Picocoulombs, "pC"),
        value("forward_current", BANDWELL_TRANSLATABLE("ValueNames", "順方向電流"), f.ForwardCurrent * Milliamperes, "mA"),
        value("reverse_current", BANDWELL_TRANSLATABLE("ValueNames", "逆方向電流"), f.ReverseCurrent * Milliamperes, "mA"),
        value("kingston_storage_time", BANDWELL_TRANSLATABLE("ValueNames", "Kingston の蓄積時間"),
              f.KingstonStorageTime * Nanoseconds, "ns"),
    };
}

std::string SwitchingCsv(const SwitchingRun& switching, const RunRecord& run)
{
    const SwitchingCircuit& c = switching.Transient.Circuit;
    const SwitchingFigures& f = switching.Figures;
    std::string text = NumericalCsvHead(switching.Inputs, run) + "# source before [V]: " +
                       ShortestNumberText(c.SourceBefore) + CsvLineEnd + "# source after [V]: " +
                       ShortestNumberText(c.SourceAfter) + CsvLineEnd + "# resistance [ohm]: " +
                       ShortestNumberText(c.Resistance) + CsvLineEnd +
                       "time [ns],current [mA],junction voltage [V],stored charge [pC],charge-control current [mA]" +
                       CsvLineEnd;
    for (const TransientSample& s : switching.Transient.Samples) {
        // Samples before the switch have a negative time and get I_F; later ones get -I_R until
        // the model's charge runs out, then 0. Only the current of this point is written, as the
        // stored charge column is the simulated one.
        const ChargeControlPoint ideal = ChargeControlAt(s.Time, f.Lifetime, f.ForwardCurrent, f.ReverseCurrent);
        // The values must keep the order and units of the column line above, since nothing else
        // ties them to their names.
        text += CsvRow({s.Time * Nanoseconds, s.Current * Milliamperes, s.JunctionVoltage, s.StoredCharge * Picocoulombs,
                        ideal.Current * Milliamperes});
    }
    return text;
}
