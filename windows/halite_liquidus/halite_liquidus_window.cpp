// The halite liquidus window: the halite-saturated liquid of H2O-NaCl after Driesner and Heinrich
// (2007), Geochim. Cosmochim. Acta 71, 4880-4901, from two of its temperature, pressure and
// composition, with the properties of the liquid and of halite after Driesner (2007), Geochim.
// Cosmochim. Acta 71, 4902-4919.
#include "windows/halite_liquidus/halite_liquidus_window.h"

#include "kit/phase_property_text.h"
#include "kit/property_table.h"
#include "kit/solution_list.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/phase_properties.h"
#include "procedures/shown_limit.h"
#include "kit/phase_property_text.h"
#include "kit/property_table.h"

#include <algorithm>
#include <optional>

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"Clear", Kind::PushButton, 335, 45, 65, 25, "clear all", 12, Italic},
    {"Parameter1", Kind::Label, 20, 195, 120, 25, "Temperature", 16},
    {"dataEntry1", Kind::LineEdit, 145, 195, 120, 25, "", 16, Centred},
    {"Unit1", Kind::Label, 275, 197, 80, 25, "Kelvin", 16},
    {"GroupBox2", Kind::GroupBox, 315, 100, 95, 70, "Temp. Unit", 14, Italic},
    {"Celsius", Kind::RadioButton, 324, 145, 75, 20, " \u00B0Celsius", 12, 0, "GroupBox2"},
    {"Kelvin", Kind::RadioButton, 324, 122, 75, 20, " Kelvin", 12, On, "GroupBox2"},
    {"Rectangle1", Kind::Rectangle, 20, 315, 380, 100},
    {"limits", Kind::Label, 90, 320, 300, 90, "", 12, MultiLine, "Rectangle1", kit::red},
    {"PushButton1", Kind::PushButton, 25, 320, 60, 25, "Limits", 12, Default, "Rectangle1"},
    {"Calculate", Kind::PushButton, 20, 430, 160, 35, "calculation liquidus", 16, Default},
    {"Parameter2", Kind::Label, 20, 245, 120, 25, "Pressure", 16},
    {"Unit2", Kind::Label, 275, 245, 80, 25, "MPa", 16},
    {"Parameter3", Kind::Label, 435, 135, 105, 20, "x(NaCl)", 14},
    {"ResultX", Kind::Label, 555, 135, 120, 20, "", 14},
    {"massNaCl", Kind::Label, 145, 280, 180, 20, "", 12, Italic | MultiLine},
    {"dataEntry2", Kind::LineEdit, 145, 245, 120, 25, "", 16, Centred},
    {"Definition", Kind::Label, 20, 20, 353, 20, "SL (liquidus) binary H2O-NaCl system", 16, MultiLine},
    {"Parameter4", Kind::Label, 435, 225, 99, 20, "Molar Volume", 14},
    {"ResultV", Kind::Label, 555, 225, 120, 20, "", 14},
    {"Unit4", Kind::Label, 828, 230, 60, 20, "cm3/mol", 14},
    {"DriesnerEq", Kind::Label, 555, 285, 120, 16, "", 12, Italic | MultiLine},
    {"ParameterTV", Kind::Label, 435, 195, 85, 20, "Tmod. (Vm)", 14},
    {"ResultTV", Kind::Label, 555, 195, 120, 20, "", 14},
    {"UnitTV", Kind::Label, 828, 200, 60, 20, "\u00B0C", 14},
    {"Parameter5", Kind::Label, 435, 365, 100, 20, "Enthalpy*", 14},
    {"Unit5", Kind::Label, 828, 370, 60, 20, "J/mol", 14},
    {"ResultH", Kind::Label, 555, 365, 120, 20, "", 14},
    {"ParameterTH", Kind::Label, 435, 335, 81, 20, "Tmod. (H)", 14},
    {"ResultTH", Kind::Label, 555, 335, 120, 20, "", 14},
    {"UnitTH", Kind::Label, 828, 340, 60, 20, "\u00B0C", 14},
    {"ResultHsp", Kind::Label, 555, 410, 120, 20, "", 14},
    {"Parameter6", Kind::Label, 435, 440, 100, 20, "Heat Capacity", 14},
    {"Unit6", Kind::Label, 828, 445, 60, 20, "J/mol K", 14},
    {"ResultCP", Kind::Label, 555, 440, 120, 20, "", 14},
    {"ResultCPsp", Kind::Label, 555, 470, 120, 20, "", 14},
    {"Label1", Kind::Label, 557, 390, 267, 20, "* reference state at triple point pure H2O: H(liq) = 0", 10,
     Italic | MultiLine},
    // 45 pixels high, not 40: the wider system fonts wrap the longest messages into three lines.
    {"warning", Kind::Label, 20, 468, 170, 56, "", 12, SystemFont | MultiLine, nullptr, kit::red},
    {"Rectangle2", Kind::Rectangle, 420, 20, 1, 485},
    {"Parameter7", Kind::Label, 435, 470, 100, 20, "Specific Cp", 14},
    {"Unit7", Kind::Label, 828, 475, 60, 20, "J/g K", 14},
    {"Parameter8", Kind::Label, 435, 410, 100, 20, "Specific H", 14},
    {"Unit8", Kind::Label, 828, 415, 60, 20, "J/g", 14},
    {"Parameter9", Kind::Label, 555, 105, 64, 20, "liquid", 14},
    {"Parameter10", Kind::Label, 690, 105, 64, 20, "solid", 14},
    {"Parameter11", Kind::Label, 435, 165, 101, 20, "w(NaCl)", 14},
    {"Parameter12", Kind::Label, 825, 105, 64, 20, "unit", 14},
    {"Parameter13", Kind::Label, 435, 255, 100, 20, "Density", 14},
    {"Parameter14", Kind::Label, 435, 285, 110, 20, "Driesner (2007)*", 12},
    {"Unitx", Kind::Label, 828, 140, 60, 20, "frac.", 14},
    {"UnitW", Kind::Label, 828, 170, 60, 20, "%", 14},
    {"Unit9", Kind::Label, 828, 260, 60, 20, "g/cm3", 14},
    {"Rectangle3", Kind::Rectangle, 435, 130, 460, 1},
    {"Rectangle4", Kind::Rectangle, 545, 110, 1, 390},
    {"Unit10", Kind::Label, 790, 60, 80, 20, "Kelvin", 16},
    {"Unit11", Kind::Label, 790, 30, 80, 20, "MPa", 16},
    {"ResultT", Kind::Label, 660, 60, 125, 20, "", 16},
    {"ResultP", Kind::Label, 660, 30, 125, 20, "", 16},
    {"ParameterTemp", Kind::Label, 555, 60, 100, 20, "Temperature", 16},
    {"ParameterPres", Kind::Label, 555, 30, 100, 20, "Pressure", 16},
    {"Rectangle5", Kind::Rectangle, 680, 110, 1, 190},
    {"Rectangle6", Kind::Rectangle, 815, 110, 1, 190},
    {"Rectangle7", Kind::Rectangle, 680, 410, 1, 90},
    {"Label2", Kind::Label, 550, 310, 300, 20, "* equation number from Driesner (2007) to calculate density", 10,
     Italic | MultiLine},
    {"Rectangle8", Kind::Rectangle, 680, 330, 1, 55},
    {"ResultW", Kind::Label, 555, 165, 120, 20, "", 14},
    {"ResultD", Kind::Label, 555, 255, 120, 20, "", 14},
    {"ResultX_Solid", Kind::Label, 690, 135, 120, 20, "", 14},
    {"ResultW_Solid", Kind::Label, 690, 165, 120, 20, "", 14},
    {"ResultV_Solid", Kind::Label, 690, 225, 120, 20, "", 14},
    {"ResultD_Solid", Kind::Label, 690, 255, 120, 20, "", 14},
    {"ResultH_Solid", Kind::Label, 690, 366, 120, 20, "", 14},
    {"ResultHsp_Solid", Kind::Label, 690, 410, 120, 20, "", 14},
    {"ResultCP_Solid", Kind::Label, 690, 440, 120, 20, "", 14},
    {"ResultCPsp_Solid", Kind::Label, 690, 470, 120, 20, "", 14},
    {"GroupBox3", Kind::GroupBox, 20, 58, 270, 125, "Select Parameters", 16, Italic},
    {"RadioButtonTP", Kind::RadioButton, 35, 88, 240, 25, " Temperature and Pressure", 14, On, "GroupBox3"},
    {"RadioButtonPX", Kind::RadioButton, 35, 118, 240, 25, " Pressure and Composition", 14, 0, "GroupBox3"},
    {"RadioButtonTX", Kind::RadioButton, 35, 148, 240, 25, " Composition and Temperature", 14, 0, "GroupBox3"},
    {"Rectangle9", Kind::Rectangle, 815, 330, 1, 170},
    {"GroupBox1", Kind::GroupBox, 200, 430, 215, 75, "Select Solution", 16, Italic},
    {"Solution1", Kind::RadioButton, 205, 455, 95, 20, " solution 1", 14, 0, "GroupBox1"},
    {"Solution2", Kind::RadioButton, 205, 480, 95, 20, " solution 2", 14, 0, "GroupBox1"},
    {"ResultSol1", Kind::Label, 300, 455, 113, 20, "", 14, SystemFont | MultiLine, "GroupBox1"},
    {"ResultSol2", Kind::Label, 300, 480, 113, 20, "", 14, SystemFont | MultiLine, "GroupBox1"},
    {"solutionplus", Kind::Label, 435, 30, 80, 20, "Solution:", 16},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
constexpr kit::ShownQuantity kQuantities[] = {
    {"dataEntry1", Quantity::Pressure, "RadioButtonPX"},
    {"dataEntry1", Quantity::Temperature},
    {"dataEntry2", Quantity::Pressure, "RadioButtonTP"},
    {"dataEntry2", Quantity::MoleFraction},
    {"ResultSol*", Quantity::MoleFraction, "RadioButtonTP"},
    {"ResultSol*", Quantity::Celsius, "RadioButtonPX"},
    {"ResultSol*", Quantity::Pressure, "RadioButtonTX"},
    {"ResultT", Quantity::Temperature},
    {"ResultP", Quantity::Pressure},
    {"ResultX*", Quantity::MoleFraction},
    {"ResultW*", Quantity::Percent},
    {"ResultTV", Quantity::Celsius},
    {"ResultV*", Quantity::MolarVolume},
    {"ResultD*", Quantity::Density},
    {"ResultTH", Quantity::Celsius},
    {"ResultH*", Quantity::Other},
    {"ResultCP*", Quantity::HeatCapacity},
};

// The solution list: the radio button's caption names the quantity once a solution is listed.
constexpr kit::SolutionRow kSolutionRows[] = {
    {"Solution1", "ResultSol1", nullptr, " solution 1"},
    {"Solution2", "ResultSol2", nullptr, " solution 2"},
};

// The property table of the chosen solution: the halite-saturated liquid and halite.
constexpr kit::PhaseColumnCells kLiquidCells{"ResultX",    "ResultW", "ResultTV",  "ResultV",  "ResultD",   "DriesnerEq",
                                        "ResultTH",   "ResultH", "ResultHsp", "ResultCP", "ResultCPsp"};
constexpr kit::HaliteColumnCells kHaliteCells{"ResultX_Solid", "ResultW_Solid",   "ResultV_Solid",  "ResultD_Solid",
                                         "ResultH_Solid", "ResultHsp_Solid", "ResultCP_Solid", "ResultCPsp_Solid"};
// A value of the liquid that cannot be given leaves its cell empty.
const kit::MissingPropertyTexts kMissingLiquidValue{.w = {}, .V = {}, .density = {}};

// The temperature unit as each handler writes it: the mode buttons with the degree sign (U+00B0),
// the unit buttons with the ring above (U+02DA), in the pressure-composition mode with a blank.
const QString kKelvin = QStringLiteral("Kelvin");
const kit::UnitTexts kModeUnitTexts{kKelvin, QStringLiteral("\u00B0Celsius")};
const kit::UnitTexts kUnitButtonTexts{kKelvin, QStringLiteral("\u02DACelsius")};
const kit::UnitTexts kPressureCompositionUnitTexts{kKelvin, QStringLiteral("\u02DA Celsius")};

// What a solution label shows where its solution has no value.
const QString kNoSolution = QStringLiteral(" ---");

// Captions of the two inputs in each parameter mode. A null text is the temperature unit that is on.
using Mode = HaliteLiquidusWindow::ParameterMode;
constexpr kit::Caption kTemperaturePressureCaptions[] = {
    {"Parameter1", "Temperature"}, {"Parameter2", "Pressure"}, {"Unit1", nullptr}, {"Unit2", "MPa"}};
constexpr kit::Caption kPressureCompositionCaptions[] = {
    {"Parameter1", "Pressure"}, {"Parameter2", "x(NaCl) liquid"}, {"Unit1", "MPa"}, {"Unit2", ""}};
constexpr kit::Caption kCompositionTemperatureCaptions[] = {
    {"Parameter1", "Temperature"}, {"Parameter2", "x(NaCl) liquid"}, {"Unit1", nullptr}, {"Unit2", ""}};
constexpr kit::ParameterMode<Mode> kModes[] = {
    {Mode::TemperaturePressure, "RadioButtonTP", kTemperaturePressureCaptions},
    {Mode::PressureComposition, "RadioButtonPX", kPressureCompositionCaptions},
    {Mode::CompositionTemperature, "RadioButtonTX", kCompositionTemperatureCaptions},
};

// The limits texts quote 500 MPa as the top of the liquidus.
constexpr double kLimitsTopPressure = 500.0;  // MPa
// The limits of a composition that has none: up to the peritectic point, and from pure NaCl (x = 1)
// on.
const QString kInvalidLimitsComposition = QStringLiteral(" Error: put a valid number for the composition.");

// Whether T lies above the halite melting temperature at the top pressure of the limits texts,
// which they print in degrees Celsius: a temperature typed as printed is that temperature.
bool aboveTheQuotedTop(double T)
{
    const double T_melt = TemperatureP_pureNaCl(NaClCurve::Melting, kLimitsTopPressure);
    return T > T_melt && !kit::printsAs(T, T_melt, kit::Printed::Celsius);
}

QString number(double value)
{
    return kit::formatNumber(value);
}

QString celsius(double T)
{
    return kit::formatNumber(T - kCelsiusZero);
}

// The pressure range of a composition up to the top pressure of the limits texts: one range, or two
// where the isopleth leaves for temperatures below the triple point of water and comes back.
QString pressureRangesText(const LiquidusPressureRanges& ranges)
{
    bool found = ranges.count > 0;
    for (int i = 0; i < ranges.count; ++i) {
        const LiquidusPressureRange& r = ranges.ranges[i];
        found = found && r.P_from > 0.0 && r.T_from > 0.0 && r.P_to > 0.0 && r.T_to > 0.0;
    }
    if (!found) return QStringLiteral(" Error in pressure limits calculation.");
    const LiquidusPressureRange& first = ranges.ranges[0];
    QString text = QStringLiteral(" Pressure can only vary between ") + number(first.P_from) +
                   QStringLiteral(" MPa at SLV (") + celsius(first.T_from) + QStringLiteral(" \u00B0C) and ") +
                   number(first.P_to) + QStringLiteral(" MPa at ") + celsius(first.T_to) + QStringLiteral(" \u00B0C");
    if (ranges.count == 2) {
        const LiquidusPressureRange& second = ranges.ranges[1];
        text += QStringLiteral(", and between ") + number(second.P_from) + QStringLiteral(" MPa at ") +
                celsius(second.T_from) + QStringLiteral(" \u00B0C and ") + number(second.P_to) +
                QStringLiteral(" MPa at ") + celsius(second.T_to) + QStringLiteral(" \u00B0C");
    }
    text += QStringLiteral(" for selected composition.");
    // The label holds the note beside one range; beside two it would run past its last line.
    if (ranges.count == 1 && ranges.P_twoTemperatures > 0.0)
        text += QStringLiteral(" Two solutions from ") + number(ranges.P_twoTemperatures) + QStringLiteral(" MPa on.");
    return text;
}

// The message of a failed calculation.
QString failureMessage(HaliteLiquidusWindow::ParameterMode mode, const LiquidusSolutions& solutions)
{
    using Mode = HaliteLiquidusWindow::ParameterMode;
    switch (solutions.status) {
    case LiquidusStatus::InvalidInput:
        switch (mode) {
        case Mode::TemperaturePressure:
            return QStringLiteral("Error: put a valid number for temperature and pressure");
        case Mode::PressureComposition:
            return QStringLiteral("Error: put a valid number for pressure and composition");
        case Mode::CompositionTemperature:
            return QStringLiteral("Error: put a valid number for temperature and composition");
        }
        break;
    case LiquidusStatus::PressureBelowMeltingCurve:
        return QStringLiteral("Error: pressure must exceed ") + number(solutions.limit) + QStringLiteral(" MPa (SL)");
    case LiquidusStatus::PressureBelowSlvCurve:
    case LiquidusStatus::PressureBelowIsopleth:
        return QStringLiteral("Error: pressure must exceed ") + number(solutions.limit) + QStringLiteral(" MPa (SLV)");
    case LiquidusStatus::PressureAboveTop: return QStringLiteral("Error: pressure exceeds limits of model");
    case LiquidusStatus::TemperatureSearchFailed: return QStringLiteral("Error: incorrect temperature calculation");
    case LiquidusStatus::TemperatureBelowIsopleth:
        return QStringLiteral("Error: temperature must exceed ") + celsius(solutions.limit) + QStringLiteral(" \u00B0C");
    case LiquidusStatus::TemperatureAboveMelting:
        return QStringLiteral("Error: temperature must be smaller than ") + celsius(solutions.limit) +
               QStringLiteral(" \u00B0C");
    case LiquidusStatus::CompositionBelowMinimum:
        return QStringLiteral("Error: composition must exceed ") + number(solutions.limit) +
               QStringLiteral(" x(NaCl)");
    case LiquidusStatus::NoComposition:
        return QStringLiteral("Error: no liquidus composition at this temperature and pressure");
    case LiquidusStatus::Solved: break;
    }
    return {};
}

// The two inputs of a calculation in kelvin, MPa and mole fraction: temperature (or pressure) and
// pressure (or composition) by the mode.
struct LiquidusInputs {
    double first, second;
};

LiquidusSolutions solveLiquidus(HaliteLiquidusWindow::ParameterMode mode, LiquidusInputs in)
{
    using Mode = HaliteLiquidusWindow::ParameterMode;
    switch (mode) {
    case Mode::TemperaturePressure: return liquidusComposition(in.first, in.second);
    case Mode::PressureComposition: return liquidusTemperature(in.first, in.second);
    case Mode::CompositionTemperature: return liquidusPressures(in.first, in.second);
    }
    return {};
}

// A calculation refused at a limit that a message or range text prints (temperatures in degrees
// Celsius), with the input typed as printed, is the calculation at the limit itself: the printed
// digits stand for it. Returns false where the refusal is at no such limit.
bool takeLimit(const LiquidusSolutions& refused, LiquidusInputs& in)
{
    switch (refused.status) {
    case LiquidusStatus::PressureBelowMeltingCurve:
    case LiquidusStatus::PressureBelowSlvCurve:
    case LiquidusStatus::CompositionBelowMinimum:
        if (!kit::printsAs(in.second, refused.limit)) return false;
        in.second = refused.limit;
        return true;
    case LiquidusStatus::PressureBelowIsopleth:
    case LiquidusStatus::PressureAboveTop:
        if (!kit::printsAs(in.first, refused.limit)) return false;
        in.first = refused.limit;
        return true;
    case LiquidusStatus::TemperatureAboveMelting:
    case LiquidusStatus::TemperatureBelowIsopleth:
        if (!kit::printsAs(in.first, refused.limit, kit::Printed::Celsius)) return false;
        in.first = refused.limit;
        return true;
    default: return false;
    }
}

// The calculation of a press: at the typed inputs, or at the limits that they stand for as printed.
LiquidusSolutions calculated(HaliteLiquidusWindow::ParameterMode mode, LiquidusInputs inputs)
{
    LiquidusSolutions solutions = solveLiquidus(mode, inputs);
    for (int limit = 0; limit < 2 && takeLimit(solutions, inputs); ++limit) solutions = solveLiquidus(mode, inputs);
    return solutions;
}

// The SLV end of the temperatures of a composition x, T_SLV (K), where it bounds them on `side`, in
// degrees Celsius: the edge of the temperatures at which the calculation takes x, which takes a
// composition that prints as the least of the isotherm, printed on the side where it does.
QString shownSlvEnd(double x, double T_SLV, SolvingSide side)
{
    const auto takes = [x](double T) {
        return calculated(HaliteLiquidusWindow::ParameterMode::CompositionTemperature, {T, x}).status ==
               LiquidusStatus::Solved;
    };
    const double edge = edgeNear(takes, T_SLV, side, kLimitEdgeReach).value_or(T_SLV);
    return number(shownTemperatureLimit(edge, side, takes).shownCelsius);
}

}  // namespace

HaliteLiquidusWindow::HaliteLiquidusWindow()
    : kit::Window(QStringLiteral("Halite Liquidus"), {910, 525}, kControls, kit::HeightRange{},
                  kit::Placement::Centred)
{
    setShownQuantities(kQuantities);
    setReturnButton("Calculate");
    setFocusOrder({"Clear", "dataEntry1", "Celsius", "Kelvin", "PushButton1", "Calculate", "dataEntry2",
                   "RadioButtonTP", "RadioButtonPX", "RadioButtonTX", "Solution1", "Solution2"});

    onAction("Clear", &HaliteLiquidusWindow::Clear_Action);
    onTextChange("dataEntry1", &HaliteLiquidusWindow::dataEntry1_TextChange);
    onAction("Celsius", &HaliteLiquidusWindow::Celsius_Action);
    onAction("Kelvin", &HaliteLiquidusWindow::Kelvin_Action);
    onAction("PushButton1", &HaliteLiquidusWindow::PushButton1_Action);
    onAction("Calculate", &HaliteLiquidusWindow::Calculate_Action);
    onTextChange("dataEntry2", &HaliteLiquidusWindow::dataEntry2_TextChange);
    onAction("RadioButtonTP", &HaliteLiquidusWindow::RadioButtonTP_Action);
    onAction("RadioButtonPX", &HaliteLiquidusWindow::RadioButtonPX_Action);
    onAction("RadioButtonTX", &HaliteLiquidusWindow::RadioButtonTX_Action);
    onAction("Solution1", &HaliteLiquidusWindow::Solution1_Action);
    onAction("Solution2", &HaliteLiquidusWindow::Solution2_Action);
    onActivate(&HaliteLiquidusWindow::Event_Activate);
}

HaliteLiquidusWindow::ParameterMode HaliteLiquidusWindow::parameterMode() const
{
    return kit::modeOn(*this, kModes, ParameterMode::CompositionTemperature);
}

// The typed temperature in kelvin; text that is no number reads as NaN.
double HaliteLiquidusWindow::typedTemperature() const
{
    const double typed = kit::readNumber(text("dataEntry1"));
    return kit::typedKelvin(*this, typed);
}

// ---- Parameter modes, units, editing and clearing ----

// "clear all" returns to the opening state. Turning the temperature-pressure mode and kelvin on
// runs their handlers where they were off, which write the captions of that state.
void HaliteLiquidusWindow::Clear_Action()
{
    setOn("RadioButtonTP", true);
    setText("dataEntry1", QString());
    setText("dataEntry2", QString());
    setOn("Kelvin", true);
    emptyOutputs();
}

void HaliteLiquidusWindow::RadioButtonTP_Action()
{
    selectMode(ParameterMode::TemperaturePressure);
}

void HaliteLiquidusWindow::RadioButtonPX_Action()
{
    selectMode(ParameterMode::PressureComposition);
}

void HaliteLiquidusWindow::RadioButtonTX_Action()
{
    selectMode(ParameterMode::CompositionTemperature);
}

// The mode button that was clicked is already on, so the inputs, emptied here, are edited in the
// new mode. Every mode starts from an empty window.
void HaliteLiquidusWindow::selectMode(ParameterMode parameterMode)
{
    const QString& temperatureUnit = kModeUnitTexts.of(kit::temperatureUnit(*this));
    kit::showCaptions(*this, kit::modeRow(kModes, parameterMode).captions, temperatureUnit);
    setText("dataEntry1", QString());
    setText("dataEntry2", QString());
    setText("Unit10", temperatureUnit);
    emptyOutputs();
}

void HaliteLiquidusWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

void HaliteLiquidusWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

// A typed temperature is never converted. Where a temperature is typed, everything computed from
// it is emptied; in the pressure-composition mode the liquidus temperature this window shows is
// shown again in the new unit and the rest of the table stays.
void HaliteLiquidusWindow::showTemperatureUnit(kit::TemperatureUnit unit)
{
    resetSolutionList();
    if (parameterMode() == ParameterMode::PressureComposition) {
        setText("Unit10", kPressureCompositionUnitTexts.of(unit));
        const double T = shownSolutionTemperature_;
        if (T > 0.0) setText("ResultT", number(kit::fromKelvin(T, unit)));
        return;
    }
    if (parameterMode() == ParameterMode::TemperaturePressure) setText("limits", QString());
    setText("warning", QString());
    setText("Unit1", kUnitButtonTexts.of(unit));
    setText("Unit10", kUnitButtonTexts.of(unit));
    emptyTable();
}

// The limits text of the pressure-composition mode depends on the composition alone.
void HaliteLiquidusWindow::dataEntry1_TextChange()
{
    if (parameterMode() != ParameterMode::PressureComposition) setText("limits", QString());
    setText("warning", QString());
    emptySolutions();
}

// In the composition modes the mass percent of the typed mole fraction follows the text; a
// composition not above 0 or above 1 (also an empty field or text that is no number) shows none.
void HaliteLiquidusWindow::dataEntry2_TextChange()
{
    if (parameterMode() != ParameterMode::TemperaturePressure) {
        const double x = kit::readNumber(text("dataEntry2"));
        setText("massNaCl", x > 0.0 ? kit::massPercentText(x) : QString());
        setText("limits", QString());
    }
    setText("warning", QString());
    emptySolutions();
}

void HaliteLiquidusWindow::Event_Activate()
{
    setText("Unit4", QStringLiteral("cm\u00B3/mol"));
    setText("Unit9", QStringLiteral("g/cm\u00B3"));
}

void HaliteLiquidusWindow::resetSolutionList()
{
    kit::emptySolutions(*this, kSolutionRows);
}

// The result header and both columns of the property table.
void HaliteLiquidusWindow::emptyTable()
{
    setText("ResultT", QString());
    setText("ResultP", QString());
    kit::fillColumn(*this, kLiquidCells, QString());
    kit::fillColumn(*this, kHaliteCells, QString());
    kit::showOutsideModelWarning(*this, {});
}

// No solution is listed or shown afterwards.
void HaliteLiquidusWindow::emptySolutions()
{
    resetSolutionList();
    emptyTable();
    shownSolutionTemperature_ = 0.0;
}

// Everything but the inputs and their captions: the messages, the mass percent, the solution list
// and the table.
void HaliteLiquidusWindow::emptyOutputs()
{
    setText("warning", QString());
    setText("limits", QString());
    setText("massNaCl", QString());
    emptySolutions();
}

// ---- Limits ----

// The valid range of the chosen mode, from the typed temperature or composition; the pressure
// input is never read. Every temperature is written in degrees Celsius.
void HaliteLiquidusWindow::PushButton1_Action()
{
    using namespace HaliteLiquidusBounds;
    const QString aboveThePeritectic =
        QStringLiteral("Halite liquidus can only be calculated above the peritectic point: x(NaCl) > 0.098998.");
    QString limits;
    QString range;
    switch (parameterMode()) {
    case ParameterMode::PressureComposition: {
        limits = aboveThePeritectic;
        const double x = kit::readNumber(text("dataEntry2"));
        if (x > PeritecticComposition && x < 1.0) {
            range = pressureRangesText(liquidusPressureRanges(x, kLimitsTopPressure));
        } else {
            range = kInvalidLimitsComposition;
        }
        break;
    }
    case ParameterMode::TemperaturePressure: {
        limits = QStringLiteral("Halite liquidus curve to max. 1000 \u00B0C and 500 MPa.");
        const double T = typedTemperature();
        if (!(T > LowestTemperature)) {
            range = QStringLiteral(" Error: select a temperature above 0.01 \u00B0C.");
        } else if (T < NaClTriplePointTemperature) {
            const double P = SLV_Pressure(T);
            if (P > 0.0)
                range = QStringLiteral(" Minimum pressure = ") + number(P) + QStringLiteral(" MPa (at SLV curve).");
        } else {
            const double P = PressureT_pureNaCl(NaClCurve::Melting, T);
            // Above the melting temperature of halite at the quoted top pressure the liquidus starts
            // above it: the range that the first sentence quotes holds no point.
            const QString beyondTop = aboveTheQuotedTop(T)
                                          ? QStringLiteral(", above the maximum of 500 MPa: no liquidus within these limits.")
                                          : QStringLiteral(".");
            if (P > 0.0)
                range = QStringLiteral(" At ") + celsius(T) + QStringLiteral(" \u00B0C minimum pressure = ") +
                        number(P) + QStringLiteral(" MPa (halite SL curve)") + beyondTop;
        }
        break;
    }
    case ParameterMode::CompositionTemperature: {
        limits = aboveThePeritectic;
        const double x = kit::readNumber(text("dataEntry2"));
        const double T = typedTemperature();
        if (x >= 1.0) {
            // Pure NaCl or more is no liquid composition: no range to state.
            range = kInvalidLimitsComposition;
        } else if (T > NaClTriplePointTemperature) {
            // Above the triple point of NaCl the liquidus ends on the halite melting curve.
            if (aboveTheQuotedTop(T))
                range = QStringLiteral(" Selected temperature is too high, must be smaller than ") +
                        celsius(TemperatureP_pureNaCl(NaClCurve::Melting, kLimitsTopPressure)) +
                        QStringLiteral(" \u00B0C.");
            else
                range = QStringLiteral(" Minimum composition at selected temperature and 500 MPa is x(NaCl) = ") +
                        number(Halite_Liquidus_CompLiq(T, kLimitsTopPressure)) + QStringLiteral(".");
        } else if (x >= PeritecticComposition) {
            const LiquidusIsoplethEnds ends = liquidusIsoplethEnds(x, kLimitsTopPressure);
            // Where the isopleth dips below both of its ends, two pressures belong to each
            // temperature from its lowest point up to the lower end.
            const double lowest = ends.T_SLV > 0.0 && ends.T_top > 0.0
                                      ? lowestIsoplethTemperature(x, kLimitsTopPressure)
                                      : 0.0;
            const bool dips = lowest > 0.0 && lowest < std::min(ends.T_SLV, ends.T_top);
            if (!(ends.T_SLV > 0.0 && ends.T_top > 0.0 && lowest > 0.0))
                range = QStringLiteral(" Error in temperature limits calculation.");
            else if (dips && ends.T_SLV <= ends.T_top)
                range = QStringLiteral(" Multiple solutions between ") + celsius(lowest) +
                        QStringLiteral(" \u00B0C (min.) and ") + celsius(ends.T_SLV) +
                        QStringLiteral(" \u02DAC at SLV. Maximum temperature at 500 MPa is ") + celsius(ends.T_top) +
                        QStringLiteral(" \u00B0C for the selected composition.");
            else if (dips)
                range = QStringLiteral(" Multiple solutions between ") + celsius(lowest) +
                        QStringLiteral(" \u00B0C (min.) and ") + celsius(ends.T_top) + QStringLiteral(" \u00B0C at ") +
                        number(ends.P_top) + QStringLiteral(" MPa. Maximum temperature at SLV is ") +
                        shownSlvEnd(x, ends.T_SLV, SolvingSide::Below) + QStringLiteral(" \u00B0C (") +
                        number(ends.P_SLV) + QStringLiteral(" MPa) for the selected composition.");
            else
                range = QStringLiteral(" Temperature can only vary between ") +
                        shownSlvEnd(x, ends.T_SLV, ends.T_SLV > ends.T_top ? SolvingSide::Below : SolvingSide::Above) +
                        QStringLiteral(" \u00B0C at SLV (") + number(ends.P_SLV) + QStringLiteral(" MPa) and ") +
                        celsius(ends.T_top) + QStringLiteral(" \u00B0C at ") + number(ends.P_top) +
                        QStringLiteral(" MPa for selected composition.");
        }
        break;
    }
    }
    setText("limits", limits + range);
}

// ---- Liquidus calculation ----

// A limit typed back as printed is taken as the limit; a composition at its printed minimum may
// then meet a temperature at its printed end, so each input is taken at its limit in turn.
void HaliteLiquidusWindow::Calculate_Action()
{
    emptySolutions();
    const ParameterMode mode = parameterMode();
    const double first =
        mode == ParameterMode::PressureComposition ? kit::readNumber(text("dataEntry1")) : typedTemperature();
    showSolutions(mode, calculated(mode, {first, kit::readNumber(text("dataEntry2"))}));
}

// The solution list: each value as the text its property table reads back. The liquidus
// temperature is listed in degrees Celsius whatever the unit; a pressure whose search found none
// shows the no-value text, which reads back as no solution.
void HaliteLiquidusWindow::showSolutions(ParameterMode mode, const LiquidusSolutions& solutions)
{
    setText("warning", failureMessage(mode, solutions));
    if (solutions.status != LiquidusStatus::Solved) return;
    const kit::SolutionRow& first = kSolutionRows[0];
    const kit::SolutionRow& second = kSolutionRows[1];
    switch (mode) {
    case ParameterMode::TemperaturePressure:
        setText(first.radio, QStringLiteral(" x(NaCl) = "));
        kit::showSolution(*this, first, solutions.values[0], QString(), kNoSolution);
        break;
    case ParameterMode::PressureComposition:
        for (int i = 0; i < solutions.count; ++i) {
            setText(kSolutionRows[i].radio, QStringLiteral(" T (\u02DAC) = "));
            kit::showSolution(*this, kSolutionRows[i], true, solutions.values[i] - kCelsiusZero, QString(),
                              kNoSolution);
        }
        if (solutions.count == 2) return;
        break;
    case ParameterMode::CompositionTemperature:
        setText(first.radio, QStringLiteral(" P (MPa) = "));
        kit::showSolution(*this, first, solutions.values[0], QString(), kNoSolution);
        if (solutions.count == 2) {
            setText(second.radio, QStringLiteral(" P (MPa) = "));
            kit::showSolution(*this, second, solutions.values[1], QString(), kNoSolution);
            return;
        }
        break;
    }
    setText(second.value, kNoSolution);
}

// ---- Solution property tables ----

namespace {

// The value a solution lists; none where it lists no solution (empty or the no-value text). Every
// listed value is written by formatNumber, so only "0" itself reads as the number 0.
std::optional<double> listedValue(const kit::Window& window, const kit::SolutionRow& row)
{
    const double value = kit::readSolution(window, row);
    if (value == 0.0 && window.text(row.value) != kit::formatNumber(0.0)) return std::nullopt;
    return value;
}

}  // namespace

// The point of solution 1: the typed values of the mode with the listed value. A liquidus
// temperature shown in the table is kept in Temp_global, which no window reads back.
void HaliteLiquidusWindow::Solution1_Action()
{
    const std::optional<double> listed = listedValue(*this, kSolutionRows[0]);
    if (!listed) {
        emptyTable();
        return;
    }
    switch (parameterMode()) {
    case ParameterMode::PressureComposition:
        Globals::Temp_global = kit::toKelvin(*listed, kit::TemperatureUnit::Celsius);
        showLiquidusTemperature(*listed);
        break;
    case ParameterMode::CompositionTemperature:
        showPoint(typedTemperature(), *listed, kit::readNumber(text("dataEntry2")));
        break;
    case ParameterMode::TemperaturePressure:
        showPoint(typedTemperature(), kit::readNumber(text("dataEntry2")), *listed);
        break;
    }
}

// The temperature-pressure mode lists one solution; the others may list a second.
void HaliteLiquidusWindow::Solution2_Action()
{
    const std::optional<double> listed = listedValue(*this, kSolutionRows[1]);
    if (parameterMode() == ParameterMode::TemperaturePressure || !listed) {
        emptyTable();
        return;
    }
    if (parameterMode() == ParameterMode::PressureComposition)
        showLiquidusTemperature(*listed);
    else
        showPoint(typedTemperature(), *listed, kit::readNumber(text("dataEntry2")));
}

// The point of a liquidus temperature listed in degrees Celsius at the typed pressure and
// composition, kept as this window's own result for a change of unit.
void HaliteLiquidusWindow::showLiquidusTemperature(double listedCelsius)
{
    const double T = kit::toKelvin(listedCelsius, kit::TemperatureUnit::Celsius);
    if (showPoint(T, kit::readNumber(text("dataEntry1")), kit::readNumber(text("dataEntry2"))))
        shownSolutionTemperature_ = T;
}

// The halite-saturated liquid and halite at T (K), P (MPa) and liquid composition x; an empty
// table where these are no point of a liquid. True where the table is filled.
bool HaliteLiquidusWindow::showPoint(double T, double P, double x)
{
    if (!(T > 0.0 && P > 0.0 && x > 0.0 && x < 1.0)) {
        emptyTable();
        return false;
    }
    setText("ResultT", number(kit::shownTemperature(*this, T)));
    setText("ResultP", number(P));

    const PhasePropertyRow liquid = PhaseProperties(T, P, x, FluidPhase::Liquid, Eq17Test::PressureTest);
    kit::writeColumn(*this, kLiquidCells, kit::phaseColumnTexts(liquid, kMissingLiquidValue));
    kit::writeColumn(*this, kHaliteCells, kit::halitePropertyTexts(HaliteProperties(T, P)));
    kit::showOutsideModelWarning(*this, {&liquid});
    return true;
}
