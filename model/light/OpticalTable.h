#pragma once

#include "Conditions.h"

#include <string>
#include <vector>

// A table of a quantity against the wavelength, rising strictly in
// wavelength, in SI units.
struct OpticalTable {
    std::vector<double> Wavelength;  // m
    std::vector<double> Value;
};

// The second column of a CSV text as data/optics writes it (header line,
// wavelength in nm first), times `scale`. Throws BandwellError for a row
// that is not numbers or a wavelength that does not rise.
OpticalTable ParseOpticalTable(const std::string& csv, double scale);

// The AM1.5 global-tilt spectrum of ASTM G173-03, 280 … 4000 nm, spectral
// irradiance in W m^-2 per m of wavelength.
const OpticalTable& SolarSpectrum();
// α at 300 K (m^-1): Green 2008 (Si), Nunley et al. 2016 (Ge),
// Papatryfonos et al. 2021 (GaAs); data/optics/SOURCES.md.
const OpticalTable& AbsorptionTable(Material material);

// The table's value at `wavelength` (m), linear in ln α between the rows
// around it (linear where a row is zero). Throws BandwellError outside the
// table's range.
double InterpolateAbsorption(const OpticalTable& table, double wavelength);
