// "calculate isochore": the isochore table of the window, each row a state of the inclusion to the
// resolution at which the window shows its pressure. Plain computations without Qt.
#pragma once

#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/quartz_host.h"
#include "procedures/shown_digits.h"

#include <cstddef>
#include <span>
#include <vector>

// The isochore table (IsochoreTable) at the window's resolution of the pressure, one row per
// temperature (K) of `temperatures` (IsochoreTemperatureSteps): a row is a state of the inclusion
// when the state's pressure has the digits shown. The rows of an inclusion of path code 0 that holds
// liquid + vapour at room temperature are sought as such (IsochoreTableRowsOf).
inline std::vector<IsochoreTableRow> IsochoreTableStep(std::int64_t code, double x, double V,
                                                       std::span<const double> temperatures, QuartzReferenceVolume Vq,
                                                       const IsochorePathBounds& bounds)
{
    return IsochoreTable(code, x, V, temperatures, Vq, bounds, kShownPressureDigits,
                         IsochoreTableRowsOf(code, x, V, Vq, kShownPressureDigits));
}

// The same over the temperature steps of [L, U] (K) by delta.
inline std::vector<IsochoreTableRow> IsochoreTableStep(std::int64_t code, double x, double V, double L, double U,
                                                       double delta, QuartzReferenceVolume Vq,
                                                       const IsochorePathBounds& bounds)
{
    return IsochoreTableStep(code, x, V, IsochoreTemperatureSteps(L, U, delta), Vq, bounds);
}

// A run of consecutive rows of a table, first to last (indices).
struct IsochoreRowStretch {
    std::size_t first = 0, last = 0;
};

// The runs of rows of the table, at the temperatures (K) of its steps, in which the inclusion's
// pressure lies above the highest pressure of the model, in the order of the rows. A run starts at a
// row that has no state because the isochore lies above that pressure there
// (IsochoreStepAbovePressureLimit) and goes on over such rows and over rows whose state lies above
// that pressure (the one fluid of a heating path, whose search widens its range beyond it: x 0.099,
// V 18.5 at 420 C, 1061.3 MPa between two rows without a state); where the pressure comes back below
// it, a row with a state (or one that is no state for another reason) ends the run.
inline std::vector<IsochoreRowStretch> RowsAbovePressureLimit(std::span<const double> temperatures,
                                                              const std::vector<IsochoreTableRow>& table, double x,
                                                              double V, QuartzReferenceVolume Vq)
{
    std::vector<IsochoreRowStretch> stretches;
    bool inStretch = false;
    for (std::size_t i = 0; i < table.size() && i < temperatures.size(); ++i) {
        const double P = table[i][1];
        const bool above = P > 0.0 ? inStretch && P > kHighestIsochorePressure
                                   : IsochoreStepAbovePressureLimit(temperatures[i], x, V, Vq);
        if (above && inStretch) stretches.back().last = i;
        if (above && !inStretch) stretches.push_back({i, i});
        inStretch = above;
    }
    return stretches;
}
