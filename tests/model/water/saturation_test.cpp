// Saturation curve of Wagner and Pruss (1993): published check values, the ends of the curve and the
// inversion by Brent's method.
#include <gtest/gtest.h>

#include <cmath>

#include "model/water/water.h"

namespace {

// Check values of Wagner and Pruss (1993), J. Phys. Chem. Ref. Data 22, 783, Table 3: pressure and
// saturated liquid and vapour densities.
struct SaturationCheck {
    double T, P, liquidDensity, vapourDensity;  // K, MPa, kg/m3, kg/m3
};
constexpr SaturationCheck kPublished[] = {
    {273.16, 611.657e-6, 999.789, 0.00485426},
    {373.1243, 0.101325, 958.365, 0.597586},
    {647.096, 22.064, 322.0, 322.0},
};
// Six figures printed: half a unit in the sixth is at most 5e-6 of the value.
constexpr double kSixFigures = 5e-6;

double densityOf(double V) { return 18015.0 / V; }  // kg/m3 from cm3/mol

TEST(SaturationCurve, MatchesPublishedCheckValues)
{
    for (const auto& c : kPublished) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K");
        EXPECT_NEAR(SaturationP(c.T), c.P, kSixFigures * c.P);
        EXPECT_NEAR(densityOf(SaturationV(FluidPhase::Liquid, c.T)), c.liquidDensity, kSixFigures * c.liquidDensity);
        EXPECT_NEAR(densityOf(SaturationV(FluidPhase::Vapour, c.T)), c.vapourDensity, kSixFigures * c.vapourDensity);
    }
}

TEST(SaturationCurve, EndsAtTheTriplePointAndJumpsToItsContinuationAboveTheCriticalPoint)
{
    EXPECT_EQ(SaturationP(273.15), 0.0);
    EXPECT_GT(SaturationP(273.16), 0.0);
    EXPECT_EQ(SaturationP(647.096), 22.064);
    // Above 647.096 K: 10^(4.6637 - 2125.7/T), about 23.9 MPa, not joined to the curve.
    EXPECT_NEAR(SaturationP(647.1), std::pow(10.0, 4.6637 - 2125.7 / 647.1), 1e-12);
    EXPECT_NEAR(SaturationP(647.126), 23.9, 0.05);
}

TEST(SaturationCurve, HasVolumesOnlyBetweenTheTriplePointAndTheCriticalPoint)
{
    EXPECT_EQ(SaturationV(FluidPhase::Vapour, 647.096), 18015.0 / 322.0);
    EXPECT_EQ(SaturationV(FluidPhase::Liquid, 647.096), 18015.0 / 322.0);
    EXPECT_EQ(SaturationV(FluidPhase::Liquid, 647.1), 0.0);
    EXPECT_EQ(SaturationV(FluidPhase::Vapour, 273.15), 0.0);
    EXPECT_EQ(SaturationV(2, 400.0), 0.0);
    EXPECT_EQ(SaturationV(-1, 400.0), 0.0);
}

// Saturation temperatures with the pass counts of the search over [273.16, 647.126] K.
struct InverseCase {
    int sel;
    double value;
    double low, high;  // K, where the temperature must lie
    int passes;
};
constexpr InverseCase kInverse[] = {
    {SaturationInput::Pressure, 0.1, 372.0, 373.0, 10},
    {SaturationInput::Volume, 3e4, 373.0, 373.5, 10},  // the vapour branch
};

TEST(SaturationTemperature, InvertsTheCurveWithItsPassCount)
{
    for (const auto& c : kInverse) {
        SCOPED_TRACE(testing::Message() << "sel " << c.sel << ", value " << c.value);
        const auto result = SaturationT(c.sel, c.value);
        EXPECT_GT(result[0], c.low);
        EXPECT_LT(result[0], c.high);
        EXPECT_EQ(result[1], c.passes);
    }
}

TEST(SaturationTemperature, RoundTripsThroughTheVapourPressureAndVolumes)
{
    // The search stops within 2 tol1 = 4 EPS T + TOL of the root (EPS 3e-7, TOL 1e-8).
    for (const double T : {280.0, 373.124, 500.0, 640.0, 647.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const double tolerance = 4.0 * 3e-7 * T + 1e-8;
        EXPECT_NEAR(SaturationT(SaturationInput::Pressure, SaturationP(T))[0], T, tolerance);
        EXPECT_NEAR(SaturationT(SaturationInput::Volume, SaturationV(FluidPhase::Vapour, T))[0], T, tolerance);
    }
    // Saturated liquid volumes above their minimum near 277 K invert on the liquid branch.
    for (const double T : {300.0, 500.0, 640.0}) {
        SCOPED_TRACE(testing::Message() << "liquid, T = " << T);
        EXPECT_NEAR(SaturationT(SaturationInput::Volume, SaturationV(FluidPhase::Liquid, T))[0], T, 4.0 * 3e-7 * T + 1e-8);
    }
}

TEST(SaturationTemperature, ReachesTheCriticalPressureOfTheSaturationEquations)
{
    const auto result = SaturationT(SaturationInput::Pressure, 22.064);
    EXPECT_NEAR(result[0], 647.096, 4.0 * 3e-7 * 647.096 + 1e-8);
    EXPECT_GT(result[1], 0.0);
}

TEST(SaturationTemperature, HasNoResultOutsideTheCurve)
{
    // Above the critical pressure 22.064 MPa there is no saturation temperature, also below the value of
    // the continuation at 647.126 K (about 23.9 MPa), where the curve's jump at 647.096 K would mimic one.
    for (const double P : {22.0641, 23.0, 25.0, 0.0001, 0.0, -1.0}) {
        SCOPED_TRACE(testing::Message() << "P = " << P);
        const auto result = SaturationT(SaturationInput::Pressure, P);
        EXPECT_EQ(result[0], 0.0);
        EXPECT_EQ(result[1], 0.0);
    }
    EXPECT_EQ(SaturationT(3, 0.1)[0], 0.0);
    EXPECT_EQ(SaturationT(SaturationInput::Volume, 10.0)[0], 0.0);  // below any saturated liquid volume
}

}  // namespace
