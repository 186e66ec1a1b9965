// Bubble points and dew points of H2O-NaCl on the liquid-vapour surface of Driesner and Heinrich
// (2007), Geochim. Cosmochim. Acta 71, 4880-4901: the bounds of the liquid limb at a temperature,
// the one solution of the three bubble-point modes and the up to three dew pressures of a vapour.
// Plain computations without Qt, shared by the calculation and the limits texts of the
// liquid-vapour window, which only check the typed input and format the results.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/phase_properties.h"
#include "model/numerics/root_search.h"

// A mole fraction of NaCl lies between 0 and 1. The limbs of the liquid-vapour surface, evaluated
// beyond the NaCl end of the surface (below the boiling pressure of liquid NaCl, above the end of
// the critical curve), give values above 1, which are no composition; a value above 1 by no more
// than the round-off of the model's arithmetic (the limbs give 1 + 9e-16 at the triple point of
// NaCl) is pure NaCl.
inline constexpr double kMoleFractionRoundOff = 1e-12;
inline bool exceedsPureNaCl(double x)
{
    return x > 1.0 + kMoleFractionRoundOff;
}

// Saturation pressure (MPa) of water at T (K) below its critical point, by equal fugacity of the
// equation of state between 0.99 and 1.01 times the auxiliary saturation pressure (the auxiliary
// pressure itself above 638.15 K); 0 where there is none (below the triple point).
double waterBoilingPressure(double T);

// Saturation temperature (K) of water at P (MPa), by equal fugacity between 0.99 and 1.01 times the
// auxiliary saturation temperature, or that temperature itself where the search stops at an end of
// its bracket; 0 where there is none.
double waterBoilingTemperature(double P);

// Critical temperature (K) of a liquid or vapour of composition x: the end of the critical curve
// for compositions beyond it, and 0 where the search fails otherwise.
double criticalTemperatureOf(double x);
// Critical temperature (K) of the mixture at P (MPa), searched over the critical curve; 0 where
// the curve does not reach P.
double criticalTemperatureAtPressure(double P);

// Pure liquid NaCl: a mole fraction of 1, or above it by no more than round-off.
bool isPureNaCl(double x);

// The critical point of the mixture at a temperature T (K) from the critical point of water to the
// end of the critical curve, or at a pressure P (MPa) above the critical pressure of water: its
// temperature (K), pressure (MPa) and mole fraction of NaCl; all 0 where there is none.
struct CriticalPoint {
    double T = 0.0;
    double P = 0.0;
    double x = 0.0;
};
CriticalPoint criticalPointAtTemperature(double T);
CriticalPoint criticalPointAtPressure(double P);

// The solution of a bubble-point mode: whether the input lies within the mode's range (no search
// runs otherwise) and the solution found there, 0 where the search found none.
struct BubbleSolution {
    bool inRange = false;
    double value = 0.0;
    // The point is the upper end of the liquid limb up to the critical point of water: the liquid
    // is pure water there and has no mole fraction of NaCl to list.
    bool pureWater = false;
    // The point is an end of the liquid limb (the SLV or the critical liquid) that the composition
    // stands for as the range texts print it, listed as that end.
    bool limbEnd = false;

    // A solution was found: the input lies within the range and the search gave a value.
    bool found() const { return inRange && value > 0.0; }
};

// The temperatures (K) between which a liquid of composition x has a bubble point: from its SLV
// temperature (the peritectic point for a liquid poorer than the SLV liquid there) to its critical
// temperature; and the pressures (MPa) of the curve at those two ends.
// Both ends belong to the range. Pure liquid NaCl has its bubble points on its boiling curve, from
// its triple point to the end temperature of the model. A liquid richer than NaCl has none: both
// ranges are empty (0).
Interval bubbleTemperatureRange(double x);
Interval bubblePressureRange(double x);

// The bubble-point curve of a liquid richer than the end of the critical curve runs from its SLV
// point to the end temperature of the model (2273.15 K), where the liquid limb falls from pure NaCl
// to a composition minimum near 22 MPa, rises above 1 and falls to the critical composition. A
// liquid richer than that minimum reaches the end temperature at three pressures: its curve runs
// from the SLV point to the lowest of them, and from the second, through lower temperatures, to the
// third. No bubble point lies between the first two: bubblePressureGap gives them, {0, 0} for
// every other liquid. bubblePressureRange ends at the highest of these pressures.
Interval bubblePressureGap(double x);

// Mole fraction NaCl of the liquid at T (K) and P (MPa); none (0) where the limb gives a value
// above 1.
BubbleSolution liquidCompositionAt(double T, double P);
// Bubble pressure (MPa) of a liquid of composition x at T (K) in its bubbleTemperatureRange.
BubbleSolution bubblePressure(double T, double x);
// Bubble temperature (K) of a liquid of composition x at P (MPa) in its bubblePressureRange.
BubbleSolution bubbleTemperature(double P, double x);

// The bubble points as the window lists them. The limb searches stop within 6e-7 of a root
// (relative) or 5e-9 MPa (K), up to some hundred units of the eighth digit that the window shows (a
// dew pressure near 5e-4 MPa): a listed bubble pressure P (MPa) of x at T is the root of the limb
// closed in on to its last bits (LV_ClosedBubblePressure), and so is a listed bubble temperature T
// (K) of x at P, in a bracket around the search's answer across which the limb passes x, so that the
// limb's composition at the shown number and at one unit of its last digit either side brackets x.
// Where no such bracket lies within a few times the search's tolerance (an answer at a turn or an
// end of the limb that x stands for; pure liquid NaCl, which boils on its own curve) the answer
// stands.
double closedBubbleTemperature(double P, double x, double T);

// Dew pressures (MPa) of a vapour of composition x at T (K): the DewRegion of (T, x) and its dew
// pressures in the order of their intervals, 0 where an interval holds none; unused rows are 0.
struct DewSolutions {
    // The dew point of a vapour whose composition is an end of its range at T, at the pressure of
    // that end, rather than searched in the intervals of a region.
    static constexpr int kRangeEnd = 10;

    int region = DewRegion::NoRegion;
    std::array<double, 3> pressures{};

    // Regions 1 and 8 always bracket a second dew pressure; its search failed.
    bool secondNotConverged() const;
    bool found() const;
};
DewSolutions dewPoints(double T, double x);
// What the dew points of a vapour of composition x depend on besides T: its SLV temperatures
// (SLV_TemperatureX) and its critical temperature (criticalTemperatureOf), found once for the dew
// points of that vapour at many temperatures.
struct DewVapour {
    double x = 0.0;
    std::array<double, 3> slv{};
    double Tc = 0.0;
};
DewVapour dewVapour(double x);
DewSolutions dewPoints(double T, const DewVapour& vapour);
// The one dew point at the pressure P (MPa) of an end of the vapour's composition range.
DewSolutions dewPointAtRangeEnd(double P);

// The vapour limb at T (K) over the pressures (MPa) of the liquid limb (liquidLimbBounds): its two
// ends and the turning points of its composition in between, in the order of pressure (among them,
// above the critical point of water, a turn within some 1e-10 MPa below the critical pressure,
// which a grid over the limb does not resolve). Between two
// neighbours the vapour composition runs one way, so that each piece holds at most one dew point of
// a composition. Below the critical temperature of water the vapour is richest between the SLV
// pressure and the boiling pressure of water; above the triple point of NaCl it is poorest between
// the boiling pressure of liquid NaCl and the critical pressure.
struct VapourLimbPoint {
    double P = 0.0;
    double x = 0.0;
};
std::vector<VapourLimbPoint> vapourLimbTurns(double T);
// The same points of the liquid limb at T (K).
std::vector<VapourLimbPoint> liquidLimbTurns(double T);
// The liquids at the ends of the liquid limb at T (K) whose compositions the range texts print: the
// SLV liquid (from the triple point of water to that of NaCl) and the critical one (from the
// critical point of water); {0, 0} where there is none.
std::array<VapourLimbPoint, 2> liquidLimbEnds(double T);

// Whether a typed composition stands for a composition of the limb: the same number as shown.
using StandsFor = std::function<bool(double typed, double composition)>;

// A pressure as the window prints it and reads it back.
using PrintedPressure = std::function<double(double P)>;

// Every dew point of a vapour of composition x at T: those of its DewRegion, and the dew point of
// each piece of the vapour limb between its turns (vapourLimbTurns) that the region's intervals
// leave out, all in the order of pressure. A composition beyond the richest or poorest vapour of a
// turn or an end that stands for it (`standsFor`) has its dew point at that turn's pressure. So does
// the vapour at an end's pressure as printed (`printed`), which may lie just beyond the end: a
// composition between it and the end's own, or that stands for it.
DewSolutions dewPointsOnLimb(double T, double x, const StandsFor& standsFor, const PrintedPressure& printed = {});
// The same from the region's dew points `dew` of x at T and the turns of the limb at T.
DewSolutions dewPointsOnLimb(double T, double x, DewSolutions dew, const std::vector<VapourLimbPoint>& turns,
                             const StandsFor& standsFor, const PrintedPressure& printed);
// The same dew pressures as the window lists them, each closed in on to its last bits as the bubble
// points are (LV_ClosedBubblePressure).
DewSolutions closedDewPoints(double T, double x, DewSolutions dew);

// The bubble point that "T and liquid x" takes for a liquid of composition x at T (K): its bubble
// pressure, or, where it has none and x stands for the SLV or the critical liquid at T
// (liquidLimbEnds, `standsFor` as the window prints them), that end of the liquid limb.
BubbleSolution takenBubblePressure(double T, double x, const StandsFor& standsFor);

// The coexisting liquid and vapour of a solution at T (K) and P (MPa), one of them (givenPhase, a
// FluidPhase) of the given composition x, the other of the composition of its limb at T and P.
// The liquid volume takes the corrections of Driesner (2007), Eqs. 17 (PressureTest) and 18; the
// vapour none.
struct CoexistingPhases {
    PhasePropertyRow liquid;
    PhasePropertyRow vapour;
    // The limb gave the other phase a composition of 0 or more. Otherwise that phase has no
    // composition to show, and its molar values are taken per mole of water.
    bool otherComposition = true;
    // The limb has a value for the other phase: neither 0, its value where it has none, nor above
    // 1, beyond the NaCl end of the surface. Without one the other phase is no state.
    bool otherExists = true;
};
CoexistingPhases coexistingPhases(double T, double P, double x, int givenPhase);
