// The search for the molar volume at homogenization: without a quartz host the inclusion keeps its
// volume, and the search makes a single temperature search, at its last trial volume, whose
// temperature and pressure it reports; where that temperature search finds none, the outcome says so
// and keeps where it ended apart; with the temperature searches of the boundaries it ends on a
// homogenization of the inclusion.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_bracket.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/volume_at_homogenization.h"
#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

// A stand-in for a temperature search whose Th and Ph change with the trial volume, recording the
// volumes it is asked for; where it is told to miss, it finds no temperature and ends on that same
// point, off the volume.
struct RecordedSearch {
    std::vector<double> volumes;
    bool miss = false;
    homogenization::ThSearchOutcome operator()(double V)
    {
        volumes.push_back(V);
        const ThSearchResult th{600.0 + V, 10.0 + 0.5 * V, miss ? 1.0 : 0.0, 1.0};
        return miss ? homogenization::ThSearchOutcome::missed(th) : homogenization::ThSearchOutcome::foundAt(th);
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
        const isochore_detail::VolumeSearchOutcome outcome =
            isochore_detail::volumeAtHomogenization(search, c.Va, c.Vb, c.V_ref, 0.0, 0);
        ASSERT_EQ(search.volumes.size(), 1u) << c.V_ref;
        ASSERT_TRUE(outcome.found) << c.V_ref;
        const HomogenizationPoint& p = *outcome.found;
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
    const double Vq_ref = QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume];
    const isochore_detail::VolumeSearchOutcome outcome =
        isochore_detail::volumeAtHomogenization(search, 20.0, 40.0, 27.5, Vq_ref, 0);
    EXPECT_GT(search.volumes.size(), 2u);
    ASSERT_TRUE(outcome.found);
    EXPECT_EQ((*outcome.found)[HomogenizationSlot::Temperature], 600.0 + search.volumes.back());
}

// Where the temperature search of the last trial volume finds no temperature, the outcome is no
// homogenization and keeps the point on which that search closed apart with the root volume;
// in a host the outer search evaluates the host's expansion at the points the trials closed on,
// so that it runs the same course as over temperatures it found.
TEST(VolumeAtHomogenization, ReportsATemperatureSearchThatFoundNoneAsNoHomogenization)
{
    const double roomQuartz = QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume];
    for (const double Vq_ref : {0.0, roomQuartz}) {
        SCOPED_TRACE(testing::Message() << "Vq_ref " << Vq_ref);
        RecordedSearch finding;
        const isochore_detail::VolumeSearchOutcome found =
            isochore_detail::volumeAtHomogenization(finding, 20.0, 40.0, 27.5, Vq_ref, 0);
        ASSERT_TRUE(found.found);
        RecordedSearch missing;
        missing.miss = true;
        const isochore_detail::VolumeSearchOutcome missed =
            isochore_detail::volumeAtHomogenization(missing, 20.0, 40.0, 27.5, Vq_ref, 0);
        EXPECT_FALSE(missed.found);
        EXPECT_EQ(missing.volumes, finding.volumes);
        EXPECT_EQ(missed.closedWithoutHomogenization, *found.found);
        EXPECT_EQ(missed.closedOn(), missed.closedWithoutHomogenization);
    }
    // Without a root of the volume, no point at all.
    RecordedSearch search;
    const isochore_detail::VolumeSearchOutcome none =
        isochore_detail::volumeAtHomogenization(search, 20.0, 40.0, 10.0, roomQuartz, 1);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.closedOn(), HomogenizationPoint{});
}

// With the temperature searches of the bubble-point and dew-point curves in their brackets, with
// and without a quartz host from room conditions, the search ends on a homogenization of the
// inclusion: the fluid of x fills the host-carried volume at (Th, Ph) on its boundary.
TEST(VolumeAtHomogenization, WithTheTemperatureSearchesEndsOnAHomogenizationOfTheInclusion)
{
    struct Case {
        int boundary;
        double x, V, Vq;
    };
    const double roomQuartz = QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume];
    const Case cases[] = {
        {HomogenizationBoundary::Bubble, 0.1, 22.0, 0.0},
        {HomogenizationBoundary::Bubble, 0.1, 22.0, roomQuartz},
        {HomogenizationBoundary::Dew, 0.01, 100.0, 0.0},
        {HomogenizationBoundary::Dew, 0.01, 100.0, roomQuartz},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", Vq " << c.Vq);
        const LimitTable limits = Volume_Limits(c.x);
        const bool bubble = c.boundary == HomogenizationBoundary::Bubble;
        const homogenization::VolumeBracket b =
            bubble ? homogenization::bubbleBracket(limits) : homogenization::dewBracket(c.V, limits);
        ASSERT_GT(b.T_hi, 0.0);
        const auto inner = [&](double V) {
            return homogenization::outcomeOfSearch(bubble ? Th_liquid_Brent(c.x, V, b.T_lo, b.T_hi, 0)
                                                          : Th_vapour_Brent(c.x, V, b.T_lo, b.T_hi, b.code, 0),
                                                   V);
        };
        const isochore_detail::VolumeSearchOutcome outcome =
            isochore_detail::volumeAtHomogenization(inner, b.Va, b.Vb, c.V, c.Vq, 0);
        ASSERT_TRUE(outcome.found);
        const HomogenizationPoint& p = *outcome.found;
        ASSERT_GT(p[HomogenizationSlot::Temperature], 0.0);
        const inclusion_state::Verdict verdict =
            inclusion_state::JudgeHomogenization({c.x, c.V, c.Vq}, c.boundary, p);
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
    }
}
