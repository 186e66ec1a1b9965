/*
 * Tests the kit's temperature-unit and parameter-mode helpers on one window built from a control
 * table, with Kelvin and the temperature mode on at the start. The tests turn radios on or off
 * with setOn, then check what temperatureUnit, typedKelvin, shownTemperature and toKelvin read,
 * and what modeOn and showCaptions find or write. Google Test builds a new fixture for each test,
 * so no radio state carries from one test to the next.
 */
#include "kit/kit.h"

#include <gtest/gtest.h>

namespace {

using kit::Kind;
using kit::TemperatureUnit;
using namespace kit::flags;

// Kelvin stands at the top level and Celsius inside Rectangle1. Qt makes radio buttons exclusive
// only among buttons with the same parent, so turning Celsius on leaves Kelvin on, and the tests
// turn Kelvin off themselves.
constexpr kit::Control kControls[] = {
    {"GroupBox1", Kind::GroupBox, 10, 10, 150, 75, "Select Parameter ", 14},
    {"TempRadioButton", Kind::RadioButton, 20, 20, 120, 25, " Temperature", 14, On, "GroupBox1"},
    {"PresRadioButton", Kind::RadioButton, 20, 50, 120, 25, " Pressure", 14, 0, "GroupBox1"},
    {"Kelvin", Kind::RadioButton, 200, 20, 75, 20, " Kelvin", 12, On},
    {"Rectangle1", Kind::Rectangle, 190, 40, 100, 30},
    {"Celsius", Kind::RadioButton, 200, 45, 75, 20, " \u00B0Celsius", 12, 0, "Rectangle1"},
    {"Parameter1", Kind::Label, 20, 100, 120, 20},
    {"Unit1", Kind::Label, 150, 100, 120, 20},
};

enum class Mode { None, Temperature, Pressure };
// Unit1 has no caption of its own here, so showCaptions writes the unit text it is given into it.
// For example, at 234 it writes "Kelvin".
constexpr kit::Caption kTemperatureCaptions[] = {{"Parameter1", "Temperature"}, {"Unit1", nullptr}};
constexpr kit::Caption kPressureCaptions[] = {{"Parameter1", "Pressure"}, {"Unit1", "MPa"}};
// modeOn walks these rows and returns the mode whose radio is on. If no radio is on, it returns
// the fallback it was given.
constexpr kit::ParameterMode<Mode> kModes[] = {
    {Mode::Temperature, "TempRadioButton", kTemperatureCaptions},
    {Mode::Pressure, "PresRadioButton", kPressureCaptions},
};

class UnitsAndModesTest : public testing::Test {
protected:
    kit::Window window{QStringLiteral("Sample"), {300, 140}, kControls};
};

// The two unit buttons stand in different parents here, as in windows whose unit group is a
// rectangle: the unit is read from the "Celsius" button alone.
TEST_F(UnitsAndModesTest, ReadsAndShowsTemperaturesInTheUnitThatIsOn)
{
    EXPECT_EQ(kit::temperatureUnit(window), TemperatureUnit::Kelvin);
    EXPECT_EQ(kit::typedKelvin(window, 300.0), 300.0);
    EXPECT_EQ(kit::shownTemperature(window, 300.0), 300.0);
    window.setOn("Celsius", true);
    // Only the Celsius button decides the unit, so this line only makes the window's state
    // consistent; it does not change the result.
    window.setOn("Kelvin", false);
    EXPECT_EQ(kit::temperatureUnit(window), TemperatureUnit::Celsius);
    EXPECT_TRUE(kit::isUnitOn(window, TemperatureUnit::Celsius));
    EXPECT_FALSE(kit::isUnitOn(window, TemperatureUnit::Kelvin));
    // 300 K shown in degrees Celsius is 300 - 273.15, about 26.85. The expected value is the same
    // double expression, so an exact compare holds.
    EXPECT_EQ(kit::shownTemperature(window, 300.0), 300.0 - 273.15);
    // -20.5 typed in Celsius becomes kelvin, then goes back to Celsius for display. formatNumber
    // then prints "-20.5" again, so the round trip loses no visible digit.
    EXPECT_EQ(kit::formatNumber(kit::shownTemperature(window, kit::typedKelvin(window, -20.5))), "-20.5");
}

// A temperature typed in degrees Celsius is the kelvin typed for it, its decimal sum with 273.15: the
// triple point of water is 0.01 degrees Celsius and 273.16 K alike. The sum of the doubles lies a
// unit of the last bit below it at 0.01, -25 and -30 degrees Celsius.
TEST_F(UnitsAndModesTest, ReadsATemperatureTypedInDegreesCelsiusAsTheKelvinTypedForIt)
{
    struct Typed {
        double celsius, kelvin;
    };
    // The last pair checks the bottom of the scale: -273.15 degrees Celsius must give exactly 0 K.
    constexpr Typed kTyped[] = {{0.01, 273.16}, {-25.0, 248.15}, {-30.0, 243.15}, {26.85, 300.0}, {800.7, 1073.85},
                                {785.14899, 1058.29899}, {-273.15, 0.0}};
    window.setOn("Celsius", true);
    for (const Typed& t : kTyped) {
        SCOPED_TRACE(t.celsius);
        EXPECT_EQ(kit::typedKelvin(window, t.celsius), t.kelvin);
        EXPECT_EQ(kit::toKelvin(t.celsius, TemperatureUnit::Celsius), t.kelvin);
        // A value already in kelvin must pass through toKelvin unchanged.
        EXPECT_EQ(kit::toKelvin(t.kelvin, TemperatureUnit::Kelvin), t.kelvin);
    }
}

TEST_F(UnitsAndModesTest, UnitTextsGiveTheCaptionOfEachUnit)
{
    const kit::UnitTexts texts{QStringLiteral("Kelvin"), QStringLiteral("\u02DA Celsius")};
    EXPECT_EQ(texts.of(TemperatureUnit::Kelvin), "Kelvin");
    EXPECT_EQ(texts.of(TemperatureUnit::Celsius), "\u02DA Celsius");
}

TEST_F(UnitsAndModesTest, FindsTheModeThatIsOnAndWritesItsCaptions)
{
    EXPECT_EQ(kit::modeOn(window, kModes, Mode::None), Mode::Temperature);
    kit::showCaptions(window, kit::modeRow(kModes, Mode::Temperature).captions, QStringLiteral("Kelvin"));
    EXPECT_EQ(window.text("Parameter1"), "Temperature");
    EXPECT_EQ(window.text("Unit1"), "Kelvin");

    window.setOn("PresRadioButton", true);
    EXPECT_EQ(kit::modeOn(window, kModes, Mode::None), Mode::Pressure);
    kit::showCaptions(window, kit::modeRow(kModes, Mode::Pressure).captions, QStringLiteral("Kelvin"));
    EXPECT_EQ(window.text("Parameter1"), "Pressure");
    EXPECT_EQ(window.text("Unit1"), "MPa");

    window.setOn("PresRadioButton", false);
    // Turning the only "on" mode radio off leaves its group with none on, so the fallback comes
    // back.
    EXPECT_EQ(kit::modeOn(window, kModes, Mode::None), Mode::None);
}

}  // namespace
