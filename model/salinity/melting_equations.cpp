// Salinity of the liquid left when the last ice or hydrohalite dissolves in the presence of vapour,
// by eight purely empirical fits:
//   Potter R.W. II, Clynne M.A. and Brown D.L. (1978), Freezing point depression of aqueous sodium
//     chloride solutions. Economic Geology 73, 284-285.
//   Hall D.L., Sterner S.M. and Bodnar R.J. (1988), Freezing point depression of NaCl-KCl-H2O
//     solutions. Economic Geology 83, 197-202.
//   Sterner S.M., Hall D.L. and Bodnar R.J. (1988), Synthetic fluid inclusions. V. Solubility relations
//     in the system NaCl-KCl-H2O under vapor-saturated conditions. Geochim. Cosmochim. Acta 52, 989-1005.
//   Oakes C.S., Bodnar R.J. and Simonson J.M. (1990), The system NaCl-CaCl2-H2O: I. The ice liquidus at
//     1 atm total pressure. Geochim. Cosmochim. Acta 54, 603-610.
//   Bodnar R.J. (1993), Revised equation and table for determining the freezing point depression of
//     H2O-NaCl solutions. Geochim. Cosmochim. Acta 57, 683-684.
//   Naden J. (1996), CalcicBrine: a Microsoft Excel 5.0 add-in for calculating salinities from
//     microthermometric data in the system NaCl-CaCl2-H2O. PACROFI VI, Madison, 97-98.
//   Steele-MacInnes M., Bodnar R.J. and Naden J. (2011), Numerical model to determine the composition
//     of H2O-NaCl-CaCl2 fluid inclusions based on microthermometric and microanalytical data.
//     Geochim. Cosmochim. Acta 75, 21-40.
//   Quellmar (2012), the hydrohalite-liquid-vapour curve of H2O-NaCl.
// Coefficients are kept digit for digit as stored; each power is taken with the power function, term by
// term in the order of the published polynomial.
#include <array>
#include <cmath>

#include "model/salinity/largest_real_root.h"
#include "model/salinity/salinity.h"
#include "model/water/water.h"

namespace {

// Oakes et al. (1990), ice liquidus of NaCl-CaCl2-H2O: W = sum A_i d^i + f sum B_i d^i + f^2 sum C_i d^i,
// d = t/10 with t in degrees Celsius.
constexpr std::array<double, 7> kOakesA{0.000793,    -23.60559803, -14.28248382, -6.28485097,
                                        -1.63493939, -0.22344814,  -0.0123308};  // i = 0..6
constexpr std::array<double, 4> kOakesB{5.93722121, 8.52707977, 3.58341351, 0.50474224};  // i = 1..4
constexpr std::array<double, 5> kOakesC{1.46447853, 1.42997903, 0, -0.34061248, -0.08075286};  // i = 2..6

// Steele-MacInnes et al. (2011), ice in H2O-NaCl-CaCl2, in t (degrees Celsius) and f.
struct IceTerm { int tPower, fPower; double k; };
constexpr std::array<IceTerm, 10> kSteeleIce{{
    {0, 0, 0.46685},
    {1, 0, -2.0508125},
    {2, 0, -0.08997493},
    {3, 0, -0.0025468641},
    {4, 0, -3.7319837e-05},
    {5, 0, -2.1478861e-07},
    {0, 1, -1.138304},
    {0, 2, 0.269882},
    {2, 1, 0.0068878422},
    {5, 1, 1.37774273e-08}}};

// Molar masses of Steele-MacInnes et al. (2011), g/mol.
constexpr double kSteeleH2O = 18.01528, kSteeleNaCl = 58.44277, kSteeleCaCl2 = 110.984;

}  // namespace

double Mass_Potter78(double T)
{
    if (!(T < kCelsiusZero)) return 0.0;  // salt only lowers the melting point of ice (NaN fails too)
    const double theta = kCelsiusZero - T;
    return 1.76958 * theta - 0.042384 * std::pow(theta, 2) + 0.00052778 * std::pow(theta, 3);
}

double Mass_Bodnar93(double T)
{
    if (!(T < kCelsiusZero)) return 0.0;
    const double theta = kCelsiusZero - T;
    return 1.78 * theta - 0.0442 * std::pow(theta, 2) + 0.000557 * std::pow(theta, 3);
}

double Mass_Hall87(double T, double f)
{
    if (!(T > 0.0 && f >= 0.0 && f <= 1.0)) return 0.0;
    // The total salinity W solves c W^3 + b W = theta, solved as the monic cubic W^3 + (b/c) W - theta/c.
    const double theta = kCelsiusZero - T;
    const double b = 0.4597 + 0.144 * f;
    const double c = 0.0002227 + 0.0001999 * f + 4.633e-05 * std::pow(f, 2) + 0.0001123 * std::pow(f, 3);
    // At theta = 0 (T = 273.15 K) the real root, and so the salinity, is 0.
    return largestRealRoot(Cubic_Equation(0.0, b / c, -theta / c));
}

double Mass_Sterner88(int type, double T, double f)
{
    if (type != DissolvingPhase::Hydrohalite) return 0.0;
    const double a = (T - kCelsiusZero) / 100.0;
    return 40.36947594 + 14.80771966 * a - 14.08238722 * f;
}

double Mass_Oakes90(double T, double f)
{
    if (!(T < kCelsiusZero)) return 0.0;
    const double d = (T - kCelsiusZero) / 10.0;
    double sumA = 0.0, sumB = 0.0, sumC = 0.0;
    for (int i = 0; i <= 6; ++i) sumA += kOakesA[i] * std::pow(d, i);
    for (int i = 1; i <= 4; ++i) sumB += kOakesB[i - 1] * std::pow(d, i);
    for (int i = 2; i <= 6; ++i) sumC += kOakesC[i - 2] * std::pow(d, i);
    return sumA + f * sumB + std::pow(f, 2) * sumC;
}

double Mass_Naden96(int type, double T, double f)
{
    const double h = (T - kCelsiusZero) / 100.0;
    double S;  // total salinity, NaCl + CaCl2
    if (type == DissolvingPhase::Ice) {
        S = 0.46685 - 205.08125 * h - 1.138304 * f - 899.7493 * std::pow(h, 2) + 0.269882 * std::pow(f, 2)
            + 68.878422 * f * std::pow(h, 2) - 2546.8641 * std::pow(h, 3) - 3731.9837 * std::pow(h, 4)
            - 2147.8861 * std::pow(h, 5) + 137.774293 * f * std::pow(h, 5);
    } else if (type == DissolvingPhase::Hydrohalite) {
        S = 38.666842 + 8.967907 * h - 62.595465 * f + 118.886866 * std::pow(f, 2) - 68.657555 * std::pow(f, 3)
            + 4.59532 * h * f;
    } else {
        return 0.0;
    }
    return S * f;  // the NaCl share of the total
}

double Mass_Steele2011(int type, double T, double f)
{
    const double t = T - kCelsiusZero;
    const double tau = t + 52.0;
    if (type == DissolvingPhase::Ice) {
        double sum = 0.0;
        for (const auto& term : kSteeleIce) sum += term.k * (std::pow(f, term.fPower) * std::pow(t, term.tPower));
        return sum - 0.185 * std::exp(-tau);
    }
    if (type != DissolvingPhase::Hydrohalite) return 0.0;
    // Mole fraction of NaCl among the salts, then X, the mole fraction of all salt in the liquid.
    const double y = (f / kSteeleNaCl) / (f / kSteeleNaCl + (1.0 - f) / kSteeleCaCl2);
    if (!(y > 0.0)) return 0.0;
    const double X = 0.06039097042 - 2.9678e-05 * tau + 7.0463278e-06 * std::pow(tau, 2) + 0.001237133 / y
                     - 0.001290978 * std::pow(y, 2) - 0.005219129 * std::pow(y, 3)
                     - 3.178747e-06 * y * std::pow(tau, 2) - 1.408898e-07 * y * std::pow(tau, 3)
                     + 0.0010353807 * std::pow(y, 2) * tau;
    const double salts = kSteeleNaCl * X * y + kSteeleCaCl2 * X * (1.0 - y);
    return 100.0 * salts / (salts + kSteeleH2O * (1.0 - X * y - X * (1.0 - y)));
}

double Mass_Quellmar2012(int type, double T, double /*f*/)
{
    if (type != DissolvingPhase::Hydrohalite) return 100.0;
    const double t = T - kCelsiusZero;
    // Amount percent of H2O in the hydrohalite-saturated liquid; the stored coefficients are kept as they
    // are, a few units in the last place away from the doubles nearest to -0.04803 and 0.000784.
    const double X = 90.1208 + (-0.04802999999999996) * t + 0.0007839999999999982 * std::pow(t, 2);
    return 100.0 * (100.0 - X) * MolarMassNaCl / (X * MolarMassH2O + (100.0 - X) * MolarMassNaCl);
}
