#include "TemperatureFit.h"

#include "BandwellError.h"

#include <cmath>

double FitTemperatureExponent(const SaturationAtTemperature& reference, const std::vector<SaturationAtTemperature>& others,
                              double emission, double bandGap, double boltzmannOverCharge)
{
    double sum = 0.0, squares = 0.0;
    for (const SaturationAtTemperature& other : others) {
        const double ratio = other.Temperature / reference.Temperature;
        const double activation = (ratio - 1) * bandGap / (emission * boltzmannOverCharge * other.Temperature);
        const double left = std::log(other.Current / reference.Current) - activation;
        const double x = std::log(ratio) / emission;
        sum += left * x;
        squares += x * x;
    }
    if (!(squares > 0)) throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "XTI を求める温度がありません"), {});
    return sum / squares;
}
