// Phase-field classification of a mixture at (T, P, x): the field changes where P crosses a
// boundary pressure of x at T, each boundary found here with the boundary functions themselves.

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

using namespace PhaseField;

std::array<double, 3> vapourSlvTemperatures(double x) { return SLV_TemperatureX(FluidPhase::Vapour, x); }

double criticalTemperature(double x)
{
    const double Tc = Critical_Temperature(CriticalCurveInput::Composition, x)[0];
    return Tc > 0.0 ? Tc : 2273.15;
}

// Bubble pressure: the liquid limb reaches x between the SLV pressure (the boiling curve of liquid
// NaCl above its triple point) and the boiling pressure of water or the critical pressure.
double bubblePressure(double T, double x)
{
    double lo = SLV_Pressure(T), hi = Critical_Pressure(T);
    if (T < 647.126) hi = Equal_Fugacity_Ph(T, 0.000612, 22.054915, 0)[SaturationPointSlot::Value];
    if (T > 1073.85) lo = PressureT_pureNaCl(NaClCurve::Boiling, T);
    return LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, lo, hi, 1)[0];
}

double slvPressure(double T, double) { return SLV_Pressure(T); }

// Above the critical temperature of x: the pressure at which the fluid has the critical volume of x.
double criticalIsochorePressure(double T, double x)
{
    const double Tc = criticalTemperature(x);
    const double Pc = Critical_Pressure(Tc);
    const double Vc = Haar_Volume_Phase(Temperature_Modified(Tc, Pc, x), Pc, FluidPhase::Liquid);
    return Pressure_H2O_NaCl(T, Vc, x, Pc, 1000.0)[0];
}

// Halite liquidus pressure of a liquid of composition x at T, from the SLV pressure of x up to
// 500 MPa, or up to the liquidus pressure at 273.16 K where the liquidus of x does not reach 500 MPa
// above the freezing range.
double liquidusPressure(double T, double x)
{
    const double Pslv = SLV_Pressure(SLV_TemperatureX(FluidPhase::Liquid, x)[0]);
    double ceiling = 500.0;
    if (!(Halite_Liquidus_Temperature(500.0, x) > 0.0))
        ceiling = Halite_Liquidus_Pressure(273.16, x, 0.000612, 600.0, 0)[0];
    return Halite_Liquidus_Pressure(T, x, Pslv, ceiling, 0)[0];
}

template <std::size_t Slot>
double dewPressure(double T, double x)
{
    const auto s = vapourSlvTemperatures(x);
    return Dew_Pressures(T, x, Dew_Region(T, x, criticalTemperature(x), s[0], s[1], s[2]))[Slot];
}

template <std::size_t Slot>
double vapourusPressure(double T, double x)
{
    const auto s = vapourSlvTemperatures(x);
    return Vapourus_Pressures(T, x, s[0], s[1], s[2], kShownDigits)[Slot];
}

struct Crossing {
    const char* boundary;
    double T, x;
    double (*pressure)(double T, double x);
    int above, below;  // fields just above and just below the boundary pressure
};

// One state per dew region and per kind of boundary: dilute vapour below and above the critical
// temperature of x, in the SV-temperature window, in the high-temperature dew regions, and salty
// liquids that meet the halite liquidus.
const Crossing kCrossings[] = {
    {"bubble", 600.0, 1e-4, bubblePressure, LiquidField, LiquidVapourField},
    {"SLV", 600.0, 1e-4, slvPressure, LiquidVapourField, VapourSolidField},
    {"bubble", 645.0, 1e-5, bubblePressure, LiquidField, LiquidVapourField},
    {"dew (slot 2)", 645.0, 1e-5, dewPressure<2>, LiquidVapourField, VapourField},
    {"upper vapourus", 645.0, 1e-5, vapourusPressure<1>, VapourField, VapourSolidField},
    {"bubble", 645.0, 1e-4, bubblePressure, LiquidField, LiquidVapourField},
    {"dew (slot 2)", 645.0, 1e-4, dewPressure<2>, LiquidVapourField, VapourField},
    {"dew (slot 1)", 645.0, 1e-4, dewPressure<1>, VapourField, LiquidVapourField},
    {"SLV", 645.0, 1e-4, slvPressure, LiquidVapourField, VapourSolidField},
    {"critical isochore", 648.5, 1e-4, criticalIsochorePressure, LiquidField, VapourField},
    {"dew (slot 3)", 648.5, 1e-4, dewPressure<3>, VapourField, LiquidVapourField},
    {"dew (slot 2)", 648.5, 1e-4, dewPressure<2>, LiquidVapourField, VapourField},
    {"dew (slot 1)", 648.5, 1e-4, dewPressure<1>, VapourField, LiquidVapourField},
    {"SLV", 648.5, 1e-4, slvPressure, LiquidVapourField, VapourSolidField},
    {"critical isochore", 652.0, 3e-4, criticalIsochorePressure, LiquidField, VapourField},
    {"dew (slot 3)", 652.0, 3e-4, dewPressure<3>, VapourField, LiquidVapourField},
    {"SLV", 652.0, 3e-4, slvPressure, LiquidVapourField, VapourSolidField},
    {"critical isochore", 700.0, 1e-4, criticalIsochorePressure, LiquidField, VapourField},
    {"dew (slot 1)", 700.0, 1e-4, dewPressure<1>, VapourField, LiquidVapourField},
    {"SLV", 700.0, 1e-4, slvPressure, LiquidVapourField, VapourSolidField},
    {"critical isochore", 700.0, 1e-3, criticalIsochorePressure, LiquidField, VapourField},
    {"dew (slot 1)", 700.0, 1e-3, dewPressure<1>, VapourField, LiquidVapourField},
    {"SLV", 700.0, 1e-3, slvPressure, LiquidVapourField, VapourSolidField},
    {"critical isochore", 900.0, 1e-4, criticalIsochorePressure, LiquidField, VapourField},
    {"upper vapourus", 900.0, 1e-4, vapourusPressure<1>, VapourField, VapourSolidField},
    {"lower vapourus", 900.0, 1e-4, vapourusPressure<0>, VapourSolidField, VapourField},
    {"critical isochore", 1060.0, 3e-5, criticalIsochorePressure, LiquidField, VapourField},
    {"dew (slot 1)", 1060.0, 3e-5, dewPressure<1>, VapourField, LiquidVapourField},
    {"SLV", 1060.0, 3e-5, slvPressure, LiquidVapourField, VapourSolidField},
    {"vapourus", 1060.0, 3e-5, vapourusPressure<0>, VapourSolidField, VapourField},
    {"critical isochore", 1100.0, 0.01, criticalIsochorePressure, LiquidField, VapourField},
    {"dew above the dew maximum", 1100.0, 0.01, dewPressure<1>, VapourField, LiquidVapourField},
    {"dew below the dew maximum", 1100.0, 0.01, dewPressure<0>, LiquidVapourField, VapourField},
    {"halite liquidus", 655.0, 0.2, liquidusPressure, SolidLiquidField, LiquidField},
    {"bubble", 655.0, 0.2, bubblePressure, LiquidField, LiquidVapourField},
    {"SLV", 655.0, 0.2, slvPressure, LiquidVapourField, VapourSolidField},
    {"halite liquidus", 850.0, 0.4, liquidusPressure, SolidLiquidField, LiquidField},
    {"bubble", 850.0, 0.4, bubblePressure, LiquidField, LiquidVapourField},
    {"SLV", 850.0, 0.4, slvPressure, LiquidVapourField, VapourSolidField},
    // Liquidus isopleths that bend back to lower temperatures with pressure (their temperature at the
    // ceiling pressure lies below their SLV temperature): halite dissolves above the liquidus.
    {"halite liquidus bending back", 550.0, 0.15, liquidusPressure, LiquidField, SolidLiquidField},
    {"SLV", 550.0, 0.15, slvPressure, SolidLiquidField, VapourSolidField},
    {"SLV below the liquidus at 500 MPa", 520.0, 0.15, slvPressure, SolidLiquidField, VapourSolidField},
    {"halite liquidus up to its pressure at 273.16 K", 290.0, 0.1, liquidusPressure, LiquidField, SolidLiquidField},
    {"SLV", 290.0, 0.1, slvPressure, SolidLiquidField, VapourSolidField},
};

// The classification finds the same boundary pressures by the same searches, so any step off the
// boundary crosses it; 1e-7 of the pressure keeps clear of every other boundary of these states.
constexpr double kStep = 1e-7;

}  // namespace

TEST(PhaseField, ChangesWhereThePressureCrossesABoundaryOfTheComposition)
{
    for (const auto& c : kCrossings) {
        SCOPED_TRACE(testing::Message() << c.boundary << " at T = " << c.T << " K, x = " << c.x);
        const double P = c.pressure(c.T, c.x);
        ASSERT_GT(P, 0.0);
        EXPECT_EQ(Field_Definition(c.T, P * (1.0 + kStep), c.x, kShownDigits), c.above) << "above " << P << " MPa";
        EXPECT_EQ(Field_Definition(c.T, P * (1.0 - kStep), c.x, kShownDigits), c.below) << "below " << P << " MPa";
    }
}

// Every comparison is strict: on the bubble pressure itself neither "above the bubble pressure"
// nor "between the SLV and the bubble pressure" holds, and no other boundary of x lies there.
TEST(PhaseField, CountsAPressureOnABoundaryToNeitherSide)
{
    const double Pbub = bubblePressure(600.0, 1e-4);
    EXPECT_EQ(Field_Definition(600.0, Pbub, 1e-4, kShownDigits), VapourField);
}

TEST(PhaseField, ReportsVapourForInvalidInput)
{
    struct Case { double T, P, x; };
    const Case kInvalid[] = {{273.25, 10.0, 0.05},    {600.0, 10.0, 1.4387e-25}, {600.0, 10.0, 1.0},
                             {600.0, 0.0, 0.05},      {600.0, -1.0, 0.05},        {std::nan(""), 10.0, 0.05},
                             {600.0, 10.0, std::nan("")}};
    for (const auto& c : kInvalid) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, P = " << c.P << " MPa, x = " << c.x);
        EXPECT_EQ(Field_Definition(c.T, c.P, c.x, kShownDigits), VapourField);
    }
    // Just inside the limits the classification runs: a liquid well above its bubble pressure.
    EXPECT_EQ(Field_Definition(273.26, 10.0, 0.05, kShownDigits), LiquidField);
}

// Halite coexists with liquid only above the liquidus composition of the SLV curve's start.
TEST(PhaseField, NeverGivesHaliteAndLiquidUpToTheLiquidusThreshold)
{
    for (double T : {300.0, 450.0, 600.0, 800.0}) {
        for (double P : {0.01, 1.0, 10.0, 50.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << "T = " << T << " K, P = " << P << " MPa");
            EXPECT_NE(Field_Definition(T, P, 0.098998, kShownDigits), SolidLiquidField);
        }
    }
}

// The critical curve ends at 2273.15 K just below x = 0.3325705 (Critical_Composition(2273.15) is
// 0.3325704608): there the end of the curve stands for the critical temperature, as above
// 0.3325705, so a liquid above its bubble pressure is found and classified as liquid.
TEST(PhaseField, TakesTheEndOfTheCriticalCurveWhereItsCompositionIsNotReached)
{
    const double T = 1500.0;
    for (double x : {0.33257048, 0.3325706}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        ASSERT_LE(Critical_Temperature(CriticalCurveInput::Composition, x)[0], 0.0);
        const double Pbub = bubblePressure(T, x);
        ASSERT_GT(Pbub, 0.0);
        EXPECT_EQ(Field_Definition(T, 1.5 * Pbub, x, kShownDigits), LiquidField);
    }
}

// A brine richer than the SLV liquid at T is saturated with halite: halite and liquid above the SLV
// pressure at T, halite and vapour below it. Both directly at the SLV pressure of T, not of the
// (higher) SLV temperature of the brine, so no vapour-only gap opens between the two pressures.
TEST(PhaseField, PutsHaliteWithTheLiquidFromTheSlvPressureAtTemperatureOfASaturatedBrine)
{
    struct Case { double T, x; };
    const Case cases[] = {{300.0, 0.105}, {300.0, 0.2}, {500.0, 0.2}, {500.0, 0.3}, {700.0, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x);
        ASSERT_LT(c.T, SLV_TemperatureX(FluidPhase::Liquid, c.x)[0]);
        const double Pslv = SLV_Pressure(c.T);
        EXPECT_EQ(Field_Definition(c.T, Pslv * (1.0 - 1e-3), c.x, kShownDigits), VapourSolidField);
        EXPECT_EQ(Field_Definition(c.T, Pslv * (1.0 + 1e-3), c.x, kShownDigits), SolidLiquidField);
        const double between = 0.5 * (Pslv + SLV_Pressure(SLV_TemperatureX(FluidPhase::Liquid, c.x)[0]));
        EXPECT_EQ(Field_Definition(c.T, between, c.x, kShownDigits), SolidLiquidField);
    }
}

// Above every SLV temperature of its vapour, a composition with a single dew pressure D0 is liquid
// and vapour from D0 up to its bubble pressure.
TEST(PhaseField, GivesLiquidAndVapourBetweenASingleDewPressureAndTheBubblePressure)
{
    struct Case { double T, x; };
    const Case cases[] = {{1100.0, 0.5}, {1500.0, 0.3326}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x);
        const std::array<double, 3> s = vapourSlvTemperatures(c.x);
        const int region = Dew_Region(c.T, c.x, criticalTemperature(c.x), s[0], s[1], s[2]);
        const auto D = Dew_Pressures(c.T, c.x, region);
        ASSERT_GT(D[0], 0.0);
        ASSERT_EQ(D[1], 0.0);
        const double Pbub = bubblePressure(c.T, c.x);
        ASSERT_GT(Pbub, D[0]);
        EXPECT_EQ(Field_Definition(c.T, D[0] * (1.0 - 1e-3), c.x, kShownDigits), VapourField);
        EXPECT_EQ(Field_Definition(c.T, std::sqrt(D[0] * Pbub), c.x, kShownDigits), LiquidVapourField);
        EXPECT_EQ(Field_Definition(c.T, Pbub * (1.0 + 1e-3), c.x, kShownDigits), LiquidField);
    }
}
