// Bulk composition and molar volume of an H2O-NaCl fluid inclusion from microthermometry: the
// liquid volume fraction at the observation state for which the bulk of the observed liquid and
// second phase (vapour or halite), mixed by the lever rule on volumes, homogenizes at the observed
// temperature along the chosen path (bubble point, dew point or halite dissolution), with the
// quartz-host correction of Hosieni, Howald and Scanlon (1985), Am. Mineral. 70, 782-793. Phase
// relations of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901; volumes of
// Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/boundary_phase.h"
#include "model/isochore/bulk_search.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/near_critical_water.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

using isochore_detail::AcceptedBulk;
using isochore_detail::boundaryPhaseOf;
using isochore_detail::BulkMiss;
using isochore_detail::BulkSearch;
using isochore_detail::bulkToJudge;
using isochore_detail::CoexistingPhase;
using isochore_detail::CoexistingPhases;
using isochore_detail::firstHomogenizationDownTo;
using isochore_detail::BoundaryPhase;
using isochore_detail::BoundaryPoint;
using isochore_detail::boundaryBelow;
using numerics::GridMaximum;
using isochore_detail::isothermPressures;
using isochore_detail::isothermLiquidVolume;
using numerics::KeptMaximum;
using numerics::largestGridNode;
using numerics::refineGridMaximum;
using isochore_detail::Settled;
using isochore_detail::Strategy;
using isochore_detail::uncorrectedLiquidVolume;
using isochore_detail::twoPhasesBelow;
using isochore_detail::vapourVolume;

// The dew-point searches of the first search of the liquid fraction: those between the limit points
// of the reference volume.
constexpr std::array<DewAttempt, 3> kReferenceVolumeDewAttempts{
    DewAttempt::ReferenceVolume, DewAttempt::NearCriticalWater, DewAttempt::ExactDewCurve};

// The two phases of the inclusion at the observation state.
struct Observation {
    double VL, xL;  // liquid molar volume (cm3/mol) and mole fraction NaCl
    double V2, x2;  // second phase: vapour, or halite (x2 = 1)

    // Bulk molar volume and composition of liquid volume fraction phi.
    double volume(double phi) const { return 1.0 / (phi / VL + (1.0 - phi) / V2); }
    double composition(double phi) const { return volume(phi) * (phi * xL / VL + (1.0 - phi) * x2 / V2); }

    // Liquid volume fraction whose bulk molar volume is Vbulk; none where the phases have equal
    // volumes or Vbulk is 0.
    bool fractionOfVolume(double Vbulk, double& phi) const
    {
        if (Vbulk == 0.0 || V2 == VL) return false;
        phi = (VL / Vbulk) * (V2 - Vbulk) / (V2 - VL);
        return std::isfinite(phi);
    }
    // Liquid volume fraction whose bulk composition is xTarget, the second phase being halite.
    bool fractionOfHaliteComposition(double xTarget, double& phi) const
    {
        const double denominator = V2 * (xTarget - xL) + (1.0 - xTarget) * VL;
        if (denominator == 0.0) return false;
        phi = (1.0 - xTarget) * VL / denominator;
        return std::isfinite(phi);
    }
};

struct Bracket {
    bool valid = true;
    double a = 0.0, b = 1.0;
    double fa = 0.0, fb = 0.0;
    bool evaluateA = false, evaluateB = false;  // otherwise fa, fb are given
};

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
    return {xc, uncorrectedLiquidVolume(Th, Pc, xc)};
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

}  // namespace

int ThTm_Boundary(int mode)
{
    switch (mode) {
    case ThTmMode::Dew: return HomogenizationBoundary::Dew;
    case ThTmMode::Liquidus: return HomogenizationBoundary::Liquidus;
    default: return HomogenizationBoundary::Bubble;
    }
}

namespace {

// A trial of the search: its liquid fraction, bulk, and what the homogenization search of that bulk
// found.
struct Trial {
    double phi = 0.0, x = 0.0, V = 0.0;
    HomogenizationSearch homogenization = HomogenizationMiss{};

    // The homogenization point of the bulk; none where its search found no point of it.
    std::optional<HomogenizationPoint> found() const { return FoundHomogenization(homogenization); }
    // Where the homogenization search of the bulk closed: its point of the bulk, or, where it found
    // none, the point it ended on, which is no homogenization; none where it closed on no temperature.
    // The searches of the liquid fraction steer by its temperature, the homogenization along the path
    // changing smoothly across bulks whose search ends on the edge of its bracket.
    std::optional<HomogenizationPoint> reached() const
    {
        if (const auto* miss = std::get_if<HomogenizationMiss>(&homogenization)) return miss->endedAt;
        return found();
    }
    // The temperature of `reached`, for a trial known to have reached a point.
    double reachedTh() const { return (*reached())[HomogenizationSlot::Temperature]; }
};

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

// How the trials of one strategy homogenize: along the mode's path in the host of reference volume
// Vq_ref, on the dew-point curve by the searches dewAttempts (DewHomogenizationSearch), by halite
// dissolution at the first dissolution on heating where firstDissolution is set.
struct TrialHomogenization {
    int mode;
    double Vq_ref;
    std::span<const DewAttempt> dewAttempts;
    bool firstDissolution;
    int digits;  // significant digits of the shown Th and Ph

    // The homogenization of the bulk (x, V): a point of it (homogenization::fillsInclusion), or a miss.
    HomogenizationSearch of(double x, double V) const
    {
        switch (mode) {
        case ThTmMode::Bubble: return BubbleHomogenizationSearch(x, V, Volume_Limits(x), Vq_ref, 0, digits);
        case ThTmMode::Dew: return DewHomogenizationSearch(x, V, Volume_Limits(x), Vq_ref, 0, dewAttempts, digits);
        case ThTmMode::Liquidus: {
            HomogenizationPoint p = Homogenization_Liquidus_Correction(x, V, Vq_ref, 0);
            if (firstDissolution && Vq_ref > 0.0) p = FirstLiquidusCrossing(x, V, Vq_ref, p, digits);
            if (homogenization::fillsInclusion(HomogenizationBoundary::Liquidus, x, V, Vq_ref, p, digits))
                return HomogenizationFound{p};
            return homogenization::missEndingAt(p);
        }
        default: return HomogenizationMiss{};
        }
    }

    // Whether these are the homogenizations that a heating stage shows (ThTm_Homogenization): without
    // a host the dew-point search of the volume at the critical point does not apply and no halite
    // comes back, and the bubble point has one search.
    bool asObserved() const
    {
        switch (mode) {
        case ThTmMode::Dew: return !(Vq_ref > 0.0) || std::ranges::equal(dewAttempts, kDewAttempts);
        case ThTmMode::Liquidus: return firstDissolution || !(Vq_ref > 0.0);
        default: return true;
        }
    }

    Trial trial(const Observation& o, double phi) const
    {
        Trial t{phi, o.composition(phi), o.volume(phi)};
        t.homogenization = of(t.x, t.V);
        return t;
    }
};

TrialHomogenization observedHomogenization(int mode, double Vq_ref, int digits)
{
    return {mode, Vq_ref, kDewAttempts, true, digits};
}

// The first bubble or dew point on heating from T_lo of the bulk (x, V) in the host of reference volume
// Vq_ref that meets its boundary at p (firstHomogenizationDownTo), to half a unit of the last of
// `digits` significant digits of its temperature in degrees Celsius: p itself, or one below it.
BoundaryPoint firstHomogenizationInHost(int mode, double x, double V, double Vq_ref, const HomogenizationPoint& p,
                                        double T_lo, int digits)
{
    const double Th = p[HomogenizationSlot::Temperature];
    return firstHomogenizationDownTo(boundaryPhaseOf(mode), x, V, Vq_ref, Th, p[HomogenizationSlot::Pressure], T_lo,
                                     ThTm_ShownTemperatureResolution(Th, digits));
}

// The homogenization of the bulk (x, V) that a heating stage from T_lo shows: in a quartz host the
// search can close on a later bubble or dew point than the first on heating, which lies below it on
// its boundary (firstHomogenizationInHost); all zeros where the search finds no point of the bulk.
HomogenizationPoint firstObservedHomogenization(int mode, double x, double V, double Vq_ref, double T_lo, int digits)
{
    const HomogenizationPoint p = FoundHomogenizationOrZeros(observedHomogenization(mode, Vq_ref, digits).of(x, V));
    if (mode == ThTmMode::Liquidus || !(p[HomogenizationSlot::Temperature] > 0.0)) return p;
    // Without a host only a dew point on a folding dew-point curve can follow an earlier one.
    if (!(Vq_ref > 0.0) &&
        !(mode == ThTmMode::Dew && isochore_detail::dewPointsMayFold(x, x, p[HomogenizationSlot::Temperature])))
        return p;
    const BoundaryPoint first = firstHomogenizationInHost(mode, x, V, Vq_ref, p, T_lo, digits);
    return {first.T, first.P, first.V};
}

}  // namespace

HomogenizationPoint ThTm_Homogenization(int mode, double x, double V, double Vq_ref, int digits)
{
    return firstObservedHomogenization(mode, x, V, Vq_ref, kWaterTriplePoint, digits);
}

namespace {

// The composition of the brine as which microthermometry homogenizes pure water.
constexpr double kWaterAsBrine = 1e-12;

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
           std::fabs((*h)[HomogenizationSlot::Temperature] - Th) <= kThTmHomogenizationTolerance;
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

    // Whether fractions from a to b, ends included, reach those that the observed phases make (0 to
    // 1). Brent's search stays within its bracket: between fractions that do not reach them it can
    // close on no solution, nor can either end be one.
    static bool reachesObservedFractions(double a, double b)
    {
        return !((a < 0.0 && b < 0.0) || (a > 1.0 && b > 1.0));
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
            !PieceSearch::reachesObservedFractions(phiEnd, phiExtremum))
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

// The bulk of a trial, at the liquid fraction phi where its search closed.
Settled settledOn(const TrialHomogenization& h, const Trial& t, double phi, bool solution)
{
    const std::optional<HomogenizationPoint> reached = t.reached();
    const double P = reached ? (*reached)[HomogenizationSlot::Pressure] : 0.0;
    return {{t.x, t.V, phi, P}, t.found(), h.asObserved(), solution};
}

// The homogenization of the settled bulk that a heating stage shows, made where the strategy's own
// was another; none where its search finds no point of the bulk.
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
    return std::fabs(p[HomogenizationSlot::Temperature] - Th) <= kThTmHomogenizationTolerance;
}
bool homogenizesAt(double Th, const std::optional<HomogenizationPoint>& p) { return p && homogenizesAt(Th, *p); }

// Whether h is the homogenization of the bulk (x, V) to a heating stage's resolution: on its boundary,
// or, for dilute brine near the critical point of water off its boundary, where the state search finds
// the inclusion turning one fluid at Th (sought only there, as it takes tens of milliseconds).
bool isHomogenizationOfBulk(int mode, double x, double V, double Vq_ref, const HomogenizationPoint& h, int digits)
{
    const int boundary = ThTm_Boundary(mode);
    if (IsHomogenization(boundary, x, V, Vq_ref, h, digits, kThTmHomogenizationTolerance)) return true;
    const double Th = h[HomogenizationSlot::Temperature];
    if (!InDiluteBrineBand(x, Th)) return false;
    return IsHomogenization(boundary, x, V, Vq_ref, h, digits, kThTmHomogenizationTolerance,
                            TurnsOneFluidEvidenceAt(Th, x, V, Vq_ref, digits));
}

// Whether the settled bulk, homogenized as a heating stage shows it, homogenizes at Th in a state of
// it; without a molar volume the bulk is no state of an inclusion.
bool homogenizesInStateAt(int mode, double Th, double Vq_ref, int digits, Settled& s)
{
    const double x = s.solution[ThTmSlot::Composition], V = s.solution[ThTmSlot::MolarVolume];
    if (!(V > 0.0)) return false;
    const std::optional<HomogenizationPoint>& h = observedPoint(mode, Vq_ref, digits, s);
    return homogenizesAt(Th, h) && isHomogenizationOfBulk(mode, x, V, Vq_ref, *h, digits);
}

// The closing of an accepted bulk to the observed Th along the liquid fraction, each trial
// homogenized as a heating stage shows it: from the slope of the homogenization temperature at the
// bulk, steps towards Th, doubled until the homogenization temperature crosses Th, and Brent's search
// between the last two until a trial homogenizes within `resolution` of Th or the two meet within
// 1e-11 of the fraction. The steps and the search take the temperature each trial's homogenization
// search reached (Trial::reached: where it missed, where it ended); they stop where a trial's search
// reached no temperature, the fraction leaves 0 to 1, or the homogenization moves away from Th by
// more than a heating stage's 0.1 K. A trial beyond the model's range (beyondModel) counts as
// homogenizing above Th. Returns every trial made, the accepted bulk first, and whether Th was
// crossed; a trial whose search missed is never taken for a bulk (closedToTh).
//
// At the model's upper temperature (`atTop`) the searches of bulks beyond it find no point or end
// alike on that temperature, which tells neither how far beyond it they lie nor in which direction
// Th lies: there a trial whose search found no point counts as beyond the model's range,
// the steps from a start beyond it go both ways (the direction of the slope first), the ends of
// Brent's search count by their side of Th as its trials do, and the residual of a trial beyond the
// range extends the line through the two latest trials within it (the homogenization temperature
// being smooth across the fractions), so that the search closes in a few trials.
struct Closing {
    std::vector<Trial> trials;
    bool crossed = false;
};
Closing closingTrials(const TrialHomogenization& h, const Observation& o, double Th, const Trial& start,
                      double resolution, const std::function<bool(const Trial&)>& beyondModel, bool atTop)
{
    Closing closing{{start}};
    const auto reachedTemperature = [atTop](const Trial& t) {
        const std::optional<HomogenizationPoint> reached = atTop ? t.found() : t.reached();
        return reached && (*reached)[HomogenizationSlot::Temperature] > 0.0;
    };
    const auto beyond = [&](const Trial& t) { return (atTop && !reachedTemperature(t)) || beyondModel(t); };
    const auto at = [&](double phi) -> std::optional<Trial> {
        if (!(phi >= 0.0 && phi <= 1.0)) return std::nullopt;
        const Trial t = h.trial(o, phi);
        if (!(t.x >= 0.0 && t.x <= 1.0 && t.V > 0.0 && std::isfinite(t.V))) return std::nullopt;
        const std::optional<HomogenizationPoint> reached = t.reached();
        if (!(reached && (*reached)[HomogenizationSlot::Temperature] > 0.0 &&
              std::isfinite((*reached)[HomogenizationSlot::Temperature]) &&
              std::isfinite((*reached)[HomogenizationSlot::Pressure])) &&
            !(atTop && !reachedTemperature(t)))
            return std::nullopt;
        closing.trials.push_back(t);
        return t;
    };
    const auto below = [&](const Trial& t) { return !beyond(t) && t.reachedTh() < Th; };

    constexpr double kSlopeStep = 1e-7;
    double step = kSlopeStep * std::max(start.phi, 1e-3);
    std::optional<Trial> beside = at(start.phi + step);
    if (!beside) {
        step = -step;
        beside = at(start.phi + step);
    }
    if (!beside) return closing;
    const bool fromBeyond = atTop && beyond(start);
    const bool level = (fromBeyond && beyond(*beside)) || !reachedTemperature(*beside) ||
                       beside->reachedTh() == start.reachedTh();
    if (level && !fromBeyond) return closing;
    const double toward =
        level ? step : (Th - start.reachedTh()) * step / (beside->reachedTh() - start.reachedTh());
    if (!std::isfinite(toward)) return closing;

    constexpr int kSteps = 16;
    constexpr double kAwayFromTh = 2.0 * kThTmHomogenizationTolerance;
    Trial near = start, far = start;
    // From a bulk at Th itself that lies beyond the model's range, the smallest step downward in Th.
    const double rise = level ? 0.0 : (beside->reachedTh() - start.reachedTh()) / step;
    double first = 1.25 * toward;
    if (std::fabs(first) < std::fabs(step)) first = (below(start) == (rise > 0.0) ? 1.0 : -1.0) * std::fabs(step);
    for (const double direction : {1.0, -1.0}) {
        if (closing.crossed || (direction < 0.0 && !fromBeyond)) break;
        near = start;
        double d = direction * first;
        for (int k = 0; k < kSteps; ++k, d *= 2.0) {
            const std::optional<Trial> t = at(start.phi + d);
            if (!t) break;
            if (below(*t) != below(start)) {
                far = *t;
                closing.crossed = true;
                break;
            }
            if (!reachedTemperature(*t) || std::fabs(Th - t->reachedTh()) > kAwayFromTh) break;
            near = *t;
        }
    }
    if (!closing.crossed) return closing;

    struct Reached {
        double phi, T;
    };
    std::array<std::optional<Reached>, 2> within;  // the latter the latest
    const auto keepWithin = [&](const Trial& t) {
        if (atTop) within = {within[1], Reached{t.phi, t.reachedTh()}};
    };
    const auto beyondResidual = [&](const Trial& t) {
        double extended = NAN;
        if (within[0]) {
            const Reached &a = *within[0], &b = *within[1];
            extended = Th - (b.T + (t.phi - b.phi) * (b.T - a.T) / (b.phi - a.phi));
        }
        if (std::isfinite(extended)) return std::min(extended, -resolution);
        return -((reachedTemperature(t) ? std::fabs(Th - t.reachedTh()) : 0.0) + resolution);
    };
    const auto endResidual = [&](const Trial& t) {
        return atTop && beyond(t) ? beyondResidual(t) : Th - t.reachedTh();
    };
    if (!beyond(far)) keepWithin(far);
    // A trial whose search reached no temperature counts as lying beyond the crossing.
    int call = 0;
    const auto residual = [&](double phi) {
        const int n = call++;
        if (n == 0) return endResidual(near);
        if (n == 1) return endResidual(far);
        const std::optional<Trial> t = at(phi);
        if (!t) return endResidual(far);
        if (beyond(*t)) return beyondResidual(*t);
        keepWithin(*t);
        const double T = t->reachedTh();
        return std::fabs(Th - T) <= resolution ? 0.0 : Th - T;
    };
    // Fractions 1e-11 of themselves apart give bulks whose 8 shown digits of x and V are the same.
    constexpr BrentTolerance kBeyondShownDigits{5e-12, 1e-14};
    Root_Brent(residual, near.phi, far.phi, kBeyondShownDigits, SignChange::Required);
    return closing;
}

// Whether the bulk of trial t, shown to `digits` significant digits of its composition and molar
// volume, homogenizes at Th within what those digits allow. The bulks of the fractions beside t that
// show the same digits (within half a unit of the last shown digit of x and of V, by the slopes of
// the lever rule) cannot be told from it; the two at the ends of that span, homogenized as a heating
// stage shows it, must hold Th between them (to the resolution of Th) with the homogenization
// temperature changing steadily across the span: by the same sense and, within a factor of two, the
// same amount on either side of t. A step across a jump of the model's homogenization temperature, or
// an extremum, fails that test. Near Th the homogenization searches close only to about 1e-6 K, which
// can keep the closing of the fraction from reaching the resolution of Th where the shown digits of
// the bulk span a thousand times that.
bool homogenizesAtThToShownDigits(const TrialHomogenization& h, const Observation& o, double Th, const Trial& t,
                                  double resolution, int digits)
{
    const double T = t.reachedTh();
    // The slopes of the bulk's molar volume and composition in the liquid fraction (lever rule).
    const double dV = -t.V * t.V * (1.0 / o.VL - 1.0 / o.V2);
    const double dx = t.V * ((o.xL - t.x) / o.VL - (o.x2 - t.x) / o.V2);
    double span = INFINITY;
    if (dV != 0.0) span = homogenization::halfUnitOfLastDigit(t.V, digits) / std::fabs(dV);
    if (t.x > 0.0 && dx != 0.0) span = std::min(span, homogenization::halfUnitOfLastDigit(t.x, digits) / std::fabs(dx));
    if (!(span > 0.0 && std::isfinite(span) && t.phi - span >= 0.0 && t.phi + span <= 1.0)) return false;
    std::array<double, 2> ends{};
    for (int side = 0; side < 2; ++side) {
        const std::optional<HomogenizationPoint> p = h.trial(o, t.phi + (side == 0 ? -span : span)).found();
        if (!(p && (*p)[HomogenizationSlot::Temperature] > 0.0 &&
              (*p)[HomogenizationSlot::Temperature] < kHighestIsochoreTemperature))
            return false;
        ends[side] = (*p)[HomogenizationSlot::Temperature];
    }
    const double below = T - ends[0], above = ends[1] - T;
    const bool steady = below * above > 0.0 && std::max(std::fabs(below), std::fabs(above)) <=
                                                   2.0 * std::min(std::fabs(below), std::fabs(above));
    return steady && Th >= std::min(ends[0], ends[1]) - resolution && Th <= std::max(ends[0], ends[1]) + resolution;
}

// The accepted bulk s closed to Th (closingTrials): of the trials that homogenize at Th in a state of
// their bulk (homogenizesInStateAt), the one nearest Th; s itself where it lies within the
// resolution of Th already or no trial is nearer. The bulk shown is closed to Th where it lies within
// the resolution of Th or homogenizes at Th within its shown digits (homogenizesAtThToShownDigits);
// the trials crossed Th beside a break of the model where, besides, the closing saw the
// homogenization temperature change sign across Th: the bulk shown and its neighbour across Th
// homogenize a jump apart that its shown digits do not span. At the model's upper temperature,
// where the bulks of the last shown digits of x and V about the one at Th homogenize on either
// side of it and those above lie beyond the model's range, the bulk is closed a resolution of Th
// below it; where the closing to Th leaves the bulk beyond the model's range or short of that, a
// closing aimed there from the top (closingTrials) gives the bulk nearer it.
std::pair<Settled, ThTmReach> closedToTh(int mode, const Observation& o, double Th, double Vq_ref, int digits,
                                         const Settled& s)
{
    const double resolution = ThTm_ShownTemperatureResolution(Th, digits);
    const ThTmSolution& bulk = s.solution;
    const Trial start{bulk[ThTmSlot::LiquidFraction], bulk[ThTmSlot::Composition], bulk[ThTmSlot::MolarVolume],
                      HomogenizationFound{*s.point}};
    const TrialHomogenization observed = observedHomogenization(mode, Vq_ref, digits);
    const bool atTop = Th + resolution >= kHighestIsochoreTemperature;
    const double aim = atTop ? Th - resolution : Th;
    const auto reachOf = [&](const Trial& t, bool crossed) {
        if (std::fabs(aim - t.reachedTh()) <= resolution) return ThTmReach::Closed;
        if (Th + kThTmHomogenizationTolerance >= kHighestIsochoreTemperature) return ThTmReach::AtUpperLimit;
        if (homogenizesAtThToShownDigits(observed, o, Th, t, resolution, digits)) return ThTmReach::Closed;
        return crossed ? ThTmReach::AcrossBreak : ThTmReach::AtExtremum;
    };
    // A bulk beyond the model's range: one that homogenizes above its upper temperature, or, without a
    // host, one whose molar volume the limits of its composition place among those that still hold
    // liquid and vapour there (HomogenizationColumn), which the isochores count as homogenizing above it.
    // The bulk as shown is judged as well as the bulk itself.
    const auto shown = [digits](double v) {
        const double unit = 2.0 * homogenization::halfUnitOfLastDigit(v, digits);
        return std::round(v / unit) * unit;
    };
    const auto aboveByLimits = [](double x, double V) {
        return HomogenizationTypeOfColumn(HomogenizationColumn(Volume_Limits(x), V), x) == HomogenizationType::Above1200C;
    };
    const auto beyondModel = [&](const Trial& t) {
        const double T = t.reachedTh();
        if (T > kHighestIsochoreTemperature) return true;
        if (T < kHighestIsochoreTemperature - kThTmHomogenizationTolerance || !(t.x > 0.0)) return false;
        // In a host the isochore window takes the bulk's volume carried by the host to its
        // homogenization point, the shown bulk's as shown there.
        const HomogenizationPoint p = *t.reached();
        const double carried =
            Vq_ref > 0.0 ? quartzFactor(p[HomogenizationSlot::Temperature], p[HomogenizationSlot::Pressure], Vq_ref) : 1.0;
        return aboveByLimits(t.x, carried * t.V) || aboveByLimits(shown(t.x), shown(carried * shown(t.V)));
    };
    if (std::fabs(Th - start.reachedTh()) <= resolution && !beyondModel(start)) return {s, ThTmReach::Closed};
    // Of the trials of a closing to `target`, the nearest one that homogenizes at Th in a state of its
    // bulk, where one is nearer than the start.
    const auto nearestOf = [&](Closing& closing, double target) -> std::optional<std::pair<Settled, ThTmReach>> {
        std::erase_if(closing.trials, [](const Trial& t) {
            const std::optional<HomogenizationPoint> reached = t.reached();
            return !(reached && (*reached)[HomogenizationSlot::Temperature] > 0.0);
        });
        std::stable_sort(closing.trials.begin(), closing.trials.end(), [target](const Trial& a, const Trial& b) {
            return std::fabs(target - a.reachedTh()) < std::fabs(target - b.reachedTh());
        });
        for (const Trial& t : closing.trials) {
            if (beyondModel(t)) continue;
            if (t.phi == start.phi) break;
            Settled candidate = settledOn(observed, t, t.phi, true);
            if (homogenizesInStateAt(mode, Th, Vq_ref, digits, candidate))
                return std::pair{candidate, reachOf(t, closing.crossed)};
        }
        return std::nullopt;
    };
    Closing closing = closingTrials(observed, o, Th, start, resolution, beyondModel, false);
    const std::optional<std::pair<Settled, ThTmReach>> first = nearestOf(closing, Th);
    // A bulk beyond the model's range that no trial replaced lies at its upper temperature, at Th or not.
    const bool closedBeyond = !first && beyondModel(start);
    const std::pair<Settled, ThTmReach> closed =
        first ? *first : std::pair{s, closedBeyond ? ThTmReach::AtUpperLimit : reachOf(start, closing.crossed)};
    if (!atTop || closed.second == ThTmReach::Closed) return closed;
    Closing fromTop = closingTrials(observed, o, aim, start, resolution, beyondModel, true);
    const std::optional<std::pair<Settled, ThTmReach>> nearer = nearestOf(fromTop, aim);
    const auto offAim = [aim](const Settled& b) { return std::fabs(aim - (*b.point)[HomogenizationSlot::Temperature]); };
    if (nearer && (closedBeyond || offAim(nearer->first) < offAim(closed.first))) return *nearer;
    return closed;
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
        // A search that stops at its first test may return the end whose value was given rather
        // than evaluated; the bulk and pressure are then those of the returned fraction itself.
        if (r.passes == 1 && !(kept && trial.phi == r.root)) trial = h.trial(o, r.root);
        trial.phi = r.root;
        closed = settledOn(h, trial, r.root, isSolution(trial, Th));
        if (strict == 1 || closed->isSolution) return closed;
    } else if (strict == 1) {
        return std::nullopt;
    }

    // The bracketed search of the liquid fraction found no bulk that homogenizes at Th, or ended on a
    // bulk whose homogenization point is no state of it: where its bracket left the root out, look
    // for it there.
    if (std::optional<Trial> found = searchOutsideBracket(h, o, Th, br)) return settledOn(h, *found, found->phi, true);
    return closed;
}

// The bracket of the liquid fraction for the mode's path, its ends in increasing order; not valid
// where the observed phases make no bulk at one of its references.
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

// The search of the liquid fraction alone, with the homogenizations h: its solution, or a miss with
// what it settled on.
BulkSearch searchWith(const TrialHomogenization& h, const Observation& o, const Bracket& br, double Th, int strict)
{
    const Strategy search = [&] { return liquidFractionSearch(h, o, br, Th, strict); };
    return isochore_detail::firstAccepted(std::span(&search, 1), [](const Settled& s) { return s.isSolution; });
}

// The search of Th_Tm_calculationSLV for the bulk of the observed phases o: the accepted bulk, or a
// miss with the one its first search settled on, which is no solution; a miss without a bulk where
// the observed phases give no bracket or the first search settled on none.
BulkSearch searchBulk(int mode, double Th, double Tm, const Observation& o, double Vq_ref, int strict,
                                  int digits)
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
        return settledOn(observed, *found, found->phi, true);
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

// ---- The bulk on its boundary at Th in a quartz host ----

// Where the boundary of the bulks crosses the alpha-beta transition of the host, the host changes its
// volume steeply with the temperature (and the pressure) there, and where the boundary's volume
// hardly changes with the temperature the host's steady expansion outweighs it: a bulk's boundary can
// meet the inclusion at several temperatures (its path folds), the homogenization search of a trial
// bulk closes on one of them, and the search of the liquid fraction can step over Th. At Th itself the
// bulk is found along the isotherm: at each pressure P the phase of the boundary (the liquid of the
// bubble-point curve or of the halite liquidus, the vapour of the dew-point curve) has a molar volume,
// which the bulk has there, carried by the host from the observation state; the observed phases make
// up that volume at one liquid fraction, and the bulk of that fraction has the phase's composition
// where the difference of the two compositions changes sign. (By volume, not by composition: after
// ice or hydrohalite melting the vapour holds next to no salt, and the composition of the bulk hardly
// tells its fraction.) The steps of the isotherm go evenly in the logarithm of the pressure.
constexpr int kIsothermSteps = 64;

// The bulk of the observed phases on the mode's boundary at Th in the host, homogenizing there on
// heating (IsHomogenization, two phases just below Th: twoPhasesBelow, and at Th without the host
// from its volume there), of a liquid fraction from phiLo to phiHi (the
// bracket of the fraction search), the one of lowest pressure; none where the isotherm holds no such
// bulk. Beside it, why the first bulk on the boundary at Th that was turned back is not the one a
// heating stage shows there (ThTmFold), and where it homogenized below Th (K, 0 where not found):
// a halite-bearing bulk that holds no halite just below Th dissolved it first lower down, its
// liquidus followed down from Th to Tm (firstHomogenizationInHost).
struct OnBoundary {
    double phi = 0.0, x = 0.0, V = 0.0;
    HomogenizationPoint point{};  // on the boundary at Th: Th, the pressure, the boundary phase's volume
};
struct BoundaryBulk {
    std::optional<OnBoundary> bulk;
    ThTmFold fold = ThTmFold::None;
    double firstHomogenization = 0.0;
    void turnedBack(ThTmFold why, double T = 0.0)
    {
        if (fold != ThTmFold::None) return;
        fold = why;
        firstHomogenization = T;
    }
};
BoundaryBulk bulkOnBoundaryAtTh(int mode, const Observation& o, double Th, double Tm, double Vq_ref, int digits,
                                double phiLo, double phiHi)
{
    BoundaryBulk result;
    const BoundaryPhase b = boundaryPhaseOf(mode);
    const auto [lo, hi] = isothermPressures(mode, Th);
    if (!(lo > 0.0 && lo < hi)) return result;

    const auto trialAt = [&](double P) {
        OnBoundary t;
        const CoexistingPhase phase = CoexistingPhases(b.sel, Th, P)[b.index];
        t.point = {Th, P, phase.V};
        t.V = phase.V / quartzFactor(Th, P, Vq_ref);
        if (!(phase.x > 0.0 && phase.V > 0.0) || !o.fractionOfVolume(t.V, t.phi)) return std::pair{t, double(NAN)};
        t.x = o.composition(t.phi);
        return std::pair{t, t.x - phase.x};
    };
    const auto residual = [&](double P) { return trialAt(P).second; };
    const auto candidate = [&](double a, double fa, double c, double fc) -> std::optional<OnBoundary> {
        if (!(std::isfinite(fa) && std::isfinite(fc) && (fa > 0.0) != (fc > 0.0))) return std::nullopt;
        const RootSearchResult r = Root_Brent(residual, a, c, kBrentFinest, SignChange::Required);
        if (!r.found) return std::nullopt;
        const OnBoundary t = trialAt(r.root).first;
        const double P = t.point[HomogenizationSlot::Pressure], Vh = t.point[HomogenizationSlot::Volume];
        if (!(t.phi >= std::max(phiLo, 0.0) && t.phi <= std::min(phiHi, 1.0) && t.x >= 0.0 && t.x <= 1.0))
            return std::nullopt;
        if (!twoPhasesBelow(b, t.x, t.V, Vq_ref, Th, P)) {
            const double first = mode == ThTmMode::Liquidus && result.fold == ThTmFold::None
                                     ? firstHomogenizationInHost(mode, t.x, t.V, Vq_ref, t.point, Tm, digits).T
                                     : Th;
            if (first < Th) result.turnedBack(ThTmFold::HomogenizedBelow, first);
            result.turnedBack(ThTmFold::SecondPhaseReturns);
            return std::nullopt;
        }
        if (!isHomogenizationOfBulk(mode, t.x, t.V, Vq_ref, t.point, digits)) return std::nullopt;
        // The isochore window, taking the host's reference at the homogenization point, homogenizes
        // the bulk at its volume there without a correction: where that path meets its boundary below
        // Th, the bulk typed back homogenizes there.
        const std::optional<HomogenizationPoint> typedBack =
            FoundHomogenization(observedHomogenization(mode, 0.0, digits).of(t.x, Vh));
        if (!homogenizesAt(Th, typedBack)) {
            const bool below = typedBack && (*typedBack)[HomogenizationSlot::Temperature] < Th;
            result.turnedBack(ThTmFold::HomogenizedBelow, below ? (*typedBack)[HomogenizationSlot::Temperature] : 0.0);
            return std::nullopt;
        }
        return t;
    };
    double a = lo, fa = residual(lo);
    for (int i = 1; i <= kIsothermSteps; ++i) {
        const double c = IntervalSample(lo, hi, i, kIsothermSteps);
        // The host's volume has a kink where it passes its transition: the step is cut there.
        const double cut = QuartzVolume(Th, a)[QuartzSlot::Phase] != QuartzVolume(Th, c)[QuartzSlot::Phase]
                               ? QuartzTransitionPressure(Th, a, c)
                               : c;
        for (const double end : {cut, c}) {
            if (!(end > a)) continue;
            const double fe = residual(end);
            if (std::optional<OnBoundary> found = candidate(a, fa, end, fe)) {
                result.bulk = found;
                return result;
            }
            a = end, fa = fe;
        }
    }
    return result;
}

// The bulk search (searchBulk, strict 0) and, in a quartz host where it finds no bulk that homogenizes
// at Th, the bulk on its boundary at Th within the bracket of the fraction search, whose
// homogenization there is the one a heating stage shows: its vapour disappears there on heating, and
// on the bubble-point curve and the halite liquidus it homogenizes there first. Where a bulk on the
// boundary at Th is turned back, why (bulkOnBoundaryAtTh), with what the bulk search found.
struct HostSearch {
    BulkSearch bulk;
    ThTmFold fold = ThTmFold::None;
    double firstHomogenization = 0.0;
};
HostSearch searchBulkInHost(int mode, double Th, double Tm, const Observation& o, double Vq_ref, int digits)
{
    // Without a host a bulk can have homogenized below Th only on a folding dew-point curve, and is
    // then held to its first homogenization as in a host.
    const bool host = Vq_ref > 0.0;
    if (!host && !(mode == ThTmMode::Dew && isochore_detail::dewPointsMayFold(o.xL, o.x2, Th)))
        return {searchBulk(mode, Th, Tm, o, Vq_ref, 0, digits)};
    // No bulk homogenizes at Th where none meets its boundary near Th (boundaryBelow); it is sought then
    // only on the halite liquidus, where the bulk of the first search (searchBulk's `bracketed`), among
    // the fractions the observed phases make, says whether it would need more than 600 MPa.
    const Bracket br = bracketOf(mode, o, Th, Tm);
    const bool unmet = host && br.valid && boundaryBelow(mode, o.xL, o.x2, Th - kThTmHomogenizationTolerance);
    BulkSearch searched = unmet ? BulkSearch{BulkMiss{}} : searchBulk(mode, Th, Tm, o, Vq_ref, 0, digits);
    if (unmet && mode == ThTmMode::Liquidus && PieceSearch::reachesObservedFractions(br.a, br.b))
        searched = searchWith({mode, Vq_ref, kReferenceVolumeDewAttempts, false, digits}, o, br, Th, 0);
    Settled* s = bulkToJudge(searched);
    if (!br.valid) return {searched};
    // Into the liquid or the vapour the search's point need not be the first homogenization on
    // heating: a bulk that turned one fluid below it is no solution, and the bulk is sought on its
    // boundary at Th; where none is found there, the refusal says where that bulk homogenized first.
    std::optional<double> searchedFirst;
    if (s && homogenizesInStateAt(mode, Th, Vq_ref, digits, *s)) {
        if (mode == ThTmMode::Liquidus) return {searched};
        const HomogenizationPoint& point = *s->point;
        const BoundaryPoint first = firstHomogenizationInHost(mode, s->solution[ThTmSlot::Composition],
                                                              s->solution[ThTmSlot::MolarVolume], Vq_ref, point, Tm, digits);
        if (!(first.T < point[HomogenizationSlot::Temperature])) return {searched};
        searchedFirst = first.T;
    }
    // Where the dew-point curve folds, far above the host's transition, the bulk of the search that
    // homogenized first below Th is the one on the dense branch at Th, and is not sought again there.
    const bool folding = mode == ThTmMode::Dew && br.a > 0.0 && isochore_detail::dewPointsMayFold(o.xL, o.x2, Th);
    BoundaryBulk boundary =
        folding && searchedFirst ? BoundaryBulk{} : bulkOnBoundaryAtTh(mode, o, Th, Tm, Vq_ref, digits, br.a, br.b);
    // A heating stage shows the first homogenization on heating: the bulk is given where that is the
    // one at Th, and not where it homogenized below Th and its second phase came back. Into the liquid
    // or the vapour its boundary followed down from Th gives where that was; by halite dissolution the
    // homogenization of the bulk (HomogenizationOnHeating), below Th.
    // The boundary breaks off on the way down where it passes the critical point of x or where the two
    // parts of the critical curve join at 600 degrees C; the homogenization search of the bulk, with its
    // own boundary followed down, reaches a first homogenization beyond such a break.
    const auto firstOf = [&](const OnBoundary& f) {
        const double walked = firstHomogenizationInHost(mode, f.x, f.V, Vq_ref, f.point, Tm, digits).T;
        const double sought = firstObservedHomogenization(mode, f.x, f.V, Vq_ref, Tm, digits)[HomogenizationSlot::Temperature];
        return sought > Tm && sought < Th - kThTmHomogenizationTolerance ? std::min(sought, walked) : walked;
    };
    // Where the dew-point curve folds, the bulk that meets it first at Th can lie on its low-pressure
    // branch, less dense than the bracket: it is sought there where the bracket holds none that does.
    std::optional<double> first;
    if (folding) {
        if (boundary.bulk) first = firstOf(*boundary.bulk);
        if (!first || *first < Th) {
            BoundaryBulk lessDense = bulkOnBoundaryAtTh(mode, o, Th, Tm, Vq_ref, digits, 0.0, br.a);
            const std::optional<double> lessDenseFirst =
                lessDense.bulk ? std::optional(firstOf(*lessDense.bulk)) : std::nullopt;
            if (lessDenseFirst && (!first || !(*lessDenseFirst < Th)))
                boundary = std::move(lessDense), first = lessDenseFirst;
        }
    }
    const std::optional<OnBoundary>& found = boundary.bulk;
    if (!found && searchedFirst) return {BulkMiss{}, ThTmFold::HomogenizedBelow, *searchedFirst};
    if (!found) return {searched, boundary.fold, boundary.firstHomogenization};
    const double P = found->point[HomogenizationSlot::Pressure];
    const AcceptedBulk onBoundary{{{found->x, found->V, found->phi, P}, found->point, true, true}};
    const double x = found->x, V = found->V;
    if (mode != ThTmMode::Liquidus) {
        if (!first) first = firstOf(*found);
        if (!(*first < Th)) return {onBoundary};
        return HostSearch{searchedFirst ? BulkSearch{BulkMiss{}} : searched, ThTmFold::HomogenizedBelow, *first};
    }
    const auto homogenizedBelow = [&](const HomogenizationConditions& h) {
        const double T = h.point[HomogenizationSlot::Temperature];
        const bool below = h.outcome == HomogenizationOutcome::Homogenizes && T > 0.0 && T < Th;
        return HostSearch{searched, ThTmFold::HomogenizedBelow, below ? T : 0.0};
    };
    const HomogenizationConditions h = HomogenizationOnHeating(x, V, Volume_Limits(x), Vq_ref, digits);
    if (h.outcome == HomogenizationOutcome::Homogenizes && homogenizesAt(Th, h.point)) return {onBoundary};
    return homogenizedBelow(h);
}

}  // namespace

ThTmSolution Th_Tm_calculationSLV(int mode, double Th, double Tm, double VL, double xL, double V2, double x2,
                                  double Vq_ref, int strict, int digits)
{
    const Observation o{VL, xL, V2, mode == ThTmMode::Liquidus ? 1.0 : x2};
    BulkSearch searched = searchBulk(mode, Th, Tm, o, Vq_ref, strict, digits);
    const Settled* s = bulkToJudge(searched);
    return s ? s->solution : ThTmSolution{};
}

ThTmSearch ThTm_Search(int mode, double Th, double Tm, double VL, double xL, double V2, double x2, double Vq_ref,
                       int digits)
{
    // Pure water, liquid and vapour of composition 0, homogenizes as nearly pure water does: the
    // model's water, whose critical point is not the limit of its brine's critical curve, homogenizes
    // its bulks near that point up to a few percent of volume apart from the brine of x 1e-12 or 1e-8.
    const bool water = mode != ThTmMode::Liquidus && xL == 0.0 && x2 == 0.0;
    const double xWater = water ? kWaterAsBrine : 0.0;
    const Observation o{VL, xL + xWater, V2, mode == ThTmMode::Liquidus ? 1.0 : x2 + xWater};
    HostSearch host = searchBulkInHost(mode, Th, Tm, o, Vq_ref, digits);
    const auto refused = [&](const ThTmSolution& bulk, const HomogenizationPoint& point) {
        return ThTmSearch{bulk, point, false, ThTmReach::Closed, host.fold, host.firstHomogenization};
    };
    // The bulk is held to the verdict whether the bulk search accepted it or not: a bulk it missed
    // is one where its search settled, which can still homogenize at Th as a heating stage shows.
    const Settled* settled = bulkToJudge(host.bulk);
    if (!settled) return refused({}, {});
    Settled s = *settled;
    if (!(s.solution[ThTmSlot::MolarVolume] > 0.0)) return refused(s.solution, {});
    if (!homogenizesInStateAt(mode, Th, Vq_ref, digits, s))
        return refused(s.solution, s.point.value_or(HomogenizationPoint{}));
    auto [closed, reach] = closedToTh(mode, o, Th, Vq_ref, digits, s);
    if (water) closed.solution[ThTmSlot::Composition] = 0.0;
    return {closed.solution, *closed.point, true, reach};
}

double ThTm_ShownTemperatureResolution(double T, int digits)
{
    const double celsius = T - kCelsiusZero;
    return celsius != 0.0 ? homogenization::halfUnitOfLastDigit(celsius, digits)
                            : homogenization::halfUnitOfLastDigit(1.0, digits);
}

bool ThTm_LiquidusAbove600MPa(double Th, double VL, double xL, double VH, double Vq_ref)
{
    const Observation o{VL, xL, VH, 1.0};
    const double x600 = Halite_Liquidus_CompLiq(Th, kHaliteLiquidusTopPressure);
    double phi = 0.0;
    if (!(x600 > 0.0 && x600 < 1.0) || !o.fractionOfHaliteComposition(x600, phi) || !(phi >= 0.0 && phi <= 1.0))
        return false;
    const double V = quartzFactor(Th, kHaliteLiquidusTopPressure, Vq_ref) * o.volume(phi);
    return V < isothermLiquidVolume(Th, kHaliteLiquidusTopPressure, x600);
}
