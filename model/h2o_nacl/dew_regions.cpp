// Dew pressures of an H2O-NaCl vapour of composition x at temperature T on the liquid-vapour surface
// of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880. The region code places T
// against the critical temperature of x, the SLV temperatures at which the vapour has composition x,
// the two ends of the dew-point isopleth of x and the temperature of the tabulated dew-curve maximum;
// each region names up to four pressure intervals that each bracket one dew pressure, which the
// vapour limb then yields by a bracketed search.
#include <array>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

// The high-temperature end of the isopleths starts at the critical point of water of the equation
// of state (kHaarCriticalTemperature) and stops at this temperature.
constexpr double kLastIsoplethMaximum = 654.5515803;  // K

// Pressure at the high-temperature end of the dew-point isopleth whose end lies at T. Below the
// critical point of water the end is what the equal-fugacity search of water from the pressure floor
// to the critical pressure of the equation of state gives without a sign test: up to
// kAuxiliarySaturationTemperature it stops at once on that upper end, 22.054915 MPa; above, it gives
// the vapour pressure of the auxiliary equations of Wagner and Pruss (1993).
double isoplethMaximumPressure(double T)
{
    if (T >= kHaarCriticalTemperature && T <= kLastIsoplethMaximum)
        return Dew_maximumP(DewEndArgument::Temperature, T);
    if (T < kHaarCriticalTemperature)
        return Equal_Fugacity_Ph(T, kPressureFloor, kHaarCriticalPressure, 0)[0];
    return 0.0;
}

}  // namespace

int Dew_Region(double T, double x, double Tc, double s0, double s1, double s2)
{
    const double dTmax = Dew_maximumT(x);  // 0 above 3.29e-4
    const double dTmin = Dew_minimumT(x);
    const double dM = Dew_MAX(MaxCurveLookup::CompositionToTemperature, x);  // 0 below 1.87e-5

    // Every rule that holds sets the code, so the last one decides.
    int region = DewRegion::NoRegion;
    if (x >= kMaxCurvesMeet && T > Tc && T >= s2 && T <= dM) region = 1;
    if (x > kMaxCurvesMeet && T < Tc && T > s2 && T <= dM) region = 2;
    if (x >= kDewIsoplethEndsMeet && T > Tc && T < s2) region = 3;
    if (x >= kSlvVapourLocalMinimum && x <= kSlvVapourLocalMaximum) {
        if (s1 <= T && T <= s2) region = 4;
        if (s0 < T && T < s1) region = DewRegion::SvTemperatureWindow;
    }
    if (x < kDewIsoplethEndsMeet) {
        // Above the local maximum of the SLV vapour only the third SLV temperature exists.
        const double u = x > kSlvVapourLocalMaximum ? s2 : s0;
        if (T > dTmax && T < u) region = 5;
        if (dTmin < T && T <= dTmax && T > Tc && T < u) region = 6;
        if (T > Tc && T < dTmin) region = 7;
        if (dTmin < T && T < Tc && T < u) region = 8;
        if (u < T && T < Tc) region = 9;
    }
    return region;
}

DewPressures Dew_Pressures(double T, double x, int region)
{
    std::array<Interval, 4> slots{};
    switch (region) {
    case 1:
    case 2: {
        const double PN = PressureT_pureNaCl(NaClCurve::Boiling, T);
        const double DMp = Dew_MAX(MaxCurveLookup::TemperatureToPressure, T);
        slots[0] = {PN, DMp};
        if (region == 1) slots[1] = {DMp, Critical_Pressure(T)};
        break;
    }
    case 3:
    case 4:
    case 5:
        slots[1] = {SLV_Pressure(T), Critical_Pressure(T)};
        break;
    case 6:
    case 8: {
        const double Dm = Dew_minimumP(DewEndArgument::Temperature, T);
        const double b2 = isoplethMaximumPressure(T);
        slots[1] = {SLV_Pressure(T), Dm};
        slots[2] = {Dm, b2};
        if (region == 6) slots[3] = {b2, Critical_Pressure(T)};
        break;
    }
    case 7:
        slots[3] = {isoplethMaximumPressure(T), Critical_Pressure(T)};
        break;
    case 9:
        slots[2] = {Dew_minimumP(DewEndArgument::Temperature, T), isoplethMaximumPressure(T)};
        break;
    default:  // no region, or the SV-temperature window: no dew point
        break;
    }

    // Only the upper end decides whether a slot is searched; a lower end of 0 searches from 0 MPa.
    DewPressures dew{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].hi > 0.0)
            dew[i] = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, T, slots[i].lo,
                                      slots[i].hi, 1)[0];
    }
    return dew;
}
