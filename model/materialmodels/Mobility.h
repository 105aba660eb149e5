#pragma once

#include "Conditions.h"
#include "DopantRecords.h"

// Carrier mobilities from the doping, the temperature and the field, SI
// units (densities m^-3, mobilities m²/(V·s), fields V/m, velocities m/s).

namespace materialmodels {

enum class Carrier { Electron, Hole };

// The low-field mobility of a carrier where the ionised impurities have the
// total density `impurities` (m^-3), at temperature T (K):
//   silicon            Masetti et al., with its lattice term's temperature law;
//   germanium          the Caughey–Thomas form of Palankovski and Quay;
//   gallium arsenide   the Caughey–Thomas form of Sotoodeh et al.
// For silicon the electrons take Masetti's arsenic set when `donor` is
// arsenic and the phosphorus set otherwise; the holes take the boron set.
double DopingMobility(Material material, Carrier carrier, Dopant donor, double impurities, double temperature);

// Velocity saturation in Caughey and Thomas' form,
//   µ(F) = µ0 / (1 + x)^(1/β),  x = (µ0·F/vsat)^β = (F/Fc)^β,  Fc = vsat/µ0,
// as the factor µ/µ0 from ln(F/Fc), with its slope d ln(µ/µ0)/d ln F =
// −x/(1 + x). Where x < 1E-2 (low fields) the binomial series to x⁴ stands in
// for the powers, leaving out less than 1E-10 of the factor.
struct SaturationFactor {
    double Factor;
    double LogSlope;
};
SaturationFactor VelocitySaturationFactor(double logFieldRatio, double beta);

// Whether velocity saturation has parameters for the material (silicon:
// Jacoboni et al.'s vsat(T) and β(T)).
bool HasFieldMobility(Material material);
// Its parameters at T (K): vsat (m/s) and β.
struct VelocitySaturation {
    double Velocity;
    double Beta;
};
VelocitySaturation VelocitySaturationOf(Material material, Carrier carrier, double temperature);

}  // namespace materialmodels
