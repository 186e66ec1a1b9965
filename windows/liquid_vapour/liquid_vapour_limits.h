// The texts of the valid input ranges of the liquid-vapour window, one pair per parameter mode:
// the range that the first input sets for the second, and the range that the second sets for the
// first. Temperatures are taken in kelvin and shown in degrees Celsius.
#pragma once

#include <QString>

// A typed number stands for a value that the window prints with the same text.
bool standsForPrinted(double typed, double value);

struct LimitTexts {
    QString first;   // for the label limits
    QString second;  // for the label limits1
};

// Temperature T (K) and pressure P (MPa).
LimitTexts temperaturePressureLimits(double T, double P);
// Temperature T (K) and mole fraction x NaCl of the liquid.
LimitTexts temperatureLiquidLimits(double T, double x);
// Temperature T (K) and mole fraction x NaCl of the vapour.
LimitTexts temperatureVapourLimits(double T, double x);
// Pressure P (MPa) and mole fraction x NaCl of the liquid; the composition text comes first.
LimitTexts pressureLiquidLimits(double P, double x);
