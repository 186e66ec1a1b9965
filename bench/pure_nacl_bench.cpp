// Cost of one "calculation" of the pure NaCl window: the state of pure NaCl from its inputs, with
// the Brent searches of the volume modes. The selection and the number texts around it are Qt's.

#include <benchmark/benchmark.h>

#include "procedures/pure_nacl/pure_nacl_solution.h"

#include <iterator>

namespace {

struct Press {
    const char* name;
    PureNaClRequest request;  // mode, K, MPa, liquid and halite cm3/mol
};

// The presses that run a search, the two field rejections, whose open searches end on a bracket
// end, and a press without a search for comparison.
const Press kPresses[] = {
    {"boiling curve from 45 cm3/mol", {PureNaClMode::BoilingFromV, 0, 0, 45, 0}},
    {"sublimation curve from 28 cm3/mol", {PureNaClMode::SublimationFromV, 0, 0, 0, 28}},
    {"melting curve from 37 cm3/mol", {PureNaClMode::MeltingFromV, 0, 0, 37, 0}},
    {"liquid at 1500 K, 40 cm3/mol", {PureNaClMode::LiquidFromTV, 1500, 0, 40, 0}},
    {"liquid at 1 MPa, 45 cm3/mol", {PureNaClMode::LiquidFromPV, 0, 1, 45, 0}},
    {"halite at 500 K, 27.5 cm3/mol", {PureNaClMode::SolidFromTV, 500, 0, 0, 27.5}},
    {"halite at 100 MPa, 28 cm3/mol", {PureNaClMode::SolidFromPV, 0, 100, 0, 28}},
    {"liquid at 1500 K, 45 cm3/mol: rejected", {PureNaClMode::LiquidFromTV, 1500, 0, 45, 0}},
    {"halite at 100 MPa, 32.5 cm3/mol: rejected", {PureNaClMode::SolidFromPV, 0, 100, 0, 32.5}},
    {"melting curve at 1200 K", {PureNaClMode::MeltingFromT, 1200, 0, 0, 0}},
};

void BM_PureNaClCalculation(benchmark::State& state)
{
    const Press& press = kPresses[state.range(0)];
    for (auto _ : state) {
        const PureNaClSolution s = SolvePureNaCl(press.request);
        benchmark::DoNotOptimize(s);
        if (s.H != 0.0) benchmark::DoNotOptimize(HaliteMolarEnthalpy(s.H));
    }
    state.SetLabel(press.name);
}
BENCHMARK(BM_PureNaClCalculation)->DenseRange(0, std::size(kPresses) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
