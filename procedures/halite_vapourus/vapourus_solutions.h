// Points of the halite vapourus (SV, the vapour saturated with halite) of H2O-NaCl after Driesner
// and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901: the pressures at which a vapour of
// given composition coexists with halite at a given temperature, and the highest temperature of
// the vapourus of that composition. Plain computations without Qt: the halite vapourus window
// lists their results as its solutions. Temperatures in K, pressures in MPa, compositions as mole
// fraction of NaCl.
#pragma once

#include "model/h2o_nacl/h2o_nacl.h"
#include "procedures/shown_limit.h"

namespace VapourusBounds {
// The temperature range of the vapourus, both ends included: the triple point of water and the
// triple point of NaCl.
inline constexpr double LowestTemperature = kWaterTriplePoint;
inline constexpr double HighestTemperature = kNaClTriplePoint;
// A vapour composition must lie above this and not above 1: the least composition of the vapourus
// at the lowest temperature (4.0583072e-32), rounded up, so that every composition above it has a
// vapourus temperature.
inline constexpr double LowestComposition = 4.0584e-32;
// The richest vapour saturated with halite is that of the SLV curve at the triple point of NaCl
// (0.99999999615833313): richer vapours, up to NaCl vapour (x = 1), have no vapourus temperature.
// Rounded down, so that every composition up to it has one.
inline constexpr double HighestComposition = 0.99999999;
// Vapour compositions up to and including this take their highest temperature from the tabulated
// vapourus maxima (Sub_MAX), richer ones from the third SLV temperature of the vapour.
inline constexpr double TabulatedMaximumComposition = kMaxCurvesMeet;
}  // namespace VapourusBounds

// The least composition of the vapour saturated with halite at T and the pressure (MPa) at which
// it lies: the lowest point of the isotherm of the vapourus, within a factor of 10 of the tabulated
// vapourus maximum at T and below the SLV pressure; 0 and 0 where there is no tabulated maximum.
struct VapourusLeastComposition {
    double P = 0.0;
    double x = 0.0;
};
VapourusLeastComposition vapourusLeastComposition(double T);

// The highest temperature (K) at which vapour of composition x is saturated with halite: up to the
// local minimum of the SLV vapour composition (1.76283139307e-5), the temperature at which x is the
// least composition of the isotherm; up to 1.87e-5 the tabulated maximum of the vapourus; above it
// the highest SLV temperature of the vapour, 0 where that does not exist (x above the vapour of the
// SLV curve at the triple point of NaCl, up to 1).
double vapourusMaximumTemperature(double x);

// The composition of the vapour saturated with halite at T and P, at or below the SLV pressure at
// T. Below the sublimation pressure of halite the vapour limb gives more NaCl than pure NaCl holds
// (x > 1): no vapour, and that pressure is the lowest of the vapourus; a pressure that is the
// sublimation pressure to its shown digits holds NaCl vapour, x = 1. x is 0 where there is none.
struct VapourusComposition {
    double x = 0.0;
    double sublimationPressure = 0.0;  // MPa; set where P lies below it
};
VapourusComposition vapourusComposition(double T, double P);

// The one or two vapourus pressures of vapour of composition x at T. The composition band of x and
// the place of T among the SLV temperatures of the vapour choose the count and the brackets
// (Vapourus_Brackets); the lowest bracket starts at the pressure floor, which is lowered while
// nothing is found (Pressure_Floor_Retry); a second pressure is sought once, between the tabulated
// vapourus maximum and the SLV pressure at T (Vapourus_Pressure). Where two pressures are sought
// and one of them is not found, both may lie on one side of the tabulated maximum: the isotherm's
// least composition parts the brackets instead; where it is x to the shown digits, the one pressure
// is that of the least composition. The SLV pressure at T ends the vapourus: a single bracket that
// holds nothing is searched on up to it, and where x is the vapour of the SLV curve to its shown
// digits, that pressure is listed, as the other pressure beside the one found below it; where the
// vapour of the SLV curve is richer than x, the other pressure lies between the isotherm's least
// composition and the SLV pressure. Each pressure found is a root in its own bracket to the digits
// shown, so two pressures are never one root listed twice. A pressure not found is 0; a count of 0
// means that no band rule holds (T on the tabulated maximum itself) and nothing was sought.
struct VapourusPressureSolutions {
    int count = 0;
    double first = 0.0;   // MPa
    double second = 0.0;  // MPa, sought only when count is 2
};
VapourusPressureSolutions vapourusPressures(double T, double x);

// The highest temperature of the vapourus of x as the halite vapourus window takes it and prints it:
// T (K) is the edge, next to vapourusMaximumTemperature(x), of the temperatures at which a pressure
// of x is found (vapourusPressures), and the number printed for it in degrees Celsius is the first
// below the edge at which one is found, so that the number typed back lists a pressure and the
// number a unit of its last digit above it lies beyond the edge. At the maximum temperature itself
// the search may find none (the vapour of the SLV curve next to the triple point of NaCl; a
// tabulated maximum, at which no band rule holds and which lies up to 5e-4 K above the model's), or
// find x to its shown digits a little above it. T is 0 where x has no highest temperature.
TemperatureLimit vapourusShownMaximum(double x);
