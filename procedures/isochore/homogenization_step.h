// "hom. cond.": the homogenization of an inclusion as the isochore window finds it, the first
// transition on heating judged at the resolution at which the window shows its numbers. Plain
// computations without Qt.
#pragma once

#include "model/isochore/homogenization_type.h"
#include "procedures/isochore/isochore_table_step.h"

// Homogenize, held to the first change to one fluid on heating (FirstTransitionOnHeating) at the
// digits the window shows. Where that search gives no point (FirstTransitionMiss), the
// homogenization of the boundary searches stands: their point, a state of the inclusion, or their
// failure ("no conv.") where they found none.
inline HomogenizationConditions HomogenizationStep(double x, double V, const LimitTable& limits,
                                                   QuartzReferenceVolume Vq)
{
    const HomogenizationConditions h = Homogenize(x, V, limits, Vq, kShownPressureDigits);
    return FirstTransitionOnHeating(h, x, V, Vq, kShownPressureDigits).conditions.value_or(h);
}
