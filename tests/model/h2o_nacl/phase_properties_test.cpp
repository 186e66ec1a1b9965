#include "model/h2o_nacl/phase_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The phase, the Eq. 17 test and the liquid corrections are types of their own: none of them, nor a
// bare number, stands in the place of another, so swapped arguments do not compile.
template <class Phase, class Test, class Corrections>
constexpr bool kAcceptsSelectors = requires(Phase phase, Test test, Corrections corrections) {
    PhaseProperties(1.0, 1.0, 0.1, phase, test, corrections);
};
static_assert(kAcceptsSelectors<FluidPhase::Selector, Eq17Test::Selector, LiquidCorrections>);
static_assert(!kAcceptsSelectors<Eq17Test::Selector, FluidPhase::Selector, LiquidCorrections>);
static_assert(!kAcceptsSelectors<int, int, int>);
static_assert(!kAcceptsSelectors<FluidPhase::Selector, Eq17Test::Selector, int>);

// Pure water and dilute brine against published properties. The row of a nearly pure phase
// (x = 1e-6) is that of water at almost its own temperature.
struct PublishedState {
    const char* source;
    double T, P, x;  // K, MPa, mole fraction
    FluidPhase::Selector phase;
    double V;        // cm3/mol
    double density;  // g/cm3
    double tolerance;  // relative, for V and density
};
// IAPWS-95 (Wagner and Pruss 2002): liquid water at 25 °C and 0.1 MPa, 997.05 kg/m3. Steam tables
// (IAPWS-IF97): 600 °C and 20 MPa, 0.01818 m3/kg. CRC Handbook, concentrative properties of aqueous
// NaCl: 20 mass-% (x = 0.071548) at 20 °C, 1.1478 g/cm3. Tolerances: the equation of state of Haar et
// al. (1984) differs from IAPWS-95 by a few parts in 1e5 in the liquid and a few in 1e4 in dense
// steam; Driesner (2007) fits brine densities to about 0.1 %.
const PublishedState kPublished[] = {
    {"liquid water, 25 C", 298.15, 0.1, 1e-6, FluidPhase::Liquid, 18.015 / 0.99705, 0.99705, 1e-4},
    {"steam, 600 C, 20 MPa", 873.15, 20.0, 1e-6, FluidPhase::Vapour, 18.015 * 18.18, 1.0 / 18.18, 2e-3},
    {"20 % NaCl, 20 C", 293.15, 0.101325, 0.071548, FluidPhase::Liquid, (0.071548 * 58.443 + 0.928452 * 18.015) / 1.1478,
     1.1478, 1.5e-3},
};

TEST(PhaseProperties, GivesPublishedVolumesAndDensities)
{
    for (const auto& s : kPublished) {
        SCOPED_TRACE(s.source);
        const PhasePropertyRow row = PhaseProperties(s.T, s.P, s.x, s.phase, Eq17Test::PressureTest);
        EXPECT_TRUE(row.volumeValid);
        EXPECT_EQ(row.equation, DensityEquation::Eq7to16);
        EXPECT_NEAR(row.V, s.V, s.tolerance * s.V);
        EXPECT_NEAR(row.density, s.density, s.tolerance * s.density);
    }
}

TEST(PhaseProperties, GivesTheEnthalpyAndHeatCapacityOfLiquidWaterFromItsTriplePoint)
{
    // IAPWS-95 at 25 °C and 0.1 MPa: h = 104.92 kJ/kg above the triple-point liquid, cp = 4.1813
    // kJ/(kg K). The equation of state of Haar et al. (1984) agrees to about 0.05 %.
    const PhasePropertyRow row = PhaseProperties(298.15, 0.1, 1e-6, FluidPhase::Liquid, Eq17Test::PressureTest);
    ASSERT_TRUE(row.enthalpyValid);
    EXPECT_NEAR(row.hs, 104.92e3, 1e-3 * 104.92e3);
    EXPECT_NEAR(row.cps, 4181.3, 1e-3 * 4181.3);
    EXPECT_NEAR(row.Hm, 104.92 * 18.015, 1e-3 * 104.92 * 18.015);  // per mole of nearly pure water
    EXPECT_NEAR(row.Cpm, 4.1813 * 18.015, 1e-3 * 4.1813 * 18.015);
}

TEST(PhaseProperties, GivesTheMassPercentOfThePhase)
{
    // 100 * 58.443 / (58.443 + 18.015) = 76.43804 for x = 0.5, written here to 7 digits; the molar
    // mass (58.443 + 18.015) / 2 to rounding.
    const PhasePropertyRow half = PhaseProperties(700.0, 50.0, 0.5, FluidPhase::Liquid, Eq17Test::PressureTest);
    EXPECT_NEAR(half.w, 76.43804, 5e-6);
    EXPECT_NEAR(half.M, 38.229, 1e-12);
    const PhasePropertyRow brine = PhaseProperties(293.15, 0.1, 0.071548, FluidPhase::Liquid, Eq17Test::PressureTest);
    EXPECT_NEAR(brine.w, 20.0, 1e-3);  // x of 20 mass-% given to five digits
}

// Which density equation a liquid row uses, by the switches of Driesner (2007): Eq. 17 for a water
// volume above the critical volume below 1.5 MPa, Eq. 18 above 873.15 K below 39.01474 MPa, the
// latter winning; strict bounds; the vapour is never corrected.
struct EquationCase {
    const char* what;
    double T, P, x;
    FluidPhase::Selector phase;
    LiquidCorrections corrections;
    int equation;
};
const EquationCase kEquations[] = {
    {"expanded liquid at low pressure", 800.0, 1.0, 0.2, FluidPhase::Liquid, LiquidCorrections::On,
     DensityEquation::Eq17},
    {"the same at 1.5 MPa exactly", 800.0, 1.5, 0.2, FluidPhase::Liquid, LiquidCorrections::On,
     DensityEquation::Eq7to16},
    {"the same without corrections", 800.0, 1.0, 0.2, FluidPhase::Liquid, LiquidCorrections::Off,
     DensityEquation::Eq7to16},
    {"the same as vapour", 800.0, 1.0, 0.2, FluidPhase::Vapour, LiquidCorrections::On, DensityEquation::Eq7to16},
    {"hot liquid at low pressure", 973.15, 30.0, 0.68, FluidPhase::Liquid, LiquidCorrections::On,
     DensityEquation::Eq18},
    {"hot expanded liquid below 1.5 MPa, both switches", 900.0, 1.0, 0.1, FluidPhase::Liquid,
     LiquidCorrections::On, DensityEquation::Eq18},
    {"hot liquid at 873.15 K exactly", 873.15, 30.0, 0.5, FluidPhase::Liquid, LiquidCorrections::On,
     DensityEquation::Eq7to16},
    {"hot liquid at 39.01474 MPa exactly", 973.15, 39.01474, 0.5, FluidPhase::Liquid, LiquidCorrections::On,
     DensityEquation::Eq7to16},
    {"hot liquid without corrections", 973.15, 30.0, 0.68, FluidPhase::Liquid, LiquidCorrections::Off,
     DensityEquation::Eq7to16},
    {"hot vapour at low pressure", 973.15, 30.0, 1e-4, FluidPhase::Vapour, LiquidCorrections::On,
     DensityEquation::Eq7to16},
};

TEST(PhaseProperties, NamesTheDensityEquationThatGaveTheVolume)
{
    for (const auto& c : kEquations) {
        SCOPED_TRACE(c.what);
        const PhasePropertyRow row = PhaseProperties(c.T, c.P, c.x, c.phase, Eq17Test::PressureTest, c.corrections);
        EXPECT_EQ(row.equation, c.equation);
        if (c.equation == DensityEquation::Eq7to16) {
            // The volume is then that of water of the same phase at the scaled temperature.
            EXPECT_EQ(row.V, Haar_Volume_Phase(Temperature_Modified(c.T, c.P, c.x), c.P, c.phase));
        } else {
            EXPECT_NE(row.V, Haar_Volume_Phase(Temperature_Modified(c.T, c.P, c.x), c.P, c.phase));
        }
    }
}

TEST(PhaseProperties, TakesTheVolumeAndDensityOfWaterAtTheTemperatureBelowTheScaledRange)
{
    // A dilute brine at 280 K has a volume-scaled temperature below the triple point of water.
    const PhasePropertyRow row = PhaseProperties(280.0, 0.1, 0.01, FluidPhase::Liquid, Eq17Test::PressureTest);
    ASSERT_LT(row.Tv, 273.16);
    EXPECT_TRUE(row.volumeValid);
    EXPECT_EQ(row.V, Haar_Volume_Phase(280.0, 0.1, FluidPhase::Liquid));
    EXPECT_EQ(row.density, row.M / row.V);
}

TEST(PhaseProperties, HasNoVolumeAndNoDensityWhereTheWaterVolumeIsNotFound)
{
    // Below the triple point of water the water has no volume at the temperature either.
    const PhasePropertyRow row = PhaseProperties(270.0, 0.1, 0.01, FluidPhase::Liquid, Eq17Test::PressureTest);
    EXPECT_FALSE(row.volumeValid);
    EXPECT_EQ(row.V, 0.0);
    EXPECT_EQ(row.density, 0.0);
}

TEST(PhaseProperties, GivesNoEnthalpyWhereWaterHasNoVolumeOfThePhaseAtTheScaledTemperature)
{
    // A vapour of brine at 25 °C and 10 MPa: water there is a compressed liquid and has no vapour
    // volume at the enthalpy-scaled temperature.
    const PhasePropertyRow row = PhaseProperties(298.15, 10.0, 0.01, FluidPhase::Vapour, Eq17Test::PressureTest);
    ASSERT_GT(row.Th, 0.0);
    ASSERT_EQ(row.Vh, 0.0);
    EXPECT_FALSE(row.enthalpyValid);
    EXPECT_EQ(row.H, 0.0);
    EXPECT_EQ(row.cp, 0.0);
    EXPECT_EQ(row.Cpm, 0.0);
    // The zero-based enthalpy is the reference offset alone, 35988.57 J/mol of water.
    EXPECT_NEAR(row.hs, 35988.5747981403 / 18.015 * 1000.0, 1e-6);
}

TEST(HaliteProperties, GivesThePublishedDensityOfHalite)
{
    // Halite at 25 °C, 0.1 MPa: 2.165 g/cm3 (CRC Handbook); Driesner (2007) fits it to 0.1 %.
    const HalitePropertyRow row = HaliteProperties(298.15, 0.1);
    EXPECT_TRUE(row.volumeValid);
    EXPECT_NEAR(row.density, 2.165, 2e-3 * 2.165);
    EXPECT_NEAR(row.Vs, 58.443 / 2.165, 2e-3 * 58.443 / 2.165);
    EXPECT_EQ(row.x, 1.0);
    EXPECT_EQ(row.w, 100.0);
    // Enthalpy and heat capacity per mole of NaCl from the values per kilogram.
    EXPECT_DOUBLE_EQ(row.Hm, 58.443 * Enthalpy_pureNaCl(298.15, 0.1) / 1000.0);
    EXPECT_DOUBLE_EQ(row.Cpm, 58.443 * Cp_pureNaCl(298.15, 0.1) / 1000.0);
}

TEST(HaliteProperties, HasNoValuesWithoutATemperature)
{
    const HalitePropertyRow row = HaliteProperties(0.0, 0.1);
    EXPECT_FALSE(row.volumeValid);
    EXPECT_EQ(row.Vs, 0.0);
    EXPECT_EQ(row.density, 0.0);
    EXPECT_EQ(row.Hm, 0.0);
    EXPECT_EQ(row.Cpm, 0.0);
}

}  // namespace
