// "hom. cond.": the homogenization of an inclusion as the isochore window finds it, the first
// transition on heating judged at the resolution at which the window shows its numbers. Plain
// computations without Qt.
#pragma once

#include "model/isochore/homogenization_type.h"
#include "procedures/isochore/isochore_table_step.h"

// Homogenize, held to the first change to one fluid on heating (FirstTransitionOnHeating) at the
// digits the window shows.
inline HomogenizationConditions HomogenizationStep(double x, double V, const LimitTable& limits,
                                                   QuartzReferenceVolume Vq)
{
    return FirstTransitionOnHeating(Homogenize(x, V, limits, Vq, kShownPressureDigits), x, V, Vq,
                                    kShownPressureDigits);
}
