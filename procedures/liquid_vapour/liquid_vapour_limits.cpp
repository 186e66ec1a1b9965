// Valid input ranges of the liquid-vapour window: where the liquid limb, the dew points and the
// bubble points of H2O-NaCl exist after Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71,
// 4880-4901.
#include "procedures/liquid_vapour/liquid_vapour_limits.h"

#include "procedures/liquid_vapour/liquid_vapour_points.h"

#include <algorithm>
#include <vector>

namespace {

// Above this pressure no critical temperature lies below the end of the critical curve.
constexpr double kHighestCriticalSearchPressure = 230.0;  // MPa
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
constexpr int kEndBisections = 40;

bool holdsDewPoint(double T, double x)
{
    return dewPointsOnLimb(T, x, [](double typed, double composition) { return typed == composition; }).found();
}

// The temperature next to `outside` (no dew point of x) that still has one, from `inside` (one).
double dewEdge(double x, double inside, double outside)
{
    for (int i = 0; i < kEndBisections; ++i) {
        const double mid = 0.5 * (inside + outside);
        (holdsDewPoint(mid, x) ? inside : outside) = mid;
    }
    return inside;
}

// The last temperature with a dew point of x when going from inside the range towards `outside`,
// the tabulated end where the two do not bracket the change.
double solvedDewEnd(double x, double tabulated, double outside)
{
    const double inside = tabulated + (tabulated - outside);
    outside = std::max(outside, kWaterTriplePoint);
    if (holdsDewPoint(outside, x) || !holdsDewPoint(inside, x)) return tabulated;
    return dewEdge(x, inside, outside);
}

// Near 0 degrees C the richest vapour of the limb does not grow with temperature (that at 273.2 K
// is richer than that at 273.65 K): a vapour may have dew points from the triple point of water on,
// lose them and have them again up to a kelvin above the tabulated end of its isopleth. The scan
// steps are finer than the stretch without dew points.
constexpr double kLowScanStep = 0.05;  // K

void startAtTheTriplePointOfWater(double x, double tabulated, VapourTemperatures& T)
{
    if (!holdsDewPoint(kWaterTriplePoint, x)) return;
    T.minimum = kWaterTriplePoint;
    T.minimumBelowZeroCelsius = false;
    const double top = std::max(tabulated, kWaterTriplePoint) + kTabulatedEndReach;
    double held = kWaterTriplePoint;
    for (double t = held + kLowScanStep; t <= top; t += kLowScanStep) {
        if (holdsDewPoint(t, x)) {
            held = t;
            continue;
        }
        for (double u = t + kLowScanStep; u <= top; u += kLowScanStep) {
            if (!holdsDewPoint(u, x)) continue;
            T.hasLowGap = true;
            T.lowGapFrom = dewEdge(x, held, t);
            T.lowGapTo = dewEdge(x, u, u - kLowScanStep);
            return;
        }
        return;
    }
}

}  // namespace

IsobarTemperatures isobarTemperatures(double P)
{
    IsobarTemperatures T;
    if (P <= kHaarCriticalPressure) {
        T.minimum = waterBoilingTemperature(P);
    } else if (P < kHighestCriticalSearchPressure) {
        T.minimum = criticalTemperatureAtPressure(P);
    } else {
        T.minimum = kCriticalCurveEndTemperature;
        T.minimumBeyondCriticalCurve = true;
    }
    if (P < kSlvMaximumPressure) {
        T.crossesSlvCurve = true;
        if (kNaClTriplePointPressure <= P && P < kSlvLowBranchTopPressure) {
            T.slvHigh = SLV_TemperatureP(P, kSlvHighBranchLowestTemperature, kNaClTriplePoint);
        } else {
            T.slvLow = SLV_TemperatureP(P, kSlvLowestTemperature, kSlvMaximumPressureTemperature);
            T.slvHigh = SLV_TemperatureP(P, kSlvMaximumPressureTemperature, kNaClTriplePoint);
        }
    }
    if (P > kNaClTriplePointPressure && P <= PressureT_pureNaCl(NaClCurve::Boiling, kBoilingNaClHighest)) {
        T.boilsAsLiquidNaCl = true;
        T.maximum = TemperatureP_pureNaCl(NaClCurve::Boiling, P);
    }
    return T;
}

std::array<IsobarLiquid, 3> liquidIsobarEnds(double P)
{
    const IsobarTemperatures isobar = isobarTemperatures(P);
    const CriticalPoint critical = criticalPointAtPressure(P);
    std::array<IsobarLiquid, 3> ends{};
    for (std::size_t i = 0; i < 2; ++i) {
        const double T = i == 0 ? isobar.slvLow : isobar.slvHigh;
        if (T > 0.0) ends[i] = {T, SLV_Comp(FluidPhase::Liquid, T)};
    }
    if (critical.T > 0.0) ends[2] = {critical.T, critical.x};
    return ends;
}

VapourTemperatures vapourTemperatures(double x)
{
    VapourTemperatures T;
    const std::array<double, 3> s = SLV_TemperatureX(FluidPhase::Vapour, x);
    if (x > kCriticalCurveEndComposition) {
        T.beyondCriticalCurve = true;
        T.slvHighest = s[2];
        return T;
    }
    const double Tc = criticalTemperatureOf(x);
    // The dew-point isopleth of x runs from its low-temperature end to its high-temperature end;
    // richer vapours start at the critical or the SLV temperature.
    double dewMaximum = 0.0;
    if (x <= kDewIsoplethEndsMeet) {
        dewMaximum = Dew_maximumT(x);
        const double dewMinimum = Dew_minimumT(x);
        if (dewMinimum > Tc)
            T.minimum = Tc;
        else if (x >= kLowestIsoplethComposition)
            T.minimum = solvedDewEnd(x, dewMinimum, dewMinimum - kTabulatedEndReach);
        else
            T.minimumBelowZeroCelsius = true;
        if (!(dewMinimum > Tc)) startAtTheTriplePointOfWater(x, dewMinimum, T);
    } else {
        T.minimum = s[2] > Tc ? Tc : s[2];
    }
    // The tabulated maximum of the dew curve, like the ends of the isopleths, lies close to the
    // highest temperature with a dew point of x: that is sought from it. Between the SLV vapour's
    // local minimum and 0.000187 the dew points reach past the vapour's highest SLV temperature up to
    // that maximum, where it is tabulated and higher.
    const double tabulatedMaximum = x >= kMaxCurvesMeet ? Dew_MAX(MaxCurveLookup::CompositionToTemperature, x) : 0.0;
    double top = tabulatedMaximum;
    if (x < kSlvVapourLocalMinimum)
        top = dewMaximum;
    else if (x < kDewMaximumShownFrom)
        top = std::max(s[2], tabulatedMaximum);
    T.maximum = x < kSlvVapourLocalMinimum && s[0] > dewMaximum ? s[0] : solvedDewEnd(x, top, top + kTabulatedEndReach);
    if (kSlvVapourLocalMinimum <= x && x <= kSlvVapourLocalMaximum) {
        T.hasSvWindow = true;
        T.svLow = s[0];
        T.svHigh = s[1];
    }
    return T;
}

VapourCompositionRange vapourCompositionRange(double T)
{
    if (T > kNaClTriplePoint) return {};
    const Interval bounds = liquidLimbBounds(T);
    const CompositionEnd slv{SLV_Comp(FluidPhase::Vapour, T), bounds.lo};
    VapourCompositionRange range{{0.0, bounds.hi}, slv, bounds};
    if (T >= kHaarCriticalTemperature) range = {slv, {Critical_Composition(T), bounds.hi}, bounds};
    // Near the triple point of NaCl the SLV vapour is richer than the critical one; turns of the
    // limb between its ends may reach beyond either.
    std::vector<CompositionEnd> candidates{range.lower, range.upper};
    const std::vector<VapourLimbPoint> turns = vapourLimbTurns(T);
    for (std::size_t i = 1; i + 1 < turns.size(); ++i) candidates.push_back({turns[i].x, turns[i].P});
    for (const CompositionEnd& c : candidates) {
        if (c.x > range.upper.x) range.upper = c;
        if (c.x < range.lower.x) range.lower = c;
    }
    return range;
}

double lowestVapourComposition(double T)
{
    const double xc = Critical_Composition(T);
    double xd = Dew_MAX(MaxCurveLookup::TemperatureToComposition, T);
    // The tabulated maximum of the dew curve lies within about 1e-3 of the poorest vapour of the
    // limb, on either side; the limb's own turn is what has a dew point.
    const std::vector<VapourLimbPoint> turns = vapourLimbTurns(T);
    bool turned = false;
    for (std::size_t i = 1; i + 1 < turns.size(); ++i) {
        if (!(turns[i].x > 0.0)) continue;
        xd = turned ? std::min(xd, turns[i].x) : turns[i].x;
        turned = true;
    }
    return xc > xd ? xd : xc;
}

IsobarCompositions isobarCompositions(double P)
{
    IsobarCompositions x;
    if (P > Critical_Pressure(kCriticalCurveEndTemperature)) {
        x.minimumBeyondCriticalCurve = true;
    } else if (P > kHaarCriticalPressure) {
        x.limited = true;
        const double Tp = criticalTemperatureAtPressure(P);
        if (Tp > 0.0) x.minimum = Critical_Composition(Tp);
    }
    return x;
}
