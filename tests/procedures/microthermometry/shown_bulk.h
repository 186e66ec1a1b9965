// The bulk that microthermometry shows, typed back to its shown digits: whether it homogenizes at the
// typed Th within what those digits allow, by the model's homogenization searches or by the state
// checker.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/boundary_phase.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"

namespace shown_bulk {

// A press of the microthermometry window as typed: its two modes, the quartz host and Tm and Th in
// degrees Celsius.
struct TypedPress {
    ThTm::DissolutionMode dissolution;
    ThTm::HomogenizationMode homogenization;
    bool quartz;
    double TmC, ThC;

    ThTm::Observations observations() const
    {
        ThTm::Observations o;
        o.dissolution = dissolution;
        o.homogenization = homogenization;
        o.quartz = quartz;
        o.Tm = TmC + kCelsiusZero;
        o.Th = ThC + kCelsiusZero;
        return o;
    }
    friend std::ostream& operator<<(std::ostream& out, const TypedPress& p)
    {
        return out << "dissolution " << int(p.dissolution) << ", homogenization " << int(p.homogenization)
                   << (p.quartz ? ", quartz" : "") << ", Tm " << p.TmC << ", Th " << p.ThC;
    }
};

// A change of the homogenization temperature that no steady change makes between bulks within half a
// unit of the last shown digit of x or V: the continuous families of the tests change by 1e-4 K at
// most there.
inline constexpr double kJump = 1e-3;  // K

// Half a unit of the last shown digit of a value, and the value as shown.
inline double halfUnit(double v)
{
    return numerics::halfUnitOfLastDigit(v, kShownPressureDigits);
}
inline double shown(double v) { return numerics::shownToDigits(v, kShownPressureDigits); }

// Whether the bulk (x, V) as shown, and beside it with its composition or its molar volume half a
// unit of the last shown digit either side, homogenized along the path (ThTmMode) as a heating stage
// shows it in the host Vq, hold Th (K) among their homogenization temperatures to the resolution of
// Th, changing steadily: by less than `jump` (kJump unless said) from the bulk as shown.
inline bool HomogenizesAtThToShownDigits(int path, double x, double V, double Vq, double Th, double jump = kJump)
{
    const auto homogenization = [&](double bx, double bV) {
        return ThTm_Homogenization(path, bx, bV, Vq, kShownPressureDigits)[HomogenizationSlot::Temperature];
    };
    const double xs = shown(x), Vs = shown(V), hx = halfUnit(x), hV = halfUnit(V);
    const std::array<double, 5> T{homogenization(xs, Vs), homogenization(xs, Vs - hV), homogenization(xs, Vs + hV),
                                  homogenization(xs - hx, Vs), homogenization(xs + hx, Vs)};
    const auto [lowest, highest] = std::minmax_element(T.begin(), T.end());
    const double resolution = ThTm_ShownTemperatureResolution(Th, kShownPressureDigits);
    return *lowest <= Th + resolution && *highest >= Th - resolution &&
           std::all_of(T.begin(), T.end(), [&](double t) { return std::fabs(t - T[0]) < jump; });
}

// Half a unit of the last shown digit of a temperature (K).
inline double halfUnitOfTh(double T) { return ThTm_ShownTemperatureResolution(T, kShownPressureDigits); }

// How far off the crossing (MPa) the bubble-point search of the homogenization searches
// (LV_LiquidBranche) may stop at T: up to 6e-7 of the pressure plus 5e-9 MPa for a liquid up to x 0.1
// below 1273.15 K, to 3e-15 of it elsewhere. The liquid it takes is the checker's bubble liquid at a
// pressure that far off, which above some 300 °C, where the liquid is compressible, moves the passage
// into the liquid by up to some 1.5e-4 K (x 0.0982533, V 33.557823: 662.39988 °C by the closed
// pressure, 662.399995 by the search's).
inline double bubbleSearchPressureReach(double x, double T)
{
    if (x > 0.1 || T > 1273.15) return 0.0;
    const Interval interval = bubblePressureInterval(T);
    const double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, interval.lo, interval.hi, 0)[0];
    return P > 0.0 ? 6e-7 * P + 5e-9 : 0.0;
}

// Whether the checker holds the inclusion past its homogenization on `boundary` at T
// (inclusion_state::HomogenizationMargin), or not yet there, to the noise of the model's liquid
// volume, which moves a passage into the liquid by more than a unit of the last shown digit of Th
// where the fill of the inclusion by its bubble liquid changes slowly on heating (below 1 °C, near
// the least volume of the liquid, water's density maximum); on the bubble-point curve at some bubble
// pressure within the reach of the bubble-point search (bubbleSearchPressureReach): the liquid at a
// higher pressure is smaller.
inline bool PastHomogenizationAt(const inclusion_state::Inclusion& inc, int boundary, double T)
{
    const double shift = boundary == HomogenizationBoundary::Bubble ? bubbleSearchPressureReach(inc.x, T) : 0.0;
    return inclusion_state::HomogenizationMargin(inc, boundary, T, -shift) >= -inclusion_state::kLiquidVolumeNoise;
}
inline bool NotYetHomogenizedAt(const inclusion_state::Inclusion& inc, int boundary, double T)
{
    const double shift = boundary == HomogenizationBoundary::Bubble ? bubbleSearchPressureReach(inc.x, T) : 0.0;
    return inclusion_state::HomogenizationMargin(inc, boundary, T, shift) <= inclusion_state::kLiquidVolumeNoise;
}

// Whether the checker holds the inclusion past its homogenization on `boundary` at T + within, or, where
// a step of the model's boundaries (the boiling pressure of water jumps at 365 degrees C, the parts of
// the critical curve join at 600 degrees C) lies within `within` of T, just below the step: both
// windows take a passage into one fluid there as the homogenization, the liquid and vapour that come
// back at the step the model's break and not the inclusion cutting its stretch of one fluid short
// (Ice-LV to LV, LV to L, Tm -17 degrees C, Th 365 degrees C: x 0.0724746779544, V 25.0877377532 fills
// its bubble liquid to within 1e-9 just below 365 degrees C, 1.2e-5 short of it just above).
inline bool PastHomogenizationWithin(const inclusion_state::Inclusion& inc, int boundary, double T, double within)
{
    if (PastHomogenizationAt(inc, boundary, T + within)) return true;
    for (const double step : isochore_detail::kBoundarySteps)
        if (step > T - within && step <= T + within) return PastHomogenizationAt(inc, boundary, std::nextafter(step, 0.0));
    return false;
}

// How far off its root (K) the temperature search of the bubble-point curve (Th_liquid_Brent, closed
// to kBrentMedium) may stop at T: 6e-9 of T plus 5e-11 K, some 2e-6 K at room temperature and 5e-6 K
// at 600 °C, a unit of the last shown digit of Th or more up to 100 °C.
inline double bubbleSearchTemperatureReach(double T) { return 2.0 * kBrentMedium.eps * T + 0.5 * kBrentMedium.tol; }

// Whether the checker puts the homogenization of the inclusion on `boundary` within `within` (K) of T,
// and on the bubble-point curve within the reach of the temperature search besides: not yet at
// T - within, past it at T + within, or below a step of the boundaries there (PastHomogenizationWithin).
inline bool HomogenizesWithin(const inclusion_state::Inclusion& inc, int boundary, double T, double within)
{
    if (boundary == HomogenizationBoundary::Bubble) within += bubbleSearchTemperatureReach(T);
    return NotYetHomogenizedAt(inc, boundary, T - within) && PastHomogenizationWithin(inc, boundary, T, within);
}

// Where the checker puts the homogenization of the inclusion on `boundary` between T_lo and T_hi (K),
// by bisection to 1e-10 K; 0 where it is past it at both or at neither. On the bubble-point curve a
// bracket that reaches past the end of the liquid limb of x (about the critical temperature of the
// bulk), above which no bubble liquid fills the inclusion whether it is one fluid or not (its margin
// is -1 there), is held below that end.
inline double CheckerHomogenization(const inclusion_state::Inclusion& inc, int boundary, double T_lo, double T_hi)
{
    const auto past = [&](double T) { return inclusion_state::HomogenizationMargin(inc, boundary, T) > 0.0; };
    const auto hasBubbleLiquid = [&](double T) { return inclusion_state::BubbleFill(inc, T) > 0.0; };
    if (boundary == HomogenizationBoundary::Bubble && hasBubbleLiquid(T_lo) && !hasBubbleLiquid(T_hi)) {
        double below = T_lo, above = T_hi;
        while (above - below > 1e-10) {
            const double mid = 0.5 * (below + above);
            (hasBubbleLiquid(mid) ? below : above) = mid;
        }
        T_hi = below;
    }
    if (past(T_lo) || !past(T_hi)) return 0.0;
    while (T_hi - T_lo > 1e-10) {
        const double mid = 0.5 * (T_lo + T_hi);
        (past(mid) ? T_hi : T_lo) = mid;
    }
    return T_hi;
}

// The microthermometry window's bulk (x, V) in the host of reference volume Vq, judged by the checker
// on the boundary of its path at Th (K), the typed Th or the Th of its note: it homogenizes within
// half a unit of the last shown digit of Th (HomogenizesWithin), or, where its shown x and V do not
// resolve Th that finely, bulks within half a unit of their last shown digits homogenize on either
// side of Th. Empty where it does; else where the checker puts its homogenization.
inline std::string CheckerFault(int boundary, double x, double V, double Vq, double Th)
{
    const double within = halfUnitOfTh(Th);
    if (HomogenizesWithin({x, V, Vq}, boundary, Th, within)) return {};
    bool someAtOrBelow = false, someAtOrAbove = false;
    for (const double dx : {-1.0, 1.0}) {
        for (const double dV : {-1.0, 1.0}) {
            const inclusion_state::Inclusion beside{shown(x) + dx * halfUnit(x), shown(V) + dV * halfUnit(V), Vq};
            someAtOrBelow |= PastHomogenizationWithin(beside, boundary, Th, within);
            someAtOrAbove |= NotYetHomogenizedAt(beside, boundary, Th - within);
        }
    }
    if (someAtOrBelow && someAtOrAbove) return {};
    std::ostringstream fault;
    fault.precision(12);
    fault << "x " << x << ", V " << V << ": the checker's homogenization at "
          << CheckerHomogenization({x, V, Vq}, boundary, Th - 1.0, Th + 1.0) - kCelsiusZero << " degrees C, Th "
          << Th - kCelsiusZero << " to " << within << " K, and the bulks within half a unit of its shown x and V "
          << (someAtOrBelow ? "all homogenize below it" : "all homogenize above it");
    return fault.str();
}

}  // namespace shown_bulk
