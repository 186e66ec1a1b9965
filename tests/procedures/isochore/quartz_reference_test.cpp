#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"

#include "model/isochore/homogenization_type.h"

#include <gtest/gtest.h>

namespace {

// The three presses of the correction from the SLV intersection take one reference: the
// homogenization step and the isochore table (from the rows the intersection step keeps) the same
// quartz volume, at intersection 1 of the uncorrected isochore, which the intersection step keeps
// as it is. Inclusions of the intermediate branch (four crossings) and of the high-salinity branch
// on its liquid + vapour side (three and five crossings; one from x 0.93 on, where the vapour-halite
// boundary has no value) and liquid + halite side (one).
TEST(QuartzReference, IsOneStateForEveryPressOfTheCorrectionFromTheSlvIntersection)
{
    const struct {
        double x, V;
    } inclusions[] = {{0.00216672, 212.22}, {0.000703229, 756.381}, {0.2, 200.0}, {0.12, 150.0}, {0.2, 19.5},
                      {0.93, 42.0},         {0.95, 45.0},          {0.978, 44.0}, {0.99, 44.0}};
    for (const auto& c : inclusions) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        const LimitTable limits = Volume_Limits(c.x);
        const SlvIntersectionPoint first = FirstSlvIntersection(c.x, c.V, limits);
        ASSERT_GT(first[SlvIntersectionSlot::Temperature], 0.0);
        const QuartzReference homogenization = CorrectionQuartzReference(
            QuartzCorrection::FromSlvIntersection,
            HomogenizationStepQuartzReferenceStates(QuartzCorrection::FromSlvIntersection, c.x, c.V, limits));
        ASSERT_TRUE(homogenization.defined);
        EXPECT_EQ(homogenization.Vq, QuartzVolume(first[0], first[1])[QuartzSlot::Volume]);

        const SlvIntersectionInput in = SlvIntersectionInputOf(c.x, c.V, HomogenizationType::BubblePoint, limits);
        const SlvIntersectionResult step = SlvIntersectionStep(in, QuartzCorrection::FromSlvIntersection, 0.0, 0.0);
        EXPECT_EQ(step.rows[0], (std::array<double, 3>{first[0], first[1], first[2]}));
        IsochorePathBounds bounds;
        for (int k = 0; k < 5; ++k) {
            bounds.T[k] = step.rows[k][0];
            bounds.P[k] = step.rows[k][1];
        }
        const QuartzReference table =
            CorrectionQuartzReference(QuartzCorrection::FromSlvIntersection, KeptQuartzReferenceStates(bounds));
        ASSERT_TRUE(table.defined);
        EXPECT_EQ(table.Vq, homogenization.Vq);
    }
}

// Without intersection 1 there is no reference from the SLV intersection; the other corrections
// keep theirs: none, and the homogenization point inside the model's temperatures.
TEST(QuartzReference, IsMissingWhereItsStateIs)
{
    const double x = 0.05, V = 25.0;  // an isochore without an SLV crossing
    const LimitTable limits = Volume_Limits(x);
    const auto homogenizationStep = [&](QuartzCorrection correction) {
        return CorrectionQuartzReference(correction, HomogenizationStepQuartzReferenceStates(correction, x, V, limits));
    };
    EXPECT_FALSE(homogenizationStep(QuartzCorrection::FromSlvIntersection).defined);
    const QuartzReference none = homogenizationStep(QuartzCorrection::None);
    EXPECT_TRUE(none.defined);
    EXPECT_EQ(none.Vq, 0.0);
    IsochorePathBounds bounds;
    const auto table = [&bounds](QuartzCorrection correction) {
        return CorrectionQuartzReference(correction, KeptQuartzReferenceStates(bounds));
    };
    EXPECT_FALSE(table(QuartzCorrection::FromSlvIntersection).defined);
    EXPECT_FALSE(table(QuartzCorrection::FromHomogenization).defined);
    bounds.Th = 600.0;
    bounds.Ph = 10.0;
    EXPECT_EQ(table(QuartzCorrection::FromHomogenization).Vq, QuartzVolume(600.0, 10.0)[QuartzSlot::Volume]);
    bounds.Th = kCriticalCurveEndTemperature;
    EXPECT_FALSE(table(QuartzCorrection::FromHomogenization).defined);
}

// The correction from the homogenization point by how the press holds the point: the search for the
// point runs uncorrected, since the corrected isochore has the volume V there; the kept point is a
// reference only inside the model's temperatures; the point as the window shows it is not tested
// (the window tests its temperature itself) and stands at the standard state where no pressure is
// shown.
TEST(QuartzReference, FromTheHomogenizationPointFollowsHowThePressHoldsIt)
{
    const auto quartzAt = [](double T, double P) { return QuartzVolume(T, P)[QuartzSlot::Volume]; };
    const struct {
        HomogenizationPointAs as;
        double Th, Ph;
        bool defined;
        double Vq;
    } cases[] = {{HomogenizationPointAs::Sought, 600.0, 10.0, true, 0.0},
                 {HomogenizationPointAs::Kept, 600.0, 10.0, true, quartzAt(600.0, 10.0)},
                 {HomogenizationPointAs::Kept, 600.0, 0.0, true, quartzAt(600.0, 0.0)},
                 {HomogenizationPointAs::Kept, kWaterTriplePoint, 10.0, false, 0.0},
                 {HomogenizationPointAs::Shown, 600.0, 10.0, true, quartzAt(600.0, 10.0)},
                 {HomogenizationPointAs::Shown, 600.0, 0.0, true, quartzAt(298.15, 0.1)},
                 {HomogenizationPointAs::Shown, kCriticalCurveEndTemperature, 10.0, true,
                  quartzAt(kCriticalCurveEndTemperature, 10.0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "as " << static_cast<int>(c.as) << ", Th = " << c.Th << ", Ph = " << c.Ph);
        QuartzReferenceStates at;
        at.homogenizationPoint = c.as;
        at.Th = c.Th;
        at.Ph = c.Ph;
        at.first[SlvIntersectionSlot::Temperature] = 900.0;  // not read by this correction
        at.first[SlvIntersectionSlot::Pressure] = 30.0;
        const QuartzReference reference = CorrectionQuartzReference(QuartzCorrection::FromHomogenization, at);
        EXPECT_EQ(reference.defined, c.defined);
        EXPECT_EQ(reference.Vq, c.Vq);
    }
}

}  // namespace
