// The numbers that the liquid-vapour window prints for its limits: stepped to the side on which the
// window takes a typed value.
#include "procedures/shown_limit.h"

#include <gtest/gtest.h>

namespace {

// The limit is printed on the side where its check holds: the nearest number there, or the next
// ones where the check does not yet hold at it.
TEST(ShownLimit, PrintsTheFirstNumberOnTheSideWhereTheCheckHolds)
{
    const double root = 697.604571 + 273.15;
    const auto above = [root](double T) { return T >= root; };
    EXPECT_EQ(shownTemperatureLimit(root, SolvingSide::Above, above).shownCelsius, 697.60458);
    const auto below = [root](double T) { return T <= root; };
    EXPECT_EQ(shownTemperatureLimit(root, SolvingSide::Below, below).shownCelsius, 697.60457);
    // A check that holds only from two units on.
    const auto later = [](double T) { return T >= 970.7546; };
    EXPECT_EQ(shownTemperatureLimit(root, SolvingSide::Above, later).shownCelsius, 697.6046);
    // The triple point of water prints as 0.01, which is typed back as 273.16 K.
    const auto fromTriplePoint = [](double T) { return T >= 273.16; };
    EXPECT_EQ(shownTemperatureLimit(273.16, SolvingSide::Above, fromTriplePoint).shownCelsius, 0.01);
    EXPECT_EQ(shownTemperatureLimit(0.0, SolvingSide::Above, fromTriplePoint).T, 0.0);
}

// A pressure or composition limit is printed as the number itself, on the side where its check
// holds; the edge of a check that holds a little beyond the limit given is found from the limit.
TEST(ShownLimit, PrintsANumberLimitFromTheEdgeOfItsCheck)
{
    const double edge = 0.0105747861234;
    const auto below = [edge](double P) { return P <= edge; };
    const auto above = [edge](double P) { return P >= edge; };
    EXPECT_EQ(shownNumberLimit(edge, SolvingSide::Below, below), 0.010574786);
    EXPECT_EQ(shownNumberLimit(edge, SolvingSide::Above, above), 0.010574787);
    // The limit of a search 29 units of the printed digits beyond the edge of its check.
    const double found = 0.010574815;
    const std::optional<double> fromAbove = edgeNear(above, found, SolvingSide::Above, kLimitEdgeReach);
    ASSERT_TRUE(fromAbove);
    EXPECT_NEAR(*fromAbove, edge, 1e-10 * edge);
    EXPECT_EQ(shownNumberLimit(*fromAbove, SolvingSide::Above, above), 0.010574787);
    const std::optional<double> fromBelow = edgeNear(below, 0.0105747, SolvingSide::Below, kLimitEdgeReach);
    ASSERT_TRUE(fromBelow);
    EXPECT_NEAR(*fromBelow, edge, 1e-10 * edge);
    // No limit: given back.
    EXPECT_EQ(shownNumberLimit(0.0, SolvingSide::Above, above), 0.0);
}

}  // namespace
