// Brackets of the quartz-corrected homogenization searches, read from the limit points of the bulk
// composition (Volume_Limits): the two molar volumes between which the molar volume at
// homogenization is sought, the temperature bracket of every inner temperature search, and the
// pressure-interval case of the dew-point and vapourus searches.
#pragma once

#include "model/isochore/isochore.h"

namespace homogenization {

struct VolumeBracket {
    double Va = 0.0, Vb = 0.0;      // cm3/mol, outer search ends; Va is evaluated first
    double T_lo = 0.0, T_hi = 0.0;  // K, bracket of every inner temperature search
    int code = 0;                   // DewBracket or VapourusBracket; 0 when no rule holds
};

// Bubble-point curve: from the lowest liquid point (or nothing, column 0) to the critical point
// (or the bubble point at 1473.15 K where x has no critical point below it).
VolumeBracket bubbleBracket(const LimitTable& limits);
// The rising limb of the bubble-point curve of x where its liquid volume, as the temperature search
// evaluates it, rises above b's upper volume inside b's temperatures: from b's lower end to the
// temperature of the largest volume (a maximum inside, or b's upper end where the liquid expands up
// to it), with that volume as the upper end (code 1). A bracket with code 0 where the liquid stays
// at or below b's upper volume.
VolumeBracket risingBubbleLimb(double x, const VolumeBracket& b);
// Molar volume of the liquid of composition x on its bubble-point curve at T, as the temperature
// search of the bubble-point curve evaluates it.
double bubbleLiquidVolume(double x, double T);

// The temperature searches of the bubble-point and dew-point curves (without a sign test), and where
// they close on no root near the critical point of water, where the liquid-vapour surface has no
// liquid limb from about 646.67 K up to the critical temperature of water: the bubble-point curve of
// a dilute liquid above that temperature, and for nearly pure water (x up to 1e-5) the saturation
// curve of water where the saturated phase has the volume V.
// K, a little below 646.67 K, where the liquid limb ends for every composition.
inline constexpr double kLiquidLimbGapStart = 646.6;
// Up to this composition the bubble and dew points of x lie within 1e-4 MPa of the boiling pressure
// of water where the liquid limb ends below the critical point of water (the liquid of x 1.2e-5
// boils 1e-4 MPa below water at 646.66 K): such nearly pure water homogenizes as water does.
inline constexpr double kNearlyPureWater = 1e-5;
ThSearchResult liquidThNearWaterCritical(double x, double V, double T_lo, double T_hi);
ThSearchResult vapourThNearWaterCritical(double x, double V, double T_lo, double T_hi, int dewBracket);
// The bubble-point search of liquidThNearWaterCritical, and where that closes on no root, the
// stretches of the bubble-point curve below and above the range without a liquid limb, each where its
// residual changes sign, with the volume of the fluid where the scaled temperature has no liquid
// volume of water (647.096 to 647.126 K above the critical pressure of water).
ThSearchResult liquidThBesideNoLiquidRanges(double x, double V, double T_lo, double T_hi);
// Above this temperature the saturation of water comes from the auxiliary equations of Wagner and
// Pruss (1993), the isotherms of the equation of state fold, and the vapour of nearly pure water
// changes its composition steeply with the pressure below the boiling pressure of water.
inline constexpr double kSteepDewTemperature = 638.15;  // K
// The pressure, relative, within which the rounding of Th and Ph to eight significant digits leaves
// a dew point near the critical point of water (20 to 22 MPa, 638 to 647 K): half a unit of the
// eighth digit of Ph (2.3e-8 to 2.5e-8 of it) and the move of the dew-point curve over half a unit
// of the eighth digit of Th (5e-6 K at 0.25 to 0.27 MPa/K, about 6e-8).
inline constexpr double kShownPressureRounding = 8.5e-8;
// The temperature search of the dew-point curve with the dew pressure of every trial closed to its
// roundoff, near the root of the search that takes the dew pressure to its own tolerance; that
// search's result where it has no root nearby that gives the vapour the volume V.
ThSearchResult vapourThOnExactDewCurve(double x, double V, double T_lo, double T_hi, int dewBracket);
// Whether a dew-point homogenization of nearly pure water above kSteepDewTemperature lies on the
// dew-point curve of x: the vapour of the liquid-vapour surface at its Th and Ph holds x within the
// rounding of Ph, or, where the liquid limb has no composition at Th, the saturated vapour of water
// has the volume at homogenization. True for every other point.
bool liesOnDewCurve(double x, const HomogenizationPoint& p);

// Dew-point curve: nine rules on V_ref, the last that holds decides.
VolumeBracket dewBracket(double V_ref, const LimitTable& limits);
// Vapourus: four rules on V_ref, the last that holds decides.
VolumeBracket vapourusBracket(double V_ref, const LimitTable& limits);

}  // namespace homogenization
