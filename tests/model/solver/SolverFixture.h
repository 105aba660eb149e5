#pragma once

#include "CurrentVoltage.h"
#include "DriftDiffusionSolver.h"
#include "PotentialProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// A junction given in the units the window takes: densities in cm^-3, area 1 mm².
struct JunctionCase {
    double donorCm3;
    double acceptorCm3;
    friend void PrintTo(const JunctionCase& c, std::ostream* os) { *os << "Nd " << c.donorCm3 << " Na " << c.acceptorCm3; }
};

inline DriftDiffusionInputs Inputs(const JunctionCase& c)
{
    return LongJunction(MaterialConstants{}, c.donorCm3 * 1e6, c.acceptorCm3 * 1e6, 1e-6);
}

// The ideal diode's parameters and results for the same junction at a bias.
struct IdealJunction {
    JunctionParameters parameters;
    JunctionResults results;

    IdealJunction(const DriftDiffusionInputs& inputs, double bias)
    {
        parameters.DonorDensity = inputs.DonorDensity;
        parameters.AcceptorDensity = inputs.AcceptorDensity;
        parameters.JunctionArea = inputs.JunctionArea;
        ComputeDiffusionPotential(inputs.Constants, parameters);
        parameters.Bias = bias;
        ComputeOperatingPoint(inputs.Constants, parameters, results);
        ComputeDepletionWidths(inputs.Constants, parameters, results);
    }

    double Vbi() const { return parameters.DiffusionPotential; }
    double ShockleyCurrent() const { return results.TotalCurrent; }
};

// The saturation current Is of the ideal diode: minus its current at −1 V,
// where exp(V/Vt) − 1 is −1 within 2e-17.
inline double SaturationCurrent(const DriftDiffusionInputs& inputs)
{
    return -IdealJunction(inputs, -1.0).ShockleyCurrent();
}

// The control volume of node i: from the midpoint with its left neighbour
// to the midpoint with its right one.
inline double ControlVolume(const std::vector<double>& x, std::size_t i)
{
    const double left = i > 0 ? (x[i - 1] + x[i]) / 2 : x[i];
    const double right = i + 1 < x.size() ? (x[i] + x[i + 1]) / 2 : x[i];
    return right - left;
}

inline testing::AssertionResult WithinRelative(double actual, double expected, double relative)
{
    if (std::fabs(actual - expected) <= relative * std::fabs(expected)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << relative << " of " << expected << " (off by "
                                       << (actual - expected) / expected << ")";
}
