// Dew points whose dew pressure lies a few 1e-5 MPa below the critical pressure (Th 670-980 degrees
// C): the vapour's volume there changes fast with the pressure, and the dew pressure must be closed
// to the bulk's composition up to the critical pressure, where the vapour limb ends, for the
// homogenization to lie at Th to its shown digits. Judged by the state checker in both windows.
#include <gtest/gtest.h>

#include "model/isochore/homogenization.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

// The isochore window's homogenization of the bulk (x, V) without a host, by the checker: within half
// a unit of the last digit it shows.
void ExpectIsochoreThOfTheChecker(double x, double V)
{
    const HomogenizationConditions h = HomogenizationStep(x, V, Volume_Limits(x), 0.0);
    ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
    const double Th = h.point[HomogenizationSlot::Temperature];
    const inclusion_state::Inclusion inclusion{x, V, 0.0};
    const int dew = HomogenizationBoundary::Dew;
    EXPECT_TRUE(shown_bulk::HomogenizesWithin(inclusion, dew, Th, shown_bulk::halfUnitOfTh(Th)))
        << "x " << x << ", V " << V << ": the isochore window's Th " << Th - kCelsiusZero << " degrees C, the checker's "
        << shown_bulk::CheckerHomogenization(inclusion, dew, Th - 1.0, Th + 1.0) - kCelsiusZero;
}

// Presses whose bulk homogenized 8e-5 to 1.1e-3 K off Th by the checker, and whose bulk the isochore
// window gave back as many units of its last digit off the checker.
TEST(DewPointNearCriticalPressure, HomogenizesAtThInBothWindows)
{
    using D = DissolutionMode;
    const shown_bulk::TypedPress presses[] = {
        {D::HaliteLVToLV, HomogenizationMode::LVToV, false, 208.4, 974.4},       // 1.1e-3 K off
        {D::HaliteLVToLV, HomogenizationMode::LVToV, false, 192.3, 890.0},       // 1.5e-4 K
        {D::HydrohaliteLVToLV, HomogenizationMode::LVToV, false, -6.4, 674.2},  // 7.8e-5 K
        {D::HaliteLVToLV, HomogenizationMode::LVToV, true, 213.2, 945.2},        // 8.5e-4 K
        {D::HaliteLVToLV, HomogenizationMode::LVToV, true, 154.5, 806.7},        // 1.2e-4 K
    };
    for (const shown_bulk::TypedPress& press : presses) {
        SCOPED_TRACE(testing::Message() << press);
        const ThTm::Observations o = press.observations();
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults);
        ASSERT_EQ(out.reach, ThTmReach::Closed);
        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const double Vq = o.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        EXPECT_EQ(shown_bulk::CheckerFault(HomogenizationBoundary::Dew, out.x, out.V, Vq, o.Th), "");
        if (!o.quartz) ExpectIsochoreThOfTheChecker(out.x, out.V);
    }
    // The bulk that the first press gave when its dew pressure stopped 1.8e-4 MPa below the critical
    // pressure: it homogenizes at 974.40114 degrees C, where the isochore window gave 974.39999657.
    ExpectIsochoreThOfTheChecker(0.1267803077839221, 36.1823101851896);
}

}  // namespace
