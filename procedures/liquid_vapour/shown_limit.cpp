// The numbers that the liquid-vapour window prints for the limits of its range texts.
#include "procedures/liquid_vapour/shown_limit.h"

#include <cmath>

double edgeResolution(double T)
{
    return shownResolution(T - kCelsiusZero);
}

double shownResolution(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude > 0.0) || !std::isfinite(magnitude)) return 0.0;
    return 1e-2 * std::pow(10.0, std::floor(std::log10(magnitude)) - (kShownDigits - 1));
}
