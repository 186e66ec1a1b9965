// Cost of the presses of the halite liquidus window: the liquidus calculation of each mode (the
// composition mode with two pressures searches the isopleth's ends and both of its limbs), the
// limits of a composition whose isopleth ends at the triple point of water, and the property
// table of a picked solution.

#include <benchmark/benchmark.h>

#include "model/h2o_nacl/phase_properties.h"
#include "procedures/halite_liquidus/liquidus_solutions.h"

namespace {

// A point near 600 °C and 100 MPa on the liquidus, and an isopleth with a temperature minimum.
constexpr double kT = 873.15, kP = 100.0, kX = 0.46047533;
constexpr double kMinimumIsoplethX = 0.18, kBetweenMinimumAndSlv = 618.903;

void BM_LiquidusComposition(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(liquidusComposition(kT, kP));
}

void BM_LiquidusTemperature(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(liquidusTemperature(kP, kX));
}

void BM_LiquidusOnePressure(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(liquidusPressures(kT, kX));
}

void BM_LiquidusTwoPressures(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(liquidusPressures(kBetweenMinimumAndSlv, kMinimumIsoplethX));
}

// x = 0.1 has no liquidus at 500 MPa: its upper end is searched at 273.16 K.
void BM_LiquidusLimitsAtTheTriplePointOfWater(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(liquidusIsoplethEnds(0.1, 500.0));
}

void BM_LiquidusPropertyTable(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(PhaseProperties(kT, kP, kX, FluidPhase::Liquid, Eq17Test::PressureTest));
        benchmark::DoNotOptimize(HaliteProperties(kT, kP));
    }
}

}  // namespace

BENCHMARK(BM_LiquidusComposition);
BENCHMARK(BM_LiquidusTemperature);
BENCHMARK(BM_LiquidusOnePressure);
BENCHMARK(BM_LiquidusTwoPressures);
BENCHMARK(BM_LiquidusLimitsAtTheTriplePointOfWater);
BENCHMARK(BM_LiquidusPropertyTable);
