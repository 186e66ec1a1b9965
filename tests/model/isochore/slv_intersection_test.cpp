#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"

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
    s.VL = isochore_detail::slvLiquidVolume(T, s.P, s.xL);
    s.VV = isochore_detail::vapourVolume(T, s.P, s.xV);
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

// ---- Crossings that are states of the inclusion ----

// The bulk composition of the liquid + halite mixture on the SLV curve at T that fills the molar
// volume V, evaluated afresh.
double liquidHaliteBulkX(double T, double V)
{
    const SlvState s = slvStateAt(T);
    const double phi = s.VL * (s.VH - V) / (V * (s.VH - s.VL));
    return V * (phi * s.xL / s.VL + (1.0 - phi) / s.VH);
}

// A crossing is accepted within 0.05 K of the zero of x - x_b(T) along the SLV curve (Brent's own
// tolerance is below 1e-5 K; the liquid volume of the correlations is rough at the 1e-4 level above
// 900 K). So: across that window the mixture's composition passes through x, and the mixture of
// the stored phases in the stored fraction fills V (the lever rule, to rounding) and holds x to no
// worse than the change of x_b over the window. The stored phases are those of the SLV curve at a
// temperature within two search tolerances of the stored one; over that distance the rough liquid
// volume moves by up to 1e-5 of itself.
constexpr double kCrossingWindow = 0.05;  // K
constexpr double kPhaseRelative = 1e-5;

void expectLiquidHaliteCrossing(const SlvIntersectionPoint& r, double x, double V)
{
    const double T = r[Temperature], phi = r[FirstFraction];
    EXPECT_GE(phi, 0.0);
    EXPECT_LE(phi, 1.0);
    const SlvState s = slvStateAt(T);
    EXPECT_NEAR(r[Pressure], s.P, kPhaseRelative * s.P);
    EXPECT_NEAR(r[FluidX], s.xL, kPhaseRelative * s.xL);
    EXPECT_NEAR(r[FluidVolume], s.VL, kPhaseRelative * s.VL);
    EXPECT_EQ(r[OtherX], 1.0);
    EXPECT_NEAR(r[OtherVolume], s.VH, kPhaseRelative * s.VH);

    const double filled = 1.0 / (phi / r[FluidVolume] + (1.0 - phi) / r[OtherVolume]);
    EXPECT_NEAR(filled, V, 1e-12 * V);
    const double held = filled * (phi * r[FluidX] / r[FluidVolume] + (1.0 - phi) / r[OtherVolume]);
    const double below = liquidHaliteBulkX(T - kCrossingWindow, V) - x;
    const double above = liquidHaliteBulkX(T + kCrossingWindow, V) - x;
    EXPECT_LE(below * above, 0.0) << "x is not passed through near " << T << " K";
    EXPECT_LE(std::fabs(held - x), std::fabs(above - below));
}

// Liquid + halite below the lowest liquid point T4: Brent's search without a sign test ends where
// the mixture does not have the inclusion's composition (at 593.00759 K the mixture of volume
// 26.878415 holds x 0.818); the crossing lies higher. The first case is checked against the lowest
// crossing of the checker (745.14466 K), where the SLV curve has 28.3608 MPa and liquid x 0.282343:
// over the search's tolerance in T they move by less than 5e-5 MPa and 5e-7.
TEST(SlvCrossing, IsTheRealCrossingWhereBrentsSearchEndsOnAnotherPoint)
{
    const struct {
        double x, V;
        bool checked;  // against the checker's lowest crossing
    } cases[] = {{0.55, 26.878415, true}, {0.6, 27.562, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        const double T4 = Volume_Limits(c.x)[LimitRow::Temperature][LimitColumn::LowestLiquid];
        const SlvIntersectionPoint brent =
            SLV_Intersection_Brent(SlvPhasePair::LiquidHalite, c.x, c.V, 273.16, T4, 0.0, 0);
        EXPECT_GT(std::fabs(liquidHaliteBulkX(brent[Temperature], c.V) - c.x), 0.1);
        const SlvIntersectionPoint r = SlvCrossing(SlvPhasePair::LiquidHalite, c.x, c.V, 273.16, T4, 0.0);
        ASSERT_GT(r[Temperature], brent[Temperature]);
        expectLiquidHaliteCrossing(r, c.x, c.V);
        if (c.checked) {
            const double T = inclusion_state::FirstSlvCrossingTemperature({c.x, c.V});
            EXPECT_NEAR(r[Temperature], T, kTemperatureTolerance);
            EXPECT_NEAR(r[Pressure], SLV_Pressure(T), 5e-5);
            EXPECT_NEAR(r[FluidX], SLV_Comp(FluidPhase::Liquid, T), 5e-7);
        }
    }
}

// The liquid + halite branch of the isochore window, x 0.50 to 0.95 and V up to the lowest liquid
// volume Vc3: every crossing found is a state of the inclusion, and the scan reaches the
// compositions where Brent's search alone ends elsewhere.
TEST(SlvCrossing, EveryCrossingOfTheLiquidHaliteBranchMakesUpTheInclusion)
{
    int found = 0;
    for (int i = 0; i <= 9; ++i) {
        const double x = 0.5 + 0.05 * i;
        const LimitTable limits = Volume_Limits(x);
        const double T4 = limits[LimitRow::Temperature][LimitColumn::LowestLiquid];
        const double Vc3 = limits[LimitRow::Volume][LimitColumn::LowestLiquid];
        for (int k = 0; k < 10; ++k) {
            const double V = Vc3 * (0.85 + 0.015 * k);
            SCOPED_TRACE(testing::Message() << "x = " << x << ", V = " << V);
            const SlvIntersectionPoint r = SlvCrossing(SlvPhasePair::LiquidHalite, x, V, 273.16, T4, 0.0);
            if (r[Temperature] == 0.0) {
                EXPECT_EQ(r, SlvIntersectionPoint{});
                continue;
            }
            ++found;
            EXPECT_GE(r[Temperature], 273.16);
            EXPECT_LE(r[Temperature], T4);
            expectLiquidHaliteCrossing(r, x, V);
        }
    }
    EXPECT_GE(found, 60);
}

// Where Brent's search, or the secant search after it, ends on a crossing, that point stands bit
// for bit; where the pair has no crossing in the bracket, there is none.
TEST(SlvCrossing, KeepsAFoundCrossingAndFindsNoneWhereThereIsNone)
{
    const SlvState s = slvStateAt(kT0);
    for (const auto& c : kCrossings) {
        SCOPED_TRACE(c.name);
        const Bulk bulk = bulkOf(c.pair, c.phi, s);
        EXPECT_EQ(SlvCrossing(c.pair, bulk.x, bulk.V, 500.0, 700.0, 0.0),
                  SLV_Intersection_Brent(c.pair, bulk.x, bulk.V, 500.0, 700.0, 0.0, 0));
    }
    // Brent's search ends on the pole where liquid and halite have one molar volume; the secant
    // search finds the crossing.
    const double T4 = Volume_Limits(0.55)[LimitRow::Temperature][LimitColumn::LowestLiquid];
    const SlvIntersectionPoint pole = SLV_Intersection_Brent(SlvPhasePair::LiquidHalite, 0.55, 24.0, 273.16, T4, 0.0, 0);
    ASSERT_GT(std::fabs(pole[FirstFraction]), 1.0);
    const SlvIntersectionPoint secant = SLV_Intersection_Sectant(SlvPhasePair::LiquidHalite, 0.55, 24.0, 273.16, T4, 0.0);
    EXPECT_EQ(SlvCrossing(SlvPhasePair::LiquidHalite, 0.55, 24.0, 273.16, T4, 0.0), secant);
    expectLiquidHaliteCrossing(secant, 0.55, 24.0);

    // x 0.05, V 25: the liquid of the SLV curve (x from 0.099 up) and its vapour make up x only in
    // a mixture far less dense than the inclusion; Brent's search stops at the lower end.
    EXPECT_EQ(SlvCrossing(SlvPhasePair::LiquidVapour, 0.05, 25.0, 274.15, 1073.85, 0.0), SlvIntersectionPoint{});
    // Brackets without room for a crossing.
    EXPECT_EQ(SlvCrossing(SlvPhasePair::LiquidVapour, 0.05, 25.0, 600.0, 600.0, 0.0), SlvIntersectionPoint{});
    EXPECT_EQ(SlvCrossing(SlvPhasePair::LiquidVapour, 0.05, 25.0, 0.0, 600.0, 0.0), SlvIntersectionPoint{});
}

}  // namespace

// ---- Salt-rich inclusions ----

// From x 0.93 on the table of the vapour-halite boundary has no value; the boundary from the same
// volumes gives the two crossings with vapour + halite below the liquid + vapour crossing of row 0,
// and the path keeps its code (10 for a bubble point). The crossing's liquid and vapour of the SLV curve, in the found fraction, fill the
// inclusion's volume (q V with the quartz correction from the room state) and make up x. The
// crossing of x 0.978, V 44 is the checker's lowest above 1050 K (1067.946155 K, where the halite of
// its SLV state runs out; the next crossing below lies near 1035 K); the lever rule holds to the
// phases' change over two search tolerances (kPhaseRelative).
TEST(SlvIntersections, SaltRichInclusionsCrossTheSlvCurveFromLiquidPlusVapour)
{
    const struct {
        double x, V;
        double above;  // K, where the crossing is checked against the checker's lowest above it; 0 for none
    } cases[] = {{0.978, 44.0, 1050.0}, {0.93, 42.0, 0.0}, {0.95, 45.0, 0.0}, {0.99, 44.0, 0.0}};
    const double VqRoom = QuartzVolume(298.15, 0.1)[QuartzSlot::Volume];
    for (const auto& c : cases) {
        for (const QuartzReferenceVolume Vq : {0.0, VqRoom}) {
            SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V << ", Vq = " << Vq);
            const SlvIntersectionInput in =
                SlvIntersectionInputOf(c.x, c.V, HomogenizationType::BubblePoint, Volume_Limits(c.x));
            const SlvIntersectionResult r = SlvIntersections(in, [&c, Vq](int pair, double lo, double hi) {
                return SlvIntersectionSearch(pair, c.x, c.V, lo, hi, Vq);
            });
            EXPECT_EQ(r.code, 10);
            const double T = r.rows[0][0], P = r.rows[0][1], phi = r.rows[0][2];
            ASSERT_GT(T, in.T4);
            ASSERT_LT(T, in.Tc6);
            if (c.above > 0.0 && Vq == 0.0) {
                const double checked = inclusion_state::FirstSlvCrossingTemperature({c.x, c.V}, c.above);
                EXPECT_NEAR(T, checked, kTemperatureTolerance);
            }
            const SlvState s = slvStateAt(T);
            EXPECT_NEAR(P, s.P, kPhaseRelative * s.P);
            ASSERT_GE(phi, 0.0);
            ASSERT_LE(phi, 1.0);
            const double q = Vq > 0.0 ? QuartzVolume(T, P)[QuartzSlot::Volume] / Vq : 1.0;
            const double filled = 1.0 / (phi / s.VL + (1.0 - phi) / s.VV);
            EXPECT_NEAR(filled, q * c.V, kPhaseRelative * q * c.V);
            const double held = filled * (phi * s.xL / s.VL + (1.0 - phi) * s.xV / s.VV);
            EXPECT_NEAR(held, c.x, kPhaseRelative * c.x);
            // Between the two crossings below it the SLV state needs a negative amount of liquid:
            // the isochore leaves the curve into vapour + halite at row 2 and comes back at row 1,
            // where vapour and halite of the curve, in the found halite fraction, make up the inclusion.
            ASSERT_GT(r.rows[2][0], kWaterTriplePoint);
            ASSERT_GT(r.rows[1][0], r.rows[2][0]);
            ASSERT_LT(r.rows[1][0], T);
            for (int row : {1, 2}) {
                const double Tk = r.rows[row][0], h = r.rows[row][2];
                const SlvState sk = slvStateAt(Tk);
                const double qk = Vq > 0.0 ? QuartzVolume(Tk, r.rows[row][1])[QuartzSlot::Volume] / Vq : 1.0;
                const double fill = 1.0 / (h / sk.VH + (1.0 - h) / sk.VV);
                EXPECT_NEAR(fill, qk * c.V, kPhaseRelative * qk * c.V) << "row " << row;
                EXPECT_NEAR(fill * (h / sk.VH + (1.0 - h) * sk.xV / sk.VV), c.x, kPhaseRelative * c.x) << "row " << row;
            }
            for (int row = 3; row < 5; ++row) EXPECT_EQ(r.rows[row][0], 0.0);
        }
    }
}
