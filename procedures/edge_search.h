// The edge of a check: where a test that holds on one side of it and not on the other changes.
// Plain C++ without Qt.
#pragma once

#include <cmath>

// The edge of a check between a value `inside` where it holds and one `outside` where it does not,
// closed in on by halving to within `resolution`, or to neighbouring doubles: the last value found
// inside.
template <class Holds>
double edgeOf(Holds holds, double inside, double outside, double resolution = 0.0)
{
    if (!(std::isfinite(inside) && std::isfinite(outside))) return inside;
    while (std::fabs(outside - inside) > resolution) {
        const double mid = 0.5 * (inside + outside);
        if (mid == inside || mid == outside) return inside;
        (holds(mid) ? inside : outside) = mid;
    }
    return inside;
}
