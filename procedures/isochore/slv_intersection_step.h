// The SLV intersection step of the isochore window: where the isochore of an inclusion meets the
// halite-liquid-vapour curve, on the isochore corrected for the quartz host as the window's choice
// says. Plain computations without Qt.
#pragma once

#include "model/isochore/limit_points.h"
#include "model/isochore/slv_intersection.h"
#include "procedures/isochore/quartz_reference.h"

// Intersection 1 of the isochore without correction, as the SLV intersection step numbers the
// crossings of the branch of x (the one it shows first and keeps in row 0); zeros where the isochore
// has none. It is searched without correction because the correction from the SLV intersection needs
// it first; the quartz volume there is the reference volume itself, so the corrected isochore passes
// through this same state: it is intersection 1 of the corrected isochore too. The homogenization
// step finds it the same way, so that all presses take one reference, whichever runs first.
SlvIntersectionPoint FirstSlvIntersection(double x, double V, const LimitTable& limits);

// The states the homogenization step takes its reference at: its own point, which it seeks, and
// intersection 1 of the uncorrected isochore where the correction starts there (searched only then).
QuartzReferenceStates HomogenizationStepQuartzReferenceStates(QuartzCorrection correction, double x, double V,
                                                              const LimitTable& limits);

// The SLV intersection step: every crossing of the branch of x searched on the corrected isochore.
// With the correction from the homogenization point the reference is that point as the window shows
// it (Th K, Ph MPa; not read by the other corrections); with the correction from the SLV
// intersection, intersection 1 of the uncorrected isochore is the reference and is handed to the
// branches as row 0, and the other crossings are those of the isochore corrected from it; without a
// reference there the crossings are those of the uncorrected isochore (the table then has none).
SlvIntersectionResult SlvIntersectionStep(const SlvIntersectionInput& in, QuartzCorrection correction, double Th,
                                          double Ph);
