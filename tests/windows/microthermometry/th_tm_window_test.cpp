// The microthermometry window: its controls, the coupled dissolution and homogenization modes, the
// second observation, the quartz option and the temperature unit.
#include "tests/windows/microthermometry/th_tm_window_fixture.h"

#include <QRadioButton>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace th_tm_testing;

// Each caption is compared exactly as the window shows it, so the leading space of every radio
// button caption and the carriage return inside qtzvolume1 are part of what must match; the empty
// outputs and the empty table show that nothing ran a calculation or a mode handler while the
// window was built.
TEST_F(ThTmWindowTest, OpensWithItsCaptionsAndInitialModesAndRunsNoHandler)
{
    // Keys are control names and each appears once; std::map iterates them in name order, so
    // failures are reported alphabetically rather than in layout order.
    const std::map<std::string, QString> captions = {
        {"GroupBox1", "Dissolution Temperature"},
        {"RadioButtonSLV1", " Ice-LV to LV"},
        {"RadioButtonSLV2", " Hydrohalite-LV to LV"},
        {"RadioButtonSLV3", " Halite-LV to LV"},
        {"RadioButtonSLV4", " Halite-LV to SL"},
        {"RadioButtonSLV5", " Halite-LV to SV"},
        {"parameter1", "Temperature"},
        {"Tmelt", ""},
        {"refer1", "reduction of a three-phase to a two-phase system"},
        {"Label1", "Kelvin"},
        {"GroupBox2", "Homogenization Temperature"},
        {"RadioButton2a", " LV to L"},
        {"RadioButton2b", " LV to V"},
        {"RadioButton2c", " SL to L"},
        {"RadioButton2d", " SV to V"},
        {"Thomo", ""},
        {"parameter2", "Temperature"},
        {"refer2", "reduction of a two-phase system to a homogeneous phase"},
        {"Label2", "Kelvin"},
        {"calculation", "calculate*"},
        {"GroupBox3", "Temp. Unit"},
        {"Kelvin", " Kelvin"},
        {"Celsius", " \u00B0Celsius"},
        {"parameter3", "Composition, x(NaCl)"},
        {"parameter7", "w(NaCl)"},
        {"parameter4", "Molar Volume"},
        {"parameter8", "Density"},
        {"parameter5", "Volume fraction liquid at SLV"},
        {"parameter6", "Pressure at homogenization"},
        {"Unit5", "frac."},
        {"Unit6", "%"},
        {"Label3", "cm3/mol"},
        {"Unit2", "g/cm3"},
        {"Unit4", "%"},
        {"Unit3", "MPa"},
        {"Limitation", "limits Th"},
        {"limits", kLiquidVapourLimits},
        {"GroupBox4", "Select second parameter"},
        {"RadioButtonHom", " Homogenization Temperature"},
        {"RadioButtonVol", " Volume Fraction Liquid at SLV"},
        {"VolFrac", "---"},
        {"Unit7", "%"},
        {"GroupBox5", "Quartz Density Correction"},
        {"RadioButtonQtzNo", " no"},
        {"RadioButtonQtzYes", " yes"},
        {"qtzvolume",
         "Expansivity and compressibility of quartz (Hosieni et al., 1985) can be included to correct "
         "the fluid density"},
        {"qtzvolume1",
         "* calculation time may take up to 10 seconds with Quad-Core Intel Xeon E5 (Mac)\r    and up "
         "to 30 seconds with Intel (R) Core (TM) i5-6400 (Windows)"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(shown(name.c_str()), caption) << name;
    expectOutputs(false);
    EXPECT_EQ(table().rowCount(), 0);

    // onIn joins the names of all buttons that are on, so two buttons on at once would give a
    // longer string and fail here, and none on would give "".
    EXPECT_EQ(onIn(kDissolutionButtons), "RadioButtonSLV1");
    EXPECT_EQ(onIn(kHomogenizationButtons), "RadioButton2a");
    EXPECT_TRUE(isOn("Kelvin"));
    EXPECT_FALSE(isOn("Celsius"));
    EXPECT_TRUE(isOn("RadioButtonHom"));
    EXPECT_FALSE(isOn("RadioButtonVol"));
    EXPECT_TRUE(isOn("RadioButtonQtzNo"));
    EXPECT_FALSE(isOn("RadioButtonQtzYes"));
    // pictureOn maps a backdrop width back to kPictures by subtracting 60: SLV1ax was written 60
    // pixels wide (index 0) and t2ax 65 pixels wide (index 5).
    EXPECT_EQ(pictureOn("Canvas2"), "SLV1ax");
    EXPECT_EQ(pictureOn("Canvas1"), "t2ax");
    EXPECT_TRUE(isShown("Canvas1"));

    // The density caption is the one label in the system font, in a box 20 pixels high.
    const QWidget& density = window->control("parameter8");
    // The family is compared with the application font rather than a fixed name, so the check
    // holds on any platform's system font.
    EXPECT_EQ(density.font().family(), QApplication::font().family());
    EXPECT_EQ(density.height(), 20);
    EXPECT_EQ(density.font().pixelSize(), 16);
}

// The keyboard visits the controls in the order they are created, which puts "LV to V" before
// "LV to L" and "°Celsius" before "Kelvin".
TEST_F(ThTmWindowTest, TabOrderIsCreationOrder)
{
    // Twenty-one controls in the order the keyboard must reach them; a control missing from the
    // real chain, or reached in a different order, makes tabOrder's answer differ from this list.
    const QStringList expected = {"RadioButtonSLV1",  "RadioButtonSLV2", "RadioButtonSLV3", "Tmelt",
                                  "RadioButtonSLV4",  "RadioButtonSLV5", "RadioButton2b",   "RadioButton2a",
                                  "RadioButton2c",    "RadioButton2d",   "Thomo",           "calculation",
                                  "Celsius",          "Kelvin",          "Listbox1",        "Limitation",
                                  "RadioButtonHom",   "RadioButtonVol",  "VolFrac",         "RadioButtonQtzNo",
                                  "RadioButtonQtzYes"};
    // tabOrder returns the order it actually found for these names, so a failure prints both
    // sequences side by side.
    EXPECT_EQ(window_user::tabOrder(*window, expected), expected);
    // Tab stops at each of them.
    for (const QString& name : expected)
        EXPECT_TRUE(window->control(name).focusPolicy() & Qt::TabFocus) << name.toStdString();
}

// 58 controls inside the 965 x 560 window, each inside its group box, none overlapping another
// that does not hold it.
TEST_F(ThTmWindowTest, LaysItsControlsOutWithoutOverlaps)
{
    // The table lists every control with its rectangle and the name of its parent, or null for one
    // placed directly on the window.
    const auto table = window->controlTable();
    ASSERT_EQ(table.size(), 58u);
    // Index 29 is the thirtieth row, so this pins the first batch at 30 controls and the remaining
    // 28 after it.
    EXPECT_STREQ(table[29].name, "warning");  // the last of the first batch
    const auto box = [](const kit::Control& row) { return QRect(row.left, row.top, row.width, row.height); };
    // Only the direct parent counts as holding; a control with a null parent is held by no other
    // row.
    const auto holds = [](const kit::Control& outer, const kit::Control& inner) {
        return inner.parent && std::string(inner.parent) == outer.name;
    };
    for (const kit::Control& row : table) {
        SCOPED_TRACE(row.name);
        // QRect::contains with its default, non-proper form accepts a control whose edge lies
        // exactly on the window border.
        EXPECT_TRUE(QRect(0, 0, 965, 560).contains(box(row)));
        // Every ordered pair is visited, so each unrelated pair is checked for intersection twice,
        // once from each side.
        for (const kit::Control& other : table) {
            if (&other == &row) continue;
            if (holds(other, row)) {
                EXPECT_TRUE(box(other).contains(box(row))) << other.name;
            } else if (!holds(row, other)) {
                EXPECT_FALSE(box(row).intersects(box(other))) << other.name;
            }
        }
    }
}

// The state once every handler raised by a click has run, with the homogenization temperature or
// the volume fraction as the second observation.
struct ModeCase {
    // Used by PrintTo, so a failing parameter is reported by this description instead of as raw
    // bytes.
    const char* what;
    std::vector<const char*> before;  // clicks that set up the start state
    const char* click;
    const char* dissolution;     // the button on afterwards
    const char* homogenization;  // "" for none
    const char* canvas2;
    const char* canvas1;    // its picture, or null when hidden
    // With null, the expectation is limitsBefore, the text captured after the before clicks and
    // just before the final click.
    const QString* limits;  // null: the explanation stays what it was
    // fillOutputs adds one row, so rowsKept means that row survives the click and the table has
    // exactly one.
    bool rowsKept, outputsKept;
};

// gtest finds this overload by argument-dependent lookup in the same namespace as ModeCase.
void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << c.what;
}

// Sixteen cases: the first ten start with the homogenization temperature as the second
// observation, the last six switch to the volume fraction, either in before or as the click
// itself.
const ModeCase kModeCases[] = {
    // Homogenization temperature.
    {"halite with liquid couples SL to L",
     {},
     "RadioButtonSLV4",
     "RadioButtonSLV4",
     "RadioButton2c",
     "SLV4ax",
     "t2cx",
     &kHaliteLiquidLimits,
     false,
     false},
    {"hydrohalite after halite with liquid leaves no homogenization mode",
     {"RadioButtonSLV4"},
     "RadioButtonSLV2",
     "RadioButtonSLV2",
     "",
     "SLV2ax",
     nullptr,
     &kLiquidVapourLimits,
     false,
     false},
    {"LV to V after halite falls back to ice",
     {"RadioButtonSLV3", "RadioButtonSLV4"},
     "RadioButton2b",
     "RadioButtonSLV1",
     "RadioButton2b",
     "SLV1ax",
     "t2bx",
     &kLiquidVapourLimits,
     false,
     false},
    {"ice after halite with liquid and vapour has the degree sign again",
     {"RadioButtonSLV3"},
     "RadioButtonSLV1",
     "RadioButtonSLV1",
     "RadioButton2a",
     "SLV1ax",
     "t2ax",
     &kLiquidVapourLimits,
     false,
     false},
    {"halite with liquid and vapour writes the ring above",
     {},
     "RadioButtonSLV3",
     "RadioButtonSLV3",
     "RadioButton2a",
     "SLV3ax",
     "t2ax",
     &kHaliteLiquidVapourLimits,
     false,
     false},
    {"LV to V keeps the dissolution mode and the limits table",
     {"RadioButtonSLV2"},
     "RadioButton2b",
     "RadioButtonSLV2",
     "RadioButton2b",
     "SLV2ax",
     "t2bx",
     nullptr,
     true,
     false},
    {"the dissolutions beside liquid and vapour keep LV to V",
     {"RadioButtonSLV3", "RadioButton2b"},
     "RadioButtonSLV2",
     "RadioButtonSLV2",
     "RadioButton2b",
     "SLV2ax",
     "t2bx",
     &kLiquidVapourLimits,
     false,
     false},
    {"SV to V couples halite with vapour, which has no explanation",
     {},
     "RadioButton2d",
     "RadioButtonSLV5",
     "RadioButton2d",
     "SLV5ax",
     "t2dx",
     &kNoLimits,
     false,
     false},
    {"SL to L after halite with vapour",
     {"RadioButtonSLV5"},
     "RadioButton2c",
     "RadioButtonSLV4",
     "RadioButton2c",
     "SLV4ax",
     "t2cx",
     &kHaliteLiquidLimits,
     false,
     false},
    {"LV to L after halite with vapour falls back to ice",
     {"RadioButtonSLV5"},
     "RadioButton2a",
     "RadioButtonSLV1",
     "RadioButton2a",
     "SLV1ax",
     "t2ax",
     &kLiquidVapourLimits,
     false,
     false},
    // Volume fraction.
    {"a homogenization button changes nothing else",
     {"RadioButtonVol"},
     "RadioButton2c",
     "RadioButtonSLV1",
     "RadioButton2c",
     "SLV1ax",
     nullptr,
     nullptr,
     true,
     true},
    {"halite with liquid still couples SL to L but shows no picture",
     {"RadioButtonVol"},
     "RadioButtonSLV4",
     "RadioButtonSLV4",
     "RadioButton2c",
     "SLV4ax",
     nullptr,
     &kHaliteLiquidLimits,
     false,
     false},
    {"ice shows the last picture of a homogenization chosen by hand",
     {"RadioButtonVol", "RadioButtonSLV2", "RadioButton2b"},
     "RadioButtonSLV1",
     "RadioButtonSLV1",
     "RadioButton2b",
     "SLV1ax",
     "t2ax",
     &kLiquidVapourLimits,
     false,
     false},
    {"back to the homogenization temperature with halite and liquid",
     {"RadioButtonVol", "RadioButtonSLV4"},
     "RadioButtonHom",
     "RadioButtonSLV4",
     "RadioButton2c",
     "SLV4ax",
     "t2cx",
     nullptr,
     true,
     false},
    {"back to the homogenization temperature with ice",
     {"RadioButtonVol"},
     "RadioButtonHom",
     "RadioButtonSLV1",
     "",
     "SLV1ax",
     nullptr,
     nullptr,
     true,
     false},
    {"the volume fraction leaves no homogenization mode",
     {"RadioButtonSLV2", "RadioButton2b"},
     "RadioButtonVol",
     "RadioButtonSLV2",
     "",
     "SLV2ax",
     nullptr,
     nullptr,
     true,
     false},
};

class ThTmModes : public ThTmWindowTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ThTmModes, SettleInTheCoupledState)
{
    const ModeCase& c = GetParam();
    // The setup clicks come before limitsBefore is read and before the outputs are filled, so only
    // the final click is judged for what it empties.
    for (const char* button : c.before) choose(button);
    const QString limitsBefore = shown("limits");
    fillOutputs();
    choose(c.click);

    EXPECT_EQ(onIn(kDissolutionButtons), c.dissolution);
    EXPECT_EQ(onIn(kHomogenizationButtons), c.homogenization);
    EXPECT_EQ(pictureOn("Canvas2"), c.canvas2);
    EXPECT_EQ(isShown("Canvas1"), c.canvas1 != nullptr);
    if (c.canvas1) {
        EXPECT_EQ(pictureOn("Canvas1"), c.canvas1);
    }
    // For example, the "LV to V keeps the dissolution mode" case has null limits, so the
    // explanation must stay whatever SLV2 left in place.
    EXPECT_EQ(shown("limits"), c.limits ? *c.limits : limitsBefore);
    EXPECT_EQ(table().rowCount(), c.rowsKept ? 1 : 0);
    expectOutputs(c.outputsKept);
}

// ValuesIn makes one test per element of kModeCases, sixteen in all, each run on a freshly built
// window.
INSTANTIATE_TEST_SUITE_P(Cases, ThTmModes, testing::ValuesIn(kModeCases));

// Each coupling ends after one round: a button set to the state it has raises nothing.
TEST_F(ThTmWindowTest, SVToVFromIceRunsEachCoupledHandlerOnce)
{
    // Only transitions to on are counted, so buttons turned off by the coupling, here SLV1 and 2a,
    // leave no entry.
    std::map<std::string, int> runs;  // a radio handler runs exactly when its button turns on
    for (QRadioButton* radio : window->findChildren<QRadioButton*>())
        QObject::connect(radio, &QRadioButton::toggled, [&runs, radio](bool on) {
            if (on) ++runs[radio->objectName().toStdString()];
        });
    // From the initial state (SLV1 with 2a), choosing SV to V must turn on SLV5 through the
    // coupling, and SLV5's handler must not switch 2d on a second time.
    choose("RadioButton2d");
    // Comparing whole maps also proves that no third button turned on during the cascade.
    const std::map<std::string, int> once = {{"RadioButton2d", 1}, {"RadioButtonSLV5", 1}};
    EXPECT_EQ(runs, once);
    EXPECT_EQ(onIn(kDissolutionButtons), "RadioButtonSLV5");
    EXPECT_EQ(onIn(kHomogenizationButtons), "RadioButton2d");
}

TEST_F(ThTmWindowTest, VolumeFractionTakesThePlaceOfTheHomogenizationTemperature)
{
    // The quartz correction and a typed temperature are set first, so the next step can show both
    // being dropped.
    choose("RadioButtonQtzYes");
    type("Thomo", "500");
    // Choosing the volume fraction replaces Thomo with "---", leaves VolFrac empty for input,
    // clears the homogenization mode, hides its picture and turns the quartz correction off.
    choose("RadioButtonVol");
    EXPECT_EQ(shown("Thomo"), "---");
    EXPECT_EQ(shown("VolFrac"), "");
    EXPECT_EQ(onIn(kHomogenizationButtons), "");
    EXPECT_FALSE(isShown("Canvas1"));
    EXPECT_TRUE(isOn("RadioButtonQtzNo"));  // the quartz correction is off, and may be switched on again
    // Turning quartz on again must not push the window back to the homogenization temperature.
    choose("RadioButtonQtzYes");
    EXPECT_TRUE(isOn("RadioButtonVol"));

    type("VolFrac", "40");
    // On the way back Thomo comes back empty rather than restoring 500, VolFrac returns to "---",
    // and the quartz choice made in volume fraction mode is kept.
    choose("RadioButtonHom");
    EXPECT_EQ(shown("Thomo"), "");
    EXPECT_EQ(shown("VolFrac"), "---");
    EXPECT_TRUE(isOn("RadioButtonQtzYes"));
}

// What typing and the unit and quartz buttons empty: the message and results always, the limits
// table only where it no longer belongs to the dissolution temperature as typed.
TEST_F(ThTmWindowTest, EditsEmptyTheResultsAndTheLimitsTableWhereItNoLongerHolds)
{
    struct Edit {
        const char* control;
        const char* typed;  // typed into the field, or null for a click on the radio button
        bool rowsKept;
    };
    // Only the dissolution temperature and the unit buttons drop the table rows, since both change
    // what the typed dissolution temperature means; the other fields and the quartz button keep
    // them.
    const Edit edits[] = {
        {"Tmelt", "250", false},     {"Thomo", "500", true},
        {"VolFrac", "50", true},     {"RadioButtonQtzYes", nullptr, true},
        {"Celsius", nullptr, false}, {"Kelvin", nullptr, false},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.control);
        // fillOutputs adds a row each round, and setRowCount(1) trims it, so every edit starts
        // from exactly one row even after a round that kept its row.
        fillOutputs();
        table().setRowCount(1);
        // A null typed value marks a radio button, which is clicked instead of typed into.
        if (edit.typed)
            type(edit.control, edit.typed);
        else
            choose(edit.control);
        // Every edit empties the message and all six results, whatever happens to the table.
        expectOutputs(false);
        EXPECT_EQ(table().rowCount(), edit.rowsKept ? 1 : 0);
    }
}

// Both fields keep their digits under either unit: 250 stays 250 and does not become -23.15 or
// 523.15.
TEST_F(ThTmWindowTest, UnitButtonsRelabelBothTemperaturesWithoutConvertingThem)
{
    type("Tmelt", "250");
    type("Thomo", "500");
    choose("Celsius");
    EXPECT_EQ(shown("Label1"), "\u00B0Celsius");
    EXPECT_EQ(shown("Label2"), "\u00B0Celsius");
    EXPECT_EQ(shown("Tmelt"), "250");
    EXPECT_EQ(shown("Thomo"), "500");
    // Switching back relabels both temperatures again, so a unit change in either direction
    // affects Label1 and Label2 together.
    choose("Kelvin");
    EXPECT_EQ(shown("Label1"), "Kelvin");
    EXPECT_EQ(shown("Label2"), "Kelvin");
}

}  // namespace
