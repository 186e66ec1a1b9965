// Cost of the liquid-vapour window's presses, without the window: the calculation of each mode and
// the property table of a chosen solution. The heaviest press is the dew points of a very dilute
// vapour far below the critical point of water, where every evaluation of the vapour limb searches
// the boiling pressure of water.

#include <benchmark/benchmark.h>

#include "procedures/liquid_vapour/liquid_vapour_limits.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"

namespace {

// Three dew pressures of a vapour with x = 0.0002 at 650 K (region 6).
void BM_DewPointsThreeIntervals(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(dewPoints(650.0, 0.0002));
}
BENCHMARK(BM_DewPointsThreeIntervals)->Unit(benchmark::kMillisecond);

// Two dew pressures of a vapour with x = 1e-10 at 420 K (region 8).
void BM_DewPointsBelowWaterCritical(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(dewPoints(420.0, 1e-10));
}
BENCHMARK(BM_DewPointsBelowWaterCritical)->Unit(benchmark::kMillisecond);

// Two dew pressures above the NaCl triple point (region 1).
void BM_DewPointsAboveNaClTriplePoint(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(dewPoints(1090.0, 5e-5));
}
BENCHMARK(BM_DewPointsAboveNaClTriplePoint)->Unit(benchmark::kMillisecond);

// The dew points of the press of "T and vapour x": the region's and those of the turns of the vapour
// limb, here of a vapour at the turn of the richest vapour at 638.65 K.
void BM_DewPointsOnLimb(benchmark::State& state)
{
    const auto standsFor = [](double typed, double composition) { return typed == composition; };
    for (auto _ : state) benchmark::DoNotOptimize(dewPointsOnLimb(638.65, 7.6689944e-5, standsFor));
}
BENCHMARK(BM_DewPointsOnLimb)->Unit(benchmark::kMillisecond);

// The press of "T and vapour x" at 0.01 °C as the window lists it: the dew points of a vapour of
// nearly pure water, each closed to the digits it shows, where every evaluation of the vapour limb
// searches the boiling pressure of water.
void BM_ListedDewPointsClosed(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(shownDewPoints(273.16, 8.9355662e-25));
}
BENCHMARK(BM_ListedDewPointsClosed)->Unit(benchmark::kMillisecond);

// Liquid composition at 300 °C and 7 MPa, bounded by the boiling pressure of water.
void BM_LiquidCompositionAt(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(liquidCompositionAt(573.15, 7.0));
}
BENCHMARK(BM_LiquidCompositionAt)->Unit(benchmark::kMillisecond);

// Bubble pressure of a 10 mol% brine at 300 °C: every limb evaluation below the critical point of
// water searches the boiling pressure of water.
void BM_BubblePressure(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(bubblePressure(573.15, 0.10304996));
}
BENCHMARK(BM_BubblePressure)->Unit(benchmark::kMillisecond);

// Bubble temperature of the same brine at 7 MPa, searched between its SLV and critical temperatures.
void BM_BubbleTemperature(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(bubbleTemperature(7.0, 0.10304996));
}
BENCHMARK(BM_BubbleTemperature)->Unit(benchmark::kMillisecond);

// The same bubble temperature closed to the digits the window shows.
void BM_BubbleTemperatureClosed(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(shownBubbleTemperature(7.0, 0.10304996));
}
BENCHMARK(BM_BubbleTemperatureClosed)->Unit(benchmark::kMillisecond);

// Bubble temperature of a 5 mol% brine at 0.5 MPa, far below the critical point of water.
void BM_BubbleTemperatureLowPressure(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(bubbleTemperature(0.5, 0.05));
}
BENCHMARK(BM_BubbleTemperatureLowPressure)->Unit(benchmark::kMillisecond);

// The property table of a chosen solution: both limbs' compositions and two property rows.
void BM_CoexistingPhases(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(coexistingPhases(573.15, 7.0, 0.10304996, FluidPhase::Liquid));
}
BENCHMARK(BM_CoexistingPhases)->Unit(benchmark::kMicrosecond);

// The compositions of a vapour at 600 K with the pressures of their dew points, sought where a
// typed composition gives no dew point: the richest vapour and the boiling pressure of water.
void BM_VapourCompositionRange(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(vapourCompositionRange(600.0));
}
BENCHMARK(BM_VapourCompositionRange)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The temperatures that the "Limits" press of "T and P" prints at a pressure P: the edges of the
// limb's check at the boiling curve of water (18.220163 MPa) or the critical curve (240.219 MPa),
// or from the triple point of water (0.000511 MPa), and at both branches of the SLV curve, each
// rounded to the side that the check takes.
void BM_IsobarTemperatures(benchmark::State& state, double P)
{
    for (auto _ : state) benchmark::DoNotOptimize(isobarTemperatures(P));
}
BENCHMARK_CAPTURE(BM_IsobarTemperatures, P18_220163, 18.220163)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IsobarTemperatures, P240_219, 240.219)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IsobarTemperatures, P0_000511, 0.000511)->Unit(benchmark::kMillisecond);

// The temperatures that the "Limits" press of "T and vapour x" prints, the highest sought from the
// top of the vapour limb down: a vapour with dew points from its dew curve up to that top, one in
// the SV band, and the poorest vapour, whose dew points near 0 °C are scanned for a stretch without.
void BM_VapourTemperatures(benchmark::State& state, double x)
{
    for (auto _ : state) benchmark::DoNotOptimize(vapourTemperatures(x));
}
BENCHMARK_CAPTURE(BM_VapourTemperatures, x0_0068871876, 0.0068871876)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VapourTemperatures, x7_3290375e_5, 7.3290375e-5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VapourTemperatures, x1e_24, 1e-24)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VapourTemperatures, x1e_320, 1e-320)->Unit(benchmark::kMillisecond);
// A vapour richer than the end of the critical curve: from its highest SLV temperature up to near
// the top of the vapour limb.
BENCHMARK_CAPTURE(BM_VapourTemperatures, x0_6148913, 0.6148913)->Unit(benchmark::kMillisecond);

// The compositions that the "Limits" press of "T and vapour x" prints at T: the edges of the check
// of a typed composition beyond the ends of the limb's range, near the critical point of water
// (374.118159 °C) and in the SV band (691.23761 °C), with the window's reading of a printed
// composition and pressure.
void BM_VapourCompositions(benchmark::State& state, double T)
{
    const auto printsAs = [](double typed, double x) { return nearestShown(typed) == nearestShown(x); };
    for (auto _ : state) benchmark::DoNotOptimize(vapourCompositions(T, printsAs, nearestShown));
}
BENCHMARK_CAPTURE(BM_VapourCompositions, T374_118159C, 647.268159)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VapourCompositions, T691_23761C, 964.38761)->Unit(benchmark::kMillisecond);

// The poorest vapour with a dew point at 1400 °C, over the turns of the vapour limb.
void BM_LowestVapourComposition(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(lowestVapourComposition(1673.15));
}
BENCHMARK(BM_LowestVapourComposition)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A typed number stands for a value that the window prints with the same 8 significant digits.
bool printedAlike(double typed, double value)
{
    return nearestShown(typed) == nearestShown(value);
}

// The compositions that the "Limits" press of "P and liquid x" names at a pressure, where it costs
// most among pressures from 1e-5 to 1e3 MPa: the dilute liquids up to the SLV liquid at the lower
// SLV temperature, and the liquids from that at the upper one to that of the end temperature of the
// model, every dilute liquid tried boiling near water.
void BM_IsobarCompositions(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(isobarCompositions(18.4785, printedAlike));
}
BENCHMARK(BM_IsobarCompositions)->Unit(benchmark::kMillisecond);

// The pressures that the same press names for a liquid, where they cost most: a liquid near pure
// NaCl, whose SLV liquid prints as it far below its SLV pressure, with the pressures without a
// bubble point between its two pieces of the curve.
void BM_LiquidPressures(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(liquidPressures(0.99999369, printedAlike));
}
BENCHMARK(BM_LiquidPressures)->Unit(benchmark::kMillisecond);

}  // namespace
