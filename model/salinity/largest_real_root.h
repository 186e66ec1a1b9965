// The real root that the salinity cubics of Hall et al. (1988) and Bodnar (1993) take from the
// roots of Cubic_Equation.
#pragma once

#include <algorithm>
#include <array>

#include "model/water/water.h"

// A column whose imaginary part is exactly 0 holds a real root. With one real root (the case of both
// salinity cubics) that root; with more, the largest real part, a complex column counting as 0.
inline double largestRealRoot(const CubicRoots& roots)
{
    std::array<double, 3> real{};
    int realCount = 0;
    double result = 0.0;
    for (int column = 0; column < 3; ++column) {
        if (roots[1][column] == 0.0) {
            real[column] = roots[0][column];
            result = real[column];
            ++realCount;
        }
    }
    if (realCount > 1) result = std::max({real[0], real[1], real[2]});
    return result;
}
