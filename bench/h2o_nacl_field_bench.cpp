// Cost per call of the phase-field classification, which finds every boundary pressure of the
// composition at the temperature (SLV temperatures, bubble, dew, vapourus, liquidus and critical
// isochore searches) before it compares the pressure with them; one state in each field.

#include <benchmark/benchmark.h>

#include "model/h2o_nacl/h2o_nacl.h"
#include "procedures/shown_digits.h"

namespace {

struct State {
    const char* field;
    double T, P, x;  // K, MPa, mole fraction NaCl
};

constexpr State kStates[] = {
    {"vapour (SV-temperature window, 900 K)", 900.0, 50.0, 1e-4},
    {"liquid (600 K)", 600.0, 20.0, 1e-4},
    {"liquid and vapour (600 K)", 600.0, 10.0, 1e-4},
    {"vapour and solid (600 K)", 600.0, 5.0, 1e-4},
    {"solid and liquid (655 K, x = 0.2)", 655.0, 400.0, 0.2},
    {"liquid and vapour (three dew pressures, 648.5 K)", 648.5, 22.376, 1e-4},
    {"liquid and vapour (above the NaCl triple point, 1100 K)", 1100.0, 50.0, 0.01},
};

void BM_FieldDefinition(benchmark::State& state)
{
    const State& s = kStates[state.range(0)];
    state.SetLabel(s.field);
    for (auto _ : state) benchmark::DoNotOptimize(Field_Definition(s.T, s.P, s.x, kShownPressureDigits));
}
BENCHMARK(BM_FieldDefinition)->DenseRange(0, std::size(kStates) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
