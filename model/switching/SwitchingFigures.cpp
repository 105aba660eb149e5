/*
 * Reduces the samples of a transient to its times, currents and charges, and computes the ideal
 * long-base diode's values to set beside them. FiguresOf depends on its order: the reverse current
 * and storage time come first because they give the fall time its level and starting point, and
 * Kingston's formula follows with the currents measured from the run.
 */
#include "SwitchingFigures.h"

#include "BandwellError.h"
#include "Translatable.h"

#include <cmath>

namespace {

// The first time after `from` at which value(sample) falls to `level` (linear
// between the samples around it); NaN when it never does.
template <class Value>
double FirstFall(const std::vector<TransientSample>& samples, double from, double level, Value value)
{
    for (std::size_t k = 1; k < samples.size(); ++k) {
        const TransientSample &a = samples[k - 1], &b = samples[k];
        if (b.Time <= from) continue;
        const double va = value(a), vb = value(b);
        if (vb > level) continue;
        // An interval that began before `from`, or already at the level, gives its later sample's
        // time without interpolation. Past this test va > level >= vb, so the division below is
        // never by zero.
        if (a.Time < from || va <= level) return std::max(from, b.Time);
        // A fall from 1 to -1 between t = 2 and t = 4 meets level 0 at 2 + 2 * 1 / 2 = 3.
        return a.Time + (b.Time - a.Time) * (va - level) / (va - vb);
    }
    return NAN;
}

double LifetimeOf(const MaterialConstants& c, bool holes)
{
    // τ = L²/D, as the solver recombines with.
    return holes ? c.HoleDiffusionLength * c.HoleDiffusionLength / c.HoleDiffusionCoefficient
                 : c.ElectronDiffusionLength * c.ElectronDiffusionLength / c.ElectronDiffusionCoefficient;
}

}  // namespace

double KingstonStorageTime(double lifetime, double forward, double reverse)
{
    // erf(√x) rises from 0 to 1 with x: bisection on x = t_s/τ.
    const double target = forward / (forward + reverse);
    // The upper bound doubles until it encloses the root: for a target of 0.9, erf(1) = 0.843 is
    // too low and erf(√2) = 0.954 is enough, so high stops at 2.
    double low = 0.0, high = 1.0;
    while (std::erf(std::sqrt(high)) < target) high *= 2;
    for (int k = 0; k < 200 && high - low > 1e-15 * high; ++k) {
        const double mid = (low + high) / 2;
        (std::erf(std::sqrt(mid)) < target ? low : high) = mid;
    }
    return (low + high) / 2 * lifetime;
}

ChargeControlPoint ChargeControlAt(double time, double lifetime, double forward, double reverse)
{
    if (time < 0) return {lifetime * forward, forward};
    // At t = 0 this equals τ·I_F, so the charge joins the line above without a jump. With I_F =
    // 2·I_R it reaches zero at τ·ln 3, about 1.10 τ.
    const double charge = lifetime * (forward + reverse) * std::exp(-time / lifetime) - lifetime * reverse;
    return charge > 0 ? ChargeControlPoint{charge, -reverse} : ChargeControlPoint{0.0, 0.0};
}

SwitchingFigures FiguresOf(const TransientRun& run, const DriftDiffusionInputs& inputs)
{
    if (run.Samples.empty()) throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "過渡解析: 時間刻みがありません"));
    SwitchingFigures f;
    const TransientSample& start = run.Samples.front();
    f.ForwardCurrent = std::fabs(start.Current);
    // The reverse current once the source has stepped: the first sample
    // after the rise, while the store still holds the junction forward.
    for (const TransientSample& s : run.Samples)
        if (s.Time >= run.RiseTime / 2) {
            f.ReverseCurrent = std::fabs(s.Current);
            break;
        }
    f.StorageTime = FirstFall(run.Samples, 0.0, 0.0, [](const TransientSample& s) { return s.JunctionVoltage; });
    if (std::isnan(f.StorageTime)) throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "過渡解析: 接合電圧が 0 V を横切りませんでした"));
    // FirstFall returns a time from the switch, hence the subtraction; a NaN passes through it to
    // the check below.
    f.FallTime = FirstFall(run.Samples, f.StorageTime, 0.1 * f.ReverseCurrent,
                           [](const TransientSample& s) { return std::fabs(s.Current); }) -
                 f.StorageTime;
    if (std::isnan(f.FallTime)) throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "過渡解析: 電流が逆回復しませんでした"));
    f.RecoveryTime = f.StorageTime + f.FallTime;

    const MaterialConstants& c = inputs.Constants;
    f.StoredCharge = start.StoredCharge;
    f.ChargeControlCharge = LifetimeOf(c, true) * start.HoleCurrentAtEdge +
                            LifetimeOf(c, false) * start.ElectronCurrentAtEdge;
    // The lighter n side stores holes, the lighter p side electrons; equal dopings take the holes'
    // lifetime.
    f.Lifetime = LifetimeOf(c, inputs.DonorDensity <= inputs.AcceptorDensity);
    f.KingstonStorageTime = KingstonStorageTime(f.Lifetime, f.ForwardCurrent, f.ReverseCurrent);
    return f;
}
