#pragma once

#include <QString>

// The folder of the last save or export while the program runs; it is never
// written to disk, so every start begins without one.
inline QString& LastFolder()
{
    static QString folder;
    return folder;
}
