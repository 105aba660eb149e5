#pragma once

#include <QSharedPointer>

class QCPAxisTicker;

// A position axis out to the contacts, where the device is a thousand times
// wider than its depletion region: x drawn at asinh(x / Scale), linear
// within a few tenths of a micrometre of the junction and logarithmic beyond,
// so that the depletion region (a quarter of the axis at the defaults) and
// both contacts (−2000 … 1500 µm) share it.
namespace contacts_axis {

inline constexpr double Scale = 0.2;  // µm

// The axis coordinate of a position in µm, and back.
double Coordinate(double micrometres);
double Micrometres(double coordinate);

// Ticks at 0 and ±1, 2, 5 × 10^n µm, labelled with their µm, as many as
// leave each label about a tenth of the range's width to itself.
QSharedPointer<QCPAxisTicker> Ticker();

}  // namespace contacts_axis
