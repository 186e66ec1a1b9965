// The state of one phase assemblage of an inclusion at one temperature on a grid of pressures over
// the range in which it can hold (state_search_internals.h): the volume that its phases, in the amounts
// that make up the bulk composition, fill at a pressure, less the inclusion's volume carried with its
// quartz host to that pressure; each change of sign closed by Brent's method to the roundoff of the
// pressure and judged, a jump of a fluid's volume far from any state closed once and a root closed
// on a jump from a side that nearly fills the inclusion followed beyond it, the other end of each
// refused root kept; steps refined where their change of sign closes on no state, and closed in on
// where the assemblage's phases end inside them.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/state_search_internals.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/root_search.h"
#include "model/numerics/search_memo.h"
#include "model/water/water.h"

namespace isochore_detail::state_search {

using namespace IsochoreSlot;
using model_detail::PerThreadSearchMemo;

bool endsWithinShownDigits(const IsochorePoint& point, double T, int digits);
bool isStateToFinerDigits(const IsochorePoint& point, const Inclusion& inc);

// A state to the digits shown, or where the boundaries of its phases end within them, to a finer
// resolution (judged first there: the pressures of the digits shown reach past that end).
bool Inclusion::isState(const IsochorePoint& p) const
{
    return (endsWithinShownDigits(p, T, digits) && isStateToFinerDigits(p, *this)) ||
           IsInclusionState(p, T, x, V_ref, Vq_ref, digits);
}

Mixture oneFluidAt(const Inclusion& inc, double P)
{
    Mixture m;
    const double Vb = inc.correctedVolume(P);
    struct OneFluidVolumes;
    const double V = PerThreadSearchMemo<OneFluidVolumes, 4, double>::kept(
        {inc.T, P, inc.x, Vb}, [&] { return OneFluidVolume(inc.T, P, inc.x, Vb); });
    if (!(V > 0.0)) return m;
    m.residual = V - Vb;
    const bool vapour = Vb > inc.Vc;
    m.point[Pressure] = P;
    m.point[vapour ? VapourX : LiquidX] = inc.x;
    m.point[vapour ? VapourVolume : LiquidVolume] = Vb;
    m.point[vapour ? VapourFraction : LiquidFraction] = 1.0;
    return m;
}

// Two phases: per mole of bulk, (x - x2) / (x1 - x2) moles of phase 1, the rest phase 2. Unlike the
// lever rule at a given volume this has no pole where the two phases have the same molar volume.
Mixture twoPhasesAt(int sel, const Inclusion& inc, double P)
{
    Mixture m;
    // Where the boundaries give no two compositions there are no phases: their volumes, which cost
    // far more (a grid from the lowest pressure meets many such pressures), are not computed.
    const std::array<double, 2> c = CoexistingCompositions(sel, inc.T, P);
    if (!(c[0] > 0.0 && c[0] <= 1.0 && c[1] > 0.0 && c[1] <= 1.0 && c[0] != c[1])) return m;
    const std::array<CoexistingPhase, 2> ph = CoexistingPhasesOf(sel, inc.T, P, c);
    if (!(ph[0].V > 0.0 && ph[1].V > 0.0)) return m;
    const double n1 = (inc.x - ph[1].x) / (ph[0].x - ph[1].x);
    const double V = n1 * ph[0].V + (1.0 - n1) * ph[1].V;
    if (!(V > 0.0)) return m;
    const double Vb = inc.correctedVolume(P);
    m.residual = V - Vb;
    // The point shows the fraction in which the two phases fill the inclusion's volume, as the
    // solvers' lever rule does: at a root it is the share that the amounts above take. Where the
    // bulk lies beyond both phases, one amount is negative and that share lies outside [0, 1]: the
    // root is no state (judgedRoot), though the residual changes sign there as well.
    m.firstFraction = ph[0].V * (ph[1].V - Vb) / (Vb * (ph[1].V - ph[0].V));
    const double f1 = std::clamp(m.firstFraction, 0.0, 1.0);
    IsochorePoint& p = m.point;
    p[Pressure] = P;
    switch (sel) {
    case IsochoreAssemblage::LiquidVapour:
        p[LiquidX] = ph[0].x, p[LiquidVolume] = ph[0].V, p[LiquidFraction] = f1;
        p[VapourX] = ph[1].x, p[VapourVolume] = ph[1].V, p[VapourFraction] = 1.0 - f1;
        break;
    case IsochoreAssemblage::LiquidHalite:
        p[LiquidX] = ph[0].x, p[LiquidVolume] = ph[0].V, p[LiquidFraction] = f1;
        p[HaliteVolume] = ph[1].V, p[HaliteFraction] = 1.0 - f1;
        break;
    default:
        p[VapourX] = ph[0].x, p[VapourVolume] = ph[0].V, p[VapourFraction] = f1;
        p[HaliteVolume] = ph[1].V, p[HaliteFraction] = 1.0 - f1;
        break;
    }
    return m;
}

Mixture mixtureAt(int sel, const Inclusion& inc, double P)
{
    return sel == IsochoreAssemblage::OneFluid ? oneFluidAt(inc, P) : twoPhasesAt(sel, inc, P);
}

IsochorePoint stateBeforeEdge(int sel, const Inclusion& inc, double inside, double insideF, double outside);

// Share of the inclusion's volume by which the one fluid misses filling it on both sides of a bracket
// closed to the roundoff of the pressure, at least, where the bracket holds a jump of the fluid's
// volume far from any state: at the pressure at which the liquid's volume turns to Eq. 17 the fluid
// of a dilute inclusion near the critical point of water fills some 60 % of the inclusion below and
// 70 times it above. Where the volume search of water changes its root near the critical point of
// water the fluid fills the inclusion to 3e-5 of it on one side of some of its jumps, which lie
// within 1e-7 of the pressure of each other: the closings of the parts of a step there land beside
// one or another of them, some judged states, and each is closed.
constexpr double kJumpShare = 0.25;
// The same share for the closings of every assemblage in a row of an isochore table
// (Inclusion::rowJumps). Near the critical point of water, where the model holds no state of dilute
// brine (x 1e-4, V 60 at 646.55 K), the one fluid jumps where the vapour of the isotherm of water ends
// (its residual from 7.5 to -14.3 cm3/mol, 12 and 24 % of the inclusion's volume), and liquid +
// vapour where the volume of its vapour does (9.4 to -15.0 cm3/mol): the row closes each of them
// once, not once for every search and every part of a step that holds it, each closing to the
// roundoff of the pressure taking some fifty volumes of the fluid. The jumps of 3e-5 of the volume
// where the volume search of water changes its root stay below it and are closed part by part: taken
// once they would lose states (x 1e-4, V 56 at 375.13 to 375.15 C).
constexpr double kRowJumpShare = 0.05;

// How far the volume fraction of a phase at a root may lie outside [0, 1] and be shown as 0 or 1: a
// root closed to the roundoff of its pressure within 1e-4 K of the homogenization of two phases
// shows a few 1e-8. Beyond it the bulk lies beyond both phases: near the critical pressure of a
// temperature just above the critical point of water, where the compositions of liquid and vapour
// close in on each other, such a root of a dilute inclusion takes some 20 times its moles in the
// liquid, and the verdict, which allows what the pressure's resolution moves the fraction (there
// by more than that), is not asked.
constexpr double kShownFractionReach = 1e-6;

// The point of the assemblage at the root P (whose mixture m there is given), where it is a state;
// all zeros else.
IsochorePoint judgedRoot(const Inclusion& inc, double P, const Mixture& m)
{
    IsochorePoint p = m.point;
    if (!(m.firstFraction >= -kShownFractionReach && m.firstFraction <= 1.0 + kShownFractionReach)) return {};
    if (!inc.isState(p)) return {};
    p[HostQuartzPhase] = std::trunc(QuartzVolume(inc.T, P)[QuartzSlot::Phase]);
    return p;
}

IsochorePoint foundOrRefusedEnd(const IsochorePoint& found, const Inclusion& inc)
{
    if (found[Pressure] > 0.0) return found;
    for (std::size_t i = 0; i < inc.refusedEnds->count; ++i) {
        const RefusedEnds::End& end = inc.refusedEnds->ends[i];
        const IsochorePoint p = judgedRoot(inc, end.P, end.m);
        if (p[Pressure] > 0.0) return p;
    }
    return {};
}

// Halvings of a bracket, at most: from a step of the grid to the roundoff of the pressure.
constexpr int kBisections = 80;

// A root closed on a jump of a phase's volume from a side that nearly fills the inclusion: near the
// critical point of water the volume search of water leaves the vapour of the liquid-vapour surface
// for a liquid-like root at scattered pressures below the end of the vapour, and the residual there
// jumps by a third of the inclusion's volume, while between those pressures it runs on towards its
// zero. Brent's method closes the step's change of sign on the first such jump it meets, and the
// state lies beyond it, on a stretch of the vapour's own volume: x 2.457e-4, V 64.664 at 373.04 C,
// the residual 0.17 cm3/mol beside the jump at 21.7886254 MPa, the state at 21.7887033 MPa, the
// vapour ending at 21.788721 MPa, with jumps between them. A side whose residual lies within
// kNearlyFilled of the inclusion's volume, beside a jump of more than kRowJumpShare of it, is followed
// by secant steps towards its zero; a trial that lands on the other side of the jump (its residual
// nearer that side's) is pulled back halfway to the last pressure of the near side, kBeyondJumpTrials
// times at most, and a change of sign between two pressures of the near side is closed.
constexpr double kNearlyFilled = 0.01;
constexpr int kBeyondJumpTrials = 16;

IsochorePoint stateBeyondJump(int sel, const Inclusion& inc, double near, double fNear, double fFar, double limit)
{
    if (!(std::fabs(fNear) <= kNearlyFilled * inc.V_ref && std::fabs(fFar) > kRowJumpShare * inc.V_ref)) return {};
    const auto nearSide = [&](double f) { return std::isfinite(f) && std::fabs(f - fNear) < std::fabs(f - fFar); };
    // The near side's trend from a step away from the jump: it must fall towards its zero there.
    const double towards = limit > near ? 1.0 : -1.0;
    double prevP = near * (1.0 - towards * kNearFirst), prevF = mixtureAt(sel, inc, prevP).residual;
    if (!(nearSide(prevF) && (prevF > 0.0) == (fNear > 0.0) && std::fabs(prevF) > std::fabs(fNear))) return {};
    double lastP = near, lastF = fNear;
    double P = lastP - lastF * (lastP - prevP) / (lastF - prevF);
    for (int k = 0; k < kBeyondJumpTrials; ++k) {
        if (!((P - near) * towards > 0.0)) return {};
        if ((P - limit) * towards > 0.0) P = limit;
        const double f = mixtureAt(sel, inc, P).residual;
        if (!nearSide(f)) {
            P = 0.5 * (lastP + P);
            continue;
        }
        if ((f > 0.0) != (lastF > 0.0)) return closedState(sel, inc, lastP, lastF, P, f, nullptr, false);
        prevP = lastP, prevF = lastF;
        lastP = P, lastF = f;
        P = lastP - lastF * (lastP - prevP) / (lastF - prevF);
    }
    return {};
}

IsochorePoint closedState(int sel, const Inclusion& inc, double a, double fa, double b, double fb, Jump* jump,
                          bool beyondJump)
{
    double jumpShare = kJumpShare;
    if (inc.rowJumps) {
        jump = &(*inc.rowJumps)[sel];
        if (jump->explains(a, fa, b, fb)) return {};
        jumpShare = kRowJumpShare;
    }
    struct Kept {
        double P = NAN;
        Mixture m;
    };
    std::array<Kept, 4> kept{};  // the latest evaluations, the newest replacing the oldest
    std::size_t next = 0;
    const auto mixture = [&](double P) -> Mixture {
        for (const Kept& k : kept)
            if (k.P == P) return k.m;
        const Mixture m = mixtureAt(sel, inc, P);
        kept[next] = {P, m};
        next = (next + 1) % kept.size();
        return m;
    };
    const auto residual = [&](double P) { return mixture(P).residual; };
    const RootSearchResult r = Root_Brent(residual, a, b, kPressureRoundoff, 0.0, SignChange::Required);
    if (r.found) {
        const Mixture root = mixture(r.root), end = mixture(r.bracketEnd);
        if (std::isfinite(root.residual) && std::isfinite(end.residual)) {
            IsochorePoint p = judgedRoot(inc, r.root, root);
            if (beyondJump && !(p[Pressure] > 0.0)) {
                const bool rootNear = std::fabs(root.residual) <= std::fabs(end.residual);
                const double near = rootNear ? r.root : r.bracketEnd;
                const double limit = (r.bracketEnd > r.root) == rootNear ? std::max(a, b) : std::min(a, b);
                p = stateBeyondJump(sel, inc, near, rootNear ? root.residual : end.residual,
                                    rootNear ? end.residual : root.residual, limit);
                if (p[Pressure] > 0.0) return p;
            }
            const double least = jumpShare * inc.V_ref;
            // The other end of a refused root's bracket is kept unless the root lies on a jump of the
            // volume far from any state (kJumpShare).
            const bool onJump = std::fabs(root.residual) > kJumpShare * inc.V_ref &&
                                std::fabs(end.residual) > kJumpShare * inc.V_ref;
            if (!(p[Pressure] > 0.0) && !onJump && r.bracketEnd != r.root)
                inc.refusedEnds->keep(r.bracketEnd, end);
            if (jump && !(p[Pressure] > 0.0) && std::fabs(root.residual) > least && std::fabs(end.residual) > least) {
                const bool rootBelow = r.root < r.bracketEnd;
                *jump = {std::min(r.root, r.bracketEnd), std::max(r.root, r.bracketEnd),
                         (rootBelow ? root.residual : end.residual) > 0.0};
            }
            return p;
        }
    }
    // Halved on the sign of the residual at a, each end keeping its residual; a pressure without one
    // ends the halving at the edge of the pressures with a residual.
    const auto sideOfA = [&](double mid) -> std::optional<bool> {
        const double fm = residual(mid);
        if (!std::isfinite(fm)) return std::nullopt;
        const bool onA = (fm > 0.0) == (fa > 0.0);
        (onA ? fa : fb) = fm;
        return onA;
    };
    const std::optional<numerics::Bracket> halved =
        numerics::closeBracket(sideOfA, a, b, {.mostHalvings = kBisections});
    if (!halved) return {};  // an end that is no pressure
    a = halved->inside;
    b = halved->outside;
    if (halved->endedAt) {
        const IsochorePoint p = stateBeforeEdge(sel, inc, a, fa, *halved->endedAt);
        return p[Pressure] > 0.0 ? p : stateBeforeEdge(sel, inc, b, fb, *halved->endedAt);
    }
    const double closest = std::fabs(fa) <= std::fabs(fb) ? a : b;
    return judgedRoot(inc, closest, mixture(closest));
}

// Below the critical temperature of water, liquid + vapour reaches up to the vapour pressure of
// water (brine boils below it) or to the critical curve continued below that temperature, whichever
// is higher; the top of the range lies a margin of 1 % above it, so that the grid's last step holds
// the top of the two phases.
constexpr double kAboveLiquidVapourTop = 1.01;
// The vapour pressure of water is taken at most at 647.0 K, just below the critical point of the
// saturation curve (647.096 K), above which SaturationP gives a continuation rather than the curve,
// while the equation of state keeps two phases up to its own critical point (647.126 K).
constexpr double kHighestSaturationTemperature = 647.0;  // K
constexpr double kLowestCompressibility = 0.1;  // PV/RT of a vapour
// The host changes the inclusion's volume by a few per cent over the pressures of one temperature.
constexpr double kHostVolumeMargin = 1.1;

Range rangeOf(int sel, const Inclusion& inc)
{
    const double T = inc.T;
    const bool onSlv = T > kSlvLowestTemperature && T < kNaClTriplePoint;
    const double Ps = onSlv ? SLV_Pressure(T) : 0.0;
    const auto vapourFloor = [&](double P) {
        const double V = kHostVolumeMargin * inc.correctedVolume(P);
        return std::max(kLowestPressure, kLowestCompressibility * (1.0 - inc.x) * kGasConstant * T / V);
    };
    switch (sel) {
    case IsochoreAssemblage::LiquidVapour:
        // Above the critical temperature of water the surface closes at the critical pressure of T,
        // just below which both phases are there to be judged against the inclusion (outOfReach).
        if (Critical_Composition(T) > 0.0)
            return {std::max(kLowestPressure, Ps), std::min(kHighestPressure, (1.0 - kBelowCritical) * Critical_Pressure(T))};
        return {std::max(kLowestPressure, Ps),
                std::min(kHighestPressure, kAboveLiquidVapourTop * std::max(Critical_Pressure(T),
                                                                            SaturationP(std::min(T, kHighestSaturationTemperature))))};
    case IsochoreAssemblage::LiquidHalite: return {std::max(kLowestPressure, Ps), kHighestPressure};
    case IsochoreAssemblage::VapourHalite: return onSlv ? Range{vapourFloor(Ps), Ps} : Range{};
    default:
        return {inc.correctedVolume(kHighestPressure) > inc.Vc ? vapourFloor(kHighestPressure) : kLowestPressure,
                kHighestPressure};
    }
}

// The phases expand as the pressure falls (the liquid + vapour pair excepted): where the assemblage in
// any amounts is larger than the inclusion at the top of its range, or smaller at the bottom, it
// holds no state in between. An end
// where the assemblage has no phases or volumes rules out nothing. The host changes the inclusion's
// volume with the pressure, most where it passes its alpha-beta transition: the phases are held
// against the largest and the smallest volume the host gives it over the grid of the range, widened
// by kHostGridMargin.
constexpr double kHostGridMargin = 1e-3;

int gridSteps(const Range& range)
{
    return std::max(1, static_cast<int>(std::ceil(kStateSearchPointsPerDecade * std::log10(range.hi / range.lo))));
}

bool outOfReach(int sel, const Inclusion& inc, const Range& range)
{
    const auto extremes = [&](double P) -> std::array<double, 2> {
        if (sel == IsochoreAssemblage::OneFluid) {
            const double V = OneFluidVolume(inc.T, P, inc.x, inc.correctedVolume(P));
            if (!(V > 0.0)) return {NAN, NAN};
            return {V, V};
        }
        const std::array<CoexistingPhase, 2> ph = CoexistingPhases(sel, inc.T, P);
        if (!(ph[0].x > 0.0 && ph[1].x > 0.0 && ph[0].V > 0.0 && ph[1].V > 0.0)) return {NAN, NAN};
        return {std::min(ph[0].V, ph[1].V), std::max(ph[0].V, ph[1].V)};
    };
    double largest = inc.correctedVolume(range.lo), smallest = largest;
    if (inc.Vq_ref > 0.0) {
        const int n = gridSteps(range);
        for (int i = 1; i <= n; ++i) {
            const double Vb = inc.correctedVolume(IntervalSample(range.lo, range.hi, i, n));
            largest = std::max(largest, Vb), smallest = std::min(smallest, Vb);
        }
        largest *= 1.0 + kHostGridMargin, smallest *= 1.0 - kHostGridMargin;
    }
    // The liquid of the liquid-vapour surface takes up salt as the pressure falls and may shrink: it
    // is held against the inclusion at no end.
    if (sel == IsochoreAssemblage::LiquidVapour) return false;
    const std::array<double, 2> top = extremes(range.hi), bottom = extremes(range.lo);
    return top[0] > largest || bottom[1] < smallest;
}

// Halvings towards the edge of the pressures where the one fluid has a volume, to 2.4e-4 of a step.
// No state of the one fluid lies on such an edge, where the volume searches of water stop finding
// the fluid: a state before it lies where the fluid collapses across the loops of the isotherm near
// the critical point of water, found within four halvings on the grids of dilute and dense
// inclusions. Each halving at an edge of a superheated liquid past its spinodal may cost a thousand
// secant steps of the water volume.
constexpr int kOneFluidEdgeHalvings = 12;

// Whether the residual of the one fluid keeps its sign from `inside` (where it is insideF) to the
// edge at `outside` of the pressures where the fluid has a volume. The fluid expands as the pressure
// falls, as outOfReach takes it, far more than the host changes the inclusion: towards an edge below,
// a fluid larger than the inclusion only grows, and towards an edge above, a smaller one only
// shrinks. Near such an edge the volume searches of
// water run out of their reach at scattered pressures (a superheated liquid past its spinodal, whose
// secant search ends on the vapour or on nothing), and halving towards it would take some thirty
// volumes, each costing up to a thousand secant steps, to find no state.
bool residualKeepsSignToEdge(double inside, double insideF, double outside)
{
    return outside < inside ? insideF > 0.0 : insideF < 0.0;
}

// The state between `inside`, where the residual of the assemblage has the value insideF, and
// `outside`, where it has none: the interval is halved towards the edge of the pressures with a
// value, and the first pressure found there whose residual has the other sign closes a bracket. Two
// phases end where their boundaries end, which their compositions tell at a fraction of the cost of
// their volumes: the edge is closed in on by the compositions, and the residual taken at its inner
// side. A one fluid whose residual keeps its sign up to the edge has no state before it.
IsochorePoint stateBeforeEdge(int sel, const Inclusion& inc, double inside, double insideF, double outside)
{
    if (sel != IsochoreAssemblage::OneFluid) {
        const auto hasPhases = [&](double P) { return shareAt(sel, inc, P) != Share::NoPhases; };
        const std::optional<numerics::Bracket> edge =
            numerics::closeBracket(hasPhases, inside, outside, {.mostHalvings = kEdgeHalvings});
        if (!edge) return {};  // an end that is no pressure
        const double in = edge->inside;
        outside = edge->outside;
        const double f = mixtureAt(sel, inc, in).residual;
        if (in != inside && std::isfinite(f) && (f > 0.0) != (insideF > 0.0))
            return closedState(sel, inc, inside, insideF, in, f);
        if (std::isfinite(f)) return {};
        // The volumes end before the compositions: closed in on by the residual itself below.
    } else if (residualKeepsSignToEdge(inside, insideF, outside)) {
        return {};
    }
    const int halvings = sel == IsochoreAssemblage::OneFluid ? kOneFluidEdgeHalvings : kEdgeHalvings;
    // A pressure with a residual lies inside; one whose residual has the other sign ends the halving.
    double otherSide = NAN;
    const auto hasResidual = [&](double P) -> std::optional<bool> {
        const double f = mixtureAt(sel, inc, P).residual;
        if (!std::isfinite(f)) return false;
        if ((f > 0.0) != (insideF > 0.0)) {
            otherSide = f;
            return std::nullopt;
        }
        return true;
    };
    const std::optional<numerics::Bracket> edge =
        numerics::closeBracket(hasResidual, inside, outside, {.mostHalvings = halvings});
    if (edge && edge->endedAt) return closedState(sel, inc, edge->inside, insideF, *edge->endedAt, otherSide);
    return {};
}

Share shareAt(int sel, const Inclusion& inc, double P)
{
    if (sel == IsochoreAssemblage::OneFluid) return Share::Between;
    const std::array<double, 2> c = CoexistingCompositions(sel, inc.T, P);
    if (!(c[0] > 0.0 && c[0] <= 1.0 && c[1] > 0.0 && c[1] <= 1.0 && c[0] != c[1])) return Share::NoPhases;
    if (inc.x < std::min(c[0], c[1])) return Share::Below;
    if (inc.x > std::max(c[0], c[1])) return Share::Beyond;
    return Share::Between;
}

// The state in a step over which the host passes its alpha-beta transition, the step cut at the
// transition pressure. The host's volume is continuous there but its slope jumps: approaching the
// transition from the side of alpha quartz it falls steeply with the pressure, so that the residual
// can change sign twice within the step, once on each side of the cut (a state just short of the
// transition and the fold beyond it), and so show none at the ends of the step or of its parts.
IsochorePoint stateAcrossHostTransition(int sel, const Inclusion& inc, double lo, double hi)
{
    const double cut = QuartzTransitionPressure(inc.T, lo, hi);
    double a = lo, fa = mixtureAt(sel, inc, lo).residual;
    for (const double b : {cut, hi}) {
        const double fb = mixtureAt(sel, inc, b).residual;
        if (a < b && std::isfinite(fa) && std::isfinite(fb) && (fa > 0.0) != (fb > 0.0)) {
            const IsochorePoint p = closedState(sel, inc, a, fa, b, fb);
            if (p[Pressure] > 0.0) return p;
        }
        a = b, fa = fb;
    }
    return {};
}

IsochorePoint lowestState(int sel, const Inclusion& inc)
{
    const Range range = rangeOf(sel, inc);
    if (!(range.lo > 0.0 && range.lo < range.hi) || outOfReach(sel, inc, range)) return {};
    Jump* const oneFluidJump = sel == IsochoreAssemblage::OneFluid ? inc.oneFluidJump : nullptr;
    struct Sample {
        double P;
        Share share;
        double residual = NAN;
        bool evaluated = false;
    };
    const auto residualOf = [&](Sample& s) {
        if (!s.evaluated) s.residual = mixtureAt(sel, inc, s.P).residual, s.evaluated = true;
        return s.residual;
    };
    // The lowest state on a grid of n steps over [lo, hi], each step refined `refinements` times
    // where its change of sign closes on no state.
    const auto scan = [&](auto&& self, double lo, double hi, int n, int refinements) -> IsochorePoint {
        Sample low{lo, shareAt(sel, inc, lo)};
        for (int i = 1; i <= n; ++i) {
            Sample high{IntervalSample(lo, hi, i, n), shareAt(sel, inc, IntervalSample(lo, hi, i, n))};
            const bool outside = low.share == high.share && (low.share == Share::Below || low.share == Share::Beyond);
            if (!outside) {
                const double fa = residualOf(low), fb = residualOf(high);
                IsochorePoint p{};
                bool refine = refinements > 0 && inc.hostPhase(low.P) != inc.hostPhase(high.P);
                if (std::isfinite(fa) && !std::isfinite(fb)) {
                    p = stateBeforeEdge(sel, inc, low.P, fa, high.P);
                } else if (!std::isfinite(fa) && std::isfinite(fb)) {
                    p = stateBeforeEdge(sel, inc, high.P, fb, low.P);
                } else if (std::isfinite(fa) && (fa > 0.0) != (fb > 0.0)) {
                    if (!(oneFluidJump && oneFluidJump->explains(low.P, fa, high.P, fb)))
                        p = closedState(sel, inc, low.P, fa, high.P, fb, oneFluidJump);
                    refine = refine || refinements > 0;
                }
                if (!(p[Pressure] > 0.0) && refine) p = self(self, low.P, high.P, kRefinedSteps, refinements - 1);
                if (!(p[Pressure] > 0.0) && refinements == 0 && inc.hostPhase(low.P) != inc.hostPhase(high.P))
                    p = stateAcrossHostTransition(sel, inc, low.P, high.P);
                if (p[Pressure] > 0.0) return p;
            }
            low = high;
        }
        return {};
    };
    const int n = gridSteps(range);
    const IsochorePoint found = scan(scan, range.lo, range.hi, n, kRefinements);
    // The grid's top step, and the foot of the bands just below the critical pressure of T. Above 1200 C
    // the step's change of sign may close on a root within those bands, above the band where liquid +
    // vapour grows with the pressure, with a state below that band in the same step (x 0.05, V 45 at
    // 1272 C: 286.005 MPa, the root 3e-4 MPa below the critical pressure): the lower is taken.
    const double topStepFoot = IntervalSample(range.lo, range.hi, n - 1, n);
    const double bandsFoot = (1.0 - kCriticalBandsReach) * range.hi;
    const bool growthBand = sel == IsochoreAssemblage::LiquidVapour && inc.T > kHighestIsochoreTemperature;
    if (growthBand && found[Pressure] > bandsFoot) {
        const IsochorePoint lower = stateBelowGrowingLiquidVapour(inc, topStepFoot, bandsFoot);
        if (lower[Pressure] > 0.0) return lower;
    }
    if (found[Pressure] > 0.0 || sel == IsochoreAssemblage::OneFluid) return found;
    Sample low{range.lo, shareAt(sel, inc, range.lo)};
    for (int i = 1; i <= n; ++i) {
        const double P = IntervalSample(range.lo, range.hi, i, n);
        const Sample high{P, shareAt(sel, inc, P)};
        if (low.share != high.share) {
            for (const auto& [end, share, other] :
                 {std::tuple{low.P, low.share, high.P}, std::tuple{high.P, high.share, low.P}}) {
                const IsochorePoint p = stateInBandBeside(sel, inc, end, share, other);
                if (p[Pressure] > 0.0) return p;
            }
        }
        low = high;
    }
    if (growthBand) {
        const IsochorePoint p = stateBelowGrowingLiquidVapour(inc, topStepFoot, bandsFoot);
        if (p[Pressure] > 0.0) return p;
    }
    if (sel == IsochoreAssemblage::LiquidVapour && Critical_Composition(inc.T) > 0.0)
        return stateJustBelowCriticalPressure(inc, std::max(topStepFoot, bandsFoot));
    return {};
}

int assemblageOf(const IsochorePoint& p)
{
    const bool liquid = p[LiquidX] > 0.0, vapour = p[VapourX] > 0.0, halite = p[HaliteVolume] > 0.0;
    if (!(p[Pressure] > 0.0) || (liquid && vapour && halite)) return -1;
    if (liquid && vapour) return IsochoreAssemblage::LiquidVapour;
    if (halite) return liquid ? IsochoreAssemblage::LiquidHalite : IsochoreAssemblage::VapourHalite;
    return liquid != vapour ? IsochoreAssemblage::OneFluid : -1;
}

IsochorePoint closedNear(const IsochorePoint& near, const Inclusion& inc)
{
    const int sel = assemblageOf(near);
    if (sel < 0) return {};
    const auto residual = [&](double P1) { return mixtureAt(sel, inc, P1).residual; };
    double a = near[Pressure], fa = residual(a);
    double b = a * (1.0 + kNearFirst), fb = residual(b);
    // A point at the upper end of the pressures of its phases (the liquid of nearly pure water boils
    // just above it) is stepped from downwards.
    if (std::isfinite(fa) && !std::isfinite(fb)) b = a * (1.0 - kNearFirst), fb = residual(b);
    for (int k = 0; k < kSecantSteps; ++k) {
        if (!(std::isfinite(fa) && std::isfinite(fb))) return {};
        if ((fa > 0.0) != (fb > 0.0)) return closedState(sel, inc, a, fa, b, fb);
        const double c = b - fb * (b - a) / (fb - fa);
        if (!(std::isfinite(c) && std::fabs(c - near[Pressure]) <= kNearWidest * near[Pressure]) || c == b) break;
        const double fc = residual(c);
        if (!std::isfinite(fc)) {
            // Beyond the edge of the pressures of the phases: the bracket is widened around the nearer
            // of the two pressures with phases.
            if (std::fabs(fa) < std::fabs(fb)) b = a, fb = fa;
            break;
        }
        a = b, fa = fb;
        b = c, fb = fc;
    }
    if (!std::isfinite(fb)) return {};
    for (double w = kNearSecantFirst; w <= kNearWidest; w *= kNearGrowth) {
        for (const double other : {b * (1.0 - w), b * (1.0 + w)}) {
            const double fo = residual(other);
            if (std::isfinite(fo) && (fo > 0.0) != (fb > 0.0)) return closedState(sel, inc, b, fb, other, fo);
        }
    }
    return {};
}

// Whether the boundaries of a two-phase point's assemblage end within the resolution of its pressure
// (`digits` significant digits): the liquid of nearly pure water lies at the end of the liquid limb,
// the boiling pressure of water, to that resolution, and its pressure is not known closer to that end
// than the digits shown. A point of one fluid or none has no such end.
bool endsWithinShownDigits(const IsochorePoint& point, double T, int digits)
{
    const int sel = assemblageOf(point);
    if (sel != IsochoreAssemblage::LiquidVapour && sel != IsochoreAssemblage::LiquidHalite &&
        sel != IsochoreAssemblage::VapourHalite)
        return false;
    // The pressures that show the digits of P lie within half a unit of the last digit of the value
    // shown, P rounded: within a unit of that digit of P, at most 10^(1 - digits) of it.
    const double reach = std::pow(10.0, 1 - digits);
    for (const double P : {point[Pressure] * (1.0 - reach), point[Pressure] * (1.0 + reach)}) {
        const std::array<double, 2> c = CoexistingCompositions(sel, T, P);
        if (!(c[0] > 0.0 && c[0] <= 1.0 && c[1] > 0.0 && c[1] <= 1.0)) return true;
    }
    return false;
}

// The finest resolution of a pressure: a double holds some 15 significant digits.
constexpr int kFinestPressureDigits = 15;

// Whether a point whose boundaries end within its shown digits (endsWithinShownDigits) is a state to a
// finer resolution of its pressure, one whose pressures the boundaries cover: the verdict judges it
// there, and its phases give back x and V closer than the digits shown resolve. The resolutions are
// tried from the finest, to which a state closed to the roundoff of the pressure is judged at once,
// until the boundaries end within the digits (as they do at every coarser resolution). (Where the
// pressures of one resolution fall around the point's unevenly, a coarser one may still judge it.)
bool isStateToFinerDigits(const IsochorePoint& point, const Inclusion& inc)
{
    for (int digits = kFinestPressureDigits; digits > inc.digits && !endsWithinShownDigits(point, inc.T, digits);
         --digits)
        if (IsInclusionState(point, inc.T, inc.x, inc.V_ref, inc.Vq_ref, digits)) return true;
    return false;
}

}  // namespace isochore_detail::state_search
