// Properties of water from the Haar, Gallagher and Kell (1984) Helmholtz function: check values,
// guards, and comparisons with independent published properties of water.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/water/water.h"

namespace {

// Check values printed to three figures: half a unit in the third figure is 0.5 % of the value at most.
struct PropertyCheck {
    double T, V;
    double pressure, cv, cp;
};
constexpr PropertyCheck kChecks[] = {
    {600.0, 900.0, 4.92, 34.6, 50.9},  // vapour
    {300.0, 18.1, -2.71, 74.6, 75.5},  // liquid under tension
};
constexpr double kThreeFigures = 0.005;

TEST(WaterProperties, MatchTheirCheckValues)
{
    for (const auto& c : kChecks) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.V << " cm3/mol");
        EXPECT_NEAR(Haar_Pressure(c.T, c.V), c.pressure, kThreeFigures * std::fabs(c.pressure));
        EXPECT_NEAR(Haar_Cv(c.T, c.V), c.cv, kThreeFigures * c.cv);
        EXPECT_NEAR(Haar_Cp(c.T, c.V), c.cp, kThreeFigures * c.cp);
    }
    EXPECT_NEAR(Haar_Enthalpy(600.0, 900.0), 1.82e4, kThreeFigures * 1.82e4);
    EXPECT_NEAR(Haar_Fugacity(600.0, 5.0, 900.0), 4.49, kThreeFigures * 4.49);
    // The fugacity of a stretched liquid at 300 K is close to the vapour pressure of water there.
    EXPECT_NEAR(Haar_Fugacity(300.0, 0.1, 18.1), 3.53e-3, kThreeFigures * 3.53e-3);
}

TEST(WaterProperties, AreZeroWithoutPositiveTemperatureAndVolume)
{
    constexpr double states[][2] = {{0.0, 900.0}, {-300.0, 900.0}, {600.0, 0.0}, {600.0, -900.0}};
    for (const auto& s : states) {
        SCOPED_TRACE(testing::Message() << s[0] << " K, " << s[1] << " cm3/mol");
        EXPECT_EQ(Haar_Pressure(s[0], s[1]), 0.0);
        EXPECT_EQ(Haar_Enthalpy(s[0], s[1]), 0.0);
        EXPECT_EQ(Haar_Cv(s[0], s[1]), 0.0);
        EXPECT_EQ(Haar_Cp(s[0], s[1]), 0.0);
    }
}

TEST(WaterProperties, FugacityIsThePressureWhereTheStateIsInvalid)
{
    EXPECT_EQ(Haar_Fugacity(600.0, 0.1, 0.0), 0.1);
    EXPECT_EQ(Haar_Fugacity(0.0, 0.1, 900.0), 0.1);
    EXPECT_EQ(Haar_Fugacity(600.0, 0.0, 900.0), 0.0);
    EXPECT_EQ(Haar_Fugacity(600.0, -1.0, 900.0), -1.0);
}

TEST(WaterProperties, FugacityIsZeroOnceItsLogarithmicCoefficientReachesTheLimit)
{
    // At 600 K and 900 cm3/mol ln(phi) = Z - 1 - ln Z + ..., which passes 227 as P falls towards 0
    // (ln Z -> -infinity). Just above that pressure the fugacity is nearly RT/V exp(Z - 1 + ...),
    // independent of P.
    const double T = 600.0, V = 900.0;
    const double base = Haar_Base(HaarQuantity::ReducedHelmholtz, T, V) + Haar_Residual(HaarQuantity::ReducedHelmholtz, T, V);
    const double ZLimit = std::exp(-1.0 - 227.0 + base);  // Z - 1 - ln Z + base = 227 with Z << 1
    const double PLimit = ZLimit * 8.31441 * T / V;
    EXPECT_EQ(Haar_Fugacity(T, 0.5 * PLimit, V), 0.0);
    const double limitFugacity = 8.31441 * T / V * std::exp(-1.0 + base);
    EXPECT_NEAR(Haar_Fugacity(T, 2.0 * PLimit, V), limitFugacity, 1e-9 * limitFugacity);
    EXPECT_NEAR(Haar_Fugacity(T, 20.0 * PLimit, V), limitFugacity, 1e-9 * limitFugacity);
}

TEST(WaterProperties, IsobaricHeatCapacityFollowsTheSignOfTheCompressibility)
{
    // Stable fluid (d > 0): Cp above Cv, large near the critical point (Cp about 252 against Cv about 56.2).
    EXPECT_NEAR(Haar_Cp(700.0, 50.0), 252.0, 0.005 * 252.0);
    EXPECT_NEAR(Haar_Cv(700.0, 50.0), 56.2, 0.005 * 56.2);
    // Between the spinodals (d < 0) the same formula gives a Cp below Cv, returned unchanged.
    EXPECT_LT(Haar_Cp(600.0, 100.0), 0.0);
}

TEST(WaterProperties, EnthalpyOfTripleLiquidIsTheReferenceOffset)
{
    // Liquid water at its triple point (273.16 K, 611.657 Pa) has enthalpy zero on the displayed scale.
    // The offset was taken at a state not given to more figures; 2 J/mol is 6e-5 of the enthalpy.
    const double V = Haar_Volume_Phase(273.16, 611.657e-6, FluidPhase::Liquid);
    ASSERT_GT(V, 0.0);
    EXPECT_NEAR(Haar_Enthalpy(273.16, V) - kEnthalpyReferenceOffset, 0.0, 2.0);
}

TEST(WaterProperties, AgreeWithIndependentPropertiesOfLiquidWaterAndSteam)
{
    // IAPWS-95 (Wagner and Pruss 2002, J. Phys. Chem. Ref. Data 31, 387): liquid at 298.15 K and
    // 0.1 MPa has cp 4.1813 kJ/(kg K); the enthalpy of vaporization at 0.101325 MPa is 2256.4 kJ/kg.
    // Haar, Gallagher and Kell agree with it to a few parts per thousand.
    constexpr double kDifferentEquation = 3e-3;
    const double V = Haar_Volume_Phase(298.15, 0.1, FluidPhase::Liquid);
    EXPECT_NEAR(Haar_Cp(298.15, V), 4.1813 * 18.015, kDifferentEquation * 4.1813 * 18.015);

    const SaturationPoint boiling = Equal_Fugacity_Th(0.101325, 372.0, 374.0, 0);
    const double T = boiling[SaturationPointSlot::Value];
    const double vaporization = Haar_Enthalpy(T, boiling[SaturationPointSlot::VapourVolume]) -
                                Haar_Enthalpy(T, boiling[SaturationPointSlot::LiquidVolume]);
    EXPECT_NEAR(vaporization, 2256.4 * 18.015, kDifferentEquation * 2256.4 * 18.015);
}

}  // namespace
