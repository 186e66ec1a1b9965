// Points of the homogenization searches near the limits of the verdict on a homogenization, judged
// by it and by the independent checker: volumes that change steeply near the critical point of water,
// dew points a few millikelvin off their curve, a bulk at the model's upper temperature, and dilute
// brine near the critical point of water off its boundary.
#include <gtest/gtest.h>

#include <span>

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

constexpr int kShownDigits = 8;

double roomQuartzVolume() { return QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume]; }

// The point of the dew-point search `attempt` alone, or of the bubble-point search.
HomogenizationPoint searchPoint(int boundary, double x, double V, double Vq, DewAttempt attempt)
{
    const LimitTable limits = Volume_Limits(x);
    if (boundary == HomogenizationBoundary::Bubble)
        return Homogenization_Bubble_Correction(x, V, limits, Vq, 0, kShownDigits);
    const DewAttempt one[] = {attempt};
    return FoundHomogenizationOrZeros(
        DewHomogenizationSearch(x, V, limits, Vq, 0, std::span<const DewAttempt>(one), kShownDigits));
}

// Near the critical point of water the volume of the homogenizing fluid changes by more than 1e-5 of
// itself within the resolution of the searches: the fluid's volume agrees with the inclusion's to
// 1e-3 of itself there, not to 1e-5. The dew point of nearly pure water whose vapour holds no salt at
// Ph, 8e-9 MPa beyond the end of its limb, lies on its dew-point curve within the rounding of the
// shown Ph, though the liquid-vapour surface has no composition of its vapour there. A point whose
// volume is another inclusion's is none.
TEST(HomogenizationVerdict, JudgesThePointsTheSeparateTestsToldApartAsTheCheckerDoes)
{
    using namespace HomogenizationBoundary;
    struct Case {
        int boundary;
        double x, V;
        bool quartz;
        DewAttempt attempt;
        double volumeFactor;  // of the inclusion judged
        bool homogenization;
    };
    const Case cases[] = {
        {Bubble, 1.817120593e-05, 45.63612394, false, DewAttempt::ReferenceVolume, 1.0, true},
        {Dew, 1.400923958e-05, 69.00497705, true, DewAttempt::ReferenceVolume, 1.0, true},
        {Dew, 1e-12, 100.0, false, DewAttempt::ReferenceVolume, 1.0, true},
        {Bubble, 1.817120593e-05, 45.63612394, false, DewAttempt::ReferenceVolume, 1.01, false},
    };
    for (const Case& c : cases) {
        const double Vq = c.quartz ? roomQuartzVolume() : 0.0;
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", Vq " << Vq);
        const HomogenizationPoint p = searchPoint(c.boundary, c.x, c.V, Vq, c.attempt);
        const double V = c.volumeFactor * c.V;
        const inclusion_state::Verdict checker = inclusion_state::JudgeHomogenization({c.x, V, Vq}, c.boundary, p);
        EXPECT_EQ(checker.isState(), c.homogenization) << checker.fault;
        EXPECT_EQ(IsHomogenization(c.boundary, c.x, V, Vq, p,
                                   kShownDigits, kHomogenizationBoundaryReach), c.homogenization);
    }
}

// Dew points of dilute brine that fill the inclusion: the first at 956.7 K, where the vapour's
// composition at the dew pressure hardly changes with the temperature, so that a dew pressure off
// by a few 1e-7 of itself would put the point mK off its dew-point curve; both lie on their curve
// within the reach of the first transition's searches and within a heating stage's resolution.
TEST(HomogenizationVerdict, PlacesDewPointsOnTheirBoundaryToTheResolutionOfTheirTemperature)
{
    struct Case {
        double x, V;
    };
    const Case cases[] = {{0.0002449489743, 174.9510936}, {0.002545647774, 48.05683988}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const HomogenizationPoint p =
            searchPoint(HomogenizationBoundary::Dew, c.x, c.V, 0.0, DewAttempt::ReferenceVolume);
        // The resolution of the searches and of a heating stage, the model's and the checker's own.
        struct Resolution {
            double model, checker;
        };
        const Resolution resolutions[] = {
            {kHomogenizationBoundaryReach, inclusion_state::kHomogenizationTemperatureTolerance},
            {kThTmHomogenizationTolerance, inclusion_state::kHeatingStageResolution}};
        for (const Resolution& r : resolutions) {
            const inclusion_state::Verdict checker =
                inclusion_state::JudgeHomogenization({c.x, c.V, 0.0}, HomogenizationBoundary::Dew, p, r.checker);
            EXPECT_TRUE(checker.isState()) << checker.fault;
            EXPECT_TRUE(IsHomogenization(HomogenizationBoundary::Dew, c.x, c.V, 0.0, p, kShownDigits, r.model));
        }
    }
}

// Halite that dissolves at 750 degrees C beside liquid and vapour, in quartz, and a bubble point at
// 1200 degrees C: the bulk of the liquid fraction homogenizes at the model's upper temperature. Its
// liquid's volume agrees with the inclusion's to the verdict's 1e-3 of itself, not to 1e-5: the
// calculation finds the bulk, a state of the inclusion that has no bubble point below.
TEST(HomogenizationVerdict, FindsTheBulkOfALiquidHomogenizingAtTheUpperTemperatureInQuartz)
{
    ThTm::Observations observed;
    observed.dissolution = ThTm::DissolutionMode::HaliteLVToLV;
    observed.homogenization = ThTm::HomogenizationMode::LVToL;
    observed.Tm = 750.0 + kCelsiusZero;
    observed.Th = 1200.0 + kCelsiusZero;
    observed.quartz = true;
    const ThTm::Outcome outcome = ThTm::calculate(observed);
    ASSERT_TRUE(outcome.hasResults && outcome.hasPressure);
    const ThTm::ObservationState state = ThTm::observationState(observed.dissolution, observed.Tm);
    const inclusion_state::Inclusion inclusion{outcome.x, outcome.V,
                                               QuartzVolume(state.T, state.P)[QuartzSlot::Volume]};
    const HomogenizationPoint point{observed.Th, outcome.P,
                                    inclusion_state::CorrectedVolume(inclusion, observed.Th, outcome.P)};
    const inclusion_state::Verdict verdict = inclusion_state::JudgeHomogenization(
        inclusion, HomogenizationBoundary::Bubble, point, inclusion_state::kHeatingStageResolution);
    EXPECT_TRUE(verdict.isState()) << verdict.fault;
    EXPECT_EQ(inclusion_state::FirstBubblePoint(inclusion, observed.Tm, observed.Th - inclusion_state::kHeatingStageResolution),
              0.0);
}

// Dilute brine near the critical point of water turns one fluid off its boundary only where the
// state search finds it so: points of x 2e-4 whose vapour fills the inclusion at (Th, Ph), its
// vapour on the dew-point curve holding x 1.6e-6 to 6.9e-5, are the homogenization of the inclusion
// only with one fluid found at Th and none kFirstTransitionProbe below, and only from 645.9 K, below
// which such brine holds liquid + vapour. The checker refuses each.
TEST(HomogenizationVerdict, TakesDiluteBrineOffItsBoundaryOnlyOnTheStatesFound)
{
    const double x = 2e-4;
    const struct {
        double Th;
        bool grantedOnEvidence;
    } temperatures[] = {{644.5, false}, {645.5, false}, {650.0, true}};
    const TurnsOneFluidEvidence partial[] = {{}, {true, false}, {false, true}};
    for (const auto& t : temperatures) {
        for (const double Ph : {10.0, 15.0, 19.0}) {
            SCOPED_TRACE(testing::Message() << "Th " << t.Th << ", Ph " << Ph);
            const HomogenizationPoint p{t.Th, Ph, isochore_detail::vapourVolume(t.Th, Ph, x)};
            const double V = p[HomogenizationSlot::Volume];
            EXPECT_FALSE(inclusion_state::JudgeHomogenization({x, V}, HomogenizationBoundary::Dew, p).isState());
            for (const TurnsOneFluidEvidence& evidence : partial)
                EXPECT_FALSE(IsHomogenization(HomogenizationBoundary::Dew, x, V, 0.0, p, kShownDigits,
                                              kHomogenizationBoundaryReach, evidence));
            EXPECT_EQ(IsHomogenization(HomogenizationBoundary::Dew, x, V, 0.0, p, kShownDigits,
                                       kHomogenizationBoundaryReach, {true, true}),
                      t.grantedOnEvidence);
        }
    }
}

}  // namespace
