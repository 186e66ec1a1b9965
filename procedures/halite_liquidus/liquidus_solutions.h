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

// The liquidus composition along an isobar, from the triple point of water to the halite melting
// temperature, is lowest at one temperature: it falls from the triple point to a minimum a degree
// or so above it between about 160 and 340 MPa, and rises with temperature everywhere else.
struct LowestLiquidusComposition {
    double T = 0.0;  // K
    double x = 0.0;
};
LowestLiquidusComposition lowestLiquidusComposition(double P);

// The liquidus composition along an isotherm, from the lowest pressure of the liquidus at T to the
// top pressure given, has one largest value: at an end, or inside where it rises with pressure and
// falls again (below about 410 K and between about 600 and 690 K). Empty where the lowest pressure
// lies above the top pressure.
struct LiquidusIsotherm {
    double P_low = 0.0, P_peak = 0.0, P_top = 0.0;  // MPa
    double x_low = 0.0, x_peak = 0.0, x_top = 0.0;
    bool empty = true;
};
LiquidusIsotherm liquidusIsotherm(double T, double topPressure);

// The lowest temperature (K) at which x lies on the liquidus between its lowest pressure and the top
// pressure given; the triple point of water where x lies on it there, 0 where x has no isopleth.
double lowestIsoplethTemperature(double x, double topPressure);

// The pressures at which a composition lies on the liquidus above the triple point of water, up to
// the top pressure given: from the SLV pressure of x, in one range or, where the isopleth leaves for
// temperatures below the triple point of water and comes back, in two. Each end with its
// temperature; no range where a search fails.
struct LiquidusPressureRange {
    double P_from = 0.0, T_from = 0.0, P_to = 0.0, T_to = 0.0;  // MPa, K
};
struct LiquidusPressureRanges {
    std::array<LiquidusPressureRange, 2> ranges{};
    int count = 0;
    // Where the first range ends on the isopleth's turn above the triple point of water and the
    // isopleth turns back to it at a lower pressure, two temperatures answer from that pressure to
    // the end of the range; 0 otherwise.
    double P_twoTemperatures = 0.0;  // MPa
};
LiquidusPressureRanges liquidusPressureRanges(double x, double topPressure);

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
    CompositionBelowMinimum,     // limit: the lowest liquidus composition of the isotherm or isobar
    TemperatureBelowIsopleth,    // limit: the lowest temperature of the isopleth (K)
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
// The liquidus temperature or temperatures of x at P, between the SLV pressure of x and the top
// pressure, above the triple point of water: two, lower one first, where x lies on both sides of
// the lowest liquidus composition of the isobar.
LiquidusSolutions liquidusTemperature(double P, double x);
// The pressure or pressures at which x lies on the liquidus at T: two, lower one first, where x
// lies on both sides of the largest liquidus composition of the isotherm.
LiquidusSolutions liquidusPressures(double T, double x);
