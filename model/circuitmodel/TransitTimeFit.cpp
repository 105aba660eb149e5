#include "TransitTimeFit.h"

#include "BandwellError.h"

double FitTransitTime(const std::vector<double>& capacitance, const std::vector<double>& depletionCapacitance,
                      const std::vector<double>& conductance)
{
    double sum = 0.0, squares = 0.0;
    for (std::size_t i = 0; i < capacitance.size(); ++i) {
        sum += (capacitance[i] - depletionCapacitance[i]) * conductance[i];
        squares += conductance[i] * conductance[i];
    }
    if (!(squares > 0)) throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "順方向の容量がないため TT を求められません"), {});
    return sum / squares;
}
