#pragma once

#include "BandDiagram.h"

#include <string>
#include <utility>
#include <vector>

// What the program hands out of a run: the numbers as they are copied, saved
// and printed, and the charts' curves as they are exported.

// One number the program shows.
struct ShownValue {
    std::string Key;   // command-line key, e.g. "diffusion_potential"
    std::string Name;  // the window's Japanese name for it, e.g. "拡散電位"
    std::string Text;  // the number text exactly as shown
    std::string Unit;  // e.g. "V", "cm^-3"; empty for none
};

// Appends the values of `from` whose keys `to` does not hold yet, so that a
// number two parts of the program show is listed once.
inline void AppendNewValues(std::vector<ShownValue>& to, std::vector<ShownValue> from)
{
    for (ShownValue& value : from) {
        bool known = false;
        for (const ShownValue& held : to) known = known || held.Key == value.Key;
        if (!known) to.push_back(std::move(value));
    }
}

// One curve of a chart, named in words ("forward", "Ec", "pinned forward").
struct NamedCurve {
    std::string Name;
    std::vector<PlotPoint> Points;  // in the chart's own units, ascending x
};

// What one chart holds, in the chart's order of curves.
struct ChartData {
    std::string FileStem;   // file name without extension, e.g. "current-voltage"
    std::string XQuantity;  // column header with unit, e.g. "V [V]"
    std::string YQuantity;  // e.g. "I [A]"
    std::vector<NamedCurve> Curves;
};
