/*
 * Reads temperature, pressure and NaCl mole fraction, runs MolarVolumeCalculation and fills a
 * table. The table has one column each for liquid (cells ending in a), vapour (ending in b) and
 * halite (ending in _Solid), plus the stability field and the bulk molar volume. Layout, displayed
 * quantities, the cells to empty and the cells of each column all come from constant tables, so a
 * new result cell must be added to kControls and, to be emptied, to kOutputLabels.
 * calculate_Action validates the inputs, then writes phases, property columns, warning and bulk
 * volume in that order. Every input edit or unit change empties the results first; an x edit keeps
 * the phase compositions.
 */
#include "windows/molar_volume/volume_window.h"

#include "procedures/molar_volume/volume_calculation.h"
#include "kit/property_table.h"

namespace {

using kit::Kind;
using namespace kit::flags;

// Column positions tie the result labels to their headers: liquidTop sits at left 508, vapourTop
// at 638 and SolidTop at 768, matching the a, b and _Solid cells. Kelvin starts on, so a fresh
// window reads the temperature in kelvin. TV_Solid and TH_Solid carry a fixed "---" and are absent
// from kOutputLabels, so they are never emptied.
constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"DefVol", Kind::Label, 20, 20, 200, 25, "Definition Molar Volume:", 16},
    {"StaticText7", Kind::Label, 265, 235, 80, 25, "MPa", 16},
    {"StaticText8", Kind::Label, 265, 265, 80, 25, "Kelvin", 16},
    {"Clear", Kind::PushButton, 300, 20, 65, 25, "clear all", 12, Italic},
    {"GroupBox1", Kind::GroupBox, 270, 300, 90, 70, "Temp. Unit", 14, Italic},
    {"Kelvin", Kind::RadioButton, 280, 322, 75, 20, " Kelvin", 12, On, "GroupBox1"},
    {"Celsius", Kind::RadioButton, 280, 345, 75, 20, " \u00B0Celsius", 12, 0, "GroupBox1"},
    {"calculate", Kind::PushButton, 20, 326, 105, 35, "calculate", 18, Default},
    {"warning", Kind::Label, 20, 375, 340, 44, "", 12, MultiLine, nullptr, kit::red},
    {"Canvas1", Kind::Canvas, 35, 50, 207, 30, "Vm0"},
    {"StaticText10", Kind::Label, 110, 85, 254, 16, "Equation of state pure H2O from Haar et al. (1984)", 10,
     Italic | MultiLine},
    {"CompositionText", Kind::Label, 20, 175, 100, 25, "x(NaCl)", 16},
    {"dataEntryX", Kind::LineEdit, 135, 175, 120, 25, "", 16, Centred},
    {"Canvas2", Kind::Canvas, 80, 105, 125, 24, "TV0"},
    {"StaticText11", Kind::Label, 35, 110, 40, 20, "where", 12, MultiLine},
    {"StaticText12", Kind::Label, 130, 135, 215, 20, "and n1, n2 are functions of salinity", 12, Italic | MultiLine},
    {"Field", Kind::Label, 20, 430, 120, 25, "Stability Field:", 16},
    {"massNaCl", Kind::Label, 135, 208, 180, 20, "", 12, SystemFont | Italic | MultiLine},
    {"Stability", Kind::Label, 150, 430, 200, 25, "", 16},
    {"Unit1", Kind::Label, 893, 475, 60, 20, "J/g K", 14},
    {"UnitTop", Kind::Label, 893, 15, 58, 20, "unit", 14},
    {"Unit2", Kind::Label, 893, 445, 60, 20, "J/mol K", 14},
    {"Unit3", Kind::Label, 893, 415, 60, 20, "J/g", 14},
    {"UnitTH1", Kind::Label, 893, 335, 60, 20, "\u00B0C", 14},
    {"Unit4", Kind::Label, 893, 365, 60, 20, "J/mol", 14},
    {"UnitTV1", Kind::Label, 893, 190, 60, 20, "\u00B0C", 14},
    {"Unit5", Kind::Label, 893, 250, 60, 20, "g/cm3", 14},
    {"Unit6", Kind::Label, 893, 220, 60, 20, "cm3/mol", 14},
    {"Rectangle1", Kind::Rectangle, 763, 328, 1, 55},
    {"Rectangle2", Kind::Rectangle, 763, 415, 1, 80},

    {"Rectangle3", Kind::Rectangle, 763, 125, 1, 175},
    {"ResultCpspb", Kind::Label, 638, 475, 120, 20, "", 14},
    {"ResultCpb", Kind::Label, 638, 445, 120, 20, "", 14},
    {"ResultHspb", Kind::Label, 638, 415, 120, 20, "", 14},
    {"ResultTHb", Kind::Label, 638, 335, 120, 20, "", 14},
    {"ResultHb", Kind::Label, 638, 365, 120, 20, "", 14},
    {"ResultDriesb", Kind::Label, 638, 280, 120, 20, "", 12},
    {"ResultTVb", Kind::Label, 638, 190, 120, 20, "", 14},
    {"ResultDb", Kind::Label, 638, 250, 120, 20, "", 14},
    {"ResultVb", Kind::Label, 638, 220, 120, 20, "", 14},
    {"vapourTop", Kind::Label, 638, 15, 120, 20, "vapour", 14},
    {"Rectangle4", Kind::Rectangle, 630, 330, 1, 55},
    {"Rectangle5", Kind::Rectangle, 630, 415, 1, 80},
    {"Rectangle6", Kind::Rectangle, 630, 20, 1, 80},
    {"Label1", Kind::Label, 513, 390, 310, 15, "* reference state at triple point pure H2O: H(liq) = 0", 10,
     Italic | MultiLine},
    {"Label2", Kind::Label, 513, 310, 320, 15, "* equation number from Driesner (2007) to calculate density", 10,
     Italic | MultiLine},
    {"ResultCpspa", Kind::Label, 508, 475, 120, 20, "", 14},
    {"ResultCpa", Kind::Label, 508, 445, 120, 20, "", 14},
    {"ResultHspa", Kind::Label, 508, 415, 120, 20, "", 14},
    {"ResultTHa", Kind::Label, 508, 335, 120, 20, "", 14},
    {"ResultHa", Kind::Label, 508, 365, 120, 20, "", 14},
    {"ResultDriesa", Kind::Label, 508, 280, 120, 20, "", 12},
    {"ResultTVa", Kind::Label, 508, 190, 120, 20, "", 14},
    {"ResultDa", Kind::Label, 508, 250, 120, 20, "", 14},
    {"ResultVa", Kind::Label, 508, 220, 120, 20, "", 14},
    {"liquidTop", Kind::Label, 508, 15, 120, 20, "liquid", 14},
    {"Rectangle7", Kind::Rectangle, 500, 20, 1, 480},
    {"Parameter1", Kind::Label, 390, 475, 100, 20, "Specific Cp", 14},
    {"Rectangle8", Kind::Rectangle, 390, 40, 565, 1},
    {"Parameter2", Kind::Label, 390, 445, 100, 20, "Heat Capacity", 14},

    {"Parameter3", Kind::Label, 390, 415, 100, 20, "Specific H", 14},
    {"ParameterTH", Kind::Label, 390, 335, 100, 20, "Tmod. (H)", 14},
    {"Parameter4", Kind::Label, 390, 365, 100, 20, "Enthalpy*", 14},
    {"Parameter5", Kind::Label, 390, 280, 100, 20, "Driesner (2007)*", 12},
    {"ParameterTV", Kind::Label, 390, 190, 100, 20, "Tmod. (Vm)", 14},
    {"Parameter6", Kind::Label, 390, 250, 100, 20, "Density", 14},
    {"Parameter7", Kind::Label, 390, 220, 100, 20, "Molar Volume", 14},
    {"Vm_Solid", Kind::Label, 773, 220, 108, 20, "", 14},
    {"Dens_Solid", Kind::Label, 773, 250, 108, 20, "", 14},
    {"Rectangle9", Kind::Rectangle, 883, 20, 1, 480},
    {"SolidTop", Kind::Label, 768, 15, 109, 20, "solid", 14},
    {"H_Solid", Kind::Label, 771, 365, 111, 20, "", 14},
    {"speH_Solid", Kind::Label, 771, 415, 111, 20, "", 14},
    {"Cp_Solid", Kind::Label, 774, 445, 107, 20, "", 14},
    {"speCp_Solid", Kind::Label, 773, 475, 108, 20, "", 14},
    {"Rectangle10", Kind::Rectangle, 20, 420, 340, 1},
    {"Volume", Kind::Label, 20, 460, 120, 25, "Molar Volume", 16},
    {"Vbulk", Kind::Label, 150, 460, 140, 25, "", 16},
    {"ResultWb", Kind::Label, 638, 160, 120, 20, "", 14},
    {"ResultXb", Kind::Label, 638, 130, 120, 20, "", 14},
    {"ResultXa", Kind::Label, 508, 130, 120, 20, "", 14},
    {"ResultWa", Kind::Label, 508, 160, 120, 20, "", 14},
    {"W_Solid", Kind::Label, 773, 160, 100, 20, "", 14},
    {"X_Solid", Kind::Label, 773, 130, 100, 20, "", 14},
    {"ParameterX", Kind::Label, 390, 130, 100, 20, "x(NaCl)", 14},
    {"ParameterW", Kind::Label, 390, 160, 100, 20, "w(NaCl)", 14},
    {"ParameterFrac", Kind::Label, 390, 80, 100, 20, "Molar Fraction*", 14},
    {"UnitW", Kind::Label, 893, 160, 60, 20, "%", 14},
    {"ResultFraca", Kind::Label, 508, 80, 120, 20, "", 14},
    {"ResultFracb", Kind::Label, 638, 80, 120, 20, "", 14},

    {"Frac_Solid", Kind::Label, 773, 80, 100, 20, "", 14},
    {"Label3", Kind::Label, 508, 105, 345, 15, "* distribution of amount of substance (H2O + NaCl) between phases", 10,
     Italic | MultiLine},
    {"dataEntryT", Kind::LineEdit, 135, 265, 120, 25, "", 16, Centred},
    {"TemperatureText", Kind::Label, 20, 265, 100, 25, "Temperature", 16},
    {"dataEntryP", Kind::LineEdit, 135, 235, 120, 25, "", 16, Centred},
    {"PressureText", Kind::Label, 20, 235, 100, 25, "Pressure", 16},
    {"Rectangle11", Kind::Rectangle, 375, 20, 1, 480},
    {"Rectangle12", Kind::Rectangle, 630, 125, 1, 175},
    {"ParameterVfrac", Kind::Label, 390, 50, 105, 20, "Volume Fraction", 14},
    {"ResultVolFraca", Kind::Label, 508, 50, 120, 20, "", 14},
    {"Rectangle13", Kind::Rectangle, 763, 20, 1, 80},
    {"ResultVolFracb", Kind::Label, 638, 50, 120, 20, "", 14},
    {"VolFrac_Solid", Kind::Label, 773, 50, 100, 20, "", 14},
    {"TV_Solid", Kind::Label, 773, 190, 100, 20, "---", 14, Centred},
    {"TH_Solid", Kind::Label, 773, 335, 100, 20, "---", 14, Centred},
    {"vextra", Kind::Label, 100, 490, 260, 15, "", 10, Italic | MultiLine},
    {"Unit7", Kind::Label, 295, 460, 65, 20, "cm3/mol", 16},
    {"Rectangle14", Kind::Rectangle, 20, 165, 340, 1},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
// A name with a star covers several cells, so ResultX* covers ResultXa and ResultXb, and ResultH*
// covers both enthalpy cells of each fluid column. The specific _Solid names and *Cp_Solid stand
// before the broad *_Solid entry.
constexpr kit::ShownQuantity kQuantities[] = {
    {"dataEntryX", Quantity::MoleFraction},
    {"dataEntryT", Quantity::Temperature},
    {"dataEntryP", Quantity::Pressure},
    {"Vbulk", Quantity::MolarVolume},
    {"ResultVolFrac*", Quantity::PhaseFraction},
    {"VolFrac_Solid", Quantity::PhaseFraction},
    {"ResultFrac*", Quantity::PhaseFraction},
    {"Frac_Solid", Quantity::PhaseFraction},
    {"ResultX*", Quantity::MoleFraction},
    {"X_Solid", Quantity::MoleFraction},
    {"ResultW*", Quantity::Percent},
    {"W_Solid", Quantity::Percent},
    {"ResultTV*", Quantity::Celsius},
    {"ResultTH*", Quantity::Celsius},
    {"ResultV*", Quantity::MolarVolume},
    {"Vm_Solid", Quantity::MolarVolume},
    {"ResultD*", Quantity::Density},
    {"Dens_Solid", Quantity::Density},
    {"ResultH*", Quantity::Other},
    {"ResultCp*", Quantity::HeatCapacity},
    {"*Cp_Solid", Quantity::HeatCapacity},
    {"*_Solid", Quantity::Other},
};

// The results of a calculation, in the order in which they are emptied; the phase compositions
// (x(NaCl) and w(NaCl) of the three columns) are marked, an edit of the bulk composition keeps them.
struct OutputLabel {
    // Control name as given in kControls.
    const char* name;
    // Set only for ResultXa, ResultWa, ResultXb, ResultWb, X_Solid and W_Solid.
    bool composition = false;
};
// Holds only output cells: the inputs and massNaCl are not listed, so emptyResults leaves them
// alone and Clear_Action empties those separately.
constexpr OutputLabel kOutputLabels[] = {
    {"warning"}, {"Stability"}, {"ResultVolFraca"}, {"ResultVolFracb"}, {"VolFrac_Solid"}, {"Vbulk"}, {"vextra"},
    {"ResultFraca"}, {"ResultXa", true}, {"ResultWa", true}, {"ResultTVa"}, {"ResultVa"}, {"ResultDa"},
    {"ResultDriesa"}, {"ResultTHa"}, {"ResultHa"}, {"ResultHspa"}, {"ResultCpa"}, {"ResultCpspa"},
    {"ResultFracb"}, {"ResultXb", true}, {"ResultWb", true}, {"ResultTVb"}, {"ResultVb"}, {"ResultDb"},
    {"ResultDriesb"}, {"ResultTHb"}, {"ResultHb"}, {"ResultHspb"}, {"ResultCpb"}, {"ResultCpspb"},
    {"Frac_Solid"}, {"X_Solid", true}, {"W_Solid", true}, {"Vm_Solid"}, {"Dens_Solid"}, {"H_Solid"},
    {"speH_Solid"}, {"Cp_Solid"}, {"speCp_Solid"},
};

// The property columns below the phase compositions; the compositions x(NaCl) are written with
// the phase fractions.
constexpr kit::PhaseColumnCells kLiquidColumn{
    nullptr, "ResultWa", "ResultTVa", "ResultVa", "ResultDa", "ResultDriesa",
    "ResultTHa", "ResultHa", "ResultHspa", "ResultCpa", "ResultCpspa"};
// The leading null leaves ResultXb to showPhases. The w cell (ResultWb) is also the one cell
// showPropertyColumns empties when the vapour row is absent.
constexpr kit::PhaseColumnCells kVapourColumn{
    nullptr, "ResultWb", "ResultTVb", "ResultVb", "ResultDb", "ResultDriesb",
    "ResultTHb", "ResultHb", "ResultHspb", "ResultCpb", "ResultCpspb"};
// Halite has no temperature, equation or Th cells, so this layout is shorter than the fluid
// columns. Its w cell is emptied alone when there is no halite.
constexpr kit::HaliteColumnCells kHaliteColumn{
    nullptr, "W_Solid", "Vm_Solid", "Dens_Solid", "H_Solid", "speH_Solid", "Cp_Solid", "speCp_Solid"};

// The name of each PhaseField and whether its phases include vapour, liquid and halite.
struct Assemblage {
    // The stability-field text written to the Stability label.
    const char* name;
    // These flags decide which of the three columns get fraction cells, kNoValue or an empty cell.
    bool vapour, liquid, halite;
};
// Indexed directly by mixture.field, so the row order is the order of the field values. For
// example, field 2 reads "liquid and vapour" with vapour and liquid on and halite off.
constexpr Assemblage kAssemblages[] = {
    {"vapour", true, false, false},
    {"liquid", false, true, false},
    {"liquid and vapour", true, true, false},
    {"vapour and solid", true, false, true},
    {"solid and liquid", false, true, true},
};

// Texts for the StaticText8 label beside the temperature entry, chosen by the unit that is on.
const kit::UnitTexts kUnitTexts{QStringLiteral("Kelvin"), QStringLiteral("\u00B0Celsius")};

// Why a column lacks a value of its own: a pressure below what the equations resolve or a scaled
// temperature that is none, in the words of every window with property columns, or no volume from
// the equations.
QString outsideModelText(OutsideModel outside)
{
    // The three scaled-temperature cases differ only in which of volume and enthalpy the shared
    // warning names.
    switch (outside) {
    case OutsideModel::UnresolvedPressure: return kit::unresolvedPressureWarning();
    case OutsideModel::VolumeScaledTemperature: return kit::scaledTemperatureWarning(true, false);
    case OutsideModel::EnthalpyScaledTemperature: return kit::scaledTemperatureWarning(false, true);
    case OutsideModel::BothScaledTemperatures: return kit::scaledTemperatureWarning(true, true);
    case OutsideModel::NoPhaseVolume:
        return QStringLiteral("Conditions outside the model: no molar volume of the phase");
    // None falls through to an empty string. showOutsideModel never calls this for None.
    case OutsideModel::None: break;
    }
    return QString();
}

// Why the mixture is one vapour where the phase field puts halite beside it: the vapour beside
// halite would hold more NaCl than the bulk (haliteUnsaturatedVapour).
const QString kHaliteUnsaturatedVapour =
    QStringLiteral("One vapour: the vapour beside halite would hold more NaCl than the bulk");

// A fluid column's row where the column shows it: the phase is present with a composition that is
// a mole fraction.
const PhasePropertyRow* shownRow(const std::optional<PhasePropertyRow>& row, double x)
{
    // The pointer refers into the caller's optional, so it is only good while that mixture result
    // lives. showOutsideModel uses it at once.
    return row && isFraction(x) ? &*row : nullptr;
}

}  // namespace

// The window is 975 by 520. Each input field and each unit button gets a handler, and all of them
// empty the results.
VolumeWindow::VolumeWindow() : kit::Window(QStringLiteral("Molar Volume"), {975, 520}, kControls)
{
    setShownQuantities(kQuantities);
    onAction("calculate", &VolumeWindow::calculate_Action);
    onAction("Clear", &VolumeWindow::Clear_Action);
    onAction("Kelvin", &VolumeWindow::Kelvin_Action);
    onAction("Celsius", &VolumeWindow::Celsius_Action);
    onTextChange("dataEntryX", &VolumeWindow::dataEntryX_TextChange);
    onTextChange("dataEntryT", &VolumeWindow::dataEntryT_TextChange);
    onTextChange("dataEntryP", &VolumeWindow::dataEntryP_TextChange);
    onActivate(&VolumeWindow::Event_Activate);
}

// T stays 0.0 if neither unit button is on. A Kelvin entry is used as typed; a Celsius entry is
// converted first.
void VolumeWindow::calculate_Action()
{
    double T = 0.0;
    if (isOn("Celsius")) T = kit::toKelvin(kit::readNumber(text("dataEntryT")), kit::TemperatureUnit::Celsius);
    if (isOn("Kelvin")) T = kit::readNumber(text("dataEntryT"));
    const double P = kit::readNumber(text("dataEntryP"));
    const double x = kit::readNumber(text("dataEntryX"));
    // The negated conjunction also rejects NaN. x must lie strictly between
    // kFieldLowestComposition and 1, and P must be positive. On failure only the warning changes
    // and no calculation runs.
    if (!(T > kSlvLowestTemperature && x > kFieldLowestComposition && x < 1.0 && P > 0.0)) {
        setText("warning", QStringLiteral("Put a valid number for temperature, pressure and composition"));
        return;
    }

    // The order matters: showOutsideModel reads the warning already on screen, and showBulkVolume
    // may leave Vbulk as emptied by the last input edit.
    const VolumeCalculation calculation = MolarVolumeCalculation(T, P, x);
    showPhases(calculation.mixture);
    showPropertyColumns(calculation.mixture);
    showOutsideModel(calculation.outside, calculation.mixture);
    showBulkVolume(calculation.bulk, calculation.mixture.field);
}

// The phase field, and the composition and molar fraction of each phase. A composition or molar
// fraction outside [0, 1] is no answer: "---".
void VolumeWindow::showPhases(const MixturePropertiesResult& mixture)
{
    // The phase field decides which cells get values. For example, field 1 (liquid) fills only
    // ResultXa and leaves ResultXb and X_Solid empty.
    const Assemblage& phases = kAssemblages[mixture.field];
    setText("Stability", QString::fromLatin1(phases.name));
    // An absent phase gives an empty cell. A present phase with a value outside [0, 1] gives
    // kNoValue.
    const auto fractionCell = [](bool present, double value) {
        if (!present) return QString();
        return isFraction(value) ? kit::formatNumber(value) : kit::kNoValue;
    };
    setText("ResultXb", fractionCell(phases.vapour, mixture.xV));
    setText("ResultXa", fractionCell(phases.liquid, mixture.xL));
    setText("X_Solid", fractionCell(phases.halite, mixture.xS));
    // A present phase shows kNoValue when the split is invalid, even if fractions are undefined.
    // Otherwise all molar fractions stay empty unless fractionsDefined is set.
    const auto molarFraction = [&mixture, &fractionCell](bool present, double value) {
        if (present && !mixture.splitValid) return kit::kNoValue;
        return mixture.fractionsDefined ? fractionCell(present, value) : QString();
    };
    setText("ResultFracb", molarFraction(phases.vapour, mixture.fV));
    setText("ResultFraca", molarFraction(phases.liquid, mixture.fL));
    setText("Frac_Solid", molarFraction(phases.halite, mixture.fS));
}

// The property columns. A fluid column's vapour equation cell is empty with its volume; the liquid's
// names the equation that was tried, whatever it gave. A column whose composition is no mole
// fraction shows kNoValue from its mass percent down.
void VolumeWindow::showPropertyColumns(const MixturePropertiesResult& mixture)
{
    // A column with no row keeps every cell except w as the last emptyResults left it; only the
    // mass percent cell is cleared here.
    const auto showFluid = [this](const std::optional<PhasePropertyRow>& row, double x,
                                  const kit::PhaseColumnCells& cells, bool vapour) {
        if (!isFraction(x)) {
            kit::fillColumn(*this, cells, kit::kNoValue);
            return;
        }
        if (!row) {
            setText(cells.w, QString());
            return;
        }
        kit::PhasePropertyTexts texts = kit::phasePropertyTexts(*row);
        // The vapour equation cell is blanked when the row has no phase volume, while the liquid
        // keeps the name of the equation that was tried.
        if (vapour && !hasPhaseVolume(*row)) texts.equation = QString();
        kit::writeColumn(*this, cells, texts);
    };
    showFluid(mixture.vapour, mixture.xV, kVapourColumn, true);
    showFluid(mixture.liquid, mixture.xL, kLiquidColumn, false);
    // Without halite only W_Solid is emptied, since X_Solid is handled by showPhases.
    if (mixture.halite)
        kit::writeColumn(*this, kHaliteColumn, kit::halitePropertyTexts(*mixture.halite));
    else
        setText(kHaliteColumn.w, QString());
}

// Why a column lacks a value of its own, else why the mixture is one vapour beside no halite; the
// message stays as it is where neither is. A shown fluid column without a heat capacity adds its
// warning on a line of its own.
void VolumeWindow::showOutsideModel(OutsideModel outside, const MixturePropertiesResult& mixture)
{
    // The message starts as the warning already on screen. The unsaturated-vapour note replaces
    // it, and an outside-model reason replaces both.
    QString message = kit::shownWarning(*this);
    if (mixture.haliteUnsaturatedVapour) message = kHaliteUnsaturatedVapour;
    if (outside != OutsideModel::None) message = outsideModelText(outside);
    // Only fluid columns with a row and a fraction composition are passed, so a column already
    // filled with kNoValue adds no heat capacity warning.
    kit::showWarning(*this, message, {shownRow(mixture.vapour, mixture.xV), shownRow(mixture.liquid, mixture.xL)});
}

// The bulk molar volume and the volume fraction of each phase: kNoValue where there is none; where
// it is not positive only the volume fractions are emptied.
void VolumeWindow::showBulkVolume(const BulkVolume& bulk, int field)
{
    // The same field table as showPhases decides which volume fraction cells show kNoValue when
    // there is no answer.
    const Assemblage& phases = kAssemblages[field];
    if (!bulk.answered) {
        setText("Vbulk", kit::kNoValue);
        setText("vextra", QString());
        setText("ResultVolFracb", phases.vapour ? kit::kNoValue : QString());
        setText("ResultVolFraca", phases.liquid ? kit::kNoValue : QString());
        setText("VolFrac_Solid", phases.halite ? kit::kNoValue : QString());
        return;
    }
    // A non-positive bulk volume writes neither Vbulk nor the footnote; the volume fractions below
    // are still written.
    if (bulk.S > 0.0) {
        // A volume taken from two phases gets a trailing " *" that points to the footnote written
        // to vextra.
        setText("Vbulk", kit::formatNumber(bulk.S) + (bulk.fromTwoPhases ? QStringLiteral(" *") : QString()));
        setText("vextra", bulk.fromTwoPhases ? QStringLiteral("*calculated according to volume fractions of phases")
                                             : QString());
    }
    // A share of zero or less, as for an absent phase, leaves its cell empty.
    const auto volumeFraction = [](double share) { return share > 0.0 ? kit::formatNumber(share) : QString(); };
    setText("ResultVolFracb", volumeFraction(bulk.vapour));
    setText("ResultVolFraca", volumeFraction(bulk.liquid));
    setText("VolFrac_Solid", volumeFraction(bulk.halite));
}

// Handlers call this without an argument to empty every output cell. Compositions::Kept skips the
// six composition cells, as the x edit does.
void VolumeWindow::emptyResults(Compositions compositions)
{
    for (const OutputLabel& label : kOutputLabels)
        if (!(label.composition && compositions == Compositions::Kept)) setText(label.name, QString());
}

// Empties the three inputs and the mass percent label, then every result cell.
void VolumeWindow::Clear_Action()
{
    setText("dataEntryT", QString());
    setText("dataEntryP", QString());
    setText("dataEntryX", QString());
    setText("massNaCl", QString());
    emptyResults();
}

void VolumeWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

void VolumeWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

// Returns at once unless the button for this unit is on. The typed temperature is not converted,
// so the old results are emptied because the same number now means another temperature.
void VolumeWindow::showTemperatureUnit(kit::TemperatureUnit unit)
{
    if (!kit::isUnitOn(*this, unit)) return;
    setText("StaticText8", kUnitTexts.of(unit));
    emptyResults();
}

// Any temperature edit empties all results, so results on screen always belong to the inputs
// shown.
void VolumeWindow::dataEntryT_TextChange()
{
    emptyResults();
}

// Same as a temperature edit: every result, including the warning, is emptied.
void VolumeWindow::dataEntryP_TextChange()
{
    emptyResults();
}

// The mass percent of the typed mole fraction, shown while it is typed, without a range test.
void VolumeWindow::dataEntryX_TextChange()
{
    // The label is empty for text that is not a number in [0, 1], since massPercentText rejects
    // it.
    emptyResults(Compositions::Kept);
    setText("massNaCl", kit::massPercentText(kit::readNumber(text("dataEntryX"))));
}

// Writes superscript units in place of the plain cm3 texts that kControls gives these labels.
void VolumeWindow::Event_Activate()
{
    setText("Unit7", QStringLiteral("cm\u00B3/mol"));
    setText("Unit6", QStringLiteral("cm\u00B3/mol"));
    setText("Unit5", QStringLiteral("g/cm\u00B3"));
}
