// The microthermometry calculation and limits table through the window: the checks and their
// messages, the results against the model called directly, and the rows of the limits table.
#include "tests/windows/microthermometry/th_tm_window_fixture.h"

#include "app/shell/start_window.h"
#include "kit/number_text.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/salinity/salinity.h"
#include "model/water/water.h"
#include "procedures/one_fluid_above_th.h"
#include "procedures/shown_digits.h"
#include "windows/microthermometry/th_tm_text.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

using namespace th_tm_testing;

// ---- Calculation ----

const QString kDissolutionOutOfRange = QStringLiteral("Error: dissolution temperature exceeds limits of model");
const QString kHomogenizationOutOfRange = QStringLiteral("Error: homogenization temperature exceeds limits of model");
const QString kHomogenizationNotAboveDissolution =
    QStringLiteral("Error: homogenization temperature must exceed dissolution temperature");
const QString kSelectHomogenization = QStringLiteral("Error: select a homogenization mode");
const QString kInvalidVolumeFraction =
    QStringLiteral("Error: put a valid number for the volume fraction (a number between 0 and 100)");
const QString kNoSolution = QStringLiteral("Error: no solution found");
const QString kNoCalculationHaliteSV = QStringLiteral("Error: no calculation for Halite-LV to SV");
const QString kBelowEutecticInKelvin = QStringLiteral("Tm below the eutectic (251.95 K): salinity extrapolated");

// The observation state recomputed here call by call, as the steps of the calculation give them:
// the liquid left by ice or hydrohalite at its bubble pressure at 293.15 K, or the SLV point at Tm.
struct State {
    double T, P, xL, VL, xV, VV, Vh;
};
State liquidVapourState(double w)  // w: mass percent NaCl of the liquid
{
    const double salt = w / 100.0 / 58.443;
    const double xL = salt / (salt + (1.0 - w / 100.0) / 18.015);
    const double Ps = SaturationP(kRoomTemperature);
    const double Pw = Equal_Fugacity_Ph(kRoomTemperature, 0.99 * Ps, 1.01 * Ps, 0)[0];
    const double P = LV_LiquidBranche(1, xL, kRoomTemperature, SLV_Pressure(kRoomTemperature), Pw, 1)[0];
    const double xV = LV_VapourBrancheX(kRoomTemperature, P);
    const double Tv = Temperature_Modified(kRoomTemperature, P, xL);
    double VL = Haar_Volume_Phase(Tv, P, 1);
    if (VL > 55.9669452297369) VL = Volume_Correction17(Tv, P);
    const double VV = Haar_Volume_Phase(Temperature_Modified(kRoomTemperature, P, xV), P, 0);
    return {kRoomTemperature, P, xL, VL, xV, VV, 0.0};
}
State haliteState(double Tm)
{
    const double P = SLV_Pressure(Tm), xL = SLV_Comp(1, Tm), xV = SLV_Comp(0, Tm);
    const double Tv = Temperature_Modified(Tm, P, xL);
    double VL = Haar_Volume_Phase(Tv, P, 1);
    if (VL > 55.9669452297369 && Tm < 573.15) VL = Volume_Correction17(Tv, P);
    if (Tm > 873.15 && P < 39.01474) VL = Volume_Correction18(Tm, P, xL);
    const double VV = Haar_Volume_Phase(Temperature_Modified(Tm, P, xV), P, 0);
    return {Tm, P, xL, VL, xV, VV, Volume_pureNaCl(1, Tm, P)};
}
// The bulk of liquid volume fraction phi and a second phase (x2, V2).
double bulkVolume(const State& s, double phi, double V2)
{
    return 1.0 / (phi / s.VL + (1.0 - phi) / V2);
}
double bulkComposition(const State& s, double phi, double x2, double V2)
{
    return bulkVolume(s, phi, V2) * (phi * s.xL / s.VL + (1.0 - phi) * x2 / V2);
}
// Whether a liquid of composition x and molar volume V lies on the halite liquidus at T below
// 600 MPa: the pressures where the liquidus composition at T is x, by bisection on a grid from the
// SLV pressure, and the liquid volume there (V to 1e-6, as the temperature's 8 digits allow).
bool liquidusLiquidAt(double T, double x, double V)
{
    const auto offset = [&](double P) { return Halite_Liquidus_CompLiq(T, P) - x; };
    const double Plo = SLV_Pressure(T);
    constexpr int kSteps = 200;
    for (int i = 0; i < kSteps; ++i) {
        double a = Plo + (600.0 - Plo) * i / kSteps, b = Plo + (600.0 - Plo) * (i + 1) / kSteps;
        if ((offset(a) > 0.0) == (offset(b) > 0.0)) continue;
        for (int k = 0; k < 60; ++k) ((offset(0.5 * (a + b)) > 0.0) == (offset(a) > 0.0) ? a : b) = 0.5 * (a + b);
        if (std::fabs(isochore_detail::isothermLiquidVolume(T, a, x) / V - 1.0) < 1e-6) return true;
    }
    return false;
}
// Where a bulk of composition x and molar volume V dissolves its halite, followed here along the
// liquidus isopleth of x from its SLV point to 600 MPa: at each pressure the temperature at which the
// liquidus composition is x (bisection; it rises with temperature), and the pressure at which that
// liquid has the volume V (bisection; the liquid shrinks as the pressure rises). Returns the
// temperature (K), or 0 where the bulk is denser than the liquid of the isopleth at 600 MPa.
double haliteDissolutionTemperature(double x, double V)
{
    const auto isoplethTemperature = [x](double P) {
        double a = 273.16, b = 1222.0;
        for (int k = 0; k < 60; ++k) (Halite_Liquidus_CompLiq(0.5 * (a + b), P) < x ? a : b) = 0.5 * (a + b);
        return 0.5 * (a + b);
    };
    const auto excess = [&](double P) {
        return isochore_detail::isothermLiquidVolume(isoplethTemperature(P), P, x) - V;
    };
    double lo = SLV_Pressure(SLV_TemperatureX(1, x)[0]), hi = 600.0;
    if (excess(hi) > 0.0) return 0.0;
    for (int k = 0; k < 60; ++k) (excess(0.5 * (lo + hi)) > 0.0 ? lo : hi) = 0.5 * (lo + hi);
    return isoplethTemperature(0.5 * (lo + hi));
}
QString hundredths(double T)
{
    return QString::number(T - 273.15, 'f', 2);
}

// Fills the inputs of a calculation: the buttons to click, in order, then the dissolution
// temperature and the second observation, typed into Thomo, or into VolFrac when that is the
// second parameter; null leaves a field as it is.
struct Entry {
    std::array<const char*, 3> clicks;  // up to three, the rest null
    const char* Tmelt;
    const char* second;
};

class ThTmCalculationTest : public ThTmWindowTest {
protected:
    // The text of a number as the window writes it, and the number a label shows.
    static QString number(double value) { return kit::formatNumber(value); }
    double number(const char* label) const { return WindowTest::number(label); }
    void enter(const Entry& entry)
    {
        for (const char* button : entry.clicks)
            if (button) choose(button);
        if (entry.Tmelt) type("Tmelt", entry.Tmelt);
        if (entry.second) type(isOn("RadioButtonVol") ? "VolFrac" : "Thomo", entry.second);
    }
    void calculate(const Entry& entry)
    {
        enter(entry);
        press("calculation");
    }
    // Marks the six results, to see which a run writes.
    void markResults()
    {
        for (const char* label : kOutputs)
            if (std::string(label) != "warning") window->setText(label, QStringLiteral("1"));
    }
    bool resultsMarked() const
    {
        for (const char* label : kOutputs)
            if (std::string(label) != "warning" && shown(label) != "1") return false;
        return true;
    }
};

// The message of each check, one row each; a run stopped by a message writes no result.
TEST_F(ThTmCalculationTest, ChecksItsInputsInOrder)
{
    // The liquid after ice melting at -21 °C and its bulks at liquid fractions 0.01 and 0.99.
    const State ice = liquidVapourState(Mass_Bodnar93(252.15));
    const double Tc01 = Critical_Temperature(2, bulkComposition(ice, 0.01, ice.xV, ice.VV))[0];
    const double Tc99 = Critical_Temperature(2, bulkComposition(ice, 0.99, ice.xV, ice.VV))[0];
    const QString aboveCritical = "Error: temperature must be lower than critical temperature: " + hundredths(Tc01) +
                                  " to " + hundredths(Tc99) + " \u02DAC";
    const QString belowCritical = "Error: temperature must be higher than critical temperature " + hundredths(Tc01) +
                                  " - " + hundredths(Tc99) + " \u02DAC";
    const QString tooDilute =
        "Error: composition of liquid phase is too low, critical composition at Th is x(NaCl) = " +
        number(Critical_Composition(1473.15)) + ". Reduce homogenization temperature";
    const QString tooConcentrated =
        "Error: composition of liquid phase is too high, critical composition at Th is x(NaCl) = " +
        number(Critical_Composition(900.0)) + ".Increase homogenization temperature";
    // The halite melting temperature at 600 MPa bounds a halite dissolution temperature.
    ASSERT_NEAR(TemperatureP_pureNaCl(1, 600.0), 1222.205987637, 1e-9);

    struct Case {
        const char* what;
        Entry entry;
        QString message;
    };
    const Case cases[] = {
        {"the empty dissolution temperature is no number", {{}, nullptr, nullptr}, kDissolutionOutOfRange},
        {"nor in degrees Celsius", {{"Celsius"}, nullptr, "200"}, kDissolutionOutOfRange},
        {"text that is not wholly a number", {{"Celsius"}, "abc", "250"}, kDissolutionOutOfRange},
        {"a decimal comma", {{"Celsius"}, "-1,5", "250"}, kDissolutionOutOfRange},
        {"a homogenization temperature that is no number", {{"Celsius"}, "-5", "2 50"}, kHomogenizationOutOfRange},
        {"0 \u00B0C ends ice melting", {{"Celsius"}, "0", "200"}, ""},
        {"0 \u00B0C ends hydrohalite melting", {{"Celsius", "RadioButtonSLV2"}, "0", "200"}, ""},
        {"0 \u00B0C lies below the hydrohalite peritectic",
         {{"Celsius", "RadioButtonSLV3"}, "0", "200"},
         kDissolutionOutOfRange},
        {"ice melts at most at 273.15 K", {{}, "273.20", "400"}, kDissolutionOutOfRange},
        {"hydrohalite up to its peritectic", {{"RadioButtonSLV2"}, "273.20", "400"}, ""},
        {"hydrohalite at its peritectic", {{"RadioButtonSLV2"}, "273.25", "400"}, ""},
        {"halite from the peritectic", {{"RadioButtonSLV3"}, "273.25", nullptr}, kHomogenizationOutOfRange},
        {"halite just below its melting at 600 MPa",
         {{"RadioButtonSLV3"}, "1222.2059", nullptr},
         kHomogenizationOutOfRange},
        {"halite just above its melting at 600 MPa",
         {{"RadioButtonSLV3"}, "1222.206", nullptr},
         kDissolutionOutOfRange},
        {"homogenization at the dissolution temperature",
         {{}, "252.15", "252.15"},
         kHomogenizationNotAboveDissolution},
        {"homogenization below halite dissolution",
         {{"Celsius", "RadioButtonSLV3"}, "300", "250"},
         kHomogenizationNotAboveDissolution},
        {"homogenization above 1473.15 K", {{}, "252.15", "1473.16"}, kHomogenizationOutOfRange},
        {"homogenization at 1473.15 K passes to the critical check",
         {{"RadioButtonSLV3"}, "473.15", "1473.15"},
         tooDilute},
        {"no homogenization mode outranks an invalid temperature",
         {{"RadioButtonSLV4", "RadioButtonSLV2"}, "252.15", ""},
         kSelectHomogenization},
        {"the volume fraction's dashes are no number", {{"RadioButtonVol"}, "252.15", "---"}, kInvalidVolumeFraction},
        {"a volume fraction of 100 %", {{"RadioButtonVol"}, "252.15", "100"}, kInvalidVolumeFraction},
        {"a volume fraction of 99.9 %", {{"RadioButtonVol"}, "252.15", "99.9"}, ""},
        {"into the liquid above the critical temperatures, in kelvin", {{}, "252.15", "1000"}, aboveCritical},
        {"into the vapour below the critical temperatures", {{"RadioButton2b"}, "252.15", "700"}, belowCritical},
        {"into the vapour from a liquid richer than the critical fluid",
         {{"RadioButtonSLV3", "RadioButton2b"}, "473.15", "900"},
         tooConcentrated},
        // Below the critical point of water the system has no critical composition to name.
        {"into the vapour below the critical point of water",
         {{"Celsius", "RadioButtonSLV3", "RadioButton2b"}, "0.1", "300"},
         "Error: composition of liquid phase is too high, no critical point at Th.Increase homogenization "
         "temperature"},
        {"halite beside vapour gets no calculation", {{"RadioButtonSLV5"}, "473.15", "573.15"}, kNoCalculationHaliteSV},
        {"nor from a volume fraction", {{"RadioButtonVol", "RadioButtonSLV5"}, "473.15", "50"}, kNoCalculationHaliteSV},
        // Ice melting at 200 K leaves no liquid on the liquid-vapour surface at 293.15 K.
        {"phases without molar volume", {{}, "200", "300"}, kNoSolution},
        {"phases without molar volume, from a volume fraction", {{"RadioButtonVol"}, "200", "50"}, kNoSolution},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ThTmWindow>();
        enter(c.entry);
        window->setText("warning", QStringLiteral("earlier message"));
        markResults();
        press("calculation");
        EXPECT_EQ(shown("warning"), c.message);
        EXPECT_EQ(resultsMarked(), !c.message.isEmpty());
    }
}

// The bulk of a typed volume fraction is the mixture of the observation state's liquid and vapour
// in that fraction; it has no homogenization pressure.
TEST_F(ThTmCalculationTest, MixesTheObservedPhasesByTheTypedVolumeFraction)
{
    calculate({{"RadioButtonVol"}, "252.15", "40"});
    const State ice = liquidVapourState(Mass_Bodnar93(252.15));
    const double x = bulkComposition(ice, 0.4, ice.xV, ice.VV), V = bulkVolume(ice, 0.4, ice.VV);
    const double M = 58.443 * x + 18.015 * (1.0 - x);
    EXPECT_EQ(shown("warning"), "");
    EXPECT_EQ(shown("ResultX"), number(x));
    EXPECT_EQ(shown("ResultV"), number(V));
    EXPECT_EQ(shown("ResultF"), "40");
    EXPECT_EQ(shown("ResultP"), "---");
    EXPECT_EQ(shown("ResultD"), number(M / V));
    EXPECT_EQ(shown("ResultW"), number(100.0 * x * 58.443 / M));
    // Bodnar (1993): ice melting at -21 °C leaves 23.05 % NaCl; the vapour adds next to no salt.
    EXPECT_NEAR(shown("ResultW").toDouble(), 23.05, 0.005);

    // Halite and liquid after halite dissolution.
    window = std::make_unique<ThTmWindow>();
    calculate({{"RadioButtonVol", "RadioButtonSLV4"}, "473.15", "90"});
    const State halite = haliteState(473.15);
    EXPECT_EQ(shown("ResultX"), number(bulkComposition(halite, 0.9, 1.0, halite.Vh)));
    EXPECT_EQ(shown("ResultV"), number(bulkVolume(halite, 0.9, halite.Vh)));
}

// Pure water, the liquid left by ice melting at 0 °C, homogenizing into the liquid at 500 K
// (226.85 °C): the saturated liquid of water. IAPWS-95 (Wagner and Pruss 2002): 831.31 kg/m3 and
// 2.6392 MPa; the equation of state of Haar, Gallagher and Kell (1984) lies within 0.1 % of both.
TEST_F(ThTmCalculationTest, PureWaterHomogenizesOnTheSaturationCurveOfWater)
{
    calculate({{"Celsius"}, "0", "226.85"});
    EXPECT_EQ(shown("warning"), "");
    EXPECT_EQ(shown("ResultX"), "0");
    EXPECT_EQ(shown("ResultW"), "0");
    EXPECT_NEAR(shown("ResultD").toDouble(), 0.83131, 0.83131e-3);
    EXPECT_NEAR(shown("ResultP").toDouble(), 2.6392, 2.6392e-3);
    EXPECT_NEAR(18.015 / shown("ResultV").toDouble(), 0.83131, 0.83131e-3);
}

// The results of a homogenization temperature are those of the microthermometry search with its
// verdict, run on the observation state with the dissolution temperature as its reference and with
// the quartz volume at the observation state; fed back, the bulk homogenizes at the typed temperature
// to its shown digits.
TEST_F(ThTmCalculationTest, ShowsTheBulkThatHomogenizesAtTheTypedTemperature)
{
    struct Case {
        const char* what;
        Entry entry;
        int mode;
        double Tm, Th;
    };
    const Case cases[] = {
        {"ice, into the liquid", {{}, "252.15", "573.15"}, ThTmMode::Bubble, 252.15, 573.15},
        {"ice, in quartz", {{"RadioButtonQtzYes"}, "252.15", "573.15"}, ThTmMode::Bubble, 252.15, 573.15},
        {"hydrohalite, in quartz",
         {{"RadioButtonSLV2", "RadioButtonQtzYes"}, "253.15", "473.15"},
         ThTmMode::Bubble,
         253.15,
         473.15},
        {"hydrohalite, into the vapour",
         {{"RadioButtonSLV2", "RadioButton2b"}, "230.15", "1473.15"},
         ThTmMode::Dew,
         230.15,
         1473.15},
        {"halite beside liquid and vapour, in quartz",
         {{"RadioButtonSLV3", "RadioButtonQtzYes"}, "473.15", "673.15"},
         ThTmMode::Bubble,
         473.15,
         673.15},
        {"halite beside liquid, in quartz",
         {{"RadioButtonSLV4", "RadioButtonQtzYes"}, "473.15", "573.15"},
         ThTmMode::Liquidus,
         473.15,
         573.15},
        {"halite beside liquid, typed in \u00B0C",
         {{"Celsius", "RadioButtonSLV4"}, "200", "300"},
         ThTmMode::Liquidus,
         200.0 + 273.15,
         300.0 + 273.15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ThTmWindow>();
        calculate(c.entry);
        const State s = isOn("RadioButtonSLV1")   ? liquidVapourState(Mass_Bodnar93(c.Tm))
                        : isOn("RadioButtonSLV2") ? liquidVapourState(Mass_Quellmar2012(2, c.Tm, 1.0))
                                                  : haliteState(c.Tm);
        const bool liquidus = c.mode == ThTmMode::Liquidus;
        const double x2 = liquidus ? 1.0 : s.xV, V2 = liquidus ? s.Vh : s.VV;
        const double Vq = isOn("RadioButtonQtzYes") ? QuartzVolume(s.T, s.P)[0] : 0.0;
        const ThTmSolution solution = ThTm_Search(c.mode, c.Th, c.Tm, s.VL, s.xL, V2, x2, Vq, kShownDigits).solution;
        const double x = solution[0], V = solution[1];
        const double M = 58.443 * x + 18.015 * (1.0 - x);
        const bool melted = isOn("RadioButtonSLV1") || isOn("RadioButtonSLV2");
        EXPECT_EQ(shown("warning"), melted && c.Tm < kEutecticTemperature ? kBelowEutecticInKelvin : "");
        EXPECT_EQ(shown("ResultX"), number(x));
        EXPECT_EQ(shown("ResultV"), number(V));
        EXPECT_EQ(shown("ResultF"), number(100.0 * solution[2]));
        EXPECT_EQ(shown("ResultP"), number(solution[3]));
        EXPECT_EQ(shown("ResultD"), number(M / V));
        EXPECT_EQ(shown("ResultW"), number(100.0 * x * 58.443 / M));
        EXPECT_NEAR(ThTm_Homogenization(c.mode, x, V, Vq, kShownDigits)[0], c.Th,
                    ThTm_ShownTemperatureResolution(c.Th, kShownDigits));
    }
}

// A search that ends without a bulk of the mode's path shows no numbers; halite beside liquid
// above 600 MPa shows " ---" as its composition and leaves the other results as they were.
TEST_F(ThTmCalculationTest, ShowsNoBulkWhereTheSearchFindsNone)
{
    struct Case {
        const char* what;
        Entry entry;
        QString message;
        std::vector<std::pair<const char*, const char*>> results;
    };
    const std::vector<std::pair<const char*, const char*>> none = {{"ResultX", "---"}, {"ResultV", "---"},
                                                                   {"ResultF", "---"}, {"ResultP", "---"},
                                                                   {"ResultD", ""},    {"ResultW", ""}};
    // Above 600 MPa the composition shows "---" and the other results keep what they showed ("1").
    const QString kAbove600MPa = QStringLiteral("Error: pressure exceeds 600 MPa");
    const std::vector<std::pair<const char*, const char*>> keptAbove600MPa = {
        {"ResultX", " ---"}, {"ResultV", "1"}, {"ResultF", "1"}, {"ResultP", "1"}, {"ResultD", "1"}, {"ResultW", "1"}};
    const Case cases[] = {
        // The search leaves a composition above 1 and a negative fraction.
        {"halite beside liquid above its liquidus range", {{"RadioButtonSLV4"}, "573.15", "1400"}, kNoSolution, none},
        // Pure water has no dew point: no fraction of it homogenizes into the vapour.
        {"pure water into the vapour", {{"Celsius", "RadioButton2b"}, "0", "500"}, kNoSolution, none},
        // In quartz the bulk on its boundary at Th meets it where its second phase comes back on
        // heating, or homogenized first below Th; the message says which.
        {"dew point in quartz where the liquid comes back at Th",
         {{"Celsius", "RadioButton2b", "RadioButtonQtzYes"}, "-2", "590"},
         kNoSolution + QStringLiteral(": the bulk on its boundary at Th regains its second phase there on heating"),
         none},
        {"bubble point in quartz first reached below Th",
         {{"Celsius", "RadioButtonSLV3", "RadioButtonQtzYes"}, "300", "595"},
         kNoSolution + QStringLiteral(": the bulk on its boundary at Th homogenizes first at 584.51617 \u00B0C, "
                                      "and its second phase comes back before Th"),
         none},
        {"halite beside liquid above 600 MPa",
         {{"RadioButtonSLV4"}, "473.15", "910.65"},
         kAbove600MPa, keptAbove600MPa},
        // In quartz the searches end on bulks whose liquid at their homogenization point is 3 % and
        // 6.5 % larger than the corrected volume; from the SLV pressure to 600 MPa the liquidus
        // liquid at Th stays larger than every bulk of that composition: the pressure lies above.
        {"halite beside liquid in quartz, denser than the liquidus liquid at 600 MPa",
         {{"Celsius", "RadioButtonSLV4", "RadioButtonQtzYes"}, "531.43", "722.26"},
         kAbove600MPa, keptAbove600MPa},
        {"halite beside liquid in quartz, denser still",
         {{"Celsius", "RadioButtonSLV4", "RadioButtonQtzYes"}, "411.9", "685.52"},
         kAbove600MPa, keptAbove600MPa},
        // The search ends at 600 MPa on a bulk whose own halite dissolves at 600 MPa about 138 K
        // below the typed temperature: halite dissolving at Th would need a higher pressure.
        {"halite beside liquid whose search ends at 600 MPa below Th",
         {{"RadioButtonSLV4"}, "873.15", "1235.15"},
         kAbove600MPa, keptAbove600MPa},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ThTmWindow>();
        enter(c.entry);
        markResults();
        press("calculation");
        EXPECT_EQ(shown("warning"), c.message);
        for (const auto& [label, text] : c.results) EXPECT_EQ(shown(label), text) << label;
    }
}

// Into the liquid below room temperature after ice melting the bulk is the liquid of the melt's
// salinity at its bubble point at Th, one liquid at 20 degrees C (liquid fraction 100 %), where it
// first turns one fluid on heating at Th; elsewhere the message says where it first turns one fluid,
// in the unit chosen, or that it is one liquid at and below Th.
TEST_F(ThTmCalculationTest, BelowRoomTemperatureTheLiquidAtItsBubblePoint)
{
    window = std::make_unique<ThTmWindow>();
    enter({{"Celsius"}, "-2", "6"});
    press("calculation");
    EXPECT_EQ(shown("warning"), QString());
    EXPECT_EQ(shown("ResultF"), QStringLiteral("100"));
    EXPECT_NEAR(kit::readNumber(shown("ResultX")), 0.010693, 1e-6);

    const struct {
        const char* what;
        Entry entry;
        const char* said;
        double first;  // where it first turns one fluid, in the unit chosen
        const char* unit;
    } cases[] = {
        {"Th 12 degrees C, first one fluid lower down", {{"Celsius"}, "-2", "12"},
         ": the liquid of this salinity at its bubble point at Th first turns one fluid on heating at ", 6.117715,
         " \u00B0C"},
        {"Th 276.15 K, one liquid up to Th", {{}, "271.15", "276.15"},
         ": the liquid of this salinity at its bubble point at Th is one liquid at and below Th, and first turns one "
         "fluid on heating at ",
         278.864274, " K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ThTmWindow>();
        enter(c.entry);
        press("calculation");
        const QString warning = shown("warning"), said = kNoSolution + QString::fromUtf8(c.said);
        const QString unit = QString::fromUtf8(c.unit);
        ASSERT_TRUE(warning.startsWith(said) && warning.endsWith(unit)) << warning.toStdString();
        EXPECT_NEAR(kit::readNumber(warning.mid(said.size(), warning.size() - said.size() - unit.size())), c.first,
                    1e-5);
        EXPECT_EQ(shown("ResultX"), QStringLiteral("---"));
    }
}

// Inclusions whose liquid fraction lies outside the bracket of the liquid-fraction search: where the
// halite liquidus composition at Th has a maximum in pressure (the first four), where the bubble
// point lies beyond the critical reference volume or beyond the volume at 1473.15 K, on the low-pressure dew branch of a vapour-rich
// inclusion, on the halite liquidus above the triple point of NaCl, and at the fold of the liquidus
// itself. Each value is an independent solution along the phase boundary at Th (pressure by
// pressure), to the digits given; the bulk fed back homogenizes at Th (the window's own check).
TEST_F(ThTmCalculationTest, FindsTheInclusionOutsideTheSearchBracket)
{
    struct Case {
        const char* what;
        Entry entry;
        double x, dx, V, dV, liquidPercent, dLiquid, P, dP;  // d: half a unit of the last digit; 0: unchecked
    };
    const Case cases[] = {
        {"halite, Tm 300, Th 350 \u00B0C",
         {{"Celsius", "RadioButtonSLV4"}, "300", "350"},
         0.182753, 5e-7, 22.4043, 5e-5, 96.2306, 5e-5, 75.41, 5e-3},
        {"halite, Tm 200, Th 325 \u00B0C, in kelvin",
         {{"RadioButtonSLV4"}, "473.15", "598.15"},
         0.1704510, 5e-8, 20.80556, 5e-6, 93.1779, 5e-5, 242.70, 5e-3},
        {"halite, Tm 300, Th 380 \u00B0C", {{"Celsius", "RadioButtonSLV4"}, "300", "380"}, 0.20132, 5e-6, 0, 0, 0, 0, 117.34, 5e-3},
        {"halite, Tm 250, Th 330 \u00B0C", {{"Celsius", "RadioButtonSLV4"}, "250", "330"}, 0.172467, 5e-7, 0, 0, 0, 0, 132.96, 5e-3},
        {"halite, Tm 350, Th 400 \u00B0C", {{"Celsius", "RadioButtonSLV4"}, "350", "400"}, 0.215538, 5e-7, 0, 0, 0, 0, 68.58, 5e-3},
        // Beside the largest liquidus composition at Th (the fold of the liquidus) the halite of the
        // bulk shown dissolves at Th where its isochore crosses the isopleth of its composition.
        {"halite beside the fold of the liquidus, Tm 350, Th 395 \u00B0C",
         {{"Celsius", "RadioButtonSLV4"}, "350", "395"},
         0.21182989, 5e-9, 23.441328, 5e-7, 0, 0, 62.860132, 5e-7},
        {"halite beside liquid and vapour, Tm 700, Th 1000 \u00B0C",
         {{"Celsius", "RadioButtonSLV3"}, "700", "1000"},
         0.6785792, 5e-8, 36.97767, 5e-6, 84.8922, 5e-5, 64.93, 5e-3},
        // Its bubble point lies above the liquid volume of the bubble point at 1473.15 K, on the
        // rising limb of the bubble-point curve.
        {"halite beside liquid and vapour, Tm 600, Th 1100 \u00B0C",
         {{"Celsius", "RadioButtonSLV3"}, "600", "1100"},
         0.4500983, 5e-8, 33.89722, 5e-6, 80.96891, 5e-5, 176.84, 5e-3},
        {"ice, Tm -15, into the vapour at 1100 \u00B0C",
         {{"Celsius", "RadioButton2b"}, "-15", "1100"},
         0.0617892, 5e-8, 90447.7, 0.5, 0.01884, 5e-6, 0.1038, 5e-5},
        {"halite above the triple point of NaCl, Tm 750, Th 825 \u00B0C",
         {{"Celsius", "RadioButtonSLV4"}, "750", "825"},
         0.8624160, 5e-8, 33.69482, 5e-6, 84.93909, 5e-5, 342.00, 5e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ThTmWindow>();
        calculate(c.entry);
        EXPECT_EQ(shown("warning"), "");
        EXPECT_NEAR(shown("ResultX").toDouble(), c.x, c.dx);
        if (c.dV > 0.0) {
            EXPECT_NEAR(shown("ResultV").toDouble(), c.V, c.dV);
        }
        if (c.dLiquid > 0.0) {
            EXPECT_NEAR(shown("ResultF").toDouble(), c.liquidPercent, c.dLiquid);
        }
        EXPECT_NEAR(shown("ResultP").toDouble(), c.P, c.dP);
    }

    // A result that the bracketed search of the liquid fraction gives, closed to the typed Th. The
    // isopleth of the bulk runs so steeply in pressure here that the half unit of Th's last digit
    // within which the bulk is closed moves Ph by some units of its last digit: the maths library's
    // baseline routines give 35.569251.
    window = std::make_unique<ThTmWindow>();
    calculate({{"Celsius", "RadioButtonSLV4"}, "300", "320"});
    EXPECT_EQ(shown("ResultX"), "0.16671579");
    EXPECT_NEAR(shown("ResultP").toDouble(), 35.569256, 1e-5);
}

// Halite that dissolves above the triple point of NaCl (1073.85 K, 800.7 \u00B0C) has no SLV point:
// the window says so, in the unit chosen, before any search; at the triple point itself it calculates.
TEST_F(ThTmCalculationTest, SaysThatHaliteDissolvingAboveTheTriplePointOfNaClHasNoSlvPoint)
{
    const QString inKelvin = QStringLiteral("Error: halite dissolution above 1073.85 K has no SLV point");
    const QString inCelsius = QStringLiteral("Error: halite dissolution above 800.7 \u00B0C has no SLV point");
    struct Case {
        const char* what;
        Entry entry;
        QString message;
    };
    const Case cases[] = {
        {"halite beside liquid", {{"RadioButtonSLV4"}, "1073.86", "1100"}, inKelvin},
        {"halite beside liquid and vapour, in \u00B0C", {{"Celsius", "RadioButtonSLV3"}, "800.71", "900"}, inCelsius},
        {"halite beside vapour", {{"RadioButtonSLV5"}, "1200", "1300"}, inKelvin},
        {"from a volume fraction", {{"RadioButtonVol", "RadioButtonSLV4"}, "1100", "50"}, inKelvin},
        {"at the triple point", {{"RadioButtonVol", "RadioButtonSLV4"}, "1073.85", "50"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ThTmWindow>();
        enter(c.entry);
        markResults();
        press("calculation");
        EXPECT_EQ(shown("warning"), c.message);
        EXPECT_EQ(resultsMarked(), !c.message.isEmpty());
    }
}

TEST(ThTmMessages, ShowDashesForACriticalTemperatureNotFound)
{
    ThTm::Outcome outcome;
    outcome.message = ThTm::Message::AboveCriticalTemperature;
    outcome.Tc01 = 0.0;
    outcome.Tc99 = 899.105;
    EXPECT_EQ(ThTm::messageText(outcome, false),
              "Error: temperature must be lower than critical temperature: --- to 625.96 \u02DAC");
    outcome.message = ThTm::Message::BelowCriticalTemperature;
    outcome.Tc01 = 898.7231;
    outcome.Tc99 = 0.0;
    EXPECT_EQ(ThTm::messageText(outcome, false),
              "Error: temperature must be higher than critical temperature 625.57 - --- \u02DAC");
}

TEST_F(ThTmCalculationTest, ReturnPressesCalculate)
{
    type("Tmelt", "252.15");
    QTest::keyClick(&window->control<QLineEdit>("Tmelt"), Qt::Key_Return);
    EXPECT_EQ(shown("warning"), kHomogenizationOutOfRange);
    EXPECT_EQ(table().rowCount(), 0);
}

// ---- Limits table ----

TEST_F(ThTmCalculationTest, ListsNinetyNineLiquidFractionsOncePerPress)
{
    type("Tmelt", "252.15");
    for (int pressed = 1; pressed <= 2; ++pressed) {
        SCOPED_TRACE(pressed);
        press("Limitation");
        ASSERT_EQ(table().rowCount(), 99);
        EXPECT_EQ(table().cell(0, 0), "0.99");
        EXPECT_EQ(table().cell(49, 0), "0.5");
        EXPECT_EQ(table().cell(98, 0), "0.01");
    }
    choose("RadioButtonSLV5");
    table().addRow({"0.5", "0.1", "400"});
    press("Limitation");
    EXPECT_EQ(table().rowCount(), 0);
}

// The table takes the dissolution temperature that the calculation takes: where the calculation
// refuses it, the table shows the calculation's message and no rows, and no result changes. The
// checks of the homogenization temperature, the volume fraction and the homogenization mode do not
// apply: the table gives the limits of the homogenization temperature, and a press keeps the message
// shown.
TEST_F(ThTmCalculationTest, LimitsTakeOnlyADissolutionTemperatureThatTheCalculationTakes)
{
    const QString noSlvPoint = QStringLiteral("Error: halite dissolution above 1073.85 K has no SLV point");
    struct Case {
        const char* what;
        Entry entry;
        QString message;  // empty: 99 rows
    };
    const Case cases[] = {
        {"ice, no dissolution temperature", {{"Celsius"}, "", "300"}, kDissolutionOutOfRange},
        {"ice, not a number", {{"Celsius"}, "nan", "300"}, kDissolutionOutOfRange},
        {"ice at 2000 \u00B0C", {{"Celsius"}, "2000", "300"}, kDissolutionOutOfRange},
        {"ice at 1e6 K", {{}, "1e6", "600"}, kDissolutionOutOfRange},
        {"hydrohalite, letters", {{"RadioButtonSLV2"}, "abc", "600"}, kDissolutionOutOfRange},
        {"halite beside liquid below the peritectic", {{"Celsius", "RadioButtonSLV4"}, "-10", "100"},
         kDissolutionOutOfRange},
        {"halite beside vapour below the peritectic", {{"Celsius", "RadioButtonSLV5"}, "-10", "100"},
         kDissolutionOutOfRange},
        {"halite above the triple point of NaCl", {{"RadioButtonSLV3"}, "1100", "1200"}, noSlvPoint},
        // Far below the eutectic the melting equations give a salinity that no liquid has: the
        // observation state has no liquid at 293.15 K, and no row a bulk.
        {"ice at 200 K", {{}, "200", "300"}, kNoSolution},
        {"ice at 0.1 K", {{}, "0.1", "300"}, kNoSolution},
        {"hydrohalite at 0.1 K, into the vapour", {{"RadioButtonSLV2", "RadioButton2b"}, "0.1", "300"}, kNoSolution},
        {"ice without a homogenization temperature", {{"Celsius"}, "-5", ""}, ""},
        {"ice, homogenization above the critical temperatures", {{}, "252.15", "1000"}, ""},
        {"hydrohalite without a homogenization mode",
         {{"RadioButtonVol", "RadioButtonHom", "RadioButtonSLV2"}, "253.15", "400"},
         ""},
        {"halite beside liquid, the volume fraction's dashes",
         {{"RadioButtonVol", "RadioButtonSLV4"}, "573.15", "---"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ThTmWindow>();
        enter(c.entry);
        window->setText("warning", QStringLiteral("earlier message"));
        markResults();
        table().addRow({"0.5", "0.1", "400"});
        press("Limitation");
        EXPECT_EQ(shown("warning"), c.message.isEmpty() ? QStringLiteral("earlier message") : c.message);
        EXPECT_EQ(table().rowCount(), c.message.isEmpty() ? 99 : 0);
        EXPECT_TRUE(resultsMarked());
        if (c.message.isEmpty()) continue;
        press("calculation");
        EXPECT_EQ(shown("warning"), c.message);
    }
}

// Each kind of cell: critical temperatures in °C, "liquid*" above 1200 °C, "> 1200" where the
// bulk has no critical temperature, halite dissolution temperatures and "> 600 MPa", and dashes
// without a bulk.
TEST_F(ThTmCalculationTest, BoundsTheHomogenizationTemperatureOfEachLiquidFraction)
{
    struct Case {
        const char* what;
        Entry entry;
        int row;  // 0: fraction 0.99
        double phi;
        const char* limit;  // null: the temperature computed here
    };
    const Case cases[] = {
        {"ice: critical temperature", {{}, "252.15", nullptr}, 0, 0.99, nullptr},
        {"ice typed in \u00B0C", {{"Celsius"}, "-21", nullptr}, 98, 0.01, nullptr},
        {"hydrohalite: critical temperature", {{"RadioButtonSLV2"}, "253.15", nullptr}, 49, 0.5, nullptr},
        {"halite beside liquid and vapour: above 1200 \u00B0C",
         {{"RadioButtonSLV3"}, "573.15", nullptr},
         0,
         0.99,
         "liquid*"},
        {"halite beside liquid and vapour: critical temperature",
         {{"RadioButtonSLV3"}, "573.15", nullptr},
         98,
         0.01,
         nullptr},
        {"halite beside liquid and vapour: beyond the critical curve",
         {{"RadioButtonSLV3"}, "873.15", nullptr},
         0,
         0.99,
         "> 1200"},
        // The liquid-rich bulk dissolves its halite at 314.48 °C and 28.1 MPa, above the liquidus
        // temperature of its composition at 600 MPa (308.99 °C).
        {"halite beside liquid: a liquid-rich bulk dissolves its halite",
         {{"RadioButtonSLV4"}, "573.15", nullptr},
         0,
         0.99,
         nullptr},
        {"halite beside liquid: a bulk in the band of liquidus minima",
         {{"RadioButtonSLV4"}, "473.15", nullptr},
         9,
         0.9,
         "367.67171"},
        {"halite beside liquid: a halite-rich bulk keeps halite up to 600 MPa",
         {{"RadioButtonSLV4"}, "573.15", nullptr},
         98,
         0.01,
         "> 600 MPa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<ThTmWindow>();
        enter(c.entry);
        press("Limitation");
        ASSERT_EQ(table().rowCount(), 99);
        const double shownTm = kit::readNumber(shown("Tmelt"));
        const double Tm = isOn("Celsius") ? decimalKelvin(shownTm) : shownTm;
        const bool halite = !isOn("RadioButtonSLV1") && !isOn("RadioButtonSLV2");
        const bool liquidus = isOn("RadioButtonSLV4");
        const State s =
            halite ? haliteState(Tm)
                   : liquidVapourState(isOn("RadioButtonSLV1") ? Mass_Bodnar93(Tm) : Mass_Quellmar2012(2, Tm, 1.0));
        const double x = liquidus ? bulkComposition(s, c.phi, 1.0, s.Vh) : bulkComposition(s, c.phi, s.xV, s.VV);
        EXPECT_NEAR(table().cell(c.row, 1).toDouble(), x, 1e-7 * x);  // 8 digits; phi by running subtraction
        if (c.limit) {
            EXPECT_EQ(table().cell(c.row, 2), c.limit);
        }
        const double shownT = decimalKelvin(table().cell(c.row, 2).toDouble());
        if (liquidus && c.limit && std::string(c.limit) == "> 600 MPa") {
            EXPECT_EQ(haliteDissolutionTemperature(x, bulkVolume(s, c.phi, s.Vh)), 0.0);
        } else if (liquidus) {
            // The liquid of the bulk's composition on the liquidus at that temperature has the bulk's
            // volume at a pressure below 600 MPa.
            EXPECT_TRUE(liquidusLiquidAt(shownT, x, bulkVolume(s, c.phi, s.Vh)));
        } else if (!c.limit) {
            EXPECT_NEAR(shownT, Critical_Temperature(2, x)[0], 1e-4);
        }
    }
}

// After halite dissolution beside liquid every row shows one quantity: the temperature at which its
// bulk dissolves its halite, where that happens at 600 MPa or below, and otherwise "> 600 MPa", the
// bulk being denser than the liquid of its composition at 600 MPa. The liquid-rich rows come first;
// at 300 °C the bulks dissolve their halite at 314.48096 °C (0.99) to 504.20611 °C (0.81), and from
// 0.8 on they keep it up to 600 MPa.
TEST_F(ThTmCalculationTest, HaliteRowsShowTheirBulksDissolutionOrThatItLiesAbove600MPa)
{
    struct Case {
        const char* Tm;                     // °C
        int temperatures;                   // rows, from the first, that show a temperature
        std::array<const char*, 2> shown;   // the cells of fractions 0.99 and 0.9
    };
    const Case cases[] = {
        {"0.1", 6, {"63.80527", "> 600 MPa"}},
        {"200", 13, {"223.58887", "367.67171"}},
        {"300", 19, {"314.48096", "414.44332"}},
        {"600", 21, {"603.08236", "632.14839"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tm);
        window = std::make_unique<ThTmWindow>();
        enter({{"Celsius", "RadioButtonSLV4"}, c.Tm, nullptr});
        press("Limitation");
        ASSERT_EQ(table().rowCount(), 99);
        EXPECT_EQ(table().cell(0, 2), c.shown[0]);
        EXPECT_EQ(table().cell(9, 2), c.shown[1]);
        const State s = haliteState(decimalKelvin(kit::readNumber(shown("Tmelt"))));
        double phi = 1.0;
        for (int row = 0; row < 99; ++row) {
            phi -= 0.01;
            SCOPED_TRACE(row);
            const double x = bulkComposition(s, phi, 1.0, s.Vh);
            const double Th = haliteDissolutionTemperature(x, bulkVolume(s, phi, s.Vh));
            const QString cell = table().cell(row, 2);
            if (row < c.temperatures) {
                // Half a unit in the eighth digit, and the tolerance of the homogenization search
                // (6e-9 of Th, 5e-6 K at 600 °C).
                ASSERT_GT(Th, 0.0) << cell.toStdString();
                EXPECT_NEAR(kit::readNumber(cell), Th - 273.15, 1e-5);
            } else {
                EXPECT_EQ(cell, "> 600 MPa");
                EXPECT_EQ(Th, 0.0);
            }
        }
    }
}

// The bulks hold halite at the dissolution temperature, so no row shows a temperature at or below
// it: at 290.1 °C the bulk of fraction 0.03, whose liquidus temperature at 600 MPa is not found,
// has no homogenization point to show (the search ends at 96.126683 °C, where the liquid on the
// liquidus has x 0.11, not the bulk's 0.968); at the triple point of NaCl the liquid is NaCl itself.
TEST_F(ThTmCalculationTest, HaliteRowsShowNoTemperatureAtOrBelowTheDissolutionTemperature)
{
    for (const char* Tm : {"290.1", "800.7"}) {
        SCOPED_TRACE(Tm);
        window = std::make_unique<ThTmWindow>();
        enter({{"Celsius", "RadioButtonSLV4"}, Tm, nullptr});
        press("Limitation");
        ASSERT_EQ(table().rowCount(), 99);
        for (int row = 0; row < 99; ++row) {
            const QString cell = table().cell(row, 2);
            if (cell != "> 600 MPa" && cell != "---") {
                EXPECT_GT(kit::readNumber(cell), kit::readNumber(shown("Tmelt"))) << row;
            }
        }
    }
}

// A limit that the window prints, typed back as printed, stands for that limit: the critical
// temperature that bounds homogenization into the vapour (ice at -1 °C: 396.180112 °C, printed
// 396.18) or into the liquid (ice at -5 °C: 445.108549 °C, printed 445.11), and a row of the
// limits table after halite dissolution beside liquid, which gives the row's liquid fraction back.
TEST_F(ThTmCalculationTest, APrintedLimitTypedBackGivesThePointAtThatLimit)
{
    struct Case {
        const char* homogenization;
        const char* Tm;       // °C
        const char* refused;  // a temperature beyond the limit, whose message prints it
        int printedAt;        // 0: the first temperature of the message, 1: the second
    };
    const Case cases[] = {
        {"RadioButton2b", "-1", "300", 1},
        {"RadioButton2a", "-5", "500", 0},
    };
    const QRegularExpression printed(QStringLiteral("(\\d+\\.\\d\\d) (?:to|-) (\\d+\\.\\d\\d) \u02DAC$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tm);
        window = std::make_unique<ThTmWindow>();
        calculate({{"Celsius", c.homogenization}, c.Tm, c.refused});
        const QRegularExpressionMatch match = printed.match(shown("warning"));
        ASSERT_TRUE(match.hasMatch()) << shown("warning").toStdString();
        const QString limit = match.captured(1 + c.printedAt);
        calculate({{}, nullptr, limit.toLatin1().constData()});
        EXPECT_EQ(shown("warning"), "");
        EXPECT_NE(shown("ResultX"), "---");
        // The bulk homogenizes at the unrounded limit, within the search's tolerance.
        const ThTm::Outcome refused = [&] {
            ThTm::Observations o;
            o.homogenization = std::string(c.homogenization) == "RadioButton2b" ? ThTm::HomogenizationMode::LVToV
                                                                                : ThTm::HomogenizationMode::LVToL;
            o.Tm = decimalKelvin(std::atof(c.Tm));
            o.Th = decimalKelvin(std::atof(c.refused));
            return ThTm::calculate(o);
        }();
        const double Tc = c.printedAt == 1 ? refused.Tc99 : refused.Tc01;
        EXPECT_EQ(hundredths(Tc), limit);
        const int mode = c.printedAt == 1 ? ThTmMode::Dew : ThTmMode::Bubble;
        EXPECT_NEAR(ThTm_Homogenization(mode, number("ResultX"), number("ResultV"), 0.0, kShownDigits)[0], Tc, 1e-3);
    }

    // Halite beside liquid at 200 °C: rows whose bulk dissolves its halite below 600 MPa give their
    // fraction back; a bulk that keeps halite up to 600 MPa reaches that pressure at the liquidus
    // temperature of its composition there, which the calculation refuses for its pressure.
    window = std::make_unique<ThTmWindow>();
    enter({{"Celsius", "RadioButtonSLV4"}, "200", nullptr});
    press("Limitation");
    ASSERT_EQ(table().rowCount(), 99);
    for (int row : {0, 5, 9, 12}) {
        const QString fraction = table().cell(row, 0), Th = table().cell(row, 2);
        SCOPED_TRACE(Th.toStdString());
        calculate({{}, nullptr, Th.toLatin1().constData()});
        EXPECT_EQ(shown("warning"), "");
        EXPECT_NEAR(number("ResultF"), 100.0 * kit::readNumber(fraction), 1e-4);
    }
    ASSERT_EQ(table().cell(20, 2), "> 600 MPa");
    const double x = kit::readNumber(table().cell(20, 1));
    calculate({{}, nullptr, number(Halite_Liquidus_Temperature(600.0, x) - 273.15).toLatin1().constData()});
    EXPECT_EQ(shown("warning"), "Error: pressure exceeds 600 MPa");
}

// In a quartz host, an inclusion a little denser than the critical fluid of its composition at the
// observation state homogenizes into the vapour just above its critical temperature, where the host
// has expanded: from the printed critical temperature (ice at -1 °C, 396.18 °C) on, and for
// brines up to some 10 % NaCl near 400 to 500 °C. The vapour of the bulk's composition at (Th, Ph),
// at or below the critical pressure at Th, has the bulk's volume carried with the host to there.
TEST_F(ThTmCalculationTest, InQuartzABulkJustDenserThanItsCriticalFluidHomogenizesIntoTheVapour)
{
    using ThTm::DissolutionMode;
    struct Case {
        Entry entry;
        DissolutionMode mode;
        double Tm, Th;  // K; Th 0: the printed critical temperature, which the window takes as the limit
    };
    const Case cases[] = {
        {{{"Celsius", "RadioButton2b", "RadioButtonQtzYes"}, "-1", "396.18"}, DissolutionMode::IceLVToLV, -1.0 + 273.15, 0.0},
        {{{"Celsius", "RadioButton2b", "RadioButtonQtzYes"}, "-1", "396.19"}, DissolutionMode::IceLVToLV, -1.0 + 273.15, 396.19 + 273.15},
        {{{"Celsius", "RadioButton2b", "RadioButtonQtzYes"}, "-1", "397"}, DissolutionMode::IceLVToLV, -1.0 + 273.15, 397.0 + 273.15},
        {{{"Celsius", "RadioButton2b", "RadioButtonQtzYes"}, "-10.5", "530.1"}, DissolutionMode::IceLVToLV, -10.5 + 273.15, 530.1 + 273.15},
        {{{"RadioButtonSLV2", "RadioButton2b", "RadioButtonQtzYes"}, "263.15", "943.05"},
         DissolutionMode::HydrohaliteLVToLV, 263.15, 943.05},
        {{{"RadioButtonSLV3", "RadioButton2b", "RadioButtonQtzYes"}, "353.25", "1012.95"},
         DissolutionMode::HaliteLVToLV, 353.25, 1012.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.second);
        window = std::make_unique<ThTmWindow>();
        calculate(c.entry);
        ThTm::Observations o;
        o.dissolution = c.mode;
        o.homogenization = ThTm::HomogenizationMode::LVToV;
        o.Tm = c.Tm;
        o.Th = c.Th;
        if (c.Th == 0.0) {
            o.Th = 600.0;  // refused: its message prints the critical temperature
            o.Th = ThTm::calculate(o).Tc99;
            ASSERT_EQ(hundredths(o.Th), c.entry.second);
        }
        o.quartz = true;
        const ThTm::Outcome found = ThTm::calculate(o);
        ASSERT_TRUE(found.hasResults);
        EXPECT_EQ(shown("warning"), "");
        EXPECT_EQ(shown("ResultX"), number(found.x));
        EXPECT_EQ(shown("ResultP"), number(found.P));

        const ThTm::ObservationState observed = ThTm::observationState(c.mode, c.Tm);
        const double expansion = QuartzVolume(o.Th, found.P)[0] / QuartzVolume(observed.T, observed.P)[0];
        const double vapour = Haar_Volume_Phase(Temperature_Modified(o.Th, found.P, found.x), found.P, 0);
        EXPECT_NEAR(vapour / (expansion * found.V), 1.0, 1e-6);
        // Near the critical point within the pressure tolerance of the dew-point search.
        EXPECT_LE(found.P, Critical_Pressure(o.Th) * (1.0 + 1e-7));
    }
}

// Ice and hydrohalite that melt below the eutectic of H2O-NaCl give the salinity of their melting
// equations, extrapolated, with a note; at the eutectic itself no note.
TEST_F(ThTmCalculationTest, NotesADissolutionTemperatureBelowTheEutectic)
{
    struct Case {
        Entry entry;
        const char* note;
        const char* massPercent;  // Bodnar (1993) and Quellmar (2012) at Tm
    };
    const QString celsiusNote = QStringLiteral("Tm below the eutectic (-21.2 \u00B0C): salinity extrapolated");
    const Case cases[] = {
        {{{"Celsius"}, "-25", "150"}, "\u00B0C", "25.58"},
        {{{"Celsius", "RadioButtonSLV2"}, "-30", "150"}, "\u00B0C", "21.38"},
        {{{}, "248.15", "423.15"}, "K", "25.58"},
        {{{"Celsius"}, "-21.2", "150"}, nullptr, "23.18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.Tmelt);
        window = std::make_unique<ThTmWindow>();
        calculate(c.entry);
        if (!c.note)
            EXPECT_EQ(shown("warning"), "");
        else if (std::string(c.note) == "K")
            EXPECT_EQ(shown("warning"), QString(celsiusNote).replace("-21.2 \u00B0C", "251.95 K"));
        else
            EXPECT_EQ(shown("warning"), celsiusNote);
        EXPECT_EQ(QString::number(number("ResultW"), 'f', 2), c.massPercent);
    }
    // The eutectic that the note prints is the one the low-temperature window lists.
    EXPECT_EQ(kit::formatNumber(kEutecticTemperature - 273.15), "-21.2");
}

TEST(ThTmLimitCells, FollowTheCriticalAndLiquidusTemperatures)
{
    using ThTm::DissolutionMode;
    struct Case {
        DissolutionMode mode;
        ThTm::ThLimitRow row;
        const char* text;
    };
    const Case cases[] = {
        {DissolutionMode::IceLVToLV, {0.5, 0.1, 1473.15, true}, "1200"},
        {DissolutionMode::HaliteLVToLV, {0.5, 0.2, 1473.16, true}, "liquid*"},
        {DissolutionMode::HaliteLVToLV, {0.5, 0.5, 0.0, true}, "> 1200"},
        {DissolutionMode::IceLVToLV, {0.5, 0.1, std::nan(""), true}, ""},
        {DissolutionMode::HaliteLVToSL, {0.5, 0.9, 1200.0, true}, "926.85"},
        {DissolutionMode::HaliteLVToSL, {0.5, 0.9, 0.0, true}, "---"},  // the homogenization search failed
        {DissolutionMode::HaliteLVToSL, {0.5, 0.9, 0.0, true, true}, "> 600 MPa"},
        {DissolutionMode::IceLVToLV, {0.5, 0.0, 0.0, false}, "---"},    // no bulk
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ThTm::limitCellText(c.mode, c.row), c.text);
    }
}

// The limits table reads only the dissolution temperature and mode: no message, result, input or
// button changes.
TEST_F(ThTmCalculationTest, LimitsChangeNothingElse)
{
    calculate({{"RadioButtonSLV3"}, "473.15", "673.15"});
    const QString result = shown("ResultX");
    ASSERT_FALSE(result.isEmpty());
    press("Limitation");
    EXPECT_EQ(table().rowCount(), 99);
    EXPECT_EQ(shown("ResultX"), result);
    EXPECT_EQ(shown("warning"), "");
    EXPECT_EQ(shown("Thomo"), "673.15");
    EXPECT_EQ(shown("limits"), kHaliteLiquidVapourLimits);
    EXPECT_TRUE(isOn("RadioButtonSLV3"));
}

// The longest texts: eight-digit results (a ten-place mole fraction) and limits, the two messages on the critical composition,
// the explanation of halite beside liquid and vapour, and the relabelled units.
TEST_F(ThTmCalculationTest, FitsEveryTextInItsBox)
{
    const Entry entries[] = {
        {{"RadioButtonSLV3"}, "273.25", "1000"},
        {{"RadioButtonSLV3", "RadioButton2b"}, "473.15", "900"},
        {{"RadioButtonQtzYes"}, "252.15", "573.15"},
        {{"RadioButtonVol", "Celsius"}, "-21", "40"},
        {{"RadioButtonSLV4"}, "1100", "1200"},
        {{"Celsius", "RadioButtonSLV2"}, "-30", "150"},
        {{"RadioButtonSLV1"}, "248.15", "423.15"},
        {{"Celsius", "RadioButtonSLV3"}, "300", "250"},
        {{"Celsius", "RadioButtonSLV1", "RadioButton2b"}, "-1", "396.18"},  // x 0.0054172448
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.Tmelt);
        window = std::make_unique<ThTmWindow>();
        calculate(entry);
        press("Limitation");
        ASSERT_FALSE(shown("ResultX").isEmpty() && shown("warning").isEmpty());
        window_user::expectTextsFit(*window);
        const kit::ListBox& limits = table();
        for (int column = 0; column < limits.columnCount(); ++column)
            for (int row = 0; row < limits.rowCount(); ++row)
                EXPECT_LE(limits.fontMetrics().horizontalAdvance(limits.cell(row, column)) + 6,
                          limits.columnWidth(column))
                    << limits.cell(row, column).toStdString();
    }
}

// Every text that the warning label can show fits it, wrapped as the label wraps it in the window's
// font: each message alone, each note alone and the two notes together (Tm below the eutectic, and
// a bulk that homogenizes off Th, for each reason, or liquid + vapour again at a step of the model's
// boundaries just above Th), in both units and with the widest numbers their
// formatting gives: a critical composition of 0.00012345678, temperatures of -0.00012345678 and
// 1199.9999 degrees C (273.14988 and 1473.1499 K).
TEST_F(ThTmCalculationTest, FitsEveryMessageAndBothNotesInTheWarning)
{
    using ThTm::Message;
    const double temperatures[] = {kCelsiusZero - 1.2345678e-4, kCelsiusZero + 1199.9999};
    std::vector<QString> texts;
    for (const bool celsius : {true, false}) {
        for (const double T : temperatures) {
            // Every message, from the first to the last of its enumeration.
            for (int m = int(Message::DissolutionTemperatureOutOfRange); m <= int(Message::PressureAbove600MPa); ++m) {
                for (const ThTmFold fold : {ThTmFold::None, ThTmFold::SecondPhaseReturns, ThTmFold::HomogenizedBelow}) {
                    ThTm::Outcome outcome;
                    outcome.message = Message(m);
                    outcome.Tc01 = outcome.Tc99 = T;
                    outcome.xc = 1.2345678e-4;
                    outcome.fold = fold;
                    outcome.ThReached = T;
                    texts.push_back(ThTm::messageText(outcome, celsius));
                }
            }
            const QString eutectic = ThTm::belowEutecticText(celsius);
            texts.push_back(eutectic);
            for (const ThTmReach reach : {ThTmReach::AcrossBreak, ThTmReach::NoneNearer, ThTmReach::AtUpperLimit}) {
                ThTm::Outcome outcome;
                outcome.reach = reach;
                outcome.ThReached = T;
                const QString note = ThTm::reachText(outcome, celsius);
                texts.push_back(note);
                texts.push_back(eutectic + QLatin1Char('\n') + note);
            }
            // A bulk closed to Th just below the jump at 365 °C or the join at 600 °C that holds
            // liquid + vapour again above it.
            for (const char* step : {kTwoPhasesAgainAtSaturationBreakNote, kTwoPhasesAgainAtCriticalCurveJoinNote}) {
                const QString again = QString::fromUtf8(step);
                texts.push_back(again);
                texts.push_back(eutectic + QLatin1Char('\n') + again);
            }
        }
    }
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        window->setText("warning", text);
        window_user::expectTextsFit(*window);
    }
}

// ---- Opening ----

TEST(ThTmWindowOpening, OpensFromTheStartWindowWithHeadingsAndIsBuiltAfreshAfterAClose)
{
    Start start;
    window_user::choose(start, "Temperatures");
    window_user::press(start, "PushButton1");
    QPointer<ThTmWindow> opened = &kit::instance<ThTmWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(opened.data()));
    EXPECT_EQ(opened->text("Label3"), "cm\u00B3/mol");
    EXPECT_EQ(opened->text("Unit2"), "g/cm\u00B3");
    const QHeaderView& header = *opened->control<kit::ListBox>("Listbox1").horizontalHeader();
    const QStringList headings = {"Vol.Frac.Liq.", "x(NaCl)", "Temp. \u00B0C"};
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(header.model()->headerData(column, Qt::Horizontal).toString(), headings[column]);

    opened->setText("Tmelt", "252.15");
    opened->setText("Thomo", "573.15");
    window_user::press(*opened, "calculation");
    EXPECT_EQ(opened->text("warning"), "");
    EXPECT_FALSE(opened->text("ResultX").isEmpty());
    window_user::press(*opened, "Limitation");
    EXPECT_EQ(opened->control<kit::ListBox>("Listbox1").rowCount(), 99);

    window_user::closeWindow(*opened);
    EXPECT_TRUE(opened.isNull());
    window_user::press(start, "PushButton1");
    ThTmWindow& again = kit::instance<ThTmWindow>();
    EXPECT_EQ(again.text("Tmelt"), "");
    EXPECT_EQ(again.text("ResultX"), "");
    EXPECT_EQ(again.control<kit::ListBox>("Listbox1").rowCount(), 0);
    window_user::closeWindow(again);
}

}  // namespace

// Above 1000 °C a brine rich in salt holds liquid + vapour up to Th and no state of the model above
// it: the bulk is shown with a note that says so, and the note fits its label.
TEST_F(ThTmCalculationTest, SaysWhereNoOneFluidFollowsTh)
{
    calculate({{"Celsius", "RadioButtonSLV3", "RadioButton2a"}, "785.08", "1161.55"});
    EXPECT_EQ(shown("warning"), "No one fluid follows above Th in the model");
    EXPECT_EQ(shown("ResultX"), number(0.94070018219474705));
    window_user::expectTextsFit(*window);
    calculate({{"Celsius", "RadioButtonSLV3", "RadioButton2a"}, "785.08", "1110"});
    EXPECT_EQ(shown("warning"), "");
}
