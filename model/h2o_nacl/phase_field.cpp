// Stable phase field of an H2O-NaCl mixture of bulk composition x at temperature T and pressure P:
// vapour, liquid, liquid + vapour, vapour + halite or halite + liquid, from the phase boundaries of
// Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880, and, above the critical
// temperature of x, the critical isochore from the volumes of Driesner (2007), Geochim. Cosmochim.
// Acta 71, 4902. At the given T every boundary pressure that the composition x meets is found
// first (SLV pressure, bubble pressure, dew pressures, vapourus pressures, halite liquidus pressure,
// critical-isochore pressure); P is then compared with them in a fixed list of tests.
#include <algorithm>
#include <array>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/water/water.h"

namespace {

constexpr double kHaliteLiquidusComposition = 0.098998;     // liquids above it meet the liquidus
constexpr double kIsochorePressureCeiling = 1000.0;         // MPa
constexpr double kLiquidusPressureCeiling = 500.0;          // MPa

// SLV pressure at T where the three-phase curve bounds the fields of x; 0 where T lies above the
// SLV temperatures of the vapour, or between the first two of them.
double boundingSlvPressure(double T, const std::array<double, 3>& s)
{
    if (!(T > kWaterTriplePoint && T < kNaClTriplePoint)) return 0.0;
    if ((T > s[2] && s[2] > 0.0) || (s[0] < T && T < s[1] && s[1] > 0.0) ||
        (T > s[0] && s[1] == 0.0 && s[2] == 0.0))
        return 0.0;
    return SLV_Pressure(T);
}

struct CriticalPoint {
    double temperature = 0.0;      // K
    double isochorePressure = 0.0;  // MPa, above the critical temperature only
};

// Critical temperature of x and, above it, the pressure at which the fluid at T has the critical
// molar volume of x (the liquid volume at the mixture's critical point).
CriticalPoint criticalPoint(double T, double x)
{
    CriticalPoint c;
    if (x <= kCriticalCurveEndComposition)
        c.temperature = CriticalTemperatureOfComposition(x);
    // Just below 0.3325705 the critical curve ends before the composition is reached (its composition
    // at 2273.15 K is 0.3325704608): no critical temperature is found, and the end of the curve
    // stands for it as for every larger composition, with no critical isochore.
    if (!(c.temperature > 0.0)) {
        c.temperature = kCriticalCurveEndTemperature;
        return c;
    }
    if (T > c.temperature) {
        const double Pc0 = Critical_Pressure(c.temperature);
        const double Vc =
            Haar_Volume_Phase(Temperature_Modified(c.temperature, Pc0, x), Pc0, FluidPhase::Liquid);
        c.isochorePressure = Pressure_H2O_NaCl(T, Vc, x, Pc0, kIsochorePressureCeiling)[0];
    }
    return c;
}

// Bubble pressure of a liquid of composition x at T as the phase field bounds it: between the SLV
// pressure (the boiling pressure of liquid NaCl above its triple point) and, below the critical
// point of water, what the equal-fugacity search of water from the pressure floor to the critical
// pressure of the equation of state gives without a sign test (up to
// kAuxiliarySaturationTemperature it stops at once on that upper end, 22.054915 MPa; above, the
// vapour pressure of the auxiliary equations of Wagner and Pruss 1993), or the critical pressure of
// the mixture above it.
double phaseFieldBubblePressure(double T, double x)
{
    double lo, hi;
    if (T < kHaarCriticalTemperature) {
        lo = SLV_Pressure(T);
        hi = Equal_Fugacity_Ph(T, kPressureFloor, kHaarCriticalPressure, 0)[0];
    } else if (T <= kNaClTriplePoint) {
        lo = SLV_Pressure(T);
        hi = Critical_Pressure(T);
    } else {
        lo = PressureT_pureNaCl(NaClCurve::Boiling, T);
        hi = Critical_Pressure(T);
    }
    return LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, lo, hi, 1)[0];
}

struct HaliteLiquidus {
    double slvTemperature = 0.0;  // tLs, K: SLV temperature of the liquid x
    double slvPressure = 0.0;     // PLs, MPa
    double topTemperature = 0.0;  // Tliq, K: liquidus temperature at the upper pressure
    double pressure = 0.0;        // PL, MPa: liquidus pressure of x at T
};

// The halite liquidus of a liquid of composition x: where it starts on the SLV curve, its
// temperature at 500 MPa (or 273.16 K and the pressure there, when it does not reach 500 MPa above
// the freezing range) and its pressure at T between those temperatures.
HaliteLiquidus haliteLiquidus(double T, double x)
{
    HaliteLiquidus h;
    if (!(x > kHaliteLiquidusComposition)) return h;
    h.slvTemperature = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
    h.slvPressure = SLV_Pressure(h.slvTemperature);
    h.topTemperature = Halite_Liquidus_Temperature(kLiquidusPressureCeiling, x);
    double ceiling = kLiquidusPressureCeiling;
    if (!(h.topTemperature > 0.0)) {
        h.topTemperature = kWaterTriplePoint;
        ceiling = Halite_Liquidus_Pressure(kWaterTriplePoint, x, kPressureFloor,
                                           kHaliteLiquidusTopPressure, 0)[0];
    }
    const auto [lowT, highT] = std::minmax(h.slvTemperature, h.topTemperature);
    if (T >= lowT && T <= highT)
        h.pressure = Halite_Liquidus_Pressure(T, x, h.slvPressure, ceiling, 0)[0];
    return h;
}

// P strictly between two boundary pressures that both exist.
bool between(double lower, double P, double upper)
{
    return lower > 0.0 && upper > 0.0 && lower < P && P < upper;
}

}  // namespace

int Field_Definition(double T, double P, double x, int digits)
{
    if (!(T > kSlvLowestTemperature && x > kFieldLowestComposition && x < 1.0 && P > 0.0))
        return PhaseField::VapourField;

    // Boundary quantities at T; all depend on T and x only.
    const double tL = x >= kSlvLowestLiquidComposition ? SLV_TemperatureX(FluidPhase::Liquid, x)[0]
                                                        : kSlvLowestTemperature;
    const std::array<double, 3> s = SLV_TemperatureX(FluidPhase::Vapour, x);
    const double Pslv = boundingSlvPressure(T, s);
    const CriticalPoint critical = criticalPoint(T, x);
    const double Tc = critical.temperature;
    const double Pciso = critical.isochorePressure;
    const double Pbub = (tL < T && T < Tc) ? phaseFieldBubblePressure(T, x) : 0.0;
    const DewPressures D = Dew_Pressures(T, x, Dew_Region(T, x, Tc, s[0], s[1], s[2]));
    const VapourusPressures Pv = Vapourus_Pressures(T, x, s[0], s[1], s[2], digits);
    const HaliteLiquidus liquidus = haliteLiquidus(T, x);

    // Every test that holds sets the field, so the last one decides.
    using namespace PhaseField;
    int field = VapourField;
    if (Pbub > 0.0 && P > Pbub) field = LiquidField;
    if (Pciso > 0.0 && P > Pciso) field = LiquidField;
    if (between(Pslv, P, Pbub)) field = LiquidVapourField;
    if (between(D[2], P, Pbub)) field = LiquidVapourField;
    if (between(D[2], P, D[3])) field = LiquidVapourField;
    if (between(D[1], P, D[2])) field = VapourField;
    if (Pslv > 0.0 && D[3] > 0.0 && D[2] == 0.0 && Pslv < P && P < D[3]) field = LiquidVapourField;
    if (between(Pv[0], P, Pslv)) field = VapourSolidField;
    if (between(Pv[0], P, Pv[1])) field = VapourSolidField;
    if (between(Pslv, P, D[1])) field = LiquidVapourField;
    if (between(D[0], P, D[1])) field = LiquidVapourField;
    // A vapour of composition x with a single dew pressure (above every SLV temperature of that
    // vapour, below the critical temperature) condenses at D0 and is all liquid at the bubble
    // pressure: between the two, liquid and vapour coexist.
    if (D[1] == 0.0 && D[2] == 0.0 && between(D[0], P, Pbub)) field = LiquidVapourField;
    if (D[0] > 0.0 && P < D[0]) field = VapourField;

    // Halite with the liquid: the liquidus runs from the SLV curve up to its temperature at the
    // ceiling pressure, toward higher or toward lower temperatures.
    const double tLs = liquidus.slvTemperature;
    const double Tliq = liquidus.topTemperature;
    const double PLs = liquidus.slvPressure;
    const double PL = liquidus.pressure;
    // Below tLs the liquid of the SLV curve at T holds less NaCl than x, so halite stays with the
    // liquid from the SLV pressure at T upward. The SLV pressure at tLs is higher than that at T
    // up to the pressure maximum of the curve, and taking it as the floor would leave the states
    // between the two pressures with no phases of their own (reported as vapour).
    const double haliteSaturatedFloor = T < tLs ? std::min(SLV_Pressure(T), PLs) : PLs;
    if (Tliq > tLs && tLs > 0.0) {
        if (P < Pslv) {
            field = VapourSolidField;
        } else {
            if (T < tLs && P > haliteSaturatedFloor) field = SolidLiquidField;
            if (PL > 0.0 && P > PL) field = SolidLiquidField;
        }
    } else if (tLs > Tliq && tLs > 0.0) {
        if (P < Pslv) {
            field = VapourSolidField;
        } else {
            if (T < Tliq && P > haliteSaturatedFloor) field = SolidLiquidField;
            if (PL > 0.0) field = P < PL ? SolidLiquidField : LiquidField;
        }
    }
    return field;
}
