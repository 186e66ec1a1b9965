// Points of the halite vapourus (SV, the vapour saturated with halite) of H2O-NaCl after Driesner
// and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901: the pressures at which a vapour of
// given composition coexists with halite at a given temperature, and the highest temperature of
// the vapourus of that composition. Plain computations without Qt: the halite vapourus window
// lists their results as its solutions. Temperatures in K, pressures in MPa, compositions as mole
// fraction of NaCl.
#pragma once

#include "model/h2o_nacl/h2o_nacl.h"

namespace VapourusBounds {
// The temperature range of the vapourus, both ends included: the triple point of water and the
// triple point of NaCl.
inline constexpr double LowestTemperature = kWaterTriplePoint;
inline constexpr double HighestTemperature = kNaClTriplePoint;
// A vapour composition must lie above this and not above 1.
inline constexpr double LowestComposition = 1e-30;
// Vapour compositions up to and including this take their highest temperature from the tabulated
// vapourus maxima (Sub_MAX), richer ones from the third SLV temperature of the vapour.
inline constexpr double TabulatedMaximumComposition = kMaxCurvesMeet;
}  // namespace VapourusBounds

// The highest temperature (K) at which vapour of composition x is saturated with halite: the
// tabulated maximum of the vapourus up to 1.87e-5, the highest SLV temperature of the vapour above
// it; 0 where that SLV temperature does not exist (x = 1 among others).
double vapourusMaximumTemperature(double x);

// The one or two vapourus pressures of vapour of composition x at T. The composition band of x and
// the place of T among the SLV temperatures of the vapour choose the count and the brackets
// (Vapourus_Brackets); the lowest bracket starts at the pressure floor, which is lowered while
// nothing is found (Pressure_Floor_Retry); a second pressure is sought once, between the tabulated
// vapourus maximum and the SLV pressure at T (Vapourus_Pressure). Each pressure found is a root in
// its own bracket to the digits shown, so two pressures are never one root listed twice. A pressure
// not found is 0; a count of 0 means that no band rule holds (T on the tabulated maximum itself)
// and nothing was sought.
struct VapourusPressureSolutions {
    int count = 0;
    double first = 0.0;   // MPa
    double second = 0.0;  // MPa, sought only when count is 2
};
VapourusPressureSolutions vapourusPressures(double T, double x);
