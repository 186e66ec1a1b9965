// The pure NaCl window: the user ticks the coexisting phases and the given parameters; the window
// names the phase assemblage, labels its inputs, shows the valid ranges and the triple point of
// NaCl, and calculates temperature, pressure, the molar volumes of liquid NaCl and halite and the
// enthalpy and heat capacity of halite (pure_nacl_solution.h).
#include "windows/pure_nacl/pure_nacl_window.h"

#include "kit/phase_property_text.h"

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"Clear", Kind::PushButton, 399, 277, 65, 25, "clear all", 12, Italic},
    {"Parameter1a", Kind::Label, 505, 20, 120, 25, "input quantity 1", 16},
    {"dataEntry1a", Kind::LineEdit, 630, 20, 120, 25, "", 16, Centred},
    {"Unit1a", Kind::Label, 762, 22, 80, 20, "", 16},
    {"GroupBox2", Kind::GroupBox, 385, 345, 90, 70, "Temp. Unit", 14, Italic},
    {"Kelvin", Kind::RadioButton, 392, 369, 75, 20, " Kelvin", 12, On, "GroupBox2"},
    {"Celsius", Kind::RadioButton, 392, 392, 75, 20, " \u00B0Celsius", 12, 0, "GroupBox2"},
    {"Calculate", Kind::PushButton, 500, 120, 110, 35, "calculation", 16, Default},
    {"ResultParameter1", Kind::Label, 505, 175, 135, 20, "Temperature", 16},
    {"Result1", Kind::Label, 670, 175, 128, 20, "", 16},
    {"ResultUnit1", Kind::Label, 808, 175, 80, 20, "Kelvin", 16},
    {"ResultParameter2", Kind::Label, 505, 205, 135, 20, "Pressure", 16},
    {"Result2", Kind::Label, 670, 205, 128, 20, "", 16},
    {"ResultUnit2", Kind::Label, 808, 205, 80, 20, "MPa", 16},
    {"warning", Kind::Label, 640, 125, 214, 30, "", 12, MultiLine, nullptr, kit::red},
    {"Rectangle1", Kind::Rectangle, 500, 159, 380, 1},
    {"Parameter2a", Kind::Label, 505, 70, 120, 25, "input quantity 2", 16},
    {"dataEntry2a", Kind::LineEdit, 630, 70, 120, 25, "", 16, Centred},
    {"Unit2a", Kind::Label, 762, 72, 80, 20, "", 16},
    {"ResultParameter3", Kind::Label, 505, 235, 135, 20, "Molar Volume (liq)", 16},
    {"Result3", Kind::Label, 670, 235, 128, 20, "", 16},
    {"ResultUnit3", Kind::Label, 808, 235, 80, 20, "cm3/mol", 16},
    {"ResultDensity1", Kind::Label, 670, 260, 200, 16, "", 11, Italic},
    {"Density1", Kind::Label, 630, 100, 230, 16, "", 11, Italic},
    {"ResultDensity2", Kind::Label, 670, 315, 200, 16, "", 11, Italic},
    {"titelNaCl", Kind::Label, 20, 15, 253, 25, "T-P-V properties pure NaCl", 16},
    {"titelNaCl1", Kind::Label, 275, 20, 210, 60,
     "Triple point: T = 800.7 \u00B0C\r"
     "                    P = 0.00005 MPa\r"
     "                    Vm (liq) = 37.434 cm3/mol\r"
     "                    Vm (sol) = 30.566 cm3/mol",
     10, Italic | MultiLine},
    {"GroupBox1", Kind::GroupBox, 20, 90, 215, 160, " Select Phase Assemblage", 16, Italic},
    {"CheckBoxSolid", Kind::CheckBox, 30, 115, 100, 20, " Solid", 14, 0, "GroupBox1"},
    {"CheckBoxLiquid", Kind::CheckBox, 30, 140, 100, 20, " Liquid", 14, 0, "GroupBox1"},
    {"CheckBoxVapour", Kind::CheckBox, 30, 165, 100, 20, " Vapour", 14, 0, "GroupBox1"},
    {"Assemblage", Kind::Label, 30, 195, 190, 40, "field", 14, MultiLine, "GroupBox1", kit::red},
    {"GroupBox5", Kind::GroupBox, 260, 90, 215, 160, "Select parameter(s)", 16, Italic},
    {"CheckBox1", Kind::CheckBox, 270, 145, 120, 20, " Temperature", 14, 0, "GroupBox5"},
    {"CheckBox2", Kind::CheckBox, 270, 170, 120, 20, " Pressure", 14, 0, "GroupBox5"},
    {"CheckBox3", Kind::CheckBox, 270, 195, 120, 20, " Molar Volume", 14, 0, "GroupBox5"},
    {"errors", Kind::Label, 270, 225, 194, 20, "", 14, MultiLine, "GroupBox5", kit::red},
    {"limits1", Kind::Label, 270, 120, 184, 20, "selection", 14, MultiLine, "GroupBox5", kit::red},
    {"Rectangle2", Kind::Rectangle, 20, 260, 350, 160},
    {"limitT", Kind::Label, 30, 270, 330, 35, "limits", 12, MultiLine, "Rectangle2", kit::red},
    {"limitP", Kind::Label, 30, 305, 330, 35, "", 12, MultiLine, "Rectangle2", kit::red},
    {"limitV", Kind::Label, 30, 340, 330, 35, "", 12, MultiLine, "Rectangle2", kit::red},
    {"limitV2", Kind::Label, 30, 375, 330, 35, "", 12, MultiLine, "Rectangle2", kit::red},
    {"Rectangle3", Kind::Rectangle, 490, 20, 1, 400},
    {"ResultParameter4", Kind::Label, 505, 290, 135, 20, "Molar Volume (sol)", 16},
    {"Result4", Kind::Label, 670, 290, 128, 20, "", 16},
    {"ResultUnit4", Kind::Label, 808, 290, 80, 20, "cm3/mol", 16},
    {"phase2", Kind::Label, 515, 95, 110, 16, "", 12, Italic | MultiLine},
    {"phase1", Kind::Label, 515, 46, 110, 16, "", 12, Italic | MultiLine},
    {"Parameter1", Kind::Label, 505, 340, 120, 20, "Enthalpy* (sol)", 16},
    {"Result5", Kind::Label, 670, 340, 128, 20, "", 16},
    {"Unit1", Kind::Label, 808, 340, 80, 20, "J/mol", 16},
    {"Label3", Kind::Label, 535, 370, 307, 15, "* reference state at 298.15 K and 0.1 MPa", 12, Italic | MultiLine},
    {"Parameter2", Kind::Label, 505, 400, 141, 20, "Heat Capacity (sol)", 16},
    {"Result6", Kind::Label, 670, 400, 128, 20, "", 16},
    {"Unit2", Kind::Label, 808, 400, 80, 20, "J/mol K", 16},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
constexpr kit::ShownQuantity kQuantities[] = {
    {"dataEntry1a", Quantity::Temperature, "CheckBox1"},
    {"dataEntry1a", Quantity::Pressure, "CheckBox2"},
    {"dataEntry1a", Quantity::MolarVolume, "CheckBox3"},
    {"dataEntry2a", Quantity::MolarVolume, "CheckBox3"},
    {"dataEntry2a", Quantity::Pressure, "CheckBox2"},
    {"Result1", Quantity::Temperature},
    {"Result2", Quantity::Pressure},
    {"Result3", Quantity::MolarVolume},
    {"Result4", Quantity::MolarVolume},
    {"Result5", Quantity::Other},
    {"Result6", Quantity::Other},
};

// The initial text of a control of the table: what "clear all" gives back.
QString initialText(const char* name)
{
    for (const kit::Control& row : kControls)
        if (qstrcmp(row.name, name) == 0) return QString::fromUtf8(row.text);
    qFatal("no control %s", name);
}

const QString kTemperature = QStringLiteral("Temperature");
const QString kPressure = QStringLiteral("Pressure");
const QString kMolarVolume = QStringLiteral("Molar Volume");
const QString kKelvin = QStringLiteral("Kelvin");
const kit::UnitTexts kUnitButtonTexts{kKelvin, QStringLiteral(" \u00B0Celsius")};  // as the unit button writes it
const QString kMPa = QStringLiteral("MPa");
const QString kCm3PerMol = QStringLiteral("cm\u00B3/mol");
const QString kUnused = QStringLiteral("xxx");  // an input that the selection does not use

const QString kWrongCombination = QStringLiteral("Error: adjust number of phasen and parameters");
const QString kPutValidNumber = QStringLiteral("Error: put a valid number");
const QString kVapourFieldMessage = QStringLiteral("Error: vapour field not included");
const QString kNoSolution = QStringLiteral("Error: no solution");
const QString kBelowTriplePoint = QStringLiteral("Error: temperature below the triple point of NaCl");

// The degree sign (U+00B0) and the ring above (U+02DA) that stands for it in some range texts.
constexpr const char* kDegree = "\u00B0";
constexpr const char* kRing = "\u02DA";

// The texts whose form follows the check box that ran the selection: the temperature unit of
// input 1 on a curve and in a field, and the sign before "C" in the molar-volume range of each
// curve and in the temperature range of the liquid field.
struct BoxDependentTexts {
    const char* curveCelsius;
    const char* curveKelvin;
    const char* curveSign[3];  // boiling, melting, sublimation curve
    const char* fieldCelsius;
    const char* liquidFieldSign;
};
constexpr BoxDependentTexts kBoxTexts[] = {
    // PureNaClWindow::SelectionBox order
    {"\u00B0Celsius", "Kelvin", {kRing, kRing, kRing}, "\u00B0Celsius", kDegree},              // CheckBoxSolid
    {"\u00B0Celsius", "Kelvin", {kDegree, kRing, kDegree}, "\u00B0Celsius", kDegree},          // CheckBoxLiquid
    {"\u00B0Celsius", "Kelvin", {kRing, kRing, kRing}, "\u00B0Celsius", kDegree},              // CheckBoxVapour
    {" \u00B0Celsius", "Kelvin", {kDegree, kDegree, kRing}, " \u00B0Celsius", kDegree},        // CheckBox1
    {" \u00B0Celsius", " Kelvin", {kDegree, kRing, kDegree}, "\u00B0Celsius", kRing},          // CheckBox2
    {"\u00B0Celsius", "Kelvin", {kDegree, kRing, kDegree}, "\u00B0Celsius", kDegree},          // CheckBox3
};

// The name and the valid ranges of a phase assemblage; "%1" stands for a box-dependent sign.
struct AssemblageTexts {
    const char* name;
    const char* limitP;
    const char* limitT;
    const char* limitV;
    const char* limitV2;
};
// The curves, in the order boiling, melting, sublimation.
constexpr AssemblageTexts kCurves[] = {
    {"LV curve (boiling)", "Pressure = 0.00005 MPa (triple point) to 2.1192979 MPa",
     "Temperature = 800.7 (triple point) to 2000 \u00B0C (1073.85 to 2273.15 K)",
     "Molar Volume (liq) = 37.43407 (triple point) to 53.06936 cm\u00B3/mol (at 2000 %1C)",
     "Molar Volume (vap) = cannot be calculated"},
    {"SL curve (melting)", "Pressure = 0.00005 MPa (triple point) to 1000 MPa",
     "Temperature = 800.7 (triple point) to 1047.96 \u00B0C (1073.85 to 1321.11 K)",
     "Molar Volume (sol) = 29.54645 cm\u00B3/mol (at 1047.96 %1C) to 30.56613 cm\u00B3/mol (triple point)",
     "Molar Volume (liq) = 37.43407 cm\u00B3/mol (triple point) to 34.32517 cm\u00B3/mol (at 1047.96 \u00B0C)"},
    {"SV curve (sublimation)", "Pressure = 2.95877e-37 MPa to 0.00005 MPa (triple point)",
     "Temperature = 0 to 800.7 (triple point) \u00B0C (273.15 to 1073.85 K)",
     "Molar Volume (solid) = 26.92729 cm\u00B3/mol (at 0 %1C) to 30.56613 cm\u00B3/mol (triple point)",
     "Molar Volume (vap) = cannot be calculated"},
};
constexpr AssemblageTexts kLiquidField = {
    "Liquid field", "Pressure SL curve = 0.00005 to 1000 MPa; LV curve = 0.00005 to 2.12 MPa",
    "Temperature SL curve = 800.7 to 1047.96 %1C; LV curve = 800.7 to 2000 \u00B0C",
    " Molar Volume SL curve = 34.32517 to 37.43407 cm\u00B3/mol; LV curve = 37.43407 - 53.06936 cm\u00B3/mol", ""};
constexpr AssemblageTexts kSolidField = {
    "Solid field", "Pressure SL curve = 0.00005 to 1000 MPa; SV curve = 2.9588e-37 to 0.00005 MPa",
    "Temperature SL curve = 800.7 to 1047.96 \u00B0C; SV curve = 0.0 to 800.7 \u00B0C",
    "Molar Volume SL curve = 29.54645 - 30.56613 cm\u00B3/mol; SV curve = 26.92729 - 30.56613 cm\u00B3/mol", ""};
constexpr AssemblageTexts kVapourField = {
    "Vapour field", "Pressure SV curve = 2.9588e-37 to 0.00005 MPa; LV curve = 0.00005 to 2.12 MPa",
    "Temperature SV curve = 0.0 to 800.7 \u00B0C; LV curve = 800.7 to 2000 \u00B0C",
    "Molar Volume SV curve and LV curve = cannot be calculated", ""};
// The triple point of NaCl: its fixed values, and the same values as results.
constexpr AssemblageTexts kTriplePoint = {"Triple point", "Pressure = 0.00005 MPa", "Temperature = 800.7 \u00B0C",
                                          "Molar Volume (liq)  = 37.43407 cm\u00B3/mol",
                                          "Molar Volume (sol) = 30.56613 cm\u00B3/mol"};

QString withSign(const char* text, const char* sign)
{
    return QString::fromUtf8(text).replace(QLatin1String("%1"), QString::fromUtf8(sign));
}

// The density line of pure NaCl of molar volume V: "density = ", the density in kg/m3 and the unit,
// which the line of the typed volume writes with a plain 3 and the result lines with a superscript.
QString densityLine(double V, const QString& unit)
{
    return QStringLiteral("density = ") + kit::formatNumber(PureNaClDensity(V)) + unit;
}

// Every assemblage writes all five labels, so none of an earlier one is left behind.
void showAssemblage(kit::Window& window, const AssemblageTexts& texts, const char* sign = kDegree)
{
    window.setText("Assemblage", QString::fromUtf8(texts.name));
    window.setText("limitP", QString::fromUtf8(texts.limitP));
    window.setText("limitT", withSign(texts.limitT, sign));
    window.setText("limitV", withSign(texts.limitV, sign));
    window.setText("limitV2", QString::fromUtf8(texts.limitV2));
}

}  // namespace

PureNaClWindow::PureNaClWindow() : kit::Window(QStringLiteral("Pure NaCl"), {900, 440}, kControls)
{
    setShownQuantities(kQuantities);
    onAction("Clear", &PureNaClWindow::Clear_Action);
    onTextChange("dataEntry1a", &PureNaClWindow::dataEntry1a_TextChange);
    onAction("Kelvin", &PureNaClWindow::Kelvin_Action);
    onAction("Celsius", &PureNaClWindow::Celsius_Action);
    onAction("Calculate", &PureNaClWindow::Calculate_Action);
    onTextChange("dataEntry2a", &PureNaClWindow::dataEntry2a_TextChange);
    onAction("CheckBoxSolid", &PureNaClWindow::CheckBoxSolid_Action);
    onAction("CheckBoxLiquid", &PureNaClWindow::CheckBoxLiquid_Action);
    onAction("CheckBoxVapour", &PureNaClWindow::CheckBoxVapour_Action);
    onAction("CheckBox1", &PureNaClWindow::CheckBox1_Action);
    onAction("CheckBox2", &PureNaClWindow::CheckBox2_Action);
    onAction("CheckBox3", &PureNaClWindow::CheckBox3_Action);
    onActivate(&PureNaClWindow::Event_Activate);
}

void PureNaClWindow::emptyLabels(std::initializer_list<const char*> names)
{
    for (const char* name : names) setText(name, QString());
}

// ---- Editing, units, clearing and activation ----

// An edit leaves no result of an earlier input on display, the enthalpy and heat capacity of an
// earlier state included.
void PureNaClWindow::emptyEditedResults()
{
    setText("warning", QString());
    emptyResults();
}

void PureNaClWindow::emptyResults()
{
    emptyLabels({"Result1", "Result2", "Result3", "Result4", "Result5", "Result6", "ResultDensity1",
                 "ResultDensity2"});
}

void PureNaClWindow::dataEntry1a_TextChange()
{
    emptyEditedResults();
}

// A molar volume typed into input 2 shows its density at once; under another caption the line
// would belong to no current input and is emptied.
void PureNaClWindow::dataEntry2a_TextChange()
{
    emptyEditedResults();
    const double V = text("Parameter2a") == kMolarVolume ? kit::readNumber(text("dataEntry2a")) : 0.0;
    setText("Density1", V > 0.0 ? densityLine(V, QStringLiteral(" kg/m3")) : QString());
}

// A unit button runs when it is turned on. A typed temperature is not converted: the next
// calculation reads it in the new unit, and the results of the old one are emptied.
void PureNaClWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

void PureNaClWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

void PureNaClWindow::showTemperatureUnit(kit::TemperatureUnit unit)
{
    if (text("Parameter1a") == kTemperature) setText("Unit1a", kUnitButtonTexts.of(unit));
    setText("ResultUnit1", kUnitButtonTexts.of(unit));
    emptyResults();
}

// Unticking the boxes runs the selection for each box that was ticked; the texts written after
// it are those the window opened with. The shared kept temperature is set to 0.
void PureNaClWindow::Clear_Action()
{
    for (const char* box : {"CheckBoxLiquid", "CheckBoxVapour", "CheckBoxSolid", "CheckBox1", "CheckBox2", "CheckBox3"})
        setOn(box, false);
    setOn("Kelvin", true);
    setOn("Celsius", false);
    Globals::Temp_global = 0.0;
    // Captions before fields: emptying input 2 under its opening caption leaves no density line.
    for (const char* name : {"Assemblage", "limits1", "errors", "limitP", "limitT", "limitV", "limitV2", "warning",
                             "Parameter1a", "Unit1a", "dataEntry1a", "Density1", "phase1", "Parameter2a", "Unit2a",
                             "dataEntry2a", "phase2", "Result1", "Result2", "Result3", "Result4", "Result5",
                             "Result6", "ResultDensity1", "ResultDensity2", "ResultUnit1"})
        setText(name, initialText(name));
}

void PureNaClWindow::Event_Activate()
{
    setText("ResultUnit3", kCm3PerMol);
    setText("ResultUnit4", kCm3PerMol);
}

// ---- Phase and parameter selection ----

void PureNaClWindow::CheckBoxSolid_Action()
{
    UpdatePhaseSelection(SelectionBox::Solid);
}

void PureNaClWindow::CheckBoxLiquid_Action()
{
    UpdatePhaseSelection(SelectionBox::Liquid);
}

void PureNaClWindow::CheckBoxVapour_Action()
{
    UpdatePhaseSelection(SelectionBox::Vapour);
}

void PureNaClWindow::CheckBox1_Action()
{
    UpdatePhaseSelection(SelectionBox::Temperature);
}

void PureNaClWindow::CheckBox2_Action()
{
    UpdatePhaseSelection(SelectionBox::Pressure);
}

void PureNaClWindow::CheckBox3_Action()
{
    UpdatePhaseSelection(SelectionBox::MolarVolume);
}

PureNaClSelection PureNaClWindow::selection() const
{
    return {isOn("CheckBoxSolid"), isOn("CheckBoxLiquid"), isOn("CheckBoxVapour"),
            isOn("CheckBox1"),     isOn("CheckBox2"),      isOn("CheckBox3")};
}

// Three phases are the triple point, an invariant point; two lie on a curve and take one
// parameter; one is a field and takes two. Every write into an input field runs its edit handler,
// so the inputs are written before any result.
void PureNaClWindow::UpdatePhaseSelection(SelectionBox sender)
{
    emptyLabels({"Parameter1a", "dataEntry1a", "Unit1a", "phase1", "Parameter2a", "dataEntry2a", "Unit2a", "phase2",
                 "Result1", "Result2", "Result3", "Result4", "Result5", "Result6"});
    const PureNaClSelection s = selection();
    switch (s.phaseCount()) {
    case 3: showTriplePoint(); return;
    case 2:
        setText("limits1", QStringLiteral("Check one parameter"));
        setText("errors", s.parameterCount() != 1 ? QStringLiteral("Error: only one parameter!") : QString());
        showCurve(sender);
        break;
    case 1:
        setText("limits1", QStringLiteral("Check two parameters"));
        setText("errors", s.parameterCount() != 2 ? QStringLiteral("Error: only two parameters!") : QString());
        showField(sender);
        break;
    default:
        for (const char* name : {"Assemblage", "limits1", "errors", "limitP", "limitT", "limitV", "limitV2"})
            setText(name, initialText(name));
        break;
    }
    if (!s.fits()) markInputsUnused();
}

// Both inputs unused, without captions, and no result.
void PureNaClWindow::markInputsUnused()
{
    setText("Parameter1a", QString());
    setText("dataEntry1a", kUnused);
    emptyLabels({"Unit1a", "phase1", "Parameter2a"});
    setText("dataEntry2a", kUnused);
    emptyLabels({"Unit2a", "phase2", "Result1", "Result2", "Result3", "Result4", "Result5", "Result6"});
}

void PureNaClWindow::showTriplePoint()
{
    showAssemblage(*this, kTriplePoint);
    setText("limits1", QStringLiteral("Invariant point"));
    setText("errors", QString());
    markInputsUnused();
    setText("Result1", isOn("Celsius") ? QStringLiteral("800.7") : QStringLiteral("1073.85"));
    setText("Result2", QStringLiteral("0.00005"));
    setText("Result3", QStringLiteral("37.43407"));
    setText("Result4", QStringLiteral("30.56613"));
}

// A curve takes one input, labelled after its parameter (the last ticked one, should there be
// more); a molar volume is the liquid's on the melting and boiling curves and the solid's on the
// sublimation curve.
void PureNaClWindow::showCurve(SelectionBox sender)
{
    const BoxDependentTexts& forms = kBoxTexts[static_cast<int>(sender)];
    const PureNaClSelection s = selection();
    const auto labelInput1 = [this](const QString& caption, const QString& unit) {
        setText("Parameter1a", caption);
        setText("dataEntry1a", QString());
        setText("Unit1a", unit);
        setText("phase1", QString());
    };
    if (s.temperature)
        labelInput1(kTemperature, QString::fromUtf8(isOn("Celsius") ? forms.curveCelsius : forms.curveKelvin));
    if (s.pressure) labelInput1(kPressure, kMPa);
    if (s.molarVolume) {
        labelInput1(kMolarVolume, kCm3PerMol);
        setText("phase1", s.liquid ? QStringLiteral("liquid phase") : QStringLiteral("solid phase"));
    }
    setText("Parameter2a", QString());
    setText("dataEntry2a", kUnused);
    emptyLabels({"Unit2a", "phase2"});
    const int curve = !s.solid ? 0 : !s.vapour ? 1 : 2;  // boiling, melting, sublimation
    showAssemblage(*this, kCurves[curve], forms.curveSign[curve]);
}

// A field takes two inputs: temperature labels input 1 and molar volume input 2, and pressure
// takes the one that is left. The vapour field is named and bounded but not calculated.
void PureNaClWindow::showField(SelectionBox sender)
{
    const BoxDependentTexts& forms = kBoxTexts[static_cast<int>(sender)];
    const PureNaClSelection s = selection();
    const auto labelInput = [this](int input, const QString& caption, const QString& unit, const QString& phase) {
        const bool first = input == 1;
        setText(first ? "Parameter1a" : "Parameter2a", caption);
        setText(first ? "dataEntry1a" : "dataEntry2a", QString());
        setText(first ? "Unit1a" : "Unit2a", unit);
        setText(first ? "phase1" : "phase2", phase);
    };
    if (s.temperature)
        labelInput(1, kTemperature, isOn("Celsius") ? QString::fromUtf8(forms.fieldCelsius) : kKelvin, QString());
    if (s.molarVolume) {
        const QString phase = s.liquid  ? QStringLiteral("liquid phase")
                              : s.solid ? QStringLiteral("solid phase")
                                        : QString();
        labelInput(2, kMolarVolume, kCm3PerMol, phase);
    }
    if (s.temperature && s.pressure) labelInput(2, kPressure, kMPa, QString());
    if (s.pressure && s.molarVolume) labelInput(1, kPressure, kMPa, QString());
    if (s.liquid) showAssemblage(*this, kLiquidField, forms.liquidFieldSign);
    if (s.solid) showAssemblage(*this, kSolidField);
    if (s.vapour) {
        showAssemblage(*this, kVapourField);
        markInputsUnused();
        setText("warning", kVapourFieldMessage);  // after the inputs, whose edit handlers empty it
    }
}

// ---- Calculation ----

// The selection is tested first, then the typed numbers (as typed, before a Celsius temperature
// is converted: 0 and -10 degrees Celsius are refused), then the vapour field. Three ticked
// phases are the triple point, which the selection already shows: nothing is written.
void PureNaClWindow::Calculate_Action()
{
    const PureNaClSelection s = selection();
    if (!s.fits()) {
        if (s.phaseCount() < 3) {
            setText("warning", kWrongCombination);
            emptyResults();
        }
        return;
    }
    const double input1 = kit::readNumber(text("dataEntry1a"));
    const double input2 = kit::readNumber(text("dataEntry2a"));
    const bool usesInput2 = s.phaseCount() == 1;  // a curve does not use input 2
    if (!(input1 > 0.0) || (usesInput2 && !(input2 > 0.0))) {
        setText("warning", kPutValidNumber);
        return;
    }
    const bool celsius = s.temperature && isOn("Celsius");
    PureNaClRequest request = MakePureNaClRequest(s, input1, input2, celsius);
    // The melting curve starts at the triple point: below it the melting line has no positive
    // pressure. The triple point typed as the range text prints it is the triple point.
    if (request.mode == PureNaClMode::MeltingFromT && request.T < kNaClTriplePoint) {
        if (!kit::printsAs(request.T, kNaClTriplePoint, celsius ? kit::Printed::Celsius : kit::Printed::Number)) {
            setText("warning", kBelowTriplePoint);
            emptyResults();
            return;
        }
        request.T = kNaClTriplePoint;
    }
    // A message of an earlier press would otherwise stand beside this press's results.
    setText("warning", request.mode == PureNaClMode::VapourField ? kVapourFieldMessage : QString());
    showSolution(SolvePureNaCl(request));
}

// A temperature, pressure or volume that is not above 0, and an enthalpy or heat capacity of 0,
// is not available. The unit of the temperature is read as it is shown.
void PureNaClWindow::showSolution(const PureNaClSolution& solution)
{
    if (!solution.solved) setText("warning", kNoSolution);
    const double T = solution.T;
    setText("Result1", T > 0.0 ? kit::formatNumber(kit::shownTemperature(*this, T)) : kit::kNoValue);
    setText("Result2", solution.P > 0.0 ? kit::formatNumber(solution.P) : kit::kNoValue);
    showVolume("Result3", "ResultDensity1", solution.VL);
    showVolume("Result4", "ResultDensity2", solution.VS);
    setText("Result5", solution.H != 0.0 ? kit::formatNumber(HaliteMolarEnthalpy(solution.H)) : kit::kNoValue);
    setText("Result6", solution.Cp != 0.0 ? kit::formatNumber(HaliteMolarHeatCapacity(solution.Cp)) : kit::kNoValue);
}

// A molar volume with its density line, or "---" and no line.
void PureNaClWindow::showVolume(const char* result, const char* densityLabel, double V)
{
    if (!(V > 0.0)) {
        setText(result, kit::kNoValue);
        setText(densityLabel, QString());
        return;
    }
    setText(result, kit::formatNumber(V));
    setText(densityLabel, densityLine(V, QStringLiteral(" kg/m\u00B3")));
}
