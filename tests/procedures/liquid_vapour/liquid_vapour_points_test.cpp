#include "procedures/liquid_vapour/liquid_vapour_points.h"
#include "procedures/shown_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <random>
#include <vector>

namespace {

// The saturation curve of the equation of state of Haar, Gallagher and Kell (1984) lies within
// 0.1 % of the auxiliary equations of Wagner and Pruss (1993) below the critical point; a search
// that stops at the end of a wide bracket (22.054915 MPa, 647.126 K) lands far outside.
constexpr double kEquationsOfStateAgreement = 1e-3;

TEST(WaterBoiling, FollowsTheSaturationCurveOfTheEquationOfState)
{
    for (double T = 275.0; T < 647.0; T += 12.5) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double P = waterBoilingPressure(T);
        EXPECT_NEAR(P, SaturationP(T), kEquationsOfStateAgreement * SaturationP(T));
        // Back along the curve to the temperature, where the search finds it (outside the bands
        // of the next test); to the fugacity search's tolerance.
        if (T > 280.0 && T < 610.0) {
            EXPECT_NEAR(waterBoilingTemperature(P), T, 1e-6 * T);
        }
    }
    // Normal boiling point and 300 °C on the equation of state: printed digits of the window.
    EXPECT_NEAR(waterBoilingTemperature(0.101325) - 273.15, 100.0003, 5e-5);
    EXPECT_NEAR(waterBoilingPressure(573.15), 8.583863, 5e-7);
}

// Where the narrow bracket reaches below the triple point or holds the switch of the fugacity
// search to the auxiliary equations (19.81 MPa), the auxiliary temperature stands for the root.
TEST(WaterBoiling, TakesTheAuxiliaryTemperatureWhereTheSearchEndsOnItsBracket)
{
    for (const double P : {0.000612, 0.0007, 16.5, 18.0, 19.81, 21.0, 22.054915}) {
        SCOPED_TRACE(testing::Message() << "P = " << P << " MPa");
        EXPECT_EQ(waterBoilingTemperature(P), SaturationT(SaturationInput::Pressure, P)[0]);
    }
    EXPECT_NEAR(waterBoilingTemperature(18.0) - 273.15, 356.99296, 5e-6);
    EXPECT_NE(waterBoilingTemperature(10.0), SaturationT(SaturationInput::Pressure, 10.0)[0]);
    EXPECT_EQ(waterBoilingTemperature(0.0005), 0.0);  // below the triple-point pressure
}

TEST(CriticalTemperatureOfComposition, EndsAtTheEndOfTheCriticalCurve)
{
    // The curve's composition at 2273.15 K lies just below 0.3325705, where the search fails.
    ASSERT_EQ(Critical_Temperature(CriticalCurveInput::Composition, 0.3325705)[0], 0.0);
    EXPECT_EQ(criticalTemperatureOf(0.3325705), 2273.15);
    EXPECT_EQ(criticalTemperatureOf(0.34), 2273.15);
    EXPECT_EQ(criticalTemperatureOf(1.0), 2273.15);
    // Closed in on from the model's search (within about 1e-3 K) to the last bits: the composition
    // and the pressure of the curve there are those typed.
    const double Tc = criticalTemperatureOf(0.1);
    EXPECT_NEAR(Tc, Critical_Temperature(CriticalCurveInput::Composition, 0.1)[0], 3e-3);
    EXPECT_NEAR(Critical_Composition(Tc), 0.1, 1e-14);
    const double TcAtP = criticalTemperatureAtPressure(182.49712);
    EXPECT_NEAR(Critical_Pressure(TcAtP), 182.49712, 1e-11);
}

TEST(LiquidLimbBounds, RunFromTheSlvOrNaClBoilingCurveToWaterBoilingOrTheCriticalCurve)
{
    struct Band {
        double T;
        double lower, upper;
    };
    const Band bands[] = {
        {600.0, SLV_Pressure(600.0), waterBoilingPressure(600.0)},
        {646.67, SLV_Pressure(646.67), waterBoilingPressure(646.67)},
        // From 646.672 K up to the critical point of water the auxiliary boiling pressure lies above
        // the critical pressure, where the limb is anchored instead.
        {646.68, SLV_Pressure(646.68), Critical_Pressure(646.68)},
        {647.0619882, SLV_Pressure(647.0619882), Critical_Pressure(647.0619882)},
        {647.125, SLV_Pressure(647.125), Critical_Pressure(647.125)},
        {647.126, SLV_Pressure(647.126), Critical_Pressure(647.126)},
        {1073.85, SLV_Pressure(1073.85), Critical_Pressure(1073.85)},
        {1073.86, PressureT_pureNaCl(NaClCurve::Boiling, 1073.86), Critical_Pressure(1073.86)},
    };
    for (const Band& band : bands) {
        SCOPED_TRACE(testing::Message() << "T = " << band.T << " K");
        const Interval bounds = liquidLimbBounds(band.T);
        EXPECT_EQ(bounds.lo, band.lower);
        EXPECT_EQ(bounds.hi, band.upper);
    }
    EXPECT_NEAR(liquidLimbBounds(573.15).hi, 8.583863, 5e-7);  // not the wide bracket's 22.054915
}

// A bubble point found in one mode is found again from its other two coordinates.
TEST(BubblePoints, RoundTripBetweenTheThreeModes)
{
    struct Point {
        double T, P;  // K, MPa
    };
    for (const Point& point : {Point{573.15, 7.0}, Point{700.0, 25.0}, Point{1100.0, 50.0}}) {
        SCOPED_TRACE(testing::Message() << point.T << " K, " << point.P << " MPa");
        const BubbleSolution x = liquidCompositionAt(point.T, point.P);
        ASSERT_TRUE(x.inRange);
        ASSERT_GT(x.value, 0.0);
        const BubbleSolution P = bubblePressure(point.T, x.value);
        ASSERT_TRUE(P.inRange);
        EXPECT_NEAR(P.value, point.P, 1e-6 * point.P);
        const BubbleSolution T = bubbleTemperature(point.P, x.value);
        ASSERT_TRUE(T.inRange);
        EXPECT_NEAR(T.value, point.T, 1e-6 * point.T);
    }
}

TEST(BubblePoints, IncludeTheEndsOfTheirRanges)
{
    for (const double T : {573.15, 647.126, 1073.85, 1200.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const Interval bounds = liquidLimbBounds(T);
        EXPECT_TRUE(liquidCompositionAt(T, bounds.lo).inRange);
        EXPECT_TRUE(liquidCompositionAt(T, bounds.hi).inRange);
        EXPECT_FALSE(liquidCompositionAt(T, std::nextafter(bounds.lo, 0.0)).inRange);
        EXPECT_FALSE(liquidCompositionAt(T, std::nextafter(bounds.hi, 1e9)).inRange);
    }
    const double x = 0.2;
    const double Tslv = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
    const double Tc = criticalTemperatureOf(x);
    EXPECT_TRUE(bubblePressure(Tslv, x).inRange);
    EXPECT_TRUE(bubblePressure(Tc, x).inRange);
    EXPECT_FALSE(bubblePressure(std::nextafter(Tslv, 0.0), x).inRange);
    EXPECT_FALSE(bubblePressure(std::nextafter(Tc, 1e9), x).inRange);
    EXPECT_TRUE(bubbleTemperature(SLV_Pressure(Tslv), x).inRange);
    EXPECT_TRUE(bubbleTemperature(Critical_Pressure(Tc), x).inRange);
    EXPECT_FALSE(bubbleTemperature(std::nextafter(Critical_Pressure(Tc), 1e9), x).inRange);
}

// A liquid poorer than the SLV liquid at the peritectic point starts its range at its bubble point at
// the peritectic temperature, the lowest of its temperature range; the pressures between the SLV
// pressure and that one hold none of its bubble points.
TEST(BubbleTemperature, StartsTheRangeOfADiluteLiquidAtItsBubblePointAtThePeritectic)
{
    for (double x : {0.001, 0.01, 0.05, 0.09}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const Interval temperatures = bubbleTemperatureRange(x);
        const Interval range = bubblePressureRange(x);
        // To the bubble-pressure search's tolerance of 1e-8 MPa, where x changes by 2e-5 of itself.
        EXPECT_NEAR(LV_LiquidBrancheX(temperatures.lo, range.lo), x, 5e-5 * x);
        const BubbleSolution lowest = bubbleTemperature(range.lo, x);
        EXPECT_TRUE(lowest.inRange);
        EXPECT_NEAR(lowest.value, temperatures.lo, 1e-4);
        EXPECT_GT(bubbleTemperature(range.lo * 1.001, x).value, temperatures.lo);
        EXPECT_FALSE(bubbleTemperature(range.lo * (1.0 - 1e-6), x).inRange);
    }
}

// A liquid a little richer than the peritectic liquid (0.0989956) but not richer than the SLV liquid
// that the curve gives at the peritectic temperature is saturated with halite there: its range
// starts at that temperature and the SLV pressure, like its neighbours on either side.
TEST(BubbleTemperature, StartsTheRangeOfALiquidBetweenThePeritecticCompositionsAtThePeritectic)
{
    const double xSlv = SLV_Comp(FluidPhase::Liquid, kSlvLowestTemperature);
    for (double x : {0.09899560001, 0.098995605, std::nextafter(xSlv, 0.0)}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        EXPECT_EQ(bubbleTemperatureRange(x).lo, kSlvLowestTemperature);
        EXPECT_EQ(bubblePressureRange(x).lo, SLV_Pressure(kSlvLowestTemperature));
        const BubbleSolution at10MPa = bubbleTemperature(10.0, x);
        EXPECT_TRUE(at10MPa.inRange);
        // Between its neighbours' bubble temperatures, which differ by 5e-5 K.
        EXPECT_NEAR(at10MPa.value, bubbleTemperature(10.0, 0.0989956).value, 1e-4);
    }
}

// Beyond the end of the critical curve the bubble-point curve of x ends at the model's end
// temperature: at the top of its pressure range and, for a liquid close to pure NaCl, at both ends
// of the pressures in between where it has none. Inside its pieces each pressure has its bubble
// point, which gives x back.
TEST(BubbleTemperature, BeyondTheCriticalCurveHoldsThePressuresWhereTheCurveExists)
{
    constexpr double kEnd = 2273.15;
    struct Case {
        double x;
        bool gap;
    };
    for (const Case c : {Case{0.5, false}, Case{0.9, false}, Case{0.999, true}, Case{0.9999999, true}}) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x);
        const Interval range = bubblePressureRange(c.x);
        const Interval gap = bubblePressureGap(c.x);
        ASSERT_EQ(gap.hi > 0.0, c.gap);
        std::vector<double> ends{range.hi};
        if (c.gap) ends = {gap.lo, gap.hi, range.hi};
        for (const double P : ends) {
            EXPECT_NEAR(LV_LiquidBrancheX(kEnd, P), c.x, 1e-9);
            EXPECT_NEAR(bubbleTemperature(P, c.x).value, kEnd, 0.05);
        }
        EXPECT_FALSE(bubbleTemperature(range.hi * (1.0 + 1e-6), c.x).inRange);
        std::vector<double> inside{0.5 * (range.lo + range.hi)};
        if (c.gap) {
            EXPECT_FALSE(bubbleTemperature(0.5 * (gap.lo + gap.hi), c.x).inRange);
            inside = {0.5 * (range.lo + gap.lo), 0.5 * (gap.hi + range.hi)};
        }
        for (const double P : inside) {
            const BubbleSolution T = bubbleTemperature(P, c.x);
            ASSERT_TRUE(T.inRange);
            ASSERT_GT(T.value, 0.0);
            EXPECT_NEAR(LV_LiquidBrancheX(T.value, P), c.x, 1e-6);
        }
    }
}

// The dew-pressure intervals of each region at T, written out from their boundary curves: the
// boiling curve of liquid NaCl, the tabulated dew-curve maximum, the critical and SLV curves and the
// two ends of the dew-point isopleths (the high one below the critical point of water being the
// boiling pressure of water searched between 0.000612 and 22.054915 MPa).
std::vector<std::pair<double, double>> dewIntervals(int region, double T)
{
    const double PNaCl = PressureT_pureNaCl(NaClCurve::Boiling, T);
    const double PMAX = Dew_MAX(MaxCurveLookup::TemperatureToPressure, T);
    const double Pc = Critical_Pressure(T), Pslv = SLV_Pressure(T);
    const double Pdmin = Dew_minimumP(DewEndArgument::Temperature, T);
    double Pdmax = 0.0;
    if (T >= 647.126 && T <= 654.5515803) Pdmax = Dew_maximumP(DewEndArgument::Temperature, T);
    if (T < 647.126) Pdmax = Equal_Fugacity_Ph(T, 0.000612, 22.054915, 0)[0];
    switch (region) {
    case 1: return {{PNaCl, PMAX}, {PMAX, Pc}};
    case 2: return {{PNaCl, PMAX}};
    case 3:
    case 4:
    case 5: return {{Pslv, Pc}};
    case 6: return {{Pslv, Pdmin}, {Pdmin, Pdmax}, {Pdmax, Pc}};
    case 7: return {{Pdmax, Pc}};
    case 8: return {{Pslv, Pdmin}, {Pdmin, Pdmax}};
    case 9: return {{Pdmin, Pdmax}};
    default: return {};
    }
}

struct DewCase {
    double T, x;  // K, mole fraction NaCl of the vapour
    int region;
};
// One point per region, found by scanning T and log x.
constexpr DewCase kDewCases[] = {
    {660.0, 1e-30, DewRegion::NoRegion},  {670.0, 1.8e-5, DewRegion::SvTemperatureWindow},
    {1090.0, 5e-5, 1},                    {1564.0, 0.0063095734448, 1},
    {1090.0, 0.2, 2},                     {670.0, 0.000329, 3},
    {1050.0, 2e-5, 4},                    {650.0, 2e-5, 5},
    {650.0, 0.0002, 6},                   {650.0, 0.0003, 7},
    {420.0, 1e-10, 8},                    {274.0, 1.6e-25, 8},
    {300.0, 1e-30, 9},
};

TEST(DewPoints, ListTheDewPressuresOfTheRegionsIntervalsInOrder)
{
    for (const DewCase& c : kDewCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x);
        const DewSolutions dew = dewPoints(c.T, c.x);
        ASSERT_EQ(dew.region, c.region);
        const auto intervals = dewIntervals(c.region, c.T);
        for (std::size_t row = 0; row < dew.pressures.size(); ++row) {
            double expected = 0.0;
            if (row < intervals.size() && intervals[row].second > 0.0)
                expected = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, c.x, c.T, intervals[row].first,
                                            intervals[row].second, 1)[0];
            EXPECT_EQ(dew.pressures[row], expected) << "row " << row;
        }
    }
}

TEST(DewPoints, ReportAMissingSecondDewPressureOnlyWhereTheRegionBracketsOne)
{
    EXPECT_TRUE(dewPoints(1564.0, 0.0063095734448).secondNotConverged());  // region 1
    EXPECT_TRUE(dewPoints(274.0, 1.6e-25).secondNotConverged());          // region 8
    EXPECT_FALSE(dewPoints(1090.0, 5e-5).secondNotConverged());           // region 1, found
    EXPECT_FALSE(dewPoints(1090.0, 0.2).secondNotConverged());            // region 2: one interval
    EXPECT_FALSE((DewSolutions{6, {20.0, 0.0, 22.0}}.secondNotConverged()));
    EXPECT_FALSE((DewSolutions{DewRegion::NoRegion, {}}.secondNotConverged()));
}

// At 0.3325705 the critical-temperature search fails; the end of the critical curve stands for
// it, as for every richer vapour, so the point lies below the critical temperature (region 2),
// not above a critical temperature of 0 K (region 1).
TEST(DewPoints, TakeTheEndOfTheCriticalCurveAtItsEndComposition)
{
    EXPECT_EQ(dewPoints(1100.0, 0.3325705).region, 2);
    EXPECT_EQ(dewPoints(1100.0, 0.34).region, 2);
    const DewSolutions first = dewPoints(650.0, 0.0002);
    const DewSolutions again = dewPoints(650.0, 0.0002);
    EXPECT_EQ(first.pressures, again.pressures);
}

// The vapour of a point of the liquid limb, typed back with its temperature, has its dew point at
// the point's pressure. Below the critical point of water the vapour is richest between the SLV and
// the boiling pressure; beside that turn, and where the tabulated ends of the dew-point isopleths do
// not reach (near 0 °C), the regions' intervals hold no dew point or only one of two.
TEST(DewPointsOnLimb, GiveBackThePressureOfTheVapourOfEachPointOfTheLimb)
{
    const auto exactly = [](double typed, double composition) { return typed == composition; };
    struct Point {
        double T, P;
    };
    const Point points[] = {
        {473.65, 1.352327},  {473.65, 1.2},     {638.65, 19.301181}, {638.65, 19.165372}, {638.65, 19.404005},
        {278.65, 0.00056},   {278.65, 0.00088}, {273.65, 0.00050},   {273.65, 0.00062},   {273.2, 0.00055},
        {274.0, 0.00052},    {600.0, 9.0},      {700.0, 30.0},       {1000.0, 100.0},     {1100.0, 5.0},
        {1100.0, 50.0},      {1500.0, 20.0},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << "T = " << p.T << " K, P = " << p.P << " MPa");
        const double x = LV_VapourBrancheX(p.T, p.P);
        const DewSolutions dew = dewPointsOnLimb(p.T, x, exactly);
        double nearest = INFINITY;
        for (double P : dew.pressures)
            if (P > 0.0) nearest = std::min(nearest, std::fabs(P - p.P));
        // The dew-pressure search closes to 3e-7 of P and 1e-8 MPa.
        const auto tolerance = [](double P) { return 1e-6 * P + 1e-8; };
        EXPECT_LT(nearest, tolerance(p.P)) << "x = " << x;
        // Each pressure listed is a dew point of x: the vapour limb passes x within the search's
        // tolerance of it; the pressures come in their order.
        for (std::size_t row = 0; row < dew.pressures.size(); ++row) {
            const double P = dew.pressures[row];
            if (!(P > 0.0)) continue;
            const double below = LV_VapourBrancheX(p.T, P - tolerance(P)) - x;
            const double above = LV_VapourBrancheX(p.T, P + tolerance(P)) - x;
            EXPECT_LE(below * above, 0.0) << "row " << row << ": " << P;
            if (row > 0 && dew.pressures[row - 1] > 0.0) {
                EXPECT_LT(dew.pressures[row - 1], dew.pressures[row]);
            }
        }
    }
}

// Above the critical point of water the limbs turn a hair below the critical pressure, where the
// grid's last interior node may already have closed on the turn that the search beside the end
// looks for (1555.287 K: the vapour's turn at 294.582338424887 and again at 294.582338432657 MPa,
// x 0.02354348345). Each turn is listed once, and the points rise in pressure, so that the
// composition runs one way between neighbours. The scan ends at 1759.3 K, past which the model's
// vapour limb has no composition.
TEST(LimbTurns, RiseInPressureWithEachTurnListedOnce)
{
    const struct {
        const char* limb;
        std::vector<VapourLimbPoint> (*turns)(double T);
    } limbs[] = {{"vapour", vapourLimbTurns}, {"liquid", liquidLimbTurns}};
    for (const auto& limb : limbs) {
        for (int i = 0; i < 2318; ++i) {
            const double T = 647.127 + 0.48 * i;
            const std::vector<VapourLimbPoint> points = limb.turns(T);
            for (std::size_t k = 1; k < points.size(); ++k) {
                const VapourLimbPoint& a = points[k - 1];
                const VapourLimbPoint& b = points[k];
                SCOPED_TRACE(testing::Message() << limb.limb << " limb, T = " << T << " K, points " << k - 1
                                                << " and " << k << " at " << a.P << " and " << b.P << " MPa");
                EXPECT_LT(a.P, b.P);
                EXPECT_GT(std::fabs(a.x - b.x), 1e-9 * std::max(a.x, b.x)) << "x " << a.x;
            }
        }
    }
}

// A composition just beyond the richest vapour at T, which shows as that vapour, has its dew point
// at the turn; a composition that does not stand for it has none.
TEST(DewPointsOnLimb, TakeACompositionThatStandsForTheRichestVapourAtItsTurn)
{
    const double T = 638.65;
    const std::vector<VapourLimbPoint> turns = vapourLimbTurns(T);
    ASSERT_EQ(turns.size(), 3u);
    const VapourLimbPoint richest = turns[1];
    const double beyond = richest.x * (1.0 + 1e-9);
    const auto standsForRichest = [&](double typed, double composition) {
        return typed == beyond && composition == richest.x;
    };
    const DewSolutions atTurn = dewPointsOnLimb(T, beyond, standsForRichest);
    EXPECT_EQ(atTurn.pressures[0], richest.P);
    EXPECT_EQ(atTurn.pressures[1], 0.0);
    const auto never = [](double, double) { return false; };
    EXPECT_FALSE(dewPointsOnLimb(T, beyond, never).found());
    // The turn is the largest composition of the limb: an independent fine scan finds none larger.
    const Interval bounds = liquidLimbBounds(T);
    for (int i = 0; i <= 20000; ++i) {
        const double P = bounds.lo + (bounds.hi - bounds.lo) * i / 20000.0;
        ASSERT_LE(LV_VapourBrancheX(T, P), richest.x * (1.0 + 1e-12)) << P;
    }
}

// Whether a listed value `shown` (as the window shows it) is the root of composition(v) = x to its
// digits: the composition at it and at one unit of its last digit either side brackets x, or it
// shows as a turn or an end of the limb (`turns`), where the composition turns within a unit.
template <class Composition>
bool isRootToItsDigits(Composition composition, double x, double shown, const std::vector<double>& turns)
{
    const double values[] = {composition(nextShown(shown, SolvingSide::Below)), composition(shown),
                             composition(nextShown(shown, SolvingSide::Above))};
    if (*std::min_element(std::begin(values), std::end(values)) <= x &&
        x <= *std::max_element(std::begin(values), std::end(values)))
        return true;
    return std::any_of(turns.begin(), turns.end(), [&](double turn) { return nearestShown(turn) == shown; });
}

// Points of the liquid limb drawn over the model's range (T 273.16 to 2273.15 K, P spread evenly
// in its logarithm between the ends of the limb at T), with the compositions of their liquid and
// vapour as shown (8 digits), typed back: every listed bubble pressure, bubble temperature and dew
// pressure is the root to its shown digits.
TEST(ClosedLimbRoots, ListEachBubbleAndDewPointAsTheRootToItsShownDigits)
{
    std::mt19937_64 draw(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto exactly = [](double typed, double composition) { return typed == composition; };
    int listed = 0;
    for (int i = 0; i < 400; ++i) {
        // A fifth of the temperatures below 400 °C, where the dew pressures are smallest.
        const double T = nearestShown(273.16 + unit(draw) * (i % 5 == 0 ? 400.0 : 2000.0));
        const Interval bounds = liquidLimbBounds(T);
        if (!(bounds.lo < bounds.hi)) continue;
        const double P = nearestShown(bounds.lo * std::pow(bounds.hi / bounds.lo, unit(draw)));
        SCOPED_TRACE(testing::Message() << "T = " << T << " K, P = " << P << " MPa");
        const double xL = nearestShown(LV_LiquidBrancheX(T, P));
        const double xV = nearestShown(LV_VapourBrancheX(T, P));
        std::vector<double> liquidTurns, vapourTurns;
        for (const VapourLimbPoint& turn : liquidLimbTurns(T)) liquidTurns.push_back(turn.P);
        for (const VapourLimbPoint& turn : vapourLimbTurns(T)) vapourTurns.push_back(turn.P);
        if (xL > 0.0 && !isPureNaCl(xL) && !exceedsPureNaCl(xL)) {
            const BubbleSolution atT = bubblePressure(T, xL);
            if (atT.inRange && atT.value > 0.0) {
                ++listed;
                const double Pb = nearestShown(LV_ClosedBubblePressure(xL, T, atT.value));
                EXPECT_TRUE(isRootToItsDigits([T](double p) { return LV_LiquidBrancheX(T, p); }, xL, Pb, liquidTurns))
                    << "x(liquid) " << xL << ": bubble pressure " << Pb;
            }
            const BubbleSolution atP = bubbleTemperature(P, xL);
            if (atP.inRange && atP.value > 0.0) {
                ++listed;
                const double Tb = nearestShown(closedBubbleTemperature(P, xL, atP.value));
                EXPECT_TRUE(isRootToItsDigits([P](double t) { return LV_LiquidBrancheX(t, P); }, xL, Tb, {}))
                    << "x(liquid) " << xL << ": bubble temperature " << Tb;
            }
        }
        if (xV > 0.0 && !exceedsPureNaCl(xV)) {
            for (double Pd : closedDewPoints(T, xV, dewPointsOnLimb(T, xV, exactly)).pressures) {
                if (!(Pd > 0.0)) continue;
                ++listed;
                EXPECT_TRUE(isRootToItsDigits([T](double p) { return LV_VapourBrancheX(T, p); }, xV, nearestShown(Pd),
                                              vapourTurns))
                    << "x(vapour) " << xV << ": dew pressure " << Pd;
            }
        }
    }
    EXPECT_GT(listed, 800);
}

TEST(CoexistingPhases, TakeMolarValuesPerMoleOfWaterWhereTheOtherPhaseHasNoComposition)
{
    // At 274 K and 0.001 MPa, above the boiling pressure of water, both limbs give negative
    // compositions.
    const CoexistingPhases bad = coexistingPhases(274.0, 0.001, 0.1, FluidPhase::Liquid);
    ASSERT_LT(LV_VapourBrancheX(274.0, 0.001), 0.0);
    EXPECT_FALSE(bad.otherComposition);
    EXPECT_DOUBLE_EQ(bad.vapour.Hm, bad.vapour.hs * MolarMassH2O / 1000.0);
    EXPECT_DOUBLE_EQ(bad.vapour.Cpm, bad.vapour.cps * MolarMassH2O / 1000.0);
    EXPECT_DOUBLE_EQ(bad.liquid.Hm, bad.liquid.hs * bad.liquid.M / 1000.0);  // the given phase keeps its own

    const CoexistingPhases good = coexistingPhases(573.15, 7.0, 0.10304996, FluidPhase::Liquid);
    EXPECT_TRUE(good.otherComposition);
    EXPECT_EQ(good.vapour.x, LV_VapourBrancheX(573.15, 7.0));
    EXPECT_DOUBLE_EQ(good.vapour.Hm, good.vapour.hs * good.vapour.M / 1000.0);
    EXPECT_EQ(good.liquid.equation, DensityEquation::Eq7to16);
}

}  // namespace
