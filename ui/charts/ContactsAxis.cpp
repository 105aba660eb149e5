#include "charts/ContactsAxis.h"

#include "NumberText.h"

#include <qcustomplot.h>

#include <cmath>

namespace contacts_axis {

double Coordinate(double micrometres) { return std::asinh(micrometres / Scale); }

double Micrometres(double coordinate) { return std::sinh(coordinate) * Scale; }

namespace {

// The candidates from the junction outwards: 0, then 1, 2, 5 × 10^n µm each
// side, up to 10^5 µm (longer than the longest side).
class AsinhTicker : public QCPAxisTicker {
public:
    void generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override
    {
        ticks.clear();
        if (subTicks) subTicks->clear();
        if (tickLabels) tickLabels->clear();
        const double room = range.size() / 10;
        // A tick at an end of the range (a contact) counts as inside.
        const QCPRange within(range.lower - 1e-9 * range.size(), range.upper + 1e-9 * range.size());
        QVector<double> candidates{0.0};
        for (int exponent = -2; exponent <= 5; ++exponent)
            for (double mantissa : {1.0, 2.0, 5.0}) {
                const double x = mantissa * std::pow(10.0, exponent);
                candidates << x << -x;
            }
        std::sort(candidates.begin(), candidates.end(),
                  [](double a, double b) { return std::fabs(a) < std::fabs(b) || (std::fabs(a) == std::fabs(b) && a < b); });
        // The ends first (the contacts, at home), each rounded to two digits
        // (towards the junction where that lies outside); then nearest the
        // junction first, each kept where it leaves room to those kept.
        QVector<double> kept;
        for (double end : {range.lower, range.upper}) {
            const double x = Micrometres(end);
            if (x == 0) continue;
            const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 1);
            const double nearest = std::round(x / unit) * unit;
            const double rounded = within.contains(Coordinate(nearest)) ? nearest : std::trunc(x / unit) * unit;
            if (within.contains(Coordinate(rounded))) kept << rounded;
        }
        for (double x : candidates) {
            const double at = Coordinate(x);
            if (!within.contains(at)) continue;
            const bool crowded = std::any_of(kept.begin(), kept.end(), [&](double k) { return std::fabs(Coordinate(k) - at) < room; });
            if (!crowded) kept << x;
        }
        std::sort(kept.begin(), kept.end());
        for (double x : kept) {
            ticks << Coordinate(x);
            if (tickLabels) *tickLabels << QString::fromStdString(FormatNumberText(x));
        }
    }
};

}  // namespace

QSharedPointer<QCPAxisTicker> Ticker() { return QSharedPointer<AsinhTicker>::create(); }

}  // namespace contacts_axis
