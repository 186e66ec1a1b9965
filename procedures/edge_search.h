// The edge of a check: where a test that holds on one side of it and not on the other changes.
// Plain C++ without Qt.
#pragma once

#include "procedures/shown_digits.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// How far from an estimate the edge of a check is sought (edgeNear). The values tried lie `first`
// from the estimate, then twice as far, up to `widenings` times, each kept within [lowest,
// highest]; `first` and `resolution` are fractions of the estimate where `relative`.
// - Symmetric: a bracket of the same distance either side of the estimate, widened until the check
//   holds at its end on the solving side and not at the other.
// - Outward: values ever farther beyond the estimate on the side away from the solving one, the
//   farthest that the check still takes kept as the inside end, until one it does not take; the
//   value as far on the solving side serves as the inside end where the first beyond is not taken.
struct EdgeReach {
    enum class Bracket { Symmetric, Outward };
    double first = 0.0;
    int widenings = 0;
    Bracket bracket = Bracket::Symmetric;
    bool relative = false;
    double resolution = 0.0;
    double lowest = -INFINITY;
    double highest = INFINITY;
};

// The edge of a check `holds` near `estimate`, which a search or a curve gives, on whose side
// `side` the check holds: a bracket around the estimate widened as `reach` says until the check
// changes across it, closed in on by edgeOf. None where no bracket within the reach changes the
// check, or where the estimate is no finite number above 0.
template <class Holds>
std::optional<double> edgeNear(Holds holds, double estimate, SolvingSide side, const EdgeReach& reach)
{
    if (!(estimate > 0.0) || !std::isfinite(estimate)) return std::nullopt;
    const double toInside = side == SolvingSide::Above ? 1.0 : -1.0;
    const auto at = [&](double direction, double distance) {
        const double v = reach.relative ? estimate * (1.0 + direction * distance) : estimate + direction * distance;
        return std::clamp(v, reach.lowest, reach.highest);
    };
    const double resolution = reach.relative ? reach.resolution * estimate : reach.resolution;
    std::optional<double> inside;  // outward: the farthest value beyond the estimate that the check takes
    double distance = reach.first;
    for (int i = 0; i < reach.widenings; ++i, distance *= 2.0) {
        const double outside = at(-toInside, distance);
        if (reach.bracket == EdgeReach::Bracket::Symmetric) {
            const double in = at(toInside, distance);
            if (holds(in) && !holds(outside)) return edgeOf(holds, in, outside, resolution);
            continue;
        }
        if (holds(outside)) {
            inside = outside;
            continue;
        }
        if (!inside && holds(at(toInside, distance))) inside = at(toInside, distance);
        if (inside) return edgeOf(holds, *inside, outside, resolution);
    }
    return std::nullopt;
}
