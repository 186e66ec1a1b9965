/*
 * Tests of the SLV curve window, driven as a user would drive it: each step names a control
 * (`choose`, `press`, `type`) and each check reads back what a control shows or whether it is on.
 * Every `TEST_F` gets a fresh window, with the four kept globals zeroed before and after it. The
 * opening test builds its window from the start window instead, so it zeroes the globals it
 * touched itself. `fillResults` writes output texts directly, so a test can see exactly which of
 * them a later step empties.
 */
#include "tests/windows/slv_curve/slv_window_fixture.h"

#include "app/shell/start_window.h"

#include <QPointer>

#include <string>

namespace {

using namespace slv_test;

// ---- Frame ----

TEST_F(SlvWindowTest, HasItsHundredControlsOfEachKind)
{
    // Only named widgets count. The casts are separate `if`s, so a widget that is two of these
    // kinds would count in both totals.
    int labels = 0, rectangles = 0, radios = 0, buttons = 0, groups = 0, fields = 0;
    for (QObject* child : window.findChildren<QWidget*>()) {
        // Unnamed widgets and the widgets Qt builds internally with a "qt_" name are layout
        // helpers, not controls of the window.
        if (child->objectName().isEmpty() || child->objectName().startsWith("qt_")) continue;
        if (qobject_cast<QLabel*>(child)) ++labels;
        if (qobject_cast<kit::Rectangle*>(child)) ++rectangles;
        if (qobject_cast<QRadioButton*>(child)) ++radios;
        if (qobject_cast<QPushButton*>(child)) ++buttons;
        if (qobject_cast<QGroupBox*>(child)) ++groups;
        if (qobject_cast<QLineEdit*>(child)) ++fields;
    }
    // The six counts add up to the hundred of the test's name: 72 + 12 + 9 + 3 + 3 + 1 = 100.
    EXPECT_EQ(labels, 72);
    EXPECT_EQ(rectangles, 12);
    EXPECT_EQ(radios, 9);
    EXPECT_EQ(buttons, 3);
    EXPECT_EQ(groups, 3);
    EXPECT_EQ(fields, 1);
}

TEST_F(SlvWindowTest, TheFirstActivationReplacesTheStoredPlaceholders)
{
    // Before any activation the caption labels still hold their layout placeholders, and the input
    // and message labels are empty.
    const Text before[] = {{"Parameter1", "parameter"}, {"Unit1", "unit"},    {"Unit4", "Kelvin"},
                           {"Unit6", "cm3/mol"},        {"Unit7", "g/cm"},    {"Unit3", "MPa"},
                           {"limits", ""},              {"warning", ""},      {"dataEntry", ""}};
    for (const auto& t : before) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
    EXPECT_TRUE(window.isOn("TempRadioButton"));
    EXPECT_TRUE(window.isOn("Kelvin"));
    expectNoResults();

    // The first activation writes the temperature mode's captions and turns the 3 in the volume
    // and density units into a superscript, while "Kelvin" in `Unit4` stays as it was.
    activate();
    const Text after[] = {{"Parameter1", "Temperature"},  {"Unit1", "Kelvin"}, {"Unit4", "Kelvin"},
                          {"Unit6", "cm\u00B3/mol"},      {"Unit7", "g/cm\u00B3"}};
    for (const auto& t : after) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
}

TEST_F(SlvWindowTest, MessagesAreRedAndTheLimitsTextHasTheSystemFontSize)
{
    // The two message colours differ slightly and are compared exactly, so changing either palette
    // colour fails this test.
    EXPECT_EQ(window.control("warning").palette().color(QPalette::WindowText), QColor(247, 0, 9));
    const QWidget& limits = window.control("limits");
    EXPECT_EQ(limits.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The limits text follows the application font's size rather than a size fixed in the layout.
    EXPECT_EQ(limits.font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_EQ(limits.font().family(), window.control("warning").font().family());
}

TEST_F(SlvWindowTest, ReturnPressesCalculate)
{
    // The window starts in the temperature mode in Kelvin, so 867.7825 K, typed and confirmed with
    // Return alone, yields a pressure of 39.014744 MPa as the first solution.
    type("867.7825");
    QTest::keyClick(&window.control<QLineEdit>("dataEntry"), Qt::Key_Return);
    EXPECT_EQ(shown("ResultSol1"), "39.014744  MPa");
    // Return runs only the calculation; the limits text stays empty.
    EXPECT_EQ(shown("limits"), "");
}

TEST(SlvWindowOpening, OpensFromTheStartWindowAndIsBuiltAfreshAfterAClose)
{
    // This test uses no fixture, so `SetUp` does not reset the globals and the test resets them by
    // hand at its end.
    Start start;
    window_user::choose(start, "SLVcurve");
    window_user::press(start, "PushButton1");
    // A `QPointer` becomes null once the object it watches is deleted, which lets the test prove
    // that closing the window destroys it.
    QPointer<SLVWindow> opened = &kit::instance<SLVWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(opened.data()));
    EXPECT_EQ(opened->text("Parameter1"), "Temperature");
    EXPECT_EQ(opened->text("Unit1"), "Kelvin");

    opened->setText("dataEntry", "867.7825");
    window_user::press(*opened, "Calculate");
    EXPECT_EQ(opened->text("ResultSol1"), "39.014744  MPa");
    window_user::closeWindow(*opened);
    EXPECT_TRUE(opened.isNull());

    window_user::press(start, "PushButton1");
    SLVWindow& again = kit::instance<SLVWindow>();
    // The second press builds a new window: its field and solution list start empty although the
    // first window had shown a result.
    EXPECT_EQ(again.text("dataEntry"), "");
    EXPECT_EQ(again.text("ResultSol1"), "");
    // The tolerance of 5e-7 admits any kept pressure that rounds to the six shown decimals.
    EXPECT_NEAR(Globals::Pres_global, 39.014744, 5e-7);  // kept values outlive the window
    window_user::closeWindow(again);
    Globals::Temp_global = Globals::Pres_global = 0.0;
}

// ---- Parameter modes ----

struct ModeCaptions {
    const char* mode;
    Unit unit;
    const char* parameter1;
    const char* unit1;
    const char* unit4;
    const char* unit1Activated;  // after the window comes to the front again
    const char* unit4Activated;
};

// In the Celsius rows the three non-temperature modes show the unit button's degree-sign text in
// `Unit4` until the next activation, which rewrites it in the ring form. The temperature mode
// shows the ring form throughout.
const ModeCaptions kModeCaptions[] = {
    {"TempRadioButton", Unit::Kelvin, "Temperature", "Kelvin", "Kelvin", "Kelvin", "Kelvin"},
    {"TempRadioButton", Unit::Celsius, "Temperature", "\u02DA Celsius", "\u02DA Celsius", "\u02DA Celsius",
     "\u02DA Celsius"},
    {"XliqRadioButton", Unit::Kelvin, "x(NaCl) liquid", "", "Kelvin", "", "Kelvin"},
    {"XliqRadioButton", Unit::Celsius, "x(NaCl) liquid", "", " \u00B0Celsius", "", "\u02DA Celsius"},
    {"XvapRadioButton", Unit::Kelvin, "x(NaCl) vapour", "", "Kelvin", "", "Kelvin"},
    {"XvapRadioButton", Unit::Celsius, "x(NaCl) vapour", "", " \u00B0Celsius", "", "\u02DA Celsius"},
    {"PresRadioButton", Unit::Kelvin, "Pressure", "MPa", "Kelvin", "MPa", "Kelvin"},
    {"PresRadioButton", Unit::Celsius, "Pressure", "MPa", " \u00B0Celsius", "MPa", "\u02DA Celsius"},
};

TEST_F(SlvWindowTest, EachModeLabelsItsInputAndTheSolutionTemperature)
{
    for (const auto& m : kModeCaptions) {
        SCOPED_TRACE(std::string(m.mode) + (m.unit == Unit::Celsius ? ", Celsius" : ", Kelvin"));
        choose(m.unit == Unit::Celsius ? "Celsius" : "Kelvin");
        // Another mode is chosen first, so the next `choose` switches to `m.mode` rather than
        // clicking a button that is already on.
        choose(std::string(m.mode) == "TempRadioButton" ? "PresRadioButton" : "TempRadioButton");
        choose(m.mode);
        EXPECT_EQ(shown("Parameter1"), QString::fromUtf8(m.parameter1));
        EXPECT_EQ(shown("Unit1"), QString::fromUtf8(m.unit1));
        EXPECT_EQ(shown("Unit4"), QString::fromUtf8(m.unit4));
        activate();
        EXPECT_EQ(shown("Parameter1"), QString::fromUtf8(m.parameter1));
        EXPECT_EQ(shown("Unit1"), QString::fromUtf8(m.unit1Activated));
        EXPECT_EQ(shown("Unit4"), QString::fromUtf8(m.unit4Activated));
    }
}

TEST_F(SlvWindowTest, AModeChangeEmptiesTheWindowAndForgetsTheKeptSolutions)
{
    for (const char* mode : kModes) {
        for (Unit unit : {Unit::Kelvin, Unit::Celsius}) {
            SCOPED_TRACE(std::string(mode) + (unit == Unit::Celsius ? ", Celsius" : ", Kelvin"));
            // The test starts from a mode other than the one under test, then leaves input, a
            // limits text, every output and nonzero kept values behind, so that each can be seen
            // emptied by the change.
            choose(std::string(mode) == "PresRadioButton" ? "XvapRadioButton" : "PresRadioButton");
            choose(unit == Unit::Celsius ? "Celsius" : "Kelvin");
            type("0.0001");
            press("Limitations");
            fillResults();
            setKept(500.0, 600.0, 700.0, 5.0);
            choose(mode);
            EXPECT_TRUE(window.isOn(mode));
            EXPECT_TRUE(window.isOn(unit == Unit::Celsius ? "Celsius" : "Kelvin"));  // the unit stays
            for (const char* name : {"dataEntry", "warning", "limits"}) EXPECT_EQ(shown(name), "") << name;
            expectNoResults();
            // A mode change zeroes all four kept values.
            expectKept(0.0, 0.0, 0.0, 0.0);
        }
    }
}

// ---- Clear all and typing ----

struct ClearStart {
    const char* mode;
    Unit unit;
};

TEST_F(SlvWindowTest, ClearAllReturnsToTheTemperatureModeInKelvin)
{
    // The starts cover both units, the pressure and temperature modes in each, and one mode from
    // Celsius, so Clear must reset both the mode and the unit.
    const ClearStart starts[] = {{"PresRadioButton", Unit::Celsius},
                                 {"PresRadioButton", Unit::Kelvin},
                                 {"XvapRadioButton", Unit::Celsius},
                                 {"TempRadioButton", Unit::Celsius},
                                 {"TempRadioButton", Unit::Kelvin}};
    for (const auto& start : starts) {
        SCOPED_TRACE(std::string(start.mode) + (start.unit == Unit::Celsius ? ", Celsius" : ", Kelvin"));
        // Each start first runs a real calculation with 10 as input before the outputs are
        // overwritten.
        calculate(start.mode, start.unit, "10");
        press("Limitations");
        fillResults();
        setKept(500.0, 600.0, 700.0, 5.0);
        press("Clear");
        EXPECT_TRUE(window.isOn("TempRadioButton"));
        EXPECT_TRUE(window.isOn("Kelvin"));
        EXPECT_FALSE(window.isOn("Celsius"));
        for (const char* mode : {"XliqRadioButton", "XvapRadioButton", "PresRadioButton"})
            EXPECT_FALSE(window.isOn(mode)) << mode;
        // From kelvin too: the input keeps its unit.
        const Text texts[] = {{"Parameter1", "Temperature"}, {"Unit1", "Kelvin"}, {"Unit4", "Kelvin"},
                              {"dataEntry", ""},             {"warning", ""},     {"limits", ""}};
        for (const auto& t : texts) EXPECT_EQ(shown(t.label), QString::fromUtf8(t.text)) << t.label;
        expectNoResults();
        expectKept(0.0, 0.0, 0.0, 0.0);
    }
}

// One typed character empties every solution, the header and the warning. The limits text, the
// captions, the chosen mode and unit, and the kept values stay untouched.
TEST_F(SlvWindowTest, TypingEmptiesTheSolutionsButKeepsLimitsCaptionsAndKeptValues)
{
    for (const char* mode : kModes) {
        SCOPED_TRACE(mode);
        choose("Celsius");
        choose(mode);
        press("Limitations");
        fillResults();
        setKept(500.0, 600.0, 700.0, 5.0);
        const QString limits = shown("limits"), parameter1 = shown("Parameter1"), unit1 = shown("Unit1"),
                      unit4 = shown("Unit4");
        // `keyClicks` sends real key events, so the field's text-change handler runs just as it
        // does for a user typing.
        QTest::keyClicks(&window.control<QLineEdit>("dataEntry"), "1");
        expectNoResults();
        EXPECT_EQ(shown("warning"), "");
        EXPECT_EQ(shown("limits"), limits);
        EXPECT_EQ(shown("Parameter1"), parameter1);
        EXPECT_EQ(shown("Unit1"), unit1);
        EXPECT_EQ(shown("Unit4"), unit4);
        EXPECT_TRUE(window.isOn(mode));
        EXPECT_TRUE(window.isOn("Celsius"));
        expectKept(500.0, 600.0, 700.0, 5.0);

        fillResults();  // emptying the field by hand clears the same
        // The field holds only the "1" typed above, so one Backspace leaves it empty.
        QTest::keyClick(&window.control<QLineEdit>("dataEntry"), Qt::Key_Backspace);
        expectNoResults();
    }
}

// ---- Limits and activation ----

TEST_F(SlvWindowTest, LimitsShowsTheRangeOfTheModeInEitherUnitUntilTheNextActivation)
{
    // The temperature in every range text is written in the ring-form °C, whichever unit button is
    // on.
    const Text ranges[] = {
        {"TempRadioButton",
         "temperature may vary between 0.1 \u02DAC (peritectic point) and 800.7 \u02DAC (triple point of pure NaCl)"},
        {"PresRadioButton", "pressure may vary between 0.00005 and 39.014744434 MPa"},
        {"XliqRadioButton", "SLV curve can only be calculated above the peritectic point at 0.1 \u02DAC for x(NaCl) "
                            "liquid > 0.0989956"},
        {"XvapRadioButton", "SLV curve can only be calculated above the peritectic point at 0.1 \u02DAC for x(NaCl) "
                            "vapour > 3.4523104e-26"}};
    for (const auto& range : ranges) {
        for (const char* unit : {"Kelvin", "Celsius"}) {
            SCOPED_TRACE(std::string(range.label) + ", " + unit);
            choose(unit);
            choose(range.label);
            // Choosing the mode leaves the limits text empty, so the text checked after the press
            // comes from Limitations alone.
            EXPECT_EQ(shown("limits"), "");
            press("Limitations");
            EXPECT_EQ(shown("limits"), QString::fromUtf8(range.text));
            activate();
            // An activation empties the limits text again.
            EXPECT_EQ(shown("limits"), "");
        }
    }
}

TEST_F(SlvWindowTest, AnActivationChangesNeitherInputNorResults)
{
    // The pressure mode in Celsius with 10 MPa fills the solution list, and choosing `solut1`
    // fills the header and the table that are then compared.
    calculate("PresRadioButton", Unit::Celsius, "10");
    choose("solut1");
    const char* kept[] = {"dataEntry", "warning", "ResultSol1", "ResultSol2", "ResultSol3", "ResultP", "ResultT",
                          "Result4a",  "Vm_Solid", "Parameter1", "Unit1"};
    QStringList before;
    for (const char* name : kept) before.append(shown(name));
    activate();
    // Every recorded text must read the same after the activation, index by index with the `kept`
    // names.
    for (int i = 0; i < before.size(); ++i) EXPECT_EQ(shown(kept[i]), before[i]) << kept[i];
    EXPECT_TRUE(window.isOn("solut1"));
    EXPECT_TRUE(window.isOn("Celsius"));
    // After the activation `Unit4` carries the ring-form Celsius text.
    EXPECT_EQ(shown("Unit4"), kRingCelsius);
}

}  // namespace
