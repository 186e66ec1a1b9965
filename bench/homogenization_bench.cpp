// Per-call times of the limit points, the quartz-corrected homogenization searches and the
// microthermometry solver, the slowest computations of the model: each runs inside one button
// press of a window. Each is timed for a liquid-rich, a vapour-rich, a halite-bearing and a
// near-critical inclusion, without and with the quartz-host correction (argument 0 or 1).
#include <benchmark/benchmark.h>

#include "bench/cold_run.h"
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"
#include "procedures/shown_digits.h"

namespace {

constexpr double kRoomTemperature = 293.15;  // K, observation state of the microthermometry cases

double quartzReference(const benchmark::State& state)
{
    return state.range(0) ? QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume] : 0.0;
}

// An inclusion for the homogenization functions: path, bulk composition and molar volume.
enum class Path { Bubble, Dew, Vapourus, Liquidus };
struct Inclusion {
    Path path;
    double x, V;
};

void BM_VolumeLimits(benchmark::State& state, double x)
{
    for (auto _ : state) benchmark::DoNotOptimize(Volume_Limits(x));
}
BENCHMARK_CAPTURE(BM_VolumeLimits, dilute, 1e-6)->Unit(benchmark::kMicrosecond);
// Nearly pure water, whose critical temperature is searched a second time close above 647.126 K.
BENCHMARK_CAPTURE(BM_VolumeLimits, nearlyPureWater, 1e-10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VolumeLimits, tenPercent, 0.0332)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VolumeLimits, haliteSaturated, 0.2)->Unit(benchmark::kMicrosecond);

void BM_Homogenization(benchmark::State& state, Inclusion c)
{
    const double Vq = quartzReference(state);
    const LimitTable limits = Volume_Limits(c.x);
    for (auto _ : state) {
        coldRun([&] {
            switch (c.path) {
            case Path::Bubble:
                benchmark::DoNotOptimize(
                    Homogenization_Bubble_Correction(c.x, c.V, limits, Vq, 0, kShownPressureDigits));
                break;
            case Path::Dew:
                benchmark::DoNotOptimize(Homogenization_Dew_Correction(c.x, c.V, limits, Vq, 0, kShownPressureDigits));
                break;
            case Path::Vapourus:
                benchmark::DoNotOptimize(Homogenization_Vapourus_Correction(c.x, c.V, limits, Vq, 0));
                break;
            case Path::Liquidus:
                benchmark::DoNotOptimize(Homogenization_Liquidus_Correction(c.x, c.V, Vq, 0));
                break;
            }
        });
    }
}
// 10 wt% NaCl liquid homogenizing near 634 K; vapour of 0.3 wt% on the high-temperature dew branch
// near 1304 K and a halite-saturated vapour near 786 K; a 45 wt% liquid dissolving its halite near
// 651 K; 10 wt% liquid 9 K below its critical point and a dilute vapour 7 K below it.
BENCHMARK_CAPTURE(BM_Homogenization, liquidRich, Inclusion{Path::Bubble, 0.0332, 26.85})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Homogenization, vapourRich, Inclusion{Path::Dew, 0.001, 300.0})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Homogenization, vapourHalite, Inclusion{Path::Vapourus, 1e-8, 3570.0})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Homogenization, haliteBearing, Inclusion{Path::Liquidus, 0.2, 22.0})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Homogenization, nearCriticalLiquid, Inclusion{Path::Bubble, 0.0332, 35.0})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Homogenization, nearCriticalVapour, Inclusion{Path::Dew, 1e-5, 100.0})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// A brine of x 0.4501915 beyond the bubble-point volume at 1473.15 K: the bracketed search of the
// volume at homogenization ends on the bracket's edge, and the rising limb of the bubble-point curve
// is searched after it (in quartz there is no point on it, and both searches fail).
BENCHMARK_CAPTURE(BM_Homogenization, risingLimbLiquid, Inclusion{Path::Bubble, 0.4501915, 33.873176})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// An observation for the microthermometry solver: mode, observed Th, and the two phases at room
// temperature (liquid of composition xL with vapour, or halite-saturated liquid with halite).
struct Observation {
    int mode;
    double Th, xL;
};

void BM_Microthermometry(benchmark::State& state, Observation c)
{
    const double Vq = quartzReference(state);
    double VL, xL, V2, x2;
    if (c.mode == ThTmMode::Liquidus) {
        const double P = SLV_Pressure(kRoomTemperature);
        xL = SLV_Comp(FluidPhase::Liquid, kRoomTemperature);
        VL = MixtureMolarVolume(kRoomTemperature, P, xL, FluidPhase::Liquid, Eq17Test::TemperatureTest).volume;
        V2 = Volume_pureNaCl(NaClPhase::Halite, kRoomTemperature, P);
        x2 = 1.0;
    } else {
        const double P = SaturationP(kRoomTemperature);
        xL = c.xL;
        VL = MixtureMolarVolume(kRoomTemperature, P, xL, FluidPhase::Liquid, Eq17Test::PressureTest).volume;
        V2 = Haar_Volume_Phase(kRoomTemperature, P, FluidPhase::Vapour);
        x2 = 0.0;
    }
    for (auto _ : state)
        coldRun([&] {
            benchmark::DoNotOptimize(
                Th_Tm_calculationSLV(c.mode, c.Th, 266.0, VL, xL, V2, x2, Vq, 0, kShownPressureDigits));
        });
}
BENCHMARK_CAPTURE(BM_Microthermometry, liquidRich, Observation{ThTmMode::Bubble, 573.15, 0.0332})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Microthermometry, vapourRich, Observation{ThTmMode::Dew, 623.15, 1e-5})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Microthermometry, haliteBearing, Observation{ThTmMode::Liquidus, 473.15, 0.0})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Microthermometry, nearCriticalLiquid, Observation{ThTmMode::Bubble, 730.0, 0.0332})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Microthermometry, nearCriticalVapour, Observation{ThTmMode::Dew, 635.0, 1e-5})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// The slowest kind of call: a dew-point Th below the dew isopleth of the composition has no
// solution, and the search over the liquid fraction runs on without a change of sign.
BENCHMARK_CAPTURE(BM_Microthermometry, vapourRichWithoutSolution, Observation{ThTmMode::Dew, 573.15, 1e-5})
    ->Arg(0)->Arg(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
