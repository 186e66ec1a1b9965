// "calculate isochore": the isochore table of the window, each row a state of the inclusion to the
// resolution at which the window shows its pressure. Plain computations without Qt.
#pragma once

#include "model/isochore/isochore_table.h"
#include "procedures/shown_digits.h"

// The isochore table (IsochoreTable) at the window's resolution of the pressure: a row is a state of
// the inclusion when the state's pressure has the digits shown.
inline std::vector<IsochoreTableRow> IsochoreTableStep(std::int64_t code, double x, double V, double L, double U,
                                                       double delta, QuartzReferenceVolume Vq,
                                                       const IsochorePathBounds& bounds)
{
    return IsochoreTable(code, x, V, L, U, delta, Vq, bounds, kShownPressureDigits);
}
