#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/salinity/salinity.h"

namespace {

constexpr double kIcePoint = 273.15;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
double justBelow(double T) { return std::nextafter(T, 0.0); }

}  // namespace

// Bodnar (1993), Table 1: freezing-point depression (K) and salinity (mass percent NaCl), printed to two
// decimals; the 2.1 K and 21.2 K rows are seawater-like 3.5 % and the eutectic near 23.2 %.
struct DepressionCheck { double theta, w; };
constexpr DepressionCheck kBodnarTable[] = {
    {1.0, 1.74}, {2.1, 3.55}, {5.0, 7.86}, {10.0, 13.94}, {15.0, 18.63}, {20.0, 22.38}, {21.2, 23.18}};
// Half a unit in the second printed decimal, and a little for the rounding of the printed value.
constexpr double kTwoDecimals = 0.0051;

TEST(IceMeltingEquations, BodnarReproducesHisPublishedTable)
{
    for (const auto& c : kBodnarTable) {
        SCOPED_TRACE(testing::Message() << "depression " << c.theta << " K");
        EXPECT_NEAR(Mass_Bodnar93(kIcePoint - c.theta), c.w, kTwoDecimals);
    }
}

TEST(IceMeltingEquations, GiveNothingAtOrAboveTheMeltingPointOfIce)
{
    for (double T : {kIcePoint, 273.16, 300.0, kNaN}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        EXPECT_EQ(Mass_Potter78(T), 0.0);
        EXPECT_EQ(Mass_Bodnar93(T), 0.0);
        EXPECT_EQ(Mass_Oakes90(T, 1.0), 0.0);
    }
    // The cubic of Hall et al. (1988) has no guard above the melting point, only at it.
    EXPECT_EQ(Mass_Hall87(kIcePoint, 1.0), 0.0);
    EXPECT_EQ(Mass_Hall87(kIcePoint, 0.0), 0.0);
    EXPECT_EQ(Mass_Hall87(kNaN, 1.0), 0.0);
}

TEST(IceMeltingEquations, StartFromZeroSalinityJustBelowTheMeltingPoint)
{
    const double T = justBelow(kIcePoint);
    EXPECT_GT(Mass_Potter78(T), 0.0);
    EXPECT_LT(Mass_Potter78(T), 1e-12);
    EXPECT_GT(Mass_Bodnar93(T), 0.0);
    EXPECT_LT(Mass_Bodnar93(T), 1e-12);
    EXPECT_GT(Mass_Hall87(T, 1.0), 0.0);
    EXPECT_LT(Mass_Hall87(T, 1.0), 1e-12);
    // The constant term of Oakes et al. (1990) leaves 0.000793 % at the melting point, whatever f is.
    for (double f : {0.0, 0.5, 1.0}) EXPECT_NEAR(Mass_Oakes90(T, f), 0.000793, 1e-12);
}

// The cubics evaluated by hand ten kelvin below the melting point.
TEST(IceMeltingEquations, EvaluateTheirPolynomialsTenKelvinBelowTheMeltingPoint)
{
    // 273.15 - 263.15 is 10 only to a few parts in 1e14.
    EXPECT_NEAR(Mass_Potter78(263.15), 1.76958 * 10 - 0.042384 * 100 + 0.00052778 * 1000, 1e-10);
    EXPECT_NEAR(Mass_Bodnar93(263.15), 1.78 * 10 - 0.0442 * 100 + 0.000557 * 1000, 1e-10);
}

// For pure NaCl the six ice equations are fits to the same ice liquidus; their authors' data agree to a
// few hundredths of a mass percent at -10 degrees Celsius (13.94 % by Bodnar 1993).
TEST(IceMeltingEquations, AgreeForPureNaClTenKelvinBelowTheMeltingPoint)
{
    const double T = 263.15;
    const double w[] = {Mass_Potter78(T),          Mass_Hall87(T, 1.0),          Mass_Oakes90(T, 1.0),
                        Mass_Bodnar93(T),          Mass_Naden96(DissolvingPhase::Ice, T, 1.0),
                        Mass_Steele2011(DissolvingPhase::Ice, T, 1.0)};
    const auto [low, high] = std::minmax_element(std::begin(w), std::end(w));
    EXPECT_NEAR(*low, 13.94, 0.06);
    EXPECT_NEAR(*high, 13.94, 0.06);
    EXPECT_LT(*high - *low, 0.06);
}

TEST(HallCubic, SolvesItsEquationForTheTotalSalinity)
{
    // Hall et al. (1988): theta = (0.4597 + 0.144 f) W + (0.0002227 + 0.0001999 f + 4.633e-05 f^2
    // + 0.0001123 f^3) W^3, with W the mass percent of NaCl + KCl.
    struct Case { double theta, f; };
    constexpr Case kCases[] = {{0.5, 1.0}, {10.0, 1.0}, {21.2, 1.0}, {10.0, 0.0}, {10.0, 0.4}, {8.0, 0.75}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "theta = " << c.theta << " K, f = " << c.f);
        const double W = Mass_Hall87(kIcePoint - c.theta, c.f);
        const double b = 0.4597 + 0.144 * c.f;
        const double cubic = 0.0002227 + 0.0001999 * c.f + 4.633e-05 * c.f * c.f + 0.0001123 * c.f * c.f * c.f;
        // The cubic's closed-form root carries rounding of a few parts in 1e15.
        EXPECT_NEAR(b * W + cubic * W * W * W, c.theta, 1e-11 * c.theta);
    }
}

TEST(HallCubic, AcceptsOnlyNaClFractionsFromZeroToOne)
{
    EXPECT_GT(Mass_Hall87(263.15, 0.0), 0.0);
    EXPECT_GT(Mass_Hall87(263.15, 1.0), 0.0);
    for (double f : {-0.01, 1.01, kNaN}) EXPECT_EQ(Mass_Hall87(263.15, f), 0.0) << "f = " << f;
    for (double T : {0.0, -5.0}) EXPECT_EQ(Mass_Hall87(T, 1.0), 0.0) << "T = " << T;
}

TEST(HallCubic, IsOddAboutTheMeltingPoint)
{
    // c W^3 + b W = theta is odd in W and theta: above 273.15 K the salinity is the negative mirror image.
    for (double theta : {0.3, 5.0, 20.0}) {
        SCOPED_TRACE(testing::Message() << "theta = " << theta);
        const double below = Mass_Hall87(kIcePoint - theta, 1.0);
        EXPECT_NEAR(Mass_Hall87(kIcePoint + theta, 1.0), -below, 1e-12 * below);
    }
}

// Check values of the hydrohalite equations for pure NaCl, printed to one decimal: the peritectic
// hydrohalite + halite + liquid near +0.1 degrees Celsius and the eutectic ice + hydrohalite + liquid at
// -21.2 degrees Celsius (23.2 %, Bodnar 1993; Hall et al. 1988).
struct HydrohaliteCheck { const char* equation; double (*mass)(double T); double tCelsius, w; };
const HydrohaliteCheck kHydrohaliteChecks[] = {
    {"Sterner", [](double T) { return Mass_Sterner88(DissolvingPhase::Hydrohalite, T, 1.0); }, 0.1, 26.3},
    {"Sterner", [](double T) { return Mass_Sterner88(DissolvingPhase::Hydrohalite, T, 1.0); }, -21.2, 23.1},
    {"Quellmar", [](double T) { return Mass_Quellmar2012(DissolvingPhase::Hydrohalite, T, 1.0); }, 0.0, 26.2},
    {"Quellmar", [](double T) { return Mass_Quellmar2012(DissolvingPhase::Hydrohalite, T, 1.0); }, -21.2, 23.2},
};
constexpr double kOneDecimal = 0.05;  // half a unit in the printed first decimal

TEST(HydrohaliteEquations, MatchTheirCheckValuesForPureNaCl)
{
    for (const auto& c : kHydrohaliteChecks) {
        SCOPED_TRACE(testing::Message() << c.equation << " at " << c.tCelsius << " C");
        EXPECT_NEAR(c.mass(kIcePoint + c.tCelsius), c.w, kOneDecimal);
    }
}

TEST(HydrohaliteEquations, SternerIsLinearInTemperatureAndNaClFraction)
{
    // Sterner et al. (1988): 40.36947594 + 14.80771966 a - 14.08238722 f, a = t/100; 263.15 - 273.15 is
    // -10 only to a few parts in 1e14.
    EXPECT_NEAR(Mass_Sterner88(DissolvingPhase::Hydrohalite, 263.15, 1.0), 40.36947594 - 1.480771966 - 14.08238722,
                1e-11);
    EXPECT_NEAR(Mass_Sterner88(DissolvingPhase::Hydrohalite, 263.15, 0.25),
                40.36947594 - 1.480771966 - 0.25 * 14.08238722, 1e-11);
}

TEST(HydrohaliteEquations, QuellmarIgnoresTheNaClFraction)
{
    const double T = 260.0;
    const double w = Mass_Quellmar2012(DissolvingPhase::Hydrohalite, T, 1.0);
    EXPECT_EQ(Mass_Quellmar2012(DissolvingPhase::Hydrohalite, T, 0.3), w);
    EXPECT_EQ(Mass_Quellmar2012(DissolvingPhase::Hydrohalite, T, kNaN), w);
}

TEST(HydrohaliteEquations, QuellmarUsesItsStoredCoefficientsAndTheSharedMolarMasses)
{
    // At +10 degrees Celsius the mole percent of water is 90.1208 - 0.4803 + 0.0784 = 89.7189 (the
    // stored coefficients differ from -0.04803 and 0.000784 only in the last few bits).
    const double X = 89.7189;
    const double expected = 100.0 * (100.0 - X) * 58.443 / (X * 18.015 + (100.0 - X) * 58.443);
    EXPECT_NEAR(Mass_Quellmar2012(DissolvingPhase::Hydrohalite, 283.15, 1.0), expected, 1e-11);
}

TEST(SalinityEquations, GiveTheirFixedValuesForTypesNoCallerPasses)
{
    const double T = 255.0;
    EXPECT_EQ(Mass_Quellmar2012(DissolvingPhase::Ice, T, 1.0), 100.0);
    EXPECT_EQ(Mass_Quellmar2012(0, T, 1.0), 100.0);
    for (int type : {0, 3, -1}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        EXPECT_EQ(Mass_Steele2011(type, T, 1.0), 0.0);
        EXPECT_EQ(Mass_Naden96(type, T, 1.0), 0.0);
        EXPECT_EQ(Mass_Sterner88(type, T, 1.0), 0.0);
    }
    EXPECT_EQ(Mass_Sterner88(DissolvingPhase::Ice, T, 1.0), 0.0);
}

TEST(TernaryEquations, NadenGivesTheNaClShareOfTheTotalSalinity)
{
    // Naden (1996), hydrohalite: S = 38.666842 + 8.967907 h - 62.595465 f + 118.886866 f^2
    // - 68.657555 f^3 + 4.59532 h f, h = t/100; the result is f S.
    const double h = -0.15, f = 0.5;
    const double S = 38.666842 + 8.967907 * h - 62.595465 * f + 118.886866 * f * f - 68.657555 * f * f * f
                     + 4.59532 * h * f;
    // kIcePoint - 15 carries the rounding of 273.15, a few parts in 1e14 of h.
    EXPECT_NEAR(Mass_Naden96(DissolvingPhase::Hydrohalite, kIcePoint + 100.0 * h, f), f * S, 1e-10);
    EXPECT_EQ(Mass_Naden96(DissolvingPhase::Ice, 260.0, 0.0), 0.0);
    EXPECT_EQ(Mass_Naden96(DissolvingPhase::Hydrohalite, 260.0, 0.0), 0.0);
}

TEST(TernaryEquations, NadenAndSteeleShareTheirIcePolynomial)
{
    // Steele-MacInnes et al. (2011) restate the ice polynomial of Naden (1996) in t instead of h = t/100 and
    // add -0.185 exp(-(t + 52)). Only their f t^5 coefficients differ, in the eighth digit: 137.774293 against
    // 1.37774273e-08 * 100^5, so the two differ by exactly (137.774293 - 137.774273) f h^5. A wrong digit
    // anywhere else in either table shows far above the rounding of the sums (below 1e-12 %).
    for (double tCelsius : {-50.0, -35.0, -21.2, -10.0, -2.0, 0.0, 20.0, 50.0}) {
        for (double f : {1.0, 0.6, 0.2}) {
            SCOPED_TRACE(testing::Message() << "t = " << tCelsius << " C, f = " << f);
            const double T = kIcePoint + tCelsius;
            const double naden = Mass_Naden96(DissolvingPhase::Ice, T, f) / f;
            const double steele = Mass_Steele2011(DissolvingPhase::Ice, T, f) + 0.185 * std::exp(-(tCelsius + 52.0));
            const double h = tCelsius / 100.0;
            EXPECT_NEAR(naden - steele, (137.774293 - 137.774273) * f * std::pow(h, 5), 1e-10);
        }
    }
}

TEST(TernaryEquations, SteeleIceLineHasItsOwnValueWithoutNaCl)
{
    // The CaCl2-only ice line (f = 0) is a salinity, but the hydrohalite form needs NaCl.
    EXPECT_GT(Mass_Steele2011(DissolvingPhase::Ice, 263.15, 0.0), 10.0);
    EXPECT_EQ(Mass_Steele2011(DissolvingPhase::Hydrohalite, 263.15, 0.0), 0.0);
    EXPECT_EQ(Mass_Steele2011(DissolvingPhase::Hydrohalite, 263.15, kNaN), 0.0);
    // Its constant, f and f^2 terms do not cancel: 0.46685 - 1.138304 + 0.269882 - 0.185 exp(-52).
    EXPECT_NEAR(Mass_Steele2011(DissolvingPhase::Ice, kIcePoint, 1.0), 0.46685 - 1.138304 + 0.269882, 1e-12);
}

TEST(TernaryEquations, SteeleHydrohaliteUsesItsOwnMolarMasses)
{
    // Pure NaCl (y = 1) at 0 degrees Celsius, tau = 52: the salt mole fraction X of Steele-MacInnes et al.
    // (2011) turned into mass percent with 58.44277 and 18.01528 g/mol, as in their paper.
    const double tau = 52.0;
    const double X = 0.06039097042 - 2.9678e-05 * tau + 7.0463278e-06 * tau * tau + 0.001237133 - 0.001290978
                     - 0.005219129 - 3.178747e-06 * tau * tau - 1.408898e-07 * tau * tau * tau + 0.0010353807 * tau;
    const double expected = 100.0 * 58.44277 * X / (58.44277 * X + 18.01528 * (1.0 - X));
    EXPECT_NEAR(Mass_Steele2011(DissolvingPhase::Hydrohalite, kIcePoint, 1.0), expected, 1e-11);

    // Equal masses of NaCl and CaCl2 (f = 0.5): the mole fraction y of NaCl among the salts and the mass of the
    // CaCl2 share both take 110.984 g/mol. Different grouping of the same arithmetic: rounding only.
    const double y = (0.5 / 58.44277) / (0.5 / 58.44277 + 0.5 / 110.984);
    const double Xy = 0.06039097042 - 2.9678e-05 * tau + 7.0463278e-06 * tau * tau + 0.001237133 / y
                      - 0.001290978 * y * y - 0.005219129 * y * y * y - 3.178747e-06 * y * tau * tau
                      - 1.408898e-07 * y * tau * tau * tau + 0.0010353807 * y * y * tau;
    const double salts = Xy * (58.44277 * y + 110.984 * (1.0 - y));
    EXPECT_NEAR(Mass_Steele2011(DissolvingPhase::Hydrohalite, kIcePoint, 0.5),
                100.0 * salts / (salts + 18.01528 * (1.0 - Xy)), 1e-11);
}

TEST(TernaryEquations, OakesReducesToNaClForFractionOne)
{
    // Oakes et al. (1990) at -10 degrees Celsius (d = -1) for pure NaCl: the coefficients summed with
    // alternating signs, A_0 - A_1 + A_2 - ... plus the B and C sums the same way.
    const double A = 0.000793 + 23.60559803 - 14.28248382 + 6.28485097 - 1.63493939 + 0.22344814 - 0.0123308;
    const double B = -5.93722121 + 8.52707977 - 3.58341351 + 0.50474224;
    const double C = 1.46447853 - 1.42997903 + 0.0 + 0.34061248 - 0.08075286;
    // 263.15 - 273.15 is -10 only to a few parts in 1e14.
    EXPECT_NEAR(Mass_Oakes90(263.15, 1.0), A + B + C, 1e-10);
    EXPECT_NEAR(Mass_Oakes90(263.15, 0.5), A + 0.5 * B + 0.25 * C, 1e-10);
}
