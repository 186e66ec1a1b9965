// "hom. cond." of inclusions in quartz corrected from their SLV intersection, judged by the states of
// each inclusion on heating: where the search on the boundary of its type finds no point, the
// inclusion still homogenizes where its states turn one fluid, into the vapour of a dew point or off
// the vapourus, and the press shows that point and type, not "Error in homogenization calculation".
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/slv_intersection.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/thread_shares.h"
#include "model/water/water.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/support/seeded_draws.h"

namespace {

using inclusion_state::HeatingPath;
using inclusion_state::Inclusion;
using inclusion_state::Kind;

// How the inclusion homogenizes by its states on heating: the type of the boundary it leaves (the
// vapourus after vapour + halite, the dew-point or bubble-point curve after liquid + vapour, by the
// one fluid it turns into) and the temperature of its first passage into one fluid that lasts a
// heating stage's resolution; NotDetermined where it has none.
struct StatesHomogenization {
    std::int64_t type = HomogenizationType::NotDetermined;
    double Th = 0.0;  // K
};

StatesHomogenization typeOfPassage(const Inclusion& inclusion, const HeatingPath& path, int i)
{
    using namespace HomogenizationType;
    StatesHomogenization states;
    if (i < 0) return states;
    states.Th = path[i].T_from;
    switch (path[i - 1].kind) {
    case Kind::VapourHalite: states.type = VapourusCurve; break;
    case Kind::LiquidHalite: states.type = LiquidusAboveZero; break;
    case Kind::LiquidVapour:
        states.type = inclusion_state::StateAt(inclusion, states.Th)[IsochoreSlot::LiquidFraction] == 1.0 ? BubblePoint
                                                                                                         : DewPoint;
        break;
    default: break;
    }
    return states;
}

// The homogenization by the states from T_lo to T_hi (K), the path ended at its first lasting
// passage into one fluid.
StatesHomogenization homogenizationByStates(const Inclusion& inclusion, double T_lo, double T_hi)
{
    const HeatingPath path = inclusion_state::StatesOnHeating(
        inclusion, T_lo, T_hi, [](const HeatingPath& p) { return inclusion_state::FirstLastingOneFluid(p) >= 0; });
    return typeOfPassage(inclusion, path, inclusion_state::FirstLastingOneFluid(path));
}

// The press shows the states' Th within the reach of the first transition's searches.
constexpr double kThAgreement = kHomogenizationBoundaryReach;  // K

struct Judged {
    HomogenizationConditions h;
    std::int64_t code = 0;
    std::string fault;        // empty where the press gives what the states give
    bool errorWhereStatesHomogenize = false;
};

// "hom. cond." and "SLV intersection*" for (x, V) corrected from the SLV intersection, judged: a
// press that shows no point ("Error in homogenization calculation") by the states over the whole
// heating path, from the triple point of water to the model's upper temperature; a press that
// shows one by the states around it, from a kelvin below its Th.
Judged judge(double x, double V)
{
    Judged j;
    const LimitTable limits = Volume_Limits(x);
    const QuartzReference reference = CorrectionQuartzReference(
        QuartzCorrection::FromSlvIntersection,
        HomogenizationStepQuartzReferenceStates(QuartzCorrection::FromSlvIntersection, x, V, limits));
    if (!reference.defined) return j;
    const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, QuartzCorrection::FromSlvIntersection);
    j.h = presses.h;
    j.code = presses.slv.code;
    const Inclusion inclusion{x, V, reference.Vq};
    std::ostringstream fault;
    fault.precision(10);
    if (j.h.outcome == HomogenizationOutcome::SolverFailed) {
        const StatesHomogenization states =
            homogenizationByStates(inclusion, kWaterTriplePoint, kHighestIsochoreTemperature);
        if (states.type != HomogenizationType::NotDetermined) {
            j.errorWhereStatesHomogenize = true;
            fault << "no point (type " << j.h.type << "), the states: type " << states.type << ", Th " << states.Th
                  << " K";
        }
    } else if (j.h.outcome == HomogenizationOutcome::Homogenizes) {
        const double Th = j.h.point[HomogenizationSlot::Temperature];
        const StatesHomogenization states = homogenizationByStates(inclusion, Th - 1.0, Th + 1.0);
        if (states.type != j.h.type || !(std::fabs(states.Th - Th) <= kThAgreement))
            fault << "type " << j.h.type << ", Th " << Th << " K; the states: type " << states.type << ", Th "
                  << states.Th << " K";
    }
    j.fault = fault.str();
    return j;
}

TEST(SlvReferenceHomogenization, GivesTheStatesThWhereTheVapourusSearchFindsNoPoint)
{
    using namespace HomogenizationType;
    struct Case {
        double x, V;
        std::int64_t type;
        double Th;  // K, the states' first lasting passage into one fluid
        std::int64_t code;
    };
    // Vapour + halite up to the SLV curve, then liquid + vapour up to a dew point; the second passes
    // from vapour + halite into one fluid. Their limit volumes class them on the vapourus.
    const Case cases[] = {
        {2.8465049856377686e-05, 457.89610440993874, DewPoint, 1022.1620, 23},
        {1.8063962171316382e-05, 1657.26022115418, VapourusCurve, 1056.6145, 14},
        {0.00022774908233363721, 156.99427524393994, DewPoint, 896.5676, 23},
        {3.1023142069258339e-05, 417.85234374659711, DewPoint, 1014.8760, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const Judged j = judge(c.x, c.V);
        EXPECT_EQ(j.h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_EQ(j.h.type, c.type);
        EXPECT_NEAR(j.h.point[HomogenizationSlot::Temperature], c.Th, kThAgreement);
        EXPECT_EQ(j.code, c.code);
        EXPECT_EQ(j.fault, "");
    }
}

// Vapour + halite into one fluid, corrected from the SLV intersection: Th is where the vapourus holds
// the bulk's x at the pressure at which its one fluid fills the inclusion (the checker's margin on the
// vapourus changes sign there), to half a unit of the last digit shown in degrees C. The first
// homogenized 3.9e-4 K above that when the vapourus pressure was left at its search's tolerance.
// (The checker's states hold one fluid some 1.3 mK lower still: a one fluid is taken for a state
// within 1e-3 K and 1e-6 of the pressure of halite saturation.)
TEST(SlvReferenceHomogenization, VapourusThIsWhereTheVapourusHoldsTheBulk)
{
    const std::pair<double, double> cases[] = {
        {0.00024588237058849869, 143.5511304988147},    // 844.823984 K
        {1.2375190235102993e-04, 165.90200476146651},   // 835.786925 K
    };
    for (const auto& [x, V] : cases) {
        SCOPED_TRACE(testing::Message() << "x " << x << ", V " << V);
        const QuartzReference reference = CorrectionQuartzReference(
            QuartzCorrection::FromSlvIntersection,
            HomogenizationStepQuartzReferenceStates(QuartzCorrection::FromSlvIntersection, x, V, Volume_Limits(x)));
        ASSERT_TRUE(reference.defined);
        const HomogenizationConditions h = IsochorePressesBeforeTheTable(x, V, QuartzCorrection::FromSlvIntersection).h;
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_EQ(h.type, HomogenizationType::VapourusCurve);
        const double Th = h.point[HomogenizationSlot::Temperature];
        const double half = numerics::halfUnitOfLastDigit(Th - kCelsiusZero, kShownPressureDigits);
        const Inclusion inclusion{x, V, reference.Vq};
        EXPECT_LT(inclusion_state::HomogenizationMargin(inclusion, HomogenizationBoundary::Vapourus, Th - half), 0.0);
        EXPECT_GT(inclusion_state::HomogenizationMargin(inclusion, HomogenizationBoundary::Vapourus, Th + half), 0.0);
    }
}

// A seeded draw of inclusions whose vapour meets the SLV curve, corrected from their intersection,
// each judged by its states; SLV_REFERENCE_DRAWS=n (and SLV_REFERENCE_WHOLE_DOMAIN=1 for x from 1e-6
// to 0.99 and V from the lowest liquid to 10000 cm3/mol) for a larger scan, which prints its counts.
TEST(SlvReferenceHomogenization, SeededInclusionsHomogenizeWhereTheirStatesDo)
{
    const char* asked = std::getenv("SLV_REFERENCE_DRAWS");
    const int draws = asked ? std::atoi(asked) : 24;
    const bool wholeDomain = std::getenv("SLV_REFERENCE_WHOLE_DOMAIN") != nullptr;
    SeededDraws seeded{20261216};
    std::vector<std::pair<double, double>> inclusions;
    for (int i = 0; i < draws; ++i) {
        if (wholeDomain) {
            const double x = seeded.logUniform(1e-6, 0.99);
            inclusions.emplace_back(x, seeded.logUniform(LowestLiquidVolume(x), 1e4));
        } else {
            inclusions.emplace_back(seeded.logUniform(1e-5, 3e-4), seeded.logUniform(150.0, 2000.0));
        }
    }
    std::vector<Judged> judged(inclusions.size());
    RunShares(inclusions.size(), [&](std::size_t k) { judged[k] = judge(inclusions[k].first, inclusions[k].second); });
    int errors = 0, errorsWhereStatesHomogenize = 0, shown = 0, shownOff = 0;
    for (std::size_t k = 0; k < judged.size(); ++k) {
        const Judged& j = judged[k];
        errors += j.h.outcome == HomogenizationOutcome::SolverFailed;
        errorsWhereStatesHomogenize += j.errorWhereStatesHomogenize;
        shown += j.h.outcome == HomogenizationOutcome::Homogenizes;
        shownOff += j.h.outcome == HomogenizationOutcome::Homogenizes && !j.fault.empty();
        EXPECT_EQ(j.fault, "") << "x " << inclusions[k].first << ", V " << inclusions[k].second << " (code "
                               << j.code << ")";
    }
    std::cout << draws << " inclusions: " << errors << " without a point, " << errorsWhereStatesHomogenize
              << " of them homogenizing by their states; " << shown << " with a point, " << shownOff
              << " of them off the states\n";
}

}  // namespace
