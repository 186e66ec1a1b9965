// Bubble points and dew points on the liquid-vapour surface of H2O-NaCl, Driesner and Heinrich
// (2007), Geochim. Cosmochim. Acta 71, 4880-4901.
#include "procedures/liquid_vapour/liquid_vapour_points.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/numerics/closed_root.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/root_search.h"

namespace {

// The saturation searches of water run between these fractions of the auxiliary saturation value:
// narrow enough that the fugacity difference changes sign once, wide enough for the small offset
// between the equation of state and the auxiliary equations.
constexpr double kSaturationBracketLow = 0.99;
constexpr double kSaturationBracketHigh = 1.01;

// The interval slots of Dew_Pressures that each DewRegion fills, in slot order; -1 ends a list.
// Each filled slot brackets one dew pressure, shown as one solution.
constexpr std::array<std::array<int, 3>, 10> kRegionSlots{{
    {-1, -1, -1},  // 0: no region
    {0, 1, -1},    // 1: boiling curve of liquid NaCl to the dew-curve maximum, and on to Pc
    {0, -1, -1},   // 2: boiling curve of liquid NaCl to the dew-curve maximum
    {1, -1, -1},   // 3
    {1, -1, -1},   // 4
    {1, -1, -1},   // 5: SLV pressure to Pc
    {1, 2, 3},     // 6: SLV, both ends of the dew-point isopleth, Pc
    {3, -1, -1},   // 7
    {1, 2, -1},    // 8
    {2, -1, -1},   // 9
}};

}  // namespace

double waterBoilingPressure(double T)
{
    return WaterBoilingPoint(T)[SaturationPointSlot::Value];
}

// Where the bracket reaches below the triple point or across the switch to the auxiliary equations
// the fugacity difference has no sign change in it, and the search ends on a bracket end that is no
// saturation temperature: the auxiliary one stands for it.
double waterBoilingTemperature(double P)
{
    const double Ts = SaturationT(SaturationInput::Pressure, P)[0];
    const double lo = kSaturationBracketLow * Ts, hi = kSaturationBracketHigh * Ts;
    const double T = Equal_Fugacity_Th(P, lo, hi, 0)[SaturationPointSlot::Value];
    if (!(T > 0.0) || T == lo || T == hi) return Ts;
    return T;
}

namespace {

// The critical-curve searches of the model stop within about 1e-3 K of the root, more than the
// digits of a printed temperature: a critical point shown as a limit is closed in on to the last
// bit of the temperature from there, within a bracket a few times that width.
constexpr double kCriticalSearchReach = 0.01;  // K

template <class Residual>
double closedCriticalTemperature(Residual residual, double Tc)
{
    if (!(Tc > 0.0)) return Tc;
    const double lo = std::max(kHaarCriticalTemperature, Tc - kCriticalSearchReach);
    const double hi = std::min(kCriticalCurveEndTemperature, Tc + kCriticalSearchReach);
    const RootSearchResult r = Root_Brent(residual, lo, hi, kBrentFinest, SignChange::Required);
    return r.found ? r.root : Tc;
}

}  // namespace

double criticalTemperatureOf(double x)
{
    if (x > kCriticalCurveEndComposition) return kCriticalCurveEndTemperature;
    const double Tc = CriticalTemperatureOfComposition(x);
    // Between the end composition of the curve and 0.3325705 the search finds no temperature.
    if (!(Tc > 0.0) && x > Critical_Composition(kCriticalCurveEndTemperature)) return kCriticalCurveEndTemperature;
    return closedCriticalTemperature([x](double T) { return Critical_Composition(T) - x; }, Tc);
}

double criticalTemperatureAtPressure(double P)
{
    const double Tc = Critical_Temperature(CriticalCurveInput::Pressure, P)[0];
    return closedCriticalTemperature([P](double T) { return Critical_Pressure(T) - P; }, Tc);
}

CriticalPoint criticalPointAtTemperature(double T)
{
    if (!(kHaarCriticalTemperature <= T && T <= kCriticalCurveEndTemperature)) return {};
    return {T, Critical_Pressure(T), Critical_Composition(T)};
}

CriticalPoint criticalPointAtPressure(double P)
{
    if (!(P > kHaarCriticalPressure)) return {};
    const double T = criticalTemperatureAtPressure(P);
    if (!(T > 0.0)) return {};
    return {T, P, Critical_Composition(T)};
}

BubbleSolution liquidCompositionAt(double T, double P)
{
    const Interval bounds = liquidLimbBounds(T);
    if (!(bounds.lo <= P && P <= bounds.hi)) return {};
    const double x = LV_LiquidBrancheX(T, P);
    return {true, exceedsPureNaCl(x) ? 0.0 : x, T <= kHaarCriticalTemperature && P == bounds.hi && !(x > 0.0)};
}

// Pure liquid NaCl boils on its own boiling curve, from its triple point to the end temperature of
// the model, where the liquid limb ends in x = 1.
bool isPureNaCl(double x)
{
    return x >= 1.0 && !exceedsPureNaCl(x);
}

Interval bubbleTemperatureRange(double x)
{
    if (exceedsPureNaCl(x)) return {};
    if (isPureNaCl(x)) return {kNaClTriplePoint, kCriticalCurveEndTemperature};
    // A liquid between the peritectic composition and the SLV liquid that the curve itself gives at
    // the peritectic temperature (0.0989956 to 0.09899560791) has no SLV temperature above that
    // temperature, where the search looks: it is saturated with halite at the peritectic point.
    double slv = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
    if (!(slv > 0.0) && x < SLV_Comp(FluidPhase::Liquid, kSlvLowestTemperature)) slv = kSlvLowestTemperature;
    return {slv, criticalTemperatureOf(x)};
}

namespace {

// The bubble pressures (MPa) of x at the end temperature of the model, in the order of pressure:
// one on each piece of the liquid limb between its turns that x lies on.
std::vector<double> bubblePressuresAtModelEnd(double x)
{
    static const std::vector<VapourLimbPoint> turns = liquidLimbTurns(kCriticalCurveEndTemperature);
    std::vector<double> pressures;
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
        const VapourLimbPoint& a = turns[i];
        const VapourLimbPoint& b = turns[i + 1];
        if (!(std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x))) continue;
        const double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, kCriticalCurveEndTemperature,
                                          a.P, b.P, 1)[0];
        if (P > 0.0) pressures.push_back(P);
    }
    return pressures;
}

}  // namespace

Interval bubblePressureGap(double x)
{
    if (!(x > kCriticalCurveEndComposition) || exceedsPureNaCl(x) || isPureNaCl(x)) return {};
    const std::vector<double> P = bubblePressuresAtModelEnd(x);
    if (P.size() < 3) return {};
    return {P[0], P[1]};
}

Interval bubblePressureRange(double x)
{
    if (exceedsPureNaCl(x)) return {};
    if (isPureNaCl(x))
        return {PressureT_pureNaCl(NaClCurve::Boiling, kNaClTriplePoint),
                PressureT_pureNaCl(NaClCurve::Boiling, kCriticalCurveEndTemperature)};
    const Interval T = bubbleTemperatureRange(x);
    Interval range{SLV_Pressure(T.lo), Critical_Pressure(T.hi)};
    // Beyond the end of the critical curve the curve ends at the model's end temperature.
    if (x > kCriticalCurveEndComposition) {
        const std::vector<double> atEnd = bubblePressuresAtModelEnd(x);
        if (!atEnd.empty()) range.hi = atEnd.back();
    }
    // A liquid poorer than the SLV liquid at the peritectic point is not saturated with halite at
    // the lowest temperature of its range: its bubble point there lies above the SLV pressure, the
    // root of the limb to its last bits.
    if (x < kSlvLowestLiquidComposition) {
        const double P = LV_ClosedBubblePressure(x, T.lo, bubblePressure(T.lo, x).value);
        if (P > 0.0) range.lo = P;
    }
    return range;
}

// At the ends of its range the bubble point of a liquid is the SLV point of the salt-saturated liquid
// and the critical point. There the search may find no change of sign in its bracket, since the
// end temperature is itself the result of a search.
BubbleSolution bubblePressure(double T, double x)
{
    const Interval range = bubbleTemperatureRange(x);
    if (!(range.lo <= T && T <= range.hi)) return {};
    if (isPureNaCl(x)) return {true, PressureT_pureNaCl(NaClCurve::Boiling, T)};
    const Interval bounds = liquidLimbBounds(T);
    double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, bounds.lo, bounds.hi, 1)[0];
    if (!(P > 0.0) && T == range.lo && x > kSlvLowestLiquidComposition) P = bounds.lo;
    if (!(P > 0.0) && T == range.hi) P = bounds.hi;
    return {true, P};
}

BubbleSolution bubbleTemperature(double P, double x)
{
    const Interval range = bubblePressureRange(x);
    if (!(range.lo <= P && P <= range.hi)) return {};
    if (isPureNaCl(x)) return {true, TemperatureP_pureNaCl(NaClCurve::Boiling, P)};
    const Interval gap = bubblePressureGap(x);
    if (gap.lo < P && P < gap.hi) return {};
    const Interval bounds = bubbleTemperatureRange(x);
    double T = LV_LiquidBranche(LvBrancheMode::TemperatureAtPressure, x, P, bounds.lo, bounds.hi, 1)[0];
    if (!(T > 0.0) && P == range.lo) T = bounds.lo;
    if (!(T > 0.0) && (P == range.hi || P == gap.lo || P == gap.hi)) T = bounds.hi;
    return {true, T};
}

double closedBubbleTemperature(double P, double x, double T)
{
    if (isPureNaCl(x)) return T;
    return numerics::closedRoot([P](double t) { return LV_LiquidBrancheX(t, P); }, x, T, bubbleTemperatureRange(x),
                                kBrentCoarse);
}

DewSolutions closedDewPoints(double T, double x, DewSolutions dew)
{
    const Interval bounds = liquidLimbBounds(T);
    for (double& P : dew.pressures)
        P = numerics::closedRoot([T](double p) { return LV_VapourBrancheX(T, p); }, x, P, bounds, kBrentCoarse);
    return dew;
}

BubbleSolution takenBubblePressure(double T, double x, const StandsFor& standsFor)
{
    const BubbleSolution solution = bubblePressure(T, x);
    if (solution.found()) return solution;
    for (const VapourLimbPoint& end : liquidLimbEnds(T))
        if (end.P > 0.0 && standsFor(x, end.x)) return {.inRange = true, .value = end.P, .limbEnd = true};
    return solution;
}

bool DewSolutions::secondNotConverged() const
{
    return (region == 1 || region == 8) && !(pressures[1] > 0.0);
}

bool DewSolutions::found() const
{
    for (double P : pressures)
        if (P > 0.0) return true;
    return false;
}

DewSolutions dewPointAtRangeEnd(double P)
{
    return {DewSolutions::kRangeEnd, {P, 0.0, 0.0}};
}

DewSolutions dewPoints(double T, double x)
{
    return dewPoints(T, dewVapour(x));
}

DewVapour dewVapour(double x)
{
    return {x, SLV_TemperatureX(FluidPhase::Vapour, x), criticalTemperatureOf(x)};
}

DewSolutions dewPoints(double T, const DewVapour& vapour)
{
    const std::array<double, 3>& s = vapour.slv;
    DewSolutions dew;
    dew.region = Dew_Region(T, vapour.x, vapour.Tc, s[0], s[1], s[2]);
    if (dew.region <= DewRegion::NoRegion) return dew;
    const DewPressures bySlot = Dew_Pressures(T, vapour.x, dew.region);
    const std::array<int, 3>& slots = kRegionSlots[static_cast<std::size_t>(dew.region)];
    for (std::size_t row = 0; row < slots.size() && slots[row] >= 0; ++row)
        dew.pressures[row] = bySlot[static_cast<std::size_t>(slots[row])];
    return dew;
}

namespace {

// The vapour limb is sampled on an even grid of s in [0, 1], P = upper - (upper - lower) (1 - s)^2,
// finer towards the upper end, where the limbs meet at the critical point with a square-root slope.
// A turning point lies within a step of the grid node where the composition turns; the
// golden-section search between that node's neighbours closes on it.
constexpr int kLimbSteps = 128;
constexpr numerics::MaximumTolerance kTurnTolerance{1e-13, 0.0};

double limbPressure(const Interval& range, double s)
{
    if (s <= 0.0) return range.lo;
    if (s >= 1.0) return range.hi;
    return range.hi - (range.hi - range.lo) * (1.0 - s) * (1.0 - s);
}

// Above the critical point of water the vapour limb nears the critical composition with a power of
// the distance from the critical pressure below one half: falling past it toward the critical
// pressure, it turns within some 1e-10 of it (374.07 °C: 7.102e-6 at 4e-10 MPa below it, against
// 7.494e-6 at the critical point), far inside the last step of the grid. The last step is sampled
// evenly in the logarithm of that distance, down to a few units of the last bit of the pressure.
constexpr int kEndSteps = 64;
constexpr double kEndNearest = 1e-15;  // of the pressure: a few units of its last bit

// A turn of limbX between the pressure `last` (the last grid node, or a turn beyond it) and the end of
// `range`, where the composition there turns past both the composition at `last` and the end's, added
// to `turns`.
template <class LimbX>
void appendTurnBesideCriticalEnd(std::vector<VapourLimbPoint>& turns, double T, LimbX limbX, const Interval& range,
                                 double last)
{
    const double farthest = range.hi - last, nearest = kEndNearest * range.hi;
    if (!(farthest > nearest)) return;
    const auto pressureAt = [&](double u) { return range.hi - farthest * std::pow(nearest / farthest, u); };
    std::array<double, kEndSteps + 1> x{};
    for (int i = 0; i <= kEndSteps; ++i) x[static_cast<std::size_t>(i)] = limbX(T, pressureAt(i / double(kEndSteps)));
    const double atEnd = limbX(T, range.hi);
    // The lowest or the highest sample, where it lies beyond the node's and the end's composition.
    const auto lowest = std::min_element(x.begin(), x.end());
    const auto highest = std::max_element(x.begin(), x.end());
    const bool minimum = *lowest < std::min(x.front(), atEnd) && *lowest > 0.0;
    const bool maximum = !minimum && *highest > std::max(x.front(), atEnd);
    if (!minimum && !maximum) return;
    const auto best = minimum ? lowest : highest;
    const double sign = minimum ? -1.0 : 1.0;
    const auto f = [&](double u) {
        const double c = limbX(T, pressureAt(u));
        return c > 0.0 ? sign * c : -INFINITY;
    };
    const numerics::RefinedMaximum turn =
        numerics::refineGridMaximum(f, 0.0, 1.0, kEndSteps, {static_cast<int>(best - x.begin()), sign * *best},
                                    kTurnTolerance, numerics::KeptMaximum::Refined);
    const double P = pressureAt(turn.at);
    turns.push_back({P, limbX(T, P)});
}

// The turns of the composition of one limb, given by limbX(T, P), over the pressures of the liquid
// limb at T.
template <class LimbX>
std::vector<VapourLimbPoint> limbTurns(double T, LimbX limbX)
{
    Interval range = liquidLimbBounds(T);
    if (!(range.lo < range.hi)) return {};
    // From the critical point of water on, the limb ends at the critical pressure of the mixture,
    // where it may give no composition (0) by the round-off of its pressure scale: it ends at the
    // last pressure below that where it has one.
    const bool critical = T >= kHaarCriticalTemperature;
    for (int step = 0; step < 8 && critical && !(limbX(T, range.hi) > 0.0); ++step)
        range.hi = std::nextafter(range.hi, range.lo);
    std::array<double, kLimbSteps + 1> x{};
    for (int i = 0; i <= kLimbSteps; ++i)
        x[static_cast<std::size_t>(i)] = limbX(T, limbPressure(range, i / double(kLimbSteps)));
    std::vector<VapourLimbPoint> turns{{range.lo, x.front()}};
    for (std::size_t i = 1; i < static_cast<std::size_t>(kLimbSteps); ++i) {
        const bool maximum = x[i] > x[i - 1] && x[i] > x[i + 1];
        const bool minimum = x[i] < x[i - 1] && x[i] < x[i + 1];
        if (!maximum && !minimum) continue;
        const double sign = maximum ? 1.0 : -1.0;
        const auto f = [&](double s) { return sign * limbX(T, limbPressure(range, s)); };
        const numerics::RefinedMaximum turn = numerics::refineGridMaximum(
            f, 0.0, 1.0, kLimbSteps, {static_cast<int>(i), sign * x[i]}, kTurnTolerance,
            numerics::KeptMaximum::Refined);
        const double P = limbPressure(range, turn.at);
        turns.push_back({P, limbX(T, P)});
    }
    // Where the golden section from the last interior node has closed on a turn in the last step, that
    // is the turn beside the end: the search of the end runs on from it, not from the node, and would
    // find it again.
    if (critical)
        appendTurnBesideCriticalEnd(turns, T, limbX, range,
                                    std::max(limbPressure(range, 1.0 - 1.0 / kLimbSteps), turns.back().P));
    turns.push_back({range.hi, x.back()});
    return turns;
}

}  // namespace

std::vector<VapourLimbPoint> vapourLimbTurns(double T)
{
    return limbTurns(T, [](double T, double P) { return LV_VapourBrancheX(T, P); });
}

std::vector<VapourLimbPoint> liquidLimbTurns(double T)
{
    return limbTurns(T, [](double T, double P) { return LV_LiquidBrancheX(T, P); });
}

std::array<VapourLimbPoint, 2> liquidLimbEnds(double T)
{
    std::array<VapourLimbPoint, 2> ends{};
    // The SLV curve of the model starts at the triple point of water, where the limb does.
    if (kWaterTriplePoint <= T && T <= kNaClTriplePoint) ends[0] = {SLV_Pressure(T), SLV_Comp(FluidPhase::Liquid, T)};
    const CriticalPoint critical = criticalPointAtTemperature(T);
    if (critical.P > 0.0) ends[1] = {critical.P, critical.x};
    return ends;
}

DewSolutions dewPointsOnLimb(double T, double x, const StandsFor& standsFor, const PrintedPressure& printed)
{
    return dewPointsOnLimb(T, x, dewPoints(T, x), vapourLimbTurns(T), standsFor, printed);
}

DewSolutions dewPointsOnLimb(double T, double x, DewSolutions dew, const std::vector<VapourLimbPoint>& turns,
                             const StandsFor& standsFor, const PrintedPressure& printed)
{
    // A region's dew pressure a little beyond an end of the limb (its interval ends on a boiling
    // pressure of water of another search) counts as one of the piece at that end.
    const auto listedWithin = [&](double lower, double upper) {
        if (lower == turns.front().P) lower = -INFINITY;
        if (upper == turns.back().P) upper = INFINITY;
        return std::any_of(dew.pressures.begin(), dew.pressures.end(),
                           [&](double P) { return P > 0.0 && lower <= P && P <= upper; });
    };
    std::vector<double> added;
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
        const VapourLimbPoint& a = turns[i];
        const VapourLimbPoint& b = turns[i + 1];
        if (listedWithin(a.P, b.P)) continue;
        if (std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x)) {
            const double P = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, T, a.P, b.P, 1)[0];
            if (P > 0.0) added.push_back(P);
        }
    }
    // The vapour at the printed pressure of an end of the limb (its SLV pressure, say), which may
    // lie a rounding step beyond the end.
    const auto standsForEnd = [&](const VapourLimbPoint& end) {
        if (!printed) return false;
        const double P = printed(end.P);
        if (!(P > 0.0) || P == end.P) return false;
        const double xp = LV_VapourBrancheX(T, P);
        if (!(xp > 0.0)) return false;  // beyond the critical pressure the limb has no vapour
        return standsFor(x, xp) || (std::min(xp, end.x) <= x && x <= std::max(xp, end.x));
    };
    // A composition just beyond the richest or poorest vapour of a turn: the dew point of the
    // turn's own vapour, as shown, where no piece next to it holds one.
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const VapourLimbPoint& t = turns[i];
        const double lower = i > 0 ? turns[i - 1].P : t.P;
        const double upper = i + 1 < turns.size() ? turns[i + 1].P : t.P;
        const bool holdsNone =
            std::none_of(added.begin(), added.end(), [&](double P) { return lower <= P && P <= upper; });
        const bool end = i == 0 || i + 1 == turns.size();
        if (holdsNone && !listedWithin(lower, upper) && (standsFor(x, t.x) || (end && standsForEnd(t))))
            added.push_back(t.P);
    }
    if (added.empty()) return dew;
    for (double P : dew.pressures)
        if (P > 0.0) added.push_back(P);
    std::sort(added.begin(), added.end());
    added.erase(std::unique(added.begin(), added.end()), added.end());
    dew.pressures = {};
    for (std::size_t row = 0; row < dew.pressures.size() && row < added.size(); ++row) dew.pressures[row] = added[row];
    return dew;
}

CoexistingPhases coexistingPhases(double T, double P, double x, int givenPhase)
{
    const bool liquidGiven = givenPhase == FluidPhase::Liquid;
    const double other = liquidGiven ? LV_VapourBrancheX(T, P) : LV_LiquidBrancheX(T, P);
    const double xL = liquidGiven ? x : other;
    const double xV = liquidGiven ? other : x;
    CoexistingPhases phases;
    phases.liquid = PhaseProperties(T, P, xL, FluidPhase::Liquid, Eq17Test::PressureTest, LiquidCorrections::On);
    phases.vapour = PhaseProperties(T, P, xV, FluidPhase::Vapour, Eq17Test::PressureTest);
    phases.otherComposition = other >= 0.0;
    phases.otherExists = other != 0.0 && !exceedsPureNaCl(other);
    if (!phases.otherComposition) {
        // Without a mass fraction the specific values are turned into molar ones with the molar
        // mass of water.
        PhasePropertyRow& row = liquidGiven ? phases.vapour : phases.liquid;
        row.Hm = row.hs * MolarMassH2O / 1000.0;
        row.Cpm = row.cps * MolarMassH2O / 1000.0;
    }
    return phases;
}
