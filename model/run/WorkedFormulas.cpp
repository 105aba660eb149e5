#include "WorkedFormulas.h"

#include "CurrentVoltage.h"
#include "Material.h"
#include "NumberText.h"
#include "Translatable.h"

#include <cmath>
#include <initializer_list>

namespace {

// A number as the lines with numbers write it: the window's text, a negative
// one in parentheses so that its sign is not read as a subtraction.
std::string Number(double value)
{
    const std::string text = FormatNumberText(value);
    return value < 0 ? "(" + text + ")" : text;
}

// The pieces of a line joined as they are: numbers through Number, the rest
// (operators, brackets) as written.
struct Piece {
    Piece(double value) : Text(Number(value)) {}
    Piece(const char* text) : Text(text) {}
    std::string Text;
};

std::string Line(std::initializer_list<Piece> pieces)
{
    std::string line;
    for (const Piece& piece : pieces) line += piece.Text;
    return line;
}

// "= <SI value> <SI unit>", then " = <window's text> <window's unit>" where
// the window shows the quantity in another unit.
std::string Result(double si, const char* siUnit, const std::string& shown = {}, const char* shownUnit = nullptr)
{
    std::string result = "= " + FormatNumberText(si) + " " + siUnit;
    if (shownUnit) result += " = " + shown + " " + shownUnit;
    return result;
}

std::string DetailText(const std::vector<ShownValue>& values, const std::string& key)
{
    for (const ShownValue& value : values)
        if (value.Key == key) return value.Text;
    return {};
}

}  // namespace

std::vector<WorkedFormula> WorkedFormulas(const CompletedRun& run)
{
    const MaterialConstants& c = run.Constants;
    const JunctionParameters& p = run.Parameters;
    const JunctionResults& r = run.Results;
    const physics::JunctionQuantities d = ComputeJunctionQuantities(run);
    const std::vector<ShownValue> shown = JunctionDetailValues(run, "∞");
    const double q = c.ElementaryCharge;
    const double k = c.BoltzmannConstant;
    const double t = c.Temperature;
    const double na = p.AcceptorDensity;
    const double nd = p.DonorDensity;
    const double ni = c.IntrinsicDensity;
    const double er = c.RelativePermittivity;
    const double e0 = c.VacuumPermittivity;
    const double area = p.JunctionArea;
    const double vbi = p.DiffusionPotential;
    const double v = p.Bias;
    const double vt = d.ThermalVoltage;

    std::vector<WorkedFormula> formulas;
    // kT/q = (k·T)/q (JunctionRecords.h).
    formulas.push_back({"thermal_voltage", BANDWELL_TRANSLATABLE("ValueNames", "熱電圧 kT/q"), "kT/q = k·T/q",
                        Line({"kT/q = ", k, " × ", t, " / ", q}), Result(vt, "V")});

    const MaterialRecord& material = MaterialRecordOf(run.Conditions.Substance);
    if (t == ReferenceTemperature) {
        // At 300 K the material's table holds ni as it stands (Material.cpp).
        formulas.push_back({"intrinsic_density", BANDWELL_TRANSLATABLE("ValueNames", "真性キャリア密度 ni"),
                            "ni = ni(300 K)", Line({"ni = ", ni}),
                            Result(ni, "m^-3", DetailText(shown, "intrinsic_density"), "cm^-3")});
    } else {
        // Varshni, Eg(T) = Eg(300) + α·300²/(300 + β) − α·T²/(T + β), and
        // ni(T) = ni(300)·(T/300)^1.5·exp(Eg(300)/(2·kT₀/q) − Eg(T)/(2·kT/q)), as Material.cpp computes them.
        const double t0 = ReferenceTemperature;
        const double alpha = material.VarshniAlpha;
        const double beta = material.VarshniBeta;
        formulas.push_back({"band_gap", BANDWELL_TRANSLATABLE("ValueNames", "バンドギャップ Eg(T)"),
                            "Eg(T) = Eg(300 K) + α·(300 K)²/(300 K + β) − α·T²/(T + β)",
                            Line({"Eg(T) = ", material.BandGap, " + ", alpha, " × (", t0, ")² / (", t0, " + ", beta,
                                  ") − ", alpha, " × (", t, ")² / (", t, " + ", beta, ")"}),
                            Result(c.BandGap, "eV")});
        const double vt0 = (k * t0) / q;
        formulas.push_back({"intrinsic_density", BANDWELL_TRANSLATABLE("ValueNames", "真性キャリア密度 ni"),
                            "ni = ni(300 K)·(T/300 K)^1.5·exp(Eg(300 K)/(2·kT₀/q) − Eg(T)/(2·kT/q)),  kT₀/q = k·300 K/q",
                            Line({"ni = ", material.IntrinsicDensity, " × (", t, " / ", t0, ")^", 1.5, " × exp(",
                                  material.BandGap, " / (", 2.0, " × ", vt0, ") − ", c.BandGap, " / (", 2.0, " × ",
                                  vt, "))"}),
                            Result(ni, "m^-3", DetailText(shown, "intrinsic_density"), "cm^-3")});
    }

    // The neutral regions' majority densities: the doping itself in the
    // table's form (silicon at 300 K), else from charge neutrality,
    // N/2 + √((N/2)² + ni²), which Vbi and Is then use (CurrentVoltage.h).
    const bool neutrality = c.Equilibrium == NeutralDensities::Neutrality;
    const double nn0 = physics::MajorityDensity(c, nd);
    const double pp0 = physics::MajorityDensity(c, na);
    if (neutrality) {
        formulas.push_back({"majority_density_n", BANDWELL_TRANSLATABLE("ValueNames", "n側の電子密度 nn0"),
                            "nn0 = Nd/2 + √((Nd/2)² + ni²)",
                            Line({"nn0 = ", nd, " / ", 2.0, " + √((", nd, " / ", 2.0, ")² + (", ni, ")²)"}),
                            Result(nn0, "m^-3")});
        formulas.push_back({"majority_density_p", BANDWELL_TRANSLATABLE("ValueNames", "p側の正孔密度 pp0"),
                            "pp0 = Na/2 + √((Na/2)² + ni²)",
                            Line({"pp0 = ", na, " / ", 2.0, " + √((", na, " / ", 2.0, ")² + (", ni, ")²)"}),
                            Result(pp0, "m^-3")});
        // Vbi = (kT/q)·(asinh(Nd/(2·ni)) + asinh(Na/(2·ni))) = (kT/q)·ln(nn0·pp0/ni²).
        formulas.push_back({"diffusion_potential", BANDWELL_TRANSLATABLE("ValueNames", "拡散電位 Vbi"),
                            "Vbi = (kT/q)·(asinh(Nd/(2·ni)) + asinh(Na/(2·ni)))",
                            Line({"Vbi = ", vt, " × (asinh(", nd, " / (", 2.0, " × ", ni, ")) + asinh(", na, " / (",
                                  2.0, " × ", ni, ")))"}),
                            Result(vbi, "V")});
    } else {
        // Vbi = (kT/q)·ln(Na·Nd/ni²) (CurrentVoltage.h).
        formulas.push_back({"diffusion_potential", BANDWELL_TRANSLATABLE("ValueNames", "拡散電位 Vbi"),
                            "Vbi = (kT/q)·ln(Na·Nd/ni²)",
                            Line({"Vbi = ", vt, " × ln(", na, " × ", nd, " / (", ni, ")²)"}), Result(vbi, "V")});
    }
    // Is and the diffusion currents with the majority densities they use.
    const char* isFormula = neutrality ? "Is = A·q·ni²·(Dp/(Lp·nn0) + Dn/(Ln·pp0))"
                                       : "Is = A·q·ni²·(Dp/(Lp·Nd) + Dn/(Ln·Na))";
    const char* electronFormula = neutrality ? "I(−xp) = A·q·ni²·Dn/(Ln·pp0)·(exp(q·V/(k·T)) − 1)"
                                             : "I(−xp) = A·q·ni²·Dn/(Ln·Na)·(exp(q·V/(k·T)) − 1)";
    const char* holeFormula = neutrality ? "I(xn) = A·q·ni²·Dp/(Lp·nn0)·(exp(q·V/(k·T)) − 1)"
                                         : "I(xn) = A·q·ni²·Dp/(Lp·Nd)·(exp(q·V/(k·T)) − 1)";

    // xn, xp in the depletion approximation (PotentialProfile.h).
    formulas.push_back({"depletion_width_n", BANDWELL_TRANSLATABLE("ValueNames", "n側空乏層幅 xn"),
                        "xn = √(2·εr·ε0·Na·(Vbi − V) / (q·Nd·(Na + Nd)))",
                        Line({"xn = √(", 2.0, " × ", er, " × ", e0, " × ", na, " × (", vbi, " − ", v, ") / (", q,
                              " × ", nd, " × (", na, " + ", nd, ")))"}),
                        Result(d.DepletionWidthN, "m", DetailText(shown, "depletion_width_n"), "µm")});
    formulas.push_back({"depletion_width_p", BANDWELL_TRANSLATABLE("ValueNames", "p側空乏層幅 xp"),
                        "xp = √(2·εr·ε0·Nd·(Vbi − V) / (q·Na·(Na + Nd)))",
                        Line({"xp = √(", 2.0, " × ", er, " × ", e0, " × ", nd, " × (", vbi, " − ", v, ") / (", q,
                              " × ", na, " × (", na, " + ", nd, ")))"}),
                        Result(d.DepletionWidthP, "m", DetailText(shown, "depletion_width_p"), "µm")});
    formulas.push_back({"depletion_width", BANDWELL_TRANSLATABLE("ValueNames", "空乏層幅 W"), "W = xn + xp",
                        Line({"W = ", r.DepletionWidthN, " + ", r.DepletionWidthP}),
                        Result(d.DepletionWidth, "m", DetailText(shown, "depletion_width"), "µm")});
    // The field's magnitude at x = 0 (JunctionQuantities.h).
    formulas.push_back({"maximum_field", BANDWELL_TRANSLATABLE("ValueNames", "最大電界 Emax"),
                        "Emax = q·Nd·xn/(εr·ε0)",
                        Line({"Emax = ", q, " × ", nd, " × ", r.DepletionWidthN, " / (", er, " × ", e0, ")"}),
                        Result(d.MaximumField, "V/m", DetailText(shown, "maximum_field"), "V/cm")});
    // Cj = εr·ε0·A/W, no finite capacitance without a depletion region.
    formulas.push_back({"junction_capacitance", BANDWELL_TRANSLATABLE("ValueNames", "接合容量 Cj"), "Cj = εr·ε0·A/W",
                        Line({"Cj = ", er, " × ", e0, " × ", area, " / ", d.DepletionWidth}),
                        std::isinf(d.JunctionCapacitance)
                            ? std::string("= ∞ (W = 0)")
                            : Result(d.JunctionCapacitance, "F", DetailText(shown, "junction_capacitance"), "pF")});
    // The ideal diode (CurrentVoltage.h): Is, then the two minority-carrier
    // diffusion currents at the edges of the depletion region and their sum.
    formulas.push_back({"saturation_current", BANDWELL_TRANSLATABLE("ValueNames", "飽和電流 Is"),
                        isFormula,
                        Line({"Is = ", area, " × ", q, " × (", ni, ")² × (", c.HoleDiffusionCoefficient, " / (",
                              c.HoleDiffusionLength, " × ", nn0, ") + ", c.ElectronDiffusionCoefficient, " / (",
                              c.ElectronDiffusionLength, " × ", pp0, "))"}),
                        Result(d.SaturationCurrent, "A")});
    formulas.push_back({"diffusion_current_n", BANDWELL_TRANSLATABLE("ValueNames", "電子の拡散電流 I(−xp)"),
                        electronFormula,
                        Line({"I(−xp) = ", area, " × ", q, " × (", ni, ")² × ", c.ElectronDiffusionCoefficient, " / (",
                              c.ElectronDiffusionLength, " × ", pp0, ") × (exp(", q, " × ", v, " / (", k, " × ", t,
                              ")) − ", 1.0, ")"}),
                        Result(r.DiffusionCurrentN, "A")});
    formulas.push_back({"diffusion_current_p", BANDWELL_TRANSLATABLE("ValueNames", "正孔の拡散電流 I(xn)"),
                        holeFormula,
                        Line({"I(xn) = ", area, " × ", q, " × (", ni, ")² × ", c.HoleDiffusionCoefficient, " / (",
                              c.HoleDiffusionLength, " × ", nn0, ") × (exp(", q, " × ", v, " / (", k, " × ", t,
                              ")) − ", 1.0, ")"}),
                        Result(r.DiffusionCurrentP, "A")});
    formulas.push_back({"total_current", BANDWELL_TRANSLATABLE("ValueNames", "全電流 I"), "I = I(−xp) + I(xn)",
                        Line({"I = ", r.DiffusionCurrentN, " + ", r.DiffusionCurrentP}), Result(r.TotalCurrent, "A")});
    return formulas;
}

std::string WorkedFormulaText(const WorkedFormula& formula, const std::string& name)
{
    return name + "\n" + formula.Formula + "\n" + formula.Substituted + "\n" + formula.Result + "\n";
}
