#include "JunctionDetails.h"

#include "NumberText.h"
#include "PotentialProfile.h"
#include "Translatable.h"
#include "Units.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace units;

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
        const double c = ToPicofarad(physics::JunctionCapacitanceAt(run.Constants, run.Parameters, v));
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
    return {model.Constants, model.Parameters, model.Results, model.Sweep.SweepVoltage, model.Conditions, model.Models};
}

physics::JunctionQuantities ComputeJunctionQuantities(const CompletedRun& run)
{
    return physics::ComputeJunctionQuantities(run.Constants, run.Parameters, run.Results);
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
    const physics::JunctionQuantities r = ComputeJunctionQuantities(run);
    const double shown[] = {
        ToPerCubicCentimetre(r.IntrinsicDensity),
        r.ThermalVoltage,
        ToMicrometre(r.DepletionWidthN),
        ToMicrometre(r.DepletionWidthP),
        ToMicrometre(r.DepletionWidth),
        ToVoltPerCentimetre(r.MaximumField),
        ToPicofarad(r.JunctionCapacitance),
        ToNanofaradPerSquareCentimetre(r.CapacitancePerArea),
        r.SaturationCurrent,
        r.TotalCurrent,
        ToMicrometre(r.ElectronDiffusionLength),
        ToMicrometre(r.HoleDiffusionLength),
        ToSquareCentimetrePerSecond(r.ElectronDiffusionCoefficient),
        ToSquareCentimetrePerSecond(r.HoleDiffusionCoefficient),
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

DetailPositionSpan DetailPositionSpanOf(const CompletedRun& run)
{
    const double xn = run.Results.DepletionWidthN;
    const double xp = run.Results.DepletionWidthP;
    const double margin = (xn + xp) / 10;
    return {std::min(physics::GridStart, -xp - margin), std::max(physics::GridStart + physics::GridSpan, xn + margin)};
}

LineIntercept InverseCapacitanceIntercept(const CompletedRun& run)
{
    return InterceptOf(InverseCapacitanceSquaredPoints(run));
}

std::vector<ChartData> JunctionDetailCharts(const CompletedRun& run)
{
    ChartData chargeChart{"space-charge", "x [µm]", "ρ/q [cm^-3]", {{"space charge", {}}}};
    ChartData fieldChart{"field", "x [µm]", "E [V/cm]", {{"field", {}}}};
    // The grid's own points, continued at its step on either side as far as
    // the span reaches.
    const DetailPositionSpan span = DetailPositionSpanOf(run);
    const int first = std::min(0, TruncateToInt(std::floor((span.Lower - physics::GridStart) / physics::GridStep)));
    const int last = std::max(physics::GridPointCount() - 1,
                              TruncateToInt(std::ceil((span.Upper - physics::GridStart) / physics::GridStep)));
    for (int i = first; i <= last; ++i) {
        const double x = physics::GridPosition(i);
        const bool nSide = i >= physics::JunctionIndex;
        const double charge = physics::SpaceChargeDensity(run.Parameters, run.Results, x, nSide);
        const double field = physics::ElectricField(run.Constants, run.Parameters, run.Results, x, nSide);
        chargeChart.Curves[0].Points.push_back({ToMicrometre(x), ToPerCubicCentimetre(charge)});
        fieldChart.Curves[0].Points.push_back({ToMicrometre(x), ToVoltPerCentimetre(field)});
    }

    ChartData capacitance{"capacitance", "V [V]", "Cj [pF]", {{"capacitance", {}}, {"operating point", {}}}};
    for (double v : DepletedVoltages(run))
        capacitance.Curves[0].Points.push_back({v, ToPicofarad(physics::JunctionCapacitanceAt(run.Constants, run.Parameters, v))});
    // The bias of the run, where its capacitance is finite (Vbi − V > 0).
    const double bias = run.Parameters.Bias;
    if (run.Parameters.DiffusionPotential - bias > 0)
        capacitance.Curves[1].Points.push_back(
            {bias, ToPicofarad(physics::JunctionCapacitanceAt(run.Constants, run.Parameters, bias))});

    ChartData inverse{"inverse-capacitance-squared", "V [V]", "1/Cj^2 [pF^-2]",
                      {{"inverse capacitance squared", InverseCapacitanceSquaredPoints(run)}, {"intercept", {}}}};
    const LineIntercept intercept = InterceptOf(inverse.Curves[0].Points);
    if (intercept.Exists) inverse.Curves[1].Points.push_back({intercept.Voltage, 0.0});

    return {chargeChart, fieldChart, capacitance, inverse};
}

std::vector<ChartData> JunctionDetailCharts(const JunctionModel& model) { return JunctionDetailCharts(SnapshotOf(model)); }
