/*
 * Fits a junction capacitance curve by a one-dimensional search. For each trial junction potential
 * LineAt solves the other two parameters in closed form and returns the squared residuals;
 * FitDepletionCapacitance narrows the potential by comparing those sums, then solves once more at
 * the final value.
 */
#include "DepletionCapacitanceFit.h"

#include "BandwellError.h"

#include <algorithm>
#include <cmath>

namespace {

// The straight line of ln C on ln(1 − V/VJ) at a trial VJ, with its sum of
// squared residuals.
DepletionCapacitanceFit LineAt(const std::vector<double>& bias, const std::vector<double>& capacitance,
                               double potential, double& squares)
{
    const double count = static_cast<double>(bias.size());
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < bias.size(); ++i) {
        // The potential must exceed each bias, or the logarithm has no finite value. log1p keeps
        // its digits when V/VJ is small.
        mx += std::log1p(-bias[i] / potential) / count;
        my += std::log(capacitance[i]) / count;
    }
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < bias.size(); ++i) {
        const double x = std::log1p(-bias[i] / potential) - mx, y = std::log(capacitance[i]) - my;
        sxx += x * x;
        sxy += x * y;
    }
    // Needs at least two different biases, since sxx is zero otherwise.
    const double slope = sxy / sxx;  // −M
    // The intercept at x = 0 is the value at V = 0, hence CJO. The error stays 0 until the
    // residuals below are known.
    DepletionCapacitanceFit fit{std::exp(my - slope * mx), potential, -slope, 0.0};
    squares = 0;
    for (std::size_t i = 0; i < bias.size(); ++i) {
        const double r = std::log(capacitance[i]) - std::log(DepletionCapacitanceAt(fit, bias[i]));
        squares += r * r;
    }
    fit.RmsError = std::sqrt(squares / count);
    return fit;
}

}  // namespace

DepletionCapacitanceFit FitDepletionCapacitance(const std::vector<double>& bias, const std::vector<double>& capacitance)
{
    if (bias.size() < 3 || capacitance.size() != bias.size())
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "空乏層容量の当てはめには 3 点以上が要ります"), {});
    // Written as !(c > 0) so that NaN is refused too.
    for (const double c : capacitance)
        if (!(c > 0)) throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "空乏層容量が正ではないため当てはめられません"), {});
    const double highest = *std::max_element(bias.begin(), bias.end());
    // VJ > 0 and above every bias: ln(1 − V/VJ) must exist at each.
    double low = std::fmax(highest, 0.0) + 1e-3, high = std::fmax(highest, 0.0) + 5.0;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double a = high - golden * (high - low), b = low + golden * (high - low);
    double fa = 0, fb = 0;
    LineAt(bias, capacitance, a, fa);
    LineAt(bias, capacitance, b, fb);
    // Each pass keeps 0.618 of the bracket, so the 4.999 V start falls below 1e-9 V after 47
    // passes, well inside the cap of 100.
    for (int i = 0; i < 100 && high - low > 1e-9; ++i) {
        // The minimum is taken to lie below b. The old a lands exactly on the new b, so its sum is
        // reused and one new line fit per pass is enough.
        if (fa < fb) {
            high = b;
            b = a;
            fb = fa;
            a = high - golden * (high - low);
            LineAt(bias, capacitance, a, fa);
        } else {
            low = a;
            a = b;
            fa = fb;
            b = low + golden * (high - low);
            LineAt(bias, capacitance, b, fb);
        }
    }
    double squares = 0;
    return LineAt(bias, capacitance, 0.5 * (low + high), squares);
}

// With CJO = 100 pF, VJ = 0.8 V and M = 0.5, a bias of −2.4 V gives 100 / √4 = 50 pF.
double DepletionCapacitanceAt(const DepletionCapacitanceFit& fit, double bias)
{
    return fit.ZeroBiasCapacitance / std::pow(1 - bias / fit.JunctionPotential, fit.GradingCoefficient);
}
