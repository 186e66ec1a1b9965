// Cost of one temperature step of an isochore table: the inclusion state per phase assemblage,
// with and without the quartz-host correction, and the SLV-intersection search.
#include <benchmark/benchmark.h>

#include "model/isochore/isochore_state.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"

namespace {

struct Step {
    int sel;
    double T, x, V, P_lo;
};

// Inclusions made up at 300-500 C in each assemblage, whose isochores pass through the state
// (molar volumes in cm3/mol).
constexpr Step kOneFluid{IsochoreAssemblage::OneFluid, 673.15, 0.1, 22.5, 0.1};
constexpr Step kLiquidVapour{IsochoreAssemblage::LiquidVapour, 573.15, 0.1002253516, 36.36846948, 1.0};
constexpr Step kLiquidHalite{IsochoreAssemblage::LiquidHalite, 573.15, 0.2934499244, 22.34764232, 10.0};
constexpr Step kVapourHalite{IsochoreAssemblage::VapourHalite, 773.15, 0.6944960622, 200.4797212, 1.0};

const double kRoomQuartz = QuartzVolume(298.15, 0.1)[QuartzSlot::Volume];

void isochoreStep(benchmark::State& state, Step s, bool quartz)
{
    const double Vq = quartz ? kRoomQuartz : 0.0;
    for (auto _ : state) benchmark::DoNotOptimize(Isochore_Correction(s.sel, s.T, s.x, s.V, s.P_lo, Vq));
}

BENCHMARK_CAPTURE(isochoreStep, OneFluid, kOneFluid, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(isochoreStep, OneFluidQuartz, kOneFluid, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(isochoreStep, LiquidVapour, kLiquidVapour, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(isochoreStep, LiquidVapourQuartz, kLiquidVapour, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(isochoreStep, LiquidHalite, kLiquidHalite, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(isochoreStep, LiquidHaliteQuartz, kLiquidHalite, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(isochoreStep, VapourHalite, kVapourHalite, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(isochoreStep, VapourHaliteQuartz, kVapourHalite, true)->Unit(benchmark::kMicrosecond);

// Steps whose own search stops on a point that is no state, so that the state is sought over the
// whole pressure interval: one fluid at 420 C from the homogenization pressure, where the search
// stops at the edge of a region without a volume (a state at 521 MPa), and liquid + halite at
// 910 C, where no state exists.
constexpr Step kOneFluidOverInterval{IsochoreAssemblage::OneFluid, 693.15, 0.1, 20.0, 0.67907797311315909};
constexpr Step kLiquidHaliteWithoutState{IsochoreAssemblage::LiquidHalite, 1183.15, 0.2, 20.0, 0.0915605033097215};

BENCHMARK_CAPTURE(isochoreStep, OneFluidOverInterval, kOneFluidOverInterval, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(isochoreStep, OneFluidOverIntervalQuartz, kOneFluidOverInterval, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(isochoreStep, LiquidHaliteWithoutState, kLiquidHaliteWithoutState, false)
    ->Unit(benchmark::kMicrosecond);

// Liquid + vapour crossing of an inclusion made up at 600 K on the SLV curve, over the bracket
// 500-700 K, with and without the quartz correction.
void slvIntersection(benchmark::State& state, int pair, double x, double V, bool quartz)
{
    const double Vq = quartz ? kRoomQuartz : 0.0;
    for (auto _ : state) benchmark::DoNotOptimize(SLV_Intersection_Brent(pair, x, V, 500.0, 700.0, Vq, 0));
}

BENCHMARK_CAPTURE(slvIntersection, LiquidHalite, SlvPhasePair::LiquidHalite, 0.38384715, 24.147946, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(slvIntersection, LiquidVapour, SlvPhasePair::LiquidVapour, 0.16167772, 43.399732, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(slvIntersection, LiquidVapourQuartz, SlvPhasePair::LiquidVapour, 0.16167772, 43.399732, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(slvIntersection, HaliteVapour, SlvPhasePair::HaliteVapour, 0.64453712, 181.04612, false)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
