#pragma once

#include <QString>

// The folder of the last save or export while the program runs; it is never
// written to disk, so every start begins without one.
QString& LastFolder();

// Qt's own file dialog reads and writes its history and layout in the user's
// settings (QtProject.conf). Called before a dialog opens, this points the
// user settings at a private folder that is removed when the program ends,
// so nothing is read from or kept between starts.
void KeepDialogSettingsInThisRun();
