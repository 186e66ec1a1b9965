// The property table of a phase of an H2O-NaCl mixture: the column of one liquid or vapour phase
// after Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919, on the water equation of state of
// Haar, Gallagher and Kell (1984), and the column of halite. Plain computations without Qt, shared
// by every window that shows such a column; the windows only format them (phase_property_text.h).
#pragma once

#include "model/h2o_nacl/h2o_nacl.h"

// Whether the liquid volume corrections of MixtureMolarVolume (Driesner 2007, Eqs. 17 and 18)
// apply to a liquid row. Off gives the pure-water volume at the scaled temperature, as on the
// critical curve.
enum class LiquidCorrections { Off, On };

// One fluid phase of composition x at T and P, in the order of the table rows.
struct PhasePropertyRow {
    double x = 0.0;        // mole fraction NaCl of the phase
    double w = 0.0;        // mass percent NaCl; 0 (not shown) unless x > 0 and M > 0
    double M = 0.0;        // g/mol, molar mass of the phase
    double Tv = 0.0;       // K, scaled temperature of the molar volume (Driesner 2007)
    double V = 0.0;        // cm3/mol, molar volume of the phase; 0 where none was found
    int equation = DensityEquation::Eq7to16;  // the density equation that gave V
    double density = 0.0;  // g/cm3, M / V; 0 where V is not positive
    double Th = 0.0;       // K, scaled temperature of the enthalpy (Driesner 2007)
    double q = 0.0;        // dTh/dT at constant P
    double Vh = 0.0;       // cm3/mol, molar volume of pure water of the same phase at Th and P
    double H = 0.0;        // J/mol, Haar_Enthalpy(Th, Vh) on the equation of state's own zero
    double cp = 0.0;       // J/(mol K), water heat capacity at Th and Vh scaled to the mixture
    double Hm = 0.0;       // J/mol, molar enthalpy of the phase, zero at liquid water's triple point
    double hs = 0.0;       // J/kg, specific enthalpy of the phase, same zero
    double Cpm = 0.0;      // J/(mol K), molar isobaric heat capacity
    double cps = 0.0;      // J/(kg K), specific isobaric heat capacity
    bool pressureResolved = true;  // P at or above kLowestResolvedPressure; otherwise V, H and cp
                                   // are 0 and the row holds no volume, enthalpy or heat capacity
    bool volumeValid = false;    // V > 0
    bool enthalpyValid = false;  // Th > 0 and Vh > 0; otherwise H and cp are 0 and Hm, hs, Cpm,
                                 // cps are no values
};

// The halite column: pure NaCl at T and P, Driesner (2007). Enthalpy relative to halite at the
// NaCl triple point (1073.85 K), not shifted to the water reference.
struct HalitePropertyRow {
    double x = 1.0;        // mole fraction NaCl
    double w = 100.0;      // mass percent NaCl
    double Vs = 0.0;       // cm3/mol, Volume_pureNaCl of halite; 0 where none
    double density = 0.0;  // g/cm3, 58.443 / Vs; 0 where Vs is not positive
    double cps = 0.0;      // J/(kg K), Cp_pureNaCl
    double hs = 0.0;       // J/kg, Enthalpy_pureNaCl
    double Cpm = 0.0;      // J/(mol K), 58.443 cps / 1000
    double Hm = 0.0;       // J/mol, 58.443 hs / 1000
    bool volumeValid = false;  // Vs > 0
};

// The lowest pressure at which the water equation of state resolves the properties of a fluid of
// H2O-NaCl, MPa. At lower pressures the vapour is a gas of so large a volume that the equation
// fails: from 273 to 2000 K its heat capacity overflows below 2.8e-150 to 5.5e-149 MPa (T V^2
// beyond the largest double), its volume and enthalpy fail below 1.9e-152 to 1.4e-151 MPa (the
// square of the density below the smallest normal double), and a liquid whose water lies past its
// spinodal is that vapour. Judged from the pressure alone, whatever volume a search would return.
inline constexpr double kLowestResolvedPressure = 1e-147;

// Whether a scaled temperature of the row (Driesner 2007), of the molar volume (Tv) or of the
// enthalpy (Th), lies above absolute zero and so is a temperature. At or below 0 K the conditions
// lie outside the correlation: the molar volume then comes from water at T itself, and the enthalpy
// and heat capacity are none.
bool isAboveAbsoluteZero(double Ts);

// Whether a fluid phase's row holds a molar volume of the phase: one was found (V > 0) and, unless
// Eq. 18 gave it from T itself, at a scaled temperature above absolute zero. The one test of every
// property column: a volume found from water at T, where Tv is none, is no volume of the phase.
bool hasPhaseVolume(const PhasePropertyRow& row);

// Properties of the fluid phase (FluidPhase) of composition x at T (K) and P (MPa). The molar volume
// is MixtureMolarVolume with the given Eq17Test and, for the liquid, the LiquidCorrections switch.
PhasePropertyRow PhaseProperties(double T, double P, double x, FluidPhase::Selector phase,
                                 Eq17Test::Selector eq17Test, LiquidCorrections corrections = LiquidCorrections::On);

// Properties of halite at T (K) and P (MPa).
HalitePropertyRow HaliteProperties(double T, double P);
