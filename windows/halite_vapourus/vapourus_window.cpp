// The halite vapourus window: the vapour of H2O-NaCl saturated with halite after Driesner and
// Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901, from temperature and pressure (its
// composition) or from temperature and composition (its one or two pressures), with the properties
// of the vapour and of halite after Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919.
#include "windows/halite_vapourus/vapourus_window.h"

#include "kit/phase_property_text.h"
#include "kit/property_table.h"
#include "kit/solution_list.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/phase_properties.h"
#include "procedures/halite_vapourus/vapourus_solutions.h"

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"GroupBox1", Kind::GroupBox, 20, 55, 270, 95, "Select Parameters ", 16, Italic},
    {"XTRadioButton", Kind::RadioButton, 40, 113, 240, 25, " Composition and Temperature ", 14, 0, "GroupBox1"},
    {"TPRadioButton", Kind::RadioButton, 40, 83, 240, 25, " Temperature and Pressure", 14, On, "GroupBox1"},
    {"Clear", Kind::PushButton, 380, 80, 65, 25, "clear all", 12, Italic},
    {"Definition", Kind::Label, 20, 20, 353, 20, "SV (vapourus) binary H2O-NaCl system", 16, MultiLine},
    {"Unit7", Kind::Label, 818, 430, 70, 20, "J/g K", 14},
    {"Parameter7", Kind::Label, 490, 430, 95, 20, "Specific Cp", 14},
    {"ResultCPsp", Kind::Label, 595, 430, 100, 20, "", 14},
    {"Unit8", Kind::Label, 818, 370, 50, 20, "J/g", 14},
    {"Parameter8", Kind::Label, 490, 370, 95, 20, "Specific H", 14},
    {"ResultCP", Kind::Label, 595, 400, 100, 20, "", 14},
    {"Unit6", Kind::Label, 818, 400, 70, 20, "J/mol K", 14},
    {"Parameter6", Kind::Label, 490, 400, 95, 20, "Heat Capacity", 14},
    {"Label5", Kind::Label, 597, 349, 270, 15, "* reference state at triple point pure H2O: H(liq) = 0", 10,
     Italic | MultiLine},
    {"ResultHsp", Kind::Label, 595, 370, 100, 20, "", 14},
    {"GroupBox3", Kind::GroupBox, 30, 390, 320, 85, "select solution", 16, Italic},
    {"RadioButton1", Kind::RadioButton, 40, 420, 100, 20, " solution 1:", 14, 0, "GroupBox3"},
    {"RadioButton2", Kind::RadioButton, 40, 445, 100, 20, " solution 2:", 14, 0, "GroupBox3"},
    {"ResultSol1", Kind::Label, 145, 420, 100, 20, "", 14, 0, "GroupBox3"},
    {"ResultSol2", Kind::Label, 145, 445, 100, 20, "", 14, 0, "GroupBox3"},
    {"UnitSol1", Kind::Label, 260, 420, 80, 20, "", 14, 0, "GroupBox3"},
    {"UnitSol2", Kind::Label, 260, 445, 80, 20, "", 14, 0, "GroupBox3"},
    {"massNaCl2", Kind::Label, 145, 250, 200, 20, "", 14, Italic | MultiLine},
    {"warning", Kind::Label, 205, 350, 245, 30, "", 12, MultiLine, nullptr, kit::red},
    {"Rectangle2", Kind::Rectangle, 20, 280, 430, 65},
    {"limit0", Kind::Label, 94, 285, 350, 58, "", 12, MultiLine, "Rectangle2", kit::red},
    {"PushButton1", Kind::PushButton, 25, 285, 60, 25, "Limits", 12, Default, "Rectangle2"},
    {"UnitTH", Kind::Label, 818, 290, 70, 20, "\u02DAC", 14},
    {"ResultTH", Kind::Label, 595, 290, 100, 20, "", 14},
    {"ParameterTH", Kind::Label, 490, 290, 95, 20, "Tmod. (H)", 14},

    {"ResultH", Kind::Label, 595, 320, 100, 20, "", 14},
    {"Unit5", Kind::Label, 818, 320, 50, 20, "J/mol", 14},
    {"Parameter5", Kind::Label, 490, 320, 95, 20, "Enthalpy*", 14},
    {"UnitTV", Kind::Label, 818, 200, 70, 20, "\u02DAC", 14},
    {"ResultTV", Kind::Label, 595, 200, 100, 20, "", 14},
    {"ParameterTV", Kind::Label, 490, 200, 95, 20, "Tmod. (Vm)", 14},
    {"Unit4", Kind::Label, 818, 230, 60, 20, "cm3/mol", 14},
    {"ResultD", Kind::Label, 595, 260, 100, 20, "", 14, MultiLine},
    {"ResultV", Kind::Label, 595, 230, 100, 20, "", 14},
    {"Parameter4", Kind::Label, 490, 230, 95, 20, "Molar Volume", 14},
    {"dataEntry2", Kind::LineEdit, 145, 215, 120, 25, "", 16, Centred},
    {"resultX", Kind::Label, 595, 140, 100, 20, "", 14, MultiLine},
    {"Unit3", Kind::Label, 818, 140, 50, 20, "frac.", 14},
    {"ResultW", Kind::Label, 595, 170, 100, 20, "", 14},
    {"Parameter3", Kind::Label, 490, 140, 95, 20, "x(NaCl)", 14},
    {"Unit2", Kind::Label, 275, 215, 45, 25, "MPa", 16},
    {"Parameter2", Kind::Label, 20, 215, 120, 25, "Pressure", 16},
    {"Calculate", Kind::PushButton, 20, 350, 170, 35, "calculation vapourus", 16, Default},
    {"GroupBox2", Kind::GroupBox, 355, 170, 100, 70, "Temp. Unit", 14, Italic},
    {"Unit1", Kind::Label, 275, 180, 75, 25, "Kelvin", 16},
    {"dataEntry1", Kind::LineEdit, 145, 180, 120, 25, "", 16, Centred},
    {"Parameter1", Kind::Label, 20, 180, 120, 25, "Temperature", 16},
    // Kelvin and Celsius lie over GroupBox2 but belong to the window: the unit pair is a radio
    // group of its own.
    {"Kelvin", Kind::RadioButton, 370, 192, 75, 20, " Kelvin", 12, On},
    {"Parameter9", Kind::Label, 595, 30, 100, 20, "Temperature", 14},
    {"Parameter10", Kind::Label, 595, 60, 100, 20, "Pressure", 14},
    {"ResultT", Kind::Label, 705, 30, 100, 20, "", 14},
    {"ResultP", Kind::Label, 705, 60, 100, 20, "", 14},
    {"Unit9", Kind::Label, 815, 30, 70, 20, "Kelvin", 14},
    {"Unit10", Kind::Label, 815, 60, 70, 20, "MPa", 14},
    {"Rectangle4", Kind::Rectangle, 490, 135, 400, 1},

    {"Rectangle6", Kind::Rectangle, 470, 20, 1, 450},
    {"Parameter11", Kind::Label, 595, 110, 100, 20, "vapour", 14},
    {"Parameter12", Kind::Label, 705, 110, 100, 20, "solid", 14},
    {"Parameter13", Kind::Label, 490, 170, 95, 20, "w(NaCl)", 14},
    {"Parameter14", Kind::Label, 490, 260, 95, 20, "Density", 14},
    {"Rectangle7", Kind::Rectangle, 590, 110, 1, 350},
    {"Rectangle8", Kind::Rectangle, 700, 110, 1, 230},
    {"Rectangle9", Kind::Rectangle, 810, 110, 1, 230},
    {"Parameter15", Kind::Label, 820, 110, 50, 20, "unit", 14},
    {"Unit11", Kind::Label, 818, 170, 50, 20, "%", 14},
    {"Unit12", Kind::Label, 818, 260, 49, 20, "g/cm3", 14},
    {"ResultCPsp_sol", Kind::Label, 705, 430, 100, 20, "", 14},
    {"ResultCP_sol", Kind::Label, 705, 400, 100, 20, "", 14},
    {"ResultHsp_sol", Kind::Label, 705, 370, 100, 20, "", 14},
    {"ResultH_sol", Kind::Label, 705, 320, 100, 20, "", 14},
    {"ResultD_sol", Kind::Label, 705, 260, 100, 20, "", 14, MultiLine},
    {"ResultV_sol", Kind::Label, 705, 230, 100, 20, "", 14},
    {"resultX_sol", Kind::Label, 705, 140, 100, 20, "", 14, MultiLine},
    {"ResultW_sol", Kind::Label, 705, 170, 100, 20, "", 14},
    {"Rectangle10", Kind::Rectangle, 700, 370, 1, 90},
    {"Rectangle11", Kind::Rectangle, 810, 370, 1, 90},
    {"Celsius", Kind::RadioButton, 370, 215, 75, 20, " \u02DACelsius", 12},
    {"solutionplus", Kind::Label, 490, 30, 80, 20, "Solution:", 16},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
constexpr kit::ShownQuantity kQuantities[] = {
    {"dataEntry1", Quantity::Temperature},
    {"dataEntry2", Quantity::MoleFraction, "XTRadioButton"},
    {"dataEntry2", Quantity::Pressure},
    {"ResultSol*", Quantity::Pressure, "XTRadioButton"},
    {"ResultSol*", Quantity::MoleFraction},
    {"ResultT", Quantity::Temperature},
    {"ResultP", Quantity::Pressure},
    {"resultX*", Quantity::MoleFraction},
    {"ResultW*", Quantity::Percent},
    {"ResultTV", Quantity::Celsius},
    {"ResultV*", Quantity::MolarVolume},
    {"ResultD*", Quantity::Density},
    {"ResultTH", Quantity::Celsius},
    {"ResultH*", Quantity::Other},
    {"ResultCP*", Quantity::HeatCapacity},
};

// The solution list: a vapour composition in the temperature-pressure mode, pressures in the
// composition-temperature mode.
constexpr kit::SolutionRow kSolutions[] = {
    {"RadioButton1", "ResultSol1", "UnitSol1"},
    {"RadioButton2", "ResultSol2", "UnitSol2"},
};

// The property table of a picked solution: the vapour column (no density equation: a vapour
// volume is never corrected) and the halite column.
constexpr kit::PhaseColumnCells kVapourCells{"resultX", "ResultW",  "ResultTV", "ResultV",  "ResultD",   nullptr,
                                        "ResultTH", "ResultH", "ResultHsp", "ResultCP", "ResultCPsp"};
constexpr kit::HaliteColumnCells kHaliteCells{"resultX_sol", "ResultW_sol",   "ResultV_sol",  "ResultD_sol",
                                         "ResultH_sol", "ResultHsp_sol", "ResultCP_sol", "ResultCPsp_sol"};

// This table leaves a value that cannot be given empty.
const kit::MissingPropertyTexts kMissing{QString(), QString(), QString()};

const kit::UnitTexts kUnitTexts{QStringLiteral("Kelvin"), QStringLiteral("\u00B0Celsius")};
const QString kMPa = QStringLiteral("MPa");

// Captions of the second input in each parameter mode.
using Mode = VapourusWindow::ParameterMode;
constexpr kit::Caption kTemperaturePressureCaptions[] = {{"Parameter2", "Pressure"}, {"Unit2", "MPa"}};
constexpr kit::Caption kCompositionTemperatureCaptions[] = {{"Parameter2", "x(NaCl) vapour"}, {"Unit2", ""}};
constexpr kit::ParameterMode<Mode> kModes[] = {
    {Mode::TemperaturePressure, "TPRadioButton", kTemperaturePressureCaptions},
    {Mode::CompositionTemperature, "XTRadioButton", kCompositionTemperatureCaptions},
};

const QString kInvalidTemperature = QStringLiteral("Error: put a valid number for temperature");
const QString kTemperatureBelowField = QStringLiteral("Error: temperature is below limits of SV field.");
const QString kTemperatureAboveField = QStringLiteral("Error: temperature exceeds limits of SV field.");
const QString kPressureAboveField = QStringLiteral("Error: pressure exceeds limits of SV field");
const QString kNoVapour = QStringLiteral("Error: no vapour composition at this temperature and pressure");
const QString kTemperatureAboveVapourus = QStringLiteral("Error:  temperature exceeds limits of SV field");
const QString kCompositionAboveVapourus = QStringLiteral("Error: composition exceeds limits of SV field");

}  // namespace

VapourusWindow::VapourusWindow()
    : kit::Window(QStringLiteral("Halite Vapourus"), {910, 490}, kControls, kit::HeightRange{},
                  kit::Placement::Centred)
{
    setShownQuantities(kQuantities);
    setReturnButton("Calculate");
    setFocusOrder({"TPRadioButton", "XTRadioButton", "Clear", "dataEntry1", "dataEntry2", "Kelvin", "Celsius",
                   "PushButton1", "Calculate", "RadioButton1", "RadioButton2"});

    onAction("XTRadioButton", &VapourusWindow::XTRadioButton_Action);
    onAction("TPRadioButton", &VapourusWindow::TPRadioButton_Action);
    onAction("Clear", &VapourusWindow::Clear_Action);
    onAction("RadioButton1", &VapourusWindow::RadioButton1_Action);
    onAction("RadioButton2", &VapourusWindow::RadioButton2_Action);
    onAction("PushButton1", &VapourusWindow::PushButton1_Action);
    onTextChange("dataEntry2", &VapourusWindow::dataEntry2_TextChange);
    onAction("Calculate", &VapourusWindow::Calculate_Action);
    onTextChange("dataEntry1", &VapourusWindow::dataEntry1_TextChange);
    onAction("Kelvin", &VapourusWindow::Kelvin_Action);
    onAction("Celsius", &VapourusWindow::Celsius_Action);
    onActivate(&VapourusWindow::Event_Activate);
}

// ---- Parameter modes, units, editing and clearing ----

void VapourusWindow::XTRadioButton_Action()
{
    selectMode(ParameterMode::CompositionTemperature);
}

void VapourusWindow::TPRadioButton_Action()
{
    selectMode(ParameterMode::TemperaturePressure);
}

// Emptying the second field in the composition mode writes the mass percent of 0 under it; the
// mode leaves that label empty until the user types a composition.
void VapourusWindow::selectMode(ParameterMode mode)
{
    kit::showCaptions(*this, kit::modeRow(kModes, mode).captions, QString());
    setText("dataEntry1", QString());
    setText("dataEntry2", QString());
    kit::emptySolutions(*this, kSolutions);
    for (const char* label : {"massNaCl2", "limit0", "warning"}) setText(label, QString());
    emptyPropertyTable();
}

// A typed temperature is never converted: the next calculation reads it in the new unit.
void VapourusWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

void VapourusWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

void VapourusWindow::showTemperatureUnit(kit::TemperatureUnit unit)
{
    setText("Unit1", kUnitTexts.of(unit));
    setText("Unit9", kUnitTexts.of(unit));
    setText("limit0", QString());
    setText("warning", QString());
    kit::emptySolutions(*this, kSolutions);
    emptyPropertyTable();
}

// Back to the state of a new window. The captions follow from the handlers that the mode and unit
// switches run; the range text stays only where neither the mode, the unit nor the temperature
// changed.
void VapourusWindow::Clear_Action()
{
    setOn("TPRadioButton", true);
    setOn("XTRadioButton", false);
    setText("dataEntry1", QString());
    setText("dataEntry2", QString());
    setText("massNaCl2", QString());
    setText("warning", QString());
    setOn("Kelvin", true);
    setOn("Celsius", false);
    kit::emptySolutions(*this, kSolutions);
    emptyPropertyTable();
}

// The range text of the temperature-pressure mode is made from the temperature.
void VapourusWindow::dataEntry1_TextChange()
{
    if (isOn("TPRadioButton")) setText("limit0", QString());
    setText("warning", QString());
    emptySolutionValues();
    emptyPropertyTable();
}

// In the composition mode the mass percent of the typed mole fraction follows the text (none for a
// value that is no mole fraction); the range text is made from the composition.
void VapourusWindow::dataEntry2_TextChange()
{
    if (isOn("XTRadioButton")) {
        setText("massNaCl2", kit::massPercentText(kit::readNumber(text("dataEntry2"))));
        setText("limit0", QString());
    }
    setText("warning", QString());
    emptySolutionValues();
    emptyPropertyTable();
}

void VapourusWindow::Event_Activate()
{
    setText("Unit4", QStringLiteral("cm\u00B3/mol"));
    setText("Unit12", QStringLiteral("g/cm\u00B3"));
}

// An edit empties the solution values; their unit labels keep the mode's unit.
void VapourusWindow::emptySolutionValues()
{
    for (const kit::SolutionRow& row : kSolutions) setText(row.value, QString());
    kit::switchSolutionsOff(*this, kSolutions);
}

void VapourusWindow::emptyPropertyTable()
{
    setText("ResultT", QString());
    setText("ResultP", QString());
    kit::fillColumn(*this, kVapourCells, QString());
    kit::fillColumn(*this, kHaliteCells, QString());
    kit::showOutsideModelWarning(*this, {});
}

VapourusWindow::ParameterMode VapourusWindow::parameterMode() const
{
    return kit::modeOn(*this, kModes, ParameterMode::TemperaturePressure);
}

// A value typed in degrees Celsius is converted to kelvin before any test. A value beyond a limit
// that prints as the limit (the ends of the temperature range and the maximum pressure in the range
// text; temperatures printed in degrees Celsius) is that limit; every other value is taken as typed.
// The maximum temperature of a composition is printed where a pressure is found.
VapourusWindow::Inputs VapourusWindow::typedInputs() const
{
    using namespace VapourusBounds;
    Inputs in{kit::typedKelvin(*this, kit::readNumber(text("dataEntry1"))), kit::readNumber(text("dataEntry2"))};
    using kit::Printed;
    if (in.T < LowestTemperature && kit::printsAs(in.T, LowestTemperature, Printed::Celsius)) in.T = LowestTemperature;
    if (in.T > HighestTemperature && kit::printsAs(in.T, HighestTemperature, Printed::Celsius))
        in.T = HighestTemperature;
    if (!(in.T >= LowestTemperature && in.T <= HighestTemperature)) return in;
    if (parameterMode() == ParameterMode::TemperaturePressure) {
        const double P_SLV = SLV_Pressure(in.T);
        if (in.second > P_SLV && kit::printsAs(in.second, P_SLV)) in.second = P_SLV;
    }
    return in;
}

// ---- Calculation ----

void VapourusWindow::Calculate_Action()
{
    kit::switchSolutionsOff(*this, kSolutions);
    const ParameterMode mode = parameterMode();
    const Inputs in = typedInputs();
    const double T = in.T;
    const double second = in.second;

    const bool temperatureValid = T > 0.0;
    setText("warning", temperatureValid ? QString() : kInvalidTemperature);
    const bool secondValid = mode == ParameterMode::TemperaturePressure
                                 ? second > 0.0
                                 : second > VapourusBounds::LowestComposition && second <= 1.0;
    if (!secondValid) {
        const QString quantity =
            mode == ParameterMode::TemperaturePressure ? QStringLiteral("pressure.") : QStringLiteral("composition.");
        setText("warning", temperatureValid ? QStringLiteral("Error: put a valid number for ") + quantity
                                            : text("warning") + QStringLiteral(" and ") + quantity);
    }
    if (!temperatureValid || !secondValid) return;

    if (T < VapourusBounds::LowestTemperature || T > VapourusBounds::HighestTemperature) {
        setText("warning", T < VapourusBounds::LowestTemperature ? kTemperatureBelowField : kTemperatureAboveField);
        return;
    }

    const kit::SolutionRow& first = kSolutions[0];
    const kit::SolutionRow& other = kSolutions[1];
    if (mode == ParameterMode::TemperaturePressure) {
        const double P = second;
        if (P > SLV_Pressure(T)) {  // above the SLV pressure halite coexists with liquid
            setText("warning", kPressureAboveField);
            return;
        }
        const VapourusComposition vapour = vapourusComposition(T, P);
        if (vapour.sublimationPressure > 0.0) {  // below it halite coexists with no vapour
            setText("warning", QStringLiteral("Error: pressure must exceed ") +
                                   kit::formatNumber(vapour.sublimationPressure) +
                                   QStringLiteral(" MPa (halite sublimation)"));
            return;
        }
        if (!(vapour.x > 0.0)) setText("warning", kNoVapour);
        kit::showSolution(*this, first, vapour.x > 0.0, vapour.x, QStringLiteral("x(NaCl)"), kit::kNoValue);
        kit::showSolution(*this, other, false, 0.0, QString(), kit::kNoValue);
        return;
    }

    const double x = second;
    const TemperatureLimit maximum = vapourusShownMaximum(x);
    if (!(maximum.T > 0.0)) {  // a vapour that no halite saturates, at any temperature
        setText("warning", kCompositionAboveVapourus);
        return;
    }
    if (T > maximum.T) {
        setText("warning", kTemperatureAboveVapourus);
        return;
    }
    const VapourusPressureSolutions pressures = vapourusPressures(T, x);
    kit::showSolution(*this, first, pressures.first, kMPa, kit::kNoValue);
    kit::showSolution(*this, other, pressures.count == 2 && pressures.second > 0.0, pressures.second, kMPa,
                      kit::kNoValue);
}

// ---- Range texts ----

// The temperature sentence names the limits of the calculation; its pressure sentence gives the
// SLV pressure at the typed temperature. Above the triple point of NaCl there is no SLV curve, and
// halite and vapour coexist at no pressure: the sentence says so.
void VapourusWindow::PushButton1_Action()
{
    if (parameterMode() == ParameterMode::TemperaturePressure) {
        const double t = kit::readNumber(text("dataEntry1"));
        const double T = typedInputs().T;
        if (!(t > 0.0 && T > kCelsiusZero)) {
            setText("limit0", QStringLiteral("Put a valid number for temperature"));
            return;
        }
        const QString highest = kit::formatNumber(VapourusBounds::HighestTemperature - kCelsiusZero);
        const QString pressure =
            T > VapourusBounds::HighestTemperature
                ? QStringLiteral(" No maximum pressure: above the triple point of NaCl (") + highest +
                      QStringLiteral(" \u00B0C) there is no SLV-curve, and halite does not coexist with vapour.")
                : QStringLiteral(" Maximum pressure is defined by the SLV-curve at ") +
                      kit::formatNumber(SLV_Pressure(T)) + QStringLiteral(" MPa.");
        setText("limit0", QStringLiteral("Temperature cannot exceed limits of the vapourus (") +
                              kit::formatNumber(VapourusBounds::LowestTemperature - kCelsiusZero) +
                              QStringLiteral(" to ") + highest + QStringLiteral(" \u00B0C).") + pressure);
        return;
    }

    const double x = kit::readNumber(text("dataEntry2"));
    if (!(x > VapourusBounds::LowestComposition && x <= 1.0)) {
        setText("limit0", QStringLiteral("Put a valid number for composition."));
        return;
    }
    // A vapour richer than the vapour of the SLV curve at the triple point of NaCl has no third SLV
    // temperature: no maximum to name, but the composition that bounds the vapourus.
    const TemperatureLimit maximum = vapourusShownMaximum(x);
    if (!(maximum.T > 0.0)) {
        setText("limit0", QStringLiteral("At selected composition: x(NaCl) must not exceed ") +
                              kit::formatNumber(VapourusBounds::HighestComposition) + QStringLiteral(" (SLV-curve at ") +
                              kit::formatNumber(VapourusBounds::HighestTemperature - kCelsiusZero) +
                              QStringLiteral(" \u00B0C)."));
        return;
    }
    const QString shown = kit::formatNumber(maximum.shownCelsius);
    if (x <= VapourusBounds::TabulatedMaximumComposition)
        setText("limit0", QStringLiteral("At selected composition: maximum temperature is ") + shown +
                              QStringLiteral(" \u00B0C."));
    else
        setText("limit0", QStringLiteral("At selected composition: maximum temperature is defined at SLV-curve (") +
                              shown + QStringLiteral(" \u00B0C)."));
}

// ---- Property table of a picked solution ----

void VapourusWindow::RadioButton1_Action()
{
    if (isOn("RadioButton1")) showPropertyTable(0);
}

void VapourusWindow::RadioButton2_Action()
{
    if (isOn("RadioButton2")) showPropertyTable(1);
}

// The solution is read back from its label, so the table describes the point at the digits shown;
// the other quantities are the inputs it was calculated from (every edit empties the list).
void VapourusWindow::showPropertyTable(int solution)
{
    const double s = kit::readSolution(*this, kSolutions[solution]);
    if (!(s > 0.0)) {
        emptyPropertyTable();
        return;
    }
    const Inputs in = typedInputs();
    const double T = in.T;
    const double typed = in.second;
    const bool composition = parameterMode() == ParameterMode::CompositionTemperature;
    const double P = composition ? s : typed;
    const double x = composition ? typed : s;

    setText("ResultT", kit::formatNumber(kit::shownTemperature(*this, T)));
    setText("ResultP", kit::formatNumber(P));
    // A vapour volume is never corrected: the liquid corrections and the Eq. 17 test play no part.
    const PhasePropertyRow vapour =
        PhaseProperties(T, P, x, FluidPhase::Vapour, Eq17Test::PressureTest, LiquidCorrections::Off);
    kit::writeColumn(*this, kVapourCells, kit::phaseColumnTexts(vapour, kMissing));
    kit::writeColumn(*this, kHaliteCells, kit::halitePropertyTexts(HaliteProperties(T, P)));
    kit::showOutsideModelWarning(*this, {&vapour});
}
