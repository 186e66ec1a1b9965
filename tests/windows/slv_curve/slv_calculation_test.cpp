// The SLV window's calculation, the property table of a picked solution and the re-display of the
// listed temperatures in the other unit.
#include "tests/windows/slv_curve/slv_window_fixture.h"

#include "model/h2o_nacl/h2o_nacl.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <string>

namespace {

using namespace slv_test;

const QString kKeep = QStringLiteral("keep");  // the list as it was before the press
const char* const kLeaveList[] = {"17.2  MPa", "---", "---"};  // what the list held before

// ---- Messages and bounds ----

struct Press {
    const char* mode;
    Unit unit;
    const char* input;
    const char* warning;
    // The list after the press: "keep" where it must be left as it was, else the three texts.
    std::array<const char*, 3> list;
};

void PrintTo(const Press& p, std::ostream* out)
{
    *out << p.mode << (p.unit == Unit::Celsius ? " degC " : " K ") << '"' << p.input << '"';
}

constexpr std::array<const char*, 3> kKept{"keep", "keep", "keep"};
constexpr std::array<const char*, 3> kEmptied{"", "", ""};
constexpr std::array<const char*, 3> kNone{"---", "---", "---"};

// Texts and bounds from the window's messages and its limits texts. 0.1 + 273.15 and 800.7 + 273.15
// are exactly 273.25 and 1073.85 in double arithmetic.
const Press kPresses[] = {
    {"TempRadioButton", Unit::Kelvin, "0", "Error: put a valid number for temperature", kKept},
    {"TempRadioButton", Unit::Kelvin, "", "Error: put a valid number for temperature", kKept},
    {"TempRadioButton", Unit::Kelvin, "abc", "Error: put a valid number for temperature", kKept},
    {"TempRadioButton", Unit::Celsius, "-273.15", "Error: put a valid number for temperature", kKept},
    {"TempRadioButton", Unit::Celsius, "", "Error: put a valid number for temperature", kKept},
    {"TempRadioButton", Unit::Celsius, "1,5", "Error: put a valid number for temperature", kKept},
    {"TempRadioButton", Unit::Celsius, "0", "Error: temperature must be higher than 0.1 \u02DAC", kEmptied},
    {"TempRadioButton", Unit::Kelvin, "273.24", "Error: temperature must be higher than 0.1 \u02DAC", kEmptied},
    {"TempRadioButton", Unit::Kelvin, "1073.86", "Error: temperature must be lower than 800.7 \u02DAC", kEmptied},
    {"TempRadioButton", Unit::Celsius, "800.71", "Error: temperature must be lower than 800.7 \u02DAC", kEmptied},
    {"TempRadioButton", Unit::Celsius, "0.1", "", {"0.00046402633  MPa", "---", "---"}},
    {"TempRadioButton", Unit::Kelvin, "273.25", "", {"0.00046402633  MPa", "---", "---"}},
    {"TempRadioButton", Unit::Celsius, "800.7", "", {"5e-5  MPa", "---", "---"}},
    {"TempRadioButton", Unit::Kelvin, "1073.85", "", {"5e-5  MPa", "---", "---"}},
    {"TempRadioButton", Unit::Kelvin, "867.7825", "", {"39.014744  MPa", "---", "---"}},
    {"PresRadioButton", Unit::Kelvin, "0", "Error: put a valid number for pressure", kKept},
    {"PresRadioButton", Unit::Kelvin, "-1", "Error: put a valid number for pressure", kKept},
    {"PresRadioButton", Unit::Kelvin, "0.000049", "Error: pressure must be higher than 0.00005 MPa", kEmptied},
    {"PresRadioButton", Unit::Kelvin, "39.0147445", "Error: pressure must be lower than 39.014744434 MPa",
     kEmptied},
    // The stated bounds round the curve's own pressures at its ends, 5.0000000192e-05 MPa at the
    // triple point of NaCl and 39.0147444338 MPa at the maximum: typed as stated, each is its end
    // point, where no search finds a change of sign.
    {"PresRadioButton", Unit::Kelvin, "0.00005", "", {"1073.85  Kelvin", "---", "---"}},
    {"PresRadioButton", Unit::Celsius, "0.00005", "", {"800.7  \u00B0Celsius", "---", "---"}},
    {"PresRadioButton", Unit::Kelvin, "0.0001", "", {"1073.85  Kelvin", "---", "---"}},
    {"PresRadioButton", Unit::Celsius, "0.0001", "", {"800.7  \u00B0Celsius", "---", "---"}},
    {"PresRadioButton", Unit::Kelvin, "0.000464", "", {"---", "1073.8488  Kelvin", "---"}},
    {"PresRadioButton", Unit::Kelvin, "39.014744434", "", {"867.7825  Kelvin", "---", "---"}},
    {"PresRadioButton", Unit::Kelvin, "39.0147444339", "", {"867.7825  Kelvin", "---", "---"}},
    {"XliqRadioButton", Unit::Kelvin, "0", "Error: put a valid number for composition", kEmptied},
    {"XliqRadioButton", Unit::Kelvin, "0.0989956", "Error: x(NaCl) must be higher than 0.0989956", kEmptied},
    {"XliqRadioButton", Unit::Kelvin, "1.0001", "Error: x(NaCl) has a maximum value of 1", kEmptied},
    // Pure NaCl: the triple point of NaCl, where the curve's liquid and vapour reach x = 1.
    {"XliqRadioButton", Unit::Kelvin, "1", "", {"1073.85  Kelvin", "---", "---"}},
    {"XliqRadioButton", Unit::Kelvin, "0.5", "", {"888.59642  Kelvin", "---", "---"}},
    {"XliqRadioButton", Unit::Celsius, "0.5", "", {"615.44642  \u00B0Celsius", "---", "---"}},
    {"XvapRadioButton", Unit::Kelvin, "-1", "Error: put a valid number for composition", kEmptied},
    {"XvapRadioButton", Unit::Kelvin, "3.4523104e-26", "Error: x(NaCl) must be higher than 3.4523104e-26", kEmptied},
    {"XvapRadioButton", Unit::Kelvin, "1.5", "Error: x(NaCl) has a maximum value of 1", kEmptied},
    {"XvapRadioButton", Unit::Kelvin, "1", "", {"---", "---", "1073.85  Kelvin"}},
    {"XvapRadioButton", Unit::Kelvin, "0.0989956", "", {"---", "---", "1073.8487  Kelvin"}},
    {"XvapRadioButton", Unit::Kelvin, "0.0001", "", {"711.62103  Kelvin", "956.50145  Kelvin", "1072.3257  Kelvin"}},
    // Next to the triple point of NaCl the vapour composition rises by 0.02 per 1e-5 K.
    {"XvapRadioButton", Unit::Kelvin, "0.479988", "", {"---", "---", "1073.8498  Kelvin"}},
};

class SlvPress : public SlvWindowTest, public testing::WithParamInterface<Press> {};

TEST_P(SlvPress, ChecksTheInputAndListsTheSolutions)
{
    const Press& p = GetParam();
    choose(p.unit == Unit::Celsius ? "Celsius" : "Kelvin");
    choose(p.mode);
    for (std::size_t k = 0; k < 3; ++k) window.setText(kList[k], kLeaveList[k]);
    window.setText("warning", "Error");
    window.control<QLineEdit>("dataEntry").blockSignals(true);  // typing would empty the list
    window.setText("dataEntry", QString::fromUtf8(p.input));
    window.control<QLineEdit>("dataEntry").blockSignals(false);
    window.setText("Result4a", "1");
    window.setText("ResultT", "1");
    press("Calculate");

    EXPECT_EQ(shown("warning"), QString::fromUtf8(p.warning));
    for (std::size_t k = 0; k < 3; ++k) {
        const QString expected = QString::fromUtf8(p.list[k]) == kKeep ? QString::fromUtf8(kLeaveList[k])
                                                                        : QString::fromUtf8(p.list[k]);
        EXPECT_EQ(shown(kList[k]), expected) << kList[k];
    }
    // Every press leaves no solution picked and an empty table.
    for (const char* label : kTable) EXPECT_EQ(shown(label), "") << label;
    for (const char* radio : kSolutions) EXPECT_FALSE(window.isOn(radio)) << radio;
    EXPECT_EQ(shown("ResultT"), "");
    EXPECT_EQ(shown("ResultP"), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SlvPress, testing::ValuesIn(kPresses));

TEST_F(SlvWindowTest, WithoutAParameterThereIsNothingToCalculate)
{
    window.setOn("TempRadioButton", false);
    window.setText("ResultSol1", "1  MPa");
    press("Calculate");
    EXPECT_EQ(shown("warning"), "Error: you must select a parameter");
    EXPECT_EQ(shown("ResultSol1"), "1  MPa");
    choose("solut1");
    EXPECT_EQ(shown("warning"), "Error: select a parameter");
    for (const char* label : kTable) EXPECT_EQ(shown(label), "---") << label;
}

// The shared kept values, as other windows may read them: the temperature and the pressure are
// kept before their checks.
TEST_F(SlvWindowTest, KeepsTheSolutionsInTheSharedValues)
{
    calculate("TempRadioButton", Unit::Celsius, "300");
    EXPECT_EQ(Globals::Temp_global, 300 + 273.15);
    EXPECT_EQ(Globals::Pres_global, SLV_Pressure(573.15));
    calculate("TempRadioButton", Unit::Kelvin, "2000");
    EXPECT_EQ(Globals::Temp_global, 2000.0);

    calculate("PresRadioButton", Unit::Kelvin, "10");
    EXPECT_EQ(Globals::Pres_global, 10.0);
    EXPECT_EQ(Globals::Temp_global, SLV_TemperatureP(10.0, 273.25, 867.7825));
    EXPECT_EQ(Globals::Temp_global2, SLV_TemperatureP(10.0, 867.7825, 1073.85));
    EXPECT_EQ(Globals::Temp_global3, 0.0);
    type("-5");
    press("Calculate");
    EXPECT_EQ(Globals::Pres_global, -5.0);

    Globals::Temp_global3 = 1.0;
    calculate("XvapRadioButton", Unit::Kelvin, "0.0001");
    const auto returned = SLV_TemperatureX(FluidPhase::Vapour, 1e-4);
    EXPECT_EQ(Globals::Temp_global, returned[0]);
    EXPECT_EQ(Globals::Temp_global2, returned[1]);
    EXPECT_EQ(Globals::Temp_global3, returned[2]);
    type("2");
    press("Calculate");  // refused: the values of the last accepted calculation stay
    EXPECT_EQ(Globals::Temp_global3, returned[2]);

    calculate("XliqRadioButton", Unit::Kelvin, "0.5");
    EXPECT_EQ(Globals::Temp_global, SLV_TemperatureX(FluidPhase::Liquid, 0.5)[0]);
    EXPECT_EQ(Globals::Temp_global2, 0.0);
    EXPECT_EQ(Globals::Temp_global3, 0.0);
}

// A pressure that the temperature mode lists leads back to that temperature: the search's
// tolerance, 6e-7 T, and the 8 digits of the listed pressure (dT = dP / (dP/dT)) stay below 1e-3 K.
TEST_F(SlvWindowTest, ThePressureModeInvertsTheTemperatureMode)
{
    for (const char* T : {"300", "500", "700", "1000"}) {
        SCOPED_TRACE(T);
        calculate("TempRadioButton", Unit::Kelvin, T);
        const std::string P = shown("ResultSol1").section(' ', 0, 0).toStdString();
        calculate("PresRadioButton", Unit::Kelvin, P.c_str());
        const char* solution = std::stod(T) < 867.7825 ? "ResultSol1" : "ResultSol2";
        EXPECT_TRUE(shown(solution).endsWith("  Kelvin"));
        EXPECT_NEAR(kit::readLeadingNumber(shown(solution)), std::stod(T), 1e-3);
    }
}

// ---- Property table ----

// The table of a computed point: every cell holds a number or an equation name.
void expectComputedTable(const SLVWindow& window)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9.]+(e[-+][0-9]+)?$"));
    for (const char* label : kTable) {
        const QString text = window.text(label);
        if (QString(label) == "ResultDa" || QString(label) == "ResultDb") {
            EXPECT_TRUE(text.startsWith("Eq. ")) << label << ": " << text.toStdString();
        } else {
            EXPECT_TRUE(number.match(text).hasMatch()) << label << ": " << text.toStdString();
        }
    }
    EXPECT_EQ(window.text("x_Solid"), "1");
    EXPECT_EQ(window.text("w_Solid"), "100");
    EXPECT_EQ(window.text("warning"), "");
}

struct Pick {
    const char* mode;
    const char* input;
    const char* radio;
    bool computed;  // else "---" everywhere
    const char* warning;
};

TEST_F(SlvWindowTest, EachSolutionButtonShowsTheTableOfItsModesSolutions)
{
    const char* const kRealNumber = "Error: select solution with real number";
    const Pick picks[] = {
        {"TempRadioButton", "500", "solut1", true, ""},
        {"TempRadioButton", "500", "solut2", false, kRealNumber},
        {"TempRadioButton", "500", "solut3", false, kRealNumber},
        {"PresRadioButton", "10", "solut1", true, ""},
        {"PresRadioButton", "10", "solut2", true, ""},
        {"PresRadioButton", "10", "solut3", false, kRealNumber},
        {"PresRadioButton", "0.00005", "solut1", true, ""},  // the triple point of NaCl
        {"PresRadioButton", "39.014744434", "solut1", true, ""},  // the pressure maximum
        {"PresRadioButton", "39.014744434", "solut2", false, kRealNumber},
        {"XliqRadioButton", "0.5", "solut1", true, ""},
        {"XliqRadioButton", "0.5", "solut2", false, kRealNumber},
        {"XliqRadioButton", "0.5", "solut3", false, kRealNumber},
        {"XvapRadioButton", "0.0001", "solut1", true, ""},
        {"XvapRadioButton", "0.0001", "solut2", true, ""},
        {"XvapRadioButton", "0.0001", "solut3", true, ""},
        {"XvapRadioButton", "0.0003", "solut1", false, kRealNumber},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(std::string(pick.mode) + " " + pick.input + ", " + pick.radio);
        calculate(pick.mode, Unit::Kelvin, pick.input);
        choose(pick.radio);
        if (pick.computed) {
            expectComputedTable(window);
            // The header shows the point as listed.
            const int k = pick.radio[5] - '1';
            if (std::string(pick.mode) == "TempRadioButton") {
                EXPECT_EQ(shown("ResultP") + "  MPa", shown(kList[k]));
                EXPECT_EQ(shown("ResultT"), pick.input);
            } else {
                EXPECT_EQ(shown("ResultT") + "  Kelvin", shown(kList[k]));
            }
        } else {
            EXPECT_EQ(shown("warning"), QString::fromUtf8(pick.warning));
            for (const char* label : kTable) EXPECT_EQ(shown(label), "---") << label;
            EXPECT_EQ(shown("ResultT"), "---");
            EXPECT_EQ(shown("ResultP"), "---");
        }
    }
}

TEST_F(SlvWindowTest, APickAfterTypingFindsAnEmptyList)
{
    calculate("PresRadioButton", Unit::Kelvin, "10");
    type("20");
    choose("solut1");
    EXPECT_EQ(shown("warning"), "Error: select solution with real number");
    for (const char* label : kTable) EXPECT_EQ(shown(label), "---") << label;
}

// The temperature mode's table is at the pressure as the list shows it.
TEST_F(SlvWindowTest, TheTemperatureModesTableIsAtTheListedPressure)
{
    calculate("TempRadioButton", Unit::Kelvin, "500");
    window.setText("ResultSol1", "0.0123  MPa");
    choose("solut1");
    EXPECT_EQ(shown("ResultP"), "0.0123");
    EXPECT_EQ(shown("ResultT"), "500");
}

// Mass percent and density follow from the shown composition and molar volume; halite's molar
// values are 58.443 g/mol times its specific ones. Eight digits shown: 1e-7 relative.
TEST_F(SlvWindowTest, TheTableIsConsistentInItself)
{
    for (const char* T : {"300", "500", "900", "1073"}) {
        SCOPED_TRACE(T);
        calculate("TempRadioButton", Unit::Kelvin, T);
        choose("solut1");
        for (const char* column : {"a", "b"}) {
            SCOPED_TRACE(column);
            const auto cell = [&](const char* row) { return number((std::string(row) + column).c_str()); };
            const double x = cell("Result4"), M = 58.443 * x + 18.015 * (1.0 - x);
            EXPECT_NEAR(cell("Result5"), 100.0 * 58.443 * x / M, 1e-7 * cell("Result5"));
            EXPECT_NEAR(cell("Result7"), M / cell("Result6"), 2e-7 * cell("Result7"));
            EXPECT_NEAR(cell("Result8"), cell("Result9") * M, 2e-7 * std::abs(cell("Result8")));
            EXPECT_NEAR(cell("Result10"), cell("Result11") * M, 2e-7 * std::abs(cell("Result10")));
        }
        EXPECT_NEAR(number("Dens_Solid"), 58.443 / number("Vm_Solid"), 2e-7 * number("Dens_Solid"));
        EXPECT_NEAR(number("H_Solid"), 58.443 * number("speH_Solid"), 2e-7 * std::abs(number("H_Solid")) + 1e-9);
        EXPECT_NEAR(number("Cp_Solid"), 58.443 * number("speCp_Solid"), 2e-7 * number("Cp_Solid"));
    }
}

// Published and physical anchors of the table.
TEST_F(SlvWindowTest, TheTableMatchesKnownValues)
{
    // Halite-saturated brine at 300 K (26.85 °C): 26.5 % NaCl by mass and 1.197 g/cm3 (CRC Handbook,
    // concentrative properties of aqueous NaCl, 26 % at 25 °C: 1.1972 g/cm3); the vapour is water
    // vapour at 2.136 kPa, ideal to 0.1 % (RT/P).
    calculate("TempRadioButton", Unit::Kelvin, "300");
    choose("solut1");
    EXPECT_NEAR(number("Result5a"), 26.5, 0.05);
    EXPECT_NEAR(number("Result7a"), 1.197, 0.005);
    const double P = number("ResultP");
    EXPECT_NEAR(number("Result6b"), 8.314462618 * 300.0 / P, 1e-3 * number("Result6b"));
    EXPECT_EQ(shown("ResultDa"), "Eq. 7-16");
    EXPECT_EQ(shown("ResultDb"), "Eq. 7-16");

    // Halite enthalpy is zero at the triple point of NaCl, 1073.85 K; the liquid there is molten
    // NaCl, taken by Eq. 18 (T > 873.15 K, P < 39.01474 MPa).
    calculate("TempRadioButton", Unit::Kelvin, "1073.85");
    choose("solut1");
    EXPECT_EQ(shown("speH_Solid"), "0");
    EXPECT_EQ(shown("H_Solid"), "0");
    EXPECT_EQ(shown("ResultDa"), "Eq. 18");
    EXPECT_EQ(shown("Result4a"), "1");
}

TEST_F(SlvWindowTest, TheLiquidTakesEq18AboveAndTheWaterVolumeBelow873K)
{
    struct Row {
        const char* T;
        const char* equation;
    };
    for (const Row row : {Row{"500", "Eq. 7-16"}, Row{"573.2", "Eq. 7-16"}, Row{"873.1", "Eq. 7-16"},
                          Row{"873.2", "Eq. 18"}, Row{"1000", "Eq. 18"}}) {
        SCOPED_TRACE(row.T);
        calculate("TempRadioButton", Unit::Kelvin, row.T);
        choose("solut1");
        EXPECT_EQ(shown("ResultDa"), row.equation);
        EXPECT_EQ(shown("ResultDb"), "Eq. 7-16");
    }
}

TEST_F(SlvWindowTest, OnlyTheSolutionTemperatureDependsOnTheUnit)
{
    calculate("XliqRadioButton", Unit::Kelvin, "0.5");
    choose("solut1");
    QStringList kelvin;
    for (const char* label : kTable) kelvin << shown(label);
    const QString P = shown("ResultP");
    EXPECT_EQ(shown("ResultT"), "888.59642");

    calculate("XliqRadioButton", Unit::Celsius, "0.5");
    choose("solut1");
    EXPECT_EQ(shown("ResultT"), "615.44642");
    EXPECT_EQ(shown("ResultP"), P);
    for (std::size_t i = 0; i < std::size(kTable); ++i) EXPECT_EQ(shown(kTable[i]), kelvin[int(i)]) << kTable[i];
}

// ---- Unit re-display ----

TEST_F(SlvWindowTest, AUnitSwitchRewritesTheListedTemperaturesOutsideTheTemperatureMode)
{
    calculate("PresRadioButton", Unit::Kelvin, "10");
    choose("solut2");
    const QString list1 = shown("ResultSol1"), list2 = shown("ResultSol2"), resultT = shown("ResultT");
    QStringList table;
    for (const char* label : kTable) table << shown(label);
    const QString P = shown("ResultP");

    choose("Celsius");
    EXPECT_EQ(shown("Unit4"), kNoBreakCelsius);
    EXPECT_EQ(shown("Unit1"), "MPa");
    for (const char* label : {"ResultSol1", "ResultSol2"}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(shown(label).endsWith("  \u00B0Celsius"));
    }
    // 8 digits shown in either unit
    for (const auto& [label, kelvin] : {std::pair{"ResultSol1", list1}, std::pair{"ResultSol2", list2}}) {
        const double T = kit::readLeadingNumber(kelvin);
        EXPECT_NEAR(kit::readLeadingNumber(shown(label)), T - 273.15, 1e-7 * T);
    }
    EXPECT_EQ(shown("ResultSol3"), "---");
    EXPECT_EQ(shown("ResultT") + "  \u00B0Celsius", shown("ResultSol2"));
    EXPECT_EQ(shown("ResultP"), P);
    for (std::size_t i = 0; i < std::size(kTable); ++i) EXPECT_EQ(shown(kTable[i]), table[int(i)]) << kTable[i];
    EXPECT_TRUE(window.isOn("solut2"));

    choose("Kelvin");  // back: exactly the calculation's texts
    EXPECT_EQ(shown("Unit4"), "Kelvin");
    EXPECT_EQ(shown("ResultSol1"), list1);
    EXPECT_EQ(shown("ResultSol2"), list2);
    EXPECT_EQ(shown("ResultT"), resultT);

    calculate("XliqRadioButton", Unit::Kelvin, "0.5");
    choose("Celsius");
    EXPECT_EQ(shown("ResultSol1"), "615.44642  \u00B0Celsius");
    EXPECT_EQ(shown("ResultSol2"), "---");
    EXPECT_EQ(shown("ResultSol3"), "---");
    EXPECT_EQ(shown("ResultT"), "");  // no solution picked
}

TEST_F(SlvWindowTest, AUnitSwitchInTheTemperatureModeAsksForANewCalculation)
{
    calculate("TempRadioButton", Unit::Kelvin, "300");
    choose("solut1");
    window.setText("warning", "Error");
    choose("Celsius");
    EXPECT_EQ(shown("Unit1"), kBlankCelsius);
    EXPECT_EQ(shown("Unit4"), kBlankCelsius);
    EXPECT_EQ(shown("dataEntry"), "300");  // never converted
    EXPECT_EQ(shown("warning"), "");
    expectNoResults();
    press("Calculate");
    EXPECT_EQ(Globals::Temp_global, 573.15);
    choose("Kelvin");
    EXPECT_EQ(shown("Unit1"), "Kelvin");
    expectNoResults();
}

// The list shows this window's own solutions: the shared kept values may have been changed by
// other windows, or belong to solutions the list no longer shows.
TEST_F(SlvWindowTest, AUnitSwitchShowsOnlyTheSolutionsTheListShows)
{
    // Another window's temperature is never listed as a solution, nor used for the table.
    calculate("PresRadioButton", Unit::Kelvin, "10");
    const QString list1 = shown("ResultSol1");
    Globals::Temp_global = 700.0;
    choose("solut1");
    EXPECT_EQ(shown("ResultT") + "  Kelvin", list1);
    choose("Celsius");
    choose("Kelvin");
    EXPECT_EQ(shown("ResultSol1"), list1);
    EXPECT_EQ(shown("ResultT") + "  Kelvin", list1);

    // A solution shown "---" stays so, whatever the kept value holds.
    calculate("XvapRadioButton", Unit::Kelvin, "1e-10");
    EXPECT_EQ(shown("ResultSol2"), "---");
    Globals::Temp_global2 = 273.2;
    choose("Celsius");
    EXPECT_EQ(shown("ResultSol2"), "---");

    // Typing, a refused input, "clear all" and a mode change empty the list for good.
    for (const char* emptying : {"typing", "refused", "Clear", "XliqRadioButton"}) {
        SCOPED_TRACE(emptying);
        calculate("PresRadioButton", Unit::Kelvin, "10");
        const std::string how = emptying;
        if (how == "typing") {
            type("20");
        } else if (how == "refused") {
            type("50");
            press("Calculate");
        } else if (how == "Clear") {
            press("Clear");
            choose("PresRadioButton");
        } else {
            choose(emptying);
        }
        choose("Celsius");
        choose("Kelvin");
        for (const char* label : kList) EXPECT_EQ(shown(label), "") << label;
    }
}

// Typing empties the list; a pressure then refused and a unit switch bring no solution back, so no
// table can be computed at the refused pressure.
TEST_F(SlvWindowTest, ARefusedPressureNeverReachesATable)
{
    calculate("PresRadioButton", Unit::Kelvin, "10");
    type("0");
    press("Calculate");
    EXPECT_EQ(shown("warning"), "Error: put a valid number for pressure");
    EXPECT_EQ(Globals::Pres_global, 0.0);
    EXPECT_GT(Globals::Temp_global, 0.0);
    choose("Celsius");
    for (const char* label : kList) EXPECT_EQ(shown(label), "") << label;
    choose("solut1");
    EXPECT_EQ(shown("warning"), "Error: select solution with real number");
    EXPECT_EQ(shown("ResultP"), "---");
}

// Whatever is typed or left in the list, the window shows no "nan" or "inf".
TEST_F(SlvWindowTest, PicksAfterAnyInputShowNoNonNumber)
{
    static const QRegularExpression nonNumber(QStringLiteral("\\b(nan|inf)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    const char* inputs[] = {"1e-300", "1e-30", "0.0989957", "0.1", "0.9999999", "1", "273.25", "1073.85",
                            "5e-5", "39.01474", "1e400", "9.99e307"};
    for (const char* mode : kModes) {
        for (Unit unit : {Unit::Kelvin, Unit::Celsius}) {
            for (const char* input : inputs) {
                calculate(mode, unit, input);
                for (const char* radio : kSolutions) {
                    SCOPED_TRACE(std::string(mode) + " \"" + input + "\", " + radio);
                    choose(radio);
                    for (const QLabel* label : window.findChildren<QLabel*>())
                        EXPECT_FALSE(label->text().contains(nonNumber))
                            << label->objectName().toStdString() << ": " << label->text().toStdString();
                }
            }
        }
    }
    // A list text changed behind the window's back: the temperature mode's pressure is read from it.
    calculate("TempRadioButton", Unit::Kelvin, "500");
    for (const char* text : {"9.99e307  MPa", "1e-320  MPa", "1e400  MPa"}) {
        SCOPED_TRACE(text);
        window.setText("ResultSol1", text);
        window.setOn("solut1", false);
        choose("solut1");
        for (const QLabel* label : window.findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(nonNumber))
                << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
}

// The longest texts: the messages, the limits texts, eight-digit solutions in degrees Celsius.
TEST_F(SlvWindowTest, FitsEveryTextInItsBox)
{
    const Press runs[] = {
        {"PresRadioButton", Unit::Celsius, "0.0005", "", kNone},
        {"PresRadioButton", Unit::Kelvin, "39.1", "", kNone},
        {"XvapRadioButton", Unit::Celsius, "0.0001", "", kNone},
        {"XvapRadioButton", Unit::Kelvin, "1e-30", "", kNone},
        {"XliqRadioButton", Unit::Kelvin, "0.05", "", kNone},
        {"TempRadioButton", Unit::Celsius, "800.8", "", kNone},
        {"TempRadioButton", Unit::Kelvin, "333.333", "", kNone},
    };
    for (const auto& run : runs) {
        for (const char* radio : {"solut1", "solut2"}) {
            SCOPED_TRACE(std::string(run.mode) + " \"" + run.input + "\" " + radio);
            calculate(run.mode, run.unit, run.input);
            choose(radio);
            press("Limitations");
            window_user::expectTextsFit(window);
        }
    }
}

}  // namespace
