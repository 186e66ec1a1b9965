// Properties of water from the Helmholtz function of L. Haar, J. S. Gallagher and G. S. Kell (1984),
// NBS/NRC Steam Tables, Hemisphere, Washington: enthalpy, isochoric and isobaric heat
// capacities and fugacity at a temperature and molar volume, as sums of the base, residual and
// ideal-gas parts.
#include <cmath>

#include "model/water/water.h"

namespace {
constexpr double kR = 8.31441;  // gas constant, J/(mol K), in the compressibility factor
}  // namespace

double Haar_Enthalpy(double T, double V)
{
    if (!(T > 0.0 && V > 0.0)) return 0.0;
    // Base and residual parts each carry their own P V, so the sum is U + P V with the full pressure.
    return Haar_Base(HaarQuantity::Enthalpy, T, V) + Haar_Residual(HaarQuantity::Enthalpy, T, V) +
           Haar_Ideal(HaarQuantity::Enthalpy, T);
}

double Haar_Cv(double T, double V)
{
    if (!(T > 0.0 && V > 0.0)) return 0.0;
    return Haar_Base(HaarQuantity::Cv, T, V) + Haar_Residual(HaarQuantity::Cv, T, V) + Haar_Ideal(HaarQuantity::Cv, T);
}

double Haar_Cp(double T, double V)
{
    if (!(T > 0.0 && V > 0.0)) return 0.0;
    const double cv = Haar_Cv(T, V);
    // Cp = Cv + T V^2 (dP/dT)_V^2 / (dP/dc)_T with c = 1/V the molar density.
    const double d = Haar_Base(HaarQuantity::PressureDensitySlope, T, V) +
                     Haar_Residual(HaarQuantity::PressureDensitySlope, T, V);
    const double t = Haar_Base(HaarQuantity::PressureTemperatureSlope, T, V) +
                     Haar_Residual(HaarQuantity::PressureTemperatureSlope, T, V);
    if (d != 0.0 && !std::isnan(d)) return cv + T * V * V * t * t / d;
    return 0.0;
}

double Haar_Fugacity(double T, double P, double V)
{
    double lnPhi = 0.0;  // logarithm of the fugacity coefficient
    if (T > 0.0 && V > 0.0 && P > 0.0) {
        const double Z = P * V / (kR * T);
        lnPhi = Z - 1.0 - std::log(Z) + Haar_Base(HaarQuantity::ReducedHelmholtz, T, V) +
                Haar_Residual(HaarQuantity::ReducedHelmholtz, T, V);
    }
    if (std::fabs(lnPhi) < 227.0) return P * std::exp(lnPhi);
    return 0.0;
}
