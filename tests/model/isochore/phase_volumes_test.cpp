#include <gtest/gtest.h>

#include <array>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/phase_volumes.h"
#include "model/water/water.h"

namespace {

using namespace isochore_detail;

// Each solver takes its phase volumes in its own variant of the mixture volume of Driesner (2007).
// The states below are chosen where the variants part: each expectation is the variant's
// definition in terms of the water volume and the two liquid corrections.

// 600 K, 0.5 MPa, dilute: the scaled liquid volume exceeds the critical volume of water; the
// isotherm variant (pressure test, P < 1.5 MPa) switches to Eq. 17, the SLV variants (temperature
// test, T < 573.15 K) do not.
TEST(PhaseVolumeVariants, SwitchToEquation17UnderTheirOwnTest)
{
    const double T = 600.0, P = 0.5, x = 0.001;
    const double Tv = Temperature_Modified(T, P, x);
    const double water = Haar_Volume_Phase(Tv, P, FluidPhase::Liquid);
    ASSERT_GT(water, 55.9669452297369);
    const double eq17 = Volume_Correction17(Tv, P);
    ASSERT_GT(eq17, 0.0);
    ASSERT_NE(eq17, water);
    EXPECT_EQ(isothermLiquidVolume(T, P, x), eq17);
    EXPECT_EQ(slvLiquidVolume(T, P, x), water);
    EXPECT_EQ(UncorrectedLiquidVolume(T, P, x), water);
}

// 900 K, 20 MPa: every corrected liquid variant takes Eq. 18; the uncorrected one and the vapour
// keep the water volumes at the scaled temperature.
TEST(PhaseVolumeVariants, TakeEquation18AboveItsTemperatureBelowItsPressure)
{
    const double T = 900.0, P = 20.0, x = 0.3;
    const double Tv = Temperature_Modified(T, P, x);
    const double eq18 = Volume_Correction18(T, P, x);
    ASSERT_GT(eq18, 0.0);
    EXPECT_EQ(isothermLiquidVolume(T, P, x), eq18);
    EXPECT_EQ(slvLiquidVolume(T, P, x), eq18);
    EXPECT_EQ(UncorrectedLiquidVolume(T, P, x), Haar_Volume_Phase(Tv, P, FluidPhase::Liquid));
    EXPECT_NE(UncorrectedLiquidVolume(T, P, x), eq18);
    EXPECT_EQ(vapourVolume(T, P, x), Haar_Volume_Phase(Tv, P, FluidPhase::Vapour));
}

// 274 K, dilute: the scaled temperature falls below the triple point of water, where water has no
// volume. Every variant then takes the water of its phase at the temperature itself.
TEST(PhaseVolumeVariants, TakeWaterAtTheTemperatureBelowTheScaledRange)
{
    const double T = 274.0, P = 1.0, x = 0.01;
    ASSERT_LT(Temperature_Modified(T, P, x), 273.16);
    const double liquid = Haar_Volume_Phase(T, P, FluidPhase::Liquid);
    ASSERT_GT(liquid, 0.0);
    EXPECT_EQ(isothermLiquidVolume(T, P, x), liquid);
    EXPECT_EQ(slvLiquidVolume(T, P, x), liquid);
    EXPECT_EQ(UncorrectedLiquidVolume(T, P, x), liquid);
    const double vapour = Haar_Volume_Phase(T, 0.0005, FluidPhase::Vapour);
    ASSERT_GT(vapour, 0.0);
    ASSERT_LT(Temperature_Modified(T, 0.0005, x), 273.16);
    EXPECT_EQ(vapourVolume(T, 0.0005, x), vapour);
}

// The bulk of phases that fill given fractions of an inclusion, counted in moles per cm3 of it by
// hand (exact rational arithmetic on the decimal inputs, rounded once).
struct BulkCase {
    const char* what;
    std::array<PhaseShare, 3> phases;  // a third phase of fraction 0 is absent
    double x, V;
};
const BulkCase kBulks[] = {
    {"brine and vapour", {{{0.1, 20.0, 0.5}, {0.001, 1000.0, 0.5}, {0.3, 1.0, 0.0}}}, 0.09805882352941177,
     39.21568627450981},
    {"liquid, vapour and halite",
     {{{0.2, 20.0, 0.6}, {0.0001, 500.0, 0.1}, {1.0, 27.0, 0.3}}},
     0.41420166756320603,
     24.206562668101128},
    {"liquid alone", {{{0.05, 18.5, 1.0}, {0.3, 600.0, 0.0}, {1.0, 27.0, 0.0}}}, 0.05, 18.5},
    {"liquid and halite", {{{0.05, 18.5, 0.25}, {1.0, 27.0, 0.75}, {0.3, 1.0, 0.0}}}, 0.6890909090909091,
     24.21818181818182},
};
// A few roundings of inputs that are themselves rounded: some units in the last place.
constexpr double kRounding = 4e-15;

TEST(LeverRule, GivesTheBulkThatThePhasesMakeUp)
{
    for (const BulkCase& c : kBulks) {
        SCOPED_TRACE(c.what);
        const Bulk bulk = leverRule(c.phases);
        EXPECT_NEAR(bulk.x, c.x, kRounding * c.x);
        EXPECT_NEAR(bulk.V, c.V, kRounding * c.V);
    }
}

}  // namespace
