// Brackets of the quartz-corrected homogenization searches, chosen from hand-built limit tables:
// the bubble-point ends, and the dew-point and vapourus rules, where the last rule that holds
// decides and a rule holds only when both of its limit points exist.

#include <initializer_list>

#include <gtest/gtest.h>

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_bracket.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/limit_points.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

using homogenization::VolumeBracket;

struct Point {
    int column;
    double T, V;  // K, cm3/mol
};

LimitTable table(std::initializer_list<Point> points)
{
    LimitTable t{};
    for (const auto& p : points) {
        t[LimitRow::Temperature][p.column] = p.T;
        t[LimitRow::Volume][p.column] = p.V;
    }
    return t;
}

void expectBracket(const VolumeBracket& b, const VolumeBracket& expected)
{
    EXPECT_EQ(b.code, expected.code);
    EXPECT_EQ(b.Va, expected.Va);
    EXPECT_EQ(b.Vb, expected.Vb);
    EXPECT_EQ(b.T_lo, expected.T_lo);
    EXPECT_EQ(b.T_hi, expected.T_hi);
}

using namespace LimitColumn;

// An inclusion with SLV points of its vapour: critical point, dew-isopleth ends, three SLV vapour
// points, both dew points at 1473.15 K and the Dew_MAX point.
const LimitTable kDewWithSlv = table({{Critical, 650, 50},
                                      {DewIsoplethMaximum, 652, 60},
                                      {DewIsoplethMinimum, 640, 100},
                                      {SlvVapour0, 700, 200},
                                      {SlvVapour1, 800, 300},
                                      {SlvVapour2, 1000, 1000},
                                      {UpperDewAt1473, 1473.15, 55},
                                      {LowerDewAt1473, 1473.15, 500},
                                      {DewMaxPoint, 1100, 400}});

// The same without SLV points of the vapour.
const LimitTable kDewWithoutSlv = table({{Critical, 650, 50},
                                         {DewIsoplethMaximum, 652, 60},
                                         {DewIsoplethMinimum, 640, 100},
                                         {UpperDewAt1473, 1473.15, 55},
                                         {DewMaxPoint, 1100, 400}});

}  // namespace

TEST(BubbleBracket, RunsFromTheLowestLiquidPointToTheCriticalPoint)
{
    const LimitTable full = table({{Critical, 700, 40}, {BubbleAt1473, 1473.15, 35}, {LowestLiquid, 274.15, 18}});
    expectBracket(homogenization::bubbleBracket(full), {18, 40, 274.15, 700, 0});

    // Without a critical point below 1473.15 K the upper end is the bubble point at 1473.15 K.
    const LimitTable noCritical = table({{BubbleAt1473, 1473.15, 35}, {LowestLiquid, 600, 24}});
    expectBracket(homogenization::bubbleBracket(noCritical), {24, 35, 600, 1473.15, 0});

    // A lowest liquid point without temperature is replaced by the empty column 0.
    const LimitTable noLowest = table({{Critical, 700, 40}, {LowestLiquid, 0, 18}});
    expectBracket(homogenization::bubbleBracket(noLowest), {0, 40, 0, 700, 0});
}

TEST(DewBracket, TakesTheLastRuleThatHolds)
{
    struct Case {
        const char* what;
        const LimitTable* t;
        double Vref;
        VolumeBracket expected;
    };
    const Case cases[] = {
        {"at V1 no rule holds", &kDewWithSlv, 50, {0, 0, 0, 0, 0}},
        {"at V7 rules 1 and 8 hold: rule 8", &kDewWithSlv, 55, {50, 55, 650, 1473.15, 8}},
        {"at V10 rule 1 holds, rule 2 does not", &kDewWithSlv, 60, {50, 60, 650, 652, 1}},
        {"between the isopleth ends, larger volume first", &kDewWithSlv, 80, {100, 60, 640, 652, 2}},
        {"at V11 rule 2 holds, rule 3 does not", &kDewWithSlv, 100, {100, 60, 640, 652, 2}},
        {"between the isopleth minimum and the SLV", &kDewWithSlv, 150, {100, 200, 640, 700, 3}},
        {"at V4 rule 3 holds", &kDewWithSlv, 200, {100, 200, 640, 700, 3}},
        {"at V5 rule 6 does not hold", &kDewWithSlv, 300, {0, 0, 0, 0, 0}},
        {"at V12 rule 6 holds, rules 4, 5, 7 do not", &kDewWithSlv, 400, {300, 400, 800, 1100, 6}},
        {"above V12 below V8: rule 7", &kDewWithSlv, 450, {1000, 400, 1000, 1100, 7}},
        {"at V8 rules 7 and 9 hold: rule 9", &kDewWithSlv, 500, {1000, 500, 1000, 1473.15, 9}},
        {"rules 7 and 9 hold: rule 9", &kDewWithSlv, 600, {1000, 500, 1000, 1473.15, 9}},
        {"at V6 rules 7 and 9 do not hold", &kDewWithSlv, 1000, {0, 0, 0, 0, 0}},
        {"no rule holds", &kDewWithSlv, 2000, {0, 0, 0, 0, 0}},
        {"rules 1, 5 and 8 hold: rule 8", &kDewWithoutSlv, 52, {50, 55, 650, 1473.15, 8}},
        {"rules 4 and 5 hold: rule 5", &kDewWithoutSlv, 200, {50, 400, 650, 1100, 5}},
        {"at V12 without SLV no rule holds", &kDewWithoutSlv, 400, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectBracket(homogenization::dewBracket(c.Vref, *c.t), c.expected);
    }
}

TEST(DewBracket, NeedsBothLimitPointsOfARule)
{
    // Without the lower dew point at 1473.15 K rule 9 cannot hold, though 0 <= V_ref < V6.
    LimitTable noLowerDew = kDewWithSlv;
    noLowerDew[LimitRow::Volume][LowerDewAt1473] = 0.0;
    expectBracket(homogenization::dewBracket(600, noLowerDew), {1000, 400, 1000, 1100, 7});

    // With only the critical point and the dew minimum no rule holds (rule 2 needs V10).
    const LimitTable noMaximum = table({{Critical, 650, 50}, {DewIsoplethMinimum, 640, 100}, {SlvVapour0, 700, 200}});
    expectBracket(homogenization::dewBracket(80, noMaximum), {0, 0, 0, 0, 0});

    // Rule 4 wins only where the critical point is missing; an SLV vapour point disables it.
    const LimitTable noCritical = table({{DewIsoplethMinimum, 640, 100}, {DewMaxPoint, 1100, 400}});
    expectBracket(homogenization::dewBracket(200, noCritical), {100, 400, 640, 1100, 4});
    LimitTable withSlv = noCritical;
    withSlv[LimitRow::Volume][SlvVapour0] = 150;  // below V_ref, so rule 3 does not hold either
    expectBracket(homogenization::dewBracket(200, withSlv), {0, 0, 0, 0, 0});
}

TEST(VapourusBracket, TakesTheLastRuleThatHolds)
{
    const LimitTable slvPair = table({{SlvVapour0, 500, 1000}, {SlvVapour1, 700, 2000}});
    const LimitTable withSubMax = table({{SlvVapour0, 500, 1000}, {SlvVapour1, 700, 2000}, {SubMaxPoint, 800, 3000}});
    const LimitTable allFour =
        table({{SlvVapour0, 500, 1000}, {SlvVapour1, 700, 2000}, {SlvVapour2, 1050, 2500}, {SubMaxPoint, 800, 3000}});
    const LimitTable upperSlvOnly = table({{SlvVapour2, 1050, 2500}});
    struct Case {
        const char* what;
        const LimitTable* t;
        double Vref;
        VolumeBracket expected;
    };
    const Case cases[] = {
        {"between the first two SLV points", &slvPair, 1500, {1000, 2000, 500, 700, 1}},
        {"at V4 rule 1 holds, rule 3 does not", &withSubMax, 1000, {1000, 2000, 500, 700, 1}},
        {"rules 1 and 3 hold: rule 3", &withSubMax, 1500, {1000, 3000, 500, 800, 1}},
        {"at V9: rule 4, open to the vapour side", &withSubMax, 3000, {3000, 1e8, 274.16, 800, 2}},
        {"above V6 and between V4 and V9: rule 3", &allFour, 2700, {1000, 3000, 500, 800, 1}},
        {"rules 2 and 4 hold: rule 4", &allFour, 3500, {3000, 1e8, 274.16, 800, 2}},
        {"above the upper SLV point: rule 2", &upperSlvOnly, 2700, {2500, 1e8, 274.16, 1050, 3}},
        {"above V5 without V6 or V9: no rule", &slvPair, 2500, {0, 0, 0, 0, 0}},
        {"at V5 rule 1 does not hold", &slvPair, 2000, {0, 0, 0, 0, 0}},
        {"at V6 rule 2 does not hold", &upperSlvOnly, 2500, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectBracket(homogenization::vapourusBracket(c.Vref, *c.t), c.expected);
    }
}

// With no rule holding both outer ends are the volume 0: the residuals V_ref - 0 have one sign, so a
// search that demands a sign change gives up before any pass.
TEST(CorrectedHomogenization, GivesZerosWhenNoRuleHoldsAndASignChangeIsDemanded)
{
    const LimitTable empty{};
    const HomogenizationPoint zeros{0.0, 0.0, 0.0};
    EXPECT_EQ(Homogenization_Dew_Correction(1e-5, 500.0, empty, 0.0, 1, kShownDigits), zeros);
    EXPECT_EQ(Homogenization_Vapourus_Correction(1e-8, 5000.0, empty, 0.0, 1), zeros);
}

// The rising limb of the bubble-point curve, read from the limit table of x. Above about x 0.9 the
// liquid of the curve expands up to 1473.15 K beyond the uncorrected volume there that the bracket
// ends on: the limb reaches to 1473.15 K, up to the liquid volume there as the temperature search
// evaluates it. At x 0.9 the uncorrected volume at 1473.15 K (100.4 cm3/mol) lies above every
// liquid volume of the curve (47.8 at most), and a composition with a critical point ends its
// bracket at the critical point: neither has a limb.
TEST(BubbleBracket, RisingLimbReachesTheLargestLiquidVolumeOfTheCurve)
{
    for (double x : {0.95, 0.97, 0.99, 0.995}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const VolumeBracket b = homogenization::bubbleBracket(Volume_Limits(x));
        const double Vend = homogenization::bubbleLiquidVolume(x, b.T_hi);
        ASSERT_GT(Vend, b.Vb);
        expectBracket(homogenization::risingBubbleLimb(x, b), {b.Va, Vend, b.T_lo, b.T_hi, 1});
    }
    for (double x : {0.05, 0.9}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const VolumeBracket b = homogenization::bubbleBracket(Volume_Limits(x));
        EXPECT_EQ(homogenization::risingBubbleLimb(x, b).code, 0);
    }
}
