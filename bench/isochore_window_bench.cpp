// The heaviest press of the isochore window, "calculate isochore": the isochore table of a
// classified inclusion from 20 to 1000 degrees C, by 1 and by 0.1 degrees, through the solver chain
// of its path code, without and with the quartz-host correction. Beside it the searches of
// "SLV intersection*" and the SLV reference of "hom. cond.".
#include <benchmark/benchmark.h>

#include <functional>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#endif

#include "bench/cold_run.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "procedures/shown_digits.h"

namespace {

struct Inclusion {
    std::int64_t code;
    double x, V;  // mole fraction NaCl, cm3/mol
    IsochorePathBounds bounds;
};

// Liquid-rich inclusion homogenizing on the bubble-point curve (path code 1).
Inclusion bubblePoint()
{
    Inclusion inc{1, 0.05, 20.0, {}};
    const HomogenizationPoint h =
        Homogenization_Bubble_Correction(inc.x, inc.V, Volume_Limits(inc.x), 0.0, 0, kShownPressureDigits);
    inc.bounds.Th = h[0];
    inc.bounds.Ph = h[1];
    return inc;
}

// Halite-bearing inclusion that leaves the SLV curve into liquid + halite and homogenizes above the
// pressure range of the model (path code 5).
Inclusion slvThenLiquidHalite()
{
    Inclusion inc{5, 0.2, 19.5, {}};
    const double T4 = Volume_Limits(inc.x)[LimitRow::Temperature][LimitColumn::LowestLiquid];
    const SlvIntersectionPoint s = SLV_Intersection_Brent(SlvPhasePair::LiquidHalite, inc.x, inc.V, 273.16, T4, 0.0, 0);
    inc.bounds.T[0] = s[0];
    inc.bounds.P[0] = s[1];
    return inc;
}

// Dilute vapour-rich inclusion with four SLV crossings (path code 12).
Inclusion fourCrossings()
{
    Inclusion inc{12, 0.01, 150.0, {}};
    const double Tc6 = Volume_Limits(inc.x)[LimitRow::Temperature][LimitColumn::SlvVapour2];
    const double Tsv = SV_midvalues(SlvCurveQuantity::Temperature, inc.x);
    const double Ttop = SLV_top(SlvCurveQuantity::Temperature, inc.x);
    const auto search = [&inc](int pair, double lo, double hi) {
        return SLV_Intersection_Brent(pair, inc.x, inc.V, lo, hi, 0.0, 0);
    };
    const SlvIntersectionPoint first = search(SlvPhasePair::LiquidVapour, Tsv, Tc6);
    const SlvIntersectionPoint found[] = {first, search(SlvPhasePair::HaliteVapour, Tsv, first[0]),
                                          search(SlvPhasePair::HaliteVapour, 273.16, Tsv),
                                          search(SlvPhasePair::LiquidVapour, 273.16, Ttop)};
    for (int k = 0; k < 4; ++k) {
        inc.bounds.T[k] = found[k][0];
        inc.bounds.P[k] = found[k][1];
    }
    return inc;
}

enum Correction { No, YesHom, YesSLV };

// The quartz reference volume of the correction: at the homogenization point, or, for the paths
// without one (codes 5 and 12, which the window would refuse), at room conditions; at the first SLV
// intersection.
double quartzReference(const Inclusion& inc, int correction)
{
    switch (correction) {
    case YesHom:
        return inc.bounds.Th > 0.0 ? QuartzVolume(inc.bounds.Th, inc.bounds.Ph)[QuartzSlot::Volume]
                                   : QuartzVolume(298.15, 0.1)[QuartzSlot::Volume];
    case YesSLV: return QuartzVolume(inc.bounds.T[0], inc.bounds.P[0])[QuartzSlot::Volume];
    default: return 0.0;
    }
}

void isochoreTable(benchmark::State& state, Inclusion (*make)(), double step)
{
    const Inclusion inc = make();
    const double Vq = quartzReference(inc, static_cast<int>(state.range(0)));
    int found = 0;
    for (auto _ : state) {
        const auto table = IsochoreTableStep(inc.code, inc.x, inc.V, 293.15, 1273.15, step, Vq, inc.bounds);
        found = 0;
        for (const auto& row : table) found += row[1] > 0.0;
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["found"] = found;
}

BENCHMARK_CAPTURE(isochoreTable, code1_by1, bubblePoint, 1.0)->DenseRange(No, YesSLV)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(isochoreTable, code5_by1, slvThenLiquidHalite, 1.0)
    ->DenseRange(No, YesSLV)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(isochoreTable, code12_by1, fourCrossings, 1.0)->DenseRange(No, YesSLV)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(isochoreTable, code1_by0_1, bubblePoint, 0.1)
    ->DenseRange(No, YesSLV)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(isochoreTable, code5_by0_1, slvThenLiquidHalite, 0.1)
    ->DenseRange(No, YesSLV)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(isochoreTable, code12_by0_1, fourCrossings, 0.1)
    ->DenseRange(No, YesSLV)->Iterations(1)->Unit(benchmark::kMillisecond);

// "calculate isochore" as the window runs it, 20 to 1000 degrees C, for an inclusion of the input
// fields in each quartz mode (0 none, 1 from the homogenization point, 2 from the SLV
// intersection): the homogenization and SLV intersection steps give the path code, its bounds and
// the reference of the table, which are set up once; the table is timed. Wall time, and the CPU
// time of all threads. A mode in which the window gives no table is skipped.
void windowIsochoreTable(benchmark::State& state, double x, double V, double step)
{
    const auto correction = static_cast<QuartzCorrection>(state.range(0));
    const IsochorePresses steps = IsochorePressesBeforeTheTable(x, V, correction);
    if (steps.table.refused()) {
        state.SkipWithError("the window gives no table");
        return;
    }
    int found = 0;
    for (auto _ : state) {
        const auto table =
            IsochoreTableStep(steps.slv.code, x, V, 293.15, 1273.15, step, steps.table.reference.Vq, steps.bounds);
        found = 0;
        for (const auto& row : table) found += row[1] > 0.0;
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["found"] = found;
}

// Liquid + halite past the pressure range of the model (x 0.2, V 19.5; x 0.45, V 25), a dilute
// vapour (x 0.001, V 300), a halite-rich liquid (x 0.64329, V 29.9341) and a liquid + vapour
// inclusion of the peritectic liquid (x 0.0989956, V 40).
void windowTableRuns(benchmark::internal::Benchmark* b)
{
    b->DenseRange(0, 2)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(windowIsochoreTable, x0_2_V19_5_by1, 0.2, 19.5, 1.0)->Apply(windowTableRuns);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_45_V25_by1, 0.45, 25.0, 1.0)->Apply(windowTableRuns);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_001_V300_by1, 0.001, 300.0, 1.0)->Apply(windowTableRuns);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_64329_V29_9341_by1, 0.64329, 29.9341, 1.0)->Apply(windowTableRuns);
// A salt-rich inclusion that homogenizes by 1184 K into the liquid, and a halite-rich one whose
// rows across the alpha-beta transition of the quartz host need the search of their states.
BENCHMARK_CAPTURE(windowIsochoreTable, x0_917813697_V38_4375726_by1, 0.917813697, 38.4375726, 1.0)
    ->Apply(windowTableRuns);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_55_V28_58665_by1, 0.55, 28.58665, 1.0)->Apply(windowTableRuns);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_917813697_V38_4375726_by0_1, 0.917813697, 38.4375726, 0.1)
    ->Apply(windowTableRuns)
    ->Iterations(1);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_55_V28_58665_by0_1, 0.55, 28.58665, 0.1)->Apply(windowTableRuns)->Iterations(1);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_0989956_V40_by1, 0.0989956, 40.0, 1.0)->Apply(windowTableRuns);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_2_V19_5_by0_1, 0.2, 19.5, 0.1)->Apply(windowTableRuns)->Iterations(1);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_45_V25_by0_1, 0.45, 25.0, 0.1)->Apply(windowTableRuns)->Iterations(1);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_001_V300_by0_1, 0.001, 300.0, 0.1)->Apply(windowTableRuns)->Iterations(1);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_64329_V29_9341_by0_1, 0.64329, 29.9341, 0.1)
    ->Apply(windowTableRuns)
    ->Iterations(1);
BENCHMARK_CAPTURE(windowIsochoreTable, x0_0989956_V40_by0_1, 0.0989956, 40.0, 0.1)->Apply(windowTableRuns)->Iterations(1);

// A table of 10,000 rows with no correction, each press made from the window's "hom. cond." and "SLV
// intersection*": a fine table near the critical point of water whose rows hold no state of the
// inclusion (x 1e-4, V 60, 372.85 to 374.1 degrees C by 0.000125, every row "no conv."; x 3e-5, V 56,
// the same range), beside an ordinary table of as many rows (x 0.1, V 22, 20 to 1019.9 degrees C by
// 0.1). The table is made on a thread of its own, that thread held to the core it starts on (range 1:
// the table's rows taken in turn on it, as where the process may use one core) or free to use every core the
// process may use (range 0). Wall time, and the CPU time of all threads.
void oneTableOnThreadOfItsOwn(bool oneCore, const std::function<void()>& table)
{
    std::thread thread([&] {
#if defined(__linux__)
        const int cpu = sched_getcpu();
        if (oneCore && cpu >= 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(cpu, &set);
            sched_setaffinity(0, sizeof set, &set);
        }
#endif
        table();
    });
    thread.join();
}

void tenThousandRows(benchmark::State& state, double x, double V, double lowC, double highC, double step)
{
    const IsochorePresses steps = IsochorePressesBeforeTheTable(x, V, QuartzCorrection::None);
    int rows = 0, found = 0;
    for (auto _ : state) {
        oneTableOnThreadOfItsOwn(state.range(0) == 1, [&] {
            const auto table = IsochoreTableStep(steps.slv.code, x, V, lowC + kCelsiusZero, highC + kCelsiusZero, step,
                                                 steps.table.reference.Vq, steps.bounds);
            rows = static_cast<int>(table.size());
            found = 0;
            for (const auto& row : table) found += row[1] > 0.0;
            benchmark::DoNotOptimize(table.data());
        });
    }
    state.counters["rows"] = rows;
    state.counters["found"] = found;
}
void tenThousandRowRuns(benchmark::internal::Benchmark* b)
{
    b->DenseRange(0, 1)->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(tenThousandRows, fine_x1e_4_V60, 1e-4, 60.0, 372.85, 374.1, 0.000125)->Apply(tenThousandRowRuns);
BENCHMARK_CAPTURE(tenThousandRows, fine_x3e_5_V56, 3e-5, 56.0, 372.85, 374.1, 0.000125)->Apply(tenThousandRowRuns);
BENCHMARK_CAPTURE(tenThousandRows, ordinary_x0_1_V22, 0.1, 22.0, 20.0, 1019.9, 0.1)->Apply(tenThousandRowRuns);

// "SLV intersection*": the crossings of an inclusion's branch, by the window's search (0) or by
// Brent's search and the secant search after it, taken as they end (1), for comparison.
void slvIntersectionStep(benchmark::State& state, double x, double V)
{
    const SlvIntersectionInput in = SlvIntersectionInputOf(x, V, 1, Volume_Limits(x));
    const bool searchesOnly = state.range(0) == 1;
    const SlvSearch search = [x, V, searchesOnly](int pair, double lo, double hi) {
        if (!searchesOnly) return SlvIntersectionSearch(pair, x, V, lo, hi, 0.0);
        const SlvIntersectionPoint s = SLV_Intersection_Brent(pair, x, V, lo, hi, 0.0, 0);
        return s[2] < 0.0 || s[2] > 1.0 ? SLV_Intersection_Sectant(pair, x, V, lo, hi, 0.0) : s;
    };
    for (auto _ : state) benchmark::DoNotOptimize(SlvIntersections(in, search));
}

// Liquid + halite side where Brent's search ends on another point (0.55, 26.878415); four and five
// crossings (0.01 and 0.12, 150).
BENCHMARK_CAPTURE(slvIntersectionStep, liquidHalite, 0.55, 26.878415)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slvIntersectionStep, fourCrossings, 0.01, 150.0)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slvIntersectionStep, fiveCrossings, 0.12, 150.0)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The quartz reference of "hom. cond." with the correction from the SLV intersection: intersection
// 1 of the uncorrected isochore, for an isochore without a crossing (x 0.05, V 25) and with one.
void slvReference(benchmark::State& state, double x, double V)
{
    const LimitTable limits = Volume_Limits(x);
    for (auto _ : state) benchmark::DoNotOptimize(FirstSlvIntersection(x, V, limits));
}
BENCHMARK_CAPTURE(slvReference, noCrossing, 0.05, 25.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(slvReference, liquidVapour, 0.2, 30.0)->Unit(benchmark::kMillisecond);

// "SLV intersection*" with the correction from the SLV intersection: intersection 1 of the
// uncorrected isochore, then every other crossing on the isochore corrected from it.
void correctedSlvIntersectionStep(benchmark::State& state, double x, double V)
{
    const SlvIntersectionInput in = SlvIntersectionInputOf(x, V, 1, Volume_Limits(x));
    for (auto _ : state)
        benchmark::DoNotOptimize(SlvIntersectionStep(in, QuartzCorrection::FromSlvIntersection, 0.0, 0.0));
}
BENCHMARK_CAPTURE(correctedSlvIntersectionStep, fourCrossings, 0.01, 150.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(correctedSlvIntersectionStep, fiveCrossings, 0.12, 150.0)->Unit(benchmark::kMillisecond);

// "hom. cond." for dilute brine near the critical point of water, whose first change to one fluid
// is sought by the state search at each temperature (wall time): a bubble point above a range
// without a state (x 4.73e-5, V 50.5), a dew point the searches do not find (x 1.5e-5, V 60) and one
// they place at the critical point of x (x 5.1e-5, V 56.15).
void homogenizationStep(benchmark::State& state, double x, double V)
{
    const LimitTable limits = Volume_Limits(x);
    for (auto _ : state) coldRun([&] { benchmark::DoNotOptimize(HomogenizationStep(x, V, limits, 0.0)); });
}
BENCHMARK_CAPTURE(homogenizationStep, diluteBubble, 4.7254855451588573e-05, 50.502412160458647)
    ->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(homogenizationStep, diluteDewNotFound, 1.5e-5, 60.0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(homogenizationStep, diluteDewAtCritical, 5.1045090851467818e-05, 56.150524538482749)
    ->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
