// The liquid-vapour window's frame, parameter modes, units, editing, clearing and limits texts.
#include "tests/windows/liquid_vapour/liquid_vapour_fixture.h"

#include "app/shell/start_window.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "procedures/liquid_vapour/liquid_vapour_limits.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"
#include "windows/liquid_vapour/liquid_vapour_limits.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

QString number(double value)
{
    return kit::formatNumber(value);
}

// A temperature limit as the range texts print it: rounded to the side where the window takes it.
QString celsius(const TemperatureLimit& limit)
{
    return kit::formatNumber(limit.shownCelsius);
}

// ---- Frame ----

TEST_F(LiquidVapourWindowTest, BuildsItsHundredControls)
{
    EXPECT_EQ(window.controlTable().size(), 100u);
}

TEST_F(LiquidVapourWindowTest, OpensWithoutAModeInKelvinWithEveryOutputEmpty)
{
    for (const char* radio : {"TPRadioButton", "XTliqRadioButton", "PXliqRadioButton", "XTvapRadioButton",
                              "RadioButton1", "RadioButton2", "RadioButton3", "Celsius"})
        EXPECT_FALSE(isOn(radio)) << radio;
    EXPECT_TRUE(isOn("Kelvin"));
    struct Text {
        const char* name;
        const char* text;
    };
    const Text texts[] = {
        {"Parameter1", "Temperature"}, {"Unit1", "Kelvin"},   {"Parameter2", "Pressure"},
        {"Unit2", "MPa"},              {"Unit3", "Kelvin"},   {"Unit4", "MPa"},
        {"GroupBox1", "Select Parameters "},
        {"Celsius", " \u00B0Celsius"}, {"Kelvin", " Kelvin"}, {"UnitTV", "\u00B0C"},
        {"Calculate", "calculation"},  {"LimitCalculation", "Limits"},
    };
    for (const Text& t : texts) EXPECT_EQ(shown(t.name), QString::fromUtf8(t.text)) << t.name;
    expectEmpty({"dataEntry1", "dataEntry2", "limits0", "limits", "limits1", "warning"});
    for (const char* label : kSolutionLabels) EXPECT_EQ(shown(label), "") << label;
    expectTableEmpty();
}

// The footnote and the mode note lie inside the mode group's frame but belong to the window, and
// are drawn above the group, which is built after them.
TEST_F(LiquidVapourWindowTest, KeepsTheModeNotesAboveTheModeGroup)
{
    QWidget& group = window.control("GroupBox1");
    const QObjectList& stack = group.parentWidget()->children();
    for (const char* note : {"homogen", "limits0"}) {
        QWidget& label = window.control(note);
        EXPECT_EQ(label.parentWidget(), group.parentWidget()) << note;
        EXPECT_GT(stack.indexOf(&label), stack.indexOf(&group)) << note;
    }
    const QFont font = window.control("limits0").font();
    EXPECT_EQ(font.family(), QApplication::font().family());
    EXPECT_EQ(font.pixelSize(), 10);
}

TEST_F(LiquidVapourWindowTest, TabTakesTheSecondInputBeforeTheFirst)
{
    const QStringList order = {"LimitCalculation", "RadioButton1",     "RadioButton2",  "RadioButton3",
                               "dataEntry2",       "Calculate",        "Kelvin",        "Celsius",
                               "dataEntry1",       "PXliqRadioButton", "TPRadioButton", "XTliqRadioButton",
                               "XTvapRadioButton", "Clear"};
    EXPECT_EQ(window_user::tabOrder(window, order), order);
}

TEST_F(LiquidVapourWindowTest, ReturnPressesCalculate)
{
    QTest::keyClick(&window.control<QLineEdit>("dataEntry1"), Qt::Key_Return);
    EXPECT_EQ(shown("warning"), "Error: select parameters");
}

TEST_F(LiquidVapourWindowTest, EveryActivationWritesTheSuperscriptUnits)
{
    ASSERT_TRUE(window_user::activate(window));
    EXPECT_EQ(shown("Unit6"), "cm\u00B3/mol");
    EXPECT_EQ(shown("Unit7"), "g/cm\u00B3");

    window.setText("Unit6", "cm3/mol");
    window.setText("Unit7", "g/cm3");
    ASSERT_TRUE(window_user::activateAgain(window));
    EXPECT_EQ(shown("Unit6"), "cm\u00B3/mol");
    EXPECT_EQ(shown("Unit7"), "g/cm\u00B3");
}

TEST(LiquidVapourWindowOpening, OpensFromTheStartWindowAndIsBuiltAfreshAfterAClose)
{
    Start start;
    window_user::choose(start, "LiquidVapour");
    window_user::press(start, "PushButton1");
    QPointer<LiquidVapourWindow> opened = &kit::instance<LiquidVapourWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(opened.data()));
    EXPECT_EQ(opened->text("Unit6"), "cm\u00B3/mol");
    opened->setOn("XTvapRadioButton", true);
    opened->setOn("Celsius", true);
    window_user::press(start, "PushButton1");
    EXPECT_EQ(&kit::instance<LiquidVapourWindow>(), opened.data());  // the same window, unchanged
    EXPECT_TRUE(opened->isOn("XTvapRadioButton"));

    window_user::closeWindow(*opened);
    EXPECT_TRUE(opened.isNull());
    window_user::press(start, "PushButton1");
    LiquidVapourWindow& again = kit::instance<LiquidVapourWindow>();
    EXPECT_FALSE(again.isOn("XTvapRadioButton"));
    EXPECT_TRUE(again.isOn("Kelvin"));
    EXPECT_EQ(again.text("limits0"), "");
    window_user::closeWindow(again);
}

// The longest texts of each mode: eight-digit solutions, the messages and both range texts.
TEST_F(LiquidVapourWindowTest, FitsEveryTextInItsBox)
{
    struct Run {
        const char* mode;
        Unit unit;
        const char* first;
        const char* second;
        const char* solution;
    };
    const Run runs[] = {
        {"TPRadioButton", Unit::Kelvin, "647.126", "0.101325", "RadioButton1"},
        {"TPRadioButton", Unit::Kelvin, "573.15", "7", "RadioButton1"},
        {"XTliqRadioButton", Unit::Celsius, "700", "0.099", "RadioButton1"},
        {"PXliqRadioButton", Unit::Celsius, "22.06", "0.3325705", "RadioButton1"},
        {"XTvapRadioButton", Unit::Kelvin, "650", "0.0002", "RadioButton3"},
        {"XTvapRadioButton", Unit::Kelvin, "600", "0.0002", "RadioButton1"},
        {"XTvapRadioButton", Unit::Kelvin, "670", "1.8e-5", "RadioButton1"},
        {"XTvapRadioButton", Unit::Kelvin, "1073.86", "0.34", "RadioButton1"},
        {"XTvapRadioButton", Unit::Kelvin, "600", "1.87e-5", "RadioButton1"},
        {"XTvapRadioButton", Unit::Kelvin, "660", "1e-30", "RadioButton1"},
        {"TPRadioButton", Unit::Kelvin, "573.15", "15", "RadioButton1"},
        {"XTliqRadioButton", Unit::Kelvin, "600", "0.2", "RadioButton1"},
        {"PXliqRadioButton", Unit::Kelvin, "500", "0.1", "RadioButton1"},
        {"PXliqRadioButton", Unit::Kelvin, "-1", "0.1", "RadioButton1"},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(std::string(run.mode) + " " + run.first + " " + run.second);
        calculate(run.mode, run.unit, run.first, run.second);
        press("LimitCalculation");
        choose(run.solution);
        window_user::expectTextsFit(window);
    }
}

// ---- Parameter modes ----

struct ModeCase {
    const char* radio;
    Unit unit;
    const char* note;
    const char* parameter1;
    const char* unit1;
    const char* parameter2;
    const char* unit2;
    const char* unit3;
};
const char* const kTemperatureNote = "Note: maximum x(NaCl) is 1 and T is 1000 \u00B0C. Extrapolation possibilities";
const ModeCase kModes[] = {
    {"TPRadioButton", Unit::Kelvin, "Note: maximum T is 1000 \u00B0C and P is 216.167 MPa. Extrapolation possibilities",
     "Temperature", "Kelvin", "Pressure", "MPa", "Kelvin"},
    {"TPRadioButton", Unit::Celsius,
     "Note: maximum T is 1000 \u00B0C and P is 216.167 MPa. Extrapolation possibilities", "Temperature",
     "\u00B0Celsius", "Pressure", "MPa", "\u00B0Celsius"},
    {"XTliqRadioButton", Unit::Kelvin, kTemperatureNote, "Temperature", "Kelvin", "x(NaCl) liquid", "", "Kelvin"},
    {"XTliqRadioButton", Unit::Celsius, kTemperatureNote, "Temperature", "\u00B0Celsius", "x(NaCl) liquid", "",
     "\u00B0Celsius"},
    {"PXliqRadioButton", Unit::Kelvin, "Note: maximum x(NaCl) is 1 and P is 216.167 MPa. Extrapolation possibilities",
     "Pressure", "MPa", "x(NaCl) liquid", "", "Kelvin"},
    {"PXliqRadioButton", Unit::Celsius,
     "Note: maximum x(NaCl) is 1 and P is 216.167 MPa. Extrapolation possibilities", "Pressure", "MPa",
     "x(NaCl) liquid", "", "\u00B0Celsius"},
    {"XTvapRadioButton", Unit::Kelvin, kTemperatureNote, "Temperature", "Kelvin", "x(NaCl) vapour", "", "Kelvin"},
    {"XTvapRadioButton", Unit::Celsius, kTemperatureNote, "Temperature", "\u00B0Celsius", "x(NaCl) vapour", "",
     "\u00B0Celsius"},
};

// The unit is chosen before the mode, while no mode labels the first input.
TEST_F(LiquidVapourWindowTest, EachModeWritesItsNoteAndCaptionsInTheUnitThatIsOn)
{
    for (const ModeCase& mode : kModes) {
        SCOPED_TRACE(std::string(mode.radio) + (mode.unit == Unit::Celsius ? " in Celsius" : " in Kelvin"));
        LiquidVapourWindow fresh;
        fresh.setOn(mode.unit == Unit::Celsius ? "Celsius" : "Kelvin", true);
        EXPECT_EQ(fresh.text("Unit1"), "Kelvin");
        fresh.setOn(mode.radio, true);
        EXPECT_EQ(fresh.text("limits0"), QString::fromUtf8(mode.note));
        EXPECT_EQ(fresh.text("Parameter1"), QString::fromUtf8(mode.parameter1));
        EXPECT_EQ(fresh.text("Unit1"), QString::fromUtf8(mode.unit1));
        EXPECT_EQ(fresh.text("Parameter2"), QString::fromUtf8(mode.parameter2));
        EXPECT_EQ(fresh.text("Unit2"), QString::fromUtf8(mode.unit2));
        EXPECT_EQ(fresh.text("Unit3"), QString::fromUtf8(mode.unit3));
    }
}

// With empty inputs no text-change handler runs: the mode empties the outputs itself.
TEST_F(LiquidVapourWindowTest, AModeChangeEmptiesInputsAndEveryOutputAlsoWithEmptyInputs)
{
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "inputs typed" : "inputs empty");
        calculate("TPRadioButton", Unit::Kelvin, "573.15", "7");
        press("LimitCalculation");
        choose("RadioButton1");
        expectTableFilled();
        if (!typed) {  // the outputs stay while the inputs are emptied from code without their handlers
            window.control<QLineEdit>("dataEntry1").blockSignals(true);
            window.control<QLineEdit>("dataEntry2").blockSignals(true);
            window.setText("dataEntry1", QString());
            window.setText("dataEntry2", QString());
            window.control<QLineEdit>("dataEntry1").blockSignals(false);
            window.control<QLineEdit>("dataEntry2").blockSignals(false);
        }
        choose("XTvapRadioButton");
        expectEmpty({"dataEntry1", "dataEntry2", "limits", "limits1", "warning"});
        for (const char* label : kSolutionLabels) EXPECT_EQ(shown(label), "") << label;
        for (const char* radio : kSolutionRadios) EXPECT_FALSE(isOn(radio)) << radio;
        expectTableEmpty();
        EXPECT_EQ(shown("limits0"), QString::fromUtf8(kTemperatureNote));
        choose("TPRadioButton");
    }
}

// ---- Editing, clearing and units ----

// What an action empties, from a window that shows everything: the solution list with solution 1
// chosen, its table, both range texts and a message.
struct ClearingCase {
    const char* name;
    void (*act)(LiquidVapourWindowTest&);
    bool inputsEmptied;
    bool outputsEmptied;
    const char* unit1;
};

class LiquidVapourClearing : public LiquidVapourWindowTest, public testing::WithParamInterface<ClearingCase> {};

const ClearingCase kClearing[] = {
    {"a keystroke in the first input", [](LiquidVapourWindowTest& t) { t.keystroke("dataEntry1", Qt::Key_5); },
     false, true, "\u00B0Celsius"},
    {"a keystroke in the second input", [](LiquidVapourWindowTest& t) { t.keystroke("dataEntry2", Qt::Key_0); },
     false, true, "\u00B0Celsius"},
    {"clear all", [](LiquidVapourWindowTest& t) { t.press("Clear"); }, true, true, "Kelvin"},
    {"the unit switched back to kelvin", [](LiquidVapourWindowTest& t) { t.choose("Kelvin"); }, false, true,
     "Kelvin"},
    {"Limits", [](LiquidVapourWindowTest& t) { t.press("LimitCalculation"); }, false, false, "\u00B0Celsius"},
};

TEST_P(LiquidVapourClearing, EmptiesWhatNoLongerHolds)
{
    const ClearingCase& c = GetParam();
    calculate("TPRadioButton", Unit::Celsius, "300", "7");
    press("LimitCalculation");
    choose("RadioButton1");
    ASSERT_EQ(shown("ResultT"), "300");
    ASSERT_NE(shown("limits1"), "");
    ASSERT_EQ(shown("warning"), "Select a solution --->");

    c.act(*this);
    EXPECT_TRUE(isOn("TPRadioButton"));
    EXPECT_EQ(shown("limits0"),
              "Note: maximum T is 1000 \u00B0C and P is 216.167 MPa. Extrapolation possibilities");
    EXPECT_EQ(shown("Unit1"), QString::fromUtf8(c.unit1));
    EXPECT_EQ(shown("Unit3"), QString::fromUtf8(c.unit1));
    EXPECT_EQ(shown("dataEntry2") == "", c.inputsEmptied);
    if (c.outputsEmptied) {
        expectEmpty({"limits", "limits1", "warning"});
        for (const char* label : kSolutionLabels) EXPECT_EQ(shown(label), "") << label;
        for (const char* radio : kSolutionRadios) EXPECT_FALSE(isOn(radio)) << radio;
        expectTableEmpty();
    } else {
        EXPECT_NE(shown("limits1"), "");
        EXPECT_EQ(shown("ResultSol1"), "0.10304996");
        EXPECT_TRUE(isOn("RadioButton1"));
        expectTableFilled();
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, LiquidVapourClearing, testing::ValuesIn(kClearing),
                         [](const testing::TestParamInfo<ClearingCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

TEST_F(LiquidVapourWindowTest, ClearAllKeepsThePressureModesUnitAndAWindowWithoutAMode)
{
    choose("Celsius");
    press("Clear");  // no mode yet: only the unit returns
    EXPECT_TRUE(isOn("Kelvin"));
    EXPECT_FALSE(isOn("Celsius"));
    EXPECT_EQ(shown("Unit3"), "Kelvin");
    for (const char* radio : {"TPRadioButton", "XTliqRadioButton", "PXliqRadioButton", "XTvapRadioButton"})
        EXPECT_FALSE(isOn(radio)) << radio;

    calculate("PXliqRadioButton", Unit::Celsius, "7", "0.10304996");
    choose("RadioButton1");
    ASSERT_NE(shown("ResultT"), "");
    press("Clear");
    EXPECT_EQ(shown("Unit1"), "MPa");
    EXPECT_EQ(shown("Unit3"), "Kelvin");
    EXPECT_TRUE(isOn("PXliqRadioButton"));
    expectEmpty({"dataEntry1", "dataEntry2", "warning"});
    expectTableEmpty();
}

// The bubble temperature of the pressure mode stays in kelvin in the list and is shown again in the
// new unit; the list, message and table stay.
TEST_F(LiquidVapourWindowTest, AUnitSwitchShowsTheBubbleTemperatureAgainInThePressureMode)
{
    choose("PXliqRadioButton");
    type("dataEntry1", "7");
    type("dataEntry2", "0.10304996");
    listSolution("ResultSol1", "573.15");
    listSolution("ResultUnit1", "K");
    listSolution("warning", "Select solution 1 --->");
    choose("RadioButton1");
    ASSERT_EQ(shown("ResultT"), "573.15");
    const QString liquidVolume = shown("Result6a");

    choose("Celsius");
    EXPECT_EQ(shown("ResultT"), "300");
    EXPECT_EQ(shown("Unit3"), "\u00B0Celsius");
    EXPECT_EQ(shown("Unit1"), "MPa");
    EXPECT_EQ(shown("ResultSol1"), "573.15");
    EXPECT_EQ(shown("warning"), "Select solution 1 --->");
    EXPECT_EQ(shown("Result6a"), liquidVolume);
    choose("Kelvin");
    EXPECT_EQ(shown("ResultT"), "573.15");

    // Without a number in the list, or with solution 1 not chosen, only the unit label changes.
    listSolution("ResultSol1", "---");
    choose("Celsius");
    EXPECT_EQ(shown("ResultT"), "573.15");
    EXPECT_EQ(shown("Unit3"), "\u00B0Celsius");
    listSolution("ResultSol1", "573.15");
    window.setOn("RadioButton1", false);
    choose("Kelvin");
    EXPECT_EQ(shown("ResultT"), "573.15");
    EXPECT_EQ(shown("Unit3"), "Kelvin");
    EXPECT_EQ(shown("ResultSol1"), "573.15");
}

// ---- Limits ----

const TypedInput kWarnings[] = {
    {"TPRadioButton", Unit::Kelvin, "", "7", "Warning: put a number for temperature and pressure"},
    {"TPRadioButton", Unit::Kelvin, "573.15", "abc", "Warning: put a number for temperature and pressure"},
    {"TPRadioButton", Unit::Celsius, "0", "7", "Warning: put a number for temperature and pressure"},
    {"XTliqRadioButton", Unit::Kelvin, "-5", "0.1", "Warning: put a number for temperature and x(liq)"},
    {"XTliqRadioButton", Unit::Celsius, "-5", "0.1", "Warning: put a number for temperature and x(liq)"},
    {"XTvapRadioButton", Unit::Kelvin, "600", "0", "Warning: put a number for temperature and x(vap)"},
    {"XTvapRadioButton", Unit::Kelvin, "600", "0,001", "Warning: put a number for temperature and x(vap)"},
    {"PXliqRadioButton", Unit::Kelvin, "0", "0.1", "Warning: put a number for pressure and x(liq)"},
    {"PXliqRadioButton", Unit::Celsius, "10", "-0.1", "Warning: put a number for pressure and x(liq)"},
};

// The first range label takes the warning; the second keeps the text of an earlier press.
TEST_F(LiquidVapourWindowTest, LimitsWarnForNumbersThatAreNotAboveZeroAsTyped)
{
    press("LimitCalculation");  // no mode: nothing happens
    expectEmpty({"limits", "limits1"});
    for (const TypedInput& c : kWarnings) {
        SCOPED_TRACE(std::string(c.mode) + " \"" + c.first + "\", \"" + c.second + "\"");
        limits(c.mode, c.unit, "600", "0.01");
        const QString earlier = shown("limits1");
        ASSERT_NE(earlier, "");
        window.setText("dataEntry1", QString::fromUtf8(c.first));
        window.setText("dataEntry2", QString::fromUtf8(c.second));
        window.setText("limits1", earlier);  // as left by the press before the edit
        press("LimitCalculation");
        EXPECT_EQ(shown("limits"), QString::fromUtf8(c.message));
        EXPECT_EQ(shown("limits1"), earlier);
    }
}

// Each band of the texts at its edges; the embedded numbers come from their model functions.
struct LimitsCase {
    const char* mode;
    Unit unit;
    std::string first;
    std::string second;
    QString limits;
    QString limits1;
};

std::vector<LimitsCase> temperaturePressureCases()
{
    const auto slvAbove = [](double P) {  // the two intersections with the SLV curve
        return QStringLiteral("Intersection with SLV curve at ") + celsius(isobarTemperatures(P).slvHigh) +
               QStringLiteral(" \u00B0C and ") + celsius(isobarTemperatures(P).slvLow) + QStringLiteral(" \u00B0C. ");
    };
    const auto boilingNaCl = [](double P) {
        return QStringLiteral(" Maximum temperature is ") + celsius(isobarTemperatures(P).maximum) +
               QStringLiteral(" \u00B0C (LV curve pure NaCl).");
    };
    return {
        // The critical curve reaches 230 MPa at 1047.802 °C and ends at 459.04866 MPa, 2000 °C; from
        // 1756.1204 °C on the limb gives a liquid richer than pure NaCl at 230 MPa.
        {"TPRadioButton", Unit::Kelvin, "573.15", "230",
         QStringLiteral("At selected T: pressure cannot exceed 8.583863 MPa (LV curve pure H2O), minimum pressure is ") +
             number(SLV_Pressure(573.15)) + QStringLiteral(" MPa (SLV curve)."),
         QStringLiteral("At selected P: minimum temperature is 1047.802 \u00B0C, except above 1756.1204 \u00B0C. ")},
        {"TPRadioButton", Unit::Kelvin, "573.15", "459.05",
         QStringLiteral("At selected T: pressure cannot exceed 8.583863 MPa (LV curve pure H2O), minimum pressure is ") +
             number(SLV_Pressure(573.15)) + QStringLiteral(" MPa (SLV curve)."),
         QStringLiteral("At selected P: minimum temperature is > 2000 \u00B0C. ")},
        {"TPRadioButton", Unit::Celsius, "300", "18",
         QStringLiteral("At selected T: pressure cannot exceed 8.583863 MPa (LV curve pure H2O), minimum pressure is ") +
             number(SLV_Pressure(573.15)) + QStringLiteral(" MPa (SLV curve)."),
         // Where the boiling pressure of water of the equation of state reaches 18 MPa, 0.045 K above
         // the auxiliary boiling curve.
         QStringLiteral("At selected P: minimum temperature is 357.03751 \u00B0C. ") + slvAbove(18.0)},
        {"TPRadioButton", Unit::Kelvin, "647.126", "0.101325",
         QStringLiteral("At selected T: pressure cannot exceed 22.054915 MPa (critical point), minimum pressure is ") +
             number(SLV_Pressure(647.126)) + QStringLiteral(" MPa (SLV curve). x(NaCl) critical point is 0"),
         QStringLiteral("At selected P: minimum temperature is 100.00031 \u00B0C. ") + slvAbove(0.101325) +
             boilingNaCl(0.101325)},
        {"TPRadioButton", Unit::Kelvin, "1073.85", "5e-05",
         QStringLiteral("At selected T: pressure cannot exceed ") + number(Critical_Pressure(1073.85)) +
             QStringLiteral(" MPa (critical point), minimum pressure is 5e-5 MPa (SLV curve). x(NaCl) critical "
                            "point is ") +
             number(Critical_Composition(1073.85)),
         // Below the triple-point pressure of water the limb reaches P only from the high crossing
         // of the SLV curve, here its end at the triple point of NaCl, whose SLV pressure is a
         // little above 5e-5 MPa and prints as 5e-5.
         QStringLiteral("At selected P: minimum temperature is 800.7 \u00B0C. Intersection with SLV curve at 800.7 "
                        "\u00B0C ")},
        {"TPRadioButton", Unit::Kelvin, "1073.86", "0.000464",
         QStringLiteral("At selected T: pressure cannot exceed ") + number(Critical_Pressure(1073.86)) +
             QStringLiteral(" MPa (critical point), minimum pressure is ") +
             number(PressureT_pureNaCl(NaClCurve::Boiling, 1073.86)) +
             QStringLiteral(" MPa (LV curve pure NaCl). Critical point x(NaCl) is ") +
             number(Critical_Composition(1073.86)),
         QStringLiteral("At selected P: minimum temperature is ") + celsius(isobarTemperatures(0.000464).slvHigh) +
             QStringLiteral(" \u00B0C. Intersection with SLV curve at ") +
             celsius(isobarTemperatures(0.000464).slvHigh) + QStringLiteral(" \u00B0C ") +
             boilingNaCl(0.000464)},
        {"TPRadioButton", Unit::Kelvin, "600", "0.0004",
         QStringLiteral("At selected T: pressure cannot exceed ") + number(waterBoilingPressure(600.0)) +
             QStringLiteral(" MPa (LV curve pure H2O), minimum pressure is ") + number(SLV_Pressure(600.0)) +
             QStringLiteral(" MPa (SLV curve)."),
         QStringLiteral("At selected P: minimum temperature is ") + celsius(isobarTemperatures(0.0004).slvHigh) +
             QStringLiteral(" \u00B0C. Intersection with SLV curve at ") +
             celsius(isobarTemperatures(0.0004).slvHigh) + QStringLiteral(" \u00B0C ") +
             boilingNaCl(0.0004)},
        {"TPRadioButton", Unit::Kelvin, "600", "39.014744434",
         QStringLiteral("At selected T: pressure cannot exceed ") + number(waterBoilingPressure(600.0)) +
             QStringLiteral(" MPa (LV curve pure H2O), minimum pressure is ") + number(SLV_Pressure(600.0)) +
             QStringLiteral(" MPa (SLV curve)."),
         QStringLiteral("At selected P: minimum temperature is ") +
             celsius(isobarTemperatures(39.014744434).minimum) +
             QStringLiteral(" \u00B0C. ")},
    };
}

std::vector<LimitsCase> temperatureLiquidCases()
{
    const QString at600 = QStringLiteral("At selected T: composition liquid can vary between 0 and ") +
                          number(SLV_Comp(FluidPhase::Liquid, 600.0)) +
                          QStringLiteral(" , corresponding to pressure limits ") + number(SLV_Pressure(600.0)) +
                          QStringLiteral(" to ") + number(waterBoilingPressure(600.0)) + QStringLiteral(" MPa");
    const QString at1100 = QStringLiteral("At selected T: composition liquid can vary between ") +
                           number(Critical_Composition(1100.0)) +
                           QStringLiteral(" and 1 , corresponding to pressure limits ") +
                           number(Critical_Pressure(1100.0)) + QStringLiteral(" to ") +
                           number(PressureT_pureNaCl(NaClCurve::Boiling, 1100.0)) + QStringLiteral(" MPa");
    // With the window's own check of a typed composition.
    const auto liquidus = [](double x) { return celsius(liquidTemperatures(x, standsForPrinted).minimum); };
    const auto critical = [](double x) { return celsius(liquidTemperatures(x, standsForPrinted).maximum); };
    // A liquid that prints as the SLV liquid below the peritectic point has no bubble point between
    // that stretch and the peritectic point.
    const auto peritecticGap = [](double x) {
        const LiquidTemperatures t = liquidTemperatures(x, standsForPrinted);
        return QStringLiteral("; no bubble point between ") + celsius(t.gapFrom) + QStringLiteral(" and ") +
               celsius(t.gapTo) + QStringLiteral(" \u00B0C");
    };
    return {
        {"XTliqRadioButton", Unit::Kelvin, "600", "0.0989956", at600,
         QStringLiteral("At selected x: maximum temperature is ") + critical(0.0989956) +
             QStringLiteral(" \u00B0C. Minimum temperature is defined by the liquidus (") + liquidus(0.0989956) +
             QStringLiteral(" \u00B0C at SLV") + peritecticGap(0.0989956) + QStringLiteral(")")},
        // Below the peritectic point only the SLV liquid; a poorer liquid from the peritectic point.
        {"XTliqRadioButton", Unit::Kelvin, "273.2", "0.05",
         QStringLiteral("At selected T: composition liquid can only be ") +
             number(SLV_Comp(FluidPhase::Liquid, 273.2)) + QStringLiteral(" (SLV liquid), corresponding to pressure ") +
             number(SLV_Pressure(273.2)) + QStringLiteral(" MPa"),
         QStringLiteral("At selected x: maximum temperature is ") + critical(0.05) +
             QStringLiteral(" \u00B0C. Minimum temperature is 0.1 \u00B0C (peritectic point)")},
        {"XTliqRadioButton", Unit::Kelvin, "600", "0.099", at600,
         QStringLiteral("At selected x: maximum temperature is ") + critical(0.099) +
             QStringLiteral(" \u00B0C. Minimum temperature is defined by the liquidus (") + liquidus(0.099) +
             QStringLiteral(" \u00B0C at SLV)")},
        {"XTliqRadioButton", Unit::Kelvin, "700", "0.2",
         QStringLiteral("At selected T: composition liquid can vary between ") +
             number(SLV_Comp(FluidPhase::Liquid, 700.0)) + QStringLiteral(" and ") +
             number(Critical_Composition(700.0)) + QStringLiteral(" , corresponding to pressure limits ") +
             number(SLV_Pressure(700.0)) + QStringLiteral(" to ") + number(Critical_Pressure(700.0)) +
             QStringLiteral(" MPa"),
         QStringLiteral("At selected x: maximum temperature is ") + critical(0.2) +
             QStringLiteral(" \u00B0C. Minimum temperature is defined by the liquidus (") + liquidus(0.2) +
             QStringLiteral(" \u00B0C at SLV)")},
        // The critical-temperature search fails at 0.3325705: the end of the curve, 2000 °C.
        {"XTliqRadioButton", Unit::Celsius, "826.85", "0.3325705", at1100,
         QStringLiteral("At selected x: maximum temperature is 2000 \u00B0C. Minimum temperature is defined by the "
                        "liquidus (") +
             liquidus(0.3325705) + QStringLiteral(" \u00B0C at SLV)")},
        {"XTliqRadioButton", Unit::Kelvin, "1100", "0.3325706", at1100,
         QStringLiteral("At selected x: maximum temperature exceeds limits of model. Minimum temperature is defined "
                        "by the liquidus (") +
             liquidus(0.3325706) + QStringLiteral(" \u02DAC at SLV)")},
        // Pure liquid NaCl boils from its triple point on.
        {"XTliqRadioButton", Unit::Kelvin, "1100", "1", at1100,
         QStringLiteral("At selected x: maximum temperature exceeds limits of model. Minimum temperature is defined "
                        "by the liquidus (800.7 \u02DAC at SLV)")},
    };
}

// The temperatures of a vapour with the window's own check of a typed composition.
VapourTemperatures vapourLimits(double x)
{
    return vapourTemperatures(x, standsForPrinted, nearestShown);
}

// The compositions of a vapour at T with the window's own check of a typed composition.
VapourCompositions vapourRange(double T)
{
    return vapourCompositions(T, standsForPrinted, nearestShown);
}

std::vector<LimitsCase> temperatureVapourCases()
{
    // Below the critical point of water the richest vapour lies between the SLV and the boiling
    // pressure.
    const QString at600 = QStringLiteral("At selected T: composition vapour can vary between 0 and ") +
                          number(vapourRange(600.0).upper.shown) +
                          QStringLiteral(" , corresponding to pressure limits ") + number(SLV_Pressure(600.0)) +
                          QStringLiteral(" to ") + number(waterBoilingPressure(600.0)) + QStringLiteral(" MPa");
    const auto minimum = [](const QString& T) {
        return QStringLiteral("At selected x: minimum temperature is ") + T + QStringLiteral(" \u00B0C");
    };
    // The highest temperature with a dew point (checked against the limb in the procedures' tests);
    // a vapour whose own dew curve ends below the stretch near the critical pressure that reaches
    // it has no dew point in between.
    const auto maximum = [](double x) {
        const VapourTemperatures T = vapourLimits(x);
        QString text = QStringLiteral(", maximum temperature = ") + celsius(T.maximum) + QStringLiteral(" \u00B0C");
        if (T.hasHighGap)
            text += QStringLiteral(" (no dew point between ") + celsius(T.highGapFrom) + QStringLiteral(" and ") +
                    celsius(T.highGapTo) + QStringLiteral(" \u00B0C)");
        return text;
    };
    const auto window = [](double x) {
        return QStringLiteral(" . SV-temperature window between ") + celsius(vapourLimits(x).svLow) +
               QStringLiteral(" and ") + celsius(vapourLimits(x).svHigh) +
               QStringLiteral(" \u00B0C");
    };
    const double xSv = 1.76283139307e-5, xSvTop = 2.818926860174e-4;
    // At the triple point of NaCl the SLV vapour is NaCl, the vapour limb turns at a poorer one; the
    // richest composition printed is the last below 1 that the window takes.
    const auto middle = [](double T) {
        const VapourCompositions range = vapourRange(T);
        return QStringLiteral("At selected T: composition vapour can vary between ") + number(range.lower.shown) +
               QStringLiteral(" and ") + number(range.upper.shown) +
               QStringLiteral(" , corresponding to pressure limits ") + number(SLV_Pressure(T)) +
               QStringLiteral(" to ") + number(Critical_Pressure(T)) + QStringLiteral(" MPa");
    };
    const QString dilute =
        minimum(celsius(vapourLimits(0.0001).minimum)) + maximum(0.0001) + window(0.0001);
    // Above the triple point of NaCl the poorest vapour is the turn of the limb (within 1e-3 of the
    // tabulated dew-curve maximum).
    const std::vector<VapourLimbPoint> turns = vapourLimbTurns(1073.86);
    const double xd = turns.size() == 3 ? turns[1].x : 0.0;
    const double xc = Critical_Composition(1073.86);
    return {
        // The poorest vapours have dew points from the triple point of water on; near 1e-24 they
        // lose them for half a kelvin.
        {"XTvapRadioButton", Unit::Kelvin, "600", "1e-25", at600,
         QStringLiteral("At selected x: minimum temperature is 0.01 \u00B0C") +
             maximum(1e-25)},
        {"XTvapRadioButton", Unit::Kelvin, "600", "1e-24", at600,
         QStringLiteral("At selected x: minimum temperature is 0.01 \u00B0C (no dew point between ") +
             celsius(vapourLimits(1e-24).lowGapFrom) + QStringLiteral(" and ") +
             celsius(vapourLimits(1e-24).lowGapTo) + QStringLiteral(" \u00B0C)") +
             maximum(1e-24)},
        // Just below the SV band the first SLV temperature lies above the end of the isopleth.
        {"XTvapRadioButton", Unit::Kelvin, "600", "1.7628e-05", at600,
         minimum(celsius(vapourLimits(1.7628e-05).minimum)) + maximum(1.7628e-05)},
        {"XTvapRadioButton", Unit::Kelvin, "600", "1.76283139307e-05", at600,
         minimum(celsius(vapourLimits(xSv).minimum)) + maximum(xSv) + window(xSv)},
        // In the SV band the dew points reach past the highest SLV temperature, up to the tabulated
        // maximum of the dew curve from 1.87e-5 on.
        {"XTvapRadioButton", Unit::Kelvin, "600", "1.87e-5", at600,
         minimum(celsius(vapourLimits(1.87e-5).minimum)) + maximum(1.87e-5) + window(1.87e-5)},
        {"XTvapRadioButton", Unit::Kelvin, "600", "0.000187", at600,
         minimum(celsius(vapourLimits(0.000187).minimum)) +
             maximum(0.000187) + window(0.000187)},
        // Richer vapours reach the critical temperature before the low end of their isopleth.
        {"XTvapRadioButton", Unit::Kelvin, "600", "2.818926860174e-4", at600,
         minimum(celsius(vapourLimits(xSvTop).minimum)) +
             maximum(xSvTop) + window(xSvTop)},
        {"XTvapRadioButton", Unit::Kelvin, "600", "2.82e-4", at600,
         minimum(celsius(vapourLimits(2.82e-4).minimum)) +
             maximum(2.82e-4)},
        {"XTvapRadioButton", Unit::Kelvin, "600", "0.00033", at600,
         minimum(celsius(vapourLimits(0.00033).minimum)) + maximum(0.00033)},
        {"XTvapRadioButton", Unit::Kelvin, "647.126", "0.0001", middle(647.126), dilute},
        {"XTvapRadioButton", Unit::Kelvin, "1073.85", "0.0001", middle(1073.85), dilute},
        // Beyond the end of the critical curve the vapour has dew points from its highest SLV
        // temperature up to near the top of the vapour limb; pure NaCl is no vapour of the mixture.
        {"XTvapRadioButton", Unit::Kelvin, "1073.86", "0.34",
         QStringLiteral("At selected T: composition vapour can vary between ") + number(std::min(xc, xd)) +
             QStringLiteral(" and 1 "),
         QStringLiteral("At selected x: maximum temperature = ") + celsius(vapourLimits(0.34).maximum) +
             QStringLiteral(" \u00B0C. Minimum temperature is defined by the vapourus (") +
             celsius(vapourLimits(0.34).minimum) + QStringLiteral(" \u00B0C at SLV)")},
        {"XTvapRadioButton", Unit::Kelvin, "600", "1", at600,
         QStringLiteral("At selected x: composition must be below 1")},
        // Above the top of the vapour limb no vapour has a dew point.
        {"XTvapRadioButton", Unit::Celsius, "1495", "0.0001",
         QStringLiteral("At selected T: no vapour has a dew point at this temperature"), dilute},
    };
}

std::vector<LimitsCase> pressureLiquidCases()
{
    const double Pend = Critical_Pressure(2273.15);
    // The pressures of x = 0.1: from its SLV pressure (0.0022840066), where the SLV liquid at P prints
    // as 0.1 down to 0.0022840054, to its critical pressure.
    const QString x01 =
        QStringLiteral("At selected x: pressure must vary between the limits 0.0022840054 and 122.88619 MPa");
    const QString noLiquid = QStringLiteral("At selected P: no liquid has a bubble point at this pressure");
    return {
        // At the critical pressure of water the dilute liquids from no NaCl (the critical pressure of
        // water, typed as printed, stands for that of the most dilute liquids), up to the SLV liquid at
        // the lower SLV temperature, and the liquids from that of the upper one to that of the end
        // temperature of the model; just above it from the critical liquid at P.
        {"PXliqRadioButton", Unit::Kelvin, "22.054915", "0.1", x01,
         QStringLiteral("At selected P: x(NaCl) must vary between the limits 0 and 0.24032407 or 0.77001038 and "
                        "0.99588")},
        {"PXliqRadioButton", Unit::Celsius, "22.06", "0.1", x01,
         QStringLiteral("At selected P: x(NaCl) must vary between the limits 1.7284007e-6 and 0.24035421 or "
                        "0.76995237 and 0.99587997")},
        // At 0.3325705 the search for the critical temperature fails: the end of the curve. At its
        // pressure the liquids from the critical one to that of the end temperature of the model.
        {"PXliqRadioButton", Unit::Kelvin, number(Pend).toStdString(), "0.3325705",
         QStringLiteral("At selected x: pressure must vary between the limits ") +
             number(SLV_Pressure(SLV_TemperatureX(FluidPhase::Liquid, 0.3325705)[0])) + QStringLiteral(" and ") +
             number(Pend) + QStringLiteral(" MPa"),
         QStringLiteral("At selected P: x(NaCl) must vary between the limits 0.33257045 and 0.33335277")},
        // Beyond the end of the critical curve the bubble-point curve ends at the model's end
        // temperature; close to pure NaCl it leaves it and comes back. Above the end of the critical
        // curve no liquid has a bubble point.
        {"PXliqRadioButton", Unit::Kelvin, "460", "0.34",
         QStringLiteral("At selected x: pressure must vary between the limits ") +
             number(SLV_Pressure(SLV_TemperatureX(FluidPhase::Liquid, 0.34)[0])) + QStringLiteral(" and ") +
             number(bubblePressureRange(0.34).hi) + QStringLiteral(" MPa"),
         noLiquid},
        // The SLV liquid at P prints as 0.9999999 from 5.959775e-5 MPa on, below its SLV pressure
        // (6.0099962e-5).
        {"PXliqRadioButton", Unit::Kelvin, "460", "0.9999999",
         QStringLiteral("At selected x: pressure must vary between the limits 5.959775e-5 and ") +
             number(bubblePressureGap(0.9999999).lo) + QStringLiteral(" MPa or ") +
             number(bubblePressureGap(0.9999999).hi) + QStringLiteral(" and ") +
             number(bubblePressureRange(0.9999999).hi) + QStringLiteral(" MPa"),
         noLiquid},
        {"PXliqRadioButton", Unit::Kelvin, "460", "1",
         QStringLiteral("At selected x: pressure must vary between the limits 5e-5 and ") +
             number(PressureT_pureNaCl(NaClCurve::Boiling, 2273.15)) + QStringLiteral(" MPa"),
         noLiquid},
    };
}

TEST_F(LiquidVapourWindowTest, LimitsGiveTheRangesOfEachBand)
{
    // The branches that the vapour rows above take.
    ASSERT_GT(SLV_TemperatureX(FluidPhase::Vapour, 1.7628e-05)[0], Dew_maximumT(1.7628e-05));
    ASSERT_GT(Dew_minimumT(2.818926860174e-4), criticalTemperatureOf(2.818926860174e-4));
    ASSERT_GT(SLV_TemperatureX(FluidPhase::Vapour, 0.00033)[2], criticalTemperatureOf(0.00033));
    std::vector<LimitsCase> cases = temperaturePressureCases();
    for (auto more : {temperatureLiquidCases(), temperatureVapourCases(), pressureLiquidCases()})
        cases.insert(cases.end(), more.begin(), more.end());
    for (const LimitsCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.unit == Unit::Celsius ? " Celsius " : " Kelvin ") + c.first + ", " +
                     c.second);
        limits(c.mode, c.unit, QString::fromStdString(c.first), QString::fromStdString(c.second));
        EXPECT_EQ(shown("limits").toStdString(), c.limits.toStdString());
        EXPECT_EQ(shown("limits1").toStdString(), c.limits1.toStdString());
    }
}

}  // namespace
