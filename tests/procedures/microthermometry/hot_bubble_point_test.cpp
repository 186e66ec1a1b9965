// Bubble points above 300 °C, where the liquid is compressible and a bubble pressure some 6e-7 of
// itself off moves the passage into the liquid by up to some 1e-4 K: the microthermometry window's
// bulk and the isochore window's "hom. cond." Th homogenize at their Th by the checker's states
// within half a unit of the last shown digit, and both windows show one Ph for one bulk.
#include <gtest/gtest.h>

#include "model/isochore/homogenization_type.h"
#include "model/numerics/last_digit.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

using D = ThTm::DissolutionMode;
constexpr ThTm::HomogenizationMode intoLiquid = ThTm::HomogenizationMode::LVToL;
constexpr int bubble = HomogenizationBoundary::Bubble;

// "hom. cond." of the bulk without a host: a bubble point whose Th the checker holds to its shown
// digits. Its Th.
double isochoreWindowTh(double x, double V)
{
    const HomogenizationConditions h = HomogenizationStep(x, V, Volume_Limits(x), 0.0);
    EXPECT_EQ(h.type, HomogenizationType::BubblePoint);
    const double Th = h.point[HomogenizationSlot::Temperature];
    EXPECT_TRUE(shown_bulk::HomogenizesWithin({x, V, 0.0}, bubble, Th, shown_bulk::halfUnitOfTh(Th)))
        << "Th " << Th - kCelsiusZero << " degrees C, the checker's "
        << shown_bulk::CheckerHomogenization({x, V, 0.0}, bubble, Th - 1.0, Th + 1.0) - kCelsiusZero;
    return Th;
}

TEST(HotBubblePoint, IsochoreWindowThIsTheCheckersToItsShownDigits)
{
    // The first gave 662.399995 °C, where the checker's states turn one liquid at 662.399876 °C.
    const struct {
        double x, V;
    } bulks[] = {
        {0.098253344996286088, 33.557822537148859},
        {0.02, 26.0},
        {0.05, 30.0},
        {0.15, 31.0},
        {0.003, 40.0},
        // Near the critical point of their composition: 654.29999559 °C where the checker's states
        // turn one liquid at 654.299866 °C.
        {0.091358811159261213, 33.943646037197858},
        {0.0961937191139, 32.5810591886},
    };
    for (const auto& b : bulks) {
        SCOPED_TRACE(testing::Message() << "x " << b.x << ", V " << b.V);
        EXPECT_GT(isochoreWindowTh(b.x, b.V), 300.0 + kCelsiusZero);
    }
}

TEST(HotBubblePoint, MicrothermometryBulkHomogenizesAtThWithTheIsochoreWindowsPh)
{
    const shown_bulk::TypedPress presses[] = {
        {D::IceLVToLV, intoLiquid, false, -5.0, 350.0},
        {D::IceLVToLV, intoLiquid, false, -10.0, 420.0},
        {D::HydrohaliteLVToLV, intoLiquid, false, -22.0, 500.0},
        {D::HaliteLVToLV, intoLiquid, false, 150.0, 600.0},
        {D::IceLVToLV, intoLiquid, false, -15.0, 560.0},
        {D::IceLVToLV, intoLiquid, true, -3.0, 380.0},
        {D::HydrohaliteLVToLV, intoLiquid, true, -22.0, 450.0},
        // Bubble points near the critical point of their composition.
        {D::HydrohaliteLVToLV, intoLiquid, false, -12.8, 654.3},
        {D::HydrohaliteLVToLV, intoLiquid, true, -5.0, 676.5},
    };
    for (const shown_bulk::TypedPress& press : presses) {
        SCOPED_TRACE(testing::Message() << press);
        const ThTm::Observations o = press.observations();
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults && out.hasPressure);
        ASSERT_EQ(out.reach, ThTmReach::Closed);
        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const double Vq = press.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        EXPECT_EQ(shown_bulk::CheckerFault(bubble, out.x, out.V, Vq, o.Th), "");
        if (press.quartz) continue;
        isochoreWindowTh(out.x, out.V);
        const HomogenizationConditions h = HomogenizationStep(out.x, out.V, Volume_Limits(out.x), 0.0);
        EXPECT_EQ(shown_bulk::shown(out.P), shown_bulk::shown(h.point[HomogenizationSlot::Pressure]));
    }
}

}  // namespace
