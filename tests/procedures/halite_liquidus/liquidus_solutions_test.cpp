#include "procedures/halite_liquidus/liquidus_solutions.h"

#include "model/h2o_nacl/h2o_nacl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The liquidus searches stop far inside this in composition; a wrong bracket or end lands on
// another composition by 1e-3 or more.
constexpr double kOnTheLiquidus = 1e-8;

// Both ends of an isopleth lie on its liquidus: the low end on the SLV curve, the high end at the
// given top pressure, or, for a composition without a liquidus there, at the triple point of water.
TEST(LiquidusIsoplethEnds, LieOnTheLiquidusOfTheComposition)
{
    struct Case {
        double x, topPressure;
        bool endsAtTheTriplePointOfWater;
    };
    const Case cases[] = {{0.1, 500.0, true}, {0.1, 600.0, true}, {0.2, 500.0, false}, {0.5, 600.0, false},
                          {0.9, 600.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", top " << c.topPressure << " MPa");
        const LiquidusIsoplethEnds ends = liquidusIsoplethEnds(c.x, c.topPressure);
        EXPECT_NEAR(SLV_Comp(FluidPhase::Liquid, ends.T_SLV), c.x, 1e-6);  // the SLV inversion's tolerance
        EXPECT_EQ(ends.P_SLV, SLV_Pressure(ends.T_SLV));
        EXPECT_NEAR(Halite_Liquidus_CompLiq(ends.T_top, ends.P_top), c.x, kOnTheLiquidus);
        if (c.endsAtTheTriplePointOfWater) {
            EXPECT_EQ(ends.T_top, 273.16);
            EXPECT_GT(ends.P_top, 0.0);
            EXPECT_LT(ends.P_top, c.topPressure);
        } else {
            EXPECT_EQ(ends.P_top, c.topPressure);
        }
    }
}

// The liquidus composition at (T, P), the liquidus temperature of that composition at P and its
// pressure at T are one point: each mode gives the others back.
TEST(LiquidusSolutions, EachModeInvertsTheOthers)
{
    struct Point {
        double T, P;  // K, MPa
    };
    const Point points[] = {{773.15, 100.0}, {873.15, 50.0}, {973.15, 300.0}, {1073.15, 100.0}};
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.T << " K, " << p.P << " MPa");
        const LiquidusSolutions x = liquidusComposition(p.T, p.P);
        ASSERT_EQ(x.status, LiquidusStatus::Solved);
        ASSERT_EQ(x.count, 1);
        const LiquidusSolutions T = liquidusTemperature(p.P, x.values[0]);
        ASSERT_EQ(T.status, LiquidusStatus::Solved);
        EXPECT_NEAR(T.values[0], p.T, 1e-6);
        const LiquidusSolutions P = liquidusPressures(p.T, x.values[0]);
        ASSERT_EQ(P.status, LiquidusStatus::Solved);
        ASSERT_EQ(P.count, 1);
        EXPECT_NEAR(P.values[0], p.P, 1e-5 * p.P);
    }
}

// Between the temperature minimum of an isopleth and its SLV temperature the liquidus is met once
// on each side of the minimum's pressure.
TEST(LiquidusSolutions, TwoPressuresLieOnEitherSideOfTheTemperatureMinimum)
{
    struct Case {
        double x, T;
    };
    const Case cases[] = {{0.18, 618.0}, {0.2, 651.4}, {0.22, 0.5 * (Liquidus_Minimum(0, 0.22) +
                                                                      liquidusIsoplethEnds(0.22, 600.0).T_SLV)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", T = " << c.T);
        const LiquidusSolutions P = liquidusPressures(c.T, c.x);
        ASSERT_EQ(P.status, LiquidusStatus::Solved);
        ASSERT_EQ(P.count, 2);
        const double P_min = Liquidus_Minimum(LiquidusMinimumQuantity::Pressure, c.x);
        EXPECT_LT(P.values[0], P_min);
        EXPECT_GT(P.values[1], P_min);
        for (const double root : P.values) EXPECT_NEAR(Halite_Liquidus_CompLiq(c.T, root), c.x, kOnTheLiquidus);
    }
}

// A failure names the bound it met, so that the message can state it.
TEST(LiquidusSolutions, FailuresNameTheirBound)
{
    const double T_melt = TemperatureP_pureNaCl(NaClCurve::Melting, 600.0);
    struct Case {
        const char* what;
        LiquidusSolutions solutions;
        LiquidusStatus status;
        double limit;
        double tolerance = 0.0;
    };
    const Case cases[] = {
        {"below the SLV curve", liquidusComposition(573.15, 1.0), LiquidusStatus::PressureBelowSlvCurve,
         SLV_Pressure(573.15)},
        {"below the melting curve", liquidusComposition(1100.0, 1.0), LiquidusStatus::PressureBelowMeltingCurve,
         PressureT_pureNaCl(NaClCurve::Melting, 1100.0)},
        {"above the melting temperature at 600 MPa", liquidusPressures(T_melt + 1.0, 0.5),
         LiquidusStatus::TemperatureAboveMelting, T_melt},
        {"below the liquidus at 600 MPa", liquidusPressures(1150.0, 0.5), LiquidusStatus::CompositionBelowMinimum,
         Halite_Liquidus_CompLiq(1150.0, 600.0)},
        // At 300 °C the liquidus composition rises with pressure: the SLV end is the smaller.
        {"below the liquidus at the SLV pressure", liquidusPressures(573.15, 0.15),
         LiquidusStatus::CompositionBelowMinimum, Halite_Liquidus_CompLiq(573.15, SLV_Pressure(573.15))},
        {"below the SLV pressure of x", liquidusTemperature(6.0, 0.158), LiquidusStatus::PressureBelowIsopleth,
         liquidusIsoplethEnds(0.158, 600.0).P_SLV},
        {"above the top pressure", liquidusTemperature(600.5, 0.158), LiquidusStatus::PressureAboveTop, 600.0},
        {"below the SLV end of the isopleth", liquidusPressures(750.0, 0.3),
         LiquidusStatus::TemperatureBelowIsopleth, liquidusIsoplethEnds(0.3, 600.0).T_SLV},
        {"below its end at 600 MPa", liquidusPressures(565.0, 0.158), LiquidusStatus::TemperatureBelowIsopleth,
         liquidusIsoplethEnds(0.158, 600.0).T_top},
        // x = 0.2 is a node of the table of the minimum: the table gives it to 1e-7 K.
        {"below the temperature minimum of the isopleth", liquidusPressures(640.0, 0.2),
         LiquidusStatus::TemperatureBelowIsopleth, Liquidus_Minimum(LiquidusMinimumQuantity::Temperature, 0.2),
         1e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.solutions.status, c.status);
        EXPECT_NEAR(c.solutions.limit, c.limit, c.tolerance);
        EXPECT_EQ(c.solutions.count, 0);
    }
}

// Every composition between the liquidus compositions at the two ends of an isotherm lies on it.
// At 300 °C these are 0.1573207 (SLV pressure) and 0.1607600 (600 MPa); x = 0.158 lies on the
// liquidus at 58.9151213752 MPa (mpmath evaluation of the Driesner and Heinrich (2007) liquidus).
TEST(LiquidusSolutions, CompositionsBetweenTheEndsOfTheIsothermHaveAPressure)
{
    const LiquidusSolutions s = liquidusPressures(573.15, 0.158);
    ASSERT_EQ(s.status, LiquidusStatus::Solved);
    EXPECT_EQ(s.count, 1);
    EXPECT_NEAR(s.values[0], 58.9151213752, 5e-9 * 58.9151213752);  // the search's own 3e-11
}

// Points of "T and P" taken back through "x and P" and "x and T" with the composition as printed:
// near 0 °C and at high pressure the liquidus composition falls with temperature to a minimum and
// rises again along an isobar, and rises with pressure to a maximum and falls again along an
// isotherm, so that one composition lies on it at two temperatures or two pressures. Every root
// lies on the liquidus above the triple point of water, one of them at the point given: within
// the search's tolerance widened by the temperature or pressure that half a unit in the printed
// eighth digit of x makes (3e-3 K at the flat minimum of the 208 MPa isobar).
TEST(LiquidusSolutions, PointsNearTheLiquidusExtremesComeBackWithTheirOtherRoot)
{
    enum class Given { TemperatureOfPressure, PressureOfTemperature };
    struct Case {
        Given given;
        double fixed, x;    // P (MPa) for a temperature, T (K) for a pressure
        double point;       // the temperature (K) or pressure (MPa) that gave x
        double tolerance;   // in the quantity searched for
        int count;
    };
    const Case cases[] = {
        {Given::TemperatureOfPressure, 208.46765, 0.10383972, 273.65, 6e-3, 2},
        {Given::TemperatureOfPressure, 12.141206, 0.099474883, 278.65, 3e-4, 1},
        {Given::TemperatureOfPressure, 0.0008892436, 0.099, 273.6043, 1e-3, 1},
        {Given::TemperatureOfPressure, 262.9337, 0.10445049, 279.1507, 1e-3, 1},
        {Given::PressureOfTemperature, 373.65, 0.11223841, 500.0, 5e-3, 2},
        {Given::PressureOfTemperature, 273.65, 0.10259314, 134.60866, 5e-3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.given == Given::TemperatureOfPressure ? "P = " : "T = ") << c.fixed
                                        << ", x = " << c.x);
        const LiquidusSolutions s = c.given == Given::TemperatureOfPressure ? liquidusTemperature(c.fixed, c.x)
                                                                            : liquidusPressures(c.fixed, c.x);
        ASSERT_EQ(s.status, LiquidusStatus::Solved);
        ASSERT_EQ(s.count, c.count);
        bool hasThePoint = false;
        for (int i = 0; i < s.count; ++i) {
            const double root = s.values[i];
            const double T = c.given == Given::TemperatureOfPressure ? root : c.fixed;
            const double P = c.given == Given::TemperatureOfPressure ? c.fixed : root;
            EXPECT_GT(T, 273.16);
            EXPECT_NEAR(Halite_Liquidus_CompLiq(T, P), c.x, kOnTheLiquidus);
            hasThePoint = hasThePoint || std::abs(root - c.point) <= c.tolerance;
        }
        EXPECT_TRUE(hasThePoint);
        if (s.count == 2) {
            EXPECT_LT(s.values[0], s.values[1]);
        }
    }
}

// Where the composition lies below the liquidus of the isobar everywhere above the triple point of
// water, the refusal names the lowest liquidus composition of the isobar: on x = 0.10445049 between
// about 265 and 436 MPa the isopleth passes below 0.01 °C, and at 1.19 MPa x = 0.099 lies on the
// liquidus only at -4.72 °C.
TEST(LiquidusSolutions, ACompositionBelowTheIsobarAboveTheTriplePointOfWaterIsRefused)
{
    struct Case {
        double P, x;
    };
    const Case cases[] = {{298.99987, 0.10445049}, {340.01318, 0.10445049}, {386.65222, 0.10445049},
                          {1.1890682, 0.099}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "P = " << c.P << ", x = " << c.x);
        const LiquidusSolutions s = liquidusTemperature(c.P, c.x);
        EXPECT_EQ(s.status, LiquidusStatus::CompositionBelowMinimum);
        EXPECT_GT(s.limit, c.x);
        // The limit is the lowest composition of the isobar above the triple point of water: a
        // scan of 0.001 K steps finds none lower, and the limit itself lies on the liquidus.
        double scanned = 1.0;
        for (double T = 273.16; T < 290.0; T += 0.001) scanned = std::min(scanned, Halite_Liquidus_CompLiq(T, c.P));
        EXPECT_LE(s.limit, scanned);
        EXPECT_GT(s.limit, scanned - 1e-11);
        const LiquidusSolutions atTheLimit = liquidusTemperature(c.P, s.limit);
        EXPECT_EQ(atTheLimit.status, LiquidusStatus::Solved);
    }
}

}  // namespace

namespace {

// Where an isopleth turns at its highest pressure a little above the triple point of water and
// comes back to it, each pressure between its return and its turn has two liquidus temperatures,
// both of which give x back; below the return one.
TEST(LiquidusPressureRanges, NameWhereTwoTemperaturesAnswer)
{
    for (const double x : {0.1032, 0.1035, 0.1037, 0.104, 0.1045}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const LiquidusPressureRanges ranges = liquidusPressureRanges(x, 500.0);
        const double P_back = ranges.P_twoTemperatures;
        const double P_turn = ranges.ranges[0].P_to;
        ASSERT_GT(P_back, 0.0);
        ASSERT_LT(P_back, P_turn);
        EXPECT_NEAR(Halite_Liquidus_CompLiq(273.16, P_back), x, kOnTheLiquidus);
        const LiquidusSolutions two = liquidusTemperature(0.5 * (P_back + P_turn), x);
        ASSERT_EQ(two.count, 2);
        EXPECT_GT(two.values[0], 273.16);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(Halite_Liquidus_CompLiq(two.values[i], 0.5 * (P_back + P_turn)), x, kOnTheLiquidus);
        EXPECT_EQ(liquidusTemperature(P_back * (1.0 - 1e-6), x).count, 1);
    }
    EXPECT_EQ(liquidusPressureRanges(0.103, 500.0).P_twoTemperatures, 0.0);
    EXPECT_EQ(liquidusPressureRanges(0.2, 500.0).P_twoTemperatures, 0.0);
}

}  // namespace
