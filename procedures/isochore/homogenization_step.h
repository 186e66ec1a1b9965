// "hom. cond.": the homogenization of an inclusion as the isochore window finds it, the first
// transition on heating judged at the resolution at which the window shows its numbers. Plain
// computations without Qt.
#pragma once

#include "model/isochore/homogenization_type.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "procedures/isochore/isochore_table_step.h"

#include <optional>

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

// Where the homogenization step gives no point to an inclusion without a host that lies above
// 1000 MPa at 0.11 °C and comes below it on heating (x 3.0852272837933498e-06, V 14.529150089695577:
// from 21.64 to 22.11 °C): the stretch at or below that pressure (StretchWithinPressureLimit),
// outside which the note of the press names the temperatures above it. None elsewhere.
inline std::optional<PressureLimitStretch> StretchWithinPressureLimitAfterCold(const HomogenizationConditions& h,
                                                                              double x, double V,
                                                                              QuartzReferenceVolume Vq)
{
    if (h.outcome == HomogenizationOutcome::Homogenizes || Vq > 0.0) return std::nullopt;
    std::optional<PressureLimitStretch> s = StretchWithinPressureLimit(x, V);
    if (s && !s->aboveLimitBefore()) s.reset();
    return s;
}
