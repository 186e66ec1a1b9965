#include <gtest/gtest.h>

#include <cmath>

#include "model/isochore/isochore.h"
#include "model/isochore/phase_volumes.h"

namespace {

using namespace SlvIntersectionSlot;

// Brent stops when the bracket half-width is below tol1 = 6e-9 T + 5e-11 (3.6e-6 K at 600 K), so
// the root lies within 2 tol1 of the true one; the secant's last half step is below 1e-10 K.
constexpr double kTemperatureTolerance = 1e-5;  // K
// Fractions and phase values belong to a point within 2 tol1 of the root: they move by less than
// 1e-7 over that distance, while a value of another phase or temperature is off by far more.
constexpr double kValueRelative = 1e-6;

// An inclusion made up at T0 on the SLV curve of two phases of a pair in a chosen proportion:
// its isochore meets the SLV curve at T0, where the first phase has that volume fraction.
struct MadeUpCrossing {
    const char* name;
    int pair;
    double phi;  // volume fraction of the first phase of the pair
};

constexpr double kT0 = 600.0;

struct SlvState { double P, xL, VL, xV, VV, VH; };
SlvState slvStateAt(double T)
{
    SlvState s{};
    s.P = SLV_Pressure(T);
    s.xL = SLV_Comp(FluidPhase::Liquid, T);
    s.xV = SLV_Comp(FluidPhase::Vapour, T);
    s.VL = isochore_detail::slvCrossingLiquidVolume(T, s.P, s.xL);
    s.VV = isochore_detail::slvCrossingVapourVolume(T, s.P, s.xV);
    s.VH = Volume_pureNaCl(NaClPhase::Halite, T, s.P);
    return s;
}

struct Bulk { double x, V; };
Bulk bulkOf(int pair, double phi, const SlvState& s)
{
    double xA = s.xL, VA = s.VL, xB = 1.0, VB = s.VH;
    if (pair == SlvPhasePair::LiquidVapour) xB = s.xV, VB = s.VV;
    if (pair == SlvPhasePair::HaliteVapour) xA = 1.0, VA = s.VH, xB = s.xV, VB = s.VV;
    const double V = 1.0 / (phi / VA + (1.0 - phi) / VB);
    return {V * (phi * xA / VA + (1.0 - phi) * xB / VB), V};
}

constexpr MadeUpCrossing kCrossings[] = {
    {"liquid + halite", SlvPhasePair::LiquidHalite, 0.7},
    {"liquid + vapour", SlvPhasePair::LiquidVapour, 0.5},
    {"halite + vapour", SlvPhasePair::HaliteVapour, 0.1},
};

void expectCrossingAtT0(const SlvIntersectionPoint& r, const MadeUpCrossing& c, const SlvState& s)
{
    EXPECT_NEAR(r[Temperature], kT0, kTemperatureTolerance);
    EXPECT_NEAR(r[Pressure], s.P, kValueRelative * s.P);
    EXPECT_NEAR(r[FirstFraction], c.phi, kValueRelative);
    if (c.pair == SlvPhasePair::HaliteVapour) {
        EXPECT_NEAR(r[FluidX], s.xV, kValueRelative * s.xV);
        EXPECT_NEAR(r[FluidVolume], s.VV, kValueRelative * s.VV);
    } else {
        EXPECT_NEAR(r[FluidX], s.xL, kValueRelative * s.xL);
        EXPECT_NEAR(r[FluidVolume], s.VL, kValueRelative * s.VL);
    }
    if (c.pair == SlvPhasePair::LiquidVapour) {
        EXPECT_NEAR(r[OtherX], s.xV, kValueRelative * s.xV);
        EXPECT_NEAR(r[OtherVolume], s.VV, kValueRelative * s.VV);
    } else {
        EXPECT_EQ(r[OtherX], 1.0);
        EXPECT_NEAR(r[OtherVolume], s.VH, kValueRelative * s.VH);
    }
}

TEST(SlvIntersection, BrentAndSecantFindWhereTheIsochoreMeetsTheSlvCurve)
{
    const SlvState s = slvStateAt(kT0);
    for (const auto& c : kCrossings) {
        const Bulk bulk = bulkOf(c.pair, c.phi, s);
        for (double halfWidth : {50.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << c.name << ", bracket +-" << halfWidth << " K");
            const double lo = kT0 - halfWidth, hi = kT0 + halfWidth;
            expectCrossingAtT0(SLV_Intersection_Brent(c.pair, bulk.x, bulk.V, lo, hi, 0.0, 1), c, s);
            expectCrossingAtT0(SLV_Intersection_Sectant(c.pair, bulk.x, bulk.V, lo, hi, 0.0), c, s);
        }
    }
}

// At the crossing the three-phase state of the same inclusion has no third phase.
TEST(SlvIntersection, AgreesWithTheThreePhaseStateAtTheCrossing)
{
    const SlvState s = slvStateAt(kT0);
    for (const auto& c : kCrossings) {
        SCOPED_TRACE(c.name);
        const Bulk bulk = bulkOf(c.pair, c.phi, s);
        const SlvIntersectionPoint r = SLV_Intersection_Brent(c.pair, bulk.x, bulk.V, 500.0, 700.0, 0.0, 0);
        const IsochorePoint p = SLV_Isochore(r[Temperature], bulk.V, bulk.x, 0.0);
        const int absent = c.pair == SlvPhasePair::LiquidHalite   ? IsochoreSlot::VapourFraction
                           : c.pair == SlvPhasePair::LiquidVapour ? IsochoreSlot::HaliteFraction
                                                                  : IsochoreSlot::LiquidFraction;
        const int first = c.pair == SlvPhasePair::HaliteVapour ? IsochoreSlot::HaliteFraction : IsochoreSlot::LiquidFraction;
        EXPECT_NEAR(p[absent], 0.0, kValueRelative);
        EXPECT_NEAR(p[first], r[FirstFraction], kValueRelative);
    }
}

// With the quartz correction the crossing fills the inclusion's corrected molar volume q V, with
// q the ratio of the host's volumes at the crossing and at the reference.
TEST(SlvIntersection, FillsTheQuartzCorrectedVolume)
{
    const SlvState s = slvStateAt(kT0);
    const Bulk bulk = bulkOf(SlvPhasePair::LiquidVapour, 0.5, s);
    const double Vq = QuartzVolume(298.15, 0.1)[QuartzSlot::Volume];
    const SlvIntersectionPoint r = SLV_Intersection_Brent(SlvPhasePair::LiquidVapour, bulk.x, bulk.V, 500.0, 700.0, Vq, 0);
    ASSERT_GT(r[Temperature], 0.0);
    EXPECT_GT(std::fabs(r[Temperature] - kT0), 0.1);  // the host's expansion moves the crossing
    const double q = QuartzVolume(r[Temperature], r[Pressure])[QuartzSlot::Volume] / Vq;
    const double phi = r[FirstFraction];
    const double filled = 1.0 / (phi / r[FluidVolume] + (1.0 - phi) / r[OtherVolume]);
    EXPECT_NEAR(filled, q * bulk.V, kValueRelative * q * bulk.V);
    const double x = filled * (phi * r[FluidX] / r[FluidVolume] + (1.0 - phi) * r[OtherX] / r[OtherVolume]);
    EXPECT_NEAR(x, bulk.x, kValueRelative * bulk.x);
}

// strict 1 refuses a bracket without a change of sign; strict 0 returns the point where the
// bracket closed, with a residual that is not 0.
TEST(SlvIntersection, RefusesABracketWithoutSignChangeOnlyWhenStrict)
{
    const SlvState s = slvStateAt(kT0);
    const Bulk bulk = bulkOf(SlvPhasePair::LiquidHalite, 0.7, s);
    EXPECT_EQ(SLV_Intersection_Brent(SlvPhasePair::LiquidHalite, bulk.x, bulk.V, 650.0, 700.0, 0.0, 1),
              SlvIntersectionPoint{});
    const SlvIntersectionPoint loose =
        SLV_Intersection_Brent(SlvPhasePair::LiquidHalite, bulk.x, bulk.V, 650.0, 700.0, 0.0, 0);
    EXPECT_GE(loose[Temperature], 650.0);
    EXPECT_LE(loose[Temperature], 700.0);
}

// An unknown pair has no phases: Brent (not strict) reports where the bracket closed and its SLV
// pressure with empty phase slots; the secant search, whose steps never shrink, finds nothing.
TEST(SlvIntersection, ReportsNoPhasesForAnUnknownPair)
{
    const SlvIntersectionPoint r = SLV_Intersection_Brent(5, 0.2, 30.0, 550.0, 650.0, 0.0, 0);
    EXPECT_GE(r[Temperature], 550.0);
    EXPECT_LE(r[Temperature], 650.0);
    EXPECT_NEAR(r[Pressure], SLV_Pressure(r[Temperature]), 1e-6 * r[Pressure]);
    for (int slot = FirstFraction; slot <= OtherVolume; ++slot) EXPECT_EQ(r[slot], 0.0);
    EXPECT_EQ(SLV_Intersection_Brent(5, 0.2, 30.0, 550.0, 650.0, 0.0, 1), SlvIntersectionPoint{});
    EXPECT_EQ(SLV_Intersection_Sectant(5, 0.2, 30.0, 550.0, 650.0, 0.0), SlvIntersectionPoint{});
}

// A bulk volume of 0 gives no fraction at any trial temperature instead of a division by zero.
TEST(SlvIntersection, TreatsAZeroBulkVolumeAsNoTwoPhaseState)
{
    const SlvIntersectionPoint r = SLV_Intersection_Brent(SlvPhasePair::LiquidVapour, 0.2, 0.0, 550.0, 650.0, 0.0, 0);
    EXPECT_EQ(r[FirstFraction], 0.0);
    for (double v : r) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
