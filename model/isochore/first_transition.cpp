// The homogenization of an inclusion into the liquid or the vapour as the first change to one fluid
// on heating, judged by the state of the inclusion at each temperature: near the critical curve of
// the mixture its two-phase states fold and the searches on the bubble-point and dew-point curves
// can close on the critical pressure, where the liquid-vapour surface has no composition.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/boundary_phase.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/near_critical_water.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/thread_shares.h"
#include "model/water/water.h"

namespace {

using namespace IsochoreSlot;

// The inclusion and the digits its pressures are known to.
struct Inclusion {
    double x, V;
    QuartzReferenceVolume Vq;
    int digits;
};

// The state of the assemblage `sel` of the inclusion at T (IsochoreAssemblageState), whatever other
// states it has there; all zeros where it has none.
IsochorePoint assemblageState(const Inclusion& inc, int sel, double T)
{
    return IsochoreAssemblageState(sel, T, inc.x, inc.V, inc.Vq, inc.digits);
}

// Whether the inclusion has a state of one fluid at T, asked once: sought first near the pressure
// nearP (MPa) at which one fluid was found at a nearby temperature (IsochoreOneFluidStateNear), which
// finds a state where the state search finds one, and only there.
class OneFluidAt {
public:
    OneFluidAt(const Inclusion& inc, double T, double nearP) : inc_(inc), T_(T), nearP_(nearP) {}
    bool operator()()
    {
        if (!asked_) {
            P_ = IsochoreOneFluidStateNear(nearP_, T_, inc_.x, inc_.V, inc_.Vq, inc_.digits)[Pressure];
            asked_ = true;
        }
        return P_ > 0.0;
    }
    // The pressure of the one fluid found, 0 where none was sought or found.
    double pressure() const { return asked_ && P_ > 0.0 ? P_ : 0.0; }

private:
    const Inclusion& inc_;
    double T_, nearP_;
    bool asked_ = false;
    double P_ = 0.0;
};

// What the inclusion is at T by its state there (IsochoreStateSearch): two phases (liquid + vapour
// with both present, or a halite-bearing state), one fluid (a single fluid, or liquid + vapour with one
// of them at a fraction of 0 or 1 beside a state of one fluid), or neither where no state is found;
// or, where only the state of one fluid was sought and none found, not one fluid (either of the
// other two).
enum class Fluids { TwoPhases, OneFluid, NoState, NotOneFluid };
// What the state p that the search found first, liquid + vapour sought first, makes of the inclusion.
Fluids fluidsOf(const IsochorePoint& p, OneFluidAt& hasOneFluid)
{
    if (!(p[Pressure] > 0.0)) return Fluids::NoState;
    const bool liquid = p[LiquidX] > 0.0, vapour = p[VapourX] > 0.0, halite = p[HaliteVolume] > 0.0;
    if (halite) return Fluids::TwoPhases;
    if (liquid != vapour) return Fluids::OneFluid;
    if (p[LiquidFraction] > 0.0 && p[LiquidFraction] < 1.0) return Fluids::TwoPhases;
    return hasOneFluid() ? Fluids::OneFluid : Fluids::NoState;
}

// The first state of liquid + vapour, else of the SLV curve; all zeros where neither has one.
IsochorePoint liquidVapourOrSlv(const Inclusion& inc, double T)
{
    const IsochorePoint p = assemblageState(inc, IsochoreAssemblage::LiquidVapour, T);
    return p[Pressure] > 0.0 ? p : assemblageState(inc, kSlvCurveState, T);
}

// Homogenized at T: one fluid. Two phases, or no state found, count as not yet homogenized. The
// search takes liquid + vapour, the SLV curve and one fluid in that order; the halite-bearing states
// it would seek next tell only two phases from none, neither of them one fluid: without a state of
// liquid + vapour, the SLV curve or one fluid the inclusion counts as holding no state. Also the
// pressure of the one fluid found, 0 where none was. Each search is a function of the temperature
// alone, so the order in which they are made changes no answer: with `oneFluidFirst`, where the
// inclusion has no state of one fluid it is not one fluid whatever its other states (NotOneFluid),
// which spares the search of liquid + vapour over its whole range where it has none either.
struct Judgement {
    Fluids fluids = Fluids::NoState;
    double P = 0.0;
};
Judgement judge(const Inclusion& inc, double T, double nearP, bool oneFluidFirst)
{
    OneFluidAt hasOneFluid(inc, T, nearP);
    if (oneFluidFirst && !hasOneFluid()) return {Fluids::NotOneFluid, 0.0};
    const IsochorePoint p = liquidVapourOrSlv(inc, T);
    const Fluids fluids = p[Pressure] > 0.0 ? fluidsOf(p, hasOneFluid)
                          : hasOneFluid()   ? Fluids::OneFluid
                                            : Fluids::NoState;
    return {fluids, hasOneFluid.pressure()};
}

// Still two phases at T, and no one fluid: the first state of the state search, liquid + vapour
// sought first, holds two phases, and the inclusion has no state of one fluid there.
bool stillTwoPhases(const Inclusion& inc, double T, double nearP)
{
    OneFluidAt hasOneFluid(inc, T, nearP);
    const IsochorePoint p = liquidVapourOrSlv(inc, T);
    if (p[Pressure] > 0.0) return fluidsOf(p, hasOneFluid) == Fluids::TwoPhases && !hasOneFluid();
    if (hasOneFluid()) return false;
    for (const int sel : {IsochoreAssemblage::LiquidHalite, IsochoreAssemblage::VapourHalite})
        if (assemblageState(inc, sel, T)[Pressure] > 0.0) return true;
    return false;
}

// How many temperatures the scans and the bisection judge at once where the caller does not say: one.
// Each of their next temperatures is needed only where the one before gives no answer, and a
// judgement takes a few milliseconds: a temperature judged ahead on a worker is work thrown away
// where the one before answers, and each hand-off puts both threads to sleep and wakes them, on idle
// cores at a cost that the judgement it spares does not repay. Temperatures that are all needed (the
// states at and below Th) are still judged at once.
std::size_t concurrentJudgements(std::size_t asked) { return asked > 0 ? asked : 1; }

// The judgements (judge) of one search for the first transition of an inclusion, each temperature
// judged once, the temperatures asked together on threads of their own (RunShares). The one fluid
// is sought first near the pressure at which it was last found, and before any was found near nearP
// (the searches' Ph: the one fluid a probe's distance from Th lies near it, and the search from the
// lowest pressure up costs tens of milliseconds near the critical point of water); and where only
// one fluid or not is asked, before the other states once the latest temperature told apart without
// one fluid had no state (a range without a state borders the one fluid there, and the search of
// liquid + vapour is the dearer one above the critical point of water).
class Judgements {
public:
    Judgements(const Inclusion& inc, std::size_t atOnce, double nearP)
        : inc_(inc), atOnce_(concurrentJudgements(atOnce)), nearP_(nearP)
    {
    }
    const Inclusion& inclusion() const { return inc_; }
    double nearP() const { return nearP_; }
    // How many temperatures are judged at once.
    std::size_t atOnce() const { return atOnce_; }

    // What the inclusion is at each of the temperatures, two phases told from none.
    std::vector<Fluids> fluidsAt(const std::vector<double>& temperatures) { return judged(temperatures, true); }
    std::vector<char> oneFluidAt(const std::vector<double>& temperatures)
    {
        const std::vector<Fluids> fluids = judged(temperatures, false);
        std::vector<char> answers(fluids.size());
        for (std::size_t i = 0; i < fluids.size(); ++i) answers[i] = fluids[i] == Fluids::OneFluid;
        return answers;
    }
    bool oneFluidAt(double T) { return oneFluidAt(std::vector<double>{T})[0]; }

private:
    std::vector<Fluids> judged(const std::vector<double>& temperatures, bool toldApart)
    {
        std::vector<Fluids> answers(temperatures.size());
        std::vector<std::size_t> asked;
        for (std::size_t i = 0; i < temperatures.size(); ++i) {
            const auto kept = judged_.find(temperatures[i]);
            if (kept != judged_.end() && !(toldApart && kept->second == Fluids::NotOneFluid))
                answers[i] = kept->second;
            else
                asked.push_back(i);
        }
        const bool oneFluidFirst = !toldApart && stateless_;
        std::vector<Judgement> found(asked.size());
        RunShares(asked.size(),
                  [&](std::size_t k) { found[k] = judge(inc_, temperatures[asked[k]], nearP_, oneFluidFirst); });
        for (std::size_t k = 0; k < asked.size(); ++k) {
            answers[asked[k]] = found[k].fluids;
            judged_[temperatures[asked[k]]] = found[k].fluids;
            if (found[k].P > 0.0) nearP_ = found[k].P;
            if (found[k].fluids == Fluids::TwoPhases || found[k].fluids == Fluids::NoState)
                stateless_ = found[k].fluids == Fluids::NoState;
        }
        return answers;
    }

    const Inclusion& inc_;
    std::size_t atOnce_;
    std::map<double, Fluids> judged_;
    double nearP_;
    bool stateless_ = false;  // the latest temperature told apart without one fluid had no state
};

// The temperatures outward from `from` in steps that double from kHomogenizationBoundaryReach, within
// the temperatures of the model's isochores: the walk ends at the first that reaches one of their ends.
class OutwardSteps {
public:
    OutwardSteps(double from, double direction) : from_(from), direction_(direction) {}
    std::optional<double> operator()()
    {
        if (ended_) return std::nullopt;
        const double T = std::clamp(from_ + direction_ * step_, kWaterTriplePoint, kHighestIsochoreTemperature);
        ended_ = T <= kWaterTriplePoint || T >= kHighestIsochoreTemperature;
        step_ *= 2.0;
        return T;
    }

private:
    double from_, direction_;
    double step_ = kHomogenizationBoundaryReach;
    bool ended_ = false;
};

// Outward from `from` (OutwardSteps): the first temperature at which the inclusion is one fluid, or
// is not (`oneFluid`); 0 where none. The next steps are judged together, drawn ahead from a copy of
// the walk, the first of them taken.
double outwardTo(Judgements& judgements, double from, double direction, bool oneFluid)
{
    OutwardSteps walk(from, direction);
    OutwardSteps ahead = walk;
    std::size_t asked = 0, judged = 0;
    const auto turned = [&](double T) {
        if (asked++ == judged) {
            std::vector<double> next;
            for (std::optional<double> t; next.size() < judgements.atOnce() && (t = ahead());) next.push_back(*t);
            judgements.oneFluidAt(next);
            judged += next.size();
        }
        return judgements.oneFluidAt(T) == oneFluid;
    };
    const std::optional<numerics::Crossing> turn = numerics::firstCrossing(turned, walk, from);
    return turn ? turn->at : 0.0;
}

// Bisection between a temperature without one fluid (twoPhases) and one with it (oneFluid), to half
// a unit of the last of `digits` significant digits of the upper end in degrees Celsius: both ends
// close in. The midpoints of the next few halvings, of every way they can go, are judged together;
// the halvings then take theirs in turn, as one at a time would.
void bisectToOneFluid(Judgements& judgements, double& twoPhases, double& oneFluid, int digits)
{
    // Halvings judged at once: their 2^levels - 1 midpoints, as many as are judged at once, and no
    // more halvings than the resolution leaves.
    int most = 1;
    while ((std::size_t{1} << (most + 1)) - 1 <= judgements.atOnce()) ++most;
    const auto shown = [digits](double T) { return ThTm_ShownTemperatureResolution(T, digits); };
    while (oneFluid - twoPhases > shown(oneFluid)) {
        int levels = 1;
        while (levels < most && std::ldexp(oneFluid - twoPhases, -levels) > shown(oneFluid)) ++levels;
        // The intervals of the halvings, level by level: node k has children 2k + 1 (its midpoint
        // one fluid: the lower half) and 2k + 2 (the upper half).
        const std::size_t nodes = (std::size_t{1} << levels) - 1;
        std::vector<std::array<double, 2>> interval(nodes);
        std::vector<double> midpoints(nodes);
        interval[0] = {twoPhases, oneFluid};
        for (std::size_t k = 0; k < nodes; ++k) {
            const auto [lo, hi] = interval[k];
            midpoints[k] = 0.5 * (lo + hi);
            if (2 * k + 2 < nodes) {
                interval[2 * k + 1] = {lo, midpoints[k]};
                interval[2 * k + 2] = {midpoints[k], hi};
            }
        }
        const std::vector<char> answers = judgements.oneFluidAt(midpoints);
        for (std::size_t k = 0; k < nodes && oneFluid - twoPhases > shown(oneFluid);) {
            (answers[k] ? oneFluid : twoPhases) = midpoints[k];
            k = answers[k] ? 2 * k + 1 : 2 * k + 2;
        }
    }
}

// Dilute brine near the critical point of water (kDiluteBrine, between kDiluteBrineLowest and
// kDiluteBrineHighest) can turn one fluid below a pocket of liquid + vapour under Th (x 1.1e-4, V 52.79:
// one fluid from 646.85 to 647.95 K, liquid + vapour at 648.05-648.15 K, one fluid again above its
// bubble point of 648.22 K). Elsewhere (a quartz-corrected isochore of x 7.7e-5, V 536 reaches its dew
// point at 1114 K) no scan below Th is made.
// Temperatures without a state in a row (kFirstTransitionProbe apart) that the scan below Th crosses:
// the one fluid below a pocket of two phases lies under it or under a single temperature without a
// state, while a longer range without a state lies where the isochore's volume falls within the
// jump of the mixture's volume, below which the model holds such brine in two phases (seeded draws
// of x 1e-5 to 3e-4, V 40 to 70 cm3/mol). A temperature without a state costs the state search its
// whole pressure range, one in two phases a fraction of it.
constexpr int kMostStatelessSteps = 1;

// Whether dilute brine is scanned below `from` for one fluid under a pocket of two phases: x up to
// kDiluteBrine, `from` up to kDiluteBrineHighest.
bool scansBelowPocket(const Inclusion& inc, double from)
{
    return inc.x <= kDiluteBrine && from <= kDiluteBrineHighest;
}

// Dilute brine (scansBelowPocket) below `from` in steps of kFirstTransitionProbe down to
// kDiluteBrineLowest, across two phases and single temperatures without a state: the first
// temperature at which the inclusion is one fluid; 0 where it has none there, and for every other
// inclusion. The next steps are judged together, one at a time after a temperature without a state.
double oneFluidBelowPocket(Judgements& judgements, double from)
{
    if (!scansBelowPocket(judgements.inclusion(), from)) return 0.0;
    int stateless = 0;
    for (int k = 1;;) {
        std::vector<double> temperatures;
        const std::size_t batch = stateless > 0 ? 1 : judgements.atOnce();
        for (; temperatures.size() < batch; ++k) {
            const double T = from - k * kFirstTransitionProbe;
            if (T < kDiluteBrineLowest) break;
            temperatures.push_back(T);
        }
        if (temperatures.empty()) return 0.0;
        const std::vector<Fluids> fluids = judgements.fluidsAt(temperatures);
        for (std::size_t i = 0; i < fluids.size(); ++i) {
            if (fluids[i] == Fluids::OneFluid) return temperatures[i];
            stateless = fluids[i] == Fluids::NoState ? stateless + 1 : 0;
            if (stateless > kMostStatelessSteps) return 0.0;
        }
        if (temperatures.back() - kFirstTransitionProbe < kDiluteBrineLowest) return 0.0;
    }
}

// Whether the point of c is the homogenization of the inclusion on the boundary of its type: of a
// bubble or dew point of brine, its composition on its boundary to the reach of the first
// transition's searches, or off it in the dilute band where the state search found the inclusion
// turning one fluid at its Th.
bool isHomogenization(const HomogenizationConditions& c, double x, double V, QuartzReferenceVolume Vq, int digits,
                      const TurnsOneFluidEvidence& evidence)
{
    return IsHomogenization(HomogenizationBoundaryOfType(c.type), x, V, Vq, c.point, digits,
                            kHomogenizationBoundaryReach, evidence);
}

// The point of h as the homogenization of the inclusion, once judged so.
HomogenizationConditions homogenizes(HomogenizationConditions h)
{
    h.outcome = HomogenizationOutcome::Homogenizes;
    return h;
}

// No homogenization of h's inclusion where the verdict refuses the point found, or none was found.
HomogenizationConditions cannotBeCalculated(HomogenizationConditions h)
{
    h.outcome = HomogenizationOutcome::SolverFailed;
    h.point = {};
    return h;
}

// What the state search finds of the inclusion at Th and kFirstTransitionProbe below it, asked only
// in the dilute band, where the verdict takes it: elsewhere nothing is sought.
TurnsOneFluidEvidence evidenceAt(Judgements& judgements, double Th)
{
    if (!InDiluteBrineBand(judgements.inclusion().x, Th)) return {};
    const std::vector<char> oneFluid = judgements.oneFluidAt({Th, Th - kFirstTransitionProbe});
    return {static_cast<bool>(oneFluid[0]), !oneFluid[1]};
}

// A temperature without one fluid (twoPhases) below one with it (oneFluid), each 0 where none was
// found; or, where the searches' point is judged the first transition itself, `atSearchedPoint`.
struct OneFluidBracket {
    double twoPhases = 0.0, oneFluid = 0.0;
    bool atSearchedPoint = false;
};

// The bracket from T: T where the inclusion is one fluid there, else the first temperature above it
// at which it is (outward steps), and the first below that at which it is not.
OneFluidBracket bracketFrom(Judgements& judgements, double T)
{
    OneFluidBracket b;
    if (!(T > kWaterTriplePoint)) return b;
    b.oneFluid = judgements.oneFluidAt(T) ? T : outwardTo(judgements, T, 1.0, true);
    if (b.oneFluid > 0.0) b.twoPhases = outwardTo(judgements, b.oneFluid, -1.0, false);
    return b;
}

// The bracket where the searches on the bubble-point and dew-point curves found no point, which
// they do not where the model has no homogenization of the inclusion on its boundary: near the
// critical point of water the vapour of a dilute dew-point curve is no vapour of the equation of
// state from about 646 K (x 1.5e-5, V 60: liquid + vapour up to 645.9 K, no state up to 647.4 K, one
// fluid above). The inclusion then first becomes one fluid where the state search finds it so,
// sought from the critical temperature of x, beyond which a dew-point inclusion is one fluid.
// A vapourus search that found no point of the inclusion closes near where it turns one fluid (x
// 2.8465049856377686e-05, V 457.89610440993874 in quartz of 22.969973839474761: closed at 1017.77 K,
// one fluid from 1022.16 K), and the bracket is sought from where it closed (searchEnd) instead.
OneFluidBracket bracketFromCriticalTemperature(Judgements& judgements, double x)
{
    return bracketFrom(judgements, std::min(CriticalTemperatureOfComposition(x), kHighestIsochoreTemperature));
}

// Whether Th lies at the join of the critical curve at 600 °C, or above it within kFirstTransitionProbe:
// the compositions of the liquid-vapour surface step there, and a search on the bubble-point or
// dew-point curve can close on the upper side of the step while the inclusion turned one fluid a
// little below the join, between Th and the probe below it (x 0.012722028635059902, V
// 52.69972040331767: closed at 600.00000 °C, one fluid from 599.99456 °C; seeded dew points within
// 0.2 K of the join, closed up to 600.0022 °C, one fluid from 599.9968 °C). The edge is then sought
// between the probe and Th. A root just below the join is a homogenization of its own (x
// 0.0031326494310602512, V 71.559750428201824 at 599.99996 °C).
bool atCriticalCurveJoin(double Th)
{
    return Th >= kCriticalCurveJoin && Th - kCriticalCurveJoin <= kFirstTransitionProbe;
}

// The bracket around the searches' point h at Th: two phases below Th, one fluid above it. Where the
// inclusion is one fluid kFirstTransitionProbe below Th, its first transition lies lower, also where
// no state lies below that fluid (near the critical point of water the model has none of a dilute
// inclusion over a range of temperatures: x 4.73e-5, V 50.5 is liquid + vapour up to 645.9 K, without
// a state up to 646.77 K, one fluid above it, also at its bubble point of 647.45 K); where it still
// holds two phases that far above Th, and no one fluid (a quartz-corrected isochore can hold both at
// one temperature), higher; on its boundary between the two, lower where dilute brine is one fluid
// below a pocket of two phases under Th (oneFluidBelowPocket), else h itself is the candidate, but at
// the join of the critical curve (atCriticalCurveJoin), where the edge is sought below Th.
OneFluidBracket bracketAroundTh(Judgements& judgements, const HomogenizationConditions& h, double x)
{
    const double Th = h.point[HomogenizationSlot::Temperature];
    const int boundary = HomogenizationBoundaryOfType(h.type);
    const double below = Th - kFirstTransitionProbe, above = Th + kFirstTransitionProbe;
    const bool earlier = judgements.oneFluidAt(below);
    const bool later = !earlier && stillTwoPhases(judgements.inclusion(), above, judgements.nearP());
    OneFluidBracket b;
    if (!earlier && !later && !atCriticalCurveJoin(Th) &&
        homogenization::liesOnLiquidVapourBoundary(boundary, x, h.point, {kHomogenizationBoundaryReach, 0.0})) {
        b.oneFluid = oneFluidBelowPocket(judgements, Th);
        if (!(b.oneFluid > 0.0)) return {.atSearchedPoint = true};
        b.twoPhases = outwardTo(judgements, b.oneFluid, -1.0, false);
    } else if (earlier) {
        b.oneFluid = below;
        b.twoPhases = outwardTo(judgements, below, -1.0, false);
    } else if (later) {
        b.twoPhases = above;
        b.oneFluid = outwardTo(judgements, above, 1.0, true);
    } else {
        b.twoPhases = below;
        b.oneFluid = judgements.oneFluidAt(Th) ? Th : outwardTo(judgements, Th, 1.0, true);
    }
    return b;
}

// The bracket closed in on to the lowest edge of one fluid below it, in place; false where a gap
// below an edge has no temperature without one fluid under it. One fluid a heating stage's
// resolution below the edge found: that edge closes a gap in the states of one fluid (near the
// critical point of water the scaled temperature of a liquid has no volume of water from 647.096 to
// 647.126 K, and beside the jump of the mixture's volume the one fluid is found by turns), and the
// first transition lies lower; so too where dilute brine is one fluid below a pocket of two phases
// under the edge. Where that scan follows, the temperature below the edge is judged as the scan
// judges it, two phases told from none, once: one fluid or not alone would spend a search of the one
// fluid over its whole range before the scan's.
bool closeOnLowestEdge(Judgements& judgements, OneFluidBracket& b)
{
    const Inclusion& inc = judgements.inclusion();
    bisectToOneFluid(judgements, b.twoPhases, b.oneFluid, inc.digits);
    for (;;) {
        double lower = b.twoPhases - kFirstTransitionProbe;
        const bool oneFluidBelow = scansBelowPocket(inc, b.twoPhases) && lower >= kDiluteBrineLowest
                                       ? judgements.fluidsAt({lower})[0] == Fluids::OneFluid
                                       : judgements.oneFluidAt(lower);
        if (!oneFluidBelow) lower = oneFluidBelowPocket(judgements, b.twoPhases);
        if (!(lower > 0.0)) return true;
        b.oneFluid = lower;
        b.twoPhases = outwardTo(judgements, b.oneFluid, -1.0, false);
        if (!(b.twoPhases > 0.0)) return false;
        bisectToOneFluid(judgements, b.twoPhases, b.oneFluid, inc.digits);
    }
}

// The one fluid at the edge found as the first transition of h's inclusion; none where the state
// search finds no one fluid there. Its type is that of the boundary it leaves: the bubble-point
// curve for a liquid; for a vapour, the vapourus below the SLV pressure, where the vapour coexists
// with halite (vapour + halite into one fluid: x 1.8063962171316382e-05, V 1657.26022115418 in
// quartz of 22.865247254563847 at 1056.6145 K), else the dew-point curve.
std::optional<HomogenizationConditions> oneFluidAtEdge(const Inclusion& inc, const HomogenizationConditions& h,
                                                       double edge)
{
    using namespace HomogenizationType;
    const IsochorePoint p = assemblageState(inc, IsochoreAssemblage::OneFluid, edge);
    const double P = p[Pressure];
    if (!(P > 0.0)) return std::nullopt;
    HomogenizationConditions first = h;
    const bool liquid = p[LiquidFraction] == 1.0;
    first.type = liquid ? BubblePoint : P < StepSlvPressure(edge) ? VapourusCurve : DewPoint;
    first.outcome = HomogenizationOutcome::Homogenizes;
    first.point = {edge, P, quartzFactor(edge, P, inc.Vq) * inc.V};
    return first;
}

}  // namespace

bool FirstTransitionSought(const HomogenizationConditions& h, double x)
{
    using namespace HomogenizationType;
    const bool hasPoint = h.outcome == HomogenizationOutcome::FillsInclusion;
    const bool failed = h.outcome == HomogenizationOutcome::SolverFailed;
    const bool liquidOrVapour = (hasPoint || failed) && (h.type == BubblePoint || h.type == DewPoint);
    return (liquidOrVapour && x > homogenization::kNearlyPureWater) || (failed && h.type == VapourusCurve);
}

FirstTransition FirstTransitionOnHeating(const HomogenizationConditions& h, double x, double V,
                                         QuartzReferenceVolume Vq, int digits, std::size_t judgementsAtOnce)
{
    if (!FirstTransitionSought(h, x)) return {};
    const bool hasPoint = h.outcome == HomogenizationOutcome::FillsInclusion;
    const Inclusion inc{x, V, Vq, digits};
    Judgements judgements(inc, judgementsAtOnce, hasPoint ? h.point[HomogenizationSlot::Pressure] : 0.0);
    // No first transition: what the state search finds at the searches' point goes with the miss.
    const auto miss = [&] {
        const TurnsOneFluidEvidence found =
            hasPoint ? evidenceAt(judgements, h.point[HomogenizationSlot::Temperature]) : TurnsOneFluidEvidence{};
        return FirstTransition{std::nullopt, found};
    };

    OneFluidBracket bracket;
    if (hasPoint)
        bracket = bracketAroundTh(judgements, h, x);
    else if (h.searchEnd > 0.0 && h.searchEnd <= kHighestIsochoreTemperature)
        bracket = bracketFrom(judgements, h.searchEnd);
    else
        bracket = bracketFromCriticalTemperature(judgements, x);
    // h is the first transition where it is the homogenization of the inclusion: two phases below
    // it, one fluid above, on its boundary, where the verdict needs no evidence of the states.
    if (bracket.atSearchedPoint)
        return isHomogenization(h, x, V, Vq, digits, {}) ? FirstTransition{homogenizes(h)} : miss();
    if (!(bracket.twoPhases > 0.0 && bracket.oneFluid > 0.0)) return miss();
    if (!closeOnLowestEdge(judgements, bracket)) return miss();
    const std::optional<HomogenizationConditions> first = oneFluidAtEdge(inc, h, bracket.oneFluid);
    if (!first) return miss();
    // Where the searches found no point, the one fluid of the state search is the answer: near the
    // critical point of water its volume can change by 1e-3 of itself within the digits of Ph. The
    // state search found one fluid at the edge, none at its lower end within the resolution of Th nor
    // kFirstTransitionProbe below that, and no pocket of two phases above a one fluid further below:
    // the evidence the verdict takes, as the state search judged those temperatures.
    if (hasPoint) {
        const TurnsOneFluidEvidence atEdge{judgements.oneFluidAt(bracket.oneFluid),
                                           !judgements.oneFluidAt(bracket.twoPhases - kFirstTransitionProbe)};
        if (!isHomogenization(*first, x, V, Vq, digits, atEdge)) return miss();
    }
    return {*first};
}

TurnsOneFluidEvidence TurnsOneFluidEvidenceAt(double Th, double x, double V, QuartzReferenceVolume Vq, int digits)
{
    const Inclusion inc{x, V, Vq, digits};
    Judgements judgements(inc, 0, 0.0);
    return evidenceAt(judgements, Th);
}

HomogenizationConditions SearchedHomogenization(const HomogenizationConditions& h, double x, double V,
                                                QuartzReferenceVolume Vq, int digits,
                                                const TurnsOneFluidEvidence& found)
{
    if (h.outcome != HomogenizationOutcome::FillsInclusion) return h;
    if (isHomogenization(h, x, V, Vq, digits, found)) return homogenizes(h);
    return cannotBeCalculated(h);
}

namespace {

// The homogenization of the inclusion by the searches on its boundaries, held to the first change to
// one fluid on heating.
HomogenizationConditions searchedOnHeating(double x, double V, const LimitTable& limits, QuartzReferenceVolume Vq,
                                           int digits)
{
    const HomogenizationConditions h = Homogenize(x, V, limits, Vq, digits);
    const FirstTransition first = FirstTransitionOnHeating(h, x, V, Vq, digits);
    const HomogenizationConditions judged =
        first.conditions ? *first.conditions : SearchedHomogenization(h, x, V, Vq, digits, first.atSearchedPoint);
    // On a folding dew-point curve the inclusion that meets it at Th can have met it lower down,
    // turned one fluid there and regained its liquid before Th: its homogenization is the first on
    // heating, found by walking down the dew-point curve from Th and judged as any homogenization is.
    // None where the walk did not close on it or the verdict refuses it.
    const double Th = judged.point[HomogenizationSlot::Temperature];
    if (judged.outcome != HomogenizationOutcome::Homogenizes || judged.type != HomogenizationType::DewPoint ||
        !isochore_detail::dewPointsMayFold(x, x, Th))
        return judged;
    const std::optional<isochore_detail::BoundaryPoint> p =
        isochore_detail::firstHomogenizationInHost(ThTmMode::Dew, x, V, Vq, judged.point, kWaterTriplePoint, digits);
    HomogenizationConditions firstOnHeating = judged;
    if (p) firstOnHeating.point = {p->T, p->P, p->V};
    if (p && isHomogenization(firstOnHeating, x, V, Vq, digits, {})) return firstOnHeating;
    return cannotBeCalculated(firstOnHeating);
}

}  // namespace

HomogenizationConditions HomogenizationOnHeating(double x, double V, const LimitTable& limits,
                                                 QuartzReferenceVolume Vq, int digits)
{
    const HomogenizationConditions searched = searchedOnHeating(x, V, limits, Vq, digits);
    if (const std::optional<HomogenizationConditions> cold = ColdEndHomogenization(x, V, limits, Vq, searched))
        return *cold;
    // Just above x 0.0989956 the lowest liquid point has no volume, and the limit volumes class an
    // inclusion below the critical volume of x by the liquidus, below 0 °C where it holds no halite.
    // One that still holds liquid and vapour at the top of the cold end homogenizes above it as the
    // same brine does just below x 0.0989956: it is classified and sought with that brine's lowest
    // liquid point.
    if (searched.type == HomogenizationType::LiquidusBelowZero) {
        const LimitTable below = WithLowestLiquidBelowSlvComposition(x, limits);
        if (below != limits && HoldsVapourAboveColdEnd(x, V, Vq)) return searchedOnHeating(x, V, below, Vq, digits);
    }
    return searched;
}
