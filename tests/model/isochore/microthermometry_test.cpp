// Microthermometry: the liquid volume fraction at the observation state whose bulk homogenizes at
// the observed temperature, checked by feeding the bulk back into the homogenization of its path,
// and the bracket ends that have no fraction.

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

// The two phases of an inclusion at the observation state.
struct Observation {
    double VL, xL, V2, x2;
};

// Liquid and vapour of a salt solution at room temperature, on the vapour pressure of water.
Observation liquidAndVapour(double xL)
{
    const double P = SaturationP(kRoomTemperature);
    return {MixtureMolarVolume(kRoomTemperature, P, xL, FluidPhase::Liquid, Eq17Test::PressureTest).volume, xL,
            Haar_Volume_Phase(kRoomTemperature, P, FluidPhase::Vapour), 0.0};
}

// Halite-saturated liquid and halite on the SLV curve at T (room temperature by default), or that
// liquid and the vapour beside it.
Observation liquidAndHalite(double T = kRoomTemperature)
{
    const double P = SLV_Pressure(T);
    const double xL = SLV_Comp(FluidPhase::Liquid, T);
    return {MixtureMolarVolume(T, P, xL, FluidPhase::Liquid, Eq17Test::TemperatureTest).volume, xL,
            Volume_pureNaCl(NaClPhase::Halite, T, P), 1.0};
}
Observation slvLiquidAndVapour(double T)
{
    const double P = SLV_Pressure(T);
    const double xV = SLV_Comp(FluidPhase::Vapour, T);
    Observation o = liquidAndHalite(T);
    o.V2 = Haar_Volume_Phase(Temperature_Modified(T, P, xV), P, FluidPhase::Vapour);
    o.x2 = xV;
    return o;
}

// Lever rule on volumes: the bulk of liquid volume fraction phi.
double bulkVolume(const Observation& o, double phi) { return 1.0 / (phi / o.VL + (1.0 - phi) / o.V2); }
double bulkComposition(const Observation& o, double phi)
{
    return bulkVolume(o, phi) * (phi * o.xL / o.VL + (1.0 - phi) * o.x2 / o.V2);
}

}  // namespace

TEST(Microthermometry, BulkHomogenizesAtTheObservedTemperature)
{
    struct Case {
        const char* what;
        int mode;
        Observation o;
        double Th;  // K
    };
    const Case cases[] = {
        {"10 wt% NaCl, liquid-rich", ThTmMode::Bubble, liquidAndVapour(0.0332), 573.15},
        {"dilute, vapour-rich", ThTmMode::Dew, liquidAndVapour(1e-5), 623.15},
        {"halite-bearing", ThTmMode::Liquidus, liquidAndHalite(), 473.15},
    };
    const double Vq = QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume];
    for (const auto& c : cases) {
        for (double quartz : {0.0, Vq}) {
            SCOPED_TRACE(testing::Message() << c.what << (quartz > 0.0 ? ", in quartz" : ""));
            const ThTmSolution s =
                Th_Tm_calculationSLV(c.mode, c.Th, 266.0, c.o.VL, c.o.xL, c.o.V2, c.o.x2, quartz, 0, kShownDigits);
            const double phi = s[ThTmSlot::LiquidFraction];
            ASSERT_GT(phi, 0.0);
            ASSERT_LT(phi, 1.0);
            // The bulk is the lever-rule mix of the returned fraction (the search keeps the trial
            // evaluated last, within 2 tol1 = 2.4e-8 of it).
            EXPECT_NEAR(s[ThTmSlot::Composition], bulkComposition(c.o, phi), 1e-7 * s[ThTmSlot::Composition]);
            EXPECT_NEAR(s[ThTmSlot::MolarVolume], bulkVolume(c.o, phi), 1e-7 * s[ThTmSlot::MolarVolume]);
            // Fed back into its homogenization, the bulk homogenizes at the observed temperature:
            // Th changes by far less than 1e3 K per unit of phi, and phi is found to 2.4e-8.
            const HomogenizationPoint h =
                ThTm_Homogenization(c.mode, s[ThTmSlot::Composition], s[ThTmSlot::MolarVolume], quartz, kShownDigits);
            EXPECT_NEAR(h[HomogenizationSlot::Temperature], c.Th, 1e-4);
            EXPECT_NEAR(h[HomogenizationSlot::Pressure], s[ThTmSlot::Pressure], 1e-6 * s[ThTmSlot::Pressure]);
        }
    }
}

// When the observed homogenization temperature equals the dissolution temperature, the all-liquid
// end is the answer at once: the four slots describe that liquid and its own homogenization.
TEST(Microthermometry, AllLiquidEndWhenHomogenizationAndDissolutionCoincide)
{
    const Observation o = liquidAndVapour(0.0332);
    const double Th = 300.0;
    const ThTmSolution s = Th_Tm_calculationSLV(ThTmMode::Bubble, Th, Th, o.VL, o.xL, o.V2, o.x2, 0.0, 0, kShownDigits);
    EXPECT_EQ(s[ThTmSlot::LiquidFraction], 1.0);
    EXPECT_DOUBLE_EQ(s[ThTmSlot::Composition], o.xL);
    EXPECT_DOUBLE_EQ(s[ThTmSlot::MolarVolume], o.VL);
    const HomogenizationPoint liquid = ThTm_Homogenization(ThTmMode::Bubble, o.xL, o.VL, 0.0, kShownDigits);
    EXPECT_EQ(s[ThTmSlot::Pressure], liquid[HomogenizationSlot::Pressure]);
}

// A bulk whose homogenization search closes on the edge of its bracket has no homogenization along
// its path: a brine denser than its own bubble point at 1059 K, one beyond the largest liquid volume of
// its bubble-point curve, a vapour-like brine whose dew-point search ends above 1473.15 K, a salt
// melt beyond the liquidus volumes. None is a temperature at which it homogenizes.
TEST(Microthermometry, BulkWhoseHomogenizationSearchMissesHasNoHomogenizationPoint)
{
    struct Case {
        int mode;
        double x, V;
    };
    const Case cases[] = {{ThTmMode::Bubble, 0.95, 34.0},
                          {ThTmMode::Bubble, 0.99, 48.0},
                          {ThTmMode::Dew, 0.05, 70.0},
                          {ThTmMode::Liquidus, 1.0, 36.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", x = " << c.x << ", V = " << c.V);
        EXPECT_EQ(ThTm_Homogenization(c.mode, c.x, c.V, 0.0, kShownDigits), HomogenizationPoint{});
    }
}

TEST(Microthermometry, HaliteCompositionArgumentHasNoEffect)
{
    const Observation o = liquidAndHalite();
    const ThTmSolution withOne =
        Th_Tm_calculationSLV(ThTmMode::Liquidus, 473.15, 0.0, o.VL, o.xL, o.V2, 1.0, 0.0, 0, kShownDigits);
    const ThTmSolution withHalf =
        Th_Tm_calculationSLV(ThTmMode::Liquidus, 473.15, 0.0, o.VL, o.xL, o.V2, 0.5, 0.0, 0, kShownDigits);
    EXPECT_EQ(withOne, withHalf);
}

// Without a homogenization path both end values are 0 and the search stops at once on the
// all-liquid end, with no homogenization pressure.
TEST(Microthermometry, UnknownModeStopsAtTheAllLiquidEnd)
{
    const Observation o = liquidAndVapour(0.0332);
    const ThTmSolution s = Th_Tm_calculationSLV(3, 573.15, 266.0, o.VL, o.xL, o.V2, o.x2, 0.0, 0, kShownDigits);
    EXPECT_EQ(s[ThTmSlot::LiquidFraction], 1.0);
    EXPECT_DOUBLE_EQ(s[ThTmSlot::Composition], o.xL);
    EXPECT_DOUBLE_EQ(s[ThTmSlot::MolarVolume], o.VL);
    EXPECT_EQ(s[ThTmSlot::Pressure], 0.0);
}

// Bracket ends that have no fraction (phases of equal molar volume, a halite mix that cannot reach
// the saturated composition) give no result instead of an infinite or undefined search.
TEST(Microthermometry, GivesZerosWhereABracketEndHasNoFraction)
{
    const ThTmSolution zeros{0.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(Th_Tm_calculationSLV(ThTmMode::Bubble, 573.15, 266.0, 20.0, 0.0332, 20.0, 0.0, 0.0, 0, kShownDigits),
              zeros);
    EXPECT_EQ(Th_Tm_calculationSLV(ThTmMode::Dew, 623.15, 266.0, 20.0, 1e-5, 20.0, 0.0, 0.0, 0, kShownDigits), zeros);

    // V2 (x600 - xL) + (1 - x600) VL = 0 exactly for the halite-saturated liquid x600 at 600 MPa:
    // x600 - xL = 1/8 and VL = 16 are exact in binary, so V2 = -8 (1 - x600) VL cancels exactly.
    const double Th = 473.15, VL = 16.0;
    const double x600 = Halite_Liquidus_CompLiq(Th, 600.0);
    ASSERT_GT(x600, 0.125);
    ASSERT_LT(x600, 0.25);
    const double xL = x600 - 0.125;
    const double V2 = -8.0 * ((1.0 - x600) * VL);
    EXPECT_EQ(Th_Tm_calculationSLV(ThTmMode::Liquidus, Th, 0.0, VL, xL, V2, 1.0, 0.0, 0, kShownDigits), zeros);
}

TEST(Microthermometry, RefusesABracketWithoutSignChangeOnlyWhenStrict)
{
    // A dissolution temperature above Th: both ends homogenize above the observation.
    const Observation o = liquidAndVapour(0.0332);
    const ThTmSolution zeros{0.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(Th_Tm_calculationSLV(ThTmMode::Bubble, 573.15, 600.0, o.VL, o.xL, o.V2, o.x2, 0.0, 1, kShownDigits),
              zeros);
}

// Where the bracket of the liquid fraction leaves the root out, the solver searches outside it: the halite
// liquidus composition at Th rising with pressure beyond both bracket ends (SLV liquid at 300 °C,
// Th 350 °C), and a bubble point whose bulk is less dense than the critical reference volume (SLV
// liquid and vapour at 700 °C, Th 1000 °C). The values are independent solutions along the phase
// boundary at Th; with strict 1 the bracketed search of the liquid fraction alone runs.
TEST(Microthermometry, SearchesWhereTheBracketLeavesTheRootOut)
{
    struct Case {
        const char* what;
        int mode;
        Observation o;
        double Tm, Th;      // K
        double x, V, phi;   // expected, to the digits given
    };
    const Case cases[] = {
        {"liquidus composition with a maximum in pressure", ThTmMode::Liquidus, liquidAndHalite(573.15), 573.15, 623.15,
         0.182753, 22.4043, 0.962306},
        {"bubble point beyond the critical reference", ThTmMode::Bubble, slvLiquidAndVapour(973.15), 973.15, 1273.15,
         0.6785791, 36.97767, 0.848922},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ThTmSolution s =
            Th_Tm_calculationSLV(c.mode, c.Th, c.Tm, c.o.VL, c.o.xL, c.o.V2, c.o.x2, 0.0, 0, kShownDigits);
        EXPECT_NEAR(s[ThTmSlot::Composition], c.x, 5e-7);
        EXPECT_NEAR(s[ThTmSlot::MolarVolume], c.V, 5e-5);
        EXPECT_NEAR(s[ThTmSlot::LiquidFraction], c.phi, 5e-7);
        const HomogenizationPoint h =
            ThTm_Homogenization(c.mode, s[ThTmSlot::Composition], s[ThTmSlot::MolarVolume], 0.0, kShownDigits);
        EXPECT_NEAR(h[HomogenizationSlot::Temperature], c.Th, 1e-3);
        EXPECT_EQ(h[HomogenizationSlot::Pressure], s[ThTmSlot::Pressure]);

        const ThTmSolution strict =
            Th_Tm_calculationSLV(c.mode, c.Th, c.Tm, c.o.VL, c.o.xL, c.o.V2, c.o.x2, 0.0, 1, kShownDigits);
        EXPECT_NE(strict[ThTmSlot::Composition], s[ThTmSlot::Composition]);
    }
}
