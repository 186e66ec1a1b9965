// The boundary of a bulk in a quartz host along an isotherm and down in temperature: the pressure at
// which the boundary phase has the bulk's composition, and whether the inclusion holds two phases
// there, from the coexisting phases of the boundary's assemblage and the host's volume; the first
// homogenization on heating of a bulk in the host, and the microthermometric bulk sought on its
// boundary at Th where the host's expansion folds its path.
#include "model/isochore/boundary_phase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/bulk_search.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/root_search.h"

namespace isochore_detail {

BoundaryPhase boundaryPhaseOf(int mode)
{
    switch (mode) {
    case ThTmMode::Dew: return {IsochoreAssemblage::LiquidVapour, 1};
    case ThTmMode::Liquidus: return {IsochoreAssemblage::LiquidHalite, 0};
    default: return {IsochoreAssemblage::LiquidVapour, 0};
    }
}

Interval isothermPressures(int mode, double T)
{
    if (mode != ThTmMode::Liquidus)
        return {kLowestVapourHalitePressure, std::min(kHighestIsochorePressure, Critical_Pressure(T))};
    if (!(T < kNaClTriplePoint)) return {};
    return {SLV_Pressure(T), kHaliteLiquidusTopPressure};
}

// The halite liquidus runs up to 600 MPa, and halite beside a liquid of x <= 1 dissolves no higher than
// at its own melting temperature at the pressure, which rises with the pressure. The dew points of a
// vapour of x lie at or below the dew-point limit curve's temperature of x, which rises with x; above
// its composition at 1473.15 K the dew points reach the model's upper temperature.
bool boundaryBelow(int mode, double x1, double x2, double T)
{
    const double xMost = std::max(x1, x2);
    switch (mode) {
    case ThTmMode::Liquidus: return T > TemperatureP_pureNaCl(NaClCurve::Melting, kHaliteLiquidusTopPressure);
    case ThTmMode::Dew:
        return xMost >= kMaxCurvesMeet &&
               xMost <= Dew_MAX(MaxCurveLookup::TemperatureToComposition, kHighestIsochoreTemperature) &&
               T > Dew_MAX(MaxCurveLookup::CompositionToTemperature, xMost);
    default: return false;
    }
}

// The compositions and the temperature from which the dew-point curves fold (dewPointsMayFold), with
// a margin: on the curves of x by 1e-4, scanned by 0.1 K from 1050 to 1200 degrees C, the turns of the
// vapour's volume lie from x 0.0516 to 0.0720 and from 1359.95 K (1086.8 degrees C), those of the
// curve itself in temperature from x 0.0513 to 0.0616, from 1430.25 K (1157.1 degrees C).
constexpr double kFoldingDewLowest = 0.05, kFoldingDewHighest = 0.075;
constexpr double kFoldingDewFrom = 1353.15;

bool dewPointsMayFold(double x1, double x2, double Th)
{
    return Th > kFoldingDewFrom && std::max(x1, x2) >= kFoldingDewLowest && std::min(x1, x2) <= kFoldingDewHighest;
}

namespace {

// How far below Th the bulk is seen before it homogenizes (K); the first relative step around a
// pressure within which the boundary of its composition is sought there, widened tenfold up to the
// widest; and the relative step of pressure from that boundary into the two phases.
constexpr double kHeatingProbe = 1e-2;
constexpr double kProbeFirstStep = 1e-6, kProbeWidestStep = 0.1;
constexpr double kIntoTwoPhases = 1e-6;
// How far below and above the point where a bulk meets its boundary (K) its states right beside that
// point are taken: its fill lies there within the fill's slope times this of 1.
constexpr double kBesideBoundary = 1e-4;

bool isDewCurve(const BoundaryPhase& b) { return b.sel == IsochoreAssemblage::LiquidVapour && b.index == 1; }

// The molar volume of the bulk x as the two phases of the boundary's assemblage at (T, P) make it up,
// per mole of bulk (x - x2) / (x1 - x2) of the first; none where x does not lie between them. The
// volumes, which cost far more than the compositions, are made only where it does.
std::optional<double> twoPhaseVolume(int sel, double x, double T, double P)
{
    const std::array<double, 2> xs = CoexistingCompositions(sel, T, P);
    const double first = (x - xs[1]) / (xs[0] - xs[1]);
    if (!(first > 0.0 && first < 1.0)) return std::nullopt;
    const std::array<CoexistingPhase, 2> ph = CoexistingPhasesOf(sel, T, P, xs);
    if (!(ph[0].V > 0.0 && ph[1].V > 0.0)) return std::nullopt;
    return first * ph[0].V + (1.0 - first) * ph[1].V;
}

// The pressure near P at which the boundary phase at T has the composition x; none where the
// boundary has no such composition within kProbeWidestStep of P.
std::optional<double> boundaryPressure(const BoundaryPhase& b, double x, double T, double P)
{
    // The dew-point curve ends at the critical pressure of T, above which the vapour's composition has
    // no meaning: it is sought below it, from just below it where P, the pressure of a warmer point,
    // lies above.
    const double top = isDewCurve(b) ? Critical_Pressure(T) : INFINITY;
    P = std::min(P, top * (1.0 - kProbeFirstStep));
    const auto offComposition = [&](double Pt) { return CoexistingCompositions(b.sel, T, Pt)[b.index] - x; };
    const double f0 = offComposition(P);
    if (!std::isfinite(f0)) return std::nullopt;
    for (double w = kProbeFirstStep; w <= kProbeWidestStep; w *= 10.0) {
        for (const double other : {P * (1.0 - w), P * (1.0 + w)}) {
            if (!(other < top)) continue;
            const double fo = offComposition(other);
            if (!std::isfinite(fo) || (fo > 0.0) == (f0 > 0.0)) continue;
            const RootSearchResult r =
                Root_Brent(offComposition, std::min(P, other), std::max(P, other), kBrentFinest, SignChange::Required);
            if (!r.found) return std::nullopt;
            return r.root;
        }
    }
    return std::nullopt;
}

// How the bulk (x, V), carried by the host, fills its boundary at T, where its boundary phase lies at
// the pressure P (above 1 one fluid: firstOneFluidDown; below 1 two phases): a step from P into the
// two phases makes up x with a volume on one side of that phase's, and the inclusion holds the two
// phases where its volume lies on the same side. None where neither step makes up x.
std::optional<double> fillAt(const BoundaryPhase& b, double x, double V, double Vq_ref, double T, double P)
{
    const double Vb = CoexistingPhaseOf(b.sel, b.index, T, P, CoexistingCompositions(b.sel, T, P)).V;
    const double Vi = hostCarriedVolume(T, P, V, Vq_ref);
    if (Vi == Vb || !(Vb > 0.0)) return std::nullopt;
    for (const double Pt : {P * (1.0 - kIntoTwoPhases), P * (1.0 + kIntoTwoPhases)}) {
        const std::optional<double> V2 = twoPhaseVolume(b.sel, x, T, Pt);
        if (!V2 || *V2 == Vb) continue;
        return *V2 > Vb ? Vb / Vi : Vi / Vb;
    }
    return std::nullopt;
}

// Whether the bulk (x, V), carried by the host, holds two phases at T, where its boundary phase lies
// at the pressure P: it fills its boundary less than fully (fillAt). None where that cannot be judged.
std::optional<bool> twoPhasesAt(const BoundaryPhase& b, double x, double V, double Vq_ref, double T, double P)
{
    const std::optional<double> fill = fillAt(b, x, V, Vq_ref, T, P);
    if (!fill) return std::nullopt;
    return *fill < 1.0;
}

}  // namespace

// Whether the bulk (x, V), carried by the host and meeting its boundary at (Th, P), holds two phases
// just below Th (at Th - kHeatingProbe). Where the host's expansion folds the path, the boundary can
// meet the inclusion at Th in the other sense: on heating the second phase comes back there. None
// where the boundary has no pressure there or its phases cannot be judged.
std::optional<bool> twoPhasesBelow(const BoundaryPhase& b, double x, double V, double Vq_ref, double Th, double P)
{
    const double T = Th - kHeatingProbe;
    const std::optional<double> Pb = boundaryPressure(b, x, T, P);
    if (!Pb) return std::nullopt;
    return twoPhasesAt(b, x, V, Vq_ref, T, *Pb);
}

// Steps of temperature (K) down the boundary of the bulk from Th.
constexpr double kFirstHomogenizationStep = 1.0;

std::optional<BoundaryPoint> firstHomogenizationDownTo(const BoundaryPhase& b, double x, double V, double Vq_ref,
                                                       double Th, double P, double T_lo, double resolution)
{
    // Below the pressure of liquid + vapour + halite the boundary of the vapour is no state: the
    // inclusion holds vapour and halite there, and the walk ends.
    const auto pressureAt = [&](double T, double Pnear) -> std::optional<double> {
        const std::optional<double> Pb = boundaryPressure(b, x, T, Pnear);
        if (Pb && isDewCurve(b) && T < kNaClTriplePoint && *Pb < SLV_Pressure(T)) return std::nullopt;
        return Pb;
    };
    const auto fill = [&](double T, double Pb) { return fillAt(b, x, V, Vq_ref, T, Pb); };
    const std::optional<BoundaryStep> first =
        firstOneFluidDown(Th, P, T_lo, kFirstHomogenizationStep, resolution, pressureAt, fill);
    if (!first) return std::nullopt;
    return BoundaryPoint{first->T, first->P, CoexistingPhases(b.sel, first->T, first->P)[b.index].V};
}

namespace {

// Whether the first judged step of the walk down the boundary from `at` in steps of
// kFirstHomogenizationFineStep, above T_lo, holds two phases; false where the boundary ends first.
template <class PressureAt, class FillAt>
bool twoPhasesAtFirstStepDown(const BoundaryStep& at, double T_lo, const PressureAt& pressureAt, const FillAt& fill)
{
    BoundaryStep above = at;
    for (double Tt = at.T - kFirstHomogenizationFineStep; Tt > T_lo; Tt -= kFirstHomogenizationFineStep) {
        const std::optional<double> Pb = pressureAt(Tt, above.P);
        if (!Pb) return false;
        above = BoundaryStep{Tt, *Pb};
        if (const std::optional<double> f = fill(Tt, *Pb)) return !(*f > 1.0);
    }
    return false;
}

// One fluid just below `at`, where the walk took it for a homogenization: the passage between `at`
// and the walk's highest step of two phases below it, which the walk does not seek, sought on its
// steps of kFirstHomogenizationFineStep from a heating stage's probe below `at` where the inclusion
// holds one fluid there too (else from kBesideBoundary below it), closed to `resolution` (K): the
// passage where its stretch lasts, and whether the bulk holds one fluid at every step down to T_lo.
struct PassageBelow {
    std::optional<BoundaryStep> passage;
    bool oneFluidThroughout = false;
};
template <class PressureAt, class FillAt>
PassageBelow passageBelowOneFluid(const BoundaryStep& at, double T_lo, double resolution,
                                  const PressureAt& pressureAt, const FillAt& fill)
{
    const double T = at.T, P = at.P;
    const std::optional<double> Pin = pressureAt(T - kHeatingProbe, P);
    const std::optional<double> fillIn = Pin ? fill(T - kHeatingProbe, *Pin) : std::nullopt;
    const bool oneAtProbe = fillIn && !(*fillIn < 1.0);
    const std::optional<double> Pbeside = oneAtProbe ? Pin : pressureAt(T - kBesideBoundary, P);
    BoundaryStep one{oneAtProbe ? T - kHeatingProbe : T - kBesideBoundary, Pbeside.value_or(P)};
    PassageBelow below{std::nullopt, Pbeside.has_value()};
    for (double Tt = T - kFirstHomogenizationFineStep; below.oneFluidThroughout && Tt > T_lo;
         Tt -= kFirstHomogenizationFineStep) {
        const std::optional<double> Pb = pressureAt(Tt, one.P);
        if (!Pb) break;
        const std::optional<double> f = fill(Tt, *Pb);
        if (!f) continue;
        if (*f > 1.0) {
            one = BoundaryStep{Tt, *Pb};
            continue;
        }
        below.oneFluidThroughout = false;
        BoundaryStep two{Tt, *Pb};
        if (closeStretchEdge(two, one, resolution, pressureAt, fill,
                             [](const BoundaryStep&, const BoundaryStep&) { return false; }) &&
            !twoPhasesWithin(one, pressureAt, fill))
            below.passage = one;
    }
    return below;
}

// Up the boundary from `at`: the first passage from two phases into one fluid whose stretch lasts,
// from the state right above `at` (kBesideBoundary above it), the bulk's state right below `at` being
// `twoBelow`. The first kFirstHomogenizationFineStep above `at` is stepped by kStretchResolution, so
// that a stretch of two phases from `at` is closed rather than stepped over; past it the walk steps
// as below `at` up to T_hi, the boundary's pressure at each step sought from that of the step before
// (at `at` + the step, from `at`'s). A passage is closed to `resolution` (K); none where none lasts up
// to T_hi or the boundary ends first.
template <class PressureAt, class FillAt>
std::optional<BoundaryStep> firstPassageUp(const BoundaryStep& at, std::optional<bool> twoBelow, double T_hi,
                                           double resolution, const PressureAt& pressureAt, const FillAt& fill)
{
    BoundaryStep below = at;
    std::optional<bool> twoPhases = twoBelow;
    std::optional<BoundaryStep> found;
    enum class Walk { On, Found, Ended };
    const auto stepUpTo = [&](double Tt, double Pnear) {
        const std::optional<double> Pb = pressureAt(Tt, Pnear);
        if (!Pb) return Walk::Ended;
        const BoundaryStep step{Tt, *Pb};
        const std::optional<double> f = fill(Tt, *Pb);
        if (!f) {
            below = step;
            return Walk::On;
        }
        if (*f > 1.0 && twoPhases.value_or(false)) {
            BoundaryStep two = below, one = step;
            if (closeStretchEdge(two, one, resolution, pressureAt, fill,
                                 [](const BoundaryStep&, const BoundaryStep&) { return false; }) &&
                !twoPhasesWithin(one, pressureAt, fill)) {
                found = one;
                return Walk::Found;
            }
        }
        twoPhases = !(*f > 1.0);
        below = step;
        return Walk::On;
    };
    Walk walk = stepUpTo(at.T + kBesideBoundary, at.P);
    const long fineSteps = std::lround(kFirstHomogenizationFineStep / kStretchResolution);
    for (long i = 1; walk == Walk::On && i < fineSteps; ++i)
        walk = stepUpTo(at.T + double(i) * kStretchResolution, below.P);
    for (double Tt = at.T + kFirstHomogenizationFineStep, Pnear = at.P; walk == Walk::On && Tt <= T_hi;
         Tt += kFirstHomogenizationFineStep, Pnear = below.P)
        walk = stepUpTo(Tt, Pnear);
    return found;
}

}  // namespace

FirstOnBoundary firstHomogenizationAbout(const BoundaryPhase& b, double x, double V, double Vq_ref, double T, double P,
                                         double T_lo, double T_hi, double resolution)
{
    const auto pressureAt = [&](double Tt, double Pnear) { return boundaryPressure(b, x, Tt, Pnear); };
    const auto fill = [&](double Tt, double Pb) { return fillAt(b, x, V, Vq_ref, Tt, Pb); };
    const auto pointAt = [&](const BoundaryStep& s) {
        return BoundaryPoint{s.T, s.P, CoexistingPhases(b.sel, s.T, s.P)[b.index].V};
    };
    FirstOnBoundary result;
    // The inclusion meets its boundary at T, its fill passing 1 there: it holds two phases right below
    // T where the fill rises through 1, right above T where it falls through 1, and either stretch can
    // end within hundredths of a kelvin of T. Its state right below T is taken kBesideBoundary below
    // it, else (where that cannot be judged) a heating stage's probe below it (twoPhasesBelow).
    const auto twoPhasesBeside = [&](double Tt) -> std::optional<bool> {
        const std::optional<double> Pb = pressureAt(Tt, P);
        const std::optional<double> f = Pb ? fill(Tt, *Pb) : std::nullopt;
        if (!f) return std::nullopt;
        return *f < 1.0;
    };
    std::optional<bool> twoBelow = twoPhasesBeside(T - kBesideBoundary);
    if (!twoBelow) twoBelow = twoPhasesBelow(b, x, V, Vq_ref, T, P);
    const BoundaryStep at{T, P};
    const bool lastsFromT = !twoPhasesWithin(at, pressureAt, fill);
    const std::optional<BoundaryStep> down =
        firstOneFluidDown(T, P, T_lo, kFirstHomogenizationFineStep, resolution, pressureAt, fill);
    if (down && down->T < T) {
        result.found = pointAt(*down);
        return result;
    }
    // The walk gives none where T is a touch: two phases at its first judged step below T, and two
    // phases back within kLastingStretch above it; else where it could not close on a homogenization
    // below T.
    if (!down &&
        !((twoBelow.value_or(false) || twoPhasesAtFirstStepDown(at, T_lo, pressureAt, fill)) && !lastsFromT)) {
        result.undecided = true;
        return result;
    }
    if (twoBelow.value_or(false) && lastsFromT) {
        result.found = pointAt(at);
        return result;
    }
    if (twoBelow.has_value() && !*twoBelow) {
        const PassageBelow below = passageBelowOneFluid(at, T_lo, resolution, pressureAt, fill);
        if (below.passage) {
            result.found = pointAt(*below.passage);
            return result;
        }
        result.oneFluidBelow = below.oneFluidThroughout;
    }
    if (const std::optional<BoundaryStep> up = firstPassageUp(at, twoBelow, T_hi, resolution, pressureAt, fill))
        result.found = pointAt(*up);
    return result;
}

std::optional<double> leastFillBelow(const BoundaryPhase& b, double x, double V, double Vq_ref, double T_lo,
                                     double T_hi, double P)
{
    const auto pressureAt = [&](double T, double Pnear) { return boundaryPressure(b, x, T, Pnear); };
    const auto fill = [&](double T, double Pb) { return fillAt(b, x, V, Vq_ref, T, Pb); };
    std::vector<FilledStep> steps;  // from T_hi down
    BoundaryStep above{T_hi, P};
    for (double T = T_hi; T >= T_lo; T -= kLeastFillStep) {
        const std::optional<double> Pb = pressureAt(T, above.P);
        if (!Pb) break;
        above = BoundaryStep{T, *Pb};
        const std::optional<double> f = fill(T, *Pb);
        if (!f) continue;
        steps.push_back({above, *f});
        // The step of one fluid below the stretch of two phases ends it.
        if (*f > 1.0 && std::any_of(steps.begin(), steps.end(), [](const FilledStep& s) { return s.fill <= 1.0; }))
            break;
    }
    if (steps.empty()) return std::nullopt;
    const auto least = std::min_element(steps.begin(), steps.end(),
                                        [](const FilledStep& p, const FilledStep& q) { return p.fill < q.fill; });
    const std::size_t i = std::size_t(least - steps.begin());
    const BoundaryStep& lo = steps[std::min(i + 1, steps.size() - 1)].at;
    const BoundaryStep& hi = steps[i == 0 ? 0 : i - 1].at;
    const std::optional<FilledStep> closed =
        lo.T < hi.T ? extremeFill(lo, hi, pressureAt, fill, -1.0) : std::nullopt;
    return closed ? std::min(closed->fill, least->fill) : least->fill;
}

// ---- The bulk on its boundary at Th in a quartz host ----

std::optional<BoundaryPoint> firstHomogenizationInHost(int mode, double x, double V, double Vq_ref,
                                                       const HomogenizationPoint& p, double T_lo, int digits)
{
    const double Th = p[HomogenizationSlot::Temperature];
    return firstHomogenizationDownTo(boundaryPhaseOf(mode), x, V, Vq_ref, Th, p[HomogenizationSlot::Pressure], T_lo,
                                     ThTm_ShownTemperatureResolution(Th, digits));
}

HomogenizationPoint firstObservedHomogenization(int mode, double x, double V, double Vq_ref, double T_lo, int digits)
{
    const HomogenizationPoint p = FoundHomogenizationOrZeros(observedHomogenization(mode, Vq_ref, digits).of(x, V));
    if (mode == ThTmMode::Liquidus || !(p[HomogenizationSlot::Temperature] > 0.0)) return p;
    // Without a host only a dew point on a folding dew-point curve can follow an earlier one.
    if (!(Vq_ref > 0.0) &&
        !(mode == ThTmMode::Dew && isochore_detail::dewPointsMayFold(x, x, p[HomogenizationSlot::Temperature])))
        return p;
    // The first on heating is judged as the bulk's homogenization is; none where the walk could not
    // close on it. Where the walk finds none below p, that is p as the search found it: the walk gives
    // back its temperature and pressure with the boundary phase's volume there, which differs from the
    // bulk's carried volume by what the search's closing in temperature leaves.
    const std::optional<BoundaryPoint> first = firstHomogenizationInHost(mode, x, V, Vq_ref, p, T_lo, digits);
    if (!first) return HomogenizationPoint{};
    const HomogenizationPoint walked =
        first->T == p[HomogenizationSlot::Temperature] ? p : HomogenizationPoint{first->T, first->P, first->V};
    return isHomogenizationOfBulk(mode, x, V, Vq_ref, walked, digits) ? walked : HomogenizationPoint{};
}

namespace {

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

// Where the bulk (x, V) in the host, meeting its boundary at p, homogenizes first on heating from T_lo
// (firstHomogenizationInHost), in K: p's temperature where that is the first, 0 where the bulk
// homogenized below it but the walk down its boundary did not close on where.
double firstHomogenizationTemperature(int mode, double x, double V, double Vq_ref, const HomogenizationPoint& p,
                                      double T_lo, int digits)
{
    const std::optional<BoundaryPoint> first = firstHomogenizationInHost(mode, x, V, Vq_ref, p, T_lo, digits);
    return first ? first->T : 0.0;
}

// The first homogenization on heating (K) of a bulk on its boundary at Th whose walk down from Th
// closed on none (`walked`, 0): where the search's own point of the bulk, with its walk (`sought`),
// lies above Th, the walk from there passed over Th: the bulk only touched its boundary at Th and
// regains its second phase (firstOneFluidDown), and homogenizes first at `sought`; else `walked`.
double touchedAtTh(double walked, double sought, double Th)
{
    return sought > Th + kThTmHomogenizationTolerance ? sought : walked;
}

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
    std::optional<double> returnsPhi;  // with SecondPhaseReturns, the fraction of the bulk turned back
    void turnedBack(ThTmFold why, double T = 0.0)
    {
        if (fold != ThTmFold::None) return;
        fold = why;
        firstHomogenization = T;
    }
    void secondPhaseReturns(double phi)
    {
        if (fold != ThTmFold::None) return;
        turnedBack(ThTmFold::SecondPhaseReturns);
        returnsPhi = phi;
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
        // A bulk whose phases just below Th cannot be judged is no solution, and says nothing of why.
        const std::optional<bool> twoBelow = twoPhasesBelow(b, t.x, t.V, Vq_ref, Th, P);
        if (!twoBelow) return std::nullopt;
        if (!*twoBelow) {
            // One fluid just below Th and two phases past it (a walk that closes on none: Th itself
            // is no lasting homogenization, firstOneFluidDown): the second phase comes back at Th.
            const double first = mode == ThTmMode::Liquidus && result.fold == ThTmFold::None
                                     ? firstHomogenizationTemperature(mode, t.x, t.V, Vq_ref, t.point, Tm, digits)
                                     : Th;
            if (first > 0.0 && first < Th) result.turnedBack(ThTmFold::HomogenizedBelow, first);
            result.secondPhaseReturns(t.phi);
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

// The bulk search in the host: searchBulk, except where no bulk of the observed phases meets its
// boundary near Th (boundaryBelow); then it is sought only on the halite liquidus, where the bulk of
// the first search (searchBulk's `bracketed`), among the fractions the observed phases make, says
// whether it would need more than 600 MPa.
BulkSearch searchedInHost(int mode, double Th, double Tm, const Observation& o, double Vq_ref, int digits,
                          const Bracket& br)
{
    const bool unmet = br.valid && boundaryBelow(mode, o.xL, o.x2, Th - kThTmHomogenizationTolerance);
    BulkSearch searched = unmet ? BulkSearch{BulkMiss{}} : searchBulk(mode, Th, Tm, o, Vq_ref, 0, digits);
    if (unmet && mode == ThTmMode::Liquidus && reachesObservedFractions(br.a, br.b))
        searched = searchWith({mode, Vq_ref, kReferenceVolumeDewAttempts, false, digits}, o, br, Th, 0);
    return searched;
}

// The verdict on the bulk s of the search in the host: it homogenizes at Th as a heating stage shows
// it (`accepted`), or, into the liquid or the vapour, its point at Th is not its first homogenization
// on heating, which lies at `firstBelow` (K; 0 where the walk down its boundary did not close on it);
// neither where s homogenizes at Th in no state of it.
struct SearchedVerdict {
    bool accepted = false;
    std::optional<double> firstBelow;
};
SearchedVerdict judgeSearchedInHost(int mode, double Th, double Tm, double Vq_ref, int digits, Settled* s)
{
    if (!(s && homogenizesInStateAt(mode, Th, Vq_ref, digits, *s))) return {};
    if (mode == ThTmMode::Liquidus) return {true, std::nullopt};
    const HomogenizationPoint& point = *s->point;
    const double first = firstHomogenizationTemperature(mode, s->solution[ThTmSlot::Composition],
                                                        s->solution[ThTmSlot::MolarVolume], Vq_ref, point, Tm, digits);
    if (!(first < point[HomogenizationSlot::Temperature])) return {true, std::nullopt};
    return {false, first};
}

// The first homogenization on heating (K) of a bulk f on its boundary at Th, 0 where the walk down
// its boundary did not close on it below Th.
// The boundary breaks off on the way down where it passes the critical point of x or where the two
// parts of the critical curve join at 600 degrees C; the homogenization search of the bulk, with its
// own boundary followed down, reaches a first homogenization beyond such a break.
// A bulk two-phase below Th can meet its boundary at Th only in a touch: at the kink of the host's
// volume at its alpha-beta transition the liquid's volume just reaches the bulk's and falls below
// it again a few tenths of a kelvin higher, and the inclusion holds two phases on to a later
// homogenization, which the homogenization search of the bulk with its boundary followed down
// gives as its first: that one above Th is where it homogenizes first.
double firstOnHeating(int mode, const OnBoundary& f, double Th, double Tm, double Vq_ref, int digits)
{
    const double walked = firstHomogenizationTemperature(mode, f.x, f.V, Vq_ref, f.point, Tm, digits);
    const double sought =
        firstObservedHomogenization(mode, f.x, f.V, Vq_ref, Tm, digits)[HomogenizationSlot::Temperature];
    if (!(walked > 0.0)) return touchedAtTh(walked, sought, Th);
    if (sought > Tm && sought < Th - kThTmHomogenizationTolerance) return std::min(sought, walked);
    return !(walked < Th) && sought > Th + kThTmHomogenizationTolerance ? sought : walked;
}

// The bulk on its boundary at Th within the bracket of the fraction search (bulkOnBoundaryAtTh), and,
// into the vapour where the dew-point curve folds, its first homogenization on heating. There, far
// above the host's transition, the bulk of the search that homogenized first below Th is the one on
// the dense branch at Th, and is not sought again; and the bulk that meets the curve first at Th can
// lie on its low-pressure branch, less dense than the bracket: it is sought there where the bracket
// holds none that does.
struct BoundarySought {
    BoundaryBulk boundary;
    std::optional<double> first;
};
BoundarySought boundaryBulkInHost(int mode, const Observation& o, double Th, double Tm, double Vq_ref, int digits,
                                  const Bracket& br, bool searchedFirstBelow)
{
    const bool folding = mode == ThTmMode::Dew && br.a > 0.0 && isochore_detail::dewPointsMayFold(o.xL, o.x2, Th);
    BoundarySought sought{folding && searchedFirstBelow
                              ? BoundaryBulk{}
                              : bulkOnBoundaryAtTh(mode, o, Th, Tm, Vq_ref, digits, br.a, br.b),
                          std::nullopt};
    if (!folding) return sought;
    BoundaryBulk& boundary = sought.boundary;
    std::optional<double>& first = sought.first;
    if (boundary.bulk) first = firstOnHeating(mode, *boundary.bulk, Th, Tm, Vq_ref, digits);
    if (!first || !homogenizesAt(Th, *first)) {
        BoundaryBulk lessDense = bulkOnBoundaryAtTh(mode, o, Th, Tm, Vq_ref, digits, 0.0, br.a);
        const std::optional<double> lessDenseFirst =
            lessDense.bulk ? std::optional(firstOnHeating(mode, *lessDense.bulk, Th, Tm, Vq_ref, digits))
                           : std::nullopt;
        if (lessDenseFirst && (!first || homogenizesAt(Th, *lessDenseFirst)))
            boundary = std::move(lessDense), first = lessDenseFirst;
    }
    return sought;
}

// The verdict on the bulk found on its boundary at Th: given where its first homogenization on
// heating is the one at Th; into the liquid or the vapour turned back where it homogenized below Th
// and its second phase came back, or where it only touches its boundary at Th and regains its second
// phase on heating past it; by halite dissolution where the homogenization of the bulk
// (HomogenizationOnHeating) lies below Th. The refusal carries the search's bulk, none where that
// homogenized first below Th.
HostSearch onBoundaryVerdict(int mode, double Th, double Tm, double Vq_ref, int digits, const OnBoundary& found,
                             std::optional<double> first, const BulkSearch& searched, bool searchedFirstBelow)
{
    const double P = found.point[HomogenizationSlot::Pressure];
    const AcceptedBulk onBoundary{
        {{found.x, found.V, found.phi, P}, found.point, found.point, true, true, std::nullopt}};
    const double x = found.x, V = found.V;
    if (mode != ThTmMode::Liquidus) {
        if (!first) first = firstOnHeating(mode, found, Th, Tm, Vq_ref, digits);
        if (homogenizesAt(Th, *first)) return {onBoundary};
        const BulkSearch turnedBack = searchedFirstBelow ? BulkSearch{BulkMiss{}} : searched;
        if (*first > Th) return HostSearch{turnedBack, ThTmFold::SecondPhaseReturns, 0.0, found.phi};
        return HostSearch{turnedBack, ThTmFold::HomogenizedBelow, *first};
    }
    const HomogenizationConditions h = HomogenizationOnHeating(x, V, Volume_Limits(x), Vq_ref, digits);
    if (h.outcome == HomogenizationOutcome::Homogenizes && homogenizesAt(Th, h.point)) return {onBoundary};
    const double T = h.point[HomogenizationSlot::Temperature];
    const bool below = h.outcome == HomogenizationOutcome::Homogenizes && T > 0.0 && T < Th;
    return HostSearch{searched, ThTmFold::HomogenizedBelow, below ? T : 0.0};
}

}  // namespace

HostSearch searchBulkInHost(int mode, double Th, double Tm, const Observation& o, double Vq_ref, int digits)
{
    // Without a host a bulk can have homogenized below Th only on a folding dew-point curve, and is
    // then held to its first homogenization as in a host.
    if (!(Vq_ref > 0.0) && !(mode == ThTmMode::Dew && isochore_detail::dewPointsMayFold(o.xL, o.x2, Th)))
        return {searchBulk(mode, Th, Tm, o, Vq_ref, 0, digits)};
    const Bracket br = bracketOf(mode, o, Th, Tm);
    BulkSearch searched = Vq_ref > 0.0 ? searchedInHost(mode, Th, Tm, o, Vq_ref, digits, br)
                                       : searchBulk(mode, Th, Tm, o, Vq_ref, 0, digits);
    Settled* s = bulkToJudge(searched);
    if (!br.valid) return {searched};
    // Into the liquid or the vapour the search's point need not be the first homogenization on
    // heating: a bulk that turned one fluid below it is no solution, and the bulk is sought on its
    // boundary at Th; where none is found there, the refusal says where that bulk homogenized first.
    const SearchedVerdict verdict = judgeSearchedInHost(mode, Th, Tm, Vq_ref, digits, s);
    if (verdict.accepted) return {searched};
    const std::optional<double>& searchedFirst = verdict.firstBelow;
    // A heating stage shows the first homogenization on heating: the bulk is given where that is the
    // one at Th (onBoundaryVerdict).
    BoundarySought sought = boundaryBulkInHost(mode, o, Th, Tm, Vq_ref, digits, br, searchedFirst.has_value());
    const std::optional<OnBoundary>& found = sought.boundary.bulk;
    if (!found && !searchedFirst)
        return {searched, sought.boundary.fold, sought.boundary.firstHomogenization, sought.boundary.returnsPhi};
    HostSearch judged = found ? onBoundaryVerdict(mode, Th, Tm, Vq_ref, digits, *found, sought.first, searched,
                                                  searchedFirst.has_value())
                              : HostSearch{BulkMiss{}, ThTmFold::HomogenizedBelow, *searchedFirst};
    if (searchedFirst && judged.fold == ThTmFold::HomogenizedBelow && !bulkToJudge(judged.bulk))
        judged.searchedPhi = s->solution[ThTmSlot::LiquidFraction];
    return judged;
}

}  // namespace isochore_detail
