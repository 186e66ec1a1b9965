// Salt-rich inclusions whose limit volumes alone put them above 1200 °C or on the bubble-point curve,
// and brines denser than the fluid of the model at 1000 MPa: "hom. cond." in every quartz mode,
// judged by the states of the independent checker.
#include "procedures/isochore/isochore_presses.h"

#include "model/isochore/isochore_state.h"
#include "model/water/water.h"
#include "procedures/isochore/homogenization_step.h"
#include "tests/model/isochore/inclusion_state.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

using inclusion_state::Kind;

constexpr QuartzCorrection kCorrections[] = {QuartzCorrection::None, QuartzCorrection::FromHomogenization,
                                             QuartzCorrection::FromSlvIntersection};

// Less dense than the liquid of their bubble point at 1473.15 K, these inclusions hold liquid +
// halite (or vapour + halite) up the liquidus until their pressure passes 600 MPa, and have no state
// at 1200 °C (their pressure passed 1000 MPa near 1000 °C): they homogenize above the maximum
// pressure, not above 1200 °C.
TEST(SaltRichHomogenization, HaliteLastingPast600MPaIsAboveTheMaximumPressure)
{
    struct Case {
        double x, V;
    };
    const Case cases[] = {
        {0.98559779272230985, 30.731479136354181},  // liquid + halite from 757.78 °C
        {0.97452539639758884, 32.304919929695274},
        {0.97732659636266683, 30.276072491771178},
        {0.95102680870804202, 34.372968271219008},  // its liquid forms at 922.48 °C and 600.169 MPa
    };
    for (const Case& c : cases) {
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        EXPECT_GT(inclusion_state::StateAt(inclusion, 950.0 + kCelsiusZero)[IsochoreSlot::Pressure],
                  kHaliteLiquidusTopPressure);
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, kHighestIsochoreTemperature)),
                  Kind::None);
        for (const QuartzCorrection correction : kCorrections) {
            SCOPED_TRACE(testing::Message() << "correction " << static_cast<int>(correction));
            const HomogenizationConditions h = IsochorePressesBeforeTheTable(c.x, c.V, correction).h;
            EXPECT_EQ(h.type, HomogenizationType::AboveMaxPressure);
            EXPECT_EQ(h.outcome, HomogenizationOutcome::AboveMaxPressure);
            EXPECT_EQ(h.Pmax, kHaliteLiquidusTopPressure);
        }
    }
}

// Those of them whose vapour + halite comes back onto the SLV curve below the crossing into liquid +
// halite: the SLV press finds all three crossings where the checker's lever rule passes zero.
TEST(SaltRichHomogenization, TheSlvPressFindsTheStretchOfVapourPlusHalite)
{
    struct Case {
        double x, V;
    };
    const Case cases[] = {
        {0.98559779272230985, 30.731479136354181},  // vapour + halite from 429.21 to 564.50 °C
        {0.96808971654482878, 33.77022871583781},   // from 418.64 to 626.61 °C
    };
    constexpr double kCrossingFound = 0.1;  // K
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const SlvIntersectionResult slv = IsochorePressesBeforeTheTable(c.x, c.V, QuartzCorrection::None).slv;
        ASSERT_NE(slv.message, nullptr);
        EXPECT_STREQ(slv.message, "Multiple (3) intersections with SLV curve");
        const double intoVapourHalite = inclusion_state::FirstSlvCrossingTemperature({c.x, c.V});
        const double back = inclusion_state::FirstSlvCrossingTemperature({c.x, c.V}, intoVapourHalite + 1.0);
        EXPECT_NEAR(slv.rows[2][0], intoVapourHalite, kCrossingFound);
        EXPECT_NEAR(slv.rows[1][0], back, kCrossingFound);
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt({c.x, c.V}, (intoVapourHalite + back) / 2)),
                  Kind::VapourHalite);
    }
}

// The bubble point of x lies on the SLV curve at 796.5547 °C, where the inclusion has already lost
// its vapour (796.5470 °C) and holds liquid + halite until 796.8427 °C by the checker: it homogenizes
// by halite dissolution there.
TEST(SaltRichHomogenization, LiquidPlusHaliteAboveTheBubblePointDissolvesItsHalite)
{
    const double x = 0.98561555453717409, V = 37.334097308292755;
    constexpr double kCheckerTh = 796.8427;  // °C
    const HomogenizationConditions h = IsochorePressesBeforeTheTable(x, V, QuartzCorrection::None).h;
    ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
    EXPECT_EQ(h.type, HomogenizationType::LiquidusAboveZero);
    const double Th = h.point[HomogenizationSlot::Temperature];
    EXPECT_NEAR(Th - kCelsiusZero, kCheckerTh, inclusion_state::kHeatingStageResolution);
    const inclusion_state::Inclusion inclusion{x, V};
    EXPECT_TRUE(inclusion_state::JudgeHomogenization(inclusion, HomogenizationBoundary::Liquidus, h.point).isState());
    EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, Th - 0.2)), Kind::LiquidHalite);
    EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, Th + inclusion_state::kHeatingStageResolution));
}

// No fluid of the model fills this brine at or below 1000 MPa from 0.11 °C up: no homogenization, and
// no type-6 halite either.
TEST(SaltRichHomogenization, ABrineDenserThanAnyFluidOfTheModelHasNoHomogenization)
{
    const double x = 0.10100502427228417, V = 15.91732489008912;
    for (const double T : {0.11, 20.0, 600.0})
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt({x, V}, T + kCelsiusZero)), Kind::None) << T;
    for (const QuartzCorrection correction : kCorrections) {
        SCOPED_TRACE(testing::Message() << "correction " << static_cast<int>(correction));
        const HomogenizationConditions h = IsochorePressesBeforeTheTable(x, V, correction).h;
        EXPECT_EQ(h.outcome, HomogenizationOutcome::DenserThanAnyFluid);
        EXPECT_EQ(h.point, HomogenizationPoint{});
    }
    // A brine a little less dense has a state at 0.11 °C: the search does not claim it.
    EXPECT_FALSE(DenserThanAnyFluid(x, 16.6));
}

// Above 1000 MPa at 0.11 °C and again from a temperature below 30 °C, these inclusions hold one fluid
// within the model only for a fraction of a kelvin, between the whole kelvins from 0.11 °C: the
// smallest volume of the fluid at 1000 MPa decides, not a sample of it. Like the inclusions whose
// stretch lasts longer, they keep the type of one liquid from the start, and the press names the
// temperatures above 1000 MPa.
TEST(SaltRichHomogenization, AFluidWithinThePressureLimitForAFractionOfAKelvinIsNoDenserThanAnyFluid)
{
    struct Case {
        double x, V, from, to;  // °C, the stretch at or below 1000 MPa
    };
    const Case cases[] = {
        {3.0852272837933498e-06, 14.529150089695577, 21.6405588, 22.11},
        {1e-6, 14.52914, 21.7275145, 22.0356550},
        {1e-7, 14.529148733664385, 21.6588726, 22.11},
        {0.001, 14.529161519607953, 18.5067779, 19.11},
    };
    constexpr double kBeside = 0.005;  // K, beyond the stretch's ends
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        const IsochorePoint inside = inclusion_state::StateAt(inclusion, 0.5 * (c.from + c.to) + kCelsiusZero);
        EXPECT_EQ(inclusion_state::KindOf(inside), Kind::OneFluid);
        EXPECT_LE(inside[IsochoreSlot::Pressure], kHighestIsochorePressure);
        for (const double T : {c.from - kBeside, c.to + kBeside})
            EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, T + kCelsiusZero)), Kind::None) << T;

        const HomogenizationConditions h = IsochorePressesBeforeTheTable(c.x, c.V, QuartzCorrection::None).h;
        EXPECT_EQ(h.type, HomogenizationType::LiquidusBelowZero);
        EXPECT_EQ(h.outcome, HomogenizationOutcome::NotCalculated);
        const std::optional<PressureLimitStretch> s = StretchWithinPressureLimitAfterCold(h, c.x, c.V, 0.0);
        ASSERT_TRUE(s.has_value());
        EXPECT_NEAR(s->from - kCelsiusZero, c.from, 1e-6);
        EXPECT_NEAR(s->to - kCelsiusZero, c.to, 1e-6);
        EXPECT_TRUE(s->aboveLimitBefore() && s->aboveLimitAfter());
    }
}

}  // namespace
