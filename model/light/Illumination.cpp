#include "Illumination.h"

#include "BandwellError.h"
#include "Material.h"
#include "NumberText.h"
#include "OpticalTable.h"
#include "Translatable.h"

#include <cmath>

namespace {

// CODATA 2018, exact.
constexpr double Planck = 6.62607015e-34;       // J s
constexpr double LightSpeed = 299792458.0;       // m/s
constexpr double ElectronVolt = 1.602176634e-19;  // J

double PhotonJoules(double wavelength) { return Planck * LightSpeed / wavelength; }

// The trapezoid weight of row i on the table's grid.
double TrapezoidWeight(const std::vector<double>& x, std::size_t i)
{
    const double left = i > 0 ? x[i] - x[i - 1] : 0.0;
    const double right = i + 1 < x.size() ? x[i + 1] - x[i] : 0.0;
    return (left + right) / 2;
}

// The wavelength whose photons carry `energy` eV.
double WavelengthOf(double energy) { return Planck * LightSpeed / (energy * ElectronVolt); }

}  // namespace

void CheckIllumination(const Illumination& light)
{
    if (!(light.Reflectance >= 0 && light.Reflectance <= 1))
        throw LightInputError(BANDWELL_TRANSLATABLE("Messages", "反射率は 0 から 1 の間にしてください: %1"),
                            FormatNumberText(light.Reflectance));
    if (light.Spectrum == LightSpectrum::Am15g) {
        if (!(light.Suns >= 0 && std::isfinite(light.Suns)))
            throw LightInputError(BANDWELL_TRANSLATABLE("Messages", "太陽の数は 0 以上の有限な値にしてください: %1"),
                                FormatNumberText(light.Suns));
        return;
    }
    if (!(light.Power >= 0 && std::isfinite(light.Power)))
        throw LightInputError(BANDWELL_TRANSLATABLE("Messages", "光の強さは 0 以上の有限な値にしてください: %1"),
                            FormatNumberText(light.Power));
    if (!(light.Wavelength > 0 && std::isfinite(light.Wavelength)))
        throw LightInputError(BANDWELL_TRANSLATABLE("Messages", "波長は正の有限な値にしてください: %1"),
                            FormatNumberText(light.Wavelength * 1e9));
}

double IncidentPower(const Illumination& light)
{
    if (light.Spectrum == LightSpectrum::Monochromatic) return light.Power;
    const OpticalTable& spectrum = SolarSpectrum();
    double power = 0.0;
    for (std::size_t i = 0; i < spectrum.Wavelength.size(); ++i)
        power += spectrum.Value[i] * TrapezoidWeight(spectrum.Wavelength, i);
    return power * light.Suns;
}

double PhotonEnergy(double wavelength) { return PhotonJoules(wavelength) / ElectronVolt; }

double AbsorptionCoefficient(Material material, double bandGap, double wavelength)
{
    const OpticalTable& table = AbsorptionTable(material);
    const double shift = MaterialRecordOf(material).BandGap - bandGap;  // eV
    const double at300 = WavelengthOf(PhotonEnergy(wavelength) + shift);
    // A photon energy pushed to zero or below by the shift is below the gap.
    if (!(at300 > 0) || at300 > table.Wavelength.back()) return 0.0;
    return InterpolateAbsorption(table, at300);
}

std::vector<PhotonBeam> PhotonBeams(const Illumination& light, Material material, double bandGap)
{
    CheckIllumination(light);
    const double entering = 1 - light.Reflectance;
    std::vector<PhotonBeam> beams;
    if (light.Spectrum == LightSpectrum::Monochromatic) {
        const OpticalTable& table = AbsorptionTable(material);
        if (!(light.Wavelength >= table.Wavelength.front() && light.Wavelength <= table.Wavelength.back()))
            InterpolateAbsorption(table, light.Wavelength);  // throws, naming the table's range
        beams.push_back({light.Wavelength, light.Power / PhotonJoules(light.Wavelength) * entering,
                         AbsorptionCoefficient(material, bandGap, light.Wavelength)});
        return beams;
    }
    const OpticalTable& spectrum = SolarSpectrum();
    const std::vector<double>& x = spectrum.Wavelength;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double alpha = AbsorptionCoefficient(material, bandGap, x[i]);
        if (alpha == 0.0) continue;
        // Φ(λ) = E(λ)·λ/(h·c), photons per m² and s per m of wavelength.
        const double flux = spectrum.Value[i] / PhotonJoules(x[i]) * TrapezoidWeight(x, i);
        beams.push_back({x[i], flux * light.Suns * entering, alpha});
    }
    return beams;
}
