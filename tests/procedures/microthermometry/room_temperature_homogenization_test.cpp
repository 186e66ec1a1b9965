// Microthermometry after ice or hydrohalite melting, homogenization into the liquid at 20 to 22 °C:
// the bulks of dilute brine that homogenize there are denser than the fitted liquid volume of their
// lowest liquid point (the 274.15 K bubble point), while the model's liquid at their bubble point
// at Th, which every state of them takes, fills them. Each result is judged by the states of the
// independent checker, and "hom. cond." of the bulk shown gives its Th back.
#include <gtest/gtest.h>

#include <string>

#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/water/water.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

using inclusion_state::Kind;
using ThTm::DissolutionMode;

constexpr double kHeatingStage = inclusion_state::kHeatingStageResolution;  // K
constexpr double kTableStart = kLowestIsochoreTemperature;                   // K, heating starts here
// "hom. cond." closes on the bulk's own Th; the search of the liquid fraction, whose steps near the
// all-liquid end change the bulk's Th by about 1e-5 K, leaves it up to 4e-5 K from the typed Th.
constexpr double kRoundTrip = 1e-4;  // K

// Every bulk shown homogenizes first on heating from 0.11 °C at Th: liquid + vapour at each step of
// a heating stage's resolution up to Th, one fluid just past it; its homogenization point is a state
// of it; and "hom. cond." of its composition and volume (in the host, its volume at Th with the host
// referenced there) gives Th back.
TEST(MicrothermometryRoomTemperatureHomogenization, BulksBelowTheFittedLowestLiquidHomogenizeFirstAtTh)
{
    struct Case {
        DissolutionMode dissolution;
        double Tm, Th;  // °C
    };
    const Case cases[] = {
        // Refused before: the bulk lies below the fitted liquid volume at 274.15 K of its composition
        // (at Tm -2, x 0.010693, the fit is 18.050046 cm3/mol; the Th 20 °C bulk has 18.0404).
        {DissolutionMode::IceLVToLV, -1.0, 20.0},
        {DissolutionMode::IceLVToLV, -2.0, 20.0},
        {DissolutionMode::IceLVToLV, -2.0, 20.5},
        {DissolutionMode::IceLVToLV, -2.0, 21.0},
        {DissolutionMode::IceLVToLV, -2.0, 21.5},
        {DissolutionMode::IceLVToLV, -3.0, 20.0},
        {DissolutionMode::IceLVToLV, -3.0, 21.0},
        // Beside them, bulks at or above the fitted volume, and the brines of hydrohalite melting.
        {DissolutionMode::IceLVToLV, -1.0, 20.5},
        {DissolutionMode::IceLVToLV, -2.0, 22.0},
        {DissolutionMode::IceLVToLV, -3.0, 21.5},
        {DissolutionMode::IceLVToLV, -5.0, 20.0},
        {DissolutionMode::HydrohaliteLVToLV, 0.05, 20.0},
        {DissolutionMode::HydrohaliteLVToLV, 0.05, 22.0},
        {DissolutionMode::HydrohaliteLVToLV, -10.0, 21.0},
    };
    for (const Case& c : cases) {
        for (const bool quartz : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (c.dissolution == DissolutionMode::IceLVToLV ? "ice" : "hydrohalite") << ", Tm " << c.Tm
                         << ", Th " << c.Th << (quartz ? ", quartz" : ", no quartz"));
            ThTm::Observations observed;
            observed.dissolution = c.dissolution;
            observed.homogenization = ThTm::HomogenizationMode::LVToL;
            observed.Tm = c.Tm + kCelsiusZero;
            observed.Th = c.Th + kCelsiusZero;
            observed.quartz = quartz;
            const ThTm::Outcome outcome = ThTm::calculate(observed);
            if (outcome.message != ThTm::Message::None || !(outcome.hasResults && outcome.hasPressure)) {
                ADD_FAILURE() << "no bulk, message " << static_cast<int>(outcome.message);
                continue;
            }

            const ThTm::ObservationState state = ThTm::observationState(c.dissolution, observed.Tm);
            const inclusion_state::Inclusion inclusion{
                outcome.x, outcome.V, quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0};
            const double Th = observed.Th;
            const double Vh = inclusion_state::CorrectedVolume(inclusion, Th, outcome.P);
            EXPECT_TRUE(inclusion_state::JudgeHomogenization(inclusion, HomogenizationBoundary::Bubble,
                                                             {Th, outcome.P, Vh}, kHeatingStage)
                            .isState());
            // Liquid + vapour from 0.11 °C up to a heating stage below Th, one fluid a stage past it.
            double lastOneLiquid = 0.0;
            for (double T = kTableStart; T <= Th - kHeatingStage; T += kHeatingStage)
                if (!(inclusion_state::BubbleFill(inclusion, T) < 1.0)) lastOneLiquid = T;
            EXPECT_EQ(lastOneLiquid, 0.0) << "one liquid at " << lastOneLiquid - kCelsiusZero << " °C";
            EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, Th - kHeatingStage)),
                      Kind::LiquidVapour);
            EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, Th + kHeatingStage));

            const IsochorePresses presses = IsochorePressesBeforeTheTable(
                outcome.x, quartz ? Vh : outcome.V,
                quartz ? QuartzCorrection::FromHomogenization : QuartzCorrection::None);
            EXPECT_EQ(presses.h.type, HomogenizationType::BubblePoint);
            EXPECT_NEAR(presses.h.point[HomogenizationSlot::Temperature], Th, kRoundTrip);
        }
    }
}

}  // namespace
