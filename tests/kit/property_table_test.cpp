#include "kit/property_table.h"

#include "kit/kit.h"
#include "model/h2o_nacl/phase_properties.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <array>
#include <limits>
#include <string>

namespace {

using kit::Kind;

// A table of two fluid columns and halite, each cell holding a mark that shows whether it was
// written. The vapour has no equation cell, as in a window whose vapour volume is never corrected.
constexpr kit::Control kControls[] = {
    {"Result4a", Kind::Label, 10, 10, 100, 20, "?"},    {"Result4b", Kind::Label, 120, 10, 100, 20, "?"},
    {"Result5a", Kind::Label, 10, 30, 100, 20, "?"},    {"Result5b", Kind::Label, 120, 30, 100, 20, "?"},
    {"ResultTVa", Kind::Label, 10, 50, 100, 20, "?"},   {"ResultTVb", Kind::Label, 120, 50, 100, 20, "?"},
    {"Result6a", Kind::Label, 10, 70, 100, 20, "?"},    {"Result6b", Kind::Label, 120, 70, 100, 20, "?"},
    {"Result7a", Kind::Label, 10, 90, 100, 20, "?"},    {"Result7b", Kind::Label, 120, 90, 100, 20, "?"},
    {"ResultDa", Kind::Label, 10, 110, 100, 20, "?"},   {"Footnote", Kind::Label, 120, 110, 100, 20, "?"},
    {"ResultTHa", Kind::Label, 10, 130, 100, 20, "?"},  {"ResultTHb", Kind::Label, 120, 130, 100, 20, "?"},
    {"Result8a", Kind::Label, 10, 150, 100, 20, "?"},   {"Result8b", Kind::Label, 120, 150, 100, 20, "?"},
    {"Result9a", Kind::Label, 10, 170, 100, 20, "?"},   {"Result9b", Kind::Label, 120, 170, 100, 20, "?"},
    {"Result10a", Kind::Label, 10, 190, 100, 20, "?"},  {"Result10b", Kind::Label, 120, 190, 100, 20, "?"},
    {"Result11a", Kind::Label, 10, 210, 100, 20, "?"},  {"Result11b", Kind::Label, 120, 210, 100, 20, "?"},
    {"x_Solid", Kind::Label, 230, 10, 100, 20, "?"},    {"w_Solid", Kind::Label, 230, 30, 100, 20, "?"},
    {"Vm_Solid", Kind::Label, 230, 70, 100, 20, "?"},   {"Dens_Solid", Kind::Label, 230, 90, 100, 20, "?"},
    {"H_Solid", Kind::Label, 230, 150, 100, 20, "?"},   {"speH_Solid", Kind::Label, 230, 170, 100, 20, "?"},
    {"Cp_Solid", Kind::Label, 230, 190, 100, 20, "?"},  {"speCp_Solid", Kind::Label, 230, 210, 100, 20, "?"},
};

constexpr kit::PhaseColumnCells kLiquid{"Result4a",  "Result5a", "ResultTVa", "Result6a",  "Result7a", "ResultDa",
                                   "ResultTHa", "Result8a", "Result9a",  "Result10a", "Result11a"};
constexpr kit::PhaseColumnCells kVapour{"Result4b",  "Result5b", "ResultTVb", "Result6b",  "Result7b", nullptr,
                                   "ResultTHb", "Result8b", "Result9b",  "Result10b", "Result11b"};
constexpr kit::HaliteColumnCells kHalite{"x_Solid", "w_Solid",    "Vm_Solid", "Dens_Solid",
                                    "H_Solid", "speH_Solid", "Cp_Solid", "speCp_Solid"};

class TableWindow : public kit::Window {
public:
    TableWindow() : kit::Window(QStringLiteral("Table"), {340, 240}, kControls) {}
};

class PropertyTableTest : public testing::Test {
protected:
    TableWindow window;
    QString cell(const char* name) { return window.control<QLabel>(name).text(); }
};

// Every text lands in the cell of its own row: distinct texts show a swapped or missed row.
TEST_F(PropertyTableTest, WritesEachTextIntoTheCellOfItsRow)
{
    const kit::PhasePropertyTexts liquid{"x", "w", "Tv", "V", "rho", "Eq", "Th", "Hm", "hs", "Cpm", "cps"};
    kit::writeColumn(window, kLiquid, liquid);
    const std::array<const char*, 11> liquidCells{"Result4a",  "Result5a", "ResultTVa", "Result6a",
                                                  "Result7a",  "ResultDa", "ResultTHa", "Result8a",
                                                  "Result9a",  "Result10a", "Result11a"};
    const std::array<const char*, 11> liquidTexts{"x", "w", "Tv", "V", "rho", "Eq", "Th", "Hm", "hs", "Cpm", "cps"};
    for (std::size_t i = 0; i < liquidCells.size(); ++i) EXPECT_EQ(cell(liquidCells[i]), liquidTexts[i]) << liquidCells[i];
    EXPECT_EQ(cell("Result4b"), "?");  // the other column is not touched

    kit::writeColumn(window, kVapour, liquid);
    EXPECT_EQ(cell("Result4b"), "x");
    EXPECT_EQ(cell("Result11b"), "cps");
    EXPECT_EQ(cell("Footnote"), "?");  // a row without a cell writes nothing

    const kit::HalitePropertyTexts halite{"1", "100", "Vs", "rhoS", "HmS", "hsS", "CpmS", "cpsS"};
    kit::writeColumn(window, kHalite, halite);
    const std::array<const char*, 8> haliteCells{"x_Solid", "w_Solid",    "Vm_Solid", "Dens_Solid",
                                                 "H_Solid", "speH_Solid", "Cp_Solid", "speCp_Solid"};
    const std::array<const char*, 8> haliteTexts{"1", "100", "Vs", "rhoS", "HmS", "hsS", "CpmS", "cpsS"};
    for (std::size_t i = 0; i < haliteCells.size(); ++i) EXPECT_EQ(cell(haliteCells[i]), haliteTexts[i]) << haliteCells[i];
}

TEST_F(PropertyTableTest, FillsAndEmptiesEveryCellOfAColumn)
{
    kit::fillColumn(window, kLiquid, kit::kNoValue);
    kit::fillColumn(window, kVapour, kit::kNoValue);
    kit::fillColumn(window, kHalite, kit::kNoValue);
    for (const kit::Control& control : kControls)
        EXPECT_EQ(cell(control.name), control.name == std::string("Footnote") ? "?" : "---") << control.name;

    kit::fillColumn(window, kLiquid, QString());
    kit::fillColumn(window, kHalite, QString());
    EXPECT_EQ(cell("Result4a"), "");
    EXPECT_EQ(cell("ResultDa"), "");
    EXPECT_EQ(cell("Result11a"), "");
    EXPECT_EQ(cell("speCp_Solid"), "");
    EXPECT_EQ(cell("Result4b"), "---");
}

// A brine liquid that has every value: the column reads as phasePropertyTexts gives it.
TEST(PhaseColumnTexts, AreThoseOfTheRowWhereEveryValueIsGiven)
{
    const PhasePropertyRow row = PhaseProperties(573.15, 20.0, 0.1, FluidPhase::Liquid, Eq17Test::PressureTest);
    ASSERT_TRUE(row.volumeValid);
    ASSERT_TRUE(row.enthalpyValid);
    const kit::PhasePropertyTexts expected = kit::phasePropertyTexts(row);
    const kit::PhasePropertyTexts texts = kit::phaseColumnTexts(row, {"w?", "V?", "rho?"});
    EXPECT_EQ(texts.x, expected.x);
    EXPECT_EQ(texts.w, expected.w);
    EXPECT_EQ(texts.Tv, expected.Tv);
    EXPECT_EQ(texts.V, expected.V);
    EXPECT_EQ(texts.density, expected.density);
    EXPECT_EQ(texts.equation, expected.equation);
    EXPECT_EQ(texts.Hm, expected.Hm);
    EXPECT_EQ(texts.cps, expected.cps);
}

// The windows differ in what stands where a value is missing; the row's other cells stay.
TEST(PhaseColumnTexts, ShowTheWindowsTextsWhereAValueIsMissing)
{
    struct Case {
        const char* name;
        double x, M, Tv;
        bool volumeValid;
        kit::MissingPropertyTexts missing;
        const char *w, *Tv_text, *V, *density;
    };
    const Case cases[] = {
        {"pure water keeps w = 0", 0.0, 18.015, 300.0, true, {"---", "---", ""}, "0", "26.85", "20", "0.9"},
        {"empty volume, Tv below 0", 0.1, 22.0578, -5.0, false, {"", "", ""}, "26.495389", "---", "", ""},
        {"'---' volume, empty density, Tv 0", 0.1, 22.0578, 0.0, false, {"", "---", ""}, "26.495389", "---", "---",
         ""},
        // A volume found where Tv is no temperature is none of the phase, whatever the window's texts.
        {"volume at Tv below 0", 0.1, 22.0578, -5.0, true, {"", "", ""}, "26.495389", "---", "---", "---"},
        {"negative composition", -0.1, 14.0, 300.0, true, {"---", "", ""}, "---", "26.85", "20", "0.9"},
        {"no molar mass", -0.5, -2.0, 300.0, true, {"", "", ""}, "", "26.85", "20", "0.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhasePropertyRow row;
        row.x = c.x;
        row.M = c.M;
        if (c.x > 0.0) row.w = 100.0 * 58.443 * c.x / c.M;
        row.Tv = c.Tv;
        row.volumeValid = c.volumeValid;
        if (c.volumeValid) {
            row.V = 20.0;
            row.density = 0.9;
        }
        row.Th = 400.0;
        const kit::PhasePropertyTexts texts = kit::phaseColumnTexts(row, c.missing);
        EXPECT_EQ(texts.x, kit::formatNumber(c.x));
        EXPECT_EQ(texts.w, c.w);
        EXPECT_EQ(texts.Tv, c.Tv_text);
        EXPECT_EQ(texts.V, c.V);
        EXPECT_EQ(texts.density, c.density);
        EXPECT_EQ(texts.Th, "126.85");
        EXPECT_EQ(texts.Hm, kit::kNoValue);  // no enthalpy in this row: the shared rule, not the window's text
    }
}

// Below 1e-147 MPa the water equation of state resolves no fluid of the mixture: every window's
// column shows "---" for the volume, density, enthalpy and heat capacity, whatever its own texts
// for a missing value, keeps its scaled temperatures, and its warning names the pressure. At the
// bound itself the column has every value.
TEST(PhaseColumnTexts, ShowNoPropertiesOfAFluidBelowTheLowestResolvedPressure)
{
    const QString unresolved = QStringLiteral("Conditions outside the model: pressure below 1e-147 MPa");
    struct Case {
        double T, P;  // K, MPa
        FluidPhase::Selector phase;
        bool resolved;
    };
    const Case cases[] = {
        {1000.0, 1e-148, FluidPhase::Vapour, false}, {970.76297, 1e-150, FluidPhase::Vapour, false},
        {573.15, 1e-200, FluidPhase::Vapour, false}, {1245.98374, 2.2250738585072014e-308, FluidPhase::Liquid, false},
        {2000.0, 1e-147, FluidPhase::Vapour, true},  {300.0, 1e-147, FluidPhase::Vapour, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " MPa, phase " << c.phase);
        const PhasePropertyRow row = PhaseProperties(c.T, c.P, 0.01, c.phase, Eq17Test::PressureTest);
        EXPECT_EQ(row.pressureResolved, c.resolved);
        const kit::PhasePropertyTexts texts = kit::phaseColumnTexts(row, {"w?", "V?", "rho?"});
        EXPECT_NE(texts.Tv, kit::kNoValue);
        EXPECT_NE(texts.Th, kit::kNoValue);
        for (const QString* cell : {&texts.V, &texts.density, &texts.Hm, &texts.hs, &texts.Cpm, &texts.cps}) {
            if (c.resolved) {
                EXPECT_GT(kit::readNumber(*cell), 0.0) << cell->toStdString();
            } else {
                EXPECT_EQ(*cell, kit::kNoValue);
            }
        }
        EXPECT_EQ(kit::outsideModelWarning({&row}), c.resolved ? QString() : unresolved);
    }
    EXPECT_EQ(kit::outsideModelWarning({nullptr}), QString());  // a column not shown
    EXPECT_TRUE(kit::isOutsideModelWarning(unresolved));
}

// Beside a volume that shows as no number there is no density: a volume of infinity gave the density 0.
TEST(PhaseColumnTexts, ShowNoDensityBesideAVolumeThatIsNoNumber)
{
    PhasePropertyRow row = PhaseProperties(1000.0, 0.1, 0.01, FluidPhase::Vapour, Eq17Test::PressureTest);
    ASSERT_TRUE(hasPhaseVolume(row));
    row.V = std::numeric_limits<double>::infinity();
    row.density = row.M / row.V;
    const kit::PhasePropertyTexts texts = kit::phasePropertyTexts(row);
    EXPECT_EQ(texts.V, kit::kNoValue);
    EXPECT_EQ(texts.density, kit::kNoValue);
}

}  // namespace
