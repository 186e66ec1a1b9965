// H2O-NaCl correlations: Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880 (phase
// relations) and Driesner (2007), Geochim. Cosmochim. Acta 71, 4902 (volumes, enthalpies), with the
// fitted and tabulated limit curves of dilute vapour and the phase-field classification.
// Conventions as in model/water/water.h.
#pragma once

#include <array>

#include "model/water/water.h"

// Triple point of NaCl, Driesner and Heinrich (2007): K, MPa. The upper end of the SLV curve.
inline constexpr double kNaClTriplePoint = 1073.85;
inline constexpr double kNaClTriplePointPressure = 5e-05;

// The lowest pressure of the searches on the water-rich side, MPa: just above the triple-point
// pressure of water (0.000611657 MPa). The dew-point, vapourus and liquidus-pressure brackets start
// here; the vapourus floor retry divides it where nothing is found.
inline constexpr double kPressureFloor = 0.000612;
// The factors by which the vapourus searches lower the pressure floor, in turn, while they find
// nothing: the halite-saturated vapour can be extremely dilute.
inline constexpr std::array<double, 4> kPressureFloorDivisors{1.0, 1e6, 1e24, 1e48};
// The highest pressure of the halite liquidus of the model (MPa): the searches on the liquidus and
// the halite dissolution of an inclusion end here.
inline constexpr double kHaliteLiquidusTopPressure = 600.0;

// Lower end of the SLV curve, the peritectic point of hydrohalite at 0.1 degrees Celsius (K), with
// the compositions (mole fraction NaCl) of its liquid and its vapour there.
inline constexpr double kSlvLowestTemperature = 273.25;
inline constexpr double kSlvLowestLiquidComposition = 0.0989956;
inline constexpr double kSlvLowestVapourComposition = 1.43867e-25;

// Composition of H2O-NaCl, with the molar masses of model/water/water.h: the mean molar mass
// (g/mol) and the mass percent NaCl of a mole fraction x of NaCl, and the mole fraction of a mass
// percent w. No range test: a caller tests x or w, or the molar mass, as its use requires.
inline constexpr double MeanMolarMass(double x) { return MolarMassNaCl * x + MolarMassH2O * (1.0 - x); }
inline constexpr double MassPercentNaCl(double x) { return 100.0 * MolarMassNaCl * x / MeanMolarMass(x); }
inline constexpr double MoleFractionNaCl(double w)
{
    const double salt = w / 100.0 / MolarMassNaCl;
    return salt / (salt + (1.0 - w / 100.0) / MolarMassH2O);
}

// ---- Pure NaCl, critical curve, halite liquidus, scaled temperatures and mixture volumes ----

// Phase curves of pure NaCl, Driesner and Heinrich (2007): a straight melting line and boiling and
// sublimation curves straight in log10 P against 1/T, meeting at the triple point 1073.85 K,
// 5e-05 MPa. Pressures in MPa, temperatures in K; 0 for P or T <= 0 and for another curve.
namespace NaClCurve {
inline constexpr int Melting = 1;      // halite + liquid NaCl
inline constexpr int Boiling = 2;      // liquid NaCl + vapour
inline constexpr int Sublimation = 3;  // halite + vapour
}  // namespace NaClCurve
double PressureT_pureNaCl(int curve, double T);
double TemperatureP_pureNaCl(int curve, double P);

// Halite and liquid NaCl, Driesner (2007): molar volume (cm3/mol), and the isobaric heat capacity
// (J/(kg K)) and enthalpy (J/kg, relative to halite at 1073.85 K) of halite. 0 for T or P <= 0,
// another phase, or a density that is not positive.
namespace NaClPhase {
inline constexpr int Halite = 1;
inline constexpr int Liquid = 2;
}  // namespace NaClPhase
double Volume_pureNaCl(int phase, double T, double P);
double Cp_pureNaCl(double T, double P);
double Enthalpy_pureNaCl(double T, double P);

// Pure NaCl at a given molar volume V (cm3/mol), by Brent searches of the volume correlations:
// the temperature at P in [T_lo, T_hi], the pressure at T in [P_lo, P_hi], or the temperature on a
// phase curve (with the curve's pressure there). With strict == 1 a bracket without a change of
// sign fails; otherwise the search runs anyway and may end on a bracket end. Zeros on failure;
// a NaClCurvePhase outside 0-3 fails.
namespace NaClCurvePhase {
inline constexpr int BoilingLiquid = 0;      // NaClCurve::Boiling, volume of liquid NaCl
inline constexpr int SublimationHalite = 1;  // NaClCurve::Sublimation, volume of halite
inline constexpr int MeltingLiquid = 2;      // NaClCurve::Melting, volume of liquid NaCl
inline constexpr int MeltingHalite = 3;      // NaClCurve::Melting, volume of halite
}  // namespace NaClCurvePhase
std::array<double, 2> Temperature_pureNaCl_Field(int phase, double V, double P, double T_lo, double T_hi,
                                                 int strict);  // {T, passes}
std::array<double, 2> Pressure_pureNaCl_Field(int phase, double V, double T, double P_lo, double P_hi,
                                              int strict);  // {P, passes}
std::array<double, 3> TemperatureV_pureNaCl(int type, double V, double T_lo, double T_hi,
                                            int strict);  // {T, P on the curve, passes}

// Critical curve of H2O-NaCl, Driesner and Heinrich (2007), anchored on the critical point of water
// of the equation of state (647.126 K, 22.054915 MPa). Critical_Pressure (MPa) has a value at every
// T (below 647.126 K a hypothetical extension); Critical_Composition is 0 at and below 647.126 K.
// The end of the critical curve of this model: 2000 °C, where the critical composition is about
// 0.3325705; no critical point is sought beyond it.
inline constexpr double kCriticalCurveEndTemperature = 2273.15;  // K
inline constexpr double kCriticalCurveEndComposition = 0.3325705;
// Critical_Temperature searches [273.16, 2273.15] K for a pressure or [647.126, 2273.15] K for a
// composition: {T, passes}, zeros where the value has no critical temperature there (compositions
// above Critical_Composition(2273.15), just below 0.3325705, among them).
namespace CriticalCurveInput {
inline constexpr int Pressure = 1;     // value in MPa
inline constexpr int Composition = 2;  // value as mole fraction of NaCl
}  // namespace CriticalCurveInput
double Critical_Pressure(double T);
double Critical_Composition(double T);
// The two parts of the critical curve join at 600 °C (its coefficients d_1 ... d_7 below, d_8 ...
// d_11 above): the compositions of the liquid-vapour surface step there.
inline constexpr double kCriticalCurveJoin = 873.15;  // K
std::array<double, 2> Critical_Temperature(int sel, double value);
// Critical temperature (K) of the composition x: Critical_Temperature(2, x)[0], except for nearly pure
// water (x below about 1.5e-8), which that search, to its tolerance of about 4e-4 K, ends on the
// critical point of water itself, of composition 0; there the root close above 647.126 K instead.
double CriticalTemperatureOfComposition(double x);
// Critical molar volume (cm3/mol) of the mixture of composition x whose critical point lies at Tc (K)
// on the critical curve: its liquid volume without the liquid-volume corrections at Tc and
// Critical_Pressure(Tc); 0 where Tc or that pressure is not above 0.
double CriticalVolumeAt(double Tc, double x);

// Halite liquidus, Driesner and Heinrich (2007): composition of the halite-saturated liquid at
// (T, P), 0 where the halite melting temperature at P is not above 273.15 K; its temperature at
// (P, x), 0 when the search fails (a result below 273.15 K is returned as found); and the pressure
// in [P_lo, P_hi] at which the liquidus of T has composition x, {P, passes}, zeros on failure.
double Halite_Liquidus_CompLiq(double T, double P);
double Halite_Liquidus_Temperature(double P, double x);
std::array<double, 2> Halite_Liquidus_Pressure(double T, double x, double P_lo, double P_hi, int strict);

// Temperature minimum of the liquidus isopleths for 0.1669 <= x <= 0.2251, interpolated in a table
// of minima; 0 outside that range or for another selector.
namespace LiquidusMinimumQuantity {
inline constexpr int Temperature = 0;  // K
inline constexpr int Pressure = 1;     // MPa
}  // namespace LiquidusMinimumQuantity
double Liquidus_Minimum(int sel, double x);

// Scaled temperatures of Driesner (2007): pure water at Tv (K) and P has the molar volume of the
// mixture at T (Eqs. 7-16), 0 for T or P <= 0; pure water at Th and P has the enthalpy of the
// mixture, returned with dTh/dT.
namespace ScaledEnthalpySlot {
inline constexpr int Temperature = 0;  // Th, K
inline constexpr int Derivative = 1;   // dTh/dT
}  // namespace ScaledEnthalpySlot
double Temperature_Modified(double T, double P, double x);
std::array<double, 2> Temperature_Enthalpy(double T, double P, double x);

// Whether water has a volume at the scaled temperature Tv: at or above the triple point of water.
// Below it the equation of state has no liquid-vapour curve to bracket a volume; a scaled
// temperature without a value (a composition outside the model) has none either.
inline bool ScaledTemperatureHasWaterVolume(double Tv) { return Tv >= kWaterTriplePoint; }

// Liquid-volume corrections of Driesner (2007), cm3/mol, 0 where they have no value:
// Eq. 17 at the scaled temperature Tv above the boiling point of water at P (< 22.054915 MPa),
// joined to the saturated liquid of water in value and slope; Eq. 18 at the real temperature T,
// joined to the uncorrected mixture volumes at 100 MPa and, in value and slope, at 39.01474 MPa
// (the slope from the derivatives of the equation of state).
double Volume_Correction17(double Tv, double P);
double Volume_Correction18(double T, double P, double x);

// Molar volume of a liquid or vapour H2O-NaCl phase of composition x at T (K) and P (MPa):
//   1. V = water volume at the scaled temperature Tv on the phase's branch ("Eq. 7-16"), or at T
//      itself where Tv < 273.16 K, below which water has no volume;
//   2. liquid only: V > the Eq. 17 threshold (the critical molar volume of water) and the caller's
//      Eq17Test holds -> V = Volume_Correction17(Tv, P) ("Eq. 17");
//   3. liquid only, whatever step 2 did: T > 873.15 K and P < 39.01474 MPa
//      -> V = Volume_Correction18(T, P, x) ("Eq. 18"), overriding Eq. 17.
// All comparisons are strict. A correction's 0 replaces V, so the result is then 0; callers test
// the volume for a positive value. `equation` names the last step that ran, whatever it returned.
//
// Variants, named by the caller:
//   eq17Test            PressureTest (P < 1.5 MPa) for volumes at a given T and P;
//                       TemperatureTest (T < 573.15 K) for points on the SLV curve.
//   liquidCorrections   false: the liquid keeps the step-1 volume (critical volumes, the liquidus
//                       minimum volume, property rows without corrections); equation stays Eq7to16.
//   eq17Threshold       the volume above which Eq. 17 may switch on; the one-phase pressure search
//                       (Pressure_H2O_NaCl) passes the critical volume of the mixture instead.
// Eq. 17 takes Tv also where step 1 took the water volume at T.
// A vapour is never corrected. The five-argument form is the standard variant with the given test:
//   MixtureMolarVolume(T, P, x, FluidPhase::Liquid, Eq17Test::PressureTest).volume
//   MixtureMolarVolume(T, P, x, FluidPhase::Liquid, {.liquidCorrections = false}).volume
struct Eq17Test {  // a number where an int is taken, a type of its own as Eq17Test::Selector
    enum Selector : int {
        PressureTest = 0,     // P < 1.5 MPa
        TemperatureTest = 1,  // T < 573.15 K
    };
};
namespace DensityEquation {
inline constexpr int Eq7to16 = 0;  // "Eq. 7-16": water volume at the scaled temperature
inline constexpr int Eq17 = 1;     // "Eq. 17"
inline constexpr int Eq18 = 2;     // "Eq. 18"
}  // namespace DensityEquation
struct MixtureVolumeVariant {
    int eq17Test = Eq17Test::PressureTest;
    bool liquidCorrections = true;
    double eq17Threshold = kHaarCriticalVolume;
};
struct MixtureVolume {
    double volume = 0.0;                        // cm3/mol, 0 where no volume results
    int equation = DensityEquation::Eq7to16;    // DensityEquation of the last step that ran
};
MixtureVolume MixtureMolarVolume(double T, double P, double x, int phase, const MixtureVolumeVariant& variant);
MixtureVolume MixtureMolarVolume(double T, double P, double x, int phase, int test);
// Liquid-branch molar volume (cm3/mol) of the mixture without the liquid-volume corrections: the
// volume of water on its liquid branch at the scaled temperature (at T where water has no volume
// there), MixtureMolarVolume(T, P, x, FluidPhase::Liquid, {.liquidCorrections = false}).volume; the
// critical molar volume of a mixture when taken at its critical point.
double UncorrectedLiquidVolume(double T, double P, double x);

// ---- SLV curve, liquid-vapour surface and one-phase pressures ----

// Halite-liquid-vapour (SLV) curve, Driesner and Heinrich (2007): from the peritectic point
// at 273.25 K to the triple point of NaCl at 1073.85 K, with a single pressure maximum of
// 39.014744434 MPa near 867.7825 K.
double SLV_Pressure(double T);                                // MPa; the polynomial at any T
double SLV_TemperatureP(double P, double T_lo, double T_hi);  // K in [T_lo, T_hi]; 0 without a root
double SLV_Comp(int phase, double T);  // FluidPhase::Liquid or Vapour composition at T; 0 otherwise

// SLV temperatures of a liquid (FluidPhase::Liquid, at most one) or vapour (FluidPhase::Vapour, up
// to three) of composition x. Each slot belongs to a fixed temperature bracket chosen by the
// composition band, so an absent temperature leaves its slot at 0; no pass count.
double SLV_TempFitting(int phase, double x, double T_lo, double T_hi);  // K; 0 without a root
std::array<double, 3> SLV_TemperatureX(int phase, double x);

// Landmarks of the SLV curve. Its pressure maximum as the windows state it (2.1e-10 MPa above the
// curve's own) and the temperature of that maximum, which divides the rising from the falling
// branch. Below the curve's pressure at 273.15 K every point of the curve lies on the falling branch
// within 2 mK of the triple point of NaCl, from kSlvHighBranchLowestTemperature up. The SLV vapour
// has a local minimum and maximum in composition, between which a vapour has three SLV temperatures.
inline constexpr double kSlvMaximumPressure = 39.014744434;          // MPa
inline constexpr double kSlvMaximumPressureTemperature = 867.7825;   // K
inline constexpr double kSlvLowBranchTopPressure = 0.000464;         // MPa
inline constexpr double kSlvHighBranchLowestTemperature = 1073.848;  // K
inline constexpr double kSlvVapourLocalMinimum = 1.76283139307e-5;
inline constexpr double kSlvVapourLocalMaximum = 2.818926860174e-4;

// Compositions of coexisting liquid and vapour on the liquid-vapour surface, Driesner and Heinrich
// (2007); below the SLV pressure the vapour is the one saturated with halite. 0 where the limb has
// no composition: above the critical pressure, without an anchor at T, and for the vapour at P <= 0.
double LV_LiquidBrancheX(double T, double P);
double LV_VapourBrancheX(double T, double P);
// The decimal logarithm of the vapour limb at T (K) at the least distance below the critical
// pressure that its distribution coefficient resolves: a reduced distance of one unit of the last
// bit below 1 (2^-53), the liquid taken at the critical point. Where the limb falls toward no NaCl
// at the critical pressure (above about 1290 °C) no vapour of a pressure below it is poorer; the
// pressures just below it need not reach that distance, and their poorest vapour, the limb's last,
// may be far richer (1459.953 °C: 3.7e-250 against 2.8e-281; below the smallest number from about
// 1460 °C). NaN where the limb has no composition.
double LV_VapourBrancheLog10XBesideCritical(double T);

// Bubble (liquid limb) and dew or vapourus (vapour limb) points of composition x: the temperature
// at the pressure A, or the pressure at the temperature A, in the bracket [lo, hi]. With strict == 1
// a bracket without a change of sign fails. Result: {root, pass count}, zeros on failure. Searched
// to EPS 3e-7, TOL 1e-8; to 3e-15, 1e-16 for a liquid above x = 0.1, a dew temperature of a vapour
// above x = 0.01 and a pressure at A above 1273.15 K.
namespace LvBrancheMode {
inline constexpr int TemperatureAtPressure = 0;  // A is a pressure (MPa), the bracket temperatures (K)
inline constexpr int PressureAtTemperature = 1;  // A is a temperature (K), the bracket pressures (MPa)
}  // namespace LvBrancheMode
std::array<double, 2> LV_LiquidBranche(int mode, double x, double A, double lo, double hi, int strict);
std::array<double, 2> LV_VapourBranche(int mode, double x, double A, double lo, double hi, int strict);
// The tolerance pair to which LV_VapourBranche searches for x at A in `mode`.
BrentTolerance LV_VapourBrancheTolerance(int mode, double x, double A);


// The bracket (MPa) of a bubble pressure at T (K) on the liquid limb: from the SLV curve (above the
// triple point of NaCl, the boiling curve of liquid NaCl) to the vapour pressure of water
// (WaterBoilingPoint) below its critical point, else to the critical pressure of the mixture. From
// 646.672 K up to the critical point of water (647.126 K) that vapour pressure lies above the
// critical pressure of the mixture, where the liquid limb ends.
Interval bubblePressureInterval(double T);

// Pressures (MPa) between which the liquid limb of the liquid-vapour surface exists at T (K): the
// bubblePressureInterval, from the SLV curve (the boiling curve of liquid NaCl above its triple
// point) up to the boiling pressure of water below its critical point, the critical pressure of the
// mixture from there on, and never above the critical pressure. Both ends belong to the limb.
Interval liquidLimbBounds(double T);

// The bubble pressure (MPa) of x at T (K) that a pressure search of the liquid limb answered as P,
// closed in on to its last bits. The standard search of LV_LiquidBranche stops up to 6e-7 of the
// pressure plus 5e-9 MPa off the crossing, which below some 0.01 MPa is wrong from the sixth
// significant digit: the limb's root is closed in on in a bracket around P, within the limb's
// bounds (liquidLimbBounds), across which the limb passes x, so that the limb's composition at the
// closed pressure and at a unit of its last digit either side brackets x. Where no such bracket lies
// within a few times the search's tolerance, the nearest root beside P (P stopped between a turn of
// the limb and its root), else an end of the limb within that reach whose liquid is nearer x (x
// lies beyond it), else P itself: an answer at a turn or an end of the limb, a failed search (0)
// and pure liquid NaCl (x 1), which boils on its own curve, stand.
double LV_ClosedBubblePressure(double x, double T, double P);

// Pressure (MPa) at which a one-phase mixture of composition x at T has the molar volume V
// (cm3/mol), searched in [P_lo, P_hi] without a sign test. Result: {pressure, pass count}, zeros
// when the search does not stop.
std::array<double, 2> Pressure_H2O_NaCl(double T, double V, double x, double P_lo, double P_hi);

// The same search, judged: isRoot says whether the mixture has the volume V at a pressure within the
// search's tolerance of the one returned, the change of sign being continuous (no jump of the volume,
// no edge of a region where it has none). Pressure and passes are those of Pressure_H2O_NaCl.
struct MixturePressure {
    double pressure = 0.0;  // MPa, 0 when the search does not stop
    int passes = 0;
    bool isRoot = false;
};
MixturePressure MixturePressureSearch(double T, double V, double x, double P_lo, double P_hi);
// A pressure in [P_lo, P_hi] at which the mixture has the volume V, sought over the whole interval
// where the volume exists; the lowest such root. isRoot is false (and the pressure 0) without one.
MixturePressure MixturePressureRoot(double T, double V, double x, double P_lo, double P_hi);
// The molar volume at (T, P) of the one fluid of composition x that the searches above take when
// they seek the volume V: liquid-like or vapour-like by V against the critical volume of x.
double OneFluidVolume(double T, double P, double x, double V);

// ---- Dilute-vapour limits, tabulated maxima and the phase field ----

// End curves of the dew-point isopleths of dilute vapour (x up to 3.29e-4): the low-temperature
// end (minimum) and the high-temperature end (maximum) of the isopleth of vapour composition x.
// First argument of Dew_minimumP and Dew_maximumP: what the value is.
namespace DewEndArgument {
inline constexpr int Composition = 0;  // value is the vapour mole fraction x
inline constexpr int Temperature = 1;  // value is the temperature in K at which the end lies
}  // namespace DewEndArgument

// The composition at which the two end curves of the isopleths meet.
inline constexpr double kDewIsoplethEndsMeet = 3.29e-4;
double Dew_minimumT(double x);                    // K; 0 unless 1e-24 <= x <= 3.29e-4
double Dew_maximumT(double x);                    // K; 0 unless 0 <= x <= 3.29e-4
double Dew_minimumP(int argument, double value);  // MPa; 0 outside its range
double Dew_maximumP(int argument, double value);  // MPa; 0 outside its range

// Tabulated loci of the temperature maxima of the dew curves (Dew_MAX, x from 1.87e-5, continued
// beyond x = 0.2) and of the halite vapourus curves (Sub_MAX, x up to 1.87e-5, continued below
// x = 1e-28), read by linear interpolation in logarithmic coordinates.
// The composition at which the two loci meet: the first of the Dew_MAX table, the last of Sub_MAX.
inline constexpr double kMaxCurvesMeet = 1.87e-5;
namespace MaxCurveLookup {
inline constexpr int CompositionToTemperature = 0;  // x -> T in K
inline constexpr int CompositionToPressure = 1;     // x -> P in MPa
inline constexpr int TemperatureToPressure = 2;     // T in K -> P in MPa
inline constexpr int TemperatureToComposition = 3;  // T in K -> x
}  // namespace MaxCurveLookup

double Dew_MAX(int lookup, double value);
double Sub_MAX(int lookup, double value);

// Dew-pressure region of a vapour of composition x at T: which pressure intervals (slots 0 to 3)
// each bracket one dew pressure. Tc is the critical temperature of x (K); s0, s1, s2 the SLV
// temperatures at which the vapour has composition x (slots of SLV_TemperatureX(0, x), absent 0).
namespace DewRegion {
inline constexpr int SvTemperatureWindow = -1;  // between the first two SLV temperatures: no dew point
inline constexpr int NoRegion = 0;              // no region; codes 1 to 9 select the intervals
}  // namespace DewRegion

using DewPressures = std::array<double, 4>;  // MPa, dew pressure by interval slot, 0 where none

int Dew_Region(double T, double x, double Tc, double s0, double s1, double s2);
DewPressures Dew_Pressures(double T, double x, int region);

// Pressures at which a vapour of composition x at T is saturated with halite (halite vapourus).
// The band rules choose a count (0, 1 or 2) and the upper ends of the brackets; the lowest bracket
// starts at the pressure floor 0.000612 MPa, lowered by the floor retry while nothing is found.
// Every pressure returned is a root of the vapour limb inside its bracket to `digits` significant
// digits, those to which the caller shows it (where the search in P ends elsewhere, the bracket is
// searched again in ln P, down to the smallest normal double); 0 where the bracket holds none.
struct VapourusBrackets {
    int count = 0;             // number of pressures sought
    double firstUpper = 0.0;   // MPa, upper end of the first of two brackets (Pa)
    double lastUpper = 0.0;    // MPa, upper end of the single bracket or of the second of two (Pb)
};
using VapourusPressures = std::array<double, 2>;  // MPa, [lower, upper]; 0 where none

VapourusBrackets Vapourus_Brackets(double T, double x, double s0, double s1, double s2);
// The single vapourus pressure of a bracket [0.000612 MPa, upper], the floor divided by 1e6, 1e24,
// 1e48 while none is found. Where the floor lies above upper its search covers [upper, floor], so
// the pressure may lie there too (below the SLV pressure at T).
double Pressure_Floor_Retry(double T, double x, double upper, int digits);
// The lower of two vapourus pressures, below the vapourus maximum upper: as the floor retry, with
// the floors that do not lie below upper skipped.
double Vapourus_LowerPressure(double T, double x, double upper, int digits);
// The vapourus pressure in [lo, hi] (MPa); 0 where lo is not below hi.
double Vapourus_Pressure(double T, double x, double lo, double hi, int digits);
// The pressures of the phase-field classification: with two brackets, a second pressure not found
// in [Pa, Pb] is sought once more in [(0.000612 MPa + Pb) / 2, Pb].
VapourusPressures Vapourus_Pressures(double T, double x, double s0, double s1, double s2, int digits);

// Stable phase field of a mixture of bulk composition x at T (K) and P (MPa).
namespace PhaseField {
inline constexpr int VapourField = 0;  // also the answer for invalid input
inline constexpr int LiquidField = 1;
inline constexpr int LiquidVapourField = 2;
inline constexpr int VapourSolidField = 3;
inline constexpr int SolidLiquidField = 4;
}  // namespace PhaseField

// The input range of Field_Definition, all bounds excluded: above kSlvLowestTemperature, a
// composition between kFieldLowestComposition and pure NaCl, a positive pressure. The lower bound of
// the composition is the vapour of the SLV curve at its lower end, as rounded to five digits. The
// vapourus pressures that bound the vapour + halite field are roots to `digits` significant digits,
// those to which the caller shows a pressure (Vapourus_Pressures).
inline constexpr double kFieldLowestComposition = 1.4387e-25;
int Field_Definition(double T, double P, double x, int digits);
