// The critical curve window: the point of the H2O-NaCl critical curve of Driesner and Heinrich
// (2007), Geochim. Cosmochim. Acta 71, 4880-4901, that belongs to a given temperature, pressure or
// composition, with the molar volume, density, enthalpy and heat capacity of the critical fluid
// after Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919.
#include "windows/critical_curve/critical_curve_window.h"

#include "kit/phase_property_text.h"
#include "kit/property_table.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/phase_properties.h"

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"GroupBox2", Kind::GroupBox, 355, 165, 90, 70, "Temp. Unit", 14, Italic},
    {"Kelvin", Kind::RadioButton, 365, 187, 75, 20, " Kelvin", 12, On, "GroupBox2"},
    {"Celsius", Kind::RadioButton, 365, 210, 75, 20, " \u00B0Celsius", 12, 0, "GroupBox2"},
    {"Clear", Kind::PushButton, 20, 155, 65, 25, "clear all", 12, Italic},
    {"Definition", Kind::Label, 260, 20, 180, 20, "Critical point pure H2O*:", 14, MultiLine},
    {"StaticText2", Kind::Label, 280, 45, 115, 75,
     "373.976 \u00B0C\r22.054915 MPa\r55.966 cm3/mol\r321.89 kg/m3", 12, MultiLine},
    {"GroupBox1", Kind::GroupBox, 20, 20, 160, 125, "Select Parameter ", 16, Italic},
    {"TempRadioButton", Kind::RadioButton, 35, 50, 120, 25, " Temperature", 14, On, "GroupBox1"},
    {"PresRadioButton", Kind::RadioButton, 35, 80, 120, 25, " Pressure", 14, 0, "GroupBox1"},
    {"XRadioButton", Kind::RadioButton, 35, 110, 120, 25, " Composition", 14, 0, "GroupBox1"},
    {"Parameter1", Kind::Label, 20, 200, 120, 25, "Temperature", 16},
    {"dataEntry", Kind::LineEdit, 145, 200, 120, 25, "", 16, Centred},
    {"Unit1", Kind::Label, 275, 200, 75, 25, "Kelvin", 16},
    {"Rectangle0", Kind::Rectangle, 20, 255, 420, 65},
    {"limits", Kind::Label, 95, 260, 335, 55, "", 12, MultiLine, "Rectangle0", kit::red},
    {"Limitations", Kind::PushButton, 25, 260, 60, 25, "limits", 12, Default, "Rectangle0"},
    {"warning", Kind::Label, 260, 325, 180, 50, "", 12, MultiLine, nullptr, kit::red},
    {"Calculate", Kind::PushButton, 23, 330, 220, 35, "calculation critical point", 16, Default},
    {"Parameter2", Kind::Label, 20, 395, 90, 20, "Pressure", 16},
    {"Result2", Kind::Label, 145, 395, 120, 20, "", 16},
    {"Unit2", Kind::Label, 275, 395, 80, 20, "MPa", 16},
    {"Parameter3", Kind::Label, 20, 445, 90, 20, "x(NaCl)", 16},
    {"Result3", Kind::Label, 145, 445, 120, 20, "", 16},
    {"Unit3", Kind::Label, 275, 445, 80, 20, "", 16},
    {"massNaCl", Kind::Label, 145, 232, 180, 20, "", 12, MultiLine | Italic | SystemFont},
    {"massNaCl3", Kind::Label, 145, 470, 180, 20, "", 12, MultiLine | Italic},
    {"Parameter4", Kind::Label, 20, 495, 120, 20, "Molar Volume", 16},
    {"Result4", Kind::Label, 145, 495, 120, 20, "", 16},
    {"Unit4", Kind::Label, 275, 495, 80, 20, "cm3/mol", 16},
    {"density4", Kind::Label, 145, 520, 276, 20, "", 12, MultiLine | Italic},
    {"Parameter5", Kind::Label, 20, 545, 120, 20, "Enthalpy*", 16},
    {"Result5", Kind::Label, 145, 545, 120, 20, "", 16},
    {"Unit5", Kind::Label, 275, 545, 80, 20, "J/mol", 16},
    {"enthalp5", Kind::Label, 145, 600, 120, 20, "", 16, MultiLine},
    {"StaticText4", Kind::Label, 50, 575, 300, 20, "* reference state at triple point pure H2O: H(liq) = 0", 12,
     MultiLine | Italic},
    {"Parameter6", Kind::Label, 20, 635, 120, 20, "Heat Capacity", 16},
    {"Result6", Kind::Label, 145, 635, 120, 20, "", 16},
    {"Unit6", Kind::Label, 275, 635, 80, 20, "J/mol K", 16},
    {"cp6", Kind::Label, 145, 665, 120, 20, "", 16, MultiLine},
    {"Rectangle1", Kind::Rectangle, 20, 380, 420, 1},
    {"hypo", Kind::Label, 145, 420, 160, 20, "", 12, Italic},
    {"Parameter7", Kind::Label, 20, 665, 120, 20, "Specific Cp", 16},
    {"Unit7", Kind::Label, 275, 665, 80, 20, "J/g K", 16},
    {"Parameter8", Kind::Label, 20, 600, 120, 20, "Specific H", 16},
    {"Unit8", Kind::Label, 275, 600, 80, 20, "J/g", 16},
    {"StaticText1", Kind::Label, 335, 120, 100, 15, "*Haar et al. (1984)", 10, MultiLine | Italic},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
constexpr kit::ShownQuantity kQuantities[] = {
    {"dataEntry", Quantity::Temperature, "TempRadioButton"},
    {"dataEntry", Quantity::Pressure, "PresRadioButton"},
    {"dataEntry", Quantity::MoleFraction, "XRadioButton"},
    {"Result2", Quantity::Pressure, "TempRadioButton"},
    {"Result2", Quantity::Temperature},
    {"Result3", Quantity::Pressure, "XRadioButton"},
    {"Result3", Quantity::MoleFraction},
    {"Result4", Quantity::MolarVolume},
    {"Result5", Quantity::Other},
    {"Result6", Quantity::HeatCapacity},
    {"enthalp5", Quantity::Other},
    {"cp6", Quantity::HeatCapacity},
};

// Captions of the input row and the first two result rows in each parameter mode. A null text is
// the temperature unit that is on.
using Mode = CriticalCurveWindow::ParameterMode;
constexpr kit::Caption kTemperatureCaptions[] = {{"Parameter1", "Temperature"}, {"Unit1", nullptr},
                                                 {"Parameter2", "Pressure"},    {"Unit2", "MPa"},
                                                 {"Parameter3", "x(NaCl)"},     {"Unit3", ""}};
constexpr kit::Caption kPressureCaptions[] = {{"Parameter1", "Pressure"},    {"Unit1", "MPa"},
                                              {"Parameter2", "Temperature"}, {"Unit2", nullptr},
                                              {"Parameter3", "x(NaCl)"},     {"Unit3", ""}};
constexpr kit::Caption kCompositionCaptions[] = {{"Parameter1", "x(NaCl)"},     {"Unit1", ""},
                                                 {"Parameter2", "Temperature"}, {"Unit2", nullptr},
                                                 {"Parameter3", "Pressure"},    {"Unit3", "MPa"}};
constexpr kit::ParameterMode<Mode> kModes[] = {
    {Mode::TemperatureInput, "TempRadioButton", kTemperatureCaptions},
    {Mode::PressureInput, "PresRadioButton", kPressureCaptions},
    {Mode::CompositionInput, "XRadioButton", kCompositionCaptions},
};

// The temperature-unit group stands beside the row that holds a temperature.
int unitGroupTop(Mode mode)
{
    return mode == Mode::TemperatureInput ? 170 : 400;
}

// The temperature unit as the mode buttons write it (ring above U+02DA) and as the unit buttons
// write it (degree sign U+00B0); the calculation writes it without a sign.
const QString kKelvin = QStringLiteral("Kelvin");
const kit::UnitTexts kModeUnitTexts{kKelvin, QStringLiteral("\u02DA Celsius")};
const kit::UnitTexts kUnitButtonTexts{kKelvin, QStringLiteral(" \u00B0Celsius")};

const QString kPutValidNumber = QStringLiteral("warning: put a valid number");
const QString kNoCalculations =
    QStringLiteral("warning: no calculations for x(NaCl), density, enthalpy and heat capacity");
const QString kCompositionExceedsLimit = QStringLiteral("warning: composition exceeds limit (> 0.1345)");
const QString kHypothetical = QStringLiteral("(hypothetical extrapolation)");

// The critical composition at 1000 °C, the upper end of the fitted range of the critical curve.
constexpr double kCompositionLimit = 0.1345;

// The span of the critical curve in which the model searches a critical temperature (K), from the
// triple point of water to 2000 °C; a bound typed in °C reads as it exactly. Outside it the
// correlations give no critical point: below about 263.5 K the pressure turns negative, and above
// 2273.15 K the composition rises past that of any critical point the other two modes find, to
// x > 1 near 2882 K.
constexpr double kCurveLowest = kWaterTriplePoint, kCurveHighest = kCriticalCurveEndTemperature;

}  // namespace

CriticalCurveWindow::CriticalCurveWindow()
    : kit::Window(QStringLiteral("Critical Curve H2O-NaCl"), {460, 705}, kControls, kit::HeightRange{},
                  kit::Placement::Centred)
{
    setShownQuantities(kQuantities);
    setReturnButton("Calculate");
    setFocusOrder({"Clear", "TempRadioButton", "PresRadioButton", "XRadioButton", "dataEntry", "Kelvin", "Celsius",
                   "Limitations", "Calculate"});

    onAction("Kelvin", &CriticalCurveWindow::Kelvin_Action);
    onAction("Celsius", &CriticalCurveWindow::Celsius_Action);
    onAction("Clear", &CriticalCurveWindow::Clear_Action);
    onAction("TempRadioButton", &CriticalCurveWindow::TempRadioButton_Action);
    onAction("PresRadioButton", &CriticalCurveWindow::PresRadioButton_Action);
    onAction("XRadioButton", &CriticalCurveWindow::XRadioButton_Action);
    onTextChange("dataEntry", &CriticalCurveWindow::dataEntry_TextChange);
    onAction("Limitations", &CriticalCurveWindow::Limitations_Action);
    onAction("Calculate", &CriticalCurveWindow::Calculate_Action);
    onActivate(&CriticalCurveWindow::Event_Activate);
}

// ---- Parameter modes, units, editing and clearing ----

// A unit button runs only when it is turned on. A typed temperature is never converted: in the
// temperature mode its results no longer hold; in the other modes the critical temperature this
// window found is shown again in the new unit, and every other result stays valid.
void CriticalCurveWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

void CriticalCurveWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

void CriticalCurveWindow::showTemperatureUnit(kit::TemperatureUnit unit)
{
    const QString& caption = kUnitButtonTexts.of(unit);
    if (isOn("TempRadioButton")) {
        setText("Unit1", caption);
        emptyResults();
    }
    if (isOn("PresRadioButton") || isOn("XRadioButton")) {
        setText("Unit2", caption);
        const double T = shownCriticalTemperature_;
        if (T > 0.0) setText("Result2", kit::formatNumber(kit::fromKelvin(T, unit)));
    }
}

void CriticalCurveWindow::Clear_Action()
{
    setOn("TempRadioButton", true);  // from another mode this runs the temperature mode's change
    emptyInput();
    setOn("Kelvin", true);
    emptyResults();
    setText("limits", QString());
}

void CriticalCurveWindow::TempRadioButton_Action()
{
    selectMode(ParameterMode::TemperatureInput);
}

void CriticalCurveWindow::PresRadioButton_Action()
{
    selectMode(ParameterMode::PressureInput);
}

void CriticalCurveWindow::XRadioButton_Action()
{
    selectMode(ParameterMode::CompositionInput);
}

// The mode button that was clicked is already on, so the input field, emptied here, changes in the
// new mode.
void CriticalCurveWindow::selectMode(ParameterMode parameterMode)
{
    placeUnitGroup(unitGroupTop(parameterMode));
    emptyInput();
    emptyResults();
    kit::showCaptions(*this, kit::modeRow(kModes, parameterMode).captions,
                      kModeUnitTexts.of(kit::temperatureUnit(*this)));
    setText("limits", QString());
}

// Every edit empties the results; in the composition mode the mass percent of the typed mole
// fraction follows the text (none for text that is no number).
void CriticalCurveWindow::dataEntry_TextChange()
{
    if (isOn("XRadioButton"))
        setText("massNaCl", kit::massPercentText(kit::readNumber(text("dataEntry"))));
    else
        setText("massNaCl", QString());
    emptyResults();
}

// The first activation moves the unit group from its place in the layout to its mode's place.
void CriticalCurveWindow::Event_Activate()
{
    setText("Unit4", QStringLiteral("cm\u00B3/mol"));
    placeUnitGroup(unitGroupTop(parameterMode()));
}

// Empties the input field and runs its change handler, also when the field was empty already, so
// that the mass-percent note under the field always belongs to the mode the field is emptied in.
void CriticalCurveWindow::emptyInput()
{
    if (text("dataEntry").isEmpty())
        dataEntry_TextChange();
    else
        setText("dataEntry", QString());
}

// Empties the message and every result label; no critical temperature is shown afterwards.
void CriticalCurveWindow::emptyResults()
{
    for (const char* label : {"warning", "hypo", "Result2", "Result3", "massNaCl3", "Result4", "density4", "Result5",
                              "enthalp5", "Result6", "cp6"})
        setText(label, QString());
    shownCriticalTemperature_ = 0.0;
}

void CriticalCurveWindow::placeUnitGroup(int groupTop)
{
    place("GroupBox2", 355, groupTop);
    place("Kelvin", 365, groupTop + 22);
    place("Celsius", 365, groupTop + 45);
}

// ---- Critical point calculation ----

void CriticalCurveWindow::Limitations_Action()
{
    switch (parameterMode()) {
    case ParameterMode::TemperatureInput:
        setText("limits", QStringLiteral("min. 373.976 to max. 1000 \u00B0C (647.126 to 1273.15 K), hypothetic "
                                         "extension below 373.976 \u00B0C, at slightly higher pressures than "
                                         "LV-curve pure H2O"));
        break;
    case ParameterMode::PressureInput:
        setText("limits", QStringLiteral("min. 22.054915 to max. 215 MPa, hypothetic extension below 22.054915 MPa, "
                                         "at slightly higher pressures than LV-curve of pure H2O"));
        break;
    case ParameterMode::CompositionInput:
        setText("limits", QStringLiteral("min. x(NaCl = 0 to max. x(NaCl) = 0.1345"));
        break;
    }
}

// The typed number is tested itself, before any change of unit, so a temperature in degrees
// Celsius must be above 0 °C. The properties are shown only for a point found on the curve at or
// above the critical temperature of water.
void CriticalCurveWindow::Calculate_Action()
{
    const double typed = kit::readNumber(text("dataEntry"));
    CriticalPoint point;
    switch (parameterMode()) {
    case ParameterMode::TemperatureInput: point = fromTemperature(typed); break;
    case ParameterMode::PressureInput: point = fromPressure(typed); break;
    case ParameterMode::CompositionInput: point = fromComposition(typed); break;
    }
    showProperties(point);
}

CriticalCurveWindow::ParameterMode CriticalCurveWindow::parameterMode() const
{
    return kit::modeOn(*this, kModes, ParameterMode::CompositionInput);
}

// Below the critical temperature of water the critical curve is a hypothetical extension: it gives
// a pressure, but no composition and no properties. Outside the span of the curve there is no
// critical point, as in the other modes: "---" with the no-calculations message.
CriticalCurveWindow::CriticalPoint CriticalCurveWindow::fromTemperature(double typed)
{
    CriticalPoint point;
    if (!(typed > 0.0)) {  // also text that is no number
        setText("warning", kPutValidNumber);
        return point;
    }
    const double T = kit::typedKelvin(*this, typed);
    if (!(T >= kCurveLowest && T <= kCurveHighest)) {
        setText("Result2", kit::kNoValue);
        setText("hypo", QString());
        showNoComposition();
        return point;
    }
    point.T = T;
    point.P = Critical_Pressure(point.T);
    setText("Result2", kit::formatNumber(point.P));
    if (point.T >= kHaarCriticalTemperature) {
        setText("hypo", QString());
        setText("warning", QString());
        point.x = Critical_Composition(point.T);
        showComposition(point.x);
    } else {
        setText("hypo", kHypothetical);
        showNoComposition();
    }
    return point;
}

// The critical temperature of the pressure is kept in Temp_global (0 when there is none).
CriticalCurveWindow::CriticalPoint CriticalCurveWindow::fromPressure(double typed)
{
    CriticalPoint point;
    if (!(typed > 0.0)) {  // also text that is no number
        setText("warning", kPutValidNumber);
        return point;
    }
    point.P = typed;
    setText("warning", QString());
    double T = Critical_Temperature(CriticalCurveInput::Pressure, point.P)[0];
    // From the critical pressure of water on (as printed, the lowest pressure of the fitted curve)
    // the critical point lies at or above the critical temperature of water; a search that ends
    // within its tolerance below it is taken there.
    const bool fromWater = point.P >= kHaarCriticalPressure || kit::printsAs(point.P, kHaarCriticalPressure);
    if (fromWater && T > 0.0 && T < kHaarCriticalTemperature) T = kHaarCriticalTemperature;
    if (T > 0.0) {
        point.T = T;
        setText("hypo", T >= kHaarCriticalTemperature ? QString() : kHypothetical);
        showCriticalTemperature(T);
    } else {  // no critical temperature between 273.16 and 2273.15 K
        setText("Result2", kit::kNoValue);
    }
    Globals::Temp_global = point.T;
    if (point.T >= kHaarCriticalTemperature) {
        point.x = Critical_Composition(point.T);
        showComposition(point.x);
    } else {
        showNoComposition();
    }
    return point;
}

// x = 0 is the critical point of water; an empty field is no number. Compositions beyond the
// fitted range are calculated with a warning; the critical temperature is kept in Temp_global (0
// when there is none).
CriticalCurveWindow::CriticalPoint CriticalCurveWindow::fromComposition(double typed)
{
    CriticalPoint point;
    setText("hypo", QString());
    point.x = typed;
    if (!(point.x >= 0.0)) {  // also text that is no number
        setText("warning", kPutValidNumber);
        return point;
    }
    setText("warning", point.x > kCompositionLimit ? kCompositionExceedsLimit : QString());
    const double T = CriticalTemperatureOfComposition(point.x);
    if (T > 0.0) {
        point.T = T;
        setText("Unit2", isOn("Celsius") ? QStringLiteral("Celsius") : kKelvin);
        showCriticalTemperature(T);
        point.P = Critical_Pressure(T);
        setText("Result3", kit::formatNumber(point.P));
    } else {  // beyond the end of the critical curve at 2273.15 K
        setText("Result2", kit::kNoValue);
        setText("Result3", kit::kNoValue);
    }
    Globals::Temp_global = point.T;
    return point;
}

void CriticalCurveWindow::showCriticalTemperature(double T)
{
    setText("Result2", kit::formatNumber(kit::shownTemperature(*this, T)));
    shownCriticalTemperature_ = T;
}

void CriticalCurveWindow::showComposition(double x)
{
    setText("Result3", kit::formatNumber(x));
    setText("massNaCl3", kit::massPercentText(x));
}

void CriticalCurveWindow::showNoComposition()
{
    setText("warning", kNoCalculations);
    setText("Result3", kit::kNoValue);
    setText("massNaCl3", QString());
}

// The critical fluid is the single phase at the crest of the liquid-vapour surface: its volume is
// the water volume at the scaled temperature on the liquid branch, without the liquid-volume
// corrections of Driesner (2007), Eqs. 17 and 18, which belong to the liquid limb below it.
void CriticalCurveWindow::showProperties(const CriticalPoint& point)
{
    PhasePropertyRow row;
    if (point.T >= kHaarCriticalTemperature && point.P > 0.0 && point.x >= 0.0)
        row = PhaseProperties(point.T, point.P, point.x, FluidPhase::Liquid, Eq17Test::PressureTest,
                              LiquidCorrections::Off);
    if (!row.volumeValid) {
        for (const char* label : {"Result4", "Result5", "enthalp5", "Result6", "cp6"}) setText(label, kit::kNoValue);
        setText("density4", QString());
        return;
    }
    const kit::PhasePropertyTexts texts = kit::phasePropertyTexts(row);
    setText("Result4", texts.V);
    // The density in kg/m3 beside its equation, where the volume is one of the phase (as texts.V).
    setText("density4", hasPhaseVolume(row) ? kit::formatNumber(1000.0 * row.density) + QStringLiteral(" kg/m\u00B3") +
                                                  QStringLiteral(" (eq. 7-16 in Driesner, 2007)")
                                            : QString());
    setText("Result5", texts.Hm);
    setText("enthalp5", texts.hs);
    setText("Result6", texts.Cpm);
    setText("cp6", texts.cps);
    kit::showOutsideModelWarning(*this, {&row});
}
