// Molar volumes of the phases of an inclusion, each the mixture volume of Driesner (2007) in the
// variant that its solver uses. The variants differ in the second condition of the switch to the
// Eq. 17 liquid volume, so every call site names its variant here rather than composing the volume
// itself. Every variant takes the water volume at the temperature itself where the scaled
// temperature falls below the triple point of water.
#pragma once

namespace isochore_detail {

// Liquid coexisting with vapour or halite on an isotherm: Eq. 17 under the pressure test
// (P < 1.5 MPa), Eq. 18 above 873.15 K below 39.01474 MPa.
double isothermLiquidVolume(double T, double P, double xL);

// Liquid of an inclusion on the SLV curve: Eq. 17 under the temperature test (T < 573.15 K).
double slvLiquidVolume(double T, double P, double xL);

// Vapour, never corrected.
double vapourVolume(double T, double P, double xV);

// Liquid-branch volume of water at the scaled temperature, without the liquid corrections: the
// critical molar volume of a mixture when taken at its critical point.
double uncorrectedLiquidVolume(double T, double P, double x);

}  // namespace isochore_detail
