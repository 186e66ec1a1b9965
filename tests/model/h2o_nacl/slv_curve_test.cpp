// Halite-liquid-vapour curve: pressure, its inversion, phase compositions and the SLV temperatures of
// a given liquid or vapour composition.

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/last_digit.h"

namespace {

// Relative half-width of the bracket at which the SLV temperature searches stop
// (tol1 = 2 * 3e-7 * |T| + 0.5e-8): a root is located to within tol1 on either side.
double slvSearchTolerance(double T) { return 2.0 * 3e-7 * std::fabs(T) + 0.5e-8; }

// Golden-section search for the maximum of the SLV pressure in [a, b].
double slvPressureMaximumNear(double a, double b)
{
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < 200; ++i) {
        const double c = b - g * (b - a), d = a + g * (b - a);
        if (SLV_Pressure(c) > SLV_Pressure(d))
            b = d;
        else
            a = c;
    }
    return 0.5 * (a + b);
}

}  // namespace

// Driesner and Heinrich (2007): 0.00464 bar at 0 C, the NaCl triple-point pressure 0.0005 bar at
// 800.7 C and a maximum of 390.147 bar near 594.6 C.
TEST(SlvPressure, StartsAtTheIcePointAndEndsAtTheTriplePointOfNaCl)
{
    EXPECT_NEAR(SLV_Pressure(273.15), 0.000464, 1e-18);  // tau = 0: f0 / 10 exactly
    // The large alternating coefficients cancel at tau = 1 only to about 1e-13 MPa.
    EXPECT_NEAR(SLV_Pressure(1073.85), 5e-5, 1e-12);
    EXPECT_LT(SLV_Pressure(1073.85 + 2e-4), 0.0);  // the polynomial crosses zero about 1.4e-4 K above
}

TEST(SlvPressure, HasItsSingleMaximumOf39Point014744434MPaNear867Point7825K)
{
    const double Tmax = slvPressureMaximumNear(800.0, 900.0);
    EXPECT_NEAR(Tmax, 867.7825, 1e-3);  // the maximum is flat: its position is known to a few mK
    // Nine decimals given: half a unit in the ninth decimal.
    EXPECT_NEAR(SLV_Pressure(Tmax), 39.014744434, 5e-10);
    EXPECT_NEAR(SLV_Pressure(867.7825), 39.014744434, 5e-10);
    // Single maximum: rising below, falling above.
    for (double T = 280.0; T < 860.0; T += 20.0) EXPECT_LT(SLV_Pressure(T), SLV_Pressure(T + 10.0)) << T;
    for (double T = 875.0; T < 1070.0; T += 20.0) EXPECT_GT(SLV_Pressure(T), SLV_Pressure(T + 3.0)) << T;
}

TEST(SlvTemperatureAtPressure, FindsOneTemperatureOnEachSideOfTheMaximum)
{
    struct Case { double P, lo, hi, T; };
    // "About 614 K" and "about 1044 K" for 10 MPa: checked to the kelvin.
    constexpr Case kCases[] = {{10.0, 273.25, 867.7825, 614.0}, {10.0, 867.7825, 1073.85, 1044.0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "bracket [" << c.lo << ", " << c.hi << "]");
        const double T = SLV_TemperatureP(c.P, c.lo, c.hi);
        EXPECT_NEAR(T, c.T, 1.0);
        // The root lies within the search's tol1 of the true one: the pressure misses P by at most
        // the slope of the curve times that distance (slope below 1 MPa/K here).
        EXPECT_NEAR(SLV_Pressure(T), c.P, 1.0 * slvSearchTolerance(T));
    }
}

TEST(SlvTemperatureAtPressure, GivesZeroWithoutAChangeOfSignInTheBracket)
{
    EXPECT_EQ(SLV_TemperatureP(40.0, 273.25, 867.7825), 0.0);  // above the maximum
    // The pressure at 1073.85 K lies a little above 5e-5 MPa, so both ends are above it.
    EXPECT_EQ(SLV_TemperatureP(5e-5, 1073.848, 1073.85), 0.0);
}

TEST(SlvComposition, LiquidRunsFromThePeritecticToPureNaCl)
{
    EXPECT_NEAR(SLV_Comp(FluidPhase::Liquid, 1073.85), 1.0, 1e-12);  // r = 1 at the triple point
    // The peritectic liquid: the halite liquidus at 273.25 K and the SLV pressure there lies 7.9e-9
    // above the threshold 0.0989956 that the SLV temperatures of a liquid use.
    const double peritectic = SLV_Comp(FluidPhase::Liquid, 273.25);
    EXPECT_GT(peritectic, 0.0989956);
    EXPECT_LT(peritectic, 0.0989956 + 1e-8);
    for (double T = 300.0; T < 1070.0; T += 50.0)
        EXPECT_LT(SLV_Comp(FluidPhase::Liquid, T), SLV_Comp(FluidPhase::Liquid, T + 5.0)) << T;
}

TEST(SlvComposition, VapourFollowsTheVapourLimbBetweenItsTurningPoints)
{
    // Peritectic vapour 1.43867e-25 (six digits given).
    EXPECT_NEAR(SLV_Comp(FluidPhase::Vapour, 273.25), 1.43867e-25, 5e-31);
    // Local maximum 2.818926860174e-4 near 835.8567 K and minimum 1.76283139307e-5 near 1051.17642 K,
    // printed to 1e-16: half a unit of the last digit plus as much for the rounding of the nested
    // correlations. The extrema are flat, so the values at the printed positions agree to that.
    EXPECT_NEAR(SLV_Comp(FluidPhase::Vapour, 835.8566999999999), 2.818926860174e-4, 1e-16);
    EXPECT_NEAR(SLV_Comp(FluidPhase::Vapour, 1051.17642), 1.76283139307e-5, 1e-16);
    EXPECT_LT(SLV_Comp(FluidPhase::Vapour, 830.0), SLV_Comp(FluidPhase::Vapour, 835.8566999999999));
    EXPECT_LT(SLV_Comp(FluidPhase::Vapour, 840.0), SLV_Comp(FluidPhase::Vapour, 835.8566999999999));
    EXPECT_GT(SLV_Comp(FluidPhase::Vapour, 1045.0), SLV_Comp(FluidPhase::Vapour, 1051.17642));
    EXPECT_GT(SLV_Comp(FluidPhase::Vapour, 1057.0), SLV_Comp(FluidPhase::Vapour, 1051.17642));
    // Up to the critical temperature of water the liquid limb holds a liquid, and the SLV a vapour.
    EXPECT_GT(SLV_Comp(FluidPhase::Vapour, 646.9), 0.0);
    EXPECT_EQ(SLV_Comp(2, 800.0), 0.0);
}

// The liquid and vapour limbs of the liquid-vapour surface meet the SLV curve at its pressure.
TEST(SlvComposition, EqualsTheLimbCompositionsAtTheSlvPressure)
{
    constexpr double kTemperatures[] = {300.0, 450.0, 600.0, 646.0, 700.0, 867.7825, 1000.0, 1070.0};
    for (double T : kTemperatures) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double P = SLV_Pressure(T);
        const double liquid = SLV_Comp(FluidPhase::Liquid, T);
        // The liquid limb is anchored on the SLV liquid; rounding in its g0 and branch sums.
        EXPECT_NEAR(LV_LiquidBrancheX(T, P), liquid, 1e-12 * liquid + 1e-14);
        EXPECT_EQ(LV_VapourBrancheX(T, P), SLV_Comp(FluidPhase::Vapour, T));
    }
}

// SLV temperatures of a phase composition. Slots are fixed by composition band.
TEST(SlvTemperaturesOfAComposition, FillTheSlotsOfTheirBrackets)
{
    struct Case {
        int phase;
        double x;
        std::array<double, 3> T;  // expected temperatures, 0 where a slot stays empty
        double within;            // K: how closely the given values are known
    };
    constexpr Case kCases[] = {
        // Given as "about": to the kelvin.
        {FluidPhase::Liquid, 0.5, {889.0, 0.0, 0.0}, 1.0},
        {FluidPhase::Vapour, 1e-4, {712.0, 957.0, 1072.0}, 1.0},
        {FluidPhase::Vapour, 2e-5, {0.0, 1037.0, 1061.0}, 1.0},     // slot 0 checked below
        {FluidPhase::Vapour, 2.8e-4, {825.0, 846.0, 1073.0}, 1.0},  // slot 2 just below 1073.3344048
        // Fixed values at and below the peritectic compositions.
        {FluidPhase::Liquid, 0.05, {273.25, 0.0, 0.0}, 0.0},
        {FluidPhase::Liquid, 0.0989956, {273.25, 0.0, 0.0}, 0.0},
        {FluidPhase::Vapour, 1e-26, {273.15, 0.0, 0.0}, 0.0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", x = " << c.x);
        const auto T = SLV_TemperatureX(c.phase, c.x);
        for (int slot = 0; slot < 3; ++slot) {
            if (c.phase == FluidPhase::Vapour && c.x == 2e-5 && slot == 0) continue;
            EXPECT_NEAR(T[slot], c.T[slot], c.within) << "slot " << slot;
        }
    }
    // x = 2e-5 lies in the middle band: its low-temperature root below the local maximum.
    const auto T = SLV_TemperatureX(FluidPhase::Vapour, 2e-5);
    EXPECT_GT(T[0], 655.37318);
    EXPECT_LT(T[0], 835.8566999999999);
    EXPECT_LT(T[2], 1073.3344048);
}

TEST(SlvTemperaturesOfAComposition, PutTheCompositionBackOnTheSlvCurve)
{
    struct Case { int phase; double x; };
    constexpr Case kCases[] = {{FluidPhase::Liquid, 0.2},  {FluidPhase::Liquid, 0.5},  {FluidPhase::Liquid, 0.9},
                               {FluidPhase::Vapour, 1e-8}, {FluidPhase::Vapour, 1e-4}, {FluidPhase::Vapour, 2e-5},
                               {FluidPhase::Vapour, 2.8e-4}, {FluidPhase::Vapour, 1e-2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", x = " << c.x);
        int found = 0;
        for (double T : SLV_TemperatureX(c.phase, c.x)) {
            if (T == 0.0) continue;
            ++found;
            // The root is within tol1 of the crossing; compare the compositions on either side.
            const double dT = slvSearchTolerance(T);
            const double lo = SLV_Comp(c.phase, T - dT), hi = SLV_Comp(c.phase, T + dT);
            EXPECT_LE(std::fmin(lo, hi), c.x * (1.0 + 1e-12));
            EXPECT_GE(std::fmax(lo, hi), c.x * (1.0 - 1e-12));
        }
        EXPECT_GT(found, 0);
    }
}

TEST(SlvTemperaturesOfAComposition, HaveNoneOutsideTheCompositionRangeOrForAnotherPhase)
{
    constexpr std::array<double, 3> kNone{0.0, 0.0, 0.0};
    EXPECT_EQ(SLV_TemperatureX(FluidPhase::Vapour, 0.0), kNone);
    EXPECT_EQ(SLV_TemperatureX(FluidPhase::Liquid, 1.0), kNone);
    EXPECT_EQ(SLV_TemperatureX(FluidPhase::Liquid, -0.1), kNone);
    EXPECT_EQ(SLV_TemperatureX(2, 0.1), kNone);
    // Just above 0.0989956 but below the peritectic liquid: both bracket ends lie above x.
    const double betweenThresholdAndPeritectic = 0.5 * (0.0989956 + SLV_Comp(FluidPhase::Liquid, 273.25));
    EXPECT_EQ(SLV_TemperatureX(FluidPhase::Liquid, betweenThresholdAndPeritectic), kNone);
}

TEST(SlvTemperaturesOfAComposition, FindAVapourJustBelowTheCriticalTemperatureOfWater)
{
    // The SLV vapour rises steadily through the last kelvin below 647.126 K, where the liquid limb
    // is anchored on the critical curve: a composition of that range has its temperature there.
    const double x = 0.5 * (SLV_Comp(FluidPhase::Vapour, 646.5) + SLV_Comp(FluidPhase::Vapour, 647.1));
    ASSERT_LT(x, 1.76283139307e-5);  // the low band
    const auto T = SLV_TemperatureX(FluidPhase::Vapour, x);
    EXPECT_GT(T[0], 646.5);
    EXPECT_LT(T[0], 647.1);
    EXPECT_NEAR(SLV_Comp(FluidPhase::Vapour, T[0]), x, 1e-6 * x);
    EXPECT_EQ(T[1], 0.0);
    EXPECT_EQ(T[2], 0.0);
}

TEST(SlvTemperaturesOfAComposition, GiveOneHighTemperatureForSalineVapour)
{
    const auto T = SLV_TemperatureX(FluidPhase::Vapour, 1e-3);
    EXPECT_EQ(T[0], 0.0);
    EXPECT_EQ(T[1], 0.0);
    EXPECT_GT(T[2], 1073.5);  // the vapour composition passes 4e-4 only 0.35 K below the triple point
    EXPECT_LT(T[2], 1073.85);
}

namespace {

// v rounded to the 8 significant digits with which the windows show it, and one unit of its last
// digit.
struct ShownDigits {
    double value, unit;
};
ShownDigits shownDigits(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7e", v);
    const double value = std::strtod(text, nullptr);
    return {value, numerics::unitOfLastDigit(value, 8)};
}

// Whether the SLV composition of the phase crosses x between T - halfWidth and T + halfWidth.
bool crossesWithin(int phase, double x, double T, double halfWidth)
{
    const double lo = SLV_Comp(phase, T - halfWidth) - x;
    const double hi = SLV_Comp(phase, T + halfWidth) - x;
    return !(lo > 0.0 && hi > 0.0) && !(lo < 0.0 && hi < 0.0);
}

// The SLV temperatures of the liquid compositions above the peritectic and of vapour compositions
// from 1e-9 to 0.99 (with the steep rise next to the triple point of NaCl), as (phase, x, T).
struct SlvTemperature {
    int phase;
    double x, T;
};
std::vector<SlvTemperature> slvTemperatureGrid(int steps)
{
    std::vector<SlvTemperature> grid;
    for (int i = 0; i < steps; ++i) {
        const double xL = 0.1 + 0.899 * (i + 0.5) / steps;
        const double xV = std::pow(10.0, -9.0 + 9.0 * (i + 0.5) / steps) * 0.99;
        for (const auto& [phase, x] : {std::pair{FluidPhase::Liquid, xL}, std::pair{FluidPhase::Vapour, xV}})
            for (double T : SLV_TemperatureX(phase, x))
                if (T > kSlvLowestTemperature) grid.push_back({phase, x, T});
    }
    return grid;
}

}  // namespace

TEST(SlvTemperaturesOfAComposition, AreRootsToEveryShownDigit)
{
    // The composition crosses x within half a unit of the last shown digit of the temperature, in
    // kelvin and in degrees Celsius.
    constexpr int kSteps = 400;
    const auto grid = slvTemperatureGrid(kSteps);
    EXPECT_GT(grid.size(), 2u * kSteps);
    for (const auto& [phase, x, T] : grid) {
        SCOPED_TRACE(testing::Message() << "phase " << phase << ", x = " << x << ", T = " << T);
        const ShownDigits kelvin = shownDigits(T), celsius = shownDigits(T - kCelsiusZero);
        EXPECT_TRUE(crossesWithin(phase, x, kelvin.value, 0.5 * kelvin.unit));
        EXPECT_TRUE(crossesWithin(phase, x, celsius.value + kCelsiusZero, 0.5 * celsius.unit));
    }

    // The lowest pressure of the halite liquidus of x 0.158, on the SLV curve, and the triple-point
    // side temperature of a vapour of x 0.479988, where the composition rises by 0.02 per 1e-5 K.
    const double Tl = SLV_TemperatureX(FluidPhase::Liquid, 0.158)[0];
    EXPECT_EQ(shownDigits(SLV_Pressure(Tl)).value, 6.1774972);
    EXPECT_EQ(shownDigits(SLV_TemperatureX(FluidPhase::Vapour, 0.479988)[2]).value, 1073.8498);
}

TEST(SlvTemperaturesOfAComposition, AreRootsToTheirLastBits)
{
    // Each temperature lies within 1e-9 K of the crossing, so that the composition of the other
    // phase there is that of the crossing in every shown digit: beside a liquid of x 0.22 the
    // vapour composition changes by 3.4 % of itself per kelvin.
    for (const auto& [phase, x, T] : slvTemperatureGrid(400)) {
        SCOPED_TRACE(testing::Message() << "phase " << phase << ", x = " << x << ", T = " << T);
        EXPECT_TRUE(crossesWithin(phase, x, T, 1e-9));
    }
    const double T = SLV_TemperatureX(FluidPhase::Liquid, 0.22)[0];
    EXPECT_EQ(shownDigits(SLV_Comp(FluidPhase::Vapour, T)).value, 4.0588642e-05);
}
