// The numbers behind the liquid-vapour window's range texts: each is a point of the curve it names.
#include "procedures/liquid_vapour/liquid_vapour_limits.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"

#include <gtest/gtest.h>

namespace {

// The SLV temperatures are searched to about 6e-4 K: the isobar crosses the curve within 1 mK of
// each crossing found.
bool crossesWithinOneMillikelvin(double T, double P)
{
    return (SLV_Pressure(T - 1e-3) - P) * (SLV_Pressure(T + 1e-3) - P) < 0.0;
}

TEST(LiquidVapourLimits, CrossesTheSlvCurveOnEitherSideOfItsMaximum)
{
    struct Row {
        double P;  // MPa
        bool low;  // a crossing below the pressure maximum
    };
    const Row rows[] = {{0.0003, false}, {0.01, true}, {10.0, true}, {39.0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.P << " MPa");
        const IsobarTemperatures T = isobarTemperatures(row.P);
        ASSERT_TRUE(T.crossesSlvCurve);
        EXPECT_GT(T.slvHigh, 867.7825);
        EXPECT_TRUE(crossesWithinOneMillikelvin(T.slvHigh, row.P)) << T.slvHigh;
        EXPECT_EQ(T.slvLow > 0.0, row.low);
        if (row.low) {
            EXPECT_LT(T.slvLow, 867.7825);
            EXPECT_TRUE(crossesWithinOneMillikelvin(T.slvLow, row.P)) << T.slvLow;
        }
    }
    EXPECT_FALSE(isobarTemperatures(39.1).crossesSlvCurve);
}

// Each end of a vapour's composition range is the vapour of the liquid-vapour surface at the end's
// pressure: the SLV vapour at the SLV pressure, pure water boiling, the critical point.
TEST(LiquidVapourLimits, GivesTheDewPointOfEachEndOfAVapourRange)
{
    for (double T : {400.0, 600.0, 650.0, 773.15, 900.0, 1050.0}) {
        SCOPED_TRACE(testing::Message() << T << " K");
        const VapourCompositionRange range = vapourCompositionRange(T);
        const CompositionEnd slv = T < kHaarCriticalTemperature ? range.upper : range.lower;
        EXPECT_EQ(slv.P, SLV_Pressure(T));
        EXPECT_EQ(slv.x, LV_VapourBrancheX(T, slv.P));
        if (T < kHaarCriticalTemperature) {
            EXPECT_EQ(range.lower.x, 0.0);
            EXPECT_NEAR(range.lower.P, SaturationP(T), 1e-3 * range.lower.P);
        } else {
            EXPECT_EQ(range.upper.P, Critical_Pressure(T));
            EXPECT_NEAR(LV_VapourBrancheX(T, range.upper.P), range.upper.x, 1e-9);
        }
    }
    const VapourCompositionRange beyond = vapourCompositionRange(1100.0);
    EXPECT_EQ(beyond.lower.P, 0.0);
    EXPECT_EQ(beyond.upper.P, 0.0);
}

}  // namespace
