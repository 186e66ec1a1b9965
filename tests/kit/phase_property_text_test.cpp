#include "kit/phase_property_text.h"

#include "kit/number_text.h"
#include "model/h2o_nacl/phase_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The cells every window writes from a row.
TEST(PhasePropertyText, ShowsNoEnthalpyAndNoHeatCapacityWhereThePhaseHasNoEnthalpy)
{
    PhasePropertyRow row = PhaseProperties(298.15, 0.1, 0.01, FluidPhase::Liquid, Eq17Test::PressureTest);
    ASSERT_TRUE(row.enthalpyValid);
    kit::PhasePropertyTexts cells = kit::phasePropertyTexts(row);
    EXPECT_NE(cells.Hm, kit::kNoValue);
    EXPECT_NEAR(cells.hs.toDouble(), row.hs / 1000.0, 1e-7 * std::abs(row.hs / 1000.0));  // J/g
    EXPECT_NEAR(cells.cps.toDouble(), row.cps / 1000.0, 1e-7 * row.cps / 1000.0);        // J/(g K)

    row = PhaseProperties(298.15, 10.0, 0.01, FluidPhase::Vapour, Eq17Test::PressureTest);
    ASSERT_FALSE(row.enthalpyValid);
    cells = kit::phasePropertyTexts(row);
    EXPECT_EQ(cells.Hm, "---");
    EXPECT_EQ(cells.hs, "---");
    EXPECT_EQ(cells.Cpm, "---");
    EXPECT_EQ(cells.cps, "---");
    EXPECT_EQ(cells.Th, kit::formatNumber(row.Th - 273.15));  // the scaled temperature is still shown
}

// An enthalpy-scaled temperature at or below 0 K is no temperature: every window's column shows
// "---" for it, at 0 K itself and below, and shows one just above 0 K in degrees Celsius.
TEST(PhasePropertyText, ShowsNoEnthalpyScaledTemperatureAtOrBelowZeroKelvin)
{
    struct Case {
        double Th;  // K
        const char* shown;
    };
    const Case cases[] = {{0.0, "---"}, {-1155.1747, "---"}, {-4.2828633e+22, "---"}, {0.5, "-272.65"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Th);
        PhasePropertyRow row;
        row.Tv = 300.0;
        row.Th = c.Th;
        EXPECT_EQ(kit::phasePropertyTexts(row).Th, c.shown);
    }
}

TEST(PhasePropertyText, ShowsScaledTemperaturesInCelsiusAndNoVolumeAsEmptyCells)
{
    PhasePropertyRow row;
    row.x = 0.0;
    row.Tv = 273.15;
    row.Th = 373.15;
    row.equation = DensityEquation::Eq17;
    const kit::PhasePropertyTexts cells = kit::phasePropertyTexts(row);
    EXPECT_EQ(cells.x, "0");
    EXPECT_EQ(cells.w, "");  // no mass percent without NaCl
    EXPECT_EQ(cells.Tv, "0");
    EXPECT_EQ(cells.Th, "100");
    EXPECT_EQ(cells.V, "");
    EXPECT_EQ(cells.density, "");
    EXPECT_EQ(cells.equation, "Eq. 17");
    EXPECT_EQ(kit::densityEquationText(DensityEquation::Eq7to16), "Eq. 7-16");
    EXPECT_EQ(kit::densityEquationText(DensityEquation::Eq18), "Eq. 18");

    HalitePropertyRow halite;  // no volume: a molar volume of 0 is none, no density
    const kit::HalitePropertyTexts solid = kit::halitePropertyTexts(halite);
    EXPECT_EQ(solid.x, "1");
    EXPECT_EQ(solid.w, "100");
    EXPECT_EQ(solid.Vs, "---");
    EXPECT_EQ(solid.density, "");
}

}  // namespace
