// Parts of the Helmholtz function of Haar, Gallagher and Kell (1984): guards, selector values, check
// values of each part, and the thermodynamic consistency of every derivative with the energy it
// differentiates.
#include <gtest/gtest.h>

#include <cmath>

#include "model/water/water.h"

namespace {

constexpr int kAllQuantities[] = {0, 1, 2, 3, 4, 5, 6, 7, 100, 101};

TEST(HelmholtzParts, GiveZeroForNonPositiveVolumeAndUnknownSelectors)
{
    for (const int q : kAllQuantities) {
        SCOPED_TRACE(testing::Message() << "quantity " << q);
        EXPECT_EQ(Haar_Base(q, 600.0, 0.0), 0.0);
        EXPECT_EQ(Haar_Base(q, 600.0, -5.0), 0.0);
        EXPECT_EQ(Haar_Residual(q, 600.0, 0.0), 0.0);
        EXPECT_EQ(Haar_Residual(q, 600.0, -5.0), 0.0);
        EXPECT_EQ(Haar_Residual(q, 0.0, 900.0), 0.0);
        EXPECT_EQ(Haar_Ideal(q, 0.0), 0.0);
    }
    for (const int q : {8, 99, -1, 102}) {
        SCOPED_TRACE(testing::Message() << "quantity " << q);
        EXPECT_EQ(Haar_Base(q, 600.0, 900.0), 0.0);
        EXPECT_EQ(Haar_Residual(q, 600.0, 900.0), 0.0);
        EXPECT_EQ(Haar_Ideal(q, 600.0), 0.0);
    }
}

TEST(HelmholtzParts, BasePartVanishesOutsideItsTemperatureWindowWhileTheOthersRemain)
{
    // tau = T/647.073 must lie strictly inside (0.31, 8.26).
    for (const double T : {150.0, 0.31 * 647.073, 8.26 * 647.073, 6000.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        for (const int q : kAllQuantities) EXPECT_EQ(Haar_Base(q, T, 18.1), 0.0);
        EXPECT_NE(Haar_Residual(HaarQuantity::Pressure, T, 18.1), 0.0);
        EXPECT_NE(Haar_Ideal(HaarQuantity::Cv, T), 0.0);
    }
    EXPECT_NE(Haar_Base(HaarQuantity::Pressure, 0.32 * 647.073, 18.1), 0.0);
    EXPECT_NE(Haar_Base(HaarQuantity::Pressure, 8.25 * 647.073, 18.1), 0.0);
}

TEST(HelmholtzParts, IdealPartCarriesNoPressureSoItsEnthalpyIsItsEnergy)
{
    for (const double T : {300.0, 600.0, 1500.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        for (const int q : {0, 1, 100, 101}) EXPECT_EQ(Haar_Ideal(q, T), 0.0);
        EXPECT_EQ(Haar_Ideal(HaarQuantity::Enthalpy, T), Haar_Ideal(HaarQuantity::InternalEnergy, T));
        EXPECT_EQ(Haar_Ideal(HaarQuantity::Gibbs, T), Haar_Ideal(HaarQuantity::Helmholtz, T));
    }
}

// Published check values of the parts, printed to three figures.
struct PartCheck {
    double T, V;
    int quantity;
    double base, residual, ideal;
};
constexpr PartCheck kPartChecks[] = {
    {600.0, 900.0, HaarQuantity::Pressure, 5.05, -0.14, 0.0},
    {600.0, 900.0, HaarQuantity::Cv, -8.09, 6.40, 36.3},
    {300.0, 18.1, HaarQuantity::Pressure, 11.8, -14.5, 0.0},
    {300.0, 18.1, HaarQuantity::Cv, -749.0, 790.0, 33.6},
};

TEST(HelmholtzParts, MatchTheirCheckValues)
{
    for (const auto& c : kPartChecks) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.V << " cm3/mol, quantity " << c.quantity);
        // Half a unit in the last printed figure.
        EXPECT_NEAR(Haar_Base(c.quantity, c.T, c.V), c.base, 0.005 * std::fabs(c.base) + 0.005);
        EXPECT_NEAR(Haar_Residual(c.quantity, c.T, c.V), c.residual, 0.005 * std::fabs(c.residual) + 0.005);
        EXPECT_NEAR(Haar_Ideal(c.quantity, c.T), c.ideal, 0.005 * std::fabs(c.ideal));
    }
}

// Pressure, Helmholtz energy and Cv of each part, evaluated independently in 40-digit arithmetic from
// the published coefficients of Haar, Gallagher and Kell (1984) (derivatives by high-precision numerical
// differentiation). The states reach every kind of term: a highly compressed liquid (the Gaussian term
// centred on 1.55 g/cm3), liquid under tension, the critical region of the narrow Gaussian terms, a
// vapour and a dense supercritical fluid. A wrong digit in a coefficient shows here long before it
// shows in a three-figure check value.
struct PreciseCheck {
    double T, V;
    double basePressure, residualPressure;
    double baseHelmholtz, residualHelmholtz, idealHelmholtz;
    double baseCv, residualCv, idealCv;
};
constexpr PreciseCheck kPreciseChecks[] = {
    {300.0, 15.0, 736.0408744145245, 16.45328418964277, 3515.447316466017, -8463.636884114867, -49207.87575722406,
     -779.0629390201662, 783.7539937757538, 33.59532351676156},
    {300.0, 18.1, 11.77380164824997, -14.4788361163969, 2598.181772707502, -8477.220410421812, -49207.87575722406,
     -749.3173904840753, 790.3170146748018, 33.59532351676156},
    {641.6, 56.0, 9.690033233978603, 10.90201490098584, 30720.18514137583, -367.4602104730979, -121604.5679958727,
     -1.458580390719382, -7.065731817365, 36.80467923173376},
    {600.0, 900.0, 5.052974110146061, -0.1367755923014576, 19520.13275927194, -118.6992088954209, -112348.8413472446,
     -8.091696239308652, 6.400480786808758, 36.32482443413576},
    {1500.0, 40.0, 382.6111218860055, 6.302980123425651, 101410.0355748129, 90.50417944019375, -330182.9847031234,
     -2.172036371914934, -0.5406886268242505, 47.09042252213516},
};

TEST(HelmholtzParts, AgreeWithAnIndependentHighPrecisionEvaluation)
{
    // The residual power terms reach 1e6 J/g and cancel to a few hundred, so a double-precision sum keeps
    // about nine significant figures of the smallest results; 1e-9 relative allows for that.
    auto near = [](double actual, double expected, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected) + 1e-12);
    };
    for (const auto& c : kPreciseChecks) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.V << " cm3/mol");
        near(Haar_Base(HaarQuantity::Pressure, c.T, c.V), c.basePressure, "base pressure");
        near(Haar_Residual(HaarQuantity::Pressure, c.T, c.V), c.residualPressure, "residual pressure");
        near(Haar_Base(HaarQuantity::Helmholtz, c.T, c.V), c.baseHelmholtz, "base Helmholtz energy");
        near(Haar_Residual(HaarQuantity::Helmholtz, c.T, c.V), c.residualHelmholtz, "residual Helmholtz energy");
        near(Haar_Ideal(HaarQuantity::Helmholtz, c.T), c.idealHelmholtz, "ideal Helmholtz energy");
        near(Haar_Base(HaarQuantity::Cv, c.T, c.V), c.baseCv, "base Cv");
        near(Haar_Residual(HaarQuantity::Cv, c.T, c.V), c.residualCv, "residual Cv");
        near(Haar_Ideal(HaarQuantity::Cv, c.T), c.idealCv, "ideal Cv");
    }
}

TEST(HelmholtzParts, ReducedHelmholtzEnergyLacksTheIdealGasDensityTerm)
{
    // Quantity 1 of the base part is f - ln(rho R_b T / P0) with f = A_base/(RT); of the residual part
    // A_residual/(RT).
    constexpr double R = 8.31441, Rb = 4.615270607826811, P0 = 1.01325;
    for (const double V : {18.1, 56.0, 900.0}) {
        const double T = 600.0, rho = 18.015 / V;
        SCOPED_TRACE(testing::Message() << "V = " << V);
        const double f = Haar_Base(HaarQuantity::Helmholtz, T, V) / (R * T);
        EXPECT_NEAR(Haar_Base(HaarQuantity::ReducedHelmholtz, T, V), f - std::log(rho * Rb * T / P0), 1e-12);
        EXPECT_NEAR(Haar_Residual(HaarQuantity::ReducedHelmholtz, T, V),
                    Haar_Residual(HaarQuantity::Helmholtz, T, V) / (R * T), 1e-12);
    }
}

// States across the surface: compressed liquid, liquid under tension, vapour, the critical region
// where the Gaussian terms act, and a dense supercritical fluid.
struct State {
    double T, V;
};
constexpr State kStates[] = {{300.0, 18.1}, {450.0, 19.0}, {600.0, 900.0}, {640.0, 56.3}, {647.2, 56.0}, {1000.0, 30.0}};

// Central differences with a relative step of 1e-5: truncation and the rounding of the Helmholtz sums
// keep them within 1e-5 of the analytic derivative; a wrong term or sign errs by far more.
constexpr double kStep = 1e-5, kDifferenceTolerance = 1e-5;

template <class F>
double dV(F f, double T, double V)
{
    const double h = kStep * V;
    return (f(T, V + h) - f(T, V - h)) / (2.0 * h);
}
template <class F>
double dT(F f, double T, double V)
{
    const double h = kStep * T;
    return (f(T + h, V) - f(T - h, V)) / (2.0 * h);
}

void expectRelativelyNear(double actual, double expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual, expected, kDifferenceTolerance * std::fabs(expected) + 1e-9);
}

TEST(HelmholtzParts, DerivativesAreThoseOfTheHelmholtzEnergy)
{
    using Part = double (*)(int, double, double);
    const Part parts[] = {&Haar_Base, &Haar_Residual};
    for (const auto& s : kStates) {
        for (const Part part : parts) {
            SCOPED_TRACE(testing::Message() << s.T << " K, " << s.V << " cm3/mol, "
                                            << (part == &Haar_Base ? "base" : "residual"));
            auto q = [part](int quantity) { return [part, quantity](double T, double V) { return part(quantity, T, V); }; };
            const double A = part(HaarQuantity::Helmholtz, s.T, s.V);
            const double P = part(HaarQuantity::Pressure, s.T, s.V);
            const double S = part(HaarQuantity::Entropy, s.T, s.V);
            // P = -(dA/dV)_T (J/cm3 = MPa), S = -(dA/dT)_V, Cv = T (dS/dT)_V.
            expectRelativelyNear(P, -dV(q(HaarQuantity::Helmholtz), s.T, s.V), "pressure");
            expectRelativelyNear(S, -dT(q(HaarQuantity::Helmholtz), s.T, s.V), "entropy");
            expectRelativelyNear(part(HaarQuantity::Cv, s.T, s.V), s.T * dT(q(HaarQuantity::Entropy), s.T, s.V), "Cv");
            // (dP/dc)_T with c = 1/V is -V^2 (dP/dV)_T; (dP/dT)_V.
            expectRelativelyNear(part(HaarQuantity::PressureDensitySlope, s.T, s.V),
                                 -s.V * s.V * dV(q(HaarQuantity::Pressure), s.T, s.V), "dP/dc");
            expectRelativelyNear(part(HaarQuantity::PressureTemperatureSlope, s.T, s.V),
                                 dT(q(HaarQuantity::Pressure), s.T, s.V), "dP/dT");
            // U = A + T S, H = U + P V, G = A + P V, each with the part's own pressure.
            const double tolerance = 1e-12 * std::fabs(A) + 1e-9 * std::fabs(s.T * S) + 1e-9;
            EXPECT_NEAR(part(HaarQuantity::InternalEnergy, s.T, s.V), A + s.T * S, tolerance);
            EXPECT_NEAR(part(HaarQuantity::Enthalpy, s.T, s.V), A + s.T * S + P * s.V, tolerance);
            EXPECT_NEAR(part(HaarQuantity::Gibbs, s.T, s.V), A + P * s.V, tolerance);
        }
    }
}

TEST(HelmholtzParts, IdealPartDerivativesAreThoseOfItsEnergy)
{
    for (const double T : {273.16, 600.0, 1200.0, 3000.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        auto ideal = [](int quantity) { return [quantity](double t, double) { return Haar_Ideal(quantity, t); }; };
        const double S = Haar_Ideal(HaarQuantity::Entropy, T);
        expectRelativelyNear(S, -dT(ideal(HaarQuantity::Helmholtz), T, 0.0), "entropy");
        expectRelativelyNear(Haar_Ideal(HaarQuantity::Cv, T), T * dT(ideal(HaarQuantity::Entropy), T, 0.0), "Cv");
        EXPECT_NEAR(Haar_Ideal(HaarQuantity::InternalEnergy, T), Haar_Ideal(HaarQuantity::Helmholtz, T) + T * S,
                    1e-9 * std::fabs(T * S));
    }
}

}  // namespace
