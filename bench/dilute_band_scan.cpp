// Dilute brine near the critical point of water through the first-transition search of the isochore
// window's "hom. cond.", drawn with a fixed seed (x evenly in its logarithm over 1e-5 to 3.3e-4, V
// evenly over 40 to 70 cm3/mol; DILUTE_BAND_DRAWS draws, 100 by default), in every quartz mode. Each
// homogenization searches' point that the first-transition search leaves standing without the
// evidence of the states at its Th is listed with the verdict of the independent state checker
// (tests/model/isochore/inclusion_state.h), which should refuse it; then the counts, and the span in
// temperature and composition of the first transitions that lie off their liquid-vapour boundary,
// the band that the evidence of the states opens (./build/bench/dilute_band_scan).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/limit_points.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/support/seeded_draws.h"

namespace {

int boundaryOf(const HomogenizationConditions& h)
{
    return h.type == HomogenizationType::BubblePoint ? HomogenizationBoundary::Bubble : HomogenizationBoundary::Dew;
}

}  // namespace

int main()
{
    const char* asked = std::getenv("DILUTE_BAND_DRAWS");
    const int draws = asked ? std::max(1, std::atoi(asked)) : 100;
    SeededDraws draw{0x5eed2026u};
    int presses = 0, misses = 0, refused = 0, checkerAccepts = 0, offBoundary = 0;
    double lowestT = INFINITY, highestT = 0.0, lowestX = INFINITY, highestX = 0.0;
    for (int i = 0; i < draws; ++i) {
        const double x = draw.logUniform(1e-5, 3.3e-4);
        const double V = draw.uniform(40.0, 70.0);
        for (const QuartzCorrection quartz :
             {QuartzCorrection::None, QuartzCorrection::FromHomogenization, QuartzCorrection::FromSlvIntersection}) {
            const LimitTable limits = Volume_Limits(x);
            const double Vq =
                CorrectionQuartzReference(quartz, HomogenizationStepQuartzReferenceStates(quartz, x, V, limits)).Vq;
            const HomogenizationConditions h = Homogenize(x, V, limits, Vq, kShownPressureDigits);
            const FirstTransition first = FirstTransitionOnHeating(h, x, V, Vq, kShownPressureDigits);
            ++presses;
            if (first.conditions) {
                // Where the first transition lies off its boundary: the band the evidence opens.
                const HomogenizationPoint& p = first.conditions->point;
                if (!homogenization::liesOnLiquidVapourBoundary(boundaryOf(*first.conditions), x, p,
                                                                {kHomogenizationBoundaryReach, 0.0})) {
                    ++offBoundary;
                    lowestT = std::min(lowestT, p[HomogenizationSlot::Temperature]);
                    highestT = std::max(highestT, p[HomogenizationSlot::Temperature]);
                    lowestX = std::min(lowestX, x), highestX = std::max(highestX, x);
                }
            }
            if (first.conditions || !FirstTransitionSought(h, x)) continue;
            ++misses;
            const HomogenizationConditions granted =
                SearchedHomogenization(h, x, V, Vq, kShownPressureDigits, {true, true});
            const HomogenizationConditions shown =
                SearchedHomogenization(h, x, V, Vq, kShownPressureDigits, first.atSearchedPoint);
            if (granted.outcome == shown.outcome) continue;
            ++refused;
            const inclusion_state::Verdict checker = inclusion_state::JudgeHomogenization({x, V, Vq}, boundaryOf(h), h.point);
            if (checker.isState()) ++checkerAccepts;
            std::printf("x %.10g V %.10g quartz %d: Th %.8f Ph %.8f refused; checker %s %s\n", x, V,
                        static_cast<int>(quartz), h.point[HomogenizationSlot::Temperature],
                        h.point[HomogenizationSlot::Pressure], checker.isState() ? "accepts" : "refuses",
                        checker.fault.c_str());
        }
    }
    std::printf("%d presses, %d without a first transition, %d searches' points refused, %d of them states by the "
                "checker\n",
                presses, misses, refused, checkerAccepts);
    std::printf("%d first transitions off their boundary: Th %.6f to %.6f K, x %.6g to %.6g\n", offBoundary, lowestT,
                highestT, lowestX, highestX);
    return checkerAccepts > 0 ? 1 : 0;
}
