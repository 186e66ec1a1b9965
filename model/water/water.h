// Pure water: the equation of state of Haar, Gallagher and Kell (1984), NBS/NRC Steam Tables,
// the saturation equations of Wagner and Pruss (1993), J. Phys. Chem. Ref. Data 22, 783,
// the molar-volume and equal-fugacity solvers, and the root searches the whole model shares.
//
// Model conventions (all model headers): temperature in K, pressure in MPa, molar volume in
// cm3/mol, composition as mole fraction of NaCl. Functions are plain functions of their
// arguments; they keep no state and report "no result" as 0 or an array of zeros. A result with
// several slots is a std::array<double, N>; selectors are int constants in a namespace named after
// the selector.
#pragma once

#include <array>

#include "model/numerics/root_search.h"

// Selector of the water volume and saturation functions. The functions that take it as an int
// accept FluidPhase::Liquid as a number; a function that takes FluidPhase::Selector refuses a
// number or another selector in its place.
struct FluidPhase {
    enum Selector : int { Vapour = 0, Liquid = 1 };
};

// 0 degrees Celsius, K: a temperature in degrees Celsius is T - kCelsiusZero.
inline constexpr double kCelsiusZero = 273.15;

// Room temperature, 20 degrees Celsius (K): the microthermometry window sees the liquid volume
// fraction there after ice or hydrohalite melting, and the isochore window names the inclusion's
// assemblage there.
inline constexpr double kRoomTemperature = 293.15;

// Gas constant of the model, MPa cm3/(mol K) (equally J/(mol K)): an ideal gas has P V = R T.
inline constexpr double kGasConstant = 8.31441;

// Triple point of water, K: the lower end of the saturation curve and of the H2O-NaCl correlations.
inline constexpr double kWaterTriplePoint = 273.16;

// Molar mass of water, g/mol, used for densities and mass percent throughout the model.
inline constexpr double MolarMassH2O = 18.015;
// Molar mass of NaCl, g/mol, used for mass percent and densities of mixtures everywhere.
inline constexpr double MolarMassNaCl = 58.443;

// Critical point of the equation of state of Haar, Gallagher and Kell (1984): K, MPa, cm3/mol.
inline constexpr double kHaarCriticalTemperature = 647.126;
inline constexpr double kHaarCriticalPressure = 22.054915;
inline constexpr double kHaarCriticalVolume = 55.9669452297369;

// Enthalpy of the equation of state at liquid water's triple point, J/mol: displayed water enthalpies
// are Haar_Enthalpy minus this offset, so that the triple-point liquid has enthalpy zero.
inline constexpr double kEnthalpyReferenceOffset = -35988.5747981403;

// ---- Helmholtz function of Haar, Gallagher and Kell (1984) ----

// Quantity returned by a part of the Helmholtz function; any other value gives 0.
namespace HaarQuantity {
inline constexpr int Pressure = 0;             // MPa
inline constexpr int ReducedHelmholtz = 1;     // A/(RT) without its ideal-gas terms, for the fugacity
inline constexpr int Helmholtz = 2;            // J/mol
inline constexpr int Entropy = 3;              // J/(mol K)
inline constexpr int InternalEnergy = 4;       // J/mol
inline constexpr int Enthalpy = 5;             // J/mol
inline constexpr int Gibbs = 6;                // J/mol
inline constexpr int Cv = 7;                   // J/(mol K)
inline constexpr int PressureDensitySlope = 100;      // (dP/d molar density) at constant T, MPa cm3/mol
inline constexpr int PressureTemperatureSlope = 101;  // (dP/dT) at constant volume, MPa/K
}  // namespace HaarQuantity

// The three parts A = A_base + A_residual + A_ideal, each at T (K) and molar volume V (cm3/mol).
// Outside its guards (V <= 0; for the base part T/647.073 outside (0.31, 8.26)) a part gives 0.
double Haar_Base(int quantity, double T, double V);
double Haar_Residual(int quantity, double T, double V);
double Haar_Ideal(int quantity, double T);

// ---- Properties at a temperature (K) and molar volume (cm3/mol); 0 when T or V is not positive ----

double Haar_Pressure(double T, double V);                // MPa
double Haar_Enthalpy(double T, double V);                // J/mol, zero of the Helmholtz function
double Haar_Cv(double T, double V);                      // J/(mol K)
double Haar_Cp(double T, double V);                      // J/(mol K)
double Haar_Fugacity(double T, double P, double V);      // MPa; P itself when T, P or V is not positive

// ---- Saturation curve of Wagner and Pruss (1993) (critical point 647.096 K, 22.064 MPa) ----

// Critical point of the saturation curve of Wagner and Pruss (1993), where its liquid and vapour
// curves end: 0.03 K below the critical point of the equation of state.
inline constexpr double kSaturationCriticalTemperature = 647.096;  // K
inline constexpr double kSaturationCriticalPressure = 22.064;      // MPa

double SaturationP(double T);                // MPa; 0 below 273.16 K
double SaturationV(int phase, double T);     // cm3/mol of FluidPhase; 0 outside [273.16, 647.096] K

// Argument kind of SaturationT.
namespace SaturationInput {
inline constexpr int Pressure = 1;  // value in MPa
inline constexpr int Volume = 2;    // value a saturated molar volume in cm3/mol
}  // namespace SaturationInput

// [T in K, pass count], zeros on failure.
std::array<double, 2> SaturationT(int sel, double value);

// ---- Cubic equation and Holloway volume ----

// Roots of x^3 + a2 x^2 + a1 x + a0 = 0: row 0 real parts, row 1 imaginary parts, one root per column.
// Three real roots stand in the order middle, smallest, largest; one real root stands in column 0.
using CubicRoots = std::array<std::array<double, 3>, 2>;
CubicRoots Cubic_Equation(double a2, double a1, double a0);

// Modified Redlich-Kwong molar volume of water (cm3/mol) at T (K) and P (MPa); 0 when none.
double Holloway_MolarVolume(int phase, double T, double P);

// ---- Molar volume of water at a temperature and pressure ----

// Molar volume (cm3/mol) of FluidPhase at T (K) and P (MPa); 0 when none is found. Always a stable
// root of the isotherm (the pressure falls as the volume grows): below the critical temperature the
// liquid is its smallest root and the vapour its largest, and where the isotherm has a single stable
// root at P, a phase whose search finds a volume has that one. Below 630 K a vapour compressed past
// its spinodal (the isotherm's stretch through the saturated vapour stays below P) has no volume.
// The volume is a root, its pressure P to the search's tolerance, or none: a vapour beyond 1.2e155
// cm3/mol, where the equation's pressure loses its digits (below about 2e-152 MPa at 273 K and
// 1.4e-151 MPa at 2000 K), has no volume.
double Haar_Volume_Phase(double T, double P, int phase);

// [V in cm3/mol, pass count] of Haar_Pressure(T, V) = P; zeros on failure.
std::array<double, 2> Haar_Volume_Brent(double T, double P, double V_lo, double V_hi, int strict);
// [V, pass count]; slot 0 is 0 on failure (slot 1 then 1001 after the pass limit, 1002 on divergence).
std::array<double, 2> Haar_Volume_Sectant(double T, double P, double V1, double V2);

// ---- Saturation by equal fugacity ----

// Slots of a saturation point; the pass count is -1 where the auxiliary equations replaced the search.
namespace SaturationPointSlot {
inline constexpr int Value = 0;  // saturation temperature (K) or pressure (MPa)
inline constexpr int LiquidVolume = 1;
inline constexpr int VapourVolume = 2;
inline constexpr int LiquidFugacity = 3;
inline constexpr int VapourFugacity = 4;
inline constexpr int Passes = 5;
}  // namespace SaturationPointSlot
using SaturationPoint = std::array<double, 6>;

// Saturation temperature at P (MPa) within [T_lo, T_hi] K, and pressure at T (K) within [P_lo, P_hi]
// MPa; zeros on failure. strict 1 requires a sign change between the bracket ends.
SaturationPoint Equal_Fugacity_Th(double P, double T_lo, double T_hi, int strict);
SaturationPoint Equal_Fugacity_Ph(double T, double P_lo, double P_hi, int strict);

// Above this temperature Equal_Fugacity_Ph and WaterBoilingPoint give the point of the auxiliary
// equations of Wagner and Pruss (1993) instead of the fugacity search.
inline constexpr double kAuxiliarySaturationTemperature = 638.15;  // K

// Boiling point of water of the equation of state at T (K): the pressure of equal fugacities,
// searched within 1 % of the auxiliary vapour pressure SaturationP(T), the upper end capped at the
// critical pressure of the equation of state; the auxiliary point above kAuxiliarySaturationTemperature.
SaturationPoint WaterBoilingPoint(double T);
