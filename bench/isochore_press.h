// "hom. cond." and "SLV intersection*" as the isochore window runs them before "calculate isochore"
// for the inclusion (x, V) in a quartz mode: the homogenization, the path code with its bounds, and
// the reference of the table, or that the window refuses the table.
#pragma once

#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_table.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"

struct IsochorePressSteps {
    HomogenizationConditions h;
    SlvIntersectionResult slv;
    IsochorePathBounds bounds;
    QuartzReference tableReference;
    bool tabled = false;  // the window gives the table
};

inline IsochorePressSteps IsochoreStepsBeforeTheTable(double x, double V, QuartzCorrection correction)
{
    IsochorePressSteps s;
    const LimitTable limits = Volume_Limits(x);
    const QuartzReference homogenizationReference =
        CorrectionQuartzReference(correction, HomogenizationStepQuartzReferenceStates(correction, x, V, limits));
    s.h = HomogenizationStep(x, V, limits, homogenizationReference.Vq);
    const bool homogenized = homogenizationReference.defined && s.h.outcome == HomogenizationOutcome::Homogenizes;
    if (homogenized) {
        s.bounds.Th = s.h.point[HomogenizationSlot::Temperature];
        s.bounds.Ph = s.h.point[HomogenizationSlot::Pressure];
    }
    s.slv = SlvIntersectionStep(SlvIntersectionInputOf(x, V, s.h.type, limits), correction, s.bounds.Th, s.bounds.Ph);
    for (int k = 0; k < 5; ++k) {
        s.bounds.T[k] = s.slv.rows[k][0];
        s.bounds.P[k] = s.slv.rows[k][1];
    }
    s.tableReference = CorrectionQuartzReference(correction, KeptQuartzReferenceStates(s.bounds));
    s.tabled = homogenizationReference.defined && !(correction == QuartzCorrection::FromHomogenization && !homogenized) &&
               s.tableReference.defined && !(IsochoreChainNeedsHomogenization(s.slv.code) && !homogenized);
    return s;
}
