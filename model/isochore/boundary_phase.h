// The boundary of a bulk in a quartz host, followed along an isotherm and down in temperature: whether
// the inclusion holds two phases just below where it meets its boundary, as a heating stage sees it;
// the first homogenization on heating of a bulk in the host, and the search of the microthermometric
// bulk that meets its boundary at Th in the host (searchBulkInHost).
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/bulk_search.h"
#include "model/isochore/homogenization.h"
#include "model/numerics/grid_maximum.h"
#include "model/isochore/microthermometry.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace isochore_detail {

// The phase on the boundary of a bulk: the liquid of the bubble-point curve or of the halite liquidus,
// the vapour of the dew-point curve.
struct BoundaryPhase {
    int sel;    // the assemblage whose boundary it is (IsochoreAssemblage)
    int index;  // its place in CoexistingPhases
};
// The boundary phase of a microthermometry mode (ThTmMode).
BoundaryPhase boundaryPhaseOf(int mode);

// The pressures between which the boundary of the mode (ThTmMode) is followed along the isotherm T:
// the halite liquidus from the SLV pressure to 600 MPa, where T lies below the triple point of NaCl
// (above it the SLV curve has ended), the liquid-vapour boundary from the lowest pressure of vapour +
// halite to the critical pressure at T, at most 1000 MPa. Both 0 where there are none.
Interval isothermPressures(int mode, double T);

// Whether no bulk of a composition between x1 and x2 meets the boundary of the mode (ThTmMode) at T or
// above: halite beside its liquid dissolves no higher than its melting temperature at 600 MPa, and a
// vapour of x has its dew points no higher than the dew-point limit curve's temperature of x. False
// where neither bound applies.
bool boundaryBelow(int mode, double x1, double x2, double T);

// Whether the dew-point curve of some composition between x1 and x2 can fold below Th: from about
// x 0.051 to 0.072, above about 1087 degrees C below the model's top, the vapour's molar volume along
// the dew-point curve of x falls, rises and falls again with the temperature (above 1157 degrees C the
// curve of x 0.051 to 0.062 also turns back in temperature), and a bulk without a host that meets it
// at Th can have met it lower down, turning one fluid there and regaining its liquid. Elsewhere that
// volume changes one way along the curve below 1473.15 K.
bool dewPointsMayFold(double x1, double x2, double Th);

// Whether the bulk (x, V), carried by the host and meeting its boundary at (Th, P), holds two phases
// just below Th. Where the host's expansion folds the path, the boundary can meet the inclusion at Th
// in the other sense: on heating the second phase comes back there. None where the boundary has no
// pressure there or its phases cannot be judged.
std::optional<bool> twoPhasesBelow(const BoundaryPhase& b, double x, double V, double Vq_ref, double Th, double P);

// A point on the boundary of a bulk: the temperature (K), the pressure (MPa) and the boundary phase's
// molar volume there (cm3/mol), which the inclusion has where it homogenizes.
struct BoundaryPoint {
    double T = 0.0, P = 0.0, V = 0.0;
};

// A step of the walk down a boundary: its temperature (K) and the boundary's pressure there (MPa).
struct BoundaryStep {
    double T = 0.0, P = 0.0;
};

// How a bulk fills its boundary at a point: the boundary phase's molar volume over the inclusion's
// where the two phases beside it are the larger (the liquid), the inclusion's over the boundary
// phase's where they are the smaller (the vapour). Above 1 the inclusion holds one fluid there,
// below 1 two phases; its largest value along a path that only nears the boundary says how near.

// One fluid on heating that lasts less than this (K) is a touch of the boundary: the inclusion takes
// its second phase back at once, and a heating stage, which resolves the tolerance of Th, sees no
// homogenization there. The ends of a stretch of one fluid are closed to kStretchResolution (K) to
// tell the two apart, and a largest fill between steps of the walk too.
inline constexpr double kLastingStretch = kThTmHomogenizationTolerance;
inline constexpr double kStretchResolution = 1e-3;

// Bisection along the boundary of the edge of a stretch of one fluid between a point of two phases
// and one of one fluid (either above the other), each point's pressure sought from the two-phase
// end's: a point at the fraction f of the bracket from its two-phase end (the midpoint first); where
// it has no pressure or cannot be judged, the points a quarter and three quarters of the way are
// tried, then the eighths (kBisectionTries). Closes until the two lie within `resolution` (K) or
// `done` holds of them; false where no point tried within the bracket can be judged.
inline constexpr std::array<double, 7> kBisectionTries{0.5, 0.25, 0.75, 0.125, 0.375, 0.625, 0.875};
template <class PressureAt, class FillAt, class Done>
bool closeStretchEdge(BoundaryStep& twoPhases, BoundaryStep& oneFluid, double resolution, const PressureAt& pressureAt,
                      const FillAt& fillAt, const Done& done)
{
    while (std::fabs(oneFluid.T - twoPhases.T) > resolution && !done(twoPhases, oneFluid)) {
        bool moved = false;
        for (const double f : kBisectionTries) {
            const double T = (1.0 - f) * twoPhases.T + f * oneFluid.T;
            const std::optional<double> Pb = pressureAt(T, twoPhases.P);
            const std::optional<double> fill = Pb ? fillAt(T, *Pb) : std::nullopt;
            if (!fill) continue;
            (*fill > 1.0 ? oneFluid : twoPhases) = BoundaryStep{T, *Pb};
            moved = true;
            break;
        }
        if (!moved) return false;
    }
    return true;
}

// The largest fill of the boundary between the steps lo and hi (with `sign` -1 the smallest), by
// golden-section search closed to kStretchResolution, each point's pressure sought from the nearer
// step's: the point and its fill; none where no point tried can be judged. The fill of a path folded
// by the host's kink rises to one peak between two steps of the walk, and dips below 1 at most once
// within a stretch of kLastingStretch.
struct FilledStep {
    BoundaryStep at;
    double fill = 0.0;
};
template <class PressureAt, class FillAt>
std::optional<FilledStep> extremeFill(const BoundaryStep& lo, const BoundaryStep& hi, const PressureAt& pressureAt,
                                      const FillAt& fillAt, double sign)
{
    std::optional<FilledStep> best;
    const auto at = [&](double T) {
        const double seed = T - lo.T < hi.T - T ? lo.P : hi.P;
        const std::optional<double> Pb = pressureAt(T, seed);
        const std::optional<double> fill = Pb ? fillAt(T, *Pb) : std::nullopt;
        if (!fill) return -double(INFINITY);
        if (!best || sign * *fill > sign * best->fill) best = FilledStep{{T, *Pb}, *fill};
        return sign * *fill;
    };
    // The golden-section search of the largest value over [lo.T, hi.T], as one grid step.
    numerics::refineGridMaximum(at, lo.T, hi.T, 1, numerics::GridMaximum{}, {kStretchResolution, 0.0},
                                numerics::KeptMaximum::Refined);
    return best;
}
template <class PressureAt, class FillAt>
std::optional<FilledStep> largestFill(const BoundaryStep& lo, const BoundaryStep& hi, const PressureAt& pressureAt,
                                      const FillAt& fillAt)
{
    return extremeFill(lo, hi, pressureAt, fillAt, 1.0);
}

// The temperatures (K) at which the boundaries of the model step, where its equations change: the
// boiling pressure of water turns to its auxiliary equation at 365 degrees C, and the two parts of
// the critical curve join at 600 degrees C. A second phase that comes back just past such a step is
// the model's break, which the window shows as a jump (ThTmReach::AcrossBreak), not a touch.
inline constexpr std::array<double, 2> kBoundarySteps{kAuxiliarySaturationTemperature, kCriticalCurveJoin};

// Where the stretch of one fluid from `from` (its lower end) holds two phases within kLastingStretch
// of it, as the inclusion is judged on either side of Th: at its end there, else at the smallest fill
// between the two (closed to kStretchResolution: extremeFill) where that lies at or below 1 and below
// the fill at `from` (the fill falls after the stretch began), but for a step of the model's
// boundaries (kBoundarySteps); none where it holds one fluid throughout. A point that cannot be
// judged decides nothing: none where neither shows two phases.
template <class PressureAt, class FillAt>
std::optional<BoundaryStep> twoPhasesWithin(const BoundaryStep& from, const PressureAt& pressureAt,
                                            const FillAt& fillAt)
{
    const double T = from.T + kLastingStretch;
    const std::optional<double> Pend = pressureAt(T, from.P);
    const std::optional<double> fillEnd = Pend ? fillAt(T, *Pend) : std::nullopt;
    if (!fillEnd) return std::nullopt;
    if (!(*fillEnd > 1.0)) return BoundaryStep{T, *Pend};
    for (const double step : kBoundarySteps)
        if (step >= from.T && step <= T) return std::nullopt;
    const std::optional<FilledStep> least = extremeFill(from, BoundaryStep{T, *Pend}, pressureAt, fillAt, -1.0);
    if (!least || least->fill > 1.0) return std::nullopt;
    // Where the fill only rises from the lower end, its smallest value lies beside that end, below 1
    // by what the closing of the end left: no two phases come back there.
    const std::optional<double> fillFrom = fillAt(from.T, from.P);
    if (fillFrom && !(least->fill < *fillFrom)) return std::nullopt;
    return least->at;
}

// The walk of firstHomogenizationDownTo from the boundary point (Th, P) down in steps of `step` (K)
// to above T_lo: pressureAt(T, Pnear) is the boundary's pressure at T sought near Pnear (none ends
// the walk: the boundary has no point of the bulk there), and fillAt(T, Pb) how the bulk fills its
// boundary there (above 1 one fluid), none where that cannot be judged. A step that cannot be judged
// decides nothing: the walk steps past it, its pressure seeding the next step's. The stretches of one
// fluid below Th are taken from the lowest up: those that hold a judged step (a step of two phases
// right below a judged step of one fluid brackets the lower end), and those between two steps of two
// phases whose fill peaks above 1 between them (largestFill: a step of two phases whose fill is no
// smaller than that of its judged neighbours, both of two phases). The first that lasts at least
// kLastingStretch (its upper end closed by bisection as far as that tells, and no two phases within
// kLastingStretch of its lower end: twoPhasesWithin) is the first homogenization, its lower end
// closed by bisection to `resolution` (K) at its one-fluid end (closeStretchEdge); a shorter one is
// a touch and is passed over. (Th, P) where no stretch below Th lasts and the stretch from Th lasts
// by the same rule (or that cannot be judged); none where it does not (Th itself is a touch), or
// where no point tried within a bracket of a lower end can be judged: the bulk homogenized below Th,
// but where is not known to `resolution`.
template <class PressureAt, class FillAt>
std::optional<BoundaryStep> firstOneFluidDown(double Th, double P, double T_lo, double step, double resolution,
                                              const PressureAt& pressureAt, const FillAt& fillAt)
{
    // The judged steps from Th down, the point at Th first (one fluid above it).
    std::vector<FilledStep> judged{{{Th, P}, INFINITY}};
    BoundaryStep above{Th, P};
    for (double T = Th - step; T > T_lo; T -= step) {
        const std::optional<double> Pb = pressureAt(T, above.P);
        if (!Pb) break;
        above = {T, *Pb};
        if (const std::optional<double> fill = fillAt(T, *Pb)) judged.push_back({above, *fill});
    }
    const auto oneFluid = [&](std::size_t i) { return judged[i].fill > 1.0; };
    // The lower end of the first stretch from `from` (one fluid) on that lasts, one fluid at `inside`
    // too: the two-phase point `beyond` above it, none where there is none below Th, closes its upper
    // end. Where the stretch holds two phases within kLastingStretch of its lower end
    // (twoPhasesWithin), that much of it is a touch, and the stretch above those two phases, up to
    // `inside`, is judged by the same rule, its lower end closed by bisection; none where none lasts.
    // Each pass moves `from` up past a return of two phases, below the stretch's upper end (`beyond`,
    // else `inside`); the fill dips below 1 at most once within kLastingStretch, so the stretch holds
    // no more passes than kLastingStretch fits into it, and none is found past them.
    const auto lastingFrom = [&](BoundaryStep from, BoundaryStep inside,
                                 std::optional<BoundaryStep> beyond) -> std::optional<BoundaryStep> {
        const double top = beyond ? beyond->T : inside.T;
        const double mostPasses = std::ceil((top - from.T) / kLastingStretch) + 1.0;
        for (double pass = 0.0; pass < mostPasses; pass += 1.0) {
            const auto told = [&](const BoundaryStep& two, const BoundaryStep& one) {
                return one.T - from.T >= kLastingStretch || two.T - from.T < kLastingStretch;
            };
            // An upper end that cannot be closed leaves the stretch as one of one fluid. Where the
            // length stays undecided, the end is closed as finely as the lower one, so that a stretch
            // within kStretchResolution of kLastingStretch is told as a state scan closed that finely
            // tells it.
            if (beyond && closeStretchEdge(*beyond, inside, resolution, pressureAt, fillAt, told) &&
                !(inside.T - from.T >= kLastingStretch))
                return std::nullopt;
            const std::optional<BoundaryStep> two = twoPhasesWithin(from, pressureAt, fillAt);
            if (!two) return from;
            BoundaryStep twoPhases = *two;
            if (!(inside.T > twoPhases.T) ||
                !closeStretchEdge(twoPhases, inside, resolution, pressureAt, fillAt,
                                  [](const BoundaryStep&, const BoundaryStep&) { return false; }))
                return std::nullopt;
            from = inside;
        }
        return std::nullopt;
    };
    for (std::size_t i = judged.size() - 1; i >= 1; --i) {
        if (!oneFluid(i) && i >= 2 && i + 1 < judged.size() && !oneFluid(i - 1) && !oneFluid(i + 1) &&
            judged[i].fill >= judged[i - 1].fill && judged[i].fill >= judged[i + 1].fill) {
            const std::optional<FilledStep> peak = largestFill(judged[i + 1].at, judged[i - 1].at, pressureAt, fillAt);
            if (peak && peak->fill > 1.0) {
                const bool upperHalf = peak->at.T > judged[i].at.T;
                BoundaryStep below = judged[upperHalf ? i : i + 1].at, from = peak->at;
                if (!closeStretchEdge(below, from, resolution, pressureAt, fillAt,
                                      [](const BoundaryStep&, const BoundaryStep&) { return false; }))
                    return std::nullopt;
                const BoundaryStep above = judged[upperHalf ? i - 1 : i].at;
                if (const auto lasting = lastingFrom(from, peak->at, above)) return lasting;
            }
        }
        if (oneFluid(i) || i < 2 || !oneFluid(i - 1)) continue;
        BoundaryStep below = judged[i].at, from = judged[i - 1].at;
        if (!closeStretchEdge(below, from, resolution, pressureAt, fillAt,
                              [](const BoundaryStep&, const BoundaryStep&) { return false; }))
            return std::nullopt;
        std::size_t j = i - 1;
        while (j >= 1 && oneFluid(j)) --j;
        const std::optional<BoundaryStep> beyond = j >= 1 ? std::optional(judged[j].at) : std::nullopt;
        if (const auto lasting = lastingFrom(from, judged[j + 1].at, beyond)) return lasting;
    }
    // The point at Th, where the inclusion homogenizes (two phases at the judged step below it), is a
    // touch where its stretch of one fluid does not last, by the rule of the stretches below it
    // (twoPhasesWithin): its first lasting homogenization lies higher up, and is not known here.
    if (judged.size() < 2 || oneFluid(1)) return BoundaryStep{Th, P};
    if (twoPhasesWithin(BoundaryStep{Th, P}, pressureAt, fillAt)) return std::nullopt;
    return BoundaryStep{Th, P};
}

// The first homogenization on heating of the bulk (x, V), carried by the host and meeting its boundary
// at (Th, P): where the host folds its path, the inclusion can turn one fluid below Th, regain its
// second phase and turn one fluid again at Th (as can a bulk without a host on a folding dew-point
// curve: dewPointsMayFold). Its boundary is followed down from Th in steps to T_lo, to where the
// boundary no longer has the composition x near the pressure of the step before (the dew-point curve
// sought below the critical pressure of each step), or to where the dew-point curve passes below the
// pressure of liquid + vapour + halite; the lowest step at which it holds two phases below one fluid
// brackets the first homogenization, closed in temperature along the boundary to `resolution` (K)
// (firstOneFluidDown: a step whose phases cannot be judged decides nothing). (Th, P) itself where no
// step below Th holds one fluid; none where the bulk homogenized below Th but the bisection could not
// close on where.
std::optional<BoundaryPoint> firstHomogenizationDownTo(const BoundaryPhase& b, double x, double V, double Vq_ref,
                                                       double Th, double P, double T_lo, double resolution);

// The first homogenization on heating from T_lo of the bulk (x, V), carried by the host, which meets
// its boundary at (T, P) without necessarily homogenizing there, sought up to T_hi, in steps of
// kFirstHomogenizationFineStep along its boundary: below the liquid of dilute brine shrinks and swells
// again on heating below about 9 degrees C, and the inclusion turns two-phase and one fluid in
// stretches of a few tenths of a kelvin, and beside T, where its fill passes 1, of thousandths. Below
// T and at T by the walk down its boundary (firstOneFluidDown), T itself where the bulk holds two
// phases right below it (1e-4 K below) and its stretch of one fluid from T lasts kLastingStretch
// (twoPhasesWithin); where it holds one fluid right below T, the steps down from T to the first of
// two phases, a passage between closed; above T, where none of these is, the steps up the boundary
// from right above T (by kStretchResolution up to kFirstHomogenizationFineStep above T), the first
// step of one fluid after one of two phases bracketing a passage. A passage is closed in temperature
// to `resolution` (K), and the first whose stretch lasts is the first homogenization. `found` none
// where none is up to T_hi; `oneFluidBelow` where the bulk holds one fluid at every step from T_lo to
// just below T; `undecided` where the walk down could not close on a homogenization below T (not
// where T is a touch: two phases at the walk's first step below T and back within kLastingStretch
// above it).
inline constexpr double kFirstHomogenizationFineStep = 0.05;  // K
struct FirstOnBoundary {
    std::optional<BoundaryPoint> found;
    bool oneFluidBelow = false;
    bool undecided = false;
};
FirstOnBoundary firstHomogenizationAbout(const BoundaryPhase& b, double x, double V, double Vq_ref, double T, double P,
                                         double T_lo, double T_hi, double resolution);

// The least fill of its boundary by the bulk (x, V), carried by the host, in its stretch of two phases
// that ends at T_hi (K), where it passes into one fluid, the boundary's pressure at T_hi sought near P:
// stepped down from T_hi by kLeastFillStep to the first step of one fluid below a step of two phases,
// or to T_lo, and closed about the least step by golden section (extremeFill); none where no step can
// be judged. The fill of a bulk of the same composition and volume V2 at the same points is this
// times V / V2: such a bulk holds one fluid throughout that stretch where V2 is at most V times the
// least fill, and two phases at its least point where V2 is larger.
inline constexpr double kLeastFillStep = 1e-2;  // K
std::optional<double> leastFillBelow(const BoundaryPhase& b, double x, double V, double Vq_ref, double T_lo,
                                     double T_hi, double P);

// The first bubble or dew point on heating from T_lo of the bulk (x, V) in the host of reference volume
// Vq_ref that meets its boundary at p (firstHomogenizationDownTo), to half a unit of the last of
// `digits` significant digits of its temperature in degrees Celsius: p itself, or one below it; none
// where one below it is not closed.
std::optional<BoundaryPoint> firstHomogenizationInHost(int mode, double x, double V, double Vq_ref,
                                                       const HomogenizationPoint& p, double T_lo, int digits);

// The homogenization of the bulk (x, V) that a heating stage from T_lo shows: in a quartz host the
// search can close on a later bubble or dew point than the first on heating, which lies below it on
// its boundary (firstHomogenizationInHost), or the search's own point where none lies below it; all
// zeros where the search finds no point of the bulk, the walk down its boundary does not close on the
// first, or the first fails the verdict on the bulk's homogenization.
HomogenizationPoint firstObservedHomogenization(int mode, double x, double V, double Vq_ref, double T_lo, int digits);

// The bulk search (searchBulk, strict 0) and, in a quartz host where it finds no bulk that homogenizes
// at Th, the bulk on its boundary at Th within the bracket of the fraction search, whose
// homogenization there is the one a heating stage shows: its vapour disappears there on heating, and
// on the bubble-point curve and the halite liquidus it homogenizes there first (into the liquid or
// the vapour, by its first homogenization, firstObservedHomogenization, neither below nor above Th:
// a bulk that only touches its boundary at Th regains its second phase past it). Where a bulk on the
// boundary at Th is turned back, why (bulkOnBoundaryAtTh), with what the bulk search found; where the
// searched bulk homogenized first below Th, its liquid fraction; where the bulk on the boundary at
// Th regains its second phase past it, that bulk's.
struct HostSearch {
    HostSearch(BulkSearch searched, ThTmFold why = ThTmFold::None, double first = 0.0,
               std::optional<double> returns = std::nullopt)
        : bulk(std::move(searched)), fold(why), firstHomogenization(first), returnsPhi(returns)
    {
    }
    BulkSearch bulk;
    ThTmFold fold = ThTmFold::None;
    double firstHomogenization = 0.0;
    // With HomogenizedBelow, the liquid fraction of the searched bulk whose search's point lies at Th.
    std::optional<double> searchedPhi;
    // With SecondPhaseReturns, the liquid fraction of the bulk on its boundary at Th whose second phase
    // comes back past it.
    std::optional<double> returnsPhi;
};
HostSearch searchBulkInHost(int mode, double Th, double Tm, const Observation& o, double Vq_ref, int digits);

}  // namespace isochore_detail
