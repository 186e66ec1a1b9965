// State of an H2O-NaCl fluid inclusion at one temperature of its isochore, for a given phase
// assemblage: one fluid (pressure of the mixture at the inclusion's molar volume, Driesner 2007,
// Geochim. Cosmochim. Acta 71, 4902-4919), liquid + vapour, liquid + halite or vapour + halite
// (the two-phase isochore solvers). The molar volume may be corrected for the expansion and
// compression of the quartz host (Hosieni, Howald and Scanlon 1985, Am. Mineral. 70, 782-793):
// since the correction depends on the pressure being solved for, the solution is repeated with the
// corrected volume until that volume settles.
#include <algorithm>
#include <cmath>

#include "model/isochore/isochore.h"
#include "model/isochore/phase_volumes.h"

namespace {

using namespace isochore_detail;

constexpr double kOneFluidUpperPressure = 1000.0;  // MPa
constexpr double kNaClTriplePointTemperature = 1073.85;  // K
constexpr int kQuartzPassLimit = 51;
// How far around the upper end of its bracket, relative to it, a liquid + vapour state is sought
// when the search stops on that end: well beyond the resolution of the bubble-pressure search.
constexpr double kUpperEndReach = 1e-6;

// Critical temperature of the bulk composition; compositions beyond the tabulated critical curve
// take its upper end.
double bulkCriticalTemperature(double x)
{
    return x < 0.3325705 ? Critical_Temperature(CriticalCurveInput::Composition, x)[0] : 2273.15;
}

// Liquid-branch molar volume at the critical point of the bulk composition: a one-fluid inclusion
// of smaller volume is liquid-like, one of larger volume vapour-like. 0 without a critical point,
// so that every one-fluid volume then counts as vapour-like.
double bulkCriticalVolume(double Tc, double x)
{
    const double Pc = Tc > 0.0 ? Critical_Pressure(Tc) : 0.0;
    if (!(Tc > 0.0 && Pc > 0.0)) return 0.0;
    return uncorrectedLiquidVolume(Tc, Pc, x);
}

// Pressure bracket of the liquid + vapour assemblage at T: from the lower bound given (below the
// triple point of NaCl) or the dew pressure of x, to the bubble pressure of x below the critical
// temperature or its dew pressure above it; the critical pressure where that search fails.
struct LiquidVapourBracket {
    double lo, hi;
};

LiquidVapourBracket liquidVapourBracket(double T, double x, double P_lo, double Tc)
{
    using LvBrancheMode::PressureAtTemperature;
    const bool aboveTriple = T >= kNaClTriplePointTemperature;
    const double dewMaxPressure = aboveTriple ? Dew_MAX(MaxCurveLookup::TemperatureToPressure, T) : 0.0;
    const double lo = aboveTriple
                          ? LV_VapourBranche(PressureAtTemperature, x, T,
                                             PressureT_pureNaCl(NaClCurve::Boiling, T), dewMaxPressure, 0)[0]
                          : P_lo;
    double hi;
    if (T < Tc) {
        hi = LV_LiquidBranche(PressureAtTemperature, x, T, lo, Critical_Pressure(T), 1)[0];
    } else {
        const double from = aboveTriple ? dewMaxPressure : P_lo;
        hi = LV_VapourBranche(PressureAtTemperature, x, T, from, Critical_Pressure(T), 0)[0];
    }
    if (hi <= 0.0) hi = Critical_Pressure(T);
    return {lo, hi};
}

// One solution of the assemblage at the inclusion molar volume m: the pressure (0 when the solver
// failed), the slots it fills and the bound below which the pressure is accepted; a pressure on
// that bound is accepted only where the pass has found a real state there.
struct Pass {
    double pressure = 0.0;
    double upper = 0.0;
    bool stateOnUpper = false;
    IsochorePoint slots{};
};

Pass oneFluid(double T, double x, double m, double P_lo, double Vc)
{
    using namespace IsochoreSlot;
    Pass pass;
    const auto first = Pressure_H2O_NaCl(T, m, x, P_lo, kOneFluidUpperPressure);
    pass.pressure = first[0];
    pass.upper = kOneFluidUpperPressure;
    // A low pressure reached only after many passes means the search crept along a flat vapour
    // isochore: search again between one tenth and ten times the ideal-gas pressure.
    if (first[0] < 1.6 && first[1] > 30 && m > 0.0) {
        pass.pressure = Pressure_H2O_NaCl(T, m, x, 0.8314410000000001 * T / m, 83.14410000000001 * T / m)[0];
        pass.upper = 83.14410000000001 * T / m;
    }
    // Each pass fills the slots of its own class only; the other class stays empty, so a point
    // never carries a fluid in both the liquid and the vapour slots.
    if (m > Vc) {
        pass.slots[VapourX] = x;
        pass.slots[VapourVolume] = m;
        pass.slots[LiquidFraction] = 0.0;
        pass.slots[VapourFraction] = 1.0;
    } else {
        pass.slots[LiquidX] = x;
        pass.slots[LiquidVolume] = m;
        pass.slots[LiquidFraction] = 1.0;
        pass.slots[VapourFraction] = 0.0;
    }
    return pass;
}

bool isLiquidVapourState(const TwoPhaseIsochorePoint& r)
{
    const double xL = r[TwoPhaseSlot::FirstX], xV = r[TwoPhaseSlot::SecondX];
    const double VL = r[TwoPhaseSlot::FirstVolume], VV = r[TwoPhaseSlot::SecondVolume];
    const double phi = r[TwoPhaseSlot::FirstFraction];
    return std::isfinite(xL) && std::isfinite(xV) && xL > 0.0 && xV > 0.0 && xL != xV && std::isfinite(VL) &&
           std::isfinite(VV) && VL > 0.0 && VV > 0.0 && phi >= 0.0 && phi <= 1.0;
}

// The slots of a liquid + vapour root, accepted below `upper`.
Pass liquidVapourPass(const TwoPhaseIsochorePoint& r, double upper)
{
    using namespace IsochoreSlot;
    Pass pass;
    pass.pressure = r[TwoPhaseSlot::Pressure];
    pass.upper = upper;
    pass.slots[LiquidX] = r[TwoPhaseSlot::FirstX];
    pass.slots[VapourX] = r[TwoPhaseSlot::SecondX];
    pass.slots[LiquidFraction] = r[TwoPhaseSlot::FirstFraction];
    pass.slots[LiquidVolume] = r[TwoPhaseSlot::FirstVolume];
    pass.slots[VapourVolume] = r[TwoPhaseSlot::SecondVolume];
    pass.slots[VapourFraction] = 1.0 - r[TwoPhaseSlot::FirstFraction];
    return pass;
}

Pass liquidVapour(double T, double x, double m, const LiquidVapourBracket& bracket)
{
    return liquidVapourPass(Sub_IsochoreLV_Brent(x, m, T, bracket.lo, bracket.hi, 0), bracket.hi);
}

// A dilute inclusion holds nearly all its salt in the liquid, so its liquid + vapour pressure lies
// within the resolution of the bubble-pressure search of the bulk, just below or just above the
// upper end of the bracket, and the search stops on that end. The state is then sought in a
// narrow bracket around the end, where the residual changes sign; it stands where both phases lie
// on the liquid-vapour surface and the liquid fills a share of the volume between 0 and 1. Above
// the critical pressure the surface has no pair of compositions, and the root stays rejected.
void settleOnUpperEnd(Pass& pass, double T, double x, double m, const LiquidVapourBracket& bracket)
{
    if (pass.pressure != bracket.hi) return;
    const double below = std::max(bracket.lo, bracket.hi * (1.0 - kUpperEndReach));
    const TwoPhaseIsochorePoint near = Sub_IsochoreLV_Brent(x, m, T, below, bracket.hi * (1.0 + kUpperEndReach), 1);
    if (!(near[TwoPhaseSlot::Pressure] > 0.0 && isLiquidVapourState(near))) return;
    pass = liquidVapourPass(near, bracket.hi);
    pass.stateOnUpper = true;
}

Pass liquidHalite(double T, double x, double m, double P_lo)
{
    using namespace IsochoreSlot;
    TwoPhaseIsochorePoint r = Sub_IsochoreSL_Brent(x, m, T, P_lo, kOneFluidUpperPressure, 0);
    // A Brent root whose liquid fraction lies outside [0, 1] is replaced by the secant search's.
    if (r[TwoPhaseSlot::FirstFraction] < 0.0 || r[TwoPhaseSlot::FirstFraction] > 1.0)
        r = Sub_IsochoreSL_Sectant(x, m, T, P_lo, kOneFluidUpperPressure);
    Pass pass;
    pass.pressure = r[TwoPhaseSlot::Pressure];
    pass.upper = kOneFluidUpperPressure;
    pass.slots[LiquidX] = r[TwoPhaseSlot::FirstX];
    pass.slots[LiquidFraction] = r[TwoPhaseSlot::FirstFraction];
    pass.slots[LiquidVolume] = r[TwoPhaseSlot::FirstVolume];
    pass.slots[HaliteVolume] = r[TwoPhaseSlot::SecondVolume];
    pass.slots[HaliteFraction] = 1.0 - r[TwoPhaseSlot::FirstFraction];
    return pass;
}

Pass vapourHalite(double T, double x, double m, double P_lo, double slvPressure)
{
    using namespace IsochoreSlot;
    const TwoPhaseIsochorePoint r = Sub_IsochoreSV_Brent(x, m, T, P_lo, slvPressure, 0);
    Pass pass;
    pass.pressure = r[TwoPhaseSlot::Pressure];
    pass.upper = slvPressure;
    pass.slots[VapourX] = r[TwoPhaseSlot::FirstX];
    pass.slots[VapourFraction] = r[TwoPhaseSlot::FirstFraction];
    pass.slots[VapourVolume] = r[TwoPhaseSlot::FirstVolume];
    pass.slots[HaliteVolume] = r[TwoPhaseSlot::SecondVolume];
    pass.slots[HaliteFraction] = 1.0 - r[TwoPhaseSlot::FirstFraction];
    return pass;
}

}  // namespace

IsochorePoint Isochore_Correction(int sel, double T, double x, double V_ref, double P_lo, QuartzReferenceVolume Vq_ref)
{
    using namespace IsochoreAssemblage;
    if (sel < OneFluid || sel > VapourHalite) return {};

    // What does not depend on the corrected molar volume is computed once per call.
    double Vc = 0.0;
    LiquidVapourBracket lvBracket{};
    double slvPressure = 0.0;
    if (sel == OneFluid) Vc = bulkCriticalVolume(bulkCriticalTemperature(x), x);
    if (sel == LiquidVapour) lvBracket = liquidVapourBracket(T, x, P_lo, bulkCriticalTemperature(x));
    if (sel == VapourHalite) slvPressure = SLV_Pressure(T);

    double m = V_ref;
    Pass pass;
    double hostPhase = 0.0;
    for (int k = 1;; ++k) {
        switch (sel) {
        case OneFluid: pass = oneFluid(T, x, m, P_lo, Vc); break;
        case LiquidVapour: pass = liquidVapour(T, x, m, lvBracket); break;
        case LiquidHalite: pass = liquidHalite(T, x, m, P_lo); break;
        default: pass = vapourHalite(T, x, m, P_lo, slvPressure); break;
        }
        const QuartzState quartz = QuartzVolume(T, pass.pressure);
        hostPhase = std::trunc(quartz[QuartzSlot::Phase]);
        const double q = Vq_ref > 0.0 ? quartz[QuartzSlot::Volume] / Vq_ref : 1.0;
        const double corrected = q * V_ref;  // always from the reference volume, never from m
        if (m <= 0.0 || std::fabs((corrected - m) / m) < 1e-6 || k >= kQuartzPassLimit) break;
        m = corrected;
    }
    // The quartz correction above settles on the search's own pressures; only the final state
    // is sought again where it lies at the end of its bracket.
    if (sel == LiquidVapour) settleOnUpperEnd(pass, T, x, m, lvBracket);

    if (!(pass.pressure > 0.0 && (pass.pressure < pass.upper || pass.stateOnUpper))) return {};
    IsochorePoint result = pass.slots;
    result[IsochoreSlot::Pressure] = pass.pressure;
    result[IsochoreSlot::HostQuartzPhase] = hostPhase;
    return result;
}
