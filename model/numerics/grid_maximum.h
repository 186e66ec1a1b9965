// The largest value of a function of one variable on an interval: an even grid finds the largest
// node, and a golden-section search between that node's neighbours closes on the maximum. The grid
// must be fine enough that a maximum lies within a step of the largest node.
#pragma once

#include <algorithm>
#include <cmath>

namespace numerics {

// The node of the grid of `steps` even steps from start to end at which f is largest (the first of
// equal values), and its value.
struct GridMaximum {
    int node = 0;
    double value = 0.0;
};
template <class F>
GridMaximum largestGridNode(const F& f, double start, double end, int steps)
{
    GridMaximum best{0, f(start)};
    for (int i = 1; i <= steps; ++i) {
        const double value = f(start + (end - start) * i / steps);
        if (value > best.value) best = {i, value};
    }
    return best;
}

// The golden-section search closes while the interval is wider than absolute + relative * its upper
// end.
struct MaximumTolerance {
    double absolute = 0.0, relative = 0.0;
};
// The value kept at the end: the larger of the last two values of the golden-section search, or the
// larger of that and the grid's largest node.
enum class KeptMaximum { Refined, RefinedOrGrid };

struct RefinedMaximum {
    double at = 0.0, value = 0.0;
};
// The maximum of f between the grid neighbours of the node `best` (to the grid's end where that is
// the last node) by golden-section search.
template <class F>
RefinedMaximum refineGridMaximum(const F& f, double start, double end, int steps, const GridMaximum& best,
                                 MaximumTolerance tolerance, KeptMaximum kept)
{
    const double step = (end - start) / steps;
    double lo = start + step * std::max(best.node - 1, 0);
    double hi = best.node == steps ? end : start + step * (best.node + 1);
    constexpr double kGolden = 0.6180339887498949;
    double t1 = hi - kGolden * (hi - lo), t2 = lo + kGolden * (hi - lo);
    double v1 = f(t1), v2 = f(t2);
    while (hi - lo > tolerance.absolute + tolerance.relative * hi) {
        if (v1 > v2) {
            hi = t2;
            t2 = t1;
            v2 = v1;
            t1 = hi - kGolden * (hi - lo);
            v1 = f(t1);
        } else {
            lo = t1;
            t1 = t2;
            v1 = v2;
            t2 = lo + kGolden * (hi - lo);
            v2 = f(t2);
        }
    }
    const double at = v1 > v2 ? t1 : t2;
    if (kept == KeptMaximum::RefinedOrGrid) return {at, std::max(best.value, std::max(v1, v2))};
    return {at, std::fmax(v1, v2)};
}

}  // namespace numerics
