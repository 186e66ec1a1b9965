// Scaled temperatures of H2O-NaCl mixtures: T. Driesner (2007), The system H2O-NaCl. Part II:
// Correlations for molar volume, enthalpy, and isobaric heat capacity from 0 to 1000 °C, 1 to
// 5000 bar, and 0 to 1 X_NaCl, Geochim. Cosmochim. Acta 71, 4902-4919.
//
// A mixture of mole fraction x at T and P has the molar volume of pure water at Tv and P, and the
// enthalpy of pure water at Th and P. Both scalings are linear in t (°C) with coefficients that
// depend on x and on P (bar); Tv adds a term D that is exponential in t. The coefficients at x = 0
// are built so that pure water keeps its own temperature, and at x = 1 they reach the pure-NaCl
// functions n_1(x=1), n_2(x=1), q_1(x=1) and q_2(x=1).
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"

double Temperature_Modified(double T, double P, double x)
{
    if (!(T > 0.0) || !(P > 0.0)) return 0.0;
    const double t = T - kCelsiusZero;  // °C
    const double p = 10.0 * P;    // bar
    const double sqrtP = std::sqrt(p);

    const double n11 = -54.2958 - 45.7623 * std::exp(-0.000944785 * p);
    const double n21 = -2.6142 - 0.000239092 * p;
    const double n22 = 0.0356828 + 4.37235e-06 * p + 2.0566e-09 * p * p;
    const double n1NaCl = 330.47 + 0.942876 * sqrtP + 0.0817193 * p - 2.47556e-08 * p * p + 3.45052e-10 * p * p * p;
    const double n2NaCl =
        -0.0370751 + 0.00237723 * sqrtP + 5.42049e-05 * p + 5.84709e-09 * p * p - 5.99373e-13 * p * p * p;
    const double n10 = n1NaCl;
    const double n12 = -n11 - n10;
    const double n20 = 1.0 - n21 * std::sqrt(n22);
    const double n23 = n2NaCl - n20 - n21 * std::sqrt(1.0 + n22);

    const double n300 = 7606640.0 / ((p + 472.051) * (p + 472.051));
    const double n301 = -50.0 - 86.1446 * std::exp(-0.000621128 * p);
    const double n302 = 294.318 * std::exp(-0.00566735 * p);
    const double n310 = -0.0732761 * std::exp(-0.0023772 * p) - 5.2948e-05 * p;
    const double n311 = -47.2747 + 24.3653 * std::exp(-0.00125533 * p);
    const double n312 = -0.278529 - 0.00081381 * p;

    const double water = 1.0 - x;
    const double n1 = n10 + n11 * water + n12 * water * water;
    const double n2 = n20 + n21 * std::sqrt(x + n22) + n23 * x;
    const double n30 = n300 * (std::exp(n301 * x) - 1.0) + n302 * x;
    const double n31 = n310 * std::exp(n311 * x) + n312 * x;
    const double D = n30 * std::exp(n31 * t);
    return n1 + n2 * t + D + kCelsiusZero;
}

std::array<double, 2> Temperature_Enthalpy(double T, double P, double x)
{
    const double t = T - kCelsiusZero;  // °C
    const double p = 10.0 * P;    // bar

    const double q11 = -32.1724 + 0.0621255 * p;
    const double q21 = -1.69513 - 0.000452781 * p - 6.04279e-08 * p * p;
    const double q22 = 0.0612567 + 1.88082e-05 * p;
    const double q1NaCl = 47.9048 - 0.00936994 * p + 6.51059e-06 * p * p;
    const double q2NaCl = 0.241022 + 3.45087e-05 * p - 4.28356e-09 * p * p;
    const double q10 = q1NaCl;
    const double q12 = -q10 - q11;
    const double q20 = 1.0 - q21 * std::sqrt(q22);
    const double q23 = q2NaCl - q20 - q21 * std::sqrt(1.0 + q22);

    const double water = 1.0 - x;
    const double q1 = q10 + q11 * water + q12 * water * water;
    const double q2 = q20 + q21 * std::sqrt(x + q22) + q23 * x;
    return {q1 + q2 * t + kCelsiusZero, q2};
}
