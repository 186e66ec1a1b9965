#include "windows/pure_nacl/pure_nacl_window.h"

#include "app/shell/start_window.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "procedures/pure_nacl/pure_nacl_solution.h"
#include "tests/support/window_user.h"
#include "tests/windows/window_test.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace {

const char* const kCheckBoxes[] = {"CheckBoxSolid", "CheckBoxLiquid", "CheckBoxVapour",
                                   "CheckBox1",     "CheckBox2",      "CheckBox3"};
const char* const kResults[] = {"Result1", "Result2", "Result3", "Result4", "Result5", "Result6"};
const char* const kResultsAndDensities[] = {"Result1", "Result2", "Result3",        "Result4",
                                            "Result5", "Result6", "ResultDensity1", "ResultDensity2"};

const QString kWrongCombination = QStringLiteral("Error: adjust number of phasen and parameters");
const QString kPutValidNumber = QStringLiteral("Error: put a valid number");
const QString kVapourField = QStringLiteral("Error: vapour field not included");
const QString kNoSolution = QStringLiteral("Error: no solution");
const QString kBelowTriplePoint = QStringLiteral("Error: temperature below the triple point of NaCl");

// Clicks the phase and parameter boxes in the order of their letters: S(olid), L(iquid), V(apour),
// T(emperature), P(ressure), M(olar volume). Each click toggles its box.
void clickBoxes(PureNaClWindow& window, const char* letters)
{
    for (const char* letter = letters; *letter; ++letter) {
        const char* box = *letter == 'S'   ? "CheckBoxSolid"
                          : *letter == 'L' ? "CheckBoxLiquid"
                          : *letter == 'V' ? "CheckBoxVapour"
                          : *letter == 'T' ? "CheckBox1"
                          : *letter == 'P' ? "CheckBox2"
                                           : "CheckBox3";
        window_user::clickBox(window, box);
    }
}

class PureNaClWindowTest : public WindowTest<PureNaClWindow> {
protected:
    void TearDown() override { Globals::Temp_global = 0.0; }

    void click(const char* letters) { clickBoxes(window, letters); }
    void calculate() { press("Calculate"); }
    void calculateWith(const char* boxes, bool celsius, const char* input1, const char* input2)
    {
        if (celsius) choose("Celsius");
        click(boxes);
        type("dataEntry1a", input1);
        if (*input2) type("dataEntry2a", input2);
        calculate();
    }
    // Every label and field text and every button state, by name.
    std::vector<std::pair<std::string, QString>> everything(const kit::Window& w) const
    {
        std::vector<std::pair<std::string, QString>> all;
        for (const kit::Control& row : w.controlTable()) {
            QString state;
            if (row.kind == kit::Kind::Label || row.kind == kit::Kind::LineEdit || row.kind == kit::Kind::PushButton ||
                row.kind == kit::Kind::GroupBox)
                state = w.text(row.name);
            if (row.kind == kit::Kind::RadioButton || row.kind == kit::Kind::CheckBox)
                state = w.text(row.name) + (w.isOn(row.name) ? " on" : " off");
            all.emplace_back(row.name, state);
        }
        return all;
    }
};

// ---- Frame ----

TEST_F(PureNaClWindowTest, CreatesItsControlsInOrderWithTheirOpeningTexts)
{
    EXPECT_EQ(window.controlTable().size(), 56u);
    // Tab follows the order of creation.
    const QStringList tabOrder = {"Clear",         "dataEntry1a",    "Kelvin",         "Celsius",
                                  "Calculate",     "dataEntry2a",    "CheckBoxSolid",  "CheckBoxLiquid",
                                  "CheckBoxVapour", "CheckBox1",     "CheckBox2",      "CheckBox3"};
    EXPECT_EQ(window_user::tabOrder(window, tabOrder), tabOrder);

    const std::pair<const char*, const char*> opening[] = {
        {"Parameter1a", "input quantity 1"}, {"Parameter2a", "input quantity 2"},
        {"dataEntry1a", ""},                 {"dataEntry2a", ""},
        {"Unit1a", ""},                      {"phase2", ""},
        {"Assemblage", "field"},             {"limits1", "selection"},
        {"limitT", "limits"},                {"limitP", ""},
        {"limitV2", ""},                     {"errors", ""},
        {"warning", ""},                     {"Density1", ""},
        {"Result1", ""},                     {"Result6", ""},
        {"ResultUnit1", "Kelvin"},           {"ResultUnit2", "MPa"},
        {"ResultUnit3", "cm3/mol"},          {"Unit1", "J/mol"},
        {"Unit2", "J/mol K"},                {"Calculate", "calculation"},
        {"Celsius", " \u00B0Celsius"},       {"GroupBox1", " Select Phase Assemblage"},
        {"titelNaCl1", "Triple point: T = 800.7 \u00B0C\r                    P = 0.00005 MPa\r"
                       "                    Vm (liq) = 37.434 cm3/mol\r                    Vm (sol) = 30.566 cm3/mol"},
    };
    for (const auto& [name, text] : opening) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shown(name), QString::fromUtf8(text));
    }
    for (const char* box : kCheckBoxes) EXPECT_FALSE(window.isOn(box)) << box;
    EXPECT_TRUE(window.isOn("Kelvin"));
    EXPECT_FALSE(window.isOn("Celsius"));
}

TEST_F(PureNaClWindowTest, ActivationWritesTheMolarVolumeUnitsWithASuperscript)
{
    ASSERT_TRUE(window_user::activate(window));
    EXPECT_EQ(shown("ResultUnit3"), "cm\u00B3/mol");
    EXPECT_EQ(shown("ResultUnit4"), "cm\u00B3/mol");
}

// Every text in its box, in the states with the longest texts: each assemblage with its ranges and
// captions, and results with exponents and densities.
TEST_F(PureNaClWindowTest, FitsEveryTextInItsBox)
{
    struct State {
        const char* boxes;
        bool celsius;
        const char *input1, *input2;
    };
    const State states[] = {{"", false, "", ""},       {"SLV", true, "", ""},         {"LVP", false, "", ""},
                            {"SLT", true, "", ""},      {"SVM", false, "28", ""},     {"LTP", false, "", ""},
                            {"SPM", false, "100", "28"}, {"VTP", false, "", ""},      {"LVT", true, "25", ""},
                            {"LTM", false, "1500", "45"}, {"STM", false, "500", "27.5"}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.boxes);
        PureNaClWindow w;
        if (state.celsius) w.setOn("Celsius", true);
        clickBoxes(w, state.boxes);
        if (*state.input1) {
            w.setText("dataEntry1a", QString::fromUtf8(state.input1));
            if (*state.input2) w.setText("dataEntry2a", QString::fromUtf8(state.input2));
            window_user::press(w, "Calculate");
        }
        window_user::expectTextsFit(w);
    }
}

// ---- Phase and parameter selection ----

// What the selection shows after the boxes were clicked in this order.
struct SelectionCase {
    const char* clicks;
    const char* assemblage;
    const char* limits1;
    const char* errors;
    const char *parameter1, *unit1, *phase1, *entry1;
    const char *parameter2, *unit2, *phase2, *entry2;
    const char* warning;
};

const SelectionCase kSelections[] = {
    // Triple point: parameters are ignored.
    {"SLVT", "Triple point", "Invariant point", "", "", "", "", "xxx", "", "", "", "xxx", ""},
    // Curves with one parameter.
    {"SLT", "SL curve (melting)", "Check one parameter", "", "Temperature", "Kelvin", "", "", "", "", "", "xxx",
     ""},
    {"LVP", "LV curve (boiling)", "Check one parameter", "", "Pressure", "MPa", "", "", "", "", "", "xxx", ""},
    {"SVM", "SV curve (sublimation)", "Check one parameter", "", "Molar Volume", "cm\u00B3/mol", "solid phase", "",
     "", "", "", "xxx", ""},
    {"SLM", "SL curve (melting)", "Check one parameter", "", "Molar Volume", "cm\u00B3/mol", "liquid phase", "",
     "", "", "", "xxx", ""},
    {"LVM", "LV curve (boiling)", "Check one parameter", "", "Molar Volume", "cm\u00B3/mol", "liquid phase", "",
     "", "", "", "xxx", ""},
    // Curves with no or two parameters.
    {"SL", "SL curve (melting)", "Check one parameter", "Error: only one parameter!", "", "", "", "xxx", "", "", "",
     "xxx", ""},
    {"SLTM", "SL curve (melting)", "Check one parameter", "Error: only one parameter!", "", "", "", "xxx", "",
     "", "", "xxx", ""},
    // Fields with two parameters.
    {"LTP", "Liquid field", "Check two parameters", "", "Temperature", "Kelvin", "", "", "Pressure", "MPa", "", "",
     ""},
    {"LTM", "Liquid field", "Check two parameters", "", "Temperature", "Kelvin", "", "", "Molar Volume",
     "cm\u00B3/mol", "liquid phase", "", ""},
    {"SPM", "Solid field", "Check two parameters", "", "Pressure", "MPa", "", "", "Molar Volume", "cm\u00B3/mol",
     "solid phase", "", ""},
    // Fields with one or three parameters.
    {"S", "Solid field", "Check two parameters", "Error: only two parameters!", "", "", "", "xxx", "", "", "", "xxx",
     ""},
    {"STPM", "Solid field", "Check two parameters", "Error: only two parameters!", "", "", "", "xxx", "", "", "",
     "xxx", ""},
    // The vapour field is refused, with any number of parameters.
    {"V", "Vapour field", "Check two parameters", "Error: only two parameters!", "", "", "", "xxx", "", "", "", "xxx",
     "Error: vapour field not included"},
    {"VT", "Vapour field", "Check two parameters", "Error: only two parameters!", "", "", "", "xxx", "", "", "", "xxx",
     "Error: vapour field not included"},
    {"VTP", "Vapour field", "Check two parameters", "", "", "", "", "xxx", "", "", "", "xxx",
     "Error: vapour field not included"},
    {"VTPM", "Vapour field", "Check two parameters", "Error: only two parameters!", "", "", "", "xxx", "", "", "",
     "xxx", "Error: vapour field not included"},
    // No phase left: the opening texts, but "xxx" in both inputs.
    {"STS", "field", "selection", "", "", "", "", "xxx", "", "", "", "xxx", ""},
};

TEST_F(PureNaClWindowTest, SelectionNamesTheAssemblageAndLabelsTheInputs)
{
    for (const auto& c : kSelections) {
        PureNaClWindow w;
        clickBoxes(w, c.clicks);
        SCOPED_TRACE(c.clicks);
        const std::pair<const char*, const char*> expected[] = {
            {"Assemblage", c.assemblage}, {"limits1", c.limits1},      {"errors", c.errors},
            {"Parameter1a", c.parameter1}, {"Unit1a", c.unit1},         {"phase1", c.phase1},
            {"dataEntry1a", c.entry1},     {"Parameter2a", c.parameter2}, {"Unit2a", c.unit2},
            {"phase2", c.phase2},          {"dataEntry2a", c.entry2},   {"warning", c.warning}};
        for (const auto& [name, text] : expected) EXPECT_EQ(w.text(name), QString::fromUtf8(text)) << name;
        if (c.assemblage != std::string("Triple point")) {
            for (const char* result : kResults) EXPECT_EQ(w.text(result), "") << result;
        }
    }
}

// The range texts of each assemblage; the sign before "C" in some of them follows the box clicked
// last (U+00B0 or U+02DA).
struct RangeCase {
    const char* clicks;
    const char *limitT, *limitP, *limitV, *limitV2;
};

const RangeCase kRanges[] = {
    {"LVP", "Temperature = 800.7 (triple point) to 2000 \u00B0C (1073.85 to 2273.15 K)",
     "Pressure = 0.00005 MPa (triple point) to 2.1192979 MPa",
     "Molar Volume (liq) = 37.43407 (triple point) to 53.06936 cm\u00B3/mol (at 2000 \u00B0C)",
     "Molar Volume (vap) = cannot be calculated"},
    {"PLV", "Temperature = 800.7 (triple point) to 2000 \u00B0C (1073.85 to 2273.15 K)",
     "Pressure = 0.00005 MPa (triple point) to 2.1192979 MPa",
     "Molar Volume (liq) = 37.43407 (triple point) to 53.06936 cm\u00B3/mol (at 2000 \u02DAC)",
     "Molar Volume (vap) = cannot be calculated"},
    {"SLT", "Temperature = 800.7 (triple point) to 1047.96 \u00B0C (1073.85 to 1321.11 K)",
     "Pressure = 0.00005 MPa (triple point) to 1000 MPa",
     "Molar Volume (sol) = 29.54645 cm\u00B3/mol (at 1047.96 \u00B0C) to 30.56613 cm\u00B3/mol (triple point)",
     "Molar Volume (liq) = 37.43407 cm\u00B3/mol (triple point) to 34.32517 cm\u00B3/mol (at 1047.96 \u00B0C)"},
    {"TSL", "Temperature = 800.7 (triple point) to 1047.96 \u00B0C (1073.85 to 1321.11 K)",
     "Pressure = 0.00005 MPa (triple point) to 1000 MPa",
     "Molar Volume (sol) = 29.54645 cm\u00B3/mol (at 1047.96 \u02DAC) to 30.56613 cm\u00B3/mol (triple point)",
     "Molar Volume (liq) = 37.43407 cm\u00B3/mol (triple point) to 34.32517 cm\u00B3/mol (at 1047.96 \u00B0C)"},
    {"SVM", "Temperature = 0 to 800.7 (triple point) \u00B0C (273.15 to 1073.85 K)",
     "Pressure = 2.95877e-37 MPa to 0.00005 MPa (triple point)",
     "Molar Volume (solid) = 26.92729 cm\u00B3/mol (at 0 \u00B0C) to 30.56613 cm\u00B3/mol (triple point)",
     "Molar Volume (vap) = cannot be calculated"},
    {"MVS", "Temperature = 0 to 800.7 (triple point) \u00B0C (273.15 to 1073.85 K)",
     "Pressure = 2.95877e-37 MPa to 0.00005 MPa (triple point)",
     "Molar Volume (solid) = 26.92729 cm\u00B3/mol (at 0 \u02DAC) to 30.56613 cm\u00B3/mol (triple point)",
     "Molar Volume (vap) = cannot be calculated"},
    {"LPT", "Temperature SL curve = 800.7 to 1047.96 \u00B0C; LV curve = 800.7 to 2000 \u00B0C",
     "Pressure SL curve = 0.00005 to 1000 MPa; LV curve = 0.00005 to 2.12 MPa",
     " Molar Volume SL curve = 34.32517 to 37.43407 cm\u00B3/mol; LV curve = 37.43407 - 53.06936 cm\u00B3/mol", ""},
    {"LTP", "Temperature SL curve = 800.7 to 1047.96 \u02DAC; LV curve = 800.7 to 2000 \u00B0C",
     "Pressure SL curve = 0.00005 to 1000 MPa; LV curve = 0.00005 to 2.12 MPa",
     " Molar Volume SL curve = 34.32517 to 37.43407 cm\u00B3/mol; LV curve = 37.43407 - 53.06936 cm\u00B3/mol", ""},
    {"SLL", "Temperature SL curve = 800.7 to 1047.96 \u00B0C; SV curve = 0.0 to 800.7 \u00B0C",
     "Pressure SL curve = 0.00005 to 1000 MPa; SV curve = 2.9588e-37 to 0.00005 MPa",
     "Molar Volume SL curve = 29.54645 - 30.56613 cm\u00B3/mol; SV curve = 26.92729 - 30.56613 cm\u00B3/mol", ""},
    {"V", "Temperature SV curve = 0.0 to 800.7 \u00B0C; LV curve = 800.7 to 2000 \u00B0C",
     "Pressure SV curve = 2.9588e-37 to 0.00005 MPa; LV curve = 0.00005 to 2.12 MPa",
     "Molar Volume SV curve and LV curve = cannot be calculated", ""},
    {"SLV", "Temperature = 800.7 \u00B0C", "Pressure = 0.00005 MPa", "Molar Volume (liq)  = 37.43407 cm\u00B3/mol",
     "Molar Volume (sol) = 30.56613 cm\u00B3/mol"},
    {"SLVSVL", "limits", "", "", ""},
};

TEST_F(PureNaClWindowTest, SelectionShowsTheRangesOfTheAssemblage)
{
    for (const auto& c : kRanges) {
        PureNaClWindow w;
        clickBoxes(w, c.clicks);
        SCOPED_TRACE(c.clicks);
        EXPECT_EQ(w.text("limitT"), QString::fromUtf8(c.limitT));
        EXPECT_EQ(w.text("limitP"), QString::fromUtf8(c.limitP));
        EXPECT_EQ(w.text("limitV"), QString::fromUtf8(c.limitV));
        EXPECT_EQ(w.text("limitV2"), QString::fromUtf8(c.limitV2));
    }
}

// The temperature unit of input 1 as the selection writes it: its form follows the box clicked
// last; the unit buttons write " °Celsius".
struct UnitCase {
    const char* clicks;
    bool celsius;
    const char* unit;
};

const UnitCase kUnits[] = {
    // A curve.
    {"TLS", true, "\u00B0Celsius"},
    {"STL", true, "\u00B0Celsius"},
    {"SLT", true, " \u00B0Celsius"},
    {"SLT", false, "Kelvin"},
    {"LSTPP", true, " \u00B0Celsius"},
    {"LSTPP", false, " Kelvin"},
    {"LSTMM", true, "\u00B0Celsius"},
    // A field.
    {"LTP", true, "\u00B0Celsius"},
    {"LTP", false, "Kelvin"},
    {"LPT", true, " \u00B0Celsius"},
    {"STMMP", true, "\u00B0Celsius"},
};

TEST_F(PureNaClWindowTest, SelectionWritesTheTemperatureUnitInTheFormOfTheBoxClickedLast)
{
    for (const auto& c : kUnits) {
        PureNaClWindow w;
        if (c.celsius) w.setOn("Celsius", true);
        clickBoxes(w, c.clicks);
        SCOPED_TRACE(std::string(c.celsius ? "Celsius: " : "Kelvin: ") + c.clicks);
        EXPECT_EQ(w.text("Parameter1a"), "Temperature");
        EXPECT_EQ(w.text("Unit1a"), QString::fromUtf8(c.unit));
    }
}

TEST_F(PureNaClWindowTest, TriplePointShowsItsFixedValuesInEitherUnit)
{
    for (const bool celsius : {false, true}) {
        SCOPED_TRACE(celsius ? "Celsius" : "Kelvin");
        PureNaClWindow w;
        if (celsius) w.setOn("Celsius", true);
        clickBoxes(w, "TSL");
        w.setText("dataEntry1a", "1100");  // an input of the melting curve, replaced by "xxx"
        clickBoxes(w, "V");
        EXPECT_EQ(w.text("Result1"), celsius ? "800.7" : "1073.85");
        EXPECT_EQ(w.text("Result2"), "0.00005");
        EXPECT_EQ(w.text("Result3"), "37.43407");
        EXPECT_EQ(w.text("Result4"), "30.56613");
        EXPECT_EQ(w.text("Result5"), "");
        EXPECT_EQ(w.text("Result6"), "");
        EXPECT_EQ(w.text("dataEntry1a"), "xxx");
    }
}

// ---- Calculation ----

// One row per calculation mode, and the refusals of the volume searches. Expected texts: the
// correlations of Driesner and Heinrich (2007) and Driesner (2007), evaluated independently in
// 30-digit arithmetic (liquid NaCl compressibility m5 = 5.5058e-8) and written to 8 significant
// digits; "typed" quantities as typed, "---" where a quantity is not available.
struct CalculationCase {
    const char* mode;
    const char* boxes;
    bool celsius;
    const char *input1, *input2;
    const char *T, *P, *VL, *VS, *H, *Cp;
    const char *densityL, *densityS;
    const QString& warning;
};

const QString kNone;

const CalculationCase kCalculations[] = {
    {"10", "LVT", false, "1500", "", "1500", "0.015511276", "43.675693", "---", "---", "---",
     "density = 1338.1127 kg/m\u00B3", "", kNone},
    {"10 in Celsius", "LVT", true, "25", "", "25", "7.6008982e-28", "24.236745", "---", "---", "---",
     "density = 2411.3387 kg/m\u00B3", "", kNone},
    {"11", "LVP", false, "0.01", "", "1455.7963", "0.01", "43.061603", "---", "---", "---",
     "density = 1357.1952 kg/m\u00B3", "", kNone},
    {"12", "LVM", false, "45", "", "1597.3003", "0.03742144", "45", "---", "---", "---",
     "density = 1298.7333 kg/m\u00B3", "", kNone},
    {"20", "SVT", false, "900", "", "900", "3.7606329e-7", "---", "29.53817", "-377546.39", "62.002869", "",
     "density = 1978.5586 kg/m\u00B3", kNone},
    {"21", "SVP", false, "1e-6", "", "930.11586", "1e-6", "---", "29.705", "-375666.8", "62.825887", "",
     "density = 1967.4466 kg/m\u00B3", kNone},
    {"22", "SVM", false, "28", "", "575.55788", "1.5160156e-14", "---", "28", "-396424.73", "54.913311", "",
     "density = 2087.25 kg/m\u00B3", kNone},
    // Halite at its triple-point temperature has the enthalpy 0, shown as none.
    {"30", "SLT", false, "1073.85", "", "1073.85", "5e-5", "37.434073", "30.566129", "---", "67.139903",
     "density = 1561.2247 kg/m\u00B3", "density = 1912.0184 kg/m\u00B3", kNone},
    {"30 in Celsius", "SLT", true, "800.7", "", "800.7", "5e-5", "37.434073", "30.566129", "---", "67.139903",
     "density = 1561.2247 kg/m\u00B3", "density = 1912.0184 kg/m\u00B3", kNone},
    // The melting curve starts at the triple point: the triple point typed as the range text prints
    // it (800.7 °C, 1073.85 K) stands for it, a temperature below it is refused.
    {"30 at the triple point as printed", "SLT", true, "800.69999999", "", "800.7", "5e-5", "37.434073", "30.566129",
     "---", "67.139903", "density = 1561.2247 kg/m\u00B3", "density = 1912.0184 kg/m\u00B3", kNone},
    {"30 below the triple point", "SLT", true, "800.6992", "", "", "", "", "", "", "", "", "", kBelowTriplePoint},
    {"30 below the triple point in kelvin", "SLT", false, "1073.84", "", "", "", "", "", "", "", "", "",
     kBelowTriplePoint},
    {"31", "SLP", false, "100", "", "1098.576", "100", "36.818189", "30.499775", "-364679.11", "67.341547",
     "density = 1587.3404 kg/m\u00B3", "density = 1916.1781 kg/m\u00B3", kNone},
    {"32", "SLM", false, "37", "", "1090.6386", "67.898639", "37", "30.521815", "-365209.32", "67.274925",
     "density = 1579.5405 kg/m\u00B3", "density = 1914.7944 kg/m\u00B3", kNone},
    {"32 in Celsius", "SLM", true, "37", "", "817.48861", "67.898639", "37", "30.521815", "-365209.32",
     "67.274925", "density = 1579.5405 kg/m\u00B3", "density = 1914.7944 kg/m\u00B3", kNone},
    {"40", "LTP", false, "1500", "1", "1500", "1", "43.653269", "---", "---", "---",
     "density = 1338.8001 kg/m\u00B3", "", kNone},
    {"41", "LTM", false, "1500", "40", "1500", "252.48566", "40", "---", "---", "---",
     "density = 1461.075 kg/m\u00B3", "", kNone},
    {"42", "LPM", false, "1", "45", "1599.1598", "1", "45", "---", "---", "---", "density = 1298.7333 kg/m\u00B3",
     "", kNone},
    // Halite at 298.15 K and 0.1 MPa is the reference state of the enthalpy.
    {"50", "STP", false, "298.15", "0.1", "298.15", "0.1", "---", "27.004449", "-411120", "51.430419", "",
     "density = 2164.1989 kg/m\u00B3", kNone},
    {"51", "STM", false, "500", "27.5", "500", "164.78226", "---", "27.5", "-400366.81", "53.448181", "",
     "density = 2125.2 kg/m\u00B3", kNone},
    {"52", "SPM", false, "100", "28", "608.1712", "100", "---", "28", "-394519.37", "55.25278", "",
     "density = 2087.25 kg/m\u00B3", kNone},
    {"100", "VTP", false, "1000", "1", "---", "---", "---", "---", "---", "---", "", "", kVapourField},
    // The liquid at 1500 K is larger than 45 cm3/mol only below 0.00005 MPa.
    {"41 below its bracket", "LTM", false, "1500", "45", "1500", "---", "45", "---", "---", "---",
     "density = 1298.7333 kg/m\u00B3", "", kNoSolution},
    // Halite at 100 MPa is larger than 32.5 cm3/mol only above 1321.15 K.
    {"52 above its bracket", "SPM", false, "100", "32.5", "---", "100", "---", "32.5", "---", "---", "",
     "density = 1798.2462 kg/m\u00B3", kNoSolution},
    // Halite at 100 MPa has 26.823113 cm3/mol at 273.2 K, below the solid field's lower bound 273.25 K.
    {"52 below its bracket", "SPM", false, "100", "26.823113", "---", "100", "---", "26.823113", "---", "---", "",
     "density = 2178.8299 kg/m\u00B3", kNoSolution},
    // Volumes beyond the curves: the liquid on the boiling curve reaches 53.07 cm3/mol, halite on
    // the sublimation curve 26.93 to 30.57 and the liquid on the melting curve 34.32 to 37.43.
    {"12 beyond its curve", "LVM", false, "60", "", "---", "---", "60", "---", "---", "---",
     "density = 974.05 kg/m\u00B3", "", kNoSolution},
    {"22 beyond its curve", "SVM", false, "35", "", "---", "---", "---", "35", "---", "---", "",
     "density = 1669.8 kg/m\u00B3", kNoSolution},
    {"32 beyond its curve", "SLM", false, "30", "", "---", "---", "30", "---", "---", "---",
     "density = 1948.1 kg/m\u00B3", "", kNoSolution},
    // Halite at 800 K has 29.01535 cm3/mol at 1e-40 MPa and less at any higher pressure.
    {"51 beyond the solid field", "STM", false, "800", "35", "800", "---", "---", "35", "---", "---", "",
     "density = 1669.8 kg/m\u00B3", kNoSolution},
    // Liquid NaCl at 1180 K has 39.055763 cm3/mol at 0.00005 MPa and less at any higher pressure.
    {"41 beyond the liquid field", "LTM", false, "1180", "40", "1180", "---", "40", "---", "---", "---",
     "density = 1461.075 kg/m\u00B3", "", kNoSolution},
    // The ends of the curves' volume ranges, typed as the range texts print them (five decimals):
    // 26.92729 and 30.56613 lie 4.5e-6 below and 1.5e-6 above the sublimation curve's ends,
    // 37.43407 2.9e-6 below the boiling curve's start; each is the end point. 34.32517, the liquid
    // on the melting curve at 1000 MPa, lies inside the bracket, which ends at 1321.15 K.
    {"22 at 0 \u00B0C as printed", "SVM", false, "26.92729", "", "273.15", "2.9587662e-37", "---", "26.92729",
     "-412403.34", "51.233438", "", "density = 2170.4004 kg/m\u00B3", kNone},
    {"22 at the triple point as printed", "SVM", false, "30.56613", "", "1073.85", "5e-5", "---", "30.56613",
     "---", "67.139903", "", "density = 1912.0183 kg/m\u00B3", kNone},
    {"12 at the triple point as printed", "LVM", false, "37.43407", "", "1073.85", "5e-5", "37.43407", "---",
     "---", "---", "density = 1561.2248 kg/m\u00B3", "", kNone},
    {"32 at 1000 MPa as printed", "SLM", false, "34.32517", "", "1321.1106", "1000.0023", "34.32517",
     "29.546451", "-349906.77", "71.052384", "density = 1702.6281 kg/m\u00B3", "density = 1978.004 kg/m\u00B3",
     kNone},
    // A unit in the fifth decimal beyond the end is outside the range.
    {"22 below its printed range", "SVM", false, "26.92728", "", "---", "---", "---", "26.92728", "---", "---", "",
     "density = 2170.4012 kg/m\u00B3", kNoSolution},
};

TEST_F(PureNaClWindowTest, CalculatesEveryModeAndShowsWhatIsNotAvailableAsNone)
{
    for (const auto& c : kCalculations) {
        SCOPED_TRACE(std::string("mode ") + c.mode);
        PureNaClWindow w;
        if (c.celsius) w.setOn("Celsius", true);
        clickBoxes(w, c.boxes);
        w.setText("dataEntry1a", QString::fromUtf8(c.input1));
        if (*c.input2) w.setText("dataEntry2a", QString::fromUtf8(c.input2));
        window_user::press(w, "Calculate");
        const std::pair<const char*, const char*> expected[] = {
            {"Result1", c.T},  {"Result2", c.P},  {"Result3", c.VL},
            {"Result4", c.VS}, {"Result5", c.H},  {"Result6", c.Cp},
            {"ResultDensity1", c.densityL},      {"ResultDensity2", c.densityS}};
        for (const auto& [name, text] : expected) EXPECT_EQ(w.text(name), QString::fromUtf8(text)) << name;
        EXPECT_EQ(w.text("warning"), c.warning);
    }
}

// The volumes that the range texts print at the ends of the curves are the model's, to the five
// decimals printed: halite and liquid NaCl at 0 °C on the sublimation curve, at the triple point,
// at 2000 °C on the boiling curve and at 1000 MPa on the melting curve. So are the pressures and
// temperatures of those ends, each to the digits printed (mpmath evaluations of the curves of
// Driesner and Heinrich (2007): boiling 2.11929793342 MPa at 2000 °C, sublimation 2.95876622164e-37
// MPa at 0 °C, melting 1321.109987637 K at 1000 MPa).
TEST(PureNaClRangeTexts, PrintTheModelsVolumesAtTheEndsOfTheCurves)
{
    const double meltingAt1000 = TemperatureP_pureNaCl(NaClCurve::Melting, 1000.0);
    const double sublimationAt0 = PressureT_pureNaCl(NaClCurve::Sublimation, 273.15);
    const double boilingAt2000 = PressureT_pureNaCl(NaClCurve::Boiling, 2273.15);
    const double haliteAt0 = Volume_pureNaCl(NaClPhase::Halite, 273.15, sublimationAt0);
    const double haliteAtTriplePoint = Volume_pureNaCl(NaClPhase::Halite, 1073.85, 5e-5);
    const double liquidAtTriplePoint = Volume_pureNaCl(NaClPhase::Liquid, 1073.85, 5e-5);
    const double liquidAt2000 = Volume_pureNaCl(NaClPhase::Liquid, 2273.15, boilingAt2000);
    const double haliteAt1000 = Volume_pureNaCl(NaClPhase::Halite, meltingAt1000, 1000.0);
    const double liquidAt1000 = Volume_pureNaCl(NaClPhase::Liquid, meltingAt1000, 1000.0);
    struct Text {
        const char* boxes;
        const char* label;
        std::vector<double> volumes;
    };
    const Text texts[] = {
        {"SVT", "limitV", {haliteAt0, haliteAtTriplePoint}},
        {"LVT", "limitV", {liquidAtTriplePoint, liquidAt2000}},
        {"SLT", "limitV", {haliteAt1000, haliteAtTriplePoint}},
        {"SLT", "limitV2", {liquidAtTriplePoint, liquidAt1000}},
        {"LTP", "limitV", {liquidAt1000, liquidAtTriplePoint, liquidAt2000}},
        {"STP", "limitV", {haliteAt1000, haliteAtTriplePoint, haliteAt0}},
        {"SLV", "limitV", {liquidAtTriplePoint}},
        {"SLV", "limitV2", {haliteAtTriplePoint}},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(std::string(t.boxes) + " " + t.label);
        PureNaClWindow w;
        clickBoxes(w, t.boxes);
        for (const double V : t.volumes)
            EXPECT_TRUE(w.text(t.label).contains(QString::number(V, 'f', 5)))
                << w.text(t.label).toStdString() << " lacks " << QString::number(V, 'f', 5).toStdString();
    }

    const double boilingAtTriplePoint = PressureT_pureNaCl(NaClCurve::Boiling, 1073.85);
    const double sublimationAtTriplePoint = PressureT_pureNaCl(NaClCurve::Sublimation, 1073.85);
    // A value in its place in the text ("%1"), written to the digits printed there: 'f' with
    // decimals, 'g' with significant digits.
    struct Printed {
        const char* boxes;
        const char* label;
        const char* place;
        double value;
        char format;
        int digits;
    };
    const Printed printed[] = {
        {"LVT", "limitP", "Pressure = %1 MPa (triple point)", boilingAtTriplePoint, 'f', 5},
        {"LVT", "limitP", "to %1 MPa", boilingAt2000, 'g', 8},
        {"SLT", "limitT", "to %1 \u00B0C (1073.85", meltingAt1000 - 273.15, 'f', 2},
        {"SLT", "limitT", "to %1 K)", meltingAt1000, 'f', 2},
        {"SLT", "limitV", "(at %1 \u00B0C)", meltingAt1000 - 273.15, 'f', 2},
        {"SLT", "limitV2", "(at %1 \u00B0C)", meltingAt1000 - 273.15, 'f', 2},
        {"SVT", "limitP", "Pressure = %1 MPa", sublimationAt0, 'g', 6},
        {"SVT", "limitP", "to %1 MPa (triple point)", sublimationAtTriplePoint, 'f', 5},
        {"LTP", "limitP", "LV curve = %1 to", boilingAtTriplePoint, 'f', 5},
        {"LTP", "limitP", "to %1 MPa", boilingAt2000, 'g', 3},
        {"LTP", "limitT", "SL curve = 800.7 to %1 ", meltingAt1000 - 273.15, 'f', 2},
        {"STP", "limitP", "SV curve = %1 to", sublimationAt0, 'g', 5},
        {"STP", "limitT", "SL curve = 800.7 to %1 \u00B0C", meltingAt1000 - 273.15, 'f', 2},
        {"V", "limitP", "SV curve = %1 to", sublimationAt0, 'g', 5},
        {"V", "limitP", "LV curve = %1 to", boilingAtTriplePoint, 'f', 5},
        {"V", "limitP", "to %1 MPa", boilingAt2000, 'g', 3},
    };
    for (const Printed& p : printed) {
        const QString expected = QString::fromUtf8(p.place).arg(QString::number(p.value, p.format, p.digits));
        SCOPED_TRACE(std::string(p.boxes) + " " + p.label + ": " + expected.toStdString());
        PureNaClWindow w;
        clickBoxes(w, p.boxes);
        EXPECT_TRUE(w.text(p.label).contains(expected)) << w.text(p.label).toStdString();
    }
}

// A volume larger than that of the phase at the lowest pressure of its field (halite at 1e-40 MPa,
// liquid NaCl at 0.00005 MPa) belongs to no state of the field: no pressure is found for it, where a
// search without a change of sign stalled next to the lower bound (halite of 35 cm3/mol at 800 K:
// 8.8817842e-13 MPa).
TEST(PureNaClFields, FindNoPressureForAVolumeLargerThanAtTheirLowestPressure)
{
    struct Field {
        PureNaClMode mode;
        int phase;
        double Pmin;          // MPa
        double Tfrom, Tto;    // K
    };
    const Field fields[] = {{PureNaClMode::SolidFromTV, NaClPhase::Halite, 1e-40, 300.0, 1070.0},
                            {PureNaClMode::LiquidFromTV, NaClPhase::Liquid, 5e-5, 1100.0, 2200.0}};
    for (const Field& field : fields) {
        for (double T = field.Tfrom; T <= field.Tto; T += 35.0) {
            const double largest = Volume_pureNaCl(field.phase, T, field.Pmin);
            for (const double excess : {1e-4, 0.1, 3.0, 50.0}) {
                SCOPED_TRACE(testing::Message() << "mode " << int(field.mode) << ", " << T << " K, "
                                                << largest + excess << " cm3/mol");
                PureNaClRequest request{field.mode, T};
                (field.phase == NaClPhase::Halite ? request.VS : request.VL) = largest + excess;
                const PureNaClSolution s = SolvePureNaCl(request);
                EXPECT_FALSE(s.solved);
                EXPECT_EQ(s.P, 0.0);
                EXPECT_EQ(s.H, 0.0);
                EXPECT_EQ(s.Cp, 0.0);
            }
        }
    }
}

TEST_F(PureNaClWindowTest, MeltingCurveRoundTripsTheTemperatureThroughPressureAndLiquidVolume)
{
    click("SLT");
    type("dataEntry1a", "1200");
    calculate();
    const QString pressure = shown("Result2");
    const QString liquidVolume = shown("Result3");

    click("T");
    click("P");
    type("dataEntry1a", pressure.toUtf8().constData());
    calculate();
    // The pressure is shown to 8 significant digits.
    EXPECT_NEAR(kit::readNumber(shown("Result1")), 1200.0, 1200.0 * 1e-7);
    EXPECT_NEAR(kit::readNumber(shown("Result3")), kit::readNumber(liquidVolume), 1e-6);

    click("P");
    click("M");
    type("dataEntry1a", liquidVolume.toUtf8().constData());
    calculate();
    // The liquid volume, shown to 8 digits (1e-6 cm3/mol), changes by 0.013 cm3/mol per kelvin along
    // the curve, and the melting pressure by 4 MPa per kelvin.
    EXPECT_NEAR(kit::readNumber(shown("Result1")), 1200.0, 1e-3);
    EXPECT_NEAR(kit::readNumber(shown("Result2")), kit::readNumber(pressure), 4e-3);
    EXPECT_EQ(shown("warning"), "");
}

// Refusals come in the order selection, numbers, vapour field: a wrong selection empties the
// results, a wrong number leaves them.
struct RefusalCase {
    const char* what;
    const char* boxes;
    bool celsius;
    const char *input1, *input2;  // nullptr: left as the selection wrote it
    const QString& warning;
    bool resultsEmptied;
};

const RefusalCase kRefusals[] = {
    {"no box", "", false, nullptr, nullptr, kWrongCombination, true},
    {"no phase", "T", false, "1000", nullptr, kWrongCombination, true},
    {"a curve with two parameters", "SLTP", false, "1000", nullptr, kWrongCombination, true},
    {"a field with one parameter", "ST", false, "1000", "1", kWrongCombination, true},
    {"a field without input 2", "LTP", false, "1500", "", kPutValidNumber, false},
    {"letters", "SLT", false, "abc", nullptr, kPutValidNumber, false},
    {"a decimal comma", "SLT", false, "1,5", nullptr, kPutValidNumber, false},
    {"a decimal comma in input 2", "STM", false, "500", "27,5", kPutValidNumber, false},
    {"an empty input 1 of a curve", "LVP", false, "", nullptr, kPutValidNumber, false},
    {"0 degrees Celsius", "LVT", true, "0", nullptr, kPutValidNumber, false},
    {"-10 degrees Celsius", "LVT", true, "-10", nullptr, kPutValidNumber, false},
    {"1e400", "STP", false, "1e400", "1", kPutValidNumber, false},
    {"the vapour field's unused inputs", "VTP", false, nullptr, nullptr, kPutValidNumber, false},
};

TEST_F(PureNaClWindowTest, RefusesAWrongSelectionAndAnInvalidNumber)
{
    for (const auto& c : kRefusals) {
        SCOPED_TRACE(c.what);
        PureNaClWindow w;
        if (c.celsius) w.setOn("Celsius", true);
        clickBoxes(w, c.boxes);
        if (c.input1) w.setText("dataEntry1a", QString::fromUtf8(c.input1));
        if (c.input2) w.setText("dataEntry2a", QString::fromUtf8(c.input2));
        for (const char* label : kResultsAndDensities) w.setText(label, "earlier");
        window_user::press(w, "Calculate");
        EXPECT_EQ(w.text("warning"), c.warning);
        for (const char* label : kResultsAndDensities)
            EXPECT_EQ(w.text(label), c.resultsEmptied ? "" : "earlier") << label;
    }
}

TEST_F(PureNaClWindowTest, CalculationWithThreePhasesChangesNothing)
{
    click("SLVT");
    window.setText("warning", "earlier");
    const auto before = everything(window);
    calculate();
    EXPECT_EQ(everything(window), before);
}

// A message of an earlier press does not stand beside the results of a later one.
TEST_F(PureNaClWindowTest, ASuccessfulCalculationRemovesAnEarlierMessage)
{
    // The liquid at 1100 K is at most 37.84 cm3/mol; at 1100 °C it reaches 40 at 126 MPa.
    calculateWith("LTM", false, "1100", "40");
    ASSERT_EQ(shown("warning"), kNoSolution);
    choose("Celsius");  // a unit switch leaves the message
    ASSERT_EQ(shown("warning"), kNoSolution);
    calculate();
    EXPECT_EQ(shown("warning"), "");
    EXPECT_EQ(shown("Result1"), "1100");
    EXPECT_EQ(shown("Result2"), "126.07036");
}

TEST_F(PureNaClWindowTest, ReturnPressesCalculation)
{
    click("STP");
    type("dataEntry1a", "298.15");
    type("dataEntry2a", "0.1");
    QTest::keyClick(&window.control<QLineEdit>("dataEntry2a"), Qt::Key_Return);
    EXPECT_EQ(shown("Result5"), "-411120");
}

// ---- Editing, units and clearing ----

TEST_F(PureNaClWindowTest, AMolarVolumeTypedIntoInput2ShowsItsDensity)
{
    const std::pair<const char*, const char*> typed[] = {
        {"30", "density = 1948.1 kg/m3"}, {"0", ""}, {"-3", ""}, {"abc", ""}, {"37", "density = 1579.5405 kg/m3"},
        {"", ""}};
    click("STM");
    for (const auto& [text, density] : typed) {
        SCOPED_TRACE(text);
        type("dataEntry2a", text);
        EXPECT_EQ(shown("Density1"), QString::fromUtf8(density));
    }
    type("dataEntry2a", "30");
    click("M");
    click("P");  // input 2 now takes a pressure: the line belongs to no input
    EXPECT_EQ(shown("Parameter2a"), "Pressure");
    EXPECT_EQ(shown("Density1"), "");
    type("dataEntry2a", "30");
    EXPECT_EQ(shown("Density1"), "");

    PureNaClWindow curve;  // a molar volume in input 1 has no density line
    clickBoxes(curve, "SLM");
    QTest::keyClicks(&curve.control<QLineEdit>("dataEntry1a"), "30");
    EXPECT_EQ(curve.text("Density1"), "");
}

TEST_F(PureNaClWindowTest, EditingEitherInputEmptiesTheMessageAndEveryResult)
{
    for (const char* field : {"dataEntry1a", "dataEntry2a"}) {
        SCOPED_TRACE(field);
        PureNaClWindow w;
        clickBoxes(w, "STP");
        w.setText("dataEntry1a", "298.15");
        w.setText("dataEntry2a", "0.1");
        window_user::press(w, "Calculate");
        ASSERT_EQ(w.text("Result5"), "-411120");
        w.setText("warning", "earlier");
        QTest::keyClicks(&w.control<QLineEdit>(field), "0");
        EXPECT_EQ(w.text("warning"), "");
        for (const char* label : kResultsAndDensities) EXPECT_EQ(w.text(label), "") << label;
    }
}

TEST_F(PureNaClWindowTest, UnitSwitchRelabelsATemperatureInputAndEmptiesTheResults)
{
    calculateWith("LVT", false, "1500", "");
    window.setText("warning", "earlier");
    choose("Celsius");
    EXPECT_EQ(shown("Unit1a"), " \u00B0Celsius");
    EXPECT_EQ(shown("ResultUnit1"), " \u00B0Celsius");
    EXPECT_EQ(shown("dataEntry1a"), "1500");
    EXPECT_EQ(shown("warning"), "earlier");
    for (const char* label : kResultsAndDensities) EXPECT_EQ(shown(label), "") << label;
    calculate();
    EXPECT_EQ(shown("Result1"), "1500");  // read in the new unit: 1773.15 K
    choose("Kelvin");
    EXPECT_EQ(shown("Unit1a"), "Kelvin");
    EXPECT_EQ(shown("ResultUnit1"), "Kelvin");

    click("T");
    click("P");
    choose("Celsius");
    EXPECT_EQ(shown("Unit1a"), "MPa");
    EXPECT_EQ(shown("ResultUnit1"), " \u00B0Celsius");
}

TEST_F(PureNaClWindowTest, ClearAllReturnsTheOpeningStateAndForgetsTheSharedTemperature)
{
    const PureNaClWindow opened;
    const auto opening = everything(opened);

    choose("Celsius");
    click("SLT");
    type("dataEntry1a", "900");
    calculate();
    click("V");  // the triple point, in degrees Celsius
    ASSERT_EQ(shown("Result1"), "800.7");
    Globals::Temp_global = 500.0;
    press("Clear");
    EXPECT_EQ(everything(window), opening);
    EXPECT_EQ(Globals::Temp_global, 0.0);

    // From a field with a density line, and with no box ticked.
    click("LTM");
    type("dataEntry2a", "40");
    ASSERT_NE(shown("Density1"), "");
    press("Clear");
    EXPECT_EQ(everything(window), opening);
    press("Clear");
    EXPECT_EQ(everything(window), opening);
}

TEST(PureNaClFromTheStartWindow, OpensAndCalculates)
{
    Start start;
    window_user::choose(start, "PureNaCl");
    window_user::press(start, "PushButton1");
    PureNaClWindow& window = kit::instance<PureNaClWindow>();
    clickBoxes(window, "SLT");
    QTest::keyClicks(&window.control<QLineEdit>("dataEntry1a"), "1073.85");
    QTest::keyClick(&window.control<QLineEdit>("dataEntry1a"), Qt::Key_Return);
    EXPECT_EQ(window.text("Result2"), "5e-5");
    EXPECT_EQ(window.text("Result3"), "37.434073");
    EXPECT_EQ(window.text("Result4"), "30.566129");
    EXPECT_EQ(window.text("Result5"), "---");
    window_user::closeWindow(window);
}

}  // namespace
