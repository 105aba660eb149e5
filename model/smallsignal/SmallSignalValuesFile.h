#pragma once

#include "SmallSignalRun.h"

#include <string>

// The text of small-signal-values.txt, which a save of everything writes for
// the small-signal page: "key<TAB>text<TAB>unit" lines (ValueLines), first
// the page's numbers (SmallSignalNumbers, "—" for a value without meaning),
// then what they were analysed for: donor_density and acceptor_density
// (cm^-3), junction_area (mm^2), bias (V), frequency (Hz).
std::string SmallSignalValuesFile(const SmallSignalRun& run);
