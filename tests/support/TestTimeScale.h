#pragma once

#include <QtGlobal>

// A test's waits for a solve, scaled by BANDWELL_TEST_TIME_SCALE (a whole
// number, 1 when unset): the sanitizer stage runs the same solves some ten
// times slower, and the slowest of them (the 77 K breakdown sweep and its
// second sweep 10 K warmer) would outlast a wait sized for a normal build.
inline int ScaledTimeout(int milliseconds)
{
    const int scale = qEnvironmentVariableIntValue("BANDWELL_TEST_TIME_SCALE");
    return milliseconds * (scale > 1 ? scale : 1);
}
