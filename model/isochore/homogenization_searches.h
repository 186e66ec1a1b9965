// The temperature searches of the homogenization on each boundary, and what they share with the
// searches near the critical point of water: what a temperature search found at a trial volume, the
// pressure intervals of the bubble-point and dew-point curves at a temperature, the residual of the
// dew-point search and the bubble-point search with the liquid volume its caller gives.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/phase_volumes.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

// Result of the homogenization-temperature searches: [0] Th (K), [1] boundary pressure (MPa),
// [2] residual V - V(phase at Th) (cm3/mol), [3] pass of convergence; all zeros on failure.
using ThSearchResult = std::array<double, 4>;
namespace ThSearchSlot {
inline constexpr int Temperature = 0;
inline constexpr int Pressure = 1;
inline constexpr int Residual = 2;
inline constexpr int Passes = 3;
}  // namespace ThSearchSlot

// Pressure interval of the dew-point temperature search (value = rule of the dew limit table).
namespace DewBracket {
inline constexpr int CriticalToIsoplethMaximum = 1;
inline constexpr int IsoplethMinimumToMaximum = 2;
inline constexpr int IsoplethMinimumToSlv = 3;
inline constexpr int IsoplethMinimumToDewMax = 4;
inline constexpr int CriticalToDewMax = 5;
inline constexpr int SlvToDewMax = 6;
inline constexpr int SlvToDewMaxBelow = 7;        // below the Dew_MAX pressure
inline constexpr int CriticalToUpperDewAt1473 = 8;
inline constexpr int LowerDewAt1473ToSlv = 9;     // below the Dew_MAX pressure
}  // namespace DewBracket

// Pressure interval of the vapourus temperature search.
namespace VapourusBracket {
inline constexpr int SubMaxToSlv = 1;      // Sub_MAX pressure to SLV pressure
inline constexpr int BelowSubMax = 2;      // 6.12e-6 MPa to Sub_MAX pressure
inline constexpr int BelowSlv = 3;         // up to the SLV pressure (above 1058.299 K) or Sub_MAX
}  // namespace VapourusBracket

// Homogenization into the liquid on the bubble-point curve of x: the temperature in [T_lo, T_hi]
// (T_lo evaluated first) at which the liquid of composition x has molar volume V.
ThSearchResult Th_liquid_Brent(double x, double V, double T_lo, double T_hi, int strict);
// Homogenization into the vapour on the dew-point curve (case: DewBracket) and on the vapourus
// (case: VapourusBracket).
ThSearchResult Th_vapour_Brent(double x, double V, double T_lo, double T_hi, int dewBracket, int strict);
ThSearchResult Th_vapourus_Brent(double x, double V, double T_lo, double T_hi, int vapourusBracket, int strict);
// Homogenization by halite dissolution: the temperature in [T_lo, T_hi] on the halite liquidus of x,
// liquidus pressure sought in [P_lo, P_hi], at which the halite-saturated liquid has molar volume V.
ThSearchResult Th_liquidus_Brent(double x, double V, double T_lo, double T_hi, double P_lo, double P_hi, int strict);

namespace homogenization {

// Whether a temperature search closed on a temperature at which the phase has the volume V, rather
// than on a jump of its residual (an edge of a range where the boundary has no pressure, or where the
// volume search of the phase changes its root) or on no root at all.
inline bool closedOnVolume(const ThSearchResult& th, double V)
{
    return th[ThSearchSlot::Temperature] > 0.0 && std::fabs(th[ThSearchSlot::Residual]) <= kPhaseVolumeAgreement * V;
}

// What the temperature search of a boundary found at a trial volume V: the temperature at which the
// phase has the volume V, with its pressure, or none (its search met no root, closed on a jump of its
// residual where the phase has another volume, or on a vapour that the equation of state holds as no
// vapour). Where it found none, the point on which its first search (the plain search of the
// boundary in the bracket it was given) closed all the same is kept apart: no homogenization, but
// where the search of the volume at homogenization takes the host's expansion for that trial volume.
struct ThSearchOutcome {
    std::optional<ThSearchResult> found;
    // Where none was found: the point on which the first search closed all the same, a jump or an
    // extremum of its residual off the volume V, or a fluid that is no vapour; zeros where it met no
    // root.
    ThSearchResult closedWithoutHomogenization{};

    // A temperature found, with its search's result there.
    static ThSearchOutcome foundAt(const ThSearchResult& th) { return {th, {}}; }
    // None found, the first search having closed on `closedOn` all the same.
    static ThSearchOutcome missed(const ThSearchResult& closedOn) { return {std::nullopt, closedOn}; }
    // The point the search closed on: the temperature found, else closedWithoutHomogenization.
    const ThSearchResult& closedOn() const { return found ? *found : closedWithoutHomogenization; }
};

// A single temperature search of a boundary at the trial volume V: its root where it closed on the
// volume, else none, with its result as the point where it ended.
inline ThSearchOutcome outcomeOfSearch(const ThSearchResult& th, double V)
{
    if (closedOnVolume(th, V)) return ThSearchOutcome::foundAt(th);
    return ThSearchOutcome::missed(th);
}

// Dew-pressure interval of a DewBracket at T. Where the case has no end at T, the interval keeps
// that end of `previous`, the interval of the evaluation before it in the same search (0 before the
// first): the lower end of CriticalToIsoplethMaximum outside 647.126 to 654.5515803 K (from the
// critical point of water to the end of the dew-maximum curve), both ends of
// IsoplethMinimumToMaximum above that range, and both ends of a code that is no DewBracket.
Interval dewInterval(int dewBracket, double T, const Interval& previous);

// The search's result at its root, with the pressure `pressure` found again at the root and the
// residual evaluated there (not a number where the root was never evaluated, so that it passes no
// test of a residual).
ThSearchResult searchResult(const RootSearchResult& r, double pressure, const ResidualRecord& record);

// The search's result at its root, with the pressure and the residual of the evaluation at the root
// itself, which need not be the last one the search made; no result where the root was never
// evaluated.
ThSearchResult searchResultAtRoot(const RootSearchResult& r, const ResidualRecord& record);

// Residual V - V_V(T) of the temperature searches of the dew-point curve, with the dew pressure
// `dewPressure`(T, interval) sought in the interval of the DewBracket, whose ends live across the
// evaluations of one search; it keeps each evaluation's residual and dew pressure.
struct DewSearch {
    Interval interval;
    ResidualRecord record;
};
template <class DewPressure>
auto dewResidual(double x, double V, int dewBracket, DewSearch& search, DewPressure dewPressure)
{
    return [x, V, dewBracket, &search, dewPressure](double T) {
        search.interval = dewInterval(dewBracket, T, search.interval);
        const double P = dewPressure(T, search.interval);
        const double f = V - isochore_detail::vapourVolume(T, P, x);
        search.record.add(T, f, P);
        return f;
    };
}

// The vapour of the model's vapour limb at T richest in NaCl, between the SLV pressure and the boiling
// pressure of water, where the limb's composition passes its maximum: its pressure (MPa) and mole
// fraction; zeros where T has no such range (at and above the critical temperature of water). Found on
// a grid of 16 pressures closed by golden section to 1e-9 of the pressure.
struct RichestVapour {
    double P = 0.0, x = 0.0;
};
RichestVapour richestVapourAt(double T);
// The low-temperature end of the dew isopleth of x on the model's vapour limb near `from` (K), its
// fitted end: the lowest temperature at which the richest vapour (richestVapourAt) holds x, sought
// below `from` where its richest vapour holds x, above it where it does not, in steps that double
// from 1e-3 K up to 10 K, and closed by halving to 1e-9 K; none where the richest vapour does not
// change so within 10 K.
std::optional<double> dewIsoplethLowEnd(double x, double from);
// The dew pressure of x at T on a limb of its isopleth near the low-temperature end, between the
// pressure of the richest vapour and the SLV pressure (the lower limb, DewBracket
// IsoplethMinimumToSlv) or the boiling pressure of water (the upper limb, IsoplethMinimumToMaximum),
// whatever the fitted ends of the isopleth: the limb's far end where its vapour holds x already,
// the richest vapour's pressure where that holds no more than x.
double dewPressureBesideRichestVapour(double x, double T, int dewBracket);
// The homogenization on that limb between T_lo and T_hi: the temperature at which the vapour of x at
// that dew pressure has the volume V.
ThSearchOutcome vapourThBelowIsoplethEnd(double x, double V, double T_lo, double T_hi, int dewBracket);

// The bubble pressure of x at T closed in on to its last bits (LV_ClosedBubblePressure) from the
// bubble-point search in `interval` (bubblePressureInterval(T)); none where the closing moves to an
// end of the limb. A search that ends on an end of its interval found no bubble point of x at T
// (beyond the critical point of x, or below the SLV pressure) unless the closing, which holds only a
// crossing of x by the limb's composition, moves into the interval: near the critical end of the
// bubble curve of x the bubble pressure lies within the search's tolerance of the limb's end, and
// the search answers the end.
inline std::optional<double> closedInnerBubblePressure(double x, double T, const Interval& interval)
{
    const double searched = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, interval.lo, interval.hi, 0)[0];
    if (!(searched > 0.0)) return std::nullopt;
    const double P = LV_ClosedBubblePressure(x, T, searched);
    const Interval limb = liquidLimbBounds(T);
    if (!(P > limb.lo && P < limb.hi)) return std::nullopt;
    const auto inside = [&interval](double p) { return p > interval.lo && p < interval.hi; };
    if (!inside(searched) && !inside(P)) return std::nullopt;
    return P;
}

// The bubble-point search of the temperature stops within 2 eps Th + tol / 2 (kBrentMedium) of the
// root of its residual, and that residual, taken at the bubble pressure of its pressure search (within
// 6e-7 of the pressure plus 5e-9 MPa), has its root up to some 1e-4 K off the root at the bubble
// pressure itself above 300 °C. Th is closed in on at the closed bubble pressure in a bracket
// around the search's root that reaches kThClosingReach of Th (1e-4 K at 1000 K), or the search's
// tolerance where that is wider, widened up to kThClosingWidenings times (to some 1.3e-2 K at 1000 K).
// The brackets keep to the root's side of 365 °C (kAuxiliarySaturationTemperature, which itself
// boils by the equation below it), where the boiling pressure of water turns to its auxiliary
// equation and the bubble pressure jumps: a bracket across it, its residual of one sign at both ends
// where the inclusion turns one liquid just below the step and holds liquid + vapour again just
// above it, would widen onto the later bubble point and pass over the first.
inline constexpr double kThClosingReach = 1e-7;
inline constexpr int kThClosingWidenings = 8;

// The bubble point closed in on from the search's root `root` in [T_lo, T_hi], with the liquid volume
// `liquidVolume`(T, P, x): the temperature (to kBrentFine) at which the liquid of x at its closed
// bubble pressure has the volume V, with that pressure; none where no bracket around the root
// changes sign, or where a bubble pressure in it lies at an end of its limb (the critical end of the
// bubble curve of x, where the residual jumps): there the search's own point stands.
template <class LiquidVolume>
std::optional<ThSearchResult> closedBubbleTh(double x, double V, double root, double T_lo, double T_hi,
                                             LiquidVolume liquidVolume)
{
    bool atLimbEnd = false;
    ResidualRecord record;
    const auto residual = [&](double T) {
        const std::optional<double> P = closedInnerBubblePressure(x, T, bubblePressureInterval(T));
        atLimbEnd = atLimbEnd || !P;
        const double f = P ? V - liquidVolume(T, *P, x) : std::nan("");
        record.add(T, f, P.value_or(0.0));
        return f;
    };
    const double firstReach =
        std::max(kThClosingReach * root, 2.0 * (2.0 * kBrentMedium.eps * root + 0.5 * kBrentMedium.tol));
    // Brackets kept to the root's side of the step first; where one of them was cut and none changed
    // sign, the inclusion holds liquid + vapour up to the step and its bubble point lies past it.
    constexpr double step = kAuxiliarySaturationTemperature;
    bool cut = false;
    for (const bool keepSide : {true, false}) {
        if (!keepSide && !cut) break;
        double reach = firstReach;
        for (int i = 0; i < kThClosingWidenings && !atLimbEnd; ++i, reach *= 2.0) {
            record = ResidualRecord{};
            double lo = std::max(std::min(T_lo, T_hi), root - reach);
            double hi = std::min(std::max(T_lo, T_hi), root + reach);
            if (keepSide && step >= lo && step < hi) {
                cut = true;
                if (root <= step) hi = step;
                else lo = std::nextafter(step, INFINITY);
            }
            if (!(lo < hi)) break;
            const RootSearchResult r = Root_Brent(residual, lo, hi, kBrentFine, SignChange::Required);
            if (atLimbEnd) break;
            if (!r.found) continue;
            ThSearchResult th = searchResultAtRoot(r, record);
            if (!(th[ThSearchSlot::Temperature] > 0.0)) return std::nullopt;
            return th;
        }
        if (atLimbEnd) break;
    }
    return std::nullopt;
}

// The temperature search of the bubble-point curve with the liquid volume `liquidVolume`(T, P, x).
template <class LiquidVolume>
ThSearchResult liquidThSearch(double x, double V, double T_lo, double T_hi, int strict, LiquidVolume liquidVolume)
{
    Interval interval;  // of the temperature evaluated last
    ResidualRecord record;
    const auto residual = [&](double T) {
        interval = bubblePressureInterval(T);
        const double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, interval.lo, interval.hi, 0)[0];
        const double f = V - liquidVolume(T, P, x);
        record.add(T, f);
        return f;
    };
    const auto r = Root_Brent(residual, T_lo, T_hi, kBrentMedium, signChangeFor(strict));
    if (!r.found) return {};
    // A root on an end of the bracket is that end (the model's upper temperature, a limit of the
    // bubble curve's range the caller gives), where the search's residual is within its tolerance of
    // 0: it stands as the search found it. So does a root of dilute brine near the critical point of
    // water (InDiluteBrineBand), where the bubble-point curve nears the turn of its limb at the
    // critical pressure, the liquid's volume changes with the last bits of its pressure by more than
    // the closing resolves, and the inclusion's first transition is sought from the states beside the
    // search's point. Elsewhere Th is closed in on.
    const bool onBracketEnd = r.root == T_lo || r.root == T_hi;
    if (const std::optional<ThSearchResult> closed = onBracketEnd || InDiluteBrineBand(x, r.root)
                                                          ? std::nullopt
                                                          : closedBubbleTh(x, V, r.root, T_lo, T_hi, liquidVolume)) {
        ThSearchResult th = *closed;
        th[ThSearchSlot::Passes] = r.passes;
        return th;
    }
    // The bubble pressure at Th, searched again with the sign check in the interval of the
    // temperature evaluated last.
    double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, r.root, interval.lo, interval.hi, 1)[0];
    // Nearly pure water boils at the top of its interval, the vapour pressure of water, which the
    // interval of a temperature a little below Th leaves out: there is then no sign change, and the
    // pressure is searched again in the interval of Th itself.
    if (!(P > 0.0)) {
        const Interval atRoot = bubblePressureInterval(r.root);
        P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, r.root, atRoot.lo, atRoot.hi, 1)[0];
    }
    return searchResult(r, P, record);
}

}  // namespace homogenization
