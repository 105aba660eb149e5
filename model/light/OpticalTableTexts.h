#pragma once

// The CSV texts of data/optics (see its SOURCES.md), built into the program
// by EmbedTables.cmake: one header line, then wavelength in nm and the
// values, rising in wavelength.
namespace opticaltext {
extern const char* const SolarSpectrum;              // am15g.csv: global tilt in W m^-2 nm^-1, second column
extern const char* const SiliconAbsorption;          // absorption-si.csv: alpha in cm^-1, second column
extern const char* const GermaniumAbsorption;        // absorption-ge.csv
extern const char* const GalliumArsenideAbsorption;  // absorption-gaas.csv
}  // namespace opticaltext
