#pragma once

#include "JunctionDetails.h"

#include <string>
#include <vector>

// The quantities of one completed run worked out as a student writes them in
// a report: each formula in symbols, the same with the run's numbers put in
// (in SI units, the numbers exactly as the window writes them, so that
// working the line out again gives the result), and the result, in SI units
// and, where the window shows another, in the window's unit with the very
// text the window shows. Composed from the record the junction details show.
//
// In the lines with numbers, "×" and "/" are products and quotients, "−"
// (U+2212) is a subtraction, a negative number stands in parentheses with an
// ASCII minus ("(-1)"), "√(…)" is a square root, "(…)²" a square and
// "^" another power.
struct WorkedFormula {
    std::string Key;          // the value's key where it has one ("depletion_width"), else the symbol
    const char* Name;         // its name in "ValueNames" (translatable), e.g. "空乏層幅 W"
    std::string Formula;      // "W = xn + xp"
    std::string Substituted;  // "W = 2.82E-7 + 2.82E-7" (the symbol, then the numbers)
    std::string Result;       // "= 5.64E-7 m = 0.564 µm"
};

// In order: kT/q, Eg(T) (away from 300 K), ni, Vbi, xn, xp, W, Emax, Cj, Is,
// I(−xp), I(xn), I = I(−xp) + I(xn). Cj reads "∞" when W is 0 (a bias at Vbi).
std::vector<WorkedFormula> WorkedFormulas(const CompletedRun& run);

// The lines a formula is shown and copied as: its name, the formula, the
// numbers and the result, each line ended by "\n".
std::string WorkedFormulaText(const WorkedFormula& formula, const std::string& name);
