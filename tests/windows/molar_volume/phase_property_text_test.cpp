/*
 * Checks how phasePropertyTexts and halitePropertyTexts turn computed rows into cell texts. When a
 * row has no valid enthalpy, its enthalpy and heat capacity cells become "---". Specific values
 * are shown as the row value divided by 1000, scaled temperatures are converted from kelvin to
 * Celsius, and a row without a volume leaves its volume cells empty.
 */
#include "windows/molar_volume/phase_property_text.h"

#include "app/kit/number_text.h"
#include "model/h2o_nacl/phase_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The cells every window writes from a row.
TEST(PhasePropertyText, ShowsNoEnthalpyAndNoHeatCapacityWhereThePhaseHasNoEnthalpy)
{
    PhasePropertyRow row = PhaseProperties(298.15, 0.1, 0.01, FluidPhase::Liquid, Eq17Test::PressureTest);
    ASSERT_TRUE(row.enthalpyValid);
    PhasePropertyTexts cells = phasePropertyTexts(row);
    EXPECT_NE(cells.Hm, kNoValue);
    // The tolerance takes the magnitude because a specific enthalpy may be negative.
    EXPECT_NEAR(cells.hs.toDouble(), row.hs / 1000.0, 1e-7 * std::abs(row.hs / 1000.0));  // J/g
    EXPECT_NEAR(cells.cps.toDouble(), row.cps / 1000.0, 1e-7 * row.cps / 1000.0);        // J/(g K)

    // The assertion below requires this vapour state to yield a row without a valid enthalpy.
    row = PhaseProperties(298.15, 10.0, 0.01, FluidPhase::Vapour, Eq17Test::PressureTest);
    ASSERT_FALSE(row.enthalpyValid);
    cells = phasePropertyTexts(row);
    EXPECT_EQ(cells.Hm, "---");
    EXPECT_EQ(cells.hs, "---");
    EXPECT_EQ(cells.Cpm, "---");
    EXPECT_EQ(cells.cps, "---");
    EXPECT_EQ(cells.Th, kit::formatNumber(row.Th - 273.15));  // the scaled temperature is still shown
}

TEST(PhasePropertyText, ShowsScaledTemperaturesInCelsiusAndNoVolumeAsEmptyCells)
{
    // A default row with only these fields set, so the volume and density cells come out empty.
    // For example, 373.15 K minus 273.15 gives "100".
    PhasePropertyRow row;
    row.x = 0.0;
    row.Tv = 273.15;
    row.Th = 373.15;
    row.equation = DensityEquation::Eq17;
    const PhasePropertyTexts cells = phasePropertyTexts(row);
    EXPECT_EQ(cells.x, "0");
    EXPECT_EQ(cells.w, "");  // no mass percent without NaCl
    EXPECT_EQ(cells.Tv, "0");
    EXPECT_EQ(cells.Th, "100");
    EXPECT_EQ(cells.V, "");
    EXPECT_EQ(cells.density, "");
    EXPECT_EQ(cells.equation, "Eq. 17");
    EXPECT_EQ(densityEquationText(DensityEquation::Eq7to16), "Eq. 7-16");
    EXPECT_EQ(densityEquationText(DensityEquation::Eq18), "Eq. 18");

    // A default halite row still shows x "1" and w "100", since those cells do not depend on the
    // row's values.
    HalitePropertyRow halite;  // no volume: 0 as molar volume, no density
    const HalitePropertyTexts solid = halitePropertyTexts(halite);
    EXPECT_EQ(solid.x, "1");
    EXPECT_EQ(solid.w, "100");
    EXPECT_EQ(solid.Vs, "0");
    EXPECT_EQ(solid.density, "");
}

}  // namespace
