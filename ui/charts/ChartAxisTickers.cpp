#include "ChartAxisTickers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Exponents of the powers of ten that a double holds as normal numbers.
constexpr int SmallestExponent = -307;
constexpr int LargestExponent = 308;

// The smallest k with 10^k >= value (value > 0).
int SmallestPowerAtLeast(double value)
{
    int k = std::clamp(static_cast<int>(std::ceil(std::log10(value))), SmallestExponent, LargestExponent);
    while (k > SmallestExponent && LogPatternAxisTicker::PowerOfTen(k - 1) >= value) --k;
    while (k < LargestExponent && LogPatternAxisTicker::PowerOfTen(k) < value) ++k;
    return k;
}

// The largest k with 10^k <= value (value > 0).
int LargestPowerAtMost(double value)
{
    int k = std::clamp(static_cast<int>(std::floor(std::log10(value))), SmallestExponent, LargestExponent);
    while (k < LargestExponent && LogPatternAxisTicker::PowerOfTen(k + 1) <= value) ++k;
    while (k > SmallestExponent && LogPatternAxisTicker::PowerOfTen(k) > value) --k;
    return k;
}

}  // namespace

PatternAxisTicker::PatternAxisTicker(AxisLabelPattern pattern, double smallestStep)
    : pattern_(pattern), smallestStep_(smallestStep)
{
}

double PatternAxisTicker::getTickStep(const QCPRange& range)
{
    return std::max(QCPAxisTicker::getTickStep(range), smallestStep_);
}

QString PatternAxisTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return QString::fromStdString(FormatAxisLabel(tick, pattern_));
}

LogPatternAxisTicker::LogPatternAxisTicker(AxisLabelPattern pattern) : pattern_(pattern)
{
    setLogBase(10.0);
    setSubTickCount(8);
}

double LogPatternAxisTicker::PowerOfTen(int exponent)
{
    const std::string text = "1e" + std::to_string(exponent);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

QVector<double> LogPatternAxisTicker::createTickVector(double tickStep, const QCPRange& range)
{
    if (range.lower > 0 && range.upper > 0 && std::isfinite(range.lower) && std::isfinite(range.upper)) {
        const int first = SmallestPowerAtLeast(range.lower);
        const int last = LargestPowerAtMost(range.upper);
        if (last > first) {
            // One tick beyond each end, for the sub-ticks of the outer decades;
            // QCustomPlot trims the ticks to the range afterwards.
            QVector<double> ticks;
            for (int k = std::max(first - 1, SmallestExponent); k <= std::min(last + 1, LargestExponent); ++k)
                ticks.append(PowerOfTen(k));
            return ticks;
        }
    }
    return QCPAxisTickerLog::createTickVector(tickStep, range);
}

QString LogPatternAxisTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return QString::fromStdString(FormatAxisLabel(tick, pattern_));
}
