// The numbers that the windows print for the limits of their range texts.
#include "procedures/shown_limit.h"

#include "model/numerics/last_digit.h"

double edgeResolution(double T)
{
    return shownResolution(T - kCelsiusZero);
}

double shownResolution(double value)
{
    return 1e-2 * numerics::unitOfLastDigit(value, kShownDigits);
}
