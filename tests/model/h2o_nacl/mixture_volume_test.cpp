#include <cmath>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

constexpr int kLiquid = FluidPhase::Liquid;
constexpr int kVapour = FluidPhase::Vapour;

double waterVolumeAtScaledTemperature(double T, double P, double x, int phase)
{
    return Haar_Volume_Phase(Temperature_Modified(T, P, x), P, phase);
}

double moleFraction(double massPercent)
{
    const double nacl = massPercent / 58.443, water = (100.0 - massPercent) / 18.015;
    return nacl / (nacl + water);
}

// Densities of aqueous NaCl at 20 °C and 1 atm, CRC Handbook of Chemistry and Physics (Concentrative
// properties of aqueous solutions). Driesner (2007) reproduces such data to a few 0.01 %; 0.1 %
// allows that and the handbook's last digit.
TEST(MixtureMolarVolume, GivesHandbookBrineDensities)
{
    struct Case { double massPercent, density; };  // %, g/cm3
    constexpr Case kCases[] = {{10.0, 1.0707}, {20.0, 1.1478}, {26.0, 1.1972}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.massPercent << " mass %");
        const double x = moleFraction(c.massPercent);
        const MixtureVolume v = MixtureMolarVolume(293.15, 0.101325, x, kLiquid, Eq17Test::PressureTest);
        EXPECT_EQ(v.equation, DensityEquation::Eq7to16);
        EXPECT_NEAR((x * 58.443 + (1.0 - x) * 18.015) / v.volume, c.density, 0.001 * c.density);
    }
}

TEST(MixtureMolarVolume, NeverCorrectsAVapour)
{
    struct Case { double T, P, x; };
    constexpr Case kCases[] = {{900.0, 1.0, 0.01}, {1000.0, 30.0, 0.001}, {500.0, 0.5, 0.001}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << ", P = " << c.P);
        for (int test : {Eq17Test::PressureTest, Eq17Test::TemperatureTest}) {
            const MixtureVolume v = MixtureMolarVolume(c.T, c.P, c.x, kVapour, test);
            EXPECT_EQ(v.volume, waterVolumeAtScaledTemperature(c.T, c.P, c.x, kVapour));
            EXPECT_EQ(v.equation, DensityEquation::Eq7to16);
        }
    }
}

// Each switch is strict: at the bound itself the switch does not fire, just inside it does.
TEST(MixtureMolarVolume, SwitchesToItsCorrectionsOnlyInsideTheirStrictBounds)
{
    struct Case { const char* what; double T, P, x; MixtureVolumeVariant variant; int equation; };
    // A threshold of 0 lets the temperature form of the Eq. 17 switch be seen at 573.15 K, where
    // water volumes stay below the critical one.
    const MixtureVolumeVariant temperatureTestAnyVolume{.eq17Test = Eq17Test::TemperatureTest, .eq17Threshold = 0.0};
    const Case kCases[] = {
        {"pressure test at 1.5 MPa", 773.15, 1.5, 0.1, {}, DensityEquation::Eq7to16},
        {"pressure test below 1.5 MPa", 773.15, 1.4999, 0.1, {}, DensityEquation::Eq17},
        {"temperature test at 573.15 K", 573.15, 0.5, 0.001, temperatureTestAnyVolume, DensityEquation::Eq7to16},
        {"temperature test below 573.15 K", 573.1, 0.5, 0.001, temperatureTestAnyVolume, DensityEquation::Eq17},
        {"Eq. 18 at 873.15 K", 873.15, 30.0, 0.1, {}, DensityEquation::Eq7to16},
        {"Eq. 18 above 873.15 K", 873.16, 30.0, 0.1, {}, DensityEquation::Eq18},
        {"Eq. 18 at 39.01474 MPa", 1000.0, 39.01474, 0.1, {}, DensityEquation::Eq7to16},
        {"Eq. 18 below 39.01474 MPa", 1000.0, 39.0147, 0.1, {}, DensityEquation::Eq18},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const MixtureVolume v = MixtureMolarVolume(c.T, c.P, c.x, kLiquid, c.variant);
        EXPECT_EQ(v.equation, c.equation);
        EXPECT_GT(v.volume, 0.0);
        if (c.equation == DensityEquation::Eq7to16) {
            EXPECT_EQ(v.volume, waterVolumeAtScaledTemperature(c.T, c.P, c.x, kLiquid));
        }
    }
}

TEST(MixtureMolarVolume, LetsEq18OverrideEq17)
{
    // 900 K, 1 MPa: the water volume at Tv is vapour-like (above the critical volume) and P < 1.5 MPa.
    ASSERT_GT(waterVolumeAtScaledTemperature(900.0, 1.0, 0.1, kLiquid), kHaarCriticalVolume);
    const MixtureVolume v = MixtureMolarVolume(900.0, 1.0, 0.1, kLiquid, Eq17Test::PressureTest);
    EXPECT_EQ(v.equation, DensityEquation::Eq18);
    EXPECT_EQ(v.volume, Volume_Correction18(900.0, 1.0, 0.1));
}

TEST(MixtureMolarVolume, ReturnsTheZeroOfACorrectionThatHasNoValue)
{
    // Tv is far below the boiling point at 1 MPa, so Eq. 17 has no value and replaces the volume.
    const MixtureVolume v = MixtureMolarVolume(300.0, 1.0, 0.001, kLiquid,
                                               MixtureVolumeVariant{.eq17Threshold = 0.0});
    EXPECT_EQ(v.equation, DensityEquation::Eq17);
    EXPECT_EQ(v.volume, 0.0);
}

TEST(MixtureMolarVolume, WithoutCorrectionsKeepsTheScaledWaterVolume)
{
    const MixtureVolume v =
        MixtureMolarVolume(900.0, 1.0, 0.1, kLiquid, MixtureVolumeVariant{.liquidCorrections = false});
    EXPECT_EQ(v.equation, DensityEquation::Eq7to16);
    EXPECT_EQ(v.volume, waterVolumeAtScaledTemperature(900.0, 1.0, 0.1, kLiquid));
}

// Cold dilute brines (3.2 mass % NaCl at 0.1 MPa, 2 and 8 °C; 1 mass % at 1 MPa, 7 °C) and a vapour
// of their composition at 2 °C scale to temperatures below the triple point of water, where water
// has no volume: every variant then takes the water volume of the phase at the temperature itself.
TEST(MixtureMolarVolume, TakesTheWaterVolumeAtTheTemperatureBelowTheScaledRange)
{
    struct Case { double T, P, x; int phase; };
    constexpr Case kCases[] = {{275.15, 0.1, 0.010087262, kLiquid},
                               {281.15, 0.1, 0.010087262, kLiquid},
                               {280.15, 1.0, 0.01, kLiquid},
                               {275.15, 0.0005, 0.010087262, kVapour}};
    const MixtureVolumeVariant kVariants[] = {
        {.eq17Test = Eq17Test::PressureTest}, {.eq17Test = Eq17Test::TemperatureTest}, {.liquidCorrections = false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << ", P = " << c.P << ", phase " << c.phase);
        ASSERT_LT(Temperature_Modified(c.T, c.P, c.x), 273.16);
        const double water = Haar_Volume_Phase(c.T, c.P, c.phase);
        ASSERT_GT(water, 0.0);
        for (const auto& variant : kVariants) {
            const MixtureVolume v = MixtureMolarVolume(c.T, c.P, c.x, c.phase, variant);
            EXPECT_EQ(v.volume, water);
            EXPECT_EQ(v.equation, DensityEquation::Eq7to16);
        }
    }
    // Below the triple point itself water has no volume at all.
    EXPECT_EQ(MixtureMolarVolume(270.0, 0.1, 0.01, kLiquid, Eq17Test::PressureTest).volume, 0.0);
}

// Boiling point of the equation of state as Eq. 17 finds it: within 1 % of the auxiliary one.
SaturationPoint boilingPoint(double P)
{
    const double Ts = SaturationT(SaturationInput::Pressure, P)[0];
    return Equal_Fugacity_Th(P, 0.99 * Ts, 1.01 * Ts, 0);
}

// Eq. 17 starts at the saturated liquid with the slope of the liquid there. The reference slope is a
// central difference of liquid volumes over +-0.01 K (truncation and search noise below 1e-6
// relative); the cubic's own curvature over the 2e-3 K of the quotient adds below 3e-5. A slope
// from a 1e-6 K difference of searched volumes is off by 1-4 % at these pressures.
TEST(VolumeCorrection17, JoinsTheSaturatedLiquidInValueAndSlope)
{
    for (double P : {0.01, 0.1, 1.0, 5.0, 15.0}) {
        SCOPED_TRACE(testing::Message() << "P = " << P);
        const SaturationPoint b = boilingPoint(P);
        const double Tb = b[SaturationPointSlot::Value], Vb = b[SaturationPointSlot::LiquidVolume];
        ASSERT_GT(Tb, 0.0);
        EXPECT_NEAR(Volume_Correction17(Tb + 1e-9, P), Vb, 1e-8);

        const double h = 0.01;
        const double liquidSlope =
            (Haar_Volume_Phase(Tb + h, P, kLiquid) - Haar_Volume_Phase(Tb - h, P, kLiquid)) / (2 * h);
        const double d = 1e-3;
        const double eq17Slope = (Volume_Correction17(Tb + 2 * d, P) - Volume_Correction17(Tb + d, P)) / d;
        EXPECT_NEAR(eq17Slope, liquidSlope, 1e-4 * liquidSlope);
    }
}

TEST(VolumeCorrection17, HasNoValueAtOrBelowTheBoilingPointOrAboveTheCriticalPressure)
{
    const double Tb = boilingPoint(1.0)[SaturationPointSlot::Value];
    EXPECT_EQ(Volume_Correction17(Tb, 1.0), 0.0);
    EXPECT_EQ(Volume_Correction17(Tb - 0.01, 1.0), 0.0);
    EXPECT_GT(Volume_Correction17(Tb + 50.0, 1.0), boilingPoint(1.0)[SaturationPointSlot::LiquidVolume]);
    EXPECT_EQ(Volume_Correction17(700.0, 22.054915), 0.0);
    EXPECT_EQ(Volume_Correction17(700.0, 30.0), 0.0);
}

// Just above the triple-point pressure of water the boiling point found within 1 % of the auxiliary
// one lies below 273.16 K, where water has no liquid volume: there is no liquid to join.
TEST(VolumeCorrection17, HasNoValueWithoutALiquidJustBelowTheBoilingPoint)
{
    const double P = 0.00062;
    const double Tb = boilingPoint(P)[SaturationPointSlot::Value];
    ASSERT_GT(Tb, 0.0);
    ASSERT_EQ(Haar_Volume_Phase(Tb - 1e-06, P, kLiquid), 0.0);
    EXPECT_EQ(Volume_Correction17(300.0, P), 0.0);
}

// Eq. 18 passes through the uncorrected volumes at its two fit pressures; rounding in o3 + o4 ln(p +
// 1000) + o5 p with coefficients of order 1e3 leaves about 1e-12 relative.
TEST(VolumeCorrection18, PassesThroughTheUncorrectedVolumesAtItsFitPressures)
{
    for (double T : {900.0, 1000.0, 1200.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        for (double P : {39.01474, 100.0}) {
            const double uncorrected = waterVolumeAtScaledTemperature(T, P, 0.2, kLiquid);
            EXPECT_NEAR(Volume_Correction18(T, P, 0.2), uncorrected, 1e-10 * uncorrected);
        }
    }
}

// At the switch pressure the liquid volume is continuous, and Eq. 18 carries the slope of the
// uncorrected volumes on. The reference slope is a one-sided difference over 0.01 MPa (its
// curvature error, like Eq. 18's own over the other side, stays below 0.1 %).
TEST(VolumeCorrection18, JoinsTheUncorrectedVolumeInValueAndSlopeAtTheSwitchPressure)
{
    for (double x : {0.05, 0.2, 0.4}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const double T = 1000.0, Ps = 39.01474, dP = 0.01;
        const double at = MixtureMolarVolume(T, Ps, x, kLiquid, Eq17Test::PressureTest).volume;
        const double justBelow =
            MixtureMolarVolume(T, std::nextafter(Ps, 0.0), x, kLiquid, Eq17Test::PressureTest).volume;
        EXPECT_NEAR(justBelow, at, 1e-9 * at);
        const double above = MixtureMolarVolume(T, Ps + dP, x, kLiquid, Eq17Test::PressureTest).volume;
        const double below = MixtureMolarVolume(T, Ps - dP, x, kLiquid, Eq17Test::PressureTest).volume;
        const double slopeAbove = (above - at) / dP, slopeBelow = (at - below) / dP;
        EXPECT_NEAR(slopeBelow, slopeAbove, 0.002 * std::fabs(slopeAbove));
    }
}

// The slope of Eq. 18 at the switch pressure is that of the uncorrected volume, dV/dP at constant T
// and x, which moves the scaled temperature with P. The reference is a central difference of
// uncorrected volumes over +-0.01 MPa: its truncation stays below 1e-6 of the slope, and the volume
// searches leave about 1e-9 cm3/mol in each volume, 1e-7 cm3/mol per MPa in the quotient. Eq. 18's
// own slope there is the central difference of its closed form over +-1e-4 MPa. The rows include
// temperatures where a difference of two searched volumes 1e-5 bar apart misses the slope by 3 to
// 14 % (x 1 at 963.65 K, 0.6 at 988.65 K, 0.5 at 983.65 K), and the liquid of x 0.978 near
// 1378.9 K, which homogenizes there at 4.27 MPa with 44 cm3/mol.
TEST(VolumeCorrection18, TakesTheSlopeOfTheUncorrectedVolumeAtTheSwitchPressure)
{
    struct Case { double T, x; };
    constexpr Case kCases[] = {{963.65, 1.0},   {988.65, 0.6},  {983.65, 0.5},  {1378.907632, 0.978},
                               {873.65, 0.001}, {1000.0, 0.05}, {1200.0, 0.2}, {1473.15, 0.4}};
    const MixtureVolumeVariant uncorrected{.liquidCorrections = false};
    const double Ps = 39.01474, h = 0.01, d = 1e-4;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << ", x = " << c.x);
        const double reference = (MixtureMolarVolume(c.T, Ps + h, c.x, kLiquid, uncorrected).volume -
                                  MixtureMolarVolume(c.T, Ps - h, c.x, kLiquid, uncorrected).volume) / (2 * h);
        const double slope = (Volume_Correction18(c.T, Ps + d, c.x) - Volume_Correction18(c.T, Ps - d, c.x)) / (2 * d);
        EXPECT_NEAR(slope, reference, 1e-5 * std::fabs(reference) + 2e-7);
    }
}

TEST(VolumeCorrection18, HasNoValueWithoutItsFitVolumes)
{
    // Below the triple point of water the scaled-temperature volumes do not exist.
    EXPECT_EQ(Volume_Correction18(250.0, 10.0, 0.01), 0.0);
}

}  // namespace
