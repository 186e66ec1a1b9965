// "hom. cond." of brine that homogenizes within 0.2 K of 600 °C, where the two parts of the model's
// critical curve join and the compositions of the liquid-vapour surface step: Th is where the states
// of the inclusion turn one fluid, and where they hold liquid and vapour again from the join, the
// window's note says so.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_bracket.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/numerics/thread_shares.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/one_fluid_above_th.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/support/seeded_draws.h"

namespace {

using inclusion_state::Inclusion;
using inclusion_state::Kind;

// Th, shown to eight digits, agrees with the states' passage to the reach of the first transition's
// searches; a stretch of one fluid cut short at the join lies between Th and the join.
constexpr double kThAgreement = kHomogenizationBoundaryReach;  // K
constexpr double kBesideTh = 1e-5;                              // K, the rounding of the shown Th

// What is wrong with the homogenization of the inclusion without a host against its states on
// heating from a kelvin below its Th; empty where nothing is. A Th with the note of the join is the
// first passage into one fluid, whose stretch ends at the join, the states holding liquid and vapour
// just above it (a stretch of liquid and vapour too narrow for the steps of the states' path, which
// then find the passage lasting); any other Th is the first lasting passage.
std::string judgeBesideJoin(double x, double V)
{
    const HomogenizationConditions h = HomogenizationStep(x, V, Volume_Limits(x), 0.0);
    if (h.outcome != HomogenizationOutcome::Homogenizes) return "no point, type " + std::to_string(h.type);
    const double Th = h.point[HomogenizationSlot::Temperature];
    const char* note = TwoPhasesAgainAtBoundaryStep(x, V, 0.0, Th);
    const Inclusion inclusion{x, V};
    const inclusion_state::HeatingPath path =
        inclusion_state::StatesOnHeating(inclusion, Th - 1.0, Th + 1.0, [](const inclusion_state::HeatingPath& p) {
            return inclusion_state::FirstLastingOneFluid(p) >= 0;
        });
    const int i = inclusion_state::FirstLastingOneFluid(path);
    const double statesTh = i >= 0 ? path[i].T_from : 0.0;
    const auto kindAt = [&](double T) { return inclusion_state::KindOf(inclusion_state::StateAt(inclusion, T)); };
    std::ostringstream fault;
    fault.precision(10);
    if (note) {
        const bool passage = kindAt(Th - inclusion_state::kHeatingPathResolution) != Kind::OneFluid &&
                             kindAt(Th + kBesideTh) == Kind::OneFluid;
        const bool cutShort = kindAt(kCriticalCurveJoin + 1e-3) == Kind::LiquidVapour &&
                              (statesTh >= kCriticalCurveJoin || std::fabs(statesTh - Th) <= kThAgreement);
        if (!(passage && cutShort))
            fault << "Th " << Th << " K with the note of the join; the states' lasting passage " << statesTh << " K";
    } else if (!(std::fabs(statesTh - Th) <= kThAgreement)) {
        fault << "Th " << Th << " K without a note; the states' lasting passage " << statesTh << " K";
    }
    return fault.str();
}

// Dew points of x from 1e-3 to 0.03 within 0.2 K of the join: the vapour of the dew-point curve of x
// there, between the SLV and the critical pressure (the liquid of the bubble-point curve where x lies
// above the critical composition). CRITICAL_CURVE_JOIN_DRAWS=n for a larger draw, which prints its counts.
TEST(CriticalCurveJoin, HomogenizationBesideTheJoinIsWhereTheStatesTurnOneFluid)
{
    const char* asked = std::getenv("CRITICAL_CURVE_JOIN_DRAWS");
    const int draws = asked ? std::atoi(asked) : 24;
    SeededDraws seeded{20261217};
    std::vector<std::pair<double, double>> inclusions;
    while (static_cast<int>(inclusions.size()) < draws) {
        const double x = seeded.logUniform(1e-3, 0.03);
        const double T = kCriticalCurveJoin + seeded.uniform(-0.2, 0.2);
        if (x > Critical_Composition(T)) {
            inclusions.emplace_back(x, homogenization::bubbleLiquidVolume(x, T));
            continue;
        }
        const double P =
            LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, T, SLV_Pressure(T), Critical_Pressure(T), 1)[0];
        if (P > 0.0) inclusions.emplace_back(x, isochore_detail::vapourVolume(T, P, x));
    }
    std::vector<std::string> faults(inclusions.size());
    RunShares(inclusions.size(),
              [&](std::size_t k) { faults[k] = judgeBesideJoin(inclusions[k].first, inclusions[k].second); });
    int wrong = 0;
    for (std::size_t k = 0; k < faults.size(); ++k) {
        wrong += !faults[k].empty();
        EXPECT_EQ(faults[k], "") << "x " << inclusions[k].first << ", V " << inclusions[k].second;
    }
    std::cout << draws << " inclusions beside the join: " << wrong << " off their states\n";
}

}  // namespace
