// The SLV intersection step of the isochore window, corrected for the quartz host.
#include "procedures/isochore/slv_intersection_step.h"

#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The crossings of the branch of x on the isochore corrected from the reference volume Vq (0: none).
SlvIntersectionResult intersectionsCorrectedFrom(const SlvIntersectionInput& in, QuartzReferenceVolume Vq)
{
    const double x = in.x, V = in.V;
    return SlvIntersections(in, [x, V, Vq](int pair, double lo, double hi) {
        return SlvIntersectionSearch(pair, x, V, lo, hi, Vq);
    });
}

// The high-salinity branch chooses between the paths that end at the homogenization point (into the
// vapour or the liquid) and those that end in liquid + vapour by the inclusion's volume at its
// reference state beside the critical volume of x. In a quartz host the inclusion can homogenize on
// the other side of the critical point than that volume lies: judged by its homogenization, its
// path ends there all the same.
SlvIntersectionResult endingAtHomogenization(SlvIntersectionResult r, std::int64_t type)
{
    if (type == HomogenizationType::DewPoint && r.code == IsochorePathCode::SlvToLiquidDominatedLiquidVapour)
        r.code = IsochorePathCode::SlvToLiquidVapourToVapour;
    if (type == HomogenizationType::BubblePoint && r.code == IsochorePathCode::SlvToVapourDominatedLiquidVapour)
        r.code = IsochorePathCode::SlvToLiquidVapourToLiquid;
    return r;
}

// Within this distance (K) a crossing of the curve's scan is one the branch has found: the branch's
// searches end within 0.05 K of their residual's zero.
constexpr double kSameCrossing = 0.1;

using Row = std::array<double, 3>;  // temperature K, pressure MPa, volume fraction

// The crossings of the scan that no row of the branch holds, in rising temperature.
std::vector<Row> missedCrossings(const SlvIntersectionResult& r, double x, double V, QuartzReferenceVolume Vq)
{
    std::vector<Row> missed;
    for (const SlvCurveCrossing& c : SlvCurveCrossings(x, V, Vq)) {
        const double T = c.point[SlvIntersectionSlot::Temperature];
        bool known = false;
        for (const Row& row : r.rows) known = known || (row[0] > 0.0 && std::fabs(row[0] - T) <= kSameCrossing);
        if (!known)
            missed.push_back({T, c.point[SlvIntersectionSlot::Pressure], c.point[SlvIntersectionSlot::FirstFraction]});
    }
    return missed;
}

// A quartz host in the steep part of its alpha-beta transition can take the corrected isochore off
// the SLV curve and back onto it where the branch's tabulated boundaries do not expect it: the
// crossings of the corrected isochore that the branch's searches miss are added. Where the path
// reads intersection 1 alone (it leaves the SLV curve once, into liquid + halite or liquid +
// vapour) they go, in rising temperature, into the rows after those the branch wrote. Where the
// chain of the path reads several intersections, the missed crossings take their places among the
// rows in the temperature order of the chain when together they are the crossings the chain reads,
// so that each range of the path lies between its own two crossings; intersection 1 stays in row 0,
// the reference of the correction from the SLV intersection. Crossings that the chain cannot read
// (more than it has ranges for, or one before intersection 1) leave the rows as the branch wrote them.
SlvIntersectionResult withEveryCrossing(SlvIntersectionResult r, double x, double V, QuartzReferenceVolume Vq)
{
    const IsochoreChainIntersections read = IsochoreChainIntersectionsOf(r.code);
    if (!(Vq > 0.0) || read.count == 0) return r;
    const std::vector<Row> missed = missedCrossings(r, x, V, Vq);
    if (missed.empty()) return r;
    if (read.count == 1) {
        std::size_t next = 0;
        while (next < r.rows.size() && r.rows[next][0] > 0.0) ++next;
        for (std::size_t k = 0; k < missed.size() && next < r.rows.size(); ++k) r.rows[next++] = missed[k];
        return r;
    }
    const auto before = [&read](const Row& a, const Row& b) { return read.rising ? a[0] < b[0] : a[0] > b[0]; };
    std::vector<Row> rows;
    for (const Row& row : r.rows)
        if (row[0] > 0.0) rows.push_back(row);
    const bool haveFirst = r.rows[0][0] > 0.0;
    for (const Row& c : missed) {
        if (haveFirst && !before(r.rows[0], c)) return r;
        rows.push_back(c);
    }
    if (rows.size() != static_cast<std::size_t>(read.count)) return r;
    std::stable_sort(rows.begin() + (haveFirst ? 1 : 0), rows.end(), before);
    r.rows = {};
    std::copy(rows.begin(), rows.end(), r.rows.begin());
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
