// Pressures at which an H2O-NaCl vapour of composition x at temperature T is saturated with halite
// (the halite vapourus): the pressures at which the vapour limb of the liquid-vapour surface of
// Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880, below the SLV pressure gives x.
// The composition band of x and the place of T among the SLV temperatures of the vapour choose how
// many pressures are sought and their brackets; the tabulated vapourus maximum at T splits two
// brackets, and the lowest bracket starts at a pressure floor that is lowered while nothing is found.
//
// The vapourus pressures span some forty decades (down to the sublimation pressure of halite, near
// 1e-37 MPa at 273.16 K), while the search in pressure stops at an absolute 5e-9 MPa: below about
// 1e-6 MPa it can end far from the root, and above it short of the digits that the windows show
// (the caller's `digits`). A pressure is therefore taken only where its shown digits are those of a
// root; otherwise the bracket is searched again in ln P, which converges relative to the pressure at
// every magnitude.
#include <array>
#include <cmath>
#include <limits>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/root_search.h"

namespace {

// Upper ends of the composition bands: the local minimum of the SLV vapour composition
// (kSlvVapourLocalMinimum), the first node of both maximum tables (kMaxCurvesMeet), and a value near
// the local maximum of the SLV vapour that is not kSlvVapourLocalMaximum itself.
constexpr double kFirstBandEnd = kSlvVapourLocalMinimum;
constexpr double kSecondBandEnd = kMaxCurvesMeet;
constexpr double kThirdBandEnd = 0.000281892686074;

// The smallest pressure (MPa) that the model carries at full precision, the smallest normal double:
// a root below it is not found.
constexpr double kLowestPressure = std::numeric_limits<double>::min();

// The search in ln P stops within this distance of the root in ln P, a relative 2e-12 in P.
constexpr double kLogPressureTolerance = 1e-12;

// Pressure at which the vapour limb at T gives x, searched in P on [lo, hi]; 0 without a change of
// sign.
double pressureSearch(double T, double x, double lo, double hi)
{
    return LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, T, lo, hi, 1)[0];
}

// The search in P from the pressure floor up to `upper`, the floor lowered while nothing is found.
// With `reversedFloor` a floor above `upper` is searched as well, so that the first search covers
// [upper, floor]; otherwise such a floor is skipped.
double floorRetrySearch(double T, double x, double upper, bool reversedFloor)
{
    double P = 0.0;
    for (double divisor : kPressureFloorDivisors) {
        const double floor = kPressureFloor / divisor;
        if (!reversedFloor && !(floor < upper)) continue;
        P = pressureSearch(T, x, floor, upper);
        if (P > 0.0) break;
    }
    return P;
}

// Whether P, rounded to `digits` significant digits, is a root to those digits: the vapour limb at T
// crosses x within half a unit in the last shown digit of the rounded value.
bool isVapourusPressure(double T, double x, double P, int digits)
{
    if (!(P > 0.0 && std::isfinite(P))) return false;
    const double unit = numerics::unitOfLastDigit(P, digits);
    const double shown = std::round(P / unit) * unit;
    const double below = LV_VapourBrancheX(T, shown - unit / 2.0) - x;
    const double above = LV_VapourBrancheX(T, shown + unit / 2.0) - x;
    return (below <= 0.0 && above >= 0.0) || (below >= 0.0 && above <= 0.0);
}

// The root of the vapour limb at T in [lo, hi], searched in ln P (lo raised to the lowest
// pressure); 0 without a change of sign.
double logPressureSearch(double T, double x, double lo, double hi)
{
    lo = std::fmax(lo, kLowestPressure);
    if (!(lo < hi)) return 0.0;
    const RootSearchResult r = Root_Brent([T, x](double u) { return LV_VapourBrancheX(T, std::exp(u)) - x; },
                                          std::log(lo), std::log(hi), 0.0, 2.0 * kLogPressureTolerance,
                                          SignChange::Required);
    return r.found ? std::exp(r.root) : 0.0;
}

// P where it is a root to its `digits` shown digits inside [lo, hi].
bool accepted(double T, double x, double lo, double hi, double P, int digits)
{
    return P >= lo && P <= hi && isVapourusPressure(T, x, P, digits);
}

}  // namespace

VapourusBrackets Vapourus_Brackets(double T, double x, double s0, double s1, double s2)
{
    const double SMp = Sub_MAX(MaxCurveLookup::TemperatureToPressure, T);
    const double Ps = SLV_Pressure(T);

    // Within a band every rule that holds sets the count and the ends, so the last one decides.
    VapourusBrackets b;
    auto one = [&b](double upper) { b.count = 1; b.lastUpper = upper; };
    auto two = [&b](double first, double last) { b.count = 2; b.firstUpper = first; b.lastUpper = last; };
    if (x <= kFirstBandEnd) {
        if (T > s0 && s0 > 0.0)
            two(SMp, Ps);
        else
            one(SMp);
    } else if (x <= kSecondBandEnd) {
        const double Tx = Sub_MAX(MaxCurveLookup::CompositionToTemperature, x);
        if (T < s0) one(SMp);
        if (s0 <= T && T < s1) two(SMp, Ps);
        if (s1 <= T && T < s2) one(SLV_Pressure(s2));
        if (s2 <= T && T < Tx) two(SMp, Ps);
    } else if (x <= kThirdBandEnd) {
        if (T < s0) one(SMp);
        if (s0 <= T && T < s1) two(SMp, Ps);
        if (s1 <= T && T <= s2) one(SLV_Pressure(s2));
    } else {
        one(SLV_Pressure(s2));
    }
    return b;
}

// A single pressure lies on the low-pressure limb of the vapourus. Where the floor lies above
// `upper`, the first search covers [upper, floor], and a root found there (below the SLV pressure at
// T) is the pressure as well.
double Pressure_Floor_Retry(double T, double x, double upper, int digits)
{
    const double reach = std::fmax(upper, std::fmin(kPressureFloor, SLV_Pressure(T)));
    const double P = floorRetrySearch(T, x, upper, true);
    if (accepted(T, x, 0.0, reach, P, digits)) return P;
    const double below = logPressureSearch(T, x, 0.0, upper);
    return below > 0.0 ? below : logPressureSearch(T, x, upper, reach);
}

// The lower of two pressures lies below the vapourus maximum `upper`: a floor above it would search
// the upper limb and find the other pressure again.
double Vapourus_LowerPressure(double T, double x, double upper, int digits)
{
    const double P = floorRetrySearch(T, x, upper, false);
    if (accepted(T, x, 0.0, upper, P, digits)) return P;
    return logPressureSearch(T, x, 0.0, upper);
}

double Vapourus_Pressure(double T, double x, double lo, double hi, int digits)
{
    if (!(lo < hi)) return 0.0;
    const double P = pressureSearch(T, x, lo, hi);
    if (accepted(T, x, lo, hi, P, digits)) return P;
    return logPressureSearch(T, x, lo, hi);
}

VapourusPressures Vapourus_Pressures(double T, double x, double s0, double s1, double s2, int digits)
{
    const VapourusBrackets b = Vapourus_Brackets(T, x, s0, s1, s2);
    VapourusPressures pressures{};
    if (b.count == 1) {
        pressures[0] = Pressure_Floor_Retry(T, x, b.lastUpper, digits);
    } else if (b.count == 2) {
        pressures[0] = Vapourus_LowerPressure(T, x, b.firstUpper, digits);
        pressures[1] = Vapourus_Pressure(T, x, b.firstUpper, b.lastUpper, digits);
        if (!(pressures[1] > 0.0))
            pressures[1] = Vapourus_Pressure(T, x, (kPressureFloor + b.lastUpper) / 2.0, b.lastUpper, digits);
    }
    return pressures;
}
