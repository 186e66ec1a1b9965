#include "kit/phase_property_text.h"

#include "kit/number_text.h"
#include "model/h2o_nacl/phase_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The cells every window writes from a row.
TEST(PhasePropertyText, ShowsNoEnthalpyAndNoHeatCapacityWhereThePhaseHasNoEnthalpy)
{
    PhasePropertyRow row = PhaseProperties(298.15, 0.1, 0.01, FluidPhase::Liquid, Eq17Test::PressureTest);
    ASSERT_TRUE(row.enthalpyValid);
    kit::PhasePropertyTexts cells = kit::phasePropertyTexts(row);
    EXPECT_NE(cells.Hm, kit::kNoValue);
    EXPECT_NEAR(cells.hs.toDouble(), row.hs / 1000.0, 1e-7 * std::abs(row.hs / 1000.0));  // J/g
    EXPECT_NEAR(cells.cps.toDouble(), row.cps / 1000.0, 1e-7 * row.cps / 1000.0);        // J/(g K)

    row = PhaseProperties(298.15, 10.0, 0.01, FluidPhase::Vapour, Eq17Test::PressureTest);
    ASSERT_FALSE(row.enthalpyValid);
    cells = kit::phasePropertyTexts(row);
    EXPECT_EQ(cells.Hm, "---");
    EXPECT_EQ(cells.hs, "---");
    EXPECT_EQ(cells.Cpm, "---");
    EXPECT_EQ(cells.cps, "---");
    EXPECT_EQ(cells.Th, kit::formatNumber(row.Th - 273.15));  // the scaled temperature is still shown
}

// An enthalpy-scaled temperature at or below 0 K is no temperature: every window's column shows
// "---" for it, at 0 K itself and below, and shows one just above 0 K in degrees Celsius.
TEST(PhasePropertyText, ShowsNoEnthalpyScaledTemperatureAtOrBelowZeroKelvin)
{
    struct Case {
        double Th;  // K
        const char* shown;
    };
    const Case cases[] = {{0.0, "---"}, {-1155.1747, "---"}, {-4.2828633e+22, "---"}, {0.5, "-272.65"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Th);
        PhasePropertyRow row;
        row.Tv = 300.0;
        row.Th = c.Th;
        EXPECT_EQ(kit::phasePropertyTexts(row).Th, c.shown);
    }
}

// A phase with an enthalpy whose heat capacity is at or below 0 (or no number) is no stable phase:
// its heat-capacity cells show "---" in every window, its enthalpy stays, and the warning of a
// table that shows it names it on a line of its own after the window's other message.
TEST(PhasePropertyText, ShowsNoHeatCapacityAtOrBelowZero)
{
    struct Case {
        double Cpm;  // J/(mol K)
        const char *shownCpm, *shownCps;
    };
    const Case cases[] = {{-3.5894304, "---", "---"}, {0.0, "---", "---"}, {std::nan(""), "---", "---"},
                          {1e-300, "1e-300", "5e-302"},  {58.0, "58", "2.9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cpm);
        PhasePropertyRow row;
        row.Tv = row.Th = 600.0;
        row.enthalpyValid = true;
        row.Hm = 20000.0;
        row.Cpm = c.Cpm;
        row.cps = c.Cpm * 50.0;  // J/(kg K) of a phase of 20 g/mol
        const kit::PhasePropertyTexts cells = kit::phasePropertyTexts(row);
        EXPECT_EQ(cells.Cpm, c.shownCpm);
        EXPECT_EQ(cells.cps, c.shownCps);
        EXPECT_EQ(cells.Hm, "20000");
        EXPECT_EQ(kit::lacksHeatCapacity(row), c.shownCpm == std::string("---"));
    }

    PhasePropertyRow none, stable, withoutEnthalpy;
    none.enthalpyValid = stable.enthalpyValid = true;
    none.Cpm = -26.795234;
    stable.Cpm = 60.0;
    withoutEnthalpy.Cpm = -1.0;  // no enthalpy: its cells are "---" already, and nothing to name
    const QString noHeatCapacity = QStringLiteral("Conditions outside the model: no heat capacity of the phase");
    const QString noVolume = QStringLiteral("Conditions outside the model: no molar volume of the phase");
    EXPECT_EQ(kit::heatCapacityWarning({&stable, &withoutEnthalpy, nullptr}), "");
    EXPECT_EQ(kit::heatCapacityWarning({&stable, &none}), noHeatCapacity);

    struct Message {
        QString message;
        const PhasePropertyRow *liquid, *vapour;  // the shown columns; null where not shown
        QString shown;
    };
    const Message messages[] = {
        {QString(), &none, nullptr, noHeatCapacity},
        {noVolume, nullptr, &none, noVolume + u'\r' + noHeatCapacity},
        {noVolume, &stable, nullptr, noVolume},
        {QString(), &stable, &withoutEnthalpy, QString()},
    };
    for (const Message& m : messages) {
        SCOPED_TRACE(m.shown.toStdString());
        EXPECT_EQ(kit::withHeatCapacityWarning(m.message, {m.liquid, m.vapour}), m.shown);
        EXPECT_EQ(kit::withoutHeatCapacityWarning(m.shown), m.message);
    }
    EXPECT_EQ(kit::withoutHeatCapacityWarning(noHeatCapacity + u'\r' + noVolume), noHeatCapacity + u'\r' + noVolume);
}

TEST(PhasePropertyText, ShowsScaledTemperaturesInCelsiusAndNoVolumeAsEmptyCells)
{
    PhasePropertyRow row;
    row.x = 0.0;
    row.Tv = 273.15;
    row.Th = 373.15;
    row.equation = DensityEquation::Eq17;
    const kit::PhasePropertyTexts cells = kit::phasePropertyTexts(row);
    EXPECT_EQ(cells.x, "0");
    EXPECT_EQ(cells.w, "");  // no mass percent without NaCl
    EXPECT_EQ(cells.Tv, "0");
    EXPECT_EQ(cells.Th, "100");
    EXPECT_EQ(cells.V, "");
    EXPECT_EQ(cells.density, "");
    EXPECT_EQ(cells.equation, "Eq. 17");
    EXPECT_EQ(kit::densityEquationText(DensityEquation::Eq7to16), "Eq. 7-16");
    EXPECT_EQ(kit::densityEquationText(DensityEquation::Eq18), "Eq. 18");

    HalitePropertyRow halite;  // no volume: a molar volume of 0 is none, no density
    const kit::HalitePropertyTexts solid = kit::halitePropertyTexts(halite);
    EXPECT_EQ(solid.x, "1");
    EXPECT_EQ(solid.w, "100");
    EXPECT_EQ(solid.Vs, "---");
    EXPECT_EQ(solid.density, "");
}

}  // namespace
