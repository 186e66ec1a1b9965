// The pressures at which a vapour of composition x at T is saturated with halite: every pressure is
// a root of the vapour limb to the eight digits that the windows show, from 1e-37 MPa upward.

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/last_digit.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

VapourusPressures vapourusPressuresOf(double T, double x)
{
    const std::array<double, 3> s = SLV_TemperatureX(FluidPhase::Vapour, x);
    return Vapourus_Pressures(T, x, s[0], s[1], s[2], kShownDigits);
}

// Whether p, rounded to eight significant digits, is a root to those digits: the limb crosses x
// within half a unit in the eighth digit of the rounded value.
bool isRootToEightDigits(double T, double x, double p)
{
    const double unit = numerics::unitOfLastDigit(p, kShownDigits);
    const double shown = std::round(p / unit) * unit;
    const double below = LV_VapourBrancheX(T, shown - unit / 2.0) - x;
    const double above = LV_VapourBrancheX(T, shown + unit / 2.0) - x;
    return (below <= 0.0 && above >= 0.0) || (below >= 0.0 && above <= 0.0);
}

// v to eight significant digits, as the windows show it.
std::string eightDigits(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7e", v);
    return text;
}

}  // namespace

// Roots of LV_VapourBrancheX(T, P) = x below the SLV pressure, evaluated independently from the
// correlations of Driesner and Heinrich (2007) with mpmath at 40 digits and printed to 12. Where a
// vapour has two vapourus pressures, the lower lies below the tabulated vapourus maximum at T and
// the higher above it. Each pressure must show the eight digits of the reference.
TEST(VapourusPressures, AreRootsAtEveryMagnitude)
{
    struct Case {
        double T, x;
        std::array<double, 2> P;  // MPa; 0 where there is none
    };
    constexpr Case kCases[] = {
        {300.0, 1e-5, {2.18515957693e-28, 0.0}},
        {500.0, 1e-6, {1.20489672722e-11, 0.0}},
        {400.0, 1e-12, {1.50625959438e-11, 0.148177083563}},
        {650.0, 1.8e-5, {1.88211761773e-7, 0.0}},
        {900.0, 1e-5, {0.0381790232817, 19.5504859913}},
        // Below 1.43867e-25 the SLV temperatures of the vapour start at 273.15 K: two pressures, one
        // on each side of the vapourus maximum (7.15e-5 MPa at 300 K, below the pressure floor).
        {300.0, 1e-26, {2.19194565693e-7, 6.05955896517e-4}},
        {273.16, 1e-30, {3.01529999485e-7, 1.25729387988e-4}},
        // Pure NaCl vapour at the sublimation pressure of halite.
        {273.16, 1.0, {2.96956577708e-37, 0.0}},
        // Above the SLV pressure of the third SLV temperature of the vapour (5e-5 MPa), below the
        // SLV pressure at T (5.76 MPa).
        {1057.0, 0.63, {5.30113945355e-5, 0.0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x);
        const VapourusPressures P = vapourusPressuresOf(c.T, c.x);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(eightDigits(P[i]), eightDigits(c.P[i])) << "pressure " << i + 1;
    }
}

// A vapour more dilute than the vapourus minimum at T has no vapourus pressure; at the triple point
// of NaCl the vapour of x = 0.63 meets the limb only above the SLV pressure (5e-5 MPa), where it
// coexists with liquid, not with halite.
TEST(VapourusPressures, AreZeroWhereTheLimbHasNoRootBelowTheSlvPressure)
{
    struct Case { double T, x; };
    constexpr Case kCases[] = {{300.0, 1e-30}, {1073.85, 0.63}, {1073.85, 0.1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x);
        const VapourusPressures P = vapourusPressuresOf(c.T, c.x);
        EXPECT_EQ(P[0], 0.0);
        EXPECT_EQ(P[1], 0.0);
    }
}

// Over the vapourus (273.16 to 1073.85 K, x from 1e-30 to 1) every pressure found is a root to its
// eight digits, lies below the SLV pressure at T, and a second pressure lies above the first.
TEST(VapourusPressures, AreRootsToTheirShownDigitsAcrossTheVapourus)
{
    int found = 0;
    for (double T = 273.16; T <= 1073.85; T += 40.0) {
        for (int decade = -30; decade <= 0; decade += 2) {
            const double x = std::pow(10.0, decade);
            const VapourusPressures P = vapourusPressuresOf(T, x);
            for (double p : P) {
                if (p == 0.0) continue;
                SCOPED_TRACE(testing::Message() << "T = " << T << " K, x = " << x << ", P = " << p << " MPa");
                ++found;
                EXPECT_TRUE(isRootToEightDigits(T, x, p));
                EXPECT_LE(p, SLV_Pressure(T));
            }
            if (P[1] > 0.0) {
                EXPECT_GT(P[1], P[0]) << "T = " << T << " K, x = " << x;
            }
        }
    }
    EXPECT_GT(found, 200);  // the scan reaches the vapourus, not only its empty corners
}

// The lower of two pressures is sought below the vapourus maximum only: with the pressure floor
// above that maximum (300 K: 7.15e-5 MPa) no bracket is reversed, and the root of the upper limb is
// not found twice.
TEST(VapourusPressures, SeekTheLowerOfTwoBelowTheVapourusMaximum)
{
    const double T = 300.0, x = 1e-26;
    const double maximum = Sub_MAX(MaxCurveLookup::TemperatureToPressure, T);
    ASSERT_LT(maximum, 0.000612);
    const double lower = Vapourus_LowerPressure(T, x, maximum, kShownDigits);
    EXPECT_GT(lower, 0.0);
    EXPECT_LT(lower, maximum);
    // The vapourus minimum at 300 K is 8.4e-29.
    EXPECT_EQ(Vapourus_LowerPressure(T, 1e-30, maximum, kShownDigits), 0.0);
}
