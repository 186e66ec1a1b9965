// The isochore window's presses as a user makes them, "hom. cond.", then "SLV intersection*", then
// "calculate isochore": what the first two keep for the table, and the checks by which the table is
// refused for want of them. Plain computations without Qt.
#pragma once

#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/slv_intersection.h"
#include "procedures/isochore/quartz_reference.h"

#include <cstdint>

// What the table of path code `code` starts from in the chosen correction: the quartz reference of
// the table, taken at the kept states (KeptQuartzReferenceStates), and which kept state it lacks.
// The table is refused where it lacks either.
struct IsochoreTableStart {
    QuartzReference reference;
    // The correction starts at intersection 1, which is none or lies off the SLV curve's range.
    bool lacksSlvConditions = false;
    // The correction starts at the homogenization point and none is kept in the range of the model's
    // correlations, or the path's last range begins there (the one fluid after homogenization) and
    // none is kept: without it the one-fluid solver would run inside the two-phase field.
    bool lacksHomogenization = false;

    bool refused() const { return lacksSlvConditions || lacksHomogenization; }
};
IsochoreTableStart IsochoreTableStartOf(std::int64_t code, QuartzCorrection correction,
                                        const IsochorePathBounds& bounds);

// "hom. cond." and "SLV intersection*" for the inclusion (x, V) in a quartz correction, and the
// start of the table that "calculate isochore" would give from what they keep. The homogenization
// point is kept where it is found, and the SLV intersection step takes it at full precision where
// the correction starts there (the window reads it back from the digits it shows); that step runs
// also where the window's press stops for want of that point, whose table is refused all the same.
struct IsochorePresses {
    HomogenizationConditions h;
    SlvIntersectionResult slv;
    IsochorePathBounds bounds;  // the kept homogenization point and intersections
    IsochoreTableStart table;
};
IsochorePresses IsochorePressesBeforeTheTable(double x, double V, QuartzCorrection correction);
