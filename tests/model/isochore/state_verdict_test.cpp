// The verdict on a point of an isochore, against states that the independent searches of the test
// checker find: a state is accepted at the resolution of its shown pressure and rejected where its
// pressure, its phases or its fractions are moved beyond it.
#include <gtest/gtest.h>

#include <cmath>

#include "model/isochore/isochore_state.h"
#include "model/numerics/last_digit.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

using inclusion_state::Inclusion;
using inclusion_state::Kind;
using namespace IsochoreSlot;

constexpr int kShownDigits = 8;

struct Case {
    const char* what;
    Kind kind;
    bool liquid;  // one fluid: liquid-like
    Inclusion inclusion;
    double T, P_lo, P_hi;  // K, MPa
};

const Case kCases[] = {
    {"liquid + vapour", Kind::LiquidVapour, false, {0.108960242, 50.3147309, 0.0}, 1019.28, 50.0, 200.0},
    {"liquid + vapour, dilute", Kind::LiquidVapour, false, {0.001, 300.0, 0.0}, 473.15, 0.1, 10.0},
    {"liquid + halite", Kind::LiquidHalite, false, {0.64329, 29.9341, 0.0}, 950.0, 1.0, 600.0},
    {"vapour + halite", Kind::VapourHalite, false, {0.01, 150.0, 0.0}, 800.0, 0.01, 39.0},
    {"liquid", Kind::OneFluid, true, {0.3, 25.0, 0.0}, 900.0, 1.0, 1000.0},
    {"vapour", Kind::OneFluid, false, {0.001, 300.0, 0.0}, 1350.0, 1.0, 1000.0},
    {"liquid in quartz", Kind::OneFluid, true, {0.3, 25.0, 23.08809927}, 911.15, 1.0, 1000.0},
};

// The point of a state moved to another pressure, its phases and fractions taken there.
IsochorePoint movedState(const Case& c, const IsochorePoint& state, double P)
{
    if (c.kind != Kind::OneFluid) return inclusion_state::TwoPhasePointAt(c.kind, c.inclusion, c.T, P);
    IsochorePoint moved = state;
    moved[Pressure] = P;
    return moved;
}

TEST(InclusionStateVerdict, AcceptsStatesAndRejectsPointsBeyondTheShownResolution)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Inclusion& inc = c.inclusion;
        const IsochorePoint state =
            inclusion_state::StateBetween(c.kind, c.liquid, inc, c.T, c.P_lo, c.P_hi).point;
        const double P = state[Pressure];
        ASSERT_GT(P, 0.0);
        EXPECT_TRUE(IsInclusionState(state, c.T, inc.x, inc.V, inc.Vq, kShownDigits));
        // Ten units of the last shown digit away: no state at 8 digits, one at 5.
        const double unit = numerics::unitOfLastDigit(P, kShownDigits);
        const IsochorePoint off = movedState(c, state, P + 10.0 * unit);
        EXPECT_FALSE(IsInclusionState(off, c.T, inc.x, inc.V, inc.Vq, kShownDigits));
        EXPECT_TRUE(IsInclusionState(off, c.T, inc.x, inc.V, inc.Vq, 5));
        // The same point for another bulk composition or volume.
        EXPECT_FALSE(IsInclusionState(state, c.T, inc.x * (1.0 + 1e-4), inc.V, inc.Vq, kShownDigits));
        EXPECT_FALSE(IsInclusionState(state, c.T, inc.x, inc.V * (1.0 + 1e-4), inc.Vq, kShownDigits));
    }
}

TEST(InclusionStateVerdict, RejectsPhasesThatDoNotMakeUpTheBulk)
{
    // Liquid + vapour at 104.25096 MPa, filling the volume, whose phases hold 13 % more salt than
    // the bulk: the state lies at 107.05533 MPa.
    const Inclusion inc{0.108960242, 50.3147309, 0.0};
    const double T = 1019.2799999999125;
    const IsochorePoint point = inclusion_state::TwoPhasePointAt(Kind::LiquidVapour, inc, T, 104.25096);
    EXPECT_FALSE(IsInclusionState(point, T, inc.x, inc.V, 0.0, kShownDigits));
    // A fraction outside [0, 1], a halite-free point with no fluid, a pressure that is no number.
    IsochorePoint state =
        inclusion_state::StateBetween(Kind::LiquidVapour, false, inc, T, 50.0, 200.0).point;
    ASSERT_TRUE(IsInclusionState(state, T, inc.x, inc.V, 0.0, kShownDigits));
    IsochorePoint negative = state;
    negative[LiquidFraction] = -0.01;
    negative[VapourFraction] = 1.01;
    EXPECT_FALSE(IsInclusionState(negative, T, inc.x, inc.V, 0.0, kShownDigits));
    EXPECT_FALSE(IsInclusionState(IsochorePoint{}, T, inc.x, inc.V, 0.0, kShownDigits));
    state[Pressure] = std::nan("");
    EXPECT_FALSE(IsInclusionState(state, T, inc.x, inc.V, 0.0, kShownDigits));
}

// A vapour lies on the vapour side of the liquid-vapour surface. The single vapour of the mixture
// that fills these vapour-rich inclusions (the points the table once showed) lies above the boiling
// pressure of water at 10 and 0 degrees C, where no vapour exists, and at 79 degrees C holds more salt
// than the vapour beside liquid at its pressure (5e-16); the inclusions hold liquid + vapour at 10
// and 79 degrees C and have no state at 0.
TEST(InclusionStateVerdict, RejectsAVapourOnTheLiquidSideOfTheLiquidVapourSurface)
{
    const struct {
        double x, V, T, P;  // -, cm3/mol, K, MPa
    } cases[] = {
        {1.04271804e-4, 18138.6643, 283.15, 0.11790748294371961},
        {0.04187875388, 57340.4343, 273.15, 0.038569788614293325},
        {2.3526990089460661e-4, 63813.314875557, 352.15, 0.04547460343847147},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << " at " << c.T << " K");
        IsochorePoint vapour{};
        vapour[Pressure] = c.P;
        vapour[VapourX] = c.x;
        vapour[VapourVolume] = c.V;
        vapour[VapourFraction] = 1.0;
        EXPECT_FALSE(IsInclusionState(vapour, c.T, c.x, c.V, 0.0, kShownDigits));
    }
}

}  // namespace
