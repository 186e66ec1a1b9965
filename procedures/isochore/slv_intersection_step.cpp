// The SLV intersection step of the isochore window, corrected for the quartz host.
#include "procedures/isochore/slv_intersection_step.h"

#include "model/isochore/homogenization_type.h"

namespace {

// The crossings of the branch of x on the isochore corrected from the reference volume Vq (0: none).
SlvIntersectionResult intersectionsCorrectedFrom(const SlvIntersectionInput& in, QuartzReferenceVolume Vq)
{
    const double x = in.x, V = in.V;
    return SlvIntersections(in, [x, V, Vq](int pair, double lo, double hi) {
        return SlvIntersectionSearch(pair, x, V, lo, hi, Vq);
    });
}

SlvIntersectionPoint firstRow(const SlvIntersectionResult& r)
{
    return {r.rows[0][0], r.rows[0][1], r.rows[0][2]};
}

}  // namespace

SlvIntersectionPoint FirstSlvIntersection(double x, double V, const LimitTable& limits)
{
    return firstRow(
        intersectionsCorrectedFrom(SlvIntersectionInputOf(x, V, HomogenizationType::NotDetermined, limits), 0.0));
}

QuartzReferenceStates HomogenizationStepQuartzReferenceStates(QuartzCorrection correction, double x, double V,
                                                              const LimitTable& limits)
{
    QuartzReferenceStates at;
    at.homogenizationPoint = HomogenizationPointAs::Sought;
    if (correction == QuartzCorrection::FromSlvIntersection) at.first = FirstSlvIntersection(x, V, limits);
    return at;
}

SlvIntersectionResult SlvIntersectionStep(const SlvIntersectionInput& in, QuartzCorrection correction, double Th,
                                          double Ph)
{
    QuartzReferenceStates at;
    at.homogenizationPoint = HomogenizationPointAs::Shown;
    at.Th = Th;
    at.Ph = Ph;
    SlvIntersectionInput corrected = in;
    SlvIntersectionResult uncorrected;
    if (correction == QuartzCorrection::FromSlvIntersection) {
        uncorrected = intersectionsCorrectedFrom(in, 0.0);
        at.first = corrected.first = firstRow(uncorrected);
    }
    const QuartzReference reference = CorrectionQuartzReference(correction, at);
    if (!reference.defined) return uncorrected;
    return intersectionsCorrectedFrom(corrected, reference.Vq);
}
