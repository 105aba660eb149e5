#pragma once

// Conversions between SI units, which the model computes in, and the units
// the window reads and shows. Each factor is an exact power of ten applied by
// one multiplication or one division, and each conversion keeps the operation
// it has always had: x·1e6 and x/1e-6 are not always the same double.
namespace units {

// Typed units to SI, as the intake converts.
constexpr double FromPerCubicCentimetre(double perCubicCentimetre) { return perCubicCentimetre * 1e6; }
constexpr double FromSquareMillimetre(double squareMillimetres) { return squareMillimetres * 1e-6; }
constexpr double FromMicrometre(double micrometres) { return micrometres * 1e-6; }

// SI back to the typed units by the inverse product, as the CSV files record
// the run. ToPerCubicCentimetre below divides instead and can differ from
// this in the last bit.
constexpr double TypedPerCubicCentimetre(double perCubicMetre) { return perCubicMetre * 1e-6; }
constexpr double TypedSquareMillimetre(double squareMetres) { return squareMetres * 1e6; }

// SI to display units, as the charts and the details show them.
constexpr double ToPerCubicCentimetre(double perCubicMetre) { return perCubicMetre / 1e6; }
constexpr double ToMicrometre(double metres) { return metres * 1e6; }
constexpr double ToVoltPerCentimetre(double voltsPerMetre) { return voltsPerMetre / 100; }
constexpr double ToPicofarad(double farads) { return farads * 1e12; }
constexpr double ToNanofaradPerSquareCentimetre(double faradsPerSquareMetre) { return faradsPerSquareMetre * 1e5; }
constexpr double ToSquareCentimetrePerSecond(double squareMetresPerSecond) { return squareMetresPerSecond * 1e4; }

}  // namespace units
