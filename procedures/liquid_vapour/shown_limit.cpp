// The numbers that the liquid-vapour window prints for the limits of its range texts.
#include "procedures/liquid_vapour/shown_limit.h"

#include <cmath>

double edgeResolution(double T)
{
    const double celsius = std::fabs(T - kCelsiusZero);
    if (!(celsius > 0.0) || !std::isfinite(celsius)) return 0.0;
    return 1e-2 * std::pow(10.0, std::floor(std::log10(celsius)) - (kShownDigits - 1));
}
