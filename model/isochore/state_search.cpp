// The state of an inclusion at one temperature sought over whole pressure ranges, behind the
// searches of its heating path: for each phase assemblage the volume that its phases, in the
// amounts that make up the bulk composition, fill at a pressure, less the inclusion's volume carried
// with its quartz host to that pressure, on a grid of pressures closed where it changes sign. The
// host's correction lies inside that residual, so that its root is the fixed point of the correction
// itself, closed to the roundoff of the pressure. Above the searches of the heating path, the state
// of a row of an isochore table: the point of the path's search closed to the digits shown, this
// search where that finds none.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/near_critical_water.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/root_search.h"
#include "model/numerics/search_memo.h"
#include "model/water/water.h"

namespace {

using namespace IsochoreSlot;
using namespace isochore_detail;
using model_detail::PerThreadSearchMemo;

constexpr double kLowestPressure = kLowestVapourHalitePressure;  // MPa
constexpr double kHighestPressure = kHighestIsochorePressure;    // MPa, the one-fluid search's upper end
// Brent's method closed to the roundoff of the pressure: a final bracket of a few units in the last
// place.
constexpr double kPressureRoundoff = std::numeric_limits<double>::epsilon();
// Around a path's point (whose quartz correction has settled to 1e-6 of the volume, or whose
// pressure was searched to 3e-7 of itself): the step of the first secant through it, relative to its
// pressure, and the secant steps at most; the first half-width of the bracket around the pressure
// the last step gives, the factor by which it widens, and the widest.
constexpr double kNearFirst = 1e-7;
constexpr int kSecantSteps = 3;
constexpr double kNearSecantFirst = 1e-13, kNearGrowth = 32.0, kNearWidest = 0.05;

struct Jump;
struct RefusedEnds;

struct Inclusion {
    double T, x, V_ref;
    QuartzReferenceVolume Vq_ref;
    int digits;
    double Vc;  // critical volume of the bulk: a larger one fluid is vapour-like
    // The jump of the one fluid's volume far from any state that the one-fluid searches of this
    // inclusion at T have closed: kept by the one call that searches them (a row of a table, one
    // temperature of a homogenization search), so that what it finds does not depend on what the
    // thread searched before.
    Jump* oneFluidJump;
    // A row of an isochore table: the jump far from any state that the closings of each assemblage
    // (indexed by IsochoreAssemblage) have met at T, kept by the row, the one fluid's among them
    // (oneFluidJump). Each closing of the row keeps the jump it closes on and is not run where its
    // bracket holds the jump kept (Jump); none outside a row.
    std::array<Jump, 4>* rowJumps = nullptr;
    // The other ends of the final brackets of the roots that the searches closed and the verdict
    // refused, kept by the one call that searches them (RefusedEnds).
    RefusedEnds* refusedEnds;

    double correctedVolume(double P) const
    {
        return hostCarriedVolume(T, P, V_ref, Vq_ref);
    }
    bool isState(const IsochorePoint& p) const;
    double hostPhase(double P) const { return Vq_ref > 0.0 ? QuartzVolume(T, P)[QuartzSlot::Phase] : 0.0; }
};

bool endsWithinShownDigits(const IsochorePoint& point, double T, int digits);
bool isStateToFinerDigits(const IsochorePoint& point, const Inclusion& inc);

// A state to the digits shown, or where the boundaries of its phases end within them, to a finer
// resolution (judged first there: the pressures of the digits shown reach past that end).
bool Inclusion::isState(const IsochorePoint& p) const
{
    return (endsWithinShownDigits(p, T, digits) && isStateToFinerDigits(p, *this)) ||
           IsInclusionState(p, T, x, V_ref, Vq_ref, digits);
}

// The assemblage at P in the amounts that make up x: the volume its phases fill less the inclusion's
// (not a number where it has no phases there), its point, and the volume fraction of its first phase
// before the point shows it within [0, 1] (one fluid: 1).
struct Mixture {
    double residual = std::numeric_limits<double>::quiet_NaN();
    IsochorePoint point{};
    double firstFraction = 1.0;
};

// Brent's method closes a root to a final bracket a few units of roundoff of the pressure wide, whose
// two ends are each the root to that roundoff; the residual's own roundoff decides on which side of
// its zero each falls. Beside a jump of the one fluid's volume the zero of a vapour-like fluid can lie
// within 1e-8 of the pressure of the jump (x 1.364e-4, V 63.276 at 374.08 C: the fluid's volume jumps
// from 63.28 to 55.82 cm3/mol 3e-8 MPa above its zero at 22.0277126 MPa), and the verdict, which
// holds a change of sign across the pressures of the digits shown to be continuous, judges the end
// whose residual has the sign of the continuous side a state, the other none. The other end of each
// root refused (none on a jump far from any state) is kept, up to kRefusedEnds of them, and judged
// where the searches of one call (a row of a table, a state search at one temperature) find no
// state, so that a row and the state searches give the same state at the same temperature. The
// refinements of a step close the same root again: an end within kSameRoot (relative) of one kept
// stands for the same root and is not kept.
constexpr std::size_t kRefusedEnds = 16;
constexpr double kSameRoot = 1e-12;

struct RefusedEnds {
    struct End {
        double P;
        Mixture m;
    };
    std::array<End, kRefusedEnds> ends{};
    std::size_t count = 0;

    void keep(double P, const Mixture& m)
    {
        for (std::size_t i = 0; i < count; ++i)
            if (std::fabs(ends[i].P - P) <= kSameRoot * P) return;
        if (count < ends.size()) ends[count++] = {P, m};
    }
};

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

// A change of sign of the residual that Brent's method closed on a jump of the volume far from any
// state (kJumpShare, kRowJumpShare), no state: the final bracket (0 where none was met) and the sign
// of the residual below it. At one temperature every step around the jump, and every part of such a step, changes
// sign at that jump: a step that holds the bracket, and at whose ends the residual has the signs of
// the jump's two sides, is taken to change sign there alone, and is not closed again.
struct Jump {
    double below = 0.0, above = 0.0;
    bool positiveBelow = false;

    bool explains(double a, double fa, double b, double fb) const
    {
        if (a > b) std::swap(a, b), std::swap(fa, fb);
        return above > 0.0 && a <= below && above <= b && (fa > 0.0) == positiveBelow && (fb > 0.0) != positiveBelow;
    }
};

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

// The state the searches of one call found, or where they found none, the first of the other ends
// of the roots refused (RefusedEnds) that is a state, in the order the searches closed them; all
// zeros where none is.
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

IsochorePoint closedState(int sel, const Inclusion& inc, double a, double fa, double b, double fb,
                          Jump* jump = nullptr, bool beyondJump = true);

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

// The state at the root of the residual between a and b, where its values fa and fb have opposite
// signs, closed to the roundoff of the pressure; all zeros where the root is no state. Brent's method
// first; where it does not close between two pressures with phases (a bracket may hold pressures
// where the assemblage has none, which the method's interpolation steps into), bisection, which at a
// pressure without phases looks for the sign change before that edge from either end.
//
// The mixture is a function of the pressure alone: the root and the end of its bracket are asked for
// once more when the root is judged, and the mixtures the search has computed are kept for that. (The
// residuals given at the ends need only have the sign there: the search computes its own.)
//
// A one fluid whose root closes on a jump of its volume, which is no state, is kept in `jump` where it
// is given; in a row of an isochore table the jump of every assemblage is kept in the row's, and a
// bracket that holds it is not closed. With beyondJump, a root closed on a jump from a side that nearly
// fills the inclusion is followed beyond it (stateBeyondJump).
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
    for (int k = 0; k < kBisections; ++k) {
        const double mid = 0.5 * (a + b);
        if (mid == a || mid == b) break;
        const double fm = residual(mid);
        if (!std::isfinite(fm)) {
            const IsochorePoint p = stateBeforeEdge(sel, inc, a, fa, mid);
            return p[Pressure] > 0.0 ? p : stateBeforeEdge(sel, inc, b, fb, mid);
        }
        if ((fm > 0.0) == (fa > 0.0))
            a = mid, fa = fm;
        else
            b = mid, fb = fm;
    }
    const double closest = std::fabs(fa) <= std::fabs(fb) ? a : b;
    return judgedRoot(inc, closest, mixture(closest));
}

// The pressure range in which the assemblage can hold at T: vapour + halite below the SLV pressure,
// liquid + halite above it, liquid + vapour up to the critical pressure of the temperature (or the
// boiling pressure of water below it) and, where halite can form, above the SLV pressure, below
// which its liquid would hold more salt than halite leaves it; one fluid anywhere. A vapour has a
// compressibility factor PV/RT above 0.1 below the SLV pressure, and holds at least the water of the
// bulk, (1 - x) moles per mole: where it fills no more than the inclusion, P lies above
// 0.1 (1 - x) RT / V, which bounds vapour + halite and a vapour-like fluid from below.
using Range = Interval;

// The top of the grid of the liquid + vapour range, as a share of the critical pressure of T below
// it: a dilute brine near its critical point holds liquid + vapour 3e-9 of the pressure below it
// (x 2e-3 at 658.75 K), and up to its homogenization closer still, 1e-12 of it 1e-4 K below. Within
// that share the bulk lies between the two phases only up to its dew or bubble pressure, beyond
// which the residual of a negative amount of one phase changes sign as well, at pressures where no
// state lies (above the temperature at which the boundary holds the bulk): that band is searched
// apart (stateJustBelowCriticalPressure).
constexpr double kBelowCritical = 1e-10;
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

// The steps of the grid over a range: kStateSearchPointsPerDecade per decade.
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

// Halvings that close in on the edge of the pressures where an assemblage has its phases (the liquid
// limb ends at the boiling pressure of water, for instance), to 1e-11 of a step of the grid.
constexpr int kEdgeHalvings = 36;
// Halvings towards the edge of the pressures where the one fluid has a volume, to 2.4e-4 of a step.
// No state of the one fluid lies on such an edge, where the volume searches of water stop finding
// the fluid: a state before it lies where the fluid collapses across the loops of the isotherm near
// the critical point of water, found within four halvings on the grids of dilute and dense
// inclusions. Each halving at an edge of a superheated liquid past its spinodal may cost a thousand
// secant steps of the water volume.
constexpr int kOneFluidEdgeHalvings = 12;

// Where the bulk composition lies at a pressure against the two phases of an assemblage: a state
// needs it between them (the amount of each phase in [0, 1]). Below, Between, Beyond: less than
// both, between, more than both; NoPhases where the boundaries have no two compositions there. One
// fluid: always Between.
enum class Share { Below, Between, Beyond, NoPhases };

Share shareAt(int sel, const Inclusion& inc, double P);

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
        double in = inside;
        for (int k = 0; k < kEdgeHalvings; ++k) {
            const double mid = 0.5 * (in + outside);
            (shareAt(sel, inc, mid) == Share::NoPhases ? outside : in) = mid;
        }
        const double f = mixtureAt(sel, inc, in).residual;
        if (in != inside && std::isfinite(f) && (f > 0.0) != (insideF > 0.0))
            return closedState(sel, inc, inside, insideF, in, f);
        if (std::isfinite(f)) return {};
        // The volumes end before the compositions: closed in on by the residual itself below.
    } else if (residualKeepsSignToEdge(inside, insideF, outside)) {
        return {};
    }
    const int halvings = sel == IsochoreAssemblage::OneFluid ? kOneFluidEdgeHalvings : kEdgeHalvings;
    for (int k = 0; k < halvings; ++k) {
        const double mid = 0.5 * (inside + outside);
        const double f = mixtureAt(sel, inc, mid).residual;
        if (!std::isfinite(f)) {
            outside = mid;
        } else if ((f > 0.0) != (insideF > 0.0)) {
            return closedState(sel, inc, inside, insideF, mid, f);
        } else {
            inside = mid;
        }
    }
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

// Steps of the grid into which a step is cut, and how many times in a row, where its change of sign
// closes on no state, or where the quartz host passes its alpha-beta transition inside it: there a
// few roots may lie within one step, only some of them states, or two of them leave no change of sign
// over it (where the transition folds the corrected isochore); its parts tell them apart.
constexpr int kRefinedSteps = 8;
constexpr int kRefinements = 2;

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

// The state of two phases in the band of pressures, within a step, in which the bulk lies between
// their compositions next to the end `end`, where it lies on one side of both (at the other end
// `other` it does not): a state needs the bulk between the two, so the band is closed in on by the
// compositions and the residual closed where it changes sign across it. Near the critical pressure
// of a temperature just above the critical temperature of water the two compositions close in on
// each other and on a dilute bulk (x 9.66e-5 at 648.15 K: between them only within 3e-3 MPa below
// the critical pressure), while below that band the bulk is made up of a negative amount of the
// liquid, whose residual changes sign there as well: the residual over the step has roots that are
// no state, and two roots that leave it with one sign at the ends of their part.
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
// sign across a band. The bands are sought within ten times the reach of that turn below the
// critical pressure; further down the compositions change little and steadily over a step of the
// grid, as its scan takes them to.
constexpr double kCriticalBandsReach = 1e-3;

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

// The liquid + vapour state above the grid of its range, within kBelowCritical of the critical
// pressure of T, where the two phases differ by a few per cent of their salt and volume: the
// pressure up to which the bulk lies between them (its dew or bubble pressure at T) is closed in on
// by their compositions to the roundoff of the pressure, and the residual closed where it changes
// sign below it. Where that finds none, the bands below the top of the grid, down to `lowest`, in
// which the bulk lies between the phases (stateInBandsBelowCriticalPressure).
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

// The lowest-pressure state of the assemblage at T: the residual on kStateSearchPointsPerDecade
// pressures per decade of its range, each change of sign closed and judged, from the lowest up. Where
// the assemblage has its phases at one end of a step and not at the other, the step ends at the edge
// of its phases. The compositions of the boundaries change little and steadily over a step: a step at
// both ends of which the bulk lies beyond the same one of the two phases holds no state, and its
// volumes are not computed. Where that finds no state of two phases, a step at whose ends the bulk
// lies on different sides of the phases (or between them at one end only) is searched in the band
// next to each end where it lies between them (stateInBandBeside), and then, above the critical
// temperature of water, liquid + vapour above the grid, just below the critical pressure, and in the
// bands of the grid's top step in which the bulk lies between the phases
// (stateJustBelowCriticalPressure). The one fluid's jumps met by the searches of one search at T
// (Inclusion::oneFluidJump) are closed once (Jump).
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
    if (sel == IsochoreAssemblage::LiquidVapour && Critical_Composition(inc.T) > 0.0)
        return stateJustBelowCriticalPressure(
            inc, std::max(IntervalSample(range.lo, range.hi, n - 1, n), (1.0 - kCriticalBandsReach) * range.hi));
    return {};
}

// The assemblage a point shows, or -1 for none and for liquid + vapour + halite.
int assemblageOf(const IsochorePoint& p)
{
    const bool liquid = p[LiquidX] > 0.0, vapour = p[VapourX] > 0.0, halite = p[HaliteVolume] > 0.0;
    if (!(p[Pressure] > 0.0) || (liquid && vapour && halite)) return -1;
    if (liquid && vapour) return IsochoreAssemblage::LiquidVapour;
    if (halite) return liquid ? IsochoreAssemblage::LiquidHalite : IsochoreAssemblage::VapourHalite;
    return liquid != vapour ? IsochoreAssemblage::OneFluid : -1;
}

// The state of the point's assemblage whose pressure lies nearest the point's: secant steps from the
// point and a pressure kNearFirst above it, then a bracket around the last, widened by kNearGrowth
// until the residual changes sign across it, closed.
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

// A folded isochore: where the liquid + halite mixture has more than one state at T (the host's
// alpha-beta transition folds the corrected isochore of a halite-bearing inclusion), the path's point
// may lie on a branch that the heating path does not reach from its start: that path rises from the
// SLV crossing along the lowest branch, which ends where it folds back. Below such a state the
// branches lie within a factor kFoldReach in pressure: that range is searched on kFoldSteps steps for
// a lower state, whose lowest is the one on the path.
constexpr double kFoldReach = 2.0;
constexpr int kFoldSteps = 16;

IsochorePoint stateBelow(const IsochorePoint& state, const Inclusion& inc)
{
    const int sel = assemblageOf(state);
    const double P = state[Pressure];
    if (sel != IsochoreAssemblage::LiquidHalite) return {};
    const double lo = std::max(rangeOf(sel, inc).lo, P / kFoldReach);
    if (!(lo < P)) return {};
    const double hi = P * (1.0 - kNearFirst);
    double lowP = lo, lowF = mixtureAt(sel, inc, lo).residual;
    for (int i = 1; i <= kFoldSteps; ++i) {
        const double highP = IntervalSample(lo, hi, i, kFoldSteps);
        const double highF = mixtureAt(sel, inc, highP).residual;
        if (std::isfinite(lowF) && std::isfinite(highF) && (lowF > 0.0) != (highF > 0.0)) {
            const IsochorePoint p = closedState(sel, inc, lowP, lowF, highP, highF);
            if (p[Pressure] > 0.0 && p[Pressure] < P) return p;
        }
        lowP = highP, lowF = highF;
    }
    return {};
}

// The state of one assemblage, or of the SLV curve (kSlvCurveState), whose one point SLV_Isochore is
// judged.
IsochorePoint assemblageState(int sel, const Inclusion& inc)
{
    if (sel != kSlvCurveState) return lowestState(sel, inc);
    const IsochorePoint slv = SLV_Isochore(inc.T, inc.V_ref, inc.x, inc.Vq_ref);
    return inc.isState(slv) ? slv : IsochorePoint{};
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

// The bulk composition that the phases of a liquid + vapour point make up by the lever rule: per
// unit volume of inclusion each phase holds its volume fraction over its molar volume in moles.
double bulkComposition(const IsochorePoint& p)
{
    return leverRule(std::array{PhaseShare{p[LiquidX], p[LiquidVolume], p[LiquidFraction]},
                                PhaseShare{p[VapourX], p[VapourVolume], p[VapourFraction]}}).x;
}

// Share of x to which the phases of a state give it back, at least; and the units of roundoff of the
// pressure, and the step of the pressure (relative) over which the bulk's change with it is taken.
constexpr double kBulkAgreement = 1e-6;
constexpr double kRoundoffUnits = 16.0;
constexpr double kBulkSlopeStep = 1e-9;

// The state of nearly pure water at a point of its own searches. Its phases change their composition
// steeply with the pressure (the liquid of x 1e-8 boils some 1.5e-8 of the pressure below water), so
// that the digits shown hardly tell its state from the phases of a pressure nearby, or the phases of
// a search's last trial from those of its root, which make up another bulk (24 % more for x 1e-8). A
// liquid + vapour point is kept where its phases give back x to kBulkAgreement of it, or to what a few
// units of roundoff of its pressure move the bulk; else the state is closed to that roundoff near it,
// and the point kept where that finds none and it is a state.
IsochorePoint nearlyPureState(const IsochorePoint& point, const Inclusion& inc)
{
    const bool state = inc.isState(point);
    if (assemblageOf(point) != IsochoreAssemblage::LiquidVapour) return state ? point : closedNear(point, inc);
    // The bulk's change with the pressure, from the point's phases and those a step below it.
    const double shown = bulkComposition(point);
    const double below = bulkComposition(
        mixtureAt(IsochoreAssemblage::LiquidVapour, inc, point[Pressure] * (1.0 - kBulkSlopeStep)).point);
    const double roundoff = std::fabs(below - shown) / kBulkSlopeStep * kRoundoffUnits * kPressureRoundoff;
    const double off = std::fabs(shown - inc.x);
    if (state && off <= kBulkAgreement * inc.x + roundoff) return point;
    const IsochorePoint closed = closedNear(point, inc);
    return closed[Pressure] > 0.0 || !state ? closed : point;
}

// The state of the inclusion that a point of a search of one assemblage stands for: the point itself
// where it is a state, else the state of its assemblage closed near it (nearly pure water as
// nearlyPureState judges it).
IsochorePoint stateNear(const IsochorePoint& point, const Inclusion& inc)
{
    if (inc.x <= homogenization::kNearlyPureWater) return nearlyPureState(point, inc);
    return IsInclusionState(point, inc.T, inc.x, inc.V_ref, inc.Vq_ref, inc.digits) ? point : closedNear(point, inc);
}

// The first state of the assemblages sought in turn, `first` before the others (IsochoreStateSearch).
IsochorePoint stateSearch(int first, const Inclusion& inc)
{
    using namespace IsochoreAssemblage;
    if (first >= OneFluid && first <= kSlvCurveState) {
        const IsochorePoint p = assemblageState(first, inc);
        if (p[Pressure] > 0.0) return p;
    }
    for (const int sel : {kSlvCurveState, OneFluid, LiquidVapour, LiquidHalite, VapourHalite}) {
        if (sel == first) continue;
        const IsochorePoint p = assemblageState(sel, inc);
        if (p[Pressure] > 0.0) return p;
    }
    return {};
}

}  // namespace

IsochorePoint IsochoreAssemblageState(int sel, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                                      int digits)
{
    Jump jump;
    RefusedEnds refused;
    const Inclusion inc{T, x, V_ref, Vq_ref, digits, bulkCriticalVolume(x), &jump, nullptr, &refused};
    return foundOrRefusedEnd(assemblageState(sel, inc), inc);
}

IsochorePoint IsochoreStateSearch(int first, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref, int digits)
{
    Jump jump;
    RefusedEnds refused;
    const Inclusion inc{T, x, V_ref, Vq_ref, digits, bulkCriticalVolume(x), &jump, nullptr, &refused};
    return foundOrRefusedEnd(stateSearch(first, inc), inc);
}

namespace {

// The molar volume of the inclusion's fluid at (T, P) where it holds no vapour: liquid + halite where
// the halite liquidus leaves the liquid less salt than x, in the amounts that make up x, else the one
// fluid of composition x (Vb the volume that tells a liquid-like fluid from a vapour-like one).
double denseFluidVolume(double T, double P, double x, double Vb)
{
    const std::array<isochore_detail::CoexistingPhase, 2> lh =
        isochore_detail::CoexistingPhases(IsochoreAssemblage::LiquidHalite, T, P);
    const isochore_detail::CoexistingPhase &liquid = lh[0], &halite = lh[1];
    if (liquid.x > 0.0 && liquid.x < x && liquid.V > 0.0 && halite.V > 0.0) {
        const double liquidAmount = (1.0 - x) / (1.0 - liquid.x);
        return liquidAmount * liquid.V + (1.0 - liquidAmount) * halite.V;
    }
    return OneFluidVolume(T, P, x, Vb);
}

// The model's fluid at the highest pressure expands on heating up to a temperature at which its
// volume collapses, the volume of water at its scaled temperature jumping from about 58.8 to 14.8
// cm3/mol: at 4789.5 to 6550 C by composition, and from 30 C up every composition's fluid there is
// larger the hotter it is (a scan of 337 compositions from 1e-12 to 0.99999999 by 0.5 K up to
// 8000 C; up to 1e60 C none regains the volume it had before the collapse). The collapse is sought
// between kCollapseFrom and kCollapseBy: on kCollapseSteps steps, the largest volume closed in on by
// golden section to kCollapseResolution.
constexpr double kCollapseFrom = 4273.15, kCollapseBy = 8273.15;  // K
constexpr int kCollapseSteps = 16;
constexpr double kCollapseResolution = 1e-3;  // K

// The temperature (K) at which the fluid of the inclusion (x, V, Vq) at the highest pressure of the
// model is largest before it collapses, and whether it overfills the inclusion there
// (IsochoreAbovePressureLimit).
struct FluidCollapse {
    double T = 0.0;
    bool overfills = false;
};
FluidCollapse fluidCollapseAtPressureLimit(double x, double V, QuartzReferenceVolume Vq)
{
    struct FluidCollapses;
    return PerThreadSearchMemo<FluidCollapses, 3, FluidCollapse, 6>::kept({x, V, Vq}, [&] {
        const auto fluid = [&](double T) {
            return denseFluidVolume(T, kHighestIsochorePressure, x,
                                    hostCarriedVolume(T, kHighestIsochorePressure, V, Vq));
        };
        const numerics::GridMaximum node = numerics::largestGridNode(fluid, kCollapseFrom, kCollapseBy, kCollapseSteps);
        const numerics::RefinedMaximum largest =
            numerics::refineGridMaximum(fluid, kCollapseFrom, kCollapseBy, kCollapseSteps, node,
                                        {kCollapseResolution, 0.0}, numerics::KeptMaximum::Refined);
        return FluidCollapse{largest.at, IsochoreAbovePressureLimit(largest.at, x, V, Vq)};
    });
}

// Pressures (MPa) from the highest of the model down, between which the fluid of a step is compared
// with the host (IsochoreNoStateAtAnyPressure).
constexpr double kFillSteps[] = {1000.0, 900.0, 800.0, 700.0, 600.0, 500.0, 400.0, 300.0,
                                 200.0,  100.0, 50.0,  20.0,  10.0,  5.0,   2.0,   1.0};

}  // namespace

bool IsochoreNoStateAtAnyPressure(double T, double x, double V, QuartzReferenceVolume Vq)
{
    static_assert(kFillSteps[0] == kHighestIsochorePressure);
    const double widest = hostCarriedVolume(T, 0.0, V, Vq);
    for (std::size_t k = 0; k < std::size(kFillSteps); ++k) {
        const double P = kFillSteps[k];
        const double fluid = denseFluidVolume(T, P, x, hostCarriedVolume(T, P, V, Vq));
        if (fluid > widest) return true;
        const double below = k + 1 < std::size(kFillSteps) ? kFillSteps[k + 1] : 0.0;
        if (!(fluid > hostCarriedVolume(T, below, V, Vq))) return false;
    }
    return false;
}

bool IsochoreAbovePressureLimit(double T, double x, double V, QuartzReferenceVolume Vq)
{
    const double Vb = hostCarriedVolume(T, kHighestIsochorePressure, V, Vq);
    return denseFluidVolume(T, kHighestIsochorePressure, x, Vb) > Vb;
}

bool IsochorePassedPressureLimitBelow(double T, double x, double V, QuartzReferenceVolume Vq)
{
    if (!(T > kCollapseFrom)) return false;
    const FluidCollapse collapse = fluidCollapseAtPressureLimit(x, V, Vq);
    return T > collapse.T && collapse.overfills;
}

IsochorePoint IsochoreRowState(const IsochoreRowQuery& query, double T, double x, double V_ref,
                               QuartzReferenceVolume Vq_ref, int digits)
{
    using IsochoreAssemblage::LiquidVapour;
    if (IsochorePassedPressureLimitBelow(T, x, V_ref, Vq_ref)) return {};
    // A step whose fluid overfills the inclusion at every pressure of the model has no state there:
    // the state search would find none, nor the path's liquid + halite search, each at the cost of its
    // whole pressure range. (The path's one-fluid search, closed near its point, may reach a state
    // beyond the highest pressure.)
    const bool noState = IsochoreNoStateAtAnyPressure(T, x, V_ref, Vq_ref);
    if (noState && query.search == IsochoreRowSearch::PathAssemblage &&
        query.assemblage == IsochoreAssemblage::LiquidHalite)
        return {};
    std::array<Jump, 4> jumps{};
    RefusedEnds refused;
    const Inclusion inc{
        T, x, V_ref, Vq_ref, digits, bulkCriticalVolume(x), &jumps[IsochoreAssemblage::OneFluid], &jumps, &refused};
    // The assemblage that the path holds, sought first where the state search backs up its search
    // (none without a path), and the state of the step's search closed to the digits shown.
    int first = -1;
    IsochorePoint state{};
    switch (query.search) {
    case IsochoreRowSearch::SlvStep:
        first = kSlvCurveState;
        state = stateNear(SlvStepState(T, V_ref, x, Vq_ref), inc);
        break;
    case IsochoreRowSearch::PathAssemblage:
        first = query.assemblage;
        state = stateNear(Isochore_Correction(query.assemblage, T, x, V_ref, query.P0, Vq_ref), inc);
        break;
    case IsochoreRowSearch::LiquidVapourFirst:
        first = LiquidVapour;
        state = stateNear(stateSearch(LiquidVapour, inc), inc);
        break;
    case IsochoreRowSearch::EveryAssemblage:
        break;
    }
    if (!(state[Pressure] > 0.0)) {
        if (noState) return {};
        // Below its homogenization (the path's liquid + vapour) nearly pure water seeks only liquid +
        // vapour: a single fluid of the mixture found there is no stable fluid, a vapour above the
        // boiling pressure of water (where the liquid-vapour surface of nearly pure water has no
        // phases to hold it against) or, near the critical point of water, a fluid inside water's
        // coexistence. Where the mixture holds no state, the row has none: near the critical point of
        // water the equation of state has no vapour at the boiling pressure of water, and the point
        // of the searches there is the state of another bulk.
        const bool nearlyPure = x <= homogenization::kNearlyPureWater;
        return foundOrRefusedEnd(
            nearlyPure && first == LiquidVapour ? lowestState(first, inc) : stateSearch(first, inc), inc);
    }
    const IsochorePoint below = stateBelow(state, inc);
    return below[Pressure] > 0.0 ? below : state;
}

IsochorePoint IsochoreOneFluidStateNear(double nearP, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                                        int digits)
{
    using IsochoreAssemblage::OneFluid;
    Jump jump;
    RefusedEnds refused;
    const Inclusion inc{T, x, V_ref, Vq_ref, digits, bulkCriticalVolume(x), &jump, nullptr, &refused};
    const Range range = rangeOf(OneFluid, inc);
    if (!(range.lo > 0.0 && range.lo < range.hi) || outOfReach(OneFluid, inc, range)) return {};
    // The steps that hold nearP, from the grid's down through the refinements the search makes of
    // them: the search takes a step's parts where its closed change of sign, or the host's passage
    // through its alpha-beta transition inside it, leaves no state. The deepest change of sign met
    // there is closed as the search would close it; where it is a state, the search finds one too.
    double lo = range.lo, hi = range.hi;
    int steps = gridSteps(range);
    double closeLo = 0.0, closeHi = 0.0, fLo = NAN, fHi = NAN;
    for (int level = 0; level <= kRefinements && nearP > lo && nearP <= hi; ++level) {
        int i = 1;
        while (i < steps && IntervalSample(lo, hi, i, steps) < nearP) ++i;
        const double a = i == 1 ? lo : IntervalSample(lo, hi, i - 1, steps), b = IntervalSample(lo, hi, i, steps);
        const double fa = mixtureAt(OneFluid, inc, a).residual, fb = mixtureAt(OneFluid, inc, b).residual;
        const bool signChange = std::isfinite(fa) && std::isfinite(fb) && (fa > 0.0) != (fb > 0.0);
        if (signChange) closeLo = a, closeHi = b, fLo = fa, fHi = fb;
        if (!(signChange || inc.hostPhase(a) != inc.hostPhase(b))) break;
        lo = a, hi = b, steps = kRefinedSteps;
    }
    if (closeLo > 0.0) {
        // The other end of a root refused here is not judged: the search from the lowest pressure up
        // judges the ends of the roots it closes itself, which need not include this one (it skips a
        // part that a jump it closed first explains).
        RefusedEnds nearEnds;
        Inclusion near = inc;
        near.refusedEnds = &nearEnds;
        const IsochorePoint p = closedState(OneFluid, near, closeLo, fLo, closeHi, fHi, inc.oneFluidJump);
        if (p[Pressure] > 0.0) return p;
    }
    return foundOrRefusedEnd(lowestState(OneFluid, inc), inc);
}
