#include "CalculationRun.h"

#include "BandDiagram.h"
#include "CurrentVoltage.h"
#include "Material.h"
#include "NumberText.h"
#include "ParameterIntake.h"
#include "PotentialProfile.h"
#include "TemperatureScan.h"

#include <cmath>

namespace {

void SendSweep(CalculationWindow& w, const IvSweep& sweep)
{
    ChartSeries& linearForward = w.Series(Chart::IV, 0);
    ChartSeries& logForward = w.Series(Chart::LnIV, 0);
    ChartSeries& linearReverse = w.Series(Chart::IV, 2);
    ChartSeries& logReverse = w.Series(Chart::LnIV, 2);
    linearForward.Clear();
    logForward.Clear();
    linearReverse.Clear();
    logReverse.Clear();

    for (std::size_t i = 0; i < sweep.SweepVoltage.size(); ++i) {
        const double v = sweep.SweepVoltage.at(i);
        const double current = sweep.SweepCurrent.at(i);
        if (!(v >= -NearZeroVoltage)) {
            linearReverse.Append(v, current);
            logReverse.Append(std::fabs(v), std::fabs(current));
        } else if (!(v > NearZeroVoltage)) {
            linearForward.Append(v, current);
        } else {
            linearForward.Append(v, current);
            logForward.Append(v, current);
        }
    }
}

void SendOperatingPoint(CalculationWindow& w, double bias, double current)
{
    ChartSeries& linear = w.Series(Chart::IV, 1);
    ChartSeries& logarithmic = w.Series(Chart::LnIV, 1);
    linear.Clear();
    logarithmic.Clear();
    linear.Append(bias, current);
    // Unlike a sweep point, a bias of exactly ±1 mV is shown on the log chart.
    if (bias <= -NearZeroVoltage || bias >= NearZeroVoltage)
        logarithmic.Append(std::fabs(bias), std::fabs(current));
}

void SendProfile(ChartSeries& series, const std::vector<double>& position, const std::vector<double>& values)
{
    series.Clear();
    for (std::size_t i = 0; i < position.size(); ++i) series.Append(position[i] * 1e6, values.at(i));
}

void SendFermiLine(ChartSeries& series, const FermiLine& line)
{
    series.Clear();
    series.Append(line.Start.X * 1e6, line.Start.Y);
    series.Append(line.End.X * 1e6, line.End.Y);
}

}  // namespace

void RunCalculation(CalculationWindow& w, JunctionModel& model)
{
    model.Constants = ConstantsFor(model.Conditions);
    const MaterialConstants& c = model.Constants;
    JunctionParameters& p = model.Parameters;
    JunctionResults& r = model.Results;
    PositionProfile& profile = model.Profile;

    p.DonorDensity = ReadDensityInput(w.Field(TextId::EditDonorDensity), w.Field(TextId::LabelDonorDensity));
    p.AcceptorDensity =
        ReadDensityInput(w.Field(TextId::EditAcceptorDensity), w.Field(TextId::LabelAcceptorDensity));
    p.JunctionArea = ReadAreaInput(w.Field(TextId::EditJunctionArea), w.Field(TextId::LabelJunctionArea));

    const double biasLimit = ComputeDiffusionPotential(c, p);
    RequirePositiveDiffusionPotential(c, p);
    w.Field(TextId::LabelDiffusionPotential).SetText(FormatNumberText(p.DiffusionPotential));

    p.Bias = ReadBiasInput(w.Field(TextId::EditBias), w.Field(TextId::LabelBias), biasLimit);

    ComputeIvSweep(c, p, model.Sweep);
    SendSweep(w, model.Sweep);

    ComputeOperatingPoint(c, p, r);
    w.Field(TextId::LabelDiffusionCurrentN).SetText(FormatNumberText(r.DiffusionCurrentN));
    w.Field(TextId::LabelDiffusionCurrentP).SetText(FormatNumberText(r.DiffusionCurrentP));
    SendOperatingPoint(w, p.Bias, r.TotalCurrent);

    ComputeDepletionWidths(c, p, r);
    ComputePotentialProfile(c, p, r, profile);
    SendProfile(w.Series(Chart::Voltage, 0), profile.Position, profile.Potential);

    const FermiLines fermi = ComputeBandDiagram(c, p, profile);
    ChartSeries& conduction = w.Series(Chart::EnergyBand, 0);
    ChartSeries& valence = w.Series(Chart::EnergyBand, 1);
    conduction.Clear();
    valence.Clear();
    for (std::size_t i = 0; i < profile.Position.size(); ++i) {
        const double x = profile.Position[i] * 1e6;
        conduction.Append(x, profile.ConductionBandEdge.at(i));
        valence.Append(x, profile.ValenceBandEdge.at(i));
    }
    SendFermiLine(w.Series(Chart::EnergyBand, 2), fermi.N);
    SendFermiLine(w.Series(Chart::EnergyBand, 3), fermi.P);
}

void WriteDefaultTexts(CalculationWindow& w)
{
    w.Field(TextId::EditDonorDensity).SetText(FormatNumberText(1e15));
    w.Field(TextId::EditAcceptorDensity).SetText(FormatNumberText(1e15));
    w.Field(TextId::EditJunctionArea).SetText(FormatIntegerText(1));
    w.Field(TextId::EditBias).SetText(FormatIntegerText(-1));
    for (TextId id : {TextId::LabelDiffusionPotential, TextId::LabelDonorDensity, TextId::LabelAcceptorDensity,
                      TextId::LabelJunctionArea, TextId::LabelBias, TextId::LabelDiffusionCurrentN,
                      TextId::LabelDiffusionCurrentP})
        w.Field(id).SetText(FormatIntegerText(0));
}

void ResetWindow(CalculationWindow& w)
{
    WriteDefaultTexts(w);
    const std::pair<Chart, int> order[] = {
        {Chart::IV, 0},         {Chart::LnIV, 0},       {Chart::IV, 1},         {Chart::LnIV, 1},
        {Chart::IV, 2},         {Chart::LnIV, 2},       {Chart::Voltage, 0},    {Chart::EnergyBand, 0},
        {Chart::EnergyBand, 1}, {Chart::EnergyBand, 2}, {Chart::EnergyBand, 3},
    };
    for (const auto& [chart, index] : order) w.Series(chart, index).Clear();
}
