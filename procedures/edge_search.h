// The edge of a check: where a test that holds on one side of it and not on the other changes.
// Plain C++ without Qt.
#pragma once

#include "model/numerics/bracket_search.h"
#include "procedures/shown_digits.h"

#include <algorithm>
#include <cmath>
#include <optional>

// The edge of a check between a value `inside` where it holds and one `outside` where it does not,
// closed in on by halving to within `resolution`, or to neighbouring doubles: the last value found
// inside; `inside` itself where an end or the resolution is not finite.
template <class Holds>
double edgeOf(Holds holds, double inside, double outside, double resolution = 0.0)
{
    if (!(std::isfinite(inside) && std::isfinite(outside))) return inside;
    return numerics::closeOnEdge(holds, inside, outside, {.resolution = resolution}).value_or(inside);
}

// How far from an estimate the edge of a check is sought (edgeNear). The values tried lie `first`
// from the estimate, then twice as far, up to `widenings` times, each kept within [lowest,
// highest]; `first` and `resolution` are fractions of the estimate where `relative`.
// - Symmetric: a bracket of the same distance either side of the estimate, widened until the check
//   holds at its end on the solving side and not at the other.
// - Outward: values ever farther beyond the estimate on the side away from the solving one, the
//   farthest that the check still takes kept as the inside end, until one it does not take; the
//   value as far on the solving side serves as the inside end where the first beyond is not taken.
// The temperature limits of the liquid-vapour windows take the symmetric bracket: their searches
// stop on either side of the edge, by up to 0.05 K beyond it, and their printed limits are those
// its order of values finds. The other limits step outward.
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
    // The distances tried: `first`, then twice as far, `widenings` of them.
    auto distances = [&reach, tried = 0, distance = reach.first]() mutable -> std::optional<double> {
        if (tried == reach.widenings) return std::nullopt;
        if (tried++ > 0) distance *= 2.0;
        return distance;
    };
    // The ends of the bracket at the distance last tried that changes the check across it.
    double in = 0.0, out = 0.0;
    std::optional<double> farthestTaken;  // outward: the farthest value beyond the estimate that the check takes
    const auto changesAcross = [&](double distance) {
        out = at(-toInside, distance);
        if (reach.bracket == EdgeReach::Bracket::Symmetric) {
            in = at(toInside, distance);
            return holds(in) && !holds(out);
        }
        if (holds(out)) {
            farthestTaken = out;
            return false;
        }
        if (!farthestTaken && holds(at(toInside, distance))) farthestTaken = at(toInside, distance);
        if (farthestTaken) in = *farthestTaken;
        return farthestTaken.has_value();
    };
    if (!numerics::firstCrossing(changesAcross, distances, 0.0)) return std::nullopt;
    return edgeOf(holds, in, out, resolution);
}
