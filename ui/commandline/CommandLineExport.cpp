#include "commandline/CommandLineExport.h"

#include "window/Bandwell.h"
#include "conditions/ConditionsLink.h"
#include "export/ResultsOut.h"

std::vector<ShownValue> ExportResults(const QString& folder, ImageFormat format, const InputTexts& typed,
                                      const CalculationConditions& conditions, const DeviceModels& models,
                                      const std::vector<FolderWriter>& more)
{
    TFormBandwell window;
    window.Conditions().Set(conditions);
    window.SetDeviceModels(models);
    window.Field(TextId::EditDonorDensity).SetText(typed.Donor);
    window.Field(TextId::EditAcceptorDensity).SetText(typed.Acceptor);
    window.Field(TextId::EditJunctionArea).SetText(typed.Area);
    window.Field(TextId::EditBias).SetText(typed.Bias);
    window.ButtonCalcuationIVClick();
    ResultsOut& results = window.Results();
    const std::vector<ShownValue> values = results.ShownValues();
    SaveEverything(folder, results.ExportCharts(), values, results.Run(), format, more);
    return values;
}
