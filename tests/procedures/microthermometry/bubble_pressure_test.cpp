// Ph of a bubble point from a homogenization temperature: the bulk's bubble pressure at its
// homogenization to the shown digits, at every Th, as the isochore window's "hom. cond." gives it for
// the same bulk.
#include <gtest/gtest.h>

#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/root_search.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

// The root of the liquid limb of x at T, searched to its last bits over its whole bracket.
double bubblePressureAt(double x, double T)
{
    const Interval b = bubblePressureInterval(T);
    return Root_Brent([&](double P) { return LV_LiquidBrancheX(T, P) - x; }, b.lo, b.hi, kBrentFinest,
                      SignChange::Required)
        .root;
}

// The bubble point of the bulk (x, V) in the host Vq, found afresh: the temperature within `reach` of
// T0 at which the liquid of x at that pressure fills the inclusion. Its pressure.
double bubblePointPressure(double x, double V, double Vq, double T0, double reach)
{
    const auto fill = [&](double T) {
        const double P = bubblePressureAt(x, T);
        return isochore_detail::isothermLiquidVolume(T, P, x) - hostCarriedVolume(T, P, V, Vq);
    };
    const RootSearchResult Th = Root_Brent(fill, T0 - reach, T0 + reach, kBrentFinest, SignChange::Required);
    EXPECT_TRUE(Th.found);
    return bubblePressureAt(x, Th.root);
}

TEST(MicrothermometryBubblePressure, IsTheBulksBubblePressureAtItsHomogenizationToTheShownDigits)
{
    // Bulks whose bubble-point search stopped up to tens of units of the last shown digit of Ph off
    // the root (the first: 0.0038742315 against 0.0038742282; Tm -5, Th 300: 7.1165361 against
    // 7.1165339), from room temperature to 450 °C, without and in a quartz host. "hom. cond." shows the
    // same Ph for the bulk.
    using D = ThTm::DissolutionMode;
    constexpr ThTm::HomogenizationMode intoLiquid = ThTm::HomogenizationMode::LVToL;
    const shown_bulk::TypedPress presses[] = {
        {D::IceLVToLV, intoLiquid, false, -0.59, 28.62},
        {D::IceLVToLV, intoLiquid, false, -4.47, 20.91},
        {D::IceLVToLV, intoLiquid, false, -1.37, 40.46},
        {D::IceLVToLV, intoLiquid, false, -0.59, 47.01},
        {D::IceLVToLV, intoLiquid, true, -0.7, 42.7},
        {D::HydrohaliteLVToLV, intoLiquid, false, -0.98, 80.33},
        {D::IceLVToLV, intoLiquid, false, -0.2, 93.53},
        {D::IceLVToLV, intoLiquid, true, -0.2, 145.5},
        {D::HydrohaliteLVToLV, intoLiquid, false, -5.0, 300.0},
        {D::HydrohaliteLVToLV, intoLiquid, true, -22.0, 450.0},
    };
    for (const shown_bulk::TypedPress& press : presses) {
        SCOPED_TRACE(testing::Message() << press);
        const ThTm::Observations o = press.observations();
        const ThTm::Outcome shown = ThTm::calculate(o);
        ASSERT_TRUE(shown.hasPressure);
        ASSERT_EQ(shown.reach, ThTmReach::Closed);
        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const double Vq = press.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        const double root = bubblePointPressure(shown.x, shown.V, Vq, o.Th, 1e-3);
        // Within the model's noise in the liquid's volume, a few 1e-8 K of Th: a tenth of a unit of
        // the last shown digit of Ph or less, which can still fall either side of a rounding.
        const double noise = 0.25 * numerics::unitOfLastDigit(root, kShownPressureDigits);
        EXPECT_NEAR(shown.P, root, noise);
        const HomogenizationConditions h = HomogenizationStep(shown.x, shown.V, Volume_Limits(shown.x), Vq);
        EXPECT_NEAR(shown.P, h.point[HomogenizationSlot::Pressure], noise);
    }
}

// Into the liquid below room temperature, where the liquid nearest Th first turns one fluid below its
// own bubble point and the window names that homogenization in its note: Ph is the bubble pressure
// there, a homogenization point of the bulk by the checker (Ice-LV to LV, quartz, Tm -5.1 °C, Th
// 5.7 °C: the liquid at its bubble point at 5.75 °C turns one fluid at 5.6797 °C, 0.00081832270 MPa,
// not its bubble pressure at 5.75 °C, 0.00082212290).
TEST(MicrothermometryBubblePressure, IsThatOfTheHomogenizationTheNoteNames)
{
    using D = ThTm::DissolutionMode;
    constexpr ThTm::HomogenizationMode intoLiquid = ThTm::HomogenizationMode::LVToL;
    const shown_bulk::TypedPress presses[] = {
        {D::IceLVToLV, intoLiquid, true, -5.1, 5.7},
        {D::IceLVToLV, intoLiquid, true, -2.0, 14.7},
        {D::IceLVToLV, intoLiquid, true, -1.0, 10.5},
    };
    for (const shown_bulk::TypedPress& press : presses) {
        SCOPED_TRACE(testing::Message() << press);
        const ThTm::Observations o = press.observations();
        const ThTm::Outcome shown = ThTm::calculate(o);
        ASSERT_TRUE(shown.hasPressure);
        ASSERT_EQ(shown.reach, ThTmReach::NoneNearer);
        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const inclusion_state::Inclusion inclusion{shown.x, shown.V,
                                                   QuartzVolume(state.T, state.P)[QuartzSlot::Volume]};
        const HomogenizationPoint point{shown.ThReached, shown.P,
                                        inclusion_state::CorrectedVolume(inclusion, shown.ThReached, shown.P)};
        EXPECT_EQ(inclusion_state::JudgeHomogenization(inclusion, HomogenizationBoundary::Bubble, point,
                                                       kThTmHomogenizationTolerance)
                      .fault,
                  "");
        EXPECT_NEAR(shown.P, bubblePressureAt(shown.x, shown.ThReached),
                    0.25 * numerics::unitOfLastDigit(shown.P, kShownPressureDigits));
    }
}

// At 600 °C, where the two parts of the critical curve join, the bubble pressure steps by some
// 5e-4 MPa, and the fill of a bulk that homogenizes there changes sign at the step: Ph is the bubble
// pressure on the side of the homogenization the search found (Halite-LV to LV, Tm 400 °C, Th
// 600 °C: 72.805417 MPa above the join, not the 72.805871 MPa below it).
TEST(MicrothermometryBubblePressure, StaysOnTheSideOfItsHomogenizationAtTheJoinOfTheCriticalCurve)
{
    const shown_bulk::TypedPress press{ThTm::DissolutionMode::HaliteLVToLV, ThTm::HomogenizationMode::LVToL, false,
                                       400.0, 600.0};
    const ThTm::Outcome shown = ThTm::calculate(press.observations());
    ASSERT_TRUE(shown.hasPressure);
    const double root = bubblePressureAt(shown.x, shown.ThReached);
    EXPECT_NEAR(shown.P, root, 0.25 * numerics::unitOfLastDigit(root, kShownPressureDigits));
}

}  // namespace
