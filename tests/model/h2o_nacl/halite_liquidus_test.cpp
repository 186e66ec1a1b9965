#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/halite_liquidus_table.h"

namespace {

double massPercent(double x) { return 100.0 * x * 58.443 / (x * 58.443 + (1.0 - x) * 18.015); }

// Column sums of the liquidus coefficients and the table of isopleth minima as printed, and a few
// nodes: a dropped or changed digit moves a sum far beyond these tolerances.
TEST(HaliteLiquidusTable, HoldsThePrintedCoefficientsAndMinima)
{
    using namespace HaliteLiquidusTable;
    double a = 0.0, b = 0.0, c = 0.0;
    for (const auto& k : kLiquidusComposition) {
        a += k.a;
        b += k.b;
        c += k.c;
    }
    EXPECT_NEAR(a, 2.43412997, 1e-13);
    EXPECT_NEAR(b, 2.8889759999999986e-05, 1e-18);
    EXPECT_NEAR(c, 3.0254711000000006e-08, 1e-21);
    EXPECT_EQ(kLiquidusComposition[3].b, 2.03441e-04);
    double x = 0.0, T = 0.0, P = 0.0;
    for (const auto& n : kLiquidusMinimum) {
        x += n.x;
        T += n.T;
        P += n.P;
    }
    EXPECT_NEAR(x, 4.0055, 1e-13);
    EXPECT_NEAR(T, 13278.470660025701, 1e-9);
    EXPECT_NEAR(P, 4455.178553397401, 1e-9);
    EXPECT_EQ(kLiquidusMinimum[11].T, 635.1806561864);
    EXPECT_EQ(kLiquidusMinimum[2].T, 591.21073581);
    for (std::size_t i = 1; i < kLiquidusMinimum.size(); ++i)
        EXPECT_GT(kLiquidusMinimum[i].x, kLiquidusMinimum[i - 1].x);
}

TEST(HaliteLiquidusComposition, AtZeroCelsiusIsTheConstantTerm)
{
    // r = 0 at 1 bar: e_0 = a_0 + b_0 + c_0.
    EXPECT_NEAR(Halite_Liquidus_CompLiq(273.15, 0.1), 0.0989944 + 3.30796e-06 - 4.71759e-10, 1e-16);
}

TEST(HaliteLiquidusComposition, ReachesPureNaClAtTheMeltingTemperature)
{
    for (double P : {0.1, 10.0, 100.0, 500.0, 1000.0}) {
        SCOPED_TRACE(testing::Message() << "P = " << P);
        EXPECT_NEAR(Halite_Liquidus_CompLiq(TemperatureP_pureNaCl(NaClCurve::Melting, P), P), 1.0, 1e-13);
    }
}

// Solubility of NaCl in water at 1 atm, CRC Handbook: 35.7, 36.0 and 39.2 g per 100 g water at 0,
// 25 and 100 °C (26.31, 26.47 and 28.16 mass %). Driesner and Heinrich fit such data to about
// 0.1 mass %; 0.15 mass % allows that and the handbook's rounding.
TEST(HaliteLiquidusComposition, MatchesHandbookSolubilities)
{
    struct Case { double tCelsius, massPercent; };
    constexpr Case kCases[] = {{0.0, 26.31}, {25.0, 26.47}, {100.0, 28.16}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.tCelsius << " °C");
        EXPECT_NEAR(massPercent(Halite_Liquidus_CompLiq(c.tCelsius + 273.15, 0.101325)), c.massPercent, 0.15);
    }
}

// The liquidus evaluated independently from the coefficients of Driesner and Heinrich (2007) where
// its pressure terms weigh, printed to 13 digits: 1e-12 relative covers the printing and rounding.
TEST(HaliteLiquidusComposition, MatchesItsCorrelationAtHighPressure)
{
    struct Case { double T, P, x; };  // K, MPa, mole fraction
    constexpr Case kCases[] = {{700.0, 300.0, 0.2324913755771}, {500.0, 100.0, 0.1334863298766}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << ", P = " << c.P);
        EXPECT_NEAR(Halite_Liquidus_CompLiq(c.T, c.P), c.x, 1e-12 * c.x);
    }
}

TEST(HaliteLiquidusComposition, HasNoValueWithoutAPositivePressure)
{
    for (double T : {273.15, 600.0, 1000.0}) {
        EXPECT_EQ(Halite_Liquidus_CompLiq(T, 0.0), 0.0);
        EXPECT_EQ(Halite_Liquidus_CompLiq(T, -1.0), 0.0);
    }
}

// The search stops on a full secant step below 1e-12 °C of a linearly converging iteration: its
// point is within a few 1e-12 K of the root; 1e-7 K leaves room for the slope of the residual.
TEST(HaliteLiquidusTemperature, InvertsTheLiquidusComposition)
{
    struct Case { double T, P; };
    constexpr Case kCases[] = {{300.0, 0.1}, {500.0, 10.0}, {700.0, 100.0}, {900.0, 300.0}, {1000.0, 50.0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << ", P = " << c.P);
        EXPECT_NEAR(Halite_Liquidus_Temperature(c.P, Halite_Liquidus_CompLiq(c.T, c.P)), c.T, 1e-7);
    }
    EXPECT_NEAR(Halite_Liquidus_Temperature(0.1, 1.0), TemperatureP_pureNaCl(NaClCurve::Melting, 0.1), 1e-7);
}

TEST(HaliteLiquidusTemperature, ReturnsTemperaturesBelowZeroCelsiusAndZeroWithoutALiquidus)
{
    const double belowZero = Halite_Liquidus_Temperature(0.1, 0.0989944);
    EXPECT_GT(belowZero, 260.0);
    EXPECT_LT(belowZero, 273.15);
    EXPECT_EQ(Halite_Liquidus_Temperature(100.0, 0.1), 0.0);  // every liquidus composition exceeds 0.1
    EXPECT_EQ(Halite_Liquidus_Temperature(0.0, 0.2), 0.0);
    EXPECT_EQ(Halite_Liquidus_Temperature(-5.0, 0.2), 0.0);
}

// Near 0 °C at 200-221 MPa the liquidus composition of x 0.104 has a minimum that dips below x: the
// liquidus temperature is the crossing where halite dissolves on heating, the upper one where the
// liquidus crosses x twice (219-220.9 MPa: 270.35 and 277.87 K at 220 MPa), and none above about
// 220.9 MPa, where the minimum lies above x. The temperatures were closed by bisection of the
// liquidus composition; 1e-6 K covers that closing. At 1079 MPa x 0.5125 dissolves far from 0 °C.
TEST(HaliteLiquidusTemperature, IsTheUpperCrossingOfADenseBrineNearZeroCelsius)
{
    struct Case { double P, x, T; };  // MPa, mole fraction, K (0: no liquidus)
    constexpr Case kCases[] = {
        {211.0, 0.104, 286.3377184}, {212.0, 0.104, 285.6827369}, {219.0, 0.104, 279.4542329},
        {220.0, 0.104, 277.8653441}, {220.25, 0.104, 277.3530969}, {220.9, 0.104, 275.2395824},
        {221.0, 0.104, 0.0},         {225.0, 0.104, 0.0},         {1079.0, 0.5125, 1047.5436608}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "P = " << c.P << ", x = " << c.x);
        const double T = Halite_Liquidus_Temperature(c.P, c.x);
        if (c.T == 0.0) {
            EXPECT_EQ(T, 0.0);
            continue;
        }
        EXPECT_NEAR(T, c.T, 1e-6);
        EXPECT_NEAR(Halite_Liquidus_CompLiq(T, c.P), c.x, 1e-14);
        // No crossing above it: over the next 50 K the liquidus lies above x.
        double firstAtOrBelow = 0.0;
        for (double above = T + 0.01; above < T + 50.0 && firstAtOrBelow == 0.0; above += 0.5)
            if (!(Halite_Liquidus_CompLiq(above, c.P) > c.x)) firstAtOrBelow = above;
        EXPECT_EQ(firstAtOrBelow, 0.0);
    }
    // The lower crossing at 220 MPa lies below 0 °C.
    EXPECT_NEAR(Halite_Liquidus_CompLiq(270.3521064, 220.0), 0.104, 1e-9);
}

TEST(HaliteLiquidusPressure, FindsThePressureOfALiquidusComposition)
{
    const auto r = Halite_Liquidus_Pressure(273.16, 0.1, 6.12e-4, 600.0, 0);
    EXPECT_NEAR(r[0], 31.8, 0.05);  // about 31.8 MPa
    EXPECT_GE(r[1], 1.0);
    EXPECT_LE(r[1], 20.0);
    // Round trip within the Brent tolerance 6e-11 P + 5e-13, doubled. At 400 K the liquidus
    // composition is monotonic in pressure (the isopleth minima lie above 589 K).
    for (double P : {1.0, 50.0, 400.0}) {
        SCOPED_TRACE(testing::Message() << "P = " << P);
        const auto back = Halite_Liquidus_Pressure(400.0, Halite_Liquidus_CompLiq(400.0, P), 0.1, 600.0, 1);
        EXPECT_NEAR(back[0], P, 2.0 * (6e-11 * P + 5e-13) + 1e-9);
    }
}

TEST(HaliteLiquidusPressure, FailsStrictlyWithoutASignChange)
{
    EXPECT_EQ(Halite_Liquidus_Pressure(273.16, 0.5, 6.12e-4, 600.0, 1), (std::array<double, 2>{0.0, 0.0}));
}

// Nodes and interpolation of the table of isopleth minima; floating-point error of a line through
// two nodes is a few units in the last place of values near 600 K or 500 MPa.
TEST(LiquidusMinimum, InterpolatesItsTable)
{
    constexpr double kRoundOff = 1e-10;
    EXPECT_NEAR(Liquidus_Minimum(LiquidusMinimumQuantity::Temperature, 0.1669), 589.748654631, kRoundOff);
    EXPECT_NEAR(Liquidus_Minimum(LiquidusMinimumQuantity::Pressure, 0.1669), 513.9987313623, kRoundOff);
    EXPECT_NEAR(Liquidus_Minimum(LiquidusMinimumQuantity::Temperature, 0.2251), 685.2890113776, kRoundOff);
    EXPECT_NEAR(Liquidus_Minimum(LiquidusMinimumQuantity::Pressure, 0.2251), 20.4910057479, kRoundOff);
    EXPECT_NEAR(Liquidus_Minimum(LiquidusMinimumQuantity::Temperature, 0.19), 635.1806561864, kRoundOff);
    EXPECT_NEAR(Liquidus_Minimum(LiquidusMinimumQuantity::Pressure, (0.175 + 0.178) / 2),
                (259.5961807357 + 228.1736586192) / 2, kRoundOff);
}

TEST(LiquidusMinimum, HasNoValueOutsideItsTableOrForAnotherSelector)
{
    EXPECT_EQ(Liquidus_Minimum(LiquidusMinimumQuantity::Temperature, 0.16), 0.0);
    EXPECT_EQ(Liquidus_Minimum(LiquidusMinimumQuantity::Pressure, 0.23), 0.0);
    EXPECT_EQ(Liquidus_Minimum(2, 0.2), 0.0);
    EXPECT_EQ(Liquidus_Minimum(LiquidusMinimumQuantity::Temperature, std::numeric_limits<double>::quiet_NaN()), 0.0);
}

// Each node is the minimum of its isopleth on the liquidus: the liquidus temperature of x at the
// node's pressure is the node's temperature (the table's 10 digits: 1e-7 K), and it is higher at
// pressures 1 MPa to either side.
TEST(LiquidusMinimum, NodesAreTheMinimaOfTheLiquidusIsopleths)
{
    for (const auto& node : HaliteLiquidusTable::kLiquidusMinimum) {
        SCOPED_TRACE(testing::Message() << "x = " << node.x);
        const double T = Halite_Liquidus_Temperature(node.P, node.x);
        EXPECT_NEAR(T, node.T, 1e-7);
        EXPECT_GT(Halite_Liquidus_Temperature(node.P - 1.0, node.x), T);
        EXPECT_GT(Halite_Liquidus_Temperature(node.P + 1.0, node.x), T);
    }
}

}  // namespace
