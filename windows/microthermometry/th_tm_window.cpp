// The microthermometry window: an inclusion's dissolution temperature with the phase change seen
// there, and its homogenization temperature or liquid volume fraction, give its bulk composition,
// molar volume, density and homogenization pressure (th_tm_calculation.h). The radio groups of the
// two phase changes are coupled: halite dissolving beside liquid goes with homogenization into the
// liquid beside halite, halite dissolving beside vapour with homogenization into the vapour beside
// halite, and the other three dissolutions with homogenization of liquid and vapour.
#include "windows/microthermometry/th_tm_window.h"

#include "kit/phase_property_text.h"
#include "procedures/one_fluid_above_th.h"
#include "windows/microthermometry/th_tm_text.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using kit::Kind;
using namespace kit::flags;
using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

// The explanation of the limits table, one sentence after another, each appended one beginning
// with its blank. Sentence 4 is sentence 3 written with the ring above (U+02DA).
template <std::size_t... N>
constexpr auto joined(const char (&... sentences)[N])
{
    std::array<char, (N + ...) - sizeof...(N) + 1> text{};
    std::size_t at = 0;
    ((std::copy(sentences, sentences + N - 1, text.begin() + at), at += N - 1), ...);
    return text;
}
constexpr char kSentence1[] =
    "Calculation of limits of homogenization temperature as a function of volume fraction of the remaining liquid "
    "at SLV curve.";
constexpr char kSentence2[] = " x(NaCl) is the bulk composition.";
constexpr char kSentence3[] =
    " Critical temperature (Temp. \u00B0C) defines the boundary between liquid (bubble point, "
    "temp < Tcrit) and vapour (dew point, temp > Tcrit).";
constexpr char kSentence4[] =
    " Critical temperature (Temp. \u02DAC) defines the boundary between liquid (bubble point, "
    "temp < Tcrit) and vapour (dew point, temp > Tcrit).";
constexpr char kSentence5[] =
    " If critical temperature exceeds 1200 \u00B0C, homogenization can only occur in the liquid phase (liquid*).";
constexpr char kSentence6[] =
    " Temperature (Temp. \u00B0C) is the homogenization temperature of the bulk by halite dissolution at up to "
    "600 MPa, or > 600 MPa where its halite dissolves only at a higher pressure.";
constexpr auto kLiquidVapourLimits = joined(kSentence1, kSentence2, kSentence3);
constexpr auto kHaliteLiquidVapourLimits = joined(kSentence1, kSentence2, kSentence4, kSentence5);
constexpr auto kHaliteLiquidLimits = joined(kSentence1, kSentence2, kSentence6);

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"GroupBox1", Kind::GroupBox, 20, 20, 405, 185, "Dissolution Temperature", 14},
    {"RadioButtonSLV1", Kind::RadioButton, 40, 75, 170, 20, " Ice-LV to LV", 14, On, "GroupBox1"},
    {"RadioButtonSLV2", Kind::RadioButton, 40, 100, 170, 20, " Hydrohalite-LV to LV", 14, 0, "GroupBox1"},
    {"RadioButtonSLV3", Kind::RadioButton, 40, 125, 170, 20, " Halite-LV to LV", 14, 0, "GroupBox1"},
    {"parameter1", Kind::Label, 230, 75, 100, 25, "Temperature", 16, 0, "GroupBox1"},
    {"Tmelt", Kind::LineEdit, 230, 105, 100, 25, "", 16, Centred, "GroupBox1"},
    {"RadioButtonSLV4", Kind::RadioButton, 40, 150, 170, 20, " Halite-LV to SL", 14, 0, "GroupBox1"},
    {"RadioButtonSLV5", Kind::RadioButton, 40, 175, 170, 20, " Halite-LV to SV", 14, 0, "GroupBox1"},
    {"refer1", Kind::Label, 30, 45, 331, 20, "reduction of a three-phase to a two-phase system", 12, Italic,
     "GroupBox1"},
    {"Label1", Kind::Label, 340, 105, 80, 25, "Kelvin", 16, 0, "GroupBox1"},
    {"Canvas2", Kind::Canvas, 230, 145, 110, 52, "SLV1ax", 12, 0, "GroupBox1"},
    {"GroupBox2", Kind::GroupBox, 535, 20, 380, 175, "Homogenization Temperature", 14},
    {"RadioButton2b", Kind::RadioButton, 555, 105, 100, 20, " LV to V", 14, 0, "GroupBox2"},
    {"RadioButton2a", Kind::RadioButton, 555, 80, 100, 20, " LV to L", 14, On, "GroupBox2"},
    {"RadioButton2c", Kind::RadioButton, 555, 130, 100, 20, " SL to L", 14, 0, "GroupBox2"},
    {"RadioButton2d", Kind::RadioButton, 555, 155, 100, 20, " SV to V", 14, 0, "GroupBox2"},
    {"Thomo", Kind::LineEdit, 725, 95, 100, 25, "", 16, Centred, "GroupBox2"},
    {"parameter2", Kind::Label, 725, 65, 100, 25, "Temperature", 16, 0, "GroupBox2"},
    {"refer2", Kind::Label, 545, 45, 345, 20, "reduction of a two-phase system to a homogeneous phase", 12, Italic,
     "GroupBox2"},
    {"Label2", Kind::Label, 835, 95, 75, 25, "Kelvin", 16, 0, "GroupBox2"},
    {"Canvas1", Kind::Canvas, 720, 135, 110, 52, "t2ax", 12, 0, "GroupBox2"},
    {"calculation", Kind::PushButton, 510, 290, 100, 35, "calculate*", 16, Default},
    {"GroupBox3", Kind::GroupBox, 435, 20, 90, 80, "Temp. Unit", 12, Italic},
    {"Celsius", Kind::RadioButton, 445, 70, 75, 20, " \u00B0Celsius", 12, 0, "GroupBox3"},
    {"Kelvin", Kind::RadioButton, 445, 47, 75, 20, " Kelvin", 12, On, "GroupBox3"},
    {"ResultX", Kind::Label, 745, 344, 120, 25, "", 16},
    {"ResultV", Kind::Label, 745, 404, 120, 25, "", 16},
    {"parameter3", Kind::Label, 520, 344, 215, 25, "Composition, x(NaCl)", 16},
    {"parameter4", Kind::Label, 520, 404, 215, 25, "Molar Volume", 16},
    // Three lines high, for the messages on the critical composition; the first result row
    // starts below it.
    {"warning", Kind::Label, 630, 290, 310, 50, "", 12, MultiLine, nullptr, kit::red},
    {"ResultF", Kind::Label, 745, 464, 120, 25, "", 16},
    {"parameter5", Kind::Label, 520, 464, 215, 25, "Volume fraction liquid at SLV", 16},
    {"ResultP", Kind::Label, 745, 494, 120, 25, "", 16},
    {"parameter6", Kind::Label, 520, 494, 215, 25, "Pressure at homogenization", 16},
    {"ResultW", Kind::Label, 745, 374, 120, 25, "", 16},
    {"ResultD", Kind::Label, 745, 434, 120, 25, "", 16},
    {"parameter7", Kind::Label, 620, 374, 65, 25, "w(NaCl)", 16},
    {"parameter8", Kind::Label, 520, 434, 65, 20, "Density", 16, SystemFont},
    {"Unit2", Kind::Label, 870, 434, 60, 25, "g/cm3", 16},
    {"Label3", Kind::Label, 870, 404, 75, 25, "cm3/mol", 16},
    {"Unit3", Kind::Label, 870, 494, 40, 25, "MPa", 16},
    {"Unit4", Kind::Label, 870, 464, 40, 25, "%", 16},
    {"Unit5", Kind::Label, 870, 344, 40, 25, "frac.", 16},
    {"Unit6", Kind::Label, 870, 374, 40, 25, "%", 16},
    {"Listbox1", Kind::ListBox, 150, 325, 300, 90, "30%, 35%, 35%", 12},
    {"Limitation", Kind::PushButton, 40, 325, 70, 25, "limits Th", 12, Italic | Default},
    {"limits", Kind::Label, 20, 212, 448, 95, kLiquidVapourLimits.data(), 12, MultiLine},
    {"GroupBox4", Kind::GroupBox, 20, 430, 400, 95, "Select second parameter", 14, Italic},
    {"RadioButtonHom", Kind::RadioButton, 30, 460, 230, 20, " Homogenization Temperature", 14, On, "GroupBox4"},
    {"RadioButtonVol", Kind::RadioButton, 30, 490, 230, 20, " Volume Fraction Liquid at SLV", 14, 0, "GroupBox4"},
    {"VolFrac", Kind::LineEdit, 270, 490, 100, 25, "---", 16, Centred, "GroupBox4"},
    {"Unit7", Kind::Label, 380, 490, 30, 25, "%", 16, 0, "GroupBox4"},
    {"Rectangle1", Kind::Rectangle, 480, 110, 1, 420},
    {"GroupBox5", Kind::GroupBox, 535, 200, 335, 80, "Quartz Density Correction", 14, Italic},
    {"RadioButtonQtzNo", Kind::RadioButton, 805, 225, 54, 20, " no", 14, On, "GroupBox5"},
    {"RadioButtonQtzYes", Kind::RadioButton, 805, 250, 53, 20, " yes", 14, 0, "GroupBox5"},
    {"qtzvolume", Kind::Label, 540, 220, 245, 55,
     "Expansivity and compressibility of quartz (Hosieni et al., 1985) can be included to correct the fluid density",
     12, MultiLine, "GroupBox5"},
    // The footnote to the asterisk of "calculate*", two lines.
    {"qtzvolume1", Kind::Label, 550, 525, 400, 30,
     "* calculation time may take up to 10 seconds with Quad-Core Intel Xeon E5 (Mac)\r"
     "    and up to 30 seconds with Intel (R) Core (TM) i5-6400 (Windows)",
     10, Italic | MultiLine},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
constexpr kit::ShownQuantity kQuantities[] = {
    {"Tmelt", Quantity::Temperature},
    {"Thomo", Quantity::Temperature},
    {"VolFrac", Quantity::Percent},
    {"ResultX", Quantity::MoleFraction},
    {"ResultW", Quantity::Percent},
    {"ResultV", Quantity::MolarVolume},
    {"ResultD", Quantity::Density},
    {"ResultF", Quantity::Percent},
    {"ResultP", Quantity::Pressure},
    {"Listbox1", Quantity::PhaseFraction, nullptr, nullptr, 0},
    {"Listbox1", Quantity::MoleFraction, nullptr, nullptr, 1},
    {"Listbox1", Quantity::Celsius, nullptr, nullptr, 2},
};

// The radio button, picture and limits explanation of each dissolution mode, in DissolutionMode
// order; halite dissolving beside vapour has no limits table and no explanation.
struct DissolutionView {
    const char* button;
    QPixmap (*picture)();
    const char* limits;
};
const DissolutionView kDissolutionViews[] = {
    {"RadioButtonSLV1", Pictures::SLV1ax, kLiquidVapourLimits.data()},
    {"RadioButtonSLV2", Pictures::SLV2ax, kLiquidVapourLimits.data()},
    {"RadioButtonSLV3", Pictures::SLV3ax, kHaliteLiquidVapourLimits.data()},
    {"RadioButtonSLV4", Pictures::SLV4ax, kHaliteLiquidLimits.data()},
    {"RadioButtonSLV5", Pictures::SLV5ax, ""},
};

// The radio button, picture and coupled dissolution mode of each homogenization mode, in
// HomogenizationMode order after None, which is also the order of switching them all off. Homogenization of liquid and
// vapour goes with any of the three dissolutions beside liquid and vapour; ice is chosen when halite was.
struct HomogenizationView {
    const char* button;
    QPixmap (*picture)();
    const char* dissolutionButton;  // switched on; null: ice, where a halite mode is on
};
const HomogenizationView kHomogenizationViews[] = {
    {"RadioButton2a", Pictures::t2ax, nullptr},
    {"RadioButton2b", Pictures::t2bx, nullptr},
    {"RadioButton2c", Pictures::t2cx, "RadioButtonSLV4"},
    {"RadioButton2d", Pictures::t2dx, "RadioButtonSLV5"},
};

// The message and the six results, emptied in this order.
const char* const kOutputs[] = {"warning", "ResultX", "ResultW", "ResultV", "ResultD", "ResultF", "ResultP"};

const kit::UnitTexts kUnitTexts{QStringLiteral("Kelvin"), QStringLiteral("\u00B0Celsius")};

}  // namespace

ThTmWindow::ThTmWindow() : kit::Window(QStringLiteral("Microthermometry"), {965, 560}, kControls)
{
    setShownQuantities(kQuantities);
    onAction("RadioButtonSLV1", &ThTmWindow::RadioButtonSLV1_Action);
    onAction("RadioButtonSLV2", &ThTmWindow::RadioButtonSLV2_Action);
    onAction("RadioButtonSLV3", &ThTmWindow::RadioButtonSLV3_Action);
    onTextChange("Tmelt", &ThTmWindow::Tmelt_TextChange);
    onAction("RadioButtonSLV4", &ThTmWindow::RadioButtonSLV4_Action);
    onAction("RadioButtonSLV5", &ThTmWindow::RadioButtonSLV5_Action);
    onAction("RadioButton2b", &ThTmWindow::RadioButton2b_Action);
    onAction("RadioButton2a", &ThTmWindow::RadioButton2a_Action);
    onAction("RadioButton2c", &ThTmWindow::RadioButton2c_Action);
    onAction("RadioButton2d", &ThTmWindow::RadioButton2d_Action);
    onTextChange("Thomo", &ThTmWindow::Thomo_TextChange);
    onAction("calculation", &ThTmWindow::calculation_Action);
    onAction("Celsius", &ThTmWindow::Celsius_Action);
    onAction("Kelvin", &ThTmWindow::Kelvin_Action);
    onAction("Limitation", &ThTmWindow::Limitation_Action);
    onAction("RadioButtonHom", &ThTmWindow::RadioButtonHom_Action);
    onAction("RadioButtonVol", &ThTmWindow::RadioButtonVol_Action);
    onTextChange("VolFrac", &ThTmWindow::VolFrac_TextChange);
    onAction("RadioButtonQtzNo", &ThTmWindow::RadioButtonQtzNo_Action);
    onAction("RadioButtonQtzYes", &ThTmWindow::RadioButtonQtzYes_Action);
    onActivate(&ThTmWindow::Event_Activate);
}

// ---- Dissolution and homogenization modes ----
// A radio button's handler runs only when its button turns on. Switching a button from code runs
// the handler of the button turned on, nested; setting a button to the state it has raises nothing,
// which ends each coupling after one round.

void ThTmWindow::RadioButtonSLV1_Action()
{
    selectDissolution(DissolutionMode::IceLVToLV);
}

void ThTmWindow::RadioButtonSLV2_Action()
{
    selectDissolution(DissolutionMode::HydrohaliteLVToLV);
}

void ThTmWindow::RadioButtonSLV3_Action()
{
    selectDissolution(DissolutionMode::HaliteLVToLV);
}

void ThTmWindow::RadioButtonSLV4_Action()
{
    selectDissolution(DissolutionMode::HaliteLVToSL);
}

// Halite dissolving beside vapour has no limits table, so no explanation of one either.
void ThTmWindow::RadioButtonSLV5_Action()
{
    selectDissolution(DissolutionMode::HaliteLVToSV);
}

void ThTmWindow::selectDissolution(DissolutionMode mode)
{
    control<kit::Canvas>("Canvas2").setBackdrop(kDissolutionViews[int(mode)].picture());
    switch (mode) {
    case DissolutionMode::HaliteLVToSL: setOn("RadioButton2c", true); break;
    case DissolutionMode::HaliteLVToSV: setOn("RadioButton2d", true); break;
    default:
        setOn("RadioButton2c", false);
        setOn("RadioButton2d", false);
        showHomogenizationPicture(isOn("RadioButton2a") || isOn("RadioButton2b"));
        break;
    }
    emptyOutputs();
    removeLimitRows();
    setText("limits", QString::fromUtf8(kDissolutionViews[int(mode)].limits));
}

void ThTmWindow::RadioButton2b_Action()
{
    selectHomogenization(HomogenizationMode::LVToV);
}

void ThTmWindow::RadioButton2a_Action()
{
    selectHomogenization(HomogenizationMode::LVToL);
}

void ThTmWindow::RadioButton2c_Action()
{
    selectHomogenization(HomogenizationMode::SLToL);
}

void ThTmWindow::RadioButton2d_Action()
{
    selectHomogenization(HomogenizationMode::SVToV);
}

// With the volume fraction as the second observation a homogenization button changes nothing but
// its own group.
void ThTmWindow::selectHomogenization(HomogenizationMode mode)
{
    if (!isOn("RadioButtonHom")) return;
    const HomogenizationView& view = kHomogenizationViews[int(mode) - 1];
    showHomogenizationPicture(true);
    control<kit::Canvas>("Canvas1").setBackdrop(view.picture());
    if (view.dissolutionButton)
        setOn(view.dissolutionButton, true);
    else if (isOn("RadioButtonSLV4") || isOn("RadioButtonSLV5"))
        setOn("RadioButtonSLV1", true);
    emptyOutputs();
}

// The limits table belongs to the dissolution temperature typed.
void ThTmWindow::Tmelt_TextChange()
{
    removeLimitRows();
    emptyOutputs();
}

void ThTmWindow::Thomo_TextChange()
{
    emptyOutputs();
}

// ---- Temperature unit, second observation and quartz correction ----

// A typed temperature is never converted: it is read in the new unit.
void ThTmWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

void ThTmWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

void ThTmWindow::showTemperatureUnit(kit::TemperatureUnit unit)
{
    setText("Label1", kUnitTexts.of(unit));
    setText("Label2", kUnitTexts.of(unit));
    removeLimitRows();
    emptyOutputs();
}

// Back to the homogenization temperature, the homogenization mode is chosen afresh; halite with
// liquid or with vapour has only one.
void ThTmWindow::RadioButtonHom_Action()
{
    switchHomogenizationOff();
    emptyOutputs();
    if (isOn("RadioButtonSLV4")) setOn("RadioButton2c", true);
    if (isOn("RadioButtonSLV5")) setOn("RadioButton2d", true);
    showHomogenizationPicture(homogenizationMode() != HomogenizationMode::None);
    setText("Thomo", QString());
    setText("VolFrac", kit::kNoValue);
}

// A volume fraction is seen at the observation state, not along the homogenization path, so the
// quartz host's expansion does not enter.
void ThTmWindow::RadioButtonVol_Action()
{
    setOn("RadioButtonQtzNo", true);
    setOn("RadioButtonQtzYes", false);
    switchHomogenizationOff();
    emptyOutputs();
    setText("Thomo", kit::kNoValue);
    setText("VolFrac", QString());
    showHomogenizationPicture(false);
}

void ThTmWindow::VolFrac_TextChange()
{
    emptyOutputs();
}

void ThTmWindow::RadioButtonQtzNo_Action()
{
    emptyOutputs();
}

void ThTmWindow::RadioButtonQtzYes_Action()
{
    emptyOutputs();
}

void ThTmWindow::switchHomogenizationOff()
{
    for (const HomogenizationView& view : kHomogenizationViews) setOn(view.button, false);
}

void ThTmWindow::showHomogenizationPicture(bool shown)
{
    control("Canvas1").setVisible(shown);
}

void ThTmWindow::emptyOutputs()
{
    for (const char* label : kOutputs) setText(label, QString());
}

void ThTmWindow::removeLimitRows()
{
    control<kit::ListBox>("Listbox1").removeAllRows();
}

// ---- Modes and inputs ----

DissolutionMode ThTmWindow::dissolutionMode() const
{
    for (int mode = 0; mode < int(std::size(kDissolutionViews)); ++mode)
        if (isOn(kDissolutionViews[mode].button)) return DissolutionMode(mode);
    return DissolutionMode::IceLVToLV;  // one of the group is always on
}

HomogenizationMode ThTmWindow::homogenizationMode() const
{
    for (int mode = 0; mode < int(std::size(kHomogenizationViews)); ++mode)
        if (isOn(kHomogenizationViews[mode].button)) return HomogenizationMode(mode + 1);
    return HomogenizationMode::None;
}

// Text that is no number reads as NaN, which fails every range check; a temperature in degrees
// Celsius is converted after reading.
double ThTmWindow::typedTemperature(const char* field) const
{
    return kit::typedKelvin(*this, kit::readNumber(text(field)));
}

// ---- Calculation and limits table ----

void ThTmWindow::calculation_Action()
{
    ThTm::Observations observed;
    observed.dissolution = dissolutionMode();
    observed.homogenization = homogenizationMode();
    observed.Tm = typedTemperature("Tmelt");
    if (isOn("RadioButtonVol")) {
        observed.parameter = ThTm::ParameterMode::VolumeFractionInput;
        observed.volumePercent = kit::readNumber(text("VolFrac"));
    } else {
        observed.Th = typedTemperature("Thomo");
    }
    observed.quartz = isOn("RadioButtonQtzYes");
    const kit::BusyCursor busy;
    ThTm::Outcome outcome = ThTm::calculate(observed);
    // A critical temperature that a message prints, typed back, stands for that limit itself.
    if (const double limit = ThTm::criticalLimitTypedBack(outcome, observed.Th); limit > 0.0) {
        observed.Th = limit;
        outcome = ThTm::calculate(observed);
    }
    showResults(outcome);
}

// A run that stops with a message leaves the results it does not write as they were; the message is
// emptied only once the dissolution temperature has passed its check.
void ThTmWindow::showResults(const ThTm::Outcome& outcome)
{
    using ThTm::Message;
    if (outcome.message != Message::DissolutionTemperatureOutOfRange) setText("warning", QString());
    if (outcome.message != Message::None) setText("warning", ThTm::messageText(outcome, isOn("Celsius")));
    switch (outcome.message) {
    case Message::None: break;
    case Message::NoSolution:
        for (const char* label : {"ResultX", "ResultV", "ResultF", "ResultP"}) setText(label, kit::kNoValue);
        setText("ResultD", QString());
        setText("ResultW", QString());
        return;
    case Message::PressureAbove600MPa: setText("ResultX", QStringLiteral(" ---")); return;
    default: return;
    }
    if (!outcome.hasResults) return;
    QStringList notes;
    if (outcome.belowEutectic) notes << ThTm::belowEutecticText(isOn("Celsius"));
    if (const QString reach = ThTm::reachText(outcome, isOn("Celsius")); !reach.isEmpty()) notes << reach;
    if (outcome.noOneFluidAboveTh) notes << QString::fromLatin1(kNoOneFluidAboveThNote);
    if (outcome.twoPhasesAgainAtStep) notes << QString::fromLatin1(outcome.twoPhasesAgainAtStep);
    if (!notes.isEmpty()) setText("warning", notes.join(QLatin1Char('\n')));
    setText("ResultX", kit::formatNumber(outcome.x));
    setText("ResultV", kit::formatNumber(outcome.V));
    setText("ResultF", kit::formatNumber(100.0 * outcome.phi));
    setText("ResultP", outcome.hasPressure ? kit::formatNumber(outcome.P) : kit::kNoValue);
    setText("ResultD", outcome.hasDensity ? kit::formatNumber(outcome.density) : QString());
    setText("ResultW", outcome.hasDensity ? kit::formatNumber(outcome.massPercent) : QString());
}

// The limits table of the dissolution temperature as typed. The table needs no homogenization
// temperature or volume fraction, so only the checks of the dissolution temperature and of the phases
// it leaves apply: one that the calculation refuses gets the calculation's message and no rows.
void ThTmWindow::Limitation_Action()
{
    removeLimitRows();
    const DissolutionMode mode = dissolutionMode();
    const double Tm = typedTemperature("Tmelt");
    ThTm::Outcome refused;
    refused.message = ThTm::limitsCheck(mode, Tm);
    if (refused.message != ThTm::Message::None) {
        setText("warning", ThTm::messageText(refused, isOn("Celsius")));
        return;
    }
    const kit::BusyCursor busy;
    auto& table = control<kit::ListBox>("Listbox1");
    for (const ThTm::ThLimitRow& row : ThTm::homogenizationLimits(mode, Tm)) {
        table.addRow({kit::formatNumber(row.phi), row.hasBulk ? kit::formatNumber(row.x) : kit::kNoValue,
                      ThTm::limitCellText(mode, row)});
    }
}

// The unit captions with superscripts, and the headings of the limits table.
void ThTmWindow::Event_Activate()
{
    setText("Label3", QStringLiteral("cm\u00B3/mol"));
    setText("Unit2", QStringLiteral("g/cm\u00B3"));
    control<kit::ListBox>("Listbox1")
        .setHeadings({QStringLiteral("Vol.Frac.Liq."), QStringLiteral("x(NaCl)"), QStringLiteral("Temp. \u00B0C")});
}
