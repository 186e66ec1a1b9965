// The homogenization of an inclusion into the liquid or the vapour as the first change to one fluid
// on heating, judged by the state of the inclusion at each temperature: near the critical curve of
// the mixture its two-phase states fold and the searches on the bubble-point and dew-point curves
// can close on the critical pressure, where the liquid-vapour surface has no composition.
#include <algorithm>
#include <cmath>

#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore.h"
#include "model/isochore/near_critical_water.h"

namespace {

using namespace IsochoreSlot;

// The inclusion and the digits its pressures are known to.
struct Inclusion {
    double x, V;
    QuartzReferenceVolume Vq;
    int digits;
};

// Whether the inclusion has a state of one fluid at T, whatever other states it has there.
bool hasOneFluidState(const Inclusion& inc, double T)
{
    const IsochorePoint one = IsochoreStateSearch(IsochoreAssemblage::OneFluid, T, inc.x, inc.V, inc.Vq, inc.digits);
    return one[Pressure] > 0.0 && (one[LiquidX] > 0.0) != (one[VapourX] > 0.0) && !(one[HaliteVolume] > 0.0);
}

// What the inclusion is at T by its state there (IsochoreStateSearch): two phases (liquid + vapour
// with both present, or a halite-bearing state), one fluid (a single fluid, or liquid + vapour with one
// of them at a fraction of 0 or 1 beside a state of one fluid), or neither where no state is found.
enum class Fluids { TwoPhases, OneFluid, NoState };
Fluids fluidsAt(const Inclusion& inc, double T)
{
    const IsochorePoint p = IsochoreStateSearch(IsochoreAssemblage::LiquidVapour, T, inc.x, inc.V, inc.Vq, inc.digits);
    if (!(p[Pressure] > 0.0)) return Fluids::NoState;
    const bool liquid = p[LiquidX] > 0.0, vapour = p[VapourX] > 0.0, halite = p[HaliteVolume] > 0.0;
    if (halite) return Fluids::TwoPhases;
    if (liquid != vapour) return Fluids::OneFluid;
    if (p[LiquidFraction] > 0.0 && p[LiquidFraction] < 1.0) return Fluids::TwoPhases;
    return hasOneFluidState(inc, T) ? Fluids::OneFluid : Fluids::NoState;
}

// Homogenized at T: one fluid. Two phases, or no state found, count as not yet homogenized.
bool isOneFluid(const Inclusion& inc, double T) { return fluidsAt(inc, T) == Fluids::OneFluid; }

// Whether the homogenizing phase of the boundary at (Th, Ph) has the composition x on the
// liquid-vapour surface, within kHomogenizationBoundaryReach of Th: the temperature that the
// difference implies over the slope of the boundary's composition in T across that reach.
bool onBoundary(int boundary, double x, const HomogenizationPoint& p)
{
    const double Th = p[HomogenizationSlot::Temperature], Ph = p[HomogenizationSlot::Pressure];
    const auto branchX = [&](double T) {
        return boundary == HomogenizationBoundary::Bubble ? LV_LiquidBrancheX(T, Ph) : LV_VapourBrancheX(T, Ph);
    };
    const double xb = branchX(Th);
    if (!(xb > 0.0)) return false;
    if (xb == x) return true;
    const double step = kHomogenizationBoundaryReach;
    // Beyond the critical temperature of Ph the surface has no composition: 0 there.
    const double slope = (std::max(branchX(Th + step), 0.0) - std::max(branchX(Th - step), 0.0)) / (2.0 * step);
    return std::fabs(xb - x) <= std::fabs(slope) * kHomogenizationBoundaryReach;
}

// Half a unit of the last of `digits` significant digits of T as shown in degrees Celsius.
double shownResolution(double T, int digits)
{
    const double shown = std::fabs(T - kCelsiusZero);
    if (!(shown > 0.0)) return kHomogenizationBoundaryReach;
    return homogenization::halfUnitOfLastDigit(shown, digits);
}

// Outward from `from` in steps that double from kHomogenizationBoundaryReach, within the temperatures of
// the model's isochores: the first temperature at which isOneFluid gives `oneFluid`; 0 where none.
double outwardTo(const Inclusion& inc, double from, double direction, bool oneFluid)
{
    for (double step = kHomogenizationBoundaryReach;; step *= 2.0) {
        const double T = std::clamp(from + direction * step, kWaterTriplePoint, kHighestIsochoreTemperature);
        if (isOneFluid(inc, T) == oneFluid) return T;
        if (T <= kWaterTriplePoint || T >= kHighestIsochoreTemperature) return 0.0;
    }
}

}  // namespace

HomogenizationConditions FirstTransitionOnHeating(const HomogenizationConditions& h, double x, double V,
                                                  QuartzReferenceVolume Vq, int digits)
{
    using namespace HomogenizationType;
    if (h.outcome != HomogenizationOutcome::Solved || (h.type != BubblePoint && h.type != DewPoint) ||
        x <= homogenization::kNearlyPureWater)
        return h;
    const Inclusion inc{x, V, Vq, digits};
    const double Th = h.point[HomogenizationSlot::Temperature];
    const int boundary = h.type == BubblePoint ? HomogenizationBoundary::Bubble : HomogenizationBoundary::Dew;
    // Two phases below Th, one fluid above it: where the inclusion is one fluid kFirstTransitionProbe
    // below Th, its first transition lies lower; where it still holds two phases that far above Th,
    // and no one fluid (a quartz-corrected isochore can hold both at one temperature), higher.
    const double below = Th - kFirstTransitionProbe, above = Th + kFirstTransitionProbe;
    const bool earlier = isOneFluid(inc, below);
    const bool later = !earlier && fluidsAt(inc, above) == Fluids::TwoPhases && !hasOneFluidState(inc, above);
    if (!earlier && !later && onBoundary(boundary, x, h.point)) return h;

    // A temperature without one fluid below one with it.
    double twoPhases = 0.0, oneFluid = 0.0;
    if (earlier) {
        oneFluid = below;
        twoPhases = outwardTo(inc, below, -1.0, false);
        // Below a point on its boundary, one fluid moves the first transition down only where two
        // phases lie below that fluid. Near the critical point of water the model can have no state of
        // the inclusion there (x 4.73e-5, V 50.5: none below 646.766 K, one fluid above it, and the
        // bubble point at 647.447 K): a change from no state to one fluid is no homogenization.
        if (onBoundary(boundary, x, h.point) && !(twoPhases > 0.0 && fluidsAt(inc, twoPhases) == Fluids::TwoPhases))
            return h;
    } else if (later) {
        twoPhases = above;
        oneFluid = outwardTo(inc, above, 1.0, true);
    } else {
        twoPhases = below;
        oneFluid = isOneFluid(inc, Th) ? Th : outwardTo(inc, Th, 1.0, true);
    }
    if (!(twoPhases > 0.0 && oneFluid > 0.0)) return h;
    while (oneFluid - twoPhases > shownResolution(oneFluid, digits)) {
        const double mid = 0.5 * (twoPhases + oneFluid);
        (isOneFluid(inc, mid) ? oneFluid : twoPhases) = mid;
    }
    const IsochorePoint p = IsochoreStateSearch(IsochoreAssemblage::OneFluid, oneFluid, x, V, Vq, digits);
    const double P = p[Pressure];
    if (!(P > 0.0)) return h;
    HomogenizationConditions first = h;
    const bool liquid = p[LiquidFraction] == 1.0;
    first.type = liquid ? BubblePoint : DewPoint;
    first.point = {oneFluid, P, quartzFactor(oneFluid, P, Vq) * V};
    const int firstBoundary = liquid ? HomogenizationBoundary::Bubble : HomogenizationBoundary::Dew;
    return IsHomogenizationState(firstBoundary, x, V, Vq, first.point) ? first : h;
}
