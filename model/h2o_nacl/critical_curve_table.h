// Coefficients of the critical curve of H2O-NaCl after Driesner and Heinrich (2007), Geochim.
// Cosmochim. Acta 71, 4880, in the form critical_curve.cpp evaluates them. Internal to the model.
#pragma once

#include <array>

namespace CriticalCurveTable {

// A term c (dT)^a of the critical pressure, in bar; dT is the distance in K from the anchor.
struct PressureTerm {
    double exponent, c;
};

// Hypothetical extension below the critical point of water, dT = 647.126 - T: c_1 ... c_7.
inline constexpr std::array<PressureTerm, 7> kPressureBelowWater{{
    {1, -2.36},  // c_1
    {1.5, 0.128534},  // c_2
    {2, -0.023707},  // c_3
    {2.5, 0.00320089},  // c_4
    {3, -0.000138917},  // c_5
    {4, 1.02789e-07},  // c_6
    {5, -4.8376e-11},  // c_7
}};

// From the critical point of water to 500 °C, dT = T - 647.126: c_8 ... c_11.
inline constexpr std::array<PressureTerm, 4> kPressureTo500C{{
    {1, 2.36},  // c_8
    {2, -0.0131417},  // c_9
    {2.5, 0.00298491},  // c_10
    {3, -0.000130114},  // c_11
}};

// Quadratic coefficient above 500 °C, c_14 (bar/K^2); c_12 and c_13 join the range below.
inline constexpr double kPressureAbove500CQuadratic = -0.000488336;

// Critical composition (mole fraction NaCl), integer powers of dT:
// d_1 ... d_7 up to 600 °C with dT = T - 647.126 (powers 1 to 7) ...
inline constexpr std::array<double, 7> kCompositionTo600C{
    8e-05,  // d_1
    1e-05,  // d_2
    -1.37125e-07,  // d_3
    9.46822e-10,  // d_4
    -3.50549e-12,  // d_5
    6.57369e-15,  // d_6
    -4.89423e-18,  // d_7
};
// ... and d_8 ... d_11 above 600 °C with dT = T - 873.15 (powers 0 to 3).
inline constexpr std::array<double, 4> kCompositionAbove600C{
    0.0777761,  // d_8
    0.00027042,  // d_9
    -4.244821e-07,  // d_10
    2.580872e-10,  // d_11
};

}  // namespace CriticalCurveTable
