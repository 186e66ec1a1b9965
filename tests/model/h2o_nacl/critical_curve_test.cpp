#include <cmath>
#include <limits>
#include <numeric>

#include <gtest/gtest.h>

#include "model/h2o_nacl/critical_curve_table.h"
#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// Brent tolerance of the critical-temperature search: tol1 = 6e-7 |T| + 5e-9, root within 2 tol1.
double searchTolerance(double T) { return 2.0 * (6e-7 * std::fabs(T) + 5e-9); }

// Sums of the coefficient columns as printed (c_1..c_7, c_8..c_11, d_1..d_7, d_8..d_11) and a few
// nodes: a dropped or changed digit in any coefficient moves a sum by far more than 1e-12 relative.
TEST(CriticalCurveTable, HoldsThePrintedCoefficients)
{
    using namespace CriticalCurveTable;
    const auto sumC = [](const auto& terms) {
        double s = 0.0;
        for (const auto& t : terms) s += t.c;
        return s;
    };
    const auto sumExponents = [](const auto& terms) {
        double s = 0.0;
        for (const auto& t : terms) s += t.exponent;
        return s;
    };
    EXPECT_NEAR(sumC(kPressureBelowWater), -2.2521109242593758, 1e-12);
    EXPECT_EQ(sumExponents(kPressureBelowWater), 19.0);
    EXPECT_NEAR(sumC(kPressureTo500C), 2.349713096, 1e-12);
    EXPECT_EQ(sumExponents(kPressureTo500C), 8.5);
    EXPECT_EQ(kPressureBelowWater[5].c, 1.02789e-07);
    EXPECT_EQ(kPressureTo500C[3].c, -0.000130114);
    EXPECT_EQ(kPressureAbove500CQuadratic, -0.000488336);
    EXPECT_NEAR(std::accumulate(kCompositionTo600C.begin(), kCompositionTo600C.end(), 0.0), 8.986381832307879e-05,
                1e-18);
    EXPECT_NEAR(std::accumulate(kCompositionAbove600C.begin(), kCompositionAbove600C.end(), 0.0),
                0.0780460957759872, 1e-15);
    EXPECT_EQ(kCompositionTo600C[6], -4.89423e-18);
    EXPECT_EQ(kCompositionAbove600C[2], -4.244821e-07);
}

TEST(CriticalPressure, StartsAtTheCriticalPointOfWater)
{
    EXPECT_NEAR(Critical_Pressure(647.126), 22.054915, 4e-15);  // 220.54915 bar / 10, one rounding
}

// Both sides of a join are evaluated a small step away; one-sided differences over 1e-6 K differ
// from the slope by the square-root term c_2 h^0.5 (1.3e-5 MPa/K) plus rounding (5e-8 MPa/K).
TEST(CriticalPressure, JoinsInValueAndSlopeAtTheCriticalPointOfWaterAndAt500C)
{
    struct Join { double T, h, slopeTolerance; };
    constexpr Join kJoins[] = {{647.126, 1e-6, 1e-4}, {773.15, 1e-4, 1e-5}};
    for (const auto& j : kJoins) {
        SCOPED_TRACE(testing::Message() << "T = " << j.T);
        const double below = Critical_Pressure(j.T - j.h);
        const double at = Critical_Pressure(j.T);
        const double above = Critical_Pressure(j.T + j.h);
        EXPECT_NEAR(above - at, at - below, j.slopeTolerance * j.h);
        EXPECT_NEAR(Critical_Pressure(std::nextafter(j.T, 2000.0)), at, 1e-12);
    }
}

// One temperature on each branch, evaluated independently from the coefficients of Driesner and
// Heinrich (2007) and printed to 13 digits: 1e-12 relative covers the printing and rounding; a
// wrong anchor, exponent or branch moves a value by far more.
TEST(CriticalCurve, MatchesItsCorrelationsOnEachBranch)
{
    struct Case { double T, P, x; };  // K, MPa, mole fraction
    constexpr Case kCases[] = {{500.0, 3.23812802666, 0.0},
                               {700.0, 35.00376662347, 0.0180064483194},
                               {1000.0, 132.8414950727, 0.105775358861}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T);
        EXPECT_NEAR(Critical_Pressure(c.T), c.P, 1e-12 * c.P);
        EXPECT_NEAR(Critical_Composition(c.T), c.x, 1e-12 * c.x);
    }
}

TEST(CriticalPressure, HasNoValueForAnUndefinedTemperature)
{
    EXPECT_EQ(Critical_Pressure(std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST(CriticalComposition, IsZeroUpToTheCriticalPointOfWater)
{
    EXPECT_EQ(Critical_Composition(647.126), 0.0);
    EXPECT_EQ(Critical_Composition(500.0), 0.0);
    EXPECT_EQ(Critical_Composition(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_GT(Critical_Composition(650.0), 0.0);
}

TEST(CriticalComposition, StepsDownSlightlyAt600CAndEndsJustBelowItsUpperBound)
{
    const double step = Critical_Composition(873.15) - Critical_Composition(std::nextafter(873.15, 2000.0));
    EXPECT_GT(step, 0.0);
    EXPECT_LT(step, 1e-5);
    const double top = Critical_Composition(2273.15);
    EXPECT_LT(top, 0.3325705);
    EXPECT_GT(top, 0.3325705 - 1e-7);
}

TEST(CriticalTemperature, InvertsThePressureAndTheCompositionOnEveryBranch)
{
    for (double T : {300.0, 500.0, 647.126, 700.0, 773.15, 900.0, 1500.0, 2200.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const auto fromPressure = Critical_Temperature(CriticalCurveInput::Pressure, Critical_Pressure(T));
        EXPECT_NEAR(fromPressure[0], T, searchTolerance(T));
        EXPECT_GE(fromPressure[1], 1.0);
        if (T > 647.126) {
            const auto fromComposition =
                Critical_Temperature(CriticalCurveInput::Composition, Critical_Composition(T));
            EXPECT_NEAR(fromComposition[0], T, searchTolerance(T));
        }
    }
}

TEST(CriticalTemperature, FindsTheCriticalPointOfWater)
{
    EXPECT_NEAR(Critical_Temperature(CriticalCurveInput::Pressure, 22.054915)[0], 647.126, searchTolerance(647.126));
    // A composition of 0 is a root at the lower bracket end.
    EXPECT_EQ(Critical_Temperature(CriticalCurveInput::Composition, 0.0), (std::array<double, 2>{647.126, 1.0}));
}

TEST(CriticalTemperature, HasNoValueBeyondTheCurveAndStopsAtOnceForAnotherSelector)
{
    EXPECT_EQ(Critical_Temperature(CriticalCurveInput::Composition, 0.3326), (std::array<double, 2>{0.0, 0.0}));
    EXPECT_EQ(Critical_Temperature(CriticalCurveInput::Pressure, 500.0), (std::array<double, 2>{0.0, 0.0}));
    EXPECT_EQ(Critical_Temperature(3, 1.0), (std::array<double, 2>{0.0, 1.0}));
}

TEST(CriticalTemperature, FindsOneOfTheCrossingsAtTheCompositionStep)
{
    // Between the two compositions at 873.15 K the search ends within a fraction of a kelvin of it.
    const double x = 0.5 * (Critical_Composition(873.15) + Critical_Composition(std::nextafter(873.15, 2000.0)));
    const auto r = Critical_Temperature(CriticalCurveInput::Composition, x);
    EXPECT_NEAR(r[0], 873.15, 0.5);
}

}  // namespace

// The critical temperature of nearly pure water lies a few 1e-4 K and less above 647.126 K, inside
// the tolerance of the composition search, which ends on the critical point of water itself; the
// refined root is the critical temperature of the composition asked for. Independently, the
// critical composition d1 dT + d2 dT^2 + ... is inverted to second order (the third-order term is
// below 1e-12 of it here).
TEST(CriticalTemperatureOfComposition, ResolvesNearlyPureWaterAndKeepsEveryOtherComposition)
{
    constexpr double d1 = 8e-05, d2 = 1e-05;
    for (double x : {1e-14, 1e-12, 1e-10, 1e-8}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        ASSERT_EQ(Critical_Temperature(CriticalCurveInput::Composition, x)[0], 647.126);
        const double Tc = CriticalTemperatureOfComposition(x);
        const double dT = (-d1 + std::sqrt(d1 * d1 + 4.0 * d2 * x)) / (2.0 * d2);
        // Two units in the last place of 647.126 K, 2.3e-13 K, or 1e-9 of dT.
        EXPECT_NEAR(Tc - 647.126, dT, 2.3e-13 + 1e-9 * dT);
    }
    for (double x : {2e-8, 1e-6, 0.01, 0.3}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        EXPECT_EQ(CriticalTemperatureOfComposition(x), Critical_Temperature(CriticalCurveInput::Composition, x)[0]);
    }
    EXPECT_EQ(CriticalTemperatureOfComposition(0.0), 647.126);
    EXPECT_EQ(CriticalTemperatureOfComposition(0.4), 0.0);  // beyond the end of the curve
}
