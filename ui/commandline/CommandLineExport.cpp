#include "CommandLineExport.h"

#include "Bandwell.h"
#include "ConditionsLink.h"
#include "ResultsOut.h"

std::vector<ShownValue> ExportResults(const QString& folder, ImageFormat format,
                                      const std::function<void(CalculationWindow&)>& putInputs,
                                      const CalculationConditions& conditions)
{
    TFormBandwell window;
    window.Conditions().Set(conditions);
    putInputs(window);
    window.ButtonCalcuationIVClick();
    ResultsOut& results = window.Results();
    const std::vector<ShownValue> values = results.ShownValues();
    SaveEverything(folder, results.ExportCharts(), values, results.Run(), format);
    return values;
}
