#pragma once

#include "BandDiagram.h"
#include "CalculationRun.h"
#include "CurrentVoltage.h"
#include "PotentialProfile.h"

#include <gtest/gtest.h>

#include <cmath>

// A junction computed stage by stage from densities in cm^-3, area in mm^2
// and a bias in V that is clamped to the bias limit like the intake does.
struct Junction {
    JunctionModel model;
    double biasLimit = 0.0;
    FermiLines fermi;

    Junction(double donorCm3, double acceptorCm3, double areaMm2, double bias)
    {
        JunctionParameters& p = model.Parameters;
        p.DonorDensity = donorCm3 * 1e6;
        p.AcceptorDensity = acceptorCm3 * 1e6;
        p.JunctionArea = areaMm2 * 1e-6;
        biasLimit = physics::ComputeDiffusionPotential(model.Constants, p);
        p.Bias = std::fmin(bias, biasLimit);
        physics::ComputeIvSweep(model.Constants, p, model.Sweep);
        physics::ComputeOperatingPoint(model.Constants, p, model.Results);
        physics::ComputeDepletionWidths(model.Constants, p, model.Results);
        physics::ComputePotentialProfile(model.Constants, p, model.Results, model.Profile);
        fermi = physics::ComputeBandDiagram(model.Constants, p, model.Profile);
    }
};

// Relative closeness for values quoted to seven significant digits.
inline testing::AssertionResult Near(double actual, double expected, double relative = 5e-7)
{
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << relative << " of " << expected;
}
