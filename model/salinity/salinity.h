// Salinity of H2O-NaCl fluids from the dissolution temperature of ice or hydrohalite, by eight
// published equations, and the dissolution temperature of a given salinity.
// Conventions as in model/water/water.h; salinity in mass percent NaCl.
//
// The equations of the ternary systems NaCl-KCl-H2O and NaCl-CaCl2-H2O take f, the mass fraction of
// NaCl among the dissolved salts (1 for pure NaCl), and return the mass percent of all salt, except
// Mass_Naden96, which returns that of NaCl alone. Unguarded formulas are evaluated for any input, so
// outside the range they were fitted for they may give negative values or values above 100.
#pragma once

// Eutectic of H2O-NaCl, where ice, hydrohalite, liquid and vapour coexist: -21.2 degrees Celsius (K).
// Below it no ice or hydrohalite melts in stable equilibrium; a dissolution temperature there is
// metastable and its salinity extrapolates the equations beyond the range they describe.
inline constexpr double kEutecticTemperature = 251.95;

// The dissolving solid: the type argument of the salinity equations.
namespace DissolvingPhase {
inline constexpr int Ice = 1;
inline constexpr int Hydrohalite = 2;
}  // namespace DissolvingPhase

// The published equation, in the row order of the low-temperature salinity window.
namespace FreezingEquation {
inline constexpr int Potter78 = 0;      // Potter et al. (1978)
inline constexpr int Hall87 = 1;        // Hall, Sterner and Bodnar (1988)
inline constexpr int Sterner88 = 2;     // Sterner et al. (1988)
inline constexpr int Oakes90 = 3;       // Oakes et al. (1990)
inline constexpr int Bodnar93 = 4;      // Bodnar (1993)
inline constexpr int Naden96 = 5;       // Naden (1996)
inline constexpr int Steele2011 = 6;    // Steele-MacInnes et al. (2011)
inline constexpr int Quellmar2012 = 7;  // Quellmar (2012)
inline constexpr int Count = 8;
}  // namespace FreezingEquation

// ---- Salinity (mass percent) from the dissolution temperature T (K) ----

// Ice, H2O-NaCl, Potter et al. (1978): 0 unless T < 273.15; no lower bound.
double Mass_Potter78(double T);
// Ice, NaCl-KCl-H2O, Hall, Sterner and Bodnar (1988): the real root of their cubic in the salinity;
// 0 unless T > 0 and 0 <= f <= 1, and 0 at 273.15 K. Above 273.15 K the result is negative.
double Mass_Hall87(double T, double f);
// Hydrohalite (type 2), NaCl-KCl-H2O, Sterner et al. (1988); no guard. Other types give 0.
double Mass_Sterner88(int type, double T, double f);
// Ice, NaCl-CaCl2-H2O, Oakes et al. (1990): 0 unless T < 273.15; just below it tends to 0.000793.
double Mass_Oakes90(double T, double f);
// Ice, H2O-NaCl, Bodnar (1993): 0 unless T < 273.15; no lower bound.
double Mass_Bodnar93(double T);
// Ice (type 1) and hydrohalite (type 2), NaCl-CaCl2-H2O, Naden (1996): mass percent of NaCl alone;
// no guard. Other types give 0.
double Mass_Naden96(int type, double T, double f);
// Ice (type 1) and hydrohalite (type 2), H2O-NaCl-CaCl2, Steele-MacInnes et al. (2011), with the
// molar masses of that paper; no guard on T. Type 2 gives 0 for f = 0; other types give 0.
double Mass_Steele2011(int type, double T, double f);
// Hydrohalite (type 2), H2O-NaCl, Quellmar (2012); f is not used; no guard. Other types give 100.
double Mass_Quellmar2012(int type, double T, double f);

// ---- Dissolution temperature (K) from the salinity ----

// Temperature at which the last crystal of the DissolvingPhase dissolves in a liquid of W1 mass percent
// NaCl and W2 mass percent of the equation's second salt, by the FreezingEquation eq: closed forms
// (Potter, and Hall for the ice of codes 1, 2 and 7), the cubic of Bodnar (1993), or a Brent search
// that inverts the equation's salinity function over a fixed temperature bracket. 0 where there is no
// result: an equation without a form for the phase, a salinity that is not positive, a search that
// fails or ends on or outside its bracket. strict == 1 requires a change of sign between the bracket
// ends; otherwise a bracket without one still gives the point the search converges on, but only where
// a root lies within the search's tolerance of that point. The closed forms fall to 0 K and
// below at very high salinities and return such values unchanged.
double Freezing_Point_Depression(int eq, int phase, double W1, double W2, int strict);
