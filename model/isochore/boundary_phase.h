// The boundary of a bulk in a quartz host, followed along an isotherm and down in temperature: whether
// the inclusion holds two phases just below where it meets its boundary, as a heating stage sees it;
// the first homogenization on heating of a bulk in the host, and the search of the microthermometric
// bulk that meets its boundary at Th in the host (searchBulkInHost).
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "model/isochore/bulk_search.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"
#include "model/numerics/root_search.h"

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

// The walk of firstHomogenizationDownTo from the boundary point (Th, P) down in steps of `step` (K)
// to above T_lo: pressureAt(T, Pnear) is the boundary's pressure at T sought near Pnear (none ends
// the walk: the boundary has no point of the bulk there), and twoPhasesAt(T, Pb) whether the
// inclusion holds two phases there, none where that cannot be judged. A step that cannot be judged
// decides nothing: the walk steps past it, its pressure seeding the next step's. The lowest judged
// step of two phases right below a judged step of one fluid, under Th, brackets the first
// homogenization, closed by bisection to `resolution` (K) at its one-fluid end; where a midpoint has
// no pressure or cannot be judged, the points a quarter and three quarters of the way are tried, then
// the eighths (kBisectionTries). (Th, P) where no such pair lies below Th; none where no point tried
// within the bracket can be judged: the bulk homogenized below Th, but where is not known to
// `resolution`.
inline constexpr std::array<double, 7> kBisectionTries{0.5, 0.25, 0.75, 0.125, 0.375, 0.625, 0.875};
template <class PressureAt, class TwoPhasesAt>
std::optional<BoundaryStep> firstOneFluidDown(double Th, double P, double T_lo, double step, double resolution,
                                              const PressureAt& pressureAt, const TwoPhasesAt& twoPhasesAt)
{
    // The lowest judged step found that holds two phases right below a judged step of one fluid, and
    // that step; the step before, from whose pressure the next is sought, and the last judged step.
    std::optional<BoundaryStep> twoPhases, oneFluid;
    BoundaryStep above{Th, P}, judged{Th, P};
    bool oneFluidAbove = true;
    for (double T = Th - step; T > T_lo; T -= step) {
        const std::optional<double> Pb = pressureAt(T, above.P);
        if (!Pb) break;
        above = {T, *Pb};
        const std::optional<bool> two = twoPhasesAt(T, *Pb);
        if (!two) continue;
        if (*two && oneFluidAbove && judged.T < Th) twoPhases = above, oneFluid = judged;
        oneFluidAbove = !*two;
        judged = above;
    }
    if (!twoPhases) return BoundaryStep{Th, P};
    // Bisection along the boundary, each point's pressure sought from the two-phase end's: a point at
    // the fraction f of the bracket from its two-phase end (the midpoint first).
    while (oneFluid->T - twoPhases->T > resolution) {
        bool moved = false;
        for (const double f : kBisectionTries) {
            const double T = (1.0 - f) * twoPhases->T + f * oneFluid->T;
            const std::optional<double> Pb = pressureAt(T, twoPhases->P);
            const std::optional<bool> two = Pb ? twoPhasesAt(T, *Pb) : std::nullopt;
            if (!two) continue;
            (*two ? twoPhases : oneFluid) = BoundaryStep{T, *Pb};
            moved = true;
            break;
        }
        if (!moved) return std::nullopt;
    }
    return oneFluid;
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
// searched bulk homogenized first below Th, its liquid fraction.
struct HostSearch {
    HostSearch(BulkSearch searched, ThTmFold why = ThTmFold::None, double first = 0.0)
        : bulk(std::move(searched)), fold(why), firstHomogenization(first)
    {
    }
    BulkSearch bulk;
    ThTmFold fold = ThTmFold::None;
    double firstHomogenization = 0.0;
    // With HomogenizedBelow, the liquid fraction of the searched bulk whose search's point lies at Th.
    std::optional<double> searchedPhi;
};
HostSearch searchBulkInHost(int mode, double Th, double Tm, const Observation& o, double Vq_ref, int digits);

}  // namespace isochore_detail
