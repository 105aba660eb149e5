#pragma once

#include "BandwellError.h"
#include "Conditions.h"

#include <vector>

// The light on the cell: the AM1.5G spectrum times a number of suns, or one
// wavelength at a power density; it enters at one contact through a front
// reflectance and is not reflected at the back.
enum class LightSpectrum { Am15g, Monochromatic };
enum class LitSide { P, N };  // the contact the light enters at

struct Illumination {
    LightSpectrum Spectrum = LightSpectrum::Am15g;
    double Suns = 1.0;          // Am15g: multiples of the table (1000.37 W/m² over 280 … 4000 nm)
    double Wavelength = 0.0;    // m, Monochromatic
    double Power = 0.0;         // W/m², Monochromatic
    LitSide Side = LitSide::P;
    double Reflectance = 0.0;   // R of the lit face, 0 … 1
};

// Light that cannot be: a translatable pattern (context "Messages") with
// the value quoted.
class LightInputError : public BandwellError {
public:
    LightInputError(const char* pattern, const std::string& quoted) : BandwellError(pattern, quoted) {}
};

// Throws LightInputError for suns or a power that is negative
// or not finite, a reflectance outside 0 … 1, or a wavelength that is not
// positive.
void CheckIllumination(const Illumination& light);

// The incident power density (W/m²), before the reflection.
double IncidentPower(const Illumination& light);

// One wavelength of the light inside the cell: the photon flux that enters
// (after the front reflection; m^-2 s^-1, the spectrum's quadrature weight
// included) and its absorption coefficient.
struct PhotonBeam {
    double Wavelength;  // m
    double Flux;        // m^-2 s^-1
    double Absorption;  // α, m^-1
};

// Photon energy hc/λ in eV, with the exact SI values of h, c and e.
double PhotonEnergy(double wavelength);

// α of the material at the temperature of the conditions. Away from 300 K
// the absorption edge moves with the band gap: the 300 K table is read at
// the photon energy E + Eg(300 K) − Eg(T), a rigid shift of the spectrum
// along the energy axis (Eg(T) from Varshni's law of the conditions).
// Beyond the table's long-wavelength end the light is below the gap and
// α = 0; throws BandwellError below its short end.
double AbsorptionCoefficient(Material material, double bandGap, double wavelength);

// The beams of the light in the material: for AM1.5G every row of the
// spectrum by the trapezoid rule on its own grid, rows past the absorption
// table's end (below the gap) left out; for one wavelength one beam, whose
// wavelength must lie within the table (else BandwellError).
std::vector<PhotonBeam> PhotonBeams(const Illumination& light, Material material, double bandGap);
