// Liquid + vapour of dilute brine just above the critical temperature of water, near the critical
// pressure of its temperature, where the liquid and the vapour of the liquid-vapour surface close in
// on each other and on the bulk: the bands of pressure in which the bulk lies between the two phases,
// closed in on by their compositions and sought apart from the grid of the assemblage's pressures
// (state_search_internals.h), whose steps there change sign at roots that make up the bulk with a
// negative amount of one phase.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/state_search_internals.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/grid_maximum.h"

namespace isochore_detail::state_search {

using namespace IsochoreSlot;

// The last pressure on the side `side` of the two phases from `from` towards `to`, where the bulk
// lies there at `from` and not at `to`: closed in on by their compositions to kEdgeHalvings halvings,
// or to neighbouring doubles; `from` where an end is not finite.
double lastOnSide(int sel, const Inclusion& inc, Share side, double from, double to)
{
    const auto onSide = [&](double P) { return shareAt(sel, inc, P) == side; };
    return numerics::closeOnEdge(onSide, from, to, {.mostHalvings = kEdgeHalvings}).value_or(from);
}

IsochorePoint stateInBandBeside(int sel, const Inclusion& inc, double end, Share endShare, double other)
{
    if (endShare == Share::Between || endShare == Share::NoPhases) return {};
    const double outside = lastOnSide(sel, inc, endShare, end, other);
    // The band's edge next to the end, and its far edge: steps that double from there towards the
    // other end until the bulk leaves the band, closed in on.
    const double near = outside + (other - outside) * std::ldexp(1.0, -kEdgeHalvings);
    if (shareAt(sel, inc, near) != Share::Between) return {};
    // The shares of the way from `outside` to `other` walked: twice that of `near`, doubled, the last
    // at `other` itself.
    auto steps = [&, w = std::ldexp(1.0, -kEdgeHalvings), ended = false]() mutable -> std::optional<double> {
        if (ended) return std::nullopt;
        w = std::min(1.0, 2.0 * w);
        ended = w == 1.0;
        return outside + (other - outside) * w;
    };
    double far = near;  // the farthest pressure walked in the band
    const auto leaves = [&](double P) {
        const bool left = shareAt(sel, inc, P) != Share::Between;
        if (!left) far = P;
        return left;
    };
    if (const std::optional<numerics::Crossing> edge = numerics::firstCrossing(leaves, steps, near))
        far = lastOnSide(sel, inc, Share::Between, edge->before, edge->at);
    const double a = std::min(near, far), b = std::max(near, far);
    if (!(a < b)) return {};
    const double fa = mixtureAt(sel, inc, a).residual, fb = mixtureAt(sel, inc, b).residual;
    if (!(std::isfinite(fa) && std::isfinite(fb) && (fa > 0.0) != (fb > 0.0))) return {};
    return closedState(sel, inc, a, fa, b, fb);
}

// The lowest liquid + vapour state in the bands of pressure, from the top of the grid of its range
// (`top`) down to `lowest` (the grid's pressure below its top, at most kCriticalBandsReach of the
// critical pressure below it), in which the bulk lies between the two phases. Just above the critical temperature of water the phases of the liquid-vapour surface of
// a dilute brine turn over the last 1e-4 of the pressure below the critical pressure of T, where the
// residual changes sign several times within the step of the grid below its top, at roots that make
// up the bulk with a negative amount of one phase, and at a state in such a band: at x 1.056e-4 and
// 648.55 K the vapour holds more salt than the bulk up to 22.3865 MPa, less up to 22.388997 MPa
// (the state at 22.38872 MPa, the liquid filling 0.108 of the inclusion), and more again up to the
// critical pressure, 22.3889989 MPa; at x 4.576e-5 and 647.67 K the bulk lies between the phases from
// 22.18288 MPa up to the critical pressure, 22.1829731 MPa, and the state lies 3e-9 of it below
// (the liquid filling 0.73). The bands are found by steps down from the top whose distance below
// the critical pressure doubles from kBelowCritical, their edges closed in on by the compositions
// (the band that holds the top of the grid ends there), and the residual closed where it changes
// sign across a band, within kCriticalBandsReach below the critical pressure.
IsochorePoint stateInBandsBelowCriticalPressure(const Inclusion& inc, double Pc, double top, double lowest)
{
    constexpr int sel = IsochoreAssemblage::LiquidVapour;
    IsochorePoint found{};
    const auto closeBand = [&](double bottom, double upper) {
        const double fBottom = mixtureAt(sel, inc, bottom).residual, fUpper = mixtureAt(sel, inc, upper).residual;
        if (!(bottom < upper && std::isfinite(fBottom) && std::isfinite(fUpper) && (fBottom > 0.0) != (fUpper > 0.0)))
            return;
        const IsochorePoint p = closedState(sel, inc, bottom, fBottom, upper, fUpper);
        if (p[Pressure] > 0.0) found = p;
    };
    // The pressures walked down from the top: (1 - d) Pc, d doubling from 2 kBelowCritical, the last
    // cut at `lowest`.
    auto steps = [&, d = kBelowCritical, ended = false]() mutable -> std::optional<double> {
        if (ended) return std::nullopt;
        d *= 2.0;
        const double P = std::max(lowest, (1.0 - d) * Pc);
        ended = P == lowest;
        return P;
    };
    const auto bandEdge = [&](double inBand, double beyond) {
        return lastOnSide(sel, inc, Share::Between, inBand, beyond);
    };
    // The last pressure walked, whether the bulk lies between the phases there, and the upper edge of
    // the band it lies in.
    double walked = top;
    bool inBand = shareAt(sel, inc, top) == Share::Between;
    double upper = top;
    const auto crosses = [&](double P) {
        walked = P;
        return (shareAt(sel, inc, P) == Share::Between) != inBand;
    };
    while (const std::optional<numerics::Crossing> edge = numerics::firstCrossing(crosses, steps, walked)) {
        if (inBand)
            closeBand(bandEdge(edge->before, edge->at), upper);
        else
            upper = bandEdge(edge->at, edge->before);
        inBand = !inBand;
    }
    if (inBand) closeBand(walked, upper);
    return found;
}

IsochorePoint stateJustBelowCriticalPressure(const Inclusion& inc, double lowest)
{
    constexpr int sel = IsochoreAssemblage::LiquidVapour;
    const double Pc = Critical_Pressure(inc.T);
    const double lo = (1.0 - kBelowCritical) * Pc;
    if (!(lo < kHighestPressure)) return {};
    if (shareAt(sel, inc, lo) == Share::Between) {
        const auto isBetween = [&](double P) { return shareAt(sel, inc, P) == Share::Between; };
        const double between = numerics::closeOnEdge(isBetween, lo, Pc).value_or(lo);
        const double fLo = mixtureAt(sel, inc, lo).residual, fTop = mixtureAt(sel, inc, between).residual;
        if (between > lo && std::isfinite(fLo) && std::isfinite(fTop) && (fLo > 0.0) != (fTop > 0.0)) {
            const IsochorePoint p = closedState(sel, inc, lo, fLo, between, fTop);
            if (p[Pressure] > 0.0) return p;
        }
    }
    return stateInBandsBelowCriticalPressure(inc, Pc, lo, lowest);
}

// The golden section closes on the least residual to this share of the pressure.
constexpr double kLeastResidualResolution = 1e-5;

IsochorePoint stateBelowGrowingLiquidVapour(const Inclusion& inc, double lo, double hi)
{
    constexpr int sel = IsochoreAssemblage::LiquidVapour;
    const auto between = [&](double P) { return shareAt(sel, inc, P) == Share::Between; };
    const auto residual = [&](double P) { return mixtureAt(sel, inc, P).residual; };
    // The residual's depth below zero where the bulk lies between the phases; none elsewhere.
    const auto depth = [&](double P) {
        const double f = between(P) ? residual(P) : NAN;
        return std::isfinite(f) ? -f : -INFINITY;
    };
    const numerics::GridMaximum node = numerics::largestGridNode(depth, lo, hi, kGrowthBandNodes);
    if (!std::isfinite(node.value)) return {};
    const double step = (hi - lo) / kGrowthBandNodes;
    double a = lo + step * node.node, fa = -node.value;
    if (!(fa < 0.0)) {
        const numerics::RefinedMaximum least = numerics::refineGridMaximum(
            depth, lo, hi, kGrowthBandNodes, node, {0.0, kLeastResidualResolution}, numerics::KeptMaximum::Refined);
        a = least.at, fa = -least.value;
        if (!(fa < 0.0)) return {};
    }
    // Down from the least residual to the first pressure with a positive one.
    while (a > lo) {
        const double b = std::max(lo, a - step);
        if (!between(b)) {
            const double edge = lastOnSide(sel, inc, Share::Between, a, b), fEdge = residual(edge);
            if (!(edge < a && fEdge > 0.0)) return {};
            return closedState(sel, inc, edge, fEdge, a, fa);
        }
        const double fb = residual(b);
        if (!std::isfinite(fb)) return {};
        if (fb > 0.0) return closedState(sel, inc, b, fb, a, fa);
        a = b, fa = fb;
    }
    return {};
}

}  // namespace isochore_detail::state_search
