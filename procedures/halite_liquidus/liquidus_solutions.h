// Points of the halite liquidus (SL, the liquid saturated with halite) of H2O-NaCl after Driesner
// and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901, from two of temperature, pressure
// and liquid composition, with the bounds within which the correlations are used. Plain
// computations without Qt: the halite liquidus window lists their results as its solutions.
// Temperatures in K, pressures in MPa, compositions as mole fraction of NaCl.
#pragma once

#include <array>

#include "model/h2o_nacl/h2o_nacl.h"

namespace HaliteLiquidusBounds {
// The lowest temperature of a liquid: the triple point of water.
inline constexpr double LowestTemperature = kWaterTriplePoint;
// The triple point of NaCl: from here upward the lowest pressure of the liquidus is on the halite
// melting curve, below it on the SLV curve.
inline constexpr double NaClTriplePointTemperature = kNaClTriplePoint;
// Just above the liquid composition of the peritectic point (0.0989956): halite-saturated liquid
// richer than this is taken on the halite liquidus.
inline constexpr double PeritecticComposition = 0.098998;
// The compositions, both included, whose liquidus isopleths have a temperature minimum
// (Liquidus_Minimum), so that two pressures belong to one temperature.
inline constexpr double MinimumBandLow = 0.1669;
inline constexpr double MinimumBandHigh = 0.2251;
// The top pressure of the calculation: with the pressure floor (kPressureFloor), the bracket of the
// pressure at which the liquidus of a composition lies at the triple point of water.
inline constexpr double TopPressure = kHaliteLiquidusTopPressure;
}  // namespace HaliteLiquidusBounds

// The ends of the liquidus isopleth of a liquid of composition x: the low-pressure end on the SLV
// curve and the high-pressure end at the top pressure given, or, where x has no liquidus at that
// pressure, at the triple point of water with the liquidus pressure there (0 when that search
// fails).
struct LiquidusIsoplethEnds {
    double T_SLV = 0.0, P_SLV = 0.0;  // K, MPa
    double T_top = 0.0, P_top = 0.0;  // K, MPa
};
LiquidusIsoplethEnds liquidusIsoplethEnds(double x, double topPressure);

// The outcome of one calculation; a failure names its bound in LiquidusSolutions::limit.
enum class LiquidusStatus {
    Solved,
    InvalidInput,                // a value not above 0, or x outside (0.098998, 1)
    PressureBelowMeltingCurve,   // limit: the halite melting pressure at T (T >= 1073.85 K)
    PressureBelowSlvCurve,       // limit: the SLV pressure at T (T < 1073.85 K)
    NoComposition,               // the liquidus composition at T and P is not in (0, 1]
    PressureBelowIsopleth,       // limit: the SLV pressure of x
    PressureAboveTop,            // limit: the top pressure
    TemperatureSearchFailed,     // no liquidus temperature of x at P
    TemperatureAboveMelting,     // limit: the halite melting temperature at the top pressure (K)
    CompositionBelowMinimum,     // limit: the smaller liquidus composition of the isotherm's ends
    TemperatureBelowIsopleth,    // limit: the lowest temperature of the isopleth (K)
    TemperatureAboveIsopleth,    // limit: the highest temperature of the isopleth (K)
};

// One or two points of the liquidus: compositions, temperatures (K) or pressures (MPa) by the
// quantity solved for. A pressure whose search found no root in its bracket is 0.
struct LiquidusSolutions {
    LiquidusStatus status = LiquidusStatus::InvalidInput;
    double limit = 0.0;
    std::array<double, 2> values{};
    int count = 0;
};

// The composition of the halite-saturated liquid at T and P, from the lowest pressure of the
// liquidus at T upward.
LiquidusSolutions liquidusComposition(double T, double P);
// The liquidus temperature of x at P, between the SLV pressure of x and the top pressure.
LiquidusSolutions liquidusTemperature(double P, double x);
// The pressure or pressures at which x lies on the liquidus at T: two, lower one first, between
// the temperature minimum of the isopleth and its SLV temperature.
LiquidusSolutions liquidusPressures(double T, double x);
