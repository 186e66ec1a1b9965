// The outward search of the edge of a check near an estimate, and the printed limit of a check.
#include "procedures/edge_search.h"
#include "procedures/shown_limit.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// A check that holds from 1000.3 up (or up to it): the edge is found from estimates on either side
// of it, by a symmetric bracket of absolute width and by an outward one of relative width; a reach
// that ends short of the edge, a clamp that keeps the bracket from it, a check that never changes
// and an estimate that is no number above 0 find none.
TEST(EdgeSearch, FindsTheEdgeWithinItsReachAndSaysWhenItFindsNone)
{
    constexpr double kEdge = 1000.3;
    const auto above = [](double v) { return v >= kEdge; };
    const auto below = [](double v) { return v <= kEdge; };
    const auto always = [](double) { return true; };
    const EdgeReach symmetric{.first = 0.01, .widenings = 12, .resolution = 1e-9};
    const EdgeReach outward{.first = 1e-8,
                            .widenings = 24,
                            .bracket = EdgeReach::Bracket::Outward,
                            .relative = true,
                            .resolution = 1e-12};
    EdgeReach clamped = symmetric;
    clamped.highest = 1000.0;
    const EdgeReach shortReach{.first = 0.01, .widenings = 3, .resolution = 1e-9};
    struct Row {
        const char* what;
        std::function<bool(double)> holds;
        double estimate;
        SolvingSide side;
        EdgeReach reach;
        bool found;
    };
    const Row rows[] = {
        {"symmetric, estimate below the edge", above, 1000.0, SolvingSide::Above, symmetric, true},
        {"symmetric, estimate above the edge", above, 1001.0, SolvingSide::Above, symmetric, true},
        {"symmetric, taken below", below, 999.5, SolvingSide::Below, symmetric, true},
        {"outward, estimate beyond the edge", above, 1000.2, SolvingSide::Above, outward, true},
        {"outward, estimate inside the edge", above, 1000.9, SolvingSide::Above, outward, true},
        {"outward, taken below", below, 1000.25, SolvingSide::Below, outward, true},
        {"a reach short of the edge", above, 1000.0, SolvingSide::Above, shortReach, false},
        {"a clamp that keeps the bracket from the edge", above, 999.0, SolvingSide::Above, clamped, false},
        {"a check that never changes", always, 1000.0, SolvingSide::Above, symmetric, false},
        {"an estimate of 0", above, 0.0, SolvingSide::Above, symmetric, false},
        {"an estimate that is no number", above, NAN, SolvingSide::Above, outward, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::optional<double> edge = edgeNear(row.holds, row.estimate, row.side, row.reach);
        ASSERT_EQ(edge.has_value(), row.found);
        if (!edge) continue;
        EXPECT_TRUE(row.holds(*edge));
        EXPECT_NEAR(*edge, kEdge, 1e-8);
    }
}

// A printed limit is a number that its check takes; where the check takes none of the numbers
// tried near the limit, there is none, and the windows print the limit's own digits on its side.
TEST(EdgeSearch, PrintedLimitIsNoneWhereTheCheckTakesNoNumberNearIt)
{
    const auto itself = [](double v) { return v; };
    const auto never = [](double) { return false; };
    EXPECT_FALSE(shownLimit(2.5, 2.5, SolvingSide::Above, never, itself));
    EXPECT_EQ(shownNumberLimit(2.123456789, SolvingSide::Above, never), 2.1234568);
    EXPECT_EQ(shownNumberLimit(2.123456749, SolvingSide::Above, never), 2.1234568);
    EXPECT_EQ(shownNumberLimit(2.123456749, SolvingSide::Below, never), 2.1234567);
    const std::optional<double> taken = shownLimit(2.5, 2.5, SolvingSide::Above, [](double v) { return v >= 2.5; }, itself);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, 2.5);
}

}  // namespace
