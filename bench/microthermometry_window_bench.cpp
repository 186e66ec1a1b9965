// The presses of the microthermometry window without Qt: "calculate*" from a homogenization
// temperature, the slowest press, for the slowest inclusions found among the dissolution modes
// (with and without the quartz-host correction), one that has no solution, and "limits Th".
#include <benchmark/benchmark.h>

#include "bench/cold_run.h"
#include "procedures/microthermometry/th_tm_calculation.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

struct Press {
    DissolutionMode dissolution;
    HomogenizationMode homogenization;
    double Tm, Th;  // K
};

void BM_Calculate(benchmark::State& state, Press press)
{
    ThTm::Observations observed;
    observed.dissolution = press.dissolution;
    observed.homogenization = press.homogenization;
    observed.Tm = press.Tm;
    observed.Th = press.Th;
    observed.quartz = state.range(0) != 0;
    for (auto _ : state) coldRun([&] { benchmark::DoNotOptimize(ThTm::calculate(observed)); });
}
BENCHMARK_CAPTURE(BM_Calculate, iceLiquidRich,
                  Press{DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, 252.15, 328.46})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculate, hydrohaliteNearCritical,
                  Press{DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, 273.15, 873.15})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculate, hydrohaliteVapourRich,
                  Press{DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToV, 230.15, 1473.15})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// Without the quartz correction the homogenization pressure exceeds 600 MPa, with it a result.
BENCHMARK_CAPTURE(BM_Calculate, haliteLiquidus,
                  Press{DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 473.15, 910.65})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// Bulks that the bracket of the liquid fraction leaves out, found by the search outside it: the halite liquidus
// composition at Th with a maximum in pressure, a bubble point beyond the critical reference volume,
// and a vapour-rich bulk on the low-pressure dew branch.
BENCHMARK_CAPTURE(BM_Calculate, haliteLiquidusMaximum,
                  Press{DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 573.15, 623.15})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculate, haliteBubbleOutsideBracket,
                  Press{DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 973.15, 1273.15})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculate, iceLowPressureDew,
                  Press{DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, 258.15, 1373.15})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// Halite dissolving above the triple point of NaCl, liquidus at 850 °C: the slowest press of a scan
// over every mode (dissolution 75-750 °C by 100 K, homogenization to 1200 °C by 25 K).
BENCHMARK_CAPTURE(BM_Calculate, haliteLiquidusAboveTriplePoint,
                  Press{DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 1023.15, 1123.15})
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// No bulk homogenizes there: the search runs its course and the result is refused.
BENCHMARK_CAPTURE(BM_Calculate, haliteLiquidusNoSolution,
                  Press{DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 1073.25, 1448.16})
    ->Arg(0)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// Halite dissolution in quartz across the host's alpha-beta transition: a bulk whose halite dissolves
// first at Th (578.09 / 663.57 °C), and none whose first dissolution reaches Th (530.04 / 668.14 °C),
// where every search runs its course.
BENCHMARK_CAPTURE(BM_Calculate, haliteFirstDissolution,
                  Press{DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 851.24, 936.72})
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculate, haliteOnlyLaterDissolution,
                  Press{DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 803.19, 941.29})
    ->Arg(1)
    ->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_Limits(benchmark::State& state, DissolutionMode mode, double Tm)
{
    for (auto _ : state) coldRun([&] { benchmark::DoNotOptimize(ThTm::homogenizationLimits(mode, Tm)); });
}
BENCHMARK_CAPTURE(BM_Limits, ice, DissolutionMode::IceLVToLV, 252.15)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
// Halite beside liquid: each row's bulk dissolves its halite below 600 MPa or keeps it up to there,
// from a few liquid-rich rows at 0.1 °C to a third of the rows near the triple point of NaCl.
BENCHMARK_CAPTURE(BM_Limits, haliteLiquidus0C, DissolutionMode::HaliteLVToSL, 273.25)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Limits, haliteLiquidus, DissolutionMode::HaliteLVToSL, 573.15)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Limits, haliteLiquidus600C, DissolutionMode::HaliteLVToSL, 873.15)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Limits, haliteLiquidus800C, DissolutionMode::HaliteLVToSL, 1073.15)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
