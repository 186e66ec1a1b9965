// The state of an inclusion at one temperature sought over whole pressure ranges, behind the
// searches of its heating path: for each phase assemblage the volume that its phases, in the
// amounts that make up the bulk composition, fill at a pressure, less the inclusion's volume carried
// with its quartz host to that pressure, on a grid of pressures closed where it changes sign
// (state_search_internals.h), the assemblages sought in turn. The host's correction lies inside that
// residual, so that its root is the fixed point of the correction itself, closed to the roundoff of
// the pressure. Above the searches of the heating path, the state of a row of an isochore table: the
// point of the path's search closed to the digits shown, this search where that finds none; and
// whether a step lies above the highest pressure of the model.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/near_critical_water.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/state_search_internals.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/root_search.h"
#include "model/numerics/search_memo.h"
#include "model/water/water.h"

namespace {

using namespace IsochoreSlot;
using namespace isochore_detail;
using namespace isochore_detail::state_search;
using model_detail::PerThreadSearchMemo;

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
// Beyond the collapse the fluid at the highest pressure is carried on along its chord over the
// kCollapseChord kelvin below it (0.0091 cm3/mol per kelvin for x 1e-6, about as steep as at any
// temperature from 4000 C up to the collapse).
constexpr double kCollapseChord = 250.0;  // K

// The fluid of the inclusion (x, V, Vq) at the highest pressure of the model where it is largest
// before it collapses: the temperature (K), whether it overfills the inclusion there
// (IsochoreAbovePressureLimit), its volume and the slope of its chord below (cm3/mol, per kelvin).
struct FluidCollapse {
    double T = 0.0;
    bool overfills = false;
    double volume = 0.0, slope = 0.0;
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
        const double slope = (largest.value - fluid(largest.at - kCollapseChord)) / kCollapseChord;
        return FluidCollapse{largest.at, IsochoreAbovePressureLimit(largest.at, x, V, Vq), largest.value, slope};
    });
}

// Pressures (MPa) from the highest of the model down, between which the fluid of a step is compared
// with the host (IsochoreNoStateAtAnyPressure).
constexpr double kFillSteps[] = {1000.0, 900.0, 800.0, 700.0, 600.0, 500.0, 400.0, 300.0,
                                 200.0,  100.0, 50.0,  20.0,  10.0,  5.0,   2.0,   1.0};

// Above the upper temperature of the model's isochores the host's volume, far beyond the range of
// its equation of state, shrinks steeply with the pressure (x 1e-9, V 138.5 in quartz from its
// homogenization point, at 3700 C: 243 cm3/mol at 0 MPa, 38.8 at 1000 MPa, below 0 from about 4000
// C): the corrected isochore folds back below 1000 MPa, the branch that a heated inclusion follows
// (273.18 MPa at 3700 C) ends where it meets the fold (near 3770 C), and beyond, states of the fluid
// at lower pressures come back (131.9 MPa at 5000 C) that no heated inclusion reaches. Its passage of
// the highest pressure is the first temperature from kHighestIsochoreTemperature up at which the
// fluid overfills the inclusion at that pressure (IsochoreAbovePressureLimit) and at every pressure
// below it, sought on kPassageStep kelvin steps up to the collapse of the fluid at that pressure and
// closed by halving to kPassageResolution. The fluid fills more the lower the pressure, and so does
// the host: between two pressures the fluid fills at least its volume at the higher one and the host
// carries the inclusion to at most its volume at the lower one. The pressures from 1000 MPa down are
// taken kPassagePressuresPerDecade per decade, kPassagePressures of them, and 0 below, each interval
// halved, up to kPassageHalvings times, where its ends do not tell.
constexpr double kPassageStep = 20.0, kPassageResolution = 0.05;  // K
constexpr int kPassagePressuresPerDecade = 8;
constexpr int kPassagePressures = 6 * kPassagePressuresPerDecade + 1;  // down to 1e-3 MPa
constexpr int kPassageHalvings = 10;

struct PassageFill {
    double T, x, V;
    QuartzReferenceVolume Vq;
    double host(double P) const { return hostCarriedVolume(T, P, V, Vq); }
    double fluid(double P) const { return denseFluidVolume(T, P, x, host(P)); }

    // Whether the fluid overfills the inclusion at every pressure from lo to hi, fluidHi its volume
    // at hi.
    bool overfillsWithin(double lo, double hi, double fluidHi, int halvings) const
    {
        if (fluidHi > host(lo)) return true;
        if (halvings == 0) return false;
        const double mid = 0.5 * (lo + hi);
        const double fluidMid = fluid(mid);
        if (!(fluidMid > host(mid))) return false;
        return overfillsWithin(mid, hi, fluidHi, halvings - 1) && overfillsWithin(lo, mid, fluidMid, halvings - 1);
    }
};

bool hostPassedPressureLimitAt(double T, double x, double V, QuartzReferenceVolume Vq)
{
    if (!IsochoreAbovePressureLimit(T, x, V, Vq)) return false;
    const PassageFill fill{T, x, V, Vq};
    // The pressures and the fluid there, first judged each against the host at the same pressure;
    // the last interval reaches from the lowest of them down to 0 MPa, the one pressure beyond them.
    std::array<double, kPassagePressures + 1> pressures{}, fluid{};
    pressures[kPassagePressures] = 0.0;
    for (int k = 0; k < kPassagePressures; ++k) {
        pressures[k] = kHighestIsochorePressure * std::pow(10.0, -static_cast<double>(k) / kPassagePressuresPerDecade);
        fluid[k] = fill.fluid(pressures[k]);
        if (!(fluid[k] > fill.host(pressures[k]))) return false;
    }
    for (int k = 0; k < kPassagePressures; ++k)
        if (!fill.overfillsWithin(pressures[k + 1], pressures[k], fluid[k], kPassageHalvings)) return false;
    return true;
}

// The temperature (K) at which the quartz-corrected isochore of the inclusion passed the highest
// pressure of the model above kHighestIsochoreTemperature and below `by` (hostPassedPressureLimitAt);
// infinity where it has not.
double hostPassageOfPressureLimit(double x, double V, QuartzReferenceVolume Vq, double by)
{
    struct HostPassages;
    return PerThreadSearchMemo<HostPassages, 4, double, 6>::kept({x, V, Vq, by}, [&] {
        const auto passed = [&](double T) { return hostPassedPressureLimitAt(T, x, V, Vq); };
        // kHighestIsochoreTemperature itself, then kPassageStep kelvin steps, the last cut at `by`.
        auto steps = [at = kHighestIsochoreTemperature, first = true, by]() mutable -> std::optional<double> {
            if (std::exchange(first, false)) return at;
            if (!(at < by)) return std::nullopt;
            at += kPassageStep;
            return std::min(at, by);
        };
        return numerics::bracketAndBisect(passed, steps, kHighestIsochoreTemperature, {kPassageResolution})
            .value_or(INFINITY);
    });
}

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

double FluidVolumeAtPressureLimit(double T, double x, double V, QuartzReferenceVolume Vq)
{
    return denseFluidVolume(T, kHighestIsochorePressure, x, hostCarriedVolume(T, kHighestIsochorePressure, V, Vq));
}

bool IsochoreAbovePressureLimit(double T, double x, double V, QuartzReferenceVolume Vq)
{
    return FluidVolumeAtPressureLimit(T, x, V, Vq) > hostCarriedVolume(T, kHighestIsochorePressure, V, Vq);
}

bool IsochorePassedPressureLimitBelow(double T, double x, double V, QuartzReferenceVolume Vq)
{
    if (Vq > 0.0 && T > kHighestIsochoreTemperature) {
        // Sought below the collapse of the fluid at the highest pressure, whose passage is judged below.
        if (T > hostPassageOfPressureLimit(x, V, Vq, fluidCollapseAtPressureLimit(x, V, Vq).T)) return true;
    }
    if (!(T > kCollapseFrom)) return false;
    const FluidCollapse collapse = fluidCollapseAtPressureLimit(x, V, Vq);
    if (!(T > collapse.T)) return false;
    if (collapse.overfills) return true;
    // An inclusion larger than the fluid at its largest: the fluid carried on beyond the collapse
    // overfills it from a temperature on.
    const double carried = collapse.volume + collapse.slope * (T - collapse.T);
    return carried > hostCarriedVolume(T, kHighestIsochorePressure, V, Vq);
}

bool IsochoreStepAbovePressureLimit(double T, double x, double V, QuartzReferenceVolume Vq)
{
    if (IsochorePassedPressureLimitBelow(T, x, V, Vq)) return true;
    return !(Vq > 0.0 && T > kHighestIsochoreTemperature) && IsochoreAbovePressureLimit(T, x, V, Vq);
}

namespace {

// The row of the step as the searches of its query find it.
IsochorePoint searchedRowState(const IsochoreRowQuery& query, double T, double x, double V_ref,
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

// The root of the heated branch lies within this share of the pressure the trace gives it: the
// trace closes its roots as the one-fluid search does (EPS 3e-7, TOL 1e-8, within 2 tol1 =
// 1.2e-6 P + 1e-8 MPa), and where the residual is flat, to a residual of 1e-8 of the inclusion's
// volume rather than to that (x 0.39014, V 25.787 at 666.43 C: 922.90418 MPa for the
// root at 922.90416, the residual 1.4e-8 cm3/mol per 1e-3 MPa); two states of a folded isochore this
// close lie at its fold.
constexpr double kSameBranch = 1e-5;
// Half the widths, relative, of the brackets around the branch's pressure in which the row's state is
// closed, the narrower first: the trace's resolution and a little more (above 1 MPa, where the trace
// applies), then the reach of the branch.
constexpr double kBranchBrackets[] = {2e-6, kSameBranch};

// The assemblage `sel` of the heated branch at its pressure Pb, closed to the roundoff of the pressure
// and judged as the searches judge a root; all zeros where no bracket around Pb holds a state.
IsochorePoint stateOnBranch(int sel, double Pb, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                            int digits)
{
    Jump jump;
    RefusedEnds refused;
    const Inclusion inc{T, x, V_ref, Vq_ref, digits, bulkCriticalVolume(x), &jump, nullptr, &refused};
    for (const double share : kBranchBrackets) {
        const double a = Pb * (1.0 - share), b = Pb * (1.0 + share);
        const double fa = mixtureAt(sel, inc, a).residual, fb = mixtureAt(sel, inc, b).residual;
        if (!(std::isfinite(fa) && std::isfinite(fb))) return {};
        // A root whose pressure lies on the edge between two shown values of its last digit may be
        // refused on one side of it and be a state on the other: the other end of its final bracket
        // is judged too, so that the row does not hang on the last bits of its temperature.
        if ((fa > 0.0) != (fb > 0.0))
            return foundOrRefusedEnd(
                closedState(sel, inc, a, fa, b, fb, sel == IsochoreAssemblage::OneFluid ? &jump : nullptr), inc);
    }
    // Just below the temperature at which the branch folds back, its root and the other root of the
    // fold both lie in the narrowest bracket (x 0.87646, V 28.686 from the SLV intersection, at
    // 720.91 C: liquid + halite at 574.5586 MPa): the branch's pressure, where the residual has the
    // other sign, parts them, and the state of either half nearer it is taken.
    const double a = Pb * (1.0 - kBranchBrackets[0]), b = Pb * (1.0 + kBranchBrackets[0]);
    const double fa = mixtureAt(sel, inc, a).residual, fP = mixtureAt(sel, inc, Pb).residual;
    if (!(std::isfinite(fa) && std::isfinite(fP)) || (fa > 0.0) == (fP > 0.0)) return {};
    const double fb = mixtureAt(sel, inc, b).residual;
    Jump* const jumps = sel == IsochoreAssemblage::OneFluid ? &jump : nullptr;
    const IsochorePoint below = foundOrRefusedEnd(closedState(sel, inc, a, fa, Pb, fP, jumps), inc);
    const IsochorePoint above = foundOrRefusedEnd(closedState(sel, inc, Pb, fP, b, fb, jumps), inc);
    if (!(above[Pressure] > 0.0)) return below;
    if (!(below[Pressure] > 0.0)) return above;
    return Pb - below[Pressure] <= above[Pressure] - Pb ? below : above;
}

// Whether the heated liquid + halite branch at its pressure Pb lies under the SLV curve at T: vapour
// forms there beside the liquid and halite (HeatedLiquidHaliteLegAt finds the stretches on the curve
// that its samples see; this takes a row of a narrower one to the curve as well).
bool liquidHaliteUnderSlvCurve(const IsochoreRowQuery& query, double T, double Pb)
{
    return query.assemblage == IsochoreAssemblage::LiquidHalite && T > kSlvLowestTemperature &&
           T < kNaClTriplePoint && Pb < SLV_Pressure(T);
}


// The row of a heated step whose branch is traced as `query` gives it; the searches of `searched` where
// the trace gives none.
IsochorePoint tracedRowState(const IsochoreRowQuery& query, const IsochoreRowQuery* searched, double T, double x,
                             double V_ref, QuartzReferenceVolume Vq_ref, int digits)
{
    const bool heated = query.search == IsochoreRowSearch::PathAssemblage && query.heatedFrom > 0.0;
    IsochoreRowQuery leg = query;
    if (heated && query.assemblage == IsochoreAssemblage::LiquidHalite) {
        const HeatedLiquidHaliteLeg on = HeatedLiquidHaliteLegAt(T, x, V_ref, Vq_ref, query.heatedFrom, query.P0);
        if (on.onSlvCurve) return searchedRowState({IsochoreRowSearch::SlvStep}, T, x, V_ref, Vq_ref, digits);
        leg.heatedFrom = on.ended ? 0.0 : on.T0;
        leg.P0 = on.ended ? query.P0 : on.P0;
    }
    const HeatedBranchState onBranch =
        heated && leg.heatedFrom > 0.0
            ? HeatedBranchPressure(leg.assemblage, T, x, V_ref, Vq_ref, leg.heatedFrom, leg.P0)
            : HeatedBranchState{};
    const double Pb = onBranch.P;
    // The assemblage the heated inclusion holds on its branch there (halite may have dissolved on it,
    // or the fluid taken halite).
    IsochoreRowQuery held = leg;
    held.assemblage = onBranch.assemblage;
    if (Pb > 0.0 && liquidHaliteUnderSlvCurve(held, T, Pb))
        return searchedRowState({IsochoreRowSearch::SlvStep}, T, x, V_ref, Vq_ref, digits);
    if (Pb > 0.0) {
        const IsochorePoint branch = stateOnBranch(onBranch.assemblage, Pb, T, x, V_ref, Vq_ref, digits);
        if (branch[Pressure] > 0.0 && std::fabs(branch[Pressure] - Pb) <= kSameBranch * Pb) return branch;
    }
    return searchedRowState(searched ? *searched : leg, T, x, V_ref, Vq_ref, digits);
}

}  // namespace

IsochorePoint IsochoreRowState(const IsochoreRowQuery& query, double T, double x, double V_ref,
                               QuartzReferenceVolume Vq_ref, int digits)
{
    // The one fluid of a heated path in a quartz host, and its liquid + halite from an SLV crossing:
    // the state of the branch the inclusion follows from where the path entered the assemblage,
    // closed to the roundoff of its pressure, where the host may fold the isochore (the searches may
    // find another branch, or keep a point whose residual is so flat that it passes as a state
    // several units of the 8th digit off its root). The searches are not run where it closes.
    // Where the path homogenizes by halite dissolving, the one fluid above Th is the liquid + halite
    // heated from its SLV crossing traced on: that trace passes to the one fluid where the halite
    // dissolves on its branch and back where the fluid reaches the halite liquidus, so that a
    // homogenization point on a branch the heated inclusion does not reach is no new start (x 0.47467,
    // V 26.896 from Th: the halite dissolves near 620.58 C at 230.7 MPa, Th 651.10 C at 498.09 MPa).
    // From (Th, Ph) where that trace does not reach Th.
    using IsochoreAssemblage::LiquidHalite, IsochoreAssemblage::OneFluid;
    if (query.search == IsochoreRowSearch::PathAssemblage && query.assemblage == OneFluid && query.heatedFrom > 0.0 &&
        query.liquidHaliteFrom > 0.0 && query.liquidHaliteP0 > 0.0 && T > query.heatedFrom) {
        const HeatedBranchState atTh = HeatedBranchPressure(LiquidHalite, query.heatedFrom, x, V_ref, Vq_ref,
                                                            query.liquidHaliteFrom, query.liquidHaliteP0);
        if (atTh.P > 0.0) {
            const IsochoreRowQuery liquidHalite{IsochoreRowSearch::PathAssemblage, LiquidHalite, query.liquidHaliteP0,
                                                query.liquidHaliteFrom};
            return tracedRowState(liquidHalite, &query, T, x, V_ref, Vq_ref, digits);
        }
    }
    return tracedRowState(query, nullptr, T, x, V_ref, Vq_ref, digits);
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
