#include "SolarCellValuesFile.h"

#include "NumberText.h"
#include "RealDiodeValues.h"
#include "ResultTables.h"
#include "SolarCellCharts.h"
#include "Units.h"

#include <cmath>

namespace {

// cm/s, "inf" for the ohmic contact.
std::string VelocityText(double metresPerSecond)
{
    return std::isinf(metresPerSecond) ? "inf" : FormatNumberText(metresPerSecond * 100);
}

}  // namespace

std::string SolarCellValuesFile(const SolarCellRun& run)
{
    std::vector<ShownValue> values = SolarCellNumbers(run, RealDiodeNoValue);
    const DriftDiffusionInputs& in = run.Inputs;
    const Illumination& light = run.Light;
    const std::vector<ShownValue> inputs = {
        {"donor_density", "", FormatNumberText(units::ToPerCubicCentimetre(in.DonorDensity)), "cm^-3"},
        {"acceptor_density", "", FormatNumberText(units::ToPerCubicCentimetre(in.AcceptorDensity)), "cm^-3"},
        {"junction_area", "", FormatNumberText(units::TypedSquareMillimetre(in.JunctionArea)), "mm^2"},
        {"length_p", "", FormatNumberText(units::ToMicrometre(in.LengthP)), "um"},
        {"length_n", "", FormatNumberText(units::ToMicrometre(in.LengthN)), "um"},
    };
    values.insert(values.end(), inputs.begin(), inputs.end());
    if (light.Spectrum == LightSpectrum::Am15g) {
        values.push_back({"spectrum", "", "am1.5g", ""});
        values.push_back({"suns", "", FormatNumberText(light.Suns), ""});
    } else {
        values.push_back({"wavelength", "", FormatNumberText(light.Wavelength * 1e9), "nm"});
        values.push_back({"power", "", FormatNumberText(light.Power), "W/m^2"});
    }
    values.push_back({"lit_side", "", light.Side == LitSide::P ? "p" : "n", ""});
    values.push_back({"reflectance", "", FormatNumberText(light.Reflectance), ""});
    values.push_back({"surface_recombination_p", "", VelocityText(in.SurfaceRecombinationP), "cm/s"});
    values.push_back({"surface_recombination_n", "", VelocityText(in.SurfaceRecombinationN), "cm/s"});
    return ValueLines(values);
}
