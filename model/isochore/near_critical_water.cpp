// Homogenization of nearly pure water near the critical point of water, where the liquid-vapour
// surface approaches the critical curve: the temperature searches that look beyond the critical
// temperature of water or on the saturation curve of water; and at every temperature the dew-point
// search with the dew pressure closed to its roundoff, the homogenization at the break of the boiling
// pressure of water at 365 degrees C, and the test that a dew-point homogenization lies on the
// dew-point curve of its composition, at that break, or is water's.
#include "model/isochore/near_critical_water.h"

#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/phase_volumes.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

using homogenization::closedOnVolume;
using homogenization::DewSearch;
using homogenization::kPhaseVolumeAgreement;
using isochore_detail::isothermLiquidVolume;
using isochore_detail::vapourVolume;

// Relative pressure steps over which the saturation homogenization of nearly pure water looks for
// the volume V beside a fold of the isotherm: eight steps, together 2 * 10^-digits of the pressure
// (2e-8 for eight shown digits, steps of 2.5e-9), within half a unit of the last of `digits`
// significant digits of a pressure of 22 MPa (2.3 * 10^-digits of it).
constexpr int kFoldSteps = 8;
double foldStep(int digits) { return 2.0 * std::pow(10.0, -digits) / kFoldSteps; }

// The scaled temperature of nearly pure water lies within 0.016 K of T (x 1e-5) and changes by some
// 3e-5 K per MPa: three substitutions of the pressure settle it.
constexpr int kScaledTemperatureSubstitutions = 3;

// Dew pressure of the vapour of composition x at T in the interval p, closed to the roundoff of the
// pressure: below the boiling pressure of water the vapour of nearly pure water changes its
// composition steeply with the pressure (by some 2e-3 per MPa near the critical point of water), so
// that the tolerance of the dew-point search (6e-7 of the pressure) leaves the composition of a
// vapour of x 1e-8 uncertain by several times x there, and at lower temperatures leaves the dew
// point some 1e-3 K off the dew-point curve of x (x 2.3e-6 at 606 K). 0 without a change of sign.
double exactDewPressure(double x, double T, const Interval& p)
{
    const auto misfit = [x, T](double P) { return LV_VapourBrancheX(T, P) - x; };
    const RootSearchResult r = Root_Brent(misfit, p.lo, p.hi, 1e-16, 1e-300, SignChange::Required);
    return r.found ? r.root : 0.0;
}

// Whether the equation of state holds the fluid of x at (T, P) as a vapour at its scaled
// temperature: beside its liquid where the isotherm has both, or as its only fluid on the vapour side
// of the critical volume, below the isotherm's loop (the low-pressure dew points, far below the
// boiling pressure of water). Near the critical point of water the dew pressure of nearly pure water
// (about the boiling pressure of the saturation equations, above that of the equation of state)
// passes the top of the isotherm's loop a little below 646.1 K, and the fluid there is a single
// liquid-like one.
bool holdsVapour(double T, double P, double x)
{
    const double Tv = Temperature_Modified(T, P, x);
    const double VL = Haar_Volume_Phase(Tv, P, FluidPhase::Liquid);
    const double VV = Haar_Volume_Phase(Tv, P, FluidPhase::Vapour);
    return (VL > 0.0 && VV > VL) || VV > kHaarCriticalVolume;
}

// Homogenization of nearly pure water of molar volume V into the phase `phase` near its critical
// point where the model has no homogenization point of x: as water, on its saturation curve where the
// saturated phase has the volume V, or at the end of that curve where V lies between its last liquid
// and vapour volumes. The pressure is the one at which the fluid of x has the volume V at that
// temperature (within some 0.02 MPa of the boiling pressure, the difference between the equation of
// state and the saturation curve there), taken within the last of its `digits` shown digits beside a
// fold of the isotherm. A point outside [T_lo, T_hi] is none.
ThSearchResult waterSaturationHomogenization(double x, double V, int phase, double T_lo, double T_hi, int digits)
{
    const int slot = phase == FluidPhase::Liquid ? SaturationPointSlot::LiquidVolume : SaturationPointSlot::VapourVolume;
    // The saturated liquid expands and the vapour shrinks towards the end of the curve.
    const auto residual = [&](double T) {
        const double Vs = WaterBoilingPoint(T)[slot];
        return phase == FluidPhase::Liquid ? V - Vs : Vs - V;
    };
    const double lo = T_lo;
    const double hi = std::fmin(T_hi, kSaturationCriticalTemperature);
    if (!(lo < hi) || !(residual(lo) > 0.0)) return {};
    double Th = hi;
    if (!(residual(hi) >= 0.0)) {
        const RootSearchResult r = Root_Brent(residual, lo, hi, kBrentFine, SignChange::Required);
        if (!r.found) return {};
        Th = r.root;
    }
    // The pressure of the fluid of x at Th with the volume V: that of water at the scaled temperature,
    // which depends on the pressure: kScaledTemperatureSubstitutions substitutions from water's own.
    double P = Haar_Pressure(Th, V);
    for (int i = 0; i < kScaledTemperatureSubstitutions && P > 0.0; ++i)
        P = Haar_Pressure(Temperature_Modified(Th, P, x), V);
    if (!(P > 0.0)) return {};
    const auto phaseVolume = [&](double P1) {
        return phase == FluidPhase::Liquid ? isothermLiquidVolume(Th, P1, x) : vapourVolume(Th, P1, x);
    };
    double f = V - phaseVolume(P);
    // Near the critical point the isotherm of the equation of state folds, with two vapour volumes
    // within a few 1e-6 MPa: the pressure of V can give the other one, and V lies a few 1e-9 of the
    // pressure away. The pressure is taken there, within the last of its shown digits. Where V lies
    // on the unstable stretch of the isotherm, the pressure of V is kept.
    const double step = foldStep(digits);
    for (int k = 1; k <= kFoldSteps && !(std::fabs(f) <= kPhaseVolumeAgreement * V); ++k) {
        for (const double side : {1.0, -1.0}) {
            const double Pk = P * (1.0 + side * k * step);
            const double fk = V - phaseVolume(Pk);
            if (std::fabs(fk) <= kPhaseVolumeAgreement * V) {
                P = Pk;
                f = fk;
                break;
            }
        }
    }
    return {Th, P, f, 1.0};
}

// Liquid volume of the bubble-point curve for the searches across the ranges where it has none: the
// equation of state has no liquid volume at a scaled temperature between the end of the saturation
// curve of water (647.096 K) and its critical temperature (647.126 K), where above the critical
// pressure of water the fluid is the one of the vapour branch, whose volume joins the liquid's on
// both sides. A search whose root lies there ends on no state.
double bridgedLiquidVolume(double T, double P, double x)
{
    const double VL = isothermLiquidVolume(T, P, x);
    return VL > 0.0 || !(P > kSaturationCriticalPressure) ? VL : vapourVolume(T, P, x);
}

}  // namespace

namespace homogenization {

ThSearchOutcome liquidThNearWaterCritical(double x, double V, double T_lo, double T_hi, int digits)
{
    const ThSearchOutcome first = outcomeOfSearch(Th_liquid_Brent(x, V, T_lo, T_hi, 0), V);
    if (first.found || !(T_hi > homogenization::kLiquidLimbGapStart)) return first;
    // Near the critical point of water the residual can jump (where the liquid volume of the scaled
    // temperature has no root of the equation of state, or changes its root), and the search can
    // close there. Above the critical temperature of water the bubble-point curve of a dilute liquid
    // runs on to its critical point: the root is sought there, where the residual changes sign;
    // nearly pure water without a bubble point of the model homogenizes as water does.
    if (T_lo < kHaarCriticalTemperature && T_hi > kHaarCriticalTemperature) {
        const ThSearchResult above = Th_liquid_Brent(x, V, kHaarCriticalTemperature, T_hi, 1);
        if (closedOnVolume(above, V)) return ThSearchOutcome::foundAt(above);
    }
    if (x <= homogenization::kNearlyPureWater) {
        const ThSearchResult water = waterSaturationHomogenization(x, V, FluidPhase::Liquid, T_lo, T_hi, digits);
        if (water[ThSearchSlot::Temperature] > 0.0) return ThSearchOutcome::foundAt(water);
    }
    return first;
}

ThSearchOutcome liquidThBesideNoLiquidRanges(double x, double V, double T_lo, double T_hi, int digits)
{
    const ThSearchOutcome nearCritical = liquidThNearWaterCritical(x, V, T_lo, T_hi, digits);
    if (nearCritical.found && closedOnVolume(*nearCritical.found, V)) return nearCritical;
    // The residual also jumps where the scaled temperature of the bubble-point curve has no liquid
    // volume of water, over a few hundredths of a kelvin above 647.096 K, where the searches can
    // close as well: each stretch of the curve below 646.6 K and above the critical temperature of
    // water is searched where its residual changes sign, with the volume of the vapour branch across
    // that range.
    if (T_lo < kLiquidLimbGapStart) {
        const ThSearchResult below = liquidThSearch(x, V, T_lo, kLiquidLimbGapStart, 1, bridgedLiquidVolume);
        if (closedOnVolume(below, V)) return ThSearchOutcome::foundAt(below);
    }
    if (T_lo < kHaarCriticalTemperature && T_hi > kHaarCriticalTemperature) {
        const ThSearchResult above = liquidThSearch(x, V, kHaarCriticalTemperature, T_hi, 1, bridgedLiquidVolume);
        if (closedOnVolume(above, V)) return ThSearchOutcome::foundAt(above);
    }
    return nearCritical;
}

ThSearchOutcome vapourThNearWaterCritical(double x, double V, double T_lo, double T_hi, int dewBracket, int digits)
{
    const ThSearchResult th = Th_vapour_Brent(x, V, T_lo, T_hi, dewBracket, 0);
    if (x > homogenization::kNearlyPureWater || !(T_hi > homogenization::kLiquidLimbGapStart))
        return outcomeOfSearch(th, V);
    if (closedOnVolume(th, V) && holdsVapour(th[ThSearchSlot::Temperature], th[ThSearchSlot::Pressure], x))
        return ThSearchOutcome::foundAt(th);
    // Where the dew-point curve of x has no vapour of the volume V that the equation of state holds
    // beside its liquid (the search closes on the jump of the vapour's volume where the dew pressure
    // passes the top of the isotherm's loop, or on the liquid-like fluid above it), nearly pure water
    // homogenizes into the vapour as water does.
    const ThSearchResult water = waterSaturationHomogenization(x, V, FluidPhase::Vapour, T_lo, T_hi, digits);
    if (water[ThSearchSlot::Temperature] > 0.0) return ThSearchOutcome::foundAt(water);
    return ThSearchOutcome::missed(th);
}

ThSearchOutcome vapourThOnExactDewCurve(double x, double V, double T_lo, double T_hi, int dewBracket)
{
    const ThSearchResult th = Th_vapour_Brent(x, V, T_lo, T_hi, dewBracket, 0);
    const double Tc = th[ThSearchSlot::Temperature];
    if (!(Tc > 0.0)) return ThSearchOutcome::missed(th);
    DewSearch search;
    const auto residual = dewResidual(x, V, dewBracket, search, [x](double T, const Interval& p) {
        return exactDewPressure(x, T, p);
    });
    // The root lies within the temperature by which the tolerance of the dew pressure moves the
    // vapour's volume, a few 1e-3 K; the residual jumps a little farther away, where the volume
    // search of the folding isotherm changes its root. The bracket grows from the first root until
    // the residual changes its sign.
    constexpr double kFirstStep = 1e-4, kLastStep = 0.1;  // K
    const double lowest = std::fmin(T_lo, T_hi), highest = std::fmax(T_lo, T_hi);
    const double fc = residual(Tc);
    // The vapour of the exact dew pressure has the volume V at the first search's root itself.
    if (fc == 0.0) return ThSearchOutcome::foundAt(homogenization::searchResultAtRoot({true, Tc, 1}, search.record));
    RootSearchResult r;
    for (double step = kFirstStep; step <= kLastStep && !r.found; step *= 10.0) {
        for (const double end : {std::fmin(Tc + step, highest), std::fmax(Tc - step, lowest)}) {
            if ((residual(end) > 0.0) == (fc > 0.0)) continue;
            r = Root_Brent(residual, Tc, end, kBrentFine, SignChange::Required);
            if (r.found) break;
        }
    }
    if (!r.found) return outcomeOfSearch(th, V);
    search.interval = dewInterval(dewBracket, r.root, search.interval);
    const ThSearchResult exact = searchResult(r, exactDewPressure(x, r.root, search.interval), search.record);
    return closedOnVolume(exact, V) ? ThSearchOutcome::foundAt(exact) : outcomeOfSearch(th, V);
}

double aboveSaturationBreak() { return std::nextafter(kAuxiliarySaturationTemperature, INFINITY); }

ThSearchOutcome vapourThAtSaturationBreak(double x, double V, double T_lo, double T_hi)
{
    const double Ta = kAuxiliarySaturationTemperature, Tb = aboveSaturationBreak();
    if (x > kNearlyPureWater || !(std::fmin(T_lo, T_hi) <= Ta && std::fmax(T_lo, T_hi) >= Tb)) return {};
    // The dew pressures of x on either side of the break, between the isopleth's minimum and the
    // boiling pressure of water, and the vapour of x there.
    const auto dewAt = [x](double T) {
        return exactDewPressure(x, T, dewInterval(DewBracket::IsoplethMinimumToMaximum, T, {}));
    };
    const double Pa = dewAt(Ta), Pb = dewAt(Tb);
    if (!(Pa > 0.0 && Pb > Pa)) return {};
    // Liquid + vapour at the break (the vapour of the dew-point curve larger than V), one vapour
    // above it (that vapour no larger than V).
    const auto misfit = [x, V, Tb](double P) { return V - vapourVolume(Tb, P, x); };
    const double fa = misfit(Pa), fb = misfit(Pb);
    if (!(V < vapourVolume(Ta, Pa, x) && fb >= 0.0)) return {};
    double P = Pb;
    if (fb > 0.0) {
        if (!(fa < 0.0)) return {};
        const RootSearchResult r = Root_Brent(misfit, Pa, Pb, 1e-16, 1e-300, SignChange::Required);
        if (!r.found) return {};
        P = r.root;
    }
    return ThSearchOutcome::foundAt({Tb, P, misfit(P), 1.0});
}

bool liesAtSaturationBreak(double x, const HomogenizationPoint& p, int digits)
{
    const double Th = p[HomogenizationSlot::Temperature], Ph = p[HomogenizationSlot::Pressure];
    const double Ta = kAuxiliarySaturationTemperature;
    if (x > kNearlyPureWater || !(Th > Ta) || !(Th - Ta <= numerics::halfUnitOfLastDigit(Th - kCelsiusZero, digits)) ||
        !(Ph > 0.0))
        return false;
    // The vapour limb at Ph holds less salt than x at the break (x lies inside the liquid-vapour
    // field) and at least x at Th (a single vapour).
    return LV_VapourBrancheX(Ta, Ph) < x && LV_VapourBrancheX(Th, Ph) >= x && holdsVapour(Th, Ph, x);
}

bool isWaterHomogenization(int boundary, double x, const HomogenizationPoint& p)
{
    const double Th = p[HomogenizationSlot::Temperature], Vh = p[HomogenizationSlot::Volume];
    if (x > kNearlyPureWater || !(Th > kAuxiliarySaturationTemperature && Th <= kSaturationCriticalTemperature) ||
        !(p[HomogenizationSlot::Pressure] > 0.0))
        return false;
    if (boundary != HomogenizationBoundary::Bubble && boundary != HomogenizationBoundary::Dew) return false;
    const int slot = boundary == HomogenizationBoundary::Bubble ? SaturationPointSlot::LiquidVolume
                                                               : SaturationPointSlot::VapourVolume;
    const double Vs = WaterBoilingPoint(Th)[slot];
    // At the end of the saturation curve a volume between its last liquid and vapour volumes.
    if (Th == kSaturationCriticalTemperature)
        return boundary == HomogenizationBoundary::Bubble ? Vh >= Vs * (1.0 - kPhaseVolumeAgreement)
                                                          : Vh <= Vs * (1.0 + kPhaseVolumeAgreement);
    return std::fabs(Vs - Vh) <= kPhaseVolumeAgreement * Vh;
}

bool liesOnDewCurve(double x, const HomogenizationPoint& p, int digits)
{
    const double Th = p[HomogenizationSlot::Temperature], Ph = p[HomogenizationSlot::Pressure];
    // The vapour of nearly pure water changes its composition steeply with the pressure below the
    // boiling pressure of water, at every temperature; above the temperature of the auxiliary
    // saturation equations the isotherms of the equation of state fold as well.
    if (x > kNearlyPureWater || !(Th > kCelsiusZero) || !(Ph > 0.0) || Th >= kSaturationCriticalTemperature)
        return true;
    // Where the model has no dew point, nearly pure water homogenizes as water does, or at the break
    // of water's boiling pressure where its dew-point curve jumps across the inclusion's volume.
    if (isWaterHomogenization(HomogenizationBoundary::Dew, x, p) || liesAtSaturationBreak(x, p, digits)) return true;
    // A dew point of the model: its vapour holds x, and the equation of state holds it as a vapour.
    // The dew-point curve of x passes within the rounding of the shown Th and Ph.
    const BoundaryReach shown{numerics::halfUnitOfLastDigit(Th - kCelsiusZero, digits),
                              numerics::halfUnitOfLastDigit(Ph, digits)};
    return liesOnLiquidVapourBoundary(HomogenizationBoundary::Dew, x, p, shown) && holdsVapour(Th, Ph, x);
}

}  // namespace homogenization
