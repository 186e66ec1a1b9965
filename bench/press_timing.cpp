// Times the heaviest presses of the microthermometry, isochore, liquid-vapour, halite vapourus and
// molar volume windows as a user makes them in the program: its application object and start window,
// each window opened from the start window, each press the first and the best of a few (wall ms):
//   ./build/bench/press_timing      (offscreen without a display; or under xvfb-run)
// The grid of presses in bench/ times the same calculation steps without Qt; this shows what the
// program around them adds.
#include "kit/globals.h"
#include "app/shell/app.h"
#include "app/shell/start_window.h"
#include "tests/support/window_user.h"
#include "windows/isochore/isochore_window.h"
#include "windows/halite_vapourus/vapourus_window.h"
#include "windows/liquid_vapour/liquid_vapour_window.h"
#include "windows/microthermometry/th_tm_window.h"
#include "windows/molar_volume/volume_window.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

using namespace window_user;

constexpr int kRepeats = 5;

// The window that the start window's "continue" opens for the procedure's radio button.
template <class W> W& openFromStart(const char* procedure)
{
    Start& start = kit::instance<Start>();
    choose(start, procedure);
    press(start, "PushButton1");
    return kit::instance<W>();
}

// The wall times (ms) of kRepeats presses of the button: the first, and the best of all; the
// window left as the last press left it.
struct PressMs {
    double first, best;
};
PressMs pressMs(kit::Window& window, const char* button)
{
    PressMs ms{0.0, 1e300};
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer clock;
        clock.start();
        press(window, button);
        const double elapsed = clock.nsecsElapsed() / 1e6;
        if (i == 0) ms.first = elapsed;
        ms.best = std::min(ms.best, elapsed);
    }
    return ms;
}

// One line per press: its times, what was pressed, and the start of what the window then shows.
void report(const QString& what, PressMs ms, QString shown)
{
    shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (shown.size() > 60) shown = shown.left(57) + QStringLiteral("...");
    std::printf("%9.2f ms first %9.2f ms best  %s: %s\n", ms.first, ms.best, what.toUtf8().constData(),
                shown.toUtf8().constData());
}

// The first of these labels that shows a text.
QString shownText(const kit::Window& window, std::initializer_list<const char*> labels)
{
    for (const char* label : labels)
        if (const QString text = window.text(label); !text.isEmpty()) return text;
    return QString();
}

// The limits button of a window with its inputs typed, then its calculation, each timed and
// reported; the window closed after.
void limitsThenCalculation(kit::Window& window, const QString& what, const char* limitsButton, const char* limitsLabel)
{
    const PressMs limitsMs = pressMs(window, limitsButton);
    report(what, limitsMs, shownText(window, {limitsLabel}));
    const PressMs calculationMs = pressMs(window, "Calculate");
    report(what + QStringLiteral(", then calculation"), calculationMs, shownText(window, {"warning", "ResultSol1"}));
    closeWindow(window);
}

// The slowest bulks of the microthermometry grid, in a quartz host: halite dissolving beside liquid
// and vapour, or ice melting, homogenizing into the vapour at the end temperature of the model, and
// halite dissolving last; refusals above the boundary of the observed phases, where every search of
// the liquid fraction may run to its end; and the slowest below room temperature.
void microthermometry()
{
    struct Case {
        const char* what;
        const char* dissolution;
        const char* homogenization;
        const char* Tm;
        const char* Th;
    };
    const Case cases[] = {
        {"microthermometry: Halite-LV to LV, LV to V, quartz, Tm 200, Th 1200 \u00B0C", "RadioButtonSLV3",
         "RadioButton2b", "200", "1200"},
        {"microthermometry: Ice-LV to LV, LV to V, quartz, Tm -20, Th 1200 \u00B0C", "RadioButtonSLV1", "RadioButton2b",
         "-20", "1200"},
        {"microthermometry: Halite-LV to SL, SL to L, quartz, Tm 200, Th 900 \u00B0C", "RadioButtonSLV4",
         "RadioButton2c", "200", "900"},
        {"microthermometry: Ice-LV to LV, LV to V, quartz, Tm -0.1, Th 1200 \u00B0C", "RadioButtonSLV1",
         "RadioButton2b", "-0.1", "1200"},
        {"microthermometry: Halite-LV to SL, SL to L, quartz, Tm 0.1, Th 1000 \u00B0C", "RadioButtonSLV4",
         "RadioButton2c", "0.1", "1000"},
        {"microthermometry: Halite-LV to SL, SL to L, quartz, Tm 25.1, Th 1100 \u00B0C", "RadioButtonSLV4",
         "RadioButton2c", "25.1", "1100"},
        {"microthermometry: Halite-LV to SL, SL to L, quartz, Tm 795, Th 1200 \u00B0C", "RadioButtonSLV4",
         "RadioButton2c", "795", "1200"},
        // Bulks beside the kink of the host's volume at its alpha-beta transition, whose first
        // homogenization jumps between neighbouring liquid fractions.
        {"microthermometry: Halite-LV to LV, LV to L, quartz, Tm 351.21, Th 595.8 \u00B0C", "RadioButtonSLV3",
         "RadioButton2a", "351.21", "595.8"},
        {"microthermometry: Hydrohalite-LV to LV, LV to L, quartz, Tm -16.91, Th 592.75 \u00B0C",
         "RadioButtonSLV2", "RadioButton2a", "-16.91", "592.75"},
        {"microthermometry: Hydrohalite-LV to LV, LV to L, quartz, Tm -25.16, Th 598.75 \u00B0C",
         "RadioButtonSLV2", "RadioButton2a", "-25.16", "598.75"},
        // The bulk on its boundary at Th only touches it: the bulk at the edge of the jump beside it
        // is shown, or none where none first homogenizes near Th.
        {"microthermometry: Halite-LV to LV, LV to L, quartz, Tm 138.51, Th 593.48 \u00B0C", "RadioButtonSLV3",
         "RadioButton2a", "138.51", "593.48"},
        {"microthermometry: Hydrohalite-LV to LV, LV to L, quartz, Tm -16.35, Th 594.57 \u00B0C",
         "RadioButtonSLV2", "RadioButton2a", "-16.35", "594.57"},
        {"microthermometry: Hydrohalite-LV to LV, LV to L, quartz, Tm -12.2, Th 594.53 \u00B0C",
         "RadioButtonSLV2", "RadioButton2a", "-12.2", "594.53"},
        // Beside an end of a jump of the first homogenization: the bulk at the end is shown, or none
        // where it first homogenizes farther than the tolerance from Th.
        {"microthermometry: Halite-LV to LV, LV to L, quartz, Tm 224.05, Th 592.54 \u00B0C", "RadioButtonSLV3",
         "RadioButton2a", "224.05", "592.54"},
        {"microthermometry: Halite-LV to LV, LV to L, quartz, Tm 138.51, Th 598.79 \u00B0C", "RadioButtonSLV3",
         "RadioButton2a", "138.51", "598.79"},
        {"microthermometry: Halite-LV to LV, LV to L, quartz, Tm 138.51, Th 598.75 \u00B0C", "RadioButtonSLV3",
         "RadioButton2a", "138.51", "598.75"},
        // The edge of the jump lies 2.2e-5 of the liquid fraction from the bulk on its boundary at Th:
        // the search of the edge walks out to it, and, a tenth of a kelvin lower, past it to its end.
        {"microthermometry: Hydrohalite-LV to LV, LV to L, quartz, Tm -16, Th 598.8 \u00B0C", "RadioButtonSLV2",
         "RadioButton2a", "-16", "598.8"},
        {"microthermometry: Hydrohalite-LV to LV, LV to L, quartz, Tm -16, Th 598.7 \u00B0C", "RadioButtonSLV2",
         "RadioButton2a", "-16", "598.7"},
        // Bulks without a first homogenization lie between the ends of the jump: the edge beyond them.
        {"microthermometry: Hydrohalite-LV to LV, LV to L, quartz, Tm -3.48, Th 598.86 \u00B0C", "RadioButtonSLV2",
         "RadioButton2a", "-3.48", "598.86"},
        // Into the liquid below room temperature: the liquid at its bubble point at Th, walked along its
        // bubble-point curve from 0.01 degrees C, and, where it is one liquid there, up past Th to its
        // first homogenization.
        {"microthermometry: Ice-LV to LV, LV to L, quartz, Tm -3, Th 11 \u00B0C", "RadioButtonSLV1", "RadioButton2a",
         "-3", "11"},
        {"microthermometry: Ice-LV to LV, LV to L, quartz, Tm -2, Th 12.2 \u00B0C", "RadioButtonSLV1", "RadioButton2a",
         "-2", "12.2"},
        {"microthermometry: Ice-LV to LV, LV to L, quartz, Tm -0.1, Th 15.2 \u00B0C", "RadioButtonSLV1",
         "RadioButton2a", "-0.1", "15.2"},
        // The liquid at its bubble point at Th first turns one fluid elsewhere: its neighbours within
        // 0.05 K are walked, and the edges of their earlier passages closed by halving.
        {"microthermometry: Ice-LV to LV, LV to L, quartz, Tm -1.6143, Th 13.75 \u00B0C", "RadioButtonSLV1",
         "RadioButton2a", "-1.6143", "13.75"},
        {"microthermometry: Ice-LV to LV, LV to L, quartz, Tm -0.1061, Th 11.77 \u00B0C", "RadioButtonSLV1",
         "RadioButton2a", "-0.1061", "11.77"},
        {"microthermometry: Ice-LV to LV, LV to L, quartz, Tm -0.3367, Th 7.6733 \u00B0C", "RadioButtonSLV1",
         "RadioButton2a", "-0.3367", "7.6733"},
        // Dilute brine homogenizing near room temperature, denser than the fitted liquid volume of its
        // lowest liquid point: the bubble-point searches reach down to the model's liquid there.
        {"microthermometry: Ice-LV to LV, LV to L, quartz, Tm -2, Th 20 \u00B0C", "RadioButtonSLV1", "RadioButton2a",
         "-2", "20"},
        {"microthermometry: Ice-LV to LV, LV to L, quartz, Tm -10, Th 20.00 \u00B0C", "RadioButtonSLV1",
         "RadioButton2a", "-10", "20.00"},
        {"microthermometry: Ice-LV to LV, LV to L, quartz, Tm -2, Th 21.5 \u00B0C", "RadioButtonSLV1",
         "RadioButton2a", "-2", "21.5"},
        // The slowest refusals of a sweep of the kink: the edges of the jumps beside the bulk on its
        // boundary at Th lie out of reach of Th, some with bulks without a first homogenization.
        {"microthermometry: Ice-LV to LV, LV to V, quartz, Tm -1.15, Th 586.82 \u00B0C", "RadioButtonSLV1",
         "RadioButton2b", "-1.15", "586.82"},
        {"microthermometry: Ice-LV to LV, LV to V, quartz, Tm -1.06, Th 586.56 \u00B0C", "RadioButtonSLV1",
         "RadioButton2b", "-1.06", "586.56"},
        {"microthermometry: Hydrohalite-LV to LV, LV to L, quartz, Tm -9.38, Th 598.06 \u00B0C", "RadioButtonSLV2",
         "RadioButton2a", "-9.38", "598.06"},
        // The search's point jumps across Th beside a jump of the first homogenization: the bulk at
        // the end of that jump is shown.
        {"microthermometry: Halite-LV to LV, LV to L, quartz, Tm 38.24, Th 594.09 \u00B0C", "RadioButtonSLV3",
         "RadioButton2a", "38.24", "594.09"},
    };
    for (const Case& c : cases) {
        ThTmWindow& window = openFromStart<ThTmWindow>("Temperatures");
        choose(window, "Celsius");
        choose(window, c.dissolution);
        choose(window, c.homogenization);
        choose(window, "RadioButtonQtzYes");
        type(window, "Tmelt", QString::fromLatin1(c.Tm));
        type(window, "Thomo", QString::fromLatin1(c.Th));
        const PressMs ms = pressMs(window, "calculation");
        report(QString::fromUtf8(c.what), ms, shownText(window, {"warning", "ResultX"}));
        closeWindow(window);
    }
}

// Inclusions near the critical point of water, in a quartz host corrected from the homogenization
// point: the slowest homogenizations of the isochore grid.
void isochore()
{
    const char* const inclusions[][2] = {{"6.940679376e-05", "47.8378829"}, {"4.73e-05", "50.5"}};
    for (const auto& inclusion : inclusions) {
        IsochoreWindow& window = openFromStart<IsochoreWindow>("SubIsochoren");
        type(window, "dataEntryX", QString::fromLatin1(inclusion[0]));
        type(window, "dataEntryV", QString::fromLatin1(inclusion[1]));
        choose(window, "RadioButtonYesHom");
        const QString what = QStringLiteral("isochore: hom. cond., x %1, V %2, quartz from hom. cond.")
                                 .arg(QString::fromLatin1(inclusion[0]), QString::fromLatin1(inclusion[1]));
        const PressMs ms = pressMs(window, "homogenization");
        report(what, ms, shownText(window, {"ResultTh"}) + QStringLiteral(" K, ") + window.text("homog"));
        closeWindow(window);
    }
}

// Inclusions that homogenize into the liquid near room temperature and below, or hold one liquid
// from 0.01 °C, without quartz: their states judged from 0.01 to 80 °C.
void isochoreColdEnd()
{
    const char* const inclusions[][2] = {{"0.01", "18.04"},
                                         {"0.035", "18.0093"},
                                         {"0.035", "18.0173"},
                                         {"1e-6", "18.0177"},
                                         {"0.098995603409577304", "18.834649833279158"},
                                         {"0.090037444400000055", "18.205231091060643"},
                                         {"0.093205", "18.1835667"}};
    for (const auto& inclusion : inclusions) {
        IsochoreWindow& window = openFromStart<IsochoreWindow>("SubIsochoren");
        type(window, "dataEntryX", QString::fromLatin1(inclusion[0]));
        type(window, "dataEntryV", QString::fromLatin1(inclusion[1]));
        choose(window, "RadioButtonNo");
        const QString what = QStringLiteral("isochore: hom. cond., x %1, V %2, no quartz")
                                 .arg(QString::fromLatin1(inclusion[0]), QString::fromLatin1(inclusion[1]));
        const PressMs ms = pressMs(window, "homogenization");
        report(what, ms, shownText(window, {"ResultTh"}) + QStringLiteral(" K, ") + window.text("homog"));
        closeWindow(window);
    }
}

// Inclusions whose homogenization is a stretch below 1000 MPa, a dew point beside the end of its
// isopleth, liquid + vapour at 1200 °C, a Th beside the 365 °C jump of water's boiling pressure or
// beside the 600 °C join of the critical curve, or a first transition sought where the vapourus search
// of a bulk corrected from its SLV intersection finds no point: "hom. cond." and then "SLV
// intersection", in the correction named.
void isochoreEdges()
{
    struct Case {
        const char *x, *V, *correction;
    };
    const Case cases[] = {{"3.0852272837933498e-06", "14.529150089695577", "RadioButtonNo"},
                          {"0.001", "14.529161519607953", "RadioButtonNo"},
                          {"0.1", "38.319413980920714", "RadioButtonYesSLV"},
                          {"0.1", "38.319413980920714", "RadioButtonYesHom"},
                          {"2.2968540310225153e-08", "1702.45", "RadioButtonNo"},
                          {"1.1400063901929926e-06", "36.224090213357314", "RadioButtonNo"},
                          {"0.012722028635059902", "52.69972040331767", "RadioButtonNo"},
                          {"0.0031326494310602512", "71.559750428201824", "RadioButtonNo"},
                          {"2.8465049856377686e-05", "457.89610440993874", "RadioButtonYesSLV"},
                          {"1.8063962171316382e-05", "1657.26022115418", "RadioButtonYesSLV"},
                          {"0.00022774908233363721", "156.99427524393994", "RadioButtonYesSLV"},
                          {"3.1023142069258339e-05", "417.85234374659711", "RadioButtonYesSLV"}};
    for (const Case& c : cases) {
        IsochoreWindow& window = openFromStart<IsochoreWindow>("SubIsochoren");
        type(window, "dataEntryX", QString::fromLatin1(c.x));
        type(window, "dataEntryV", QString::fromLatin1(c.V));
        choose(window, c.correction);
        const QString what = QStringLiteral("isochore: x %1, V %2, %3")
                                 .arg(QString::fromLatin1(c.x), QString::fromLatin1(c.V), QString::fromLatin1(c.correction));
        const PressMs hom = pressMs(window, "homogenization");
        report(what + QStringLiteral(": hom. cond."), hom, window.text("homog"));
        const PressMs slv = pressMs(window, "SLV_Inter");
        report(what + QStringLiteral(": SLV intersection"), slv, window.text("warning"));
        closeWindow(window);
    }
}

// The limits of each mode of the liquid-vapour window.
void liquidVapour()
{
    struct Case {
        const char* mode;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"TPRadioButton", "573.15", "7"},
                          {"XTliqRadioButton", "600", "0.05"},
                          {"PXliqRadioButton", "10", "0.1"},
                          {"XTvapRadioButton", "900", "0.001"},
                          // The costliest limits of the sweeps: the temperatures of a vapour of
                          // almost no NaCl, the compositions at a pressure and the pressures of a
                          // liquid near pure NaCl.
                          {"XTvapRadioButton", "273.28", "1.0262267e-24"},
                          {"PXliqRadioButton", "18.4785", "0.99999369"},
                          {"PXliqRadioButton", "0.0005", "0.5"},
                          // The stretches without a liquid near the end of the critical curve: of
                          // the pressures at 2000 C and of the temperatures at 300 MPa.
                          {"TPRadioButton", "2273.15", "100"},
                          {"TPRadioButton", "1973.15", "300"}};
    for (const Case& c : cases) {
        LiquidVapourWindow& window = openFromStart<LiquidVapourWindow>("LiquidVapour");
        choose(window, c.mode);
        type(window, "dataEntry1", QString::fromLatin1(c.first));
        type(window, "dataEntry2", QString::fromLatin1(c.second));
        const QString what = QStringLiteral("liquid-vapour: Limits, %1 %2 %3")
                                 .arg(QString::fromLatin1(c.mode), QString::fromLatin1(c.first),
                                      QString::fromLatin1(c.second));
        limitsThenCalculation(window, what, "LimitCalculation", "limits");
    }
}

// The maximum temperature of a halite vapourus composition, the edge of the temperatures that list
// a pressure sought beside the model's maximum, and the calculation there (degrees Celsius).
void haliteVapourus()
{
    const char* const inputs[][2] = {{"785.14851", "1.87e-5"}, {"800.69999", "0.99999999"}, {"800.69966", "0.3"}};
    for (const auto& input : inputs) {
        VapourusWindow& window = openFromStart<VapourusWindow>("Vapourus");
        choose(window, "XTRadioButton");
        choose(window, "Celsius");
        type(window, "dataEntry1", QString::fromLatin1(input[0]));
        type(window, "dataEntry2", QString::fromLatin1(input[1]));
        const QString what = QStringLiteral("halite vapourus: Limits, x %1, T %2 \u00B0C")
                                 .arg(QString::fromLatin1(input[1]), QString::fromLatin1(input[0]));
        limitsThenCalculation(window, what, "PushButton1", "limit0");
    }
}

// A calculation of the molar volume window in each of its fields.
void molarVolume()
{
    const char* const inputs[][3] = {{"873.15", "20", "0.000001"},
                                     {"298.15", "0.1", "0.000001"},
                                     {"673.15", "20", "0.05"},
                                     {"573.15", "5", "0.3"},
                                     {"298.15", "0.1", "0.2"}};
    for (const auto& input : inputs) {
        VolumeWindow& window = openFromStart<VolumeWindow>("MolarVolume");
        type(window, "dataEntryT", QString::fromLatin1(input[0]));
        type(window, "dataEntryP", QString::fromLatin1(input[1]));
        type(window, "dataEntryX", QString::fromLatin1(input[2]));
        const QString what = QStringLiteral("molar volume: T %1 K, P %2 MPa, x %3")
                                 .arg(QString::fromLatin1(input[0]), QString::fromLatin1(input[1]),
                                      QString::fromLatin1(input[2]));
        const PressMs ms = pressMs(window, "calculate");
        report(what, ms, shownText(window, {"warning", "Stability"}));
        closeWindow(window);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Globals::setDefaults();
    App application(argc, argv);
    MakeDefaultView();
    microthermometry();
    isochore();
    isochoreColdEnd();
    isochoreEdges();
    liquidVapour();
    haliteVapourus();
    molarVolume();
    return 0;
}
