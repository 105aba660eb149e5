#include "SmallSignalValuesFile.h"

#include "NumberText.h"
#include "RealDiodeValues.h"
#include "ResultTables.h"
#include "SmallSignalCharts.h"
#include "Units.h"

#include <tuple>

std::string SmallSignalValuesFile(const SmallSignalRun& run)
{
    std::vector<ShownValue> values = SmallSignalNumbers(run, RealDiodeNoValue);
    const DriftDiffusionInputs& in = run.Inputs;
    const std::tuple<const char*, std::string, const char*> inputs[] = {
        {"donor_density", FormatNumberText(units::ToPerCubicCentimetre(in.DonorDensity)), "cm^-3"},
        {"acceptor_density", FormatNumberText(units::ToPerCubicCentimetre(in.AcceptorDensity)), "cm^-3"},
        {"junction_area", FormatNumberText(units::TypedSquareMillimetre(in.JunctionArea)), "mm^2"},
        {"bias", FormatNumberText(run.Bias), "V"},
        {"frequency", FormatNumberText(run.AtBias.Frequency), "Hz"},
    };
    for (const auto& [key, text, unit] : inputs) values.push_back({key, "", text, unit});
    return ValueLines(values);
}
