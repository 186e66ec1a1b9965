// End curves of the dew-point isopleths of dilute vapour: the fitted low- and high-temperature ends
// of each isopleth, as composition and temperature forms of one curve.

#include <cmath>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

constexpr double kCelsius = 273.15;

// The fit's own nodes: the origin of each polynomial piece and its a0, in both forms of the
// low-temperature end (x, t in degC at the end, log10 P in MPa). The temperature form's a0 carry more
// digits than the composition form's (-2.1406395065 and 1.30140983718), hence the 1e-9 in log10 P.
struct MinimumNode { double x, t, log10P; };
constexpr MinimumNode kMinimumNodes[] = {
    {1e-24, 0.871, -3.212574951},        {1e-16, 40.95547, -2.140639507},
    {1e-08, 210.1799, 0.216595232},      {0.0001, 368.316532, 1.301409837},
    {0.000215, 374.4443353, 1.340013729}, {0.00032, 381.104825, 1.371815683}};

// Where a node's temperature converts to degC a hair below itself the piece before it would answer;
// 1e-9 K inside the piece the polynomial differs from a0 by far less than the tolerances below.
constexpr double kInsidePiece = 1e-9;

double log10P(double P) { return std::log10(P); }

// The six curves as functions of one argument, for tables of cases.
double minimumT(double x) { return Dew_minimumT(x); }
double maximumT(double x) { return Dew_maximumT(x); }
double minimumPOfComposition(double x) { return Dew_minimumP(DewEndArgument::Composition, x); }
double minimumPOfTemperature(double T) { return Dew_minimumP(DewEndArgument::Temperature, T); }
double maximumPOfComposition(double x) { return Dew_maximumP(DewEndArgument::Composition, x); }
double maximumPOfTemperature(double T) { return Dew_maximumP(DewEndArgument::Temperature, T); }

}  // namespace

TEST(DewMinimumCurve, PassesThroughTheNodesOfItsPiecesInBothForms)
{
    for (const auto& n : kMinimumNodes) {
        SCOPED_TRACE(testing::Message() << "x = " << n.x);
        EXPECT_NEAR(Dew_minimumT(n.x), n.t + kCelsius, 1e-9);  // log10 of a node rounds to ~1e-15
        EXPECT_NEAR(log10P(Dew_minimumP(DewEndArgument::Composition, n.x)), n.log10P, 1e-12);
        EXPECT_NEAR(log10P(Dew_minimumP(DewEndArgument::Temperature, n.t + kCelsius + kInsidePiece)),
                    n.log10P, 1e-9);
    }
}

// The sum of a piece's coefficients is its value one unit from its origin (y = 1); the sums are
// those of the coefficient rows of the fit.
TEST(DewEndCurves, GiveTheSumOfEachPieceOneUnitFromItsOrigin)
{
    struct Case { const char* curve; double value, sum; };
    const Case kCases[] = {
        {"Dew_minimumT", Dew_minimumT(1e-23) - kCelsius, 6.860462118},
        {"Dew_minimumT", Dew_minimumT(1e-15) - kCelsius, 52.625181647},
        {"Dew_minimumT", Dew_minimumT(1e-07) - kCelsius, 252.827031},
        {"Dew_minimumP(0)", log10P(Dew_minimumP(0, 1e-23)), -3.0292765292},
        {"Dew_minimumP(0)", log10P(Dew_minimumP(0, 1e-15)), -1.88578776199},
        {"Dew_minimumP(0)", log10P(Dew_minimumP(0, 1e-07)), 0.561633349},
        {"Dew_minimumP(1)", log10P(Dew_minimumP(1, 1.871 + kCelsius)), -3.1813136201283014},
        {"Dew_minimumP(1)", log10P(Dew_minimumP(1, 41.95547 + kCelsius)), -2.1179604495367403},
        {"Dew_minimumP(1)", log10P(Dew_minimumP(1, 211.1799 + kCelsius)), 0.22419819105378522},
        {"Dew_minimumP(1)", log10P(Dew_minimumP(1, 369.316532 + kCelsius)), 1.30769787918},
        {"Dew_minimumP(1)", log10P(Dew_minimumP(1, 375.4443353 + kCelsius)), 1.3445336386},
        {"Dew_maximumP(1)", Dew_maximumP(1, 374.976 + kCelsius), 22.289853147662},
        {"Dew_maximumP(1)", Dew_maximumP(1, 381.06497 + kCelsius), 23.625366},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.curve);
        // y is 1 to within ~1e-13 after the conversions, times slopes below ~70 per unit.
        EXPECT_NEAR(c.value, c.sum, 1e-10);
    }
}

// One argument inside every piece of every curve, with the piece evaluated from its printed
// coefficients and origin (a0 + a1 y + ... in y = log10 x - c, x - x0 or t - t0; the pressure forms
// in log10 P raised to the power of 10, the a4 of the last Dew_maximumP(0) piece as chosen above).
// The values were computed apart from this program in double precision, so only rounding separates
// them: the alternating coefficients of the high-degree pieces cancel to ~1e-13 of the result.
TEST(DewEndCurves, EvaluateEveryPieceFromItsCoefficients)
{
    struct Case { const char* curve; double (*f)(double); double argument, value; };
    const Case kCases[] = {
        {"Dew_minimumT", minimumT, 1e-20, 290.753667648},
        {"Dew_minimumT", minimumT, 1e-12, 374.267252912},
        {"Dew_minimumT", minimumT, 1e-06, 572.0076120000001},
        {"Dew_minimumT", minimumT, 0.000141, 644.2622484464086},
        {"Dew_minimumT", minimumT, 0.000208, 647.1148874266667},  // straight line
        {"Dew_minimumT", minimumT, 0.000262, 651.6240569101312},
        {"Dew_minimumT", minimumT, 0.000324, 654.3907101823331},
        {"Dew_minimumP(0)", minimumPOfComposition, 1e-20, 0.001897104987492079},
        {"Dew_minimumP(0)", minimumPOfComposition, 1e-12, 0.09526942805470617},
        {"Dew_minimumP(0)", minimumPOfComposition, 1e-06, 7.654903919098039},
        {"Dew_minimumP(0)", minimumPOfComposition, 0.000143, 20.874784348504548},
        {"Dew_minimumP(0)", minimumPOfComposition, 0.00021, 21.762310628820206},  // straight line
        {"Dew_minimumP(0)", minimumPOfComposition, 0.000262, 22.83574967414444},
        {"Dew_minimumP(0)", minimumPOfComposition, 0.000324, 23.584524896905123},
        {"Dew_minimumP(1)", minimumPOfTemperature, 20.9 + kCelsius, 0.0023277671006135064},
        {"Dew_minimumP(1)", minimumPOfTemperature, 125.6 + kCelsius, 0.21023797522053853},
        {"Dew_minimumP(1)", minimumPOfTemperature, 289.2 + kCelsius, 6.604927046385605},
        {"Dew_minimumP(1)", minimumPOfTemperature, 370.9 + kCelsius, 20.77793584534491},
        {"Dew_minimumP(1)", minimumPOfTemperature, 373.9 + kCelsius, 21.733609014213183},  // straight line
        {"Dew_minimumP(1)", minimumPOfTemperature, 377.8 + kCelsius, 22.670749651447554},
        {"Dew_minimumP(1)", minimumPOfTemperature, 381.3 + kCelsius, 23.604627091868743},
        {"Dew_maximumP(0)", maximumPOfComposition, 0.00014, 22.624825093403032},
        {"Dew_maximumP(0)", maximumPOfComposition, 0.000302, 23.549444322272},
        {"Dew_maximumP(0)", maximumPOfComposition, 0.000327, 23.666800200976002},
        {"Dew_maximumP(1)", maximumPOfTemperature, 377.0 + kCelsius, 22.75737811293254},
        {"Dew_maximumP(1)", maximumPOfTemperature, 380.7 + kCelsius, 23.557686923179613},
        {"Dew_maximumP(1)", maximumPOfTemperature, 381.3 + kCelsius, 23.662054765282434},
        {"Dew_maximumT", maximumT, 0.0001, 648.7190223999999},
        {"Dew_maximumT", maximumT, 0.0003, 653.7520364},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.curve << " at " << c.argument);
        EXPECT_NEAR(c.f(c.argument), c.value, 1e-12 * c.value);
    }
}

// The straight lines that bridge gaps meet the polynomials on both sides; the high-temperature
// pieces join within 1e-5 MPa, except the join of the first two composition pieces (8.6e-5 MPa).
TEST(DewEndCurves, JoinTheirPiecesAtTheStatedNodes)
{
    struct Join { const char* curve; double (*f)(double); double node, tolerance; };
    const Join kJoins[] = {
        {"Dew_minimumT", [](double x) { return Dew_minimumT(x); }, 0.0002, 1e-4},  // polynomial ends 6e-5 K off
        {"Dew_minimumT", [](double x) { return Dew_minimumT(x); }, 0.000215, 1e-9},
        {"Dew_minimumP(0)", [](double x) { return log10P(Dew_minimumP(0, x)); }, 0.000205, 1e-9},
        {"Dew_minimumP(0)", [](double x) { return log10P(Dew_minimumP(0, x)); }, 0.000215, 1e-9},
        {"Dew_minimumP(1)", [](double T) { return log10P(Dew_minimumP(1, T)); }, 373.416947 + kCelsius, 1e-9},
        {"Dew_minimumP(1)", [](double T) { return log10P(Dew_minimumP(1, T)); }, 374.4443353 + kCelsius, 1e-8},
        {"Dew_maximumP(0)", [](double x) { return Dew_maximumP(0, x); }, 0.00028, 1e-4},
        {"Dew_maximumP(0)", [](double x) { return Dew_maximumP(0, x); }, 0.000325, 1e-5},
        {"Dew_maximumP(1)", [](double T) { return Dew_maximumP(1, T); }, 380.06497 + kCelsius, 1e-5},
        {"Dew_maximumP(1)", [](double T) { return Dew_maximumP(1, T); }, 381.28741 + kCelsius, 1e-5},
    };
    for (const auto& j : kJoins) {
        SCOPED_TRACE(testing::Message() << j.curve << " at " << j.node);
        const double below = j.f(j.node * (1.0 - 1e-13));
        const double above = j.f(j.node * (1.0 + 1e-13));
        EXPECT_NEAR(below, above, j.tolerance);
    }
    EXPECT_NEAR(Dew_maximumP(1, 381.28741 + kCelsius), 23.6606, 1e-9);
    EXPECT_NEAR(Dew_minimumT(0.0002), 373.416947 + kCelsius, 1e-9);
    EXPECT_NEAR(Dew_minimumT(0.000215), 374.4443353 + kCelsius, 1e-9);
}

TEST(DewEndCurves, StartAtPureWaterAndTheLowestComposition)
{
    EXPECT_NEAR(Dew_minimumT(1e-24), 0.871 + kCelsius, 1e-12);
    EXPECT_NEAR(Dew_minimumP(0, 1e-24), std::pow(10.0, -3.212574951), 1e-16);
    EXPECT_DOUBLE_EQ(Dew_maximumT(0.0), 647.126);
    EXPECT_DOUBLE_EQ(Dew_maximumP(0, 0.0), 22.054915);
    EXPECT_DOUBLE_EQ(Dew_maximumP(1, 647.126), 22.054915);
}

// The composition and temperature forms describe one curve: the end pressure of x equals the
// temperature form at the end temperature of x. The low-temperature fits agree within 1.3 % (worst
// near x = 5e-9, where the temperature pieces of the composition form step by 0.1 K at 1e-8); the
// high-temperature fits within 3e-4 MPa.
TEST(DewEndCurves, AgreeBetweenTheirCompositionAndTemperatureForms)
{
    for (double lg = -24.0; lg <= std::log10(0.000329); lg += 0.05) {
        const double x = std::pow(10.0, lg);
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const double byComposition = Dew_minimumP(0, x);
        const double byTemperature = Dew_minimumP(1, Dew_minimumT(x) + kInsidePiece);
        EXPECT_NEAR(byComposition / byTemperature, 1.0, 0.015);
    }
    for (double x = 0.0; x <= 0.000329; x += 1e-6) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        EXPECT_NEAR(Dew_maximumP(0, x), Dew_maximumP(1, Dew_maximumT(x)), 3e-4);
    }
}

// The last composition piece of the high-temperature end ends on the temperature form at 3.29e-4
// and stays within 2e-4 MPa of it over its whole range.
TEST(DewMaximumCurve, EndsItsLastCompositionPieceOnTheEndCurve)
{
    EXPECT_NEAR(Dew_maximumP(1, Dew_maximumT(0.000329)), 23.66981, 5e-6);  // printed digits
    EXPECT_NEAR(Dew_maximumP(0, 0.000329), 23.66981, 5e-6);
    for (double x = 0.000325; x <= 0.000329; x += 1e-8) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        EXPECT_NEAR(Dew_maximumP(0, x), Dew_maximumP(1, Dew_maximumT(x)), 2e-4);
    }
}

TEST(DewEndCurves, CrossJustBelowTheirLastComposition)
{
    const double excess = Dew_minimumT(0.000329) - Dew_maximumT(0.000329);
    EXPECT_GT(excess, 0.0);
    EXPECT_LE(excess, 2e-3);
}

TEST(DewEndCurves, HaveNoValueOutsideTheirRanges)
{
    const double aboveLast = std::nextafter(0.000329, 1.0);
    EXPECT_EQ(Dew_minimumT(0.0), 0.0);
    EXPECT_EQ(Dew_minimumP(0, 0.0), 0.0);
    EXPECT_EQ(Dew_minimumT(9e-25), 0.0);
    EXPECT_EQ(Dew_minimumT(aboveLast), 0.0);
    EXPECT_EQ(Dew_maximumT(aboveLast), 0.0);
    EXPECT_EQ(Dew_minimumP(0, aboveLast), 0.0);
    EXPECT_EQ(Dew_maximumP(0, aboveLast), 0.0);
    EXPECT_EQ(Dew_maximumT(-1e-9), 0.0);
    EXPECT_EQ(Dew_maximumP(0, -1e-9), 0.0);
    // The temperature ranges apply to t = T - 273.15 in double precision.
    EXPECT_EQ(Dew_minimumP(1, 381.4006189 + kCelsius), 0.0);
    EXPECT_GT(Dew_minimumP(1, 381.4006 + kCelsius), 0.0);
    EXPECT_EQ(Dew_minimumP(1, 0.87 + kCelsius), 0.0);
    EXPECT_EQ(Dew_maximumP(1, 647.12), 0.0);
    EXPECT_GT(Dew_maximumP(1, 654.5515803), 0.0);
    EXPECT_EQ(Dew_maximumP(1, 654.5516), 0.0);
    EXPECT_EQ(Dew_minimumP(2, 1e-5), 0.0);
    EXPECT_EQ(Dew_maximumP(-1, 1e-5), 0.0);
    EXPECT_EQ(Dew_minimumT(std::nan("")), 0.0);
    EXPECT_EQ(Dew_maximumP(1, std::nan("")), 0.0);
}
