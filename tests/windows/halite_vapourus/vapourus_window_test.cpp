#include "windows/halite_vapourus/vapourus_window.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "procedures/halite_vapourus/vapourus_solutions.h"
#include "procedures/shown_digits.h"
#include "tests/support/window_user.h"
#include "tests/windows/window_test.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QRegularExpression>

#include <cmath>
#include <random>
#include <string_view>
#include <vector>

namespace {

// The value labels of the property table: the header and the vapour and halite columns.
const char* const kPropertyTable[] = {
    "ResultT",     "ResultP",     "resultX",     "ResultW",     "ResultTV",      "ResultV",      "ResultD",
    "ResultTH",    "ResultH",     "ResultHsp",   "ResultCP",    "ResultCPsp",    "resultX_sol",  "ResultW_sol",
    "ResultV_sol", "ResultD_sol", "ResultH_sol", "ResultHsp_sol", "ResultCP_sol", "ResultCPsp_sol"};
const char* const kSolutionList[] = {"ResultSol1", "UnitSol1", "ResultSol2", "UnitSol2"};

const QString kInvalidTemperature = QStringLiteral("Error: put a valid number for temperature");
const QString kTemperatureBelowField = QStringLiteral("Error: temperature is below limits of SV field.");
const QString kTemperatureAboveField = QStringLiteral("Error: temperature exceeds limits of SV field.");
const QString kPressureAboveField = QStringLiteral("Error: pressure exceeds limits of SV field");
const QString kTemperatureAboveVapourus = QStringLiteral("Error:  temperature exceeds limits of SV field");
const QString kCompositionAboveVapourus = QStringLiteral("Error: composition exceeds limits of SV field");

enum class Mode { TP, XT };
enum class Unit { Kelvin, Celsius };

using window_user::exactly;

class VapourusWindowTest : public WindowTest<VapourusWindow> {
protected:
    void enter(Mode mode, Unit unit, const QString& temperature, const QString& second)
    {
        choose(mode == Mode::TP ? "TPRadioButton" : "XTRadioButton");
        choose(unit == Unit::Celsius ? "Celsius" : "Kelvin");
        type("dataEntry1", temperature);
        type("dataEntry2", second);
    }
    void calculate(Mode mode, Unit unit, const QString& temperature, const QString& second)
    {
        enter(mode, unit, temperature, second);
        press("Calculate");
    }

    void expectEmpty(std::initializer_list<const char*> names)
    {
        for (const char* name : names) EXPECT_EQ(shown(name), "") << name;
    }
    void expectPropertyTableEmpty()
    {
        for (const char* name : kPropertyTable) EXPECT_EQ(shown(name), "") << name;
    }
    void expectSolutionListEmpty()
    {
        for (const char* name : kSolutionList) EXPECT_EQ(shown(name), "") << name;
        EXPECT_FALSE(isOn("RadioButton1"));
        EXPECT_FALSE(isOn("RadioButton2"));
    }
    // A full window: a calculation, a range text and a picked solution.
    void fill(Mode mode, const QString& temperature, const QString& second)
    {
        calculate(mode, Unit::Kelvin, temperature, second);
        press("PushButton1");
        choose("RadioButton1");
        ASSERT_NE(shown("limit0"), "");
        ASSERT_NE(shown("ResultV"), "");
    }
};

// ---- Frame ----

TEST_F(VapourusWindowTest, OpensInTheTemperaturePressureModeInKelvinWithEverythingEmpty)
{
    EXPECT_EQ(window.controlTable().size(), 83u);
    EXPECT_STREQ(window.controlTable().front().name, "GroupBox1");
    EXPECT_STREQ(window.controlTable().back().name, "solutionplus");

    EXPECT_TRUE(isOn("TPRadioButton"));
    EXPECT_FALSE(isOn("XTRadioButton"));
    EXPECT_TRUE(isOn("Kelvin"));
    EXPECT_FALSE(isOn("Celsius"));
    EXPECT_EQ(window.control<QRadioButton>("TPRadioButton").text(), " Temperature and Pressure");
    EXPECT_EQ(window.control<QRadioButton>("XTRadioButton").text(), " Composition and Temperature ");
    EXPECT_EQ(window.control<QRadioButton>("Kelvin").text(), " Kelvin");
    EXPECT_EQ(window.control<QRadioButton>("Celsius").text(), " \u02DACelsius");
    for (const char* caption : {"Parameter1", "Parameter9"}) EXPECT_EQ(shown(caption), "Temperature");
    EXPECT_EQ(shown("Parameter2"), "Pressure");
    EXPECT_EQ(shown("Unit2"), "MPa");
    EXPECT_EQ(shown("Unit1"), "Kelvin");
    EXPECT_EQ(shown("Unit9"), "Kelvin");
    EXPECT_EQ(shown("UnitTV"), "\u02DAC");
    EXPECT_EQ(shown("UnitTH"), "\u02DAC");
    EXPECT_EQ(shown("Unit4"), "cm3/mol");  // until the window is first activated
    EXPECT_EQ(shown("Unit12"), "g/cm3");
    for (const char* field : {"dataEntry1", "dataEntry2"}) EXPECT_EQ(window.control<QLineEdit>(field).text(), "");
    expectEmpty({"massNaCl2", "limit0", "warning"});
    expectSolutionListEmpty();
    expectPropertyTableEmpty();
}

// Frames in window coordinates, also for controls inside a group box or rectangle.
TEST_F(VapourusWindowTest, PlacesItsControlsAsLaidOut)
{
    const window_user::Place places[] = {
        {"XTRadioButton", {40, 113, 240, 25}},   {"Kelvin", {370, 192, 75, 20}},     {"Celsius", {370, 215, 75, 20}},
        {"limit0", {94, 285, 350, 58}},          {"PushButton1", {25, 285, 60, 25}}, {"UnitSol2", {260, 445, 80, 20}},
        {"Label5", {597, 349, 270, 15}},         {"Rectangle11", {810, 370, 1, 90}},
        {"ResultCPsp_sol", {705, 430, 100, 20}}, {"Unit12", {818, 260, 49, 20}}};
    window_user::expectPlaces(window, places);
}

// The unit pair lies over the unit group box but belongs to the window: three radio groups.
TEST_F(VapourusWindowTest, ModeUnitAndSolutionButtonsAreThreeIndependentGroups)
{
    EXPECT_NE(window.control("Kelvin").parentWidget(), &window.control("GroupBox2"));
    EXPECT_NE(window.control("Celsius").parentWidget(), &window.control("GroupBox2"));
    calculate(Mode::TP, Unit::Celsius, "600", "1");
    EXPECT_TRUE(isOn("TPRadioButton"));
    choose("XTRadioButton");
    EXPECT_TRUE(isOn("Celsius"));
    calculate(Mode::XT, Unit::Celsius, "600", "1e-5");
    choose("RadioButton2");
    EXPECT_TRUE(isOn("XTRadioButton"));
    EXPECT_TRUE(isOn("Celsius"));
    EXPECT_FALSE(isOn("RadioButton1"));
}

TEST_F(VapourusWindowTest, ActivationWritesTheSuperscriptUnitsAndKeepsEverythingElse)
{
    press("Calculate");
    press("PushButton1");
    ASSERT_TRUE(window_user::activate(window));
    EXPECT_EQ(shown("Unit4"), "cm\u00B3/mol");
    EXPECT_EQ(shown("Unit12"), "g/cm\u00B3");
    EXPECT_EQ(shown("warning"), kInvalidTemperature + " and pressure.");
    EXPECT_EQ(shown("limit0"), "Put a valid number for temperature");
}

// Both Limits and the calculate button carry the default mark; Return calculates.
TEST_F(VapourusWindowTest, ReturnCalculates)
{
    ASSERT_TRUE(window_user::activate(window));
    window.control<QLineEdit>("dataEntry1").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window.control<QLineEdit>("dataEntry2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(shown("warning"), kInvalidTemperature + " and pressure.");
    EXPECT_EQ(shown("limit0"), "");
}

// ---- Modes, units, editing and clearing ----

TEST_F(VapourusWindowTest, ASwitchOfModeEmptiesInputsResultsAndTheMassPercent)
{
    fill(Mode::TP, "900", "1");
    choose("XTRadioButton");
    EXPECT_EQ(shown("Parameter2"), "x(NaCl) vapour");
    EXPECT_EQ(shown("Unit2"), "");
    EXPECT_EQ(shown("Parameter1"), "Temperature");
    for (const char* field : {"dataEntry1", "dataEntry2"}) EXPECT_EQ(window.control<QLineEdit>(field).text(), "");
    expectEmpty({"massNaCl2", "limit0", "warning"});  // emptying the field wrote the mass percent 0 on the way
    expectSolutionListEmpty();
    expectPropertyTableEmpty();
    EXPECT_TRUE(isOn("Kelvin"));
    EXPECT_EQ(shown("Unit1"), "Kelvin");

    fill(Mode::XT, "900", "1e-5");
    choose("TPRadioButton");
    EXPECT_EQ(shown("Parameter2"), "Pressure");
    EXPECT_EQ(shown("Unit2"), "MPa");
    expectEmpty({"massNaCl2", "limit0", "warning"});
    expectSolutionListEmpty();
    expectPropertyTableEmpty();
}

// Mass percent 100 * (58.443 x / M), M = 58.443 x + 18.015 (1 - x), of a mole fraction in [0, 1];
// no text for a value outside it, which is no mole fraction.
TEST_F(VapourusWindowTest, ShowsTheMassPercentOfATypedVapourComposition)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"1", "w(NaCl) = 100 %"},        {"0.5", "w(NaCl) = 76.438044 %"},
                          {"2", ""},                       {"-0.2", ""},  // no mole fractions
                          {"0", "w(NaCl) = 0 %"},          {"1.0000001", ""},
                          {"abc", ""},                     {"", ""},
                          {"-1", ""},                      {"1e-5", "w(NaCl) = 0.0032440571 %"}};
    choose("XTRadioButton");
    type("dataEntry2", "0.1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type("dataEntry2", c.typed);
        EXPECT_EQ(shown("massNaCl2"), c.shown);
    }
}

TEST_F(VapourusWindowTest, TypingAPressureEmptiesTheResultsButKeepsTheRangeTextAndUnits)
{
    fill(Mode::TP, "900", "1");
    const QString limits = shown("limit0");
    type("dataEntry2", "2");
    EXPECT_EQ(shown("massNaCl2"), "");
    EXPECT_EQ(shown("limit0"), limits);
    EXPECT_EQ(shown("UnitSol1"), "x(NaCl)");
    expectEmpty({"warning", "ResultSol1", "ResultSol2"});
    EXPECT_FALSE(isOn("RadioButton1"));
    expectPropertyTableEmpty();

    type("dataEntry1", "800");  // the range text of this mode is made from the temperature
    EXPECT_EQ(shown("limit0"), "");
}

TEST_F(VapourusWindowTest, TypingATemperatureInTheCompositionModeKeepsTheMassPercentAndRangeText)
{
    fill(Mode::XT, "900", "1e-5");
    const QString limits = shown("limit0");
    type("dataEntry1", "800");
    EXPECT_EQ(shown("massNaCl2"), "w(NaCl) = 0.0032440571 %");
    EXPECT_EQ(shown("limit0"), limits);
    EXPECT_EQ(shown("UnitSol1"), "MPa");
    expectEmpty({"warning", "ResultSol1", "ResultSol2"});
    expectPropertyTableEmpty();

    type("dataEntry2", "2e-5");  // the range text of this mode is made from the composition
    EXPECT_EQ(shown("limit0"), "");
}

// A unit switch relabels and empties; the typed number is read in the new unit next time.
TEST_F(VapourusWindowTest, ASwitchOfUnitKeepsTheTypedTemperatureAndReadsItInTheNewUnit)
{
    fill(Mode::TP, "300", "0.001");
    choose("Celsius");
    EXPECT_EQ(window.control<QLineEdit>("dataEntry1").text(), "300");
    EXPECT_EQ(shown("Unit1"), "\u00B0Celsius");
    EXPECT_EQ(shown("Unit9"), "\u00B0Celsius");
    expectEmpty({"limit0", "warning"});
    expectSolutionListEmpty();
    expectPropertyTableEmpty();
    press("Calculate");

    VapourusWindow inKelvin;
    inKelvin.setText("dataEntry1", "573.15");
    inKelvin.setText("dataEntry2", "0.001");
    inKelvin.control<QPushButton>("Calculate").click();
    EXPECT_EQ(shown("ResultSol1"), inKelvin.text("ResultSol1"));
    EXPECT_NE(shown("ResultSol1"), "---");
}

TEST_F(VapourusWindowTest, ClearAllReturnsToTheOpeningState)
{
    fill(Mode::XT, "600", "1e-5");
    choose("Celsius");
    type("dataEntry1", "600");
    press("PushButton1");
    press("Calculate");
    press("Clear");
    EXPECT_TRUE(isOn("TPRadioButton"));
    EXPECT_FALSE(isOn("XTRadioButton"));
    EXPECT_TRUE(isOn("Kelvin"));
    EXPECT_FALSE(isOn("Celsius"));
    EXPECT_EQ(shown("Parameter2"), "Pressure");
    EXPECT_EQ(shown("Unit2"), "MPa");
    EXPECT_EQ(shown("Unit1"), "Kelvin");
    EXPECT_EQ(shown("Unit9"), "Kelvin");
    for (const char* field : {"dataEntry1", "dataEntry2"}) EXPECT_EQ(window.control<QLineEdit>(field).text(), "");
    expectEmpty({"massNaCl2", "limit0", "warning"});
    expectSolutionListEmpty();
    expectPropertyTableEmpty();
}

// ---- Calculation ----

struct MessageCase {
    Mode mode;
    Unit unit;
    const char* temperature;
    const char* second;
    QString warning;  // empty: the run passes every check
};

TEST_F(VapourusWindowTest, ChecksItsInputsAndRangesInOrder)
{
    const MessageCase cases[] = {
        {Mode::TP, Unit::Kelvin, "", "", kInvalidTemperature + " and pressure."},
        {Mode::XT, Unit::Kelvin, "", "", kInvalidTemperature + " and composition."},
        {Mode::TP, Unit::Kelvin, "abc", "1e-5", kInvalidTemperature},
        {Mode::XT, Unit::Kelvin, "1,5", "1e-5", kInvalidTemperature},
        {Mode::TP, Unit::Kelvin, "500", "1,5", "Error: put a valid number for pressure."},
        {Mode::XT, Unit::Kelvin, "500", "abc", "Error: put a valid number for composition."},
        {Mode::XT, Unit::Kelvin, "500", "0,1", "Error: put a valid number for composition."},
        {Mode::TP, Unit::Celsius, "-300", "1e-5", kInvalidTemperature},
        {Mode::TP, Unit::Kelvin, "500", "0", "Error: put a valid number for pressure."},
        // The least composition of the vapourus, at 273.16 K, rounded up: none is poorer.
        {Mode::XT, Unit::Kelvin, "500", "4.0584e-32", "Error: put a valid number for composition."},
        {Mode::XT, Unit::Kelvin, "500", "1.0000001", "Error: put a valid number for composition."},
        {Mode::TP, Unit::Celsius, "", "1e-5", kInvalidTemperature},  // an empty field is no number
        // 0.01 degrees Celsius is the lowest temperature, 273.16 K.
        {Mode::TP, Unit::Celsius, "0.01", "1e-5", ""},
        {Mode::TP, Unit::Kelvin, "273.16", "1e-5", ""},
        {Mode::TP, Unit::Celsius, "0.00999", "1e-5", kTemperatureBelowField},
        {Mode::TP, Unit::Kelvin, "273.15", "1e-5", kTemperatureBelowField},
        {Mode::TP, Unit::Kelvin, "1074", "1e-5", kTemperatureAboveField},
        {Mode::XT, Unit::Kelvin, "1074", "1e-5", kTemperatureAboveField},
        {Mode::XT, Unit::Celsius, "-0.5", "1e-5", kTemperatureBelowField},
        // Below the sublimation pressure of halite the vapour would hold more NaCl than halite: the
        // message names that pressure (5e-5 MPa at the triple point of NaCl, 1.2048967e-17 MPa at
        // 500 K), and the pressure typed as printed holds NaCl vapour.
        {Mode::TP, Unit::Celsius, "800.7", "1e-5", "Error: pressure must exceed 5e-5 MPa (halite sublimation)"},
        {Mode::TP, Unit::Kelvin, "1073.85", "1e-5", "Error: pressure must exceed 5e-5 MPa (halite sublimation)"},
        {Mode::TP, Unit::Kelvin, "1073.85", "5e-5", ""},
        {Mode::TP, Unit::Kelvin, "500", "1e-20", "Error: pressure must exceed 1.2048967e-17 MPa (halite sublimation)"},
        {Mode::TP, Unit::Kelvin, "500", "1.2048967e-17", ""},
        {Mode::TP, Unit::Kelvin, "273.16", "1e-4", ""},
        {Mode::TP, Unit::Kelvin, "500", "2", kPressureAboveField},
        // x = 1 is a valid number, but no vapour richer than that of the SLV curve at the triple
        // point of NaCl (0.99999999615833) is saturated with halite, at any temperature; the
        // richest vapour to its printed digits is.
        {Mode::XT, Unit::Kelvin, "300", "1", kCompositionAboveVapourus},
        {Mode::XT, Unit::Celsius, "500", "1", kCompositionAboveVapourus},
        {Mode::XT, Unit::Celsius, "400", "1", kCompositionAboveVapourus},
        {Mode::XT, Unit::Celsius, "500", "0.999999999", kCompositionAboveVapourus},
        {Mode::XT, Unit::Celsius, "500", "0.99999999", ""},
        {Mode::XT, Unit::Celsius, "500", "0.9999999", ""},
        // The vapour of the SLV curve next to the triple point of NaCl: no pressure of x = 0.99999999
        // is found at the third SLV temperature of x itself, 1073.85 K, but 1e-5 K below it.
        {Mode::XT, Unit::Celsius, "800.7", "0.99999999", kTemperatureAboveVapourus},
        {Mode::XT, Unit::Celsius, "800.69999", "0.99999999", ""},
        {Mode::XT, Unit::Kelvin, "1073.85", "0.9999999", kTemperatureAboveVapourus},
        {Mode::XT, Unit::Kelvin, "1073.84999", "0.9999999", ""},
        // The highest temperature: where a pressure is found below the tabulated maximum 1058.299 K
        // up to x = 1.87e-5 (1058.29851 K at 1.87e-5, where no band rule holds at the tabulated
        // maximum itself and none is found within 5e-4 K below it), the third SLV temperature (about
        // 1059.05 K at 1.9e-5) above.
        {Mode::XT, Unit::Kelvin, "1058.299", "1.87e-5", kTemperatureAboveVapourus},
        {Mode::XT, Unit::Kelvin, "1058.2986", "1.87e-5", kTemperatureAboveVapourus},
        {Mode::XT, Unit::Kelvin, "1058.2985", "1.87e-5", ""},
        {Mode::XT, Unit::Kelvin, "1058.29", "1.87e-5", ""},
        {Mode::XT, Unit::Kelvin, "1059.04", "1.9e-5", ""},
        {Mode::XT, Unit::Kelvin, "1059.06", "1.9e-5", kTemperatureAboveVapourus},
        // Below 1.76e-5 the highest temperature is that at which x is the least composition of the
        // isotherm: 412.5745 K at x = 5.62341e-20, where the table gives 412.6693 K.
        {Mode::XT, Unit::Kelvin, "412.66", "5.62341e-20", kTemperatureAboveVapourus},
        {Mode::XT, Unit::Kelvin, "412.57", "5.62341e-20", ""},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == Mode::TP ? "TP" : "XT") << " T = \"" << c.temperature
                                        << (c.unit == Unit::Celsius ? "\" degC" : "\" K") << ", \"" << c.second
                                        << "\"");
        calculate(c.mode, c.unit, c.temperature, c.second);
        EXPECT_EQ(shown("warning"), c.warning);
        if (c.warning.isEmpty()) {
            EXPECT_NE(shown("ResultSol1"), "");
        }
    }
}

// The SLV pressure at T is the highest pressure of the vapourus: it passes, and so does a pressure
// that prints as it (8 digits); one above it by more than half a unit of its last printed digit
// fails.
TEST_F(VapourusWindowTest, TakesPressuresUpToTheSlvPressure)
{
    const double T = 700.0;
    const double Ps = SLV_Pressure(T);
    calculate(Mode::TP, Unit::Kelvin, "700", exactly(Ps));
    EXPECT_EQ(shown("warning"), "");
    EXPECT_GT(number("ResultSol1"), 0.0);
    type("dataEntry2", exactly(std::nextafter(Ps, 1e9)));
    press("Calculate");
    EXPECT_EQ(shown("warning"), "");
    type("dataEntry2", exactly(Ps * (1.0 + 1e-7)));
    press("Calculate");
    EXPECT_EQ(shown("warning"), kPressureAboveField);
}

// A new run switches the pick off and leaves the table until the next pick; a message leaves the
// list as it was.
TEST_F(VapourusWindowTest, ARunSwitchesThePickOffAndLeavesTheTable)
{
    fill(Mode::TP, "900", "1");
    const QString solution = shown("ResultSol1");
    const QString volume = shown("ResultV");
    press("Calculate");
    EXPECT_FALSE(isOn("RadioButton1"));
    EXPECT_EQ(shown("ResultSol1"), solution);
    EXPECT_EQ(shown("ResultSol2"), "---");
    EXPECT_EQ(shown("ResultV"), volume);

    choose("RadioButton1");
    window.control<QLineEdit>("dataEntry2").blockSignals(true);  // a pressure the list does not belong to
    window.control<QLineEdit>("dataEntry2").setText("100");
    window.control<QLineEdit>("dataEntry2").blockSignals(false);
    press("Calculate");
    EXPECT_EQ(shown("warning"), kPressureAboveField);
    EXPECT_FALSE(isOn("RadioButton1"));
    EXPECT_EQ(shown("ResultSol1"), solution);
    EXPECT_EQ(shown("UnitSol1"), "x(NaCl)");
    EXPECT_EQ(shown("ResultV"), volume);
}

// The vapour composition at (T, P) taken back at T gives P among the listed pressures. Each listed
// pressure is a root of the vapour limb: its composition is x to within the search tolerance
// (3e-7 relative) and the 8 digits that the list shows of x and P.
TEST_F(VapourusWindowTest, ListsThePressureWhoseVapourHasTheCompositionFoundAtIt)
{
    struct Case {
        const char *T, *P;
    };
    // The vapour of the SLV curve (the SLV pressure printed): at 1073.65 K the digits of x place
    // its root just above the SLV pressure; 851.15 K is an SLV temperature of x, whose bracket of one
    // pressure below it holds the other. Within a tenth of a degree of the triple point of water the
    // vapour of the SLV curve is richer than that of the isotherm just below it: a vapour there has
    // a second pressure, next to the SLV pressure.
    const Case cases[] = {{"900", "1"},          {"700", "0.01"},          {"1000", "5"},
                          {"1050", "3"},         {"1073.65", "0.070501234"}, {"851.15", "38.770725"},
                          {"273.1600345", "0.0004640002016"}, {"273.1929", "0.00046400485"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, P = " << c.P << " MPa");
        calculate(Mode::TP, Unit::Kelvin, c.T, c.P);
        ASSERT_EQ(shown("UnitSol1"), "x(NaCl)");
        EXPECT_EQ(shown("ResultSol2"), "---");
        const QString x = shown("ResultSol1");
        calculate(Mode::XT, Unit::Kelvin, c.T, x);
        const double T = kit::readNumber(QString::fromLatin1(c.T));
        const double P = kit::readNumber(QString::fromLatin1(c.P));
        bool listed = false;
        for (const char* solution : {"ResultSol1", "ResultSol2"}) {
            if (shown(solution) == "---") continue;
            const double p = number(solution);
            listed = listed || std::abs(p - P) <= 2e-6 * P;
            EXPECT_NEAR(LV_VapourBrancheX(T, p), x.toDouble(), 2e-6 * x.toDouble()) << solution;
        }
        EXPECT_TRUE(listed);
    }
}

// Vapours next to the least composition of their isotherm, from "T and P", give back their
// pressure, and the other pressure of their composition: both pressures lie on one side of the
// tabulated vapourus maximum at 308.65 K, and at 273.65 K the vapour is poorer than the table's
// continuation below x = 1e-28 allows.
TEST_F(VapourusWindowTest, GivesBackThePressuresOfVapoursNextToTheLeastComposition)
{
    struct Case {
        const char *T, *P;  // K, MPa
        const char* x;      // as "T and P" shows it
    };
    const Case cases[] = {
        {"308.65", "0.00010715661", "7.0100131e-28"},
        {"308.65", "0.00010345084", "7.0170231e-28"},
        {"308.65", "0.00011356993", "7.0170231e-28"},
        {"273.65", "1.5550852e-5", "4.8450393e-32"},
        {"273.65", "2.7312373e-5", "4.8450393e-32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, P = " << c.P << " MPa");
        calculate(Mode::TP, Unit::Kelvin, c.T, c.P);
        ASSERT_EQ(shown("ResultSol1"), c.x);
        calculate(Mode::XT, Unit::Kelvin, c.T, c.x);
        EXPECT_EQ(shown("warning"), "");
        const double T = kit::readNumber(QString::fromLatin1(c.T));
        const double P = kit::readNumber(QString::fromLatin1(c.P));
        ASSERT_NE(shown("ResultSol1"), "---");
        ASSERT_NE(shown("ResultSol2"), "---");
        const double lower = number("ResultSol1"), upper = number("ResultSol2");
        EXPECT_LT(lower, upper);
        EXPECT_TRUE(std::abs(lower - P) <= 1e-6 * P || std::abs(upper - P) <= 1e-6 * P) << lower << " " << upper;
        for (const double p : {lower, upper}) EXPECT_EQ(kit::formatNumber(LV_VapourBrancheX(T, p)), c.x) << p;
    }
    // The two pressures of x meet at its maximum temperature: three units of the last printed digit
    // below the maximum that the range text prints (the highest temperature at which the least
    // composition of the isotherm is x to its digits) they are two, at the maximum one between them.
    enter(Mode::XT, Unit::Celsius, "", "4.8450393e-32");
    press("PushButton1");
    EXPECT_EQ(shown("limit0"), "At selected composition: maximum temperature is 0.63652213 \u00B0C.");
    calculate(Mode::XT, Unit::Celsius, "0.6365221", "4.8450393e-32");
    EXPECT_EQ(shown("warning"), "");
    const double lower = number("ResultSol1"), upper = number("ResultSol2");
    EXPECT_LT(lower, upper);
    calculate(Mode::XT, Unit::Celsius, "0.63652213", "4.8450393e-32");
    EXPECT_EQ(shown("warning"), "");
    EXPECT_GT(number("ResultSol1"), lower);
    EXPECT_LT(number("ResultSol1"), upper);
    EXPECT_EQ(shown("ResultSol2"), "---");
}

// The band edges of x are included in their bands; their number of searches differs from that of
// the band above where the band rules differ at T.
TEST_F(VapourusWindowTest, SeeksOneOrTwoPressuresByTheCompositionBand)
{
    struct Case {
        const char* x;
        const char* T;  // K
        int pressures;
    };
    const Case cases[] = {
        {"1.76283139307e-5", "1050", 2},  // band 1 above the first SLV temperature
        {"1.8e-5", "1050", 1},            // band 2 between the second and third SLV temperatures
        {"1.87e-5", "1050", 1},
        {"1.87e-5", "1058.29", 2},        // band 2 between the third and the tabulated maximum
        {"1.9e-5", "1058.29", 1},         // band 3 up to the third SLV temperature
        {"2.8e-4", "835", 2},             // band 3 between the first two SLV temperatures
        {"2.81892686074e-4", "835", 1},   // band 3, only a third SLV temperature
        {"2.9e-4", "835", 1},             // band 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", T = " << c.T << " K");
        calculate(Mode::XT, Unit::Kelvin, c.T, c.x);
        EXPECT_EQ(shown("warning"), "");
        EXPECT_GT(number("ResultSol1"), 0.0);
        EXPECT_EQ(shown("UnitSol1"), "MPa");
        if (c.pressures == 2) {
            EXPECT_GT(number("ResultSol2"), number("ResultSol1"));
            EXPECT_EQ(shown("UnitSol2"), "MPa");
        } else {
            EXPECT_EQ(shown("ResultSol2"), "---");
            EXPECT_EQ(shown("UnitSol2"), "");
        }
    }
}

// Vapourus pressures from 1e-28 MPa upward, each showing the eight digits of the root of
// LV_VapourBrancheX(T, P) = x evaluated independently (mpmath, 40 digits). A vapour of x = 1e-26 at
// 300 K has two: one below the vapourus maximum (7.15e-5 MPa, below the pressure floor) and one
// above it, each listed once.
TEST_F(VapourusWindowTest, ListsPressuresThatAreRootsToTheirShownDigits)
{
    struct Case {
        const char *T, *x;  // K, mole fraction
        const char *first, *second;
    };
    const Case cases[] = {
        {"300", "1e-5", "2.1851596e-28", "---"},
        {"500", "1e-6", "1.2048967e-11", "---"},
        {"400", "1e-12", "1.5062596e-11", "0.14817708"},
        {"650", "1.8e-5", "1.8821176e-7", "---"},
        {"900", "1e-5", "0.038179023", "19.550486"},
        {"300", "1e-26", "2.1919457e-7", "0.0006059559"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x);
        calculate(Mode::XT, Unit::Kelvin, c.T, c.x);
        EXPECT_EQ(shown("warning"), "");
        EXPECT_EQ(shown("ResultSol1"), c.first);
        EXPECT_EQ(shown("ResultSol2"), c.second);
    }
}

// No value is shown as a number where none was found: "---" with an empty unit.
TEST_F(VapourusWindowTest, ShowsNoNumberWhereNoSolutionWasFound)
{
    struct Case {
        const char* name;
        Mode mode;
        QString T, second;
        bool firstFound;
    };
    const Case cases[] = {
        {"the second search, made without a floor retry, finds none", Mode::XT, "276.26", "1e-25", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calculate(c.mode, Unit::Kelvin, c.T, c.second);
        EXPECT_EQ(shown("warning"), "");
        if (c.firstFound) {
            EXPECT_GT(number("ResultSol1"), 0.0);
        } else {
            EXPECT_EQ(shown("ResultSol1"), "---");
            EXPECT_EQ(shown("UnitSol1"), "");
        }
        EXPECT_EQ(shown("ResultSol2"), "---");
        EXPECT_EQ(shown("UnitSol2"), "");
        choose("RadioButton2");
        expectPropertyTableEmpty();
    }
}

// ---- Property table ----

// The table describes the point at the temperature typed, converted from degrees Celsius, and the
// solution as its label shows it.
TEST_F(VapourusWindowTest, ShowsTheSamePropertiesInEitherUnit)
{
    calculate(Mode::TP, Unit::Celsius, "626.85", "1");
    choose("RadioButton1");
    VapourusWindow inKelvin;
    inKelvin.setText("dataEntry1", "900");
    inKelvin.setText("dataEntry2", "1");
    inKelvin.control<QPushButton>("Calculate").click();
    inKelvin.setOn("RadioButton1", true);

    EXPECT_EQ(shown("ResultT"), "626.85");
    EXPECT_EQ(inKelvin.text("ResultT"), "900");
    EXPECT_EQ(shown("Unit9"), "\u00B0Celsius");
    for (const char* cell : kPropertyTable) {
        if (std::string_view(cell) == "ResultT") continue;
        SCOPED_TRACE(cell);
        EXPECT_EQ(shown(cell), inKelvin.text(cell));
        EXPECT_NE(shown(cell), "");
    }
    EXPECT_EQ(shown("ResultP"), "1");
    EXPECT_EQ(shown("resultX"), shown("ResultSol1"));
}

// Dilute vapour at 900 K and 1 MPa: nearly an ideal gas of water, with scaled temperatures close to
// T, shown in degrees Celsius; halite is pure NaCl.
TEST_F(VapourusWindowTest, ShowsTheVapourAndHaliteColumnsOfATemperaturePressurePoint)
{
    calculate(Mode::TP, Unit::Kelvin, "900", "1");
    choose("RadioButton1");
    EXPECT_EQ(shown("ResultT"), "900");
    EXPECT_EQ(shown("ResultP"), "1");
    // Steam at 900 K and 1 MPa has a compression factor of about 0.996.
    const double idealVolume = 8.314462618 * 900.0 / 1.0;  // cm3/mol
    EXPECT_NEAR(number("ResultV"), idealVolume, 0.01 * idealVolume);
    EXPECT_NEAR(number("ResultD"), 18.015 / idealVolume, 0.01 * 18.015 / idealVolume);
    EXPECT_NEAR(number("ResultTV"), 626.85, 1.0);
    EXPECT_NEAR(number("ResultTH"), 626.85, 1.0);
    const double x = number("resultX");
    const double w = 100.0 * 58.443 * x / (58.443 * x + 18.015 * (1.0 - x));
    EXPECT_NEAR(number("ResultW"), w, 1e-7 * w);  // 8 digits of x and of w
    EXPECT_EQ(shown("resultX_sol"), "1");
    EXPECT_EQ(shown("ResultW_sol"), "100");
    // Halite: density and molar volume of one mole of NaCl, enthalpy and heat capacity per mole
    // and per gram.
    EXPECT_NEAR(number("ResultD_sol") * number("ResultV_sol"), 58.443, 1e-6 * 58.443);
    EXPECT_NEAR(number("ResultH_sol"), 58.443 * number("ResultHsp_sol"), 1e-6 * std::abs(number("ResultH_sol")));
    EXPECT_NEAR(number("ResultCP_sol"), 58.443 * number("ResultCPsp_sol"), 1e-6 * number("ResultCP_sol"));
}

// In the composition mode the solution is the pressure; the composition is the one typed.
TEST_F(VapourusWindowTest, TakesThePickedPressureAndTheTypedCompositionInTheCompositionMode)
{
    calculate(Mode::XT, Unit::Celsius, "600", "1.87e-5");
    choose("RadioButton2");
    EXPECT_EQ(shown("ResultT"), "600");
    EXPECT_EQ(shown("ResultP"), shown("ResultSol2"));
    EXPECT_EQ(shown("resultX"), "1.87e-5");
    const double P2 = number("ResultV");
    choose("RadioButton1");
    EXPECT_FALSE(isOn("RadioButton2"));
    EXPECT_EQ(shown("ResultP"), shown("ResultSol1"));
    EXPECT_GT(number("ResultV"), P2);  // the lower pressure has the larger vapour volume
}

TEST_F(VapourusWindowTest, APickOfNoSolutionEmptiesTheWholeTable)
{
    calculate(Mode::TP, Unit::Kelvin, "900", "1");
    choose("RadioButton1");
    ASSERT_NE(shown("ResultT"), "");
    choose("RadioButton2");  // "---"
    expectPropertyTableEmpty();

    type("dataEntry1", "800");  // an edit empties the list
    choose("RadioButton1");
    expectPropertyTableEmpty();
}

// ---- Range texts ----

const QString kLimitsSentence =
    QStringLiteral("Temperature cannot exceed limits of the vapourus (0.01 to 800.7 \u00B0C).");
const QString kSlvSentence = QStringLiteral(" Maximum pressure is defined by the SLV-curve at ");
const QString kNoSlvCurve = QStringLiteral(
    " No maximum pressure: above the triple point of NaCl (800.7 \u00B0C) there is no SLV-curve, and halite does "
    "not coexist with vapour.");

const QString kHighestComposition =
    QStringLiteral("At selected composition: x(NaCl) must not exceed 0.99999999 (SLV-curve at 800.7 \u00B0C).");

TEST_F(VapourusWindowTest, TellsTheRangeOfEachMode)
{
    struct Case {
        Mode mode;
        Unit unit;
        const char* typed;
        QString limits;
    };
    const auto slv = [](double T) {
        return kLimitsSentence + kSlvSentence + kit::formatNumber(SLV_Pressure(T)) + " MPa.";
    };
    const auto onSlvCurve = [](const QString& t) {
        return "At selected composition: maximum temperature is defined at SLV-curve (" + t + " \u00B0C).";
    };
    const Case cases[] = {
        {Mode::TP, Unit::Kelvin, "", "Put a valid number for temperature"},
        {Mode::TP, Unit::Kelvin, "abc", "Put a valid number for temperature"},
        {Mode::TP, Unit::Kelvin, "273.15", "Put a valid number for temperature"},
        {Mode::TP, Unit::Celsius, "0", "Put a valid number for temperature"},
        {Mode::TP, Unit::Celsius, "-10", "Put a valid number for temperature"},
        {Mode::TP, Unit::Kelvin, "273.16", kLimitsSentence + kSlvSentence + "0.00046400026 MPa."},
        {Mode::TP, Unit::Celsius, "0.01", slv(0.01 + 273.15)},
        {Mode::TP, Unit::Kelvin, "1073.85", kLimitsSentence + kSlvSentence + "5e-5 MPa."},
        // Above the triple point of NaCl no pressure: no SLV curve, no halite with the vapour.
        {Mode::TP, Unit::Kelvin, "1200", kLimitsSentence + kNoSlvCurve},
        {Mode::TP, Unit::Kelvin, "1073.86", kLimitsSentence + kNoSlvCurve},
        {Mode::TP, Unit::Celsius, "800.7", kLimitsSentence + kSlvSentence + "5e-5 MPa."},
        {Mode::TP, Unit::Celsius, "1000", kLimitsSentence + kNoSlvCurve},
        {Mode::XT, Unit::Kelvin, "", "Put a valid number for composition."},
        {Mode::XT, Unit::Kelvin, "4.0584e-32", "Put a valid number for composition."},
        {Mode::XT, Unit::Kelvin, "1.5", "Put a valid number for composition."},
        // The maximum temperature printed below the edge of the temperatures at which a pressure is
        // found: 785.14851 where the tabulated maximum is 785.149 °C, 783.30299 where it is
        // 783.303 °C and no band rule holds at it, 785.90335 where the third SLV temperature is
        // 785.9033565 °C.
        {Mode::XT, Unit::Kelvin, "1.87e-5", "At selected composition: maximum temperature is 785.14851 \u00B0C."},
        {Mode::XT, Unit::Kelvin, "1e-10", "At selected composition: maximum temperature is 405.49699 \u00B0C."},
        {Mode::XT, Unit::Kelvin, "1.8e-5", "At selected composition: maximum temperature is 783.30299 \u00B0C."},
        {Mode::XT, Unit::Kelvin, "1.9e-5", onSlvCurve("785.90335")},
        // No third SLV temperature: the range text names the richest vapour of the vapourus, that of
        // the SLV curve at the triple point of NaCl, rounded down to its printed digits.
        {Mode::XT, Unit::Kelvin, "1", kHighestComposition},
        {Mode::XT, Unit::Celsius, "0.999999999", kHighestComposition},
        {Mode::XT, Unit::Kelvin, "0.99999999", onSlvCurve("800.69999")},
        {Mode::XT, Unit::Kelvin, "0.9999999", onSlvCurve("800.69999")},
        {Mode::XT, Unit::Kelvin, "0.999999", onSlvCurve("800.7")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == Mode::TP ? "TP \"" : "XT \"") << c.typed << "\"");
        choose(c.mode == Mode::TP ? "TPRadioButton" : "XTRadioButton");
        choose(c.unit == Unit::Celsius ? "Celsius" : "Kelvin");
        type(c.mode == Mode::TP ? "dataEntry1" : "dataEntry2", c.typed);
        press("PushButton1");
        EXPECT_EQ(shown("limit0"), c.limits);
    }
}

// The maximum temperature that the range text names is the one the calculation enforces, below the
// tabulated maxima, the third SLV temperature and the least composition of the isotherm: the
// calculation lists a pressure at it and refuses the next double above it.
TEST_F(VapourusWindowTest, NamesTheMaximumTemperatureThatTheCalculationEnforces)
{
    for (const double x : {1e-10, 1.8e-5, 1.87e-5, 1.9e-5, 0.99999999}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const TemperatureLimit maximum = vapourusShownMaximum(x);
        enter(Mode::XT, Unit::Kelvin, exactly(maximum.T), exactly(x));
        press("PushButton1");
        EXPECT_TRUE(shown("limit0").contains(kit::formatNumber(maximum.shownCelsius) + " \u00B0C"));
        EXPECT_LE(decimalKelvin(maximum.shownCelsius), maximum.T);
        press("Calculate");
        EXPECT_EQ(shown("warning"), "");
        EXPECT_NE(shown("ResultSol1"), "---");
        type("dataEntry1", exactly(std::nextafter(maximum.T, 2000.0)));
        press("Calculate");
        EXPECT_EQ(shown("warning"), kTemperatureAboveVapourus);
    }
}

// A limit that the range text prints, typed back as printed, is taken as the limit: the calculation
// lists what the limit itself gives. At 600 °C the SLV pressure is 38.98861478955 MPa (mpmath
// evaluation of the SLV pressure of Driesner and Heinrich, 2007), printed 38.988615; the vapour
// saturated with halite there is the vapour of the SLV curve.
TEST_F(VapourusWindowTest, APrintedLimitTypedBackGivesThePointAtThatLimit)
{
    const double T600 = 600.0 + 273.15;
    struct Case {
        Mode mode;
        const char* temperature;  // degrees Celsius
        const char* second;
        QString printed;  // the limit as the range text prints it, typed back into `field`
        const char* field;
        QString limitT, limitSecond;  // the limit itself: the temperature in kelvin, the second input
    };
    const Case cases[] = {
        {Mode::TP, "600", "", "38.988615", "dataEntry2", exactly(T600), exactly(SLV_Pressure(T600))},
        {Mode::TP, "0.01", "1e-4", "0.01", "dataEntry1", "273.16", "1e-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed.toStdString());
        calculate(c.mode, Unit::Kelvin, c.limitT, c.limitSecond);
        ASSERT_EQ(shown("warning"), "");
        const QString atLimit[] = {shown("ResultSol1"), shown("ResultSol2")};

        enter(c.mode, Unit::Celsius, c.temperature, c.second);
        press("PushButton1");
        ASSERT_TRUE(shown("limit0").contains(c.printed)) << shown("limit0").toStdString();
        type(c.field, c.printed);
        press("Calculate");
        EXPECT_EQ(shown("warning"), "");
        EXPECT_EQ(shown("ResultSol1"), atLimit[0]);
        EXPECT_EQ(shown("ResultSol2"), atLimit[1]);
    }
    calculate(Mode::TP, Unit::Celsius, "600", "38.988615");
    EXPECT_EQ(shown("ResultSol1"), kit::formatNumber(SLV_Comp(FluidPhase::Vapour, T600)));
}

// The maximum temperature that the range text prints for a composition, typed back in either unit,
// lists a pressure of that composition, and the number a unit of its last printed digit above it
// gets the message of a temperature beyond the maximum. The compositions are spread over their
// decades from the least of the vapourus to the richest (seed 20261216, 30 of them), with the ends
// of the composition bands, the tabulated maxima and the vapours next to the triple point of NaCl.
TEST_F(VapourusWindowTest, EveryPrintedMaximumTemperatureTypedBackListsAPressure)
{
    std::vector<double> compositions = {4.0585e-32, 1e-30, 1e-25, 1.7e-5, 1.76283139307e-5, 1.8e-5, 1.87e-5,
                                        1.9e-5, 2.8e-4, 2.81892686074e-4, 2.9e-4, 0.01, 0.5, 0.999,
                                        0.9999, 0.99999, 0.999999, 0.9999999, 0.99999999};
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> decade(std::log10(VapourusBounds::LowestComposition),
                                                  std::log10(VapourusBounds::HighestComposition));
    for (int i = 0; i < 30; ++i) compositions.push_back(nearestShown(std::pow(10.0, decade(random))));
    const QRegularExpression printedCelsius(QStringLiteral("(-?[0-9.e+-]+) \u00B0C"));
    choose("XTRadioButton");
    for (const double x : compositions) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        type("dataEntry2", kit::formatNumber(x));
        press("PushButton1");
        const QRegularExpressionMatch match = printedCelsius.match(shown("limit0"));
        ASSERT_TRUE(match.hasMatch()) << shown("limit0").toStdString();
        const QString printed = match.captured(1);
        const QString beyond = kit::formatNumber(nextShown(kit::readNumber(printed), SolvingSide::Above));
        for (const Unit unit : {Unit::Celsius, Unit::Kelvin}) {
            SCOPED_TRACE(unit == Unit::Celsius ? "degrees Celsius" : "kelvin");
            choose(unit == Unit::Celsius ? "Celsius" : "Kelvin");
            const auto typed = [unit](const QString& celsius) {
                return unit == Unit::Celsius ? celsius : window_user::kelvinText(celsius);
            };
            type("dataEntry1", typed(printed));
            press("Calculate");
            EXPECT_EQ(shown("warning").toStdString(), "") << printed.toStdString();
            EXPECT_TRUE(shown("ResultSol1") != "---" || shown("ResultSol2") != "---") << printed.toStdString();
            EXPECT_EQ(shown("UnitSol1"), shown("ResultSol1") == "---" ? "" : "MPa");
            type("dataEntry1", typed(beyond));
            press("Calculate");
            const QString refused = shown("warning");
            EXPECT_TRUE(refused == kTemperatureAboveVapourus || refused == kTemperatureAboveField)
                << beyond.toStdString() << ": " << refused.toStdString();
        }
        choose("Celsius");  // the unit switch emptied the range text
    }
}

TEST_F(VapourusWindowTest, TheRangeTextLeavesMessagesAndResults)
{
    fill(Mode::TP, "900", "1");
    const QString volume = shown("ResultV");
    press("PushButton1");
    EXPECT_TRUE(isOn("RadioButton1"));
    EXPECT_NE(shown("ResultSol1"), "");
    EXPECT_EQ(shown("ResultV"), volume);

    type("dataEntry2", "100");
    press("Calculate");
    press("PushButton1");
    EXPECT_EQ(shown("warning"), kPressureAboveField);
}

}  // namespace
