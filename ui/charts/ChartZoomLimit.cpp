#include "ChartZoomLimit.h"

#include <algorithm>
#include <cmath>

namespace {

// The range of half-width `half` around `centre`: in value on a linear axis,
// in log10 of the value on a logarithmic one.
QCPRange RangeAround(bool logarithmic, double centre, double half)
{
    if (logarithmic) return QCPRange(std::pow(10.0, centre - half), std::pow(10.0, centre + half));
    return QCPRange(centre - half, centre + half);
}

// Doubling the half-width this often covers any range a double can hold.
constexpr int MostDoublings = 2100;
constexpr int Bisections = 60;

}  // namespace

bool RangeLabelledReadably(QCPAxis& axis, const QCPRange& range)
{
    if (!QCPRange::validRange(range)) return false;
    if (axis.scaleType() == QCPAxis::stLogarithmic && !(range.lower > 0)) return false;
    QVector<double> ticks;
    QVector<QString> labels;
    axis.ticker()->generate(range, QLocale::c(), QLatin1Char('g'), 6, ticks, nullptr, &labels);
    if (labels.size() < 2) return false;
    for (qsizetype i = 1; i < labels.size(); ++i)
        if (labels[i] == labels[i - 1]) return false;
    return true;
}

QCPRange LimitZoomRange(QCPAxis& axis, const QCPRange& wanted, const QCPRange& fallback)
{
    if (RangeLabelledReadably(axis, wanted)) return wanted;
    const bool logarithmic = axis.scaleType() == QCPAxis::stLogarithmic;
    if (logarithmic && !(wanted.lower > 0)) return fallback;
    const double low = logarithmic ? std::log10(wanted.lower) : wanted.lower;
    const double high = logarithmic ? std::log10(wanted.upper) : wanted.upper;
    const double centre = (low + high) / 2;

    // Double the half-width until the labels are readable, then halve the
    // interval between the last too small and the first readable width.
    double small = (high - low) / 2;
    if (!(small > 0)) small = std::max(std::fabs(centre), 1.0) * 1e-12;
    double large = small;
    int doublings = 0;
    do {
        small = large;
        large *= 2;
        if (++doublings > MostDoublings || !std::isfinite(large)) return fallback;
    } while (!RangeLabelledReadably(axis, RangeAround(logarithmic, centre, large)));
    for (int i = 0; i < Bisections && large - small > large * 0.01; ++i) {
        const double middle = (small + large) / 2;
        if (RangeLabelledReadably(axis, RangeAround(logarithmic, centre, middle)))
            large = middle;
        else
            small = middle;
    }
    return RangeAround(logarithmic, centre, large);
}
