// The numbers that the liquid-vapour window prints for its limits: stepped to the side on which the
// window takes a typed value.
#include "procedures/liquid_vapour/shown_limit.h"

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

}  // namespace
