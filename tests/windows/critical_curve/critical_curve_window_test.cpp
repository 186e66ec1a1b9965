/*
 * Tests the critical curve window through a user's clicks and typing. It covers the temperature,
 * pressure and composition modes, the Kelvin and Celsius units, the warnings for unusable input,
 * and the limits texts. It also checks how editing, mode and unit changes, and Clear empty or keep
 * what the window shows. The pressure and composition modes write the critical temperature in
 * kelvin to the shared Globals::Temp_global, so the fixture zeroes that value around each test and
 * the tests check when it is kept. Parameterised suites compare tables of typed inputs against
 * exact texts and against numbers within tolerances.
 */
#include "windows/critical_curve/critical_curve_window.h"

#include "app/shell/start_window.h"
#include "tests/support/window_user.h"
#include "tests/windows/window_test.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <string>
#include <vector>

namespace {

// The warning and hypo texts are compared exactly, character for character.
const QString kPutValidNumber = QStringLiteral("warning: put a valid number");
const QString kNoCalculations =
    QStringLiteral("warning: no calculations for x(NaCl), density, enthalpy and heat capacity");
const QString kCompositionExceeds = QStringLiteral("warning: composition exceeds limit (> 0.1345)");
const QString kHypothetical = QStringLiteral("(hypothetical extrapolation)");

// Every label that a calculation writes and that editing empties.
const char* const kResultLabels[] = {"warning", "hypo",   "Result2",  "Result3", "massNaCl3", "Result4",
                                     "density4", "Result5", "enthalp5", "Result6", "cp6"};
// The properties of the critical fluid.
const char* const kPropertyLabels[] = {"Result4", "Result5", "enthalp5", "Result6", "cp6"};

// Selects which unit radio calculate() turns on.
enum class Unit { Kelvin, Celsius };

class CriticalCurveWindowTest : public WindowTest<CriticalCurveWindow> {
protected:
    // Temp_global is shared by every window and test, so zeroing it at both ends keeps one test's
    // kept temperature out of the next test.
    void SetUp() override { Globals::Temp_global = 0.0; }
    void TearDown() override { Globals::Temp_global = 0.0; }

    // The top edge in content-area coordinates; the tests use it to follow the unit group, which
    // moves with the mode.
    int topOf(const char* name) const { return window_user::placeOf(window, name).top(); }

    using WindowTest::type;
    // All input goes to the single field dataEntry. The using declaration keeps the fixture's
    // two-argument type visible beside this overload.
    void type(const char* text) { type("dataEntry", text); }
    void calculate(const char* mode, Unit unit, const char* input)
    {
        // The mode is chosen first, then the unit, then the text. Choosing a mode empties the
        // field, as the mode-change test shows, so text typed before it would be lost.
        choose(mode);
        choose(unit == Unit::Celsius ? "Celsius" : "Kelvin");
        type(input);
        press("Calculate");
    }
    // The critical fluid's properties are all shown, or all "---" with no density.
    void expectProperties(bool shownThere)
    {
        // The shown branch rejects both "---" and an empty label, so a property that was never
        // written fails as well.
        for (const char* label : kPropertyLabels) {
            if (shownThere) {
                EXPECT_NE(shown(label), "---") << label;
                EXPECT_NE(shown(label), "") << label;
            } else {
                EXPECT_EQ(shown(label), "---") << label;
            }
        }
        // When there is no critical point the density text is empty rather than "---".
        if (!shownThere) {
            EXPECT_EQ(shown("density4"), "");
        }
    }
    void expectEmpty(std::initializer_list<const char*> names)
    {
        for (const char* name : names) EXPECT_EQ(shown(name), "") << name;
    }
};

// What a calculation shows: exact texts, and numbers within a tolerance.
struct Text {
    const char* label;
    const char* text;
};
struct Number {
    const char* label;
    double value, tolerance;
};
// One row of a parameterised suite: what to type and in which unit, the exact texts, the numbers
// with their tolerances, and whether the properties are shown.
struct Case {
    Unit unit;
    const char* input;
    std::vector<Text> texts;
    std::vector<Number> numbers;
    bool properties;  // the critical fluid's properties are shown, else "---"
};

// gtest prints each parameter through this function, so a failure names the typed input and its
// unit, for example "647.126" K.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << '"' << c.input << '"' << (c.unit == Unit::Celsius ? " degC" : " K");
}

// The critical point of water of the equation of state of Haar, Gallagher and Kell (1984):
// 647.126 K, 22.054915 MPa, 55.9669452297369 cm3/mol, so 18.015 g/mol gives 321.88643 kg/m3.
const std::vector<Text> kWaterCriticalProperties = {
    {"Result4", "55.966945"}, {"density4", "321.88643 kg/m\u00B3 (eq. 7-16 in Driesner, 2007)"}};
// Specific enthalpy of water at its critical point relative to the triple-point liquid: 2087.5 J/g
// by IAPWS-95 (Wagner and Pruss 2002). 1 % covers the other equation of state and critical point;
// the reference offset alone, 1997.7 J/g, lies 4 % away.
const Number kWaterCriticalEnthalpy{"enthalp5", 2087.5, 21.0};

// Runs each row of kFromTemperature in the temperature mode.
class CriticalCurveFromTemperature : public CriticalCurveWindowTest, public testing::WithParamInterface<Case> {};

// A temperature without a critical point shows what the pressure mode shows for a pressure
// without one.
const std::vector<Text> kNoCriticalPoint = {
    {"Result2", "---"},
    {"hypo", ""},
    {"Result3", "---"},
    {"massNaCl3", ""},
    {"density4", ""},
    {"warning", "warning: no calculations for x(NaCl), density, enthalpy and heat capacity"}};

// "About 3.24 MPa" at 500 K and "about 0.1345" at 1000 °C: half a unit of the last quoted digit.
const Case kFromTemperature[] = {
    {Unit::Kelvin, "647.126",
     {{"Result2", "22.054915"}, {"Result3", "0"}, {"massNaCl3", "w(NaCl) = 0 %"}, {"hypo", ""}, {"warning", ""}},
     {kWaterCriticalEnthalpy}, true},
    {Unit::Celsius, "373.976",
     {{"Result2", "22.054915"}, {"Result3", "0"}, {"massNaCl3", "w(NaCl) = 0 %"}, {"hypo", ""}, {"warning", ""}},
     {kWaterCriticalEnthalpy}, true},
    {Unit::Kelvin, "500",
     {{"hypo", "(hypothetical extrapolation)"}, {"warning", "warning: no calculations for x(NaCl), density, enthalpy "
                                                            "and heat capacity"},
      {"Result3", "---"}, {"massNaCl3", ""}},
     {{"Result2", 3.24, 0.005}}, false},
    {Unit::Celsius, "1000", {{"hypo", ""}, {"warning", ""}}, {{"Result3", 0.1345, 0.00005}}, true},
    {Unit::Kelvin, "1500", {{"hypo", ""}, {"warning", ""}}, {}, true},  // no upper bound
    {Unit::Celsius, "0", {{"warning", "warning: put a valid number"}, {"Result2", ""}, {"Result3", ""}}, {}, false},
    // -20 °C is a positive kelvin temperature, but the typed number is tested.
    {Unit::Celsius, "-20", {{"warning", "warning: put a valid number"}, {"Result2", ""}}, {}, false},
    {Unit::Kelvin, "abc", {{"warning", "warning: put a valid number"}, {"Result2", ""}}, {}, false},
    // The critical curve spans the triple point of water, 273.16 K, where its pressure is
    // 0.0030984922 MPa, to 2273.15 K, where its composition is 0.33257046 (Driesner and Heinrich
    // 2007, evaluated with 30 digits): both ends are on it, in either unit.
    {Unit::Kelvin, "273.16", {{"Result2", "0.0030984922"}, {"hypo", "(hypothetical extrapolation)"}}, {}, false},
    {Unit::Celsius, "0.01", {{"Result2", "0.0030984922"}, {"hypo", "(hypothetical extrapolation)"}}, {}, false},
    {Unit::Kelvin, "2273.15", {{"Result3", "0.33257046"}, {"warning", ""}}, {}, true},
    {Unit::Celsius, "2000", {{"Result3", "0.33257046"}, {"warning", ""}}, {}, true},
    // Beyond its ends the correlations give no critical point: below 263.48 K a negative pressure
    // (-0.14844151 MPa at 200 K), above 2273.15 K compositions that no other mode reaches, past
    // x = 1 from 2881.85 K (1.2157798 at 3000 K).
    {Unit::Kelvin, "273.15", kNoCriticalPoint, {}, false},
    {Unit::Kelvin, "200", kNoCriticalPoint, {}, false},
    {Unit::Kelvin, "1", kNoCriticalPoint, {}, false},
    {Unit::Celsius, "0.005", kNoCriticalPoint, {}, false},
    {Unit::Kelvin, "2273.16", kNoCriticalPoint, {}, false},
    {Unit::Kelvin, "3000", kNoCriticalPoint, {}, false},
    {Unit::Celsius, "1e300", kNoCriticalPoint, {}, false},
};

TEST_P(CriticalCurveFromTemperature, ShowsTheCriticalPointOfTheTypedTemperature)
{
    const Case& c = GetParam();
    calculate("TempRadioButton", c.unit, c.input);
    // Only the labels that a row names are checked; the other labels are left unchecked.
    for (const auto& t : c.texts) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
    // Each row carries its own tolerance: 3.24 with 0.005 accepts any shown pressure from 3.235 to
    // 3.245 MPa.
    for (const auto& n : c.numbers) EXPECT_NEAR(number(n.label), n.value, n.tolerance) << n.label;
    expectProperties(c.properties);
    EXPECT_EQ(Globals::Temp_global, 0.0);  // a temperature typed here is not kept
}

// Adds one test per row, numbered from 0 in table order.
INSTANTIATE_TEST_SUITE_P(Cases, CriticalCurveFromTemperature, testing::ValuesIn(kFromTemperature));

TEST_F(CriticalCurveWindowTest, ShowsTheCriticalPropertiesOfWater)
{
    calculate("TempRadioButton", Unit::Kelvin, "647.126");
    for (const auto& t : kWaterCriticalProperties) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
    // The specific enthalpy is read once, so both checks below use the same shown value.
    const double specific = number("enthalp5");
    EXPECT_NEAR(specific, kWaterCriticalEnthalpy.value, kWaterCriticalEnthalpy.tolerance);
    // Pure water: molar values are the specific ones times 18.015 g/mol (8 digits shown).
    EXPECT_NEAR(number("Result5"), 18.015 * specific, 1e-7 * number("Result5"));
    // Heat capacity follows the same ratio, with molar cp (Result6) equal to 18.015 times specific
    // cp (cp6). The relative tolerance of 1e-7 covers the rounding of 8 shown digits.
    EXPECT_NEAR(number("Result6"), 18.015 * number("cp6"), 1e-7 * number("Result6"));
}

// Runs each row of kFromPressure in the pressure mode.
class CriticalCurveFromPressure : public CriticalCurveWindowTest, public testing::WithParamInterface<Case> {};

// The critical curve reaches about 0.0031 MPa at 273.16 K and about 459 MPa at 2273.15 K.
const Case kFromPressure[] = {
    {Unit::Kelvin, "25", {{"hypo", ""}, {"warning", ""}}, {}, true},
    {Unit::Celsius, "25", {{"hypo", ""}, {"warning", ""}}, {}, true},
    {Unit::Kelvin, "10",
     {{"hypo", "(hypothetical extrapolation)"}, {"warning", "warning: no calculations for x(NaCl), density, enthalpy "
                                                            "and heat capacity"},
      {"Result3", "---"}, {"massNaCl3", ""}},
     {}, false},
    // The lowest pressure of the fitted curve as the limits text prints it, the critical pressure of
    // water: the critical point of water, also where the search ends a hair below 647.126 K, and
    // one digit lower the hypothetical extension.
    {Unit::Kelvin, "22.054915",
     {{"Result2", "647.126"}, {"Result3", "0"}, {"hypo", ""}, {"warning", ""}}, {kWaterCriticalEnthalpy}, true},
    {Unit::Celsius, "22.0549151", {{"Result2", "373.976"}, {"Result3", "0"}, {"hypo", ""}, {"warning", ""}}, {}, true},
    {Unit::Kelvin, "22.054914",
     {{"Result2", "647.12599"}, {"hypo", "(hypothetical extrapolation)"}, {"Result3", "---"}}, {}, false},
    {Unit::Kelvin, "500",
     {{"Result2", "---"}, {"Result3", "---"}, {"massNaCl3", ""}, {"hypo", ""},
      {"warning", "warning: no calculations for x(NaCl), density, enthalpy and heat capacity"}},
     {}, false},
    {Unit::Celsius, "0.001",
     {{"Result2", "---"}, {"Result3", "---"},
      {"warning", "warning: no calculations for x(NaCl), density, enthalpy and heat capacity"}},
     {}, false},
};

TEST_P(CriticalCurveFromPressure, ShowsAndKeepsTheCriticalTemperatureOfTheTypedPressure)
{
    const Case& c = GetParam();
    calculate("PresRadioButton", c.unit, c.input);
    for (const auto& t : c.texts) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
    for (const auto& n : c.numbers) EXPECT_NEAR(number(n.label), n.value, n.tolerance) << n.label;
    expectProperties(c.properties);
    // The shared value holds the critical temperature in kelvin, whatever the unit; 0 when none.
    if (shown("Result2") == "---") {
        EXPECT_EQ(Globals::Temp_global, 0.0);
    } else {
        // A Celsius result is shifted back by 273.15, so a shown 373.976 compares as 647.126 K.
        const double shownKelvin = number("Result2") + (c.unit == Unit::Celsius ? 273.15 : 0.0);
        EXPECT_NEAR(Globals::Temp_global, shownKelvin, 1e-7 * shownKelvin);  // 8 digits shown
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CriticalCurveFromPressure, testing::ValuesIn(kFromPressure));

TEST_F(CriticalCurveWindowTest, FindsTheCriticalTemperatureOf100MPaAbove773K)
{
    for (Unit unit : {Unit::Kelvin, Unit::Celsius}) {
        SCOPED_TRACE(unit == Unit::Celsius ? "Celsius" : "Kelvin");
        // A pressure of 100 MPa must give a critical point with positive composition and molar
        // volume; the bounds 773.15 and 1273.15 K are 500 and 1000 °C.
        calculate("PresRadioButton", unit, "100");
        const double T = number("Result2") + (unit == Unit::Celsius ? 273.15 : 0.0);
        EXPECT_GT(T, 773.15);
        EXPECT_LT(T, 1273.15);
        EXPECT_GT(number("Result3"), 0.0);
        EXPECT_TRUE(shown("massNaCl3").startsWith("w(NaCl) = "));
        expectEmpty({"warning", "hypo"});
        EXPECT_GT(number("Result4"), 0.0);
    }
}

// Round trips through the window: the pressure (composition) that the temperature mode shows
// leads back to the typed temperature. The search's tolerance, 2 * 3e-7 relative plus 0.5e-8
// absolute, is below 1e-3 K at 2000 K; 8 digits of the shown pressure or composition add less.
TEST_F(CriticalCurveWindowTest, PressureAndCompositionModesInvertTheTemperatureMode)
{
    struct Trip {
        const char* temperature;  // K
        const char* mode;
        const char* result;
    };
    const Trip trips[] = {{"500", "PresRadioButton", "Result2"},  {"800", "PresRadioButton", "Result2"},
                          {"2000", "PresRadioButton", "Result2"}, {"700", "XRadioButton", "Result3"},
                          {"1200", "XRadioButton", "Result3"}};
    for (const auto& trip : trips) {
        SCOPED_TRACE(std::string(trip.temperature) + " K, " + trip.mode);
        calculate("TempRadioButton", Unit::Kelvin, trip.temperature);
        // The shown text, with its 8 digits, is typed back unchanged, so the rounding of the
        // display is part of the round trip.
        const std::string given = shown(trip.result).toStdString();
        // Both calculations use Kelvin, so the second Result2 compares directly with the typed
        // kelvin value.
        calculate(trip.mode, Unit::Kelvin, given.c_str());
        EXPECT_NEAR(number("Result2"), std::stod(trip.temperature), 1e-3);
    }
}

// Runs each row of kFromComposition in the composition mode.
class CriticalCurveFromComposition : public CriticalCurveWindowTest, public testing::WithParamInterface<Case> {};

// 0 is pure water; an empty field is no number. The critical curve ends at 2273.15 K with x about
// 0.3325705.
const Case kFromComposition[] = {
    {Unit::Kelvin, "", {{"warning", "warning: put a valid number"}, {"Result2", ""}, {"Result3", ""}}, {}, false},
    {Unit::Kelvin, "0",
     {{"Result2", "647.126"}, {"Unit2", "Kelvin"}, {"Result3", "22.054915"}, {"warning", ""}},
     {kWaterCriticalEnthalpy}, true},
    {Unit::Celsius, "0", {{"Result2", "373.976"}, {"Unit2", "Celsius"}, {"Result3", "22.054915"}}, {}, true},
    // 0.1345 is the composition at 1000 °C to four digits; half a unit of the fourth is about 1 K.
    {Unit::Kelvin, "0.1345", {{"warning", ""}}, {{"Result2", 1273.15, 1.0}}, true},
    {Unit::Kelvin, "0.2", {{"warning", "warning: composition exceeds limit (> 0.1345)"}}, {}, true},
    {Unit::Celsius, "0.5",
     {{"Result2", "---"}, {"Result3", "---"}, {"Unit2", " \u00B0Celsius"},
      {"warning", "warning: composition exceeds limit (> 0.1345)"}},
     {}, false},
    {Unit::Kelvin, "-0.01", {{"warning", "warning: put a valid number"}, {"Result2", ""}, {"Result3", ""}}, {}, false},
};

TEST_P(CriticalCurveFromComposition, ShowsTheCriticalPointOfTheTypedComposition)
{
    const Case& c = GetParam();
    calculate("XRadioButton", c.unit, c.input);
    for (const auto& t : c.texts) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
    for (const auto& n : c.numbers) EXPECT_NEAR(number(n.label), n.value, n.tolerance) << n.label;
    expectProperties(c.properties);
    EXPECT_EQ(shown("massNaCl3"), "");  // the composition was typed
}

INSTANTIATE_TEST_SUITE_P(Cases, CriticalCurveFromComposition, testing::ValuesIn(kFromComposition));

TEST_F(CriticalCurveWindowTest, KeepsTheCriticalTemperatureOfTheCompositionMode)
{
    // A starting value that is neither 647.126 nor 0 shows that the composition mode writes the
    // value rather than leaving it.
    Globals::Temp_global = 123.0;
    calculate("XRadioButton", Unit::Celsius, "0");
    // The value is in kelvin even though Celsius is chosen: x = 0 gives 647.126 K, which the
    // window shows as 373.976 °C.
    EXPECT_EQ(Globals::Temp_global, 647.126);
    calculate("XRadioButton", Unit::Celsius, "0.5");
    // A composition without a critical point resets the kept value to 0 rather than leaving the
    // earlier temperature.
    EXPECT_EQ(Globals::Temp_global, 0.0);
}

TEST_F(CriticalCurveWindowTest, LeavesTheKeptTemperatureAloneForInputThatIsNoValidNumber)
{
    struct Bad {
        const char* mode;
        const char* input;
    };
    // These rows cover zero, negative, non-numeric, comma-decimal and empty inputs across the
    // modes. The comma rows show that a comma is not read as a decimal point.
    const Bad bad[] = {{"TempRadioButton", "0"},  {"PresRadioButton", "0"},   {"PresRadioButton", "-1"},
                       {"PresRadioButton", "abc"}, {"XRadioButton", "-0.01"},  {"TempRadioButton", "abc"},
                       {"TempRadioButton", "1,5"}, {"TempRadioButton", ""},     {"PresRadioButton", "1,5"},
                       {"PresRadioButton", ""},    {"XRadioButton", "abc"},     {"XRadioButton", "0,1"},
                       {"XRadioButton", ""}};
    for (const auto& b : bad) {
        SCOPED_TRACE(std::string(b.mode) + " \"" + b.input + "\"");
        // The value is reset before each input, so a change made by one row cannot hide behind an
        // earlier row.
        Globals::Temp_global = 123.0;
        calculate(b.mode, Unit::Kelvin, b.input);
        EXPECT_EQ(shown("warning"), kPutValidNumber);
        for (const char* label : kPropertyLabels) EXPECT_EQ(shown(label), "---") << label;
        expectEmpty({"Result2", "Result3", "massNaCl3", "density4", "hypo"});
        EXPECT_EQ(Globals::Temp_global, 123.0);
    }
}

TEST_F(CriticalCurveWindowTest, LimitsShowsTheRangeOfTheChosenQuantityInEitherUnit)
{
    struct Range {
        const char* mode;
        const char* text;
    };
    const Range ranges[] = {
        {"TempRadioButton", "min. 373.976 to max. 1000 \u00B0C (647.126 to 1273.15 K), hypothetic extension below "
                            "373.976 \u00B0C, at slightly higher pressures than LV-curve pure H2O"},
        {"PresRadioButton", "min. 22.054915 to max. 215 MPa, hypothetic extension below 22.054915 MPa, at slightly "
                            "higher pressures than LV-curve of pure H2O"},
        {"XRadioButton", "min. x(NaCl = 0 to max. x(NaCl) = 0.1345"}};
    for (const auto& range : ranges) {
        // Each range is checked in both units, and the expected text is the same for either unit.
        for (const char* unit : {"Kelvin", "Celsius"}) {
            SCOPED_TRACE(std::string(range.mode) + ", " + unit);
            choose(range.mode);
            choose(unit);
            // Limitations writes the range of the chosen mode, so the mode and unit are chosen
            // before it is pressed.
            press("Limitations");
            EXPECT_EQ(shown("limits"), QString::fromUtf8(range.text));
        }
    }
}

TEST_F(CriticalCurveWindowTest, ReturnPressesCalculate)
{
    type("647.126");
    // Return in the field triggers the calculation, so 647.126 K gives the critical pressure of
    // water without a button press.
    QTest::keyClick(&window.control<QLineEdit>("dataEntry"), Qt::Key_Return);
    EXPECT_EQ(shown("Result2"), "22.054915");
    // Return only calculates; the limits stay empty because Limitations was not pressed.
    EXPECT_EQ(shown("limits"), "");
}

// The longest texts: eight-digit results, the three messages and the three ranges.
TEST_F(CriticalCurveWindowTest, FitsEveryTextInItsBox)
{
    struct Run {
        const char* mode;
        Unit unit;
        const char* input;
    };
    // These runs give the long texts. 1000 °C and 100 MPa give eight-digit results, 500 K and 10
    // MPa the no-calculation warning, 0.2 the composition warning, and -0.0001 the
    // put-a-valid-number warning.
    const Run runs[] = {{"TempRadioButton", Unit::Celsius, "1000"}, {"TempRadioButton", Unit::Kelvin, "500"},
                        {"PresRadioButton", Unit::Celsius, "100"},  {"PresRadioButton", Unit::Kelvin, "10"},
                        {"XRadioButton", Unit::Kelvin, "0.2"},      {"XRadioButton", Unit::Celsius, "-0.0001"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(std::string(run.mode) + " \"" + run.input + "\"");
        calculate(run.mode, run.unit, run.input);
        // Limitations fills the limits label for each mode, so each range text is measured too.
        press("Limitations");
        window_user::expectTextsFit(window);
    }
}

// ---- Frame, modes, units, editing and clearing ----

TEST_F(CriticalCurveWindowTest, StartsInTheTemperatureModeInKelvinWithEmptyResults)
{
    EXPECT_TRUE(window.isOn("TempRadioButton"));
    EXPECT_FALSE(window.isOn("PresRadioButton"));
    EXPECT_FALSE(window.isOn("XRadioButton"));
    EXPECT_TRUE(window.isOn("Kelvin"));
    EXPECT_FALSE(window.isOn("Celsius"));
    // Every caption as the window is built. StaticText2 separates its values with carriage
    // returns, which the fit check treats as line breaks.
    const Text texts[] = {
        {"GroupBox1", "Select Parameter "},
        {"TempRadioButton", " Temperature"},
        {"PresRadioButton", " Pressure"},
        {"XRadioButton", " Composition"},
        {"GroupBox2", "Temp. Unit"},
        {"Kelvin", " Kelvin"},
        {"Celsius", " \u00B0Celsius"},
        {"Clear", "clear all"},
        {"Limitations", "limits"},
        {"Calculate", "calculation critical point"},
        {"Definition", "Critical point pure H2O*:"},
        {"StaticText2", "373.976 \u00B0C\r22.054915 MPa\r55.966 cm3/mol\r321.89 kg/m3"},
        {"StaticText1", "*Haar et al. (1984)"},
        {"StaticText4", "* reference state at triple point pure H2O: H(liq) = 0"},
        {"Parameter1", "Temperature"},
        {"Unit1", "Kelvin"},
        {"Parameter2", "Pressure"},
        {"Unit2", "MPa"},
        {"Parameter3", "x(NaCl)"},
        {"Unit3", ""},
        {"Parameter4", "Molar Volume"},
        {"Unit4", "cm3/mol"},
        {"Parameter5", "Enthalpy*"},
        {"Unit5", "J/mol"},
        {"Parameter6", "Heat Capacity"},
        {"Unit6", "J/mol K"},
        {"Parameter7", "Specific Cp"},
        {"Unit7", "J/g K"},
        {"Parameter8", "Specific H"},
        {"Unit8", "J/g"},
        {"dataEntry", ""},
        {"massNaCl", ""},
        {"limits", ""},
    };
    for (const auto& t : texts) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
    for (const char* label : kResultLabels) EXPECT_EQ(shown(label), "") << label;
    // Each rectangle must exist as a kit::Rectangle child under its name.
    for (const char* rectangle : {"Rectangle0", "Rectangle1"})
        EXPECT_NE(window.findChild<kit::Rectangle*>(QString::fromLatin1(rectangle)), nullptr) << rectangle;
    EXPECT_EQ(topOf("GroupBox2"), 165);  // the layout's place, until the first activation
}

TEST_F(CriticalCurveWindowTest, TabMovesTheFocusFromClearThroughTheInputsToCalculate)
{
    // tabOrder keeps only these names, so other widgets between them in the focus chain do not
    // affect the comparison.
    const QStringList order = {"Clear",   "TempRadioButton", "PresRadioButton", "XRadioButton", "dataEntry",
                               "Kelvin", "Celsius",         "Limitations",     "Calculate"};
    EXPECT_EQ(window_user::tabOrder(window, order), order);
}

TEST_F(CriticalCurveWindowTest, ActivationWritesTheVolumeUnitAndPlacesTheUnitGroupByMode)
{
    ASSERT_TRUE(window_user::activate(window));
    // Activation replaces the built text cm3/mol with a superscript three.
    EXPECT_EQ(shown("Unit4"), "cm\u00B3/mol");
    EXPECT_EQ(topOf("GroupBox2"), 170);
    EXPECT_EQ(topOf("Kelvin"), 192);
    EXPECT_EQ(topOf("Celsius"), 215);

    choose("XRadioButton");
    // Unit4 is reset by hand, so the second activation has to write the superscript again.
    window.setText("Unit4", "cm3/mol");
    ASSERT_TRUE(window_user::activateAgain(window));
    EXPECT_EQ(shown("Unit4"), "cm\u00B3/mol");
    // In the composition mode the unit group sits at 400 instead of 170, with Celsius still 45
    // below its top.
    EXPECT_EQ(topOf("GroupBox2"), 400);
    EXPECT_EQ(topOf("Celsius"), 445);
}

// Captions of each mode, with the temperature unit as the mode buttons write it.
struct ModeCaptions {
    const char* mode;
    Unit unit;
    const char* parameter1;
    const char* unit1;
    const char* parameter2;
    const char* unit2;
    const char* parameter3;
    const char* unit3;
    // The expected top of GroupBox2 for this mode; the Kelvin and Celsius radios follow it at
    // fixed offsets.
    int groupTop;
};

// In these captions the mode buttons put a ring above, U+02DA, before Celsius, while a unit radio
// writes a degree sign after a space.
const ModeCaptions kModes[] = {
    {"PresRadioButton", Unit::Kelvin, "Pressure", "MPa", "Temperature", "Kelvin", "x(NaCl)", "", 400},
    {"PresRadioButton", Unit::Celsius, "Pressure", "MPa", "Temperature", "\u02DA Celsius", "x(NaCl)", "", 400},
    {"XRadioButton", Unit::Kelvin, "x(NaCl)", "", "Temperature", "Kelvin", "Pressure", "MPa", 400},
    {"XRadioButton", Unit::Celsius, "x(NaCl)", "", "Temperature", "\u02DA Celsius", "Pressure", "MPa", 400},
    {"TempRadioButton", Unit::Kelvin, "Temperature", "Kelvin", "Pressure", "MPa", "x(NaCl)", "", 170},
    {"TempRadioButton", Unit::Celsius, "Temperature", "\u02DA Celsius", "Pressure", "MPa", "x(NaCl)", "", 170},
};

TEST_F(CriticalCurveWindowTest, AModeChangeEmptiesTheWindowAndWritesTheModesCaptions)
{
    for (const auto& m : kModes) {
        SCOPED_TRACE(std::string(m.mode) + (m.unit == Unit::Celsius ? ", Celsius" : ", Kelvin"));
        // Start from a calculation in another mode, with its limits shown and a number typed.
        const char* from = std::string(m.mode) == "TempRadioButton" ? "XRadioButton" : "TempRadioButton";
        // Results, limits and a typed number are all present before the change, so the checks
        // below see each one emptied.
        calculate(from, m.unit, "0.1");
        press("Limitations");
        type("700");
        choose(m.mode);
        // The unit radio is not reset by a mode change; only the captions follow the new mode.
        EXPECT_TRUE(window.isOn(m.unit == Unit::Celsius ? "Celsius" : "Kelvin"));  // the unit stays
        const Text captions[] = {{"Parameter1", m.parameter1}, {"Unit1", m.unit1}, {"Parameter2", m.parameter2},
                                 {"Unit2", m.unit2},           {"Parameter3", m.parameter3}, {"Unit3", m.unit3}};
        for (const auto& t : captions) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
        for (const char* label : kResultLabels) EXPECT_EQ(shown(label), "") << label;
        expectEmpty({"dataEntry", "limits"});
        // The emptied field holds no number: no mass percent in any mode.
        EXPECT_EQ(shown("massNaCl"), "");
        EXPECT_EQ(topOf("GroupBox2"), m.groupTop);
        EXPECT_EQ(topOf("Kelvin"), m.groupTop + 22);
        EXPECT_EQ(topOf("Celsius"), m.groupTop + 45);
    }
}

TEST_F(CriticalCurveWindowTest, MassPercentUnderTheFieldFollowsTheModeAlsoWithAnEmptyField)
{
    choose("XRadioButton");  // the field is empty: no number, no mass percent
    EXPECT_EQ(shown("massNaCl"), "");
    type("0");
    EXPECT_EQ(shown("massNaCl"), "w(NaCl) = 0 %");
    choose("PresRadioButton");
    // Changing mode empties the field, so the mass percent goes with it.
    EXPECT_EQ(shown("massNaCl"), "");
    choose("XRadioButton");
    // Clear returns to the temperature mode, so no mass percent can remain.
    press("Clear");
    EXPECT_EQ(shown("massNaCl"), "");
}

// Mass percent 100 * 58.443 x / (58.443 x + 18.015 (1 - x)), worked out by hand to 8 digits.
TEST_F(CriticalCurveWindowTest, TypingACompositionShowsItsMassPercent)
{
    // For x = 0.1, 5.8443 / (5.8443 + 16.2135) gives 26.495389 %. Values outside 0 to 1 and
    // non-numbers show nothing.
    const Text cases[] = {{"0.1", "w(NaCl) = 26.495389 %"},  {"1", "w(NaCl) = 100 %"},
                          {"2", ""},                         {"-0.2", ""},  // no mole fractions
                          {"-0.5", ""},                      {"abc", ""},
                          {"0.5", "w(NaCl) = 76.438044 %"}};
    choose("XRadioButton");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each text replaces the previous one, so the label must follow every edit.
        type(c.label);
        EXPECT_EQ(shown("massNaCl"), QString::fromUtf8(c.text));
    }
}

TEST_F(CriticalCurveWindowTest, TypingEmptiesTheResultsButKeepsTheLimits)
{
    for (const char* mode : {"TempRadioButton", "PresRadioButton", "XRadioButton"}) {
        SCOPED_TRACE(mode);
        calculate(mode, Unit::Kelvin, "500");
        press("Limitations");
        const QString limits = shown("limits");
        // keyClicks without the select-all of type() appends 0 to 500, and any edit empties the
        // results.
        QTest::keyClicks(&window.control<QLineEdit>("dataEntry"), "0");
        for (const char* label : kResultLabels) EXPECT_EQ(shown(label), "") << label;
        EXPECT_EQ(shown("limits"), limits);
        if (std::string(mode) != "XRadioButton") {
            EXPECT_EQ(shown("massNaCl"), "");
        }
    }
}

TEST_F(CriticalCurveWindowTest, AUnitChangeInTheTemperatureModeAsksForANewCalculation)
{
    calculate("TempRadioButton", Unit::Kelvin, "700");
    press("Limitations");
    choose("Celsius");
    EXPECT_EQ(shown("Unit1"), " \u00B0Celsius");
    EXPECT_EQ(shown("dataEntry"), "700");  // never converted
    for (const char* label : kResultLabels) EXPECT_EQ(shown(label), "") << label;
    // The limits survive the unit change, while the results do not.
    EXPECT_NE(shown("limits"), "");
    choose("Kelvin");
    EXPECT_EQ(shown("Unit1"), "Kelvin");
    // Switching back restores the plain captions of the temperature mode.
    EXPECT_EQ(shown("Unit2"), "MPa");
}

TEST_F(CriticalCurveWindowTest, AUnitChangeShowsTheFoundCriticalTemperatureInTheNewUnit)
{
    for (const char* mode : {"PresRadioButton", "XRadioButton"}) {
        SCOPED_TRACE(mode);
        // Both inputs must give a critical point, so Result2 holds a temperature that can be
        // converted.
        calculate(mode, Unit::Kelvin, std::string(mode) == "PresRadioButton" ? "100" : "0.05");
        const double T = number("Result2");
        // Every label except Unit2 and Result2 must come through both unit changes unchanged.
        const char* kept[] = {"Result3", "massNaCl3", "hypo", "warning", "Result4", "density4", "Result5",
                              "enthalp5", "Result6", "cp6", "Unit1", "dataEntry"};
        std::vector<QString> before;
        for (const char* label : kept) before.push_back(shown(label));

        choose("Celsius");
        EXPECT_EQ(shown("Unit2"), " \u00B0Celsius");
        EXPECT_NEAR(number("Result2"), T - 273.15, 1e-7 * T);  // 8 digits shown
        choose("Kelvin");
        EXPECT_EQ(shown("Unit2"), "Kelvin");
        EXPECT_NEAR(number("Result2"), T, 1e-7 * T);
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(shown(kept[i]), before[i]) << kept[i];
    }
}

TEST_F(CriticalCurveWindowTest, TheCompositionModeWritesTheUnitWithoutASignUntilTheUnitChanges)
{
    calculate("XRadioButton", Unit::Celsius, "0");
    // A composition calculation writes a plain "Celsius"; only a unit radio adds the space and
    // degree sign.
    EXPECT_EQ(shown("Unit2"), "Celsius");
    choose("Kelvin");
    choose("Celsius");
    EXPECT_EQ(shown("Unit2"), " \u00B0Celsius");
    // Back in Celsius, the found 647.126 K shows again as 373.976.
    EXPECT_EQ(shown("Result2"), "373.976");
}

TEST_F(CriticalCurveWindowTest, AUnitChangeAfterAFailedSearchOnlyRelabels)
{
    calculate("PresRadioButton", Unit::Kelvin, "500");
    choose("Celsius");
    EXPECT_EQ(shown("Unit2"), " \u00B0Celsius");
    // 500 MPa had no critical point, so there is nothing to convert and "---" stays.
    EXPECT_EQ(shown("Result2"), "---");
}

// A unit change re-displays only a critical temperature that this window found and still shows:
// the shared kept temperature may come from another window, or belong to results since emptied.
TEST_F(CriticalCurveWindowTest, AUnitChangeNeverShowsATemperatureThisWindowDoesNotShow)
{
    choose("PresRadioButton");
    Globals::Temp_global = 700.0;  // kept by another window
    choose("Celsius");
    // No calculation has been made in this window yet, so the 700 K kept by another window is not
    // shown.
    EXPECT_EQ(shown("Result2"), "");

    calculate("PresRadioButton", Unit::Kelvin, "100");
    const QString own = shown("Result2");
    Globals::Temp_global = 900.0;  // another window keeps its own temperature meanwhile
    choose("Celsius");
    choose("Kelvin");
    // The window shows its own found temperature again, not the 900 K written meanwhile.
    EXPECT_EQ(shown("Result2"), own);

    // Three ways of emptying the results. Clear also returns to the temperature mode, so the
    // pressure mode is chosen again; the other two are a mode change and a key typed into the
    // field.
    for (const char* emptying : {"Clear", "XRadioButton", "typing"}) {
        SCOPED_TRACE(emptying);
        calculate("PresRadioButton", Unit::Kelvin, "100");
        if (std::string(emptying) == "Clear") {
            press("Clear");
            choose("PresRadioButton");
        } else if (std::string(emptying) == "typing") {
            QTest::keyClicks(&window.control<QLineEdit>("dataEntry"), "0");
        } else {
            choose(emptying);
        }
        EXPECT_GT(Globals::Temp_global, 0.0);  // the shared value stays kept
        choose("Celsius");
        EXPECT_EQ(shown("Result2"), "");
        choose("Kelvin");
        EXPECT_EQ(shown("Result2"), "");
    }
}

TEST_F(CriticalCurveWindowTest, ClearAllReturnsToTheTemperatureModeInKelvinAndKeepsTheSharedTemperature)
{
    calculate("PresRadioButton", Unit::Celsius, "100");
    press("Limitations");
    // A Celsius calculation at 100 MPa keeps a critical temperature, and Clear must leave that
    // value untouched.
    const double kept = Globals::Temp_global;
    press("Clear");
    EXPECT_TRUE(window.isOn("TempRadioButton"));
    EXPECT_FALSE(window.isOn("PresRadioButton"));
    EXPECT_FALSE(window.isOn("XRadioButton"));
    EXPECT_TRUE(window.isOn("Kelvin"));
    EXPECT_FALSE(window.isOn("Celsius"));
    const Text captions[] = {{"Parameter1", "Temperature"}, {"Unit1", "Kelvin"}, {"Parameter2", "Pressure"},
                             {"Unit2", "MPa"},              {"Parameter3", "x(NaCl)"}, {"Unit3", ""}};
    for (const auto& t : captions) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
    for (const char* label : kResultLabels) EXPECT_EQ(shown(label), "") << label;
    expectEmpty({"dataEntry", "limits", "massNaCl"});
    EXPECT_EQ(topOf("GroupBox2"), 170);
    EXPECT_EQ(Globals::Temp_global, kept);
}

TEST_F(CriticalCurveWindowTest, ClearAllInTheTemperatureModeEmptiesTheInputAndResults)
{
    calculate("TempRadioButton", Unit::Celsius, "500");
    press("Clear");
    // Clear sets the unit back to Kelvin even when Celsius was chosen.
    EXPECT_TRUE(window.isOn("Kelvin"));
    EXPECT_EQ(shown("Unit1"), "Kelvin");
    expectEmpty({"dataEntry", "Result2", "Result3", "hypo", "warning", "Result4"});
}

TEST(CriticalCurveWindowOpening, OpensFromTheStartWindowAndIsBuiltAfreshAfterAClose)
{
    // The start window opens this window when its CriticalCurve radio is chosen and PushButton1 is
    // pressed; kit::instance then gives the opened window.
    Start start;
    window_user::choose(start, "CriticalCurve");
    window_user::press(start, "PushButton1");
    // The QPointer becomes null when the widget is deleted, which is how the test sees that the
    // close destroyed the window.
    QPointer<CriticalCurveWindow> opened = &kit::instance<CriticalCurveWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(opened.data()));
    EXPECT_EQ(opened->text("Unit4"), "cm\u00B3/mol");

    // setText fills the field directly, without keystrokes.
    opened->setText("dataEntry", "647.126");
    window_user::press(*opened, "Calculate");
    EXPECT_EQ(opened->text("Result2"), "22.054915");
    window_user::closeWindow(*opened);
    EXPECT_TRUE(opened.isNull());

    window_user::press(start, "PushButton1");
    // A second press must give a newly built window, with the earlier input and result gone.
    CriticalCurveWindow& again = kit::instance<CriticalCurveWindow>();
    EXPECT_EQ(again.text("dataEntry"), "");
    EXPECT_EQ(again.text("Result2"), "");
    window_user::closeWindow(again);
}

}  // namespace
