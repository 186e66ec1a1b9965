#include <gtest/gtest.h>

#include <cmath>

#include "model/isochore/slv_intersection.h"

namespace {

using SlvCurveQuantity::MolarVolume;
using SlvCurveQuantity::Temperature;

// The inverse transforms use the given exponents (0.5555555555555556, -1.25, ...) rather than exact
// reciprocals, so a node comes back to within a few units in the 12th digit.
constexpr double kNodeRoundTrip = 1e-10;

// Nodes of the three boundary tables, typed from the table listings: a node below the last one
// reproduces its stored temperature (in kelvin) and volume.
TEST(BoundaryTables, ReproduceTheirNodes)
{
    struct Node { const char* curve; double (*f)(int, double); double x, T, V; };
    const Node kNodes[] = {
        {"SLV_bottom", SLV_bottom, 0.09899561, 298.50275, 11076.680047},
        {"SLV_bottom", SLV_bottom, 0.12, 509.30125, 206.4343322},
        {"SLV_bottom", SLV_bottom, 0.1475, 648.5662, 87.36559424},
        {"SLV_bottom", SLV_bottom, 0.1523, 685.40215, 82.352746948},
        {"SLV_top", SLV_top, 0.0, 535.385 + 273.15, 136.97},
        {"SLV_top", SLV_top, 0.00028189269, 535.33 + 273.15, 136.883685},
        {"SLV_top", SLV_top, 0.13, 480.005 + 273.15, 93.152322},
        {"SLV_top", SLV_top, 0.1524, 423.145 + 273.15, 82.2718126},
        {"SV_midvalues", SV_midvalues, 0.000281893, 808.5156, 136.88615552},
        {"SV_midvalues", SV_midvalues, 0.5, 807.729, 82.956784504},
        {"SV_midvalues", SV_midvalues, 0.85, 804.0991, 45.1774676767},
        {"SV_midvalues", SV_midvalues, 0.92, 799.6661, 37.61257018},
    };
    for (const auto& n : kNodes) {
        SCOPED_TRACE(testing::Message() << n.curve << " at x = " << n.x);
        EXPECT_NEAR(n.f(Temperature, n.x), n.T, kNodeRoundTrip * n.T);
        EXPECT_NEAR(n.f(MolarVolume, n.x), n.V, kNodeRoundTrip * n.V);
    }
}

// Between two nodes the transform of each quantity is linear in x, so at the midpoint it is the
// mean of the nodes' transforms.
TEST(BoundaryTables, InterpolateLinearlyInTheirTransforms)
{
    // Upper SLV boundary, nodes 10 (x 0.12) and 11 (x 0.13), temperatures in degrees Celsius.
    EXPECT_NEAR(SLV_top(MolarVolume, 0.125), (97.175888 + 93.152322) / 2.0, 1e-12);
    const double meanCube = (std::pow(89.21, 3) + std::pow(80.005, 3)) / 2.0;
    EXPECT_NEAR(SLV_top(Temperature, 0.125), 400.0 + std::cbrt(meanCube) + 273.15, 1e-9);
    EXPECT_GT(std::fabs(SLV_top(Temperature, 0.125) - (489.21 + 480.005) / 2.0 - 273.15), 0.01);

    // Lower SLV boundary, nodes 25 (x 0.1523) and 26 (x 0.15245).
    const double meanV = (std::pow(82.352746948, -0.8) + std::pow(82.2363721, -0.8)) / 2.0;
    EXPECT_NEAR(SLV_bottom(MolarVolume, 0.152375), std::pow(meanV, -1.25), 1e-9);
    const double meanT = (std::pow(685.40215 - 273.15, 1.8) + std::pow(694.025 - 273.15, 1.8)) / 2.0;
    EXPECT_NEAR(SLV_bottom(Temperature, 0.152375), std::pow(meanT, 1.0 / 1.8) + 273.15, 1e-9);

    // Vapour-halite boundary, slots 10 (x 0.5) and 11 (x 0.6).
    EXPECT_NEAR(SV_midvalues(MolarVolume, 0.55), (82.956784504 + 72.164257713) / 2.0, 1e-12);
    const double meanMid = (std::pow(809.0 - 807.729, -0.7) + std::pow(809.0 - 807.3368, -0.7)) / 2.0;
    EXPECT_NEAR(SV_midvalues(Temperature, 0.55), 809.0 - std::pow(meanMid, -1.0 / 0.7), 1e-9);
}

// Where a curve has no value it gives 0: beyond the last node of the lower SLV and vapour-halite
// tables, below the first node, for a selector other than 0 and 1, and for a NaN composition.
TEST(BoundaryTables, GiveZeroWhereTheCurveHasNoValue)
{
    struct Case { const char* curve; double (*f)(int, double); int q; double x; };
    const Case kCases[] = {
        {"SLV_bottom", SLV_bottom, Temperature, 0.15245}, {"SLV_bottom", SLV_bottom, MolarVolume, 0.15245},
        {"SLV_bottom", SLV_bottom, Temperature, 0.0989956}, {"SLV_bottom", SLV_bottom, MolarVolume, 0.2},
        {"SV_midvalues", SV_midvalues, Temperature, 0.93}, {"SV_midvalues", SV_midvalues, MolarVolume, 0.93},
        {"SV_midvalues", SV_midvalues, Temperature, 0.0001}, {"SV_midvalues", SV_midvalues, MolarVolume, 0.0},
        {"SLV_top", SLV_top, Temperature, -0.01}, {"SLV_top", SLV_top, MolarVolume, -1e-9},
        {"SLV_bottom", SLV_bottom, 2, 0.12}, {"SLV_top", SLV_top, -1, 0.05}, {"SV_midvalues", SV_midvalues, 2, 0.5},
        {"SLV_bottom", SLV_bottom, Temperature, std::nan("")}, {"SLV_top", SLV_top, MolarVolume, std::nan("")},
        {"SV_midvalues", SV_midvalues, MolarVolume, std::nan("")},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.curve << "(" << c.q << ", " << c.x << ")");
        EXPECT_EQ(c.f(c.q, c.x), 0.0);
    }
}

// Below its first node the vapour-halite volume runs on a straight line from 0 at x = 0.
TEST(BoundaryTables, StartTheVapourHaliteVolumeFromZero)
{
    EXPECT_NEAR(SV_midvalues(MolarVolume, 0.0001), 136.88615552 * 0.0001 / 0.000281893, 1e-9);
}

// The lower and upper SLV boundaries close their loop in one point, 694.025 K and
// 82.2363721 cm3/mol at x = 0.15245, given there by the upper one's continued last segment.
TEST(BoundaryTables, CloseTheSlvLoopInOnePoint)
{
    EXPECT_NEAR(SLV_top(Temperature, 0.15245), 694.025, kNodeRoundTrip * 694.025);
    EXPECT_NEAR(SLV_top(MolarVolume, 0.15245), 82.2363721, 1e-12);
    EXPECT_NEAR(SLV_bottom(Temperature, 0.1524499999), 694.025, 0.01);  // 1e-10 in x before the end
    EXPECT_NEAR(SLV_bottom(MolarVolume, 0.1524499999), 82.2363721, 1e-3);
    const double between = SLV_bottom(MolarVolume, 0.15235);
    EXPECT_GT(between, 82.2363721);
    EXPECT_LT(between, 82.352746948);
}

// Beyond x = 0.15245 the upper boundary continues its last segment: the volume falls on a straight
// line, and the temperature, whose cube of (t - 400 C) turns negative a little above
// x = 0.1526, keeps falling smoothly through 400 C (the sign-preserving cube root), so that it
// stays a number and an ascending bracket end above 273.16 K wherever the volume is positive.
TEST(BoundaryTables, ContinueTheUpperSlvBoundaryBeyondItsLastNode)
{
    const double slope = (82.2363721 - 82.2718126) / (0.15245 - 0.1524);
    EXPECT_NEAR(SLV_top(MolarVolume, 0.2), 82.2363721 + slope * (0.2 - 0.15245), 1e-9);

    // The cube (t - 400)^3 is linear in x; it reaches 0 (t = 400 C) at xZero.
    const double c27 = std::pow(423.145 - 400.0, 3), c28 = std::pow(420.875 - 400.0, 3);
    const double cubeSlope = (c28 - c27) / (0.15245 - 0.1524);
    const double xZero = 0.15245 - c28 / cubeSlope;
    EXPECT_NEAR(SLV_top(Temperature, xZero), 673.15, 1e-6);
    EXPECT_NEAR(SLV_top(Temperature, xZero + 1e-7), 673.15 - std::cbrt(-cubeSlope * 1e-7), 1e-6);

    double previous = SLV_top(Temperature, 0.15245);
    for (double x = 0.1525; SLV_top(MolarVolume, x) > 0.0; x += 0.001) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const double T = SLV_top(Temperature, x);
        ASSERT_FALSE(std::isnan(T));
        EXPECT_LT(T, previous);
        EXPECT_GT(T, 273.16);
        previous = T;
    }
}

}  // namespace
