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
#include <span>
#include <utility>

#include "model/isochore/homogenization_support.h"
#include "model/isochore/isochore.h"
#include "model/isochore/phase_volumes.h"

namespace {

using isochore_detail::isothermLiquidVolume;
using isochore_detail::uncorrectedLiquidVolume;
using isochore_detail::vapourVolume;

constexpr double kLiquidusHighPressure = 600.0;        // MPa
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

Bracket bubbleBracket(const Observation& o, double Th, double Tm)
{
    Bracket br;
    const CriticalReference c = criticalReference(Th, o.xL);
    if (o.xL >= c.x) br.valid = o.fractionOfVolume(c.V, br.a);
    br.evaluateA = true;
    br.fb = Th - Tm;  // an all-liquid inclusion is homogeneous once its last solid has dissolved
    return br;
}

Bracket dewBracket(const Observation& o, double Th)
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

Bracket liquidusBracket(const Observation& o, double Th)
{
    // Fractions whose bulk is the halite-saturated liquid at Th at 600 MPa and on the SLV curve.
    Bracket br;
    const double x600 = Halite_Liquidus_CompLiq(Th, kLiquidusHighPressure);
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

// Homogenization of a trial bulk along the mode's path, on the dew-point curve by the searches
// dewAttempts (DewHomogenization); firstDissolution as for ThTm_Homogenization.
HomogenizationPoint pathHomogenization(int mode, double x, double V, double Vq_ref,
                                       std::span<const DewAttempt> dewAttempts, bool firstDissolution)
{
    switch (mode) {
    case ThTmMode::Bubble: return Homogenization_Bubble_Correction(x, V, Volume_Limits(x), Vq_ref, 0);
    case ThTmMode::Dew: return DewHomogenization(x, V, Volume_Limits(x), Vq_ref, 0, dewAttempts);
    case ThTmMode::Liquidus: {
        const HomogenizationPoint p = Homogenization_Liquidus_Correction(x, V, Vq_ref, 0);
        return firstDissolution && Vq_ref > 0.0 ? FirstLiquidusCrossing(x, V, Vq_ref, p) : p;
    }
    default: return {};
    }
}

}  // namespace

HomogenizationPoint ThTm_Homogenization(int mode, double x, double V, double Vq_ref)
{
    return pathHomogenization(mode, x, V, Vq_ref, kDewAttempts, true);
}

namespace {

// A trial of the search: its liquid fraction, bulk, and where that bulk homogenizes.
struct Trial {
    double phi = 0.0, x = 0.0, V = 0.0, Th = 0.0, P = 0.0, Vh = 0.0;
};

Trial homogenize(int mode, const Observation& o, double phi, double Vq_ref, std::span<const DewAttempt> dewAttempts,
                 bool firstDissolution)
{
    Trial t{phi, o.composition(phi), o.volume(phi)};
    const HomogenizationPoint h = pathHomogenization(mode, t.x, t.V, Vq_ref, dewAttempts, firstDissolution);
    t.Th = h[HomogenizationSlot::Temperature];
    t.P = h[HomogenizationSlot::Pressure];
    t.Vh = h[HomogenizationSlot::Volume];
    return t;
}

// A bulk that the observed phases can make, and that homogenizes at Th by its path.
bool isSolution(const Trial& t, double Th)
{
    return t.phi >= 0.0 && t.phi <= 1.0 && t.x >= 0.0 && t.x <= 1.0 && t.V > 0.0 && std::isfinite(t.V) &&
           std::isfinite(t.P) && std::fabs(t.Th - Th) <= kThTmHomogenizationTolerance;
}

ThTmSolution solutionOf(const Trial& t) { return {t.x, t.V, t.phi, t.P}; }

// Whether the homogenization point of a trial is a state of its bulk: the phase of the bulk's
// composition that the path ends in (liquid on the bubble-point curve and the liquidus, vapour on
// the dew-point curve) has, at that temperature and pressure, the bulk's molar volume as the host has
// changed it. The homogenization searches end on their last estimate even where their bracket holds
// no root, and a bulk fed back from there homogenizes at the same non-root again.
bool homogenizesThere(int mode, const Trial& t, double Vq_ref)
{
    constexpr double kVolumeTolerance = 1e-5;  // relative; converged points agree to 1e-7
    const double V = mode == ThTmMode::Dew ? vapourVolume(t.Th, t.P, t.x) : isothermLiquidVolume(t.Th, t.P, t.x);
    const double Vh = homogenization::quartzFactor(t.Th, t.P, Vq_ref) * t.V;
    return std::fabs(V - Vh) <= kVolumeTolerance * Vh;
}

// The searches outside the bracket of the liquid fraction: each trial knows whether it is a
// solution, and its residual Th - T_h counts a bulk whose homogenization search ended at the model's
// upper temperature without a state there as homogenizing above it (the residual is otherwise 0 on
// that whole stretch when Th is the upper temperature itself), and so every bulk without a state on
// the bubble-point curve: the homogenization of vapour-rich bulks runs back below Tm, which hides
// the change of sign at Th from the pieces of the search.
struct OutsideSearch {
    int mode;
    const Observation& o;
    double Th, Vq_ref;
    std::span<const DewAttempt> dewAttempts;
    bool firstDissolution;
    // Every bulk whose homogenization point is no state, to the tolerances of IsHomogenizationState,
    // counts as homogenizing above the model's range.
    bool noStateAbove = false;

    struct Point {
        Trial trial;
        double f = 0.0;
        bool solution = false;
    };
    Point at(double phi) const
    {
        Point p{homogenize(mode, o, phi, Vq_ref, dewAttempts, firstDissolution)};
        const bool real = homogenizesThere(mode, p.trial, Vq_ref) &&
                          (!noStateAbove || IsHomogenizationState(ThTm_Boundary(mode), p.trial.x, p.trial.V, Vq_ref,
                                                                  {p.trial.Th, p.trial.P, p.trial.Vh}));
        p.solution = real && isSolution(p.trial, Th);
        // A bulk without a point on the bubble-point curve keeps its vapour up to the model's upper
        // temperature, or homogenizes into the vapour: either way not into the liquid at Th.
        const bool aboveModel =
            !real && (noStateAbove || mode == ThTmMode::Bubble || p.trial.Th >= kHighestIsochoreTemperature);
        p.f = aboveModel ? Th - kHighestIsochoreTemperature - 1.0 : Th - p.trial.Th;
        return p;
    }

    // Brent's search between ends of opposite sign, the trial kept being the one evaluated last as in
    // the bracketed search of the liquid fraction; without a change of sign, an end that is a
    // solution itself (near a fold of the path, where Th - T_h touches 0 without crossing it).
    bool between(const Point& lo, const Point& hi, Trial& found) const
    {
        if ((lo.f > 0.0 && hi.f > 0.0) || (lo.f < 0.0 && hi.f < 0.0)) {
            for (const Point* end : {&lo, &hi}) {
                if (end->solution) {
                    found = end->trial;
                    return true;
                }
            }
            return false;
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
        const auto r = Root_Brent(residual, lo.trial.phi, hi.trial.phi, 3e-9, 1e-10, SignChange::Required);
        if (!r.found) return false;
        if (kept.trial.phi != r.root) kept = r.root == lo.trial.phi ? lo : at(r.root);
        found = kept.trial;
        return kept.solution;
    }

    // The piece between two fractions, divided evenly in the logarithm of the bulk molar volume
    // (vapour-rich bulks span decades of volume within a small fraction), searched from `from` on.
    bool piece(double from, double to, Trial& found) const
    {
        constexpr int kParts = 8;
        if (!(std::fabs(to - from) > 0.0)) return false;
        const double Vfrom = o.volume(from), Vto = o.volume(to);
        if (!(Vfrom > 0.0 && Vto > 0.0 && std::isfinite(Vfrom) && std::isfinite(Vto))) return false;
        Point previous = at(from);
        for (int i = 1; i <= kParts; ++i) {
            double phi = to;
            if (i < kParts && !o.fractionOfVolume(Vfrom * std::pow(Vto / Vfrom, double(i) / kParts), phi)) continue;
            const Point next = at(phi);
            if (between(previous, next, found)) return true;
            previous = next;
        }
        return false;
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
    if (!(Ps > 0.0 && Ps < kLiquidusHighPressure)) return 0.0;
    const auto x = [Th, maximum](double P) {
        const double value = Halite_Liquidus_CompLiq(Th, P);
        return maximum ? value : -value;
    };
    constexpr int kSteps = 64;
    int best = 0;
    double bestValue = x(Ps);
    for (int i = 1; i <= kSteps; ++i) {
        const double value = x(Ps + (kLiquidusHighPressure - Ps) * i / kSteps);
        if (value > bestValue) {
            best = i;
            bestValue = value;
        }
    }
    if (best == 0 || best == kSteps) return 0.0;
    // Golden-section refinement between the grid neighbours of the best point.
    const double step = (kLiquidusHighPressure - Ps) / kSteps;
    double lo = Ps + (best - 1) * step, hi = Ps + (best + 1) * step;
    constexpr double kGolden = 0.6180339887498949;
    double p1 = hi - kGolden * (hi - lo), p2 = lo + kGolden * (hi - lo);
    double x1 = x(p1), x2 = x(p2);
    while (hi - lo > 1e-9 * hi) {
        if (x1 > x2) {
            hi = p2;
            p2 = p1;
            x2 = x1;
            p1 = hi - kGolden * (hi - lo);
            x1 = x(p1);
        } else {
            lo = p1;
            p1 = p2;
            x1 = x2;
            p2 = lo + kGolden * (hi - lo);
            x2 = x(p2);
        }
    }
    const double extremum = std::max(bestValue, std::max(x1, x2));
    return maximum ? extremum : -extremum;
}

// Where the bracket of the liquid fraction leaves a root out, the pieces in which it can lie:
//  - Halite dissolution: the liquidus compositions at Th beyond the two ends of the bracket (an
//    extremum of the composition in pressure), from the extremum's fraction to the nearer end.
//    Above the triple point of NaCl there is no SLV pressure at Th: the liquidus there runs from the
//    halite melting curve (pure NaCl, fraction 0) to 600 MPa, as long as halite melts above 600 MPa.
//  - Bubble and dew point: the fractions outside the bracket, which the critical and dew-maximum
//    references bound only roughly, outward from the bracket.
bool searchOutsideBracket(int mode, const Observation& o, double Th, double Vq_ref,
                          std::span<const DewAttempt> dewAttempts, bool firstDissolution, const Bracket& br,
                          Trial& found)
{
    const OutsideSearch search{mode, o, Th, Vq_ref, dewAttempts, firstDissolution};
    if (mode != ThTmMode::Liquidus) return search.piece(br.a, 0.0, found) || search.piece(br.b, 1.0, found);

    const double x600 = Halite_Liquidus_CompLiq(Th, kLiquidusHighPressure);
    if (Th > kNaClTriplePoint) {
        // Above the melting temperature of halite at 600 MPa there is no halite below 600 MPa.
        if (Th >= TemperatureP_pureNaCl(NaClCurve::Melting, kLiquidusHighPressure)) return false;
        double phi600 = 0.0;
        if (!o.fractionOfHaliteComposition(x600, phi600)) return false;
        return search.piece(std::clamp(phi600, 0.0, 1.0), 0.0, found);
    }
    const double xS = Halite_Liquidus_CompLiq(Th, SLV_Pressure(Th));
    for (bool maximum : {true, false}) {
        const double xExtremum = interiorLiquidusExtremum(Th, maximum);
        const double xEnd = maximum ? std::max(xS, x600) : std::min(xS, x600);
        if (!(xExtremum > 0.0) || (maximum ? xExtremum <= xEnd : xExtremum >= xEnd)) continue;
        double phiExtremum = 0.0, phiEnd = 0.0;
        if (!o.fractionOfHaliteComposition(xExtremum, phiExtremum) || !o.fractionOfHaliteComposition(xEnd, phiEnd))
            continue;
        if (search.between(search.at(phiEnd), search.at(phiExtremum), found)) return true;
    }
    return false;
}

// In a quartz host the lower end of the dew-point bracket carries the homogenization of its bulk
// without the host, and a halite-bearing bulk whose first dissolution lies below a later crossing
// homogenizes lower than its neighbours: the bracketed search can stop on the end or close on a bulk
// without a state while the bracket holds a solution on the branch of the bulk without the host.
// The bracket itself is searched in pieces, each bulk without a homogenization state counting as
// homogenizing above the model's range (its halite dissolving only above 600 MPa). On the dew-point
// curve the host, expanded by Th, makes the bulk of that branch denser than without it by its
// expansion, which can carry it past the bracket's end at the critical reference: the denser bulks
// within that expansion beyond that end follow, those denser than their critical fluid at the
// observation state included
// (their homogenizations take the limit points of their volume at the critical point where the
// reference volume's have no state).
bool searchInsideBracket(int mode, const Observation& o, double Th, double Vq_ref, const Bracket& br, Trial& found)
{
    // The quartz host expands by at most 4.7 % from room temperature (to 23.71 cm3/mol of beta quartz
    // at its transition at low pressure, from 22.65): the denser bulks reach at most that far.
    constexpr double kHostExpansionBound = 1.05;
    const OutsideSearch inside{mode, o, Th, Vq_ref, kDewAttempts, true, true};
    if (inside.piece(br.a, br.b, found)) return true;
    double denserEnd = 1.0;
    if (mode != ThTmMode::Dew || !o.fractionOfVolume(o.volume(br.b) / kHostExpansionBound, denserEnd)) return false;
    return inside.piece(br.b, std::min(denserEnd, 1.0), found);
}

// The bracketed search of the liquid fraction and, with strict 0 where it finds no solution, the
// searches outside its bracket; solved tells whether the returned bulk is a solution.
ThTmSolution searchLiquidFraction(int mode, const Observation& o, const Bracket& br, double Th, double Vq_ref, int strict,
                                  std::span<const DewAttempt> dewAttempts, bool firstDissolution, bool& solved)
{
    // The kept trial: the bulk and homogenization of the latest homogenization made.
    bool kept = false;
    Trial trial;
    const auto evaluate = [&](double phi) {
        trial = homogenize(mode, o, phi, Vq_ref, dewAttempts, firstDissolution);
        kept = true;
        return Th - trial.Th;
    };
    int call = 0;
    const auto residual = [&](double phi) {
        const int n = call++;
        if (n == 0 && !br.evaluateA) return br.fa;
        if (n == 1 && !br.evaluateB) return br.fb;
        return evaluate(phi);
    };
    const auto r = Root_Brent(residual, br.a, br.b, 3e-9, 1e-10, signChangeFor(strict));
    ThTmSolution result{};
    if (r.found) {
        // A search that stops at its first test may return the end whose value was given rather
        // than evaluated; the bulk and pressure are then those of the returned fraction itself.
        if (r.passes == 1 && !(kept && trial.phi == r.root))
            trial = homogenize(mode, o, r.root, Vq_ref, dewAttempts, firstDissolution);
        result = {trial.x, trial.V, r.root, trial.P};
        trial.phi = r.root;
        if (strict == 1) return result;
        if (isSolution(trial, Th) && homogenizesThere(mode, trial, Vq_ref)) {
            solved = true;
            return result;
        }
    } else if (strict == 1) {
        return result;
    }

    // The bracketed search of the liquid fraction found no bulk that homogenizes at Th, or ended on a
    // bulk whose homogenization point is no state of it: where its bracket left the root out, look
    // for it there.
    Trial found;
    if (searchOutsideBracket(mode, o, Th, Vq_ref, dewAttempts, firstDissolution, br, found)) {
        solved = true;
        return solutionOf(found);
    }
    return result;
}

}  // namespace

ThTmSolution Th_Tm_calculationSLV(int mode, double Th, double Tm, double VL, double xL, double V2, double x2,
                                  double Vq_ref, int strict)
{
    const Observation o{VL, xL, V2, mode == ThTmMode::Liquidus ? 1.0 : x2};
    Bracket br;
    switch (mode) {
    case ThTmMode::Bubble: br = bubbleBracket(o, Th, Tm); break;
    case ThTmMode::Dew: br = dewBracket(o, Th); break;
    case ThTmMode::Liquidus: br = liquidusBracket(o, Th); break;
    default: break;  // no path: both end values 0
    }
    if (!br.valid) return {};
    // The end values below belong to the places a and b after this exchange.
    if (br.a > br.b) std::swap(br.a, br.b);

    bool solved = false;
    const ThTmSolution result =
        searchLiquidFraction(mode, o, br, Th, Vq_ref, strict, kReferenceVolumeDewAttempts, false, solved);
    if (strict == 1 || !(Vq_ref > 0.0) || mode == ThTmMode::Bubble) return result;
    Trial found;
    // Whether the bulk of a solution homogenizes at Th, in the host of reference volume Vq.
    const auto homogenizesAtTh = [mode, Th](const ThTmSolution& s, double Vq) {
        const HomogenizationPoint h = ThTm_Homogenization(mode, s[ThTmSlot::Composition], s[ThTmSlot::MolarVolume], Vq);
        return std::fabs(h[HomogenizationSlot::Temperature] - Th) <= kThTmHomogenizationTolerance;
    };
    if (mode == ThTmMode::Liquidus) {
        // What a heating stage shows is the first dissolution of the halite: a bulk whose halite
        // dissolves at Th after an earlier dissolution is no solution, and the bulks are searched
        // again, each homogenizing at its first dissolution.
        if (solved && homogenizesAtTh(result, Vq_ref)) return result;
        bool solvedFirst = false;
        const ThTmSolution first =
            searchLiquidFraction(mode, o, br, Th, Vq_ref, strict, kReferenceVolumeDewAttempts, true, solvedFirst);
        if (solvedFirst) return first;
        return searchInsideBracket(mode, o, Th, Vq_ref, br, found) ? solutionOf(found) : result;
    }
    ThTmSolution kept = result;
    if (!solved) {
        // In a quartz host, bulks a little denser than the critical fluid of their composition at
        // the observation state homogenize into the vapour just above their critical temperature,
        // where the host has expanded; the homogenizations that bracket them by their volume at the
        // critical point find them.
        const ThTmSolution nearCritical =
            searchLiquidFraction(mode, o, br, Th, Vq_ref, strict, kDewAttempts, false, solved);
        if (solved) kept = nearCritical;
    }
    // The dew-point isotherm at Th has a high-pressure and a low-pressure branch, which meet on the
    // dew-point limit curve. A bulk denser than the bracket's lower end, the dew point at that curve
    // or at 1473.15 K, lies on the high-pressure branch; a less dense one keeps its branch where the
    // bulk without the host lies on the same, and otherwise the bracket and the denser bulks hold the
    // branch of the bulk without the host.
    if (solved && kept[ThTmSlot::LiquidFraction] >= br.a) return kept;
    if (solved) {
        const double Plimit = Dew_MAX(MaxCurveLookup::TemperatureToPressure, Th);
        const ThTmSolution bare = Th_Tm_calculationSLV(mode, Th, Tm, VL, xL, V2, x2, 0.0, strict);
        if (!(Plimit > 0.0) || !homogenizesAtTh(bare, 0.0) ||
            (kept[ThTmSlot::Pressure] > Plimit) == (bare[ThTmSlot::Pressure] > Plimit))
            return kept;
    }
    return searchInsideBracket(mode, o, Th, Vq_ref, br, found) ? solutionOf(found) : kept;
}

bool ThTm_LiquidusAbove600MPa(double Th, double VL, double xL, double VH, double Vq_ref)
{
    const Observation o{VL, xL, VH, 1.0};
    const double x600 = Halite_Liquidus_CompLiq(Th, kLiquidusHighPressure);
    double phi = 0.0;
    if (!(x600 > 0.0 && x600 < 1.0) || !o.fractionOfHaliteComposition(x600, phi) || !(phi >= 0.0 && phi <= 1.0))
        return false;
    const double V = homogenization::quartzFactor(Th, kLiquidusHighPressure, Vq_ref) * o.volume(phi);
    return V < isothermLiquidVolume(Th, kLiquidusHighPressure, x600);
}
