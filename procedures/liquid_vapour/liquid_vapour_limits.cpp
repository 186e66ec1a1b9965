// Valid input ranges of the liquid-vapour window: where the liquid limb, the dew points and the
// bubble points of H2O-NaCl exist after Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71,
// 4880-4901.
#include "procedures/liquid_vapour/liquid_vapour_limits.h"

#include "model/numerics/bracket_search.h"
#include "model/numerics/grid_maximum.h"
#include "procedures/edge_search.h"
#include "procedures/liquid_vapour/liquid_vapour_points.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

VapourCompositionRange compositionRange(double T, const std::vector<VapourLimbPoint>& turns);

// Above about 1290 °C the vapour limb falls toward no NaCl at the critical pressure, and over its
// last bits the vapour at each pressure turns with the round-off of the pressure's reduced distance
// from the critical one; the limb's last vapour is the poorest that any pressure there gives. The
// vapour at the least reduced distance, a bound at or below it that no pressure need reach
// (1459.953 °C: 2.8e-281 against 3.7e-250), is taken as the poorest vapour of the limb at T, whose
// dew point lies within the last bits of the critical pressure: at the limb's last pressure with a
// vapour. Below the smallest normal number (from about 1460 °C), whose neighbours of 8 printed digits
// read back as one number, it is that number. 0 where the limb's last piece does not fall toward the
// critical pressure, or at the triple point of NaCl and below.
double poorestBesideCriticalPressure(double T, const std::vector<VapourLimbPoint>& turns)
{
    if (!(T > kNaClTriplePoint) || turns.size() < 2) return 0.0;
    const VapourLimbPoint& end = turns.back();
    const VapourLimbPoint& before = turns[turns.size() - 2];
    if (!(end.x > 0.0 && before.x > end.x)) return 0.0;
    const double log10x = LV_VapourBrancheLog10XBesideCritical(T);
    if (!(log10x < std::log10(end.x))) return 0.0;
    return std::max(std::pow(10.0, log10x), std::numeric_limits<double>::min());
}

// The dew point of a vapour at least as poor as the last vapour of the limb's last piece and at least
// as rich as the poorest beside the critical pressure, listed at the limb's last pressure with a
// vapour; none otherwise.
DewSolutions dewPointBesideCriticalPressure(double T, double x, const std::vector<VapourLimbPoint>& turns)
{
    const double poorest = poorestBesideCriticalPressure(T, turns);
    if (!(poorest > 0.0 && poorest <= x && x <= turns[turns.size() - 2].x)) return {};
    return dewPointAtRangeEnd(turns.back().P);
}

// The dew points listed for the vapour at T, from its region's dew points there.
DewSolutions dewPointsListedFrom(double T, const DewVapour& vapour, const DewSolutions& regionDew,
                                 const StandsFor& standsFor, const PrintedPressure& printed)
{
    const double x = vapour.x;
    const std::vector<VapourLimbPoint> turns = vapourLimbTurns(T);
    DewSolutions dew = dewPointsOnLimb(T, x, regionDew, turns, standsFor, printed);
    if (dew.found()) return dew;
    if (T > kNaClTriplePoint) return dewPointBesideCriticalPressure(T, x, turns);
    const VapourCompositionRange range = compositionRange(T, turns);
    const bool lower = standsFor(x, range.lower.x);
    const bool upper = !lower && standsFor(x, range.upper.x);
    const double end = lower ? range.lower.x : upper ? range.upper.x : NAN;
    if (end == range.lower.x) dew = dewPointAtRangeEnd(range.lower.P);
    if (end == range.upper.x) dew = dewPointAtRangeEnd(range.upper.P);
    return dew;
}

// The check of a vapour: a dew point of its region is listed as it is, the limb's turns are sought
// only where the region has none.
bool vapourHoldsDewPoint(double T, const DewVapour& vapour, const StandsFor& standsFor,
                         const PrintedPressure& printed)
{
    const DewSolutions regionDew = dewPoints(T, vapour);
    return regionDew.found() || dewPointsListedFrom(T, vapour, regionDew, standsFor, printed).found();
}

}  // namespace

DewSolutions listedDewPoints(double T, double x, const StandsFor& standsFor, const PrintedPressure& printed)
{
    const DewVapour vapour = dewVapour(x);
    return dewPointsListedFrom(T, vapour, dewPoints(T, vapour), standsFor, printed);
}

bool holdsDewPoint(double T, double x, const StandsFor& standsFor, const PrintedPressure& printed)
{
    return vapourHoldsDewPoint(T, dewVapour(x), standsFor, printed);
}

DewSolutions shownDewPoints(double T, double x, const StandsFor& standsFor, const PrintedPressure& printed)
{
    return closedDewPoints(T, x, listedDewPoints(T, x, standsFor, printed));
}

BubbleSolution shownBubblePressure(double T, double x, const StandsFor& standsFor)
{
    BubbleSolution solution = takenBubblePressure(T, x, standsFor);
    if (!solution.limbEnd) solution.value = LV_ClosedBubblePressure(x, T, solution.value);
    return solution;
}

BubbleSolution shownBubbleTemperature(double P, double x, const StandsFor& standsFor)
{
    BubbleSolution solution = listedBubbleTemperature(P, x, standsFor);
    if (!solution.limbEnd) solution.value = closedBubbleTemperature(P, x, solution.value);
    return solution;
}

bool limbTakes(double T, double P, const StandsFor& standsFor)
{
    const Interval bounds = liquidLimbBounds(T);
    return (bounds.lo <= P && P <= bounds.hi) || standsFor(P, bounds.lo) || standsFor(P, bounds.hi);
}

BubbleSolution listedLiquidComposition(double T, double P, const StandsFor& standsFor)
{
    if (!withinModelTemperatures(T)) return {};
    const auto solve = [T](double p) { return liquidCompositionAt(T, p); };
    return solvedAtPrintedEnd(solve, P, liquidLimbBounds(T), standsFor);
}

namespace {

// Pressures tried over the liquid limb at a temperature, spread evenly in the logarithm of the
// pressure: the stretches where the limb's liquid is richer than pure NaCl are found between them,
// or, narrower than their spacing, at a maximum of the liquid's composition between three of them.
constexpr int kGapSamples = 200;
// Temperatures tried along an isobar from the triple point of NaCl to the end temperature of the
// model, a kelvin apart, in the same way.
constexpr int kTemperatureGapSamples = 1200;
// A maximum of the composition is closed in on in the logarithm of the pressure or the temperature
// to this width.
constexpr double kMaximumResolution = 1e-12;

// Where the highest liquid composition `richness` lies between `lo` and `hi` (above 0), by the
// golden-section search of the largest value in the logarithm, over [lo, hi] as one grid step.
template <class Richness>
double richestBetween(Richness richness, double lo, double hi)
{
    const auto inLogarithm = [&](double u) { return richness(std::exp(u)); };
    const numerics::RefinedMaximum richest =
        numerics::refineGridMaximum(inLogarithm, std::log(lo), std::log(hi), 1, numerics::GridMaximum{},
                                    {kMaximumResolution, 0.0}, numerics::KeptMaximum::Refined);
    return std::exp(richest.at);
}

// A stretch of the liquid limb without a listed liquid, between values tried: the last one below it
// with a liquid, the first and the last one inside it, and the first one above it with a liquid,
// none where the stretch runs to the last value tried or to where the limb ends.
struct SampledStretch {
    double below = 0.0;
    double firstOut = 0.0;
    double lastOut = 0.0;
    std::optional<double> above;
};

// The stretches of the rising values `at` where the limb reaches (`within`) but lists no liquid
// (`solves`), the liquid's composition there being `richness`: between values tried, or, narrower
// than their spacing, at a maximum of the composition between three values with a liquid.
template <class Solves, class Within, class Richness>
std::vector<SampledStretch> stretchesWithoutLiquid(const std::vector<double>& at, Solves solves, Within within,
                                                   Richness richness)
{
    std::vector<double> composition(at.size());
    std::vector<bool> held(at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        composition[i] = richness(at[i]);
        held[i] = solves(at[i]);
    }
    const auto heldMaximum = [&](std::size_t i) {
        return i + 1 < at.size() && held[i - 1] && held[i] && held[i + 1] && composition[i] >= composition[i - 1] &&
               composition[i] >= composition[i + 1];
    };
    std::vector<SampledStretch> stretches;
    for (std::size_t i = 1; i < at.size(); ++i) {
        if (heldMaximum(i)) {
            const double richest = richestBetween(richness, at[i - 1], at[i + 1]);
            if (!solves(richest)) stretches.push_back({at[i - 1], richest, richest, at[i + 1]});
            continue;
        }
        // A value beyond the limb after one with a liquid is the end of the limb.
        if (held[i] || !held[i - 1] || !within(at[i])) continue;
        std::size_t j = i;
        while (j < at.size() && !held[j] && within(at[j])) ++j;
        SampledStretch stretch{at[i - 1], at[i], at[j - 1], std::nullopt};
        if (j < at.size() && held[j]) stretch.above = at[j];
        stretches.push_back(stretch);
        i = j;
    }
    return stretches;
}

}  // namespace

std::vector<PressureGap> liquidPressureGaps(double T, const StandsFor& standsFor)
{
    if (!(kNaClTriplePoint < T && T <= kCriticalCurveEndTemperature)) return {};
    const Interval bounds = liquidLimbBounds(T);
    if (!(0.0 < bounds.lo && bounds.lo < bounds.hi)) return {};
    const auto solves = [&](double P) { return listedLiquidComposition(T, P, standsFor).found(); };
    const auto within = [](double) { return true; };
    const auto richness = [T](double P) { return LV_LiquidBrancheX(T, P); };
    std::vector<double> pressures(kGapSamples + 1);
    for (std::size_t i = 0; i < pressures.size(); ++i) {
        const double share = static_cast<double>(i) / kGapSamples;
        pressures[i] = i + 1 < pressures.size() ? bounds.lo * std::pow(bounds.hi / bounds.lo, share) : bounds.hi;
    }
    // A gap from the last pressure with a liquid below it to the first above it, each found between
    // a pressure with one and the nearest without.
    std::vector<PressureGap> gaps;
    for (const SampledStretch& s : stretchesWithoutLiquid(pressures, solves, within, richness)) {
        if (!s.above) break;  // the limb's critical end has a liquid
        gaps.push_back({shownNumberLimit(edgeOf(solves, s.below, s.firstOut), SolvingSide::Below, solves),
                        shownNumberLimit(edgeOf(solves, *s.above, s.lastOut), SolvingSide::Above, solves)});
    }
    return gaps;
}

std::vector<TemperatureGap> liquidTemperatureGaps(double P, const StandsFor& standsFor)
{
    if (!(P > 0.0) || !std::isfinite(P)) return {};
    const auto solves = [&](double T) { return listedLiquidComposition(T, P, standsFor).found(); };
    const auto within = [&](double T) { return limbTakes(T, P, standsFor); };
    const auto richness = [P](double T) { return LV_LiquidBrancheX(T, P); };
    std::vector<double> temperatures(kTemperatureGapSamples + 1);
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        const double share = static_cast<double>(i) / kTemperatureGapSamples;
        temperatures[i] = i + 1 < temperatures.size()
                              ? kNaClTriplePoint + share * (kCriticalCurveEndTemperature - kNaClTriplePoint)
                              : kCriticalCurveEndTemperature;
    }
    std::vector<TemperatureGap> gaps;
    for (const SampledStretch& s : stretchesWithoutLiquid(temperatures, solves, within, richness)) {
        TemperatureGap gap{shownTemperatureLimit(edgeOf(solves, s.below, s.firstOut), SolvingSide::Below, solves), {}};
        if (s.above)
            gap.to = shownTemperatureLimit(edgeOf(solves, *s.above, s.lastOut), SolvingSide::Above, solves);
        gaps.push_back(gap);
    }
    return gaps;
}

namespace {

constexpr double kBoilingNaClHighest = 1773.15;           // K, end of the boiling curve of liquid NaCl

// Dilute vapour: the two ends of the dew-point isopleths meet at 0.000329; the dew-curve maximum is
// tabulated from 1.87e-5 and shown from 0.000187; the SLV vapour has a local minimum and maximum in
// composition, between which three SLV temperatures exist (the SV-temperature window lies between
// the first two).
constexpr double kDewMaximumShownFrom = 0.000187;
constexpr double kLowestIsoplethComposition = 1e-24;

// The tabulated ends of the dew-point isopleths lie within about 0.1 K of the temperatures from
// which the vapour limb holds a dew point of x (about 1 K near 0 degrees C): the end is sought
// between a temperature a kelvin outside the tabulated one and one a kelvin inside it, by whether
// the limb holds a dew point of x there.
constexpr double kTabulatedEndReach = 1.0;  // K

// The check of one vapour at many temperatures in one search of its limits: what does not depend
// on the temperature is found once, and the answer at each temperature is kept, since the edge
// searches and the printed limits ask again at temperatures already asked.
class DewCheck {
public:
    DewCheck(double x, StandsFor standsFor, PrintedPressure printed)
        : vapour_(dewVapour(x)), standsFor_(std::move(standsFor)), printed_(std::move(printed))
    {
    }
    bool operator()(double T) const
    {
        const auto [at, added] = held_.try_emplace(std::bit_cast<std::uint64_t>(T), false);
        if (added) at->second = vapourHoldsDewPoint(T, vapour_, standsFor_, printed_);
        return at->second;
    }

private:
    DewVapour vapour_;
    StandsFor standsFor_;
    PrintedPressure printed_;
    mutable std::unordered_map<std::uint64_t, bool> held_;
};

// The temperature next to `outside` (no dew point) that still has one, from `inside` (one), to
// the resolution of the printed digits there.
double dewEdge(const DewCheck& held, double inside, double outside)
{
    return edgeOf([&held](double T) { return held(T); }, inside, outside, edgeResolution(inside));
}

// The last temperature with a dew point of x when going from inside the range towards `outside`;
// none where the tabulated end and `outside` do not bracket the change.
std::optional<double> solvedDewEnd(const DewCheck& held, double tabulated, double outside)
{
    const double inside = tabulated + (tabulated - outside);
    outside = std::max(outside, kWaterTriplePoint);
    if (held(outside) || !held(inside)) return std::nullopt;
    return dewEdge(held, inside, outside);
}

// Near 0 degrees C the richest vapour of the limb does not grow with temperature (that at 273.2 K
// is richer than that at 273.65 K): a vapour may have dew points from the triple point of water on,
// lose them and have them again up to a kelvin above the tabulated end of its isopleth. The scan
// steps are finer than the stretch without dew points.
constexpr double kLowScanStep = 0.05;  // K

// Where the dew points of x start at the triple point of water, and the stretch above it without
// any.
struct LowEnd {
    bool fromTriplePoint = false;
    bool hasGap = false;
    double gapFrom = 0.0;
    double gapTo = 0.0;
};

LowEnd startAtTheTriplePointOfWater(const DewCheck& held, double tabulated)
{
    LowEnd low;
    if (!held(kWaterTriplePoint)) return low;
    low.fromTriplePoint = true;
    const double top = std::max(tabulated, kWaterTriplePoint) + kTabulatedEndReach;
    // The scan up from the triple point, one step at a time up to `top`: it goes on from the first
    // temperature without a dew point to the first with one again.
    auto scan = [T = kWaterTriplePoint, top]() mutable -> std::optional<double> {
        T += kLowScanStep;
        if (!(T <= top)) return std::nullopt;
        return T;
    };
    const std::optional<numerics::Crossing> lost =
        numerics::firstCrossing([&held](double T) { return !held(T); }, scan, kWaterTriplePoint);
    if (!lost) return low;
    const std::optional<numerics::Crossing> regained =
        numerics::firstCrossing([&held](double T) { return held(T); }, scan, lost->at);
    if (!regained) return low;
    low.hasGap = true;
    low.gapFrom = dewEdge(held, lost->before, lost->at);
    low.gapTo = dewEdge(held, regained->at, regained->at - kLowScanStep);
    return low;
}

// The searches of the boiling temperature of water, of the critical and the SLV temperatures and
// of the ends of the dew curves stop within about 1e-3 K of the edge of the window's check, or
// where it takes a typed composition that prints as that of the limb, a little beyond (the
// auxiliary boiling curve, whose temperature stands in where the fugacity search fails, lies up to
// 0.05 K from the boiling pressure of the equation of state): the edge is bracketed from there,
// the bracket widened until the check changes across it.
constexpr double kEdgeBracket = 0.01;  // K
constexpr int kEdgeBracketWidenings = 12;

// The reach of the edge of the window's check near a temperature limit (K) that a search or a
// curve gives, the values tried kept within [lowest, highest].
EdgeReach temperatureEdgeReach(double estimate, double lowest, double highest)
{
    return {.first = kEdgeBracket,
            .widenings = kEdgeBracketWidenings,
            .resolution = edgeResolution(estimate),
            .lowest = lowest,
            .highest = highest};
}

// The edge of `holds` near a temperature `estimate`, on whose side `side` the check is taken; where
// no bracket within the reach changes the check, the estimate itself, the temperature of the curve
// that bounds the check there.
template <class Holds>
double temperatureEdge(Holds holds, double estimate, SolvingSide side, double lowest, double highest)
{
    return edgeNear(holds, estimate, side, temperatureEdgeReach(estimate, lowest, highest)).value_or(estimate);
}

// The temperatures at which the isobar P crosses the SLV curve, each the edge of the limb's check
// there (reaches, the check of "T and P" at P), the limb existing below the low crossing and above
// the high one; 0 where there is none.
struct SlvCrossings {
    bool crosses = false;
    double low = 0.0;
    double high = 0.0;
};

template <class Reaches>
SlvCrossings slvCrossings(double P, Reaches reaches)
{
    SlvCrossings crossings;
    if (!(P < kSlvMaximumPressure)) return crossings;
    crossings.crosses = true;
    // The SLV curve ends at the triple point of NaCl, a little above 5e-5 MPa: a pressure that prints
    // as that end crosses it there.
    const auto high = [&](double lowest) {
        const double crossing = SLV_TemperatureP(P, lowest, kNaClTriplePoint);
        const double estimate = crossing > 0.0 || !reaches(kNaClTriplePoint) ? crossing : kNaClTriplePoint;
        return temperatureEdge(reaches, estimate, SolvingSide::Above, kSlvMaximumPressureTemperature,
                               kNaClTriplePoint);
    };
    if (kNaClTriplePointPressure <= P && P < kSlvLowBranchTopPressure) {
        crossings.high = high(kSlvHighBranchLowestTemperature);
    } else {
        // Below the SLV pressure at the peritectic point the isobar crosses the low branch between the
        // triple point of water and the peritectic point.
        double lowest = kSlvLowestTemperature;
        double low = SLV_TemperatureP(P, lowest, kSlvMaximumPressureTemperature);
        if (!(low > 0.0)) {
            lowest = kWaterTriplePoint;
            low = SLV_TemperatureP(P, lowest, kSlvLowestTemperature);
        }
        crossings.low = temperatureEdge(reaches, low, SolvingSide::Below, lowest, kSlvMaximumPressureTemperature);
        crossings.high = high(kSlvMaximumPressureTemperature);
    }
    return crossings;
}

}  // namespace

IsobarTemperatures isobarTemperatures(double P, const StandsFor& standsFor)
{
    const auto reaches = [&](double T) { return limbTakes(T, P, standsFor); };
    const auto limit = [&](double estimate, SolvingSide side, double lowest, double highest) {
        return shownTemperatureLimit(temperatureEdge(reaches, estimate, side, lowest, highest), side, reaches);
    };
    IsobarTemperatures isobar;
    const SlvCrossings slv = slvCrossings(P, reaches);
    isobar.crossesSlvCurve = slv.crosses;
    isobar.slvLow = shownTemperatureLimit(slv.low, SolvingSide::Below, reaches);
    isobar.slvHigh = shownTemperatureLimit(slv.high, SolvingSide::Above, reaches);
    // The liquid limb has no temperature below the triple point of water: where it reaches P there,
    // that is the lowest. Below the triple-point pressure of water and the SLV pressure there the
    // limb reaches P only above the high crossing of the SLV curve. Up to the critical pressure at
    // the end of the critical curve, the boiling curve of water and the critical curve bound the
    // limb from below; above that pressure (as the window prints it) the critical curve lies beyond
    // the end temperature of the model.
    if (reaches(kWaterTriplePoint)) {
        isobar.minimum = shownTemperatureLimit(kWaterTriplePoint, SolvingSide::Above, reaches);
    } else if (P <= kHaarCriticalPressure) {
        const double boiling = waterBoilingTemperature(P);
        isobar.minimum =
            boiling > 0.0 ? limit(boiling, SolvingSide::Above, kWaterTriplePoint, kNaClTriplePoint) : isobar.slvHigh;
    } else if (reaches(kCriticalCurveEndTemperature)) {
        const double critical = criticalTemperatureAtPressure(P);
        isobar.minimum = limit(critical > 0.0 ? critical : kCriticalCurveEndTemperature, SolvingSide::Above,
                          kHaarCriticalTemperature, kCriticalCurveEndTemperature);
    } else {
        isobar.minimum = {kCriticalCurveEndTemperature, kCriticalCurveEndTemperature - kCelsiusZero};
        isobar.minimumBeyondCriticalCurve = true;
    }
    if (P > kNaClTriplePointPressure && P <= PressureT_pureNaCl(NaClCurve::Boiling, kBoilingNaClHighest)) {
        isobar.boilsAsLiquidNaCl = true;
        isobar.maximum = limit(TemperatureP_pureNaCl(NaClCurve::Boiling, P), SolvingSide::Below, kNaClTriplePoint,
                          kCriticalCurveEndTemperature);
    }
    return isobar;
}

bool liquidTakes(double T, double x, const StandsFor& standsFor)
{
    return takenBubblePressure(T, x, standsFor).found();
}

namespace {

// The temperature (K) below the peritectic point at which the SLV liquid is x, where the SLV
// liquid's composition rises from the triple point of water to the peritectic point; 0 where x is
// not an SLV liquid there.
double slvTemperatureBelowPeritectic(double x)
{
    const auto residual = [x](double T) { return SLV_Comp(FluidPhase::Liquid, T) - x; };
    const RootSearchResult r =
        Root_Brent(residual, kWaterTriplePoint, kSlvLowestTemperature, kBrentFinest, SignChange::Required);
    return r.found ? r.root : 0.0;
}

// The stretch below the peritectic point over which x prints as the SLV liquid, each end the edge of
// the check `takes` around `Tslv`, where it holds: bounded by the SLV temperatures of the printed
// compositions a unit of the last digit either side of x, which the check does not take, and by the
// triple point of water. `to` is 0 where the stretch reaches the peritectic point.
struct SlvStretch {
    double from = 0.0;
    double to = 0.0;
};

template <class Takes>
SlvStretch slvStretchBelowPeritectic(Takes takes, double x, double Tslv)
{
    const double shown = nearestShown(x);
    const auto slvOf = [](double composition, double fallback) {
        const double T = slvTemperatureBelowPeritectic(composition);
        return T > 0.0 ? T : fallback;
    };
    SlvStretch stretch;
    const double below = slvOf(nextShown(shown, SolvingSide::Below), kWaterTriplePoint);
    stretch.from = takes(below) ? below : edgeOf(takes, Tslv, below, edgeResolution(Tslv));
    const double above = slvOf(nextShown(shown, SolvingSide::Above), kSlvLowestTemperature);
    if (above < kSlvLowestTemperature && !takes(above)) stretch.to = edgeOf(takes, Tslv, above, edgeResolution(Tslv));
    return stretch;
}

}  // namespace

LiquidTemperatures liquidTemperatures(double x, const StandsFor& standsFor)
{
    const Interval range = bubbleTemperatureRange(x);
    const auto takes = [&](double T) { return liquidTakes(T, x, standsFor); };
    const auto limit = [&](double estimate, SolvingSide side) {
        if (!(estimate > 0.0)) return TemperatureLimit{};
        const double T = takes(estimate)
                             ? temperatureEdge(takes, estimate, side, kWaterTriplePoint, kCriticalCurveEndTemperature)
                             : estimate;
        return shownTemperatureLimit(T, side, takes);
    };
    LiquidTemperatures liquid;
    liquid.maximum = limit(range.hi, SolvingSide::Below);
    const double Tslv = slvTemperatureBelowPeritectic(x);
    if (!(Tslv > 0.0 && takes(Tslv))) {
        liquid.minimum = limit(range.lo, SolvingSide::Above);
        return liquid;
    }
    // x prints as the SLV liquid below the peritectic point: its bubble points there are those of the
    // stretch where it does, its range proper starts at the peritectic point.
    const SlvStretch stretch = slvStretchBelowPeritectic(takes, x, Tslv);
    liquid.minimum = shownTemperatureLimit(stretch.from, SolvingSide::Above, takes);
    if (stretch.to > 0.0) {
        liquid.hasPeritecticGap = true;
        liquid.gapFrom = shownTemperatureLimit(stretch.to, SolvingSide::Below, takes);
        liquid.gapTo = shownTemperatureLimit(kSlvLowestTemperature, SolvingSide::Above, takes);
    }
    return liquid;
}

std::array<IsobarLiquid, 3> liquidIsobarEnds(double P)
{
    const SlvCrossings slv = slvCrossings(P, [P](double T) { return limbTakes(T, P); });
    const CriticalPoint critical = criticalPointAtPressure(P);
    std::array<IsobarLiquid, 3> ends{};
    for (std::size_t i = 0; i < 2; ++i) {
        const double T = i == 0 ? slv.low : slv.high;
        if (T > 0.0) ends[i] = {T, SLV_Comp(FluidPhase::Liquid, T)};
    }
    if (critical.T > 0.0) ends[2] = {critical.T, critical.x};
    return ends;
}

namespace {

// Above about 1290 °C the vapour limb falls toward no NaCl at the critical pressure, down to
// compositions below 1e-300 a little below the top of the limb: vapours of every composition have
// dew points there, above the temperatures of their dew curve. The highest is sought from the top
// of the limb down, in fine steps over its last kelvins, where the poorest vapours reach theirs,
// and coarse ones below, down to the triple point of NaCl. Over the last few 1e-4 K below it the
// limb holds a dew point on and off in stretches of 1e-5 K: the highest is the highest number the
// window prints there (its last digit 1e-4 K) that holds one.
constexpr double kTopFineReach = 2.0;   // K
constexpr double kTopFineStep = 0.01;   // K
constexpr double kTopCoarseStep = 2.0;  // K

// The highest temperature in [below, top] scanned down by `step` at which a dew point is held: the
// first found, 0 where none is.
template <class Holds>
double firstHeldDown(Holds holds, double top, double below, double step)
{
    for (int i = 0;; ++i) {
        const double T = top - i * step;
        if (!(T >= below)) return 0.0;
        if (holds(T)) return T;
    }
}

// The highest printed temperature in [held, top] whose typed-back temperature holds a dew point,
// down to `held`, which holds one.
template <class Holds>
double highestPrintedHeld(Holds holds, double held, double top)
{
    for (double shown = nearestShown(top - kCelsiusZero);; shown = nextShown(shown, SolvingSide::Below)) {
        const double T = decimalKelvin(shown);
        if (T <= held) return held;
        if (T <= top && holds(T)) return T;
    }
}

// The highest temperature above `below` at which a dew point is held, sought above the triple point
// of NaCl; 0 where there is none.
template <class Holds>
double highestDewTemperature(Holds holds, double below)
{
    const double top = vapourLimbTop();
    below = std::max(below, kNaClTriplePoint);
    double T = firstHeldDown(holds, top, std::max(below, top - kTopFineReach), kTopFineStep);
    if (!(T > 0.0)) {
        T = firstHeldDown(holds, top - kTopFineReach, below, kTopCoarseStep);
        if (!(T > 0.0)) return 0.0;
        T = firstHeldDown(holds, std::min(top, T + kTopCoarseStep), T, kTopFineStep);
    }
    return highestPrintedHeld(holds, T, std::min(top, T + kTopFineStep));
}

// Over its first kelvin or so the stretch near the critical pressure holds a dew point on and off,
// in stretches down to less than 1e-4 K, by the round-off of the limb's composition at the critical
// pressure; from its lowest temperature with one up, about half the temperatures hold one. The
// stretch is closed in on by halving to the first step, then sought downward in each step in turn
// until this many in a row hold none, and last over the printed numbers below the lowest that
// holds one until kPrintedMisses in a row hold none.
constexpr std::array<double, 3> kStretchSteps{0.05, 5e-3, 5e-4};  // K
constexpr int kStretchMisses = 8;
constexpr int kPrintedMisses = 20;

// The lowest temperature of the stretch with a dew point of x between `below` (none, above the top
// of the vapour's own dew curve) and `held` (one): the typed-back temperature of the lowest
// printed number that holds one, or the edge found below the printed numbers that hold one.
template <class Holds>
double stretchBottom(Holds holds, double below, double held)
{
    double edge = edgeOf(holds, held, below, kStretchSteps.front());
    for (double step : kStretchSteps) {
        int misses = 0;
        for (double T = edge - step; T > below && misses < kStretchMisses; T -= step) {
            if (!holds(T)) {
                ++misses;
                continue;
            }
            edge = T;
            misses = 0;
        }
    }
    double lowest = edge;
    double shown = nextShown(nearestShown(edge - kCelsiusZero), SolvingSide::Above);
    for (int misses = 0; misses < kPrintedMisses;) {
        shown = nextShown(shown, SolvingSide::Below);
        const double T = decimalKelvin(shown);
        if (T > edge) continue;
        if (!(T > below)) break;
        if (!holds(T)) {
            ++misses;
            continue;
        }
        lowest = T;
        misses = 0;
    }
    return lowest;
}

}  // namespace

double vapourLimbTop()
{
    static const double top = edgeOf(
        [](double T) {
            return Halite_Liquidus_CompLiq(T, PressureT_pureNaCl(NaClCurve::Sublimation, T)) > 0.0;
        },
        kNaClTriplePoint, kCriticalCurveEndTemperature);
    return top;
}

namespace {

// The temperature limits of one vapour of composition x, sought step by step with the window's check
// and with the check of the dew-point isopleth of x itself. The tabulated ends of the isopleths,
// the critical and the SLV temperatures lie near the edges of the window's check, which takes a
// typed composition that prints as that of an end or a turn of the limb a little beyond those of
// the dew curve.
class VapourLimits {
    // The window's check as the searches take it: by reference, so that they share what it has
    // judged.
    struct Holds {
        const DewCheck& check;
        bool operator()(double T) const { return check(T); }
    };

public:
    VapourLimits(double x, const StandsFor& standsFor, const PrintedPressure& printed)
        : x_(x), slv_(SLV_TemperatureX(FluidPhase::Vapour, x)), check_(x, standsFor, printed),
          ownCheck_(x, isSameNumber, {})
    {
    }

    // Beyond the end composition of the critical curve the vapour has dew points from its highest
    // SLV temperature up to near the top of the vapour limb. Pure NaCl and richer are no vapour of
    // the mixture.
    void beyondCriticalCurve(VapourTemperatures& vapour) const
    {
        vapour.beyondCriticalCurve = true;
        if (!(x_ < 1.0)) return;
        vapour.minimum = edge(slv_[2], SolvingSide::Above, kWaterTriplePoint, kCriticalCurveEndTemperature);
        vapour.maximum = limit(highestDewTemperature(holds(), slv_[2]), SolvingSide::Below);
    }

    // The minimum and the stretch without dew points a little above the triple point of water. The
    // dew-point isopleth of x runs from its low-temperature end to its high-temperature end; richer
    // vapours start at the critical or the SLV temperature. Gives the tabulated high-temperature end
    // of the isopleth, 0 for a vapour richer than where the two ends meet.
    double lowEnd(VapourTemperatures& vapour) const
    {
        const double Tc = criticalTemperatureOf(x_);
        double dewMaximum = 0.0;
        double minimum = 0.0;
        LowEnd low;
        if (x_ <= kDewIsoplethEndsMeet) {
            dewMaximum = Dew_maximumT(x_);
            const double dewMinimum = Dew_minimumT(x_);
            if (dewMinimum > Tc)
                minimum = Tc;
            else if (x_ >= kLowestIsoplethComposition)
                minimum = dewMinimum;
            else
                vapour.minimumBelowZeroCelsius = true;
            if (!(dewMinimum > Tc)) low = startAtTheTriplePointOfWater(ownCheck_, dewMinimum);
        } else {
            minimum = slv_[2] > Tc ? Tc : slv_[2];
        }
        if (low.fromTriplePoint) {
            minimum = kWaterTriplePoint;
            vapour.minimumBelowZeroCelsius = false;
        }
        vapour.minimum = low.fromTriplePoint
                             ? limit(minimum, SolvingSide::Above)
                             : edge(minimum, SolvingSide::Above, kWaterTriplePoint, kCriticalCurveEndTemperature);
        // The window's check takes a vapour that prints as the richest vapour of a turn of the limb
        // a little into the stretch where its own dew-point curve has none: the ends of the stretch
        // are the edges of that check.
        if (low.hasGap) {
            vapour.hasLowGap = true;
            vapour.lowGapFrom = edge(low.gapFrom, SolvingSide::Below, kWaterTriplePoint, low.gapTo);
            vapour.lowGapTo = edge(low.gapTo, SolvingSide::Above, low.gapFrom, kCriticalCurveEndTemperature);
        }
        return dewMaximum;
    }

    // The maximum and the stretch without dew points between the top of the vapour's own dew curve
    // and the dew points near the critical pressure. The tabulated maximum of the dew curve, like
    // the ends of the isopleths, lies close to the highest temperature of the dew curve of x: that
    // is sought from it. Between the SLV vapour's local minimum and 0.000187 the dew points reach
    // past the vapour's highest SLV temperature up to that maximum, where it is tabulated and
    // higher. Above it the dew points near the critical pressure, up to the top of the vapour limb,
    // are sought first: where there are any, the highest of them is the maximum.
    void highEnd(VapourTemperatures& vapour, double dewMaximum) const
    {
        const double tabulatedMaximum =
            x_ >= kMaxCurvesMeet ? Dew_MAX(MaxCurveLookup::CompositionToTemperature, x_) : 0.0;
        double top = tabulatedMaximum;
        if (x_ < kSlvVapourLocalMinimum)
            top = dewMaximum;
        else if (x_ < kDewMaximumShownFrom)
            top = std::max(slv_[2], tabulatedMaximum);
        // A vapour whose own dew curve ends below that stretch has no dew point in between. Where the
        // search does not bracket the end of the dew curve, its tabulated end stands.
        const double dewCurveTop = x_ < kSlvVapourLocalMinimum && slv_[0] > dewMaximum
                                       ? slv_[0]
                                       : solvedDewEnd(ownCheck_, top, top + kTabulatedEndReach).value_or(top);
        // From about x 0.3 the dew curve is tabulated to end above the top of the vapour limb, which
        // holds its dew points only up to a little below that top: the last kelvins below it are
        // sought.
        const double maximum = highestDewTemperature(holds(), std::min(top, vapourLimbTop() - kTopFineReach));
        vapour.maximum = limit(maximum > 0.0 ? maximum : dewCurveTop, SolvingSide::Below);
        const double aboveCurve = dewCurveTop + kStretchSteps.front();
        if (!(maximum > aboveCurve && !check_(aboveCurve))) return;
        vapour.hasHighGap = true;
        vapour.highGapFrom = limit(dewCurveTop, SolvingSide::Below);
        // Above the triple point of NaCl the check lists a dew point on the limb where x is at least
        // the poorest vapour of the limb there, which is found at a fraction of its cost: the
        // stretch is sought by that, its printed temperature by the check.
        const auto poorEnough = [x = x_](double t) { return lowestVapourComposition(t) <= x; };
        const double bottom = stretchBottom(poorEnough, std::max(aboveCurve, kNaClTriplePoint), maximum);
        vapour.highGapTo = limit(bottom, SolvingSide::Above);
    }

    // Between the SLV vapour's local minimum and maximum in composition, the stretch between its
    // first two SLV temperatures, where the vapour coexists with halite alone.
    void svWindow(VapourTemperatures& vapour) const
    {
        if (!(kSlvVapourLocalMinimum <= x_ && x_ <= kSlvVapourLocalMaximum)) return;
        vapour.hasSvWindow = true;
        const double middle = 0.5 * (slv_[0] + slv_[1]);
        vapour.svLow = edge(std::nextafter(slv_[0], 0.0), SolvingSide::Below, kWaterTriplePoint, middle);
        vapour.svHigh =
            edge(std::nextafter(slv_[1], INFINITY), SolvingSide::Above, middle, kCriticalCurveEndTemperature);
    }

private:
    Holds holds() const { return {check_}; }
    TemperatureLimit limit(double T, SolvingSide side) const { return shownTemperatureLimit(T, side, holds()); }
    TemperatureLimit edge(double estimate, SolvingSide side, double lowest, double highest) const
    {
        return limit(temperatureEdge(holds(), estimate, side, lowest, highest), side);
    }

    double x_;
    std::array<double, 3> slv_;
    DewCheck check_;     // the window's check
    DewCheck ownCheck_;  // the check of the dew-point isopleth of x itself
};

}  // namespace

VapourTemperatures vapourTemperatures(double x, const StandsFor& standsFor, const PrintedPressure& printed)
{
    VapourTemperatures vapour;
    const VapourLimits limits(x, standsFor, printed);
    if (x > kCriticalCurveEndComposition) {
        limits.beyondCriticalCurve(vapour);
        return vapour;
    }
    const double dewMaximum = limits.lowEnd(vapour);
    limits.highEnd(vapour, dewMaximum);
    limits.svWindow(vapour);
    return vapour;
}

VapourCompositionRange vapourCompositionRange(double T)
{
    if (T > kNaClTriplePoint) return {};
    return compositionRange(T, vapourLimbTurns(T));
}

namespace {

VapourCompositionRange compositionRange(double T, const std::vector<VapourLimbPoint>& turns)
{
    if (T > kNaClTriplePoint) return {};
    const Interval bounds = liquidLimbBounds(T);
    const CompositionEnd slv{SLV_Comp(FluidPhase::Vapour, T), bounds.lo};
    VapourCompositionRange range{{0.0, bounds.hi}, slv, bounds};
    if (T >= kHaarCriticalTemperature) {
        // At the critical point of water the critical vapour holds no NaCl, which the limb gives as no
        // vapour: its end is the last pressure below the critical one with a vapour (the last turn).
        CompositionEnd critical{Critical_Composition(T), bounds.hi};
        if (!(critical.x > 0.0) && !turns.empty()) critical = {turns.back().x, turns.back().P};
        range = {slv, critical, bounds};
    }
    // Near the triple point of NaCl the SLV vapour is richer than the critical one; turns of the
    // limb between its ends may reach beyond either.
    std::vector<CompositionEnd> candidates{range.lower, range.upper};
    for (std::size_t i = 1; i + 1 < turns.size(); ++i) candidates.push_back({turns[i].x, turns[i].P});
    for (const CompositionEnd& c : candidates) {
        if (c.x > range.upper.x) range.upper = c;
        if (c.x < range.lower.x) range.lower = c;
    }
    return range;
}

}  // namespace

double lowestVapourComposition(double T)
{
    // Every piece of the limb between neighbouring turns holds the dew points of the compositions
    // between its ends; the ends of the limb count, where the limb has a composition there.
    const std::vector<VapourLimbPoint> turns = vapourLimbTurns(T);
    double lowest = 0.0;
    for (const VapourLimbPoint& turn : turns)
        if (turn.x > 0.0 && (!(lowest > 0.0) || turn.x < lowest)) lowest = turn.x;
    const double beside = poorestBesideCriticalPressure(T, turns);
    return beside > 0.0 ? std::min(lowest, beside) : lowest;
}

namespace {

// The poorest vapour tried below an end of the vapour's range whose edge lies decades beyond it, and
// the resolution of that edge in the logarithm of the composition, far below a unit of its 8 printed
// digits.
constexpr double kPoorestVapourTried = 1e-300;
constexpr double kLogCompositionResolution = 1e-11;

}  // namespace

VapourCompositions vapourCompositions(double T, const StandsFor& standsFor, const PrintedPressure& printed)
{
    const auto holds = [&](double x) { return x > 0.0 && x < 1.0 && holdsDewPoint(T, x, standsFor, printed); };
    const auto limit = [&](double end, SolvingSide side) -> CompositionLimit {
        if (!(end > 0.0 && end < 1.0)) return {end, end};
        // The check takes a typed composition up to a few units of its last printed digit beyond an
        // end of the limb's range at T, and up to some per cent near the critical point.
        std::optional<double> edge = holds(end) ? edgeNear(holds, end, side, kLimitEdgeReach) : std::nullopt;
        // At the critical point of water the limb's vapour falls to none at the critical pressure:
        // the region's dew point takes vapours decades poorer than the limb's last (down to those
        // whose dew-point isopleth ends at T), and the edge is sought in the logarithm.
        if (!edge && side == SolvingSide::Above && holds(end) && !holds(kPoorestVapourTried))
            edge = std::exp(edgeOf([&](double logX) { return holds(std::exp(logX)); }, std::log(end),
                                   std::log(kPoorestVapourTried), kLogCompositionResolution));
        const double x = edge.value_or(end);
        return {x, shownNumberLimit(x, side, holds)};
    };
    VapourCompositions c;
    if (T <= kNaClTriplePoint) {
        const VapourCompositionRange range = vapourCompositionRange(T);
        c.pressures = range.pressures;
        c.lower = limit(range.lower.x, SolvingSide::Above);
        c.upper = limit(range.upper.x, SolvingSide::Below);
        return c;
    }
    const double lowest = lowestVapourComposition(T);
    c.none = !(lowest > 0.0 && lowest < 1.0);
    if (!c.none) c.lower = limit(lowest, SolvingSide::Above);
    return c;
}

double printedEnd(double value, Interval range, const StandsFor& standsFor)
{
    if (standsFor(value, range.lo)) return range.lo;
    if (standsFor(value, range.hi)) return range.hi;
    return NAN;
}

namespace {

// The bubble point listed for x at P, with the liquids at the ends of the bubble-point curves at P
// (liquidIsobarEnds) given by `ends()`, asked for only where x has none of its own there.
template <class Ends>
BubbleSolution bubbleTemperatureListedWith(double P, double x, Ends ends, const StandsFor& standsFor)
{
    const auto solve = [x](double p) { return bubbleTemperature(p, x); };
    BubbleSolution solution = solvedAtPrintedEnd(solve, P, bubblePressureRange(x), standsFor);
    const Interval gap = bubblePressureGap(x);
    if (!solution.found() && gap.hi > 0.0) solution = solvedAtPrintedEnd(solve, P, gap, standsFor);
    if (solution.found()) return solution;
    for (const IsobarLiquid& end : ends())
        if (end.T > 0.0 && standsFor(x, end.x)) return {.inRange = true, .value = end.T, .limbEnd = true};
    return solution;
}

// The edge of the compositions at P is closed in on to this fraction of the composition, far below
// a unit of the 8 printed digits, and the printed number stepped from there to where the check
// takes it.
constexpr double kRelativeEdgeResolution = 1e-11;

// A liquid with a bubble point at P: the check of "P and liquid x" at one pressure for many
// compositions, with the liquids at the ends of the bubble-point curves at P found once.
class BubbleCheck {
public:
    BubbleCheck(double P, const StandsFor& standsFor) : P_(P), ends_(liquidIsobarEnds(P)), standsFor_(standsFor) {}
    bool operator()(double x) const
    {
        return bubbleTemperatureListedWith(P_, x, [this] { return ends_; }, standsFor_).found();
    }
    const std::array<IsobarLiquid, 3>& ends() const { return ends_; }

private:
    double P_;
    std::array<IsobarLiquid, 3> ends_;
    const StandsFor& standsFor_;
};

// The most dilute liquid tried: the bubble point of a liquid this dilute is that of any more dilute
// one down to the smallest number typed.
constexpr double kMostDiluteLiquid = 1e-300;
// Compositions tried between the most dilute liquid and pure NaCl, besides those where the
// bubble-point curves at P end: every power of ten from 1e-20, every twentieth of the mole fraction
// from 0.1 and within powers of ten of pure NaCl. Their check changes only at the ends of those
// curves; these find any change that lies elsewhere.
constexpr int kDiluteSamplesFromDecade = -20;
constexpr double kRichSamplesFrom = 0.1;
constexpr double kRichSampleStep = 0.05;
constexpr int kNaClSampleDecades = 12;
// Each end of a curve is tried at its own composition and this fraction either side of it.
constexpr double kEndSampleOffset = 1e-9;

// The compositions at which the check of "P and liquid x" is tried, rising, all in (0, 1].
std::vector<double> compositionSamples(double P, const BubbleCheck& check)
{
    std::vector<double> x{kMostDiluteLiquid};
    for (int decade = kDiluteSamplesFromDecade; std::pow(10.0, decade) < kRichSamplesFrom; ++decade)
        x.push_back(std::pow(10.0, decade));
    for (double r = kRichSamplesFrom; r < 1.0; r += kRichSampleStep) x.push_back(r);
    for (int k = 1; k <= kNaClSampleDecades; ++k) x.push_back(1.0 - std::pow(10.0, -k));
    x.push_back(1.0);
    // Where the bubble-point curves at P end: the critical and the SLV liquids at P, the liquid of the
    // peritectic temperature at P (the lowest bubble pressure of a liquid poorer than the SLV liquid
    // there), the liquid at the end temperature of the model and the turns of the limb there, and
    // the compositions at which the ranges change their kind.
    static const std::vector<VapourLimbPoint> modelEndTurns = liquidLimbTurns(kCriticalCurveEndTemperature);
    std::vector<double> ends{kSlvLowestLiquidComposition, kCriticalCurveEndComposition,
                             Critical_Composition(kCriticalCurveEndTemperature),
                             LV_LiquidBrancheX(kSlvLowestTemperature, P),
                             LV_LiquidBrancheX(kCriticalCurveEndTemperature, P)};
    for (const IsobarLiquid& end : check.ends()) ends.push_back(end.x);
    for (const VapourLimbPoint& turn : modelEndTurns) ends.push_back(turn.x);
    for (double end : ends) {
        if (!(end > 0.0 && end < 1.0)) continue;
        for (double f : {1.0 - kEndSampleOffset, 1.0, 1.0 + kEndSampleOffset})
            if (end * f < 1.0) x.push_back(end * f);
    }
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

// The edge of the check between a composition `inside` that it takes and one `outside` that it
// does not, closed in on in the logarithm of the composition, since a bracket may span decades.
double compositionEdge(const BubbleCheck& check, double inside, double outside)
{
    const auto holds = [&check](double logX) { return check(std::exp(logX)); };
    return std::exp(edgeOf(holds, std::log(inside), std::log(outside), kRelativeEdgeResolution));
}

}  // namespace

BubbleSolution listedBubbleTemperature(double P, double x, const StandsFor& standsFor)
{
    return bubbleTemperatureListedWith(P, x, [P] { return liquidIsobarEnds(P); }, standsFor);
}

LiquidPressures liquidPressures(double x, const StandsFor& standsFor)
{
    const auto holds = [&](double P) { return listedBubbleTemperature(P, x, standsFor).found(); };
    const auto limit = [&](double estimate, SolvingSide side) {
        return shownNumberLimit(edgeNear(holds, estimate, side, kLimitEdgeReach).value_or(estimate), side, holds);
    };
    const Interval range = bubblePressureRange(x);
    const Interval gap = bubblePressureGap(x);
    LiquidPressures pressures{limit(range.lo, SolvingSide::Above), limit(range.hi, SolvingSide::Below)};
    if (gap.hi > 0.0) {
        pressures.gapFrom = limit(gap.lo, SolvingSide::Below);
        pressures.gapTo = limit(gap.hi, SolvingSide::Above);
    }
    return pressures;
}

std::vector<CompositionStretch> isobarCompositions(double P, const StandsFor& standsFor)
{
    const BubbleCheck check(P, standsFor);
    const std::vector<double> x = compositionSamples(P, check);
    std::vector<CompositionStretch> stretches;
    bool previous = false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const bool holds = check(x[i]);
        if (holds && !previous) {
            const double from = i == 0 ? 0.0 : compositionEdge(check, x[i], x[i - 1]);
            stretches.push_back({i == 0 ? 0.0 : shownNumberLimit(from, SolvingSide::Above, check), 0.0});
        }
        if (!holds && previous)
            stretches.back().to = shownNumberLimit(compositionEdge(check, x[i - 1], x[i]), SolvingSide::Below, check);
        previous = holds;
    }
    if (previous) stretches.back().to = shownNumberLimit(x.back(), SolvingSide::Below, check);
    return stretches;
}
