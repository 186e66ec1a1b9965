// Cost per call of the bubble- and dew-point searches on the liquid-vapour surface and of the
// one-phase pressure search, the inner steps of the phase-field classification and the isochores.

#include <benchmark/benchmark.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// Bubble pressure of a 9 mol% brine at 800 K between the SLV and the critical pressure.
void BM_LiquidLimbPressureAtTemperature(benchmark::State& state)
{
    const double T = 800.0, lo = SLV_Pressure(T), hi = Critical_Pressure(T);
    for (auto _ : state)
        benchmark::DoNotOptimize(LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, 0.09, T, lo, hi, 1));
}
BENCHMARK(BM_LiquidLimbPressureAtTemperature)->Unit(benchmark::kMicrosecond);

// Bubble pressure of a 5 mol% brine at 500 K: below the critical temperature of water every limb
// evaluation runs the equal-fugacity search for the boiling pressure of water.
void BM_LiquidLimbPressureAtTemperatureBelowWaterCritical(benchmark::State& state)
{
    const double T = 500.0, lo = SLV_Pressure(T), hi = SaturationP(T);
    for (auto _ : state)
        benchmark::DoNotOptimize(LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, 0.05, T, lo, hi, 1));
}
BENCHMARK(BM_LiquidLimbPressureAtTemperatureBelowWaterCritical)->Unit(benchmark::kMicrosecond);

// Bubble temperature of a 20 mol% brine at 30 MPa (high-precision pair).
void BM_LiquidLimbTemperatureAtPressure(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LV_LiquidBranche(LvBrancheMode::TemperatureAtPressure, 0.2, 30.0, 700.0, 800.0, 1));
}
BENCHMARK(BM_LiquidLimbTemperatureAtPressure)->Unit(benchmark::kMicrosecond);

// Dew pressure of a dilute vapour at 800 K.
void BM_VapourLimbPressureAtTemperature(benchmark::State& state)
{
    const double T = 800.0, lo = SLV_Pressure(T), hi = Critical_Pressure(T);
    for (auto _ : state)
        benchmark::DoNotOptimize(LV_VapourBranche(LvBrancheMode::PressureAtTemperature, 1e-3, T, lo, hi, 1));
}
BENCHMARK(BM_VapourLimbPressureAtTemperature)->Unit(benchmark::kMicrosecond);

// Dew temperature of a dilute vapour at 30 MPa, just above the critical temperature of that pressure.
void BM_VapourLimbTemperatureAtPressure(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LV_VapourBranche(LvBrancheMode::TemperatureAtPressure, 1e-3, 30.0, 685.0, 700.0, 1));
}
BENCHMARK(BM_VapourLimbTemperatureAtPressure)->Unit(benchmark::kMicrosecond);

// Pressure of a liquid-like brine (10 mol%, 573.15 K, the volume at 50 MPa).
void BM_OnePhasePressureLiquidLike(benchmark::State& state)
{
    const double T = 573.15, x = 0.1;
    const double V = MixtureMolarVolume(T, 50.0, x, FluidPhase::Liquid, Eq17Test::PressureTest).volume;
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_H2O_NaCl(T, V, x, 1.0, 1000.0));
}
BENCHMARK(BM_OnePhasePressureLiquidLike)->Unit(benchmark::kMicrosecond);

// Pressure of a vapour-like fluid (0.1 mol%, 773.15 K, the volume at 10 MPa).
void BM_OnePhasePressureVapourLike(benchmark::State& state)
{
    const double T = 773.15, x = 1e-3;
    const double V = MixtureMolarVolume(T, 10.0, x, FluidPhase::Vapour, Eq17Test::PressureTest).volume;
    for (auto _ : state) benchmark::DoNotOptimize(Pressure_H2O_NaCl(T, V, x, 1.0, 1000.0));
}
BENCHMARK(BM_OnePhasePressureVapourLike)->Unit(benchmark::kMicrosecond);

}  // namespace
