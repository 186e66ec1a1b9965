// Halite-LV to SL, SL to L without a host, beside the fold of the halite liquidus: the liquidus
// isopleths of the bulks pass their temperature minimum near Th (Tm 136 to 406 °C, Th 318 to 411 °C).
// There the isopleth is nearly isothermal over megapascals, and the liquidus search of a bulk can close
// on a point whose saturated liquid of the bulk's composition has the bulk's volume while the liquidus
// there holds less salt (the isopleth passes 0.001 to 0.03 K higher), or on a point of the isopleth
// whose liquid misses the bulk's volume by some 1e-4 of it (0.7 MPa and 2e-5 K from the crossing): a
// bulk taken at such a point turns one liquid elsewhere than Th, and the search of the fraction sees a
// jump where the states have none, or finds no bulk. The press shows a bulk that the checker's states
// turn one liquid at Th, to half a unit of the last shown digit of Th, without a note.
#include <gtest/gtest.h>

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/water/water.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

TEST(MicrothermometryBesideTheLiquidusFold, ShowsABulkThatTheStatesTurnOneLiquidAtTh)
{
    struct Case {
        double Tm, Th;  // degrees C
    };
    const Case cases[] = {
        // Shown without a note, one liquid from 394.12638, 393.41703 and 394.20132 °C.
        {347.4, 394.1},
        {345.4, 393.4},
        {347.7, 394.2},
        // Shown with the note "Nearest bulk homogenizes at 394.99846 °C … the model is
        // discontinuous there" (one liquid from 395.03225 °C), and at 393.70291 °C.
        {350.0, 395.0},
        {346.2, 393.7},
        // On the isopleth off the bulk's volume: shown without a note at 381.82424 MPa, one liquid
        // from 320.89998 °C (at 382.49844 MPa); and "no solution found".
        {154.3, 320.9},
        {236.6, 348.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << " C, Th " << c.Th << " C");
        const ThTm::Observations o{.dissolution = ThTm::DissolutionMode::HaliteLVToSL,
                                   .homogenization = ThTm::HomogenizationMode::SLToL,
                                   .Tm = c.Tm + kCelsiusZero,
                                   .Th = c.Th + kCelsiusZero};
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults && out.hasPressure);
        EXPECT_EQ(out.reach, ThTmReach::Closed);
        const double resolution = ThTm_ShownTemperatureResolution(o.Th, kShownPressureDigits);
        const inclusion_state::Inclusion bulk{out.x, out.V, 0.0};
        EXPECT_FALSE(inclusion_state::HoldsOneFluidOnly(bulk, o.Th - resolution));
        EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(bulk, o.Th + resolution));
        const HomogenizationPoint point{out.ThReached, out.P, out.V};
        EXPECT_EQ(inclusion_state::JudgeHomogenization(bulk, HomogenizationBoundary::Liquidus, point, resolution).fault,
                  "");
    }
}

// The isochore window's "hom. cond." of such bulks: the states turn them one liquid at its Th, to half
// a unit of its last shown digit, and its Ph is the pressure there.
TEST(HomogenizationBesideTheLiquidusFold, IsWhereTheStatesTurnTheBulkOneLiquid)
{
    struct Case {
        double x, V;
    };
    const Case cases[] = {
        // The bulk shown for Tm 350, Th 395 °C with the note: one liquid from 395.03225 °C.
        {0.21185353625203399, 23.441470704428372},
        // The liquidus search's point lies on the isopleth at 381.82424 MPa, 2e-5 K above the
        // crossing at 382.49844 MPa.
        {0.16871186611354194, 20.229234329675414},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const HomogenizationConditions h = HomogenizationStep(c.x, c.V, Volume_Limits(c.x), 0.0);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_EQ(h.type, HomogenizationType::LiquidusAboveZero);
        const double Th = h.point[HomogenizationSlot::Temperature];
        const double resolution = ThTm_ShownTemperatureResolution(Th, kShownPressureDigits);
        const inclusion_state::Inclusion bulk{c.x, c.V, 0.0};
        EXPECT_FALSE(inclusion_state::HoldsOneFluidOnly(bulk, Th - resolution));
        EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(bulk, Th + resolution));
        EXPECT_EQ(inclusion_state::JudgeHomogenization(bulk, HomogenizationBoundary::Liquidus, h.point, resolution).fault,
                  "");
    }
}

}  // namespace
