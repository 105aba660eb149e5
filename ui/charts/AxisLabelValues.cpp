#include "charts/AxisLabelValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Exponents of the powers of ten that a double holds as normal numbers.
constexpr int SmallestExponent = -307;
constexpr int LargestExponent = 308;

double PowerOfTen(int exponent)
{
    return DecimalToDouble(1, exponent);
}

// The smallest k with 10^k >= value (value > 0).
int SmallestPowerAtLeast(double value)
{
    int k = std::clamp(static_cast<int>(std::ceil(std::log10(value))), SmallestExponent, LargestExponent);
    while (k > SmallestExponent && PowerOfTen(k - 1) >= value) --k;
    while (k < LargestExponent && PowerOfTen(k) < value) ++k;
    return k;
}

// The largest k with 10^k <= value (value > 0).
int LargestPowerAtMost(double value)
{
    int k = std::clamp(static_cast<int>(std::floor(std::log10(value))), SmallestExponent, LargestExponent);
    while (k < LargestExponent && PowerOfTen(k + 1) <= value) ++k;
    while (k > SmallestExponent && PowerOfTen(k) > value) --k;
    return k;
}

// ---- Linear axes -------------------------------------------------------------

// The rung whose mantissa is nearest to the mantissa of `wanted` (> 0), as
// QCustomPlot's readable steps pick it.
Rung NearestRung(double wanted, bool withTwoAndAHalf)
{
    const int n = static_cast<int>(std::floor(std::log10(wanted)));
    const double mantissa = wanted / std::pow(10.0, n);
    struct Choice {
        double Mantissa;
        Rung Step;
    };
    const Choice choices[] = {{1.0, {1, n}}, {2.0, {2, n}}, {2.5, {25, n - 1}}, {5.0, {5, n}}, {10.0, {1, n + 1}}};
    const Choice* best = &choices[0];
    for (const Choice& choice : choices) {
        if (!withTwoAndAHalf && choice.Step.Units == 25) continue;
        if (std::fabs(choice.Mantissa - mantissa) < std::fabs(best->Mantissa - mantissa)) best = &choice;
    }
    return best->Step;
}

// Whether the pattern writes units × 10^exponent exactly.
bool WrittenExactly(long long units, int exponent, AxisLabelPattern pattern)
{
    if (units == 0) return true;
    while (units % 10 == 0) {
        units /= 10;
        ++exponent;
    }
    if (pattern == AxisLabelPattern::Scientific) return std::llabs(units) < 100;
    return exponent >= -3;
}

// Labels beyond these counts or multiples mean the step is far too small for
// the range (or the range far from 0 for its size): the next rung is tried.
constexpr double MostLabelsTried = 10000.0;
constexpr double LargestMultiple = 1e15;
constexpr int MostRungsTried = 2000;

}  // namespace

LinearLabels LinearLabelValues(double lower, double upper, double wantedStep, double smallestStep,
                               AxisLabelPattern pattern)
{
    if (!std::isfinite(lower) || !std::isfinite(upper) || lower > upper || !std::isfinite(wantedStep) ||
        !(wantedStep > 0.0))
        return {};
    const bool withTwoAndAHalf = pattern != AxisLabelPattern::Scientific;
    Rung rung = NearestRung(wantedStep, withTwoAndAHalf);
    for (int tried = 0; tried < MostRungsTried; ++tried, rung = NextRung(rung, withTwoAndAHalf)) {
        const double step = DecimalToDouble(rung.Units, rung.Exponent);
        if (!(step > 0.0) || !std::isfinite(step) || step < smallestStep * (1.0 - 1e-12)) continue;
        const double first = std::floor(lower / step);
        const double last = std::ceil(upper / step);
        if (!(last - first <= MostLabelsTried && std::fabs(first) <= LargestMultiple && std::fabs(last) <= LargestMultiple))
            continue;
        LinearLabels labels;
        labels.Step = step;
        bool exact = true;
        for (auto k = static_cast<long long>(first); k <= static_cast<long long>(last) && exact; ++k) {
            const double value = DecimalToDouble(k * rung.Units, rung.Exponent);
            if (value >= lower && value <= upper) exact = WrittenExactly(k * rung.Units, rung.Exponent, pattern);
            labels.Values.push_back(value);
        }
        if (exact) return labels;
    }
    return {};
}

namespace {

// ---- Logarithmic axes ------------------------------------------------------

// Mantissas in tenths (10 = 1.0, 95 = 9.5), coarsest set first.
std::vector<int> MantissaSet(int level)
{
    std::vector<int> set;
    switch (level) {
    case 0: return {10, 20, 50};
    case 1:
        for (int m = 10; m <= 90; m += 10) set.push_back(m);
        return set;
    case 2:
        for (int m = 10; m <= 95; m += 5) set.push_back(m);
        return set;
    default:
        for (int m = 10; m <= 99; ++m) set.push_back(m);
        return set;
    }
}
constexpr int MantissaSetCount = 4;

// A narrow range shows at most this many labels, and no two neighbours closer
// than half the spacing that many evenly spread labels would have.
constexpr int MostNarrowLabels = 6;

std::vector<double> ValuesInRange(double lower, double upper, const std::vector<int>& mantissas)
{
    std::vector<double> values;
    for (int k = LargestPowerAtMost(lower); k <= LargestPowerAtMost(upper); ++k)
        for (int m : mantissas) {
            const double value = DecimalToDouble(m, k - 1);
            if (value >= lower && value <= upper) values.push_back(value);
        }
    return values;
}

bool KeptApart(const std::vector<double>& labels, double lower, double upper)
{
    if (labels.size() > static_cast<std::size_t>(MostNarrowLabels)) return false;
    const double closest = std::log10(upper / lower) / (2.0 * MostNarrowLabels);
    for (std::size_t i = 1; i < labels.size(); ++i)
        if (std::log10(labels[i] / labels[i - 1]) < closest) return false;
    return true;
}

}  // namespace

LogLabels LogLabelValues(double lower, double upper)
{
    LogLabels result;
    if (!std::isfinite(lower) || !std::isfinite(upper) || !(lower > 0.0) || !(upper > lower)) return result;

    const int first = SmallestPowerAtLeast(lower);
    const int last = LargestPowerAtMost(upper);
    if (last > first) {
        for (int k = first; k <= last; ++k) result.Labels.push_back(PowerOfTen(k));
        for (int k = std::max(first - 1, SmallestExponent); k <= last; ++k)
            for (int m = 2; m <= 9; ++m) {
                const double value = DecimalToDouble(m, k);
                if (value >= lower && value <= upper) result.SubTicks.push_back(value);
            }
        return result;
    }

    int level = 0;
    result.Labels = ValuesInRange(lower, upper, MantissaSet(0));
    for (int finer = 1; finer < MantissaSetCount; ++finer) {
        std::vector<double> labels = ValuesInRange(lower, upper, MantissaSet(finer));
        if (!KeptApart(labels, lower, upper)) break;
        level = finer;
        result.Labels = std::move(labels);
    }
    if (level == 0) {
        for (double value : ValuesInRange(lower, upper, MantissaSet(1)))
            if (!std::binary_search(result.Labels.begin(), result.Labels.end(), value)) result.SubTicks.push_back(value);
    }
    return result;
}

namespace {

// 1, 2, 5, 10, 20, 50, … decades; the rung after `step`.
int NextDecadeStep(int step)
{
    int power = 1;
    while (power * 10 <= step) power *= 10;
    const int mantissa = step / power;
    return mantissa == 1 ? 2 * power : mantissa == 2 ? 5 * power : 10 * power;
}

// Beyond this step every label would be far apart on any axis the window draws.
constexpr int LargestDecadeStep = 1000;

}  // namespace

LogThinning LogThinningFor(double lower, double upper, const LogLabelRoom& room)
{
    if (!(room.AxisPixels > 0.0) || !(room.LabelPixels > 0.0) || !std::isfinite(lower) || !std::isfinite(upper) ||
        !(lower > 0.0) || !(upper > lower))
        return {};
    // A range of one power or none is labelled at mantissas, not decades.
    if (LargestPowerAtMost(upper) <= SmallestPowerAtLeast(lower)) return {};
    const double decadePixels = room.AxisPixels / std::log10(upper / lower);
    LogThinning thinning;
    while (thinning.LabelDecades * decadePixels < room.LabelPixels && thinning.LabelDecades < LargestDecadeStep)
        thinning.LabelDecades = NextDecadeStep(thinning.LabelDecades);
    if (thinning.LabelDecades == 1) return thinning;
    for (int s = 1; s < thinning.LabelDecades && thinning.SubTickDecades == 0; s = NextDecadeStep(s))
        if (thinning.LabelDecades % s == 0 && s * decadePixels >= LeastSubTickPixels) thinning.SubTickDecades = s;
    return thinning;
}

LogLabels LogLabelValues(double lower, double upper, const LogThinning& thinning)
{
    if (thinning.LabelDecades <= 1 || !std::isfinite(lower) || !std::isfinite(upper) || !(lower > 0.0) ||
        !(upper > lower))
        return LogLabelValues(lower, upper);
    LogLabels thinned;
    for (int k = SmallestPowerAtLeast(lower); k <= LargestPowerAtMost(upper); ++k) {
        if (k % thinning.LabelDecades == 0)
            thinned.Labels.push_back(PowerOfTen(k));
        else if (thinning.SubTickDecades != 0 && k % thinning.SubTickDecades == 0)
            thinned.SubTicks.push_back(PowerOfTen(k));
    }
    return thinned;
}
