#include "windows/halite_liquidus/halite_liquidus_window.h"
#include "windows/molar_volume/volume_window.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/phase_properties.h"
#include "model/numerics/last_digit.h"
#include "procedures/halite_liquidus/liquidus_solutions.h"
#include "procedures/shown_digits.h"
#include "tests/support/window_user.h"
#include "tests/windows/window_test.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The result header and the property table, which every clearing empties.
const char* const kTableLabels[] = {
    "ResultT",       "ResultP",       "ResultX",       "ResultW",         "ResultTV",       "ResultV",
    "ResultD",       "DriesnerEq",    "ResultTH",      "ResultH",         "ResultHsp",      "ResultCP",
    "ResultCPsp",    "ResultX_Solid", "ResultW_Solid", "ResultV_Solid",   "ResultD_Solid",  "ResultH_Solid",
    "ResultHsp_Solid", "ResultCP_Solid", "ResultCPsp_Solid"};
// The labels of the table that always show a number once a point is shown.
const char* const kNumberLabels[] = {"ResultT",  "ResultP",   "ResultX",  "ResultW",       "ResultTV",
                                     "ResultV",  "ResultD",   "ResultTH", "ResultH",       "ResultHsp",
                                     "ResultCP", "ResultCPsp", "ResultV_Solid", "ResultD_Solid", "ResultH_Solid",
                                     "ResultHsp_Solid", "ResultCP_Solid", "ResultCPsp_Solid"};

const QString kAboveThePeritectic =
    QStringLiteral("Halite liquidus can only be calculated above the peritectic point: x(NaCl) > 0.098998.");
const QString kInvalidComposition = QStringLiteral(" Error: put a valid number for the composition.");
const QString kCurveToMax = QStringLiteral("Halite liquidus curve to max. 1000 \u00B0C and 500 MPa.");
const QString kModeCelsius = QStringLiteral("\u00B0Celsius");
const QString kUnitCelsius = QStringLiteral("\u02DACelsius");
const QString kPxUnitCelsius = QStringLiteral("\u02DA Celsius");

enum class Unit { Kelvin, Celsius };

using window_user::exactly;

QString fmt(double value)
{
    return kit::formatNumber(value);
}

class HaliteLiquidusWindowTest : public WindowTest<HaliteLiquidusWindow> {
protected:
    void SetUp() override { Globals::Temp_global = 0.0; }
    void TearDown() override { Globals::Temp_global = 0.0; }

    void enter(const char* mode, Unit unit, const QString& input1, const QString& input2)
    {
        choose(unit == Unit::Celsius ? "Celsius" : "Kelvin");
        choose(mode);
        type("dataEntry1", input1);
        type("dataEntry2", input2);
    }
    void calculate(const char* mode, Unit unit, const QString& input1, const QString& input2)
    {
        enter(mode, unit, input1, input2);
        press("Calculate");
    }
    void expectTableEmpty()
    {
        for (const char* label : kTableLabels) EXPECT_EQ(shown(label), "") << label;
    }
    void expectTableShown()
    {
        for (const char* label : kNumberLabels) number(label);  // fails where a label shows no number
    }
    void expectSolutionListEmpty()
    {
        EXPECT_FALSE(window.isOn("Solution1"));
        EXPECT_FALSE(window.isOn("Solution2"));
        EXPECT_EQ(shown("Solution1"), " solution 1");
        EXPECT_EQ(shown("Solution2"), " solution 2");
        EXPECT_EQ(shown("ResultSol1"), "");
        EXPECT_EQ(shown("ResultSol2"), "");
    }
    // A state with something in every label that clearing empties: limits, a solution and its table.
    void showASolution(const char* mode, Unit unit, const QString& input1, const QString& input2)
    {
        enter(mode, unit, input1, input2);
        press("PushButton1");
        press("Calculate");
        choose("Solution1");
        ASSERT_NE(shown("limits"), "");
        ASSERT_NE(shown("ResultP"), "");
    }
};

// ---- Frame ----

TEST_F(HaliteLiquidusWindowTest, OpensInTheTemperaturePressureModeWithItsControls)
{
    EXPECT_EQ(window.controlTable().size(), 86u);
    std::map<kit::Kind, int> kinds;
    for (const kit::Control& row : window.controlTable()) ++kinds[row.kind];
    EXPECT_EQ(kinds[kit::Kind::Label], 62);
    EXPECT_EQ(kinds[kit::Kind::Rectangle], 9);
    EXPECT_EQ(kinds[kit::Kind::RadioButton], 7);

    EXPECT_EQ(window.windowTitle(), "Halite Liquidus");
    EXPECT_EQ(window.contentSize(), QSize(910, 525));
    EXPECT_TRUE(window.isOn("RadioButtonTP"));
    EXPECT_TRUE(window.isOn("Kelvin"));
    expectSolutionListEmpty();
    expectTableEmpty();
    for (const auto& [name, text] : std::map<const char*, const char*>{
             {"Parameter1", "Temperature"}, {"Unit1", "Kelvin"}, {"Parameter2", "Pressure"}, {"Unit2", "MPa"},
             {"Unit10", "Kelvin"}, {"limits", ""}, {"warning", ""}, {"massNaCl", ""}})
        EXPECT_EQ(shown(name), text) << name;
    EXPECT_EQ(window.control<QLabel>("massNaCl").font().italic(), true);
    EXPECT_EQ(window.control<QLabel>("warning").palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(HaliteLiquidusWindowTest, ActivationWritesTheSuperscriptUnits)
{
    EXPECT_EQ(shown("Unit4"), "cm3/mol");
    ASSERT_TRUE(window_user::activate(window));
    EXPECT_EQ(shown("Unit4"), "cm\u00B3/mol");
    EXPECT_EQ(shown("Unit9"), "g/cm\u00B3");
}

TEST_F(HaliteLiquidusWindowTest, TabMovesTheFocusFromClearThroughTheInputsToTheSolutions)
{
    const QStringList order = {"Clear",      "dataEntry1",    "Celsius",       "Kelvin",
                               "PushButton1", "Calculate",    "dataEntry2",    "RadioButtonTP",
                               "RadioButtonPX", "RadioButtonTX", "Solution1", "Solution2"};
    EXPECT_EQ(window_user::tabOrder(window, order), order);
}

TEST_F(HaliteLiquidusWindowTest, ReturnCalculates)
{
    QTest::keyClick(&window.control<QLineEdit>("dataEntry1"), Qt::Key_Return);
    EXPECT_EQ(shown("warning"), "Error: put a valid number for temperature and pressure");
    EXPECT_EQ(shown("limits"), "");
}

// ---- Parameter modes and units ----

// The mode buttons write the degree sign; the unit buttons the ring above, in the
// pressure-composition mode with a blank.
TEST_F(HaliteLiquidusWindowTest, ModeButtonsWriteTheCaptionsOfTheModeAndTheUnitThatIsOn)
{
    struct Case {
        const char* mode;
        Unit unit;
        const char *parameter1, *unit1, *parameter2, *unit2;
        QString unit10;
    };
    const Case cases[] = {
        {"RadioButtonTP", Unit::Kelvin, "Temperature", "Kelvin", "Pressure", "MPa", "Kelvin"},
        {"RadioButtonTP", Unit::Celsius, "Temperature", "\u00B0Celsius", "Pressure", "MPa", kModeCelsius},
        {"RadioButtonPX", Unit::Kelvin, "Pressure", "MPa", "x(NaCl) liquid", "", "Kelvin"},
        {"RadioButtonPX", Unit::Celsius, "Pressure", "MPa", "x(NaCl) liquid", "", kModeCelsius},
        {"RadioButtonTX", Unit::Kelvin, "Temperature", "Kelvin", "x(NaCl) liquid", "", "Kelvin"},
        {"RadioButtonTX", Unit::Celsius, "Temperature", "\u00B0Celsius", "x(NaCl) liquid", "", kModeCelsius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.unit == Unit::Celsius ? " Celsius" : " Kelvin"));
        choose(c.mode == std::string("RadioButtonTX") ? "RadioButtonPX" : "RadioButtonTX");
        choose(c.unit == Unit::Celsius ? "Celsius" : "Kelvin");
        choose(c.mode);
        EXPECT_EQ(shown("Parameter1"), QString::fromUtf8(c.parameter1));
        EXPECT_EQ(shown("Unit1"), QString::fromUtf8(c.unit1));
        EXPECT_EQ(shown("Parameter2"), QString::fromUtf8(c.parameter2));
        EXPECT_EQ(shown("Unit2"), QString::fromUtf8(c.unit2));
        EXPECT_EQ(shown("Unit10"), c.unit10);
    }
}

TEST_F(HaliteLiquidusWindowTest, UnitButtonsWriteTheirOwnCaptions)
{
    struct Case {
        const char* mode;
        const char* unitButton;
        QString unit1, unit10;
    };
    const Case cases[] = {
        {"RadioButtonTP", "Celsius", kUnitCelsius, kUnitCelsius},
        {"RadioButtonTX", "Celsius", kUnitCelsius, kUnitCelsius},
        {"RadioButtonPX", "Celsius", "MPa", kPxUnitCelsius},
        {"RadioButtonTP", "Kelvin", "Kelvin", "Kelvin"},
        {"RadioButtonTX", "Kelvin", "Kelvin", "Kelvin"},
        {"RadioButtonPX", "Kelvin", "MPa", "Kelvin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " to " << c.unitButton);
        choose(c.unitButton == std::string("Celsius") ? "Kelvin" : "Celsius");
        choose(c.mode);
        choose(c.unitButton);
        EXPECT_EQ(shown("Unit1"), c.unit1);
        EXPECT_EQ(shown("Unit10"), c.unit10);
    }
}

// A unit switch never converts the typed temperature: where a temperature is typed everything
// computed from it goes, in the temperature-composition mode but the limits text.
TEST_F(HaliteLiquidusWindowTest, UnitSwitchEmptiesWhatTheTypedTemperatureGave)
{
    struct Case {
        const char *mode, *input1, *input2;
        bool limitsKept;
    };
    const Case cases[] = {{"RadioButtonTP", "873.15", "100", false}, {"RadioButtonTX", "873.15", "0.46047533", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        showASolution(c.mode, Unit::Kelvin, c.input1, c.input2);
        const QString limits = shown("limits");
        choose("Celsius");
        EXPECT_EQ(shown("dataEntry1"), c.input1);
        EXPECT_EQ(shown("limits"), c.limitsKept ? limits : QString());
        EXPECT_EQ(shown("warning"), "");
        expectSolutionListEmpty();
        expectTableEmpty();
        choose("Kelvin");
    }
}

TEST_F(HaliteLiquidusWindowTest, ModeChangeEmptiesTheInputsMessagesSolutionsAndTable)
{
    struct Case {
        const char *from, *to;
    };
    const Case cases[] = {{"RadioButtonTP", "RadioButtonTX"}, {"RadioButtonTX", "RadioButtonTP"},
                          {"RadioButtonPX", "RadioButtonTP"}, {"RadioButtonTX", "RadioButtonPX"}};
    const std::map<std::string, std::pair<const char*, const char*>> inputs = {
        {"RadioButtonTP", {"873.15", "100"}}, {"RadioButtonTX", {"873.15", "0.46047533"}},
        {"RadioButtonPX", {"100", "0.46047533"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        showASolution(c.from, Unit::Kelvin, inputs.at(c.from).first, inputs.at(c.from).second);
        choose(c.to);
        for (const char* name : {"dataEntry1", "dataEntry2", "limits", "warning", "massNaCl"})
            EXPECT_EQ(shown(name), "") << name;
        expectSolutionListEmpty();
        expectTableEmpty();
    }
}

TEST_F(HaliteLiquidusWindowTest, ClearAllReturnsToTheOpeningState)
{
    for (const Unit unit : {Unit::Celsius, Unit::Kelvin}) {
        SCOPED_TRACE(unit == Unit::Celsius ? "Celsius" : "Kelvin");
        showASolution("RadioButtonPX", unit, "100", "0.46047533");
        press("Clear");
        EXPECT_TRUE(window.isOn("RadioButtonTP"));
        EXPECT_TRUE(window.isOn("Kelvin"));
        EXPECT_FALSE(window.isOn("Celsius"));
        EXPECT_EQ(shown("Parameter1"), "Temperature");
        EXPECT_EQ(shown("Unit1"), "Kelvin");
        EXPECT_EQ(shown("Parameter2"), "Pressure");
        EXPECT_EQ(shown("Unit2"), "MPa");
        EXPECT_EQ(shown("Unit10"), "Kelvin");
        for (const char* name : {"dataEntry1", "dataEntry2", "limits", "warning", "massNaCl"})
            EXPECT_EQ(shown(name), "") << name;
        expectSolutionListEmpty();
        expectTableEmpty();
    }
}

// ---- Input edits ----

TEST_F(HaliteLiquidusWindowTest, AnEditEmptiesTheSolutionsAndTheLimitsTextComputedFromIt)
{
    struct Case {
        const char *mode, *input1, *input2, *field;
        bool limitsKept;
    };
    const Case cases[] = {
        {"RadioButtonTP", "873.15", "100", "dataEntry1", false},
        {"RadioButtonTP", "873.15", "100", "dataEntry2", true},
        {"RadioButtonPX", "100", "0.46047533", "dataEntry1", true},
        {"RadioButtonPX", "100", "0.46047533", "dataEntry2", false},
        {"RadioButtonTX", "873.15", "0.46047533", "dataEntry1", false},
        {"RadioButtonTX", "873.15", "0.46047533", "dataEntry2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << ", " << c.field);
        showASolution(c.mode, Unit::Kelvin, c.input1, c.input2);
        ASSERT_NE(shown("Solution1"), " solution 1");
        const QString limits = shown("limits");
        const QString massPercent = shown("massNaCl");
        type(c.field, "7");
        EXPECT_EQ(shown("limits"), c.limitsKept ? limits : QString());
        if (c.field == std::string("dataEntry1") || c.mode == std::string("RadioButtonTP")) {
            EXPECT_EQ(shown("massNaCl"), massPercent);
        }
        EXPECT_EQ(shown(c.field), "7");
        expectSolutionListEmpty();
        expectTableEmpty();
    }
}

// The mass percent 100 x 58.443 / (58.443 x + 18.015 (1 - x)) of a typed composition above 0 up
// to 1; a value outside that is no mole fraction and shows none (no mass percent above 100).
TEST_F(HaliteLiquidusWindowTest, CompositionEditsShowTheMassPercent)
{
    struct Case {
        const char* typed;
        QString massNaCl;
    };
    const Case cases[] = {
        {"1", "w(NaCl) = 100 %"},
        {"0.1", "w(NaCl) = " + fmt(100.0 * 0.1 * 58.443 / (58.443 * 0.1 + 18.015 * 0.9)) + " %"},
        {"2", ""},  // no mole fraction
        {"1.0000001", ""},
        {"0", ""},
        {"0.", ""},
        {"abc", ""},
        {"-0.1", ""},
        {"", ""},
    };
    for (const char* mode : {"RadioButtonPX", "RadioButtonTX"})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << mode << ", \"" << c.typed << '"');
            choose(mode);
            type("dataEntry2", "0.3");  // an earlier composition, whose mass percent must not stay
            type("dataEntry2", c.typed);
            EXPECT_EQ(shown("massNaCl"), c.massNaCl);
            EXPECT_EQ(shown("dataEntry2"), c.typed);
        }

    choose("RadioButtonTP");
    type("dataEntry2", "0.5");
    EXPECT_EQ(shown("massNaCl"), "");
}

// ---- Unit switch in the pressure-composition mode ----

TEST_F(HaliteLiquidusWindowTest, PressureCompositionUnitSwitchShowsOnlyThisWindowsTemperature)
{
    choose("RadioButtonPX");
    type("dataEntry1", "100");
    type("dataEntry2", "0.46047533");
    press("Calculate");
    Globals::Temp_global = 1000.0;  // stored by another window
    choose("Celsius");
    EXPECT_EQ(shown("ResultT"), "");
    EXPECT_EQ(shown("Unit10"), kPxUnitCelsius);

    press("Calculate");
    choose("Solution1");
    const double T = decimalKelvin(kit::readNumber(shown("ResultSol1")));
    EXPECT_EQ(Globals::Temp_global, T);
    EXPECT_EQ(shown("ResultT"), shown("ResultSol1"));
    const QString pressure = shown("ResultP");
    const QString volume = shown("ResultV");

    choose("Kelvin");
    EXPECT_EQ(shown("ResultT"), fmt(T));
    EXPECT_EQ(shown("Unit10"), "Kelvin");
    expectSolutionListEmpty();
    EXPECT_EQ(shown("ResultP"), pressure);
    EXPECT_EQ(shown("ResultV"), volume);
    choose("Celsius");
    EXPECT_EQ(shown("ResultT"), fmt(T - 273.15));

    // Gone with the table: after clearing, a temperature kept by another window stays unseen.
    press("Clear");
    choose("RadioButtonPX");
    Globals::Temp_global = 900.0;
    choose("Celsius");
    EXPECT_EQ(shown("ResultT"), "");
}

// ---- Limits ----

struct LimitsCase {
    const char* mode;
    Unit unit;
    QString temperature, composition;
    QString limits;
};

std::vector<LimitsCase> limitsCases()
{
    using namespace HaliteLiquidusBounds;
    const auto celsius = [](double T) { return fmt(T - 273.15); };
    const double T002 = 0.02 + 273.15;
    const LiquidusIsoplethEnds x01 = liquidusIsoplethEnds(0.1, 500.0);
    const LiquidusIsoplethEnds x02 = liquidusIsoplethEnds(0.2, 500.0);
    const LiquidusIsoplethEnds x03 = liquidusIsoplethEnds(0.3, 500.0);
    const LiquidusIsoplethEnds peritectic = liquidusIsoplethEnds(0.098998, 500.0);
    const auto temperatureSentence = [&](const LiquidusIsoplethEnds& e) {
        return " Temperature can only vary between " + celsius(e.T_SLV) + " \u00B0C at SLV (" + fmt(e.P_SLV) +
               " MPa) and " + celsius(e.T_top) + " \u00B0C at " + fmt(e.P_top) + " MPa for selected composition.";
    };
    const LiquidusPressureRanges x0999 = liquidusPressureRanges(0.0999, 500.0);
    const LiquidusPressureRanges x01035 = liquidusPressureRanges(0.1035, 500.0);
    const auto pressureSentence = [&](const LiquidusPressureRanges& r) {
        const LiquidusPressureRange& p = r.ranges[0];
        return " Pressure can only vary between " + fmt(p.P_from) + " MPa at SLV (" + celsius(p.T_from) +
               " \u00B0C) and " + fmt(p.P_to) + " MPa at " + celsius(p.T_to) + " \u00B0C for selected composition.";
    };
    return {
        {"RadioButtonTP", Unit::Celsius, "0.02", "",
         kCurveToMax + " Minimum pressure = " + fmt(SLV_Pressure(T002)) + " MPa (at SLV curve)."},
        {"RadioButtonTP", Unit::Kelvin, "1073.85", "",
         kCurveToMax + " At 800.7 \u00B0C minimum pressure = 5e-5 MPa (halite SL curve)."},
        {"RadioButtonTP", Unit::Celsius, "800.7", "7",
         kCurveToMax + " At 800.7 \u00B0C minimum pressure = " + fmt(PressureT_pureNaCl(1, 800.7 + 273.15)) +
             " MPa (halite SL curve)."},
        // Above the melting temperature of halite at 500 MPa (924.32999 °C as printed, which
        // stands for it) the liquidus starts above 500 MPa: the quoted range holds nothing.
        {"RadioButtonTP", Unit::Kelvin, "1300", "",
         kCurveToMax + " At 1026.85 \u00B0C minimum pressure = " + fmt(PressureT_pureNaCl(1, 1300.0)) +
             " MPa (halite SL curve), above the maximum of 500 MPa: no liquidus within these limits."},
        {"RadioButtonTP", Unit::Celsius, "1000", "",
         kCurveToMax + " At 1000 \u00B0C minimum pressure = 806.03418 MPa (halite SL curve), above the maximum "
                       "of 500 MPa: no liquidus within these limits."},
        {"RadioButtonTP", Unit::Celsius, "924.32999", "",
         kCurveToMax + " At 924.32999 \u00B0C minimum pressure = " + fmt(PressureT_pureNaCl(1, 924.32999 + 273.15)) +
             " MPa (halite SL curve)."},
        {"RadioButtonTX", Unit::Celsius, "924.32999", "0.5",
         kAboveThePeritectic + " Minimum composition at selected temperature and 500 MPa is x(NaCl) = 1."},
        {"RadioButtonTX", Unit::Celsius, "924.3300", "0.5",
         kAboveThePeritectic + " Selected temperature is too high, must be smaller than 924.32999 \u00B0C."},
        {"RadioButtonTP", Unit::Celsius, "0.01", "", kCurveToMax + " Error: select a temperature above 0.01 \u00B0C."},
        {"RadioButtonTP", Unit::Kelvin, "", "", kCurveToMax + " Error: select a temperature above 0.01 \u00B0C."},
        {"RadioButtonPX", Unit::Kelvin, "500", "",
         kAboveThePeritectic + " Error: put a valid number for the composition."},
        {"RadioButtonPX", Unit::Kelvin, "", "0.098998",
         kAboveThePeritectic + " Error: put a valid number for the composition."},
        // Just above the peritectic point the calculation solves: so does the range.
        {"RadioButtonPX", Unit::Kelvin, "", "0.0999", kAboveThePeritectic + pressureSentence(x0999)},
        // The isopleth turns at its highest pressure above the triple point of water and comes
        // back to it: two temperatures answer between the two pressures.
        {"RadioButtonPX", Unit::Kelvin, "", "0.1035",
         kAboveThePeritectic + pressureSentence(x01035) + " Two solutions from " + fmt(x01035.P_twoTemperatures) +
             " MPa on."},
        {"RadioButtonPX", Unit::Kelvin, "7", "0.1",
         kAboveThePeritectic + " Pressure can only vary between " + fmt(x01.P_SLV) + " MPa at SLV (" +
             celsius(x01.T_SLV) + " \u00B0C) and " + fmt(x01.P_top) + " MPa at 0.01 \u00B0C for selected composition."},
        {"RadioButtonTX", Unit::Kelvin, "", "0.2",
         kAboveThePeritectic + " Multiple solutions between " + celsius(Liquidus_Minimum(0, 0.2)) +
             " \u00B0C (min.) and " + celsius(x02.T_SLV) + " \u02DAC at SLV. Maximum temperature at 500 MPa is " +
             celsius(Halite_Liquidus_Temperature(500.0, 0.2)) + " \u00B0C for the selected composition."},
        {"RadioButtonTX", Unit::Kelvin, "500", "0.3", kAboveThePeritectic + temperatureSentence(x03)},
        {"RadioButtonTX", Unit::Kelvin, "", "0.098998", kAboveThePeritectic + temperatureSentence(peritectic)},
        {"RadioButtonTX", Unit::Kelvin, "", "0.05", kAboveThePeritectic},
        {"RadioButtonTX", Unit::Kelvin, "1100", "",
         kAboveThePeritectic + " Minimum composition at selected temperature and 500 MPa is x(NaCl) = " +
             fmt(Halite_Liquidus_CompLiq(1100.0, 500.0)) + "."},
        {"RadioButtonTX", Unit::Kelvin, "1100", "0.5",
         kAboveThePeritectic + " Minimum composition at selected temperature and 500 MPa is x(NaCl) = " +
             fmt(Halite_Liquidus_CompLiq(1100.0, 500.0)) + "."},
        {"RadioButtonTX", Unit::Kelvin, "1250", "",
         kAboveThePeritectic + " Selected temperature is too high, must be smaller than " +
             celsius(TemperatureP_pureNaCl(1, 500.0)) + " \u00B0C."},
        // Pure NaCl and beyond is no liquid composition: the composition message alone.
        {"RadioButtonPX", Unit::Kelvin, "", "20", kAboveThePeritectic + kInvalidComposition},
        {"RadioButtonPX", Unit::Kelvin, "", "1000", kAboveThePeritectic + kInvalidComposition},
        {"RadioButtonPX", Unit::Kelvin, "", "1", kAboveThePeritectic + kInvalidComposition},
        {"RadioButtonTX", Unit::Kelvin, "", "20", kAboveThePeritectic + kInvalidComposition},
        {"RadioButtonTX", Unit::Celsius, "300", "1000", kAboveThePeritectic + kInvalidComposition},
        {"RadioButtonTX", Unit::Kelvin, "1100", "1.5", kAboveThePeritectic + kInvalidComposition},
    };
}

TEST_F(HaliteLiquidusWindowTest, LimitsStateTheRangeOfTheModeFromItsTypedValues)
{
    for (const LimitsCase& c : limitsCases()) {
        SCOPED_TRACE(testing::Message() << c.mode << " \"" << c.temperature.toStdString() << "\" \""
                                        << c.composition.toStdString() << '"');
        choose(c.unit == Unit::Celsius ? "Celsius" : "Kelvin");
        choose(c.mode);
        type("dataEntry1", c.temperature);
        type("dataEntry2", c.composition);
        press("PushButton1");
        EXPECT_EQ(shown("limits"), c.limits);
        press("PushButton1");  // built afresh, never appended to
        EXPECT_EQ(shown("limits"), c.limits);
    }
}

// The numbers inside the sentences are the model's: the SLV pressure of Driesner and Heinrich
// (2007) at the typed temperature and the liquidus temperature of the composition at 500 MPa.
TEST_F(HaliteLiquidusWindowTest, LimitsNumbersAreThoseOfTheSlvCurveAndTheLiquidusAt500MPa)
{
    const QRegularExpression numberPattern(QStringLiteral("-?\\d+(\\.\\d+)?(e[-+]?\\d+)?"));
    const auto numbersIn = [&](const QString& text) {
        std::vector<double> numbers;
        for (const auto& match : numberPattern.globalMatch(text)) numbers.push_back(match.captured().toDouble());
        return numbers;
    };
    // 8 significant digits are shown: half a unit in the last is 5e-8 of the value.
    const auto expectShown = [](double shownValue, double value) {
        EXPECT_NEAR(shownValue, value, 5e-8 * std::abs(value));
    };

    choose("Celsius");
    type("dataEntry1", "300");
    press("PushButton1");
    std::vector<double> numbers = numbersIn(shown("limits").mid(kCurveToMax.size()));
    ASSERT_EQ(numbers.size(), 1u);
    expectShown(numbers[0], SLV_Pressure(573.15));
    EXPECT_LT(numbers[0], SaturationP(573.15));  // halite lowers the vapour pressure of the liquid

    choose("Kelvin");
    choose("RadioButtonTX");
    type("dataEntry2", "0.3");
    press("PushButton1");
    numbers = numbersIn(shown("limits").mid(kAboveThePeritectic.size()));
    ASSERT_EQ(numbers.size(), 4u);
    const double T_SLV = decimalKelvin(numbers[0]);
    expectShown(numbers[1], SLV_Pressure(T_SLV));
    EXPECT_NEAR(SLV_Comp(FluidPhase::Liquid, T_SLV), 0.3, 1e-6);
    const double T_top = decimalKelvin(numbers[2]);
    expectShown(T_top, Halite_Liquidus_Temperature(500.0, 0.3));
    EXPECT_NEAR(Halite_Liquidus_CompLiq(T_top, 500.0), 0.3, 1e-6);
    EXPECT_EQ(numbers[3], 500.0);
}

// ---- Calculation ----

struct MessageCase {
    const char* mode;
    Unit unit;
    QString input1, input2;
    QString warning;
    bool solved;
};

std::vector<MessageCase> messageCases()
{
    using namespace HaliteLiquidusBounds;
    const double T_melt = TemperatureP_pureNaCl(1, 600.0);
    const QString tpInvalid = "Error: put a valid number for temperature and pressure";
    const QString pxInvalid = "Error: put a valid number for pressure and composition";
    const QString txInvalid = "Error: put a valid number for temperature and composition";
    const QString outsideModel = "Error: pressure exceeds limits of model";
    return {
        {"RadioButtonTP", Unit::Kelvin, "", "", tpInvalid, false},
        {"RadioButtonTP", Unit::Kelvin, "abc", "10", tpInvalid, false},
        {"RadioButtonTP", Unit::Kelvin, "573.15", "1,5", tpInvalid, false},
        {"RadioButtonPX", Unit::Kelvin, "1,5", "0.3", pxInvalid, false},
        {"RadioButtonPX", Unit::Kelvin, "100", "abc", pxInvalid, false},
        {"RadioButtonTX", Unit::Kelvin, "", "0.3", txInvalid, false},
        {"RadioButtonTX", Unit::Celsius, "300", "0,3", txInvalid, false},
        {"RadioButtonTP", Unit::Kelvin, "273.16", "10", tpInvalid, false},
        {"RadioButtonTP", Unit::Celsius, "0.01", "10", tpInvalid, false},  // 273.15999999999997 K
        {"RadioButtonTP", Unit::Celsius, "0.02", "10", "", true},
        {"RadioButtonTP", Unit::Kelvin, "573.15", "0", tpInvalid, false},
        {"RadioButtonTP", Unit::Kelvin, "573.15", "1",
         "Error: pressure must exceed " + fmt(SLV_Pressure(573.15)) + " MPa (SLV)", false},
        {"RadioButtonTP", Unit::Kelvin, "573.15", exactly(SLV_Pressure(573.15)), "", true},
        {"RadioButtonTP", Unit::Kelvin, "1073.85", "4e-5", "Error: pressure must exceed 5e-5 MPa (SL)", false},
        {"RadioButtonTP", Unit::Kelvin, "1143.975367", "283.60987", "Error: pressure must exceed 283.60988 MPa (SL)",
         false},
        // On the melting curve the liquid is molten NaCl (the correlation gives 1.0000000000000002
        // at the triple point of NaCl).
        {"RadioButtonTP", Unit::Kelvin, "1073.85", "5e-5", "", true},
        {"RadioButtonTP", Unit::Kelvin, "1100", exactly(PressureT_pureNaCl(1, 1100.0)), "", true},
        {"RadioButtonTP", Unit::Kelvin, "1073.84", "0.001",
         "Error: pressure must exceed " + fmt(SLV_Pressure(1073.84)) + " MPa (SLV)", false},
        // Far above the model's pressures the liquidus composition comes out below 0.
        {"RadioButtonTP", Unit::Kelvin, "273.17", "2000", "Error: no liquidus composition at this temperature and pressure",
         false},
        {"RadioButtonPX", Unit::Kelvin, "10", "0.098998", pxInvalid, false},
        // At 10 MPa the liquidus of x = 0.099 lies below the triple point of water.
        {"RadioButtonPX", Unit::Kelvin, "10", "0.099",
         "Error: composition must exceed " + fmt(Halite_Liquidus_CompLiq(273.16, 10.0)) + " x(NaCl)", false},
        {"RadioButtonPX", Unit::Kelvin, "0.1", "0.099", "", true},
        {"RadioButtonPX", Unit::Kelvin, "10", "1", pxInvalid, false},
        {"RadioButtonPX", Unit::Kelvin, "0", "0.3", pxInvalid, false},
        {"RadioButtonPX", Unit::Kelvin, "30", "0.3",
         "Error: pressure must exceed " + fmt(liquidusIsoplethEnds(0.3, 600.0).P_SLV) + " MPa (SLV)", false},
        {"RadioButtonPX", Unit::Kelvin, exactly(liquidusIsoplethEnds(0.3, 600.0).P_SLV), "0.3", "", true},
        {"RadioButtonPX", Unit::Kelvin, "600", "0.3", "", true},
        {"RadioButtonPX", Unit::Celsius, "600.0001", "0.3", outsideModel, false},
        {"RadioButtonTX", Unit::Kelvin, "800", "1", txInvalid, false},
        {"RadioButtonTX", Unit::Kelvin, "800", "0.098998", txInvalid, false},
        {"RadioButtonTX", Unit::Celsius, "0.01", "0.3", txInvalid, false},
        // Above the printed limit by more than its last digit (a value that prints as the limit
        // stands for it).
        {"RadioButtonTX", Unit::Kelvin, exactly(T_melt + 1e-4), "0.5",
         "Error: temperature must be smaller than " + fmt(T_melt - 273.15) + " \u00B0C", false},
        // At the melting temperature the isotherm holds molten NaCl alone: no liquid composition
        // below 1 lies on it, and the temperature is not below the melting temperature.
        {"RadioButtonTX", Unit::Kelvin, exactly(T_melt), "0.5",
         "Error: temperature must be smaller than " + fmt(T_melt - 273.15) + " \u00B0C", false},
        {"RadioButtonTX", Unit::Kelvin, "1150", exactly(Halite_Liquidus_CompLiq(1150.0, 600.0)), "", true},
        {"RadioButtonTX", Unit::Kelvin, "1150", "0.5",
         "Error: composition must exceed " + fmt(Halite_Liquidus_CompLiq(1150.0, 600.0)) + " x(NaCl)", false},
        // A temperature below the range of the isopleth: the message names the end it passes. At
        // x = 0.25 the range runs from the SLV end, about 440.4041 °C, to 466.61018 °C at 600 MPa
        // (mpmath evaluations of the Driesner and Heinrich (2007) liquidus and SLV pressure); above
        // it the composition lies below the liquidus of the isotherm, the message that comes first.
        {"RadioButtonTX", Unit::Celsius, "618.52897", "0.50612065", "Error: temperature must exceed 618.52898 \u00B0C",
         false},
        {"RadioButtonTX", Unit::Kelvin, "750", "0.3",
         "Error: temperature must exceed " + fmt(liquidusIsoplethEnds(0.3, 600.0).T_SLV - 273.15) + " \u00B0C", false},
        {"RadioButtonTX", Unit::Celsius, "400", "0.25",
         "Error: temperature must exceed " + fmt(liquidusIsoplethEnds(0.25, 600.0).T_SLV - 273.15) + " \u00B0C", false},
    };
}

TEST_F(HaliteLiquidusWindowTest, CalculationChecksItsInputsUpToTheirEnds)
{
    for (const MessageCase& c : messageCases()) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.unit == Unit::Celsius ? " Celsius \"" : " Kelvin \"")
                                        << c.input1.toStdString() << "\" \"" << c.input2.toStdString() << '"');
        calculate(c.mode, c.unit, c.input1, c.input2);
        EXPECT_EQ(shown("warning"), c.warning);
        EXPECT_EQ(shown("ResultSol1").isEmpty(), !c.solved);
        if (!c.solved) expectSolutionListEmpty();
        expectTableEmpty();
    }
}

// Values that the window prints as limits (in its range texts and messages), typed back as printed,
// are taken as the limits: the calculation gives the point at that limit, or its next message.
// Solutions from mpmath evaluations of the Driesner and Heinrich (2007) liquidus at the model's
// limits, to the 8 digits shown.
TEST_F(HaliteLiquidusWindowTest, APrintedLimitTypedBackGivesThePointAtThatLimit)
{
    struct Case {
        const char* mode;
        Unit unit;
        QString input1, input2;
        const char* pressButton;  // the button whose text prints the limit
        QString printed;          // the limit as printed, typed back into the field below
        const char* field;
        QString solution;         // "" where any solution is taken (see the rows)
    };
    const Case cases[] = {
        // The SLV pressure of x = 0.158: the liquidus temperature there is 301.592459435 °C.
        {"RadioButtonPX", Unit::Kelvin, "", "0.158", "PushButton1", "6.1774972", "dataEntry1", "301.59246"},
        // Both ends of the isopleth's temperature range as the range text prints them: the SLV end
        // (301.592459435 °C) where a composition that prints as the least of the isotherm is taken.
        {"RadioButtonTX", Unit::Celsius, "", "0.158", "PushButton1", "301.59247", "dataEntry1", ""},
        {"RadioButtonTX", Unit::Celsius, "", "0.158", "PushButton1", "293.24542", "dataEntry1", "500.00016"},
        // The SLV pressure at 300 °C, named by the message; the liquid there has x = 0.157320664442.
        {"RadioButtonTP", Unit::Kelvin, "573.15", "1", "Calculate", "6.0471186", "dataEntry2", "0.15732066"},
        // The liquidus composition at 1150 K and 600 MPa, named by the message.
        {"RadioButtonTX", Unit::Kelvin, "1150", "0.5", "Calculate", "0.86272123", "dataEntry2", "600"},
        // The lowest temperature of x = 0.50612065, its SLV end, as the range text and the message
        // print it: the isotherm's largest composition is x there, at the SLV pressure.
        {"RadioButtonTX", Unit::Celsius, "", "0.50612065", "PushButton1", "618.52898", "dataEntry1", "38.487044"},
        {"RadioButtonTX", Unit::Celsius, "600", "0.50612065", "Calculate", "618.52898", "dataEntry1", "38.487044"},
        // The lowest pressure at 870.825367 °C, on the halite melting curve: the liquid is molten NaCl.
        {"RadioButtonTP", Unit::Kelvin, "1143.975367", "", "PushButton1", "283.60988", "dataEntry2", "1"},
        // The SLV pressure of x = 0.3, named by the message below it.
        {"RadioButtonPX", Unit::Kelvin, "30", "0.3", "Calculate", fmt(liquidusIsoplethEnds(0.3, 600.0).P_SLV),
         "dataEntry1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.printed.toStdString());
        enter(c.mode, c.unit, c.input1, c.input2);
        press(c.pressButton);
        ASSERT_TRUE(shown(c.pressButton == std::string_view("Calculate") ? "warning" : "limits").contains(c.printed));
        type(c.field, c.printed);
        press("Calculate");
        EXPECT_EQ(shown("warning"), "");
        if (c.solution.isEmpty()) {
            EXPECT_GT(window_user::shownNumber(window, "ResultSol1"), 0.0);
        } else {
            EXPECT_EQ(shown("ResultSol1"), c.solution);
        }
    }
}

// x_min of an isotherm is the smaller of the liquidus compositions at its ends: at 300 °C that of
// the SLV pressure (0.1573207), not that of 600 MPa (0.1607600). x = 0.158 lies on the liquidus at
// 58.9151213752 MPa (mpmath), below it the message names the SLV end.
TEST_F(HaliteLiquidusWindowTest, CompositionsDownToTheSmallerEndOfTheIsothermAreOnTheLiquidus)
{
    calculate("RadioButtonTX", Unit::Kelvin, "573.15", "0.158");
    EXPECT_EQ(shown("warning"), "");
    EXPECT_EQ(shown("ResultSol1"), "58.915121");
    EXPECT_EQ(shown("ResultSol2"), " ---");

    calculate("RadioButtonTX", Unit::Celsius, "300", "0.157");
    EXPECT_EQ(shown("warning"), "Error: composition must exceed 0.15732066 x(NaCl)");
}

// A calculation from a solution found before: the liquidus composition of Driesner and Heinrich
// (2007) at 600 °C and 100 MPa, listed to 8 digits, gives the temperature and the pressure back.
// The liquidus moves by about 2e-3 in x per K and -1.6e-4 per MPa there, so the listed digits
// (5e-9 in x) allow 2.5e-6 K and 3e-5 MPa; the searches stop well inside that.
TEST_F(HaliteLiquidusWindowTest, EachModeGivesTheOthersBack)
{
    calculate("RadioButtonTP", Unit::Celsius, "600", "100");
    EXPECT_EQ(shown("Solution1"), " x(NaCl) = ");
    EXPECT_EQ(shown("ResultSol2"), " ---");
    const QString x = shown("ResultSol1");
    EXPECT_EQ(x, fmt(Halite_Liquidus_CompLiq(873.15, 100.0)));
    EXPECT_NEAR(kit::readNumber(x), 0.46, 0.01);  // about 70 mass % NaCl (Fig. 6 of the paper)

    calculate("RadioButtonPX", Unit::Kelvin, "100", x);
    EXPECT_EQ(shown("Solution1"), " T (\u02DAC) = ");
    EXPECT_EQ(shown("ResultSol2"), " ---");
    EXPECT_NEAR(number("ResultSol1"), 600.0, 1e-5);

    calculate("RadioButtonTX", Unit::Celsius, "600", x);
    EXPECT_EQ(shown("Solution1"), " P (MPa) = ");
    EXPECT_EQ(shown("Solution2"), " solution 2");
    EXPECT_EQ(shown("ResultSol2"), " ---");
    EXPECT_NEAR(number("ResultSol1"), 100.0, 1e-4);
}

// Between the temperature minimum of an isopleth and its SLV temperature two pressures belong to
// one temperature; the band of such isopleths includes both of its ends.
TEST_F(HaliteLiquidusWindowTest, IsoplethsWithATemperatureMinimumGiveTwoPressures)
{
    struct Case {
        double x, T;
    };
    const Case cases[] = {{0.18, 618.903}, {0.2, 651.4}, {0.1669, Liquidus_Minimum(0, 0.1669)},
                          {0.2251, Liquidus_Minimum(0, 0.2251)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", T = " << c.T);
        calculate("RadioButtonTX", Unit::Kelvin, exactly(c.T), exactly(c.x));
        EXPECT_EQ(shown("warning"), "");
        EXPECT_EQ(shown("Solution1"), " P (MPa) = ");
        EXPECT_EQ(shown("Solution2"), " P (MPa) = ");
        const double P1 = number("ResultSol1"), P2 = number("ResultSol2");
        EXPECT_LE(P1, P2);
        for (const double P : {P1, P2}) EXPECT_NEAR(Halite_Liquidus_CompLiq(c.T, P), c.x, 1e-7);
    }
    // Above the SLV temperature the isopleth of the band is met once.
    calculate("RadioButtonTX", Unit::Kelvin, "619.41", "0.18");
    EXPECT_EQ(shown("Solution2"), " solution 2");
    EXPECT_EQ(shown("ResultSol2"), " ---");
    EXPECT_NEAR(Halite_Liquidus_CompLiq(619.41, number("ResultSol1")), 0.18, 1e-7);
}

// At the SLV temperature the isopleth has the SLV pressure itself, at the very end of the bracket
// of its search: where the search gives none the list says so instead of showing 0; where it
// closes on the end it shows the SLV pressure. An isopleth with a temperature minimum (x = 0.2)
// comes back to that temperature at a second, higher pressure.
TEST_F(HaliteLiquidusWindowTest, APressureSearchThatFindsNothingShowsNoValue)
{
    for (const double x : {0.2, 0.3}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const LiquidusIsoplethEnds ends = liquidusIsoplethEnds(x, 600.0);
        calculate("RadioButtonTX", Unit::Kelvin, exactly(ends.T_SLV), exactly(x));
        EXPECT_EQ(shown("warning"), "");
        EXPECT_EQ(shown("Solution1"), " P (MPa) = ");
        const bool none = shown("ResultSol1") == " ---";
        if (!none) {
            EXPECT_EQ(shown("ResultSol1"), kit::formatNumber(ends.P_SLV));
        }
        if (x == 0.2) {
            EXPECT_EQ(shown("Solution2"), " P (MPa) = ");
            EXPECT_GT(number("ResultSol2"), Liquidus_Minimum(LiquidusMinimumQuantity::Pressure, x));
            EXPECT_NEAR(Halite_Liquidus_CompLiq(ends.T_SLV, number("ResultSol2")), x, 1e-7);
        } else {
            EXPECT_EQ(shown("Solution2"), " solution 2");
            EXPECT_EQ(shown("ResultSol2"), " ---");
        }
        if (none) {
            choose("Solution1");
            expectTableEmpty();
        }
    }
}

TEST_F(HaliteLiquidusWindowTest, ARunAfterASolutionStartsAfresh)
{
    showASolution("RadioButtonTX", Unit::Kelvin, "618.903", "0.18");
    choose("Solution2");
    press("Calculate");
    EXPECT_FALSE(window.isOn("Solution1"));
    EXPECT_FALSE(window.isOn("Solution2"));
    expectTableEmpty();
    const QString first = shown("ResultSol1"), second = shown("ResultSol2");
    press("Calculate");
    EXPECT_EQ(shown("ResultSol1"), first);
    EXPECT_EQ(shown("ResultSol2"), second);
    type("dataEntry1", "2000");
    press("Calculate");
    EXPECT_EQ(shown("warning"), "Error: temperature must be smaller than " +
                                    fmt(TemperatureP_pureNaCl(1, 600.0) - 273.15) + " \u00B0C");
    expectSolutionListEmpty();
}

// ---- Property tables ----

// The table of a liquidus point as its solution list shows it: the liquid's row of Driesner (2007)
// with the liquid-volume corrections, and halite.
TEST_F(HaliteLiquidusWindowTest, PickingASolutionShowsTheLiquidAndHaliteAtItsPoint)
{
    struct Case {
        const char* mode;
        Unit unit;
        const char *input1, *input2;
        double T, P;  // K, MPa; the composition is the listed one, or typed
        QString resultT;
    };
    const Case cases[] = {
        {"RadioButtonTP", Unit::Kelvin, "873.15", "100", 873.15, 100.0, "873.15"},
        {"RadioButtonTP", Unit::Celsius, "600", "100", 873.15, 100.0, "600"},
        {"RadioButtonTX", Unit::Celsius, "600", "0.46047533", 873.15, 0.0, "600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.input1 << " " << c.input2);
        calculate(c.mode, c.unit, c.input1, c.input2);
        choose("Solution1");
        const double listed = kit::readNumber(shown("ResultSol1"));
        const double P = c.P > 0.0 ? c.P : listed;
        const double x = c.P > 0.0 ? listed : 0.46047533;
        EXPECT_EQ(shown("ResultT"), c.resultT);
        EXPECT_EQ(shown("ResultP"), fmt(P));
        EXPECT_EQ(shown("ResultX"), fmt(x));
        const PhasePropertyRow row = PhaseProperties(c.T, P, x, FluidPhase::Liquid, Eq17Test::PressureTest);
        EXPECT_EQ(shown("ResultW"), fmt(row.w));
        EXPECT_NEAR(number("ResultW"), 100.0 * 58.443 * x / (58.443 * x + 18.015 * (1.0 - x)), 5e-8 * 100.0);
        EXPECT_EQ(shown("ResultV"), fmt(row.V));
        EXPECT_EQ(shown("ResultD"), fmt(row.density));
        EXPECT_EQ(shown("ResultTV"), fmt(row.Tv - 273.15));
        EXPECT_EQ(shown("ResultH"), fmt(row.Hm));
        EXPECT_EQ(shown("ResultCPsp"), fmt(row.cps / 1000.0));
        EXPECT_EQ(shown("DriesnerEq"), "Eq. 7-16");
        EXPECT_EQ(shown("ResultX_Solid"), "1");
        EXPECT_EQ(shown("ResultW_Solid"), "100");
        EXPECT_EQ(shown("ResultV_Solid"), fmt(Volume_pureNaCl(NaClPhase::Halite, c.T, P)));
        EXPECT_EQ(shown("ResultH_Solid"), fmt(58.443 * Enthalpy_pureNaCl(c.T, P) / 1000.0));
        EXPECT_EQ(shown("ResultCPsp_Solid"), fmt(Cp_pureNaCl(c.T, P) / 1000.0));
        expectTableShown();
        // Halite at 600 °C is denser than the liquid saturated with it.
        EXPECT_GT(number("ResultD_Solid"), number("ResultD"));
    }
}

// The density equation: Eq. 18 only above 873.15 K and below 39.01474 MPa, both strict, and no
// Eq. 17 at 1.5 MPa.
TEST_F(HaliteLiquidusWindowTest, TheTableNamesTheDensityEquationOfThePoint)
{
    struct Case {
        const char *T, *P, *equation;
    };
    const Case cases[] = {{"873.15", "39.01474", "Eq. 7-16"}, {"900", "39.01474", "Eq. 7-16"},
                          {"900", "39.01", "Eq. 18"},         {"873.16", "39", "Eq. 18"},
                          {"400", "1.5", "Eq. 7-16"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " MPa");
        calculate("RadioButtonTP", Unit::Kelvin, c.T, c.P);
        ASSERT_NE(shown("ResultSol1"), "");
        choose("Solution1");
        EXPECT_EQ(shown("DriesnerEq"), c.equation);
        expectTableShown();
    }
}

// Near 0 °C and 208 MPa the isobar's liquidus composition falls to a minimum and rises again: the
// composition of 0.5 °C lies on it also at 1.169 °C. Both are listed, and each pick shows its own
// point, in the unit that is on.
TEST_F(HaliteLiquidusWindowTest, AnIsobarThatMeetsTheCompositionTwiceListsBothTemperatures)
{
    calculate("RadioButtonPX", Unit::Kelvin, "208.46765", "0.10383972");
    EXPECT_EQ(shown("warning"), "");
    EXPECT_EQ(shown("Solution1"), " T (\u02DAC) = ");
    EXPECT_EQ(shown("Solution2"), " T (\u02DAC) = ");
    const double t1 = number("ResultSol1"), t2 = number("ResultSol2");
    // The printed composition is flat in temperature here: 5e-9 of x moves the roots by 5e-3 K.
    EXPECT_NEAR(t1, 0.5, 6e-3);
    EXPECT_NEAR(t2, 1.1640215, 6e-3);
    for (const double t : {t1, t2}) EXPECT_NEAR(Halite_Liquidus_CompLiq(decimalKelvin(t), 208.46765), 0.10383972, 1e-9);
    choose("Solution1");
    EXPECT_EQ(shown("ResultT"), fmt(decimalKelvin(kit::readNumber(shown("ResultSol1")))));
    const QString second = shown("ResultSol2");
    choose("Solution2");
    expectTableShown();
    EXPECT_EQ(shown("ResultT"), fmt(decimalKelvin(kit::readNumber(second))));
    choose("Celsius");
    EXPECT_EQ(shown("ResultT"), second);
}

// The ranges that the limits texts print around the extremes of the liquidus are what solves:
// x = 0.10445049 passes below 0.01 °C between two pressure ranges, and the isopleth of
// x = 0.11223841 dips below both of its ends, so that two pressures answer from its lowest
// temperature up to its end at 500 MPa.
TEST_F(HaliteLiquidusWindowTest, PrintedRangesAroundTheLiquidusExtremesAreWhatSolves)
{
    const QRegularExpression numberPattern(QStringLiteral("-?\\d+(\\.\\d+)?(e[-+]?\\d+)?"));
    const auto numbersAfterTheFirstSentence = [&] {
        std::vector<QString> numbers;
        const QString text = shown("limits").mid(kAboveThePeritectic.size());
        for (const auto& match : numberPattern.globalMatch(text)) numbers.push_back(match.captured());
        return numbers;
    };
    calculate("RadioButtonPX", Unit::Kelvin, "", "0.10445049");
    press("PushButton1");
    EXPECT_TRUE(shown("limits").contains(QStringLiteral(", and between ")));
    const std::vector<QString> px = numbersAfterTheFirstSentence();  // P, t, P, t, P, t, P, t
    ASSERT_EQ(px.size(), 8u);
    // Where a range ends at the lowest composition of the isobar, the two temperatures part fast
    // with pressure: the printed pressure puts them within 1e-2 K of the printed one.
    for (std::size_t i = 0; i < px.size(); i += 2) {
        SCOPED_TRACE(testing::Message() << "P = " << px[i].toStdString());
        calculate("RadioButtonPX", Unit::Kelvin, px[i], "0.10445049");
        EXPECT_EQ(shown("warning"), "");
        const double t = px[i + 1].toDouble();
        const bool second = shown("Solution2") == " T (\u02DAC) = ";
        EXPECT_TRUE(std::abs(number("ResultSol1") - t) < 1e-2 || (second && std::abs(number("ResultSol2") - t) < 1e-2));
    }
    const double gap = 0.5 * (px[2].toDouble() + px[4].toDouble());
    calculate("RadioButtonPX", Unit::Kelvin, fmt(gap), "0.10445049");
    EXPECT_TRUE(shown("warning").startsWith(QStringLiteral("Error: composition must exceed ")));
    EXPECT_EQ(shown("ResultSol1"), "");

    calculate("RadioButtonTX", Unit::Celsius, "", "0.11223841");
    press("PushButton1");
    EXPECT_TRUE(shown("limits").contains(QStringLiteral("Multiple solutions between ")));
    const std::vector<QString> tx = numbersAfterTheFirstSentence();  // t min, t, P, t SLV, P SLV
    ASSERT_EQ(tx.size(), 5u);
    // At the printed lowest temperature one pressure or two close ones answer.
    struct Row {
        QString t;
        int pressures;  // 0: one or two
    };
    const Row rows[] = {{tx[0], 0}, {fmt(0.5 * (tx[0].toDouble() + tx[1].toDouble())), 2}, {tx[1], 2},
                        {fmt(0.5 * (tx[1].toDouble() + tx[3].toDouble())), 1}, {tx[3], 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "t = " << r.t.toStdString());
        calculate("RadioButtonTX", Unit::Celsius, r.t, "0.11223841");
        EXPECT_EQ(shown("warning"), "");
        EXPECT_EQ(shown("Solution1"), " P (MPa) = ");
        if (r.pressures != 0) {
            EXPECT_EQ(shown("Solution2") == " P (MPa) = ", r.pressures == 2);
        }
    }
    calculate("RadioButtonTX", Unit::Celsius, fmt(tx[0].toDouble() - 0.01), "0.11223841");
    EXPECT_EQ(shown("warning"), "Error: temperature must exceed " + tx[0] + " \u00B0C");
}

// Where the SLV end of an isopleth is its highest temperature, the calculation takes a composition
// that prints as the least of the isotherm, the SLV liquid, a little above it: the printed end is
// the last number of its digits taken, in degrees Celsius and in kelvin, and the next is refused.
TEST_F(HaliteLiquidusWindowTest, TheSlvEndOfAnIsoplethIsPrintedOnTheSideThatSolves)
{
    struct SlvEnd {
        const char* x;
        const char* pattern;  // the number captured
        const char* before;   // the SLV temperature rounded to nearest, refused a unit above it
    };
    const SlvEnd ends[] = {
        {"0.1143", "between (\\S+) \u00B0C at SLV", "145.06932"},
        {"0.112", "Maximum temperature at SLV is (\\S+) \u00B0C", ""},
    };
    for (const SlvEnd& e : ends) {
        SCOPED_TRACE(e.x);
        enter("RadioButtonTX", Unit::Celsius, "100", e.x);
        press("PushButton1");
        const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(e.pattern)).match(shown("limits"));
        ASSERT_TRUE(m.hasMatch()) << shown("limits").toStdString();
        const QString printed = m.captured(1);
        EXPECT_NE(printed, QString::fromUtf8(e.before));
        const double t = printed.toDouble();
        calculate("RadioButtonTX", Unit::Celsius, printed, e.x);
        EXPECT_EQ(shown("warning"), "");
        calculate("RadioButtonTX", Unit::Kelvin, QString::number(t + 273.15, 'g', 15), e.x);
        EXPECT_EQ(shown("warning"), "");
        const QString above = fmt(t + numerics::unitOfLastDigit(t, kShownDigits));
        calculate("RadioButtonTX", Unit::Celsius, above, e.x);
        EXPECT_TRUE(shown("warning").startsWith(QStringLiteral("Error: composition must exceed ")))
            << above.toStdString();
    }
}

TEST_F(HaliteLiquidusWindowTest, ASolutionListedAloneHasNoSecondPick)
{
    struct Case {
        const char *mode, *input1, *input2;
    };
    const Case cases[] = {{"RadioButtonTP", "873.15", "100"}, {"RadioButtonPX", "100", "0.46047533"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        calculate(c.mode, Unit::Kelvin, c.input1, c.input2);
        choose("Solution1");
        expectTableShown();
        choose("Solution2");
        expectTableEmpty();
    }
    // With two pressures each pick shows its own.
    calculate("RadioButtonTX", Unit::Kelvin, "618.903", "0.18");
    choose("Solution2");
    EXPECT_EQ(shown("ResultP"), shown("ResultSol2"));
    choose("Solution1");
    EXPECT_EQ(shown("ResultP"), shown("ResultSol1"));
}

// Picking the first solution in the pressure-composition mode keeps its temperature for other
// windows; a list without a solution shows no table and keeps nothing.
TEST_F(HaliteLiquidusWindowTest, PressureCompositionSolutionIsKeptOnlyWhenThereIsOne)
{
    choose("RadioButtonPX");
    type("dataEntry1", "100");
    type("dataEntry2", "0.46047533");
    Globals::Temp_global = 1000.0;
    choose("Solution1");  // before any calculation
    expectTableEmpty();
    EXPECT_EQ(Globals::Temp_global, 1000.0);
    choose("Celsius");
    EXPECT_EQ(shown("ResultT"), "");

    press("Calculate");
    choose("Solution1");
    const double T = decimalKelvin(kit::readNumber(shown("ResultSol1")));
    EXPECT_EQ(Globals::Temp_global, T);
    EXPECT_NEAR(T, 873.15, 1e-5);
    expectTableShown();
    EXPECT_EQ(shown("ResultT"), shown("ResultSol1"));  // the unit is Celsius
}

// Far beyond the correlations (thousands of MPa) the liquid may have no enthalpy (its
// enthalpy-scaled temperature has no liquid water volume), no heat capacity (one at or below 0) or
// no molar volume. Its enthalpy and heat capacity cells then say so instead of showing the
// reference offset alone or a heat capacity that no stable phase has, the warning names a missing
// heat capacity, and its volume and density stay empty.
TEST_F(HaliteLiquidusWindowTest, ValuesThatCannotBeGivenAreNotShownAsNumbers)
{
    struct Case {
        double T, P;  // K, MPa
        bool enthalpy, heatCapacity, volume;
    };
    for (const Case& c : {Case{780.0, 5600.0, false, false, false}, Case{660.0, 4300.0, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " MPa");
        calculate("RadioButtonTP", Unit::Kelvin, fmt(c.T), fmt(c.P));
        choose("Solution1");
        const PhasePropertyRow row = PhaseProperties(c.T, c.P, kit::readNumber(shown("ResultSol1")),
                                                     FluidPhase::Liquid, Eq17Test::PressureTest);
        ASSERT_EQ(row.enthalpyValid, c.enthalpy);
        ASSERT_EQ(row.volumeValid, c.volume);
        ASSERT_EQ(row.enthalpyValid && row.Cpm > 0.0, c.heatCapacity);
        for (const char* cell : {"ResultH", "ResultHsp"}) EXPECT_EQ(shown(cell) == "---", !c.enthalpy) << cell;
        for (const char* cell : {"ResultCP", "ResultCPsp"}) EXPECT_EQ(shown(cell) == "---", !c.heatCapacity) << cell;
        EXPECT_EQ(shown("warning").contains("no heat capacity of the phase"), c.enthalpy && !c.heatCapacity);
        window_user::expectTextsFit(window);
        EXPECT_EQ(shown("ResultV").isEmpty(), !c.volume);
        EXPECT_EQ(shown("ResultD").isEmpty(), !c.volume);
        EXPECT_EQ(shown("DriesnerEq"), "Eq. 7-16");
        EXPECT_NE(shown("ResultTH"), "");
        EXPECT_NE(shown("ResultV_Solid"), "");
    }
}

// Far above the range of the correlation the liquidus liquid's scaled temperatures of the molar
// volume and of the enthalpy both fall below 0 K (2000 \u00B0C and 5000 or 4850.36 MPa): the volume
// taken from water at T is no volume of the brine, so the volume and density read "---" as the
// scaled temperatures do, and the warning names both in the molar volume window's words, which
// that window shows at the same T, P and x. A later solution with scaled temperatures takes the
// warning back.
TEST_F(HaliteLiquidusWindowTest, ShowsNoVolumeWhereTheScaledTemperaturesAreAtOrBelowZeroKelvin)
{
    const QString both = QStringLiteral(
        "Conditions outside the model: scaled temperatures Tmod. (Vm) and Tmod. (H) at or below 0 K");
    for (const char* P : {"5000", "4850.36"}) {
        SCOPED_TRACE(P);
        calculate("RadioButtonTP", Unit::Celsius, "2000", P);
        choose("Solution1");
        for (const char* label : {"ResultTV", "ResultV", "ResultD", "ResultTH", "ResultH", "ResultCP"})
            EXPECT_EQ(shown(label), kit::kNoValue) << label;
        EXPECT_EQ(shown("warning"), both);
        window_user::expectTextsFit(window);

        VolumeWindow volume;
        window_user::choose(volume, "Celsius");
        window_user::type(volume, "dataEntryT", "2000");
        window_user::type(volume, "dataEntryP", P);
        window_user::type(volume, "dataEntryX", shown("ResultSol1"));
        window_user::press(volume, "calculate");
        EXPECT_EQ(volume.text("ResultVb"), kit::kNoValue);
        EXPECT_EQ(volume.text("ResultDb"), kit::kNoValue);
        EXPECT_EQ(volume.text("warning"), both);
    }
    calculate("RadioButtonTP", Unit::Celsius, "500", "100");
    choose("Solution1");
    number("ResultV");
    number("ResultD");
    EXPECT_EQ(shown("warning"), "");
}

}  // namespace
