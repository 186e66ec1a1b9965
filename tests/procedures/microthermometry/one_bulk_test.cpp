// The result of microthermometry from a homogenization temperature is one bulk: its liquid volume
// fraction, mixed with the observed phases by the lever rule, gives its composition and molar volume,
// and the fraction of that bulk shows the digits of the fraction shown.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

// The liquid volume fraction of the bulk of molar volume V mixed from a liquid of molar volume VL and
// a second phase of V2: the lever rule on amounts per unit volume solved for the fraction.
double fractionOfVolume(double VL, double V2, double V) { return (VL / V) * (V2 - V) / (V2 - VL); }

// A value as the window prints it: 8 significant digits.
std::string printed(double v)
{
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, v, std::chars_format::general, 8).ptr};
}

// The lever rule evaluated in another order agrees to a few units of 1e-16; a bulk a few 1e-9 of the
// fraction away from the fraction it is shown with lies about 1e-8 of its volume away.
constexpr double kSameBulk = 1e-12;

TEST(MicrothermometryShownBulk, FractionCompositionAndVolumeAreOneBulk)
{
    using D = DissolutionMode;
    using H = HomogenizationMode;
    // Presses whose bulk the search of the liquid fraction accepted at a trial other than the root
    // it closed on, a few 1e-9 of the fraction apart (Tm -2, Th 300 degrees C showed 73.65968 % with
    // the x and V of 73.659681 %).
    const shown_bulk::TypedPress presses[] = {
        {D::IceLVToLV, H::LVToL, false, -2.0, 300.0},
        {D::IceLVToLV, H::LVToL, true, -2.0, 300.0},
        {D::IceLVToLV, H::LVToL, false, -14.88, 279.73},
        {D::IceLVToLV, H::LVToV, false, -15.3, 603.39},
        {D::IceLVToLV, H::LVToV, true, -0.34, 393.32},
        {D::HydrohaliteLVToLV, H::LVToL, false, -7.56, 334.59},
        {D::HydrohaliteLVToLV, H::LVToL, true, -3.85, 281.68},
        {D::HaliteLVToLV, H::LVToL, false, 240.05, 390.76},
        {D::HaliteLVToSL, H::SLToL, false, 399.15, 491.66},
        {D::HaliteLVToSL, H::SLToL, true, 315.82, 433.28},
    };
    for (const shown_bulk::TypedPress& press : presses) {
        SCOPED_TRACE(testing::Message() << press);
        const ThTm::Observations o = press.observations();
        const ThTm::Outcome out = ThTm::calculate(o);
        ASSERT_TRUE(out.hasResults && out.hasPressure);

        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const ThTm::Phase& second = *ThTm::secondPhase(o.dissolution, state);
        const ThTm::Phase bulk = ThTm::mixture(state.liquid, second, out.phi);
        EXPECT_NEAR(bulk.x, out.x, kSameBulk * out.x);
        EXPECT_NEAR(bulk.V, out.V, kSameBulk * out.V);
        EXPECT_EQ(printed(bulk.x), printed(out.x));
        EXPECT_EQ(printed(bulk.V), printed(out.V));
        const double phiOfBulk = fractionOfVolume(state.liquid.V, second.V, out.V);
        EXPECT_EQ(printed(100.0 * phiOfBulk), printed(100.0 * out.phi));
    }
}

}  // namespace
