// The steps of dense inclusions that have no state at any pressure of the model
// (IsochoreNoStateAtAnyPressure): the state search of every assemblage finds no state that the
// checker accepts at any of them, so that a row of the table that the path's own search leaves without
// a state is none there, whatever its path code: five tables, and some 800 inclusions on three
// threads, a test of its own in ctest (dense_inclusions_scan).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/quartz_host.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

struct Inclusion {
    double x, V;
    QuartzCorrection correction;
};

struct ScanCount {
    long tables = 0, steps = 0, withoutState = 0;
};

// Every step of [20, 1000] degrees C by `step` kelvin of the table of each inclusion (in its quartz
// mode, with the reference of its table) without a state at any pressure: a failure for each one at
// which the state search of every assemblage finds a state that the checker accepts, or, at every
// `pathEvery`-th step, the path's own liquid + halite search. The inclusions are shared out over
// `threads` threads.
ScanCount scanStepsWithoutState(const std::vector<Inclusion>& inclusions, double step, int pathEvery, int threads)
{
    constexpr double kLowest = 293.15, kHighest = 1273.15;  // K
    std::atomic<std::size_t> next{0};
    std::atomic<long> tables{0}, steps{0}, withoutState{0};
    std::mutex failuresHeld;
    std::vector<std::string> failures;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < inclusions.size();) {
            const Inclusion& inc = inclusions[i];
            const IsochorePresses s = IsochorePressesBeforeTheTable(inc.x, inc.V, inc.correction);
            if (s.table.refused()) continue;
            ++tables;
            const QuartzReferenceVolume Vq = s.table.reference.Vq;
            const auto judge = [&](double T, const IsochorePoint& p, const char* search) {
                if (!(p[IsochoreSlot::Pressure] > 0.0 &&
                      inclusion_state::JudgeIsochorePoint({inc.x, inc.V, Vq}, T, p).isState()))
                    return;
                char text[200];
                std::snprintf(text, sizeof text, "x %.9g V %.9g mode %d T %.2f K: %s finds a state at %.9g MPa",
                              inc.x, inc.V, static_cast<int>(inc.correction), T, search, p[IsochoreSlot::Pressure]);
                const std::lock_guard<std::mutex> hold(failuresHeld);
                failures.emplace_back(text);
            };
            int k = 0;
            for (double T = kLowest; T <= kHighest; T += step, ++k) {
                ++steps;
                if (!IsochoreNoStateAtAnyPressure(T, inc.x, inc.V, Vq)) continue;
                ++withoutState;
                judge(T, IsochoreStateSearch(-1, T, inc.x, inc.V, Vq, kShownPressureDigits), "the state search");
                const IsochoreChainStep path = IsochoreChain(s.slv.code, T, s.bounds, StepSlvPressure(T));
                if (k % pathEvery == 0 && path.solver == IsochoreSolver::LiquidHalite)
                    judge(T, Isochore_Correction(path.solver, T, inc.x, inc.V, path.P0, Vq), "the path's search");
            }
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w) workers.emplace_back(work);
    for (std::thread& t : workers) t.join();
    for (const std::string& f : failures) ADD_FAILURE() << f;
    return {tables.load(), steps.load(), withoutState.load()};
}

constexpr QuartzCorrection kEveryMode[] = {QuartzCorrection::None, QuartzCorrection::FromHomogenization,
                                           QuartzCorrection::FromSlvIntersection};

// Inclusions of several path codes whose tables have steps without a state at any pressure, one of
// them (x 0.03, V 20, from its homogenization) also a step (823 degrees C) whose fluid overfills the
// inclusion at the highest pressure and fits it just below the host's alpha-beta transition.
TEST(IsochoreNoStateAtAnyPressure, HoldsOnPathsOfEveryKind)
{
    const std::vector<Inclusion> inclusions = {{0.001, 18.0, QuartzCorrection::None},
                                               {0.03, 20.0, QuartzCorrection::FromHomogenization},
                                               {0.08, 19.0, QuartzCorrection::FromHomogenization},
                                               {0.2, 19.5, QuartzCorrection::FromSlvIntersection},
                                               {0.45, 25.0, QuartzCorrection::FromSlvIntersection}};
    const ScanCount count = scanStepsWithoutState(inclusions, 1.0, 10, 1);
    EXPECT_EQ(count.tables, 5);
    EXPECT_GT(count.withoutState, 5 * 100);
}

TEST(IsochoreNoStateAtAnyPressureScan, DenseInclusions)
{
    std::vector<Inclusion> inclusions;
    for (const double x : {0.001, 0.005, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08, 0.1, 0.12, 0.15, 0.2, 0.25, 0.3})
        for (double V = 15.5; V <= 20.0; V += 0.25)
            for (const QuartzCorrection c : kEveryMode) inclusions.push_back({x, V, c});
    const ScanCount count = scanStepsWithoutState(inclusions, 1.0, 1, 3);
    std::printf("%zu inclusions, %ld tables, %ld steps, %ld without a state at any pressure\n", inclusions.size(),
                count.tables, count.steps, count.withoutState);
    EXPECT_GT(count.withoutState, 0);
}

}  // namespace
