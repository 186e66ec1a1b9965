// Dense brines over x 0.1-0.3 and V 16-22 cm3/mol (300 seeded draws) through the presses of the
// isochore window in every quartz mode, 20-1000 degrees C by 10: prints how many tables and rows
// above 600 MPa of each kind it found, what the state checker judged, and every kind of result that
// is no state of its inclusion with its first example. Some minutes:
//   ./build/bench/dense_brine_scan
// It exits with 1 where it found a result that is no state.
#include "tests/model/isochore/isochore_press_scan.h"
#include "tests/support/seeded_draws.h"

#include <iostream>
#include <map>
#include <string>

int main()
{
    using namespace press_scan;
    SeededDraws draws{20260420};
    Tally tally;
    std::map<std::string, int> above600;
    int tables = 0;
    for (int i = 0; i < 300; ++i) {
        const double x = draws.uniform(0.1, 0.3);
        const double V = draws.uniform(16.0, 22.0);
        for (Quartz q : {Quartz::None, Quartz::FromHomogenization, Quartz::FromSlvIntersection}) {
            const Presses run = press(x, V, q, 20.0, 1000.0, 10.0, tally);
            tables += !run.table.empty();
            for (const IsochoreTableRow& row : run.table)
                if (row[1 + IsochoreSlot::Pressure] > 600.0)
                    ++above600[inclusion_state::KindName(inclusion_state::KindOf(pointOf(row)))];
        }
    }
    std::cout << "tables " << tables << "; rows above 600 MPa:";
    for (const auto& [kind, n] : above600) std::cout << " " << kind << " " << n << ";";
    std::cout << "\n" << summary(tally);
    return tally.faults.empty() ? 0 : 1;
}
