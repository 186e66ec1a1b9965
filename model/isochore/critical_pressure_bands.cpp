// Liquid + vapour of dilute brine just above the critical temperature of water, near the critical
// pressure of its temperature, where the liquid and the vapour of the liquid-vapour surface close in
// on each other and on the bulk: the bands of pressure in which the bulk lies between the two phases,
// closed in on by their compositions and sought apart from the grid of the assemblage's pressures
// (state_search_internals.h), whose steps there change sign at roots that make up the bulk with a
// negative amount of one phase.
#include <algorithm>
#include <array>
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/state_search_internals.h"

namespace isochore_detail::state_search {

using namespace IsochoreSlot;

// The last pressure on the side `side` of the two phases from `from` towards `to`, where the bulk
// lies there at `from` and not at `to`: closed in on by their compositions to kEdgeHalvings halvings.
double lastOnSide(int sel, const Inclusion& inc, Share side, double from, double to)
{
    for (int k = 0; k < kEdgeHalvings; ++k) {
        const double mid = 0.5 * (from + to);
        (shareAt(sel, inc, mid) == side ? from : to) = mid;
    }
    return from;
}

IsochorePoint stateInBandBeside(int sel, const Inclusion& inc, double end, Share endShare, double other)
{
    if (endShare == Share::Between || endShare == Share::NoPhases) return {};
    const double outside = lastOnSide(sel, inc, endShare, end, other);
    // The band's edge next to the end, and its far edge: steps that double from there towards the
    // other end until the bulk leaves the band, closed in on.
    const double near = outside + (other - outside) * std::ldexp(1.0, -kEdgeHalvings);
    if (shareAt(sel, inc, near) != Share::Between) return {};
    double far = near;
    for (double w = std::ldexp(1.0, 1 - kEdgeHalvings);; w = std::min(1.0, 2.0 * w)) {
        const double P = outside + (other - outside) * w;
        if (shareAt(sel, inc, P) != Share::Between) {
            far = lastOnSide(sel, inc, Share::Between, far, P);
            break;
        }
        far = P;
        if (w == 1.0) break;
    }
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
    // The last pressure walked at which the bulk lies beyond the phases, and within a band its upper
    // edge (0 outside a band) and the last pressure walked inside it.
    double beyond = top, upper = 0.0, inside = 0.0;
    if (shareAt(sel, inc, top) == Share::Between) upper = inside = top;
    for (double d = 2.0 * kBelowCritical;; d *= 2.0) {
        const double P = std::max(lowest, (1.0 - d) * Pc);
        if (shareAt(sel, inc, P) == Share::Between) {
            if (!(upper > 0.0)) upper = lastOnSide(sel, inc, Share::Between, P, beyond);
            inside = P;
        } else {
            if (upper > 0.0) closeBand(lastOnSide(sel, inc, Share::Between, inside, P), upper);
            upper = 0.0, beyond = P;
        }
        if (P == lowest) break;
    }
    if (upper > 0.0) closeBand(inside, upper);
    return found;
}

IsochorePoint stateJustBelowCriticalPressure(const Inclusion& inc, double lowest)
{
    constexpr int sel = IsochoreAssemblage::LiquidVapour;
    const double Pc = Critical_Pressure(inc.T);
    const double lo = (1.0 - kBelowCritical) * Pc;
    if (!(lo < kHighestPressure)) return {};
    if (shareAt(sel, inc, lo) == Share::Between) {
        double between = lo, beyond = Pc;
        for (;;) {
            const double mid = 0.5 * (between + beyond);
            if (mid == between || mid == beyond) break;
            (shareAt(sel, inc, mid) == Share::Between ? between : beyond) = mid;
        }
        const double fLo = mixtureAt(sel, inc, lo).residual, fTop = mixtureAt(sel, inc, between).residual;
        if (between > lo && std::isfinite(fLo) && std::isfinite(fTop) && (fLo > 0.0) != (fTop > 0.0)) {
            const IsochorePoint p = closedState(sel, inc, lo, fLo, between, fTop);
            if (p[Pressure] > 0.0) return p;
        }
    }
    return stateInBandsBelowCriticalPressure(inc, Pc, lo, lowest);
}

}  // namespace isochore_detail::state_search
