// Roots of a monic cubic and the Redlich-Kwong volume of Holloway (1977) that brackets the volume
// search of supercritical water.
#include <gtest/gtest.h>

#include <cmath>

#include "model/water/water.h"

namespace {

// Cubics with known roots; one root per column, row 0 real and row 1 imaginary parts.
struct CubicCase {
    const char* name;
    double a2, a1, a0;
    CubicRoots roots;
};
const CubicCase kCubics[] = {
    // (x + 1)(x + 2)(x - 2): three real roots, middle, smallest, largest.
    {"three real roots", 1.0, -4.0, -4.0, {{{-1.0, -2.0, 2.0}, {0.0, 0.0, 0.0}}}},
    // (x - 1)(x - 2)(x - 3): depressed form t^3 - t with q = 0.
    {"q = 0, three real roots", -6.0, 11.0, -6.0, {{{2.0, 1.0, 3.0}, {0.0, 0.0, 0.0}}}},
    // x^3 - 1: p = 0; the cube roots of unity.
    {"p = 0", 0.0, 0.0, -1.0, {{{1.0, -0.5, -0.5}, {0.0, -std::sqrt(3.0) / 2.0, std::sqrt(3.0) / 2.0}}}},
    // (x - 1)^3 + (x - 1): depressed form t^3 + t (q = 0, p > 0); roots 1 and 1 -+ i.
    {"q = 0, one real root", -3.0, 4.0, -2.0, {{{1.0, 1.0, 1.0}, {0.0, -1.0, 1.0}}}},
    // (x - 2)^3: p = q = 0, a triple root.
    {"triple root", -6.0, 12.0, -8.0, {{{2.0, 2.0, 2.0}, {0.0, 0.0, 0.0}}}},
    // (x - 3)(x^2 + 2x + 5): p < 0 with B > 1; one real root 3 and -1 -+ 2i.
    {"one real root", -1.0, -1.0, -15.0, {{{3.0, -1.0, -1.0}, {0.0, -2.0, 2.0}}}},
};
// Closed trigonometric and hyperbolic forms lose a few units in the last place per operation.
constexpr double kRounding = 1e-12;

TEST(CubicEquation, ReturnsAllThreeRootsInItsColumnOrder)
{
    for (const auto& c : kCubics) {
        SCOPED_TRACE(c.name);
        const CubicRoots roots = Cubic_Equation(c.a2, c.a1, c.a0);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column) {
                SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
                EXPECT_NEAR(roots[row][column], c.roots[row][column], kRounding * 10.0);
            }
    }
}

TEST(CubicEquation, GivesTheRealRootAndAConjugatePairWithNegativeImaginaryPartFirst)
{
    // x^3 + x + 1 (p > 0): real root near -0.6823, pair 0.3412 -+ 1.1615 i.
    const CubicRoots roots = Cubic_Equation(0.0, 1.0, 1.0);
    EXPECT_NEAR(roots[0][0], -0.6823278038280193, kRounding);
    EXPECT_EQ(roots[1][0], 0.0);
    EXPECT_NEAR(roots[0][1], 0.3411639019140097, kRounding);
    EXPECT_EQ(roots[0][1], roots[0][2]);
    EXPECT_NEAR(roots[1][1], -1.161541399997252, kRounding);
    EXPECT_EQ(roots[1][2], -roots[1][1]);
}

TEST(CubicEquation, RootsSatisfyTheCubicAcrossAllBranches)
{
    // p > 0; p < 0 with |B| <= 1; p < 0 with B > 1 and with B < -1.
    constexpr double coefficients[][3] = {{2.0, 3.0, 5.0}, {-3.0, -10.0, 24.0}, {0.0, -3.0, 5.0}, {0.0, -3.0, -5.0}};
    for (const auto& a : coefficients) {
        SCOPED_TRACE(testing::Message() << a[0] << ", " << a[1] << ", " << a[2]);
        const CubicRoots roots = Cubic_Equation(a[0], a[1], a[2]);
        for (int column = 0; column < 3; ++column) {
            const double x = roots[0][column], y = roots[1][column];
            // Real and imaginary parts of (x + iy)^3 + a2 (x + iy)^2 + a1 (x + iy) + a0.
            const double re = x * x * x - 3 * x * y * y + a[0] * (x * x - y * y) + a[1] * x + a[2];
            const double im = 3 * x * x * y - y * y * y + a[0] * 2 * x * y + a[1] * y;
            EXPECT_NEAR(re, 0.0, 1e-10);
            EXPECT_NEAR(im, 0.0, 1e-10);
        }
    }
}

TEST(CubicEquation, ReturnsZerosForCoefficientsThatAreNotNumbers)
{
    const CubicRoots roots = Cubic_Equation(std::nan(""), 1.0, 1.0);
    for (const auto& row : roots)
        for (const double value : row) EXPECT_EQ(value, 0.0);
}

TEST(HollowayVolume, PicksTheLiquidOrVapourRootOfTheRedlichKwongEquation)
{
    // At 648 K and 1 MPa the cubic has three real roots: liquid about 26, vapour about 5.3e3 cm3/mol.
    EXPECT_NEAR(Holloway_MolarVolume(FluidPhase::Liquid, 648.0, 1.0), 26.0, 0.5);
    EXPECT_NEAR(Holloway_MolarVolume(FluidPhase::Vapour, 648.0, 1.0), 5.3e3, 0.05e3);
    EXPECT_EQ(Holloway_MolarVolume(2, 648.0, 1.0), 0.0);
    // At 700 K and 10 MPa a single real root serves every phase value.
    const double single = Holloway_MolarVolume(FluidPhase::Liquid, 700.0, 10.0);
    EXPECT_NEAR(single, 515.0, 1.0);
    EXPECT_EQ(Holloway_MolarVolume(FluidPhase::Vapour, 700.0, 10.0), single);
    EXPECT_EQ(Holloway_MolarVolume(2, 700.0, 10.0), single);
}

TEST(HollowayVolume, SatisfiesItsEquationOfState)
{
    // P = RT/(V - b) - a(T)/(sqrt(T) V (V + b)) with R = 8.31441, b = 14.6.
    for (const double T : {700.0, 900.0, 1200.0}) {
        for (const double P : {1.0, 30.0, 300.0}) {
            SCOPED_TRACE(testing::Message() << T << " K, " << P << " MPa");
            const double V = Holloway_MolarVolume(FluidPhase::Liquid, T, P);
            const double a = 1e6 * (9.4654 - 2024.6 / T + 1492800.0 / (T * T) + 757000000.0 / (T * T * T));
            EXPECT_NEAR(8.31441 * T / (V - 14.6) - a / (std::sqrt(T) * V * (V + 14.6)), P, 1e-9 * P);
        }
    }
}

TEST(HollowayVolume, IsZeroWithoutPositiveTemperatureOrWithoutPressure)
{
    EXPECT_EQ(Holloway_MolarVolume(FluidPhase::Liquid, 700.0, 0.0), 0.0);
    EXPECT_EQ(Holloway_MolarVolume(FluidPhase::Liquid, -5.0, 10.0), 0.0);
    EXPECT_EQ(Holloway_MolarVolume(FluidPhase::Liquid, 0.0, 10.0), 0.0);
}

}  // namespace
