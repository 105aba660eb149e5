#pragma once

#include "NumberText.h"

#include <string>

// Sets the number texts' decimal separator for one scope and puts the one
// before it back when the scope ends, also when a failed check leaves early:
// the rest of the test program keeps its separator.
class SeparatorGuard {
public:
    explicit SeparatorGuard(const std::string& separator) : previous_(DecimalSeparator())
    {
        SetDecimalSeparator(separator);
    }
    ~SeparatorGuard() { SetDecimalSeparator(previous_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    std::string previous_;
};
