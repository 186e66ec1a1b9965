#include <gtest/gtest.h>

#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/phase_volumes.h"
#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

using namespace TwoPhaseSlot;
using isochore_detail::isothermLiquidVolume;
using isochore_detail::vapourVolume;

// Liquid + halite inclusion made up at 300 C and 100 MPa with 80 % liquid by volume.
struct LiquidHaliteInclusion {
    double T = 573.15, P = 100.0, phi = 0.8;
    double xL = Halite_Liquidus_CompLiq(T, P);
    double VL = isothermLiquidVolume(T, P, xL);
    double VH = Volume_pureNaCl(NaClPhase::Halite, T, P);
    double V = 1.0 / (phi / VL + (1.0 - phi) / VH);
    double x = V * (phi * xL / VL + (1.0 - phi) / VH);
};

// The secant search stops on a half step below 1e-10 MPa and the Brent search within
// 1.2e-8 P + 1e-10; 1e-6 relative covers both, a wrong root is off by whole MPa.
TEST(TwoPhaseIsochore, BrentAndSecantFindTheSameLiquidHaliteState)
{
    const LiquidHaliteInclusion inc;
    const TwoPhaseIsochorePoint brent = Sub_IsochoreSL_Brent(inc.x, inc.V, inc.T, 10.0, 1000.0, 1);
    const TwoPhaseIsochorePoint secant = Sub_IsochoreSL_Sectant(inc.x, inc.V, inc.T, 10.0, 1000.0);
    for (const auto& r : {brent, secant}) {
        EXPECT_NEAR(r[Pressure], inc.P, 1e-6 * inc.P);
        EXPECT_NEAR(r[FirstX], inc.xL, 1e-6 * inc.xL);
        EXPECT_EQ(r[SecondX], 1.0);
        EXPECT_NEAR(r[FirstFraction], inc.phi, 1e-6);
        EXPECT_NEAR(r[FirstVolume], inc.VL, 1e-6 * inc.VL);
        EXPECT_NEAR(r[SecondVolume], inc.VH, 1e-6 * inc.VH);
    }
}

// strict 1 refuses a bracket without a change of sign; strict 0 still returns a point.
TEST(TwoPhaseIsochore, RefusesABracketWithoutSignChangeOnlyWhenStrict)
{
    const LiquidHaliteInclusion inc;
    EXPECT_EQ(Sub_IsochoreSL_Brent(inc.x, inc.V, inc.T, 200.0, 300.0, 1), TwoPhaseIsochorePoint{});
    const TwoPhaseIsochorePoint loose = Sub_IsochoreSL_Brent(inc.x, inc.V, inc.T, 200.0, 300.0, 0);
    EXPECT_GE(loose[Pressure], 200.0);
    EXPECT_LE(loose[Pressure], 300.0);
}

// A bulk volume of 0 leaves nothing for the lever rule to fill: every trial has no fraction and
// the residual x, so the search ends on a point with fraction 0 instead of dividing by zero.
TEST(TwoPhaseIsochore, TreatsAZeroBulkVolumeAsNoTwoPhaseState)
{
    const LiquidHaliteInclusion inc;
    EXPECT_EQ(Sub_IsochoreSL_Brent(inc.x, 0.0, inc.T, 10.0, 1000.0, 1), TwoPhaseIsochorePoint{});
    for (const auto& r : {Sub_IsochoreSL_Brent(inc.x, 0.0, inc.T, 10.0, 1000.0, 0),
                          Sub_IsochoreSV_Brent(inc.x, 0.0, 773.15, 1.0, 30.0, 0)}) {
        EXPECT_EQ(r[FirstFraction], 0.0);
        for (double v : r) EXPECT_TRUE(std::isfinite(v));
    }
}

// Above the critical pressure at T the liquid limb has no composition, so the residual there is 0
// and the search stops at once on the upper end: the compositions are those of the upper end, the
// last point evaluated, while the volumes and fraction stay those of the lower end.
TEST(TwoPhaseIsochore, KeepsTheValuesOfTheLastEvaluationWithTheRoot)
{
    const double T = 573.15, P_lo = 7.0, P_hi = Critical_Pressure(T) + 50.0;
    const double x = 0.1, V = 36.0;
    const TwoPhaseIsochorePoint r = Sub_IsochoreLV_Brent(x, V, T, P_lo, P_hi, 0);
    EXPECT_EQ(r[Pressure], P_hi);
    EXPECT_EQ(r[FirstX], LV_LiquidBrancheX(T, P_hi));
    EXPECT_EQ(r[SecondX], LV_VapourBrancheX(T, P_hi));
    const double VL = isothermLiquidVolume(T, P_lo, LV_LiquidBrancheX(T, P_lo));
    const double VV = vapourVolume(T, P_lo, LV_VapourBrancheX(T, P_lo));
    EXPECT_EQ(r[FirstVolume], VL);
    EXPECT_EQ(r[SecondVolume], VV);
    EXPECT_NEAR(r[FirstFraction], VL * (VV - V) / (V * (VV - VL)), 1e-15);
}

// Vapour + halite below the SLV pressure: the vapour composition is the halite-saturated one.
TEST(TwoPhaseIsochore, FindsTheVapourHaliteStateThatMakesUpTheInclusion)
{
    const double T = 773.15, P = 10.0, phi = 0.9;
    const double xV = LV_VapourBrancheX(T, P);
    const double VV = vapourVolume(T, P, xV);
    const double VH = Volume_pureNaCl(NaClPhase::Halite, T, P);
    const double V = 1.0 / (phi / VV + (1.0 - phi) / VH);
    const double x = V * (phi * xV / VV + (1.0 - phi) / VH);
    const TwoPhaseIsochorePoint r = Sub_IsochoreSV_Brent(x, V, T, 1.0, SLV_Pressure(T), 1);
    EXPECT_NEAR(r[Pressure], P, 1e-6 * P);
    EXPECT_NEAR(r[FirstX], xV, 1e-6 * xV);
    EXPECT_NEAR(r[FirstFraction], phi, 1e-6);
    EXPECT_NEAR(r[FirstVolume], VV, 1e-6 * VV);
}

// A path without an SLV intersection (the bulk x = 0.0989956 is the SLV liquid at 0.1 C) seeks its
// liquid + vapour states from P = 0 up, where the surface has no vapour: such a trial is no pair of
// phases. The sampled search over the bracket then finds the state, as it does from any pressure
// above 0 (x = 0.099 starts from the SLV pressure at 0.49 C).
TEST(TwoPhaseIsochore, FindsTheLiquidVapourStateOfABracketFromZeroPressure)
{
    struct Case { double V, tCelsius; };
    constexpr Case kCases[] = {{40.0, 563.4}, {40.0, 600.0}, {40.0, 690.2}, {100.0, 424.8}, {100.0, 600.0}};
    const double x = 0.0989956;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "V = " << c.V << ", t = " << c.tCelsius << " C");
        const double T = c.tCelsius + kCelsiusZero;
        const double hi =
            LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, 0.0, Critical_Pressure(T), 1)[0];
        const auto stateFrom = [&](double P_lo) {
            return TwoPhaseIsochoreState(IsochoreAssemblage::LiquidVapour, x, c.V, T, P_lo, hi);
        };
        const TwoPhaseIsochorePoint fromAbove = stateFrom(1e-6);
        ASSERT_TRUE(IsTwoPhaseState(fromAbove));
        // The two searches sample the bracket at other pressures and close within 1.2e-8 P of the
        // root each; a root of another sub-interval would lie MPa away.
        EXPECT_NEAR(stateFrom(0.0)[Pressure], fromAbove[Pressure], 1e-6 * fromAbove[Pressure]);
        const IsochorePoint row = Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, x, c.V, 0.0, 0.0);
        const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint({x, c.V, 0.0}, T, row);
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
    }
}

}  // namespace
