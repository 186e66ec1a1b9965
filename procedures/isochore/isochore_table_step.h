// "calculate isochore": the isochore table of the window, each row a state of the inclusion to the
// resolution at which the window shows its pressure. Plain computations without Qt.
#pragma once

#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/quartz_host.h"
#include "procedures/shown_digits.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

// A run of consecutive rows of a table, first to last (indices).
struct IsochoreRowStretch {
    std::size_t first = 0, last = 0;
};

// The runs of rows of the table, at the temperatures (K) of its steps, in which the inclusion's
// pressure lies above the highest pressure of the model, in the order of the rows. A run starts at a
// row whose state lies above that pressure (the one fluid of a heating path, whose search widens its
// range beyond it: x 0.0990080, V 18.3906 at 418 C, 1114.9062 MPa) or that has no state because the
// isochore lies above that pressure there (IsochoreStepAbovePressureLimit), and goes on over such
// rows; where the pressure comes back below it, a row with a state (or one that is no state for
// another reason) ends the run.
inline std::vector<IsochoreRowStretch> RowsAbovePressureLimit(std::span<const double> temperatures,
                                                              const std::vector<IsochoreTableRow>& table, double x,
                                                              double V, QuartzReferenceVolume Vq)
{
    std::vector<IsochoreRowStretch> stretches;
    bool inStretch = false;
    for (std::size_t i = 0; i < table.size() && i < temperatures.size(); ++i) {
        const double P = table[i][1];
        const bool above = P > 0.0 ? P > kHighestIsochorePressure
                                   : IsochoreStepAbovePressureLimit(temperatures[i], x, V, Vq);
        if (above && inStretch) stretches.back().last = i;
        if (above && !inStretch) stretches.push_back({i, i});
        inStretch = above;
    }
    return stretches;
}

// Once the table has passed the highest pressure of the model, no later row of that run of rows above
// it (RowsAbovePressureLimit) keeps a state: the one-fluid search of a heating path widens its
// pressure range where it finds none up to that pressure and can find the fluid far beyond it (x
// 0.0951613, V 18.2202, corrected from the homogenization point: 1543.276 MPa at 450.11 C, the run
// having begun at 350.11 C). Only the first row of a run, at the passage, may show a state above it.
inline void DropRowsPastPressureLimit(std::span<const double> temperatures, std::vector<IsochoreTableRow>& table,
                                      double x, double V, QuartzReferenceVolume Vq)
{
    const auto aboveLimit = [](const IsochoreTableRow& row) { return row[1] > kHighestIsochorePressure; };
    if (std::none_of(table.begin(), table.end(), aboveLimit)) return;
    for (const IsochoreRowStretch& run : RowsAbovePressureLimit(temperatures, table, x, V, Vq))
        for (std::size_t i = run.first + 1; i <= run.last; ++i) std::fill(table[i].begin() + 1, table[i].end(), 0.0);
}

// The isochore table (IsochoreTable) at the window's resolution of the pressure, one row per
// temperature (K) of `temperatures` (IsochoreTemperatureSteps): a row is a state of the inclusion
// when the state's pressure has the digits shown, and no row past the passage of the highest pressure
// of the model within a run of rows above it has one (DropRowsPastPressureLimit). The rows of an
// inclusion of path code 0 that holds liquid + vapour at room temperature are sought as such
// (IsochoreTableRowsOf).
inline std::vector<IsochoreTableRow> IsochoreTableStep(std::int64_t code, double x, double V,
                                                       std::span<const double> temperatures, QuartzReferenceVolume Vq,
                                                       const IsochorePathBounds& bounds)
{
    std::vector<IsochoreTableRow> table = IsochoreTable(code, x, V, temperatures, Vq, bounds, kShownPressureDigits,
                                                        IsochoreTableRowsOf(code, x, V, Vq, kShownPressureDigits));
    DropRowsPastPressureLimit(temperatures, table, x, V, Vq);
    return table;
}

// The same over the temperature steps of [L, U] (K) by delta.
inline std::vector<IsochoreTableRow> IsochoreTableStep(std::int64_t code, double x, double V, double L, double U,
                                                       double delta, QuartzReferenceVolume Vq,
                                                       const IsochorePathBounds& bounds)
{
    return IsochoreTableStep(code, x, V, IsochoreTemperatureSteps(L, U, delta), Vq, bounds);
}
