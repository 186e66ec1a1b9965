// Liquid-vapour surface: the compositions of its liquid and vapour limbs and the bubble- and
// dew-point searches on them.

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// Boiling pressure of water of the equation of state, as the liquid limb anchors x = 0 on it.
double waterBoilingPressure(double T)
{
    const double Psat = SaturationP(T);
    return Equal_Fugacity_Ph(T, 0.99 * Psat, std::fmin(1.01 * Psat, 22.054915), 0)[SaturationPointSlot::Value];
}

// Half-width at which a Brent search with tolerance pair (eps, tol) stops around its root b.
double brentTolerance(double b, double eps, double tol) { return 2.0 * eps * std::fabs(b) + 0.5 * tol; }

// Whether the composition f(v) of the searched quantity v passes through x between v - d and v + d,
// up to a relative slack for the rounding of the correlations.
template <class Composition>
testing::AssertionResult crossesWithin(Composition f, double v, double d, double x, double slack = 0.0)
{
    const double lo = f(v - d), hi = f(v + d);
    if (std::fmin(lo, hi) <= x * (1.0 + slack) && std::fmax(lo, hi) >= x * (1.0 - slack))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "compositions " << lo << " and " << hi << " around " << v << " miss " << x;
}

}  // namespace

// At the critical point of the mixture the limbs meet: K = 1.
TEST(LiquidVapourLimbs, MeetAtTheCriticalComposition)
{
    constexpr double kTemperatures[] = {650.0, 700.0, 873.15, 1000.0, 1073.85, 1200.0, 1473.15};
    for (double T : kTemperatures) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double Pc = Critical_Pressure(T), xc = Critical_Composition(T);
        EXPECT_EQ(LV_LiquidBrancheX(T, Pc), xc);  // every term but xc vanishes at p = pc
        EXPECT_NEAR(LV_VapourBrancheX(T, Pc), xc, 1e-14 * xc);  // 10^0 up to the rounding of log10 K
    }
}

TEST(LiquidVapourLimbs, HaveNoCompositionAboveTheCriticalPressure)
{
    constexpr double kTemperatures[] = {273.16, 400.0, 646.0, 700.0, 1000.0, 1073.85, 1300.0};
    for (double T : kTemperatures) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double above = Critical_Pressure(T) * (1.0 + 1e-9);
        EXPECT_EQ(LV_LiquidBrancheX(T, above), 0.0);
        EXPECT_EQ(LV_VapourBrancheX(T, above), 0.0);
    }
}

// Below the critical temperature of water the liquid limb starts at x = 0 on the boiling curve of
// water and passes through the SLV liquid; between the boiling and the critical pressure it
// continues below zero.
TEST(LiquidVapourLimbs, StartFromPureWaterAtItsBoilingPressure)
{
    constexpr double kTemperatures[] = {300.0, 373.15, 500.0, 600.0, 640.0};
    for (double T : kTemperatures) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double Pw = waterBoilingPressure(T);
        const double liquid = LV_LiquidBrancheX(T, Pw);
        EXPECT_NEAR(liquid, 0.0, 1e-15);  // the water anchor cancels up to rounding
        EXPECT_NEAR(LV_VapourBrancheX(T, Pw), 0.0, 1e-15);
        const double between = 0.5 * (Pw + Critical_Pressure(T));
        EXPECT_LT(LV_LiquidBrancheX(T, between), 0.0);
        EXPECT_LT(LV_VapourBrancheX(T, between), 0.0);
        // Between the SLV and the boiling pressure both phases hold NaCl, the liquid far more.
        const double P = 0.5 * (SLV_Pressure(T) + Pw);
        EXPECT_GT(LV_LiquidBrancheX(T, P), 0.0);
        EXPECT_GT(LV_VapourBrancheX(T, P), 0.0);
        EXPECT_LT(LV_VapourBrancheX(T, P), LV_LiquidBrancheX(T, P));
    }
}

TEST(LiquidVapourLimbs, ReachTheCriticalCurveJustBelowTheCriticalTemperatureOfWater)
{
    // The boiling pressure of water reaches the critical curve's pressure about half a kelvin below
    // 647.126 K: the limb is then anchored at the critical pressure, where the liquid is pure water,
    // and holds a liquid, with its vapour, at every pressure from the SLV pressure up to it.
    for (double T : {646.7, 646.9, 647.1, 647.125}) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double Ps = SLV_Pressure(T), Pc = Critical_Pressure(T);
        EXPECT_EQ(LV_LiquidBrancheX(T, Pc), 0.0);
        EXPECT_NEAR(LV_LiquidBrancheX(T, Ps), SLV_Comp(FluidPhase::Liquid, T), 1e-12);
        for (double P : {Ps, 0.5 * (Ps + Pc), Pc - 0.01}) {
            SCOPED_TRACE(testing::Message() << "P = " << P << " MPa");
            EXPECT_GT(LV_LiquidBrancheX(T, P), 0.0);
            EXPECT_GT(LV_VapourBrancheX(T, P), 0.0);
            EXPECT_LT(LV_VapourBrancheX(T, P), LV_LiquidBrancheX(T, P));
        }
    }
    // The limb runs on into the saline limb above the critical temperature of water: the SLV vapour,
    // the vapour limb at the SLV pressure, keeps its composition across it.
    EXPECT_NEAR(SLV_Comp(FluidPhase::Vapour, kHaarCriticalTemperature - 1e-7),
                SLV_Comp(FluidPhase::Vapour, kHaarCriticalTemperature), 1e-13);
}

TEST(LiquidVapourLimbs, EndOnPureNaClAboveItsTriplePoint)
{
    for (double T : {1100.0, 1200.0, 1473.15}) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double Pn = PressureT_pureNaCl(NaClCurve::Boiling, T);
        EXPECT_NEAR(LV_LiquidBrancheX(T, Pn), 1.0, 1e-12);  // the NaCl anchor, up to rounding
        EXPECT_GT(LV_VapourBrancheX(T, Pn), 1.0);              // K below 1 there
    }
    // At the triple point the liquid is anchored on liquid NaCl; the vapour below the SLV pressure
    // is still saturated with halite.
    EXPECT_NEAR(LV_LiquidBrancheX(1073.85, 5e-5), 1.0, 1e-9);
    EXPECT_GT(LV_VapourBrancheX(1073.85, 4e-5), 0.0);
}

TEST(LiquidVapourLimbs, GiveHaliteAsVapourAtTheSublimationPressure)
{
    // K equals the liquidus composition at the sublimation pressure, which the vapour divides.
    for (double T : {400.0, 700.0, 1000.0, 1073.85}) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        EXPECT_NEAR(LV_VapourBrancheX(T, PressureT_pureNaCl(NaClCurve::Sublimation, T)), 1.0, 1e-12);
    }
}

TEST(LiquidVapourLimbs, GiveNoVapourWhereTheDistributionCoefficientHasNoValue)
{
    EXPECT_EQ(LV_VapourBrancheX(0.0, 1.0), 0.0);
    EXPECT_EQ(LV_VapourBrancheX(-10.0, 1.0), 0.0);
    // No pressure ratio to take the logarithm of: no vapour rather than an undefined value.
    for (double T : {400.0, 800.0, 1200.0}) {
        EXPECT_EQ(LV_VapourBrancheX(T, 0.0), 0.0) << T;
        EXPECT_EQ(LV_VapourBrancheX(T, -1.0), 0.0) << T;
    }
    // Far above the triple point the continued halite liquidus at the sublimation pressure turns
    // negative (between 1600 and 1800 K): no distribution coefficient, no vapour.
    for (double T : {1800.0, 2273.15}) EXPECT_EQ(LV_VapourBrancheX(T, 0.5 * Critical_Pressure(T)), 0.0) << T;
}

// Bubble points: the pressure at which the liquid limb of T has the composition x.
TEST(BubbleAndDewPoints, BubblePressurePutsTheLiquidLimbBackOnTheComposition)
{
    struct Case { double T, x; };
    constexpr Case kCases[] = {{700.0, 0.05}, {800.0, 0.1}, {800.0, 0.3}, {1000.0, 0.5}, {500.0, 0.05}, {600.0, 0.15}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x);
        const double upper = c.T < 647.126 ? waterBoilingPressure(c.T) : Critical_Pressure(c.T);
        const auto bubble = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, c.x, c.T, SLV_Pressure(c.T), upper, 1);
        ASSERT_GT(bubble[0], 0.0);
        EXPECT_GE(bubble[1], 1.0);
        EXPECT_LE(bubble[1], 200.0);
        // The pressure is within tol1 of the crossing: the composition there brackets x.
        const double eps = c.x > 0.1 ? 3e-15 : 3e-7, tol = c.x > 0.1 ? 1e-16 : 1e-8;
        const auto liquid = [&](double P) { return LV_LiquidBrancheX(c.T, P); };
        EXPECT_TRUE(crossesWithin(liquid, bubble[0], brentTolerance(bubble[0], eps, tol), c.x, 1e-13));
    }
}

TEST(BubbleAndDewPoints, BubbleTemperatureAtAPressureInvertsTheLiquidLimb)
{
    const double P = 30.0, x = 0.2;
    const auto bubble = LV_LiquidBranche(LvBrancheMode::TemperatureAtPressure, x, P, 700.0, 800.0, 1);
    ASSERT_GT(bubble[0], 0.0);
    // High precision above x = 0.1: the limb at the root matches x to a few ulps of its slope.
    EXPECT_NEAR(LV_LiquidBrancheX(bubble[0], P), x, 1e-12);
}

TEST(BubbleAndDewPoints, DewPressurePutsTheVapourLimbBackOnTheComposition)
{
    // A dilute vapour at 800 K: between the SLV pressure and the critical pressure the vapour
    // composition rises from the SLV vapour to the critical composition.
    const double T = 800.0;
    const double x = 0.5 * (SLV_Comp(FluidPhase::Vapour, T) + Critical_Composition(T)) * 1e-2;
    const auto dew = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, T, SLV_Pressure(T), Critical_Pressure(T), 1);
    ASSERT_GT(dew[0], 0.0);
    const auto vapour = [T](double P) { return LV_VapourBrancheX(T, P); };
    EXPECT_TRUE(crossesWithin(vapour, dew[0], brentTolerance(dew[0], 3e-7, 1e-8), x));
}

TEST(BubbleAndDewPoints, FailWithoutAChangeOfSignWhenStrict)
{
    const double T = 800.0;
    const double Ps = SLV_Pressure(T), Pc = Critical_Pressure(T);
    const std::array<double, 2> kNone{0.0, 0.0};
    // Above the SLV liquid or below the critical composition the limb never reaches x in [Ps, Pc].
    EXPECT_EQ(LV_LiquidBranche(1, SLV_Comp(FluidPhase::Liquid, T) + 0.01, T, Ps, Pc, 1), kNone);
    EXPECT_EQ(LV_LiquidBranche(1, 0.5 * Critical_Composition(T), T, Ps, Pc, 1), kNone);
    EXPECT_EQ(LV_VapourBranche(1, 0.9, T, Ps, Pc, 1), kNone);
    // A selector that chooses no quantity leaves the residual at -x everywhere.
    EXPECT_EQ(LV_LiquidBranche(2, 0.1, T, Ps, Pc, 1), kNone);
    EXPECT_EQ(LV_VapourBranche(-1, 0.1, T, Ps, Pc, 1), kNone);
}

TEST(BubbleAndDewPoints, ReturnABracketEndThatIsARootAtTheFirstPass)
{
    const double T = 800.0;
    const double Ps = SLV_Pressure(T), Pc = Critical_Pressure(T);
    const auto atUpper = LV_LiquidBranche(1, Critical_Composition(T), T, Ps, Pc, 1);
    EXPECT_EQ(atUpper, (std::array<double, 2>{Pc, 1.0}));
    const auto atLower = LV_LiquidBranche(1, LV_LiquidBrancheX(T, Ps), T, Ps, Pc, 1);
    EXPECT_EQ(atLower, (std::array<double, 2>{Ps, 1.0}));
    // The constant residual of an unknown selector is 0 for x = 0: the upper end at once.
    EXPECT_EQ(LV_VapourBranche(5, 0.0, T, Ps, Pc, 0), (std::array<double, 2>{Pc, 1.0}));
}

// Above the critical pressure the liquid limb has no composition (residual -x): for x below the
// critical composition the only sign change is the drop at the critical pressure, and the search
// settles there.
TEST(BubbleAndDewPoints, BubblePressureBracketAboveTheCriticalPressureEndsAtIt)
{
    for (double T : {700.0, 900.0, 1100.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double Pc = Critical_Pressure(T);
        const double x = 0.5 * Critical_Composition(T);
        const auto r = LV_LiquidBranche(1, x, T, 0.5 * Pc, 2.0 * Pc, 1);
        const double eps = x > 0.1 ? 3e-15 : 3e-7, tol = x > 0.1 ? 1e-16 : 1e-8;
        EXPECT_NEAR(r[0], Pc, 2.0 * brentTolerance(Pc, eps, tol));
    }
}

// The searches switch to EPS 3e-15, TOL 1e-16 for a liquid above x = 0.1, a vapour above x = 0.01
// when searching temperature, and both limbs above 1273.15 K when searching pressure. The standard
// pair leaves the root off by up to ~6e-7 relative; the high-precision one by ~6e-15.
TEST(BubbleAndDewPoints, SearchSalineAndHotLimbsWithTheHighPrecisionPair)
{
    // Relative bracket half-width of the stop test, with slack for the last step.
    const auto highPrecisionWithin = [](double root) { return 4.0 * brentTolerance(root, 3e-15, 1e-16); };

    // Liquid just above x = 0.1, bubble pressure at 800 K.
    {
        const double T = 800.0, x = 0.1 + 1e-12;
        const auto r = LV_LiquidBranche(1, x, T, SLV_Pressure(T), Critical_Pressure(T), 1);
        ASSERT_GT(r[0], 0.0);
        const auto liquid = [T](double P) { return LV_LiquidBrancheX(T, P); };
        EXPECT_TRUE(crossesWithin(liquid, r[0], highPrecisionWithin(r[0]), x));
    }
    // Both limbs at 1300 K, pressure mode.
    {
        const double T = 1300.0;
        const double Pn = PressureT_pureNaCl(NaClCurve::Boiling, T), Pc = Critical_Pressure(T);
        const auto liquid = [T](double P) { return LV_LiquidBrancheX(T, P); };
        const auto r = LV_LiquidBranche(1, 0.5, T, Pn, Pc, 1);
        ASSERT_GT(r[0], 0.0);
        EXPECT_TRUE(crossesWithin(liquid, r[0], highPrecisionWithin(r[0]), 0.5));
        // The vapour limb falls from above 1 at the boiling pressure of NaCl to a minimum near 10 MPa
        // and rises to the critical composition: one crossing of x = 0.01 above 31 MPa.
        const auto vapour = [T](double P) { return LV_VapourBrancheX(T, P); };
        const auto rv = LV_VapourBranche(1, 0.01, T, 31.0, Pc, 1);
        ASSERT_GT(rv[0], 0.0);
        EXPECT_TRUE(crossesWithin(vapour, rv[0], highPrecisionWithin(rv[0]), 0.01));
    }
    // Vapour above x = 0.01, dew temperature at 100 MPa: from the critical composition at the critical
    // temperature of 100 MPa the vapour composition falls with temperature.
    {
        const double P = 100.0, x = 0.02;
        const double Tc = Critical_Temperature(CriticalCurveInput::Pressure, P)[0];
        const auto r = LV_VapourBranche(0, x, P, Tc + 0.01, 1100.0, 1);
        ASSERT_GT(r[0], 0.0);
        const auto vapour = [P](double T) { return LV_VapourBrancheX(T, P); };
        EXPECT_TRUE(crossesWithin(vapour, r[0], highPrecisionWithin(r[0]), x));
    }
}

// The switch to the high-precision pair is strict: at the thresholds themselves the standard pair
// stops several passes earlier than a step above them, on the same limb and bracket.
TEST(BubbleAndDewPoints, SwitchToHighPrecisionOnlyAboveTheirThresholds)
{
    const auto above = [](double v) { return std::nextafter(v, 2.0 * v); };
    const double T = 800.0, Ps = SLV_Pressure(T), Pc = Critical_Pressure(T);
    const double xVapour = 0.5 * Critical_Composition(T);

    // Liquid: x > 0.1 in either mode.
    EXPECT_LT(LV_LiquidBranche(1, 0.1, T, Ps, Pc, 1)[1], LV_LiquidBranche(1, above(0.1), T, Ps, Pc, 1)[1]);
    EXPECT_LT(LV_LiquidBranche(0, 0.1, 40.0, 700.0, 800.0, 1)[1],
              LV_LiquidBranche(0, above(0.1), 40.0, 700.0, 800.0, 1)[1]);
    // Both limbs: a temperature above 1273.15 K in pressure mode.
    const double Thot = 1273.15, Pn = PressureT_pureNaCl(NaClCurve::Boiling, Thot), PcHot = Critical_Pressure(Thot);
    // (x = 0.05 lies below the critical composition there: the search ends at the critical pressure.)
    EXPECT_LT(LV_LiquidBranche(1, 0.05, Thot, Pn, 2.0 * PcHot, 1)[1],
              LV_LiquidBranche(1, 0.05, above(Thot), Pn, 2.0 * PcHot, 1)[1]);
    EXPECT_LT(LV_VapourBranche(1, 0.01, Thot, 31.0, PcHot, 1)[1], LV_VapourBranche(1, 0.01, above(Thot), 31.0, PcHot, 1)[1]);
    // Vapour: x > 0.01 only in temperature mode; in pressure mode below 1273.15 K it keeps the standard pair.
    const double P = 100.0, Tc = Critical_Temperature(CriticalCurveInput::Pressure, P)[0];
    EXPECT_LT(LV_VapourBranche(0, 0.01, P, Tc + 0.01, 1100.0, 1)[1], LV_VapourBranche(0, above(0.01), P, Tc + 0.01, 1100.0, 1)[1]);
    ASSERT_GT(xVapour, 0.01);
    EXPECT_EQ(LV_VapourBranche(1, xVapour, T, Ps, Pc, 1)[1], LV_VapourBranche(1, above(xVapour), T, Ps, Pc, 1)[1]);
}
