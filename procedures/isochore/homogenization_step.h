// "hom. cond.": the homogenization of an inclusion as the isochore window finds it, the first
// transition on heating judged at the resolution at which the window shows its numbers. Plain
// computations without Qt.
#pragma once

#include "model/isochore/homogenization_type.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "procedures/isochore/isochore_table_step.h"

// The homogenization of the inclusion judged as the first change to one fluid on heating
// (HomogenizationOnHeating) at the digits the window shows. Where that search is not made (halite
// dissolution, the vapourus, nearly pure water), the point of the boundary searches stands where it
// is the homogenization of the inclusion; where it finds no first transition,
// their point stands only where it is the homogenization of the inclusion, and the press shows
// "no conv." elsewhere.
inline HomogenizationConditions HomogenizationStep(double x, double V, const LimitTable& limits,
                                                   QuartzReferenceVolume Vq)
{
    return HomogenizationOnHeating(x, V, limits, Vq, kShownPressureDigits);
}
