// Cost of the SLV curve window's presses: the calculation of each mode (the searches on the
// halite-liquid-vapour curve) and a solution pick (the liquid, vapour and halite columns).

#include <benchmark/benchmark.h>

#include "procedures/slv_curve/slv_solutions.h"

namespace {

// Two Brent searches, one on each side of the pressure maximum.
void BM_SlvPressureCalculation(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(slvSolutions(SlvParameterMode::PressureInput, 10.0));
}
BENCHMARK(BM_SlvPressureCalculation)->Unit(benchmark::kMicrosecond);

void BM_SlvLiquidCompositionCalculation(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(slvSolutions(SlvParameterMode::LiquidCompositionInput, 0.5));
}
BENCHMARK(BM_SlvLiquidCompositionCalculation)->Unit(benchmark::kMicrosecond);

// A vapour of the middle band has three SLV temperatures, each its own search.
void BM_SlvVapourCompositionCalculation(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(slvSolutions(SlvParameterMode::VapourCompositionInput, 1e-4));
}
BENCHMARK(BM_SlvVapourCompositionCalculation)->Unit(benchmark::kMicrosecond);

// The table of the vapour mode's third solution: compositions and pressure on the curve, then
// the two fluid columns (water volumes at the scaled temperatures, enthalpies and heat capacities)
// and halite.
void BM_SlvSolutionTable(benchmark::State& state)
{
    const double T = slvSolutions(SlvParameterMode::VapourCompositionInput, 1e-4).T[2];
    for (auto _ : state)
        benchmark::DoNotOptimize(slvPhaseTable(slvPoint(SlvParameterMode::VapourCompositionInput, T, 1e-4)));
}
BENCHMARK(BM_SlvSolutionTable)->Unit(benchmark::kMicrosecond);

}  // namespace
