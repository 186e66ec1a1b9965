// The numbers behind the valid input ranges of the liquid-vapour window: where the liquid limb, the
// dew points and the bubble points of H2O-NaCl exist after Driesner and Heinrich (2007), Geochim.
// Cosmochim. Acta 71, 4880-4901, bounded by the SLV curve, the critical curve, the boiling curves
// of water and liquid NaCl and the tabulated limits of dilute vapour. Plain computations without
// Qt; the window writes them into its range texts. Temperatures are in kelvin, pressures in MPa;
// a temperature or pressure that a search did not find is 0.
#pragma once

#include "procedures/liquid_vapour/liquid_vapour_points.h"

// The temperatures of the liquid limb at a pressure P.
struct IsobarTemperatures {
    // The lowest temperature of the limb: the boiling temperature of water up to its critical
    // pressure, the critical curve above it; from 230 MPa on no critical temperature lies below the
    // end of the critical curve, and `minimum` is that end.
    double minimum = 0.0;
    bool minimumBeyondCriticalCurve = false;
    // Below its maximum pressure the SLV curve crosses the isobar twice, on either side of the
    // maximum; at the lowest pressures only the branch near the NaCl triple point is reached.
    bool crossesSlvCurve = false;
    double slvHigh = 0.0;
    double slvLow = 0.0;  // 0 where only the high branch is reached
    // The boiling temperature of liquid NaCl, where its curve reaches P (up to 1773.15 K).
    bool boilsAsLiquidNaCl = false;
    double maximum = 0.0;
};
IsobarTemperatures isobarTemperatures(double P);

// The liquids at the ends of the bubble-point curves that reach P, whose compositions the range
// texts print: the SLV liquid at each temperature of the SLV curve at P and the critical liquid
// above the critical pressure of water; T 0 where there is none.
struct IsobarLiquid {
    double T = 0.0;
    double x = 0.0;
};
std::array<IsobarLiquid, 3> liquidIsobarEnds(double P);

// The temperatures between which a vapour of composition x has dew points.
struct VapourTemperatures {
    // Beyond the end composition of the critical curve the maximum is beyond the model; the
    // minimum is then the highest SLV temperature of the vapour, `slvHighest`.
    bool beyondCriticalCurve = false;
    double slvHighest = 0.0;
    double minimum = 0.0;
    bool minimumBelowZeroCelsius = false;  // the dew-point isopleth of x ends below 0 °C
    // A vapour with dew points from the triple point of water may have none between `lowGapFrom`
    // and `lowGapTo` a little above it.
    bool hasLowGap = false;
    double lowGapFrom = 0.0;
    double lowGapTo = 0.0;
    double maximum = 0.0;
    // Between the SLV vapour's local minimum and maximum in composition, three SLV temperatures
    // exist; between the first two the vapour coexists with halite alone: no dew point.
    bool hasSvWindow = false;
    double svLow = 0.0;
    double svHigh = 0.0;
};
VapourTemperatures vapourTemperatures(double x);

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

// The lowest composition of a vapour with a dew point at T above the NaCl triple point: the
// critical composition or the poorest vapour of the limb between the boiling pressure of liquid NaCl
// and the critical pressure (the maximum of the dew curve), whichever is lower; the tabulated
// dew-curve maximum where the limb has no turn.
double lowestVapourComposition(double T);

// The compositions of a liquid with a bubble point at P.
struct IsobarCompositions {
    // Above the critical pressure at the end of the critical curve every composition up to its
    // end one lies above the curve: the minimum exceeds the end composition.
    bool minimumBeyondCriticalCurve = false;
    // Above the critical pressure of water the liquid must be richer than the critical point at P
    // (`minimum`, positive there; 0 where the search of the critical temperature failed); below it
    // there is no limit (`limited` false).
    bool limited = false;
    double minimum = 0.0;
};
IsobarCompositions isobarCompositions(double P);
