#include "IdealSmallSignal.h"

#include "CurrentVoltage.h"
#include "JunctionQuantities.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace physics {
namespace {

// The two sides' minority-carrier slopes dI/dV (S) and lifetimes (s).
struct MinoritySides {
    double HoleConductance, HoleLifetime;
    double ElectronConductance, ElectronLifetime;
};

MinoritySides SidesOf(const MaterialConstants& c, const JunctionParameters& p, double bias)
{
    const double vt = ThermalVoltage(c);
    // exp(V/Vt) = 1 + the bias factor: dI/dV = Is·exp(V/Vt)/Vt.
    const double slope = (BiasFactor(c, bias) + 1) * JunctionChargeTerm(c, p) / vt;
    return {slope * HoleDiffusionTerm(c, p),
            c.HoleDiffusionLength * c.HoleDiffusionLength / c.HoleDiffusionCoefficient,
            slope * ElectronDiffusionTerm(c, p),
            c.ElectronDiffusionLength * c.ElectronDiffusionLength / c.ElectronDiffusionCoefficient};
}

}  // namespace

IdealAdmittance LongDiodeAdmittance(const MaterialConstants& c, const JunctionParameters& parameters, double bias,
                                    double frequency)
{
    const MinoritySides s = SidesOf(c, parameters, bias);
    const double omega = 2 * std::numbers::pi * frequency;
    const std::complex<double> j(0.0, 1.0);
    const std::complex<double> minority = s.HoleConductance * std::sqrt(1.0 + j * omega * s.HoleLifetime) +
                                          s.ElectronConductance * std::sqrt(1.0 + j * omega * s.ElectronLifetime);
    return {minority.real(), minority.imag() / omega + DepletionCapacitance(c, parameters, bias)};
}

double DepletionCapacitance(const MaterialConstants& c, const JunctionParameters& parameters, double bias)
{
    return JunctionCapacitanceAt(c, parameters, bias);
}

double DiffusionCapacitance(const MaterialConstants& c, const JunctionParameters& parameters, double bias)
{
    const MinoritySides s = SidesOf(c, parameters, bias);
    return (s.HoleLifetime * s.HoleConductance + s.ElectronLifetime * s.ElectronConductance) / 2;
}

}  // namespace physics
