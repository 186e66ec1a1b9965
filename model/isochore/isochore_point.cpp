// State of an H2O-NaCl fluid inclusion at one temperature of its isochore, for a given phase
// assemblage: one fluid (pressure of the mixture at the inclusion's molar volume, Driesner 2007,
// Geochim. Cosmochim. Acta 71, 4902-4919), liquid + vapour, liquid + halite or vapour + halite
// (the two-phase isochore solvers). The molar volume may be corrected for the expansion and
// compression of the quartz host (Hosieni, Howald and Scanlon 1985, Am. Mineral. 70, 782-793):
// since the correction depends on the pressure being solved for, the solution is repeated with the
// corrected volume until that volume settles. A heating path's state is that point closed to the
// resolution of the pressure shown.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

using namespace isochore_detail;

constexpr double kOneFluidUpperPressure = 1000.0;  // MPa
constexpr int kQuartzPassLimit = 51;
// The quartz correction has settled where the pressure of a pass gives back the molar volume with
// which the pass solved, to this share of it.
constexpr double kSettledVolume = 1e-6;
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

// Whether a pass gives the point: a state whose pressure lies above 0 and below the pass's bound, or
// on the bound where the pass found its state there.
bool isAccepted(const Pass& pass)
{
    return pass.isState && pass.pressure > 0.0 && (pass.pressure < pass.upper || pass.stateOnUpper);
}

// The assemblage at one temperature, with what its searches take that does not depend on the
// corrected molar volume, computed once per call.
struct Assemblage {
    int sel;
    double T, x, P_lo;
    double Vc = 0.0;                   // one fluid: the critical volume that splits liquid- from vapour-like
    LiquidVapourBracket lvBracket{};  // liquid + vapour
    double slvPressure = 0.0;          // vapour + halite: the upper end of its pressures

    Assemblage(int sel, double T, double x, double P_lo) : sel(sel), T(T), x(x), P_lo(P_lo)
    {
        using namespace IsochoreAssemblage;
        if (sel == OneFluid) Vc = bulkCriticalVolume(x);
        if (sel == LiquidVapour) lvBracket = liquidVapourBracket(T, x, P_lo, bulkCriticalTemperature(x));
        if (sel == VapourHalite) slvPressure = SLV_Pressure(T);
    }
};

// ---- One fluid ----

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

// A search that ends below this pressure after more passes than these crept along a flat vapour
// isochore; the ideal-gas pressure RT/V brackets such a vapour within a factor kIdealGasFactor.
constexpr double kCreepingPressure = 1.6;  // MPa
constexpr int kCreepingPasses = 30;
constexpr double kIdealGasFactor = 10.0;

Pass oneFluid(const Assemblage& a, double m)
{
    const MixturePressure first = MixturePressureSearch(a.T, m, a.x, a.P_lo, kOneFluidUpperPressure);
    // A low pressure reached only after many passes means the search crept along a flat vapour
    // isochore: search again between one tenth and ten times the ideal-gas pressure.
    if (first.pressure < kCreepingPressure && first.passes > kCreepingPasses && m > 0.0) {
        const double idealHigh = kIdealGasFactor * kGasConstant * a.T / m;
        const double idealLow = kGasConstant / kIdealGasFactor * a.T / m;
        return oneFluidPass(MixturePressureSearch(a.T, m, a.x, idealLow, idealHigh), idealHigh, a.x, m, a.Vc);
    }
    return oneFluidPass(first, kOneFluidUpperPressure, a.x, m, a.Vc);
}

// The search may stop on the edge of a region where the mixture has no volume, or on a point of a
// bracket without a root: the volume is sought over the whole interval, then, for a dilute vapour
// below it, down to one tenth of the ideal-gas pressure.
Pass oneFluidOverInterval(const Assemblage& a, double m)
{
    const MixturePressure found = MixturePressureRoot(a.T, m, a.x, a.P_lo, kOneFluidUpperPressure);
    const double idealLow = kGasConstant / kIdealGasFactor * a.T / m;
    if (found.isRoot || !(idealLow < a.P_lo)) return oneFluidPass(found, kOneFluidUpperPressure, a.x, m, a.Vc);
    return oneFluidPass(MixturePressureRoot(a.T, m, a.x, idealLow, a.P_lo), a.P_lo, a.x, m, a.Vc);
}

// The one-fluid state at m (isState false: none). `known` is the point of the own search at m where
// the correction has solved it already; otherwise the state is first sought within a tenth of the
// pressure of the pass before, then by the own search, and where neither gives one, over the whole
// interval.
Pass oneFluidState(const Assemblage& a, double m, const Pass* known, double pressureBefore)
{
    Pass pass;
    if (known) {
        pass = *known;
    } else {
        const double lo = std::max(a.P_lo, (1.0 - kNearPreviousPass) * pressureBefore);
        const double hi = std::min(kOneFluidUpperPressure, (1.0 + kNearPreviousPass) * pressureBefore);
        pass = oneFluidPass(MixturePressureSearch(a.T, m, a.x, lo, hi), kOneFluidUpperPressure, a.x, m, a.Vc);
        if (!pass.isState) pass = oneFluid(a, m);
    }
    if (pass.isState) return pass;
    return oneFluidOverInterval(a, m);
}

// ---- Two phases ----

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

Pass liquidVapour(const Assemblage& a, double m)
{
    const LiquidVapourBracket& bracket = a.lvBracket;
    return liquidVapourPass(Sub_IsochoreLV_Brent(a.x, m, a.T, bracket.lo, bracket.hi, 0), bracket.hi);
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
void settleOnUpperEnd(Pass& pass, const Assemblage& a, double m)
{
    const LiquidVapourBracket& bracket = a.lvBracket;
    if (pass.pressure != bracket.hi) return;
    const double hi = bracket.hi;
    for (const double reach : {kUpperEndReach, bubbleReach(hi)}) {
        const double below = std::max(bracket.lo, hi * (1.0 - reach));
        const TwoPhaseIsochorePoint near = Sub_IsochoreLV_Brent(a.x, m, a.T, below, hi * (1.0 + reach), 1);
        if (!(near[TwoPhaseSlot::Pressure] > 0.0 && isLiquidVapourState(near))) continue;
        pass = liquidVapourPass(near, hi);
        pass.stateOnUpper = true;
        return;
    }
}

// The liquid + vapour state at m (isState false: none): the point of the own search (`known`, where
// the correction has solved it already), else the state sought at the upper end of the bracket,
// then over the whole bracket.
Pass liquidVapourState(const Assemblage& a, double m, const Pass* known)
{
    Pass pass = known ? *known : liquidVapour(a, m);
    if (pass.isState) return pass;
    settleOnUpperEnd(pass, a, m);
    if (pass.isState) return pass;
    const LiquidVapourBracket& bracket = a.lvBracket;
    return liquidVapourPass(
        TwoPhaseIsochoreState(IsochoreAssemblage::LiquidVapour, a.x, m, a.T, bracket.lo, bracket.hi), bracket.hi);
}

// Nearly pure water holds so little salt that its state lies closer to the boiling pressure of
// water than the bubble-pressure search resolves, where the liquid limb may already give no salt
// and the searches above find no sign change: the state is sought across that pressure, within
// the bubble search's resolution of the upper end of the bracket. The bubble pressure of x lies
// about 1.5 to 2.7 x (relative) below the boiling pressure of water from 20 to 370 degC, so that this
// reach (2.4e-6 and more) holds the boiling pressure for x up to about 1e-6, and up to a few 1e-6
// near room temperature, where the absolute part of the resolution counts; for any larger x there
// is none. The search needs no bound on x of its own.
Pass nearlyPureLiquidVapourState(const Assemblage& a, double m)
{
    const LiquidVapourBracket& bracket = a.lvBracket;
    const double hi = bracket.hi;
    if (!(hi > 0.0)) return {};
    const double reach = bubbleReach(hi);
    Pass pass = liquidVapourPass(
        NearlyPureLiquidVapourState(a.x, m, a.T, std::max(bracket.lo, hi * (1.0 - reach)), hi * (1.0 + reach)), hi);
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

Pass liquidHalite(const Assemblage& a, double m)
{
    TwoPhaseIsochorePoint r = Sub_IsochoreSL_Brent(a.x, m, a.T, a.P_lo, kOneFluidUpperPressure, 0);
    // A Brent root whose liquid fraction lies outside [0, 1] is replaced by the secant search's.
    if (r[TwoPhaseSlot::FirstFraction] < 0.0 || r[TwoPhaseSlot::FirstFraction] > 1.0)
        r = Sub_IsochoreSL_Sectant(a.x, m, a.T, a.P_lo, kOneFluidUpperPressure);
    return liquidHalitePass(r, a.x);
}

// The liquid + halite state at m (isState false: none): the point of the own search (`known`, where
// the correction has solved it already), else the state sought over the whole interval.
Pass liquidHaliteState(const Assemblage& a, double m, const Pass* known)
{
    const Pass pass = known ? *known : liquidHalite(a, m);
    if (pass.isState) return pass;
    return liquidHalitePass(
        TwoPhaseIsochoreState(IsochoreAssemblage::LiquidHalite, a.x, m, a.T, a.P_lo, kOneFluidUpperPressure), a.x);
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

Pass vapourHalite(const Assemblage& a, double m)
{
    return vapourHalitePass(Sub_IsochoreSV_Brent(a.x, m, a.T, a.P_lo, a.slvPressure, 0), a.slvPressure);
}

// The vapour + halite state at m (isState false: none): the point of the own search (`known`, where
// the correction has solved it already), else the state sought over the whole interval.
Pass vapourHaliteState(const Assemblage& a, double m, const Pass* known)
{
    const Pass pass = known ? *known : vapourHalite(a, m);
    if (pass.isState) return pass;
    return vapourHalitePass(
        TwoPhaseIsochoreState(IsochoreAssemblage::VapourHalite, a.x, m, a.T, a.P_lo, a.slvPressure), a.slvPressure);
}

// ---- Any assemblage ----

// The point of the assemblage's own search at m, a state or not.
Pass ownPoint(const Assemblage& a, double m)
{
    using namespace IsochoreAssemblage;
    switch (a.sel) {
    case OneFluid: return oneFluid(a, m);
    case LiquidVapour: return liquidVapour(a, m);
    case LiquidHalite: return liquidHalite(a, m);
    default: return vapourHalite(a, m);
    }
}

// The state of the assemblage at m, or none (isState false).
Pass stateAt(const Assemblage& a, double m, const Pass* known, double pressureBefore)
{
    using namespace IsochoreAssemblage;
    switch (a.sel) {
    case OneFluid: return oneFluidState(a, m, known, pressureBefore);
    case LiquidVapour: return liquidVapourState(a, m, known);
    case LiquidHalite: return liquidHaliteState(a, m, known);
    default: return vapourHaliteState(a, m, known);
    }
}

// ---- The quartz correction ----

// The host at the temperature of the call: its phase at a pressure, and the molar volume it gives
// the inclusion there, always from the reference volume, never from the volume of a pass.
struct QuartzHost {
    double T, V_ref;
    QuartzReferenceVolume Vq_ref;

    double correctedVolume(const QuartzState& quartz) const { return quartzFactor(quartz, Vq_ref) * V_ref; }
    double correctedVolume(double P) const { return correctedVolume(QuartzVolume(T, P)); }
    double phaseAt(double P) const { return std::trunc(QuartzVolume(T, P)[QuartzSlot::Phase]); }
};

// One run of the quartz correction: its last pass, the molar volume m with which that pass solved,
// the phase of the host at the pass's pressure, and whether the volume settled there.
struct Correction {
    Pass pass;
    double m = 0.0;
    double hostPhase = 0.0;
    bool settled = false;
};

bool hasSettled(double m, double corrected)
{
    return std::fabs((corrected - m) / m) < kSettledVolume;
}

bool givesPoint(const Correction& run)
{
    return run.settled && isAccepted(run.pass);
}

// A pass of a run that takes states only: none where the pass has no state, which leaves no
// pressure from which to correct the volume.
std::optional<Pass> stateOrNone(const Pass& pass)
{
    if (!pass.isState) return std::nullopt;
    return pass;
}

// Each pass k (from 1) takes the point that pointAt(k, m, pressure of the pass before) gives at the
// molar volume m that the host gives the inclusion at the pressure of the pass before (`from` at pass
// 1, V_ref where not given); a run whose pointAt gives none ends unsettled. A run ends settled where
// the pressure of a pass gives back its m, unsettled at its pass limit or where `repeats` says that
// the next m sets the passes going round a cycle.
template <class PointAt, class Repeats>
Correction correct(const QuartzHost& host, PointAt pointAt, Repeats repeats, double from = 0.0)
{
    Correction run;
    run.m = from > 0.0 ? from : host.V_ref;
    for (int k = 1;; ++k) {
        const std::optional<Pass> point = pointAt(k, run.m, run.pass.pressure);
        if (!point) return {};
        run.pass = *point;
        const QuartzState quartz = QuartzVolume(host.T, run.pass.pressure);
        run.hostPhase = std::trunc(quartz[QuartzSlot::Phase]);
        const double corrected = host.correctedVolume(quartz);
        if (run.m <= 0.0 || hasSettled(run.m, corrected)) {
            run.settled = true;
            return run;
        }
        if (k >= kQuartzPassLimit || repeats(corrected)) return run;
        run.m = corrected;
    }
}

// The points of the own search along the first run of the correction, by pass. The own search gives
// the same point at the same m: where a pass corrects m to that of an earlier pass, the passes repeat
// from there without settling, and the passes after the run are those of that cycle.
class OwnPasses {
public:
    void record(double m, const Pass& pass)
    {
        volume_[count_] = m;
        pass_[count_] = pass;
        ++count_;
    }
    // Whether m is that of a pass solved; the cycle then starts at that pass.
    bool comeRoundTo(double m)
    {
        const auto solved = volume_.begin() + count_;
        const auto again = std::find(volume_.begin(), solved, m);
        if (again == solved) return false;
        cycleStart_ = static_cast<int>(again - volume_.begin());
        return true;
    }
    // The own point that pass k takes, where it solves at m.
    const Pass* at(int k, double m) const
    {
        const int i = index(k);
        return i < count_ && volume_[i] == m ? &pass_[i] : nullptr;
    }
    // The own point that the pass at the pass limit takes.
    const Pass& atPassLimit() const { return pass_[index(kQuartzPassLimit)]; }
    // Whether the passes that the own search goes on repeating, the last one or their cycle, are states.
    bool goOnInStates() const
    {
        return std::all_of(pass_.begin() + (cycleStart_ < 0 ? count_ - 1 : cycleStart_), pass_.begin() + count_,
                           [](const Pass& p) { return p.isState; });
    }

private:
    // The pass solved that pass k (from 1) takes: past the passes solved, its place in their cycle.
    int index(int k) const
    {
        const int i = k - 1;
        if (i < count_ || cycleStart_ < 0) return i;
        return cycleStart_ + (i - cycleStart_) % (count_ - cycleStart_);
    }

    std::array<double, kQuartzPassLimit> volume_{};
    std::array<Pass, kQuartzPassLimit> pass_{};
    int count_ = 0;
    int cycleStart_ = -1;
};

// Where the host nears its alpha-beta transition its volume falls steeply with pressure: the passes
// may creep past a pressure at which the pressure they give barely changes, or swing across the
// fixed point, without settling. The fixed point is bracketed from a pressure of the own passes, by
// steps that double from the correction of that pass in the direction it points, and the bracket
// halved to the roundoff of the pressure, where the pass must settle. It is none where a pass of
// this search has no state, a step leaves the pressure interval, or the bracket closes on a jump of
// the host volume.
Pass fixedPointOfCorrection(const Assemblage& assemblage, const QuartzHost& host, double fromPressure)
{
    struct Trial {
        double P, m;
        Pass pass;
        bool givesHigherPressure() const { return pass.pressure > P; }
    };
    const auto trial = [&](double P) {
        const double mP = host.correctedVolume(P);
        return Trial{P, mP, ownPoint(assemblage, mP)};
    };
    Trial last = trial(fromPressure);  // the latest trial
    if (!last.pass.isState || last.pass.pressure == last.P) return last.pass;
    const bool fromBelow = last.givesHigherPressure();
    // Past the fixed point: the pass of a new trial points back; none where it has no state.
    const auto crossed = [&](double P) -> std::optional<bool> {
        last = trial(P);
        if (!last.pass.isState) return std::nullopt;
        return last.givesHigherPressure() != fromBelow;
    };
    // From the latest trial by the correction of the first, doubled each step, up to
    // kFixedPointSteps steps inside the pressure interval of the latest pass.
    auto steps = [&last, k = 0, step = last.pass.pressure - last.P]() mutable -> std::optional<double> {
        const double P = last.P + step;
        if (k == kFixedPointSteps || !(P > 0.0 && P < last.pass.upper)) return std::nullopt;
        ++k, step *= 2.0;
        return P;
    };
    if (!numerics::bracketAndBisect(crossed, steps, fromPressure, {.mostHalvings = kFixedPointSteps})) return Pass{};
    return hasSettled(last.m, host.correctedVolume(last.pass.pressure)) ? last.pass : Pass{};
}

// The one-fluid search stops within its tolerance (EPS 3e-7, TOL 1e-8) of the pressure at which the
// fluid has the inclusion's volume: up to some 2e-7 of the pressure, more than the half unit of its
// 8th significant digit within which the pressure is shown. The search's final bracket reaches
// 2 tol1 = 1.2e-6 P + 1e-8 MPa from the pressure it stops on; where the residual, the fluid's volume
// less the inclusion's carried with its host to the same pressure, changes sign across one side of
// it, that side is closed to the roundoff of the pressure. Where neither side changes sign (the
// host's correction settled on the volume farther off) or the closed residual is no zero (a jump of
// the fluid's volume), the pressure stays the search's.
constexpr double kOneFluidReach = 2.0 * (2.0 * 3e-7), kOneFluidReachAbsolute = 2.0 * (0.5 * 1e-8);  // -, MPa
constexpr double kClosedVolume = 1e-9;  // share of the inclusion's volume left at a zero

double closedOneFluidPressure(const Assemblage& a, const QuartzHost& host, double m, double P)
{
    // The fluid of the class of the pass (liquid- or vapour-like by m) less the inclusion's volume.
    const auto residual = [&](double p) {
        const double Vb = host.correctedVolume(p);
        return OneFluidVolume(a.T, p, a.x, m) - Vb;
    };
    const double fP = residual(P);
    if (!std::isfinite(fP) || fP == 0.0) return P;
    const double reach = (kOneFluidReach * std::fabs(P) + kOneFluidReachAbsolute) * (1.0 + 1e-12);
    for (const double end : {P - reach, P + reach}) {
        if (!(end > 0.0)) continue;
        const double fEnd = residual(end);
        if (!std::isfinite(fEnd) || (fEnd > 0.0) == (fP > 0.0)) continue;
        const RootSearchResult r = Root_Brent(residual, std::min(P, end), std::max(P, end), kBrentFinest,
                                              SignChange::Required);
        if (!r.found) return P;
        const double closed = residual(r.root);
        return std::fabs(closed) <= kClosedVolume * host.correctedVolume(r.root) ? r.root : P;
    }
    return P;
}

}  // namespace

// The correction is run first with the points of the assemblage's own search, which need not be
// states: a point that is none still gives the pressure from which the next pass corrects the
// volume. Where that settles on no state, it is run again with the assemblage's states, which take
// the own search's points again where a pass has the same molar volume; a liquid + vapour point that
// neither gives is sought once more as a state of nearly pure water; and where the own passes go on
// in states without settling, the fixed point of the correction is bracketed from the last of them.
IsochorePoint Isochore_Correction(int sel, double T, double x, double V_ref, double P_lo, QuartzReferenceVolume Vq_ref)
{
    using namespace IsochoreAssemblage;
    if (sel < OneFluid || sel > VapourHalite) return {};
    const Assemblage assemblage(sel, T, x, P_lo);
    const QuartzHost host{T, V_ref, Vq_ref};
    const auto never = [](double) { return false; };

    OwnPasses own;
    Correction run = correct(
        host,
        [&](int, double m, double) {
            const Pass pass = ownPoint(assemblage, m);
            own.record(m, pass);
            return std::optional<Pass>(pass);
        },
        [&](double m) { return own.comeRoundTo(m); });
    // The own search's settled liquid + vapour point is sought again where it lies at the end of
    // its bracket.
    if (sel == LiquidVapour && run.settled) settleOnUpperEnd(run.pass, assemblage, run.m);
    const bool ownGoOnInStates = !run.settled && own.goOnInStates();
    // Where the own passes settle on a point that is no state, the volume they settle on is that of
    // the host at their pressure, which V_ref need not be near; without a correction it is V_ref.
    const double ownSettledVolume = run.settled && !run.pass.isState && run.m != V_ref ? run.m : 0.0;

    if (!(run.settled && run.pass.isState)) {
        run = correct(
            host,
            [&](int k, double m, double pressureBefore) {
                return stateOrNone(stateAt(assemblage, m, own.at(k, m), pressureBefore));
            },
            never);
    }
    if (sel == LiquidVapour && !givesPoint(run)) {
        run = correct(
            host,
            [&](int, double m, double) { return stateOrNone(nearlyPureLiquidVapourState(assemblage, m)); },
            never);
    }
    if (!givesPoint(run) && ownGoOnInStates) {
        run.pass = fixedPointOfCorrection(assemblage, host, own.atPassLimit().pressure);
        run.settled = run.pass.isState;
        run.hostPhase = host.phaseAt(run.pass.pressure);
    }
    // The states sought from V_ref can find none where the inclusion has V_ref in no state of the
    // assemblage, before the host has carried it to the volume it has at the temperature (a
    // liquid + vapour inclusion just below the critical pressure of a high-temperature isotherm, for
    // instance): they are then sought from the volume on which the own passes settled, a liquid +
    // vapour state also in the top of its bracket, where the search over the whole bracket misses it.
    if (!givesPoint(run) && ownSettledVolume > 0.0) {
        run = correct(
            host,
            [&](int, double m, double pressureBefore) {
                Pass pass = stateAt(assemblage, m, nullptr, pressureBefore);
                if (!pass.isState && sel == LiquidVapour) {
                    const LiquidVapourBracket& bracket = assemblage.lvBracket;
                    pass = liquidVapourPass(LiquidVapourStateBelowUpperEnd(x, m, T, bracket.lo, bracket.hi),
                                            bracket.hi);
                }
                return stateOrNone(pass);
            },
            never, ownSettledVolume);
    }

    if (!givesPoint(run)) return {};
    if (sel == OneFluid) {
        const double closed = closedOneFluidPressure(assemblage, host, run.m, run.pass.pressure);
        if (closed != run.pass.pressure) {
            // The fluid at the closed pressure fills the inclusion carried with its host there.
            using namespace IsochoreSlot;
            run.pass.pressure = closed;
            run.hostPhase = host.phaseAt(closed);
            const int volumeSlot = run.pass.slots[VapourFraction] == 1.0 ? VapourVolume : LiquidVolume;
            run.pass.slots[volumeSlot] = host.correctedVolume(closed);
        }
    }
    IsochorePoint result = run.pass.slots;
    result[IsochoreSlot::Pressure] = run.pass.pressure;
    result[IsochoreSlot::HostQuartzPhase] = run.hostPhase;
    return result;
}
