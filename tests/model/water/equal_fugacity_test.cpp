// Saturation of water by equal liquid and vapour fugacities of Haar, Gallagher and Kell (1984): the
// narrow and wide brackets, the auxiliary branch near the critical point and the failure values.
#include <gtest/gtest.h>

#include <cmath>

#include "model/water/water.h"

namespace {

namespace S = SaturationPointSlot;

// Brent's method over a temperature or pressure stops within 2 tol1 = 4 EPS |x| + TOL (EPS 3e-11,
// TOL 1e-12).
double searchTolerance(double x) { return 4.0 * 3e-11 * std::fabs(x) + 1e-12; }

TEST(EqualFugacity, GivesTheNormalBoilingPointOfTheEquationOfState)
{
    // The equation of state of Haar, Gallagher and Kell boils at about 373.15 K under 0.101325 MPa
    // (IAPWS-95: 373.124 K); 0.01 K covers the difference of their fits.
    const double Ts = SaturationT(SaturationInput::Pressure, 0.101325)[0];
    const SaturationPoint point = Equal_Fugacity_Th(0.101325, 0.99 * Ts, 1.01 * Ts, 0);
    EXPECT_NEAR(point[S::Value], 373.15, 0.01);
    EXPECT_GT(point[S::Passes], 0.0);
    // Equal fugacities within the search's tolerance: d(ln f_L - ln f_V)/dT is about 0.1 /K.
    EXPECT_NEAR(point[S::LiquidFugacity], point[S::VapourFugacity], 1e-6 * point[S::LiquidFugacity]);
    EXPECT_NEAR(point[S::LiquidVolume], 18.8, 0.05);
    EXPECT_GT(point[S::VapourVolume], 3.0e4);
}

TEST(EqualFugacity, FindsTheSaturationPressureInANarrowBracket)
{
    // At 500 K: within [0.99 Ps, 1.01 Ps], liquid near 21.7 and vapour about 1.4e3 cm3/mol.
    const double Ps = SaturationP(500.0);
    const SaturationPoint point = Equal_Fugacity_Ph(500.0, 0.99 * Ps, 1.01 * Ps, 0);
    EXPECT_GT(point[S::Value], 0.99 * Ps);
    EXPECT_LT(point[S::Value], 1.01 * Ps);
    EXPECT_NEAR(point[S::LiquidVolume], 21.7, 0.05);
    EXPECT_NEAR(point[S::VapourVolume], 1.4e3, 0.05e3);
    EXPECT_NEAR(point[S::LiquidFugacity], point[S::VapourFugacity], 1e-6 * point[S::LiquidFugacity]);
    // The auxiliary equations of Wagner and Pruss agree with the equation of state to about 0.1 %.
    EXPECT_NEAR(point[S::Value], Ps, 2e-3 * Ps);
}

TEST(EqualFugacity, TemperatureAndPressureSearchesInvertEachOther)
{
    for (const double T : {300.0, 450.0, 600.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const double Ps = SaturationP(T);
        const double P = Equal_Fugacity_Ph(T, 0.99 * Ps, 1.01 * Ps, 1)[S::Value];
        ASSERT_GT(P, 0.0);
        const SaturationPoint point = Equal_Fugacity_Th(P, 0.99 * T, 1.01 * T, 1);
        // The pressure search leaves P within its tolerance; dT/dP on the curve carries it into T.
        EXPECT_NEAR(point[S::Value], T, searchTolerance(T) + 1e-6 * T);
    }
}

TEST(EqualFugacity, UsesTheAuxiliaryEquationsCloseToTheCriticalPoint)
{
    // Searches up to 19.81 MPa and 638.15 K inclusive; auxiliary values with pass count -1 above.
    EXPECT_GT(Equal_Fugacity_Th(19.81, 630.0, 640.0, 0)[S::Passes], 0.0);
    EXPECT_GT(Equal_Fugacity_Ph(638.15, 19.0, 20.5, 0)[S::Passes], 0.0);

    const SaturationPoint byPressure = Equal_Fugacity_Th(20.0, 273.16, 647.126, 0);
    const double T = SaturationT(SaturationInput::Pressure, 20.0)[0];
    EXPECT_EQ(byPressure[S::Value], T);
    EXPECT_EQ(byPressure[S::LiquidVolume], SaturationV(FluidPhase::Liquid, T));
    EXPECT_EQ(byPressure[S::VapourVolume], SaturationV(FluidPhase::Vapour, T));
    EXPECT_EQ(byPressure[S::LiquidFugacity], Haar_Fugacity(T, 20.0, SaturationV(FluidPhase::Liquid, T)));
    EXPECT_EQ(byPressure[S::Passes], -1.0);

    const SaturationPoint byTemperature = Equal_Fugacity_Ph(640.0, 0.000612, 22.054915, 0);
    EXPECT_EQ(byTemperature[S::Value], SaturationP(640.0));
    EXPECT_EQ(byTemperature[S::VapourFugacity], Haar_Fugacity(640.0, SaturationP(640.0), SaturationV(FluidPhase::Vapour, 640.0)));
    EXPECT_EQ(byTemperature[S::Passes], -1.0);
}

TEST(EqualFugacity, AuxiliaryBranchCarriesTheMissingValuesOfTheSaturationEquations)
{
    // Above the critical pressure there is no saturation temperature: the fugacity slots hold P.
    for (const double P : {23.0, 30.0}) {
        SCOPED_TRACE(testing::Message() << "P = " << P);
        EXPECT_EQ(Equal_Fugacity_Th(P, 273.16, 647.126, 0), (SaturationPoint{0.0, 0.0, 0.0, P, P, -1.0}));
    }
    // Above 647.096 K the continuation gives the pressure and no saturated volumes exist.
    const double P = SaturationP(647.11);
    EXPECT_EQ(Equal_Fugacity_Ph(647.11, 0.000612, 22.054915, 0), (SaturationPoint{P, 0.0, 0.0, P, P, -1.0}));
}

TEST(EqualFugacity, StopsAtAWideBracketEndWhereTheTwoPhasesMerge)
{
    // Upper end 647.126 K: liquid and vapour searches return the same volume, so the residual is 0
    // there and the search stops in its first pass at that end. The fugacities are those of the lower
    // end, where at 1 MPa the vapour has no volume (0 before any valid state).
    const SaturationPoint byPressure = Equal_Fugacity_Th(1.0, 273.16, 647.126, 0);
    EXPECT_EQ(byPressure[S::Value], 647.126);
    EXPECT_EQ(byPressure[S::Passes], 1.0);
    EXPECT_EQ(byPressure[S::LiquidVolume], byPressure[S::VapourVolume]);
    EXPECT_EQ(byPressure[S::LiquidFugacity], 0.0);
    EXPECT_EQ(byPressure[S::VapourFugacity], 0.0);

    // Upper end 22.054915 MPa at 500 K: no vapour volume there.
    const SaturationPoint byTemperature = Equal_Fugacity_Ph(500.0, 0.000612, 22.054915, 0);
    EXPECT_EQ(byTemperature[S::Value], 22.054915);
    EXPECT_EQ(byTemperature[S::Passes], 1.0);
    EXPECT_NEAR(byTemperature[S::LiquidVolume], 21.2, 0.05);
    EXPECT_EQ(byTemperature[S::VapourVolume], 0.0);
    EXPECT_NEAR(byTemperature[S::LiquidFugacity], 2.31, 0.005);  // of the lower end, 0.000612 MPa
    EXPECT_NEAR(byTemperature[S::VapourFugacity], 0.000612, 0.0000005);
}

TEST(EqualFugacity, FailsWithZerosWithoutTheRequiredSignChange)
{
    // Both ends on the liquid side of the curve at 500 K; both on the vapour side at 1 MPa (boiling
    // near 453 K), where the superheated liquid and the vapour have volumes at both ends.
    const double Ps = SaturationP(500.0);
    EXPECT_EQ(Equal_Fugacity_Ph(500.0, 1.1 * Ps, 1.2 * Ps, 1), SaturationPoint{});
    EXPECT_EQ(Equal_Fugacity_Th(1.0, 480.0, 520.0, 1), SaturationPoint{});
}

TEST(EqualFugacity, StopsAtABracketEndWhereAVolumeIsMissing)
{
    // At 300 K and 1 MPa no vapour volume is found, so the residual there is 0: it passes the sign test
    // and ends the search in the first pass at that lower end.
    const SaturationPoint point = Equal_Fugacity_Th(1.0, 300.0, 400.0, 1);
    EXPECT_EQ(point[S::Value], 300.0);
    EXPECT_EQ(point[S::Passes], 1.0);
}

TEST(WaterBoilingPoint, IsTheBoilingPressureOfTheEquationOfState)
{
    // The equation of state boils at about 373.15 K under 0.101325 MPa; 0.01 K of difference between
    // the fits is 4e-5 MPa on the curve (dP/dT about 3.6e-3 MPa/K).
    const SaturationPoint normal = WaterBoilingPoint(373.15);
    EXPECT_NEAR(normal[S::Value], 0.101325, 4e-5);
    EXPECT_GT(normal[S::Passes], 0.0);
    EXPECT_NEAR(normal[S::LiquidFugacity], normal[S::VapourFugacity], 1e-6 * normal[S::LiquidFugacity]);
    // Near the critical point the auxiliary equations give the point.
    const SaturationPoint nearCritical = WaterBoilingPoint(645.0);
    EXPECT_EQ(nearCritical[S::Value], SaturationP(645.0));
    EXPECT_EQ(nearCritical[S::Passes], -1.0);
    // Below the triple point of water there is none.
    EXPECT_EQ(WaterBoilingPoint(272.0)[S::Value], 0.0);
}

}  // namespace
