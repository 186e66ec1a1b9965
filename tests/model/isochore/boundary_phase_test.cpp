// The temperature above which no bulk of the observed compositions meets the boundary of its mode,
// straddled on each side and judged by a scan of the boundary's own compositions along the isotherm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/boundary_phase.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"

namespace {

using isochore_detail::boundaryBelow;
using isochore_detail::boundaryPhaseOf;
using isochore_detail::BoundaryPoint;
using isochore_detail::BoundaryStep;
using isochore_detail::firstHomogenizationDownTo;
using isochore_detail::firstObservedHomogenization;
using isochore_detail::firstOneFluidDown;
using isochore_detail::isHomogenizationOfBulk;

// The least composition of the vapour beside liquid at T, over pressures evenly in their logarithm
// from the lowest vapour + halite pressure to the critical pressure at T.
double leastVapourComposition(double T)
{
    constexpr int kSteps = 2000;
    const double Pc = Critical_Pressure(T);
    double least = 1.0;
    for (int i = 0; i <= kSteps; ++i) {
        const double P = kLowestVapourHalitePressure * std::pow(Pc / kLowestVapourHalitePressure, double(i) / kSteps);
        const double x = LV_VapourBrancheX(T, P);
        if (x > 0.0) least = std::min(least, x);
    }
    return least;
}

// The least composition of the liquid beside halite at T, at pressures 1 MPa apart up to 600 MPa.
double leastLiquidusComposition(double T)
{
    double least = 2.0;
    for (double P = 1.0; P <= kHaliteLiquidusTopPressure; P += 1.0)
        least = std::min(least, Halite_Liquidus_CompLiq(T, P));
    return least;
}

// Just above the bound the scan finds no vapour of the richest observed composition (or no liquid
// beside halite that is not pure NaCl), and 1 K below it does: the bound is where the boundary ends.
TEST(BoundaryBelow, HoldsJustWhereTheBoundaryHasNoPhaseOfTheBulksComposition)
{
    const double meltingAt600MPa = TemperatureP_pureNaCl(NaClCurve::Melting, kHaliteLiquidusTopPressure);
    struct Case {
        const char* what;
        int mode;
        double x1, x2;  // the observed phases' compositions
        double T;       // K, where the bound lies
    };
    // The liquid after ice melting at -0.1 and -1 degrees C beside a vapour of next to no salt, a
    // vapour of x 2e-3, and halite beside its liquid.
    const double ice01 = 5.48e-4, ice1 = 5.42e-3;
    const Case cases[] = {
        {"dew point, liquid after ice melting at -0.1 C", ThTmMode::Dew, ice01, 4e-21,
         Dew_MAX(MaxCurveLookup::CompositionToTemperature, ice01)},
        {"dew point, liquid after ice melting at -0.1 C given second", ThTmMode::Dew, 0.0, ice01,
         Dew_MAX(MaxCurveLookup::CompositionToTemperature, ice01)},
        {"dew point, vapour of x 2e-3", ThTmMode::Dew, 2e-3, 1e-6,
         Dew_MAX(MaxCurveLookup::CompositionToTemperature, 2e-3)},
        {"halite liquidus", ThTmMode::Liquidus, 0.3, 1.0, meltingAt600MPa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double x = std::max(c.x1, c.x2);
        const auto least = [&](double T) {
            return c.mode == ThTmMode::Dew ? leastVapourComposition(T) : leastLiquidusComposition(T);
        };
        const double richest = c.mode == ThTmMode::Dew ? x : 1.0;
        for (double T : {c.T + 0.01, c.T + 20.0}) {
            SCOPED_TRACE(testing::Message() << "T " << T);
            EXPECT_TRUE(boundaryBelow(c.mode, c.x1, c.x2, T));
            EXPECT_GT(least(T), richest);
        }
        EXPECT_FALSE(boundaryBelow(c.mode, c.x1, c.x2, c.T - 1.0));
        EXPECT_LT(least(c.T - 1.0), richest);
    }
    // Vapour richer than the dew-point limit curve at 1473.15 K keeps dew points up to the model's
    // upper temperature, and the bubble point has no such bound.
    EXPECT_FALSE(boundaryBelow(ThTmMode::Dew, ice1, 0.0, kHighestIsochoreTemperature));
    EXPECT_GT(ice1, leastVapourComposition(kHighestIsochoreTemperature));
    EXPECT_FALSE(boundaryBelow(ThTmMode::Bubble, ice01, 0.0, kHighestIsochoreTemperature));
}

// Along the dew-point curve of x 0.0636 the vapour's volume falls from 1200 degrees C to a minimum near
// 1155 degrees C, rises to a maximum near 1107 degrees C and falls again: a bulk on that curve at
// 1200 degrees C, within 5e-6 of the critical pressure there, is liquid + vapour just below it, one
// fluid from about 1050 to 1137 degrees C and liquid + vapour below (by the state scan of the
// inclusion: liquid + vapour up to 1047.0 and one fluid from 1047.5 degrees C without a host,
// liquid + vapour up to 1048.75 and one fluid from 1049.25 degrees C in quartz). Each step down lies
// below the critical pressure of the step above it, from which its dew point is sought.
TEST(FirstHomogenizationDownTo, FollowsTheDewPointCurveBelowTheCriticalPressureOfTheStepAbove)
{
    struct Case {
        const char* what;
        double x, V, Vq_ref, P;  // the bulk, its host's reference volume and its pressure at 1200 C
        double lo, hi;           // degrees C, where the state scan brackets its first homogenization
    };
    const Case cases[] = {
        {"without a host", 0.06364184338, 42.5801205, 0.0, 272.55548, 1047.0, 1047.5},
        {"in quartz", 0.06364192276, 40.81324249, 22.656441, 272.555473, 1048.75, 1049.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<BoundaryPoint> first = firstHomogenizationDownTo(
            boundaryPhaseOf(ThTmMode::Dew), c.x, c.V, c.Vq_ref, kHighestIsochoreTemperature, c.P, kWaterTriplePoint, 1e-5);
        ASSERT_TRUE(first.has_value());
        EXPECT_GE(first->T - kCelsiusZero, c.lo);
        EXPECT_LE(first->T - kCelsiusZero, c.hi);
        // There the vapour of the dew-point curve fills the inclusion.
        EXPECT_NEAR(first->V, hostCarriedVolume(first->T, first->P, c.V, c.Vq_ref), 1e-4 * c.V);
    }
}

// The homogenization a heating stage shows of a bulk without a host whose dew point the search finds
// where the dew-point curve may fold is the first on heating down that curve, judged as any
// homogenization of the bulk is: a point the verdict refuses is none. Of x 0.0625, V 43.1 and x 0.07,
// V 42.4 the dew-point search closes above the model's 1200 degrees C (at 1279.0 and 1270.0 degrees C),
// on no homogenization, and the dew-point curve there gives the vapour 46.18 and 44.68 cm3/mol, not the
// bulk's volume. The bulk x 0.0636, V 42.58 meets its curve at 1200 degrees C and first at 1047.15
// (the state scan of FirstHomogenizationDownTo above). In quartz (the host's volume at 20 degrees C and
// the bubble pressure of the liquid of ice melting at -18.65 degrees C) the bubble-point search of x
// 0.07758132, V 32.26173 finds its point at 584.43 degrees C, with two phases just below it, and the
// walk down its bubble-point curve no earlier one: that point is the first.
TEST(FirstObservedHomogenization, IsAHomogenizationOfTheBulkOrNone)
{
    constexpr int kDigits = 8;
    struct Case {
        int mode;
        double x, V, Vq;
        double lo, hi;  // degrees C, where the first homogenization lies; both 0 where there is none
    };
    const double quartz = QuartzVolume(kRoomTemperature, 0.0015786665)[QuartzSlot::Volume];
    const Case cases[] = {{ThTmMode::Dew, 0.0625, 43.1, 0.0, 0.0, 0.0},
                          {ThTmMode::Dew, 0.07, 42.4, 0.0, 0.0, 0.0},
                          {ThTmMode::Dew, 0.06364184338, 42.5801205, 0.0, 1047.0, 1047.5},
                          {ThTmMode::Bubble, 0.07758132, 32.26173, quartz, 584.42, 584.44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", Vq " << c.Vq);
        const HomogenizationPoint h = firstObservedHomogenization(c.mode, c.x, c.V, c.Vq, kWaterTriplePoint, kDigits);
        if (c.hi == 0.0) {
            EXPECT_EQ(h, HomogenizationPoint{});
            continue;
        }
        EXPECT_GE(h[HomogenizationSlot::Temperature] - kCelsiusZero, c.lo);
        EXPECT_LE(h[HomogenizationSlot::Temperature] - kCelsiusZero, c.hi);
        EXPECT_TRUE(isHomogenizationOfBulk(c.mode, c.x, c.V, c.Vq, h, kDigits));
        EXPECT_EQ(isochore_detail::twoPhasesBelow(boundaryPhaseOf(c.mode), c.x, c.V, c.Vq,
                                                  h[HomogenizationSlot::Temperature], h[HomogenizationSlot::Pressure]),
                  true);
    }
}

// The walk down a boundary on a fixture: the boundary's pressure is its temperature, and the inclusion
// holds one fluid from 1050.3 to 1137.6 K and two phases elsewhere below Th 1200 K (so it homogenizes
// first at 1050.3 K). Its phases cannot be judged, or its pressure not found, where a case says. A
// step that cannot be judged decides nothing: the walk steps past it to the next it can judge, and
// so does the bisection that closes on the first homogenization; where it can judge no point within
// a tenth of a kelvin of that, the first homogenization is unknown, not the end reached so far.
TEST(FirstOneFluidDown, DecidesNothingWhereAStepCannotBeJudged)
{
    constexpr double kTh = 1200.0, kFirst = 1050.3, kSecondPhaseBack = 1137.6;
    constexpr double kResolution = 1e-6;  // K, to which the bisection closes
    struct Case {
        const char* what;
        double missFrom, missTo;              // K, where the phases cannot be judged (both 0: nowhere)
        double noPressureFrom, noPressureTo;  // K, where the boundary's pressure is not found
        std::optional<double> first;          // K, the first homogenization found, none where unknown
    };
    const Case cases[] = {
        {"every step judged", 0.0, 0.0, 0.0, 0.0, kFirst},
        {"the step of one fluid right above the first homogenization", 1050.99, 1051.01, 0.0, 0.0, kFirst},
        {"the step of two phases right below it", 1049.99, 1050.01, 0.0, 0.0, kFirst},
        {"every step of one fluid but one", 1051.5, 1137.5, 0.0, 0.0, kFirst},
        {"the step of two phases right below the second phase's return", 1137.99, 1138.01, 0.0, 0.0, kFirst},
        {"the first midpoint of the bisection", 1050.49, 1050.51, 0.0, 0.0, kFirst},
        {"no pressure at the first midpoint of the bisection", 0.0, 0.0, 1050.49, 1050.51, kFirst},
        {"every point within 0.1 K above the first homogenization", 1050.3, 1050.4, 0.0, 0.0, std::nullopt},
        {"no pressure within 0.1 K below it", 0.0, 0.0, 1050.2, 1050.3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pressureAt = [&](double T, double) -> std::optional<double> {
            if (T > c.noPressureFrom && T < c.noPressureTo) return std::nullopt;
            return T;
        };
        // The fill rises with the temperature on either side of the stretch of one fluid.
        const auto fillAt = [&](double T, double) -> std::optional<double> {
            if (T > c.missFrom && T < c.missTo) return std::nullopt;
            const bool oneFluid = (T >= kFirst && T <= kSecondPhaseBack) || T > kTh;
            return (oneFluid ? 1.01 : 0.99) + 1e-5 * (T - kTh);
        };
        const std::optional<BoundaryStep> first = firstOneFluidDown(kTh, kTh, 0.0, 1.0, kResolution, pressureAt, fillAt);
        EXPECT_EQ(first.has_value(), c.first.has_value());
        if (!first || !c.first) continue;
        EXPECT_GE(first->T, *c.first);
        EXPECT_LE(first->T, *c.first + kResolution);
        EXPECT_EQ(first->P, first->T);
    }
}

// The walk on a fixture whose fill (above 1 one fluid) rises slowly with the temperature, below 1
// everywhere but in bumps: stretches of one fluid of the half-widths given about their centres, some
// between two steps of the walk, some around one. The first homogenization on heating is the lower end
// of the first stretch that lasts at least kLastingStretch; a shorter one is a touch, passed over
// whether it holds a step of the walk or lies between two. Where Th itself is a touch (two phases
// kLastingStretch above it) the first lasting homogenization lies above it and is not found.
TEST(FirstOneFluidDown, PassesOverTouchesAndFindsAStretchBetweenSteps)
{
    constexpr double kTh = 1200.0, kResolution = 1e-6, kBumpWidth = 1.5;  // K
    struct Stretch {
        double centre, halfWidth;  // K
    };
    struct Case {
        const char* what;
        std::vector<Stretch> stretches;
        double first;  // K, where the first lasting stretch begins; kTh where none below Th lasts
    };
    const Case cases[] = {
        {"a lasting stretch between two steps", {{1120.4, 0.15}}, 1120.25},
        {"a touch between two steps below it", {{1100.5, 0.01}, {1120.4, 0.15}}, 1120.25},
        {"a touch around a step below it", {{1080.0, 0.015}, {1120.4, 0.15}}, 1120.25},
        {"a lasting stretch around a step", {{1080.0, 0.2}, {1120.4, 0.15}}, 1079.8},
        {"touches only", {{1080.0, 0.015}, {1100.5, 0.02}}, kTh},
        {"Th itself a touch", {{kTh, 0.01}}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto base = [](double T) { return 0.95 + 1e-4 * (T - kTh); };
        // Each bump a parabola of width kBumpWidth that lifts the fill to 1 at the ends of its stretch.
        const auto fillAt = [&](double T, double) -> std::optional<double> {
            if (T > kTh && c.stretches.back().centre != kTh) return 1.05;  // one fluid above Th
            double fill = base(T);
            for (const Stretch& s : c.stretches) {
                const double d = (T - s.centre) / kBumpWidth, w = s.halfWidth / kBumpWidth;
                if (std::fabs(d) >= 1.0) continue;
                const double height = (1.0 - base(s.centre)) / (1.0 - w * w);
                fill = std::max(fill, base(T) + height * (1.0 - d * d) - (base(T) - base(s.centre)));
            }
            return fill;
        };
        const auto pressureAt = [](double T, double) -> std::optional<double> { return T; };
        const std::optional<BoundaryStep> first = firstOneFluidDown(kTh, kTh, 0.0, 1.0, kResolution, pressureAt, fillAt);
        ASSERT_EQ(first.has_value(), c.first > 0.0);
        if (first) EXPECT_NEAR(first->T, c.first, 2.0 * kResolution);
    }
}

// A stretch of one fluid of 0.01 K, two phases for the next 0.03 K and one fluid again: the short
// stretch is a touch by one rule whether it lies at Th or below it, though the inclusion is one fluid
// kLastingStretch above its lower end. Below Th the first homogenization is the lower end of the
// stretch after the two phases; at Th it lies above Th and is not found.
TEST(FirstOneFluidDown, JudgesAShortStretchBeforeTwoPhasesByOneRuleAtThAndBelowIt)
{
    constexpr double kTh = 1200.0, kResolution = 1e-6;  // K
    struct Case {
        const char* what;
        double shortFrom;             // K, where the stretch of 0.01 K begins
        double lastingTo;             // K, where the one fluid after the two phases ends
        std::optional<double> first;  // K, the first homogenization found, none where unknown
    };
    const Case cases[] = {
        {"at Th", kTh, INFINITY, std::nullopt},
        {"below Th, the first midpoint of a bisection on its lower end", 1119.5, 1120.5, 1119.54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pressureAt = [](double T, double) -> std::optional<double> { return T; };
        const auto fillAt = [&](double T, double) -> std::optional<double> {
            const bool shortStretch = T >= c.shortFrom && T <= c.shortFrom + 0.01;
            const bool after = T >= c.shortFrom + 0.04 && T <= c.lastingTo;
            const bool oneFluid = shortStretch || after || (T > kTh && c.lastingTo < kTh);
            return (oneFluid ? 1.01 : 0.99) + 1e-5 * (T - kTh);
        };
        const std::optional<BoundaryStep> first =
            firstOneFluidDown(kTh, kTh, 0.0, 1.0, kResolution, pressureAt, fillAt);
        ASSERT_EQ(first.has_value(), c.first.has_value());
        if (first) EXPECT_NEAR(first->T, *c.first, 2.0 * kResolution);
    }
}

}  // namespace
