// The SLV intersection step of the isochore window, corrected for the quartz host.
#include "procedures/isochore/slv_intersection_step.h"

#include "model/isochore/homogenization_type.h"

#include <cmath>

namespace {

// The crossings of the branch of x on the isochore corrected from the reference volume Vq (0: none).
SlvIntersectionResult intersectionsCorrectedFrom(const SlvIntersectionInput& in, QuartzReferenceVolume Vq)
{
    const double x = in.x, V = in.V;
    return SlvIntersections(in, [x, V, Vq](int pair, double lo, double hi) {
        return SlvIntersectionSearch(pair, x, V, lo, hi, Vq);
    });
}

// The high-salinity branch chooses between the paths that end at the homogenization point (8 into
// the vapour, 10 into the liquid) and those that do not (7, 9) by the inclusion's volume at its
// reference state beside the critical volume of x. In a quartz host the inclusion can homogenize on
// the other side of the critical point than that volume lies: judged by its homogenization, its
// path ends there all the same.
SlvIntersectionResult endingAtHomogenization(SlvIntersectionResult r, std::int64_t type)
{
    if (type == HomogenizationType::DewPoint && r.code == 9) r.code = 8;
    if (type == HomogenizationType::BubblePoint && r.code == 7) r.code = 10;
    return r;
}

// The paths that leave the SLV curve once, at intersection 1, into liquid + halite (5, 6) or liquid +
// vapour (7 to 10): the table reads no other row.
bool leavesSlvCurveOnce(std::int64_t code) { return code >= 5 && code <= 10; }

// Within this distance (K) a crossing of the curve's scan is one the branch has found: the branch's
// searches end within 0.05 K of their residual's zero.
constexpr double kSameCrossing = 0.1;

// A quartz host in the steep part of its alpha-beta transition can take the corrected isochore off
// the SLV curve a few kelvin below the crossing of the branch, back onto it and off again: the
// crossings of the corrected isochore that the branch's searches miss are added, in rising
// temperature, into the rows after those it wrote, where the path reads only intersection 1.
SlvIntersectionResult withEveryCrossing(SlvIntersectionResult r, double x, double V, QuartzReferenceVolume Vq)
{
    if (!(Vq > 0.0) || !leavesSlvCurveOnce(r.code)) return r;
    std::size_t next = 0;
    while (next < r.rows.size() && r.rows[next][0] > 0.0) ++next;
    for (const SlvCurveCrossing& c : SlvCurveCrossings(x, V, Vq)) {
        const double T = c.point[SlvIntersectionSlot::Temperature];
        bool known = false;
        for (const auto& row : r.rows) known = known || (row[0] > 0.0 && std::fabs(row[0] - T) <= kSameCrossing);
        if (known || next >= r.rows.size()) continue;
        r.rows[next++] = {T, c.point[SlvIntersectionSlot::Pressure], c.point[SlvIntersectionSlot::FirstFraction]};
    }
    return r;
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
    return withEveryCrossing(endingAtHomogenization(intersectionsCorrectedFrom(corrected, reference.Vq), in.type),
                             in.x, in.V, reference.Vq);
}
