// Bulk composition and molar volume of an H2O-NaCl fluid inclusion from microthermometry: the
// liquid volume fraction at the observation state for which the bulk of the observed liquid and
// second phase (vapour or halite), mixed by the lever rule on volumes, homogenizes at the observed
// temperature along the chosen path (bubble point, dew point or halite dissolution), with the
// quartz-host correction of Hosieni, Howald and Scanlon (1985), Am. Mineral. 70, 782-793. Phase
// relations of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901; volumes of
// Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919.
#include "model/isochore/bulk_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/near_critical_water.h"
#include "model/isochore/phase_volumes.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace isochore_detail {
namespace {

using numerics::GridMaximum;
using numerics::KeptMaximum;
using numerics::largestGridNode;
using numerics::refineGridMaximum;

// Critical reference at Th, whose molar volume ends the bubble- and dew-point brackets: the critical
// point of water below its critical temperature, else the critical mixture at Th (liquid-branch
// volume without corrections).
struct CriticalReference {
    double x = 0.0, V = 0.0;
};
CriticalReference criticalReference(double Th, double xL)
{
    if (Th < kHaarCriticalTemperature) return {xL, kHaarCriticalVolume};
    const double xc = Critical_Composition(Th);
    const double Pc = Critical_Pressure(Th);
    return {xc, UncorrectedLiquidVolume(Th, Pc, xc)};
}

Bracket bubbleFractionBracket(const Observation& o, double Th, double Tm)
{
    Bracket br;
    const CriticalReference c = criticalReference(Th, o.xL);
    if (o.xL >= c.x) br.valid = o.fractionOfVolume(c.V, br.a);
    br.evaluateA = true;
    br.fb = Th - Tm;  // an all-liquid inclusion is homogeneous once its last solid has dissolved
    return br;
}

Bracket dewFractionBracket(const Observation& o, double Th)
{
    Bracket br;
    const CriticalReference c = criticalReference(Th, o.xL);
    // Dew point of the liquid's composition on the dew-point limit curve, or at 1473.15 K above it.
    const double xD = Dew_MAX(MaxCurveLookup::TemperatureToComposition, kHighestIsochoreTemperature);
    double TD = 0.0, VD = 0.0;
    if (o.xL >= kMaxCurvesMeet && o.xL <= xD) {
        TD = Dew_MAX(MaxCurveLookup::CompositionToTemperature, o.xL);
        const double PD = Dew_MAX(MaxCurveLookup::TemperatureToPressure, TD);
        VD = vapourVolume(TD, PD, o.xL);
    } else if (o.xL > xD) {
        TD = kHighestIsochoreTemperature;
        const double PD = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, o.xL, kHighestIsochoreTemperature,
                                           Dew_MAX(MaxCurveLookup::TemperatureToPressure, kHighestIsochoreTemperature),
                                           Critical_Pressure(kHighestIsochoreTemperature), 1)[0];
        VD = vapourVolume(kHighestIsochoreTemperature, PD, o.xL);
    }
    if (TD > 0.0 && VD > 0.0 && !o.fractionOfVolume(VD, br.a)) br.valid = false;
    if (o.xL <= c.x && !o.fractionOfVolume(c.V, br.b)) br.valid = false;
    br.fa = Th - TD;
    br.evaluateB = true;
    return br;
}

Bracket liquidusFractionBracket(const Observation& o, double Th)
{
    // Fractions whose bulk is the halite-saturated liquid at Th at 600 MPa and on the SLV curve.
    Bracket br;
    const double x600 = Halite_Liquidus_CompLiq(Th, kHaliteLiquidusTopPressure);
    const double xS = Halite_Liquidus_CompLiq(Th, SLV_Pressure(Th));
    br.valid = o.fractionOfHaliteComposition(x600, br.b) && o.fractionOfHaliteComposition(xS, br.a);
    br.evaluateA = br.evaluateB = true;
    return br;
}

// The residual of the searches of the liquid fraction at a trial: Th less the temperature its bulk's
// homogenization search reached. A bulk whose search closed on no temperature counts as homogenizing
// below every Th, its residual Th itself. The searches of bulks beyond the model's range end on its
// upper temperature without a point: at that Th such a bulk is no root, and counts as homogenizing
// above it, as the searches in pieces count it.
double homogenizationResidual(double Th, const Trial& t)
{
    const std::optional<HomogenizationPoint> reached = t.reached();
    if (!reached) return Th;
    const double f = Th - (*reached)[HomogenizationSlot::Temperature];
    if (f == 0.0 && !t.found() && Th >= kHighestIsochoreTemperature) return Th - kHighestIsochoreTemperature - 1.0;
    return f;
}

// A bulk that the observed phases can make, and whose homogenization search found a point of it
// (fillsInclusion) at Th by its path. The homogenization searches end on their last estimate even
// where their bracket holds no root, and a bulk fed back from there homogenizes at the same non-root
// again: such a bulk is none. Whether the bulk the search settles on homogenizes there is the
// verdict's (homogenizesInStateAt).
bool isSolution(const Trial& t, double Th)
{
    const std::optional<HomogenizationPoint> h = t.found();
    return h && t.phi >= 0.0 && t.phi <= 1.0 && t.x >= 0.0 && t.x <= 1.0 && t.V > 0.0 && std::isfinite(t.V) &&
           std::isfinite((*h)[HomogenizationSlot::Pressure]) &&
           homogenizesAt(Th, *h);
}

// How the pieces count a bulk whose homogenization point is not the homogenization of it.
enum class StatelessBulk {
    // By the temperature of its point.
    ByItsPoint,
    // As homogenizing above the model's range.
    Above,
    // As homogenizing above the model's range where its search found no point, else by the
    // temperature of its point: near the critical point of water the dew-point search of some dilute
    // vapour-rich bulks ends below their critical temperature on points that are no state of them,
    // among bulks that homogenize there.
    AboveWithoutPoint,
};

// The searches outside the bracket of the liquid fraction: each trial knows whether it is a
// solution, and its residual Th - T_h counts a bulk whose homogenization search ended at the model's
// upper temperature without a state there as homogenizing above it (the residual is otherwise 0 on
// that whole stretch when Th is the upper temperature itself), and so every bulk without a state on
// the bubble-point curve: the homogenization of vapour-rich bulks runs back below Tm, which hides
// the change of sign at Th from the pieces of the search.
struct PieceSearch {
    const TrialHomogenization& h;
    const Observation& o;
    double Th;
    StatelessBulk stateless = StatelessBulk::ByItsPoint;

    struct Point {
        Trial trial;
        double f = 0.0;
        bool solution = false;
    };
    Point at(double phi) const
    {
        Point p{h.trial(o, phi)};
        const bool real = p.trial.found().has_value();
        p.solution = isSolution(p.trial, Th);
        // A bulk without a point on the bubble-point curve keeps its vapour up to the model's upper
        // temperature, or homogenizes into the vapour: either way not into the liquid at Th.
        const std::optional<HomogenizationPoint> ended = p.trial.reached();
        const bool noPoint = !(ended && (*ended)[HomogenizationSlot::Temperature] > 0.0);
        const bool endedAbove = ended && (*ended)[HomogenizationSlot::Temperature] >= kHighestIsochoreTemperature;
        const bool aboveModel = !real && (stateless == StatelessBulk::Above ||
                                          (stateless == StatelessBulk::AboveWithoutPoint && noPoint) ||
                                          h.mode == ThTmMode::Bubble || endedAbove);
        p.f = aboveModel ? Th - kHighestIsochoreTemperature - 1.0 : homogenizationResidual(Th, p.trial);
        return p;
    }

    // Brent's search between ends of opposite sign, the trial kept being the one evaluated last as in
    // the bracketed search of the liquid fraction; without a change of sign, an end that is a
    // solution itself (near a fold of the path, where Th - T_h touches 0 without crossing it).
    std::optional<Trial> between(const Point& lo, const Point& hi) const
    {
        if (!reachesObservedFractions(lo.trial.phi, hi.trial.phi)) return std::nullopt;
        if ((lo.f > 0.0 && hi.f > 0.0) || (lo.f < 0.0 && hi.f < 0.0)) {
            for (const Point* end : {&lo, &hi})
                if (end->solution) return end->trial;
            return std::nullopt;
        }
        Point kept = hi;
        int call = 0;
        const auto residual = [&](double phi) {
            const int n = call++;
            if (n == 0) return lo.f;
            if (n == 1) return hi.f;
            kept = at(phi);
            return kept.f;
        };
        const auto r = Root_Brent(residual, lo.trial.phi, hi.trial.phi, kBrentMedium, SignChange::Required);
        if (!r.found) return std::nullopt;
        if (kept.trial.phi != r.root) kept = r.root == lo.trial.phi ? lo : at(r.root);
        if (!kept.solution) return std::nullopt;
        return kept.trial;
    }

    // The piece between two fractions, divided evenly in the logarithm of the bulk molar volume
    // (vapour-rich bulks span decades of volume within a small fraction), searched from `from` on. A
    // fraction is homogenized only where a part beside it reaches the observed fractions.
    std::optional<Trial> piece(double from, double to) const
    {
        constexpr int kParts = 8;
        if (!(std::fabs(to - from) > 0.0)) return std::nullopt;
        const double Vfrom = o.volume(from), Vto = o.volume(to);
        if (!(Vfrom > 0.0 && Vto > 0.0 && std::isfinite(Vfrom) && std::isfinite(Vto))) return std::nullopt;
        // The division's fractions, those of volumes that no fraction makes left out.
        std::array<double, kParts + 1> nodes{from};
        int count = 1;
        for (int i = 1; i <= kParts; ++i) {
            double phi = to;
            if (i < kParts && !o.fractionOfVolume(Vfrom * std::pow(Vto / Vfrom, double(i) / kParts), phi)) continue;
            nodes[count++] = phi;
        }
        std::optional<Point> previous;
        for (int i = 1; i < count; ++i) {
            if (!reachesObservedFractions(nodes[i - 1], nodes[i])) {
                previous.reset();
                continue;
            }
            if (!previous) previous = at(nodes[i - 1]);
            const Point next = at(nodes[i]);
            if (std::optional<Trial> found = between(*previous, next)) return found;
            previous = next;
        }
        return std::nullopt;
    }
};

// The halite-saturated liquid at Th from the SLV pressure to 600 MPa: where the liquidus isopleths
// pass through a temperature minimum (x about 0.17 to 0.22), its composition rises with pressure to
// a maximum inside that range (or falls to a minimum), so that liquidus compositions beyond both ends
// of the bracket exist. Returns the composition of such an interior extremum, or 0 where the
// composition is monotonic along the isotherm.
double interiorLiquidusExtremum(double Th, bool maximum)
{
    const double Ps = SLV_Pressure(Th);
    if (!(Ps > 0.0 && Ps < kHaliteLiquidusTopPressure)) return 0.0;
    const auto x = [Th, maximum](double P) {
        const double value = Halite_Liquidus_CompLiq(Th, P);
        return maximum ? value : -value;
    };
    constexpr int kSteps = 64;
    const GridMaximum best = largestGridNode(x, Ps, kHaliteLiquidusTopPressure, kSteps);
    if (best.node == 0 || best.node == kSteps) return 0.0;
    const double extremum = refineGridMaximum(x, Ps, kHaliteLiquidusTopPressure, kSteps, best, {0.0, 1e-9},
                                              KeptMaximum::RefinedOrGrid)
                                .value;
    return maximum ? extremum : -extremum;
}

// Where the bracket of the liquid fraction leaves a root out, the pieces in which it can lie:
//  - Halite dissolution: the liquidus compositions at Th beyond the two ends of the bracket (an
//    extremum of the composition in pressure), from the extremum's fraction to the nearer end.
//    Above the triple point of NaCl there is no SLV pressure at Th: the liquidus there runs from the
//    halite melting curve (pure NaCl, fraction 0) to 600 MPa, as long as halite melts above 600 MPa.
//  - Bubble and dew point: the fractions outside the bracket, which the critical and dew-maximum
//    references bound only roughly, outward from the bracket.
std::optional<Trial> searchOutsideBracket(const TrialHomogenization& h, const Observation& o, double Th,
                                          const Bracket& br)
{
    const PieceSearch search{h, o, Th};
    if (h.mode != ThTmMode::Liquidus) {
        if (std::optional<Trial> found = search.piece(br.a, 0.0)) return found;
        return search.piece(br.b, 1.0);
    }

    const double x600 = Halite_Liquidus_CompLiq(Th, kHaliteLiquidusTopPressure);
    if (Th > kNaClTriplePoint) {
        // Above the melting temperature of halite at 600 MPa there is no halite below 600 MPa.
        if (Th >= TemperatureP_pureNaCl(NaClCurve::Melting, kHaliteLiquidusTopPressure)) return std::nullopt;
        double phi600 = 0.0;
        if (!o.fractionOfHaliteComposition(x600, phi600)) return std::nullopt;
        return search.piece(std::clamp(phi600, 0.0, 1.0), 0.0);
    }
    const double xS = Halite_Liquidus_CompLiq(Th, SLV_Pressure(Th));
    for (bool maximum : {true, false}) {
        const double xExtremum = interiorLiquidusExtremum(Th, maximum);
        const double xEnd = maximum ? std::max(xS, x600) : std::min(xS, x600);
        if (!(xExtremum > 0.0) || (maximum ? xExtremum <= xEnd : xExtremum >= xEnd)) continue;
        double phiExtremum = 0.0, phiEnd = 0.0;
        if (!o.fractionOfHaliteComposition(xExtremum, phiExtremum) || !o.fractionOfHaliteComposition(xEnd, phiEnd) ||
            !reachesObservedFractions(phiEnd, phiExtremum))
            continue;
        if (std::optional<Trial> found = search.between(search.at(phiEnd), search.at(phiExtremum))) return found;
    }
    return std::nullopt;
}

// In a quartz host the lower end of the dew-point bracket carries the homogenization of its bulk
// without the host, and a halite-bearing bulk whose first dissolution lies below a later crossing
// homogenizes lower than its neighbours: the bracketed search can stop on the end or close on a bulk
// without a state while the bracket holds a solution on the branch of the bulk without the host.
// The bracket itself is searched in pieces, each bulk without a homogenization state counting as
// homogenizing above the model's range (its halite dissolving only above 600 MPa). Without a host,
// on the dew-point curve, only the bulks whose search finds no point count so. On the dew-point
// curve the host, expanded by Th, makes the bulk of that branch denser than without it by its
// expansion, which can carry it past the bracket's end at the critical reference: the denser bulks
// within that expansion beyond that end follow, those denser than their critical fluid at the
// observation state included
// (their homogenizations take the limit points of their volume at the critical point where the
// reference volume's have no state).
std::optional<Trial> searchInsideBracket(const TrialHomogenization& observed, const Observation& o, double Th,
                                         const Bracket& br)
{
    // The quartz host expands by at most 4.7 % from room temperature (to 23.71 cm3/mol of beta quartz
    // at its transition at low pressure, from 22.65): the denser bulks reach at most that far.
    constexpr double kHostExpansionBound = 1.05;
    const PieceSearch inside{observed, o, Th,
                             observed.Vq_ref > 0.0 ? StatelessBulk::Above : StatelessBulk::AboveWithoutPoint};
    if (std::optional<Trial> found = inside.piece(br.a, br.b)) return found;
    double denserEnd = 1.0;
    if (observed.mode != ThTmMode::Dew || !(observed.Vq_ref > 0.0) ||
        !o.fractionOfVolume(o.volume(br.b) / kHostExpansionBound, denserEnd))
        return std::nullopt;
    return inside.piece(br.b, std::min(denserEnd, 1.0));
}

// The bracketed search of the liquid fraction and, with strict 0 where it finds no solution, the
// searches outside its bracket. The bulk where the bracketed search closed, solution or not, where
// those find none; nothing where neither finds a bulk.
std::optional<Settled> liquidFractionSearch(const TrialHomogenization& h, const Observation& o, const Bracket& br,
                                            double Th, int strict)
{
    // The kept trial: the bulk and homogenization of the latest homogenization made.
    bool kept = false;
    Trial trial;
    const auto evaluate = [&](double phi) {
        trial = h.trial(o, phi);
        kept = true;
        return homogenizationResidual(Th, trial);
    };
    int call = 0;
    const auto residual = [&](double phi) {
        const int n = call++;
        if (n == 0 && !br.evaluateA) return br.fa;
        if (n == 1 && !br.evaluateB) return br.fb;
        return evaluate(phi);
    };
    const auto r = Root_Brent(residual, br.a, br.b, kBrentMedium, signChangeFor(strict));
    std::optional<Settled> closed;
    if (r.found) {
        // The bulk settled on is the kept trial, its fraction, bulk and homogenization those of one
        // evaluation: Brent's root can be the other end of the last bracket, an earlier trial within
        // the search's tolerance of it. A search that stops at its first test may return the end
        // whose value was given rather than evaluated; the trial is then made at that fraction.
        if (r.passes == 1 && !(kept && trial.phi == r.root)) trial = h.trial(o, r.root);
        closed = settledOn(h, trial, isSolution(trial, Th));
        if (trial.phi != r.root) closed->searchClosedOn = r.root;
        if (strict == 1 || closed->isSolution) return closed;
    } else if (strict == 1) {
        return std::nullopt;
    }

    // The bracketed search of the liquid fraction found no bulk that homogenizes at Th, or ended on a
    // bulk whose homogenization point is no state of it: where its bracket left the root out, look
    // for it there.
    if (std::optional<Trial> found = searchOutsideBracket(h, o, Th, br)) return settledOn(h, *found, true);
    return closed;
}

// Whether the point p of the bulk (x, V) on the halite liquidus is a dissolution of its halite on
// heating (DissolvesHaliteAt) in the host; without one every such point is. Above the host's
// alpha-beta transition near 550 to 600 MPa the isochore of a dense brine can run within a few
// percent of the slope of its liquidus isopleth: a point of the liquidus can be one where halite
// forms again just after it dissolved, or where the isochore only touches the isopleth, and the
// scan of the first dissolution steps over such a pair (Halite-LV to SL, quartz, Tm 612.5 °C, Th
// 725.5 °C: x 0.58509431, V 29.096812 dissolves its halite at 998.2087 K and forms it again at
// 998.6500 K, the point the searches found). Such a point is no homogenization of the bulk.
bool dissolvesInHost(double x, double V, double Vq_ref, const HomogenizationPoint& p)
{
    return !(Vq_ref > 0.0) || DissolvesHaliteAt(x, V, Vq_ref, p);
}

// The point of the liquidus search of the bulk (x, V) in the host Vq_ref (Homogenization_Liquidus_Correction).
// Beside the fold of the liquidus that search can close on a point whose saturated liquid of x fills
// the inclusion off the isopleth of x, or on the isopleth off the inclusion's volume
// (meetsIsochoreOnHaliteLiquidus): there the crossing of the isopleth by the inclusion's isochore,
// which changes steadily with the bulk where the search's point steps, replaces it. A point on the
// isopleth lies beside its crossing (LiquidusCrossingBeside); one off it is no guide to where that
// lies, and the scan of the isopleth gives the first (FirstLiquidusCrossing). The search's point
// stands where neither finds a crossing.
HomogenizationPoint liquidusSearchPoint(double x, double V, double Vq_ref, int digits)
{
    const HomogenizationPoint p = Homogenization_Liquidus_Correction(x, V, Vq_ref, 0);
    if (!homogenization::fillsInclusionByVolume(HomogenizationBoundary::Liquidus, x, V, Vq_ref, p) ||
        homogenization::meetsIsochoreOnHaliteLiquidus(x, p, digits))
        return p;
    HomogenizationPoint crossing{};
    if (homogenization::liesOnHaliteLiquidus(x, p, digits)) crossing = LiquidusCrossingBeside(x, V, Vq_ref, p);
    if (!(crossing[HomogenizationSlot::Temperature] > 0.0))
        crossing = FirstLiquidusCrossing(x, V, Vq_ref, HomogenizationPoint{}, digits);
    return crossing[HomogenizationSlot::Temperature] > 0.0 ? crossing : p;
}

}  // namespace

HomogenizationSearch TrialHomogenization::of(double x, double V) const
{
    switch (mode) {
    case ThTmMode::Bubble: return BubbleHomogenizationSearch(x, V, Volume_Limits(x), Vq_ref, 0, digits);
    case ThTmMode::Dew: return DewHomogenizationSearch(x, V, Volume_Limits(x), Vq_ref, 0, dewAttempts, digits);
    case ThTmMode::Liquidus: {
        HomogenizationPoint p = liquidusSearchPoint(x, V, Vq_ref, digits);
        if (firstDissolution && Vq_ref > 0.0) p = FirstLiquidusCrossing(x, V, Vq_ref, p, digits);
        if (homogenization::fillsInclusion(HomogenizationBoundary::Liquidus, x, V, Vq_ref, p, digits) &&
            (!firstDissolution || dissolvesInHost(x, V, Vq_ref, p)))
            return HomogenizationFound{p};
        return homogenization::missEndingAt(p);
    }
    default: return HomogenizationMiss{};
    }
}

bool TrialHomogenization::asObserved() const
{
    switch (mode) {
    case ThTmMode::Dew: return !(Vq_ref > 0.0) || std::ranges::equal(dewAttempts, kDewAttempts);
    case ThTmMode::Liquidus: return firstDissolution || !(Vq_ref > 0.0);
    default: return true;
    }
}

Trial TrialHomogenization::trial(const Observation& o, double phi) const
{
    Trial t{phi, o.composition(phi), o.volume(phi)};
    t.homogenization = of(t.x, t.V);
    return t;
}

TrialHomogenization observedHomogenization(int mode, double Vq_ref, int digits)
{
    return {mode, Vq_ref, kDewAttempts, true, digits};
}

Bracket bracketOf(int mode, const Observation& o, double Th, double Tm)
{
    Bracket br;
    switch (mode) {
    case ThTmMode::Bubble: br = bubbleFractionBracket(o, Th, Tm); break;
    case ThTmMode::Dew: br = dewFractionBracket(o, Th); break;
    case ThTmMode::Liquidus: br = liquidusFractionBracket(o, Th); break;
    default: break;  // no path: both end values 0
    }
    // The end values below belong to the places a and b after this exchange.
    if (br.a > br.b) std::swap(br.a, br.b);
    return br;
}

Settled settledOn(const TrialHomogenization& h, const Trial& t, bool solution)
{
    const std::optional<HomogenizationPoint> found = t.found();
    const double P = found ? (*found)[HomogenizationSlot::Pressure] : 0.0;
    return {{t.x, t.V, t.phi, P}, found, t.reached(), h.asObserved(), solution, std::nullopt};
}

const std::optional<HomogenizationPoint>& observedPoint(int mode, double Vq_ref, int digits, Settled& s)
{
    if (!s.asObserved) {
        s.point = FoundHomogenization(observedHomogenization(mode, Vq_ref, digits)
                                          .of(s.solution[ThTmSlot::Composition], s.solution[ThTmSlot::MolarVolume]));
        s.asObserved = true;
    }
    return s.point;
}

bool homogenizesAt(double Th, const HomogenizationPoint& p)
{
    return homogenizesAt(Th, p[HomogenizationSlot::Temperature]);
}
bool homogenizesAt(double Th, const std::optional<HomogenizationPoint>& p) { return p && homogenizesAt(Th, *p); }

bool isHomogenizationOfBulk(int mode, double x, double V, double Vq_ref, const HomogenizationPoint& h, int digits)
{
    const int boundary = ThTm_Boundary(mode);
    if (IsHomogenization(boundary, x, V, Vq_ref, h, digits, kThTmHomogenizationTolerance)) return true;
    const double Th = h[HomogenizationSlot::Temperature];
    if (!InDiluteBrineBand(x, Th)) return false;
    return IsHomogenization(boundary, x, V, Vq_ref, h, digits, kThTmHomogenizationTolerance,
                            TurnsOneFluidEvidenceAt(Th, x, V, Vq_ref, digits));
}

bool homogenizesInStateAt(int mode, double Th, double Vq_ref, int digits, Settled& s)
{
    const double x = s.solution[ThTmSlot::Composition], V = s.solution[ThTmSlot::MolarVolume];
    if (!(V > 0.0)) return false;
    const std::optional<HomogenizationPoint>& h = observedPoint(mode, Vq_ref, digits, s);
    return homogenizesAt(Th, h) && isHomogenizationOfBulk(mode, x, V, Vq_ref, *h, digits) &&
           (mode != ThTmMode::Liquidus || dissolvesInHost(x, V, Vq_ref, *h));
}

BulkSearch searchWith(const TrialHomogenization& h, const Observation& o, const Bracket& br, double Th, int strict)
{
    const Strategy search = [&] { return liquidFractionSearch(h, o, br, Th, strict); };
    return isochore_detail::firstAccepted(std::span(&search, 1), [](const Settled& s) { return s.isSolution; });
}

BulkSearch searchBulk(int mode, double Th, double Tm, const Observation& o, double Vq_ref, int strict, int digits)
{
    const Bracket br = bracketOf(mode, o, Th, Tm);
    if (!br.valid) return BulkMiss{};

    // The dew-point homogenizations of the first search take the limit points of the reference volume
    // only; the searches of the observed homogenization take those of the volume at the critical point
    // as well and the halite's first dissolution.
    const TrialHomogenization referenceVolume{mode, Vq_ref, kReferenceVolumeDewAttempts, false, digits};
    const TrialHomogenization observed = observedHomogenization(mode, Vq_ref, digits);
    // Without a host, the dew points of brine are searched in pieces as well (below). Nearly pure
    // water is left to the bracketed search: its dew-point homogenizations also seek the saturation
    // curve of water, and searched in pieces they cost several times that search.
    const bool bareDew = mode == ThTmMode::Dew && !(Vq_ref > 0.0) && o.xL > homogenization::kNearlyPureWater;
    if (strict == 1 || mode == ThTmMode::Bubble || (!(Vq_ref > 0.0) && !bareDew))
        return searchWith(referenceVolume, o, br, Th, strict);

    const Strategy bracketed = [&] { return liquidFractionSearch(referenceVolume, o, br, Th, strict); };
    const Strategy inside = [&]() -> std::optional<Settled> {
        const std::optional<Trial> found = searchInsideBracket(observed, o, Th, br);
        if (!found) return std::nullopt;
        return settledOn(observed, *found, true);
    };
    if (bareDew) {
        // Between the vapour-rich bulks of the dew-point limit curve and those near the critical
        // point, dilute bulks meet no dew point: halite saturates their vapour first, and their
        // homogenization search has no point. Counted as homogenizing below Th, they make a change of
        // sign beside the vapour-rich bulks that homogenize far above Th, on which the bracketed
        // search closes; the bracket searched in pieces counts them as homogenizing above the
        // model's range, beside those vapour-rich bulks, and finds the bulk homogenizing at Th.
        const Strategy strategies[] = {bracketed, inside};
        return isochore_detail::firstAccepted(
            std::span(strategies), [&](Settled& s) { return homogenizesInStateAt(mode, Th, Vq_ref, digits, s); });
    }
    if (mode == ThTmMode::Liquidus) {
        // What a heating stage shows is the first dissolution of the halite: a bulk whose halite
        // dissolves at Th after an earlier dissolution is no solution, and the bulks are searched
        // again, each homogenizing at its first dissolution.
        const Strategy firstDissolution = [&] { return liquidFractionSearch(observed, o, br, Th, strict); };
        const Strategy strategies[] = {bracketed, firstDissolution, inside};
        return isochore_detail::firstAccepted(std::span(strategies), [&](Settled& s) {
            return s.isSolution && homogenizesAt(Th, observedPoint(mode, Vq_ref, digits, s));
        });
    }

    // In a quartz host, bulks a little denser than the critical fluid of their composition at the
    // observation state homogenize into the vapour just above their critical temperature, where the
    // host has expanded; where the first search finds no solution, the homogenizations that bracket
    // them by their volume at the critical point find them.
    const TrialHomogenization everyDewSearch{mode, Vq_ref, kDewAttempts, false, digits};
    const Strategy dewSearches = [&]() -> std::optional<Settled> {
        const std::optional<Settled> first = bracketed();
        if (first && first->isSolution) return first;
        const std::optional<Settled> nearCritical = liquidFractionSearch(everyDewSearch, o, br, Th, strict);
        if (nearCritical && nearCritical->isSolution) return nearCritical;
        return first;
    };
    // The dew-point isotherm at Th has a high-pressure and a low-pressure branch, which meet on the
    // dew-point limit curve. A bulk denser than the bracket's lower end, the dew point at that curve
    // or at 1473.15 K, lies on the high-pressure branch; a less dense one keeps its branch where the
    // bulk without the host lies on the same, and otherwise the bracket and the denser bulks hold the
    // branch of the bulk without the host.
    const auto onBranchOfBareBulk = [&](const Settled& s) {
        if (s.solution[ThTmSlot::LiquidFraction] >= br.a) return true;
        const double Plimit = Dew_MAX(MaxCurveLookup::TemperatureToPressure, Th);
        if (!(Plimit > 0.0)) return true;
        const TrialHomogenization withoutHost{mode, 0.0, kReferenceVolumeDewAttempts, false, digits};
        BulkSearch bareSearch = searchWith(withoutHost, o, br, Th, strict);
        Settled* bare = bulkToJudge(bareSearch);
        return !bare || !homogenizesAt(Th, observedPoint(mode, 0.0, digits, *bare)) ||
               (s.solution[ThTmSlot::Pressure] > Plimit) == (bare->solution[ThTmSlot::Pressure] > Plimit);
    };
    const Strategy strategies[] = {dewSearches, inside};
    return isochore_detail::firstAccepted(std::span(strategies),
                                          [&](const Settled& s) { return s.isSolution && onBranchOfBareBulk(s); });
}

}  // namespace isochore_detail
