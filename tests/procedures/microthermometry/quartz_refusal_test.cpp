// Microthermometry in a quartz host above the temperature where any bulk of the observed phases
// meets its boundary: the calculation refuses with the message it gives there, and the refusal
// carries no bulk where none is shown.
#include <gtest/gtest.h>

#include <thread>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;
using ThTm::Message;

// The calculation run on a thread of its own, which starts without the searches' kept results, as a
// first press does.
ThTm::Outcome pressed(const ThTm::Observations& o)
{
    ThTm::Outcome outcome;
    std::thread run([&] { outcome = ThTm::calculate(o); });
    run.join();
    return outcome;
}

// Dew points above the dew-point limit curve's temperature of the liquid after ice melting at
// -0.1 degrees C (1029 degrees C), halite dissolution above the melting temperature of halite at
// 600 MPa (949 degrees C). At 1000 degrees C after halite dissolution at 0.1 degrees C the first
// search of the liquid fraction ends at 600 MPa on a bulk whose halite would dissolve higher; at
// 1200 degrees C after dissolution at 795 degrees C its bracket makes no bulk of the observed phases.
TEST(ThTmInQuartz, RefusesAboveTheBoundaryOfTheObservedPhases)
{
    struct Case {
        DissolutionMode dissolution;
        HomogenizationMode homogenization;
        double Tm, Th;  // degrees C
        Message message;
        bool carriesBulk;  // the refusal of the model's search carries the first search's bulk
    };
    const Case cases[] = {
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -0.1, 1100.0, Message::NoSolution, false},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -0.1, 1200.0, Message::NoSolution, false},
        {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 0.1, 1000.0, Message::PressureAbove600MPa, true},
        {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 25.1, 1100.0, Message::NoSolution, true},
        {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 795.0, 1200.0, Message::NoSolution, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << " C, Th " << c.Th << " C");
        const ThTm::Observations o{.dissolution = c.dissolution,
                                   .homogenization = c.homogenization,
                                   .Tm = c.Tm + kCelsiusZero,
                                   .Th = c.Th + kCelsiusZero,
                                   .quartz = true};
        const ThTm::Outcome outcome = pressed(o);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(outcome.hasResults);

        const ThTm::ObservationState state = ThTm::observationState(c.dissolution, o.Tm);
        const ThTm::Phase* second = ThTm::secondPhase(c.dissolution, state);
        ASSERT_NE(second, nullptr);
        const int path = c.dissolution == DissolutionMode::HaliteLVToSL ? ThTmMode::Liquidus : ThTmMode::Dew;
        const ThTmSearch found = ThTm_Search(path, o.Th, o.Tm, state.liquid.V, state.liquid.x, second->V, second->x,
                                             QuartzVolume(state.T, state.P)[QuartzSlot::Volume], kShownPressureDigits);
        EXPECT_FALSE(found.homogenizesAtTh);
        EXPECT_EQ(found.solution[ThTmSlot::MolarVolume] > 0.0, c.carriesBulk);
        // The bulk's homogenization search found no point of it: the bulk has no homogenization
        // pressure, and where that search ended (at 1000 degrees C, the 600 MPa end of the liquidus,
        // which decides the message) stands apart.
        if (c.carriesBulk) {
            EXPECT_EQ(found.solution[ThTmSlot::Pressure], 0.0);
            ASSERT_TRUE(found.closedAt.has_value());
            EXPECT_EQ((*found.closedAt)[HomogenizationSlot::Pressure] >= kHaliteLiquidusTopPressure - 0.01,
                      c.message == Message::PressureAbove600MPa);
        }
    }
}

}  // namespace
