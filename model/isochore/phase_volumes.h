// Molar volumes of the phases of an inclusion, each the mixture volume of Driesner (2007) in the
// variant that its solver uses. The variants differ in the second condition of the switch to the
// Eq. 17 liquid volume and in how a scaled temperature below the range of water is handled, so
// every call site names its variant here rather than composing the volume itself.
#pragma once

namespace isochore_detail {

// Liquid coexisting with vapour or halite on an isotherm: Eq. 17 under the pressure test
// (P < 1.5 MPa), Eq. 18 above 873.15 K below 39.01474 MPa.
double isothermLiquidVolume(double T, double P, double xL);

// Liquid of an inclusion on the SLV curve: Eq. 17 under the temperature test (T < 573.15 K), the
// scaled temperature used as it comes.
double slvLiquidVolume(double T, double P, double xL);

// Liquid at a trial temperature of an SLV-intersection search: as slvLiquidVolume, but where the
// scaled temperature is not above 273.16 K the volume of water at T itself, uncorrected.
double slvCrossingLiquidVolume(double T, double P, double xL);

// Vapour at the scaled temperature, never corrected.
double vapourVolume(double T, double P, double xV);

// Vapour at a trial temperature of an SLV-intersection search: where the scaled temperature is not
// above 0 the volume of water at T itself.
double slvCrossingVapourVolume(double T, double P, double xV);

// Liquid-branch volume of water at the scaled temperature, without the liquid corrections: the
// critical molar volume of a mixture when taken at its critical point.
double uncorrectedLiquidVolume(double T, double P, double x);

}  // namespace isochore_detail
