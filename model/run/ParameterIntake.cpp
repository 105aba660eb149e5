#include "ParameterIntake.h"

#include "InputRanges.h"
#include "NumberText.h"
#include "Units.h"

namespace {

void Echo(TextField& first, TextField& second, const std::string& text)
{
    first.SetText(text);
    second.SetText(text);
}

void Report(std::optional<InputClamp>* clamped, const std::string& typed, double used, ClampReason reason, double limit)
{
    if (clamped) *clamped = InputClamp{typed, used, reason, limit};
}

void ReportNone(std::optional<InputClamp>* clamped)
{
    if (clamped) clamped->reset();
}

}  // namespace

double ReadDensityInput(TextField& edit, TextField& echo, std::optional<InputClamp>* clamped, double maximum)
{
    const std::string typed = edit.Text();
    double n = ParseNumberText(typed);
    ReportNone(clamped);
    if (!(n >= inputs::Density.Minimum)) {
        n = inputs::Density.Minimum;
        Report(clamped, typed, n, ClampReason::BelowMinimum, n);
        Echo(edit, echo, FormatNumberTextExponent(n));
    } else if (n < inputs::DensityPlainFrom) {
        // Plain form would show 15 digits of a number this size; exponent
        // form shows the value actually used, so the next press reads it back.
        Echo(edit, echo, FormatNumberTextExponent(n));
    } else {
        if (n > maximum) {
            n = maximum;
            Report(clamped, typed, n, ClampReason::AboveMaximum, n);
        }
        Echo(edit, echo, FormatNumberText(n));
    }
    return units::FromPerCubicCentimetre(n);
}

double DensityMaximumFor(const DeviceModels& models)
{
    return AnyPhysicalModel(models) ? inputs::PhysicalDensityMaximum : inputs::Density.Maximum;
}

double ReadAreaInput(TextField& edit, TextField& echo, std::optional<InputClamp>* clamped)
{
    const std::string typed = edit.Text();
    double a = ParseNumberText(typed);
    ReportNone(clamped);
    if (!(a >= inputs::Area.Minimum)) {
        a = inputs::Area.Minimum;
        Report(clamped, typed, a, ClampReason::BelowMinimum, a);
    }
    if (a > inputs::Area.Maximum) {
        a = inputs::Area.Maximum;
        Report(clamped, typed, a, ClampReason::AboveMaximum, a);
    }
    Echo(edit, echo, FormatNumberText(a));
    return units::FromSquareMillimetre(a);
}

double ReadBiasInput(TextField& edit, TextField& echo, double biasLimit, std::optional<InputClamp>* clamped)
{
    const std::string typed = edit.Text();
    double v = ParseNumberText(typed);
    ReportNone(clamped);
    if (v > biasLimit) {
        v = biasLimit;
        Report(clamped, typed, v, ClampReason::AboveBiasLimit, v);
    } else if (!(v >= inputs::Bias.Minimum)) {
        v = inputs::Bias.Minimum;
        Report(clamped, typed, v, ClampReason::BelowMinimum, v);
    }
    Echo(echo, edit, FormatNumberText(v));
    return v;
}
