#pragma once

#include "SolarCell.h"

#include <string>

// The text of light-values.txt, which a save of everything writes for the
// light page: "key<TAB>text<TAB>unit" lines (ValueLines), first the page's
// numbers (SolarCellNumbers, "—" for a value without meaning), then what
// they were solved for: donor_density and acceptor_density (cm^-3),
// junction_area (mm^2), length_p and length_n (um), the light (spectrum
// "am1.5g" with suns, or wavelength in nm with power in W/m^2), lit_side,
// reflectance, surface_recombination_p and _n (cm/s, "inf" for the ohmic
// contact).
std::string SolarCellValuesFile(const SolarCellRun& run);
