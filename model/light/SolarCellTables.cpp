#include "SolarCellTables.h"

#include "NumberText.h"
#include "Translatable.h"

namespace {

const std::string Eol = "\r\n";

std::string Head(const SolarCellRun& cell, const RunRecord& run)
{
    const std::string chartFile = CsvText(ChartData{}, run);
    std::string text = chartFile.substr(0, chartFile.rfind("series,"));
    const Illumination& light = cell.Light;
    text += light.Spectrum == LightSpectrum::Am15g
                ? "# light: AM1.5G, " + ShortestNumberText(light.Suns) + " suns" + Eol
                : "# light: " + ShortestNumberText(light.Wavelength * 1e9) + " nm, " +
                      ShortestNumberText(light.Power) + " W/m^2" + Eol;
    text += std::string("# lit side: ") + (light.Side == LitSide::P ? "p" : "n") + Eol;
    text += "# reflectance: " + ShortestNumberText(light.Reflectance) + Eol;
    const DriftDiffusionInputs& in = cell.Inputs;
    text += "# p side length [um]: " + ShortestNumberText(in.LengthP * 1e6) + Eol;
    text += "# n side length [um]: " + ShortestNumberText(in.LengthN * 1e6) + Eol;
    text += "# surface recombination at the p contact [cm/s]: " + ShortestNumberText(in.SurfaceRecombinationP * 100) + Eol;
    text += "# surface recombination at the n contact [cm/s]: " + ShortestNumberText(in.SurfaceRecombinationN * 100) + Eol;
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

std::vector<ShownValue> SolarCellValues(const SolarCellRun& cell)
{
    const SolarFigures& n = cell.Numerical;
    const SolarFigures& i = cell.Ideal;
    return {
        {"short_circuit_current", BANDWELL_TRANSLATABLE("ValueNames", "短絡電流"), FormatNumberText(n.ShortCircuitCurrent * 1e3), "mA"},
        {"open_circuit_voltage", BANDWELL_TRANSLATABLE("ValueNames", "開放電圧"), FormatNumberText(n.OpenCircuitVoltage), "V"},
        {"fill_factor", BANDWELL_TRANSLATABLE("ValueNames", "曲線因子"), FormatNumberText(n.FillFactor), ""},
        {"max_power", BANDWELL_TRANSLATABLE("ValueNames", "最大出力"), FormatNumberText(n.MaxPower * 1e3), "mW"},
        {"efficiency", BANDWELL_TRANSLATABLE("ValueNames", "変換効率"), FormatNumberText(n.Efficiency * 100), "%"},
        {"ideal_short_circuit_current", BANDWELL_TRANSLATABLE("ValueNames", "理想ダイオードの短絡電流"),
         FormatNumberText(i.ShortCircuitCurrent * 1e3), "mA"},
        {"ideal_open_circuit_voltage", BANDWELL_TRANSLATABLE("ValueNames", "理想ダイオードの開放電圧"),
         FormatNumberText(i.OpenCircuitVoltage), "V"},
    };
}

std::string LightCurrentVoltageCsv(const SolarCellRun& cell, const RunRecord& run)
{
    std::string text = Head(cell, run) + "bias [V],light current [A],dark current [A],ideal light current [A]" + Eol;
    for (std::size_t i = 0; i < cell.Bias.size(); ++i)
        text += Row({cell.Bias[i], cell.LightCurrent[i], cell.DarkCurrent[i], cell.IdealLightCurrent[i]});
    return text;
}

std::string QuantumEfficiencyCsv(const SolarCellRun& cell, const RunRecord& run)
{
    std::string text = Head(cell, run) + "wavelength [nm],EQE,IQE,absorbed fraction" + Eol;
    for (const QuantumEfficiency& q : cell.Quantum)
        text += Row({q.Wavelength * 1e9, q.External, q.Internal, q.Absorbed});
    return text;
}

std::string GenerationCsv(const SolarCellRun& cell, const RunRecord& run)
{
    std::string text = Head(cell, run) + "x [um],G [cm^-3 s^-1]" + Eol;
    for (std::size_t i = 0; i < cell.Position.size(); ++i) text += Row({cell.Position[i] * 1e6, cell.Generation[i] * 1e-6});
    return text;
}
