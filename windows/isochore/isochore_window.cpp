// The isochore window: a fluid inclusion of bulk composition x (mole fraction NaCl) and bulk molar
// volume V (cm3/mol) in the H2O-NaCl system of Driesner and Heinrich (2007), Geochim. Cosmochim.
// Acta 71, 4880-4901, and Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919.
#include "windows/isochore/isochore_window.h"

#include "kit/file_size_signal.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/water/water.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "procedures/one_fluid_above_th.h"
#include "windows/isochore/isochore_export.h"
#include "windows/isochore/phase_change_strip.h"
#include "windows/references/definitions_t_window.h"

#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>

namespace {

using kit::Kind;
using namespace kit::flags;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, text, font size, flags, parent, colour
    {"DefIsochore", Kind::Label, 20, 20, 390, 25, "Isochore construction H2O-NaCl fluid mixture", 18},
    {"molarvolume", Kind::Label, 20, 100, 110, 25, "Molar Volume", 16},
    {"dataEntryV", Kind::LineEdit, 140, 100, 120, 25, "", 16, Centred},
    {"massNaCl", Kind::Label, 430, 65, 125, 25, "", 16},
    {"dataEntryX", Kind::LineEdit, 140, 65, 120, 25, "", 16, Centred},
    {"amountfraction", Kind::Label, 20, 65, 60, 25, "x(NaCl)", 16},
    {"Label2", Kind::Label, 270, 100, 75, 25, "cm3/mol", 16},
    {"density", Kind::Label, 430, 100, 125, 25, "", 16},
    {"correspond", Kind::Label, 20, 170, 324, 25, "Corresponding homogenisation conditions", 16},
    {"ListBox1", Kind::ListBox, 1015, 440, 220, 150, "50%, 50%", 10},
    {"Label1", Kind::Label, 920, 340, 140, 20, "lower temperature limit", 12, MultiLine},
    {"Label4", Kind::Label, 1162, 390, 45, 20, "degree", 12, MultiLine},
    {"Label5", Kind::Label, 920, 365, 140, 20, "upper temperature limit", 12, MultiLine},
    {"Label6", Kind::Label, 920, 390, 146, 20, "size temperature interval", 12, MultiLine},
    {"calculate", Kind::PushButton, 630, 430, 170, 35, "calculate isochore", 16, Default},
    {"lowerT", Kind::LineEdit, 1072, 340, 80, 20, "", 12, Centred},
    {"upperT", Kind::LineEdit, 1072, 365, 80, 20, "", 12, Centred},
    {"interval", Kind::LineEdit, 1072, 390, 80, 20, "", 12, Centred},
    {"Label7", Kind::Label, 1162, 340, 25, 20, "\u00B0C", 12, MultiLine},
    {"Label8", Kind::Label, 1162, 365, 25, 20, "\u00B0C", 12, MultiLine},
    {"Rectangle1", Kind::Rectangle, 635, 540, 350, 50},
    {"filename0", Kind::Label, 735, 555, 240, 20, "", 12, MultiLine, "Rectangle1"},
    {"Export", Kind::PushButton, 645, 550, 80, 30, "export", 14, 0, "Rectangle1"},
    {"Unit4", Kind::Label, 400, 235, 80, 25, "Kelvin", 16},
    {"ResultTh", Kind::Label, 270, 235, 125, 25, "", 16},
    {"GroupBox1", Kind::GroupBox, 500, 240, 90, 69, "Temp. Unit", 14, Italic},
    {"Kelvin", Kind::RadioButton, 507, 261, 80, 20, " Kelvin", 12, On | SystemFont, "GroupBox1"},
    {"Celsius", Kind::RadioButton, 507, 282, 80, 20, " \u00B0Celsius", 12, SystemFont, "GroupBox1"},
    {"parameter1", Kind::Label, 360, 65, 65, 25, "w(NaCl)", 16},
    {"parameter4", Kind::Label, 360, 100, 65, 25, "Density", 16},
    {"correspondTh", Kind::Label, 145, 235, 101, 25, "Temperature", 16},
    {"correspondPh", Kind::Label, 145, 265, 101, 25, "Pressure", 16},
    {"Unit5", Kind::Label, 400, 265, 80, 25, "MPa", 16},
    {"ResultPh", Kind::Label, 270, 265, 125, 25, "", 16},
    {"limits", Kind::Label, 920, 250, 240, 25, "Temperature limits of isochore", 16, Italic},
    {"GroupBox2", Kind::GroupBox, 630, 250, 260, 155, "Isochore correction", 16, Italic},
    {"correspondTh1", Kind::Label, 640, 275, 240, 55,
     "Expansivity and compressibility of quartz (Hosieni et al., 1985) can be included to correct the fluid "
     "density along an isochore",
     12, MultiLine, "GroupBox2"},
    {"RadioButtonNo", Kind::RadioButton, 640, 330, 50, 20, " No", 12, On, "GroupBox2"},
    {"RadioButtonYesHom", Kind::RadioButton, 640, 355, 230, 20, " Yes, starting point hom. cond.", 12, 0,
     "GroupBox2"},
    {"RadioButtonYesSLV", Kind::RadioButton, 640, 380, 230, 20, " Yes, starting point SLV inter.", 12, 0,
     "GroupBox2"},
    {"warning", Kind::Label, 640, 475, 335, 60, "", 12, MultiLine, nullptr, kit::red},
    {"Rectangle2", Kind::Rectangle, 630, 20, 610, 210},
    {"correspondVcrit", Kind::Label, 640, 75, 155, 20, "critical point", 12, 0, "Rectangle2"},
    {"ResultVc", Kind::Label, 800, 75, 80, 20, "", 12, 0, "Rectangle2"},
    {"Label14", Kind::Label, 890, 75, 60, 20, "cm3/mol", 12, 0, "Rectangle2"},
    {"ResultV1", Kind::Label, 800, 100, 80, 20, "", 12, 0, "Rectangle2"},
    {"correspondVvap", Kind::Label, 640, 100, 155, 20, "SLV (vapour)", 12, 0, "Rectangle2"},
    {"warningVc", Kind::Label, 955, 55, 250, 40, "", 10, Italic | MultiLine, "Rectangle2", kit::red},
    {"limitations", Kind::PushButton, 635, 25, 200, 25, "molar volumes invariable points", 12, Default,
     "Rectangle2"},
    {"Label17", Kind::Label, 890, 125, 60, 20, "cm3/mol", 12, 0, "Rectangle2"},
    {"ResultV2", Kind::Label, 800, 125, 80, 20, "", 12, 0, "Rectangle2"},
    {"Label19", Kind::Label, 890, 150, 60, 20, "cm3/mol", 12, 0, "Rectangle2"},
    {"ResultV3", Kind::Label, 800, 150, 80, 20, "", 12, 0, "Rectangle2"},
    {"correspond1200", Kind::Label, 640, 175, 155, 20, "dew points at 1200 \u02DAC", 12, 0, "Rectangle2"},
    {"Label21", Kind::Label, 890, 175, 60, 20, "cm3/mol", 12, 0, "Rectangle2"},
    {"ResultDew1", Kind::Label, 800, 175, 80, 20, "", 12, 0, "Rectangle2"},
    {"warning1200", Kind::Label, 955, 180, 250, 40, "", 10, Italic | MultiLine, "Rectangle2", kit::red},
    {"Label25", Kind::Label, 890, 50, 60, 20, "cm3/mol", 12, 0, "Rectangle2"},
    {"ResultV4", Kind::Label, 800, 50, 80, 20, "", 12, 0, "Rectangle2"},
    {"correspondVliq", Kind::Label, 640, 50, 155, 20, "SLV (liquid)", 12, 0, "Rectangle2"},
    {"warningVslv", Kind::Label, 955, 105, 250, 70, "", 10, Italic | MultiLine, "Rectangle2", kit::red},
    {"Label23", Kind::Label, 892, 200, 60, 20, "cm3/mol", 12, 0, "Rectangle2"},
    {"ResultDew2", Kind::Label, 800, 200, 80, 20, "", 12, 0, "Rectangle2"},
    {"Label12", Kind::Label, 890, 100, 60, 20, "cm3/mol", 12, 0, "Rectangle2"},
    {"homog", Kind::Label, 145, 200, 450, 25, "", 14, 0, nullptr, kit::red},
    {"homogenization", Kind::PushButton, 20, 200, 100, 30, "hom. cond.", 12, Default},
    {"Label26", Kind::Label, 920, 275, 310, 55,
     "isochores can be constructed in both one-phase field (homogeneous) and two-phase field (heterogeneous) on "
     "either side of the homogenisation temperature",
     12, MultiLine},
    {"Rectangle4", Kind::Rectangle, 630, 420, 610, 1},
    {"Unit1", Kind::Label, 558, 65, 45, 25, "%", 16},
    {"Unit3", Kind::Label, 558, 100, 50, 25, "g/cm3", 16},
    {"clear", Kind::PushButton, 484, 25, 65, 25, "clear all", 12, Italic | Default},
    {"SLV_Inter", Kind::PushButton, 20, 335, 130, 30, "SLV intersection*", 12, Default},
    {"sLV_warning", Kind::Label, 170, 335, 420, 20, "", 14, 0, nullptr, kit::red},
    {"Rectangle5", Kind::Rectangle, 610, 20, 1, 570},
    {"Rectangle6", Kind::Rectangle, 20, 150, 570, 1},
    {"Canvas1", Kind::Canvas, 292, 535, 40, 40, "", 12, Hidden},
    {"Canvas2", Kind::Canvas, 375, 535, 40, 40, "", 12, Hidden},
    {"Canvas3", Kind::Canvas, 460, 535, 40, 40, "", 12, Hidden},
    {"correspond1", Kind::Label, 20, 540, 241, 25, "Phase changes in fluid inclusion:", 16},
    {"Canvas4", Kind::Canvas, 340, 540, 30, 26, "arrow0", 12, Hidden},
    {"Canvas5", Kind::Canvas, 425, 540, 30, 26, "arrow0", 12, Hidden},
    {"correspondVh", Kind::Label, 145, 295, 101, 25, "Molar Volume", 16},
    {"ResultVh", Kind::Label, 270, 295, 125, 25, "", 16},
    {"Unit9", Kind::Label, 400, 295, 80, 25, "cm3/mol", 16},
    {"Unit6a", Kind::Label, 500, 370, 80, 25, "Kelvin", 16},
    {"ResultT4", Kind::Label, 385, 370, 110, 25, "", 16},
    {"correspondTh4", Kind::Label, 170, 370, 195, 25, "T4", 16},
    {"Unit6", Kind::Label, 500, 400, 80, 25, "Kelvin", 16},
    {"ResultThSLV1", Kind::Label, 385, 400, 110, 25, "", 16},
    {"correspondTh5", Kind::Label, 170, 400, 195, 25, "Temperature (intersect.1)", 16},
    {"correspondTh6", Kind::Label, 170, 460, 195, 25, "Temperature (intersect.3)", 16},
    {"ResultThSLV3", Kind::Label, 385, 460, 110, 25, "", 16},
    {"Unit72", Kind::Label, 500, 460, 80, 25, "Kelvin", 16},
    {"correspondTh7", Kind::Label, 170, 430, 195, 25, "Temperature (intersect.2)", 16},
    {"ResultThSLV2", Kind::Label, 385, 430, 110, 25, "", 16},
    {"Unit7", Kind::Label, 500, 430, 80, 25, "Kelvin", 16},
    {"correspondTh8", Kind::Label, 20, 500, 500, 20,
     "* high molar volume isochores (low density) may have multiple intersections with the SLV curve", 10,
     Italic | MultiLine},
    {"Canvas6", Kind::Canvas, 510, 540, 30, 26, "arrow0", 12, Hidden},
    {"Canvas7", Kind::Canvas, 545, 535, 40, 40, "", 12, Hidden},
    {"triples", Kind::PushButton, 20, 460, 80, 25, "examples", 12, Italic | Default},
};

// What each number that the window shows or takes measures: control, quantity, the buttons that
// must be on, the form of a number within a text, the column of a list.
using kit::Quantity;
constexpr kit::ShownQuantity kQuantities[] = {
    {"dataEntryX", Quantity::MoleFraction},
    {"dataEntryV", Quantity::MolarVolume},
    {"lowerT", Quantity::Celsius},
    {"upperT", Quantity::Celsius},
    {"interval", Quantity::TemperatureStep},
    {"massNaCl", Quantity::Percent},
    {"density", Quantity::Density},
    {"ResultTh", Quantity::Temperature},
    {"ResultPh", Quantity::Pressure},
    {"ResultVh", Quantity::MolarVolume},
    {"ResultT4", Quantity::Temperature},
    {"ResultThSLV*", Quantity::Temperature},
    {"ResultV*", Quantity::MolarVolume},
    {"ResultDew*", Quantity::MolarVolume},
    {"ListBox1", Quantity::Celsius, nullptr, nullptr, 0},
    {"ListBox1", Quantity::Pressure, nullptr, nullptr, 1},
};

// The labels of the homogenization and SLV-intersection steps, which every edit of x or V empties.
constexpr const char* kClassificationLabels[] = {"homog",        "ResultTh",     "ResultPh",
                                                 "ResultVh",     "sLV_warning",  "ResultThSLV1",
                                                 "ResultThSLV2", "ResultThSLV3", "ResultT4"};

const kit::UnitTexts kUnitTexts{QStringLiteral("Kelvin"), QStringLiteral("\u00B0Celsius")};
const QString kCubicCentimetresPerMole = QStringLiteral("cm\u00B3/mol");

// The limits of the isochore range: above the lowest temperature of the SLV curve, 273.25 K.
// The critical curve: fitted up to 1000 degrees C.
constexpr double kCriticalFitLimit = 0.1345;

const QString kNoConversion = QStringLiteral("no conv.");
// A calculation that needs more memory than the system gives.
const QString kOutOfMemory = QStringLiteral("Error: not enough memory to calculate the isochore.");
// Fields that give no inclusion, or no temperature range, to calculate or export.
const QString kInvalidInclusion = QStringLiteral("Error: put valid numbers for composition and molar volume. ");
const QString kInvalidLimits = QStringLiteral("Error: put valid numbers for the temperature limits. ");
// A correction from the SLV intersection without a crossing to start from.
const QString kNoSlvConditions = QStringLiteral(" Error: define SLV conditions first.");
const QString kNoVolume = QStringLiteral("----");  // a point of the invariant-point panel without volume

// Writes `content` to the file `name` whole, through a temporary file that replaces an older file of
// the name only when it is whole, or not at all; what the system said where it could not (no space,
// a read-only file system, no permission, the process's file-size limit, a folder of the name), none
// where it wrote the file. Unbuffered, write() itself reports the bytes the system refused; a write
// cut short is cancelled, and its temporary file removed. Qt says why an open or the final renaming
// failed, but may leave a short write without its reason: the system's error number gives it.
std::optional<QString> writeFault(const QString& name, const QByteArray& content)
{
    const kit::FileSizeSignalIgnored writeFaultsAsErrors;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    errno = 0;
    if (file.write(content) != content.size()) {
        const int refused = errno;
        const QString reason = refused != 0 ? qt_error_string(refused) : file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

// An inclusion whose isochore is calculated and exported: a composition between 0 and 1 and a molar
// volume above 13 cm3/mol (text that is no number fails too). Only a table calculated from the fields
// as they stand is exported, so the export asks what the calculation asks and says the same.
bool isIsochoreInclusion(double x, double V)
{
    return x > 0.0 && x < 1.0 && V > 13.0;
}

// A temperature range of the isochore: both limits above the lowest temperature of the SLV curve
// (kelvin) and a positive step.
bool isTemperatureRange(double L, double U, double delta)
{
    return L > kSlvLowestTemperature && U > kSlvLowestTemperature && delta > 0.0;
}

// The sentence of each homogenization type, by its value.
const QString kHomogenizationSentences[] = {
    QStringLiteral("Homogenization on the liquidus (diss.) at temperatures below 0 \u00B0C"),
    QStringLiteral("Homogenization on the bubble-point curve in the liquid phase"),
    QStringLiteral("Homogenization on the liquidus (diss.) at temperatures exceeding 0 \u00B0C"),
    QStringLiteral("Homogenization on the dew-point curve in the vapour phase"),
    QStringLiteral("Homogenization on the vapourus (subl. curve) in the vapour phase"),
    QStringLiteral("Homogenization conditions cannot be calculated, exceeding 1200 \u00B0C"),
};

// The canvases of the phase-change strip: the pictures, and the arrows after the first three.
constexpr const char* kStripPictureCanvases[] = {"Canvas1", "Canvas2", "Canvas3", "Canvas7"};
constexpr const char* kStripArrows[] = {"Canvas4", "Canvas5", "Canvas6"};  // after picture 1, 2, 3

// A molar volume of the invariant-point panel; a water volume of 0 is no volume.
QString panelVolume(double V)
{
    return V > 0.0 ? kit::formatNumber(V) : kNoVolume;
}

// The homogenization point and SLV intersections kept by the classification steps.
IsochorePathBounds keptPathBounds()
{
    return IsochorePathBoundsOf(Globals::Homogenizations[0], Globals::Intersections);
}

// The rows of the table in which the inclusion's pressure lies above the highest pressure of the
// model, as the note names them: "from 0.11 to 12.11 °C", "at 20 °C" for a single row, and "from
// 32.11 °C" for the run that reaches the last row; runs joined by commas and a last "and".
QString stretchesText(const std::vector<IsochoreTableRow>& table, const std::vector<IsochoreRowStretch>& stretches)
{
    const QString degrees = QStringLiteral(" \u00B0C");
    QString text;
    for (std::size_t k = 0; k < stretches.size(); ++k) {
        const IsochoreRowStretch& s = stretches[k];
        if (k > 0) text += k + 1 == stretches.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        const QString first = kit::formatNumber(table[s.first][0]);
        if (s.last + 1 == table.size())
            text += QStringLiteral("from ") + first + degrees;
        else if (s.first == s.last)
            text += QStringLiteral("at ") + first + degrees;
        else
            text += QStringLiteral("from ") + first + QStringLiteral(" to ") + kit::formatNumber(table[s.last][0]) +
                    degrees;
    }
    return text;
}

// The note of an inclusion above the highest pressure of the model at 0.11 °C that comes below it on
// heating, in the words of the table's note: "From 0.11 to 21.640559 °C and from 22.11 °C the pressure
// exceeds 1000 MPa, the upper limit of the model."
QString pressureLimitStretchNote(const PressureLimitStretch& s)
{
    const auto celsius = [](double T) { return kit::formatNumber(T - kCelsiusZero) + QStringLiteral(" \u00B0C"); };
    QString note = QStringLiteral("From ") + kit::formatNumber(s.searchedFrom - kCelsiusZero) + QStringLiteral(" to ") +
                   celsius(s.from);
    if (s.aboveLimitAfter()) note += QStringLiteral(" and from ") + celsius(s.to);
    return note + QStringLiteral(" the pressure exceeds ") + kit::formatNumber(kHighestIsochorePressure) +
           QStringLiteral(" MPa, the upper limit of the model.");
}

// The message under a table whose rows read "no conv.": that the isochore lies outside the model
// where no row has a state, and the rows (steps at the temperatures `steps`, K) in which the
// inclusion's pressure lies above the highest pressure of the model. Empty where every row has a
// state.
QString tableNote(const std::vector<IsochoreTableRow>& table, const std::vector<double>& steps, double x, double V,
                  QuartzReferenceVolume Vq)
{
    const auto hasState = [](const IsochoreTableRow& row) { return row[1] > 0.0; };
    QString note;
    if (!table.empty() && std::none_of(table.begin(), table.end(), hasState))
        note = QStringLiteral("The isochore lies outside the range of the model.");
    if (const std::vector<IsochoreRowStretch> above = RowsAbovePressureLimit(steps, table, x, V, Vq); !above.empty()) {
        QString rows = stretchesText(table, above);
        rows[0] = rows[0].toUpper();
        if (!note.isEmpty()) note += QStringLiteral(" ");
        note += rows + QStringLiteral(" the pressure exceeds ") + kit::formatNumber(kHighestIsochorePressure) +
                QStringLiteral(" MPa, the upper limit of the model.");
    }
    return note;
}

}  // namespace

IsochoreWindow::IsochoreWindow() : kit::Window(QStringLiteral("Isochore"), {1260, 610}, kControls)
{
    setShownQuantities(kQuantities);
    onTextChange("dataEntryV", &IsochoreWindow::dataEntryV_TextChange);
    onTextChange("dataEntryX", &IsochoreWindow::dataEntryX_TextChange);
    onTextChange("lowerT", &IsochoreWindow::temperatureRange_TextChange);
    onTextChange("upperT", &IsochoreWindow::temperatureRange_TextChange);
    onTextChange("interval", &IsochoreWindow::temperatureRange_TextChange);
    onAction("calculate", &IsochoreWindow::calculate_Action);
    onAction("Export", &IsochoreWindow::Export_Action);
    onAction("homogenization", &IsochoreWindow::homogenization_Action);
    onAction("SLV_Inter", &IsochoreWindow::SLV_Inter_Action);
    onAction("limitations", &IsochoreWindow::limitations_Action);
    onAction("Kelvin", &IsochoreWindow::Kelvin_Action);
    onAction("Celsius", &IsochoreWindow::Celsius_Action);
    onAction("RadioButtonNo", &IsochoreWindow::correction_Action);
    onAction("RadioButtonYesHom", &IsochoreWindow::correction_Action);
    onAction("RadioButtonYesSLV", &IsochoreWindow::correction_Action);
    onAction("clear", &IsochoreWindow::clear_Action);
    onAction("triples", &IsochoreWindow::triples_Action);
    onActivate(&IsochoreWindow::Event_Activate);
}

// ---- Inputs ----

// Every edit of x, even to the same value, returns the inclusion to the unclassified state and
// empties what the later steps showed, the invariant points of the old composition included.
void IsochoreWindow::dataEntryX_TextChange()
{
    const double V = kit::readNumber(text("dataEntryV"));
    const double x = kit::readNumber(text("dataEntryX"));
    const double M = MeanMolarMass(x);
    setText("massNaCl", x > 0.0 && x <= 1.0 ? kit::formatNumber(100.0 * x * MolarMassNaCl / M) : QString());
    showDensity(x, V);
    hideStrip();
    Globals::Mode_global = HomogenizationType::NotDetermined;
    Globals::Isoc_global = IsochorePathCode::NotDetermined;
    emptyLabels({"homog", "ResultVc", "ResultV1", "ResultV2", "ResultV3", "ResultV4", "ResultDew1", "ResultDew2",
                 "warning1200", "warningVslv", "warningVc"});
    emptyLabels(kClassificationLabels);
    emptyRangeAndTable();
}

// The invariant points depend on x alone and stay.
void IsochoreWindow::dataEntryV_TextChange()
{
    const double V = kit::readNumber(text("dataEntryV"));
    const double x = kit::readNumber(text("dataEntryX"));
    showDensity(x, V);
    Globals::Mode_global = HomogenizationType::NotDetermined;
    Globals::Isoc_global = IsochorePathCode::NotDetermined;
    hideStrip();
    emptyLabels(kClassificationLabels);
    emptyRangeAndTable();
}

// A new temperature range keeps the classification; only the isochore of the old range goes.
void IsochoreWindow::temperatureRange_TextChange()
{
    emptyTable();
}

void IsochoreWindow::showDensity(double x, double V)
{
    const double M = MeanMolarMass(x);
    setText("density", V > 0.0 && x >= 0.0 && x <= 1.0 ? kit::formatNumber(M / V) : QString());
}

// ---- Isochore table and export ----

// Every check is made and its message written before the run stops; the messages of the checks
// join one after the other. A stopped run changes nothing else. The limits are degrees Celsius,
// whatever the unit of the classification temperatures.
void IsochoreWindow::calculate_Action()
{
    setText("warning", QString());
    bool stop = false;
    const auto refuse = [this, &stop](const QString& message) {
        setText("warning", text("warning") + message);
        stop = true;
    };
    const std::int64_t code = Globals::Isoc_global;
    if (code == IsochorePathCode::NotDetermined)
        refuse(QStringLiteral(" Error: define homogenization temperature and SLV intersection first."));

    const double x = kit::readNumber(text("dataEntryX"));
    const double V = kit::readNumber(text("dataEntryV"));
    if (!isIsochoreInclusion(x, V)) {
        setText("warning", kInvalidInclusion);
        stop = true;
    }
    const double L = kit::toKelvin(kit::readNumber(text("lowerT")), kit::TemperatureUnit::Celsius);
    const double U = kit::toKelvin(kit::readNumber(text("upperT")), kit::TemperatureUnit::Celsius);
    const double delta = kit::readNumber(text("interval"));
    const bool rangeValid = isTemperatureRange(L, U, delta);
    if (!rangeValid) refuse(kInvalidLimits);

    const IsochorePathBounds bounds = keptPathBounds();
    const IsochoreTableStart start = IsochoreTableStartOf(code, quartzCorrection(), bounds);
    if (start.lacksSlvConditions) refuse(kNoSlvConditions);
    if (start.lacksHomogenization) refuse(QStringLiteral(" Error: define homogenization temperature first."));
    const QuartzReferenceVolume Vq = start.reference.Vq;
    // Every step is one row of the list; a step that cannot advance the temperature never ends.
    if (rangeValid && CountTemperatureSteps(L, U, delta) > kMaxTemperatureSteps)
        refuse(QStringLiteral("Error: more than %1 temperature steps. ").arg(kMaxTemperatureSteps));
    if (stop) return;

    // A table that the memory cannot hold leaves the window as it was, the earlier table and its
    // export included; only a list cut short goes, with the table it no longer shows.
    std::vector<double> steps;
    std::vector<IsochoreTableRow> table;
    bool listChanged = false;
    try {
        {
            const kit::BusyCursor busy;
            steps = IsochoreTemperatureSteps(L, U, delta);
            table = IsochoreTableStep(code, x, V, steps, Vq, bounds);
        }
        QList<QStringList> cells;
        cells.reserve(qsizetype(table.size()));
        for (const IsochoreTableRow& row : table)
            cells.append({kit::formatNumber(row[0]), row[1] > 0.0 ? kit::formatNumber(row[1]) : kNoConversion});
        const QString note = tableNote(table, steps, x, V, Vq);
        // The list shows the new table alone.
        auto& rows = control<kit::ListBox>("ListBox1");
        listChanged = true;
        rows.removeAllRows();
        for (const QStringList& row : cells) rows.addRow(row);
        setText("warning", note);
    } catch (const std::bad_alloc&) {
        if (listChanged) emptyTable();
        setText("warning", kOutOfMemory);
        return;
    }
    Globals::Exports = std::move(table);
    tableSource_ = currentTableSource();
    tableCurrent_ = true;
}

// Writes the last isochore table under a header built from the fields and the kept homogenization
// point and intersections, into the working folder, named after the molar volume. Only a table
// that belongs to the fields as they stand is written, and the file is written whole or not at all
// (writeFault): where it is not, the message gives the system's reason. Fields that give no
// inclusion or no temperature range (the range is emptied by every edit of x or V) write nothing,
// leave an older file of the name as it was, and say which fields they are.
void IsochoreWindow::Export_Action()
{
    setText("filename0", QString());
    IsochoreExportHeader header;
    header.x = kit::readNumber(text("dataEntryX"));
    header.V = kit::readNumber(text("dataEntryV"));
    header.bounds = keptPathBounds();
    const double L = kit::toKelvin(kit::readNumber(text("lowerT")), kit::TemperatureUnit::Celsius);
    const double U = kit::toKelvin(kit::readNumber(text("upperT")), kit::TemperatureUnit::Celsius);
    const double delta = kit::readNumber(text("interval"));
    const bool inclusionValid = isIsochoreInclusion(header.x, header.V);
    const bool rangeValid = isTemperatureRange(L, U, delta);
    if (!inclusionValid || !rangeValid) {
        setText("warning",
                (inclusionValid ? QString() : kInvalidInclusion) + (rangeValid ? QString() : kInvalidLimits));
        return;
    }
    if (!tableCurrent_) {
        setText("warning", QStringLiteral("Error: calculate isochore first"));
        return;
    }
    setText("warning", QString());

    const QString name = IsochoreExportFileName(header.V);
    if (const std::optional<QString> fault = writeFault(name, IsochoreExportFile(header, Globals::Exports))) {
        setText("warning", QStringLiteral("Error: file ") + name + QStringLiteral(" could not be written: ") + *fault);
        return;
    }
    setText("filename0", QStringLiteral("data is available in: ") + name);
}

// ---- Homogenization conditions ----

// Classifies the inclusion by the way it homogenizes and, for the types that can be calculated,
// finds its homogenization point. The type is kept also when the solver fails; the point only when
// it is found. The path code of an earlier SLV intersection step stays: it depends on x, V and the
// type alone, which a new run with the same x and V cannot change. A mole fraction above 1 is no
// composition.
void IsochoreWindow::homogenization_Action()
{
    setText("warning", QString());
    Globals::Mode_global = HomogenizationType::NotDetermined;
    emptyLabels({"ResultT4", "ResultThSLV1", "ResultThSLV2", "ResultThSLV3", "sLV_warning"});
    hideStrip();
    const double x = kit::readNumber(text("dataEntryX"));
    const double V = kit::readNumber(text("dataEntryV"));
    for (auto& row : Globals::Homogenizations) row.fill(0.0);
    if (!(x > 0.0 && x <= 1.0 && V > 0.0)) {
        setText("homog", QStringLiteral(" put a valid number for composition and molar volume"));
        emptyLabels({"ResultTh", "ResultPh", "ResultVh"});
        emptyTableIfStale();
        return;
    }

    const kit::BusyCursor busy;
    const LimitTable limits = Volume_Limits(x);
    // The correction from the SLV intersection starts at intersection 1 of the isochore, the
    // reference of the table too; without one there is no reference, and the homogenization point is
    // that of the uncorrected inclusion.
    const QuartzCorrection correction = quartzCorrection();
    const QuartzReference reference =
        CorrectionQuartzReference(correction, HomogenizationStepQuartzReferenceStates(correction, x, V, limits));
    const bool noSlvReference = !reference.defined;
    const HomogenizationConditions h = HomogenizationStep(x, V, limits, reference.Vq);
    switch (h.outcome) {
    case HomogenizationOutcome::SolverFailed:
        setText("homog", QStringLiteral("Error in homogenization calculation"));
        break;
    case HomogenizationOutcome::PressureTooLow:
        setText("homog", QStringLiteral(" Homogenization pressure below ") + kit::formatNumber(kLowestVapourusPressure) +
                             QStringLiteral(" MPa"));
        break;
    case HomogenizationOutcome::AboveMaxPressure:
        setText("homog", QStringLiteral("Homogenization exceeds ") + kit::formatNumber(h.Pmax) +
                             QStringLiteral(" MPa (max. pressure) at liquidus"));
        break;
    case HomogenizationOutcome::DenserThanAnyFluid:
        setText("homog", QStringLiteral("Denser than any fluid of the model: pressure above ") +
                             kit::formatNumber(kHighestIsochorePressure) + QStringLiteral(" MPa"));
        break;
    default: setText("homog", kHomogenizationSentences[h.type]); break;
    }
    if (noSlvReference) setText("homog", kNoSlvConditions);
    if (h.outcome == HomogenizationOutcome::Homogenizes) {
        Globals::Homogenizations[0] = {h.point[0], h.point[1], h.point[2]};
        setText("ResultTh", temperatureText(h.point[HomogenizationSlot::Temperature]));
        setText("ResultPh", kit::formatNumber(h.point[HomogenizationSlot::Pressure]));
        setText("ResultVh", kit::formatNumber(h.point[HomogenizationSlot::Volume]));
        const double Th = h.point[HomogenizationSlot::Temperature];
        if (NoOneFluidAboveTh(x, V, reference.Vq, Th))
            setText("warning", QString::fromLatin1(kNoOneFluidAboveThNote));
        else if (const char* note = TwoPhasesAgainAtBoundaryStep(x, V, reference.Vq, Th))
            setText("warning", QString::fromUtf8(note));
    } else {
        setText("ResultTh", kit::kNoValue);
        setText("ResultPh", kit::kNoValue);
        setText("ResultVh", kit::formatNumber(V));
        if (const std::optional<PressureLimitStretch> s = StretchWithinPressureLimitAfterCold(h, x, V, reference.Vq))
            setText("warning", pressureLimitStretchNote(*s));
    }
    Globals::Mode_global = h.type;
    emptyTableIfStale();
}

// ---- SLV intersections ----

// Finds where the isochore meets the SLV curve and the path code that the isochore table follows,
// and shows the phase assemblages of the path as a strip of pictures. The checks write their
// messages one after the other, the last one standing; a stopped press leaves no path code behind,
// so the isochore table cannot run on intersections that this press has cleared.
void IsochoreWindow::SLV_Inter_Action()
{
    setText("warning", QString());
    hideStrip();
    const std::int64_t type = Globals::Mode_global;
    bool stop = false;
    const double x = kit::readNumber(text("dataEntryX"));
    const double V = kit::readNumber(text("dataEntryV"));
    for (auto& row : Globals::Intersections) row.fill(0.0);
    const QString calculateFirst = QStringLiteral("calculate homogenization conditions first");
    if (!(x > 0.0 && V > 0.0)) {
        setText("sLV_warning", QStringLiteral("put a valid number for composition and molar volume"));
        stop = true;
    }
    if (x > 0.0 && x <= kSlvLowestLiquidComposition) {
        setText("sLV_warning", QStringLiteral("isochore intersect SLV curve (ice or HH) below 0.1 \u00B0C"));
        for (const char* label : {"ResultT4", "ResultThSLV1", "ResultThSLV2", "ResultThSLV3"})
            setText(label, kit::kNoValue);
    }
    // The correction from the homogenization point takes it as shown, in the unit shown; without a
    // homogenization pressure, from room conditions.
    double Th = 0.0, Ph = 0.0;
    if (isOn("RadioButtonYesHom")) {
        Th = kit::readNumber(text("ResultTh"));
        if (!(Th > 0.0)) {
            setText("sLV_warning", text("ResultTh") == kit::kNoValue
                                       ? QStringLiteral("Error: select a different isochore correction")
                                       : calculateFirst);
            stop = true;
        } else {
            Th = kit::typedKelvin(*this, Th);
            Ph = kit::readNumber(text("ResultPh"));
        }
    }
    if (type == HomogenizationType::NotDetermined) {
        setText("sLV_warning", calculateFirst);
        stop = true;
    }
    if (stop) {
        emptyLabels({"ResultT4", "ResultThSLV1", "ResultThSLV2", "ResultThSLV3"});
        Globals::Isoc_global = IsochorePathCode::NotDetermined;
        emptyTableIfStale();
        return;
    }

    const kit::BusyCursor busy;
    const SlvIntersectionInput in = SlvIntersectionInputOf(x, V, type, Volume_Limits(x));
    Globals::Temp_global4 = in.T4;
    setText("ResultT4", in.T4 > 0.0 ? temperatureText(in.T4) : kit::kNoValue);
    const SlvIntersectionResult r = SlvIntersectionStep(in, quartzCorrection(), Th, Ph);
    if (r.message) setText("sLV_warning", QString::fromLatin1(r.message));
    for (int k = 0; k < 5; ++k) Globals::Intersections[k] = r.rows[k];
    Globals::Isoc_global = r.code;
    const char* const labels[] = {"ResultThSLV1", "ResultThSLV2", "ResultThSLV3"};
    for (int k = 0; k < 3; ++k) {
        const double T = r.rows[k][0];
        setText(labels[k], T > 0.0 ? temperatureText(T) : kit::kNoValue);
    }
    showStrip(r.code);
    emptyTableIfStale();
}

// ---- Invariant points ----

// The molar volumes of the invariant points of x, which tell the user in which range V lies. They
// depend on x alone; V must only be positive. An accepted press first empties the three messages,
// so that no message of an earlier press stands beside the new volumes. Messages give temperatures
// in degrees Celsius whatever the unit of the window. A mole fraction above 1 is no composition.
void IsochoreWindow::limitations_Action()
{
    const double x = kit::readNumber(text("dataEntryX"));
    const double V = kit::readNumber(text("dataEntryV"));
    if (!(x >= 0.0 && x <= 1.0 && V > 0.0)) {
        emptyLabels({"ResultVc", "ResultV1", "ResultV2", "ResultV3", "ResultV4", "ResultDew1", "ResultDew2",
                     "warning1200", "warningVslv"});
        setText("warningVc", QStringLiteral("put valid numbers for x(NaCl) and molar volume"));
        return;
    }
    emptyLabels({"warningVc", "warningVslv", "warning1200"});
    const QString criticalPoint = QStringLiteral("critical point");
    if (x > kCriticalFitLimit)
        setText("warningVc", QStringLiteral("Critical point extrapolation above 1000 \u00B0C, cannot be calculated at "
                                            "x(NaCl) > 0.3326 (exceeding 2000 \u00B0C and 459 MPa)."));

    // The critical point, or the bubble point at 1200 degrees C where the critical temperature lies
    // above it.
    double Tc = 2000.0;
    if (x < kCriticalCurveEndComposition) {
        setText("correspondVcrit", criticalPoint);
        const CriticalPointVolume c = CriticalVolume(x);
        Tc = c.T;
        if (c.V > 0.0 && c.P > 0.0) {
            setText("ResultVc", kit::formatNumber(c.V));
        } else {
            setText("ResultVc", kNoVolume);
            setText("warningVc", QStringLiteral("error in critical point calculation"));
        }
    }
    if (Tc > kHighestIsochoreTemperature) {
        setText("correspondVcrit", QStringLiteral("bubble point at 1200 \u00B0C"));
        const BubblePointVolume b = BubbleVolumeAt1200C(x);
        if (b.P > 0.0) {
            setText("ResultVc", panelVolume(b.V));
        } else {
            setText("ResultVc", kNoVolume);
            setText("warningVc", QStringLiteral("error in  liquid phase calculation"));
        }
    }

    setText("correspondVliq",
            x <= kSlvLowestLiquidComposition ? QStringLiteral("bubble point at 1 \u00B0C") : QStringLiteral("SLV (liquid)"));
    setText("ResultV4", panelVolume(LowestLiquidVolume(x)));
    if (x < kSlvLowestVapourComposition) return;

    // The SLV points whose vapour has composition x.
    const std::array<SlvVapourPoint, 3> slv = SlvVapourVolumes(x);
    setText("ResultV1", slv[0].T > 0.0 && slv[0].P > 0.0 ? panelVolume(slv[0].V) : kNoVolume);
    if (slv[1].T > 0.0) {
        const auto celsius = [](double T) { return kit::formatNumber(T - kCelsiusZero); };
        setText("warningVslv", QStringLiteral("Multiple intersections of selected composition and the SLV curve at ") +
                                   celsius(slv[0].T) + QStringLiteral(", ") + celsius(slv[1].T) +
                                   QStringLiteral(" and ") + celsius(slv[2].T) + QStringLiteral(" \u00B0C"));
    }
    setText("ResultV2", slv[1].T > 0.0 && slv[1].P > 0.0 ? panelVolume(slv[1].V) : kNoVolume);
    setText("ResultV3", slv[2].T > 0.0 && slv[2].P > 0.0 ? panelVolume(slv[2].V) : kNoVolume);

    // The dew points at 1200 degrees C.
    const DewPointVolumes dew = DewVolumesAt1200C(x);
    if (!dew.exist) {
        setText("ResultDew1", kNoVolume);
        setText("ResultDew2", kNoVolume);
        setText("warning1200", QStringLiteral("Homogenization conditions in vapour phase are always below 1200 \u00B0C"));
        return;
    }
    const QString vapourError = QStringLiteral("error in vapour phase calculation");
    if (dew.lowPressureV > 0.0) {
        setText("ResultDew2", kit::formatNumber(dew.lowPressureV));
        setText("warningVslv", QString());
    } else {
        setText("ResultDew2", QStringLiteral(" ----"));
        setText("warningVslv", vapourError);
    }
    if (dew.belowCriticalComposition) setText("correspondVcrit", criticalPoint);
    if (!dew.highPressureSide) {
        setText("ResultDew1", kNoVolume);
        setText("warning1200", QStringLiteral("Homogenization conditions of vapour phase can only be calculated at "
                                              "low pressures above 1200 \u00B0C"));
    } else if (dew.highPressureV > 0.0) {
        setText("ResultDew1", kit::formatNumber(dew.highPressureV));
        setText("warning1200", QStringLiteral("Homogenization conditions in vapour phase cannot be calculated between "
                                              "these two values, because it exceeds 1200 \u00B0C"));
    } else {
        setText("ResultDew1", kNoVolume);
        setText("warning1200", vapourError);
    }
}

// ---- Quartz correction, temperature unit, clearing, examples and activation ----

// A new choice of where the quartz correction starts makes the shown classification out of date.
// The classification itself (type, path code, homogenization point and intersections) is kept,
// so that the isochore can be calculated at once with the new correction.
void IsochoreWindow::correction_Action()
{
    Globals::Temp_global = 0.0;
    Globals::Temp_global2 = 0.0;
    emptyLabels({"sLV_warning", "ResultT4", "ResultThSLV1", "ResultThSLV2", "ResultThSLV3", "homog", "ResultTh",
                 "ResultPh", "ResultVh"});
    hideStrip();
    emptyTable();
}

void IsochoreWindow::Kelvin_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Kelvin);
}

void IsochoreWindow::Celsius_Action()
{
    showTemperatureUnit(kit::TemperatureUnit::Celsius);
}

// A kept temperature is shown again in the new unit only where its label shows it now: a label
// that an edit, a change of correction or "clear all" emptied, or that a new window has not yet
// filled, does not bring back the values of an earlier inclusion. A kept value of 0 (none) leaves
// its label as it is, "---" included.
void IsochoreWindow::showTemperatureUnit(kit::TemperatureUnit unit)
{
    for (const char* label : {"Unit4", "Unit6", "Unit6a", "Unit7", "Unit72"}) setText(label, kUnitTexts.of(unit));
    const struct {
        const char* label;
        double T;
    } kept[] = {{"ResultT4", Globals::Temp_global4},
                {"ResultTh", Globals::Homogenizations[0][0]},
                {"ResultThSLV1", Globals::Intersections[0][0]},
                {"ResultThSLV2", Globals::Intersections[1][0]},
                {"ResultThSLV3", Globals::Intersections[2][0]}};
    for (const auto& [label, T] : kept)
        if (T > 0.0 && !text(label).isEmpty()) setText(label, temperatureText(T));
}

QString IsochoreWindow::temperatureText(double T) const
{
    return kit::formatNumber(kit::shownTemperature(*this, T));
}

// Back to the unclassified state: no inputs, no results, no strip, no isochore rows and no quartz
// correction. The temperature unit and the last isochore table (Exports) stay.
void IsochoreWindow::clear_Action()
{
    Globals::Isoc_global = IsochorePathCode::NotDetermined;
    Globals::Mode_global = HomogenizationType::NotDetermined;
    Globals::Temp_global = 0.0;
    Globals::Temp_global2 = 0.0;
    Globals::Temp_global4 = 0.0;
    for (auto& row : Globals::Intersections) row.fill(0.0);
    for (auto& row : Globals::Homogenizations) row.fill(0.0);
    hideStrip();
    setText("dataEntryV", QString());
    setText("dataEntryX", QString());
    emptyLabels({"massNaCl", "density", "ResultV1", "ResultV2", "ResultV3", "ResultV4", "ResultVc", "ResultDew1",
                 "ResultDew2", "warningVc", "warningVslv", "warning1200"});
    emptyLabels(kClassificationLabels);
    emptyRangeAndTable();
    setOn("RadioButtonNo", true);
    setOn("RadioButtonYesSLV", false);
    setOn("RadioButtonYesHom", false);
}

void IsochoreWindow::triples_Action()
{
    kit::open<DefinitionsT>();
}

void IsochoreWindow::Event_Activate()
{
    setText("Label2", kCubicCentimetresPerMole);
    setText("Unit3", QStringLiteral("g/cm\u00B3"));
    for (const char* unit : {"Unit9", "Label12", "Label14", "Label17", "Label19", "Label21", "Label23", "Label25"})
        setText(unit, kCubicCentimetresPerMole);
    control<kit::ListBox>("ListBox1").setHeadings(
        {QStringLiteral("Temperature (\u00B0C)"), QStringLiteral("Pressure (MPa)")});
}

// ---- Shared steps ----

// Hides the canvases of the phase-change strip; their pictures stay.
void IsochoreWindow::hideStrip()
{
    for (const char* canvas : kStripPictureCanvases) control(canvas).hide();
    for (const char* arrow : kStripArrows) control(arrow).hide();
}

// Shows the pictures of the path code with the arrows between them, each picture as it is now.
void IsochoreWindow::showStrip(std::int64_t pathCode)
{
    const std::span<const StripPicture> pictures = PhaseChangeStrip(pathCode);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto& canvas = control<kit::Canvas>(kStripPictureCanvases[i]);
        canvas.setBackdrop(pictures[i].picture());
        canvas.show();
        if (i > 0) control(kStripArrows[i - 1]).show();
    }
}

void IsochoreWindow::emptyLabels(std::initializer_list<const char*> names)
{
    for (const char* name : names) setText(name, QString());
}

void IsochoreWindow::emptyLabels(std::span<const char* const> names)
{
    for (const char* name : names) setText(name, QString());
}

// Empties the temperature range (each field raises its own handler) and the isochore table.
void IsochoreWindow::emptyRangeAndTable()
{
    for (const char* field : {"lowerT", "upperT", "interval"}) setText(field, QString());
    emptyTable();
}

// The quartz correction that the radio buttons choose.
QuartzCorrection IsochoreWindow::quartzCorrection() const
{
    if (isOn("RadioButtonYesHom")) return QuartzCorrection::FromHomogenization;
    if (isOn("RadioButtonYesSLV")) return QuartzCorrection::FromSlvIntersection;
    return QuartzCorrection::None;
}

// The fields, the correction and the classification as they stand now.
IsochoreWindow::TableSource IsochoreWindow::currentTableSource() const
{
    TableSource source;
    source.x = kit::readNumber(text("dataEntryX"));
    source.V = kit::readNumber(text("dataEntryV"));
    source.L = kit::readNumber(text("lowerT"));
    source.U = kit::readNumber(text("upperT"));
    source.delta = kit::readNumber(text("interval"));
    source.correction = quartzCorrection();
    source.code = Globals::Isoc_global;
    const IsochorePathBounds bounds = keptPathBounds();
    source.Th = bounds.Th;
    source.Ph = bounds.Ph;
    source.T = bounds.T;
    source.P = bounds.P;
    return source;
}

// A classification step that leaves everything the table was calculated from as it was leaves the
// table current and its rows in the list; any other change empties both.
void IsochoreWindow::emptyTableIfStale()
{
    if (tableCurrent_ && !(currentTableSource() == tableSource_)) emptyTable();
}

// Empties the message, the isochore list and the export note; the stored table no longer belongs
// to what the window shows.
void IsochoreWindow::emptyTable()
{
    tableCurrent_ = false;
    setText("warning", QString());
    control<kit::ListBox>("ListBox1").removeAllRows();
    setText("filename0", QString());
}
