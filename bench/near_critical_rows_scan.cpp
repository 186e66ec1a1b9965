// Isochore tables of dilute brine across the critical point of water, 373.5 to 375.5 degrees C by
// 0.01, in every quartz mode (x evenly in its logarithm over 1e-6 to 3e-4, V evenly over 30 to 70
// cm3/mol, drawn with a fixed seed): prints every row without a point ("no conv.") where the state
// checker's own search finds a state of the inclusion at that temperature, beyond nearly pure water
// (whose rows without a point the checker excuses below its homogenization), and every row with a
// point that is no state, then the counts. About 0.6 s of one core per inclusion:
//   ./build/bench/near_critical_rows_scan
// NEAR_CRITICAL_ROWS_INCLUSIONS=<n> draws n inclusions (100 by default); NEAR_CRITICAL_ROWS_SEED=<n>
// draws other inclusions; NEAR_CRITICAL_ROWS_TABLES=<file> writes every row to 17 digits, to compare
// two builds. It exits with 1 where it found such a row.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/water/water.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/model/isochore/isochore_press_scan.h"
#include "tests/support/seeded_draws.h"

namespace {

using inclusion_state::Kind;
using press_scan::pointOf;

}  // namespace

int main()
{
    const char* count = std::getenv("NEAR_CRITICAL_ROWS_INCLUSIONS");
    const int inclusions = count ? std::max(1, std::atoi(count)) : 100;
    const char* tablesPath = std::getenv("NEAR_CRITICAL_ROWS_TABLES");
    std::FILE* tables = tablesPath ? std::fopen(tablesPath, "w") : nullptr;
    const char* seed = std::getenv("NEAR_CRITICAL_ROWS_SEED");
    SeededDraws draws{seed ? std::strtoull(seed, nullptr, 10) : 20261215};
    int rows = 0, withoutPoint = 0, pureWithoutPoint = 0, missed = 0, refused = 0, wrong = 0;
    double slowest = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < inclusions; ++i) {
        const double x = draws.logUniform(1e-6, 3e-4);
        const double V = draws.uniform(30.0, 70.0);
        for (const QuartzCorrection q :
             {QuartzCorrection::None, QuartzCorrection::FromHomogenization, QuartzCorrection::FromSlvIntersection}) {
            const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, q);
            if (!presses.table.reference.defined) continue;
            const std::int64_t code = presses.slv.code;
            if (IsochoreChainNeedsHomogenization(code) && !(presses.bounds.Th > 0.0)) continue;
            const QuartzReferenceVolume Vq = presses.table.reference.Vq;
            if (tables) {
                const HomogenizationPoint& h = presses.h.point;
                std::fprintf(tables, "Th %.17g %.17g %d %lld %d %.17g %.17g %.17g\n", x, V, static_cast<int>(q),
                             static_cast<long long>(presses.h.type), presses.h.outcome,
                             h[HomogenizationSlot::Temperature], h[HomogenizationSlot::Pressure],
                             h[HomogenizationSlot::Volume]);
            }
            const auto began = std::chrono::steady_clock::now();
            const auto table = IsochoreTableStep(code, x, V, 373.5 + kCelsiusZero, 375.5 + kCelsiusZero, 0.01, Vq,
                                                 presses.bounds);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            slowest = std::max(slowest, seconds);
            const inclusion_state::Inclusion inc{x, V, Vq};
            for (const IsochoreTableRow& r : table) {
                ++rows;
                if (tables) {
                    std::fprintf(tables, "%.17g %.17g %d %.17g", x, V, static_cast<int>(q), r[0]);
                    for (int k = 1; k < 11; ++k) std::fprintf(tables, " %.17g", r[k]);
                    std::fprintf(tables, "\n");
                }
                const double T = r[0] + kCelsiusZero;
                const IsochorePoint point = pointOf(r);
                if (point[IsochoreSlot::Pressure] > 0.0) {
                    const inclusion_state::Verdict v = inclusion_state::JudgeIsochorePoint(inc, T, point);
                    if (!v.isState()) {
                        ++wrong;
                        std::printf("wrong: x %.17g V %.17g q %d %.2f C: %s\n", x, V, static_cast<int>(q), r[0],
                                    v.fault.c_str());
                    }
                    continue;
                }
                ++withoutPoint;
                if (x <= inclusion_state::kNearlyPureWater) {
                    ++pureWithoutPoint;
                    continue;
                }
                const IsochorePoint state = inclusion_state::StateAt(inc, T);
                if (state[IsochoreSlot::Pressure] > 0.0) {
                    // The model's verdict on the checker's state, to the digits the table shows.
                    const bool verdict = IsInclusionState(state, T, x, V, Vq, kShownPressureDigits);
                    ++(verdict ? missed : refused);
                    std::printf("missed: x %.17g V %.17g q %d %.2f C: %s at %.10g MPa, liquid %.6g; %s\n", x, V,
                                static_cast<int>(q), r[0], inclusion_state::KindName(inclusion_state::KindOf(state)),
                                state[IsochoreSlot::Pressure], state[IsochoreSlot::LiquidFraction],
                                verdict ? "a state by the verdict" : "no state by the verdict");
                }
            }
        }
        std::fflush(stdout);
    }
    if (tables) std::fclose(tables);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("rows %d, without a point %d (x up to 1e-5: %d); the checker's state where the row has none: %d a "
                "state by the verdict, %d none; rows the checker finds no state %d; slowest table %.3f s, sweep "
                "%.1f s\n",
                rows, withoutPoint, pureWithoutPoint, missed, refused, wrong, slowest, seconds);
    return missed + refused + wrong == 0 ? 0 : 1;
}
