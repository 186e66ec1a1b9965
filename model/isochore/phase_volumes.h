// Molar volumes of the phases of an inclusion, each the mixture volume of Driesner (2007) in the
// variant that its solver uses. The variants differ in the second condition of the switch to the
// Eq. 17 liquid volume, so every call site names its variant here rather than composing the volume
// itself. Every variant takes the water volume at the temperature itself where the scaled
// temperature falls below the triple point of water.
#pragma once

#include <array>
#include <cstddef>

namespace isochore_detail {

// The two-phase searches stop within about 1e-8 of the pressure, which moves a volume fraction by
// less than 1e-7: a fraction that lies outside [0, 1] by less than this belongs to a phase that has
// just appeared or is about to vanish (a millikelvin below a homogenization or a crossing of the SLV
// curve, for instance).
inline constexpr double kFractionResolution = 1e-6;

// Liquid coexisting with vapour or halite on an isotherm: Eq. 17 under the pressure test
// (P < 1.5 MPa), Eq. 18 above 873.15 K below 39.01474 MPa.
double isothermLiquidVolume(double T, double P, double xL);

// Liquid of an inclusion on the SLV curve: Eq. 17 under the temperature test (T < 573.15 K).
double slvLiquidVolume(double T, double P, double xL);

// Vapour, never corrected.
double vapourVolume(double T, double P, double xV);

// Critical temperature of a bulk composition x; compositions beyond the tabulated critical curve
// take its upper end.
double bulkCriticalTemperature(double x);

// Liquid-branch molar volume at the critical point of the bulk composition x: a one-fluid inclusion
// of smaller volume is liquid-like, one of larger volume vapour-like. 0 without a critical point,
// so that every one-fluid volume then counts as vapour-like.
double bulkCriticalVolume(double x);

// A phase of a two-phase assemblage: mole fraction NaCl (halite 1) and molar volume.
struct CoexistingPhase {
    double x = 0.0, V = 0.0;
};

// A phase of an inclusion that fills the volume fraction `fraction` of it.
struct PhaseShare {
    double x = 0.0, V = 0.0, fraction = 0.0;  // halite: x = 1
};

// Bulk mole fraction NaCl and molar volume of an inclusion.
struct Bulk {
    double x = 0.0, V = 0.0;
};

// The lever rule: per unit volume of inclusion, phase i holds fraction_i / V_i moles, of which x_i is
// NaCl; the bulk takes the volume the fractions fill per mole of the whole.
template <std::size_t N>
Bulk leverRule(const std::array<PhaseShare, N>& phases)
{
    double volume = 0.0, moles = 0.0, salt = 0.0;
    for (const PhaseShare& p : phases) {
        volume += p.fraction;
        moles += p.fraction / p.V;
        salt += p.fraction * p.x / p.V;
    }
    return {salt / moles, volume / moles};
}

// Whether halite is solid at (T, P): T at or below its melting temperature at P. The halite
// liquidus, a fit in the temperature scaled by that melting temperature, gives compositions above it
// too, where there is no halite to saturate a liquid: liquid + halite, vapour + halite and a fluid
// saturated with halite lie below it alone.
bool haliteIsSolid(double T, double P);

// The two phases of the IsochoreAssemblage sel (LiquidVapour, LiquidHalite, VapourHalite) that
// coexist at (T, P), in the order of TwoPhaseIsochorePoint: liquid and vapour of the liquid-vapour
// surface, the liquid of the halite liquidus and halite, the vapour of the vapourus and halite; each
// with the volume its solver takes. Compositions of 0 where the boundary has none, as for the
// assemblages with halite above its melting temperature (haliteIsSolid).
std::array<CoexistingPhase, 2> CoexistingPhases(int sel, double T, double P);
// Their compositions alone, which cost far less than their volumes.
std::array<double, 2> CoexistingCompositions(int sel, double T, double P);
// The two phases of the compositions x that CoexistingCompositions gives at (T, P), with their volumes.
std::array<CoexistingPhase, 2> CoexistingPhasesOf(int sel, double T, double P, const std::array<double, 2>& x);
// The one of them at `index`, for a caller that needs only its volume.
CoexistingPhase CoexistingPhaseOf(int sel, int index, double T, double P, const std::array<double, 2>& x);

}  // namespace isochore_detail
