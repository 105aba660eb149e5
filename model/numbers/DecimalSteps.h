#pragma once

// Decimal values as doubles, and the ladder of readable steps: what the axis
// labels and the stepping of the inputs both climb.

// The double nearest to units × 10^exponent; an infinity of its sign beyond
// the largest double, as the number texts read such a value.
double DecimalToDouble(long long units, int exponent);

// A step Units × 10^Exponent of the ladder 1, 2, 5 × 10^n, optionally with
// 2.5 × 10^n between 2 and 5, held as 25 × 10^(n-1).
struct Rung {
    long long Units;
    int Exponent;
};

Rung NextRung(Rung rung, bool withTwoAndAHalf);
Rung PreviousRung(Rung rung, bool withTwoAndAHalf);

inline double RungValue(Rung rung) { return DecimalToDouble(rung.Units, rung.Exponent); }
