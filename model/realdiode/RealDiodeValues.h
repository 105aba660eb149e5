#pragma once

#include "RealDiodeRun.h"
#include "ShownResults.h"

#include <string>
#include <vector>

// The text of numerical-values.txt, which a save of everything writes for the
// real junction's solution: "key<TAB>text<TAB>unit" lines (ValueLines), first
// the numbers as the window shows them (RealDiodeValues, "—" for a value
// without meaning), then what they were solved for: donor_density and
// acceptor_density (cm^-3), junction_area (mm^2), bias (V), length_p and
// length_n (um), depletion_recombination (on, off; no unit), models (the
// physical models' words, "textbook" for none) and, with physical models or
// given lifetimes, the other values of ModelValues.h; last the notes
// on the result (RealDiodeNotes, e.g. note_reach_through), in the texts the
// window shows them in.
std::string RealDiodeValuesFile(const RealDiodeResult& result, const std::vector<ShownValue>& notes);

// The text the window and the file show for a value without meaning.
inline constexpr const char* RealDiodeNoValue = "—";
