#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"

#include <gtest/gtest.h>

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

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
        const QuartzReference table = CorrectionQuartzReference(
            QuartzCorrection::FromSlvIntersection, KeptQuartzReferenceStates(IsochorePathBoundsOf({}, step.rows)));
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

// One inclusion through the presses of the isochore window in each correction mode: the reference
// that the homogenization step and the isochore table take. Without correction none; from the
// homogenization point, none for the search of that point (the corrected isochore has the volume V
// there) and the quartz at the point found for the table; from the SLV intersection, the quartz at
// intersection 1 of the uncorrected isochore for both.
TEST(QuartzReference, EachCorrectionGivesTheInclusionItsReference)
{
    // Crosses the SLV curve at 415.6 degrees C; its halite dissolves at 489.6 degrees C, 93.4 MPa.
    const double x = 0.3, V = 25.0;
    const LimitTable limits = Volume_Limits(x);
    const HomogenizationConditions uncorrected = Homogenize(x, V, limits, 0.0, kShownDigits);
    ASSERT_EQ(uncorrected.outcome, HomogenizationOutcome::FillsInclusion);
    const SlvIntersectionPoint first = FirstSlvIntersection(x, V, limits);
    ASSERT_GT(first[SlvIntersectionSlot::Temperature], 0.0);
    const double atHomogenization = QuartzVolume(uncorrected.point[HomogenizationSlot::Temperature],
                                                 uncorrected.point[HomogenizationSlot::Pressure])[QuartzSlot::Volume];
    const double atFirstIntersection = QuartzVolume(first[0], first[1])[QuartzSlot::Volume];
    const struct {
        QuartzCorrection correction;
        double homogenizationVq, tableVq;
    } modes[] = {{QuartzCorrection::None, 0.0, 0.0},
                 {QuartzCorrection::FromHomogenization, 0.0, atHomogenization},
                 {QuartzCorrection::FromSlvIntersection, atFirstIntersection, atFirstIntersection}};
    for (const auto& m : modes) {
        SCOPED_TRACE(testing::Message() << "correction " << static_cast<int>(m.correction));
        const QuartzReference homogenizationReference = CorrectionQuartzReference(
            m.correction, HomogenizationStepQuartzReferenceStates(m.correction, x, V, limits));
        ASSERT_TRUE(homogenizationReference.defined);
        EXPECT_EQ(homogenizationReference.Vq, m.homogenizationVq);
        const HomogenizationConditions h = HomogenizationStep(x, V, limits, homogenizationReference.Vq);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, m.correction);
        EXPECT_EQ(presses.h.point, h.point);
        const QuartzReference& table = presses.table.reference;
        ASSERT_TRUE(table.defined);
        EXPECT_EQ(table.Vq, m.tableVq);
    }
}

}  // namespace
