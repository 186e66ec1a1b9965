// The liquid-vapour window: bubble points (the liquid limb) and dew points (the vapour limb) of the
// liquid-vapour surface of H2O-NaCl after Driesner and Heinrich (2007), Geochim. Cosmochim. Acta
// 71, 4880-4901, with the properties of the coexisting liquid and vapour after Driesner (2007),
// Geochim. Cosmochim. Acta 71, 4902-4919.
#include "windows/liquid_vapour/liquid_vapour_window.h"

#include "kit/property_table.h"
#include "kit/solution_list.h"
#include "procedures/liquid_vapour/liquid_vapour_limits.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"
#include "procedures/shown_digits.h"
#include "windows/liquid_vapour/liquid_vapour_limits.h"

#include <QWidget>

#include <cmath>
#include <limits>

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"Unit11", Kind::Label, 885, 610, 70, 20, "J/g K", 14},
    {"Unit10", Kind::Label, 885, 580, 70, 20, "J/mol K", 14},
    {"Result11b", Kind::Label, 755, 605, 120, 20, "", 14},
    {"Result10b", Kind::Label, 755, 580, 120, 20, "", 14},
    {"Result11a", Kind::Label, 625, 605, 120, 20, "", 14},
    {"Result10a", Kind::Label, 625, 580, 120, 20, "", 14},
    {"Parameter11", Kind::Label, 510, 605, 100, 20, "Specific Cp", 14},
    {"Parameter10", Kind::Label, 510, 580, 100, 20, "Heat Capacity", 14},
    {"ResultP", Kind::Label, 750, 190, 120, 20, "", 16},
    {"Rectangle3", Kind::Rectangle, 510, 260, 430, 1},
    {"units", Kind::Label, 885, 235, 60, 20, "unit", 14},
    {"Unit12", Kind::Label, 885, 265, 70, 20, "frac.", 14},
    {"Rectangle10", Kind::Rectangle, 878, 465, 1, 55},
    {"Rectangle9", Kind::Rectangle, 878, 550, 1, 80},
    {"Rectangle8", Kind::Rectangle, 878, 235, 1, 200},
    {"Rectangle7", Kind::Rectangle, 747, 550, 1, 80},
    {"Rectangle6", Kind::Rectangle, 747, 465, 1, 55},
    {"Rectangle5", Kind::Rectangle, 747, 235, 1, 200},
    {"Rectangle4", Kind::Rectangle, 617, 235, 1, 395},
    {"StaticText2", Kind::Label, 630, 525, 310, 15, "* reference state at triple point pure H2O: H(liq) = 0", 10,
     Italic | MultiLine},
    {"StaticText1", Kind::Label, 630, 445, 320, 15, "* equation number from Driesner (2007) to calculate density", 10,
     Italic | MultiLine},
    {"Parameter9", Kind::Label, 510, 550, 100, 20, "Specific H", 14},
    {"Result9b", Kind::Label, 755, 550, 120, 20, "", 14},
    {"Result9a", Kind::Label, 625, 550, 120, 20, "", 14},
    {"Unit9", Kind::Label, 885, 550, 70, 20, "J/g", 14},
    {"UnitTH", Kind::Label, 885, 470, 70, 20, "\u00B0C", 14},
    {"ResultTHb", Kind::Label, 755, 470, 120, 20, "", 14},
    {"ResultTHa", Kind::Label, 625, 470, 120, 20, "", 14},
    {"ParameterTH", Kind::Label, 510, 470, 100, 20, "Th (mod. T)", 14},
    {"Result8b", Kind::Label, 755, 500, 120, 20, "", 14},

    {"Result8a", Kind::Label, 625, 500, 120, 20, "", 14},
    {"Unit8", Kind::Label, 885, 500, 70, 20, "J/mol", 14},
    {"Parameter8", Kind::Label, 510, 500, 100, 20, "Enthalpy*", 14},
    {"ResultDb", Kind::Label, 755, 415, 120, 20, "", 12},
    {"ResultDa", Kind::Label, 625, 415, 120, 20, "", 12},
    {"Parameter71", Kind::Label, 510, 415, 100, 20, "Driesner (2007)*", 12},
    {"UnitTV", Kind::Label, 885, 325, 70, 20, "\u00B0C", 14},
    {"ResultTVb", Kind::Label, 755, 325, 120, 20, "", 14},
    {"ResultTVa", Kind::Label, 625, 325, 120, 20, "", 14},
    {"ParameterTV", Kind::Label, 510, 325, 100, 20, "Tv (mod. T)", 14},
    {"Unit5", Kind::Label, 885, 295, 70, 20, "%", 14},
    {"Result7b", Kind::Label, 755, 385, 120, 20, "", 14},
    {"Result7a", Kind::Label, 625, 385, 120, 20, "", 14},
    {"Result6b", Kind::Label, 755, 355, 120, 20, "", 14},
    {"Result6a", Kind::Label, 625, 355, 120, 20, "", 14},
    {"Result5b", Kind::Label, 755, 295, 120, 20, "", 14},
    {"Result5a", Kind::Label, 625, 295, 120, 20, "", 14},
    {"Result4b", Kind::Label, 755, 265, 120, 20, "", 14},
    {"Parameter5", Kind::Label, 510, 295, 100, 20, "w(NaCl)", 14},
    {"vapourTop", Kind::Label, 755, 235, 120, 20, "vapour", 14},
    {"liquidTop", Kind::Label, 625, 235, 120, 20, "liquid", 14},
    {"Unit7", Kind::Label, 885, 385, 70, 20, "g/cm3", 14},
    {"Unit6", Kind::Label, 885, 355, 70, 20, "cm3/mol", 14},
    {"Parameter7", Kind::Label, 510, 385, 100, 20, "Density", 14},
    {"Parameter6", Kind::Label, 510, 355, 100, 20, "Molar Volume", 14},
    {"Result4a", Kind::Label, 625, 265, 120, 20, "", 14},
    {"Parameter4", Kind::Label, 510, 265, 100, 20, "x(NaCl)", 14},
    {"Unit4", Kind::Label, 880, 190, 80, 20, "MPa", 16},
    {"Parameter31", Kind::Label, 625, 190, 120, 20, "Pressure", 16},
    {"Unit3", Kind::Label, 880, 160, 80, 20, "Kelvin", 16},

    {"ResultT", Kind::Label, 750, 160, 120, 20, "", 16},
    {"Parameter21", Kind::Label, 625, 160, 120, 20, "Temperature", 16},
    {"Rectangle11", Kind::Rectangle, 510, 150, 430, 1},
    {"GroupBox3", Kind::GroupBox, 560, 20, 340, 120, "select solution", 16, Italic},
    {"RadioButton1", Kind::RadioButton, 570, 50, 100, 20, " solution 1:", 14, 0, "GroupBox3"},
    {"RadioButton2", Kind::RadioButton, 570, 80, 100, 20, " solution 2:", 14, 0, "GroupBox3"},
    {"RadioButton3", Kind::RadioButton, 570, 110, 100, 20, " solution 3:", 14, 0, "GroupBox3"},
    {"ResultSol1", Kind::Label, 680, 50, 100, 20, "", 14, MultiLine | RightAligned, "GroupBox3"},
    {"ResultSol2", Kind::Label, 680, 80, 100, 20, "", 14, MultiLine | RightAligned, "GroupBox3"},
    {"ResultSol3", Kind::Label, 680, 110, 100, 20, "", 14, MultiLine | RightAligned, "GroupBox3"},
    {"ResultUnit2", Kind::Label, 785, 81, 100, 20, "", 14, MultiLine, "GroupBox3"},
    {"ResultUnit3", Kind::Label, 785, 111, 100, 20, "", 14, MultiLine, "GroupBox3"},
    {"ResultUnit1", Kind::Label, 785, 50, 100, 20, "", 14, MultiLine, "GroupBox3"},
    {"limits0", Kind::Label, 30, 255, 440, 20, "", 10, SystemFont, nullptr, kit::red},
    {"warning", Kind::Label, 160, 560, 300, 50, "", 16, MultiLine, nullptr, kit::red},
    {"text11", Kind::Label, 30, 55, 251, 20, "dew-point and bubble-point curves", 14, Italic | MultiLine},
    {"homogen", Kind::Label, 310, 150, 160, 90,
     "* This parameter selection corresponds to homogenization conditions in a fluid inclusion, with a known "
     "composition and homogenization temperature or pressure",
     10, Italic | MultiLine},
    {"text1", Kind::Label, 20, 20, 292, 20, "LV field binary H2O-NaCl system", 16, MultiLine},
    {"dataEntry2", Kind::LineEdit, 145, 350, 120, 25, "", 16, Centred},
    {"Unit2", Kind::Label, 275, 350, 80, 25, "MPa", 16},
    {"Parameter2", Kind::Label, 20, 350, 120, 25, "Pressure", 16},
    {"Calculate", Kind::PushButton, 20, 554, 120, 35, "calculation", 16, Default},
    {"Rectangle0", Kind::Rectangle, 20, 400, 450, 130},
    {"limits", Kind::Label, 97, 405, 360, 60, "", 12, MultiLine, "Rectangle0", kit::red},
    {"limits1", Kind::Label, 99, 465, 360, 60, "", 12, MultiLine, "Rectangle0", kit::red},
    {"LimitCalculation", Kind::PushButton, 25, 405, 60, 25, "Limits", 12, 0, "Rectangle0"},
    {"GroupBox2", Kind::GroupBox, 375, 295, 90, 70, "Temp. Unit", 14, Italic},
    {"Kelvin", Kind::RadioButton, 385, 317, 75, 20, " Kelvin", 12, On, "GroupBox2"},
    {"Celsius", Kind::RadioButton, 385, 340, 75, 20, " \u00B0Celsius", 12, 0, "GroupBox2"},
    {"Unit1", Kind::Label, 275, 310, 80, 25, "Kelvin", 16},

    {"dataEntry1", Kind::LineEdit, 145, 310, 120, 25, "", 16, Centred},
    {"Parameter1", Kind::Label, 20, 310, 120, 25, "Temperature", 16},
    {"GroupBox1", Kind::GroupBox, 20, 100, 455, 184, "Select Parameters ", 16, Italic},
    {"PXliqRadioButton", Kind::RadioButton, 30, 190, 250, 25, " Pressure and x(NaCl) liquid *", 14, 0, "GroupBox1"},
    {"TPRadioButton", Kind::RadioButton, 30, 130, 250, 25, " Temperature and Pressure", 14, 0, "GroupBox1"},
    {"XTliqRadioButton", Kind::RadioButton, 30, 160, 250, 25, " Temperature and x(NaCl) liquid *", 14, 0,
     "GroupBox1"},
    {"XTvapRadioButton", Kind::RadioButton, 30, 220, 250, 25, " Temperature and x(NaCl) vapour *", 14, 0,
     "GroupBox1"},
    {"Clear", Kind::PushButton, 410, 20, 65, 25, "clear all", 12, Italic},
    {"Rectangle12", Kind::Rectangle, 490, 20, 1, 610},
    {"solutionplus", Kind::Label, 510, 160, 80, 20, "Solution:", 16},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
constexpr kit::ShownQuantity kQuantities[] = {
    {"dataEntry1", Quantity::Pressure, "PXliqRadioButton"},
    {"dataEntry1", Quantity::Temperature},
    {"dataEntry2", Quantity::MoleFraction, "XTliqRadioButton"},
    {"dataEntry2", Quantity::MoleFraction, "PXliqRadioButton"},
    {"dataEntry2", Quantity::MoleFraction, "XTvapRadioButton"},
    {"dataEntry2", Quantity::Pressure},
    {"ResultSol*", Quantity::Pressure, "XTliqRadioButton"},
    {"ResultSol*", Quantity::Pressure, "XTvapRadioButton"},
    {"ResultSol*", Quantity::Kelvin, "PXliqRadioButton"},
    {"ResultSol*", Quantity::MoleFraction},
    {"ResultT", Quantity::Temperature},
    {"ResultP", Quantity::Pressure},
    {"Result4*", Quantity::MoleFraction},
    {"Result5*", Quantity::Percent},
    {"ResultTV*", Quantity::Celsius},
    {"Result6*", Quantity::MolarVolume},
    {"Result7*", Quantity::Density},
    {"ResultTH*", Quantity::Celsius},
    {"Result8*", Quantity::Other},
    {"Result9*", Quantity::Other},
    {"Result10*", Quantity::HeatCapacity},
    {"Result11*", Quantity::HeatCapacity},
};

using Mode = LiquidVapourWindow::ParameterMode;

// What each parameter mode writes when it is chosen: its note and the captions of the inputs.
// A null text is the temperature unit that is on.
constexpr kit::Caption kTemperaturePressureCaptions[] = {
    {"limits0", "Note: maximum T is 1000 \u00B0C and P is 216.167 MPa. Extrapolation possibilities"},
    {"Parameter1", "Temperature"}, {"Unit1", nullptr}, {"Parameter2", "Pressure"}, {"Unit2", "MPa"}};
constexpr kit::Caption kTemperatureLiquidCaptions[] = {
    {"limits0", "Note: maximum x(NaCl) is 1 and T is 1000 \u00B0C. Extrapolation possibilities"},
    {"Parameter1", "Temperature"}, {"Unit1", nullptr}, {"Parameter2", "x(NaCl) liquid"}, {"Unit2", ""}};
constexpr kit::Caption kPressureLiquidCaptions[] = {
    {"limits0", "Note: maximum x(NaCl) is 1 and P is 216.167 MPa. Extrapolation possibilities"},
    {"Parameter1", "Pressure"}, {"Unit1", "MPa"}, {"Parameter2", "x(NaCl) liquid"}, {"Unit2", ""}};
constexpr kit::Caption kTemperatureVapourCaptions[] = {
    {"limits0", "Note: maximum x(NaCl) is 1 and T is 1000 \u00B0C. Extrapolation possibilities"},
    {"Parameter1", "Temperature"}, {"Unit1", nullptr}, {"Parameter2", "x(NaCl) vapour"}, {"Unit2", ""}};
constexpr kit::ParameterMode<Mode> kModes[] = {
    {Mode::TemperaturePressure, "TPRadioButton", kTemperaturePressureCaptions},
    {Mode::TemperatureLiquidComposition, "XTliqRadioButton", kTemperatureLiquidCaptions},
    {Mode::PressureLiquidComposition, "PXliqRadioButton", kPressureLiquidCaptions},
    {Mode::TemperatureVapourComposition, "XTvapRadioButton", kTemperatureVapourCaptions},
};

constexpr kit::SolutionRow kSolutions[] = {
    {"RadioButton1", "ResultSol1", "ResultUnit1"},
    {"RadioButton2", "ResultSol2", "ResultUnit2"},
    {"RadioButton3", "ResultSol3", "ResultUnit3"},
};

constexpr kit::PhaseColumnCells kLiquidColumn{"Result4a",  "Result5a", "ResultTVa", "Result6a",  "Result7a", "ResultDa",
                                         "ResultTHa", "Result8a", "Result9a",  "Result10a", "Result11a"};
constexpr kit::PhaseColumnCells kVapourColumn{"Result4b",  "Result5b", "ResultTVb", "Result6b",  "Result7b", "ResultDb",
                                         "ResultTHb", "Result8b", "Result9b",  "Result10b", "Result11b"};

// The unit captions as the handlers write them, without the leading blank of the unit buttons.
const kit::UnitTexts kUnitTexts{QStringLiteral("Kelvin"), QStringLiteral("\u00B0Celsius")};

const QString kSelectSolution = QStringLiteral("Select a solution --->");
const QString kSelectSolution1 = QStringLiteral("Select solution 1 --->");
const QString kNoConversion = QStringLiteral("no conversion");
const QString kPureWater =
    QStringLiteral("The liquid is pure water, x(NaCl) 0 (LV curve pure H2O)");
// Why a column of the property table shows no values: the limb of that phase has no composition at
// the chosen point.
const QString kNoLiquid = QStringLiteral("Error: the model gives no liquid composition here");
const QString kNoVapour = QStringLiteral("Error: the model gives no vapour composition here");
const QString kTemperatureBeyondModel = QStringLiteral("Error: temperature exceeds limits of model");

// A column whose mole fraction exceeds 1 has no composition: every cell computed from it shows
// "---"; only the name of its density equation stays.
kit::PhasePropertyTexts withoutComposition(const kit::PhasePropertyTexts& texts)
{
    return {kit::kNoValue, kit::kNoValue, kit::kNoValue, kit::kNoValue, kit::kNoValue, texts.equation,
            kit::kNoValue, kit::kNoValue, kit::kNoValue, kit::kNoValue, kit::kNoValue};
}

}  // namespace

LiquidVapourWindow::LiquidVapourWindow()
    : kit::Window(QStringLiteral("Liquid and Vapour Coexistence"), {970, 650}, kControls, kit::HeightRange{},
                  kit::Placement::Centred)
{
    setShownQuantities(kQuantities);
    // The footnote and the mode note lie inside the frame of the mode group without belonging to
    // it; the group is built after them and would cover them.
    control("homogen").raise();
    control("limits0").raise();
    setFocusOrder({"LimitCalculation", "RadioButton1", "RadioButton2", "RadioButton3", "dataEntry2", "Calculate",
                   "Kelvin", "Celsius", "dataEntry1", "PXliqRadioButton", "TPRadioButton", "XTliqRadioButton",
                   "XTvapRadioButton", "Clear"});

    onAction("RadioButton1", &LiquidVapourWindow::RadioButton1_Action);
    onAction("RadioButton2", &LiquidVapourWindow::RadioButton2_Action);
    onAction("RadioButton3", &LiquidVapourWindow::RadioButton3_Action);
    onTextChange("dataEntry2", &LiquidVapourWindow::dataEntry2_TextChange);
    onAction("Calculate", &LiquidVapourWindow::Calculate_Action);
    onAction("LimitCalculation", &LiquidVapourWindow::LimitCalculation_Action);
    onAction("Kelvin", &LiquidVapourWindow::Kelvin_Action);
    onAction("Celsius", &LiquidVapourWindow::Celsius_Action);
    onTextChange("dataEntry1", &LiquidVapourWindow::dataEntry1_TextChange);
    onAction("PXliqRadioButton", &LiquidVapourWindow::PXliqRadioButton_Action);
    onAction("TPRadioButton", &LiquidVapourWindow::TPRadioButton_Action);
    onAction("XTliqRadioButton", &LiquidVapourWindow::XTliqRadioButton_Action);
    onAction("XTvapRadioButton", &LiquidVapourWindow::XTvapRadioButton_Action);
    onAction("Clear", &LiquidVapourWindow::Clear_Action);
    onActivate(&LiquidVapourWindow::Event_Activate);
}

void LiquidVapourWindow::Event_Activate()
{
    setText("Unit6", QStringLiteral("cm\u00B3/mol"));
    setText("Unit7", QStringLiteral("g/cm\u00B3"));
}

// ---- Parameter modes, editing, clearing and units ----

LiquidVapourWindow::ParameterMode LiquidVapourWindow::parameterMode() const
{
    return kit::modeOn(*this, kModes, Mode::None);
}

void LiquidVapourWindow::TPRadioButton_Action()
{
    selectMode(Mode::TemperaturePressure);
}

void LiquidVapourWindow::XTliqRadioButton_Action()
{
    selectMode(Mode::TemperatureLiquidComposition);
}

void LiquidVapourWindow::PXliqRadioButton_Action()
{
    selectMode(Mode::PressureLiquidComposition);
}

void LiquidVapourWindow::XTvapRadioButton_Action()
{
    selectMode(Mode::TemperatureVapourComposition);
}

// A new mode starts from empty inputs and outputs. The outputs are emptied here, not left to the
// inputs' change handlers, which do not run for a field that is empty already.
void LiquidVapourWindow::selectMode(ParameterMode mode)
{
    setText("dataEntry1", QString());
    setText("dataEntry2", QString());
    emptyOutputs();
    const QString& unit = kUnitTexts.of(kit::temperatureUnit(*this));
    kit::showCaptions(*this, kit::modeRow(kModes, mode).captions, unit);
    // The bubble temperature of the pressure mode is shown in the unit that is on.
    if (mode == Mode::PressureLiquidComposition) setText("Unit3", unit);
}

// Every output was computed from the inputs: an edit of either empties them all.
void LiquidVapourWindow::dataEntry1_TextChange()
{
    emptyOutputs();
}

void LiquidVapourWindow::dataEntry2_TextChange()
{
    emptyOutputs();
}

void LiquidVapourWindow::emptyOutputs()
{
    for (const char* label : {"limits", "limits1", "warning"}) setText(label, QString());
    kit::emptySolutions(*this, kSolutions);
    emptySolutionPoint();
}

// The chosen solution's temperature and pressure and its property table.
void LiquidVapourWindow::emptySolutionPoint()
{
    setText("ResultT", QString());
    setText("ResultP", QString());
    kit::fillColumn(*this, kLiquidColumn, QString());
    kit::fillColumn(*this, kVapourColumn, QString());
    showTableNote(QString());
}

// Everything but the parameter mode returns to its state at opening; turning Kelvin on relabels
// the temperature units.
void LiquidVapourWindow::Clear_Action()
{
    emptyOutputs();
    setText("dataEntry1", QString());
    setText("dataEntry2", QString());
    setOn("Kelvin", true);
    setOn("Celsius", false);
}

void LiquidVapourWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

void LiquidVapourWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

// A typed temperature is never converted: in the modes that read one, every output no longer holds.
// The bubble temperature of the pressure mode, kept in kelvin in the solution list, is shown again
// in the new unit from the digits the list shows.
void LiquidVapourWindow::showTemperatureUnit(kit::TemperatureUnit temperatureUnit)
{
    const QString& unit = kUnitTexts.of(temperatureUnit);
    const ParameterMode mode = parameterMode();
    if (mode == Mode::TemperaturePressure || mode == Mode::TemperatureLiquidComposition ||
        mode == Mode::TemperatureVapourComposition) {
        setText("Unit1", unit);
        emptyOutputs();
    }
    setText("Unit3", unit);
    if (mode == Mode::PressureLiquidComposition && isOn("RadioButton1")) {
        const double T = kit::readSolution(*this, kSolutions[0]);
        if (T > 0.0) showPointTemperature(T);
    }
}

// A temperature typed in degrees Celsius is read as its printed limits are checked (kit::toKelvin).
double LiquidVapourWindow::typedTemperature() const
{
    return kit::typedKelvin(*this, kit::readNumber(text("dataEntry1")));
}

void LiquidVapourWindow::showPointTemperature(double T)
{
    setText("ResultT", kit::formatNumber(kit::shownTemperature(*this, T)));
}

// ---- Limits ----

// Both typed numbers must be above 0 as typed, before a temperature in degrees Celsius is turned
// into kelvin; the warning goes into the first range label and the second keeps its text.
void LiquidVapourWindow::LimitCalculation_Action()
{
    const ParameterMode mode = parameterMode();
    if (mode == Mode::None) return;
    const double first = kit::readNumber(text("dataEntry1"));
    const double second = kit::readNumber(text("dataEntry2"));
    if (!(first > 0.0 && second > 0.0)) {
        switch (mode) {
        case Mode::TemperaturePressure:
            setText("limits", QStringLiteral("Warning: put a number for temperature and pressure"));
            break;
        case Mode::TemperatureLiquidComposition:
            setText("limits", QStringLiteral("Warning: put a number for temperature and x(liq)"));
            break;
        case Mode::TemperatureVapourComposition:
            setText("limits", QStringLiteral("Warning: put a number for temperature and x(vap)"));
            break;
        default: setText("limits", QStringLiteral("Warning: put a number for pressure and x(liq)")); break;
        }
        return;
    }
    LimitTexts texts;
    switch (mode) {
    case Mode::TemperaturePressure: texts = temperaturePressureLimits(typedTemperature(), second); break;
    case Mode::TemperatureLiquidComposition: texts = temperatureLiquidLimits(typedTemperature(), second); break;
    case Mode::TemperatureVapourComposition: texts = temperatureVapourLimits(typedTemperature(), second); break;
    default: texts = pressureLiquidLimits(first, second); break;
    }
    setText("limits", texts.first);
    setText("limits1", texts.second);
}

// ---- Calculation ----

void LiquidVapourWindow::Calculate_Action()
{
    switch (parameterMode()) {
    case Mode::None: setText("warning", QStringLiteral("Error: select parameters")); break;
    case Mode::TemperatureVapourComposition: calculateDewPoints(); break;
    default: calculateSingleSolution(parameterMode()); break;
    }
}

// The three bubble-point modes: one solution, or a message where the input lies outside the range
// of the mode. The numbers are tested as typed, before a temperature in degrees Celsius is turned
// into kelvin. A bubble pressure or temperature found from a composition is listed as the root of
// the limb to its shown digits; an end of the limb that the composition stands for, as that end.
void LiquidVapourWindow::calculateSingleSolution(ParameterMode mode)
{
    struct Texts {
        const char* inputError;
        const char* rangeError;
        const QString& prompt;
        const char* unit;
    };
    const Texts texts = [mode]() -> Texts {
        switch (mode) {
        case Mode::TemperaturePressure:
            return {"Error: put a number for temperature and pressure",
                    "Error: pressure at selected temperature is outside the limits of the LV field", kSelectSolution,
                    "x(NaCl) liquid"};
        case Mode::TemperatureLiquidComposition:
            return {"Error: put a number for temperature and composition",
                    "Error: temperature is not in the range of the bubble-point curve", kSelectSolution, "MPa"};
        default:
            return {"Error: put a number for pressure and composition",
                    "Error: pressure is not in the range of the bubble-point curve", kSelectSolution1, "K"};
        }
    }();

    const double first = kit::readNumber(text("dataEntry1"));
    const double second = kit::readNumber(text("dataEntry2"));
    if (!(first > 0.0 && second > 0.0)) {
        setText("warning", QString::fromUtf8(texts.inputError));
        return;
    }
    setText("warning", QString());
    QString rangeError = QString::fromUtf8(texts.rangeError);
    BubbleSolution solution;
    switch (mode) {
    case Mode::TemperaturePressure: {
        const double T = typedTemperature();
        // Beyond the end of the critical curve the limb's bounds are extrapolations.
        if (T > kCriticalCurveEndTemperature) rangeError = kTemperatureBeyondModel;
        solution = listedLiquidComposition(T, second, standsForPrinted);
        break;
    }
    case Mode::TemperatureLiquidComposition: {
        const double T = typedTemperature();
        // A composition typed as the range text prints the SLV or the critical liquid at T stands
        // for it: the bubble point is that end of the liquid limb, listed as it is.
        solution = shownBubblePressure(T, second, standsForPrinted);
        break;
    }
    default:  // K, whatever the unit
        solution = shownBubbleTemperature(first, second, standsForPrinted);
        break;
    }
    if (!solution.inRange) {
        setText("warning", rangeError);
        setOn("RadioButton1", false);
        setText("ResultSol1", QString());
        return;
    }
    kit::switchSolutionsOff(*this, kSolutions);
    setText("warning", texts.prompt);
    kit::showSolution(*this, kSolutions[0], solution.value, QString::fromUtf8(texts.unit), kit::kNoValue);
    kit::showSolution(*this, kSolutions[1], 0.0, QString(), kit::kNoValue);
    kit::showSolution(*this, kSolutions[2], 0.0, QString(), kit::kNoValue);
    // A point of the liquid limb without a composition to list says why.
    if (solution.pureWater)
        setText("warning", kPureWater);
    else if (mode == Mode::TemperaturePressure && !(solution.value > 0.0))
        setText("warning", kNoLiquid);
}

// Up to three dew pressures of a vapour at T. Without a dew point the message says why in place of
// the prompt, the list showing none.
void LiquidVapourWindow::calculateDewPoints()
{
    const double typed = kit::readNumber(text("dataEntry1"));
    const double x = kit::readNumber(text("dataEntry2"));
    if (!(typed > 0.0 && x > 0.0 && isVapourComposition(x))) {
        setText("warning", QStringLiteral("Error: put a number for temperature and composition"));
        return;
    }
    const double T = typedTemperature();
    // A composition typed as the range texts print an end of the vapour's range at T stands for that
    // end: where the searches find no dew point, the dew point at the end is listed. Each dew
    // pressure is listed as the root of the limb to its shown digits.
    const DewSolutions dew = shownDewPoints(T, x, standsForPrinted, nearestShown);
    kit::switchSolutionsOff(*this, kSolutions);
    setText("warning", kSelectSolution);
    for (std::size_t row = 0; row < dew.pressures.size(); ++row)
        kit::showSolution(*this, kSolutions[row], dew.pressures[row], QStringLiteral("MPa"), kit::kNoValue);
    // Where the limb holds no dew point of x at T, x lies outside the vapour's range at T.
    if (dew.region == DewRegion::SvTemperatureWindow && !dew.found())
        setText("warning", QStringLiteral("Error: selected temperature is within SV-window"));
    else if (!dew.found())
        setText("warning", QStringLiteral("Error: select new values for parameters within limits"));
    if (dew.found() && dew.secondNotConverged())
        kit::showSolution(*this, kSolutions[1], 0.0, QString(), kNoConversion);
}

// ---- The chosen solution ----

// Solution 1 of each mode, read back at the digits the list shows; the other quantities of the
// point come from the inputs, which every edit keeps equal to those of the calculation.
void LiquidVapourWindow::RadioButton1_Action()
{
    const double s = kit::readSolution(*this, kSolutions[0]);
    if (!isOn("RadioButton1")) return;
    if (!(s > 0.0)) {
        emptySolutionPoint();
        return;
    }
    const double first = kit::readNumber(text("dataEntry1"));
    const double second = kit::readNumber(text("dataEntry2"));
    const ParameterMode mode = parameterMode();
    if (mode == Mode::PressureLiquidComposition) {
        showPointTemperature(s);
        setText("ResultP", kit::formatNumber(first));
        ShowPropertyTable(s, first, second, FluidPhase::Liquid, QString());
        return;
    }
    const double T = typedTemperature();
    showPointTemperature(T);
    switch (mode) {
    case Mode::TemperaturePressure:
        setText("ResultP", kit::formatNumber(second));
        ShowPropertyTable(T, second, s, FluidPhase::Liquid, QString());
        break;
    case Mode::TemperatureLiquidComposition:
        setText("ResultP", kit::formatNumber(s));
        ShowPropertyTable(T, s, second, FluidPhase::Liquid, QString());
        break;
    default:
        setText("ResultP", kit::formatNumber(s));
        ShowPropertyTable(T, s, second, FluidPhase::Vapour, QString());
        break;
    }
}

void LiquidVapourWindow::RadioButton2_Action()
{
    ShowDewSolution("RadioButton2", "ResultSol2");
}

void LiquidVapourWindow::RadioButton3_Action()
{
    ShowDewSolution("RadioButton3", "ResultSol3");
}

// The dew points 2 and 3 of the vapour mode; in the other modes their rows hold no number.
void LiquidVapourWindow::ShowDewSolution(const char* radio, const char* value)
{
    const double P = kit::readNumber(text(value));
    if (!isOn(radio)) return;
    if (!(P > 0.0)) {
        emptySolutionPoint();
        return;
    }
    const double T = typedTemperature();
    showPointTemperature(T);
    setText("ResultP", kit::formatNumber(P));
    ShowPropertyTable(T, P, kit::readNumber(text("dataEntry2")), FluidPhase::Vapour, kit::kNoValue);
}

// The coexisting liquid (column a) and vapour (column b). `missing` stands where solution 1 and
// solutions 2 and 3 differ: a mass percent without a molar mass and a liquid without a volume.
// A column whose mole fraction exceeds 1 shows no value; a pressure below what the equations
// resolve, or a shown column's scaled temperature at or below 0 K, is named in the warning.
//
// A pressure above the upper end of the liquid limb at T (the boiling pressure of water, the critical
// pressure) that prints as that end stands for it: the chosen point is the end, where both limbs
// have their compositions. A phase whose limb has no composition at the point is no state: its
// column shows "---" and the warning says so.
void LiquidVapourWindow::ShowPropertyTable(double T, double P, double x, int givenPhase, const QString& missing)
{
    const Interval bounds = liquidLimbBounds(T);
    if (P > bounds.hi && printedEnd(P, bounds, standsForPrinted) == bounds.hi) P = bounds.hi;
    const CoexistingPhases phases = coexistingPhases(T, P, x, givenPhase);
    kit::PhasePropertyTexts liquid = kit::phaseColumnTexts(phases.liquid, {missing, missing, missing});
    kit::PhasePropertyTexts vapour = kit::phaseColumnTexts(phases.vapour, {missing, kit::kNoValue, kit::kNoValue});
    const bool liquidGiven = givenPhase == FluidPhase::Liquid;
    kit::PhasePropertyTexts& other = liquidGiven ? vapour : liquid;
    if (!phases.otherComposition) {
        other.x = kit::kNoValue;
        other.w = kit::kNoValue;
    }
    const bool liquidShown = !exceedsPureNaCl(phases.liquid.x) && (phases.otherExists || liquidGiven);
    const bool vapourShown = !exceedsPureNaCl(phases.vapour.x) && (phases.otherExists || !liquidGiven);
    if (!liquidShown) liquid = withoutComposition(liquid);
    if (!vapourShown) vapour = withoutComposition(vapour);
    kit::writeColumn(*this, kLiquidColumn, liquid);
    kit::writeColumn(*this, kVapourColumn, vapour);
    const PhasePropertyRow* const liquidRow = liquidShown ? &phases.liquid : nullptr;
    const PhasePropertyRow* const vapourRow = vapourShown ? &phases.vapour : nullptr;
    const QString outsideModel = kit::outsideModelWarning({liquidRow, vapourRow});
    const bool pressureResolved = phases.liquid.pressureResolved && phases.vapour.pressureResolved;
    showTableNote(phases.otherExists || !pressureResolved ? outsideModel : liquidGiven ? kNoVapour : kNoLiquid,
                  {liquidRow, vapourRow});
}

// The warning holds the prompt of the calculation while the table shows both phases, the note of a
// missing phase while it does not, and the warning of a pressure below what the equations resolve
// or of a shown scaled temperature at or below 0 K; the warning of a shown phase without a heat
// capacity follows on a line of its own.
void LiquidVapourWindow::showTableNote(const QString& note, std::initializer_list<const PhasePropertyRow*> shownRows)
{
    QString message = note;
    if (message.isEmpty()) {
        message = kit::shownWarning(*this);
        if (message == kNoLiquid || message == kNoVapour || kit::isOutsideModelWarning(message))
            message = parameterMode() == Mode::PressureLiquidComposition ? kSelectSolution1 : kSelectSolution;
    }
    kit::showWarning(*this, message, shownRows);
}
