// Above the 1000 °C to which the correlations were fitted, brine rich in salt holds liquid + vapour
// up to Th and no state of the model above it: the microthermometry calculation and the check the
// isochore window asks say so beside the Th they accept, and say nothing where one fluid follows.
#include <gtest/gtest.h>

#include <string>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/one_fluid_above_th.h"
#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

// The microthermometric bulk homogenizes at Th; the state checker holds it in liquid + vapour just
// below Th and finds, just above it, no state where the calculation says no one fluid follows, and
// one fluid where it does not.
TEST(NoOneFluidAboveTh, SaidWhereTheModelHoldsNoStateAboveTh)
{
    const struct {
        shown_bulk::TypedPress press;
        bool noOneFluid;
    } cases[] = {
        {{DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, false, 785.08, 1161.55}, true},
        {{DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, true, 785.08, 1161.55}, true},
        {{DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, false, 740.0, 1199.0}, true},
        {{DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, false, 765.0, 1101.0}, true},
        // Below the lowest Th of the stretch without states at that Tm (1118.5 °C), and below 1000 °C.
        {{DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, false, 785.08, 1110.0}, false},
        {{DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, false, 785.08, 990.0}, false},
        // Into the vapour one fluid follows Th, where the model has no state a little below it.
        {{DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToV, false, 234.02, 1174.51}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press);
        const ThTm::Observations o = c.press.observations();
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults) << "message " << int(out.message);
        EXPECT_EQ(out.noOneFluidAboveTh, c.noOneFluid);
        double Vq = 0.0;
        if (o.quartz) {
            const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
            Vq = QuartzVolume(state.T, state.P)[QuartzSlot::Volume];
        }
        const inclusion_state::Inclusion inc{out.x, out.V, Vq};
        const double above = o.Th + kThTmHomogenizationTolerance;
        if (c.noOneFluid) {
            EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inc, above)), inclusion_state::Kind::None);
        } else {
            EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inc, above));
        }
    }
}

// The check the isochore window asks of its homogenization: x 0.95, V 45 homogenizes into the liquid at
// 1127.30 °C with no state above it; not asked at or below 1000 °C, nor of values that are not finite.
TEST(NoOneFluidAboveTh, AskedOfTheIsochoreWindowsHomogenization)
{
    const double x = 0.95, V = 45.0;
    const HomogenizationConditions h = HomogenizationStep(x, V, Volume_Limits(x), 0.0);
    ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
    const double Th = h.point[HomogenizationSlot::Temperature];
    EXPECT_NEAR(Th, 1400.4477, 1e-3);
    EXPECT_TRUE(NoOneFluidAboveTh(x, V, 0.0, Th));
    EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt({x, V, 0.0}, Th + kThTmHomogenizationTolerance)),
              inclusion_state::Kind::None);
    EXPECT_FALSE(NoOneFluidAboveTh(x, V, 0.0, kCorrelationFitTop));
    EXPECT_FALSE(NoOneFluidAboveTh(x, NAN, 0.0, Th));
    EXPECT_FALSE(NoOneFluidAboveTh(x, V, 0.0, NAN));
}

// Brine homogenized less than a heating stage's tolerance below a step of the model's boundaries, the
// jump of the boiling pressure of water at 365 °C or the join of the critical curve at 600 °C: the
// checker holds it in liquid + vapour again just above the step where the check names that step, in
// one fluid where it names none; one fluid follows Th in every case.
TEST(TwoPhasesAgainAtBoundaryStep, SaidWhereTheSecondPhaseComesBackAtTheStep)
{
    const struct {
        double x, V;
        double step;       // K
        const char* note;  // nullptr: none
    } cases[] = {
        {1.1400063901929926e-06, 36.224090213357314, kAuxiliarySaturationTemperature,
         kTwoPhasesAgainAtSaturationBreakNote},                                             // Th 364.9597 °C
        {1.1400063901929926e-06, 36.2, kAuxiliarySaturationTemperature, nullptr},           // Th 364.9130 °C
        {0.0031326494310602512, 71.559750428201824, kCriticalCurveJoin,
         kTwoPhasesAgainAtCriticalCurveJoinNote},                                           // Th 599.99996 °C
        {0.012722028635059902, 52.69972040331767, kCriticalCurveJoin, nullptr},             // Th 599.99456 °C
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const HomogenizationConditions h = HomogenizationStep(c.x, c.V, Volume_Limits(c.x), 0.0);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        const double Th = h.point[HomogenizationSlot::Temperature];
        const char* note = TwoPhasesAgainAtBoundaryStep(c.x, c.V, 0.0, Th);
        EXPECT_EQ(note ? std::string(note) : std::string(), c.note ? std::string(c.note) : std::string());
        const inclusion_state::Inclusion inc{c.x, c.V};
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inc, Th + 0.02)), inclusion_state::Kind::OneFluid);
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inc, c.step + 0.001)),
                  c.note ? inclusion_state::Kind::LiquidVapour : inclusion_state::Kind::OneFluid);
    }
}

// Microthermometry into the liquid at Th 365 °C: the bulk shown passes into its liquid within half a
// unit of the last digit of Th by the checker, its stretch of one fluid cut at the jump of the boiling
// pressure of water, and the calculation names the jump where the checker holds liquid + vapour again
// just above it; a bulk homogenized 0.1 K below the jump stays one fluid across it, without the note,
// and a bulk shown with the note of the nearest homogenization has that note alone.
TEST(TwoPhasesAgainAtBoundaryStep, SaidByMicrothermometryJustBelowTheJumpAt365C)
{
    const struct {
        shown_bulk::TypedPress press;
        const char* note;  // nullptr: none
    } cases[] = {
        {{DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, false, -17.0, 365.0},
         kTwoPhasesAgainAtSaturationBreakNote},  // x 0.072474678, V 25.087738: liquid + vapour to 365.00699 °C
        {{DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, true, -18.9, 365.0},
         kTwoPhasesAgainAtSaturationBreakNote},  // x 0.078336326, V 24.527488: liquid + vapour to 365.00628 °C
        // The nearest bulk, which homogenizes at 364.99361 °C, holds liquid + vapour again above the
        // jump; its note of the nearest bulk says the model is discontinuous there.
        {{DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, false, -0.5, 365.0}, nullptr},
        {{DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, false, -17.0, 364.9}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press);
        const ThTm::Observations o = c.press.observations();
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults) << "message " << int(out.message);
        double Vq = 0.0;
        if (o.quartz) {
            const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
            Vq = QuartzVolume(state.T, state.P)[QuartzSlot::Volume];
        }
        EXPECT_EQ(shown_bulk::CheckerFault(HomogenizationBoundary::Bubble, out.x, out.V, Vq, out.ThReached), "");
        const std::string note = out.twoPhasesAgainAtStep ? out.twoPhasesAgainAtStep : "";
        EXPECT_EQ(note, c.note ? std::string(c.note) : std::string());
        const inclusion_state::Inclusion inc{out.x, out.V, Vq};
        if (out.reach == ThTmReach::Closed)
            EXPECT_EQ(inclusion_state::HoldsOneFluidOnly(inc, kAuxiliarySaturationTemperature + 0.001), c.note == nullptr);
    }
}

}  // namespace
