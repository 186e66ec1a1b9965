// The low-temperature salinity window: the salinity of a liquid from the temperature at which its
// last ice or hydrohalite crystal dissolves in the presence of vapour, or that temperature from a
// salinity, by eight published equations side by side, one row each.
#include "windows/low_temperature_salinity/slv_low_t_window.h"

#include "procedures/low_temperature_salinity/salinity_grid.h"
#include "windows/low_temperature_salinity/phase_diagram_window.h"
#include "kit/phase_property_text.h"

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"lowtemp", Kind::Label, 20, 20, 466, 25, "Dissolution at SLV below 0.1 \u02DAC in the H2O-NaCl system", 18},
    {"GroupBox1", Kind::GroupBox, 20, 135, 140, 80, "dissolving phase", 16, Italic},
    {"RadioButtonIce", Kind::RadioButton, 30, 165, 100, 20, " ice", 14, On, "GroupBox1"},
    {"RadioButtonHH", Kind::RadioButton, 30, 190, 100, 20, " hydrohalite", 14, 0, "GroupBox1"},
    {"GroupBox2", Kind::GroupBox, 180, 135, 170, 110, "select parameter", 16, Italic},
    {"RadioButtonSw", Kind::RadioButton, 190, 190, 150, 20, " salinity (mass%)", 14, 0, "GroupBox2"},
    {"RadioButtonT", Kind::RadioButton, 190, 165, 150, 20, " temperature", 14, On, "GroupBox2"},
    {"RadioButtonSx", Kind::RadioButton, 190, 215, 150, 20, " salinity (amount%)", 14, 0, "GroupBox2"},
    {"GroupBox3", Kind::GroupBox, 395, 165, 90, 69, "Temp. Unit", 14, Italic},
    {"Celsius", Kind::RadioButton, 402, 208, 80, 20, " \u00B0Celsius", 12, On, "GroupBox3"},
    {"Kelvin", Kind::RadioButton, 402, 187, 80, 20, " Kelvin", 12, 0, "GroupBox3"},
    {"Unit", Kind::Label, 245, 255, 80, 25, "xxx", 16},
    {"parameter", Kind::Label, 20, 255, 100, 25, "Parameter", 16},
    {"warning1", Kind::Label, 140, 355, 349, 20, "", 14, MultiLine, nullptr, kit::red},
    {"Unit1", Kind::Label, 310, 425, 40, 20, "xxx", 14},
    {"result1a", Kind::Label, 130, 425, 80, 20, "", 16},
    {"parameter1", Kind::Label, 20, 425, 100, 20, "Parameter", 14},
    {"Calculate", Kind::PushButton, 20, 345, 100, 35, "calculate", 16, Default},
    {"lowtemp1", Kind::Label, 20, 50, 520, 75,
     "Purely empirical equations, i.e. simple polynomial regression (up to the 3rd degree) were designed by a "
     "variety of authors to relate temperatures to salinities for ice and hydrohalite dissolution in the presence "
     "of vapour. The difference between ice models is smaller than the precision in temperature measurements "
     "(\u00B10.1 \u00B0C) or salinity estimates (\u00B10.1%).",
     12, MultiLine},
    {"PushButton1", Kind::PushButton, 375, 255, 130, 30, "phase diagram", 12, Default},
    {"DataEntryQ", Kind::LineEdit, 130, 255, 100, 30, "", 16, Centred},
    {"mass", Kind::Label, 130, 395, 80, 20, "w(NaCl)", 14},
    {"amount", Kind::Label, 220, 395, 80, 20, "x(NaCl)", 14},
    {"result1b", Kind::Label, 220, 425, 80, 20, "", 16},
    {"refer1", Kind::Label, 360, 425, 180, 20, "Potter et al. (1978)", 12, Italic},
    {"Unit2", Kind::Label, 310, 455, 40, 20, "xxx", 14},
    {"result2a", Kind::Label, 130, 455, 80, 20, "", 16},
    {"result2b", Kind::Label, 220, 455, 80, 20, "", 16},
    {"refer2", Kind::Label, 360, 455, 180, 20, "Hall et al. (1988)", 12, Italic},
    {"Unit4", Kind::Label, 310, 515, 40, 20, "xxx", 14},
    {"result4a", Kind::Label, 130, 515, 80, 20, "", 16},
    {"result4b", Kind::Label, 220, 515, 80, 20, "", 16},
    {"refer4", Kind::Label, 360, 515, 180, 20, "Oakes et al. (1990)", 12, Italic},
    {"Unit5", Kind::Label, 310, 545, 40, 20, "xxx", 14},
    {"result5a", Kind::Label, 130, 545, 80, 20, "", 16},
    {"result5b", Kind::Label, 220, 545, 80, 20, "", 16},
    {"refer5", Kind::Label, 360, 545, 180, 20, "Bodnar (1993)", 12, Italic},
    {"Unit6", Kind::Label, 310, 575, 40, 20, "xxx", 14},
    {"result6a", Kind::Label, 130, 575, 80, 20, "", 16},
    {"result6b", Kind::Label, 220, 575, 80, 20, "", 16},
    {"refer6", Kind::Label, 360, 575, 180, 20, "Naden (1996)", 12, Italic},
    {"Unit7", Kind::Label, 310, 605, 40, 20, "xxx", 14},
    {"result7a", Kind::Label, 130, 605, 80, 20, "", 16},
    {"result7b", Kind::Label, 220, 605, 80, 20, "", 16},
    {"refer7", Kind::Label, 360, 605, 180, 20, "Steele-MacInnes et al. (2011)", 12, Italic},
    {"Rectangle1", Kind::Rectangle, 20, 390, 520, 1},
    {"Unit3", Kind::Label, 310, 485, 40, 20, "xxx", 14},
    {"result3a", Kind::Label, 130, 485, 80, 20, "", 16},
    {"result3b", Kind::Label, 220, 485, 80, 20, "", 16},
    {"refer3", Kind::Label, 360, 485, 180, 20, "Sterner et al. (1988)", 12, Italic},
    {"limits", Kind::Label, 110, 300, 380, 40,
     "Eutectic point: -21.2 \u00B0C and 23.2 mass% NaCl (xNaCl = 8.51%)\r"
     "Peritectic point: +0.1 \u00B0C and 26.3 mass% NaCl (xNaCl = 9.90%)",
     12, MultiLine, nullptr, kit::red},
    {"limits1", Kind::Label, 50, 300, 50, 20, "Limits", 12, MultiLine, nullptr, kit::red},
    {"Unit8", Kind::Label, 310, 635, 40, 20, "xxx", 14},
    {"result8a", Kind::Label, 130, 635, 80, 20, "", 16},
    {"result8b", Kind::Label, 220, 635, 80, 20, "", 16},
    {"refer8", Kind::Label, 360, 635, 180, 20, "Quellmar (2012)", 12, Italic},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
constexpr kit::ShownQuantity kQuantities[] = {
    {"DataEntryQ", Quantity::Temperature, "RadioButtonT"},
    {"DataEntryQ", Quantity::Percent},
    {"result*", Quantity::Percent, "RadioButtonT"},
    {"result*", Quantity::Temperature},
};

// The cells of row r (FreezingEquation r - 1) and its unit label.
constexpr const char* kCellsA[] = {"result1a", "result2a", "result3a", "result4a",
                                   "result5a", "result6a", "result7a", "result8a"};
constexpr const char* kCellsB[] = {"result1b", "result2b", "result3b", "result4b",
                                   "result5b", "result6b", "result7b", "result8b"};
constexpr const char* kRowUnits[] = {"Unit1", "Unit2", "Unit3", "Unit4", "Unit5", "Unit6", "Unit7", "Unit8"};

const QString kIdem = QStringLiteral("idem");

const QString kTemperature = QStringLiteral("Temperature");
const kit::UnitTexts kInputUnit{QStringLiteral("Kelvin"), QStringLiteral("\u00B0Celsius")};
const kit::UnitTexts kResultUnit{QStringLiteral("K"), QStringLiteral("\u00B0C")};
const QString kPercent = QStringLiteral("%");
const QString kMassHeading = QStringLiteral("w(NaCl)");
const QString kAmountHeading = QStringLiteral("x(NaCl)");

const QString kInvalidSalinity = QStringLiteral("Error: put a valid number for the salinity");
const QString kInvalidTemperature = QStringLiteral("Error: put a valid number for the temperature");
const QString kExceedsLimits = QStringLiteral("Error: temperature exceeds limits");
const QString kExceedsEquations = QStringLiteral("Error: temperature exceeds limits of the equations");

// The note of a dissolution temperature below the eutectic, where the equations give the salinities
// of a typed temperature, or the temperatures of a typed salinity, by extrapolation.
QString belowEutecticNote(kit::TemperatureUnit unit)
{
    return QStringLiteral("Tm below eutectic (") + kit::formatNumber(kit::fromKelvin(kEutecticTemperature, unit)) +
           QStringLiteral(" ") + kResultUnit.of(unit) + QStringLiteral("): equations extrapolated");
}

// A cell's text: numbers under the masks "-##.00" (temperatures) and "##.00" (percentages).
QString cellText(const SalinityCell& cell, double offset = 0.0)
{
    switch (cell.kind) {
    case SalinityCell::Kind::Value: return kit::formatHundredths(cell.value - offset);
    case SalinityCell::Kind::NoValue: return kit::kNoValue;
    case SalinityCell::Kind::Idem: return kIdem;
    case SalinityCell::Kind::Empty: break;
    }
    return {};
}

}  // namespace

SLVlowTWindow::SLVlowTWindow()
    : kit::Window(QStringLiteral("SLV (ice-liquid-vapour) and (hydrohalite-liquid-vapour)"), {560, 670}, kControls)
{
    setShownQuantities(kQuantities);
    setFocusOrder({"RadioButtonIce", "RadioButtonHH", "RadioButtonSw", "RadioButtonT", "RadioButtonSx", "Celsius",
                   "Kelvin", "Calculate", "PushButton1", "DataEntryQ"});
    onAction("RadioButtonIce", &SLVlowTWindow::RadioButtonIce_Action);
    onAction("RadioButtonHH", &SLVlowTWindow::RadioButtonHH_Action);
    onAction("RadioButtonSw", &SLVlowTWindow::RadioButtonSw_Action);
    onAction("RadioButtonT", &SLVlowTWindow::RadioButtonT_Action);
    onAction("RadioButtonSx", &SLVlowTWindow::RadioButtonSx_Action);
    onAction("Celsius", &SLVlowTWindow::Celsius_Action);
    onAction("Kelvin", &SLVlowTWindow::Kelvin_Action);
    onAction("Calculate", &SLVlowTWindow::Calculate_Action);
    onAction("PushButton1", &SLVlowTWindow::PushButton1_Action);
    onTextChange("DataEntryQ", &SLVlowTWindow::DataEntryQ_TextChange);
    onActivate(&SLVlowTWindow::Event_Activate);
}

void SLVlowTWindow::clearResults()
{
    for (const char* cell : kCellsA) setText(cell, QString());
    for (const char* cell : kCellsB) setText(cell, QString());
}

void SLVlowTWindow::setAllResults(const QString& text)
{
    for (const char* cell : kCellsA) setText(cell, text);
    for (const char* cell : kCellsB) setText(cell, text);
}

void SLVlowTWindow::setResultUnits(const QString& unit)
{
    for (const char* label : kRowUnits) setText(label, unit);
}

// Emptying the input raises its text-change handler, which runs to its end here.
void SLVlowTWindow::emptyInput()
{
    setText("DataEntryQ", QString());
}

// A change of the dissolving phase discards the input and whatever a calculation showed; the
// captions stay, as they do not depend on the phase.
void SLVlowTWindow::phaseChanged()
{
    setText("warning1", QString());
    emptyInput();
    clearResults();
}

void SLVlowTWindow::RadioButtonIce_Action()
{
    phaseChanged();
}

void SLVlowTWindow::RadioButtonHH_Action()
{
    phaseChanged();
}

void SLVlowTWindow::RadioButtonT_Action()
{
    setText("warning1", QString());
    emptyInput();
    if (!isOn("RadioButtonT")) return;
    showTemperatureCaptions(QStringLiteral("Salinity"));
    clearResults();
}

void SLVlowTWindow::salinityModeChosen(const char* button, const QString& parameterText)
{
    setText("warning1", QString());
    emptyInput();
    if (!isOn(button)) return;
    showSalinityCaptions(parameterText, kTemperature);
    clearResults();
}

// The captions of a temperature input: its unit, the two salinity headings, the result caption
// given, percent on every row.
void SLVlowTWindow::showTemperatureCaptions(const QString& resultCaption)
{
    setText("parameter", kTemperature);
    if (isOn("Celsius")) setText("Unit", kInputUnit.celsius);
    if (isOn("Kelvin")) setText("Unit", kInputUnit.kelvin);
    setText("mass", kMassHeading);
    setText("amount", kAmountHeading);
    setText("parameter1", resultCaption);
    setResultUnits(kPercent);
}

// The captions of a salinity input: percent, no headings, the result caption given, the chosen
// temperature unit on every row.
void SLVlowTWindow::showSalinityCaptions(const QString& parameterText, const QString& resultCaption)
{
    setText("parameter", parameterText);
    setText("Unit", kPercent);
    setText("mass", QString());
    setText("amount", QString());
    setText("parameter1", resultCaption);
    if (isOn("Celsius")) setResultUnits(kResultUnit.celsius);
    if (isOn("Kelvin")) setResultUnits(kResultUnit.kelvin);
}

void SLVlowTWindow::RadioButtonSw_Action()
{
    salinityModeChosen("RadioButtonSw", kMassHeading);
}

void SLVlowTWindow::RadioButtonSx_Action()
{
    salinityModeChosen("RadioButtonSx", kAmountHeading);
}

// A unit switch relabels the temperatures and discards the input and the results: a typed value
// is never converted.
void SLVlowTWindow::showTemperatureUnit(kit::TemperatureUnit unit)
{
    setText("warning1", QString());
    if (isOn("RadioButtonT"))
        setText("Unit", kInputUnit.of(unit));
    else
        setResultUnits(kResultUnit.of(unit));
    emptyInput();
    clearResults();
}

void SLVlowTWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

void SLVlowTWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

void SLVlowTWindow::Calculate_Action()
{
    const double typed = kit::readNumber(text("DataEntryQ"));
    const bool celsius = isOn("Celsius");
    const int phase = isOn("RadioButtonHH") ? DissolvingPhase::Hydrohalite : DissolvingPhase::Ice;

    if (!isOn("RadioButtonT")) {
        const double w = isOn("RadioButtonSx") ? massPercentOfAmount(typed) : typed;
        if (!(w > 0.0 && w < 100.0)) {
            setText("warning1", kInvalidSalinity);
            return;
        }
        setText("warning1", QString());
        const SalinityGrid grid = dissolutionTemperatures(phase, w);
        for (int row = 0; row < FreezingEquation::Count; ++row)
            setText(kCellsA[row], cellText(grid[row].a, celsius ? kCelsiusZero : 0.0));
        if (belowEutectic(grid)) setText("warning1", belowEutecticNote(kit::temperatureUnit(*this)));
        return;
    }

    const double T = kit::typedKelvin(*this, typed);
    if (!(T > 0.0)) {
        setText("warning1", kInvalidTemperature);
        return;
    }
    setText("warning1", QString());
    if (phase == DissolvingPhase::Ice && T > kCelsiusZero) {
        setText("warning1", kExceedsLimits);
        setAllResults(kit::kNoValue);
        return;
    }
    const SalinityGrid grid = salinitiesAt(phase, T);
    for (int row = 0; row < FreezingEquation::Count; ++row) {
        setText(kCellsA[row], cellText(grid[row].a));
        setText(kCellsB[row], cellText(grid[row].b));
    }
    // Hydrohalite has no upper limit of its own: the equations give salinities up to where none of
    // them gives one.
    if (!hasValue(grid))
        setText("warning1", kExceedsEquations);
    else if (belowEutectic(T))
        setText("warning1", belowEutecticNote(kit::temperatureUnit(*this)));
}

void SLVlowTWindow::PushButton1_Action()
{
    kit::open<PhaseDiagramWindow>();
}

void SLVlowTWindow::DataEntryQ_TextChange()
{
    setText("warning1", QString());
    clearResults();
}

// Every activation writes the captions of the chosen mode and unit, with the result caption in
// lower case, and clears nothing.
void SLVlowTWindow::Event_Activate()
{
    if (isOn("RadioButtonT")) showTemperatureCaptions(QStringLiteral("salinity"));
    if (isOn("RadioButtonSw")) showSalinityCaptions(kMassHeading, QStringLiteral("temperature"));
    if (isOn("RadioButtonSx")) showSalinityCaptions(kAmountHeading, QStringLiteral("temperature"));
}
