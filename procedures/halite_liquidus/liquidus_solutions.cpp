// Points of the halite liquidus after Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71,
// 4880-4901: the liquidus composition at (T, P) and its inversions in T and in P, bounded below by
// the SLV curve (below the triple point of NaCl) or the halite melting curve (above it).
#include "procedures/halite_liquidus/liquidus_solutions.h"

#include <algorithm>
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/root_search.h"
#include "procedures/edge_search.h"
#include "procedures/shown_digits.h"

using namespace HaliteLiquidusBounds;

namespace {

LiquidusSolutions failure(LiquidusStatus status, double limit = 0.0)
{
    return {.status = status, .limit = limit};
}

LiquidusSolutions solved(std::array<double, 2> values, int count)
{
    return {.status = LiquidusStatus::Solved, .values = values, .count = count};
}

// The liquidus pressure of x at T inside [P_lo, P_hi], only where the bracket changes sign.
double liquidusPressure(double T, double x, double P_lo, double P_hi)
{
    return Halite_Liquidus_Pressure(T, x, P_lo, P_hi, 1)[0];
}

// The lowest pressure of the liquidus at T: on the SLV curve below the triple point of NaCl, on the
// halite melting curve from it on.
double lowestLiquidusPressure(double T)
{
    return T >= NaClTriplePointTemperature ? PressureT_pureNaCl(NaClCurve::Melting, T) : SLV_Pressure(T);
}

// The liquidus temperature of x at P inside [T_lo, T_hi], only where the bracket changes sign; 0
// where it finds none.
double liquidusTemperatureBetween(double P, double x, double T_lo, double T_hi)
{
    const auto residual = [P, x](double T) { return Halite_Liquidus_CompLiq(T, P) - x; };
    const RootSearchResult r = Root_Brent(residual, T_lo, T_hi, kBrentFine, SignChange::Required);
    return r.found ? r.root : 0.0;
}

// The largest value of f on [lo, hi] for a function with one largest value (at an end or inside):
// a grid finds the largest node and a golden-section search closes on it, to `closure` in the
// argument; an end is taken where its value is not below the one found inside.
struct Largest {
    double at = 0.0, value = 0.0;
};
template <class F>
Largest largestOf(const F& f, double lo, double hi, double closure)
{
    using namespace numerics;
    constexpr int kGridSteps = 40;
    const GridMaximum node = largestGridNode(f, lo, hi, kGridSteps);
    const RefinedMaximum inside =
        refineGridMaximum(f, lo, hi, kGridSteps, node, MaximumTolerance{closure, 0.0}, KeptMaximum::Refined);
    const double atLo = f(lo), atHi = f(hi);
    if (atLo >= inside.value && atLo >= atHi) return {lo, atLo};
    if (atHi >= inside.value) return {hi, atHi};
    return {inside.at, inside.value};
}

// Closures of the searches for the extremes of the liquidus, in temperature (K) and pressure (MPa):
// at an extreme the composition changes with the square of the distance from it, so that these
// leave the extreme composition far inside the digits shown.
constexpr double kTemperatureClosure = 1e-8;
constexpr double kPressureClosure = 1e-7;
// Bisections for the ends of the isopleth close to these widths.
constexpr double kTemperatureEndWidth = 1e-9;  // K
constexpr double kPressureEndWidth = 1e-9;     // relative
// Two roots closer than this (K or MPa) are the double root at an extreme of the liquidus.
constexpr double kDoubleRoot = 1e-6;
// Compositions that differ by no more than this are one: the SLV temperature of x, found by its
// own search, gives back x to within some units of the last bit (up to about 1e-14), and the halite
// melting curve gives the liquid x = 1 to within one.
constexpr double kCompositionRounding = 1e-12;

}  // namespace

LowestLiquidusComposition lowestLiquidusComposition(double P)
{
    const double T_melt = TemperatureP_pureNaCl(NaClCurve::Melting, P);
    if (!(T_melt > LowestTemperature)) return {};
    const auto negative = [P](double T) { return -Halite_Liquidus_CompLiq(T, P); };
    const Largest lowest = largestOf(negative, LowestTemperature, T_melt, kTemperatureClosure);
    return {lowest.at, -lowest.value};
}

LiquidusIsotherm liquidusIsotherm(double T, double topPressure)
{
    LiquidusIsotherm isotherm;
    isotherm.P_low = lowestLiquidusPressure(T);
    isotherm.P_top = topPressure;
    if (!(isotherm.P_low > 0.0 && isotherm.P_low <= topPressure)) return isotherm;
    const auto composition = [T](double P) { return Halite_Liquidus_CompLiq(T, P); };
    isotherm.x_low = composition(isotherm.P_low);
    isotherm.x_top = composition(topPressure);
    const Largest peak = largestOf(composition, isotherm.P_low, topPressure, kPressureClosure);
    isotherm.P_peak = peak.at;
    isotherm.x_peak = peak.value;
    isotherm.empty = false;
    return isotherm;
}

double lowestIsoplethTemperature(double x, double topPressure)
{
    const auto onTheLiquidus = [x, topPressure](double T) {
        const LiquidusIsotherm isotherm = liquidusIsotherm(T, topPressure);
        return !isotherm.empty && isotherm.x_peak >= x;
    };
    if (onTheLiquidus(LowestTemperature)) return LowestTemperature;
    const LiquidusIsoplethEnds ends = liquidusIsoplethEnds(x, topPressure);
    const auto [lowerEnd, upperEnd] = std::minmax(ends.T_SLV, ends.T_top);
    if (!(lowerEnd > 0.0)) return 0.0;
    if (!onTheLiquidus(upperEnd)) return lowerEnd;
    const double lowest = edgeOf(onTheLiquidus, upperEnd, LowestTemperature, kTemperatureEndWidth);
    // Where the isopleth is lowest at an end, the end is named as its own search gives it.
    return std::fabs(lowest - lowerEnd) <= kDoubleRoot ? lowerEnd : lowest;
}

LiquidusPressureRanges liquidusPressureRanges(double x, double topPressure)
{
    LiquidusPressureRanges result;
    const LiquidusIsoplethEnds ends = liquidusIsoplethEnds(x, topPressure);
    if (!(ends.P_SLV > 0.0 && ends.P_SLV < topPressure)) return result;
    // x lies on the liquidus above the triple point of water at P where it is not below the
    // lowest liquidus composition of that isobar, which rises with pressure to a largest value
    // and falls again.
    const auto lowestAt = [](double P) { return lowestLiquidusComposition(P).x; };
    const auto reaches = [&](double P) { return lowestAt(P) <= x; };
    const Largest highest = largestOf(lowestAt, ends.P_SLV, topPressure, kPressureClosure);
    const auto temperatureAtTop = [&] {
        if (ends.P_top == topPressure) return ends.T_top;
        const LiquidusSolutions top = liquidusTemperature(topPressure, x);
        return top.status == LiquidusStatus::Solved ? top.values[top.count - 1] : 0.0;
    };
    if (reaches(highest.at)) {
        result.ranges[0] = {ends.P_SLV, ends.T_SLV, topPressure, temperatureAtTop()};
    } else {
        // Where the liquidus at the end of the isopleth's first range still rises from the triple
        // point of water, the range ends there, as the isopleth's own end search gives it.
        const bool endsAtTheTriplePoint = ends.T_top == LowestTemperature && ends.P_top > ends.P_SLV &&
                                          ends.P_top < highest.at &&
                                          lowestLiquidusComposition(ends.P_top).T == LowestTemperature;
        const double P_to = endsAtTheTriplePoint
                                ? ends.P_top
                                : edgeOf(reaches, ends.P_SLV, highest.at, kPressureEndWidth * highest.at);
        result.ranges[0] = {ends.P_SLV, ends.T_SLV, P_to, lowestLiquidusComposition(P_to).T};
        // A range that ends on a turn above the triple point of water: the isopleth comes back to
        // the triple point at a lower pressure.
        if (result.ranges[0].T_to > LowestTemperature) {
            const double P_back = liquidusPressure(LowestTemperature, x, ends.P_SLV, P_to);
            if (P_back > ends.P_SLV && P_back < P_to) result.P_twoTemperatures = P_back;
        }
        if (reaches(topPressure)) {
            const double P_from = edgeOf(reaches, topPressure, highest.at, kPressureEndWidth * topPressure);
            result.ranges[1] = {P_from, lowestLiquidusComposition(P_from).T, topPressure, temperatureAtTop()};
            result.count = 2;
            return result;
        }
    }
    result.count = 1;
    return result;
}

LiquidusIsoplethEnds liquidusIsoplethEnds(double x, double topPressure)
{
    LiquidusIsoplethEnds ends;
    ends.T_SLV = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
    ends.P_SLV = SLV_Pressure(ends.T_SLV);
    ends.T_top = Halite_Liquidus_Temperature(topPressure, x);
    ends.P_top = topPressure;
    if (ends.T_top <= 0.0) {
        // No liquidus of x at the top pressure: the isopleth ends where it reaches the triple
        // point of water. The bracket is searched without a sign test, as its upper end lies
        // beyond the isopleth.
        ends.T_top = LowestTemperature;
        ends.P_top = Halite_Liquidus_Pressure(LowestTemperature, x, kPressureFloor, TopPressure, 0)[0];
    }
    return ends;
}

LiquidusSolutions liquidusComposition(double T, double P)
{
    if (!(T > LowestTemperature && P > 0.0)) return failure(LiquidusStatus::InvalidInput);
    // Halite-saturated liquid exists from the three-phase curve upward: SLV below the triple point
    // of NaCl, the halite melting curve from it on. A pressure on the curve itself passes.
    const double limit = lowestLiquidusPressure(T);
    if (P < limit) {
        return failure(T >= NaClTriplePointTemperature ? LiquidusStatus::PressureBelowMeltingCurve
                                                       : LiquidusStatus::PressureBelowSlvCurve,
                       limit);
    }
    const double x = Halite_Liquidus_CompLiq(T, P);
    if (x > 0.0 && x <= 1.0) return solved({x, 0.0}, 1);
    // On the halite melting curve the liquid is molten NaCl.
    if (x > 1.0 && x - 1.0 <= kCompositionRounding) return solved({1.0, 0.0}, 1);
    return failure(LiquidusStatus::NoComposition);
}

LiquidusSolutions liquidusTemperature(double P, double x)
{
    if (!(P > 0.0 && x > PeritecticComposition && x < 1.0)) return failure(LiquidusStatus::InvalidInput);
    const double P_SLV = SLV_Pressure(SLV_TemperatureX(FluidPhase::Liquid, x)[0]);
    if (P < P_SLV) return failure(LiquidusStatus::PressureBelowIsopleth, P_SLV);
    if (P > TopPressure) return failure(LiquidusStatus::PressureAboveTop, TopPressure);
    // Above the triple point of water the isobar's liquidus composition falls to its lowest value
    // and rises to 1 at the halite melting temperature: x at or above that value lies on the
    // rising limb once and, where it is not above the composition at the triple point, on the
    // falling limb once more.
    const LowestLiquidusComposition lowest = lowestLiquidusComposition(P);
    if (x < lowest.x) return failure(LiquidusStatus::CompositionBelowMinimum, lowest.x);
    const double T_melt = TemperatureP_pureNaCl(NaClCurve::Melting, P);
    double upper = Halite_Liquidus_Temperature(P, x);
    if (!(upper >= lowest.T && upper <= T_melt)) upper = liquidusTemperatureBetween(P, x, lowest.T, T_melt);
    if (!(upper > 0.0)) return failure(LiquidusStatus::TemperatureSearchFailed);
    if (lowest.T > LowestTemperature && Halite_Liquidus_CompLiq(LowestTemperature, P) >= x) {
        const double lower = liquidusTemperatureBetween(P, x, LowestTemperature, lowest.T);
        if (lower > 0.0 && upper - lower > kDoubleRoot) return solved({lower, upper}, 2);
    }
    return solved({upper, 0.0}, 1);
}

LiquidusSolutions liquidusPressures(double T, double x)
{
    if (!(T > LowestTemperature && x > PeritecticComposition && x < 1.0))
        return failure(LiquidusStatus::InvalidInput);
    const double T_melt = TemperatureP_pureNaCl(NaClCurve::Melting, TopPressure);
    if (T > T_melt) return failure(LiquidusStatus::TemperatureAboveMelting, T_melt);
    // The liquidus compositions of the isotherm run from its lowest pressure (SLV or halite melting
    // curve) to the top pressure, rising with pressure to a largest value (at an end or inside) and
    // falling after it: the smaller of the two ends bounds x from below, the largest value from
    // above, and x between them lies once on each limb that reaches it.
    const LiquidusIsotherm isotherm = liquidusIsotherm(T, TopPressure);
    const double x_min = std::min(isotherm.x_low, isotherm.x_top);
    // At the melting temperature of halite at the top pressure the isotherm holds molten NaCl
    // alone: where its least composition is 1 to the digits shown, no liquid composition lies on it.
    if (1.0 - x_min <= numerics::halfUnitOfLastDigit(x_min, kShownCompositionDigits))
        return failure(LiquidusStatus::TemperatureAboveMelting, T_melt);
    if (x < x_min) return failure(LiquidusStatus::CompositionBelowMinimum, x_min);
    if (x > isotherm.x_peak + kCompositionRounding)
        return failure(LiquidusStatus::TemperatureBelowIsopleth, lowestIsoplethTemperature(x, TopPressure));
    // At the lowest temperature of an isopleth that is lowest at its SLV end, x is the largest
    // composition of the isotherm to within the rounding of the SLV search: the pressure is there.
    if (x > isotherm.x_peak) return solved({isotherm.P_peak, 0.0}, 1);
    // A limb's root is searched between the isopleth's ends (split at its tabulated temperature
    // minimum in the band that has one) where such a bracket finds a root on that limb, and
    // between the limb's own ends otherwise.
    const LiquidusIsoplethEnds ends = liquidusIsoplethEnds(x, TopPressure);
    std::array<double, 3> isoplethRoots{liquidusPressure(T, x, ends.P_SLV, ends.P_top), 0.0, 0.0};
    if (x >= MinimumBandLow && x <= MinimumBandHigh) {
        const double P_min = Liquidus_Minimum(LiquidusMinimumQuantity::Pressure, x);
        isoplethRoots[1] = liquidusPressure(T, x, ends.P_SLV, P_min);
        isoplethRoots[2] = liquidusPressure(T, x, P_min, ends.P_top);
    }
    const auto limbRoot = [&](double P_lo, double P_hi) {
        for (const double root : isoplethRoots)
            if (root > 0.0 && root >= P_lo && root <= P_hi) return root;
        return liquidusPressure(T, x, P_lo, P_hi);
    };
    std::array<double, 2> pressures{};
    int count = 0;
    if (isotherm.P_peak > isotherm.P_low && isotherm.x_low <= x)
        pressures[count++] = limbRoot(isotherm.P_low, isotherm.P_peak);
    if (isotherm.P_peak < isotherm.P_top && isotherm.x_top <= x) {
        const double upper = limbRoot(isotherm.P_peak, isotherm.P_top);
        if (count == 0 || upper == 0.0 || upper - pressures[0] > kDoubleRoot) pressures[count++] = upper;
    }
    return solved(pressures, count);
}
