// Dense brines near halite saturation (x about 0.099 to 0.107, V about 16.4 to 18.6 cm3/mol), whose
// halite liquidus folds between 0 and about 80 °C at hundreds of MPa: "hom. cond." and the
// room-temperature text of "SLV intersection*", judged by the states of the independent checker.
#include "procedures/isochore/isochore_presses.h"

#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using inclusion_state::Kind;

constexpr double kHeatingStage = 0.05;  // K, the window's tolerance of Th

// Th is the first passage from liquid + halite to one liquid on heating from 0.11 °C that lasts a
// heating stage: some inclusions are one liquid at 0.11 °C and form halite first, others dissolve it
// on the low-pressure limb of the liquidus below where the liquidus search's bracket ends. The
// checker's Th: its states from 0.11 °C by 0.1 K, the change closed to 1e-4 K.
TEST(DenseBrineHomogenization, IsTheFirstDissolutionOnHeating)
{
    struct Case {
        double x, V;
        QuartzCorrection correction;
        double checkerTh;  // °C
    };
    const Case cases[] = {
        {0.10455593637585317, 16.873702082257086, QuartzCorrection::None, 32.445},  // halite forms at 1.126 °C
        {0.1044, 16.86, QuartzCorrection::None, 27.436},                            // halite forms at 9.127 °C
        {0.1036, 17.875, QuartzCorrection::None, 33.006},
        {0.1036, 17.88, QuartzCorrection::None, 33.279},
        {0.1036, 17.885, QuartzCorrection::None, 33.551},
        {0.1032, 17.86, QuartzCorrection::None, 27.501},
        {0.10203323242409815, 17.788659948212942, QuartzCorrection::None, 5.734},
        {0.10462001080289783, 16.89942011645341, QuartzCorrection::FromHomogenization, 24.164},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const IsochorePresses presses = IsochorePressesBeforeTheTable(c.x, c.V, c.correction);
        ASSERT_EQ(presses.h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_EQ(presses.h.type, HomogenizationType::LiquidusAboveZero);
        const double Th = presses.h.point[HomogenizationSlot::Temperature];
        EXPECT_NEAR(Th - kCelsiusZero, c.checkerTh, 0.01);
        EXPECT_LE(presses.h.point[HomogenizationSlot::Pressure], kHaliteLiquidusTopPressure);
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, Th - kHeatingStage)), Kind::LiquidHalite);
        EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, Th + kHeatingStage));
    }
}

// Without such a passage at or below 600 MPa, an inclusion that holds halite on its path up to
// 1000 MPa homogenizes above the maximum pressure, 600 MPa also where the liquidus of x lies below
// 0 °C there; one that holds none is of the type that homogenizes below 0 °C. The SLV press says
// what the inclusion holds at room temperature, whatever its type.
TEST(DenseBrineHomogenization, WithoutADissolutionTheTypeSaysWhetherHaliteForms)
{
    const char* const kL = "At room temperature: fluid in L field at high pressures";
    const char* const kSL = "At room temperature: fluid in SL field at high pressures";
    struct Case {
        double x, V;
        std::int64_t type;
        const char* roomTemperature;
    };
    const Case cases[] = {
        // One liquid from 0.11 °C until the pressure passes 1000 MPa (125.5 °C).
        {0.10450070884727389, 16.905765023885554, HomogenizationType::LiquidusBelowZero, kL},
        // The liquidus of x runs below 0 °C from a few to beyond 600 MPa; one liquid throughout.
        {0.0992, 17.0, HomogenizationType::LiquidusBelowZero, kL},
        {0.100778, 17.2502, HomogenizationType::LiquidusBelowZero, kL},
        {0.10091, 17.3304, HomogenizationType::LiquidusBelowZero, kL},
        {0.100495, 17.8659, HomogenizationType::LiquidusBelowZero, kL},
        // Halite forms at 43.46 °C and 773 MPa: one liquid at room temperature.
        {0.100295, 16.5682, HomogenizationType::AboveMaxPressure, kL},
        // Halite forms at 0.612 °C and 601 MPa, at 7.286 °C and 602 MPa, and stays.
        {0.10185456532621735, 16.538696519747564, HomogenizationType::AboveMaxPressure, kSL},
        {0.102, 16.58, HomogenizationType::AboveMaxPressure, kSL},
        // Below the SLV liquid's composition at 0.1 °C: halite forms at 21.5 °C, or at 12.5 °C.
        {0.0989, 16.45, HomogenizationType::AboveMaxPressure, "Within the liquid field at room temperature"},
        {0.0985, 16.4, HomogenizationType::AboveMaxPressure, kSL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const IsochorePresses presses = IsochorePressesBeforeTheTable(c.x, c.V, QuartzCorrection::None);
        EXPECT_EQ(presses.h.type, c.type);
        if (c.type == HomogenizationType::AboveMaxPressure) {
            EXPECT_EQ(presses.h.outcome, HomogenizationOutcome::AboveMaxPressure);
            EXPECT_EQ(presses.h.Pmax, kHaliteLiquidusTopPressure);
        } else {
            EXPECT_EQ(presses.h.outcome, HomogenizationOutcome::NotCalculated);
        }
        ASSERT_NE(presses.slv.message, nullptr);
        EXPECT_STREQ(presses.slv.message, c.roomTemperature);
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        const bool oneLiquid = c.roomTemperature != kSL;
        EXPECT_EQ(inclusion_state::HoldsOneFluidOnly(inclusion, kRoomTemperature), oneLiquid);
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, kRoomTemperature)) == Kind::LiquidHalite,
                  !oneLiquid);
    }
}

}  // namespace
