// Points of the halite liquidus after Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71,
// 4880-4901: the liquidus composition at (T, P) and its inversions in T and in P, bounded below by
// the SLV curve (below the triple point of NaCl) or the halite melting curve (above it).
#include "procedures/halite_liquidus/liquidus_solutions.h"

#include <algorithm>

#include "model/h2o_nacl/h2o_nacl.h"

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

}  // namespace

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
    return failure(LiquidusStatus::NoComposition);
}

LiquidusSolutions liquidusTemperature(double P, double x)
{
    if (!(P > 0.0 && x > PeritecticComposition && x < 1.0)) return failure(LiquidusStatus::InvalidInput);
    const double P_SLV = SLV_Pressure(SLV_TemperatureX(FluidPhase::Liquid, x)[0]);
    if (P < P_SLV) return failure(LiquidusStatus::PressureBelowIsopleth, P_SLV);
    if (P > TopPressure) return failure(LiquidusStatus::PressureAboveTop, TopPressure);
    const double T = Halite_Liquidus_Temperature(P, x);
    if (T > 0.0) return solved({T, 0.0}, 1);
    return failure(LiquidusStatus::TemperatureSearchFailed);
}

LiquidusSolutions liquidusPressures(double T, double x)
{
    if (!(T > LowestTemperature && x > PeritecticComposition && x < 1.0))
        return failure(LiquidusStatus::InvalidInput);
    const double T_melt = TemperatureP_pureNaCl(NaClCurve::Melting, TopPressure);
    if (T > T_melt) return failure(LiquidusStatus::TemperatureAboveMelting, T_melt);
    // The liquidus compositions of the isotherm run from its lowest pressure (SLV or halite melting
    // curve) to the top pressure, rising with pressure at some temperatures and falling at others:
    // the smaller of the two ends bounds x from below.
    const double x_min = std::min(Halite_Liquidus_CompLiq(T, lowestLiquidusPressure(T)),
                                  Halite_Liquidus_CompLiq(T, TopPressure));
    if (x < x_min) return failure(LiquidusStatus::CompositionBelowMinimum, x_min);

    const LiquidusIsoplethEnds ends = liquidusIsoplethEnds(x, TopPressure);
    const auto onePressure = [&] { return solved({liquidusPressure(T, x, ends.P_SLV, ends.P_top), 0.0}, 1); };
    if (x >= MinimumBandLow && x <= MinimumBandHigh) {
        // The isopleth falls from its SLV end to a temperature minimum and rises again to its top:
        // between the minimum and the SLV temperature a temperature lies on both limbs.
        const double T_min = Liquidus_Minimum(LiquidusMinimumQuantity::Temperature, x);
        const double P_min = Liquidus_Minimum(LiquidusMinimumQuantity::Pressure, x);
        if (T >= ends.T_SLV && T <= ends.T_top) return onePressure();
        if (T >= T_min && T <= ends.T_SLV) {
            const double lower = liquidusPressure(T, x, ends.P_SLV, P_min);
            const double upper = liquidusPressure(T, x, P_min, ends.P_top);
            return solved({lower, upper}, 2);
        }
        if (T > ends.T_top) return failure(LiquidusStatus::TemperatureAboveIsopleth, ends.T_top);
        return failure(LiquidusStatus::TemperatureBelowIsopleth, T_min);
    }
    const auto [lowest, highest] = std::minmax(ends.T_SLV, ends.T_top);
    if (T < lowest) return failure(LiquidusStatus::TemperatureBelowIsopleth, lowest);
    if (T > highest) return failure(LiquidusStatus::TemperatureAboveIsopleth, highest);
    return onePressure();
}
