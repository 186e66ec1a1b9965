// Cost of one dissolution temperature from a salinity: a closed-form cubic and the Brent searches that
// the low-temperature salinity window runs eight at a time.
#include <benchmark/benchmark.h>

#include "model/salinity/salinity.h"

namespace {

void dissolutionTemperature(benchmark::State& state, int eq, int phase, double w)
{
    for (auto _ : state) benchmark::DoNotOptimize(Freezing_Point_Depression(eq, phase, w, 0.0, 0));
}

void allEightEquations(benchmark::State& state, int phase, double w)
{
    for (auto _ : state)
        for (int eq = 0; eq < FreezingEquation::Count; ++eq)
            benchmark::DoNotOptimize(Freezing_Point_Depression(eq, phase, w, 0.0, 0));
}

}  // namespace

BENCHMARK_CAPTURE(dissolutionTemperature, BodnarCubic, FreezingEquation::Bodnar93, DissolvingPhase::Ice, 10.0);
BENCHMARK_CAPTURE(dissolutionTemperature, OakesIceSearch, FreezingEquation::Oakes90, DissolvingPhase::Ice, 10.0);
BENCHMARK_CAPTURE(dissolutionTemperature, QuellmarHydrohaliteSearch, FreezingEquation::Quellmar2012,
                  DissolvingPhase::Hydrohalite, 25.0);
BENCHMARK_CAPTURE(allEightEquations, Ice, DissolvingPhase::Ice, 10.0);
BENCHMARK_CAPTURE(allEightEquations, Hydrohalite, DissolvingPhase::Hydrohalite, 25.0);
