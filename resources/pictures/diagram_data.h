// The numbers behind the diagram pictures, computed from the model and free of any drawing: the
// picture generator plots them, and the tests check them against the anchors they must pass.
#pragma once

#include <string>
#include <vector>

namespace diagram_data {

struct Point {
    double x, y;
};
using Polyline = std::vector<Point>;

// ---- Phase diagram of H2O-NaCl below 0 °C (x: mass percent NaCl, y: °C) ----

struct LowTemperaturePhaseDiagram {
    Polyline iceLiquidus;          // Bodnar (1993), from pure water at 0 °C to the eutectic
    Polyline hydrohaliteLiquidus;  // Quellmar (2012), from the eutectic to the peritectic
    Polyline haliteLiquidus;       // liquid of the SLV curve, from the peritectic upwards
    Point eutectic;                // ice + hydrohalite + liquid (+ vapour), -21.2 °C
    Point peritectic;              // hydrohalite + halite + liquid (+ vapour), +0.1 °C
};
LowTemperaturePhaseDiagram lowTemperaturePhaseDiagram(double topCelsius);

// ---- Isochores against the SLV curve (x: K, y: MPa) ----

struct SlvCurve {
    Polyline points;  // from the peritectic (273.25 K) to the triple point of NaCl (1073.85 K)
    Point maximum;    // its pressure maximum
};
SlvCurve slvCurve();

// The phase assemblage of an inclusion along a piece of its isochore.
enum class Assemblage { HaliteLiquidVapour, LiquidVapour, VapourHalite };

struct IsochoreSegment {
    Assemblage assemblage;
    Polyline points;
};

// A temperature where the isochore meets the SLV curve, or T4, where the liquid of the SLV curve
// has the bulk composition.
struct MarkedPoint {
    std::string label;  // "T1" ... "T4"
    double T, P;        // K, MPa
};

struct IsochoreExample {
    double x, V;                            // bulk mole fraction NaCl, molar volume (cm3/mol)
    std::vector<IsochoreSegment> segments;  // in order of heating, from startT up to endT
    std::vector<MarkedPoint> marks;         // T1, T2 ... from the highest crossing down, then T4
};

// The isochore of a high-salinity inclusion (bulk x from 0.1524 up, whose SLV loop has no tabulated
// boundaries) that reaches the SLV curve from the liquid + vapour field (V at least the molar volume
// of its SLV liquid point T4): one crossing T1, or, for V above the vapour-halite boundary, three
// (T1, T2, T3) with a vapour + halite stretch between T3 and T2. The crossings are those that the
// isochore window's SLV intersection step finds.
IsochoreExample highSalinityIsochore(double x, double V, double startT, double endT);

// The two examples of the SLV-curve notes: x = 0.2, one with T4 and T1, one with three crossings.
IsochoreExample singleCrossingExample();
IsochoreExample multipleCrossingExample();

// ---- Molar-volume corrections of liquids (x: the diagram's abscissa, y: cm3/mol) ----

// Liquid water along an isobar through its boiling temperature (x: °C). The equation of state has
// a metastable liquid root a little above the boiling temperature; where it has none left (its
// volume would exceed the critical molar volume), the mixture volume takes Eq. 17 instead.
struct BoilingIsobar {
    double P;               // MPa, below the 1.5 MPa bound of Eq. 17
    Point boiling;          // boiling temperature (°C) and saturated liquid volume of the equation of state
    double liquidRootEnd;   // °C, highest temperature of the liquid root, to 0.01 K
    Polyline stableLiquid;  // equation of state, up to the boiling temperature
    Polyline metastable;    // equation of state, its liquid root above the boiling temperature
    Polyline eq17;          // Eq. 17 above the boiling temperature
};
BoilingIsobar boilingIsobar(double P, double fromCelsius, double toCelsius);

// A high-salinity liquid at one temperature above 873.15 K (x: MPa), without and with Eq. 18.
struct HighTemperatureLiquid {
    double T, x;       // K, mole fraction NaCl
    Polyline eq7to16;  // the water volume at the scaled temperature, at every pressure
    Polyline eq18;     // Eq. 18, below 39.01474 MPa
};
HighTemperatureLiquid highTemperatureLiquid(double T, double x, double fromP, double toP);

}  // namespace diagram_data
