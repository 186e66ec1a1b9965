// Cost per call of the molar volume of a liquid mixture, with and without each liquid correction, and
// of the halite liquidus temperature search: both run inside the residuals of the isochore and
// homogenization searches.

#include <benchmark/benchmark.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

struct LiquidState {
    double T, P, x;  // K, MPa, mole fraction NaCl
};
// "Eq. 7-16": a 10 mol% brine at 300 °C and 10 MPa.
constexpr LiquidState kScaledOnly{573.15, 10.0, 0.1};
// "Eq. 17": 500 °C and 1 MPa, where the scaled water volume is vapour-like.
constexpr LiquidState kEq17State{773.15, 1.0, 0.1};
// "Eq. 18": 1000 K and 30 MPa.
constexpr LiquidState kEq18State{1000.0, 30.0, 0.1};

void liquidVolume(benchmark::State& state, const LiquidState& s, bool corrections)
{
    const MixtureVolumeVariant variant{.eq17Test = Eq17Test::PressureTest, .liquidCorrections = corrections};
    for (auto _ : state) benchmark::DoNotOptimize(MixtureMolarVolume(s.T, s.P, s.x, FluidPhase::Liquid, variant));
}

void BM_MixtureVolumeScaledOnly(benchmark::State& state) { liquidVolume(state, kScaledOnly, true); }
void BM_MixtureVolumeEq17(benchmark::State& state) { liquidVolume(state, kEq17State, true); }
void BM_MixtureVolumeEq17StateUncorrected(benchmark::State& state) { liquidVolume(state, kEq17State, false); }
void BM_MixtureVolumeEq18(benchmark::State& state) { liquidVolume(state, kEq18State, true); }
void BM_MixtureVolumeEq18StateUncorrected(benchmark::State& state) { liquidVolume(state, kEq18State, false); }
BENCHMARK(BM_MixtureVolumeScaledOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixtureVolumeEq17)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixtureVolumeEq17StateUncorrected)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixtureVolumeEq18)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixtureVolumeEq18StateUncorrected)->Unit(benchmark::kMicrosecond);

// Liquidus temperature of a 15 mol% brine at 10 MPa: some 40-50 half secant steps.
void BM_HaliteLiquidusTemperature(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Halite_Liquidus_Temperature(10.0, 0.15));
}
BENCHMARK(BM_HaliteLiquidusTemperature)->Unit(benchmark::kMicrosecond);

}  // namespace
