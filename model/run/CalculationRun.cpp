#include "CalculationRun.h"

#include "BandDiagram.h"
#include "CurrentVoltage.h"
#include "InputRanges.h"
#include "Material.h"
#include "NumberText.h"
#include "ParameterIntake.h"
#include "PotentialProfile.h"
#include "Units.h"

#include <cmath>
#include <functional>

namespace {

using FieldOf = std::function<TextField&(TextId)>;
// Nothing for a run whose curves go nowhere.
using SeriesFor = std::function<ChartSeries&(Curve)>;

void SendSweep(const SeriesFor& series, const IvSweep& sweep)
{
    ChartSeries& linearForward = series(Curve::IvForward);
    ChartSeries& logForward = series(Curve::LogForward);
    ChartSeries& linearReverse = series(Curve::IvReverse);
    ChartSeries& logReverse = series(Curve::LogReverse);
    linearForward.Clear();
    logForward.Clear();
    linearReverse.Clear();
    logReverse.Clear();

    for (std::size_t i = 0; i < sweep.SweepVoltage.size(); ++i) {
        const double v = sweep.SweepVoltage.at(i);
        const double current = sweep.SweepCurrent.at(i);
        if (!(v >= -NearZeroVoltage)) {
            linearReverse.Append(v, current);
        } else if (!(v > NearZeroVoltage)) {
            linearForward.Append(v, current);
        } else {
            linearForward.Append(v, current);
            logForward.Append(v, current);
        }
    }
    // |V| grows towards -1 V: taken from the end, each point comes last in
    // its series instead of being inserted before all the others.
    for (std::size_t i = sweep.SweepVoltage.size(); i-- > 0;) {
        const double v = sweep.SweepVoltage.at(i);
        if (!(v >= -NearZeroVoltage)) logReverse.Append(std::fabs(v), std::fabs(sweep.SweepCurrent.at(i)));
    }
}

void SendOperatingPoint(const SeriesFor& series, double bias, double current)
{
    ChartSeries& linear = series(Curve::IvOperatingPoint);
    ChartSeries& logarithmic = series(Curve::LogOperatingPoint);
    linear.Clear();
    logarithmic.Clear();
    linear.Append(bias, current);
    // Unlike a sweep point, a bias of exactly ±1 mV is shown on the log chart.
    if (bias <= -NearZeroVoltage || bias >= NearZeroVoltage)
        logarithmic.Append(std::fabs(bias), std::fabs(current));
}

void SendFermiLine(ChartSeries& series, const FermiLine& line)
{
    series.Clear();
    series.Append(units::ToMicrometre(line.Start.X), line.Start.Y);
    series.Append(units::ToMicrometre(line.End.X), line.End.Y);
}

void SendProfile(const SeriesFor& series, const PositionProfile& profile, const FermiLines& fermi)
{
    ChartSeries& conduction = series(Curve::ConductionBand);
    ChartSeries& valence = series(Curve::ValenceBand);
    conduction.Clear();
    valence.Clear();
    for (std::size_t i = 0; i < profile.Position.size(); ++i) {
        const double x = units::ToMicrometre(profile.Position[i]);
        conduction.Append(x, profile.ConductionBandEdge.at(i));
        valence.Append(x, profile.ValenceBandEdge.at(i));
    }
    SendFermiLine(series(Curve::FermiLevelN), fermi.N);
    SendFermiLine(series(Curve::FermiLevelP), fermi.P);
}

void SendPotential(ChartSeries& series, const PositionProfile& profile)
{
    series.Clear();
    for (std::size_t i = 0; i < profile.Position.size(); ++i)
        series.Append(units::ToMicrometre(profile.Position[i]), profile.Potential.at(i));
}

// The stages of one run, in the order the window sees them: texts through
// `field`, curves through `series` when there is one.
void RunStages(const FieldOf& field, const SeriesFor& series, JunctionModel& model)
{
    model.Constants = ConstantsFor(model.Conditions);
    const MaterialConstants& c = model.Constants;
    JunctionParameters& p = model.Parameters;
    JunctionResults& r = model.Results;
    PositionProfile& profile = model.Profile;

    model.Clamps.clear();
    std::optional<InputClamp> clamped;
    const auto note = [&model, &clamped](TextId input, double diffusionPotential = 0.0) {
        if (clamped) model.Clamps.push_back({input, *clamped, diffusionPotential});
    };
    const double densityMaximum = DensityMaximumFor(model.Models);
    p.DonorDensity =
        ReadDensityInput(field(TextId::EditDonorDensity), field(TextId::LabelDonorDensity), &clamped, densityMaximum);
    note(TextId::EditDonorDensity);
    p.AcceptorDensity = ReadDensityInput(field(TextId::EditAcceptorDensity), field(TextId::LabelAcceptorDensity),
                                         &clamped, densityMaximum);
    note(TextId::EditAcceptorDensity);
    p.JunctionArea = ReadAreaInput(field(TextId::EditJunctionArea), field(TextId::LabelJunctionArea), &clamped);
    note(TextId::EditJunctionArea);

    const double biasLimit = physics::ComputeDiffusionPotential(c, p);
    field(TextId::LabelDiffusionPotential).SetText(FormatNumberText(p.DiffusionPotential));

    p.Bias = ReadBiasInput(field(TextId::EditBias), field(TextId::LabelBias), biasLimit, &clamped);
    note(TextId::EditBias, p.DiffusionPotential);

    physics::ComputeIvSweep(c, p, model.Sweep);
    if (series) SendSweep(series, model.Sweep);

    physics::ComputeOperatingPoint(c, p, r);
    field(TextId::LabelDiffusionCurrentN).SetText(FormatNumberText(r.DiffusionCurrentN));
    field(TextId::LabelDiffusionCurrentP).SetText(FormatNumberText(r.DiffusionCurrentP));
    if (series) SendOperatingPoint(series, p.Bias, r.TotalCurrent);

    physics::ComputeDepletionWidths(c, p, r);
    physics::ComputePotentialProfile(c, p, r, profile);
    if (series) SendPotential(series(Curve::Potential), profile);

    const FermiLines fermi = physics::ComputeBandDiagram(c, p, profile);
    if (series) SendProfile(series, profile, fermi);
}

// A text held in memory: what a run without a window writes into.
class PlainText : public TextField {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

constexpr TextId ResultLabels[] = {TextId::LabelDiffusionPotential, TextId::LabelDonorDensity,
                                   TextId::LabelAcceptorDensity,    TextId::LabelJunctionArea,
                                   TextId::LabelBias,               TextId::LabelDiffusionCurrentN,
                                   TextId::LabelDiffusionCurrentP};

}  // namespace

void RunCalculation(CalculationWindow& w, JunctionModel& model)
{
    RunStages([&w](TextId id) -> TextField& { return w.Field(id); },
              [&w](Curve curve) -> ChartSeries& { return SeriesOf(w, curve); }, model);
}

InputTexts DefaultInputTexts()
{
    return {FormatNumberText(inputs::Density.Default), FormatNumberText(inputs::Density.Default),
            FormatNumberText(inputs::Area.Default), FormatNumberText(inputs::Bias.Default)};
}

RunTexts CalculateTexts(const InputTexts& typed, JunctionModel& model)
{
    std::map<TextId, PlainText> fields;
    fields[TextId::EditDonorDensity].SetText(typed.Donor);
    fields[TextId::EditAcceptorDensity].SetText(typed.Acceptor);
    fields[TextId::EditJunctionArea].SetText(typed.Area);
    fields[TextId::EditBias].SetText(typed.Bias);
    RunStages([&fields](TextId id) -> TextField& { return fields[id]; }, nullptr, model);
    RunTexts texts;
    for (const auto& [id, field] : fields) texts[id] = field.Text();
    return texts;
}

void WriteDefaultTexts(CalculationWindow& w)
{
    const InputTexts defaults = DefaultInputTexts();
    w.Field(TextId::EditDonorDensity).SetText(defaults.Donor);
    w.Field(TextId::EditAcceptorDensity).SetText(defaults.Acceptor);
    w.Field(TextId::EditJunctionArea).SetText(defaults.Area);
    w.Field(TextId::EditBias).SetText(defaults.Bias);
    for (TextId id : ResultLabels) w.Field(id).SetText(FormatIntegerText(0));
}

void ResetWindow(CalculationWindow& w)
{
    WriteDefaultTexts(w);
    // In the order the window has always emptied them.
    constexpr Curve order[] = {
        Curve::IvForward,      Curve::LogForward,  Curve::IvOperatingPoint, Curve::LogOperatingPoint,
        Curve::IvReverse,      Curve::LogReverse,  Curve::Potential,        Curve::ConductionBand,
        Curve::ValenceBand,    Curve::FermiLevelN, Curve::FermiLevelP,
    };
    for (Curve curve : order) SeriesOf(w, curve).Clear();
}
