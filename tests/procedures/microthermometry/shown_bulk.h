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

// Whether the checker holds the inclusion past its homogenization on `boundary` at T
// (inclusion_state::HomogenizationMargin), or not yet there, to the noise of the model's liquid
// volume, which moves a passage into the liquid by more than a unit of the last shown digit of Th
// where the fill of the inclusion by its bubble liquid changes slowly on heating (below 1 °C, near
// the least volume of the liquid, water's density maximum).
inline bool PastHomogenizationAt(const inclusion_state::Inclusion& inc, int boundary, double T)
{
    return inclusion_state::HomogenizationMargin(inc, boundary, T) >= -inclusion_state::kLiquidVolumeNoise;
}
inline bool NotYetHomogenizedAt(const inclusion_state::Inclusion& inc, int boundary, double T)
{
    return inclusion_state::HomogenizationMargin(inc, boundary, T) <= inclusion_state::kLiquidVolumeNoise;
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

// Whether the checker puts the homogenization of the inclusion on `boundary` within `within` (K) of T:
// not yet at T - within, past it at T + within, or below a step of the boundaries there
// (PastHomogenizationWithin).
inline bool HomogenizesWithin(const inclusion_state::Inclusion& inc, int boundary, double T, double within)
{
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
