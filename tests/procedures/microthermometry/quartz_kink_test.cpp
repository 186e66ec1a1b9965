// Microthermometry in a quartz host about the host's alpha-beta transition, where the kink of its
// volume folds the path of the bulks: the first homogenization on heating jumps with the liquid
// fraction, from a touch of the boundary some kelvin lower to the homogenization up at the kink. A
// bulk whose first homogenization lies within the tolerance of Th, on either side of it, is shown; a
// stretch of one fluid shorter than that tolerance is a touch and no homogenization. A note that the
// model is discontinuous stands beside a jump that two bulks either side of the shown one measure.
#include <gtest/gtest.h>

#include <cmath>

#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/last_digit.h"
#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

// The first homogenization on heating of the bulk (x, V) in the host Vq, as a heating stage shows it.
double firstHomogenization(int path, double x, double V, double Vq)
{
    return ThTm_Homogenization(path, x, V, Vq, kShownPressureDigits)[HomogenizationSlot::Temperature];
}

// Where the path of a bulk runs nearly along its boundary at the kink, its first homogenization moves
// steeply with its volume: by up to 2.3e-3 K across half a unit of the last shown digit of V (Ice
// -19.99, Th 594.77: 594.7682 to 594.7727 degrees C, each the lower end of a stretch of one fluid of
// 0.059 to 0.068 K), steadily; its jumps there are some 4 K.
constexpr double kSteepAtTheKink = 1e-2;  // K

TEST(MicrothermometryAtTheQuartzKink, ShowsABulkThatFirstHomogenizesWithinTheToleranceOfTh)
{
    using D = DissolutionMode;
    const struct {
        D dissolution;
        double TmC, ThC;
    } cases[] = {
        // The bulk of x 0.17991047, V 28.492156 is liquid + vapour up to 595.82 and one fluid from
        // 595.83 degrees C; the bulks a little denser touch their boundary first, below 590.07.
        {D::HaliteLVToLV, 351.21, 595.79},
        {D::HaliteLVToLV, 351.21, 595.80},
        {D::HaliteLVToLV, 351.21, 595.81},
        // The first homogenization rises steadily with the liquid fraction from 593.29 to 593.41
        // degrees C (stretches of one fluid of some tenths of a kelvin), then jumps up to the kink.
        {D::HaliteLVToLV, 138.51, 593.33},
        {D::HaliteLVToLV, 138.51, 593.34},
        {D::HaliteLVToLV, 138.51, 593.35},
        {D::HaliteLVToLV, 138.51, 593.36},
        // Bulks that homogenize first at Th some 4 K below the kink for a few tenths of a kelvin, take
        // their vapour back and homogenize again near 598.8 degrees C: Th is the first.
        {D::HydrohaliteLVToLV, -8.69, 593.90},
        {D::HydrohaliteLVToLV, -8.69, 594.10},
        {D::HydrohaliteLVToLV, -16.91, 594.38},
        {D::IceLVToLV, -19.99, 594.77},
        {D::HydrohaliteLVToLV, -20.00, 594.60},
        // Found by a sweep of Th by 0.01 K over 586 to 600 degrees C: first at 598.0521 beside the jump.
        {D::HaliteLVToLV, 250.0, 598.04},
        // After hydrohalite melting the first homogenization of the bulks jumps from the kink down by
        // 4 K where their stretch of one fluid there comes to last 0.05 K: the bulk at the edge of the
        // jump first homogenizes at 598.7509 (Tm -25.16) degrees C, its earlier stretch a touch.
        {D::HydrohaliteLVToLV, -25.16, 598.71},
        {D::HydrohaliteLVToLV, -25.16, 598.75},
        {D::HydrohaliteLVToLV, -22.0, 598.76},
        {D::HydrohaliteLVToLV, -22.0, 598.79},
        {D::HydrohaliteLVToLV, -16.91, 598.80},
        // The edge of that jump can lie 2.2e-5 of the liquid fraction from the bulk on its boundary at
        // Th, which only touches it and first homogenizes at 593.91 degrees C (Hydrohalite -16, Th
        // 598.80): the bulk at the edge first homogenizes at 598.8477.
        {D::HydrohaliteLVToLV, -16.0, 598.80},
        // Between the two ends of that jump lie bulks whose walk closes on no first homogenization
        // (Hydrohalite -3.48, Th 598.86): the bulk beyond them first homogenizes at 598.9011.
        {D::HydrohaliteLVToLV, -3.48, 598.86},
        // The bulk on its boundary at Th only touches it (Halite 138.51: one fluid 593.480 to 593.520
        // degrees C; Hydrohalite -16.35: 594.570 to 594.606), while the bulk a little denser, at the
        // edge of the jump, first homogenizes within the tolerance of Th for 0.05 K.
        {D::HaliteLVToLV, 138.51, 593.48},
        {D::HydrohaliteLVToLV, -16.35, 594.57},
        // The search's point jumps from the kink at 598.5 down to 592.70 degrees C while the first
        // homogenization passes Th steadily: the bulk that first homogenizes at Th is closed to it.
        {D::HydrohaliteLVToLV, -16.91, 592.72},
        {D::HydrohaliteLVToLV, -16.91, 592.75},
        {D::HydrohaliteLVToLV, -22.0, 591.75},
        // A few hundredths of a kelvin beside the ends of a jump of the first homogenization, no bulk
        // first homogenizes nearer Th than the one at the end: at the lower end its stretch of one
        // fluid comes to last 0.05 K (Halite 224.05: first at 592.5125 degrees C, the bulks a little
        // less dense only touch their boundary there and homogenize at the kink, 598.344), at the
        // upper end it first homogenizes at the kink, its earlier stretch a touch (Halite 138.51:
        // 598.8106, the bulks a little denser first at 593.47).
        {D::HaliteLVToLV, 224.05, 592.52},
        {D::HaliteLVToLV, 224.05, 592.54},
        {D::HaliteLVToLV, 241.97, 592.26},
        {D::HaliteLVToLV, 241.97, 592.28},
        {D::HaliteLVToLV, 351.21, 590.04},
        {D::HaliteLVToLV, 351.21, 590.06},
        {D::HaliteLVToLV, 408.92, 588.26},
        {D::HaliteLVToLV, 408.92, 588.28},
        {D::HaliteLVToLV, 138.51, 598.79},
        {D::HaliteLVToLV, 138.51, 598.80},
        {D::HydrohaliteLVToLV, -0.15, 598.88},
        {D::HydrohaliteLVToLV, -0.15, 598.90},
        // The search's point jumps across Th beside bulks whose first homogenization jumps as well,
        // 2e-7 and 4e-8 of the liquid fraction away: the bulk at the end of the first homogenization's
        // jump is shown (Halite 38.24: 594.0887 degrees C, not the 594.0471 of the bulk beside the
        // search's jump; Hydrohalite -0.15: 594.1763, not 594.1627).
        {D::HaliteLVToLV, 38.24, 594.09},
        {D::HydrohaliteLVToLV, -0.15, 594.20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dissolution " << int(c.dissolution) << ", Tm " << c.TmC << ", Th "
                                        << c.ThC);
        const shown_bulk::TypedPress press{c.dissolution, HomogenizationMode::LVToL, true, c.TmC, c.ThC};
        const ThTm::Observations o = press.observations();
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults) << "message " << int(out.message);

        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const double Vq = QuartzVolume(state.T, state.P)[QuartzSlot::Volume];
        const double first = firstHomogenization(ThTmMode::Bubble, out.x, out.V, Vq);
        EXPECT_NEAR(first, o.Th, kThTmHomogenizationTolerance);
        // The closing's own first homogenization and the one walked again here go through exp, log
        // and pow along different paths: the maths library's routines of another processor move them
        // apart by some 1e-6 K (2.5e-6 K at 865.87 K with its baseline routines), within half a unit
        // of the last of the digits a temperature is shown to.
        EXPECT_NEAR(out.ThReached, first, numerics::halfUnitOfLastDigit(first, kShownDigits));
        // The independent state checker holds the bulk in two phases just below its first
        // homogenization and one fluid just above it (a heating stage's 0.01 K either side), and at
        // Th where that lies above it.
        const inclusion_state::Inclusion given{out.x, out.V, Vq};
        EXPECT_FALSE(inclusion_state::HoldsOneFluidOnly(given, first - 0.01));
        EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(given, first + 0.01));
        if (first < o.Th) {
            EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(given, o.Th));
        }
        if (out.reach == ThTmReach::Closed) {
            EXPECT_TRUE(
                shown_bulk::HomogenizesAtThToShownDigits(ThTmMode::Bubble, out.x, out.V, Vq, o.Th, kSteepAtTheKink));
            continue;
        }
        ASSERT_EQ(out.reach, ThTmReach::AcrossBreak);
        // The bulks of the liquid fractions either side of the shown one whose molar volumes lie half a
        // unit of the last shown digit of V from it lie on either side of the jump. Where the shown
        // bulk first homogenizes above Th (at the upper end of the jump), the less dense of the two
        // first homogenizes above Th as well, and the denser one a jump lower, across Th, or on no
        // first homogenization that the walk down its boundary closes on (its stretch of one fluid
        // there is a touch); where it first homogenizes below Th (at the lower end), the denser one
        // first homogenizes below Th, and the less dense one only touches its boundary there (no first
        // homogenization closes). Either way the other bulk has none, or has it across Th.
        const ThTm::Phase& second = *ThTm::secondPhase(o.dissolution, state);
        const double dVdphi = (ThTm::mixture(state.liquid, second, out.phi + 1e-6).V - out.V) / 1e-6;
        const double span = shown_bulk::halfUnit(out.V) / std::fabs(dVdphi);
        const ThTm::Phase below = ThTm::mixture(state.liquid, second, out.phi - span);
        const ThTm::Phase above = ThTm::mixture(state.liquid, second, out.phi + span);
        const double T1 = firstHomogenization(ThTmMode::Bubble, below.x, below.V, Vq);
        const double T2 = firstHomogenization(ThTmMode::Bubble, above.x, above.V, Vq);
        const bool firstAbove = out.ThReached > o.Th;
        const bool belowIsDenser = below.V < above.V;
        const double sameSide = firstAbove == belowIsDenser ? T2 : T1;
        const double acrossTh = firstAbove == belowIsDenser ? T1 : T2;
        EXPECT_GT((sameSide - o.Th) * (out.ThReached - o.Th), 0.0) << sameSide;
        EXPECT_NEAR(sameSide, o.Th, kThTmHomogenizationTolerance);
        if (acrossTh > 0.0) {
            EXPECT_LT((acrossTh - o.Th) * (out.ThReached - o.Th), 0.0) << acrossTh;
            EXPECT_GT(std::fabs(sameSide - acrossTh), shown_bulk::kJump);
        }
    }
}

// Where every bulk of the Tm that homogenizes near Th has homogenized for longer than a touch some
// kelvin below it, the press is refused, and says where the bulk on its boundary at Th homogenized
// first (Halite 138.51 degrees C, Th 598.75: the bulks homogenize first near 593 degrees C up to the
// jump of the first homogenization, beyond it at the kink from 598.8106 degrees C up, more than the
// tolerance above Th).
TEST(MicrothermometryAtTheQuartzKink, RefusesWhereEveryBulkHomogenizedEarlier)
{
    const shown_bulk::TypedPress press{DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, true, 138.51, 598.75};
    const ThTm::Outcome out = ThTm::calculate(press.observations());
    EXPECT_EQ(out.message, ThTm::Message::NoSolution);
    EXPECT_EQ(out.fold, ThTmFold::HomogenizedBelow);
    EXPECT_LT(out.ThReached, press.observations().Th - 1.0);
}

}  // namespace
