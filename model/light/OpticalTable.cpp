#include "OpticalTable.h"

#include "BandwellError.h"
#include "Illumination.h"
#include "NumberText.h"
#include "OpticalTableTexts.h"
#include "Translatable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

OpticalTable ParseOpticalTable(const std::string& csv, double scale)
{
    OpticalTable table;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        if (line.empty() || line == "\r") continue;
        // from_chars reads "." whatever the process's locale (strtod would not).
        const char* const end = line.data() + line.size();
        double nanometres = 0.0;
        double value = 0.0;
        const auto first = std::from_chars(line.data(), end, nanometres);
        if (first.ec != std::errc() || first.ptr == end || *first.ptr != ',')
            throw BandwellError("光学データの行が読めません: " + line);
        const auto second = std::from_chars(first.ptr + 1, end, value);
        if (second.ec != std::errc()) throw BandwellError("光学データの行が読めません: " + line);
        const double wavelength = nanometres * 1e-9;
        if (!table.Wavelength.empty() && !(wavelength > table.Wavelength.back()))
            throw BandwellError("光学データの波長が増加していません: " + line);
        table.Wavelength.push_back(wavelength);
        table.Value.push_back(value * scale);
    }
    return table;
}

const OpticalTable& SolarSpectrum()
{
    // W m^-2 nm^-1 → W m^-2 m^-1.
    static const OpticalTable table = ParseOpticalTable(opticaltext::SolarSpectrum, 1e9);
    return table;
}

const OpticalTable& AbsorptionTable(Material material)
{
    // cm^-1 → m^-1.
    static const OpticalTable silicon = ParseOpticalTable(opticaltext::SiliconAbsorption, 100);
    static const OpticalTable germanium = ParseOpticalTable(opticaltext::GermaniumAbsorption, 100);
    static const OpticalTable galliumArsenide = ParseOpticalTable(opticaltext::GalliumArsenideAbsorption, 100);
    switch (material) {
    case Material::Germanium:
        return germanium;
    case Material::GalliumArsenide:
        return galliumArsenide;
    case Material::Silicon:
        break;
    }
    return silicon;
}

double InterpolateAbsorption(const OpticalTable& table, double wavelength)
{
    const std::vector<double>& x = table.Wavelength;
    if (!(wavelength >= x.front() && wavelength <= x.back()))
        throw LightInputError(BANDWELL_TRANSLATABLE("Messages", "波長が吸収係数の表の範囲の外です: %1"),
                            FormatNumberText(wavelength * 1e9) + " nm (" + FormatNumberText(x.front() * 1e9) + " … " +
                                FormatNumberText(x.back() * 1e9) + " nm)");
    const std::size_t above = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::lower_bound(x.begin(), x.end(), wavelength) - x.begin()));
    const std::size_t below = above - 1;
    const double t = (wavelength - x[below]) / (x[above] - x[below]);
    const double a = table.Value[below];
    const double b = table.Value[above];
    // α spans decades between rows near the edge: interpolated in ln α.
    if (a > 0 && b > 0) return a * std::pow(b / a, t);
    return a + (b - a) * t;
}
