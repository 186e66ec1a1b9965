// Halite-LV to SL in a quartz host, Tm 612 to 623 °C, Th 725 to 738 °C: above the host's alpha-beta
// transition near 560 to 600 MPa the isochore of the bulks runs within a few percent of the slope of
// the liquidus isopleth of their composition. The liquidus can meet such a bulk where its halite
// forms again just after it dissolved, or where the isochore only touches the isopleth; the press
// shows a bulk whose halite dissolves at Th by the checker's states and stays dissolved, or refuses.
#include <gtest/gtest.h>

#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

TEST(ThTmInQuartz, DissolvesHaliteAtThWhereTheIsochoreRunsAlongTheIsopleth)
{
    struct Case {
        double Tm, Th;  // degrees C
        bool result;
    };
    const Case cases[] = {
        // Halite to 1011.150 K; a single liquid within the checker's tolerance of halite saturation
        // from 1011.083 K.
        {622.1, 738.0, true},
        {616.0, 730.5, true},
        // The bulks' halite dissolves below Th and forms again at Th (x 0.58509431, V 29.096812:
        // at 998.2087 and 998.6500 K), or dissolves at Th for 2.6e-4 K only (x 0.58580523, V
        // 29.109097), and on the liquid fraction their first dissolution jumps across Th.
        {612.5, 725.5, false},
        {613.0, 726.0, false},
        {620.5, 738.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << " C, Th " << c.Th << " C");
        const ThTm::Observations o{.dissolution = ThTm::DissolutionMode::HaliteLVToSL,
                                   .homogenization = ThTm::HomogenizationMode::SLToL,
                                   .Tm = c.Tm + kCelsiusZero,
                                   .Th = c.Th + kCelsiusZero,
                                   .quartz = true};
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_EQ(out.hasResults, c.result);
        if (!c.result) {
            EXPECT_EQ(out.message, ThTm::Message::NoSolution);
            continue;
        }
        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const inclusion_state::Inclusion bulk{out.x, out.V, QuartzVolume(state.T, state.P)[QuartzSlot::Volume]};
        const HomogenizationPoint point{out.ThReached, out.P,
                                        inclusion_state::CorrectedVolume(bulk, out.ThReached, out.P)};
        EXPECT_EQ(inclusion_state::JudgeHomogenization(bulk, HomogenizationBoundary::Liquidus, point,
                                                       kThTmHomogenizationTolerance)
                      .fault,
                  "");
    }
}

}  // namespace
