// The search for the molar volume at homogenization: without a quartz host the inclusion keeps its
// volume, and the search makes a single temperature search, at its last trial volume, whose
// temperature and pressure it reports.

#include <vector>

#include <gtest/gtest.h>

#include "model/isochore/isochore.h"
#include "model/isochore/volume_at_homogenization.h"

namespace {

// A stand-in for a temperature search whose Th and Ph change with the trial volume, recording the
// volumes it is asked for.
struct RecordedSearch {
    std::vector<double> volumes;
    ThSearchResult operator()(double V)
    {
        volumes.push_back(V);
        return {600.0 + V, 10.0 + 0.5 * V, 0.0, 1.0};
    }
};

}  // namespace

TEST(VolumeAtHomogenization, WithoutHostMakesOneTemperatureSearchAtItsLastTrial)
{
    struct Case {
        double Va, Vb, V_ref;
    };
    // V_ref inside the bracket, beyond its far end, and on its first end.
    for (const Case c : {Case{20.0, 40.0, 27.5}, Case{20.0, 40.0, 55.0}, Case{20.0, 40.0, 20.0}}) {
        RecordedSearch search;
        const HomogenizationPoint p = isochore_detail::volumeAtHomogenization(search, c.Va, c.Vb, c.V_ref, 0.0, 0);
        ASSERT_EQ(search.volumes.size(), 1u) << c.V_ref;
        const double V = search.volumes[0];
        EXPECT_EQ(p[HomogenizationSlot::Temperature], 600.0 + V);
        EXPECT_EQ(p[HomogenizationSlot::Pressure], 10.0 + 0.5 * V);
        // The root: V_ref where the bracket holds it, else the end nearer to V_ref.
        const double expected = c.V_ref > c.Vb ? c.Vb : c.V_ref;
        EXPECT_NEAR(p[HomogenizationSlot::Volume], expected, 1e-9 * expected) << c.V_ref;
        EXPECT_NEAR(V, p[HomogenizationSlot::Volume], 1e-9 * expected) << c.V_ref;
    }
}

TEST(VolumeAtHomogenization, InAHostHomogenizesEveryTrial)
{
    RecordedSearch search;
    const double Vq_ref = QuartzVolume(293.15, 0.1)[QuartzSlot::Volume];
    const HomogenizationPoint p = isochore_detail::volumeAtHomogenization(search, 20.0, 40.0, 27.5, Vq_ref, 0);
    EXPECT_GT(search.volumes.size(), 2u);
    EXPECT_EQ(p[HomogenizationSlot::Temperature], 600.0 + search.volumes.back());
}
