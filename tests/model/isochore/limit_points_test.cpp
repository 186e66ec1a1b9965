// Limit points of a bulk composition: which columns exist for which compositions, the fixed
// temperatures of missing points, and the physical meaning of the points the homogenization
// searches rely on.

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/limit_points.h"
#include "model/water/water.h"

namespace {

double T(const LimitTable& t, int column) { return t[LimitRow::Temperature][column]; }
double P(const LimitTable& t, int column) { return t[LimitRow::Pressure][column]; }
double V(const LimitTable& t, int column) { return t[LimitRow::Volume][column]; }

bool exists(const LimitTable& t, int column) { return V(t, column) > 0.0; }

}  // namespace

TEST(LiquidVolumeFit, IsTheFittedLiquidVolumeAt274K)
{
    // The polynomial's constant term is the x = 0 value; at x = 0.05 the six terms sum by hand to
    // 18.01790269 + 0.312385 - 0.946225 + 0.9663375 - 0.38849375 - 0.058156250 = 17.90375019.
    EXPECT_DOUBLE_EQ(LiquidVolumeFit(0.0), 18.01790269);
    EXPECT_NEAR(LiquidVolumeFit(0.05), 17.90375019, 1e-8);  // digits of the hand sum
}

// Existence of each point along the composition axis; thresholds from the composition ranges of
// the correlations (critical curve to 1473.15 K, SLV curve, Dew_MAX and Sub_MAX tables, dew ends).
TEST(VolumeLimits, FillsEachColumnOnlyWithinItsCompositionRange)
{
    struct Case {
        double x;
        bool critical, bubble1473, upperDew, lowerDew, subMax, dewEnds, dewMax;
    };
    const double xcUpper = Critical_Composition(1473.15);
    const Case cases[] = {
        {1e-6, true, false, false, false, true, true, false},
        {1.87e-5 * (1.0 - 1e-9), true, false, false, false, true, true, false},
        {1.87e-5, true, false, false, false, false, true, true},
        {3.29e-4, true, false, false, false, false, true, true},
        {3.29e-4 * (1.0 + 1e-9), true, false, false, false, false, false, true},
        {0.0332, true, false, true, true, false, false, true},
        {0.1429614 * (1.0 - 1e-9), true, true, false, true, false, false, true},
        {0.1429614, false, true, false, true, false, false, true},
        {0.3, false, true, false, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x);
        const LimitTable t = Volume_Limits(c.x);
        // Column 0 is the empty entry below every limit volume.
        EXPECT_EQ(T(t, LimitColumn::None), 0.0);
        EXPECT_EQ(P(t, LimitColumn::None), 0.0);
        EXPECT_EQ(V(t, LimitColumn::None), 0.0);
        // Columns at the upper temperature of the model keep it even when the point is missing.
        EXPECT_EQ(T(t, LimitColumn::BubbleAt1473), 1473.15);
        EXPECT_EQ(T(t, LimitColumn::UpperDewAt1473), 1473.15);
        EXPECT_EQ(T(t, LimitColumn::LowerDewAt1473), 1473.15);

        EXPECT_EQ(exists(t, LimitColumn::Critical), c.critical);
        if (!c.critical) {
            EXPECT_EQ(T(t, LimitColumn::Critical), 0.0);
        }
        EXPECT_EQ(exists(t, LimitColumn::BubbleAt1473), c.bubble1473 && c.x > xcUpper);
        EXPECT_EQ(exists(t, LimitColumn::UpperDewAt1473), c.upperDew);
        EXPECT_EQ(exists(t, LimitColumn::LowerDewAt1473), c.lowerDew);
        EXPECT_EQ(exists(t, LimitColumn::SubMaxPoint), c.subMax);
        EXPECT_EQ(exists(t, LimitColumn::DewIsoplethMaximum), c.dewEnds);
        EXPECT_EQ(exists(t, LimitColumn::DewIsoplethMinimum), c.dewEnds);
        EXPECT_EQ(exists(t, LimitColumn::DewMaxPoint), c.dewMax);
        if (!c.subMax) {
            EXPECT_EQ(T(t, LimitColumn::SubMaxPoint), 0.0);
        }
        if (!c.dewMax) {
            EXPECT_EQ(T(t, LimitColumn::DewMaxPoint), 0.0);
        }
    }
}

// Below 0.0989956 the liquid does not reach the SLV curve: its lowest point is the bubble point at
// 274.15 K, just below the vapour pressure of water there (0.000657 MPa, Wagner and Pruss 1993).
// Above it, the lowest point is the SLV point of the liquid.
TEST(VolumeLimits, LowestLiquidPointIsTheBubblePointAt274KOrTheSlvLiquidPoint)
{
    const LimitTable dilute = Volume_Limits(0.0989956);
    EXPECT_EQ(T(dilute, LimitColumn::LowestLiquid), 274.15);
    EXPECT_GT(P(dilute, LimitColumn::LowestLiquid), 0.0);
    EXPECT_LT(P(dilute, LimitColumn::LowestLiquid), 0.000657);
    EXPECT_GT(V(dilute, LimitColumn::LowestLiquid), 17.0);  // a liquid volume near 18 cm3/mol
    EXPECT_LT(V(dilute, LimitColumn::LowestLiquid), 20.0);

    const double x = 0.15;  // 36 wt% NaCl, saturated with halite near 300 C
    const LimitTable brine = Volume_Limits(x);
    const double Ts = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
    EXPECT_EQ(T(brine, LimitColumn::LowestLiquid), Ts);
    EXPECT_EQ(P(brine, LimitColumn::LowestLiquid), SLV_Pressure(Ts));
    EXPECT_GT(T(brine, LimitColumn::LowestLiquid), 273.25);
}

// The SLV points of the vapour hold the vapour composition x: the vapour limb at their
// temperature and pressure returns x (the SLV temperature search stops at 6e-7 relative).
TEST(VolumeLimits, SlvVapourPointsHaveTheBulkCompositionInTheirVapour)
{
    for (double x : {1e-6, 1e-4}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const LimitTable t = Volume_Limits(x);
        ASSERT_TRUE(exists(t, LimitColumn::SlvVapour0));
        for (int column : {LimitColumn::SlvVapour0, LimitColumn::SlvVapour1, LimitColumn::SlvVapour2}) {
            if (!exists(t, column)) continue;
            const double xv = LV_VapourBrancheX(T(t, column), P(t, column));
            EXPECT_NEAR(xv, x, 1e-3 * x);  // the vapour composition is steep in T; 1e-3 relative
        }
    }
    const LimitTable none = Volume_Limits(1.43867e-25 * 0.5);
    EXPECT_EQ(V(none, LimitColumn::SlvVapour0), 0.0);
    EXPECT_EQ(T(none, LimitColumn::SlvVapour0), 0.0);
}

// The lowest liquid point takes the liquid-volume corrections (at x = 0.7 the SLV liquid point lies
// above 873.15 K below 39.01474 MPa, where Eq. 18 replaces the water volume); the bubble point at
// 1473.15 K keeps the uncorrected liquid-branch volume (at x = 0.9 Eq. 18 would halve it).
TEST(VolumeLimits, CorrectsTheLiquidVolumeOfTheLowestLiquidPointOnly)
{
    const MixtureVolumeVariant uncorrected{.liquidCorrections = false};
    {
        const double x = 0.7;
        const LimitPoint lowest = limitPoint(Volume_Limits(x), LimitColumn::LowestLiquid);
        ASSERT_GT(lowest.T, 873.15);
        ASSERT_LT(lowest.P, 39.01474);
        const double corrected =
            MixtureMolarVolume(lowest.T, lowest.P, x, FluidPhase::Liquid, Eq17Test::PressureTest).volume;
        EXPECT_EQ(lowest.V, corrected);
        EXPECT_NE(lowest.V, MixtureMolarVolume(lowest.T, lowest.P, x, FluidPhase::Liquid, uncorrected).volume);
    }
    {
        const double x = 0.9;
        const LimitPoint bubble = limitPoint(Volume_Limits(x), LimitColumn::BubbleAt1473);
        ASSERT_GT(bubble.P, 0.0);
        ASSERT_LT(bubble.P, 39.01474);
        EXPECT_EQ(bubble.V, MixtureMolarVolume(bubble.T, bubble.P, x, FluidPhase::Liquid, uncorrected).volume);
        EXPECT_GT(bubble.V,
                  1.5 * MixtureMolarVolume(bubble.T, bubble.P, x, FluidPhase::Liquid, Eq17Test::PressureTest).volume);
    }
}

// Nearly pure water has a critical point of its own just above that of water, and its critical
// volume tends to the one of slightly saline water as x falls: the liquid branch of water at the
// scaled temperature, which lies just above 647.126 K.
TEST(VolumeLimits, NearlyPureWaterHasACriticalPointJustAboveThatOfWater)
{
    const double referenceVolume = V(Volume_Limits(1e-7), LimitColumn::Critical);
    for (double x : {1e-12, 1e-10, 1e-8, 1e-7}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const LimitTable t = Volume_Limits(x);
        const double Tc = T(t, LimitColumn::Critical);
        EXPECT_GT(Tc, 647.126);
        // The composition search stops within 4e-4 K of its root, 1e-4 of x = 1e-7; below 1.5e-8,
        // where that search ends on 647.126 K, the temperature is resolved to its last digit.
        EXPECT_NEAR(Critical_Composition(Tc), x, 1e-4 * x + 1e-17);
        EXPECT_EQ(P(t, LimitColumn::Critical), Critical_Pressure(Tc));
        EXPECT_NEAR(V(t, LimitColumn::Critical), referenceVolume, 1e-4 * referenceVolume);
    }
}

// At 274.15 K the scaled temperature of a dilute liquid falls below the triple point of water near
// x = 0.01 (about 258.6 K), where water has no volume: the lowest liquid then takes the fitted
// volume, not that of water at 274.15 K. At x = 0.05 it lies near 282.7 K, and the lowest liquid
// is the mixture's own.
TEST(VolumeLimits, LowestLiquidTakesTheFitWhereWaterHasNoVolumeAtTheScaledTemperature)
{
    struct Case {
        double x;
        bool fitted;
    };
    for (const Case& c : {Case{0.01, true}, Case{0.05, false}}) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x);
        const LimitPoint lowest = limitPoint(Volume_Limits(c.x), LimitColumn::LowestLiquid);
        ASSERT_GT(lowest.P, 0.0);
        EXPECT_EQ(Temperature_Modified(lowest.T, lowest.P, c.x) < 273.16, c.fitted);
        const double mixture =
            MixtureMolarVolume(lowest.T, lowest.P, c.x, FluidPhase::Liquid, Eq17Test::PressureTest).volume;
        EXPECT_EQ(lowest.V, c.fitted ? LiquidVolumeFit(c.x) : mixture);
        EXPECT_NE(lowest.V, c.fitted ? mixture : LiquidVolumeFit(c.x));
    }
}
