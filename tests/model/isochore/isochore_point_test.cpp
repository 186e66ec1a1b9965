#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/mixture_properties.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

using namespace IsochoreSlot;
using isochore_detail::isothermLiquidVolume;
using isochore_detail::vapourVolume;

// A Brent root in pressure lies within 2 tol1 = 1.2e-8 P + 1e-10 of the true one, and the phase
// values are those of the last trial, within the same distance; 1e-6 relative covers both with
// room, while a value taken at a wrong pressure or from the wrong slot is off by percents.
constexpr double kRootRelative = 1e-6;

// Bulk mole fraction and molar volume that the phases of a point make up, from its own slots:
// moles per unit volume sum phi_i / V_i, NaCl per unit volume sum phi_i x_i / V_i (halite x = 1).
struct Bulk { double x, V; };
Bulk bulkOf(const IsochorePoint& p)
{
    double moles = 0.0, salt = 0.0;
    if (p[LiquidFraction] != 0.0) {
        moles += p[LiquidFraction] / p[LiquidVolume];
        salt += p[LiquidFraction] * p[LiquidX] / p[LiquidVolume];
    }
    if (p[VapourFraction] != 0.0) {
        moles += p[VapourFraction] / p[VapourVolume];
        salt += p[VapourFraction] * p[VapourX] / p[VapourVolume];
    }
    if (p[HaliteFraction] != 0.0) {
        moles += p[HaliteFraction] / p[HaliteVolume];
        salt += p[HaliteFraction] / p[HaliteVolume];
    }
    return {salt / moles, 1.0 / moles};
}

bool fractionsInUnitRange(const IsochorePoint& p)
{
    for (int slot : {LiquidFraction, VapourFraction, HaliteFraction})
        if (p[slot] < 0.0 || p[slot] > 1.0) return false;
    return true;
}

// A two-phase inclusion made up at (T, P) of two boundary phases in a chosen volume proportion;
// solving its isochore at T must give back P and that proportion.
struct TwoPhaseCase {
    const char* name;
    int sel;
    double T, P, firstFraction, P_lo;
};

struct MadeUp { double x, V; };
MadeUp makeUp(const TwoPhaseCase& c)
{
    double x1 = 0.0, V1 = 0.0, x2 = 1.0, V2 = 0.0;
    if (c.sel == IsochoreAssemblage::LiquidVapour) {
        x1 = LV_LiquidBrancheX(c.T, c.P);
        x2 = LV_VapourBrancheX(c.T, c.P);
        V1 = isothermLiquidVolume(c.T, c.P, x1);
        V2 = vapourVolume(c.T, c.P, x2);
    } else if (c.sel == IsochoreAssemblage::LiquidHalite) {
        x1 = Halite_Liquidus_CompLiq(c.T, c.P);
        V1 = isothermLiquidVolume(c.T, c.P, x1);
        V2 = Volume_pureNaCl(NaClPhase::Halite, c.T, c.P);
    } else {
        x1 = LV_VapourBrancheX(c.T, c.P);
        V1 = vapourVolume(c.T, c.P, x1);
        V2 = Volume_pureNaCl(NaClPhase::Halite, c.T, c.P);
    }
    const double phi = c.firstFraction;
    const double V = 1.0 / (phi / V1 + (1.0 - phi) / V2);
    return {V * (phi * x1 / V1 + (1.0 - phi) * x2 / V2), V};
}

const TwoPhaseCase kTwoPhaseCases[] = {
    {"liquid + vapour at 300 C", IsochoreAssemblage::LiquidVapour, 573.15, 7.0, 0.6, 1.0},
    {"liquid + vapour at 500 C", IsochoreAssemblage::LiquidVapour, 773.15, 30.0, 0.3, 1.0},
    {"liquid + vapour above the NaCl triple point", IsochoreAssemblage::LiquidVapour, 1173.15, 60.0, 0.5, 1.0},
    {"liquid + halite at 300 C", IsochoreAssemblage::LiquidHalite, 573.15, 100.0, 0.8, 10.0},
    {"liquid + halite at 450 C", IsochoreAssemblage::LiquidHalite, 723.15, 250.0, 0.6, 30.0},
    {"vapour + halite at 500 C", IsochoreAssemblage::VapourHalite, 773.15, 10.0, 0.9, 1.0},
};

// Each two-phase point lies on its boundary: its pressure is the one the inclusion was made up
// at, its phase compositions are the boundary compositions at (T, P) and its fractions the chosen
// ones; and it reproduces the bulk composition and molar volume from its own slots.
TEST(IsochoreCorrection, FindsTheTwoPhaseStateThatMakesUpTheInclusion)
{
    for (const auto& c : kTwoPhaseCases) {
        SCOPED_TRACE(c.name);
        const MadeUp bulk = makeUp(c);
        const IsochorePoint p = Isochore_Correction(c.sel, c.T, bulk.x, bulk.V, c.P_lo, 0.0);
        EXPECT_NEAR(p[Pressure], c.P, kRootRelative * c.P);
        const double P = p[Pressure];
        switch (c.sel) {
        case IsochoreAssemblage::LiquidVapour:
            EXPECT_NEAR(p[LiquidX], LV_LiquidBrancheX(c.T, P), kRootRelative * p[LiquidX]);
            EXPECT_NEAR(p[VapourX], LV_VapourBrancheX(c.T, P), kRootRelative * p[VapourX]);
            EXPECT_NEAR(p[LiquidFraction], c.firstFraction, kRootRelative);
            EXPECT_EQ(p[LiquidFraction] + p[VapourFraction], 1.0);
            EXPECT_EQ(p[HaliteVolume], 0.0);
            break;
        case IsochoreAssemblage::LiquidHalite:
            EXPECT_NEAR(p[LiquidX], Halite_Liquidus_CompLiq(c.T, P), kRootRelative * p[LiquidX]);
            EXPECT_NEAR(p[HaliteVolume], Volume_pureNaCl(NaClPhase::Halite, c.T, P), kRootRelative * p[HaliteVolume]);
            EXPECT_NEAR(p[LiquidFraction], c.firstFraction, kRootRelative);
            EXPECT_EQ(p[VapourX], 0.0);
            EXPECT_EQ(p[VapourFraction], 0.0);
            break;
        default:
            EXPECT_NEAR(p[VapourX], LV_VapourBrancheX(c.T, P), kRootRelative * p[VapourX]);
            EXPECT_NEAR(p[HaliteVolume], Volume_pureNaCl(NaClPhase::Halite, c.T, P), kRootRelative * p[HaliteVolume]);
            EXPECT_NEAR(p[VapourFraction], c.firstFraction, kRootRelative);
            EXPECT_EQ(p[LiquidX], 0.0);
            EXPECT_EQ(p[LiquidFraction], 0.0);
            break;
        }
        ASSERT_TRUE(fractionsInUnitRange(p));
        const Bulk made = bulkOf(p);
        EXPECT_NEAR(made.x, bulk.x, kRootRelative * bulk.x);
        EXPECT_NEAR(made.V, bulk.V, 1e-12 * bulk.V);  // the fraction is formed to fill V exactly
    }
}

// Above the triple point of NaCl the liquid + vapour bracket starts at the dew pressure of x, so
// the lower bound passed in has no effect.
TEST(IsochoreCorrection, IgnoresTheLowerBoundForLiquidVapourAboveTheNaClTriplePoint)
{
    const TwoPhaseCase& c = kTwoPhaseCases[2];
    const MadeUp bulk = makeUp(c);
    const IsochorePoint reference = Isochore_Correction(c.sel, c.T, bulk.x, bulk.V, 1.0, 0.0);
    ASSERT_GT(reference[Pressure], 0.0);
    for (double P_lo : {0.0, 20.0, 59.0}) {
        SCOPED_TRACE(testing::Message() << "P_lo = " << P_lo);
        EXPECT_EQ(Isochore_Correction(c.sel, c.T, bulk.x, bulk.V, P_lo, 0.0), reference);
    }
}

// A nearly pure water inclusion of 30 cm3/mol holds liquid and vapour from 300 K until it
// homogenizes near 616 K. Nearly all its salt sits in the liquid, so its liquid + vapour pressure
// lies within the bubble-pressure search's resolution of the bubble pressure of the bulk, at the
// end of the bracket: the point must still be found at every step.
double bubblePressure(double T, double x)
{
    return LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, SLV_Pressure(T), Critical_Pressure(T), 1)[0];
}

TEST(IsochoreCorrection, FindsTheLiquidVapourStateOfADiluteInclusionAtEveryStep)
{
    constexpr double V = 30.0;
    for (double x : {1e-6, 1e-5, 1e-4}) {
        for (double T = 300.0; T <= 545.0; T += 5.0) {
            SCOPED_TRACE(testing::Message() << "x = " << x << ", T = " << T << " K");
            const IsochorePoint p =
                Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, x, V, SLV_Pressure(T), 0.0);
            ASSERT_GT(p[Pressure], 0.0);
            ASSERT_TRUE(fractionsInUnitRange(p));
            const Bulk made = bulkOf(p);
            // The pressure search stops within 6e-9 P + 5e-11 MPa of the root; at the kilopascal
            // pressures near 300 K the liquid composition moves by up to about 5e-9 over that
            // distance, which bounds how well any liquid + vapour point reproduces x.
            EXPECT_NEAR(made.x, x, 1e-8);
            EXPECT_NEAR(made.V, V, 1e-12 * V);  // the fraction is formed to fill V exactly
            EXPECT_NEAR(p[Pressure], bubblePressure(T, x), 1e-5 * p[Pressure]);
        }
    }
}

// Dilute inclusions near room temperature: a brine homogenizing at 150 °C, observed at 10 to 25 °C,
// and a vapour-rich one at 1 to 12 °C, whose liquid there scales to temperatures below the triple
// point of water. Each step is liquid + a vapour of almost no salt, so the liquid has the bulk
// composition and the pressure is the bubble pressure of the bulk; the bubble-pressure search stops
// within 1.2e-6 P + 1e-8 MPa of it (at 1 to 6 °C: 0.00064190795, 0.0006875289, 0.00073647532 and
// 0.00090478098 MPa). The point's own search stops within about 1e-10 MPa, over which the liquid
// composition moves by up to about 5e-8 (it changes by some 500 per MPa at these pressures).
TEST(IsochoreCorrection, FindsTheLiquidVapourStateOfADiluteInclusionNearRoomTemperature)
{
    struct Case { double x, V, fromC, toC; };
    constexpr Case kCases[] = {{0.0027261423, 19.628843, 10.0, 25.0}, {0.0080729347, 46.892737, 1.0, 12.0}};
    for (const auto& c : kCases) {
        for (double t = c.fromC; t <= c.toC; t += 1.0) {
            SCOPED_TRACE(testing::Message() << "x = " << c.x << ", t = " << t << " °C");
            const double T = t + 273.15;
            const IsochorePoint p =
                Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, c.x, c.V, SLV_Pressure(T), 0.0);
            ASSERT_GT(p[Pressure], 0.0);
            ASSERT_TRUE(fractionsInUnitRange(p));
            const Bulk made = bulkOf(p);
            EXPECT_NEAR(made.x, c.x, 1e-7);
            EXPECT_NEAR(made.V, c.V, 1e-12 * c.V);
            const double bubble = bubblePressure(T, c.x);
            EXPECT_NEAR(p[Pressure], bubble, 1.2e-6 * bubble + 1e-8);
            EXPECT_NEAR(p[LiquidVolume], isothermLiquidVolume(T, p[Pressure], p[LiquidX]), kRootRelative * p[LiquidVolume]);
        }
    }
    struct Published { double t, P; };  // °C, MPa
    constexpr Published kBubble[] = {{1.0, 0.00064190795}, {2.0, 0.0006875289}, {3.0, 0.00073647532}, {6.0, 0.00090478098}};
    for (const auto& b : kBubble) {
        const double T = b.t + 273.15;
        SCOPED_TRACE(testing::Message() << "t = " << b.t << " °C");
        const IsochorePoint p =
            Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, 0.0080729347, 46.892737, SLV_Pressure(T), 0.0);
        EXPECT_NEAR(p[Pressure], b.P, 1.2e-6 * b.P + 1e-8);
    }
}

// At a mole fraction of 1e-6 the liquid + vapour pressure is the vapour pressure of water of the
// equation of state (Haar, Gallagher and Kell 1984), lowered by the salt by about 2e-6 of itself.
TEST(IsochoreCorrection, GivesAlmostPureWaterItsVapourPressure)
{
    for (double T : {350.0, 450.0, 545.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double Ps = SaturationP(T);
        const double saturation = Equal_Fugacity_Ph(T, 0.99 * Ps, 1.01 * Ps, 1)[0];
        const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, 1e-6, 30.0, SLV_Pressure(T), 0.0);
        EXPECT_NEAR(p[Pressure], saturation, 1e-5 * saturation);
    }
}

// Nearly pure water (x 1e-7 and less) below its homogenization: liquid + vapour at a pressure a few
// x below the vapour pressure of water, closer to it than the bubble-pressure search resolves. The
// state is searched across the boiling pressure of water to the roundoff of the pressure, over
// which the liquid composition moves by about 1e-15: the phases, each on its limb at (T, P), make up
// x to that resolution and V exactly (with the quartz host, the corrected V to the 1e-6 at which
// the correction settles), at a pressure just below the vapour pressure of water of the equation
// of state.
TEST(IsochoreCorrection, FindsTheLiquidVapourStateOfNearlyPureWater)
{
    struct Case { double x, V, lastC; QuartzReferenceVolume Vq; };
    const QuartzReferenceVolume roomQuartz = QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume];
    const Case kCases[] = {{1e-7, 55.5, 260.0, 0.0},  {1e-8, 50.0, 340.0, 0.0},  {1e-8, 55.5, 340.0, 0.0},
                           {1e-9, 20.0, 160.0, 0.0},  {1e-10, 50.0, 340.0, 0.0}, {1e-12, 30.0, 340.0, 0.0},
                           {1e-8, 50.0, 340.0, roomQuartz}};
    for (const auto& c : kCases) {
        for (double t = 20.0; t <= c.lastC; t += 20.0) {
            SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V << ", Vq = " << c.Vq << ", t = " << t);
            const double T = t + 273.15;
            const IsochorePoint p =
                Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, c.x, c.V, SLV_Pressure(T), c.Vq);
            const double P = p[Pressure];
            ASSERT_GT(P, 0.0);
            ASSERT_TRUE(fractionsInUnitRange(p));
            EXPECT_EQ(p[LiquidX], LV_LiquidBrancheX(T, P));
            EXPECT_EQ(p[VapourX], LV_VapourBrancheX(T, P));
            EXPECT_EQ(p[LiquidVolume], isothermLiquidVolume(T, P, p[LiquidX]));
            EXPECT_EQ(p[VapourVolume], vapourVolume(T, P, p[VapourX]));
            const Bulk made = bulkOf(p);
            EXPECT_NEAR(made.x, c.x, 2e-15);
            const double V = c.Vq > 0.0 ? c.V * QuartzVolume(T, P)[QuartzSlot::Volume] / c.Vq : c.V;
            EXPECT_NEAR(made.V, V, (c.Vq > 0.0 ? 1e-6 : 1e-12) * V);
            const double Ps = SaturationP(T);
            const double water = Equal_Fugacity_Ph(T, 0.99 * Ps, 1.01 * Ps, 1)[0];
            // The salt lowers the vapour pressure of water by a share proportional to x: 1.6 to 4 x
            // at 20 to 340 °C (Raoult's law gives 2 x for a salt of two ions).
            EXPECT_GT(water - P, 1.5 * c.x * water);
            EXPECT_LT(water - P, 4.5 * c.x * water);
        }
    }
}

// The dilute inclusion keeps its liquid + vapour points, step after step, up to its homogenization
// temperature, and the one-fluid point there has the homogenization pressure.
TEST(IsochoreCorrection, KeepsADiluteInclusionTwoPhaseUpToItsHomogenization)
{
    constexpr double x = 1e-5, V = 30.0;
    const HomogenizationPoint h = Homogenization_Bubble_Correction(x, V, Volume_Limits(x), 0.0, 0, kShownDigits);
    ASSERT_GT(h[HomogenizationSlot::Temperature], 600.0);
    double lastTwoPhase = 0.0;
    for (double T = 300.0; T < 700.0; T += 1.0) {
        if (!(Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, x, V, SLV_Pressure(T), 0.0)[Pressure] > 0.0))
            break;
        lastTwoPhase = T;
    }
    EXPECT_LT(lastTwoPhase, h[HomogenizationSlot::Temperature]);
    EXPECT_GT(lastTwoPhase + 1.0, h[HomogenizationSlot::Temperature]);
    const double Th = h[HomogenizationSlot::Temperature], Ph = h[HomogenizationSlot::Pressure];
    const IsochorePoint one = Isochore_Correction(IsochoreAssemblage::OneFluid, Th, x, V, SLV_Pressure(Th), 0.0);
    EXPECT_NEAR(one[Pressure], Ph, 1e-5 * Ph);  // one-fluid search 6e-7 P, homogenization search
}

// At the critical pressure the liquid-vapour surface has no pair of compositions: a search that
// stops on the upper end of a bracket reaching it has found no state, and no point is given.
TEST(IsochoreCorrection, GivesNoLiquidVapourPointOnABracketEndingAtTheCriticalPressure)
{
    constexpr double T = 647.2, x = 1e-6, V = 56.0;
    const double P_lo = SLV_Pressure(T);
    ASSERT_EQ(bubblePressure(T, x), 0.0);  // the bracket ends at the critical pressure
    ASSERT_EQ(Sub_IsochoreLV_Brent(x, V, T, P_lo, Critical_Pressure(T), 0)[TwoPhaseSlot::Pressure],
              Critical_Pressure(T));
    EXPECT_EQ(Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, x, V, P_lo, 0.0), IsochorePoint{});
}

// One fluid: the pressure at which the mixture has the inclusion's molar volume, and the fluid
// classed against the critical volume of its composition.
TEST(IsochoreCorrection, GivesTheOneFluidPressureOfTheIsochore)
{
    struct Case { const char* name; double T, P, x; int phase; };
    constexpr Case kCases[] = {
        {"liquid-like brine at 300 C, 50 MPa", 573.15, 50.0, 0.1, FluidPhase::Liquid},
        {"liquid-like brine at 600 C, 200 MPa", 873.15, 200.0, 0.05, FluidPhase::Liquid},
        {"vapour-like fluid at 700 C, 30 MPa", 973.15, 30.0, 0.001, FluidPhase::Vapour},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const double V = MixtureMolarVolume(c.T, c.P, c.x, c.phase, Eq17Test::PressureTest).volume;
        const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::OneFluid, c.T, c.x, V, 0.1, 0.0);
        // The one-fluid search stops at 6e-7 P + 5e-9 (EPS 3e-7, TOL 1e-8).
        EXPECT_NEAR(p[Pressure], c.P, 2e-6 * c.P);
        const bool liquid = c.phase == FluidPhase::Liquid;
        EXPECT_EQ(p[LiquidX], liquid ? c.x : 0.0);
        EXPECT_EQ(p[LiquidVolume], liquid ? V : 0.0);
        EXPECT_EQ(p[LiquidFraction], liquid ? 1.0 : 0.0);
        EXPECT_EQ(p[VapourX], liquid ? 0.0 : c.x);
        EXPECT_EQ(p[VapourVolume], liquid ? 0.0 : V);
        EXPECT_EQ(p[VapourFraction], liquid ? 0.0 : 1.0);
        const Bulk made = bulkOf(p);
        EXPECT_NEAR(made.x, c.x, 1e-15);
        EXPECT_NEAR(made.V, V, 1e-12 * V);
    }
}

// The molar volume of a brine at (T, P), as the molar volume window gives it, has its isochore pass
// through P at T, also for cold brines whose scaled temperature lies below the triple point of
// water (3.2 mass % NaCl at 2 and 8 °C), where the water volume is taken at T.
TEST(IsochoreCorrection, GivesBackThePressureOfTheMolarVolumeOfABrine)
{
    struct Case { double t, P, x; };  // °C, MPa
    constexpr Case kCases[] = {{2.0, 0.1, 0.010087262}, {8.0, 0.1, 0.010087262}, {0.5, 0.1, 0.005},
                               {3.0, 1.0, 0.03},        {25.0, 0.1, 0.010087262}, {5.0, 10.0, 0.02}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.t << " °C, " << c.P << " MPa, x = " << c.x);
        const double T = c.t + 273.15;
        const MixturePropertiesResult m = MixtureProperties(T, c.P, c.x, kShownDigits);
        ASSERT_EQ(m.field, PhaseField::LiquidField);
        ASSERT_TRUE(m.liquid && m.liquid->volumeValid);
        const IsochorePoint p =
            Isochore_Correction(IsochoreAssemblage::OneFluid, T, c.x, m.liquid->V, SLV_Pressure(T), 0.0);
        // The one-fluid search stops within 2 tol1 = 1.2e-6 P + 1e-8 MPa (EPS 3e-7, TOL 1e-8).
        EXPECT_NEAR(p[Pressure], c.P, 1.2e-6 * c.P + 1e-8);
        EXPECT_EQ(p[LiquidVolume], m.liquid->V);
    }
}

// As x falls toward 0 the isochore of the inclusion is the isochore of water: a liquid-like water of
// 20 cm3/mol has the pressure of the equation of state of Haar, Gallagher and Kell at (T, 20), and
// its one fluid is the liquid. The salt shifts the pressure by about 25 x MPa.
TEST(IsochoreCorrection, GivesNearlyPureWaterTheIsochoreOfWater)
{
    constexpr double V = 20.0;
    for (const double x : {1e-12, 1e-10, 1e-8, 1e-7}) {
        for (const double T : {473.15, 573.15}) {
            SCOPED_TRACE(testing::Message() << "x = " << x << ", T = " << T << " K");
            const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::OneFluid, T, x, V, 0.1, 0.0);
            const double water = Haar_Pressure(T, V);  // 56.439593 and 230.70202 MPa
            EXPECT_NEAR(p[Pressure], water, 5e-6 * water);
            EXPECT_EQ(p[LiquidX], x);
            EXPECT_EQ(p[LiquidVolume], V);
            EXPECT_EQ(p[LiquidFraction], 1.0);
        }
    }
}

// A dilute low-density vapour lies a little below the ideal-gas pressure 8.31441 T/V; the point
// found has the inclusion's molar volume as the mixture's vapour volume at its pressure.
TEST(IsochoreCorrection, FindsTheLowPressureOfADiluteVapour)
{
    struct Case { double T, V; };
    constexpr Case kCases[] = {{473.15, 20000.0}, {673.15, 5000.0}, {873.15, 200000.0}};
    constexpr double x = 0.001;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, V = " << c.V);
        const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::OneFluid, c.T, x, c.V, 1e-6, 0.0);
        const double ideal = 8.31441 * c.T / c.V;
        EXPECT_LT(p[Pressure], ideal);
        EXPECT_GT(p[Pressure], 0.95 * ideal);  // second virial term of steam: a few percent here
        const double Vm = MixtureMolarVolume(c.T, p[Pressure], x, FluidPhase::Vapour, Eq17Test::PressureTest).volume;
        EXPECT_NEAR(Vm, c.V, 1e-5 * c.V);  // search tolerance 6e-7 P, compressibility near 1/P
        EXPECT_EQ(p[VapourFraction], 1.0);
    }
}

// A first search that ends below 1.6 MPa after more than 30 passes has crept to the lower end of
// its bracket, here 1 MPa above the inclusion's pressure: the pressure is searched again between
// one tenth and ten times the ideal-gas pressure 8.31441 T/V, and the point found lies below P_lo.
TEST(IsochoreCorrection, SearchesADiluteVapourAgainAroundItsIdealGasPressure)
{
    struct Case { double T, V; };
    constexpr Case kCases[] = {{473.15, 20000.0}, {873.15, 200000.0}};
    constexpr double x = 0.001, P_lo = 1.0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, V = " << c.V);
        const auto first = Pressure_H2O_NaCl(c.T, c.V, x, P_lo, 1000.0);
        ASSERT_LT(first[0], 1.6);
        ASSERT_GT(first[1], 30.0);
        const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::OneFluid, c.T, x, c.V, P_lo, 0.0);
        const double ideal = 8.31441 * c.T / c.V;
        EXPECT_LT(p[Pressure], ideal);
        EXPECT_GT(p[Pressure], 0.95 * ideal);  // second virial term of steam: a few percent here
        const double Vm = MixtureMolarVolume(c.T, p[Pressure], x, FluidPhase::Vapour, Eq17Test::PressureTest).volume;
        EXPECT_NEAR(Vm, c.V, 1e-5 * c.V);  // search tolerance 6e-7 P, compressibility near 1/P
        EXPECT_EQ(p[VapourX], x);
        EXPECT_EQ(p[VapourFraction], 1.0);
    }
}

// A liquid + halite Brent root whose liquid fraction lies outside [0, 1] is replaced by the secant
// search's result over the same bracket, also when the secant search finds nothing: the Brent
// points below would be accepted on their own (0 < P < 1000 MPa). A secant point that is no state
// either (here a liquid fraction of 1.76 beside a halite fraction of -0.76) gives no point, since
// the bracket holds no state of liquid + halite.
TEST(IsochoreCorrection, ReplacesALiquidHaliteRootOutsideThePhaseRangeByTheSecantResult)
{
    struct Case { double T, x, V; };
    constexpr Case kCases[] = {{873.15, 0.1, 28.0}, {473.15, 0.2, 28.0}};
    constexpr double P_lo = 1.0, P_hi = 1000.0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x << ", V = " << c.V);
        const TwoPhaseIsochorePoint brent = Sub_IsochoreSL_Brent(c.x, c.V, c.T, P_lo, P_hi, 0);
        ASSERT_TRUE(brent[TwoPhaseSlot::FirstFraction] < 0.0 || brent[TwoPhaseSlot::FirstFraction] > 1.0);
        ASSERT_GT(brent[TwoPhaseSlot::Pressure], 0.0);
        ASSERT_LT(brent[TwoPhaseSlot::Pressure], P_hi);
        const TwoPhaseIsochorePoint secant = Sub_IsochoreSL_Sectant(c.x, c.V, c.T, P_lo, P_hi);
        ASSERT_NE(secant[TwoPhaseSlot::Pressure], brent[TwoPhaseSlot::Pressure]);

        IsochorePoint expected{};
        const double P = secant[TwoPhaseSlot::Pressure];
        if (!IsTwoPhaseState(secant))
            EXPECT_EQ(TwoPhaseIsochoreState(IsochoreAssemblage::LiquidHalite, c.x, c.V, c.T, P_lo, P_hi),
                      TwoPhaseIsochorePoint{});
        else if (P < P_hi) {
            expected[Pressure] = P;
            expected[LiquidX] = secant[TwoPhaseSlot::FirstX];
            expected[LiquidVolume] = secant[TwoPhaseSlot::FirstVolume];
            expected[LiquidFraction] = secant[TwoPhaseSlot::FirstFraction];
            expected[HaliteVolume] = secant[TwoPhaseSlot::SecondVolume];
            expected[HaliteFraction] = 1.0 - secant[TwoPhaseSlot::FirstFraction];
            expected[HostQuartzPhase] = QuartzVolume(c.T, P)[QuartzSlot::Phase];
        }
        EXPECT_EQ(Isochore_Correction(IsochoreAssemblage::LiquidHalite, c.T, c.x, c.V, P_lo, 0.0), expected);
    }
}

// The quartz host expands on heating: with the host's volume at room conditions as reference, the
// inclusion's molar volume at T is V_ref times the ratio of quartz volumes at (T, P) and at the
// reference, and the point's own slots must add up to that corrected volume.
TEST(IsochoreCorrection, CorrectsTheMolarVolumeForTheQuartzHost)
{
    const double Vq = QuartzVolume(298.15, 0.1)[QuartzSlot::Volume];
    for (const auto& c : kTwoPhaseCases) {
        SCOPED_TRACE(c.name);
        const MadeUp bulk = makeUp(c);
        const IsochorePoint p = Isochore_Correction(c.sel, c.T, bulk.x, bulk.V, c.P_lo, Vq);
        ASSERT_GT(p[Pressure], 0.0);
        const QuartzState host = QuartzVolume(c.T, p[Pressure]);
        const double corrected = bulk.V * host[QuartzSlot::Volume] / Vq;
        EXPECT_GT(corrected / bulk.V - 1.0, 0.005);  // a real correction, well above the tolerance
        // The loop stops when successive volumes agree to 1e-6.
        EXPECT_NEAR(bulkOf(p).V, corrected, 2e-6 * corrected);
        EXPECT_NEAR(bulkOf(p).x, bulk.x, kRootRelative * bulk.x);
        EXPECT_EQ(p[HostQuartzPhase], host[QuartzSlot::Phase]);
    }
}

// With the reference quartz volume equal to the host's volume at the point found without a
// correction, the factor is 1 in the first pass and the point is the uncorrected one, bit for bit.
TEST(IsochoreCorrection, SolvesTheFirstPassWithTheReferenceVolumeItself)
{
    const TwoPhaseCase& c = kTwoPhaseCases[3];
    const MadeUp bulk = makeUp(c);
    const IsochorePoint uncorrected = Isochore_Correction(c.sel, c.T, bulk.x, bulk.V, c.P_lo, 0.0);
    const double Vq = QuartzVolume(c.T, uncorrected[Pressure])[QuartzSlot::Volume];
    EXPECT_EQ(Isochore_Correction(c.sel, c.T, bulk.x, bulk.V, c.P_lo, Vq), uncorrected);
    // Without a correction the host's phase is still reported: beta quartz above ~1100 K at 60 MPa.
    const TwoPhaseCase& hot = kTwoPhaseCases[2];
    const MadeUp hotBulk = makeUp(hot);
    EXPECT_EQ(Isochore_Correction(hot.sel, hot.T, hotBulk.x, hotBulk.V, hot.P_lo, 0.0)[HostQuartzPhase],
              QuartzPhase::Beta);
}

// A one-fluid inclusion just below its critical volume turns vapour-like once the host's expansion
// has enlarged it: the point holds the fluid in the vapour slots only, not in both.
TEST(IsochoreCorrection, KeepsAOneFluidPointInOneClassWhenTheCorrectionCrossesTheCriticalVolume)
{
    const double x = 0.01, T = 873.15;
    const double Tc = Critical_Temperature(CriticalCurveInput::Composition, x)[0];
    const double Pc = Critical_Pressure(Tc);
    const double Vc = UncorrectedLiquidVolume(Tc, Pc, x);
    ASSERT_GT(Vc, 0.0);
    const double V_ref = 0.99 * Vc;
    const double Vq = QuartzVolume(298.15, 0.1)[QuartzSlot::Volume];  // host 3 % larger at 600 C
    const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::OneFluid, T, x, V_ref, 0.1, Vq);
    ASSERT_GT(p[Pressure], 0.0);
    EXPECT_GT(p[VapourVolume], Vc);
    EXPECT_EQ(p[VapourX], x);
    EXPECT_EQ(p[VapourFraction], 1.0);
    EXPECT_EQ(p[LiquidX], 0.0);
    EXPECT_EQ(p[LiquidVolume], 0.0);
    EXPECT_EQ(p[LiquidFraction], 0.0);
}

TEST(IsochoreCorrection, SolvesNothingForAnUnknownAssemblage)
{
    const MadeUp bulk = makeUp(kTwoPhaseCases[0]);
    for (int sel : {-1, 4, 7}) {
        SCOPED_TRACE(testing::Message() << "sel = " << sel);
        EXPECT_EQ(Isochore_Correction(sel, 573.15, bulk.x, bulk.V, 1.0, 22.0), IsochorePoint{});
    }
}

}  // namespace

namespace {

// Molar volume of a one-fluid inclusion at (T, P) as its pressure search computes it: liquid-like
// up to the critical volume of x, with the Eq. 17 threshold at that volume and the water volume at
// T where the scaled temperature falls below the triple point of water.
double searchVolume(double T, double P, double x, double V)
{
    double Tc = x < 0.3325705 ? Critical_Temperature(CriticalCurveInput::Composition, x)[0] : 2273.15;
    if (Tc <= 0.0 && x > Critical_Composition(2273.15)) Tc = 2273.15;
    const double Pc = Tc > 0.0 ? Critical_Pressure(Tc) : 0.0;
    const double Vc = Tc > 0.0 && Pc > 0.0 ? UncorrectedLiquidVolume(Tc, Pc, x) : 0.0;
    const MixtureVolumeVariant variant{
        .eq17Test = Eq17Test::PressureTest, .liquidCorrections = true, .eq17Threshold = Vc};
    return MixtureMolarVolume(T, P, x, V > Vc ? FluidPhase::Vapour : FluidPhase::Liquid, variant).volume;
}

// Whether the inclusion has its volume V at a pressure within the search's tolerance of P (the
// volume crosses V between P -/+ 2 tol1, tol1 = 6e-7 P + 5e-9) without a jump there (the volume at
// P lies within 1e-3 of V).
bool reproducesVolume(double T, double P, double x, double V)
{
    const double reach = 2.0 * (6e-7 * P + 5e-9);
    const double below = searchVolume(T, P - reach, x, V) - V, above = searchVolume(T, P + reach, x, V) - V;
    return (below >= 0.0) != (above > 0.0) && std::fabs(searchVolume(T, P, x, V) - V) <= 1e-3 * V;
}

}  // namespace

// One-fluid steps of isochores from the window, each with the lower bound that its path passes
// (the homogenization pressure): the pressure search stopped on the edge of a region where the
// mixture has no volume (at 693.15 K and 1.48 MPa the volume is 0), or on a point of a bracket
// whose ends show no change of sign (504 MPa, where the volume is 18.5). Each step must have the
// inclusion's volume and lie on the isochore of its neighbours 1 K below and above.
TEST(IsochoreCorrection, GivesEveryOneFluidStepTheInclusionsVolume)
{
    struct Case { double x, V, T, P_lo, P; };
    constexpr Case kCases[] = {
        {0.1, 20.0, 693.15, 0.67907797311315909, 520.928},
        {0.001, 25.0, 614.15, 8.2351238062122754, 55.1055},
        {0.01, 25.0, 629.15, 9.4011528717008872, 60.2455},
        {0.01, 22.0, 616.15, 3.5074201507090565, 144.998},
        {0.05, 19.0, 651.15, 1.0, 546.451},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V << ", T = " << c.T << " K");
        const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::OneFluid, c.T, c.x, c.V, c.P_lo, 0.0);
        EXPECT_NEAR(p[Pressure], c.P, 1e-5 * c.P);
        EXPECT_TRUE(reproducesVolume(c.T, p[Pressure], c.x, c.V));
        const double below = Isochore_Correction(IsochoreAssemblage::OneFluid, c.T - 1.0, c.x, c.V, c.P_lo, 0.0)[Pressure];
        const double above = Isochore_Correction(IsochoreAssemblage::OneFluid, c.T + 1.0, c.x, c.V, c.P_lo, 0.0)[Pressure];
        EXPECT_NEAR(p[Pressure], 0.5 * (below + above), 1e-3 * p[Pressure]);
    }
}

// The same steps with the quartz host corrected from room conditions: every pass of the correction
// must solve at a pressure where the inclusion has its corrected volume, and the point's volume is
// the host-corrected volume at its own pressure.
TEST(IsochoreCorrection, GivesEveryQuartzCorrectedOneFluidStepItsCorrectedVolume)
{
    const double Vq = QuartzVolume(298.15, 0.1)[QuartzSlot::Volume];
    struct Case { double x, V, T, P_lo; };
    constexpr Case kCases[] = {
        {0.1, 20.0, 693.15, 0.67907797311315909},
        {0.001, 25.0, 614.15, 8.2351238062122754},
        {0.01, 22.0, 616.15, 3.5074201507090565},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V << ", T = " << c.T << " K");
        const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::OneFluid, c.T, c.x, c.V, c.P_lo, Vq);
        ASSERT_GT(p[Pressure], 0.0);
        const double m = p[LiquidVolume];
        EXPECT_TRUE(reproducesVolume(c.T, p[Pressure], c.x, m));
        EXPECT_NEAR(m, c.V * QuartzVolume(c.T, p[Pressure])[QuartzSlot::Volume] / Vq, 2e-6 * m);
    }
}

// Two-phase steps whose search stopped on points with impossible phases: a liquid of mole fraction
// 1.37 and a volume fraction of -3.98 beside halite above the melting point of NaCl, a vapour of mole
// fraction 2.67 at 9e-7 MPa, a liquid filling 6.7 times the inclusion. Where the inclusion has a
// state of the assemblage it is found (the vapour + halite one, on the isochore of its neighbours);
// where it has none the step gives no point.
TEST(IsochoreCorrection, GivesNoTwoPhasePointWithImpossiblePhases)
{
    struct Case { const char* name; int sel; double x, V, T, P_lo, P; };
    const Case kCases[] = {
        {"liquid + halite at 910 C", IsochoreAssemblage::LiquidHalite, 0.2, 20.0, 1183.15, 0.0915605033097215, 0.0},
        {"vapour + halite at 686 C", IsochoreAssemblage::VapourHalite, 0.15, 1000.0, 959.15, 0.0, 6.666203},
        {"liquid + vapour at 646 K", IsochoreAssemblage::LiquidVapour, 1e-5, 30.0, 646.0, SLV_Pressure(646.0), 0.0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const IsochorePoint p = Isochore_Correction(c.sel, c.T, c.x, c.V, c.P_lo, 0.0);
        if (c.P == 0.0) {
            EXPECT_EQ(p, IsochorePoint{});
            continue;
        }
        EXPECT_NEAR(p[Pressure], c.P, 1e-6 * c.P);
        for (int slot : {LiquidX, VapourX}) {
            EXPECT_GE(p[slot], 0.0);
            EXPECT_LE(p[slot], 1.0);
        }
        EXPECT_TRUE(fractionsInUnitRange(p));
        EXPECT_NEAR(bulkOf(p).x, c.x, 1e-6 * c.x);
        EXPECT_NEAR(bulkOf(p).V, c.V, 1e-9 * c.V);
    }
}

// A scan of one-fluid inclusions, x 1e-4 to 0.5 and V 18 to 100 cm3/mol, from 300 to 1000 C: every
// point given has the inclusion's volume, and where the fluid is one phase no point lies off the
// isochore of its neighbours 25 K below and above.
TEST(IsochoreCorrection, GivesOneFluidPointsOnTheIsochoreAcrossCompositionsAndVolumes)
{
    constexpr int kSteps = 8;
    int given = 0;
    for (int i = 0; i < kSteps; ++i) {
        const double x = 1e-4 * std::pow(5000.0, i / (kSteps - 1.0));
        for (int j = 0; j < kSteps; ++j) {
            const double V = 18.0 * std::pow(100.0 / 18.0, j / (kSteps - 1.0));
            std::vector<double> onePhase;  // pressures of points where the fluid is one phase, else 0
            for (double T = 573.15; T <= 1273.15; T += 25.0) {
                SCOPED_TRACE(testing::Message() << "x = " << x << ", V = " << V << ", T = " << T << " K");
                const double P = Isochore_Correction(IsochoreAssemblage::OneFluid, T, x, V, 0.1, 0.0)[Pressure];
                const int field = P > 0.0 ? Field_Definition(T, P, x, kShownDigits) : -1;
                onePhase.push_back(field == PhaseField::LiquidField || field == PhaseField::VapourField ? P : 0.0);
                if (!(P > 0.0)) continue;
                ++given;
                EXPECT_TRUE(reproducesVolume(T, P, x, V)) << "P = " << P;
            }
            for (std::size_t k = 1; k + 1 < onePhase.size(); ++k) {
                if (!(onePhase[k - 1] > 0.0 && onePhase[k] > 0.0 && onePhase[k + 1] > 0.0)) continue;
                const double trend = 0.5 * (onePhase[k - 1] + onePhase[k + 1]);
                EXPECT_NEAR(onePhase[k], trend, 0.02 * trend)
                    << "x = " << x << ", V = " << V << ", T = " << 573.15 + 25.0 * k << " K";
            }
        }
    }
    EXPECT_GT(given, 1000);  // of 1856 steps; the others lie where the fluid has no such volume
}

namespace {

// Liquid + halite steps of halite-rich inclusions whose lever residual has no sign change over the
// search interval, or a pole (liquid and halite of the same molar volume) beside its root, and a
// quartz correction whose passes solve at volumes of their own. The pressures are the states
// found by an independent fine scan of the mixture volume with the correction iterated to 1e-13;
// Th and Ph give the quartz reference where it is taken at the homogenization point.
struct LiquidHaliteStep {
    double x, V, tCelsius, P_lo, Th, Ph, P;
};
constexpr LiquidHaliteStep kLiquidHaliteSteps[] = {
    {0.564091, 28.4075, 630.0, 38.838462, 0.0, 0.0, 125.6302605},
    {0.564091, 28.4075, 665.0, 38.838462, 0.0, 0.0, 276.2682602},
    {0.564091, 28.4075, 700.0, 38.838462, 0.0, 0.0, 495.924166},
    {0.64329, 29.9341, 670.0, 36.678647, 0.0, 0.0, 97.50465039},
    {0.64329, 29.9341, 690.0, 36.678647, 0.0, 0.0, 176.0827963},
    {0.64329, 29.9341, 715.0, 36.678647, 0.0, 0.0, 306.2937128},
    {0.64329, 29.9341, 725.0, 36.678647, 0.0, 0.0, 363.2909448},
    {0.65, 29.513198, 635.0, 37.916742, 0.0, 0.0, 47.49790506},
    {0.74819, 31.9361, 715.0, 26.981247, 1037.7413, 287.28497, 57.75694216},
    {0.74819, 31.9361, 745.0, 26.981247, 1037.7413, 287.28497, 188.8967199},
    {0.74819, 31.9361, 750.0, 26.981247, 1037.7413, 287.28497, 213.4806113},
};

}  // namespace

// Each step is the state whose liquid (on the liquidus at T and P) and halite make up the bulk x and
// the inclusion's volume, corrected for the host where a reference is given.
TEST(IsochoreCorrection, GivesTheLiquidHaliteStateThatMakesUpTheInclusion)
{
    for (const auto& c : kLiquidHaliteSteps) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " V " << c.V << " at " << c.tCelsius << " C");
        const double T = c.tCelsius + kCelsiusZero;
        const double Vq = c.Th > 0.0 ? QuartzVolume(c.Th, c.Ph)[QuartzSlot::Volume] : 0.0;
        const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::LiquidHalite, T, c.x, c.V, c.P_lo, Vq);
        // The correction loop stops when successive volumes agree to 1e-6, which leaves the
        // pressure within a few 1e-6 of the settled state.
        const double tolerance = Vq > 0.0 ? 1e-5 : kRootRelative;
        EXPECT_NEAR(p[Pressure], c.P, tolerance * c.P);
        EXPECT_NEAR(p[LiquidX], Halite_Liquidus_CompLiq(T, p[Pressure]), kRootRelative);
        const double V = Vq > 0.0 ? c.V * QuartzVolume(T, p[Pressure])[QuartzSlot::Volume] / Vq : c.V;
        EXPECT_NEAR(bulkOf(p).x, c.x, 2e-5);
        EXPECT_NEAR(bulkOf(p).V, V, 2e-6 * V);
    }
}

// One-fluid steps where the quartz host passes its alpha-beta transition (Hosieni, Howald and
// Scanlon 1985): within 60 K below the transition the host's volume falls with pressure as the root
// of the distance to it, so the pressure given by each pass of the correction barely moves near the
// transition, and 51 passes do not reach the state. The quartz reference is taken at the first SLV
// intersection (T1, P1) or at the homogenization point (Th, Ph) of the uncorrected isochore, whose
// pressure is the lower bound. The pressures are the states of an independent bisection of the
// mixture volume against the host-corrected volume; at 639.4 C the host-corrected volume meets the
// mixture's three times (249.379, 258.105 and 259.947 MPa), and the passes, falling from above,
// approach the last one.
TEST(IsochoreCorrection, FindsTheOneFluidStateWhereTheHostPassesItsAlphaBetaTransition)
{
    struct Case {
        double x, V, tCelsius, referenceT, referenceP, P_lo, P;
        int hostPhase;
    };
    constexpr Case kCases[] = {
        {0.1, 22.0, 733.6, 301.03341641785806, 0.0022848399251217009, 6.2948738137719973, 621.481650,
         QuartzPhase::Beta},
        {0.3, 25.0, 644.2, 762.79416923586336, 93.367369043195296, 93.367369043195296, 266.858852,
         QuartzPhase::Beta},
        {0.3, 25.0, 639.4, 688.76745985686273, 19.906008635452942, 87.791505652507823, 259.946885,
         QuartzPhase::Alpha},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " V " << c.V << " at " << c.tCelsius << " C");
        const double T = c.tCelsius + kCelsiusZero;
        const double Vq = QuartzVolume(c.referenceT, c.referenceP)[QuartzSlot::Volume];
        const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::OneFluid, T, c.x, c.V, c.P_lo, Vq);
        // The pressure search stops within 2 tol1 = 1.2e-6 P of the state.
        ASSERT_GT(p[Pressure], 0.0);
        EXPECT_NEAR(p[Pressure], c.P, 2e-6 * c.P);
        EXPECT_EQ(p[HostQuartzPhase], c.hostPhase);
        const double m = p[LiquidVolume];
        EXPECT_TRUE(reproducesVolume(T, p[Pressure], c.x, m));
        EXPECT_NEAR(m, c.V * QuartzVolume(T, p[Pressure])[QuartzSlot::Volume] / Vq, 1e-6 * m);
    }
}

namespace {

// A pressure as the windows show it.
std::string shownPressure(double P)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", kShownDigits, P);
    return text;
}

}  // namespace

// The path's own searches settle coarser than a pressure of 8 digits resolves: the host's correction
// to 1e-6 of the volume, which moves the pressure of a dense fluid by some 1e-5 of it, the two-phase
// searches to some 3e-7 of the pressure (the one fluid's pressure is closed inside the bracket its
// search ended in). The row of the path's assemblage at the shown digits is the state of the
// inclusion whose pressure the checker's bisection finds to the same digits, where the point of the
// searches shows other digits; a point that is a state there already is kept bit for bit.
TEST(IsochoreRowState, IsThePathSearchsPointClosedToTheDigitsShown)
{
    using inclusion_state::Kind;
    const double roomQuartz = QuartzVolume(298.15, 0.1)[QuartzSlot::Volume];
    struct Case {
        const char* what;
        int sel;
        double T, x, V, P_lo;
        QuartzReferenceVolume Vq;
        bool searchedIsState;  // the searches' point shows the state's digits
    };
    const Case cases[] = {
        {"liquid in quartz", IsochoreAssemblage::OneFluid, 823.15, 0.01, 25.0, 0.1, roomQuartz, false},
        {"liquid", IsochoreAssemblage::OneFluid, 723.15, 0.01, 25.0, 0.1, 0.0, true},
        {"liquid + vapour in quartz", IsochoreAssemblage::LiquidVapour, 848.15, 0.01, 60.0, SLV_Pressure(848.15),
         roomQuartz, false},
        {"vapour + halite in quartz", IsochoreAssemblage::VapourHalite, 848.15, 0.5, 200.0, 1e-6, roomQuartz, false},
        {"liquid + vapour", IsochoreAssemblage::LiquidVapour, 573.15, 0.05, 25.0, SLV_Pressure(573.15), 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const inclusion_state::Inclusion inclusion{c.x, c.V, c.Vq};
        const IsochorePoint searched = Isochore_Correction(c.sel, c.T, c.x, c.V, c.P_lo, c.Vq);
        const IsochoreRowQuery path{IsochoreRowSearch::PathAssemblage, c.sel, c.P_lo};
        const IsochorePoint state = IsochoreRowState(path, c.T, c.x, c.V, c.Vq, kShownDigits);
        ASSERT_GT(state[Pressure], 0.0);
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inclusion, c.T, state).isState());
        const Kind kind = inclusion_state::KindOf(state);
        const double P = state[Pressure];
        const IsochorePoint checked =
            inclusion_state::StateBetween(kind, state[LiquidX] > 0.0, inclusion, c.T, P * (1.0 - 1e-5), P * (1.0 + 1e-5))
                .point;
        ASSERT_GT(checked[Pressure], 0.0);
        EXPECT_EQ(shownPressure(P), shownPressure(checked[Pressure]));
        EXPECT_EQ(shownPressure(searched[Pressure]) == shownPressure(checked[Pressure]), c.searchedIsState);
        if (c.searchedIsState) {
            EXPECT_EQ(state, searched);
        }
    }
}

// A one-fluid row in a host is closed to the root of its fluid's volume: its volume is the
// inclusion's carried with the host to the row's own pressure, not that of the last pass of the
// host's correction, which settles to 1e-6 of the volume only and can show another 8th digit
// (x 1e-12, V 40, corrected from the homogenization point, 397 C: 40.050538 where the inclusion has
// 40.050539 at the row's pressure).
TEST(IsochoreRowState, GivesAOneFluidRowInAHostTheVolumeAtItsOwnPressure)
{
    struct Case {
        double x, V, Tc, Th, Ph;
        QuartzReferenceVolume Vq;
        int volumeSlot;
    };
    const Case cases[] = {
        {1e-12, 40.0, 397.0, 643.48730176121921, 21.128892145294156, 23.017813878445004, LiquidVolume},
        {1e-12, 100.0, 435.0, 640.40633581646568, 20.364534536545218, 23.014141615454573, VapourVolume},
        {1e-12, 300.0, 398.0, 588.86615538206513, 10.653484291394616, 22.953696272506107, VapourVolume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V " << c.V << ", " << c.Tc << " C");
        const double T = c.Tc + kCelsiusZero;
        const IsochoreRowQuery path{IsochoreRowSearch::PathAssemblage, IsochoreAssemblage::OneFluid, c.Ph, c.Th};
        const IsochorePoint row = IsochoreRowState(path, T, c.x, c.V, c.Vq, kShownDigits);
        ASSERT_GT(row[Pressure], 0.0);
        const double carried = quartzFactor(T, row[Pressure], c.Vq) * c.V;
        EXPECT_NEAR(row[c.volumeSlot], carried, 1e-13 * carried);
    }
}
