// The rounding of a value shown to a number of significant digits.
#pragma once

#include <cmath>

namespace numerics {

// Half a unit of the last of `digits` significant digits of a nonzero value, the rounding of the
// value as shown to that many digits.
inline double halfUnitOfLastDigit(double value, int digits)
{
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (digits - 1));
}

// A unit of the last of `digits` significant digits of a value: the step between two neighbouring
// numbers shown to that many digits around it. 0 for a value that is zero or not a finite number.
inline double unitOfLastDigit(double value, int digits)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude > 0.0) || !std::isfinite(magnitude)) return 0.0;
    return std::pow(10.0, std::floor(std::log10(magnitude)) - (digits - 1));
}

// The value as shown to `digits` significant digits: the nearest multiple of the unit of its last
// digit (unitOfLastDigit); a value that is zero or not a finite number as it is.
inline double shownToDigits(double value, int digits)
{
    const double unit = unitOfLastDigit(value, digits);
    return unit > 0.0 ? std::round(value / unit) * unit : value;
}

}  // namespace numerics
