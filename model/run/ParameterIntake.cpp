#include "ParameterIntake.h"

#include "NumberText.h"

namespace {

void Echo(TextField& first, TextField& second, const std::string& text)
{
    first.SetText(text);
    second.SetText(text);
}

}  // namespace

double ReadDensityInput(TextField& edit, TextField& echo)
{
    double n = ParseNumberText(edit.Text());
    if (!(n >= 1e14)) {
        n = 1e14;
        Echo(edit, echo, "1E14");
    } else if (n < 1e15) {
        // Plain form would show 15 digits of a number this size; exponent
        // form shows the value actually used, so the next press reads it back.
        Echo(edit, echo, FormatNumberTextExponent(n));
    } else {
        if (n > 1e18) n = 1e18;
        Echo(edit, echo, FormatNumberText(n));
    }
    return n * 1e6;
}

double ReadAreaInput(TextField& edit, TextField& echo)
{
    double a = ParseNumberText(edit.Text());
    if (!(a >= 0.1)) a = 0.1;
    if (a > 100) a = 100;
    Echo(edit, echo, FormatNumberText(a));
    return a * 1e-6;
}

double ReadBiasInput(TextField& edit, TextField& echo, double biasLimit)
{
    double v = ParseNumberText(edit.Text());
    if (v > biasLimit) {
        v = biasLimit;
    } else if (!(v >= -1)) {
        v = -1;
    }
    Echo(echo, edit, FormatNumberText(v));
    return v;
}
