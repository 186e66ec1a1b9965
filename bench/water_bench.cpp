// Per-call times of the water equation of state and its solvers, which sit inside every nested search
// of the model.
#include <benchmark/benchmark.h>

#include "model/water/water.h"

namespace {

// Inputs are read through a volatile so that the compiler cannot fold the calls.
double opaque(double x)
{
    volatile double v = x;
    return v;
}

void BM_HaarPressure(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Haar_Pressure(600.0, opaque(900.0)));
}
BENCHMARK(BM_HaarPressure);

void BM_HaarEnthalpy(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Haar_Enthalpy(600.0, opaque(900.0)));
}
BENCHMARK(BM_HaarEnthalpy);

void BM_HaarCp(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Haar_Cp(600.0, opaque(900.0)));
}
BENCHMARK(BM_HaarCp);

void BM_HaarFugacity(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Haar_Fugacity(600.0, 5.0, opaque(900.0)));
}
BENCHMARK(BM_HaarFugacity);

// Arguments: T in K, P in MPa, phase. Liquid and vapour below the critical temperature (stable and
// metastable), and the supercritical fluid.
void BM_HaarVolumePhase(benchmark::State& state)
{
    const double T = static_cast<double>(state.range(0));
    const double P = static_cast<double>(state.range(1)) / 1000.0;
    const int phase = static_cast<int>(state.range(2));
    for (auto _ : state) benchmark::DoNotOptimize(Haar_Volume_Phase(opaque(T), P, phase));
}
BENCHMARK(BM_HaarVolumePhase)
    ->ArgNames({"T", "P_kPa", "phase"})
    ->Args({298, 100, FluidPhase::Liquid})
    ->Args({573, 20000, FluidPhase::Liquid})
    ->Args({573, 5000, FluidPhase::Liquid})
    ->Args({573, 5000, FluidPhase::Vapour})
    ->Args({373, 50, FluidPhase::Vapour})
    ->Args({700, 30000, FluidPhase::Liquid})
    ->Args({1000, 100000, FluidPhase::Vapour});

void BM_SaturationP(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(SaturationP(opaque(500.0)));
}
BENCHMARK(BM_SaturationP);

void BM_EqualFugacityTh(benchmark::State& state)
{
    const double P = static_cast<double>(state.range(0)) / 1000.0;
    for (auto _ : state) {
        const double p = opaque(P);
        const double Ts = SaturationT(SaturationInput::Pressure, p)[0];
        benchmark::DoNotOptimize(Equal_Fugacity_Th(p, 0.99 * Ts, 1.01 * Ts, 0));
    }
}
BENCHMARK(BM_EqualFugacityTh)->ArgName("P_kPa")->Arg(101)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EqualFugacityThWideBracket(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Equal_Fugacity_Th(opaque(1.0), 273.16, 647.126, 0));
}
BENCHMARK(BM_EqualFugacityThWideBracket)->Unit(benchmark::kMicrosecond);

}  // namespace
