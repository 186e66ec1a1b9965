// Inclusions that homogenize into the liquid between 0.01 and about 25 °C (just above x 0.0989956,
// where the lowest liquid point has no volume, up to 521 °C), or hold one liquid from 0.01 °C:
// "hom. cond." and the room-temperature text of "SLV intersection*", judged by the states of the
// independent checker. Near 0 °C the model's liquid shrinks and grows again on heating (water's
// density maximum near 4 °C, and water's volume at the temperature where the scaled temperature lies
// below the triple point of water), so an inclusion can pass into one liquid, regain its vapour and
// pass again.
#include "procedures/isochore/isochore_presses.h"

#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/water/water.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using inclusion_state::Kind;

constexpr double kHeatingStage = 0.05;  // K, the window's tolerance of Th
// The noise of the model's liquid volume in a Th closed by the bubble liquid's fill, measured on the
// bulks below: up to 2.3e-8 K.
constexpr double kLiquidVolumeNoise = 5e-8;  // K
constexpr const char* kLiquidText = "Within the liquid field at room temperature";
constexpr const char* kLiquidVapourText = "Within the LV field at room temperature";

// The checker's Th (its states from 0.01 °C every 0.05 K up to 15 °C, the changes closed to
// 1e-4 K); 0 for one fluid from 0.01 °C to beyond 80 °C, the type that homogenizes on the liquidus
// below 0 °C. Each Th is checked against the states beside it: more than one phase a heating stage
// below, one fluid a heating stage above; the text against the state at 20 °C.
TEST(ColdEndHomogenization, FollowsTheStatesFromTheTableStart)
{
    struct Case {
        double x, V;
        double checkerTh;  // °C
        const char* text;  // nullptr: no room-temperature text
    };
    const double L = LowestLiquidVolume(0.07), L9 = LowestLiquidVolume(0.09), L98 = LowestLiquidVolume(0.098);
    const Case cases[] = {
        // Between the fitted liquid volume at 274.15 K and the model's own liquid there.
        {0.01, 18.04, 19.9494, kLiquidText},
        {0.003, 18.02, 12.5984, kLiquidText},
        {0.006, 18.0394, 19.6972, kLiquidText},
        {0.015, 18.045, 20.4955, kLiquidVapourText},
        {0.025, 18.0282, 14.4278, kLiquidText},
        {0.001, 18.022, 12.0810, kLiquidText},
        // Just above x 0.0989956, where the lowest liquid point has no volume.
        {0.098995600455417193, 18.60292444827563, 50.8009, kLiquidVapourText},
        {0.098995603409577304, 18.834649833279158, 76.6643, kLiquidVapourText},
        // Still liquid + vapour at 80 °C there: the bubble point as for x 0.0989956.
        {0.098995603011962599, 19.023292216386544, 95.6798, kLiquidVapourText},
        {0.098995606152253002, 18.887577167316831, 82.1667, kLiquidVapourText},
        {0.098995603, 25.0, 380.437, kLiquidVapourText},
        {0.098995603, 30.0, 521.200, kLiquidVapourText},
        // One liquid from 0.01 °C; one liquid, liquid + vapour, a lasting stretch of one liquid and
        // liquid + vapour again; one liquid, then liquid + vapour across water's density maximum.
        {0.035, 18.0093, 0.0, kLiquidText},
        {0.035, 18.0173, 2.3421, kLiquidText},
        {0.0011359646876917316, 18.018028895341036, 3.0537, kLiquidText},
        {1e-5, 18.0175812, 7.6936, nullptr},
        {1e-6, 18.0177, 7.7974, nullptr},
        // Liquid + vapour only just above 0.11 °C.
        {0.07, L - 0.004, 0.2841, kLiquidText},
        {0.09, L9 - 0.004, 0.4024, kLiquidText},
        {0.098, L98, 1.0000, kLiquidText},
        // Type 1 below 20 °C: one liquid at room temperature.
        {0.05, 18.05, 8.9339, kLiquidText},
        {0.09, 18.2, 5.2776, kLiquidText},
        {0.001, 18.0238, 12.9310, kLiquidText},
        {0.058661929673650484, 18.066302113235064, 7.1417, kLiquidText},
        {0.095812615499498682, 18.271286277613836, 10.4176, kLiquidText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        for (const QuartzCorrection correction :
             {QuartzCorrection::None, QuartzCorrection::FromHomogenization, QuartzCorrection::FromSlvIntersection}) {
            SCOPED_TRACE(correction == QuartzCorrection::None                 ? "no quartz"
                         : correction == QuartzCorrection::FromHomogenization ? "quartz from Th"
                                                                              : "quartz from the SLV intersection");
            const IsochorePresses presses = IsochorePressesBeforeTheTable(c.x, c.V, correction);
            if (c.checkerTh == 0.0) {
                EXPECT_EQ(presses.h.type, HomogenizationType::LiquidusBelowZero);
                EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, kWaterTriplePoint));
            } else {
                EXPECT_EQ(presses.h.type, HomogenizationType::BubblePoint);
                if (presses.h.outcome != HomogenizationOutcome::Homogenizes) {
                    ADD_FAILURE() << "no Th, outcome " << presses.h.outcome;
                    continue;
                }
                const double Th = presses.h.point[HomogenizationSlot::Temperature];
                EXPECT_NEAR(Th - kCelsiusZero, c.checkerTh, kHeatingStage);
                EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, Th - kHeatingStage)),
                          Kind::LiquidVapour);
                EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, Th + kHeatingStage));
            }
            if (c.text) {
                EXPECT_EQ(std::string(presses.slv.message ? presses.slv.message : ""), c.text);
                const Kind atRoom = inclusion_state::KindOf(inclusion_state::StateAt(inclusion, kRoomTemperature));
                EXPECT_EQ(atRoom, c.text == kLiquidText ? Kind::OneFluid : Kind::LiquidVapour);
            }
        }
    }
}

// The checker's passage into one liquid between two phases at `twoPhases` and one liquid at
// `oneLiquid` (K), closed by halving the fill of its bubble liquid to 1e-12 K: the one-liquid end.
double checkerPassage(const inclusion_state::Inclusion& inclusion, double twoPhases, double oneLiquid)
{
    while (oneLiquid - twoPhases > 1e-12) {
        const double mid = 0.5 * (twoPhases + oneLiquid);
        (inclusion_state::BubbleFill(inclusion, mid) >= 1.0 ? oneLiquid : twoPhases) = mid;
    }
    return oneLiquid;
}

// Th below 20 °C to its shown digits (half a unit of the 8th): the passage of the checker's states,
// closed by halving its fill of the bubble liquid. The bulks the microthermometry window gives for
// its Th (°C) after ice or hydrohalite melting, without quartz, whose first passage lies within
// 2e-8 K of that Th; the bubble-point search stops 1e-7 to 5e-7 K off it.
TEST(ColdEndHomogenization, ThIsThePassageToItsShownDigits)
{
    struct Case {
        double x, V, Th;
    };
    const Case cases[] = {
        {0.090037444400000055, 18.205231091060643, 6.0},  // Hydrohalite, Tm -14.7 °C
        {0.055666302637562878, 18.051409885377009, 6.1},  // Ice, Tm -12.1 °C
        {0.080129453990179719, 18.143151306408249, 4.9},  // Ice, Tm -19.5 °C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        const double twoPhases = c.Th + kCelsiusZero - 0.01, oneLiquid = c.Th + kCelsiusZero + 0.01;
        ASSERT_LT(inclusion_state::BubbleFill(inclusion, twoPhases), 1.0);
        ASSERT_GE(inclusion_state::BubbleFill(inclusion, oneLiquid), 1.0);
        const double passage = checkerPassage(inclusion, twoPhases, oneLiquid);
        const HomogenizationConditions h = HomogenizationStep(c.x, c.V, Volume_Limits(c.x), 0.0);
        EXPECT_EQ(h.type, HomogenizationType::BubblePoint);
        if (h.outcome != HomogenizationOutcome::Homogenizes) {
            ADD_FAILURE() << "no Th, outcome " << h.outcome;
            continue;
        }
        EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], passage,
                    ThTm_ShownTemperatureResolution(passage, kShownPressureDigits));
    }
}

// Below the table's 0.11 °C: bulks of the microthermometry window that hold liquid + vapour from
// 0.01 °C, the triple point of water, up to Th (°C, the bulks' digits leave their passage up to 5e-7 K
// from it) and one liquid above are heated from there, as that window heats them, and homogenize into
// the liquid at the checker's passage (to the noise of the liquid's volume), in either host mode that
// has a Th.
TEST(ColdEndHomogenization, HeatsFromTheTriplePointOfWater)
{
    struct Case {
        double x, V, Th;
    };
    const Case cases[] = {
        {0.093205, 18.1835667, 0.05},       // Hydrohalite, Tm -10 °C
        {0.0988159954, 18.21926035, 0.08},  // Hydrohalite, Tm 0.05 °C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        const double Th = c.Th + kCelsiusZero;
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, kWaterTriplePoint)), Kind::LiquidVapour);
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, Th - 0.005)), Kind::LiquidVapour);
        EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, Th + 0.005));
        EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, Th + kHeatingStage));
        const double passage = checkerPassage(inclusion, Th - 0.005, Th + 0.005);
        for (const QuartzCorrection correction : {QuartzCorrection::None, QuartzCorrection::FromHomogenization}) {
            const IsochorePresses presses = IsochorePressesBeforeTheTable(c.x, c.V, correction);
            EXPECT_EQ(presses.h.type, HomogenizationType::BubblePoint);
            EXPECT_EQ(presses.h.outcome, HomogenizationOutcome::Homogenizes);
            EXPECT_NEAR(presses.h.point[HomogenizationSlot::Temperature], passage, kLiquidVolumeNoise);
        }
    }
}

}  // namespace
