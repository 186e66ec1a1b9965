// The one fluid of an inclusion in a quartz host as it is heated from its homogenization point, and
// its liquid + halite as it is heated from where the path enters that assemblage (an SLV crossing),
// each on into the other where the heated inclusion passes to it: the fluid that overfills the
// inclusion past its branch's end takes halite, and the halite of liquid + halite may dissolve.
// The host's volume bends steeply in the 60 K below its alpha-beta transition (846 K at 0 MPa,
// 1097.23 K at 1000 MPa; QuartzAlphaBetaTemperature), so steeply with the pressure there that the
// inclusion's corrected isochore may fold: at one temperature the fluid then fills the inclusion at
// several pressures, a branch that rises without a break from where the path enters it, and pockets
// or branches beside it that no heated inclusion reaches. The branch is traced in steps of its own,
// from the path's start or from where the host begins to bend, each a root of the assemblage's volume
// less the inclusion's carried with its host, sought near the pressure that the branch's slope
// predicts.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/state_search_internals.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/root_search.h"
#include "model/numerics/shared_ring.h"

namespace {

// Temperatures (K) between which the host's volume bends at some pressure of the model: 60 K below
// its transition at 0 MPa, up to its transition at 1000 MPa, each widened by kFoldMargin. Outside
// them the host's volume changes smoothly with the pressure, and the searches' state is taken.
constexpr double kFoldMargin = 5.0;                                   // K
constexpr double kFoldFrom = QuartzAlphaBetaTemperature(0.0) - kQuartzBendZone - kFoldMargin;  // K
constexpr double kFoldTo = QuartzAlphaBetaTemperature(kHighestIsochorePressure) + kFoldMargin;   // K
// The branch's nodes lie every kTraceStep kelvin from where the trace begins, whatever the table's
// steps; a step that finds no root near the predicted pressure is halved, down to kTraceFinest.
constexpr double kTraceStep = 4.0;        // K
constexpr double kTraceFinest = 1.0 / 4096.0;  // K
// How far from the predicted pressure a step seeks the branch: kNearShare of the pressure and half the
// change that the slope predicts; the first probe as far away as the prediction of the step before
// missed, at least kFirstProbe of the pressure, doubling.
constexpr double kNearShare = 2e-3, kFirstProbe = 1e-7;
// A zero of the residual that leaves more than kZeroShare of the inclusion's volume is a jump.
constexpr double kZeroShare = 1e-8;
// How far the trace begun at the homogenization point seeks the fluid around Ph.
constexpr double kStartShare = 0.05;
// The branch is followed a little beyond the highest pressure of the model, where the trace ends: the
// model holds no state of a heated inclusion whose branch passes it, and the rows past it are those
// of the searches.
constexpr double kHighestPressure = kHighestIsochorePressure;       // MPa
constexpr double kBeyondHighestPressure = 1.5 * kHighestPressure;  // MPa

struct Inclusion {
    int assemblage;  // IsochoreAssemblage::OneFluid or LiquidHalite
    double x, V;
    QuartzReferenceVolume Vq;

    // The same inclusion, its branch of the assemblage `other`.
    Inclusion as(int other) const
    {
        return {other, x, V, Vq};
    }
    // The liquid + halite of the inclusion at (T, P) in the amounts that make up x.
    isochore_detail::state_search::Mixture liquidHalite(double T, double P) const
    {
        namespace search = isochore_detail::state_search;
        const search::Inclusion inc{T, x, V, Vq, 0, 0.0, nullptr, nullptr, nullptr};
        return search::mixtureAt(IsochoreAssemblage::LiquidHalite, inc, P);
    }
    // The volume of the assemblage's phases, in the amounts that make up x, less the inclusion's at
    // (T, P); not a number where it has none.
    double residual(double T, double P) const
    {
        if (assemblage == IsochoreAssemblage::LiquidHalite) return liquidHalite(T, P).residual;
        const double Vb = hostCarriedVolume(T, P, V, Vq);
        const double fluid = OneFluidVolume(T, P, x, Vb);
        return fluid > 0.0 ? fluid - Vb : NAN;
    }
    // Whether liquid + halite at (T, P), where it fills the inclusion, holds halite: past the
    // halite's dissolution its liquid alone would hold more than the inclusion's salt.
    bool holdsHalite(double T, double P) const
    {
        return liquidHalite(T, P).firstFraction <= 1.0;
    }
};

// The side of the lower edge of the host's bend zone on which a pressure lies at T: the host is
// straight alpha quartz at and above the pressure of that edge (the transition temperature rises with
// the pressure), bent below it. The host's volume jumps at the edge (x 0.39014, V 25.787 at 565.7 C:
// by 0.011 cm3/mol at 201.25 MPa, the residual from -0.0083 to +0.0022), so that a branch keeps its
// side: a root that meets the edge ends there, and a root on the other side belongs to another branch
// (there, 0.56 MPa below the branch at 201.81 MPa, the states at 199.25 MPa). Either: no side kept.
enum class HostSide { Either, Straight, Bent };

HostSide hostSideAt(double T, double P)
{
    return T <= QuartzAlphaBetaTemperature(P) - kQuartzBendZone ? HostSide::Straight : HostSide::Bent;
}

bool onSide(HostSide side, double T, double P)
{
    return side == HostSide::Either || hostSideAt(T, P) == side;
}

// The last pressure on `side` from `inside`, which lies on it, towards `outside`, which does not.
double lastOnSide(HostSide side, double T, double inside, double outside)
{
    return numerics::closeOnEdge([&](double P) { return onSide(side, T, P); }, inside, outside).value_or(inside);
}

// A point of the branch, the slope dP/dT of the step by which it was reached and the change of that
// slope per kelvin, and how far the pressure predicted for it missed it; the assemblage of the branch
// there and the sign of its residual below it (the heated inclusion may pass from one assemblage to
// the other where a branch ends).
struct Node {
    double T = 0.0, P = 0.0, slope = 0.0, curve = 0.0, miss = 0.0;
    int assemblage = IsochoreAssemblage::OneFluid;
    bool positiveBelow = true;
};

// The root of the residual at T between a and b, whose residuals have opposite signs, closed as the
// one-fluid search closes its pressure; where the fluid's volume changes so steeply there that this
// leaves more than kZeroShare of the inclusion's volume (the host's volume falls as the square root
// of the distance to its transition just above it), closed again to the roundoff of the pressure,
// where a change of sign that still leaves that much is a jump. 0 at a jump.
double closedRoot(const Inclusion& inc, double T, double a, double b)
{
    const auto f = [&](double P) { return inc.residual(T, P); };
    for (const BrentTolerance tolerance : {kBrentCoarse, kBrentFinest}) {
        const RootSearchResult r = Root_Brent(f, std::min(a, b), std::max(a, b), tolerance, SignChange::Required);
        if (!r.found) return 0.0;
        if (std::fabs(f(r.root)) <= kZeroShare * hostCarriedVolume(T, r.root, inc.V, inc.Vq)) return r.root;
    }
    return 0.0;
}

// The root at T of the branch whose residual has the sign `positiveBelow` below it, on the host's
// side `side`, the first met on going from P (or, where P lies on the other side, from the edge of the
// side) towards it by probes that double from `first` (at most a quarter of the reach), within `reach`
// of P; 0 where there is none.
double branchRootNear(const Inclusion& inc, double T, double P, double first, double reach, bool positiveBelow,
                      HostSide side = HostSide::Either)
{
    if (!onSide(side, T, P)) {
        const double far = side == HostSide::Straight ? kBeyondHighestPressure : 0.0;
        if (!onSide(side, T, far)) return 0.0;
        P = lastOnSide(side, T, far, P);
    }
    const double fP = inc.residual(T, P);
    if (!std::isfinite(fP)) return 0.0;
    if (fP == 0.0) return P;
    // Below the root the residual has the sign positiveBelow: the root lies above P.
    const double direction = (fP > 0.0) == positiveBelow ? 1.0 : -1.0;
    double inside = P;
    for (double probe = std::min(std::max({first, kFirstProbe * P, 1e-12}), 0.25 * reach); probe <= reach;
         probe *= 2.0) {
        double at = P + direction * probe;
        if (!(at > 0.0 && at <= kBeyondHighestPressure)) return 0.0;
        const bool crossed = !onSide(side, T, at);
        if (crossed) at = lastOnSide(side, T, inside, at);
        const double f = inc.residual(T, at);
        if (!std::isfinite(f)) return 0.0;
        if ((f > 0.0) != (fP > 0.0) || f == 0.0) return closedRoot(inc, T, inside, at);
        if (crossed) return 0.0;
        inside = at;
    }
    return 0.0;
}

// The branch from `from` to the temperature T: one step where the root lies near the pressure the
// slope predicts, on the host's side of `from`, else two halves, down to kTraceFinest; a node with P 0
// where the branch ends. `reached`, where given, takes the last node of the branch met.
Node stepTo(const Inclusion& inc, const Node& from, double T, bool positiveBelow, Node* reached = nullptr)
{
    const double dT = T - from.T;
    // The slope of the step before is that of its middle; the curve carries it on to this step's.
    const double slope = from.slope + from.curve * dT;
    const double predicted = from.P + slope * dT;
    const double reach = kNearShare * from.P + 0.5 * std::fabs(slope * dT);
    if (predicted > 0.0) {
        const double P = branchRootNear(inc, T, predicted, from.miss, reach, positiveBelow, hostSideAt(from.T, from.P));
        if (P > 0.0) {
            const double stepSlope = (P - from.P) / dT;
            const double curve = from.slope != 0.0 ? (stepSlope - from.slope) / dT : 0.0;
            const Node next{T, P, stepSlope, curve, std::fabs(P - predicted)};
            if (reached) *reached = next;
            return next;
        }
    }
    if (!(dT > kTraceFinest)) return {T, 0.0, 0.0};
    const Node half = stepTo(inc, from, from.T + 0.5 * dT, positiveBelow, reached);
    if (!(half.P > 0.0)) return half;
    return stepTo(inc, half, T, positiveBelow, reached);
}

// The step of stepTo on the branch of `from`, in its assemblage and with its sign.
Node stepOf(const Inclusion& inc, const Node& from, double T, Node* reached = nullptr)
{
    Node next = stepTo(inc.as(from.assemblage), from, T, from.positiveBelow, reached);
    next.assemblage = from.assemblage, next.positiveBelow = from.positiveBelow;
    if (reached) reached->assemblage = from.assemblage, reached->positiveBelow = from.positiveBelow;
    return next;
}

// The root at T nearest P within `reach` of it, of either sign of the residual below it, and that sign;
// P 0 where there is none.
Node nearestRoot(const Inclusion& inc, double T, double P, double reach)
{
    Node nearest{T, 0.0, 0.0};
    nearest.assemblage = inc.assemblage;
    for (const bool positiveBelow : {true, false}) {
        const double root = branchRootNear(inc, T, P, 0.0, reach, positiveBelow);
        if (root > 0.0 && (nearest.P == 0.0 || std::fabs(root - P) < std::fabs(nearest.P - P))) {
            nearest.P = root;
            nearest.positiveBelow = positiveBelow;
        }
    }
    return nearest;
}

// The step of stepOf; where the halite of a liquid + halite branch has dissolved at the last node
// of the branch met, the inclusion passes to the one fluid where it dissolves, whose root meets the
// branch's where the liquid beside the halite has the inclusion's salt: the step is halved down to
// kTraceFinest around the last pressure with halite, and the one fluid taken from its root nearest
// the first without it and followed to T as from a start of its own: the fluid's residual need not
// have the sign below its root that the liquid + halite's has, nor its branch the slope (x 0.47467,
// V 26.896 in quartz from Th, halite dissolving near 620.58 C: the slope of the liquid + halite led
// the step past the edge of the host's bend zone, to a root 54 MPa below). `reached`, where given, takes the last node of the branch met.
Node stepOn(const Inclusion& inc, const Node& from, double T, Node* reached = nullptr)
{
    using IsochoreAssemblage::LiquidHalite, IsochoreAssemblage::OneFluid;
    Node met = from;
    const Node next = stepOf(inc, from, T, &met);
    if (reached) *reached = met;
    if (from.assemblage != LiquidHalite || met.T == from.T || inc.holdsHalite(met.T, met.P)) return next;
    Node held = from, beyond = met;
    while (beyond.T - held.T > kTraceFinest) {
        const Node mid = stepOf(inc, held, held.T + 0.5 * (beyond.T - held.T));
        if (!(mid.P > 0.0)) {
            if (reached) *reached = held;
            return {T, 0.0, 0.0};
        }
        (inc.holdsHalite(mid.T, mid.P) ? held : beyond) = mid;
    }
    if (reached) *reached = held;
    Node fluid = nearestRoot(inc.as(OneFluid), beyond.T, beyond.P, kNearShare * beyond.P);
    if (!(fluid.P > 0.0)) return {T, 0.0, 0.0};
    if (reached) *reached = fluid;
    return fluid.T == T ? fluid : stepOf(inc, fluid, T, reached);
}

// Where a branch ends (it folds back), the heated inclusion passes to the first pressure, in the
// direction in which the fluid's volume misses the inclusion's at the branch's last pressure P, at
// which it fills it with the sign of the residual below it of the branch it leaves.
double rootOnward(const Inclusion& inc, double T, double P, bool positiveBelow)
{
    return branchRootNear(inc, T, P, 0.0, kHighestPressure, positiveBelow);
}

// The state at T that the heated inclusion passes to where the branch of `last` ends: the first, in
// the direction in which the assemblage misses the inclusion's volume at the branch's last pressure,
// of its own assemblage's roots of the same sign, and, leaving the one fluid, of the liquid + halite
// roots that hold halite (the fluid that overfills the inclusion at every pressure up to a liquid +
// halite state takes halite there); P 0 where none lies below the highest pressure of the model.
Node passOn(const Inclusion& inc, const Node& last, double T)
{
    using IsochoreAssemblage::LiquidHalite, IsochoreAssemblage::OneFluid;
    Node next{T, rootOnward(inc.as(last.assemblage), T, last.P, last.positiveBelow), 0.0};
    next.assemblage = last.assemblage, next.positiveBelow = last.positiveBelow;
    if (last.assemblage != OneFluid) return next;
    const double fluid = inc.as(OneFluid).residual(T, last.P);
    const Inclusion lh = inc.as(LiquidHalite);
    const double f = lh.residual(T, last.P);
    if (!(std::isfinite(fluid) && std::isfinite(f)) || fluid == 0.0) return next;
    // The liquid + halite root in the fluid's direction (above P where the fluid overfills), before
    // the one fluid's.
    const bool upward = (fluid > 0.0) == last.positiveBelow;
    const bool positiveBelow = (f > 0.0) == upward;
    const double reach = next.P > 0.0 ? std::fabs(next.P - last.P) : kHighestPressure;
    const double P = branchRootNear(lh, T, last.P, 0.0, reach, positiveBelow);
    if (P > 0.0 && lh.holdsHalite(T, P))
        next.P = P, next.assemblage = LiquidHalite, next.positiveBelow = positiveBelow;
    return next;
}

// The branch from `last` to T; where it ends, the state the heated inclusion passes to just past its
// last node met, and the branch of that state from there on to T.
Node heatedTo(const Inclusion& inc, const Node& last, double T)
{
    Node from = last;
    for (;;) {
        Node reached = from;
        const Node next = stepOn(inc, from, T, &reached);
        if (next.P > 0.0) return next;
        const Node passed = passOn(inc, reached, std::min(T, reached.T + kTraceFinest));
        if (!(passed.P > 0.0) || !(passed.T < T)) return passed;
        from = passed;
    }
}

// The trace of one inclusion, its nodes every kTraceStep kelvin from its start. Each row continues
// it from its last node below the row's temperature, so that a row is the same whichever rows were
// computed before it, on whichever thread.
struct Trace {
    int assemblage = -1;
    double x = NAN, V = NAN, Vq = NAN, Th = NAN, Ph = NAN;
    bool ended = false;  // no branch beyond the last node
    std::vector<Node> nodes;

    bool isOf(const Inclusion& inc, double Th_, double Ph_) const
    {
        return assemblage == inc.assemblage && x == inc.x && V == inc.V && Vq == inc.Vq && Th == Th_ && Ph == Ph_;
    }
};

bool startTrace(Trace& trace, const Inclusion& inc, double Th, double Ph)
{
    const double T0 = std::max(Th, kFoldFrom);
    // The assemblage at the path's start; or, where the host bends above it, at the start of the
    // bend, where it fills the inclusion at one pressure and the path's search finds it.
    const double from =
        T0 == Th ? Ph : Isochore_Correction(inc.assemblage, T0, inc.x, inc.V, Ph, inc.Vq)[IsochoreSlot::Pressure];
    if (!(from > 0.0)) return false;
    // The root nearest that pressure, of either sign of the residual below it.
    const Node start = nearestRoot(inc, T0, from, kStartShare * from);
    if (!(start.P > 0.0)) return false;
    trace.nodes.push_back(start);
    return true;
}

// The node after `last`, kTraceStep kelvin on; where the branch ends within the step, the step's end
// on the branch the inclusion passes to (P 0 where there is none).
Node nextNode(const Trace& trace, const Inclusion& inc, const Node& last)
{
    const double T = trace.nodes.front().T + static_cast<double>(trace.nodes.size()) * kTraceStep;
    return heatedTo(inc, last, T);
}

// The traces of the last few inclusions, shared by the threads that compute the rows of a table.
numerics::SharedRing<Trace>& sharedTraces()
{
    static numerics::SharedRing<Trace> shared;
    return shared;
}

// Where the trace of the inclusion stands at T: its last node at or below T, or none (P 0) where the
// trace ended below T or begins at or above it.
Node tracedTo(double T, const Inclusion& inc, double Th, double Ph)
{
    numerics::SharedRing<Trace>& shared = sharedTraces();
    const std::lock_guard<std::mutex> hold(shared.lock);
    Trace* const trace = &shared.find([&](const Trace& t) { return t.isOf(inc, Th, Ph); },
                                      [&] {
                                          Trace made{inc.assemblage, inc.x, inc.V, inc.Vq, Th, Ph, false, {}};
                                          if (!startTrace(made, inc, Th, Ph)) made.ended = true;
                                          return made;
                                      });
    if (trace->nodes.empty() || !(T > trace->nodes.front().T)) return {};
    while (!trace->ended && trace->nodes.back().T + kTraceStep <= T) {
        const Node next = nextNode(*trace, inc, trace->nodes.back());
        if (!(next.P > 0.0 && next.P <= kHighestPressure)) {
            trace->ended = true;
            break;
        }
        trace->nodes.push_back(next);
    }
    // The last node at or below T (the trace may reach beyond it for the rows computed before).
    const auto above = std::upper_bound(trace->nodes.begin(), trace->nodes.end(), T,
                                        [](double t, const Node& n) { return t < n.T; });
    const Node& last = *(above - 1);
    if (last.T + kTraceStep <= T) return {};  // the trace ended below T
    return last;
}

}  // namespace

HeatedBranchState HeatedBranchPressure(int assemblage, double T, double x, double V, QuartzReferenceVolume Vq,
                                       double T0, double P0)
{
    using IsochoreAssemblage::LiquidHalite, IsochoreAssemblage::OneFluid;
    if (!(assemblage == OneFluid || assemblage == LiquidHalite)) return {};
    if (!(Vq > 0.0 && T0 > 0.0 && P0 > 0.0 && T > kFoldFrom && T < kFoldTo && T > T0)) return {};
    const Inclusion inc{assemblage, x, V, Vq};
    const Node last = tracedTo(T, inc, T0, P0);
    if (!(last.P > 0.0)) return {};
    const Node at = T == last.T ? last : heatedTo(inc, last, T);
    if (!(at.P > 0.0 && at.P <= kHighestPressure)) return {};
    return {at.assemblage, at.P};
}

HeatedBranchBand HeatedBranchTemperatures()
{
    return {kFoldFrom, kFoldTo};
}
