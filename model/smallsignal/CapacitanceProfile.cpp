#include "CapacitanceProfile.h"

CapacitanceProfile ProfileFromCapacitance(const std::vector<double>& bias, const std::vector<double>& capacitance,
                                          double permittivity, double area, double charge)
{
    CapacitanceProfile profile;
    for (std::size_t i = 1; i + 1 < bias.size() && bias[i + 1] <= 0; ++i) {
        const double before = 1 / (capacitance[i - 1] * capacitance[i - 1]);
        const double after = 1 / (capacitance[i + 1] * capacitance[i + 1]);
        // d(1/C²)/dVR: the reverse bias grows as the bias falls.
        const double slope = (before - after) / (bias[i + 1] - bias[i - 1]);
        profile.Depth.push_back(permittivity * area / capacitance[i]);
        profile.Density.push_back(2 / (charge * permittivity * area * area * slope));
    }
    return profile;
}
