#pragma once

#include "BandwellError.h"

// A choice of physical models that does not fit: a given lifetime that is
// not a positive time, a model or species the material does not have. The
// pattern (context "Messages") quotes what was given.
class ModelChoiceError : public BandwellError {
public:
    ModelChoiceError(const char* pattern, const std::string& quoted) : BandwellError(pattern, quoted) {}
};
