// The SLV curve window: the halite-liquid-vapour curve of H2O-NaCl after Driesner and Heinrich
// (2007), Geochim. Cosmochim. Acta 71, 4880-4901, from the peritectic point at 0.1 °C to the
// triple point of NaCl at 800.7 °C, with the properties of the coexisting liquid, vapour and halite
// after Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919.
#include "windows/slv_curve/slv_window.h"

#include "kit/property_table.h"
#include "kit/solution_list.h"

#include <QLabel>

#include <cmath>

namespace {

using kit::Kind;
using namespace kit::flags;
using Mode = SlvParameterMode;

constexpr unsigned kWarningRed = 0xF70009;  // RGB 247, 0, 9

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"Unit11", Kind::Label, 915, 475, 70, 20, "J/g K", 14},
    {"Unit12", Kind::Label, 915, 130, 70, 20, "frac.", 14},
    {"UnitTop", Kind::Label, 915, 100, 58, 20, "unit", 14},
    {"Unit10", Kind::Label, 915, 445, 70, 20, "J/mol K", 14},
    {"Unit9", Kind::Label, 915, 415, 70, 20, "J/g", 14},
    {"UnitTH", Kind::Label, 915, 335, 70, 20, "\u00B0C", 14},
    {"Unit8", Kind::Label, 915, 365, 70, 20, "J/mol", 14},
    {"UnitTV", Kind::Label, 915, 190, 70, 20, "\u00B0C", 14},
    {"Unit5", Kind::Label, 915, 160, 70, 20, "%", 14},
    {"Unit7", Kind::Label, 915, 250, 70, 20, "g/cm", 14},
    {"Unit6", Kind::Label, 915, 220, 70, 20, "cm3/mol", 14},
    {"Rectangle10", Kind::Rectangle, 785, 330, 1, 55},
    {"Rectangle9", Kind::Rectangle, 785, 415, 1, 80},
    {"Rectangle8", Kind::Rectangle, 785, 100, 1, 200},
    {"Clear", Kind::PushButton, 320, 55, 65, 25, "clear all", 12, Italic},
    {"GroupBox2", Kind::GroupBox, 280, 110, 100, 70, "Temp. Unit", 14, Italic},
    {"Kelvin", Kind::RadioButton, 290, 132, 75, 20, " Kelvin", 12, On, "GroupBox2"},
    {"Celsius", Kind::RadioButton, 290, 155, 75, 20, " \u00B0Celsius", 12, 0, "GroupBox2"},
    {"Unit4", Kind::Label, 785, 60, 80, 20, "Kelvin", 16},
    {"Unit3", Kind::Label, 785, 30, 80, 20, "MPa", 16},
    {"Unit1", Kind::Label, 275, 230, 80, 25, "unit", 16},
    {"Result11b", Kind::Label, 660, 475, 120, 20, "", 14},
    {"Result10b", Kind::Label, 660, 445, 120, 20, "", 14},
    {"Result9b", Kind::Label, 660, 415, 120, 20, "", 14},
    {"ResultTHb", Kind::Label, 660, 335, 120, 20, "", 14},
    {"Result8b", Kind::Label, 660, 365, 120, 20, "", 14},
    {"ResultDb", Kind::Label, 660, 280, 120, 20, "", 12},
    {"ResultTVb", Kind::Label, 660, 190, 120, 20, "", 14},
    {"Result7b", Kind::Label, 660, 250, 120, 20, "", 14},
    {"Result6b", Kind::Label, 660, 220, 120, 20, "", 14},

    {"Result5b", Kind::Label, 660, 160, 120, 20, "", 14},
    {"Result4b", Kind::Label, 660, 130, 120, 20, "", 14},
    {"vapourTop", Kind::Label, 660, 100, 120, 20, "vapour", 14},
    {"Rectangle5", Kind::Rectangle, 652, 330, 1, 55},
    {"Rectangle6", Kind::Rectangle, 652, 415, 1, 80},
    {"Rectangle7", Kind::Rectangle, 652, 100, 1, 200},
    {"warning", Kind::Label, 190, 350, 190, 30, "", 12, MultiLine, nullptr, kWarningRed},
    {"ResultT", Kind::Label, 655, 60, 120, 20, "", 16},
    {"ResultP", Kind::Label, 655, 30, 120, 20, "", 16},
    {"dataEntry", Kind::LineEdit, 145, 230, 120, 25, "", 16, Centred},
    {"StaticText3", Kind::Label, 535, 390, 310, 15, "* reference state at triple point pure H2O: H(liq) = 0", 10,
     MultiLine | Italic},
    {"StaticText2", Kind::Label, 535, 310, 320, 15, "* equation number from Driesner (2007) to calculate density",
     10, MultiLine | Italic},
    {"Result11a", Kind::Label, 530, 475, 120, 20, "", 14},
    {"Result10a", Kind::Label, 530, 445, 120, 20, "", 14},
    {"Result9a", Kind::Label, 530, 415, 120, 20, "", 14},
    {"ResultTHa", Kind::Label, 530, 335, 120, 20, "", 14},
    {"Result8a", Kind::Label, 530, 365, 120, 20, "", 14},
    {"ResultDa", Kind::Label, 530, 280, 120, 20, "", 12},
    {"ResultTVa", Kind::Label, 530, 190, 120, 20, "", 14},
    {"Result7a", Kind::Label, 530, 250, 120, 20, "", 14},
    {"Result6a", Kind::Label, 530, 220, 120, 20, "", 14},
    {"Result5a", Kind::Label, 530, 160, 120, 20, "", 14},
    {"liquidTop", Kind::Label, 530, 100, 120, 20, "liquid", 14},
    {"Result4a", Kind::Label, 530, 130, 120, 20, "", 14},
    {"Rectangle4", Kind::Rectangle, 522, 100, 1, 395},
    {"GroupBox3", Kind::GroupBox, 20, 405, 300, 120, "Select Solution", 16, Italic},
    {"solut1", Kind::RadioButton, 30, 435, 100, 20, " solution 1:", 14, 0, "GroupBox3"},
    {"solut2", Kind::RadioButton, 30, 465, 100, 20, " solution 2:", 14, 0, "GroupBox3"},
    {"solut3", Kind::RadioButton, 30, 495, 100, 20, " solution 3:", 14, 0, "GroupBox3"},
    {"ResultSol2", Kind::Label, 135, 467, 170, 20, "", 16, MultiLine, "GroupBox3"},

    {"ResultSol3", Kind::Label, 135, 497, 170, 20, "", 16, MultiLine, "GroupBox3"},
    {"ResultSol1", Kind::Label, 135, 437, 170, 20, "", 16, MultiLine, "GroupBox3"},
    {"ParameterTemp", Kind::Label, 530, 60, 120, 20, "Temperature", 16},
    {"Rectangle11", Kind::Rectangle, 400, 20, 1, 500},
    {"ParameterPres", Kind::Label, 530, 30, 120, 20, "Pressure", 16},
    {"Calculate", Kind::PushButton, 23, 350, 150, 35, "calculation SLV", 16, Default},
    {"Definition11", Kind::Label, 20, 20, 361, 20, "SLV curve binary H2O-NaCl system (> 0.1 \u00B0C)", 16,
     MultiLine},
    {"Parameter11", Kind::Label, 415, 475, 100, 20, "Specific Cp", 14},
    {"Rectangle3", Kind::Rectangle, 415, 125, 565, 1},
    {"Rectangle2", Kind::Rectangle, 20, 390, 350, 1},
    {"Parameter10", Kind::Label, 415, 445, 100, 20, "Heat Capacity", 14},
    {"Parameter9", Kind::Label, 415, 415, 100, 20, "Specific H", 14},
    {"ParameterTH", Kind::Label, 415, 335, 100, 20, "Tmod. (H)", 14},
    {"Parameter8", Kind::Label, 415, 365, 100, 20, "Enthalpy*", 14},
    {"Parameter71", Kind::Label, 415, 280, 100, 20, "Driesner (2007)*", 12},
    {"ParameterTV", Kind::Label, 415, 190, 100, 20, "Tmod. (Vm)", 14},
    {"Parameter5", Kind::Label, 415, 160, 100, 20, "w(NaCl)", 14},
    {"Parameter7", Kind::Label, 415, 250, 100, 20, "Density", 14},
    {"Parameter6", Kind::Label, 415, 220, 100, 20, "Molar Volume", 14},
    {"Parameter4", Kind::Label, 415, 130, 100, 20, "x(NaCl)", 14},
    {"Rectangle0", Kind::Rectangle, 20, 270, 360, 65},
    // Its font size is the system's, set after building.
    {"limits", Kind::Label, 90, 275, 285, 55, "", 12, MultiLine, "Rectangle0", kit::red},
    {"Limitations", Kind::PushButton, 25, 275, 60, 25, "limits", 12, Default, "Rectangle0"},
    {"Parameter1", Kind::Label, 20, 230, 120, 25, "parameter", 16},
    {"GroupBox1", Kind::GroupBox, 20, 60, 200, 150, "Select Parameter ", 16, Italic},
    {"TempRadioButton", Kind::RadioButton, 35, 90, 170, 25, " Temperature", 14, On, "GroupBox1"},
    {"XliqRadioButton", Kind::RadioButton, 35, 120, 170, 25, " Composition Liquid", 14, 0, "GroupBox1"},
    {"XvapRadioButton", Kind::RadioButton, 35, 150, 170, 25, " Composition Vapour", 14, 0, "GroupBox1"},
    {"PresRadioButton", Kind::RadioButton, 35, 180, 170, 25, " Pressure", 14, 0, "GroupBox1"},

    {"Vm_Solid", Kind::Label, 795, 220, 108, 20, "", 14},
    {"Dens_Solid", Kind::Label, 795, 250, 108, 20, "", 14},
    {"Rectangle13", Kind::Rectangle, 905, 100, 1, 395},
    {"SolidTop", Kind::Label, 790, 100, 110, 20, "solid", 14},
    {"x_Solid", Kind::Label, 795, 130, 100, 20, "", 14},
    {"w_Solid", Kind::Label, 795, 160, 100, 20, "", 14},
    {"H_Solid", Kind::Label, 793, 365, 111, 20, "", 14},
    {"speH_Solid", Kind::Label, 793, 415, 111, 20, "", 14},
    {"Cp_Solid", Kind::Label, 796, 445, 107, 20, "", 14},
    {"speCp_Solid", Kind::Label, 795, 475, 108, 20, "", 14},
    {"solutionplus", Kind::Label, 415, 30, 80, 20, "Solution:", 16},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
constexpr kit::ShownQuantity kQuantities[] = {
    {"dataEntry", Quantity::Temperature, "TempRadioButton"},
    {"dataEntry", Quantity::MoleFraction, "XliqRadioButton"},
    {"dataEntry", Quantity::MoleFraction, "XvapRadioButton"},
    {"dataEntry", Quantity::Pressure, "PresRadioButton"},
    {"ResultT", Quantity::Temperature},
    {"ResultP", Quantity::Pressure},
    {"Result4*", Quantity::MoleFraction},
    {"x_Solid", Quantity::MoleFraction},
    {"Result5*", Quantity::Percent},
    {"w_Solid", Quantity::Percent},
    {"ResultTV*", Quantity::Celsius},
    {"Result6*", Quantity::MolarVolume},
    {"Vm_Solid", Quantity::MolarVolume},
    {"Result7*", Quantity::Density},
    {"Dens_Solid", Quantity::Density},
    {"ResultTH*", Quantity::Celsius},
    {"Result8*", Quantity::Other},
    {"Result9*", Quantity::Other},
    {"Result10*", Quantity::HeatCapacity},
    {"Result11*", Quantity::HeatCapacity},
    {"*Cp_Solid", Quantity::HeatCapacity},
    {"*_Solid", Quantity::Other},
};

// The solution list: the unit follows each value.
constexpr kit::SolutionRow kSolutionRows[] = {{"solut1", "ResultSol1"}, {"solut2", "ResultSol2"},
                                              {"solut3", "ResultSol3"}};

// The property table: the coexisting liquid, vapour and halite.
constexpr kit::PhaseColumnCells kLiquidCells{"Result4a", "Result5a", "ResultTVa", "Result6a", "Result7a", "ResultDa",
                                        "ResultTHa", "Result8a", "Result9a", "Result10a", "Result11a"};
constexpr kit::PhaseColumnCells kVapourCells{"Result4b", "Result5b", "ResultTVb", "Result6b", "Result7b", "ResultDb",
                                        "ResultTHb", "Result8b", "Result9b", "Result10b", "Result11b"};
constexpr kit::HaliteColumnCells kHaliteCells{"x_Solid", "w_Solid",    "Vm_Solid", "Dens_Solid",
                                         "H_Solid", "speH_Solid", "Cp_Solid", "speCp_Solid"};
// A fluid phase without a mass percent or a molar volume shows "---" there, and no density.
const kit::MissingPropertyTexts kMissing{kit::kNoValue, kit::kNoValue, QString()};

// The three forms of the Celsius unit, each where the window writes it:
//  - ring above (U+02DA), a blank: the activation, and the mode radio buttons in the temperature mode;
//  - a blank, degree sign (U+00B0): the mode radio buttons in the other modes, and the unit radio
//    buttons in the temperature mode;
//  - a no-break space (U+00A0), degree sign: the unit radio buttons in the other modes.
const QString kKelvin = QStringLiteral("Kelvin");
const kit::UnitTexts kRingUnit{kKelvin, QStringLiteral("\u02DA Celsius")};
const kit::UnitTexts kBlankUnit{kKelvin, QStringLiteral(" \u00B0Celsius")};
const kit::UnitTexts kNoBreakUnit{kKelvin, QStringLiteral("\u00A0\u00B0Celsius")};
// What follows a number in the solution list.
const kit::UnitTexts kSolutionUnit{QStringLiteral("  Kelvin"), QStringLiteral("  \u00B0Celsius")};
const QString kMegapascalSuffix = QStringLiteral("  MPa");


// Captions of the input in each mode; a null text is the temperature unit that is on.
constexpr kit::Caption kTemperatureCaptions[] = {{"Parameter1", "Temperature"}, {"Unit1", nullptr}, {"Unit4", nullptr}};
constexpr kit::Caption kPressureCaptions[] = {{"Parameter1", "Pressure"}, {"Unit1", "MPa"}, {"Unit4", nullptr}};
constexpr kit::Caption kLiquidCaptions[] = {{"Parameter1", "x(NaCl) liquid"}, {"Unit1", ""}, {"Unit4", nullptr}};
constexpr kit::Caption kVapourCaptions[] = {{"Parameter1", "x(NaCl) vapour"}, {"Unit1", ""}, {"Unit4", nullptr}};
constexpr kit::ParameterMode<Mode> kModes[] = {
    {Mode::TemperatureInput, "TempRadioButton", kTemperatureCaptions},
    {Mode::PressureInput, "PresRadioButton", kPressureCaptions},
    {Mode::LiquidCompositionInput, "XliqRadioButton", kLiquidCaptions},
    {Mode::VapourCompositionInput, "XvapRadioButton", kVapourCaptions},
};
// The range of the input of each mode, in the order of the modes.
constexpr const char* kLimits[] = {
    "temperature may vary between 0.1 \u02DAC (peritectic point) and 800.7 \u02DAC (triple point of pure NaCl)",
    "pressure may vary between 0.00005 and 39.014744434 MPa",
    "SLV curve can only be calculated above the peritectic point at 0.1 \u02DAC for x(NaCl) liquid > 0.0989956",
    "SLV curve can only be calculated above the peritectic point at 0.1 \u02DAC for x(NaCl) vapour > "
    "3.4523104e-26",
};

// The bounds of the input of each mode, tested in this order; the first that the value breaks
// refuses it. A value that is no number (NaN) or not above 0 breaks the first, and leaves the
// listed temperature or pressure solutions as they are.
struct InputError {
    Mode mode;
    bool (*breaks)(double);
    const char* message;
    bool keepsList;
};
const InputError kInputErrors[] = {
    {Mode::TemperatureInput, [](double T) { return !(T > 0.0); }, "Error: put a valid number for temperature", true},
    {Mode::TemperatureInput, [](double T) { return T < kSlvLowestTemperature; },
     "Error: temperature must be higher than 0.1 \u02DAC", false},
    {Mode::TemperatureInput, [](double T) { return T > kSlvHighestTemperature; },
     "Error: temperature must be lower than 800.7 \u02DAC", false},
    {Mode::PressureInput, [](double P) { return !(P > 0.0); }, "Error: put a valid number for pressure", true},
    {Mode::PressureInput, [](double P) { return P < kSlvLowestPressure; },
     "Error: pressure must be higher than 0.00005 MPa", false},
    {Mode::PressureInput, [](double P) { return P > kSlvHighestPressure; },
     "Error: pressure must be lower than 39.014744434 MPa", false},
    {Mode::LiquidCompositionInput, [](double x) { return !(x > 0.0); }, "Error: put a valid number for composition",
     false},
    {Mode::LiquidCompositionInput, [](double x) { return x <= kSlvLowestLiquidComposition; },
     "Error: x(NaCl) must be higher than 0.0989956", false},
    {Mode::LiquidCompositionInput, [](double x) { return x > 1.0; }, "Error: x(NaCl) has a maximum value of 1",
     false},
    {Mode::VapourCompositionInput, [](double x) { return !(x > 0.0); }, "Error: put a valid number for composition",
     false},
    {Mode::VapourCompositionInput, [](double x) { return x <= kSlvLowestVapourInput; },
     "Error: x(NaCl) must be higher than 3.4523104e-26", false},
    {Mode::VapourCompositionInput, [](double x) { return x > 1.0; }, "Error: x(NaCl) has a maximum value of 1",
     false},
};

const InputError* inputError(Mode mode, double given)
{
    for (const auto& error : kInputErrors)
        if (error.mode == mode && error.breaks(given)) return &error;
    return nullptr;
}

}  // namespace

SLVWindow::SLVWindow()
    : kit::Window(QStringLiteral("SLV Curve (halite-liquid-vapour)"), {1010, 540}, kControls, kit::HeightRange{},
                  kit::Placement::Centred)
{
    setShownQuantities(kQuantities);
    // The range text is in Arial at the size of the system's own font.
    auto& limits = control<QLabel>("limits");
    QFont font = limits.font();
    font.setPointSizeF(QApplication::font().pointSizeF());
    limits.setFont(font);

    onAction("Clear", &SLVWindow::Clear_Action);
    onAction("Kelvin", &SLVWindow::Kelvin_Action);
    onAction("Celsius", &SLVWindow::Celsius_Action);
    onTextChange("dataEntry", &SLVWindow::dataEntry_TextChange);
    onAction("solut1", &SLVWindow::solut1_Action);
    onAction("solut2", &SLVWindow::solut2_Action);
    onAction("solut3", &SLVWindow::solut3_Action);
    onAction("Calculate", &SLVWindow::Calculate_Action);  // also the Return key's button
    onAction("Limitations", &SLVWindow::Limitations_Action);
    onAction("TempRadioButton", &SLVWindow::TempRadioButton_Action);
    onAction("XliqRadioButton", &SLVWindow::XliqRadioButton_Action);
    onAction("XvapRadioButton", &SLVWindow::XvapRadioButton_Action);
    onAction("PresRadioButton", &SLVWindow::PresRadioButton_Action);
    onActivate(&SLVWindow::Event_Activate);
}

// ---- Parameter modes, clearing, editing, activation and limits ----

bool SLVWindow::parameterSelected() const
{
    for (const auto& mode : kModes)
        if (isOn(mode.radio)) return true;
    return false;
}

Mode SLVWindow::parameterMode() const
{
    return kit::modeOn(*this, kModes, Mode::TemperatureInput);
}

void SLVWindow::TempRadioButton_Action()
{
    selectMode(Mode::TemperatureInput);
}

void SLVWindow::XliqRadioButton_Action()
{
    selectMode(Mode::LiquidCompositionInput);
}

void SLVWindow::XvapRadioButton_Action()
{
    selectMode(Mode::VapourCompositionInput);
}

void SLVWindow::PresRadioButton_Action()
{
    selectMode(Mode::PressureInput);
}

// A new mode forgets the solutions of the last calculation, also the shared kept values.
void SLVWindow::selectMode(Mode mode)
{
    zeroKeptValues();
    setText("dataEntry", QString());  // runs dataEntry_TextChange when the field held text
    emptyResults();
    const kit::UnitTexts& unit = mode == Mode::TemperatureInput ? kRingUnit : kBlankUnit;
    kit::showCaptions(*this, kit::modeRow(kModes, mode).captions, unit.of(kit::temperatureUnit(*this)));
    setText("limits", QString());
}

// Back to the temperature mode in kelvin, everything emptied and the kept values 0. Turning Kelvin
// on runs its handler, which labels the input "Kelvin"; where Kelvin is on already the toolkit
// raises nothing, so the handler is run here, and the input never stays without its unit.
void SLVWindow::Clear_Action()
{
    setOn("TempRadioButton", true);  // from another mode this runs the temperature mode's reset
    setText("dataEntry", QString());
    setText("Parameter1", QStringLiteral("Temperature"));
    setText("Unit1", QString());
    if (isOn("Kelvin"))
        Kelvin_Action();
    else
        setOn("Kelvin", true);
    setText("Unit4", kKelvin);
    emptyResults();
    zeroKeptValues();
    setText("limits", QString());
}

// Any edit of the input makes the listed solutions stale; the kept values and texts stay.
void SLVWindow::dataEntry_TextChange()
{
    emptyResults();
}

void SLVWindow::Event_Activate()
{
    setText("Unit6", QStringLiteral("cm\u00B3/mol"));
    setText("Unit7", QStringLiteral("g/cm\u00B3"));
    const QString& unit = kRingUnit.of(kit::temperatureUnit(*this));
    if (isOn("TempRadioButton")) {
        setText("Parameter1", QStringLiteral("Temperature"));
        setText("Unit1", unit);
    }
    setText("Unit4", unit);
    setText("limits", QString());
}

// The ranges are the same in both units; they always speak of degrees Celsius.
void SLVWindow::Limitations_Action()
{
    for (const auto& mode : kModes)
        if (isOn(mode.radio)) setText("limits", QString::fromUtf8(kLimits[static_cast<int>(mode.mode)]));
}

// The message, the solution list with its selection, the chosen solution and its table.
void SLVWindow::emptyResults()
{
    setText("warning", QString());
    emptySolutionList();
    setText("ResultP", QString());
    setText("ResultT", QString());
    emptyTable();
}

void SLVWindow::emptySolutionList()
{
    kit::emptySolutions(*this, kSolutionRows);
    listedTemperatures_ = {};
    listedPressure_ = 0.0;
}

void SLVWindow::emptyTable()
{
    kit::fillColumn(*this, kLiquidCells, QString());
    kit::fillColumn(*this, kVapourCells, QString());
    kit::fillColumn(*this, kHaliteCells, QString());
}

// The shared kept values of this window's solutions; no window reads them back (this one keeps its
// own listed temperatures and pressure).
void SLVWindow::zeroKeptValues()
{
    Globals::Pres_global = 0.0;
    Globals::Temp_global = 0.0;
    Globals::Temp_global2 = 0.0;
    Globals::Temp_global3 = 0.0;
}

// ---- Temperature unit ----

void SLVWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

void SLVWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

// A typed temperature is never converted: in the temperature mode its results no longer hold. In
// the other modes the listed temperatures are written again in the new unit; nothing else depends
// on the unit, the table's scaled temperatures being in °C always.
void SLVWindow::showTemperatureUnit(kit::TemperatureUnit unit)
{
    if (isOn("TempRadioButton")) {
        setText("Unit1", kBlankUnit.of(unit));
        setText("Unit4", kBlankUnit.of(unit));
        emptyResults();
        return;
    }
    setText("Unit4", kNoBreakUnit.of(unit));
    for (std::size_t k = 0; k < 3; ++k) {
        const double T = listedTemperatures_[k];
        if (!(T > 0.0)) continue;
        showTemperature(kSolutionRows[k], T);
        if (isOn(kSolutionRows[k].radio)) setText("ResultT", kit::formatNumber(shownTemperature(T)));
    }
}

// A temperature T (K) in the unit that is on.
double SLVWindow::shownTemperature(double T) const
{
    return kit::shownTemperature(*this, T);
}

// A solution temperature T (K) in the unit that is on, with its unit after two blanks; "---"
// where there is none (T = 0).
void SLVWindow::showTemperature(const kit::SolutionRow& row, double T)
{
    kit::showSolution(*this, row, T > 0.0, shownTemperature(T), kSolutionUnit.of(kit::temperatureUnit(*this)),
                      kit::kNoValue);
}

// ---- Calculation ----

void SLVWindow::Calculate_Action()
{
    kit::switchSolutionsOff(*this, kSolutionRows);
    setText("ResultT", QString());
    setText("ResultP", QString());
    emptyTable();
    if (!parameterSelected()) {
        setText("warning", QStringLiteral("Error: you must select a parameter"));
        return;
    }
    const Mode mode = parameterMode();
    double given = kit::readNumber(text("dataEntry"));  // text that is no number reads as NaN
    // The temperature and the pressure are kept before the checks, a refused one too (0 for text
    // that is no number).
    const double kept = std::isnan(given) ? 0.0 : given;
    if (mode == Mode::TemperatureInput) {
        given = kit::typedKelvin(*this, given);
        Globals::Temp_global = kit::typedKelvin(*this, kept);
    }
    if (mode == Mode::PressureInput) Globals::Pres_global = kept;
    if (const InputError* error = inputError(mode, given)) {
        setText("warning", QString::fromUtf8(error->message));
        if (!error->keepsList) emptySolutionList();
        return;
    }
    setText("warning", QString());
    const SlvSolutions solutions = slvSolutions(mode, given);

    if (mode == Mode::TemperatureInput) {
        Globals::Pres_global = solutions.P;
    } else {
        Globals::Temp_global = solutions.returned[0];
        Globals::Temp_global2 = solutions.returned[1];
        Globals::Temp_global3 = solutions.returned[2];
    }
    listSolutions(mode, solutions);
    if (mode == Mode::PressureInput) listedPressure_ = given;
}

// Writes the list and keeps its temperatures as this window's own; "---" where there is none.
void SLVWindow::listSolutions(Mode mode, const SlvSolutions& solutions)
{
    listedTemperatures_ = solutions.T;
    listedPressure_ = 0.0;
    if (mode == Mode::TemperatureInput) {
        kit::showSolution(*this, kSolutionRows[0], solutions.P, kMegapascalSuffix, kit::kNoValue);
        kit::showSolution(*this, kSolutionRows[1], false, 0.0, kMegapascalSuffix, kit::kNoValue);
        kit::showSolution(*this, kSolutionRows[2], false, 0.0, kMegapascalSuffix, kit::kNoValue);
        return;
    }
    for (std::size_t k = 0; k < 3; ++k)
        showTemperature(kSolutionRows[k], solutions.T[k]);
}

// ---- Property table of a solution ----

void SLVWindow::solut1_Action()
{
    showSolutionTable(0);
}

void SLVWindow::solut2_Action()
{
    showSolutionTable(1);
}

void SLVWindow::solut3_Action()
{
    showSolutionTable(2);
}

// The solution is read back from its text, so the table belongs to the value as displayed; its
// temperature and the pressure-mode pressure are this window's own. Solution 2 exists only in the
// pressure and vapour modes, solution 3 only in the vapour mode.
void SLVWindow::showSolutionTable(std::size_t k)
{
    if (!parameterSelected()) {
        setText("warning", QStringLiteral("Error: select a parameter"));
        return showNoPoint();
    }
    setText("warning", QString());
    const Mode mode = parameterMode();
    const double r = kit::readSolution(*this, kSolutionRows[k]);
    const bool exists = k == 0 || mode == Mode::VapourCompositionInput ||
                        (k == 1 && mode == Mode::PressureInput);
    if (!(r > 0.0) || (k == 1 && !exists)) {
        setText("warning", QStringLiteral("Error: select solution with real number"));
        return showNoPoint();
    }
    if (!exists) return showNoPoint();

    const double T = listedTemperatures_[k];
    double known = 0.0;
    switch (mode) {
    case Mode::TemperatureInput: known = r; break;
    case Mode::PressureInput: known = listedPressure_; break;
    case Mode::LiquidCompositionInput:
    case Mode::VapourCompositionInput: known = kit::readNumber(text("dataEntry")); break;
    }
    const SlvPoint point = slvPoint(mode, T, known);
    if (!point.valid) return showNoPoint();
    showPoint(point);
}

void SLVWindow::showPoint(const SlvPoint& point)
{
    setText("ResultP", kit::formatNumber(point.P));
    setText("ResultT", kit::formatNumber(shownTemperature(point.T)));
    const SlvPhaseTable table = slvPhaseTable(point);
    kit::writeColumn(*this, kLiquidCells, kit::phaseColumnTexts(table.liquid, kMissing));
    kit::writeColumn(*this, kVapourCells, kit::phaseColumnTexts(table.vapour, kMissing));
    kit::writeColumn(*this, kHaliteCells, kit::halitePropertyTexts(table.halite));
    kit::showOutsideModelWarning(*this, {&table.liquid, &table.vapour});
}

// "---" in the header and in every cell of the table.
void SLVWindow::showNoPoint()
{
    setText("ResultT", kit::kNoValue);
    setText("ResultP", kit::kNoValue);
    kit::fillColumn(*this, kLiquidCells, kit::kNoValue);
    kit::fillColumn(*this, kVapourCells, kit::kNoValue);
    kit::fillColumn(*this, kHaliteCells, kit::kNoValue);
}
