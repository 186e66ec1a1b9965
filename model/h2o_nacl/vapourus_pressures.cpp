// Pressures at which an H2O-NaCl vapour of composition x at temperature T is saturated with halite
// (the halite vapourus): the pressures at which the vapour limb of the liquid-vapour surface of
// Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880, below the SLV pressure gives x.
// The composition band of x and the place of T among the SLV temperatures of the vapour choose how
// many pressures are sought and their brackets; the tabulated vapourus maximum at T splits two
// brackets, and the lowest bracket starts at a pressure floor that is lowered while nothing is found.
#include <array>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// Upper ends of the composition bands.
constexpr double kFirstBandEnd = 1.76283139307e-05;  // local minimum of the SLV vapour composition
constexpr double kSecondBandEnd = 1.87e-05;          // first node of both maximum tables
constexpr double kThirdBandEnd = 0.000281892686074;  // near the local maximum of the SLV vapour

constexpr double kPressureFloor = 0.000612;  // MPa
constexpr std::array<double, 3> kFloorDivisors{1e6, 1e24, 1e48};

// Pressure at which the vapour limb at T gives x, in [lo, hi]; 0 without a change of sign.
double vapourusPressure(double T, double x, double lo, double hi)
{
    return LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, T, lo, hi, 1)[0];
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

double Pressure_Floor_Retry(double T, double x, double upper)
{
    double P = vapourusPressure(T, x, kPressureFloor, upper);
    for (double divisor : kFloorDivisors) {
        if (P > 0.0) break;
        P = vapourusPressure(T, x, kPressureFloor / divisor, upper);
    }
    return P;
}

VapourusPressures Vapourus_Pressures(double T, double x, double s0, double s1, double s2)
{
    const VapourusBrackets b = Vapourus_Brackets(T, x, s0, s1, s2);
    VapourusPressures P{};
    if (b.count == 1) {
        P[0] = Pressure_Floor_Retry(T, x, b.lastUpper);
    } else if (b.count == 2) {
        P[0] = Pressure_Floor_Retry(T, x, b.firstUpper);
        P[1] = vapourusPressure(T, x, b.firstUpper, b.lastUpper);
        if (!(P[1] > 0.0)) P[1] = vapourusPressure(T, x, (kPressureFloor + b.lastUpper) / 2.0, b.lastUpper);
    }
    return P;
}
