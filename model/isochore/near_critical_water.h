// Homogenization of nearly pure water, whose vapour changes its composition steeply with the
// pressure, near the critical point of water, where the liquid-vapour surface approaches the critical
// curve: the temperature searches of the bubble-point and dew-point curves that look beyond the
// critical temperature of water or on the saturation curve of water; and at every temperature the
// dew-point search with the dew pressure closed to its roundoff, the homogenization at the break of
// the boiling pressure of water at 365 degrees C, and the test that a dew-point homogenization lies
// on the dew-point curve of its composition, at that break, or is water's.
#pragma once

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_searches.h"

namespace homogenization {

// K, a little below 646.67 K, where the boiling pressure of water of the saturation equations
// reaches the critical pressure of the mixture and the liquid limb is anchored on the critical curve.
inline constexpr double kLiquidLimbGapStart = 646.6;
// Up to this composition the bubble and dew points of x lie within 1e-4 MPa of the boiling pressure
// of water near the critical point of water (the liquid of x 1.2e-5 boils 1e-4 MPa below water at
// 646.66 K): where the model has no homogenization point of such nearly pure water, it homogenizes
// as water does.
inline constexpr double kNearlyPureWater = 1e-5;

// The temperature searches of the bubble-point and dew-point curves (without a sign test), and where
// they close on no root near the critical point of water: the bubble-point curve of a dilute liquid
// above the critical temperature of water, and for nearly pure water (x up to kNearlyPureWater) the
// saturation curve of water where the saturated phase has the volume V (its pressure taken within
// the last of `digits` shown digits); for the vapour also where the point closed on holds no vapour
// beside the liquid of the equation of state. A temperature found is the first of these that closes
// on the volume V, or water's; where none does, the outcome says why the first search's point is
// none (its root off the volume, its fluid no vapour, or no root) and keeps that point apart.
ThSearchOutcome liquidThNearWaterCritical(double x, double V, double T_lo, double T_hi, int digits);
ThSearchOutcome vapourThNearWaterCritical(double x, double V, double T_lo, double T_hi, int dewBracket, int digits);
// The bubble-point search of liquidThNearWaterCritical, and where that closes on no root, the
// stretches of the bubble-point curve below kLiquidLimbGapStart and above the critical temperature of
// water, each where its residual changes sign, with the volume of the fluid where the scaled temperature has no liquid
// volume of water (647.096 to 647.126 K above the critical pressure of water). Water's saturation
// homogenization off the volume V is kept only where neither stretch closes on it.
ThSearchOutcome liquidThBesideNoLiquidRanges(double x, double V, double T_lo, double T_hi, int digits);
// The temperature search of the dew-point curve with the dew pressure of every trial closed to its
// roundoff, near the root of the search that takes the dew pressure to its own tolerance; that
// search's root where it has no root nearby that gives the vapour the volume V, and none where that
// search's root does not give the vapour the volume V either.
ThSearchOutcome vapourThOnExactDewCurve(double x, double V, double T_lo, double T_hi, int dewBracket);
// At kAuxiliarySaturationTemperature (365 degrees C) the boiling pressure of water turns to its
// auxiliary equation and jumps (by 0.012 MPa), and with it the dew-point curve of nearly pure water:
// its vapour shrinks there at once (x 9.74e-6: from 109.552 to 109.027 cm3/mol). An inclusion of
// nearly pure water whose volume V lies in that jump holds liquid + vapour up to the break and one
// vapour above it, off the dew-point curve: it homogenizes at the first temperature above the break
// (aboveSaturationBreak), at the pressure at which the vapour of x has the volume V there, between
// the dew pressures of x on either side of the break. None where V lies outside the jump, or the
// bracket [T_lo, T_hi] (either order) does not reach across the break.
ThSearchOutcome vapourThAtSaturationBreak(double x, double V, double T_lo, double T_hi);
// Whether a dew-point homogenization of nearly pure water is the one at the break of the boiling
// pressure (vapourThAtSaturationBreak): Th lies above kAuxiliarySaturationTemperature within half a
// unit of the last of `digits` significant digits of Th in degrees Celsius, the fluid of x at Ph lies
// inside the liquid-vapour field at the break and outside it at Th, and the equation of state holds
// it as a vapour.
bool liesAtSaturationBreak(double x, const HomogenizationPoint& p, int digits);
// The first temperature above the break of the boiling pressure of water (K): the next number above
// kAuxiliarySaturationTemperature, at which the auxiliary equation holds.
double aboveSaturationBreak();

// Whether a bubble-point or dew-point (HomogenizationBoundary) point of nearly pure water between
// kAuxiliarySaturationTemperature and the end of the saturation curve of water is water's
// homogenization: the saturated phase of water (saturation equations) has the volume at
// homogenization at Th, or at the end of the curve a volume beyond it.
bool isWaterHomogenization(int boundary, double x, const HomogenizationPoint& p);
// Whether a dew-point homogenization of nearly pure water lies on the dew-point curve of x: the
// vapour of the liquid-vapour surface at its Th and Ph holds x within what half a unit of the last of
// `digits` significant digits of Th (in degrees Celsius) and of Ph moves its composition, and the equation of
// state holds that fluid as a vapour, or the point is water's homogenization or the one at the break
// of the boiling pressure of water (liesAtSaturationBreak). True for every other point.
bool liesOnDewCurve(double x, const HomogenizationPoint& p, int digits);

}  // namespace homogenization
