#include "procedures/isochore/slv_intersection_step.h"

#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_table_step.h"
#include "tests/model/isochore/inclusion_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A crossing of the checker (its grid of 1 K closed by bisection) and a row of the step (its searches
// end within 0.05 K) are one within this distance (K).
constexpr double kSameCrossing = 0.1;

// In quartz corrected from the SLV intersection, the isochore of x 0.229307, V 113.907 (path 19:
// SLV, vapour + halite, SLV, liquid + vapour) leaves the SLV curve into vapour + halite near 808.4 K
// and comes back onto it near 814.75 K, both above the vapour-halite boundary of x, where the
// branch's tabulated boundaries seek one crossing only. The chain of path 19 reads its three rows
// from the highest temperature down: the crossing that the branch misses takes its place in that
// order, each row is a crossing of the checker, and each row of the table across them is a state of
// the inclusion.
TEST(SlvIntersectionStep, PlacesEveryCrossingOfThePathInTheOrderOfItsChain)
{
    const double x = 0.229307, V = 113.907;
    const QuartzCorrection correction = QuartzCorrection::FromSlvIntersection;
    const LimitTable limits = Volume_Limits(x);
    const QuartzReference first =
        CorrectionQuartzReference(correction, HomogenizationStepQuartzReferenceStates(correction, x, V, limits));
    ASSERT_TRUE(first.defined);
    const HomogenizationConditions h = HomogenizationStep(x, V, limits, first.Vq);
    const SlvIntersectionResult r = SlvIntersectionStep(SlvIntersectionInputOf(x, V, h.type, limits), correction,
                                                        0.0, 0.0);
    ASSERT_EQ(r.code, 19);
    const IsochorePathBounds bounds = IsochorePathBoundsOf(h.point, r.rows);
    const QuartzReference reference = CorrectionQuartzReference(correction, KeptQuartzReferenceStates(bounds));
    ASSERT_TRUE(reference.defined);
    const inclusion_state::Inclusion inclusion{x, V, reference.Vq};

    std::vector<double> crossings;
    for (double T = inclusion_state::FirstSlvCrossingTemperature(inclusion); T > 0.0;
         T = inclusion_state::FirstSlvCrossingTemperature(inclusion, T))
        crossings.push_back(T);
    ASSERT_EQ(crossings.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(r.rows[k][0], crossings[2 - k], kSameCrossing);
        const SlvIntersectionPoint p{r.rows[k][0], r.rows[k][1], r.rows[k][2]};
        bool state = false;
        for (int pair : {SlvPhasePair::LiquidVapour, SlvPhasePair::HaliteVapour})
            state = state || inclusion_state::JudgeSlvCrossing(inclusion, pair, p).isState();
        EXPECT_TRUE(state);
    }
    EXPECT_EQ(r.rows[3][0], 0.0);

    // 530 to 560 degrees C: SLV, vapour + halite from row 2, SLV again from row 1.
    const std::vector<IsochoreTableRow> table =
        IsochoreTableStep(r.code, x, V, 803.15, 833.15, 1.0, reference.Vq, bounds);
    ASSERT_EQ(table.size(), 31u);
    for (const IsochoreTableRow& row : table) {
        SCOPED_TRACE(row[0]);
        const double T = row[0] + kCelsiusZero;
        IsochorePoint point;
        std::copy(row.begin() + 1, row.end(), point.begin());
        ASSERT_GT(point[IsochoreSlot::Pressure], 0.0);
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inclusion, T, point).isState())
            << inclusion_state::JudgeIsochorePoint(inclusion, T, point).fault;
    }
}

}  // namespace
