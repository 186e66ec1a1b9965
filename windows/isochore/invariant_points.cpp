// Molar volumes of the invariant points of an H2O-NaCl composition, from the correlations of
// Driesner and Heinrich (2007) and the volumes of Driesner (2007).
#include "windows/isochore/invariant_points.h"

#include "model/isochore/isochore.h"
#include "windows/isochore/temperature_bounds.h"

namespace {

constexpr double k1C = 274.15;                   // K
constexpr double kEq17Pressure = 1.5;            // MPa, Eq. 17 applies below it

// Water volume of the phase at the temperature of x scaled to water at P, no correction.
double scaledWaterVolume(double T, double P, double x, int phase)
{
    return Haar_Volume_Phase(Temperature_Modified(T, P, x), P, phase);
}

}  // namespace

CriticalPointVolume CriticalVolume(double x)
{
    CriticalPointVolume c;
    c.T = CriticalTemperatureOfComposition(x);
    c.P = c.T > 0.0 ? Critical_Pressure(c.T) : 0.0;
    if (c.T > 0.0 && c.P > 0.0) c.V = scaledWaterVolume(c.T, c.P, x, FluidPhase::Liquid);
    return c;
}

// The bracket from the boiling curve of liquid NaCl to the critical pressure at 1473.15 K must
// show a sign change.
BubblePointVolume BubbleVolumeAt1200C(double x)
{
    BubblePointVolume b;
    b.P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, k1200C,
                           PressureT_pureNaCl(NaClCurve::Boiling, k1200C), Critical_Pressure(k1200C), 1)[0];
    if (b.P > 0.0) b.V = scaledWaterVolume(k1200C, b.P, x, FluidPhase::Liquid);
    return b;
}

double LowestLiquidVolume(double x)
{
    if (x <= kSlvLiquidAt01C) {
        const double Ps = SaturationP(k1C);
        const double Pw = Equal_Fugacity_Ph(k1C, 0.99 * Ps, 1.01 * Ps, 0)[0];
        const double Pb =
            LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, k1C, SLV_Pressure(k1C), Pw, 0)[0];
        const double Tv = Temperature_Modified(k1C, Pb, x);
        if (Tv < kWaterTriplePoint) return LiquidVolumeFit(x);  // also where no bubble pressure was found
        double VL = Haar_Volume_Phase(Tv, Pb, FluidPhase::Liquid);
        if (VL > kHaarCriticalVolume && Pb < kEq17Pressure) VL = Volume_Correction17(Tv, Pb);
        return VL;
    }
    const double Tl = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
    const double Pl = Tl > 0.0 ? SLV_Pressure(Tl) : 0.0;
    if (Tl <= 0.0 || Pl <= 0.0) return 0.0;
    return MixtureMolarVolume(Tl, Pl, x, FluidPhase::Liquid, Eq17Test::PressureTest).volume;
}

std::array<SlvVapourPoint, 3> SlvVapourVolumes(double x)
{
    const std::array<double, 3> T = SLV_TemperatureX(FluidPhase::Vapour, x);
    std::array<SlvVapourPoint, 3> points;
    for (int i = 0; i < 3; ++i) {
        SlvVapourPoint& p = points[i];
        p.T = T[i];
        p.P = p.T > 0.0 ? SLV_Pressure(p.T) : 0.0;
        if (p.T <= 0.0 || p.P <= 0.0) continue;
        const double Tv = Temperature_Modified(p.T, p.P, x);
        p.V = (i > 0 || Tv >= kWaterTriplePoint) ? Haar_Volume_Phase(Tv, p.P, FluidPhase::Vapour)
                                                  : Haar_Volume_Phase(p.T, p.P, FluidPhase::Vapour);
    }
    return points;
}

// Both dew pressures lie on either side of the Dew_MAX pressure at 1473.15 K; each bracket must
// show a sign change.
DewPointVolumes DewVolumesAt1200C(double x)
{
    DewPointVolumes d;
    const double xD = Dew_MAX(MaxCurveLookup::TemperatureToComposition, k1200C);
    const double PD = Dew_MAX(MaxCurveLookup::TemperatureToPressure, k1200C);
    d.exist = x > xD;
    if (!d.exist) return d;
    const double Plow = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, k1200C,
                                         PressureT_pureNaCl(NaClCurve::Boiling, k1200C), PD, 1)[0];
    d.lowPressureV = scaledWaterVolume(k1200C, Plow, x, FluidPhase::Vapour);
    d.belowCriticalComposition = x < Critical_Composition(k1200C);
    const double Tc = d.belowCriticalComposition ? CriticalTemperatureOfComposition(x) : k1200C;
    d.highPressureSide = Tc < k1200C;
    if (d.highPressureSide) {
        const double Phigh = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, k1200C, PD,
                                              Critical_Pressure(k1200C), 1)[0];
        d.highPressureV = scaledWaterVolume(k1200C, Phigh, x, FluidPhase::Vapour);
    }
    return d;
}
