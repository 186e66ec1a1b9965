// The numbers behind the valid input ranges of the liquid-vapour window: where the liquid limb, the
// dew points and the bubble points of H2O-NaCl exist after Driesner and Heinrich (2007), Geochim.
// Cosmochim. Acta 71, 4880-4901, bounded by the SLV curve, the critical curve, the boiling curves
// of water and liquid NaCl and the tabulated limits of dilute vapour. Plain computations without
// Qt; the window writes them into its range texts. Temperatures are in kelvin, pressures in MPa;
// a temperature or pressure that a search did not find is 0. A temperature limit comes with the
// number that the window prints for it (shown_limit.h): rounded to the side where the window's
// check of a typed temperature takes it.
#pragma once

#include "procedures/liquid_vapour/liquid_vapour_points.h"
#include "procedures/shown_limit.h"

#include <array>
#include <cmath>
#include <vector>

// The temperatures of the model (K): from the triple point of water, below which water has no
// liquid, to the end of the critical curve, beyond which the critical curve and the boiling curve
// of liquid NaCl that bound the liquid limb are extrapolations.
inline bool withinModelTemperatures(double T)
{
    return kWaterTriplePoint <= T && T <= kCriticalCurveEndTemperature;
}

// A vapour holds water: its mole fraction of NaCl lies below 1. (A liquid reaches pure NaCl, to
// round-off: exceedsPureNaCl.)
inline bool isVapourComposition(double x)
{
    return x < 1.0;
}

// A typed number that stands for nothing but itself.
inline bool isSameNumber(double typed, double value)
{
    return typed == value;
}

// The check of "T and P": the liquid limb at T (K) reaches P (MPa), or P stands for an end of the
// limb (`standsFor`, as the window prints it).
bool limbTakes(double T, double P, const StandsFor& standsFor = isSameNumber);

// The liquid that "T and P" lists at T (K) and P (MPa): the composition of the liquid limb there
// (liquidCompositionAt), or at the end of the limb that P stands for (`standsFor`, as the window
// prints it); none outside the temperatures of the model. Its check: found(), or a liquid of pure
// water.
BubbleSolution listedLiquidComposition(double T, double P, const StandsFor& standsFor = isSameNumber);

// A stretch of pressures (MPa) inside the liquid limb at a temperature where "T and P" lists no
// liquid, each end the last pressure with one, printed on the side that has one.
struct PressureGap {
    double from = 0.0;
    double to = 0.0;
};
// The stretches of the liquid limb at T (K) above the triple point of NaCl whose liquid the limb
// gives richer than pure NaCl (from about 1685 °C on, between some tens of MPa and the critical
// pressure), in rising order; none where there is none.
std::vector<PressureGap> liquidPressureGaps(double T, const StandsFor& standsFor = isSameNumber);

// A stretch of temperatures along an isobar where the liquid limb reaches the pressure but "T and
// P" lists no liquid, each end the last temperature with one, printed on the side that has one;
// `to` none (T 0) where the stretch runs to the end temperature of the model.
struct TemperatureGap {
    TemperatureLimit from;
    TemperatureLimit to;
};
// The stretches of temperature above the triple point of NaCl at P (MPa) whose liquid the limb
// gives richer than pure NaCl (between some tens of MPa and the critical pressure at the end of the
// critical curve, from about 1685 °C on), in rising order; none where there is none.
std::vector<TemperatureGap> liquidTemperatureGaps(double P, const StandsFor& standsFor = isSameNumber);

// The temperatures of the liquid limb at a pressure P, each the edge of the temperatures at which
// "T and P" takes a typed temperature (limbTakes).
struct IsobarTemperatures {
    // The lowest temperature of the limb: the triple point of water where the limb reaches P there;
    // else where the upper end of the limb (the boiling pressure of water up to its critical point,
    // the critical pressure above it) reaches P; below the triple-point pressure of water, the high
    // crossing of the SLV curve. Above the critical pressure at the end of the critical curve
    // (459.05 MPa) the limb reaches P only beyond the end temperature of the model, and `minimum`
    // is that end.
    TemperatureLimit minimum;
    bool minimumBeyondCriticalCurve = false;
    // Below its maximum pressure the SLV curve crosses the isobar twice, on either side of the
    // maximum, and the limb exists below the low crossing and above the high one; at the lowest
    // pressures only the branch near the NaCl triple point is reached.
    bool crossesSlvCurve = false;
    TemperatureLimit slvHigh;
    TemperatureLimit slvLow;  // T 0 where only the high branch is reached
    // The boiling temperature of liquid NaCl, where its curve reaches P (up to 1773.15 K).
    bool boilsAsLiquidNaCl = false;
    TemperatureLimit maximum;
};
IsobarTemperatures isobarTemperatures(double P, const StandsFor& standsFor = isSameNumber);

// The liquids at the ends of the bubble-point curves that reach P, whose compositions the range
// texts print: the SLV liquid at each temperature of the SLV curve at P and the critical liquid
// above the critical pressure of water; T 0 where there is none.
struct IsobarLiquid {
    double T = 0.0;
    double x = 0.0;
};
std::array<IsobarLiquid, 3> liquidIsobarEnds(double P);

// The check of "T and liquid x": a bubble point of x at T (K), or x stands for the SLV or the critical
// liquid at T (`standsFor`, as the window prints them), which is then the bubble point.
bool liquidTakes(double T, double x, const StandsFor& standsFor = isSameNumber);

// The temperatures between which a liquid of composition x has a bubble point (liquidTakes), each
// printed on the side that has one: from its SLV temperature (the peritectic point for a liquid
// poorer than the SLV liquid there) to its critical temperature, the end temperature of the model
// for a liquid beyond the end of the critical curve.
struct LiquidTemperatures {
    TemperatureLimit minimum;
    TemperatureLimit maximum;
    // Below the peritectic temperature no liquid has a bubble point but the SLV liquid, which the
    // check takes at its SLV pressure: a liquid that prints as the SLV liquid there has its bubble
    // points over that stretch of temperatures, from `minimum`, and again from the peritectic point,
    // with none between `gapFrom` and `gapTo`.
    bool hasPeritecticGap = false;
    TemperatureLimit gapFrom;
    TemperatureLimit gapTo;
};
LiquidTemperatures liquidTemperatures(double x, const StandsFor& standsFor = isSameNumber);

// The temperatures between which a vapour of composition x has dew points (holdsDewPoint), each
// printed on the side that has one.
struct VapourTemperatures {
    // Beyond the end composition of the critical curve the minimum is the highest SLV temperature
    // of the vapour, and the dew points reach from there up to the maximum without a stretch
    // between.
    bool beyondCriticalCurve = false;
    TemperatureLimit minimum;
    bool minimumBelowZeroCelsius = false;  // the dew-point isopleth of x ends below 0 °C
    // A vapour with dew points from the triple point of water may have none between `lowGapFrom`
    // and `lowGapTo` a little above it.
    bool hasLowGap = false;
    TemperatureLimit lowGapFrom;
    TemperatureLimit lowGapTo;
    // The highest temperature with a dew point of x: above about 1290 °C the vapour limb falls
    // toward no NaCl at the critical pressure, and every vapour of the critical curve's range has
    // dew points there up to nearly the top of the limb (vapourLimbTop).
    TemperatureLimit maximum;
    // A vapour whose own dew curve ends below that stretch has no dew point between the top of its
    // dew curve, `highGapFrom`, and the lowest temperature of the stretch, `highGapTo`.
    bool hasHighGap = false;
    TemperatureLimit highGapFrom;
    TemperatureLimit highGapTo;
    // Between the SLV vapour's local minimum and maximum in composition, three SLV temperatures
    // exist; between the first two the vapour coexists with halite alone: no dew point.
    bool hasSvWindow = false;
    TemperatureLimit svLow;
    TemperatureLimit svHigh;
};
VapourTemperatures vapourTemperatures(double x, const StandsFor& standsFor = isSameNumber,
                                      const PrintedPressure& printed = {});

// The dew points that "T and vapour x" lists for a vapour of composition x at T (K): those on the
// limb (dewPointsOnLimb), or, where there are none and x stands for an end of the vapour's
// composition range at T (vapourCompositionRange, as the window prints it), the dew point at that
// end.
DewSolutions listedDewPoints(double T, double x, const StandsFor& standsFor = isSameNumber,
                             const PrintedPressure& printed = {});
// Whether it lists one: the check of "T and vapour x".
bool holdsDewPoint(double T, double x, const StandsFor& standsFor = isSameNumber,
                   const PrintedPressure& printed = {});

// The answers of the bubble- and dew-point modes as the window lists them: the bubble point that
// "T and liquid x" takes (takenBubblePressure) or that "P and liquid x" lists
// (listedBubbleTemperature), and the dew points that "T and vapour x" lists (listedDewPoints), each
// closed in on to its shown digits (LV_ClosedBubblePressure, closedBubbleTemperature,
// closedDewPoints); an end of the limb that the composition stands for is listed as that end.
BubbleSolution shownBubblePressure(double T, double x, const StandsFor& standsFor = isSameNumber);
BubbleSolution shownBubbleTemperature(double P, double x, const StandsFor& standsFor = isSameNumber);
DewSolutions shownDewPoints(double T, double x, const StandsFor& standsFor = isSameNumber,
                            const PrintedPressure& printed = {});

// The highest temperature (K) of the vapour limb: the distribution coefficient of the limb takes
// the halite liquidus continued to the sublimation pressure of halite, which has no positive
// composition above it (about 1486.7 °C). No vapour has a dew point above it.
double vapourLimbTop();

// The compositions between which a vapour at T up to the NaCl triple point has dew points, each with
// the pressure of its dew point: below the critical point of water from pure water, boiling, to the
// richest vapour, which is that of the SLV curve at its pressure or, where the vapour grows richer
// above that pressure, the vapour of the turn of the limb; from there on between the SLV vapour
// and the critical point, or a poorer or richer vapour at a turn of the limb. `pressures` are the
// ends of the liquid limb at T, between which the dew points lie. Above the NaCl triple point all
// are 0 (see lowestVapourComposition).
struct CompositionEnd {
    double x = 0.0;
    double P = 0.0;
};
struct VapourCompositionRange {
    CompositionEnd lower;
    CompositionEnd upper;
    Interval pressures;
};
VapourCompositionRange vapourCompositionRange(double T);

// The lowest composition of a vapour with a dew point at T above the NaCl triple point: the poorest
// vapour of the limb between the boiling pressure of liquid NaCl and the critical pressure, at a
// turn (the maximum of the dew curve) or at the critical end, where above about 1290 °C the limb
// falls toward no NaCl and the poorest is the vapour at the least reduced distance from the
// critical pressure that the model resolves (LV_VapourBrancheLog10XBesideCritical), at least the
// smallest normal number; 0 where the limb has no vapour (above vapourLimbTop).
double lowestVapourComposition(double T);

// A composition limit: the edge x of the compositions that a check takes, 0 where there is none,
// and the number that the window prints for it (shownLimit).
struct CompositionLimit {
    double x = 0.0;
    double shown = 0.0;
};

// The compositions of a vapour that "T and vapour x" takes at T (K) (holdsDewPoint, a composition
// above 0 and below 1), each printed on the side that has a dew point. Up to the triple point of
// NaCl they are the ends of vapourCompositionRange, which the check takes a little beyond (a dew
// pressure of the region just outside the liquid limb, the vapour at the printed pressure of an
// end, steep near the critical point): below the critical point of water from pure water (`lower`
// 0) to the richest vapour. Above the triple point of NaCl they run from the poorest vapour
// (lowestVapourComposition) to pure NaCl (`upper` 0); no vapour has a dew point where the vapour
// limb holds no composition below 1 (`none`), from about 1486.63 °C on.
struct VapourCompositions {
    bool none = false;
    CompositionLimit lower;
    CompositionLimit upper;
    Interval pressures;  // those of vapourCompositionRange
};
VapourCompositions vapourCompositions(double T, const StandsFor& standsFor = isSameNumber,
                                      const PrintedPressure& printed = {});

// The end of `range` that a typed value stands for (`standsFor`, as the window prints the range):
// the lower end where it stands for both; NaN where it stands for neither.
double printedEnd(double value, Interval range, const StandsFor& standsFor);

// The solution of a typed value, or, where the value is outside its range or gives none but stands
// for an end of the range, the solution at that end.
template <class Solve>
BubbleSolution solvedAtPrintedEnd(Solve solve, double value, Interval range, const StandsFor& standsFor)
{
    const BubbleSolution solution = solve(value);
    if (solution.found()) return solution;
    const double end = printedEnd(value, range, standsFor);
    return std::isnan(end) ? solution : solve(end);
}

// The bubble point that "P and liquid x" lists for a liquid of composition x at P (MPa): the bubble
// temperature of x at P, or at the end of the pressures of its bubble-point curve (or of the stretch
// without bubble points) that P stands for (`standsFor`, as the window prints them); where there is
// none and x stands for the SLV or the critical liquid at P (liquidIsobarEnds), that end's
// temperature. Its check: found().
BubbleSolution listedBubbleTemperature(double P, double x, const StandsFor& standsFor = isSameNumber);

// The pressures between which a liquid of composition x has a bubble point, each the edge of the
// pressures at which "P and liquid x" lists one and printed on the side that has one: from its SLV
// pressure (for a liquid poorer than the SLV liquid at the peritectic point, its bubble pressure
// there) to its critical pressure, or the last of its pressures at the end temperature of the model;
// and the pressures between which a liquid near pure NaCl has none (bubblePressureGap). 0 where there
// is none.
struct LiquidPressures {
    double lower = 0.0;
    double upper = 0.0;
    double gapFrom = 0.0;
    double gapTo = 0.0;
};
LiquidPressures liquidPressures(double x, const StandsFor& standsFor = isSameNumber);

// The compositions of a liquid with a bubble point at P: the stretches of compositions up to pure
// NaCl at which "P and liquid x" lists one, in rising order, each end printed on the side that has
// one; `from` 0 where a stretch reaches down to the most dilute liquids. Their ends lie at the
// critical liquid at P, the SLV liquids at P, the liquid of the peritectic temperature at P (below
// which a dilute liquid has no bubble point) and that of the end temperature of the model. No
// stretch where no liquid has one.
struct CompositionStretch {
    double from = 0.0;
    double to = 0.0;
};
std::vector<CompositionStretch> isobarCompositions(double P, const StandsFor& standsFor = isSameNumber);
