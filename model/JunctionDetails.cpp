#include "JunctionDetails.h"

#include "NumberText.h"
#include "PotentialProfile.h"
#include "Translatable.h"

#include <cmath>
#include <limits>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Display units: the factors are exact powers of ten, applied once.
double PerCubicCentimetre(double perCubicMetre) { return perCubicMetre / 1e6; }
double Micrometres(double metres) { return metres * 1e6; }
double VoltsPerCentimetre(double voltsPerMetre) { return voltsPerMetre / 100; }
double Picofarads(double farads) { return farads * 1e12; }
double NanofaradsPerSquareCentimetre(double faradsPerSquareMetre) { return faradsPerSquareMetre * 1e5; }
double SquareCentimetresPerSecond(double squareMetresPerSecond) { return squareMetresPerSecond * 1e4; }

std::string NumberOrInfinity(double value, const std::string& infinityText)
{
    return std::isinf(value) && value > 0 ? infinityText : FormatNumberText(value);
}

// The sweep voltages with Vbi - V > 0, where the capacitance is finite.
std::vector<double> DepletedVoltages(const CompletedRun& run)
{
    std::vector<double> voltages;
    for (double v : run.SweepVoltage)
        if (run.Parameters.DiffusionPotential - v > 0) voltages.push_back(v);
    return voltages;
}

std::vector<PlotPoint> InverseCapacitanceSquaredPoints(const CompletedRun& run)
{
    std::vector<PlotPoint> points;
    for (double v : DepletedVoltages(run)) {
        const double c = Picofarads(JunctionCapacitanceAt(run, v));
        points.push_back({v, 1 / (c * c)});
    }
    return points;
}

LineIntercept InterceptOf(const std::vector<PlotPoint>& line)
{
    if (line.size() < 2) return {};
    const PlotPoint& first = line.front();
    const PlotPoint& last = line.back();
    const double slope = (last.Y - first.Y) / (last.X - first.X);
    // From the point nearest the axis, so that the slope's rounding is scaled
    // by at most the last step of the sweep.
    return {true, last.X - last.Y / slope};
}

}  // namespace

CompletedRun SnapshotOf(const JunctionModel& model)
{
    return {model.Constants, model.Parameters, model.Results, model.Sweep.SweepVoltage};
}

JunctionQuantities ComputeJunctionQuantities(const CompletedRun& run)
{
    const MaterialConstants& c = run.Constants;
    const JunctionParameters& p = run.Parameters;
    const double q = c.ElementaryCharge;
    const double ni = c.IntrinsicDensity;
    const double permittivity = c.RelativePermittivity * c.VacuumPermittivity;

    JunctionQuantities r;
    r.IntrinsicDensity = ni;
    r.ThermalVoltage = ThermalVoltage(c);
    r.DepletionWidthN = run.Results.DepletionWidthN;
    r.DepletionWidthP = run.Results.DepletionWidthP;
    r.DepletionWidth = r.DepletionWidthN + r.DepletionWidthP;
    r.MaximumField = ((q * p.DonorDensity) * r.DepletionWidthN) / permittivity;
    // No finite capacitance without a depletion region: said, not divided.
    r.JunctionCapacitance = r.DepletionWidth > 0 ? (permittivity * p.JunctionArea) / r.DepletionWidth : Infinity;
    r.CapacitancePerArea = r.DepletionWidth > 0 ? permittivity / r.DepletionWidth : Infinity;
    r.SaturationCurrent =
        (c.HoleDiffusionCoefficient / c.HoleDiffusionLength / p.DonorDensity +
         c.ElectronDiffusionCoefficient / c.ElectronDiffusionLength / p.AcceptorDensity) *
        (((p.JunctionArea * q) * ni) * ni);
    r.TotalCurrent = run.Results.TotalCurrent;
    r.ElectronDiffusionLength = c.ElectronDiffusionLength;
    r.HoleDiffusionLength = c.HoleDiffusionLength;
    r.ElectronDiffusionCoefficient = c.ElectronDiffusionCoefficient;
    r.HoleDiffusionCoefficient = c.HoleDiffusionCoefficient;
    return r;
}

const std::vector<DetailQuantity>& DetailQuantities()
{
    static const std::vector<DetailQuantity> quantities = {
        {"intrinsic_density", BANDWELL_TRANSLATABLE("ValueNames", "真性キャリア密度 ni"), "cm^-3"},
        {"thermal_voltage", BANDWELL_TRANSLATABLE("ValueNames", "熱電圧 kT/q"), "V"},
        {"depletion_width_n", BANDWELL_TRANSLATABLE("ValueNames", "n側空乏層幅 xn"), "µm"},
        {"depletion_width_p", BANDWELL_TRANSLATABLE("ValueNames", "p側空乏層幅 xp"), "µm"},
        {"depletion_width", BANDWELL_TRANSLATABLE("ValueNames", "空乏層幅 W"), "µm"},
        {"maximum_field", BANDWELL_TRANSLATABLE("ValueNames", "最大電界 Emax"), "V/cm"},
        {"junction_capacitance", BANDWELL_TRANSLATABLE("ValueNames", "接合容量 Cj"), "pF"},
        {"capacitance_per_area", BANDWELL_TRANSLATABLE("ValueNames", "単位面積あたりの接合容量 Cj/A"), "nF/cm^2"},
        {"saturation_current", BANDWELL_TRANSLATABLE("ValueNames", "飽和電流 Is"), "A"},
        {"total_current", BANDWELL_TRANSLATABLE("ValueNames", "全電流 I"), "A"},
        {"electron_diffusion_length", BANDWELL_TRANSLATABLE("ValueNames", "電子の拡散長 Ln"), "µm"},
        {"hole_diffusion_length", BANDWELL_TRANSLATABLE("ValueNames", "正孔の拡散長 Lp"), "µm"},
        {"electron_diffusion_coefficient", BANDWELL_TRANSLATABLE("ValueNames", "電子の拡散係数 Dn"), "cm^2/s"},
        {"hole_diffusion_coefficient", BANDWELL_TRANSLATABLE("ValueNames", "正孔の拡散係数 Dp"), "cm^2/s"},
    };
    return quantities;
}

std::vector<ShownValue> JunctionDetailValues(const CompletedRun& run, const std::string& infinityText)
{
    const JunctionQuantities r = ComputeJunctionQuantities(run);
    const double shown[] = {
        PerCubicCentimetre(r.IntrinsicDensity),
        r.ThermalVoltage,
        Micrometres(r.DepletionWidthN),
        Micrometres(r.DepletionWidthP),
        Micrometres(r.DepletionWidth),
        VoltsPerCentimetre(r.MaximumField),
        Picofarads(r.JunctionCapacitance),
        NanofaradsPerSquareCentimetre(r.CapacitancePerArea),
        r.SaturationCurrent,
        r.TotalCurrent,
        Micrometres(r.ElectronDiffusionLength),
        Micrometres(r.HoleDiffusionLength),
        SquareCentimetresPerSecond(r.ElectronDiffusionCoefficient),
        SquareCentimetresPerSecond(r.HoleDiffusionCoefficient),
    };
    std::vector<ShownValue> values;
    const auto& quantities = DetailQuantities();
    for (std::size_t i = 0; i < quantities.size(); ++i)
        values.push_back({quantities[i].Key, quantities[i].Name, NumberOrInfinity(shown[i], infinityText),
                          quantities[i].Unit});
    return values;
}

std::vector<ShownValue> JunctionDetailValues(const JunctionModel& model, const std::string& infinityText)
{
    return JunctionDetailValues(SnapshotOf(model), infinityText);
}

std::vector<ShownValue> JunctionDetailPlaceholders(const std::string& text)
{
    std::vector<ShownValue> values;
    for (const DetailQuantity& quantity : DetailQuantities())
        values.push_back({quantity.Key, quantity.Name, text, quantity.Unit});
    return values;
}

double SpaceChargeDensity(const CompletedRun& run, double x, bool nSide)
{
    if (nSide) return x < run.Results.DepletionWidthN ? run.Parameters.DonorDensity : 0.0;
    return x < -run.Results.DepletionWidthP ? 0.0 : -run.Parameters.AcceptorDensity;
}

double ElectricField(const CompletedRun& run, double x, bool nSide)
{
    const MaterialConstants& c = run.Constants;
    const double permittivity = c.RelativePermittivity * c.VacuumPermittivity;
    const double xn = run.Results.DepletionWidthN;
    const double xp = run.Results.DepletionWidthP;
    if (nSide) {
        if (!(x < xn)) return 0.0;
        return -((c.ElementaryCharge * run.Parameters.DonorDensity) / permittivity) * (xn - x);
    }
    if (x < -xp) return 0.0;
    return -((c.ElementaryCharge * run.Parameters.AcceptorDensity) / permittivity) * (x + xp);
}

double JunctionCapacitanceAt(const CompletedRun& run, double v)
{
    JunctionParameters atBias = run.Parameters;
    atBias.Bias = v;
    JunctionResults widths;
    ComputeDepletionWidths(run.Constants, atBias, widths);
    const double w = widths.DepletionWidthN + widths.DepletionWidthP;
    if (!(w > 0)) return Infinity;
    return ((run.Constants.RelativePermittivity * run.Constants.VacuumPermittivity) * run.Parameters.JunctionArea) / w;
}

LineIntercept InverseCapacitanceIntercept(const CompletedRun& run)
{
    return InterceptOf(InverseCapacitanceSquaredPoints(run));
}

std::vector<ChartData> JunctionDetailCharts(const CompletedRun& run)
{
    ChartData charge{"space-charge", "x [µm]", "ρ/q [cm^-3]", {{"space charge", {}}}};
    ChartData field{"field", "x [µm]", "E [V/cm]", {{"field", {}}}};
    const std::int32_t count = TruncateToInt(GridSpan / GridStep + 1);
    for (std::int32_t i = 0; i < count; ++i) {
        const double x = i * GridStep + GridStart;
        const bool nSide = i >= JunctionIndex;
        charge.Curves[0].Points.push_back({Micrometres(x), PerCubicCentimetre(SpaceChargeDensity(run, x, nSide))});
        field.Curves[0].Points.push_back({Micrometres(x), VoltsPerCentimetre(ElectricField(run, x, nSide))});
    }

    ChartData capacitance{"capacitance", "V [V]", "Cj [pF]", {{"capacitance", {}}}};
    for (double v : DepletedVoltages(run))
        capacitance.Curves[0].Points.push_back({v, Picofarads(JunctionCapacitanceAt(run, v))});

    ChartData inverse{"inverse-capacitance-squared", "V [V]", "1/Cj^2 [pF^-2]",
                      {{"inverse capacitance squared", InverseCapacitanceSquaredPoints(run)}, {"intercept", {}}}};
    const LineIntercept intercept = InterceptOf(inverse.Curves[0].Points);
    if (intercept.Exists) inverse.Curves[1].Points.push_back({intercept.Voltage, 0.0});

    return {charge, field, capacitance, inverse};
}

std::vector<ChartData> JunctionDetailCharts(const JunctionModel& model) { return JunctionDetailCharts(SnapshotOf(model)); }
