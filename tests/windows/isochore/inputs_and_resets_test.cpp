// The isochore window's frame, its inputs, the quartz-correction and unit radios, "clear all",
// "examples" and activation.
#include "tests/windows/isochore/isochore_window_test.h"

#include "windows/references/definitions_t_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The seven canvases of the strip. The window builds them hidden. The reset test expects them
// hidden exactly when a reset empties "homog", and still shown otherwise, because fill shows them.
const char* const kStrip[] = {"Canvas1", "Canvas2", "Canvas3", "Canvas4", "Canvas5", "Canvas6", "Canvas7"};

// What the later steps show: the invariant-point panel, the classification and the isochore.
const char* const kPanel[] = {"ResultVc",   "ResultV1",   "ResultV2",    "ResultV3",    "ResultV4",
                              "ResultDew1", "ResultDew2", "warning1200", "warningVslv", "warningVc"};
// The classification labels, kept apart from the panel because the molar-volume and correction
// handlers empty these but leave the invariant-point panel alone.
const char* const kClassification[] = {"homog",       "ResultTh",     "ResultPh",     "ResultVh",    "sLV_warning",
                                       "ResultThSLV1", "ResultThSLV2", "ResultThSLV3", "ResultT4"};
// The three range inputs, checked on their own because fill types them only on one of its two
// passes.
const char* const kRange[] = {"lowerT", "upperT", "interval"};
// The isochore's warning and file-name labels, which every handler in the reset table empties.
const char* const kTable[] = {"warning", "filename0"};

// The names of several groups, one after the other.
template <class... Groups> std::vector<const char*> joined(const Groups&... groups)
{
    // Each group may be any array or range that std::begin and std::end accept. The fold on the
    // next line appends the groups in argument order and keeps duplicates, so joined(kPanel,
    // kClassification) gives 10 + 9 = 19 names.
    std::vector<const char*> all;
    (all.insert(all.end(), std::begin(groups), std::end(groups)), ...);
    return all;
}

TEST_F(IsochoreWindowTest, CreatesItsHundredControlsInOrder)
{
    // A count of the window's control table, so adding or removing a control fails here before any
    // layout check does.
    EXPECT_EQ(window->controlTable().size(), 100u);
    // Tab follows the order of creation.
    const QStringList tabOrder = {"dataEntryV",    "dataEntryX",        "ListBox1",          "calculate",
                                  "lowerT",        "upperT",            "interval",          "Export",
                                  "Kelvin",        "Celsius",           "RadioButtonNo",     "RadioButtonYesHom",
                                  "RadioButtonYesSLV", "limitations",   "homogenization",    "clear",
                                  "SLV_Inter",     "triples"};
    // The helper is given the expected names, and the test passes only if it hands back the same
    // list. The list has 18 names, so the other controls are not part of this check.
    EXPECT_EQ(window_user::tabOrder(*window, tabOrder), tabOrder);

    // A sample of eight controls checked against fixed rectangles. The geometry of the rest is not
    // checked here.
    const window_user::Place places[] = {
        {"Label23", {892, 200, 60, 20}},           {"Kelvin", {507, 261, 80, 20}},
        {"RadioButtonYesSLV", {640, 380, 230, 20}}, {"Export", {645, 550, 80, 30}},
        {"Canvas6", {510, 540, 30, 26}},           {"Rectangle5", {610, 20, 1, 570}},
        {"ListBox1", {1015, 440, 220, 150}},       {"limitations", {635, 25, 200, 25}}};
    window_user::expectPlaces(*window, places);
}

TEST_F(IsochoreWindowTest, OpensEmptyInKelvinWithoutCorrectionAndWithTheStripHidden)
{
    const struct {
        const char* name;
        const char* text;
    } texts[] = {{"correspond1200", "dew points at 1200 \u02DAC"},
                 {"correspondTh1", "Expansivity and compressibility of quartz (Hosieni et al., 1985) can be included "
                                   "to correct the fluid density along an isochore"},
                 {"Label2", "cm3/mol"},
                 {"Unit3", "g/cm3"},
                 {"Celsius", " \u00B0Celsius"},
                 {"Label7", "\u00B0C"},
                 {"Unit6a", "Kelvin"},
                 {"correspondVliq", "SLV (liquid)"},
                 {"correspondVcrit", "critical point"}};
    // The literals hold UTF-8, including the degree and ring signs. QString::fromUtf8 turns them
    // into the same characters the label shows.
    for (const auto& t : texts) EXPECT_EQ(shown(t.name), QString::fromUtf8(t.text)) << t.name;
    // All 19 panel and classification labels start with no text.
    for (const char* name : joined(kPanel, kClassification)) EXPECT_EQ(shown(name), "") << name;
    EXPECT_TRUE(window->isOn("Kelvin"));
    EXPECT_TRUE(window->isOn("RadioButtonNo"));
    EXPECT_EQ(list().rowCount(), 0);
    for (const char* name : kStrip) EXPECT_TRUE(canvas(name).isHidden()) << name;
    // The arrows carry their picture from the start; the phase canvases have none.
    for (const char* arrow : {"Canvas4", "Canvas5", "Canvas6"})
        EXPECT_EQ(canvas(arrow).backdrop().cacheKey(), Pictures::picture(u"arrow0").cacheKey()) << arrow;
    for (const char* phase : {"Canvas1", "Canvas2", "Canvas3", "Canvas7"})
        EXPECT_TRUE(canvas(phase).backdrop().isNull()) << phase;
    // Building the window runs no handler.
    EXPECT_EQ(Globals::Mode_global, 0);
    // The reset handlers set these to -1 and -10, so zeros show that none of them ran while the
    // window was built.
    EXPECT_EQ(Globals::Isoc_global, 0);
}

TEST_F(IsochoreWindowTest, ActivationWritesTheUnitsWithSuperscriptsAndTheListHeadings)
{
    // ASSERT rather than EXPECT, so nothing below runs against a window that did not activate.
    ASSERT_TRUE(window_user::activate(*window));
    // Nine volume-unit labels. Label2 showed "cm3/mol" before activation, and activation gives
    // every one of them the superscript.
    for (const char* unit : {"Label2", "Unit9", "Label12", "Label14", "Label17", "Label19", "Label21", "Label23",
                             "Label25"})
        EXPECT_EQ(shown(unit), "cm\u00B3/mol") << unit;
    EXPECT_EQ(shown("Unit3"), "g/cm\u00B3");
    EXPECT_EQ(list().horizontalHeaderItem(0)->text(), "Temperature (\u00B0C)");
    EXPECT_EQ(list().horizontalHeaderItem(1)->text(), "Pressure (MPa)");

    // Return presses "calculate isochore", which refuses the empty fields.
    window->control<QLineEdit>("dataEntryV").setFocus();
    // The key goes to whatever widget holds focus, which is the molar-volume field set just above.
    // Both messages end in ". " and are joined in the warning label.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // With both fields and the range empty, the window reports both the composition and volume
    // error and the temperature-limit error at once.
    EXPECT_EQ(shown("warning"), "Error: put valid numbers for composition and molar volume. "
                                "Error: put valid numbers for the temperature limits. ");
}

// Mass percent (100 x) 58.443 / M and density M / V, M = 58.443 x + 18.015 (1 - x); eight digits.
TEST_F(IsochoreWindowTest, ShowsMassPercentAndDensityWhileTyping)
{
    // Worked case: x = 0.1 gives M = 5.8443 + 16.2135 = 22.0578, so the mass percent is 584.43 /
    // 22.0578 = 26.495389 and the density at V = 20 is 22.0578 / 20 = 1.10289. With x = 0, M =
    // 18.015 and V = 18.015 gives density 1 but no mass percent.
    const struct {
        const char* x;
        const char* V;
        const char* massNaCl;
        const char* density;
    } cases[] = {
        {"0.1", "", "26.495389", ""},  // 584.43 / 22.0578
        {"0.1", "20", "26.495389", "1.10289"},
        {"0", "18.015", "", "1"},
        {"", "18.015", "", ""},  // an empty field is no number
        {"-0.1", "20", "", ""},
        {"2", "", "", ""},  // no mole fraction
        {"1", "58.443", "100", "1"},
        {"abc", "20", "", ""},
        // dilute brines, whose mass percent takes the most room
        {"3.08522728379335e-06", "14.55215603143394", "0.0010008809", "1.2379695"},
        {"1e-300", "1e300", "3.2441299e-298", "1.8015e-299"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = \"" << c.x << "\", V = \"" << c.V << '"');
        // Both fields are set for each case, so a result left over from the previous case cannot
        // pass.
        inclusion(c.x, c.V);
        EXPECT_EQ(shown("massNaCl"), c.massNaCl);
        EXPECT_EQ(shown("density"), c.density);
        // Run after every case, so the long dilute-brine results must also fit inside their
        // labels.
        window_user::expectTextsFit(*window);
    }
}

// What each handler that resets does, from a window whose every later step shows something.
struct Reset {
    // Serves as the test-name suffix in the instantiation below and as the printed parameter in
    // PrintTo.
    const char* name;
    std::function<void(IsochoreWindowTest&)> before;  // runs before the state is filled
    std::function<void(IsochoreWindowTest&)> act;
    std::set<std::string> emptied;  // of the panel, classification, range and table labels
    bool classificationReset;       // Mode_global -1 and Isoc_global -10
    bool sharedTemperaturesZeroed;  // Temp_global and Temp_global2
    bool everythingCleared;         // also the inputs, the kept values and the correction
};

// GoogleTest finds this overload by argument-dependent lookup. It prints a failing parameter as
// its name instead of as raw bytes.
void PrintTo(const Reset& reset, std::ostream* out)
{
    *out << reset.name;
}

// A union of the groups into one set. A name that appears in two groups counts once.
std::set<std::string> names(std::initializer_list<std::initializer_list<const char*>> groups)
{
    std::set<std::string> all;
    for (const auto& group : groups) all.insert(group.begin(), group.end());
    return all;
}

class IsochoreResets : public IsochoreWindowTest, public testing::WithParamInterface<Reset> {
protected:
    // Puts every output into a recognisable state. Each label reads "shown", the list has one row
    // and the strip is visible. The shared values are all different, so every Reset flag is
    // checked on its own value.
    void fill(bool rangeTyped)
    {
        type("dataEntryX", "0.2");
        type("dataEntryV", "30");
        if (rangeTyped) {
            type("lowerT", "20");
            type("upperT", "30");
            type("interval", "5");
        }
        // Gives a non-empty text to the labels the test later compares, so an emptied label
        // differs from a kept one.
        for (const char* name : joined(kPanel, kClassification, kTable))
            window->setText(name, QStringLiteral("shown"));
        list().addRow({QStringLiteral("20"), QStringLiteral("1")});
        for (const char* name : kStrip) canvas(name).show();
        Globals::Mode_global = 2;
        Globals::Isoc_global = 6;
        Globals::Temp_global = 500.0;
        Globals::Temp_global2 = 600.0;
        Globals::Temp_global4 = 700.0;
        // 573.15 K is 300 °C. The first entry is what the homogenisation label would convert on a
        // unit switch.
        Globals::Homogenizations[0] = {573.15, 10.0, 30.0};
        Globals::Intersections[0] = {473.15, 5.0, 0.5};
    }
};

TEST_P(IsochoreResets, EmptyWhatTheirChangeMakesOutOfDate)
{
    const Reset& reset = GetParam();
    // Each handler runs twice, once with the range typed and once with it empty. A range field
    // that is not emptied is required to keep its text only when it was typed.
    for (bool rangeTyped : {true, false}) {
        SCOPED_TRACE(rangeTyped ? "range typed" : "range empty");
        // A new window and default globals on each pass, so the second pass inherits nothing from
        // the first.
        window = std::make_unique<IsochoreWindow>();
        Globals::setDefaults();
        // Runs before fill, so a preparation such as switching Yes-Hom on does not undo the filled
        // state. It makes choosing "No" an actual change.
        if (reset.before) reset.before(*this);
        fill(rangeTyped);
        reset.act(*this);

        for (const char* name : joined(kPanel, kClassification, kTable)) {
            const bool emptied = reset.emptied.count(name) > 0;
            EXPECT_EQ(shown(name), emptied ? "" : "shown") << name;
        }
        // When the range was left empty, a field outside emptied is not checked, since it had no
        // text to keep.
        for (const char* field : kRange) {
            if (reset.emptied.count(field) > 0) {
                EXPECT_EQ(shown(field), "") << field;
            } else if (rangeTyped) {
                EXPECT_NE(shown(field), "") << field;
            }
        }
        // Every handler in the table empties the list, which fill gave one row.
        EXPECT_EQ(list().rowCount(), 0);
        // The strip is hidden exactly when the handler empties "homog". Otherwise the canvases
        // fill showed must stay visible.
        const bool stripHidden = reset.emptied.count("homog") > 0;
        for (const char* name : kStrip) EXPECT_EQ(canvas(name).isHidden(), stripHidden) << name;

        EXPECT_EQ(Globals::Mode_global, reset.classificationReset ? -1 : 2);
        EXPECT_EQ(Globals::Isoc_global, reset.classificationReset ? -10 : 6);
        EXPECT_EQ(Globals::Temp_global, reset.sharedTemperaturesZeroed ? 0.0 : 500.0);
        EXPECT_EQ(Globals::Temp_global2, reset.sharedTemperaturesZeroed ? 0.0 : 600.0);
        // Only clear all touches these, so only everythingCleared decides them.
        EXPECT_EQ(Globals::Temp_global4, reset.everythingCleared ? 0.0 : 700.0);
        EXPECT_EQ(Globals::Homogenizations[0][0], reset.everythingCleared ? 0.0 : 573.15);
        EXPECT_EQ(Globals::Intersections[0][0], reset.everythingCleared ? 0.0 : 473.15);
        // Clear all also empties the inputs and their derived mass percent and density, and puts
        // the correction back to "No".
        if (reset.everythingCleared) {
            for (const char* name : {"dataEntryX", "dataEntryV", "massNaCl", "density"})
                EXPECT_EQ(shown(name), "") << name;
            EXPECT_TRUE(window->isOn("RadioButtonNo"));
            EXPECT_FALSE(window->isOn("RadioButtonYesHom"));
            EXPECT_FALSE(window->isOn("RadioButtonYesSLV"));
        }
    }
}

// Turns Yes-Hom on beforehand, so that choosing "No" or clearing starts from a correction other
// than the default.
const auto kAfterYesHom = [](IsochoreWindowTest& t) { t.window->setOn("RadioButtonYesHom", true); };

// The name lambda makes tests read like
// Handlers/IsochoreResets.EmptyWhatTheirChangeMakesOutOfDate/ClearAll. The composition edit types
// "0.20" over "0.2", a new text of the same number, and still empties all three groups and the
// range.
INSTANTIATE_TEST_SUITE_P(
    Handlers, IsochoreResets,
    testing::Values(
        Reset{"CompositionEdit", {}, [](IsochoreWindowTest& t) { t.type("dataEntryX", "0.20"); },
              names({{"ResultVc", "ResultV1", "ResultV2", "ResultV3", "ResultV4", "ResultDew1",
                                                 "ResultDew2", "warning1200", "warningVslv", "warningVc"},
                     {"homog", "ResultTh", "ResultPh", "ResultVh", "sLV_warning", "ResultThSLV1", "ResultThSLV2",
                      "ResultThSLV3", "ResultT4"},
                     {"lowerT", "upperT", "interval", "warning", "filename0"}}),
              true, false, false},
        Reset{"MolarVolumeEdit", {}, [](IsochoreWindowTest& t) { t.type("dataEntryV", "30.0"); },
              names({{"homog", "ResultTh", "ResultPh", "ResultVh", "sLV_warning", "ResultThSLV1", "ResultThSLV2",
                      "ResultThSLV3", "ResultT4"},
                     {"lowerT", "upperT", "interval", "warning", "filename0"}}),
              true, false, false},
        Reset{"RangeEdit", {}, [](IsochoreWindowTest& t) { t.type("interval", "2"); },
              names({{"warning", "filename0"}}), false, false, false},
        Reset{"CorrectionNo", kAfterYesHom, [](IsochoreWindowTest& t) { t.choose("RadioButtonNo"); },
              names({{"homog", "ResultTh", "ResultPh", "ResultVh", "sLV_warning", "ResultThSLV1", "ResultThSLV2",
                      "ResultThSLV3", "ResultT4"},
                     {"warning", "filename0"}}),
              false, true, false},
        Reset{"CorrectionYesHom", {}, [](IsochoreWindowTest& t) { t.choose("RadioButtonYesHom"); },
              names({{"homog", "ResultTh", "ResultPh", "ResultVh", "sLV_warning", "ResultThSLV1", "ResultThSLV2",
                      "ResultThSLV3", "ResultT4"},
                     {"warning", "filename0"}}),
              false, true, false},
        Reset{"CorrectionYesSLV", {}, [](IsochoreWindowTest& t) { t.choose("RadioButtonYesSLV"); },
              names({{"homog", "ResultTh", "ResultPh", "ResultVh", "sLV_warning", "ResultThSLV1", "ResultThSLV2",
                      "ResultThSLV3", "ResultT4"},
                     {"warning", "filename0"}}),
              false, true, false},
        Reset{"ClearAll", kAfterYesHom, [](IsochoreWindowTest& t) { t.press("clear"); },
              names({{"ResultVc", "ResultV1", "ResultV2", "ResultV3", "ResultV4", "ResultDew1", "ResultDew2",
                      "warning1200", "warningVslv", "warningVc"},
                     {"homog", "ResultTh", "ResultPh", "ResultVh", "sLV_warning", "ResultThSLV1", "ResultThSLV2",
                      "ResultThSLV3", "ResultT4"},
                     {"lowerT", "upperT", "interval", "warning", "filename0"}}),
              true, true, true}),
    [](const testing::TestParamInfo<Reset>& info) { return std::string(info.param.name); });

// The unit switch shows a kept temperature again only in a label that shows it now.
TEST_F(IsochoreWindowTest, SwitchingTheUnitConvertsTheShownTemperaturesOnly)
{
    Globals::Homogenizations[0][0] = 573.15;
    window->setText("ResultTh", QStringLiteral("573.15"));
    choose("Celsius");
    // The label shows 573.15 and its kept value is 573.15 K, so switching to Celsius writes 300.
    // Switching back restores 573.15.
    EXPECT_EQ(shown("ResultTh"), "300");
    for (const char* unit : {"Unit4", "Unit6", "Unit6a", "Unit7", "Unit72"})
        EXPECT_EQ(shown(unit), "\u00B0Celsius") << unit;
    choose("Kelvin");
    EXPECT_EQ(shown("ResultTh"), "573.15");
    EXPECT_EQ(shown("Unit4"), "Kelvin");

    // A label whose kept value is 0 keeps its text, "---" included.
    window->setText("ResultThSLV2", QStringLiteral("---"));
    choose("Celsius");
    EXPECT_EQ(shown("ResultThSLV2"), "---");

    // Handlers after which the three temperature labels are empty, so a later unit switch must not
    // write their kept values back in.
    const struct {
        const char* name;
        std::function<void(IsochoreWindowTest&)> empty;
    } emptiers[] = {
        {"composition edit", [](IsochoreWindowTest& t) { t.type("dataEntryX", "0.1"); }},
        {"correction change", [](IsochoreWindowTest& t) { t.choose("RadioButtonYesSLV"); }},
        {"new window", [](IsochoreWindowTest& t) { t.window = std::make_unique<IsochoreWindow>(); }},
    };
    for (const auto& e : emptiers) {
        SCOPED_TRACE(e.name);
        // A new window for each case, so labels filled in one case cannot carry into the next.
        window = std::make_unique<IsochoreWindow>();
        // The kept values are non-zero, so the unit switch would have a temperature to write if
        // the emptied labels were still converted.
        Globals::Homogenizations[0][0] = 573.15;
        Globals::Temp_global4 = 400.0;
        Globals::Intersections[0][0] = 500.0;
        for (const char* label : {"ResultTh", "ResultT4", "ResultThSLV1"})
            window->setText(label, QStringLiteral("shown"));
        // For "new window" the labels filled above belong to the window just replaced, so the new
        // window's labels start empty.
        e.empty(*this);
        choose("Celsius");
        choose("Kelvin");
        for (const char* label : {"ResultTh", "ResultT4", "ResultThSLV1"}) EXPECT_EQ(shown(label), "") << label;
    }
}

TEST_F(IsochoreWindowTest, ClearAllKeepsTheUnitAndTheLastIsochoreTable)
{
    choose("Celsius");
    // One exported row, to show that clear all leaves the last isochore table intact.
    Globals::Exports = {{20.0, 1.0}};
    press("clear");
    EXPECT_TRUE(window->isOn("Celsius"));
    EXPECT_EQ(shown("Unit4"), "\u00B0Celsius");
    // The table still holds its single row after clear all.
    EXPECT_EQ(Globals::Exports.size(), 1u);
}

TEST_F(IsochoreWindowTest, ExamplesOpensOneDefinitionsWindow)
{
    const QString title = QStringLiteral("Definitions SLV curve");
    // Pressed twice, yet only one definitions window with this title may exist.
    press("triples");
    press("triples");
    const QList<QWidget*> opened = window_user::openWindows(title);
    EXPECT_EQ(opened.size(), 1);
    for (QWidget* definitions : opened) {
        // The window found by its title must be a DefinitionsT.
        EXPECT_NE(dynamic_cast<DefinitionsT*>(definitions), nullptr);
        // Closing each window found keeps it from leaking into later tests. The check below
        // confirms that none stays open.
        window_user::closeWindow(*definitions);
    }
    EXPECT_TRUE(window_user::openWindows(title).isEmpty());
}

}  // namespace
