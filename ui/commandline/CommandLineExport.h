#pragma once

#include "CalculationRun.h"
#include "Conditions.h"
#include "DeviceModels.h"
#include "export/ResultFiles.h"

#include <QString>

#include <vector>

// One calculation in a main window that is never shown, then what Ctrl+S
// saves, and the files of `more`, into the folder (created if missing), all
// or none. Needs a QApplication. Throws EConvertError for an input text that
// is not a number, before anything is written, and WriteError for a file
// that cannot be written. Returns the numbers the window shows. The
// conditions are set as the dialog sets them, the physical models as the
// real junction's settings set them.
std::vector<ShownValue> ExportResults(const QString& folder, ImageFormat format, const InputTexts& typed,
                                      const CalculationConditions& conditions = {}, const DeviceModels& models = {},
                                      const std::vector<FolderWriter>& more = {});
