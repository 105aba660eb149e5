#pragma once

#include "DriftDiffusionInputs.h"
#include "Illumination.h"
#include "Material.h"

#include <gtest/gtest.h>

#include <cmath>

// Silicon at 300 K as the window computes it; densities in cm^-3, lengths in µm, area 1 mm².
inline DriftDiffusionInputs Cell(double donorCm3, double acceptorCm3, double lengthPUm, double lengthNUm)
{
    DriftDiffusionInputs in = LongJunction(ConstantsFor({}), donorCm3 * 1e6, acceptorCm3 * 1e6, 1e-6);
    in.LengthP = lengthPUm * 1e-6;
    in.LengthN = lengthNUm * 1e-6;
    return in;
}

// A 0.3 µm p emitter (1E18) on a 200 µm n base (1E16).
inline DriftDiffusionInputs PEmitterCell() { return Cell(1e16, 1e18, 0.3, 200); }

// Recombination in the bulk made negligible: diffusion lengths of 1 m.
inline DriftDiffusionInputs WithoutBulkRecombination(DriftDiffusionInputs in)
{
    in.Constants.ElectronDiffusionLength = in.Constants.HoleDiffusionLength = 1.0;
    return in;
}

inline Illumination Sun(double suns = 1.0, LitSide side = LitSide::P, double reflectance = 0.0)
{
    Illumination light;
    light.Suns = suns;
    light.Side = side;
    light.Reflectance = reflectance;
    return light;
}

inline Illumination Monochromatic(double nanometres, double power, LitSide side = LitSide::P, double reflectance = 0.0)
{
    Illumination light;
    light.Spectrum = LightSpectrum::Monochromatic;
    light.Wavelength = nanometres * 1e-9;
    light.Power = power;
    light.Side = side;
    light.Reflectance = reflectance;
    return light;
}

// q·A·Σ Φ·(1 − R)·(1 − exp(−α·W)): every photon absorbed in the device
// gives one electron of current.
inline double AbsorbedCurrent(const DriftDiffusionInputs& in, const Illumination& light)
{
    double flux = 0.0;
    for (const PhotonBeam& b : PhotonBeams(light, Material::Silicon, in.Constants.BandGap))
        flux += b.Flux * -std::expm1(-b.Absorption * (in.LengthP + in.LengthN));
    return in.Constants.ElementaryCharge * in.JunctionArea * flux;
}

inline testing::AssertionResult Within(double actual, double expected, double relative)
{
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                       << (actual - expected) / expected * 100 << " %, more than " << relative * 100
                                       << " %";
}
