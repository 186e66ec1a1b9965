// "calculate isochore": the isochore table of the window, each row a state of the inclusion to the
// resolution at which the window shows its pressure. Plain computations without Qt.
#pragma once

#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"
#include "procedures/shown_digits.h"

#include <optional>

// The isochore table (IsochoreTable) at the window's resolution of the pressure: a row is a state of
// the inclusion when the state's pressure has the digits shown. The rows of an inclusion of path
// code 0 that holds liquid + vapour at room temperature are sought as such (IsochoreTableRowsOf).
inline std::vector<IsochoreTableRow> IsochoreTableStep(std::int64_t code, double x, double V, double L, double U,
                                                       double delta, QuartzReferenceVolume Vq,
                                                       const IsochorePathBounds& bounds)
{
    return IsochoreTable(code, x, V, L, U, delta, Vq, bounds, kShownPressureDigits,
                         IsochoreTableRowsOf(code, x, V, Vq, kShownPressureDigits));
}

// The temperature (degrees C) of the first row of the table that has no state because the
// inclusion's isochore lies above the highest pressure of the model there
// (IsochoreStepAbovePressureLimit); none where no row stops for that reason.
inline std::optional<double> FirstRowAbovePressureLimit(const std::vector<IsochoreTableRow>& table, double x,
                                                        double V, QuartzReferenceVolume Vq)
{
    for (const IsochoreTableRow& row : table) {
        const double T = row[0] + kCelsiusZero;
        if (!(row[1] > 0.0) && IsochoreStepAbovePressureLimit(T, x, V, Vq)) return row[0];
    }
    return std::nullopt;
}
