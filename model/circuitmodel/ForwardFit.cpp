#include "ForwardFit.h"

#include "BandwellError.h"
#include "DriftDiffusionSweep.h"

#include <cmath>
#include <limits>

namespace {

// The ideal diode's current with the −1 taken off: J = I/(1 − exp(−V/Vt)).
double WithoutReverse(double thermalVoltage, double bias, double current)
{
    return current / -std::expm1(-bias / thermalVoltage);
}

struct Line {
    double Intercept;
    double Slope;
};

// The least-squares line y = a + b·x over [first, last].
Line LeastSquares(const std::vector<double>& x, const std::vector<double>& y, int first, int last)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double count = last - first + 1;
    for (int i = first; i <= last; ++i) {
        sx += x[i];
        sy += y[i];
    }
    const double mx = sx / count, my = sy / count;
    for (int i = first; i <= last; ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    const double slope = sxy / sxx;
    return {my - slope * mx, slope};
}

// The two exponentials at the junction voltage Vd, A.
double JunctionCurrent(const ForwardFit& fit, double thermalVoltage, double junctionVoltage)
{
    return fit.SaturationCurrent * std::expm1(junctionVoltage / (fit.EmissionCoefficient * thermalVoltage)) +
           fit.RecombinationCurrent * std::expm1(junctionVoltage / (fit.RecombinationEmission * thermalVoltage));
}

// Vd with JunctionCurrent(Vd) = I (I > 0), by bisection between 0 and a
// voltage above it.
double JunctionVoltageFor(const ForwardFit& fit, double thermalVoltage, double current)
{
    double low = 0.0, high = fit.EmissionCoefficient * thermalVoltage * std::log1p(current / fit.SaturationCurrent);
    for (int i = 0; i < 200 && high - low > 1e-15; ++i) {
        const double middle = 0.5 * (low + high);
        (JunctionCurrent(fit, thermalVoltage, middle) < current ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

}  // namespace

ForwardFit FitForwardCurrent(const std::vector<double>& bias, const std::vector<double>& current,
                             double thermalVoltage, double highInjectionBias)
{
    const int count = static_cast<int>(bias.size());
    std::vector<double> logCurrent(bias.size(), std::numeric_limits<double>::quiet_NaN());
    for (int i = 0; i < count; ++i)
        if (bias[i] > 0 && current[i] > 0) logCurrent[i] = std::log(WithoutReverse(thermalVoltage, bias[i], current[i]));
    // The local ideality of each interval, NaN where it has no meaning.
    std::vector<double> ideality(bias.size(), std::numeric_limits<double>::quiet_NaN());
    for (int i = 0; i + 1 < count; ++i)
        ideality[i] = LocalIdealityFactor(thermalVoltage, bias[i], current[i], bias[i + 1], current[i + 1]);

    const double decades = 3 * std::log(10.0);
    struct Window {
        int first = -1, last = -1;
        double spread = INFINITY;
        bool diffusion = false;  // every local factor below 1.5
    };
    // The stretches of three decades below `limit`, each with the spread of
    // its local ideality factors.
    const auto stretches = [&](double limit) {
        std::vector<Window> found;
        for (int first = 0; first < count; ++first) {
            if (std::isnan(logCurrent[first])) continue;
            int last = first;
            while (last + 1 < count && bias[last + 1] <= limit && !std::isnan(logCurrent[last + 1]) &&
                   logCurrent[last] - logCurrent[first] < decades)
                ++last;
            if (logCurrent[last] - logCurrent[first] < decades) continue;
            double low = INFINITY, high = -INFINITY;
            for (int i = first; i < last; ++i) {
                low = std::fmin(low, ideality[i]);
                high = std::fmax(high, ideality[i]);
            }
            found.push_back({first, last, high - low, high < 1.5});
        }
        return found;
    };
    // Below high injection; where no stretch there spans three decades (a
    // junction near intrinsic, injecting highly from the first volts), over
    // the whole sweep.
    std::vector<Window> windows = stretches(highInjectionBias);
    if (windows.empty()) windows = stretches(INFINITY);
    // Not three decades anywhere (a junction near intrinsic, whose current
    // the neutral regions' resistance holds from the first volts): the
    // whole forward sweep.
    if (windows.empty()) {
        int first = 0;
        while (first < count && std::isnan(logCurrent[first])) ++first;
        if (count - first >= 3) windows.push_back({first, count - 1, 0.0, false});
    }
    // The flattest, or the highest of those flat to within 0.005 of it: the
    // junction's ideal current often runs straight over more than three
    // decades, and the upper end is where the card is used and where RS and
    // TT are read.
    bool anyDiffusion = false;
    double flattest = INFINITY;
    for (const Window& w : windows) anyDiffusion = anyDiffusion || w.diffusion;
    for (const Window& w : windows)
        if (w.diffusion || !anyDiffusion) flattest = std::fmin(flattest, w.spread);
    Window region;
    for (const Window& w : windows)
        if ((w.diffusion || !anyDiffusion) && w.spread <= flattest + 0.005) region = w;
    if (region.first < 0 || region.last - region.first < 2)
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "順方向電流の点が 3 つに満たないため、IS と N を求められません"), {});

    ForwardFit fit;
    fit.First = region.first;
    fit.Last = region.last;
    fit.LowBias = bias[region.first];
    fit.HighBias = bias[region.last];
    fit.AboveHighInjection = bias[region.last] > highInjectionBias;
    fit.Decades = (logCurrent[region.last] - logCurrent[region.first]) / std::log(10.0);
    // ln J = ln IS + V/(N·Vt) over the region, then the recombination
    // current from what that line leaves below it, where that is a tenth of
    // the current or more; then the line again with the recombination part
    // taken off the region's currents, and so on: eight passes settle the
    // two where they overlap at the region's lower end.
    std::vector<double> diffusionLog = logCurrent;
    for (int pass = 0; pass < 8; ++pass) {
        for (int i = region.first; i <= region.last; ++i) {
            const double recombination =
                fit.RecombinationCurrent * std::expm1(bias[i] / (fit.RecombinationEmission * thermalVoltage));
            diffusionLog[i] = std::log(WithoutReverse(thermalVoltage, bias[i], current[i] - recombination));
        }
        const Line ideal = LeastSquares(bias, diffusionLog, region.first, region.last);
        fit.SaturationCurrent = std::exp(ideal.Intercept);
        fit.EmissionCoefficient = 1.0 / (ideal.Slope * thermalVoltage);

        const double emission = fit.RecombinationEmission;
        std::vector<double> rest(bias.size(), std::numeric_limits<double>::quiet_NaN());
        int restFirst = -1, restLast = -1;
        for (int i = 0; i < region.first; ++i) {
            if (std::isnan(logCurrent[i]) || bias[i] < 2 * thermalVoltage) continue;
            const double diffusionPart = fit.SaturationCurrent * std::expm1(bias[i] / (fit.EmissionCoefficient * thermalVoltage));
            const double left = current[i] - diffusionPart;
            if (!(left > 0.1 * current[i])) continue;
            // The −1 of the recombination current with the NR of the pass before.
            rest[i] = std::log(left / -std::expm1(-bias[i] / (emission * thermalVoltage)));
            if (restFirst < 0) restFirst = i;
            restLast = i;
        }
        int restPoints = 0;
        for (int i = restFirst; restFirst >= 0 && i <= restLast; ++i) restPoints += std::isnan(rest[i]) ? 0 : 1;
        fit.RecombinationCurrent = 0.0;
        fit.RecombinationEmission = 2.0;
        if (restPoints >= 3 && restPoints == restLast - restFirst + 1) {
            const Line recombination = LeastSquares(bias, rest, restFirst, restLast);
            fit.RecombinationCurrent = std::exp(recombination.Intercept);
            fit.RecombinationEmission = 1.0 / (recombination.Slope * thermalVoltage);
        }
    }

    // RS = Σ ΔV·I / Σ I² over the points above the region, ΔV = V − Vd(I).
    double sum = 0.0, squares = 0.0;
    for (int i = region.last + 1; i < count; ++i) {
        if (!(current[i] > 0)) continue;
        const double excess = bias[i] - JunctionVoltageFor(fit, thermalVoltage, current[i]);
        sum += excess * current[i];
        squares += current[i] * current[i];
    }
    if (squares > 0 && sum > 0) fit.SeriesResistance = sum / squares;
    return fit;
}

double ForwardFitCurrent(const ForwardFit& fit, double thermalVoltage, double bias)
{
    // V − Vd − RS·I(Vd) falls as Vd rises: bisection on Vd in [min(V, 0), V].
    double low = std::fmin(bias, 0.0) - 1.0, high = std::fmax(bias, 0.0);
    for (int i = 0; i < 200; ++i) {
        const double middle = 0.5 * (low + high);
        const double left = bias - middle - fit.SeriesResistance * JunctionCurrent(fit, thermalVoltage, middle);
        (left > 0 ? low : high) = middle;
    }
    return JunctionCurrent(fit, thermalVoltage, 0.5 * (low + high));
}
