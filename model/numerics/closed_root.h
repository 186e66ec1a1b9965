// A root that a search at a coarse tolerance answered, closed in on to its last bits: the point at
// which a composition along one variable (a limb of the liquid-vapour surface over pressure or
// temperature) passes a given x, near the answer of the coarse search.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/numerics/bracket_search.h"
#include "model/numerics/root_search.h"

namespace numerics {

namespace closed_root_detail {

// A search at the tolerance pair `coarse` stops once half its bracket is within 2 eps |root| + tol / 2:
// the root lies within twice that of its answer. The closing's bracket reaches that far either side
// of the answer and is widened a few times where the composition does not pass x across it.
inline constexpr int kClosingWidenings = 4;

// Near a turn of the composition the search may stop between the turn and the root of its own side,
// with the root of the other side as near: a bracket around the answer that holds the turn and both
// roots shows no change of sign. The root on the answer's side is then sought outward from the
// answer on each side in turn, from a tenth of a unit of the eighth digit, the reach doubled up to
// that of the widest bracket; the nearer change of sign holds it.
inline constexpr double kFirstSideReach = 1e-9;  // of the answer

template <class Composition>
double nearestRootBeside(Composition& composition, double x, double root, double farthest, Interval domain)
{
    // Where the composition has no value (0) it does not pass x.
    const double atRoot = composition(root);
    if (!(atRoot > 0.0) || atRoot == x) return root;
    const auto residual = [&](double v) { return composition(v) - x; };
    // The ends tried: below the answer, then above it, at the first reach, then twice as far each
    // time up to `farthest`, each kept within `domain`.
    auto sideEnds = [root, farthest, domain, reach = kFirstSideReach * root, below = true]() mutable
        -> std::optional<double> {
        if (!(reach <= farthest)) return std::nullopt;
        const double end = std::clamp(root + (below ? -reach : reach), domain.lo, domain.hi);
        if (!below) reach *= 2.0;
        below = !below;
        return end;
    };
    // Whether the composition passes x between the answer and `end`: the end has a composition, on
    // the other side of x than the answer's.
    const auto passesX = [&](double end) {
        if (end == root) return false;
        const double atEnd = composition(end);
        return atEnd > 0.0 && (atEnd > x) != (atRoot > x);
    };
    // The root is closed in on between the answer and the end; where that search fails the walk
    // goes on.
    while (const std::optional<Crossing> across = firstCrossing(passesX, sideEnds, root)) {
        const double end = across->at;
        const RootSearchResult r =
            Root_Brent(residual, std::min(root, end), std::max(root, end), kBrentFinest, SignChange::Required);
        if (r.found) return r.root;
    }
    return root;
}

// Where the composition does not pass x near the answer `root` but an end of `domain` lies within
// `farthest` of it with a composition nearer x, x lies beyond the end's composition: a composition
// that stands for the end has its root there (a search may stop beside the end of a limb, its
// bracket reaching past it). The answer itself otherwise.
template <class Composition>
double nearerEnd(Composition& composition, double x, double root, double farthest, Interval domain)
{
    double nearest = root;
    double offBy = std::fabs(composition(root) - x);
    for (double end : {domain.lo, domain.hi}) {
        if (!(std::fabs(end - root) <= farthest)) continue;
        const double atEnd = composition(end);
        if (atEnd > 0.0 && std::fabs(atEnd - x) < offBy) {
            nearest = end;
            offBy = std::fabs(atEnd - x);
        }
    }
    return nearest;
}

}  // namespace closed_root_detail

// The root of composition(v) = x that a search at the tolerance pair `coarse` answered as `root`,
// closed in on to its last bits (kBrentFinest): the root in the first bracket around the answer
// (within `domain`) across which the composition passes x, or else the nearest beside the answer, or
// an end of the domain that x lies beyond; `root` itself where there is none, and where it is not
// above 0 (a search that failed).
template <class Composition>
double closedRoot(Composition&& composition, double x, double root, Interval domain, BrentTolerance coarse)
{
    using namespace closed_root_detail;
    if (!(root > 0.0)) return root;
    const auto residual = [&](double v) { return composition(v) - x; };
    double reach = 2.0 * (2.0 * coarse.eps * root + 0.5 * coarse.tol);
    for (int i = 0; i < kClosingWidenings; ++i, reach *= 2.0) {
        const double lo = std::max(domain.lo, root - reach);
        const double hi = std::min(domain.hi, root + reach);
        if (!(lo < hi)) break;
        const RootSearchResult r = Root_Brent(residual, lo, hi, kBrentFinest, SignChange::Required);
        if (r.found) return r.root;
    }
    const double beside = nearestRootBeside(composition, x, root, reach / 2.0, domain);
    return beside != root ? beside : nearerEnd(composition, x, root, reach / 2.0, domain);
}

}  // namespace numerics
