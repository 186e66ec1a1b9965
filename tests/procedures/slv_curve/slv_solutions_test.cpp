#include "procedures/slv_curve/slv_solutions.h"

#include "model/h2o_nacl/h2o_nacl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Mode = SlvParameterMode;

// The searches of SLV_TemperatureP and SLV_TemperatureX (Brent's method) stop within twice their
// tolerance 3e-7 T + 0.25e-8 K of the root, 6e-4 K at 1000 K. Near the triple point of NaCl the
// pressure and the vapour composition change steeply, so a found temperature is checked by the
// value it must match lying between the curve's values that far either side of it.
double searchTolerance(double T)
{
    return 2.0 * 3e-7 * T + 0.5e-8;
}

template <class Curve> void expectRootNear(Curve curve, double T, double value)
{
    const double dT = searchTolerance(T);
    const double below = curve(T - dT) - value, above = curve(T + dT) - value;
    EXPECT_LE(below * above, 0.0) << "no root within " << dT << " K of " << T;
}

// Every point that a pressure lists lies on the curve at that pressure, and in the bracket of its
// branch: the rising branch up to the maximum at 867.7825 K, the falling one beyond.
TEST(SlvSolutions, PressureListsOnePointOnEachBranchOfTheCurve)
{
    for (const double T : {273.3, 300.0, 500.0, 700.0, 860.0}) {
        SCOPED_TRACE(testing::Message() << "rising branch at " << T << " K");
        const double P = SLV_Pressure(T);
        const SlvSolutions s = slvSolutions(Mode::PressureInput, P);
        EXPECT_NEAR(s.T[0], T, searchTolerance(T));
        EXPECT_GT(s.T[1], 867.7825);
        expectRootNear(SLV_Pressure, s.T[1], P);
        EXPECT_EQ(s.T[2], 0.0);
        EXPECT_EQ(s.returned, s.T);
        EXPECT_EQ(s.P, 0.0);
    }
}

// Below 0.000464 MPa, the curve's pressure at 273.15 K, the one point lies next to the triple point
// of NaCl, where the pressure falls by 0.35 MPa per kelvin (within the search tolerance the point
// of 1e-4 MPa is the triple point itself); the lowest bound, 5e-5 MPa, rounds the curve's own value
// at 1073.85 K, 5.0000000192e-5 MPa, and is the triple point.
TEST(SlvSolutions, LowPressuresAreSearchedNextToTheTriplePointOfNaCl)
{
    struct Case {
        double P;
        bool found;
    };
    for (const Case c : {Case{5e-5, true}, Case{1e-4, true}, Case{4.6e-4, true}}) {
        SCOPED_TRACE(testing::Message() << c.P << " MPa");
        const SlvSolutions s = slvSolutions(Mode::PressureInput, c.P);
        if (c.found) {
            EXPECT_GE(s.T[0], 1073.848);
            EXPECT_LE(s.T[0], 1073.85);
        } else {
            EXPECT_EQ(s.T[0], 0.0);
        }
        EXPECT_EQ(s.T[1], 0.0);
        EXPECT_EQ(s.T[2], 0.0);
    }
    // From 0.000464 MPa on both wide brackets are searched: the rising one starts at 273.25 K,
    // above the point of that pressure, so only the falling branch has it.
    const SlvSolutions s = slvSolutions(Mode::PressureInput, 0.000464);
    EXPECT_EQ(s.T[0], 0.0);
    EXPECT_GT(s.T[1], 1073.848);
    // The stated maximum, 2.1e-10 MPa above the curve's pressure at 867.7825 K, where neither
    // bracket holds a sign change, is the one point where the two branches meet.
    EXPECT_EQ(slvSolutions(Mode::PressureInput, kSlvHighestPressure).T, (std::array<double, 3>{867.7825, 0.0, 0.0}));
    EXPECT_EQ(slvSolutions(Mode::PressureInput, kSlvLowestPressure).T, (std::array<double, 3>{1073.85, 0.0, 0.0}));
}

TEST(SlvSolutions, TemperatureListsTheSlvPressure)
{
    const SlvSolutions s = slvSolutions(Mode::TemperatureInput, 867.7825);
    EXPECT_NEAR(s.P, kSlvHighestPressure, 1e-8);  // the published maximum, to its 11 digits
    EXPECT_EQ(s.T[0], 867.7825);
    EXPECT_EQ(s.T[1], 0.0);
    EXPECT_EQ(s.returned, (std::array<double, 3>{}));
}

// A composition's temperatures give back that composition on the curve (SLV_Comp).
TEST(SlvSolutions, CompositionsListTheTemperaturesWhereThePhaseHasThem)
{
    struct Case {
        Mode mode;
        double x;
        int phase;
        std::array<bool, 3> listed;
    };
    const Case cases[] = {
        {Mode::LiquidCompositionInput, 0.5, FluidPhase::Liquid, {true, false, false}},
        {Mode::LiquidCompositionInput, 0.2, FluidPhase::Liquid, {true, false, false}},
        {Mode::VapourCompositionInput, 1e-4, FluidPhase::Vapour, {true, true, true}},
        {Mode::VapourCompositionInput, 1e-10, FluidPhase::Vapour, {true, false, false}},
        {Mode::VapourCompositionInput, 2e-4, FluidPhase::Vapour, {true, true, true}},
        {Mode::VapourCompositionInput, 3e-4, FluidPhase::Vapour, {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.phase == FluidPhase::Liquid ? "liquid " : "vapour ") << c.x);
        const SlvSolutions s = slvSolutions(c.mode, c.x);
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            if (c.listed[k]) {
                EXPECT_GT(s.T[k], kSlvLowestTemperature);
                expectRootNear([&c](double T) { return SLV_Comp(c.phase, T); }, s.T[k], c.x);
            } else {
                EXPECT_EQ(s.T[k], 0.0);
            }
            if (k > 0 && c.listed[k] && c.listed[k - 1]) {
                EXPECT_GT(s.T[k], s.T[k - 1]);
            }
        }
        EXPECT_EQ(s.P, 0.0);
    }
}

// The curve's own compositions, as the window prints them, give back the temperature they were
// taken at. The vapour falls from 1.43867e-25 at 273.25 K to its least composition near 276.92 K and
// rises again: below 1.43867e-25 it has a temperature on each side of the least one, which is listed
// alone where the vapour is the least composition to its digits. Pure NaCl, liquid or vapour, is that
// of the triple point of NaCl.
TEST(SlvSolutions, TheCurvesOwnCompositionsGiveBackTheirTemperatures)
{
    struct Case {
        Mode mode;
        int phase;
        double x;
        double T;     // K, the temperature the composition was taken at
        int listed;   // temperatures listed
    };
    const Case cases[] = {
        {Mode::VapourCompositionInput, FluidPhase::Vapour, 1.3169798e-25, 273.35, 2},
        {Mode::VapourCompositionInput, FluidPhase::Vapour, 3.453632e-26, 276.85, 2},
        {Mode::VapourCompositionInput, FluidPhase::Vapour, 5.1276736e-26, 279.35, 2},
        {Mode::VapourCompositionInput, FluidPhase::Vapour, 1.3880012e-25, 281.85, 2},
        {Mode::VapourCompositionInput, FluidPhase::Vapour, 1.43867e-25, kSlvLowestTemperature, 2},
        {Mode::VapourCompositionInput, FluidPhase::Vapour, 3.4523105e-26, slvVapourLeastComposition().T, 2},
        {Mode::VapourCompositionInput, FluidPhase::Vapour, 3.45231045e-26, slvVapourLeastComposition().T, 1},
        {Mode::LiquidCompositionInput, FluidPhase::Liquid, 1.0, kNaClTriplePoint, 1},
        {Mode::VapourCompositionInput, FluidPhase::Vapour, 1.0, kNaClTriplePoint, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.phase == FluidPhase::Liquid ? "liquid " : "vapour ") << c.x);
        const SlvSolutions s = slvSolutions(c.mode, c.x);
        int listed = 0;
        bool givesBack = false;
        for (const double T : s.T) {
            if (!(T > 0.0)) continue;
            ++listed;
            givesBack = givesBack || std::fabs(T - c.T) < 3e-4;
            if (c.x < 1.0) {
                EXPECT_NEAR(SLV_Comp(c.phase, T), c.x, 1e-5 * c.x);
            }
        }
        EXPECT_EQ(listed, c.listed);
        EXPECT_TRUE(givesBack);
    }
    // The least composition is the least on a fine scan of the curve's vapour.
    const SlvVapourLeastComposition least = slvVapourLeastComposition();
    for (double T = kSlvLowestTemperature; T < 290.0; T += 5e-3) ASSERT_GE(SLV_Comp(FluidPhase::Vapour, T), least.x) << T;
    EXPECT_LT(kSlvLowestVapourInput, least.x);
    EXPECT_GT(kSlvLowestVapourInput, least.x - 1e-33);
}

// The vapour slots are kept as returned; only those above 0.1 °C are listed.
TEST(SlvSolutions, VapourSlotsAreReturnedUnfiltered)
{
    for (const double x : {1e-4, 1e-20, 3e-4}) {
        SCOPED_TRACE(x);
        const SlvSolutions s = slvSolutions(Mode::VapourCompositionInput, x);
        EXPECT_EQ(s.returned, SLV_TemperatureX(FluidPhase::Vapour, x));
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(s.T[k], s.returned[k] > kSlvLowestTemperature ? s.returned[k] : 0.0);
    }
}

// The coexisting compositions at a point of the curve, and the points that have none.
TEST(SlvPoint, TakesTheMissingCoordinatesFromTheCurve)
{
    const double T = 700.0, P = SLV_Pressure(T);
    const double xL = SLV_Comp(FluidPhase::Liquid, T), xV = SLV_Comp(FluidPhase::Vapour, T);
    struct Case {
        Mode mode;
        double known;
    };
    for (const Case c : {Case{Mode::TemperatureInput, P}, Case{Mode::PressureInput, P},
                         Case{Mode::LiquidCompositionInput, xL}, Case{Mode::VapourCompositionInput, xV}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const SlvPoint point = slvPoint(c.mode, T, c.known);
        EXPECT_TRUE(point.valid);
        EXPECT_EQ(point.T, T);
        EXPECT_EQ(point.P, P);
        EXPECT_EQ(point.xL, xL);
        EXPECT_EQ(point.xV, xV);
    }
}

TEST(SlvPoint, IsInvalidWithoutALiquidOrVapourOnTheCurve)
{
    struct Case {
        const char* what;
        Mode mode;
        double T, known;
    };
    const Case cases[] = {
        {"liquid at the bound", Mode::LiquidCompositionInput, 700.0, kSlvLowestLiquidComposition},
        {"vapour at 1e-200", Mode::VapourCompositionInput, 700.0, 1e-200},
        {"molar mass not positive", Mode::LiquidCompositionInput, 700.0, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(slvPoint(c.mode, c.T, c.known).valid);
    }
}

// On the SLV curve the liquid volume is corrected by Eq. 18 above 873.15 K (the pressure there is
// below 39.01474 MPa), and stays the water volume at the scaled temperature below.
TEST(SlvPhaseTable, UsesTheDensityEquationOfEachTemperatureRange)
{
    struct Case {
        double T;
        int equation;
    };
    for (const Case c : {Case{300.0, DensityEquation::Eq7to16}, Case{600.0, DensityEquation::Eq7to16},
                         Case{867.7825, DensityEquation::Eq7to16}, Case{873.2, DensityEquation::Eq18},
                         Case{1073.0, DensityEquation::Eq18}}) {
        SCOPED_TRACE(c.T);
        const SlvPhaseTable table = slvPhaseTable(slvPoint(Mode::TemperatureInput, c.T, SLV_Pressure(c.T)));
        EXPECT_EQ(table.liquid.equation, c.equation);
        EXPECT_EQ(table.vapour.equation, DensityEquation::Eq7to16);
        EXPECT_TRUE(table.liquid.volumeValid);
        EXPECT_TRUE(table.vapour.volumeValid);
        EXPECT_GT(table.vapour.V, table.liquid.V);
        EXPECT_TRUE(table.halite.volumeValid);
        // Halite: 2.165 g/cm3 at room conditions, expanding by about 12 % up to its melting point.
        EXPECT_GT(table.halite.density, 1.9);
        EXPECT_LT(table.halite.density, 2.17);
    }
}

}  // namespace
