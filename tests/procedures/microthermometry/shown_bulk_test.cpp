// The bulk that microthermometry shows from a homogenization temperature, typed back to its shown
// digits: where it homogenizes at the typed Th within what those digits allow, no note; where the
// note says the model is discontinuous, two bulks beside it homogenize on either side of Th a jump
// apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/salinity/salinity.h"
#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

TEST(MicrothermometryShownBulk, HomogenizesAtThWithinItsShownDigitsOrBesideAJump)
{
    using D = DissolutionMode;
    using H = HomogenizationMode;
    const struct {
        shown_bulk::TypedPress press;
        ThTmReach reach;
    } cases[] = {
        // Continuous families where half a unit of the last digit of Th lies near what the
        // homogenization searches close (about 1e-6 K).
        {{D::IceLVToLV, H::LVToL, false, -5.55, 20.78}, ThTmReach::Closed},
        {{D::IceLVToLV, H::LVToL, false, -13.36, 22.37}, ThTmReach::Closed},
        {{D::IceLVToLV, H::LVToL, false, -10.7, 47.11}, ThTmReach::Closed},
        {{D::IceLVToLV, H::LVToL, false, -0.9, 37.5}, ThTmReach::Closed},
        {{D::HydrohaliteLVToLV, H::LVToL, false, -0.98, 80.33}, ThTmReach::Closed},
        {{D::HydrohaliteLVToLV, H::LVToL, true, -18.23, 43.09}, ThTmReach::Closed},
        {{D::IceLVToLV, H::LVToV, false, -21.05, 842.48}, ThTmReach::Closed},
        {{D::IceLVToLV, H::LVToV, true, -16.94, 889.6}, ThTmReach::Closed},
        {{D::HydrohaliteLVToLV, H::LVToV, true, -16.29, 945.29}, ThTmReach::Closed},
        {{D::HaliteLVToLV, H::LVToL, false, 418.07, 932.6}, ThTmReach::Closed},
        {{D::HaliteLVToLV, H::LVToL, true, 566.09, 918.95}, ThTmReach::Closed},
        {{D::HaliteLVToLV, H::LVToL, true, 233.27, 957.89}, ThTmReach::Closed},
        // Along the flat halite liquidus of dilute brine the homogenization temperature changes
        // steadily with the liquid fraction (about -7.6e3 K per unit); the accepted bulk lies a few
        // 1e-9 of the fraction from the fraction it is accepted with, which put Th between the two
        // and showed the nearest bulk 1e-5 K from Th beside no jump.
        {{D::HaliteLVToSL, H::SLToL, false, 12.9, 16.6}, ThTmReach::Closed},
        {{D::HaliteLVToSL, H::SLToL, false, 6.76, 15.58}, ThTmReach::Closed},
        {{D::HaliteLVToSL, H::SLToL, false, 11.8, 16.9}, ThTmReach::Closed},
        // Beside the largest liquidus composition at Th (the fold of the liquidus, where the
        // isopleths of the bulks pass their temperature minimum) the halite dissolves where the
        // isochore crosses the isopleth, steadily along the fraction.
        {{D::HaliteLVToSL, H::SLToL, false, 350.0, 395.0}, ThTmReach::Closed},
        // Above 365 degrees C the boiling pressure of water takes its auxiliary equation; at 600
        // degrees C the two parts of the critical curve join.
        {{D::IceLVToLV, H::LVToL, false, -0.5, 365.0}, ThTmReach::AcrossBreak},
        {{D::IceLVToLV, H::LVToL, true, -2.0, 365.0}, ThTmReach::AcrossBreak},
        {{D::IceLVToLV, H::LVToV, false, -1.0, 600.0}, ThTmReach::AcrossBreak},
        {{D::HydrohaliteLVToLV, H::LVToL, false, -2.2, 365.0}, ThTmReach::AcrossBreak},
        {{D::HydrohaliteLVToLV, H::LVToL, true, -7.14, 365.0}, ThTmReach::AcrossBreak},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press);
        const ThTm::Observations o = c.press.observations();
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults && out.hasPressure);
        EXPECT_EQ(out.reach, c.reach);

        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const double Vq = o.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        const int path = o.dissolution == D::HaliteLVToSL ? ThTmMode::Liquidus
                         : o.homogenization == H::LVToL   ? ThTmMode::Bubble
                                                          : ThTmMode::Dew;
        if (c.reach == ThTmReach::Closed) {
            EXPECT_TRUE(shown_bulk::HomogenizesAtThToShownDigits(path, out.x, out.V, Vq, o.Th));
        } else {
            // The bulks of the liquid fractions either side of the shown one whose molar volumes lie
            // half a unit of the last shown digit of V from it homogenize on either side of Th a jump
            // apart.
            EXPECT_GT(std::fabs(out.ThReached - o.Th), ThTm_ShownTemperatureResolution(o.Th, kShownPressureDigits));
            const ThTm::Phase& second = *ThTm::secondPhase(o.dissolution, state);
            const double dVdphi = (ThTm::mixture(state.liquid, second, out.phi + 1e-6).V - out.V) / 1e-6;
            const double span = shown_bulk::halfUnit(out.V) / std::fabs(dVdphi);
            const ThTm::Phase below = ThTm::mixture(state.liquid, second, out.phi - span);
            const ThTm::Phase above = ThTm::mixture(state.liquid, second, out.phi + span);
            const double T1 = ThTm_Homogenization(path, below.x, below.V, Vq, kShownPressureDigits)[0];
            const double T2 = ThTm_Homogenization(path, above.x, above.V, Vq, kShownPressureDigits)[0];
            EXPECT_LT((T1 - o.Th) * (T2 - o.Th), 0.0);
            EXPECT_GT(std::fabs(T2 - T1), shown_bulk::kJump);
        }
    }
}

TEST(MicrothermometryShownBulk, ClosesToThWhereTheHomogenizationChangesFastAlongTheFraction)
{
    using D = DissolutionMode;
    using H = HomogenizationMode;
    // Above about 490 degrees C the homogenization temperature changes by a few 1e-4 K per 1e-9 of the
    // liquid fraction; the search of the fraction accepted each of these bulks 2e-9 to 5e-9 of the
    // fraction from where it closed, and the bulk shown homogenized 1e-5 to 8e-5 K from Th, the bulks
    // of its shown digits all on one side of it.
    const shown_bulk::TypedPress presses[] = {
        {D::IceLVToLV, H::LVToV, true, -1.2, 494.1},
        {D::IceLVToLV, H::LVToV, true, -8.4, 762.9},
        {D::HydrohaliteLVToLV, H::LVToV, true, -5.5, 955.4},
        {D::HaliteLVToLV, H::LVToL, true, 158.7, 764.6},
        {D::HaliteLVToLV, H::LVToL, true, 285.5, 869.3},
        {D::HaliteLVToLV, H::LVToV, false, 164.2, 937.0},
        {D::HaliteLVToLV, H::LVToV, false, 166.3, 986.1},
        {D::HaliteLVToSL, H::SLToL, true, 624.0, 735.8},
    };
    for (const shown_bulk::TypedPress& press : presses) {
        SCOPED_TRACE(testing::Message() << press);
        const ThTm::Observations o = press.observations();
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults && out.hasPressure);
        EXPECT_EQ(out.reach, ThTmReach::Closed);

        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const double Vq = o.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        const int path = o.dissolution == D::HaliteLVToSL ? ThTmMode::Liquidus
                         : o.homogenization == H::LVToL   ? ThTmMode::Bubble
                                                          : ThTmMode::Dew;
        const double resolution = ThTm_ShownTemperatureResolution(o.Th, kShownPressureDigits);
        EXPECT_NEAR(out.ThReached, o.Th, resolution);
        EXPECT_NEAR(ThTm_Homogenization(path, out.x, out.V, Vq, kShownPressureDigits)[HomogenizationSlot::Temperature],
                    o.Th, resolution);
    }
}

// Dilute brine just below its critical temperature in a quartz host (x 5.48e-4, V 50.559, the host of
// Ice-LV to LV at Tm -0.1 degrees C): its bubble liquid fills it from 378.40024 degrees C and its
// liquid limb ends at 378.46, above which the bubble-point curve has no liquid of x. The judge puts
// its homogenization where the checker's heating path first passes into one fluid, with a bracket
// that reaches past the limb's end, and holds a Th of 378.4 degrees C to be off.
TEST(MicrothermometryShownBulk, TheJudgeFindsNearCriticalHomogenizationBelowTheEndOfTheLiquidLimb)
{
    const ThTm::ObservationState state = ThTm::observationState(DissolutionMode::IceLVToLV, -0.1 + kCelsiusZero);
    const inclusion_state::Inclusion inc{0.00054797859098738909, 50.559450581089095,
                                         QuartzVolume(state.T, state.P)[QuartzSlot::Volume]};
    const double Th = 378.4 + kCelsiusZero;
    const inclusion_state::HeatingPath path = inclusion_state::StatesOnHeating(inc, Th - 0.5, Th + 0.5);
    const int first = inclusion_state::FirstLastingOneFluid(path);
    ASSERT_GT(first, 0);
    const double checker = shown_bulk::CheckerHomogenization(inc, HomogenizationBoundary::Bubble, Th - 1.0, Th + 1.0);
    EXPECT_GE(checker, path[first - 1].T_to);
    EXPECT_LE(checker, path[first].T_from);
    EXPECT_GT(checker - Th, 1e-4);
    const std::string fault = shown_bulk::CheckerFault(HomogenizationBoundary::Bubble, inc.x, inc.V, inc.Vq, Th);
    EXPECT_NE(fault.find("homogenization at 378.4002"), std::string::npos) << fault;
}

}  // namespace
