/*
 * Builds the text of the saved values by appending to one list in a fixed order, first results,
 * then inputs, models and notes, and turning it into lines at the end.
 */
#include "RealDiodeValues.h"

#include "ModelValues.h"
#include "NumberText.h"
#include "RealDiodeCharts.h"
#include "ResultTables.h"
#include "Units.h"

#include <tuple>

std::string RealDiodeValuesFile(const RealDiodeResult& result, const std::vector<ShownValue>& notes)
{
    std::vector<ShownValue> values = RealDiodeValues(result, RealDiodeNoValue);
    const JunctionParameters& p = result.Request.Parameters;
    const DriftDiffusionInputs& in = result.Inputs;
    // The lengths come from the solver's inputs rather than the request, where 0 may stand for a
    // default; so the file gives the lengths really solved.
    const std::tuple<const char*, std::string, const char*> inputs[] = {
        {"donor_density", FormatNumberText(units::ToPerCubicCentimetre(p.DonorDensity)), "cm^-3"},
        {"acceptor_density", FormatNumberText(units::ToPerCubicCentimetre(p.AcceptorDensity)), "cm^-3"},
        {"junction_area", FormatNumberText(units::TypedSquareMillimetre(p.JunctionArea)), "mm^2"},
        {"bias", FormatNumberText(p.Bias), "V"},
        {"length_p", FormatNumberText(units::ToMicrometre(in.LengthP)), "um"},
        {"length_n", FormatNumberText(units::ToMicrometre(in.LengthN)), "um"},
        {"depletion_recombination", in.Recombination == RecombinationRegion::Everywhere ? "on" : "off", ""},
    };
    for (const auto& [key, text, unit] : inputs) values.push_back({key, "", text, unit});
    // The models in force; with physical ones or given lifetimes also their values.
    std::vector<ShownValue> models = ModelValues(in);
    // Keeps just the first entry, so this relies on ModelValues putting the word for the models
    // first.
    if (IsTextbook(in.Models)) models.resize(1);
    // Names are emptied to match the input rows above, which carry none either.
    for (ShownValue& model : models) model.Name.clear();
    AppendNewValues(values, models);
    AppendNewValues(values, notes);
    return ValueLines(values);
}
