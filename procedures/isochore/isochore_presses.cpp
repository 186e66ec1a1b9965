// The isochore window's presses in the order a user makes them.
#include "procedures/isochore/isochore_presses.h"

#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/slv_intersection_step.h"

IsochoreTableStart IsochoreTableStartOf(std::int64_t code, QuartzCorrection correction,
                                        const IsochorePathBounds& bounds)
{
    IsochoreTableStart start;
    start.reference = CorrectionQuartzReference(correction, KeptQuartzReferenceStates(bounds));
    const bool fromHomogenization = correction == QuartzCorrection::FromHomogenization;
    start.lacksSlvConditions = !start.reference.defined && !fromHomogenization;
    // Homogenization is lacking either when the correction starts there and has no reference, or
    // when the path code's chain needs homogenization but no positive Th is kept.
    start.lacksHomogenization = (!start.reference.defined && fromHomogenization) ||
                                (IsochoreChainNeedsHomogenization(code) && !(bounds.Th > 0.0));
    return start;
}

IsochorePresses IsochorePressesBeforeTheTable(double x, double V, QuartzCorrection correction)
{
    IsochorePresses s;
    const LimitTable limits = Volume_Limits(x);
    const QuartzReference homogenizationReference =
        CorrectionQuartzReference(correction, HomogenizationStepQuartzReferenceStates(correction, x, V, limits));
    s.h = HomogenizationStep(x, V, limits, homogenizationReference.Vq);
    // A point is kept only when the step homogenizes. Otherwise zeros go to the SLV intersection
    // step and into the bounds.
    const HomogenizationPoint kept =
        s.h.outcome == HomogenizationOutcome::Homogenizes ? s.h.point : HomogenizationPoint{};
    s.slv = SlvIntersectionStep(SlvIntersectionInputOf(x, V, s.h.type, limits), correction,
                                kept[HomogenizationSlot::Temperature], kept[HomogenizationSlot::Pressure]);
    // The bounds must be built before the table start, because IsochoreTableStartOf reads its
    // reference states and Th from them.
    s.bounds = IsochorePathBoundsOf(kept, s.slv.rows);
    s.table = IsochoreTableStartOf(s.slv.code, correction, s.bounds);
    return s;
}
