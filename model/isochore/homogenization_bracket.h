// Brackets of the quartz-corrected homogenization searches, read from the limit points of the bulk
// composition (Volume_Limits): the two molar volumes between which the molar volume at
// homogenization is sought, the temperature bracket of every inner temperature search, and the
// pressure-interval case of the dew-point and vapourus searches.
#pragma once

#include "model/isochore/limit_points.h"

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

// Dew-point curve: ten rules on V_ref, the last that holds decides.
VolumeBracket dewBracket(double V_ref, const LimitTable& limits);
// Vapourus: four rules on V_ref, the last that holds decides.
VolumeBracket vapourusBracket(double V_ref, const LimitTable& limits);

}  // namespace homogenization
