// The presses of the halite vapourus window, timed on their Qt-free computations: the vapourus
// pressures of a composition (the heaviest), the composition at a temperature and pressure, the
// property columns of a picked solution and the maximum temperature of the range text.
#include <benchmark/benchmark.h>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/h2o_nacl/phase_properties.h"
#include "procedures/halite_vapourus/vapourus_solutions.h"

namespace {

// Calculate in the composition-temperature mode: SLV temperatures of the vapour, the band rules
// and one or two pressure searches. Cases: two pressures in band 1 at 900 K; two in band 2 near
// the tabulated maximum; one in band 4; a dilute vapour at 300 K whose search runs through every
// lowered pressure floor and ends in ln P (root 2.2e-28 MPa); and two pressures at 300 K on either
// side of a vapourus maximum that lies below the pressure floor.
void BM_VapourusPressures(benchmark::State& state)
{
    struct Case {
        double T, x;
    };
    constexpr Case cases[] = {{900.0, 1e-5}, {1058.29, 1.87e-5}, {1000.0, 1e-3}, {300.0, 1e-5}, {300.0, 1e-26}};
    const Case& c = cases[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(vapourusPressures(c.T, c.x));
}
BENCHMARK(BM_VapourusPressures)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Calculate in the temperature-pressure mode, with its range check.
void BM_VapourusComposition(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(SLV_Pressure(900.0));
        benchmark::DoNotOptimize(LV_VapourBrancheX(900.0, 1.0));
    }
}
BENCHMARK(BM_VapourusComposition)->Unit(benchmark::kMicrosecond);

// A pick of a solution: the vapour and halite columns.
void BM_VapourusPropertyTable(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(PhaseProperties(900.0, 1.0, 5.5641739e-7, FluidPhase::Vapour, Eq17Test::PressureTest,
                                                 LiquidCorrections::Off));
        benchmark::DoNotOptimize(HaliteProperties(900.0, 1.0));
    }
}
BENCHMARK(BM_VapourusPropertyTable)->Unit(benchmark::kMicrosecond);

// Limits in the composition-temperature mode above x = 1.87e-5.
void BM_VapourusMaximumTemperature(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(vapourusMaximumTemperature(1.9e-5));
}
BENCHMARK(BM_VapourusMaximumTemperature)->Unit(benchmark::kMicrosecond);

}  // namespace
