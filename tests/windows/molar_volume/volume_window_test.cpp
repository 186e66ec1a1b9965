#include "windows/molar_volume/volume_window.h"

#include "model/h2o_nacl/phase_properties.h"
#include "tests/support/window_user.h"
#include "tests/windows/window_test.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// What a calculation writes: the message, the phase field, the bulk volume and the table cells.
const char* const kOutputs[] = {
    "warning", "Stability", "ResultVolFraca", "ResultVolFracb", "VolFrac_Solid", "Vbulk", "vextra", "ResultFraca",
    "ResultXa", "ResultWa", "ResultTVa", "ResultVa", "ResultDa", "ResultDriesa", "ResultTHa", "ResultHa",
    "ResultHspa", "ResultCpa", "ResultCpspa", "ResultFracb", "ResultXb", "ResultWb", "ResultTVb", "ResultVb",
    "ResultDb", "ResultDriesb", "ResultTHb", "ResultHb", "ResultHspb", "ResultCpb", "ResultCpspb", "Frac_Solid",
    "X_Solid", "W_Solid", "Vm_Solid", "Dens_Solid", "H_Solid", "speH_Solid", "Cp_Solid", "speCp_Solid"};
const char* const kCompositionCells[] = {"ResultXa", "ResultWa", "ResultXb", "ResultWb", "X_Solid", "W_Solid"};

// The cells of a fluid column below its composition, by quantity; the column's letter follows.
const char* const kFluidProperties[] = {"ResultTV", "ResultV",  "ResultD",  "ResultDries", "ResultTH",
                                        "ResultH",  "ResultHsp", "ResultCp", "ResultCpsp"};
const char* const kHaliteProperties[] = {"Vm_Solid", "Dens_Solid", "H_Solid", "speH_Solid", "Cp_Solid", "speCp_Solid"};

const QString kInvalidInput = QStringLiteral("Put a valid number for temperature, pressure and composition");

class VolumeWindowTest : public WindowTest<VolumeWindow> {
protected:
    // The number at the start of a label's text; a text with none reads as 0.
    double number(const char* name) { return kit::readLeadingNumber(shown(name)); }
    void calculate() { press("calculate"); }
    void calculateAt(const char* T, const char* P, const char* x)
    {
        type("dataEntryT", T);
        type("dataEntryP", P);
        type("dataEntryX", x);
        calculate();
    }
    void expectAllOutputsEmpty()
    {
        for (const char* name : kOutputs) {
            SCOPED_TRACE(name);
            EXPECT_EQ(shown(name), "");
        }
    }
};

TEST_F(VolumeWindowTest, CreatesItsControlsInInventoryOrder)
{
    EXPECT_EQ(window.controlTable().size(), 108u);
    // Tab follows the order of creation.
    const QStringList tabOrder = {"Clear", "Kelvin", "Celsius", "calculate", "dataEntryX", "dataEntryT", "dataEntryP"};
    EXPECT_EQ(window_user::tabOrder(window, tabOrder), tabOrder);
    const window_user::Place places[] = {
        {"Kelvin", {280, 322, 75, 20}},         {"Celsius", {280, 345, 75, 20}},
        {"SolidTop", {768, 15, 109, 20}},       {"Cp_Solid", {774, 445, 107, 20}},
        {"ParameterVfrac", {390, 50, 105, 20}}, {"Rectangle11", {375, 20, 1, 480}},
        {"Label3", {508, 105, 345, 15}},        {"dataEntryP", {135, 235, 120, 25}}};
    window_user::expectPlaces(window, places);
    EXPECT_EQ(window.windowTitle(), "Molar Volume");
    EXPECT_EQ(window.contentSize(), QSize(975, 520));
}

TEST_F(VolumeWindowTest, OpensEmptyInKelvin)
{
    for (const char* field : {"dataEntryX", "dataEntryP", "dataEntryT"}) EXPECT_EQ(control<QLineEdit>(field).text(), "");
    EXPECT_TRUE(control<QRadioButton>("Kelvin").isChecked());
    EXPECT_FALSE(control<QRadioButton>("Celsius").isChecked());
    EXPECT_EQ(control<QRadioButton>("Celsius").text(), " \u00B0Celsius");
    EXPECT_EQ(shown("StaticText8"), "Kelvin");
    EXPECT_EQ(shown("massNaCl"), "");
    EXPECT_EQ(shown("TV_Solid"), "---");
    EXPECT_EQ(shown("TH_Solid"), "---");
    EXPECT_EQ(shown("Unit6"), "cm3/mol");  // until the window is first activated
    expectAllOutputsEmpty();
}

TEST_F(VolumeWindowTest, WritesTheUnitsWithSuperscriptsAtActivation)
{
    ASSERT_TRUE(window_user::activate(window));
    EXPECT_EQ(shown("Unit7"), "cm\u00B3/mol");
    EXPECT_EQ(shown("Unit6"), "cm\u00B3/mol");
    EXPECT_EQ(shown("Unit5"), "g/cm\u00B3");
}

TEST_F(VolumeWindowTest, MovesTheFocusFromCompositionToTemperatureToPressureAndCalculatesOnReturn)
{
    ASSERT_TRUE(window_user::activate(window));
    control<QLineEdit>("dataEntryX").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &control<QLineEdit>("dataEntryT"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &control<QLineEdit>("dataEntryP"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(shown("warning"), kInvalidInput);
}

// The input range: T above 273.25 K (0.1 °C), 1.4387e-25 < x < 1, P > 0, all strict.
struct InputCase {
    const char *T, *P, *x;
    bool celsius, valid;
};
const InputCase kInputs[] = {
    {"873.15", "20", "0.000001", false, true},  {"", "20", "0.000001", false, false},
    {"abc", "20", "0.000001", false, false},     {"273.25", "20", "0.01", false, false},
    {"0.1", "20", "0.01", true, false},          {"0.11", "20", "0.01", true, true},
    {"-20", "20", "0.01", true, false},          {"873.15", "0", "0.01", false, false},
    {"873.15", "-1", "0.01", false, false},      {"873.15", "20", "1", false, false},
    {"873.15", "20", "0", false, false},         {"873.15", "20", "1.4387e-25", false, false},
    {"873.15", "20", "2e-25", false, true},      {"873.15", "20", "0.999", false, true},
    // Text that is not wholly a number, in each field.
    {"873,15", "20", "0.01", false, false},      {"873.15", "", "0.01", false, false},
    {"873.15", "2,5", "0.01", false, false},     {"873.15", "abc", "0.01", false, false},
    {"873.15", "20", "", false, false},          {"873.15", "20", "0,01", false, false},
    {"873.15", "20", "abc", false, false},       {"1,5", "20", "0.01", true, false},
};

TEST_F(VolumeWindowTest, ChecksTheInputBeforeCalculating)
{
    for (const auto& c : kInputs) {
        SCOPED_TRACE(testing::Message() << "T " << c.T << (c.celsius ? " C" : " K") << ", P " << c.P << ", x " << c.x);
        choose(c.celsius ? "Celsius" : "Kelvin");
        calculateAt(c.T, c.P, c.x);
        if (c.valid) {
            EXPECT_EQ(shown("warning"), "");
            EXPECT_NE(shown("Stability"), "");
        } else {
            EXPECT_EQ(shown("warning"), kInvalidInput);
            for (const char* name : kOutputs) {
                if (std::string(name) == "warning") continue;
                EXPECT_EQ(shown(name), "") << name;
            }
        }
    }
}

// One state in each phase field, with the phases it holds.
struct FieldCase {
    const char *T, *P, *x;
    const char* field;
    bool vapour, liquid, halite;
};
const FieldCase kFields[] = {
    {"873.15", "20", "0.000001", "vapour", true, false, false},
    {"298.15", "0.1", "0.000001", "liquid", false, true, false},
    {"673.15", "20", "0.05", "liquid and vapour", true, true, false},
    {"573.15", "5", "0.3", "vapour and solid", true, false, true},
    {"298.15", "0.1", "0.2", "solid and liquid", false, true, true},
};

TEST_F(VolumeWindowTest, ShowsThePhasesOfEachFieldWithTheirShareOfTheMixture)
{
    // Every number is shown to 8 significant digits: sums of shown values agree to a few 1e-8.
    constexpr double kShownDigits = 5e-8;
    for (const auto& c : kFields) {
        SCOPED_TRACE(c.field);
        calculateAt(c.T, c.P, c.x);
        EXPECT_EQ(shown("warning"), "");
        EXPECT_EQ(shown("Stability"), c.field);

        struct Column {
            bool present;
            const char *fraction, *composition, *massPercent, *volumeFraction;
            QString letter;
        };
        const Column columns[] = {
            {c.vapour, "ResultFracb", "ResultXb", "ResultWb", "ResultVolFracb", "b"},
            {c.liquid, "ResultFraca", "ResultXa", "ResultWa", "ResultVolFraca", "a"},
            {c.halite, "Frac_Solid", "X_Solid", "W_Solid", "VolFrac_Solid", ""},
        };
        double amount = 0.0, salt = 0.0, volume = 0.0, volumeFractions = 0.0;
        for (const auto& column : columns) {
            SCOPED_TRACE(column.composition);
            if (!column.present) {
                EXPECT_EQ(shown(column.fraction), "");
                EXPECT_EQ(shown(column.composition), "");
                EXPECT_EQ(shown(column.massPercent), "");
                EXPECT_EQ(shown(column.volumeFraction), "");
                continue;
            }
            const double f = number(column.fraction), xPhase = number(column.composition);
            const double w = number(column.massPercent);
            EXPECT_GT(f, 0.0);
            EXPECT_NEAR(w, 100.0 * 58.443 * xPhase / (58.443 * xPhase + 18.015 * (1.0 - xPhase)), kShownDigits * w);
            const double V = column.letter.isEmpty() ? number("Vm_Solid") : number(qPrintable("ResultV" + column.letter));
            amount += f;
            salt += f * xPhase;
            volume += f * V;
            volumeFractions += number(column.volumeFraction);
            EXPECT_NEAR(number(column.volumeFraction), f * V / number("Vbulk"), kShownDigits);
        }
        EXPECT_NEAR(amount, 1.0, kShownDigits);
        EXPECT_NEAR(salt, kit::readNumber(QString::fromLatin1(c.x)), kShownDigits * salt);  // the lever rule
        EXPECT_NEAR(volumeFractions, 1.0, kShownDigits);
        EXPECT_NEAR(number("Vbulk"), volume, kShownDigits * volume);

        const bool twoPhases = c.vapour + c.liquid + c.halite == 2;
        EXPECT_EQ(shown("Vbulk").endsWith(" *"), twoPhases);
        EXPECT_EQ(shown("vextra"), twoPhases ? "*calculated according to volume fractions of phases" : "");
        EXPECT_EQ(shown("X_Solid"), c.halite ? "1" : "");
        EXPECT_EQ(shown("W_Solid"), c.halite ? "100" : "");
        EXPECT_EQ(shown("ResultDriesb"), c.vapour ? "Eq. 7-16" : "");
        for (const char* quantity : kFluidProperties) {
            EXPECT_EQ(shown(qPrintable(QString::fromLatin1(quantity) + "b")).isEmpty(), !c.vapour) << quantity;
            EXPECT_EQ(shown(qPrintable(QString::fromLatin1(quantity) + "a")).isEmpty(), !c.liquid) << quantity;
        }
        for (const char* cell : kHaliteProperties) EXPECT_EQ(shown(cell).isEmpty(), !c.halite) << cell;
        EXPECT_EQ(shown("TV_Solid"), "---");
        EXPECT_EQ(shown("TH_Solid"), "---");
    }
}

TEST_F(VolumeWindowTest, GivesPublishedPropertiesOfWaterBrineAndHalite)
{
    // Nearly pure liquid water at 25 °C, 0.1 MPa: IAPWS-95 gives 997.05 kg/m3, 18.068 cm3/mol,
    // h = 104.92 J/g and cp = 4.1813 J/(g K); the equation of state of Haar et al. (1984) agrees
    // to 1e-4 in volume and 1e-3 in enthalpy and heat capacity.
    calculateAt("298.15", "0.1", "0.000001");
    EXPECT_NEAR(number("ResultVa"), 18.068, 1e-4 * 18.068);
    EXPECT_NEAR(number("ResultDa"), 0.99705, 1e-4);
    EXPECT_EQ(shown("ResultDriesa"), "Eq. 7-16");
    EXPECT_NEAR(number("ResultHspa"), 104.92, 1e-3 * 104.92);
    EXPECT_NEAR(number("ResultCpspa"), 4.1813, 1e-3 * 4.1813);
    EXPECT_EQ(shown("Vbulk"), shown("ResultVa"));
    EXPECT_EQ(shown("ResultVolFraca"), "1");

    // The same state typed in degrees Celsius.
    const QString kelvinVolume = shown("ResultVa");
    choose("Celsius");
    calculateAt("25", "0.1", "0.000001");
    EXPECT_EQ(shown("ResultVa"), kelvinVolume);

    // Halite-saturated brine at 25 °C: solubility 6.15 mol/kg (x = 0.09975), fitted by Driesner and
    // Heinrich (2007) to about 0.3 %; halite 2.165 g/cm3 (CRC Handbook), fitted to 0.1 %.
    choose("Kelvin");
    calculateAt("298.15", "0.1", "0.2");
    EXPECT_NEAR(number("ResultXa"), 0.09975, 3e-3 * 0.09975);
    EXPECT_NEAR(number("Dens_Solid"), 2.165, 2e-3 * 2.165);

    // Steam at 600 °C and 20 MPa: 0.01818 m3/kg (IAPWS-IF97), within 2e-3.
    calculateAt("873.15", "20", "0.000001");
    EXPECT_NEAR(number("Vbulk"), 18.015 * 18.18, 2e-3 * 18.015 * 18.18);
    EXPECT_EQ(shown("ResultVolFracb"), "1");
}

TEST_F(VolumeWindowTest, ShowsNoEnthalpyForALiquidWithoutWaterVolumeAtItsScaledTemperature)
{
    // Liquid NaCl with a little water at 1420 K and 0.5 MPa beside a vapour: the liquid's enthalpy-
    // scaled temperature, about 598 K, is one at which water at 0.5 MPa has no liquid volume.
    calculateAt("1420", "0.5", "0.5");
    ASSERT_EQ(shown("Stability"), "liquid and vapour");
    const PhasePropertyRow liquid =
        PhaseProperties(1420.0, 0.5, number("ResultXa"), FluidPhase::Liquid, Eq17Test::PressureTest);
    ASSERT_FALSE(liquid.enthalpyValid);
    for (const char* cell : {"ResultHa", "ResultHspa", "ResultCpa", "ResultCpspa"}) EXPECT_EQ(shown(cell), "---") << cell;
    for (const char* cell : {"ResultHb", "ResultHspb", "ResultCpb", "ResultCpspb"}) EXPECT_NE(shown(cell), "---") << cell;
    EXPECT_NE(shown("ResultVa"), "");
    EXPECT_EQ(shown("ResultDriesa"), "Eq. 18");
}

// Cold sea water, 3.2 mass % NaCl at 0.1 MPa, scales to -12.3 °C at 2 °C and to -0.56 °C at 8 °C,
// below the triple point of water: its liquid takes the volume of water at its own temperature,
// 999.94 and 999.88 kg/m3 (IAPWS-95) for 18.015268 g/mol; the two equations of state of water
// agree there to about 3e-5.
TEST_F(VolumeWindowTest, ShowsTheMolarVolumeAndDensityOfColdSeaWater)
{
    choose("Celsius");
    struct Case { const char* T; double waterDensity; };  // °C, g/cm3
    constexpr Case kCases[] = {{"2", 0.99994}, {"8", 0.99988}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.T);
        calculateAt(c.T, "0.1", "0.010087262");
        EXPECT_EQ(shown("Stability"), "liquid");
        EXPECT_LT(number("ResultTVa"), 0.0);
        const double waterVolume = 18.015268 / c.waterDensity;
        EXPECT_NEAR(number("ResultVa"), waterVolume, 1e-4 * waterVolume);
        // Both cells printed to 8 digits.
        EXPECT_NEAR(number("ResultDa"), MeanMolarMass(0.010087262) / number("ResultVa"), 2e-7);
        EXPECT_EQ(shown("ResultDriesa"), "Eq. 7-16");
        EXPECT_EQ(shown("Vbulk"), shown("ResultVa"));
        EXPECT_EQ(shown("ResultVolFraca"), "1");
    }
}

// Where the phase field puts halite beside the vapour but the vapour beside halite would hold more
// NaCl than the bulk (x 0.862 at 800 K and 1e-8 MPa, 37.6 at 900 K, against a bulk of 0.3), no
// lever rule splits the mixture (molar fractions 5.07 and -4.07 at 800 K): it is one vapour of the
// bulk's x, shown as such with its volume as the bulk volume, and the message says why there is no
// halite. It showed "vapour and solid" with "---" for the shares and the bulk volume, and no word.
TEST_F(VolumeWindowTest, ShowsOneVapourWhereTheVapourBesideHaliteWouldBeRicherThanTheBulk)
{
    for (const char* T : {"800", "900"}) {
        SCOPED_TRACE(testing::Message() << T << " K");
        calculateAt(T, "1e-8", "0.3");
        EXPECT_EQ(shown("warning"), "One vapour: the vapour beside halite would hold more NaCl than the bulk");
        EXPECT_EQ(shown("Stability"), "vapour");
        EXPECT_EQ(shown("ResultXb"), "0.3");
        for (const char* name : {"ResultFracb", "ResultVolFracb"}) EXPECT_EQ(shown(name), "1") << name;
        EXPECT_EQ(shown("Vbulk"), shown("ResultVb"));
        EXPECT_GT(number("ResultVb"), 1e11);
        window_user::expectTextsFit(window);
        for (const char* name : {"ResultFraca", "ResultVolFraca", "vextra", "ResultXa", "Frac_Solid", "VolFrac_Solid",
                                 "X_Solid", "W_Solid", "Vm_Solid"})
            EXPECT_EQ(shown(name), "") << name;
    }
    // Where the vapour beside halite is poorer than the bulk, halite stays, without a word.
    calculateAt("800", "1e-8", "0.9");
    EXPECT_EQ(shown("warning"), "");
    EXPECT_EQ(shown("Stability"), "vapour and solid");
    EXPECT_EQ(shown("ResultXb"), "0.86203485");
    EXPECT_EQ(shown("X_Solid"), "1");
}

// The scaled temperature of the molar volume, linear in t with a slope of either sign, passes 0 K
// far outside the range of the correlation (Driesner 2007): -53121726 \u00B0C for x 0.1 at 2000.01 \u00B0C
// and 1e5 MPa, -7474.2292 \u00B0C for x 0.99999999 at 1e6 K and 10 MPa, -5225.4282 \u00B0C for x 0.999999
// at 1200 K and 5000 MPa. There it is no temperature, and the volume of water at T that the model
// takes in its place is not the brine's (4.4682244 cm3/mol for every x at 2000.01 \u00B0C and 1e5 MPa):
// the scaled temperature, the volume, the density and the bulk volume are "---", and the message
// says why. At 500 \u00B0C and 1e5 MPa the scaled temperature is 35897922 \u00B0C, where water has no
// volume: the volume stays empty and the message says why. Where the scaled temperature is one,
// nothing changes (x 1e-24, whose scaled temperature is the temperature itself).
TEST_F(VolumeWindowTest, ShowsNoVolumeWhereTheScaledTemperatureIsNone)
{
    const QString noScaledTemperature =
        QStringLiteral("Conditions outside the model: scaled temperature Tmod. (Vm) at or below 0 K");
    const QString noVolume = QStringLiteral("Conditions outside the model: no molar volume of the phase");
    struct Case {
        bool celsius;
        const char *T, *P, *x;
        char column;  // 'a' liquid, 'b' vapour
        const char *Tv, *V, *density, *bulk;
        QString message;
    };
    const Case cases[] = {
        {true, "2000.01", "1e5", "0.1", 'a', "---", "---", "---", "---", noScaledTemperature},
        {true, "2000.01", "1e5", "0.01", 'a', "---", "---", "---", "---", noScaledTemperature},
        {false, "1e6", "10", "0.99999999", 'b', "---", "---", "---", "---", noScaledTemperature},
        {false, "1200", "5000", "0.999999", 'a', "---", "---", "---", "---", noScaledTemperature},
        {true, "500", "1e5", "0.1", 'a', "35897922", "", "", "---", noVolume},
        // a volume, and a heat capacity of water at 1e5 MPa below 0 (-14.219511 J/(mol K)), which is none
        {true, "2000.01", "1e5", "1e-24", 'a', "2000.01", "4.4682244", nullptr, "4.4682244",
         QStringLiteral("Conditions outside the model: no heat capacity of the phase")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << (c.celsius ? " C, " : " K, ") << c.P << " MPa, x " << c.x);
        choose(c.celsius ? "Celsius" : "Kelvin");
        calculateAt(c.T, c.P, c.x);
        const auto cell = [&c](const char* row) { return std::string(row) + c.column; };
        EXPECT_EQ(shown("Stability"), c.column == 'a' ? "liquid" : "vapour");
        EXPECT_EQ(shown(cell("ResultTV").c_str()), c.Tv);
        EXPECT_EQ(shown(cell("ResultV").c_str()), c.V);
        if (c.density) {
            EXPECT_EQ(shown(cell("ResultD").c_str()), c.density);
        }
        EXPECT_EQ(shown("Vbulk"), c.bulk);
        EXPECT_EQ(shown(cell("ResultVolFrac").c_str()), c.bulk == std::string("---") ? "---" : "1");
        EXPECT_EQ(shown("warning"), c.message);
        EXPECT_EQ(shown(cell("ResultX").c_str()), c.x);
        window_user::expectTextsFit(window);
    }
}

// Below 1e-147 MPa the water equation of state resolves no vapour: its heat capacity overflows from
// 5.5e-149 MPa at 2000 K, its volume fails from 1.4e-151 MPa. Formerly the vapour column showed a
// dense volume with an enthalpy of 1e37 J/mol (x 0.01, 1000 K, 1e-250 MPa: 2.7357335 cm3/mol), a
// heat capacity of 2e33 J/(mol K), a volume of 1.1e163 cm3/mol at 573.15 K, and at 300 K "---" for
// the heat capacity without a word. Every vapour property shows "---", the density too (beside a
// volume "---" it showed "0"), and the message names the pressure.
TEST_F(VolumeWindowTest, ShowsNoVapourPropertiesBelowTheLowestResolvedPressure)
{
    const QString unresolved = QStringLiteral("Conditions outside the model: pressure below 1e-147 MPa");
    struct Case {
        const char *T, *P, *x;  // K, MPa
        bool resolved;
    };
    const Case cases[] = {
        {"1000", "1e-250", "0.01", false},
        {"1100", "1e-200", "1e-5", false},
        {"573.15", "1e-160", "0.01", false},
        {"300", "3e-150", "1e-5", false},
        {"1000", "1e-149", "1e-5", false},
        {"1000", "5e-150", "1e-5", false},
        {"1245.98374", "2.2250738585072014e-308", "0.909837", false},
        {"2000", "1e-147", "1e-5", true},
        {"300", "1e-147", "0.001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " MPa, x " << c.x);
        calculateAt(c.T, c.P, c.x);
        EXPECT_EQ(shown("Stability"), "vapour");
        EXPECT_EQ(shown("ResultXb"), c.x);
        EXPECT_NE(shown("ResultTVb"), "---");
        EXPECT_NE(shown("ResultTHb"), "---");
        if (c.resolved) {
            // The ideal gas at its scaled temperature (shown in degrees Celsius): P V = R Tv.
            const double RTv = 8.31441 * (number("ResultTVb") + 273.15);
            EXPECT_NEAR(number("ResultVb") * std::stod(c.P), RTv, 1e-6 * RTv);
            for (const char* cell : {"ResultDb", "ResultHb", "ResultHspb", "ResultCpb", "ResultCpspb"})
                EXPECT_TRUE(std::isfinite(number(cell)) && number(cell) > 0.0) << cell << shown(cell).toStdString();
            EXPECT_EQ(shown("warning"), "");
            continue;
        }
        for (const char* cell : {"ResultVb", "ResultDb", "ResultHb", "ResultHspb", "ResultCpb", "ResultCpspb", "Vbulk"})
            EXPECT_EQ(shown(cell), "---") << cell;
        EXPECT_EQ(shown("warning"), unresolved);
        window_user::expectTextsFit(window);
    }
}

// At a pressure of 1e308 MPa halite has no molar volume: the model gives 0, which is none. The halite
// column shows "---" and no density beside the message, its composition and mass percent stay.
TEST_F(VolumeWindowTest, ShowsNoHaliteVolumeWhereItsMolarVolumeIsZero)
{
    choose("Celsius");
    calculateAt("152.02", "1e308", "0.657127692");
    EXPECT_EQ(shown("X_Solid"), "1");
    EXPECT_EQ(shown("W_Solid"), "100");
    EXPECT_EQ(shown("Vm_Solid"), kit::kNoValue);
    EXPECT_EQ(shown("Dens_Solid"), "");
    EXPECT_EQ(shown("warning"), QStringLiteral("Conditions outside the model: no molar volume of the phase"));
}

// The scaled temperature of the enthalpy (Driesner 2007) falls to 0 K and below far outside the
// range of the correlation: x 0.1 at 5273.15 K and 4000 MPa (-1428.0247 \u00B0C), a vapour of
// x 0.999999996 at 2273.16 K and 5000 MPa (-1629.0906 \u00B0C), x 0.01 at 5273.15 K and 1e5 MPa
// (-81977.358 \u00B0C), x 1e-9 at 1e12 \u00B0C and 1e13 MPa (-4.2828633e+22 \u00B0C), each beside a scaled
// temperature of the molar volume below 0 K too; x 0.2 at 8000 K and 1800 MPa (-1017.2198 \u00B0C) and a
// vapour of x 0.5 at 8000 K and 2000 MPa (-7275.7421 \u00B0C) beside one above it (6172.3864 and
// 2272.8628 \u00B0C). There it is no temperature: "---" in its cell, as in the enthalpy and heat capacity
// cells, and the message names it, with the scaled temperature of the molar volume where that is
// none too. A column whose scaled temperatures are temperatures keeps them.
TEST_F(VolumeWindowTest, ShowsNoEnthalpyScaledTemperatureAtOrBelowZeroKelvin)
{
    const QString onlyH = QStringLiteral("Conditions outside the model: scaled temperature Tmod. (H) at or below 0 K");
    const QString both = QStringLiteral(
        "Conditions outside the model: scaled temperatures Tmod. (Vm) and Tmod. (H) at or below 0 K");
    struct Case {
        bool celsius;
        const char *T, *P, *x;
        char column;  // 'a' liquid, 'b' vapour
        QString message;
    };
    const Case cases[] = {
        {false, "5273.15", "4000", "0.1", 'a', both},
        {false, "2273.16", "5000", "0.999999996", 'b', both},
        {false, "5273.15", "1e5", "0.01", 'a', both},
        {true, "1e12", "1e13", "1e-9", 'a', both},
        {false, "8000", "1800", "0.2", 'a', onlyH},
        {false, "8000", "2000", "0.5", 'b', onlyH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << (c.celsius ? " C, " : " K, ") << c.P << " MPa, x " << c.x);
        choose(c.celsius ? "Celsius" : "Kelvin");
        calculateAt(c.T, c.P, c.x);
        const auto cell = [&c](const char* row) { return std::string(row) + c.column; };
        EXPECT_EQ(shown(cell("ResultTH").c_str()), "---");
        for (const char* row : {"ResultH", "ResultHsp", "ResultCp", "ResultCpsp"})
            EXPECT_EQ(shown(cell(row).c_str()), "---") << row;
        EXPECT_EQ(shown("warning"), c.message);
        window_user::expectTextsFit(window);
    }
    choose("Kelvin");
    calculateAt("673.15", "20", "0.05");
    for (const char* cell : {"ResultTHa", "ResultTHb"}) {
        EXPECT_NE(shown(cell), "---") << cell;
        EXPECT_GT(number(cell), -kCelsiusZero) << cell;
    }
    EXPECT_EQ(shown("warning"), "");
}

// A seeded sweep over the whole input of the window, in both units: temperatures from the window's
// lower limit up to 1e12, pressures from 1e-6 to 1e13 MPa, compositions from 1e-24 up to within 1e-9
// of 1 (each drawn evenly in its logarithm, the composition also as 1 less such a number), and the
// ends of the input. Every scaled temperature shown is one above 0 K, or "---" with a message that
// names it, and a message that names one stands beside a "---" of it.
TEST_F(VolumeWindowTest, ShowsEveryScaledTemperatureAboveZeroKelvinOrNamesIt)
{
    std::mt19937 random(20261216);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto logUniform = [&](double lo, double hi) { return lo * std::pow(hi / lo, unit(random)); };
    struct Input {
        bool celsius;
        double T, P, x;
    };
    std::vector<Input> inputs = {{false, 273.26, 1e-6, 2e-25},   {true, 0.11, 1e13, 0.999999999},
                                 {false, 1e12, 1e13, 1e-9},      {true, 1e12, 1e-6, 0.5},
                                 {false, 5273.15, 4000.0, 0.1}, {false, 8000.0, 2000.0, 0.5}};
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
        const bool celsius = i % 2 == 1;
        const double T = celsius ? logUniform(0.11, 1e12) : logUniform(273.26, 1e12);
        const double x = i % 3 == 0 ? 1.0 - logUniform(1e-9, 0.5) : logUniform(2e-25, 0.5);
        inputs.push_back({celsius, T, logUniform(1e-6, 1e13), x});
    }
    int outside = 0;
    for (const Input& in : inputs) {
        const QString T = QString::number(in.T, 'g', 9), P = QString::number(in.P, 'g', 9),
                      x = QString::number(in.x, 'g', 12);
        SCOPED_TRACE(testing::Message() << T.toStdString() << (in.celsius ? " C, " : " K, ") << P.toStdString()
                                        << " MPa, x " << x.toStdString());
        choose(in.celsius ? "Celsius" : "Kelvin");
        type("dataEntryT", T);
        type("dataEntryP", P);
        type("dataEntryX", x);
        calculate();
        const QString message = shown("warning");
        for (const char* scaled : {"TV", "TH"}) {
            const QString name = scaled == std::string("TV") ? QStringLiteral("Tmod. (Vm)") : QStringLiteral("Tmod. (H)");
            bool none = false;
            for (const char* column : {"a", "b"}) {
                const std::string cell = std::string("Result") + scaled + column;
                const QString text = shown(cell.c_str());
                SCOPED_TRACE(cell);
                // A composition that is no mole fraction leaves the whole column without values.
                if (shown((std::string("ResultX") + column).c_str()) == "---") continue;
                if (text == "---") {
                    none = true;
                } else if (!text.isEmpty()) {
                    EXPECT_GT(number(cell.c_str()), -kCelsiusZero) << text.toStdString();
                }
            }
            EXPECT_EQ(none, message.contains(name)) << message.toStdString();
            outside += none;
        }
    }
    EXPECT_GT(outside, 0);  // the sweep reaches the conditions outside the model
}

// Above about 500 MPa the enthalpy-scaled temperature of a liquid can fall as T rises, and the
// heat capacity that its slope scales turns negative (x 0.2, 400 \u00B0C, 1500 MPa: -3.5894304
// J/(mol K); x 0.3, 600 \u00B0C, 1500 MPa: -26.795234; x 0.1, 300 \u00B0C, 5000 MPa: -79.992853, beside a
// liquid without a molar volume). No stable phase has a heat capacity at or below 0: both its cells
// show "---", its enthalpy stays, and the message names it after any other.
TEST_F(VolumeWindowTest, ShowsNoHeatCapacityAtOrBelowZero)
{
    const QString noHeatCapacity = QStringLiteral("Conditions outside the model: no heat capacity of the phase");
    const QString noVolume = QStringLiteral("Conditions outside the model: no molar volume of the phase");
    struct Case {
        const char *T, *P, *x;  // \u00B0C, MPa
        bool heatCapacity;
        QString message;
    };
    const Case cases[] = {
        {"400", "1500", "0.2", false, noHeatCapacity},
        {"600", "1500", "0.3", false, noHeatCapacity},
        {"300", "5000", "0.1", false, noVolume + u'\r' + noHeatCapacity},
        {"400", "500", "0.2", true, QString()},
    };
    choose("Celsius");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " C, " << c.P << " MPa, x " << c.x);
        calculateAt(c.T, c.P, c.x);
        EXPECT_EQ(shown("Stability"), "liquid");
        EXPECT_NE(shown("ResultHa"), "---");
        for (const char* cell : {"ResultCpa", "ResultCpspa"}) {
            if (c.heatCapacity) {
                EXPECT_GT(number(cell), 0.0) << cell;
            } else {
                EXPECT_EQ(shown(cell), "---") << cell;
            }
        }
        EXPECT_EQ(shown("warning"), c.message);
        window_user::expectTextsFit(window);
    }
}

// A seeded sweep of liquids and vapours from 500 to 5000 MPa, in both units: every heat capacity
// shown is above 0, or "---" beside an enthalpy with a message that names it, and the message names
// one only beside such a "---".
TEST_F(VolumeWindowTest, ShowsEveryHeatCapacityAboveZeroOrNamesIt)
{
    std::mt19937 random(971216);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto logUniform = [&](double lo, double hi) { return lo * std::pow(hi / lo, unit(random)); };
    const QString noHeatCapacity = QStringLiteral("no heat capacity of the phase");
    constexpr int kDraws = 300;
    int none = 0;
    for (int i = 0; i < kDraws; ++i) {
        const bool celsius = i % 2 == 1;
        const double T = logUniform(280.0, 1400.0);
        const QString typedT = QString::number(celsius ? T - kCelsiusZero : T, 'g', 9),
                      P = QString::number(logUniform(500.0, 5000.0), 'g', 9),
                      x = QString::number(logUniform(1e-6, 0.6), 'g', 9);
        SCOPED_TRACE(testing::Message() << typedT.toStdString() << (celsius ? " C, " : " K, ") << P.toStdString()
                                        << " MPa, x " << x.toStdString());
        choose(celsius ? "Celsius" : "Kelvin");
        type("dataEntryT", typedT);
        type("dataEntryP", P);
        type("dataEntryX", x);
        calculate();
        bool lacking = false;
        for (const char* column : {"a", "b"}) {
            const std::string molar = std::string("ResultCp") + column, specific = std::string("ResultCpsp") + column;
            const std::string enthalpy = std::string("ResultH") + column;
            SCOPED_TRACE(molar);
            const QString shownCp = shown(molar.c_str());
            if (shownCp.isEmpty()) continue;
            if (shownCp == "---") {
                EXPECT_EQ(shown(specific.c_str()), "---");
                lacking = lacking || shown(enthalpy.c_str()) != "---";
            } else {
                EXPECT_GT(number(molar.c_str()), 0.0);
                EXPECT_GT(number(specific.c_str()), 0.0);
            }
        }
        EXPECT_EQ(lacking, shown("warning").contains(noHeatCapacity)) << shown("warning").toStdString();
        none += lacking;
    }
    EXPECT_GT(none, 0);  // the sweep reaches phases without a heat capacity
}

TEST_F(VolumeWindowTest, MarksTheBulkVolumeOnlyOnceWhenCalculatedAgain)
{
    calculateAt("673.15", "20", "0.05");
    const QString first = shown("Vbulk");
    calculate();
    EXPECT_EQ(shown("Vbulk"), first);
    EXPECT_TRUE(first.endsWith(" *"));
    EXPECT_FALSE(first.endsWith(" * *"));
}

TEST_F(VolumeWindowTest, EditingTemperatureOrPressureEmptiesEveryResult)
{
    for (const char* field : {"dataEntryT", "dataEntryP"}) {
        SCOPED_TRACE(field);
        calculateAt("298.15", "0.1", "0.2");
        const QString massPercent = shown("massNaCl");
        QTest::keyClicks(&control<QLineEdit>(field), "0");
        expectAllOutputsEmpty();
        EXPECT_EQ(shown("massNaCl"), massPercent);
        EXPECT_EQ(shown("TV_Solid"), "---");
    }
}

TEST_F(VolumeWindowTest, EditingTheCompositionKeepsOnlyThePhaseCompositions)
{
    calculateAt("298.15", "0.1", "0.2");
    QMap<QString, QString> compositions;
    for (const char* cell : kCompositionCells) compositions[cell] = shown(cell);
    EXPECT_EQ(compositions["X_Solid"], "1");
    QTest::keyClick(&control<QLineEdit>("dataEntryX"), Qt::Key_Backspace);
    for (const char* name : kOutputs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shown(name), compositions.value(name));
    }
}

// The mass percent shown while the composition is typed: 100 (58.443 x) / (58.443 x + 18.015 (1 - x)).
struct MassPercentCase {
    const char* typed;
    double percent;  // NaN: the label is empty
};
const MassPercentCase kMassPercents[] = {
    {"0.1", 100.0 * 5.8443 / (5.8443 + 16.2135)}, {"1", 100.0}, {"2", NAN},
    {"-0.1", NAN}, {"abc", NAN}, {"", NAN}, {"1,5", NAN}, {"-0.5", NAN}, {"0", 0.0},
};

TEST_F(VolumeWindowTest, ShowsTheMassPercentOfTheTypedComposition)
{
    for (const auto& c : kMassPercents) {
        SCOPED_TRACE(c.typed);
        type("dataEntryX", c.typed);
        const QString label = shown("massNaCl");
        if (std::isnan(c.percent)) {
            EXPECT_EQ(label, "");
            continue;
        }
        ASSERT_TRUE(label.startsWith("w(NaCl) = ") && label.endsWith(" %")) << label.toStdString();
        const double percent = kit::readLeadingNumber(label.mid(10));
        EXPECT_NEAR(percent, c.percent, 5e-8 * std::max(1.0, std::abs(c.percent)));  // 8 digits shown
    }
    type("dataEntryX", "0.5");
    control<QLineEdit>("dataEntryX").clear();
    EXPECT_EQ(shown("massNaCl"), "");  // an emptied field holds no number
}

TEST_F(VolumeWindowTest, ClearAllEmptiesInputsAndResultsAndKeepsTheUnit)
{
    choose("Celsius");
    calculateAt("25", "0.1", "0.2");
    ASSERT_EQ(shown("Stability"), "solid and liquid");
    press("Clear");
    for (const char* field : {"dataEntryX", "dataEntryP", "dataEntryT"}) EXPECT_EQ(control<QLineEdit>(field).text(), "");
    EXPECT_EQ(shown("massNaCl"), "");
    expectAllOutputsEmpty();
    EXPECT_TRUE(control<QRadioButton>("Celsius").isChecked());
    EXPECT_EQ(shown("StaticText8"), "\u00B0Celsius");
    EXPECT_EQ(shown("TV_Solid"), "---");
    EXPECT_EQ(shown("TH_Solid"), "---");
}

TEST_F(VolumeWindowTest, SwitchingTheUnitRelabelsTheTemperatureAndEmptiesTheResults)
{
    calculateAt("25", "0.1", "0.000001");
    EXPECT_EQ(shown("Stability"), "");  // 25 K is below the valid range
    EXPECT_EQ(shown("warning"), kInvalidInput);

    choose("Celsius");
    EXPECT_EQ(shown("StaticText8"), "\u00B0Celsius");
    EXPECT_EQ(control<QLineEdit>("dataEntryT").text(), "25");
    EXPECT_EQ(shown("warning"), "");
    calculate();
    EXPECT_EQ(shown("Stability"), "liquid");
    EXPECT_NEAR(number("ResultVa"), 18.068, 1e-4 * 18.068);  // water at 25 °C

    choose("Kelvin");
    EXPECT_EQ(shown("StaticText8"), "Kelvin");
    EXPECT_FALSE(control<QRadioButton>("Celsius").isChecked());
    expectAllOutputsEmpty();
    EXPECT_EQ(control<QLineEdit>("dataEntryT").text(), "25");
}

TEST_F(VolumeWindowTest, AUnitHandlerChangesNothingWhileItsOwnButtonIsOff)
{
    choose("Celsius");
    calculateAt("25", "0.1", "0.2");
    ASSERT_EQ(shown("Stability"), "solid and liquid");
    QMap<QString, QString> before;
    for (const char* name : kOutputs) before[name] = shown(name);

    window.Kelvin_Action();
    EXPECT_EQ(shown("StaticText8"), "\u00B0Celsius");
    for (const char* name : kOutputs) EXPECT_EQ(shown(name), before.value(name)) << name;
    EXPECT_TRUE(control<QRadioButton>("Celsius").isChecked());
}

}  // namespace
