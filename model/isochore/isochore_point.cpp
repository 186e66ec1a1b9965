// State of an H2O-NaCl fluid inclusion at one temperature of its isochore, for a given phase
// assemblage: one fluid (pressure of the mixture at the inclusion's molar volume, Driesner 2007,
// Geochim. Cosmochim. Acta 71, 4902-4919), liquid + vapour, liquid + halite or vapour + halite
// (the two-phase isochore solvers). The molar volume may be corrected for the expansion and
// compression of the quartz host (Hosieni, Howald and Scanlon 1985, Am. Mineral. 70, 782-793):
// since the correction depends on the pressure being solved for, the solution is repeated with the
// corrected volume until that volume settles.
#include <algorithm>
#include <array>
#include <cmath>

#include "model/isochore/isochore.h"
#include "model/isochore/phase_volumes.h"

namespace {

using namespace isochore_detail;

constexpr double kOneFluidUpperPressure = 1000.0;  // MPa
constexpr int kQuartzPassLimit = 51;
// Steps that bracket the fixed point of the quartz correction, and halvings of that bracket, at most.
constexpr int kFixedPointSteps = 60;
// Share of the pressure of the pass before within which a pass of the quartz correction first seeks
// its one-fluid state, when the correction is repeated over whole intervals.
constexpr double kNearPreviousPass = 0.1;
// How far around the upper end of its bracket, relative to it, a liquid + vapour state is sought
// when the search stops on that end: first 1e-6, then twice the resolution of the bubble-pressure
// search (EPS 3e-7, TOL 1e-8), which stops within 2 tol1 = 1.2e-6 P + 1e-8 MPa of its root: the
// absolute part outweighs 1e-6 P below 0.01 MPa, near room temperature.
constexpr double kUpperEndReach = 1e-6;
constexpr double kBubbleResolutionRelative = 1.2e-6, kBubbleResolutionAbsolute = 1e-8;  // -, MPa

// Critical temperature of the bulk composition; compositions beyond the tabulated critical curve
// take its upper end.
double bulkCriticalTemperature(double x)
{
    return x < kCriticalCurveEndComposition ? CriticalTemperatureOfComposition(x) : kCriticalCurveEndTemperature;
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
    const bool aboveTriple = T >= kNaClTriplePoint;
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
// failed), the slots it fills, whether they are a state of the inclusion (a root whose phases have
// compositions and fractions within [0, 1] and, for liquid + halite, make up the bulk x) and the
// bound below which the pressure is accepted; a pressure on that bound is accepted only where the
// pass has found a real state there.
struct Pass {
    double pressure = 0.0;
    double upper = 0.0;
    bool isState = false;
    bool stateOnUpper = false;
    IsochorePoint slots{};
};

// Each pass fills the slots of its own class only; the other class stays empty, so a point never
// carries a fluid in both the liquid and the vapour slots.
Pass oneFluidPass(const MixturePressure& found, double upper, double x, double m, double Vc)
{
    using namespace IsochoreSlot;
    Pass pass;
    pass.pressure = found.pressure;
    pass.upper = upper;
    pass.isState = found.isRoot;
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

Pass oneFluid(double T, double x, double m, double P_lo, double Vc)
{
    const MixturePressure first = MixturePressureSearch(T, m, x, P_lo, kOneFluidUpperPressure);
    // A low pressure reached only after many passes means the search crept along a flat vapour
    // isochore: search again between one tenth and ten times the ideal-gas pressure.
    if (first.pressure < 1.6 && first.passes > 30 && m > 0.0) {
        const double idealHigh = 83.14410000000001 * T / m;
        return oneFluidPass(MixturePressureSearch(T, m, x, 0.8314410000000001 * T / m, idealHigh), idealHigh, x, m,
                            Vc);
    }
    return oneFluidPass(first, kOneFluidUpperPressure, x, m, Vc);
}

// The search may stop on the edge of a region where the mixture has no volume, or on a point of a
// bracket without a root: the volume is sought over the whole interval, then, for a dilute vapour
// below it, down to one tenth of the ideal-gas pressure.
Pass oneFluidOverInterval(double T, double x, double m, double P_lo, double Vc)
{
    const MixturePressure found = MixturePressureRoot(T, m, x, P_lo, kOneFluidUpperPressure);
    const double idealLow = 0.8314410000000001 * T / m;
    if (found.isRoot || !(idealLow < P_lo)) return oneFluidPass(found, kOneFluidUpperPressure, x, m, Vc);
    return oneFluidPass(MixturePressureRoot(T, m, x, idealLow, P_lo), P_lo, x, m, Vc);
}

bool isLiquidVapourState(const TwoPhaseIsochorePoint& r)
{
    const double xL = r[TwoPhaseSlot::FirstX], xV = r[TwoPhaseSlot::SecondX];
    const double VL = r[TwoPhaseSlot::FirstVolume], VV = r[TwoPhaseSlot::SecondVolume];
    const double phi = r[TwoPhaseSlot::FirstFraction];
    return std::isfinite(xL) && std::isfinite(xV) && xL > 0.0 && xV > 0.0 && xL != xV && std::isfinite(VL) &&
           std::isfinite(VV) && VL > 0.0 && VV > 0.0 && phi >= 0.0 && phi <= 1.0;
}

// Volume fraction of the first phase of a two-phase point: a state's fraction lies in [0, 1] to the
// resolution of its search, and is reported within [0, 1].
double firstFraction(const TwoPhaseIsochorePoint& r)
{
    return std::clamp(r[TwoPhaseSlot::FirstFraction], 0.0, 1.0);
}

// The slots of a liquid + vapour root, accepted below `upper`.
Pass liquidVapourPass(const TwoPhaseIsochorePoint& r, double upper)
{
    using namespace IsochoreSlot;
    Pass pass;
    pass.pressure = r[TwoPhaseSlot::Pressure];
    pass.upper = upper;
    pass.isState = IsTwoPhaseState(r);
    pass.slots[LiquidX] = r[TwoPhaseSlot::FirstX];
    pass.slots[VapourX] = r[TwoPhaseSlot::SecondX];
    pass.slots[LiquidFraction] = firstFraction(r);
    pass.slots[LiquidVolume] = r[TwoPhaseSlot::FirstVolume];
    pass.slots[VapourVolume] = r[TwoPhaseSlot::SecondVolume];
    pass.slots[VapourFraction] = 1.0 - firstFraction(r);
    return pass;
}

Pass liquidVapour(double T, double x, double m, const LiquidVapourBracket& bracket)
{
    return liquidVapourPass(Sub_IsochoreLV_Brent(x, m, T, bracket.lo, bracket.hi, 0), bracket.hi);
}

// Twice the resolution of the bubble-pressure search, relative to the pressure hi it gave.
double bubbleReach(double hi)
{
    return 2.0 * (kBubbleResolutionRelative + kBubbleResolutionAbsolute / hi);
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
    const double hi = bracket.hi;
    for (const double reach : {kUpperEndReach, bubbleReach(hi)}) {
        const double below = std::max(bracket.lo, hi * (1.0 - reach));
        const TwoPhaseIsochorePoint near = Sub_IsochoreLV_Brent(x, m, T, below, hi * (1.0 + reach), 1);
        if (!(near[TwoPhaseSlot::Pressure] > 0.0 && isLiquidVapourState(near))) continue;
        pass = liquidVapourPass(near, hi);
        pass.stateOnUpper = true;
        return;
    }
}

// The state sought at the upper end of the bracket, then over the whole bracket.
Pass liquidVapourOverBracket(Pass pass, double T, double x, double m, const LiquidVapourBracket& bracket)
{
    settleOnUpperEnd(pass, T, x, m, bracket);
    if (pass.isState) return pass;
    return liquidVapourPass(
        TwoPhaseIsochoreState(IsochoreAssemblage::LiquidVapour, x, m, T, bracket.lo, bracket.hi), bracket.hi);
}

// Nearly pure water holds so little salt that its state lies closer to the boiling pressure of
// water than the bubble-pressure search resolves, where the liquid limb may already give no salt
// and the searches above find no sign change: the state is sought across that pressure, within
// the bubble search's resolution of the upper end of the bracket.
Pass nearlyPureLiquidVapour(double T, double x, double m, const LiquidVapourBracket& bracket)
{
    const double hi = bracket.hi;
    if (!(hi > 0.0)) return {};
    const double reach = bubbleReach(hi);
    Pass pass = liquidVapourPass(
        NearlyPureLiquidVapourState(x, m, T, std::max(bracket.lo, hi * (1.0 - reach)), hi * (1.0 + reach)), hi);
    pass.stateOnUpper = pass.isState;
    return pass;
}

// The slots of a liquid + halite root; a state only where its phases make up the bulk x.
Pass liquidHalitePass(const TwoPhaseIsochorePoint& r, double x)
{
    using namespace IsochoreSlot;
    Pass pass;
    pass.pressure = r[TwoPhaseSlot::Pressure];
    pass.upper = kOneFluidUpperPressure;
    pass.isState = IsLiquidHaliteState(r, x);
    pass.slots[LiquidX] = r[TwoPhaseSlot::FirstX];
    pass.slots[LiquidFraction] = firstFraction(r);
    pass.slots[LiquidVolume] = r[TwoPhaseSlot::FirstVolume];
    pass.slots[HaliteVolume] = r[TwoPhaseSlot::SecondVolume];
    pass.slots[HaliteFraction] = 1.0 - firstFraction(r);
    return pass;
}

Pass liquidHalite(double T, double x, double m, double P_lo)
{
    TwoPhaseIsochorePoint r = Sub_IsochoreSL_Brent(x, m, T, P_lo, kOneFluidUpperPressure, 0);
    // A Brent root whose liquid fraction lies outside [0, 1] is replaced by the secant search's.
    if (r[TwoPhaseSlot::FirstFraction] < 0.0 || r[TwoPhaseSlot::FirstFraction] > 1.0)
        r = Sub_IsochoreSL_Sectant(x, m, T, P_lo, kOneFluidUpperPressure);
    return liquidHalitePass(r, x);
}

Pass vapourHalitePass(const TwoPhaseIsochorePoint& r, double slvPressure)
{
    using namespace IsochoreSlot;
    Pass pass;
    pass.pressure = r[TwoPhaseSlot::Pressure];
    pass.upper = slvPressure;
    pass.isState = IsTwoPhaseState(r);
    pass.slots[VapourX] = r[TwoPhaseSlot::FirstX];
    pass.slots[VapourFraction] = firstFraction(r);
    pass.slots[VapourVolume] = r[TwoPhaseSlot::FirstVolume];
    pass.slots[HaliteVolume] = r[TwoPhaseSlot::SecondVolume];
    pass.slots[HaliteFraction] = 1.0 - firstFraction(r);
    return pass;
}

Pass vapourHalite(double T, double x, double m, double P_lo, double slvPressure)
{
    return vapourHalitePass(Sub_IsochoreSV_Brent(x, m, T, P_lo, slvPressure, 0), slvPressure);
}

// Whether the last pass of the quartz-correction loop gives the point: a state whose pressure lies
// above 0 and below the pass's bound, or on the bound where the pass found its state there.
bool isAccepted(const Pass& pass)
{
    return pass.isState && pass.pressure > 0.0 && (pass.pressure < pass.upper || pass.stateOnUpper);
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

    // The point of the assemblage's own search at molar volume m, and the state sought over the
    // whole pressure interval where that point is none.
    const auto ownSearch = [&](double m) {
        switch (sel) {
        case OneFluid: return oneFluid(T, x, m, P_lo, Vc);
        case LiquidVapour: return liquidVapour(T, x, m, lvBracket);
        case LiquidHalite: return liquidHalite(T, x, m, P_lo);
        default: return vapourHalite(T, x, m, P_lo, slvPressure);
        }
    };
    const auto overInterval = [&](const Pass& own, double m) {
        switch (sel) {
        case OneFluid: return oneFluidOverInterval(T, x, m, P_lo, Vc);
        case LiquidVapour: return liquidVapourOverBracket(own, T, x, m, lvBracket);
        case LiquidHalite:
            return liquidHalitePass(TwoPhaseIsochoreState(sel, x, m, T, P_lo, kOneFluidUpperPressure), x);
        default: return vapourHalitePass(TwoPhaseIsochoreState(sel, x, m, T, P_lo, slvPressure), slvPressure);
        }
    };

    // The molar volume that the host gives the inclusion at pressure P: always from the reference
    // volume, never from the volume of a pass.
    const auto correctedVolume = [&](double P) {
        const double q = Vq_ref > 0.0 ? QuartzVolume(T, P)[QuartzSlot::Volume] / Vq_ref : 1.0;
        return q * V_ref;
    };
    const auto hostPhaseAt = [&](double P) { return std::trunc(QuartzVolume(T, P)[QuartzSlot::Phase]); };

    // The quartz correction: each pass solves with the corrected molar volume m of the pressure of
    // the pass before. The state is the inclusion's when the volume has settled, the pressure of the
    // last pass giving back its m to 1e-6; a loop that ends at its pass limit has found none.
    // Passes first take the point of the own search, which gives the same point at the same m: where
    // a pass corrects m to that of an earlier pass, the passes repeat from there without settling,
    // and the loop ends as at its pass limit. Only where the own search gives no settled state is
    // the correction repeated with passes that seek the state over their whole interval, which take
    // the own search's points again where the molar volume is the same, and seek a one-fluid state
    // first within a tenth of the pressure of the pass before. A liquid + vapour point that neither
    // gives is sought once more as a state of nearly pure water.
    std::array<double, kQuartzPassLimit> ownVolume{};
    std::array<Pass, kQuartzPassLimit> ownPass{};
    int ownPasses = 0;
    int ownCycleStart = -1;  // the own pass whose m the last own pass corrected to, if any
    // The own pass that pass k (from 1) takes: past the passes solved, its place in their cycle.
    const auto ownPassIndex = [&](int k) {
        const int i = k - 1;
        if (i < ownPasses || ownCycleStart < 0) return i;
        return ownCycleStart + (i - ownCycleStart) % (ownPasses - ownCycleStart);
    };
    double m = V_ref;
    double hostPhase = 0.0;
    bool settled = false;
    enum class Search { Own, OverWholeInterval, NearlyPureWater };
    const auto solveWithCorrection = [&](Search search) {
        const bool overWholeInterval = search == Search::OverWholeInterval;
        m = V_ref;
        settled = false;
        Pass pass;
        for (int k = 1;; ++k) {
            if (search == Search::NearlyPureWater) {
                pass = nearlyPureLiquidVapour(T, x, m, lvBracket);
                if (!pass.isState) break;
            } else if (!overWholeInterval) {
                pass = ownSearch(m);
                ownVolume[k - 1] = m;
                ownPass[k - 1] = pass;
                ownPasses = k;
            } else if (const int i = ownPassIndex(k); i < ownPasses && ownVolume[i] == m) {
                pass = ownPass[i];
            } else if (sel == OneFluid) {
                const double lo = std::max(P_lo, (1.0 - kNearPreviousPass) * pass.pressure);
                const double hi = std::min(kOneFluidUpperPressure, (1.0 + kNearPreviousPass) * pass.pressure);
                pass = oneFluidPass(MixturePressureSearch(T, m, x, lo, hi), kOneFluidUpperPressure, x, m, Vc);
                if (!pass.isState) pass = ownSearch(m);
            } else {
                // Every pass solves at its own molar volume: the state of the pass before holds
                // the phases of another volume.
                pass = ownSearch(m);
            }
            if (overWholeInterval && !pass.isState) {
                pass = overInterval(pass, m);
                // A pass without a state has no pressure from which to correct the volume.
                if (!pass.isState) break;
            }
            hostPhase = hostPhaseAt(pass.pressure);
            const double corrected = correctedVolume(pass.pressure);
            if (m <= 0.0 || std::fabs((corrected - m) / m) < 1e-6) {
                settled = true;
                break;
            }
            if (k >= kQuartzPassLimit) break;
            if (search == Search::Own) {
                const auto solved = ownVolume.begin() + ownPasses;
                if (const auto again = std::find(ownVolume.begin(), solved, corrected); again != solved) {
                    ownCycleStart = static_cast<int>(again - ownVolume.begin());
                    break;
                }
            }
            m = corrected;
        }
        // The correction settles on the search's own pressures; only the final liquid + vapour
        // state is sought again where it lies at the end of its bracket.
        if (sel == LiquidVapour && search == Search::Own) settleOnUpperEnd(pass, T, x, m, lvBracket);
        return pass;
    };
    // Where the host nears its alpha-beta transition its volume falls steeply with pressure: the
    // passes may creep past a pressure at which the pressure they give barely changes, or swing
    // across the fixed point, without settling. Where the own passes go on in states, the fixed
    // point is bracketed from the pressure of the last one, by steps that double from the
    // correction of that pass in the direction it points, and the bracket halved to the roundoff of
    // the pressure, where the pass must settle. It is none where a pass of this search has no state,
    // a step leaves the pressure interval, or the bracket closes on a jump of the host volume.
    const auto fixedPointOfCorrection = [&](double fromPressure) {
        struct Trial {
            double P, m;
            Pass pass;
            bool givesHigherPressure() const { return pass.pressure > P; }
        };
        const auto trial = [&](double P) {
            const double mP = correctedVolume(P);
            return Trial{P, mP, ownSearch(mP)};
        };
        const auto settles = [&](const Trial& t) {
            return std::fabs((correctedVolume(t.pass.pressure) - t.m) / t.m) < 1e-6;
        };
        Trial a = trial(fromPressure);
        if (!a.pass.isState || a.pass.pressure == a.P) return a.pass;
        Trial b = a;
        double step = a.pass.pressure - a.P;
        for (int k = 0; b.givesHigherPressure() == a.givesHigherPressure(); ++k, step *= 2.0) {
            a = b;
            if (k == kFixedPointSteps || !(a.P + step > 0.0 && a.P + step < a.pass.upper)) return Pass{};
            b = trial(a.P + step);
            if (!b.pass.isState) return Pass{};
        }
        Trial c = b;
        for (int k = 0; k < kFixedPointSteps; ++k) {
            const double P = 0.5 * (a.P + b.P);
            if (P == a.P || P == b.P) break;
            c = trial(P);
            if (!c.pass.isState) return Pass{};
            (c.givesHigherPressure() == a.givesHigherPressure() ? a : b) = c;
        }
        return settles(c) ? c.pass : Pass{};
    };

    Pass pass = solveWithCorrection(Search::Own);
    // The passes that the own search would go on repeating: the last one, or their cycle.
    const bool ownPassesGoOnInStates =
        !settled && std::all_of(ownPass.begin() + (ownCycleStart < 0 ? ownPasses - 1 : ownCycleStart),
                                ownPass.begin() + ownPasses, [](const Pass& p) { return p.isState; });
    if (!(pass.isState && settled)) pass = solveWithCorrection(Search::OverWholeInterval);
    if (sel == LiquidVapour && !(settled && isAccepted(pass))) pass = solveWithCorrection(Search::NearlyPureWater);
    if (!(settled && isAccepted(pass)) && ownPassesGoOnInStates) {
        pass = fixedPointOfCorrection(ownPass[ownPassIndex(kQuartzPassLimit)].pressure);
        settled = pass.isState;
        hostPhase = hostPhaseAt(pass.pressure);
    }

    if (!(settled && isAccepted(pass))) return {};
    IsochorePoint result = pass.slots;
    result[IsochoreSlot::Pressure] = pass.pressure;
    result[IsochoreSlot::HostQuartzPhase] = hostPhase;
    return result;
}
