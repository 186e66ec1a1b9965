#include "tests/model/isochore/inclusion_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>

#include "model/isochore/homogenization.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace inclusion_state {

namespace {

using namespace IsochoreSlot;
using namespace isochore_detail;

// A volume fraction may lie outside [0, 1] by the resolution of the two-phase searches before it
// is reported as 0 or 1.
constexpr double kFractionResolution = 1e-6;
// The quartz correction settles when the corrected volume gives back the volume solved for to
// 1e-6; a fraction reported as 0 or 1 moves the bulk volume by at most kFractionResolution times
// V |1/V1 - 1/V2|, which is added where it is larger.
constexpr double kVolumeTolerance = 2e-6;
// The searches of a pressure stop within a few 1e-8 of it; the pressure at which the reported
// phases would make up x (or the boundary would have that composition) may lie 1e-6 of the
// pressure away, far closer than any row that is no state.
constexpr double kPressureTolerance = 1e-6;
// The slope of a boundary composition over temperature is taken over this step (K).
constexpr double kBoundarySlopeStep = 1e-3;
// Brine near the critical point of water: up to this x, from this temperature (K), a little below
// the lowest at which such an inclusion was seen to turn one fluid off its boundary (645.988 K), to
// the critical temperature of x (nearly pure water: of water).
constexpr double kDiluteBrineNearWaterCritical = 3e-4;
constexpr double kDiluteBrineBandStart = 645.9;
// The saturation curve of water of Wagner and Pruss (1993): its auxiliary equations from this
// temperature (K), its end (K, MPa).
constexpr double kWaterAuxiliarySaturationStart = 638.15;
constexpr double kWaterCriticalTemperature = 647.096;
constexpr double kWaterCriticalPressure = 22.064;
// An inclusion of nearly pure water whose homogenization the searches end at the end of the
// saturation curve has a volume between those of the saturated liquid and vapour this far (K) below
// the end, where the saturation of water is still solved.
constexpr double kWaterCurveEndReach = 1e-4;
// Beside the jump of the mixture's volume the searches of a state find the one fluid by turns over
// up to about 10 mK, where its root lies within their resolution of the jump: a fluid on the jump
// has the volume of the inclusion to what that moves the edge of the jump.
constexpr double kJumpVolumeAgreement = 1e-3;
// An SLV crossing is accepted within 0.05 K of the zero of its residual; its slope is taken over
// 0.1 K, which averages out the roughness of the liquid volume at high temperature.
constexpr double kCrossingTolerance = 0.05;  // K
constexpr double kCrossingSlopeStep = 0.1;   // K
// Values the checker recomputes with the solver's own functions at the reported (T, P).
constexpr double kSameValue = 1e-9;
// The phases of a two-phase point are those of the search's last trial, within its pressure
// resolution of the point; the liquid volume of Eq. 18 (above 873.15 K below 39 MPa) is rough by a
// few 1e-4 cm3/mol between such neighbouring pressures.
constexpr double kPhaseVolumeTolerance = 1e-4;
// The Eq. 18 liquid volume scatters by up to 1.5e-5 of itself between pressures 1e-8 apart (its
// slope is a difference of two water volumes 1e-5 bar apart): where a halite-rich liquid nearly
// fills the inclusion, that moves the bulk composition of its phases by a few 1e-6.
constexpr double kEq18Roughness = 2e-5;
// A bulk composition that the phases make up to this share of x is the inclusion's, wherever the
// composition hardly changes with the pressure (liquid + halite of a halite-rich inclusion).
constexpr double kCompositionTolerance = 1e-6;
// The crossing searches stop within 1e-5 K of the temperature; the pressure reported with it is
// that of a trial within a few times that distance.
constexpr double kCrossingTrialDistance = 1e-4;  // K
// A fluid saturated with halite at a temperature found by a search (a homogenization, an SLV
// crossing at which the path changes its assemblage) may hold more salt than halite leaves it at a
// row within that search's resolution of the temperature.
constexpr double kSaturationTemperatureTolerance = kHomogenizationTemperatureTolerance;  // K
// The grids of the independent searches: pressures of a state at one temperature (geometric), the
// SLV curve (K), and the heating path of a halite dissolution (K).
constexpr double kSlvCurveStep = 1.0;
// The pressures in which a state at one temperature is sought anywhere (MPa): from the start of the
// model's vapour + halite searches to the top of its one-fluid search, by steps per decade.
constexpr double kLowestStatePressure = 1e-6;
constexpr double kHighestStatePressure = 1000.0;
constexpr int kStateStepsPerDecade = 48;
// Halvings that close in on the end of an assemblage's phases inside a step of the grid: to 1e-15 of
// the step.
constexpr int kEdgeHalvings = 50;
constexpr double kHeatingStep = 1.0;

// Brine of x at T near the critical point of water (kDiluteBrineNearWaterCritical).
bool nearWaterCritical(double x, double T)
{
    return x > 0.0 && x <= kDiluteBrineNearWaterCritical && T >= kDiluteBrineBandStart &&
           T <= std::max(CriticalTemperatureOfComposition(x), kWaterCriticalTemperature);
}

bool agrees(double a, double b, double relative)
{
    return std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= relative * std::fabs(b);
}

struct Phase {
    double x = 0.0, V = 0.0, fraction = 0.0;  // halite: x = 1
};

// The zero of f between a and b, where f changes sign, to the roundoff of the argument. Where f has
// no value in the middle of the bracket (a gap in a phase's volume near the critical pressure of
// water), the bracket is split instead at the first point with a value a quarter, an eighth, ... of
// its width either side of the middle.
double bisect(const std::function<double(double)>& f, double a, double b)
{
    double fa = f(a);
    for (int i = 0; i < 200; ++i) {
        double m = 0.5 * (a + b);
        if (m == a || m == b) break;
        double fm = f(m);
        for (double reach = 0.25 * (b - a); !std::isfinite(fm) && m - reach != m; reach *= 0.5) {
            for (const double c : {m - reach, m + reach}) {
                if (const double fc = f(c); std::isfinite(fc)) {
                    m = c;
                    fm = fc;
                    break;
                }
            }
        }
        if ((fm < 0.0) == (fa < 0.0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return 0.5 * (a + b);
}

// The bulk composition and molar volume that the phases make up, by the lever rule: per unit volume
// of inclusion, phase i holds fraction_i / V_i moles, of which x_i is NaCl.
template <std::size_t N>
Bulk bulkOfPhases(const std::array<Phase, N>& phases)
{
    double volume = 0.0, moles = 0.0, salt = 0.0;
    for (const Phase& p : phases) {
        if (p.fraction == 0.0) continue;
        volume += p.fraction;
        moles += p.fraction / p.V;
        salt += p.fraction * p.x / p.V;
    }
    return {salt / moles, volume / moles};
}

// The volume fractions at which two phases fill the molar volume V.
void fill(std::array<Phase, 2>& phases, double V)
{
    phases[0].fraction = phases[0].V * (phases[1].V - V) / (V * (phases[1].V - phases[0].V));
    phases[1].fraction = 1.0 - phases[0].fraction;
}

// How far, relative to P, the zero of the misfit m lies from P, by the slope of m over P (1 +- h).
double impliedRelativeOffset(const std::function<double(double)>& misfit, double P, double h = 1e-5)
{
    const double m = misfit(P);
    if (m == 0.0) return 0.0;
    const double slope = (misfit(P * (1.0 + h)) - misfit(P * (1.0 - h))) / (2.0 * h * P);
    const double offset = std::fabs(m / slope) / P;
    return std::isfinite(offset) ? offset : INFINITY;
}

// As impliedRelativeOffset, with a slope step that shrinks by tenfold, to kSmallestSlopeStep, until
// the misfit has a value on both sides of P (the phases of a boundary end at its critical pressure).
constexpr double kSlopeStep = 1e-5;
constexpr double kSmallestSlopeStep = 1e-12;

double insideRelativeOffset(const std::function<double(double)>& misfit, double P)
{
    double h = kSlopeStep;
    while (h > kSmallestSlopeStep && !(std::isfinite(misfit(P * (1.0 + h))) && std::isfinite(misfit(P * (1.0 - h)))))
        h *= 0.1;
    return impliedRelativeOffset(misfit, P, h);
}

// The narrowest bracket (relative to P) in which a zero of a two-phase composition is sought, and
// the share of x by which the phases at its change of sign may miss x: far below the jumps of the
// composition at the end of a limb (0.6 % to 127 % of x near the critical point of water), above what
// the roundoff of the pressure moves the phases of nearly pure water (2e-5 of x 1e-12).
constexpr double kNarrowestBracket = 1e-9;
constexpr double kZeroComposition = 1e-4;

std::string text(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

// Whether halite has melted at (T, P): T above the melting temperature of NaCl at P. No halite lies
// there, and no fluid is saturated with it (the fit of the halite liquidus gives compositions above
// that temperature as well).
bool haliteMelted(double T, double P)
{
    return !(T <= TemperatureP_pureNaCl(NaClCurve::Melting, P));
}

// The two coexisting phases of an assemblage at (T, P), with the solvers' volumes; none with halite
// where it has melted.
std::array<Phase, 2> modelPhases(Kind kind, double T, double P)
{
    if (kind != Kind::LiquidVapour && haliteMelted(T, P)) return {};
    switch (kind) {
    case Kind::LiquidVapour: {
        const double xL = LV_LiquidBrancheX(T, P), xV = LV_VapourBrancheX(T, P);
        return {Phase{xL, isothermLiquidVolume(T, P, xL)}, Phase{xV, vapourVolume(T, P, xV)}};
    }
    case Kind::LiquidHalite: {
        const double xL = Halite_Liquidus_CompLiq(T, P);
        return {Phase{xL, isothermLiquidVolume(T, P, xL)}, Phase{1.0, Volume_pureNaCl(NaClPhase::Halite, T, P)}};
    }
    case Kind::VapourHalite: {
        const double xV = LV_VapourBrancheX(T, P);
        return {Phase{xV, vapourVolume(T, P, xV)}, Phase{1.0, Volume_pureNaCl(NaClPhase::Halite, T, P)}};
    }
    default: return {};
    }
}

// The phases a two-phase point shows, in the order of modelPhases.
std::array<Phase, 2> shownPhases(Kind kind, const IsochorePoint& p)
{
    const Phase liquid{p[LiquidX], p[LiquidVolume], p[LiquidFraction]};
    const Phase vapour{p[VapourX], p[VapourVolume], p[VapourFraction]};
    const Phase halite{1.0, p[HaliteVolume], p[HaliteFraction]};
    switch (kind) {
    case Kind::LiquidVapour: return {liquid, vapour};
    case Kind::LiquidHalite: return {liquid, halite};
    default: return {vapour, halite};
    }
}

// The slots of a point that shows the phases, in the order of modelPhases.
IsochorePoint pointOf(Kind kind, double P, const std::array<Phase, 2>& phases)
{
    IsochorePoint p{};
    p[Pressure] = P;
    const auto place = [&p](const Phase& phase, int x, int volume, int fraction) {
        if (x >= 0) p[x] = phase.x;
        p[volume] = phase.V;
        p[fraction] = phase.fraction;
    };
    const auto placeLiquid = [&](const Phase& f) { place(f, LiquidX, LiquidVolume, LiquidFraction); };
    const auto placeVapour = [&](const Phase& f) { place(f, VapourX, VapourVolume, VapourFraction); };
    switch (kind) {
    case Kind::LiquidVapour: placeLiquid(phases[0]), placeVapour(phases[1]); break;
    case Kind::LiquidHalite: placeLiquid(phases[0]); break;
    default: placeVapour(phases[0]); break;
    }
    if (kind != Kind::LiquidVapour) place(phases[1], -1, HaliteVolume, HaliteFraction);
    return p;
}

const char* const kPhaseNames[3][2] = {{"liquid", "vapour"}, {"liquid", "halite"}, {"vapour", "halite"}};

// The bulk that the shown phases make up, against the inclusion: the volume, and the fractions.
template <std::size_t N>
std::string bulkVolumeFault(const std::array<Phase, N>& phases, double Vb, double tolerance)
{
    double sum = 0.0;
    double allowance = 0.0;
    for (const Phase& p : phases) {
        if (!(p.fraction >= -kFractionResolution && p.fraction <= 1.0 + kFractionResolution))
            return "volume fraction " + text(p.fraction) + " outside [0, 1]";
        sum += p.fraction;
        for (const Phase& q : phases) allowance = std::max(allowance, std::fabs(Vb / p.V - Vb / q.V));
    }
    if (std::fabs(sum - 1.0) > kSameValue) return "volume fractions sum to " + text(sum);
    const Bulk bulk = bulkOfPhases(phases);
    if (!agrees(bulk.V, Vb, tolerance + kFractionResolution * allowance))
        return "phases fill " + text(bulk.V) + " cm3/mol, inclusion " + text(Vb) + " (bulk x " + text(bulk.x) + ")";
    return {};
}

// The molar volume of the fluid of x at its critical point: a single fluid of a larger volume is
// vapour-like, of a smaller one liquid-like.
double criticalVolume(double x)
{
    const double Tc = x < kCriticalCurveEndComposition ? CriticalTemperatureOfComposition(x)
                                                        : kCriticalCurveEndTemperature;
    return Tc > 0.0 ? UncorrectedLiquidVolume(Tc, Critical_Pressure(Tc), x) : 0.0;
}

}  // namespace

// The one-fluid volume of the pressure search: liquid-like below the critical volume of the bulk,
// switching to Eq. 17 above that volume.
double OneFluidVolume(double x, bool liquid, double T, double P)
{
    const MixtureVolumeVariant variant{
        .eq17Test = Eq17Test::PressureTest, .liquidCorrections = true, .eq17Threshold = criticalVolume(x)};
    return MixtureMolarVolume(T, P, x, liquid ? FluidPhase::Liquid : FluidPhase::Vapour, variant).volume;
}

namespace {

// The most salt that a fluid at (T, P) holds beside halite: the liquid of the halite liquidus, and a
// vapour below the SLV pressure that of the vapourus, the vapour limb of the liquid-vapour surface
// there; 0 where the model has no halite-saturated fluid, as where halite has melted. The liquidus
// is carried above 600 MPa, the highest pressure of its fit, as the liquid beside halite is there.
double haliteSaturatedX(bool liquid, double T, double P)
{
    if (haliteMelted(T, P)) return 0.0;
    if (!liquid && T > kSlvLowestTemperature && T < kNaClTriplePoint && P < SLV_Pressure(T))
        return LV_VapourBrancheX(T, P);
    return Halite_Liquidus_CompLiq(T, P);
}

// A fluid of composition x at (T, P) that holds more salt than halite leaves it, beyond the pressure
// resolution of the searches and the temperature resolution of those that end a part of the path.
std::string haliteSaturationFault(const char* name, bool liquid, double x, double T, double P)
{
    const double xs = haliteSaturatedX(liquid, T, P);
    if (!(xs > 0.0) || x <= xs) return {};
    const auto overPressure = [&](double P1) { return haliteSaturatedX(liquid, T, P1) - x; };
    const auto overTemperature = [&](double T1) { return haliteSaturatedX(liquid, T1, P) - x; };
    if (impliedRelativeOffset(overPressure, P) <= kPressureTolerance) return {};
    const double offset = impliedRelativeOffset(overTemperature, T, kBoundarySlopeStep / T) * T;
    if (offset <= kSaturationTemperatureTolerance) return {};
    return std::string(name) + " x " + text(x) + " above halite saturation " + text(xs) + " at " + text(P) +
           " MPa (" + text(offset) + " K from it)";
}

// How far below the SLV pressure at T a point with halite beside the liquid, or a single liquid, may
// lie: the pressure resolution of the searches and the temperature resolution of the crossing at
// which the path changes its assemblage.
double slvAllowance(double T, double P)
{
    const double slope =
        (SLV_Pressure(T + kCrossingSlopeStep) - SLV_Pressure(T - kCrossingSlopeStep)) / (2.0 * kCrossingSlopeStep);
    return kPressureTolerance * P + std::fabs(slope) * kCrossingTolerance;
}

// Whether the misfit, whose zero lies within `reach` of P (relative), meets it by a continuous change,
// not a jump (the edge of a volume root, a switch between equations): across a bracket of its change
// of sign the change of the misfit shrinks with each of kContinuityHalvings halvings, to 1/2 where it
// is linear in the pressure, to 2^(-1/3) where it goes with the cube root of the distance to a
// critical point; across a jump it stays.
constexpr int kContinuityHalvings = 4;
constexpr double kContinuousShrink = 0.9;
// The bracket reaches this many times the implied distance of the zero, and at least kSmallestReach.
constexpr double kRootReach = 2.0;
constexpr double kSmallestReach = 1e-13;

bool continuousRoot(const std::function<double(double)>& misfit, double P, double reach)
{
    double a = P * (1.0 - reach), b = P * (1.0 + reach);
    double fa = misfit(a), fb = misfit(b);
    if (!(std::isfinite(fa) && std::isfinite(fb)) || (fa < 0.0) == (fb < 0.0)) return false;
    double change = std::fabs(fb - fa);
    for (int k = 0; k < kContinuityHalvings; ++k) {
        const double m = 0.5 * (a + b), fm = misfit(m);
        if (!std::isfinite(fm)) return false;
        ((fm < 0.0) == (fa < 0.0) ? a : b) = m;
        ((fm < 0.0) == (fa < 0.0) ? fa : fb) = fm;
        const double halved = std::fabs(fb - fa);
        if (!(halved <= kContinuousShrink * change)) return false;
        change = halved;
    }
    return true;
}

// A vapour lies on the vapour side of the liquid-vapour surface: above the SLV pressure (at any
// pressure above the triple point of NaCl) it holds no more salt than the vapour that coexists with
// liquid at (T, P), the dew-point composition, to the pressure resolution of the searches (below the
// SLV pressure it holds no more than the vapourus, by the rule of halite saturation). Below the
// critical temperature of water the surface ends at the boiling pressure of water, above which no
// vapour is; above that temperature it ends at the critical pressure, above which the fluid is
// supercritical. Dilute brine near the critical point of water, whose one fluid reaches into the
// liquid-vapour field (DiluteBrineNearWaterCritical), and nearly pure water there are held to the
// field alone.
std::string vapourSideFault(double x, double T, double P)
{
    if (nearWaterCritical(x, T)) return {};
    if (T > kSlvLowestTemperature && T < kNaClTriplePoint && P < SLV_Pressure(T)) return {};
    const auto overDew = [&](double P1) { return x - LV_VapourBrancheX(T, P1); };
    const double xV = LV_VapourBrancheX(T, P);
    if (!(xV > 0.0) && T >= kSaturationCriticalTemperature) return {};
    const double below = P * (1.0 - kPressureTolerance), above = P * (1.0 + kPressureTolerance);
    if (!(overDew(P) > 0.0 && overDew(below) > 0.0 && overDew(above) > 0.0)) return {};
    if (xV > 0.0 && impliedRelativeOffset(overDew, P) <= kPressureTolerance) return {};
    if (!(xV > 0.0))
        return "vapour at " + text(P) + " MPa, above the boiling pressure of water at " + text(T) + " K";
    return "vapour x " + text(x) + " above the dew-point composition " + text(xV) + " at " + text(P) + " MPa";
}

Verdict judgeOneFluid(const Inclusion& inc, double T, const IsochorePoint& p)
{
    const double P = p[Pressure];
    const double Vb = CorrectedVolume(inc, T, P);
    const bool liquid = p[LiquidFraction] == 1.0;
    const double shownX = liquid ? p[LiquidX] : p[VapourX];
    const double shownV = liquid ? p[LiquidVolume] : p[VapourVolume];
    if (shownX != inc.x) return {"fluid composition " + text(shownX) + ", bulk " + text(inc.x)};
    if (liquid != (shownV <= criticalVolume(inc.x)))
        return {std::string(liquid ? "liquid" : "vapour") + " of volume " + text(shownV) + ", critical volume " +
                text(criticalVolume(inc.x))};
    const auto mixtureVolume = [&](double P1) { return OneFluidVolume(inc.x, liquid, T, P1); };
    // The shown volume is the inclusion's to the settling of the quartz correction.
    if (!agrees(shownV, Vb, kVolumeTolerance)) return {"shown volume " + text(shownV) + ", inclusion " + text(Vb)};
    // Near the critical point the volume changes steeply with the pressure: there the mixture has
    // the volume within the pressure resolution of the search.
    const auto misfit = [&](double P1) { return mixtureVolume(P1) - shownV; };
    const double Vm = mixtureVolume(P);
    if (!agrees(Vm, shownV, kVolumeTolerance)) {
        const double offset = impliedRelativeOffset(misfit, P);
        if (!(offset <= kPressureTolerance))
            return {"mixture volume " + text(Vm) + " at " + text(P) + " MPa, inclusion " + text(Vb)};
        if (!continuousRoot(misfit, P, std::max(kRootReach * offset, kSmallestReach)))
            return {"mixture volume " + text(Vm) + " at " + text(P) + " MPa jumps across the inclusion's " + text(Vb)};
    }
    if (std::string fault = haliteSaturationFault(liquid ? "liquid" : "vapour", liquid, inc.x, T, P); !fault.empty())
        return {fault};
    // Below the SLV pressure the fluid beside halite is vapour: a liquid lies above it, to the
    // temperature resolution of the crossing at which the path changes its assemblage.
    if (liquid && T > kSlvLowestTemperature && T < kNaClTriplePoint && P < SLV_Pressure(T) - slvAllowance(T, P))
        return {"liquid at " + text(P) + " MPa, below the SLV pressure " + text(SLV_Pressure(T))};
    // Outside the liquid-vapour field: x does not lie between the liquid and the vapour that coexist
    // at (T, P), beyond the pressure resolution of the searches.
    const auto depth = [&](double P1) {
        const double xL = LV_LiquidBrancheX(T, P1), xV = LV_VapourBrancheX(T, P1);
        if (!(xL > 0.0 && xV > 0.0) || xL == xV) return -1.0;
        return std::min(inc.x - std::min(xL, xV), std::max(xL, xV) - inc.x);
    };
    if (depth(P) > 0.0 && !(impliedRelativeOffset(depth, P) <= kPressureTolerance))
        return {"fluid of x " + text(inc.x) + " inside the liquid-vapour field at " + text(P) + " MPa (liquid x " +
                text(LV_LiquidBrancheX(T, P)) + ", vapour x " + text(LV_VapourBrancheX(T, P)) + ")"};
    if (!liquid) return {vapourSideFault(inc.x, T, P)};
    return {};
}

// How far the bulk composition of the shown phases moves where the liquid takes the Eq. 18 volume
// and that volume moves by its roughness, the phases still filling the volume they fill; 0 where
// the liquid has a smooth volume or there is none.
double roughLiquidAllowance(Kind kind, double T, double P, const std::array<Phase, 2>& shown)
{
    if (kind == Kind::VapourHalite) return 0.0;
    const MixtureVolume liquid = MixtureMolarVolume(T, P, shown[0].x, FluidPhase::Liquid, Eq17Test::PressureTest);
    if (liquid.equation != DensityEquation::Eq18) return 0.0;
    const double V = bulkOfPhases(shown).V;
    std::array<Phase, 2> moved = shown;
    moved[0].V *= 1.0 + kEq18Roughness;
    fill(moved, V);
    return std::fabs(bulkOfPhases(moved).x - bulkOfPhases(shown).x);
}

// A liquid + vapour of the inclusion whose volume grows with the pressure is no stable state: the
// pressure of a closed inclusion must fall as its volume grows. The volume is that of the bulk x split
// by the lever rule into the liquid and the vapour of the liquid-vapour surface; it grows where it
// rises from a pressure a step below P to P and, where the phases go on above P, from P to a step
// above. Where the liquid takes the Eq. 18 volume the step is kRoughStabilityStep of P and the rise
// must pass the roughness of that volume; elsewhere the step is kStabilityStep of P and the rise the
// roundoff of the volumes. Above about 1207 C, beyond the fit of the correlations, the vapour limb
// turns away from the critical composition below the critical pressure, in a band that widens from
// about 1 MPa at 1210 C to 30 MPa at 1475 C (at 1265 C its x falls from 0.046 at 286 MPa to 0.031 at
// the critical pressure, 290.04 MPa, where the critical composition is 0.146), and a liquid + vapour
// there grows with the pressure. Within some 1e-5 of the critical pressure the bulk volume may fall
// again: near the critical point of water it rises over the last 0.1 % below the critical pressure
// and falls over its last 1e-6, where the inclusion's states lie (x 4.6e-5, V 55.58 at 374.52 C:
// 49.63 cm3/mol 0.1 % below 22.182973 MPa, 56.08 at 1e-6 below, 55.56 there), so the volume is judged
// over a step that stays beside the state.
constexpr double kRoughStabilityStep = 1e-3;
constexpr double kStabilityStep = 1e-6;
constexpr double kVolumeRoundoff = 1e-9;

bool growsWithPressure(const Inclusion& inclusion, double T, double P)
{
    const auto bulkVolume = [&](double P1) -> double {
        const std::array<Phase, 2> phases = modelPhases(Kind::LiquidVapour, T, P1);
        const double xL = phases[0].x, xV = phases[1].x;
        if (!(xL > 0.0 && xV > 0.0 && xL != xV)) return NAN;
        const double liquidMoles = (inclusion.x - xV) / (xL - xV);
        return liquidMoles * phases[0].V + (1.0 - liquidMoles) * phases[1].V;
    };
    const double xL = modelPhases(Kind::LiquidVapour, T, P)[0].x;
    const bool rough = MixtureMolarVolume(T, P, xL, FluidPhase::Liquid, Eq17Test::PressureTest).equation ==
                       DensityEquation::Eq18;
    const double step = rough ? kRoughStabilityStep : kStabilityStep;
    const double tolerance = rough ? kEq18Roughness : kVolumeRoundoff;
    const double here = bulkVolume(P), below = bulkVolume(P * (1.0 - step)), above = bulkVolume(P * (1.0 + step));
    return here - below > tolerance * below && !(above - here <= tolerance * here);
}

Verdict judgeTwoPhases(const Inclusion& inc, Kind kind, double T, const IsochorePoint& p)
{
    const double P = p[Pressure];
    const auto names = kPhaseNames[static_cast<int>(kind) - static_cast<int>(Kind::LiquidVapour)];
    const std::array<Phase, 2> shown = shownPhases(kind, p);
    const std::array<Phase, 2> model = modelPhases(kind, T, P);
    for (int i = 0; i < 2; ++i) {
        if (!(model[i].x > 0.0))
            return {std::string("the boundary has no ") + names[i] + " at " + text(P) + " MPa"};
        if (!(model[i].V > 0.0))
            return {std::string("the model has no volume of the ") + names[i] + " at " + text(P) + " MPa"};
        // A composition reported at a trial pressure near the root: the boundary has it within
        // the pressure tolerance.
        const auto onBoundary = [&](double P1) { return modelPhases(kind, T, P1)[i].x - shown[i].x; };
        if (shown[i].x != model[i].x && !(impliedRelativeOffset(onBoundary, P) <= kPressureTolerance))
            return {std::string(names[i]) + " composition " + text(shown[i].x) + " off its boundary (" +
                    text(model[i].x) + " at " + text(P) + " MPa)"};
        if (!agrees(shown[i].V, model[i].V, kPhaseVolumeTolerance))
            return {std::string(names[i]) + " volume " + text(shown[i].V) + ", model " + text(model[i].V)};
        if (shown[i].x < 1.0) {
            const bool liquid = i == 0 && kind != Kind::VapourHalite;
            if (std::string fault = haliteSaturationFault(names[i], liquid, shown[i].x, T, P); !fault.empty())
                return {fault};
        }
    }
    // Halite coexists with the vapour below the SLV pressure and with the liquid above it, to the
    // temperature resolution of the crossing at which the path changes its assemblage.
    if (kind != Kind::LiquidVapour && T > kSlvLowestTemperature && T < kNaClTriplePoint) {
        const double Ps = SLV_Pressure(T);
        const double allowance = slvAllowance(T, P);
        if (kind == Kind::VapourHalite ? P > Ps + allowance : P < Ps - allowance)
            return {std::string("halite beside the ") + names[0] + " at " + text(P) + " MPa, SLV pressure " + text(Ps)};
    }
    const double Vb = CorrectedVolume(inc, T, P);
    if (std::string fault = bulkVolumeFault(shown, Vb, kVolumeTolerance); !fault.empty()) return {fault};
    if (kind == Kind::LiquidVapour && growsWithPressure(inc, T, P))
        return {"liquid + vapour at " + text(P) + " MPa whose volume grows with the pressure"};
    // The composition the phases make up in the share that fills the volume they fill at P (the
    // inclusion's to the settling of the quartz correction), as a pressure offset: dilute liquids
    // change their composition steeply with pressure.
    const Inclusion filling{inc.x, inc.V * bulkOfPhases(shown).V / Vb, inc.Vq};
    const auto compositionMisfit = [&](double P1) {
        return BulkOf(TwoPhasePointAt(kind, filling, T, P1)).x - inc.x;
    };
    const double shownX = bulkOfPhases(shown).x;
    if (std::fabs(shownX - inc.x) <= kCompositionTolerance * inc.x + roughLiquidAllowance(kind, T, P, shown))
        return {};
    // Near the critical point the phases end within a slope step of P: the step shrinks until the
    // phases lie on both sides. The zero must be one: at the end of a limb (the boiling pressure of
    // water) the composition jumps, and its steep difference implies a zero that is not there. The
    // misfit changes sign across the narrowest bracket about P that holds the implied zero (growing
    // tenfold up to the pressure tolerance, past the roundoff of the compositions, short of the jumps
    // of a phase's volume beside it), and at the pressure where it does, bisected to the roundoff of
    // the pressure, the phases make up x.
    const double offset = insideRelativeOffset(compositionMisfit, P);
    if (!(offset <= kPressureTolerance))
        return {"phases make up x " + text(shownX) + ", bulk " + text(inc.x) + " (pressure off by " + text(offset) +
                " of it)"};
    double zero = NAN;
    for (double reach = std::max(kRootReach * offset, kNarrowestBracket);
         std::isnan(zero) && reach <= kRootReach * kPressureTolerance; reach *= 10.0) {
        const double lo = P * (1.0 - reach), hi = P * (1.0 + reach);
        const double mLo = compositionMisfit(lo), mHi = compositionMisfit(hi);
        if (std::isfinite(mLo) && std::isfinite(mHi) && (mLo < 0.0) != (mHi < 0.0))
            zero = compositionMisfit(bisect(compositionMisfit, lo, hi));
    }
    if (!(std::fabs(zero) <= kZeroComposition * inc.x))
        return {"phases make up x " + text(shownX) + ", bulk " + text(inc.x) + ": no zero of the misfit within " +
                text(kPressureTolerance) + " of " + text(P) + " MPa (" + text(zero) + " at the change of its sign)"};
    return {};
}

// Liquid, vapour and halite on the SLV curve, in the volume variants of the SLV isochore.
std::array<Phase, 3> slvPhases(double T, double P)
{
    const double xL = SLV_Comp(FluidPhase::Liquid, T), xV = SLV_Comp(FluidPhase::Vapour, T);
    return {Phase{xL, slvLiquidVolume(T, P, xL)}, Phase{xV, vapourVolume(T, P, xV)},
            Phase{1.0, Volume_pureNaCl(NaClPhase::Halite, T, P)}};
}

Verdict judgeThreePhases(const Inclusion& inc, double T, const IsochorePoint& p)
{
    const double P = p[Pressure];
    if (!agrees(P, SLV_Pressure(T), kSameValue)) return {"pressure " + text(P) + " off the SLV curve"};
    const std::array<Phase, 3> model = slvPhases(T, P);
    const std::array<Phase, 3> shown{Phase{p[LiquidX], p[LiquidVolume], p[LiquidFraction]},
                                     Phase{p[VapourX], p[VapourVolume], p[VapourFraction]},
                                     Phase{1.0, p[HaliteVolume], p[HaliteFraction]}};
    const char* const names[] = {"liquid", "vapour", "halite"};
    for (int i = 0; i < 3; ++i) {
        if (!agrees(shown[i].x, model[i].x, kSameValue) || !agrees(shown[i].V, model[i].V, kSameValue))
            return {std::string(names[i]) + " off the SLV curve"};
    }
    const double Vb = CorrectedVolume(inc, T, P);
    if (std::string fault = bulkVolumeFault(shown, Vb, kVolumeTolerance); !fault.empty()) return {fault};
    // The fractions solve the balances in closed form: the bulk comes back to rounding.
    if (const double bx = bulkOfPhases(shown).x; !agrees(bx, inc.x, kSameValue))
        return {"phases make up x " + text(bx) + ", bulk " + text(inc.x)};
    return {};
}

// The volume fractions of liquid, vapour and halite on the SLV curve at T that make up the inclusion:
// the balances of volume, amount and salt solved by Cramer's rule; empty where a phase has no volume.
std::optional<std::array<double, 3>> slvFractions(const Inclusion& inc, double T)
{
    const double P = SLV_Pressure(T);
    const std::array<Phase, 3> phases = slvPhases(T, P);
    for (const Phase& phase : phases)
        if (!(phase.V > 0.0)) return std::nullopt;
    const double Vb = CorrectedVolume(inc, T, P);
    using Column = std::array<double, 3>;
    std::array<Column, 3> columns;
    for (int i = 0; i < 3; ++i) columns[i] = {1.0, 1.0 / phases[i].V, phases[i].x / phases[i].V};
    const Column rhs{1.0, 1.0 / Vb, inc.x / Vb};
    const auto det = [](const std::array<Column, 3>& c) {
        return c[0][0] * (c[1][1] * c[2][2] - c[1][2] * c[2][1]) - c[1][0] * (c[0][1] * c[2][2] - c[0][2] * c[2][1]) +
               c[2][0] * (c[0][1] * c[1][2] - c[0][2] * c[1][1]);
    };
    const double d = det(columns);
    std::array<double, 3> fractions;
    for (int i = 0; i < 3; ++i) {
        std::array<Column, 3> replaced = columns;
        replaced[i] = rhs;
        fractions[i] = det(replaced) / d;
    }
    return fractions;
}

bool inUnitInterval(const std::array<double, 3>& fractions)
{
    return std::all_of(fractions.begin(), fractions.end(), [](double f) { return f >= 0.0 && f <= 1.0; });
}

}  // namespace

IsochorePoint TwoPhasePointAt(Kind kind, const Inclusion& inclusion, double T, double P)
{
    if (kind != Kind::LiquidVapour && kind != Kind::LiquidHalite && kind != Kind::VapourHalite) return {};
    std::array<Phase, 2> phases = modelPhases(kind, T, P);
    fill(phases, CorrectedVolume(inclusion, T, P));
    return pointOf(kind, P, phases);
}

Bulk BulkOf(const IsochorePoint& p)
{
    return bulkOfPhases(std::array{Phase{p[LiquidX], p[LiquidVolume], p[LiquidFraction]},
                                Phase{p[VapourX], p[VapourVolume], p[VapourFraction]},
                                Phase{1.0, p[HaliteVolume], p[HaliteFraction]}});
}

double CorrectedVolume(const Inclusion& inclusion, double T, double P)
{
    return inclusion.Vq > 0.0 ? inclusion.V * QuartzVolume(T, P)[QuartzSlot::Volume] / inclusion.Vq : inclusion.V;
}

Kind KindOf(const IsochorePoint& p)
{
    if (!(p[Pressure] > 0.0)) return Kind::None;
    const bool liquid = p[LiquidX] > 0.0, vapour = p[VapourX] > 0.0, halite = p[HaliteVolume] > 0.0;
    if (liquid && vapour && halite) return Kind::LiquidVapourHalite;
    if (liquid && vapour) return Kind::LiquidVapour;
    if (liquid && halite) return Kind::LiquidHalite;
    if (vapour && halite) return Kind::VapourHalite;
    if (liquid != vapour) return Kind::OneFluid;
    return Kind::None;
}

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::OneFluid: return "one fluid";
    case Kind::LiquidVapour: return "L+V";
    case Kind::LiquidHalite: return "L+H";
    case Kind::VapourHalite: return "V+H";
    case Kind::LiquidVapourHalite: return "L+V+H";
    default: return "none";
    }
}

Verdict JudgeIsochorePoint(const Inclusion& inclusion, double T, const IsochorePoint& point)
{
    if (!std::isfinite(point[Pressure])) return {"pressure " + text(point[Pressure])};
    if (point[HaliteVolume] > 0.0 && haliteMelted(T, point[Pressure]))
        return {"halite at " + text(T) + " K, above its melting temperature " +
                text(TemperatureP_pureNaCl(NaClCurve::Melting, point[Pressure])) + " K at " + text(point[Pressure]) +
                " MPa"};
    switch (const Kind kind = KindOf(point)) {
    case Kind::OneFluid: return judgeOneFluid(inclusion, T, point);
    case Kind::LiquidVapour:
    case Kind::LiquidHalite:
    case Kind::VapourHalite: return judgeTwoPhases(inclusion, kind, T, point);
    case Kind::LiquidVapourHalite: return judgeThreePhases(inclusion, T, point);
    default: return {"no phases at " + text(point[Pressure]) + " MPa"};
    }
}

namespace {

// The outer searches of the volume at homogenization close on it to far less than this share of it.
constexpr double kHomogenizationVolumeAgreement = 1e-6;
// Near the critical point the volume of the homogenizing fluid changes by up to a few 1e-4 of itself
// within the temperature and pressure tolerances of the inner searches.
constexpr double kBoundaryVolumeAgreement = 1e-3;

// Liquid + halite with both present, a state of the inclusion at T beside the single liquid `fluid`
// found there, where that liquid holds more salt than halite leaves it, a state only within the
// saturation tolerance; none elsewhere. Beside such a state the single liquid is not the inclusion's:
// where its isochore runs nearly along the liquidus isopleth of x, the supersaturated liquid passes
// within that tolerance far below the dissolution of the halite (x 0.599, V 29.34 in quartz, its
// isochore within 1.5 % of the isopleth's slope near 588 MPa: halite to 1011.150 K, a single liquid
// within the tolerance from 1011.083 K). The two lie within kHaliteBesideLiquid of each other's
// pressure (the tolerance spans some 1e-3 K of the isopleth, tens of MPa per K at most): searched
// there only, as near the melting of halite the saturated liquid's volume can cross the halite's
// beside the state, where the lever rule on the volumes has a pole, and a search over a wide range
// of pressures steps over the state with it (x 0.593, V 29.23 in quartz at 1005.1 K: the volumes
// cross near 571 MPa, liquid + halite lies at 571.95 MPa).
constexpr double kHaliteBesideLiquid = 1e-3;  // of the pressure
std::optional<IsochorePoint> haliteBesideLiquid(const Inclusion& inclusion, double T, const IsochorePoint& fluid)
{
    const double P = fluid[Pressure], xs = haliteSaturatedX(true, T, P);
    if (!(P > 0.0 && xs > 0.0 && inclusion.x > xs)) return std::nullopt;
    const IsochorePoint p =
        StateBetween(Kind::LiquidHalite, true, inclusion, T, P * (1.0 - kHaliteBesideLiquid),
                     P * (1.0 + kHaliteBesideLiquid))
            .point;
    if (p[Pressure] > 0.0 && p[LiquidFraction] > 0.0 && p[HaliteFraction] > 0.0) return p;
    return std::nullopt;
}

// The one fluid of x at (Th, Ph) in the volume Vh: liquid-like on the bubble-point and liquidus
// boundaries, vapour-like on the dew-point boundary.
IsochorePoint oneFluidPoint(const Inclusion& inclusion, bool liquid, double Ph, double Vh)
{
    IsochorePoint fluid{};
    fluid[Pressure] = Ph;
    fluid[liquid ? LiquidX : VapourX] = inclusion.x;
    fluid[liquid ? LiquidVolume : VapourVolume] = Vh;
    fluid[liquid ? LiquidFraction : VapourFraction] = 1.0;
    return fluid;
}

// Whether the inclusion is one fluid at Th: the one fluid of x at (Th, Ph) is a state of it, or lies
// on the jump of the mixture's volume (the coexistence of the water of its scaled temperature), the
// volumes on either side of Ph enclosing Vh.
bool oneFluidAt(const Inclusion& inclusion, bool liquid, double Th, double Ph, double Vh)
{
    if (JudgeIsochorePoint(inclusion, Th, oneFluidPoint(inclusion, liquid, Ph, Vh)).isState()) return true;
    const auto volumeAt = [&](double P) { return OneFluidVolume(inclusion.x, liquid, Th, P); };
    const double below = volumeAt(Ph * (1.0 - kPressureTolerance));
    const double above = volumeAt(Ph * (1.0 + kPressureTolerance));
    return agrees(volumeAt(Ph), Vh, kJumpVolumeAgreement) && (below - Vh) * (above - Vh) <= 0.0;
}

// Whether the inclusion passes into one liquid at (Th, Ph) on heating, by its states beside that
// point: no single liquid is its state a heating stage's resolution (at least the temperature
// tolerance) below Th, and one is over a heating stage's resolution from the tolerance above it. The
// states are sought at pressures near Ph (kPassagePressureReach): an inclusion corrected for its
// quartz host may have a state of one fluid at a pressure far from Ph as well, across the host's
// alpha-beta transition (x 0.515, V 27.64 corrected from its Th of 680.49 °C, one fluid at 291 MPa
// besides liquid + halite at 530 MPa just below Th). Empty where it passes.
constexpr double kPassagePressureReach = 1.25;   // as a factor of Ph
constexpr double kPassagePressureMargin = 1.0;   // MPa, beside the factor
std::string passageFault(const Inclusion& inclusion, double Th, double Ph, double temperatureTolerance)
{
    const double P_lo = std::max(Ph / kPassagePressureReach - kPassagePressureMargin, kLowestStatePressure);
    const double P_hi = Ph * kPassagePressureReach + kPassagePressureMargin;
    const auto liquidAt = [&](double T) {
        const IsochorePoint liquid = StateBetween(Kind::OneFluid, true, inclusion, T, P_lo, P_hi).point;
        return liquid[Pressure] > 0.0 &&
               !haliteBesideLiquid(inclusion, T, liquid).has_value();
    };
    const double before = Th - std::max(temperatureTolerance, kHeatingStageResolution);
    if (liquidAt(before)) return "at " + text(before) + " K, below Th " + text(Th) + " K, the inclusion is one liquid";
    for (const double share : {0.5, 1.0}) {
        const double after = Th + temperatureTolerance + share * kHeatingStageResolution;
        if (!liquidAt(after))
            return "at " + text(after) + " K, above Th " + text(Th) + " K, the inclusion is no single liquid";
    }
    return {};
}

}  // namespace

Verdict JudgeHomogenization(const Inclusion& inclusion, int boundary, const HomogenizationPoint& point,
                            double temperatureTolerance)
{
    const double Th = point[HomogenizationSlot::Temperature], Ph = point[HomogenizationSlot::Pressure];
    const double Vh = point[HomogenizationSlot::Volume];
    if (!(Th > 0.0 && Ph > 0.0 && Vh > 0.0) || !std::isfinite(Th + Ph + Vh))
        return {"no homogenization point (" + text(Th) + " K, " + text(Ph) + " MPa, " + text(Vh) + " cm3/mol)"};
    const double Vb = CorrectedVolume(inclusion, Th, Ph);
    if (!agrees(Vh, Vb, kHomogenizationVolumeAgreement))
        return {"Vh " + text(Vh) + ": the inclusion's volume " + text(Vb)};
    const bool liquid = boundary == HomogenizationBoundary::Bubble || boundary == HomogenizationBoundary::Liquidus;
    // The fluid of x on its boundary at (Th, Ph): it has the volume Vh, and the boundary has the
    // composition x within the temperature tolerance of Th.
    const double fluid = liquid ? isothermLiquidVolume(Th, Ph, inclusion.x) : vapourVolume(Th, Ph, inclusion.x);
    const auto boundaryX = [&](double T) {
        switch (boundary) {
        case HomogenizationBoundary::Bubble: return LV_LiquidBrancheX(T, Ph);
        case HomogenizationBoundary::Liquidus: return Halite_Liquidus_CompLiq(T, Ph);
        default: return LV_VapourBrancheX(T, Ph);
        }
    };
    const auto misfit = [&](double T) { return boundaryX(T) - inclusion.x; };
    const double offset = impliedRelativeOffset(misfit, Th, kBoundarySlopeStep / Th) * Th;
    const bool fillsOnBoundary = agrees(fluid, Vh, kBoundaryVolumeAgreement);
    // Where the liquidus isopleth of x is flat (some 55 K per cm3/mol of dense brines near halite
    // saturation), its liquid fills the inclusion within the volume agreement over a kelvin of Th,
    // where halite appears as well as where it dissolves: the inclusion's states there tell them apart.
    if (fillsOnBoundary && offset <= temperatureTolerance)
        return {boundary == HomogenizationBoundary::Liquidus ? passageFault(inclusion, Th, Ph, temperatureTolerance)
                                                             : std::string()};
    // Near the critical point of water the inclusion may turn one fluid off its boundary (the one
    // fluid of the model reaches into the liquid + vapour field, the vapour of the dew-point curve is
    // no vapour of the equation of state, nearly pure water homogenizes as water does): the evidence
    // of a homogenization is then the inclusion itself, one fluid at Th and two phases or no state
    // a heating stage's resolution below it.
    const bool bubbleOrDew = boundary == HomogenizationBoundary::Bubble || boundary == HomogenizationBoundary::Dew;
    if (bubbleOrDew && nearWaterCritical(inclusion.x, Th) && oneFluidAt(inclusion, liquid, Th, Ph, Vh) &&
        !HoldsOneFluidOnly(inclusion, Th - std::max(temperatureTolerance, kHeatingStageResolution)))
        return {};
    // Nearly pure water homogenizes as water does, on the saturation curve of Wagner and Pruss (1993),
    // where the model has no bubble or dew point of it near the critical point of water: the
    // saturated phase has the volume Vh, or at the end of the curve Vh lies between the volumes of
    // its last liquid and vapour.
    if (bubbleOrDew && inclusion.x <= kNearlyPureWater && Th >= kWaterAuxiliarySaturationStart &&
        Th <= kWaterCriticalTemperature) {
        const auto saturatedWater = [](double T) {
            const double Ps = SaturationP(T);
            return Equal_Fugacity_Ph(T, 0.99 * Ps, std::min(1.01 * Ps, kWaterCriticalPressure), 0);
        };
        if (Th == kWaterCriticalTemperature) {
            const SaturationPoint last = saturatedWater(Th - kWaterCurveEndReach);
            const double VL = last[SaturationPointSlot::LiquidVolume], VV = last[SaturationPointSlot::VapourVolume];
            if (Vh >= VL * (1.0 - kBoundaryVolumeAgreement) && Vh <= VV * (1.0 + kBoundaryVolumeAgreement)) return {};
        } else {
            const double Vs =
                saturatedWater(Th)[liquid ? SaturationPointSlot::LiquidVolume : SaturationPointSlot::VapourVolume];
            if (agrees(Vs, Vh, kBoundaryVolumeAgreement)) return {};
        }
    }
    if (!fillsOnBoundary)
        return {"Vh " + text(Vh) + ": the inclusion's volume " + text(Vb) + ", its fluid's on the boundary " +
                text(fluid)};
    return {"the boundary at (" + text(Th) + " K, " + text(Ph) + " MPa) has x " + text(boundaryX(Th)) + ", bulk " +
            text(inclusion.x) + " (" + text(offset) + " K from it)"};
}

Verdict JudgeSlvCrossing(const Inclusion& inclusion, int pair, const SlvIntersectionPoint& point)
{
    const double T = point[SlvIntersectionSlot::Temperature];
    const double P = point[SlvIntersectionSlot::Pressure];
    // The phases of the pair at T, in the volume variants of the SLV isochore, first the one whose
    // fraction is reported.
    const auto pairPhases = [&](double T1) -> std::array<Phase, 2> {
        const double P1 = SLV_Pressure(T1);
        const double xL = SLV_Comp(FluidPhase::Liquid, T1), xV = SLV_Comp(FluidPhase::Vapour, T1);
        const Phase liquid{xL, slvLiquidVolume(T1, P1, xL)};
        const Phase vapour{xV, vapourVolume(T1, P1, xV)};
        const Phase halite{1.0, Volume_pureNaCl(NaClPhase::Halite, T1, P1)};
        switch (pair) {
        case SlvPhasePair::LiquidHalite: return {liquid, halite};
        case SlvPhasePair::LiquidVapour: return {liquid, vapour};
        default: return {halite, vapour};
        }
    };
    if (!(T > kSlvLowestTemperature && T < kNaClTriplePoint)) return {"crossing at " + text(T) + " K"};
    const double slope = (SLV_Pressure(T + 0.01) - SLV_Pressure(T - 0.01)) / 0.02;
    if (!(std::fabs(P - SLV_Pressure(T)) <= kSameValue * P + std::fabs(slope) * kCrossingTrialDistance))
        return {"pressure " + text(P) + " off the SLV curve (" + text(SLV_Pressure(T)) + ")"};
    std::array<Phase, 2> shown = pairPhases(T);
    shown[0].fraction = point[SlvIntersectionSlot::FirstFraction];
    shown[1].fraction = 1.0 - shown[0].fraction;
    // The phases are recomputed at the reported temperature, the fraction was taken from those of a
    // trial within the search's resolution of it: the rough liquid volume of Eq. 18 differs.
    if (std::string fault = bulkVolumeFault(shown, CorrectedVolume(inclusion, T, P), kPhaseVolumeTolerance);
        !fault.empty())
        return {fault};
    const auto misfit = [&](double T1) {
        std::array<Phase, 2> at = pairPhases(T1);
        fill(at, CorrectedVolume(inclusion, T1, SLV_Pressure(T1)));
        return bulkOfPhases(at).x - inclusion.x;
    };
    const double offset = impliedRelativeOffset(misfit, T, kCrossingSlopeStep / T) * T;
    if (!(offset <= kCrossingTolerance))
        return {"the pair makes up x " + text(bulkOfPhases(shown).x) + ", bulk " + text(inclusion.x) + " (" +
                text(offset) + " K from its zero)"};
    return {};
}

StateSearch StateBetween(Kind kind, bool liquid, const Inclusion& inclusion, double T, double P_lo, double P_hi,
                         int steps)
{
    const auto pointAt = [&](double P) {
        if (kind != Kind::OneFluid) return TwoPhasePointAt(kind, inclusion, T, P);
        IsochorePoint p{};
        p[Pressure] = P;
        const int x = liquid ? LiquidX : VapourX;
        p[x] = inclusion.x;
        p[x + 1] = OneFluidVolume(inclusion.x, liquid, T, P);
        p[x + 2] = 1.0;
        return p;
    };
    // The misfit has no value where the assemblage has no phases (their compositions past 0 beyond
    // the end of a boundary, no volume).
    const auto phasesIn = [&](const IsochorePoint& p) {
        if (kind == Kind::OneFluid) return p[liquid ? LiquidVolume : VapourVolume] > 0.0;
        return KindOf(p) == kind && p[LiquidX] <= 1.0 && p[VapourX] <= 1.0 &&
               (p[LiquidX] > 0.0) == (p[LiquidVolume] > 0.0) && (p[VapourX] > 0.0) == (p[VapourVolume] > 0.0);
    };
    const auto misfit = [&](double P) {
        const IsochorePoint p = pointAt(P);
        if (!phasesIn(p)) return std::numeric_limits<double>::quiet_NaN();
        return kind == Kind::OneFluid ? p[liquid ? LiquidVolume : VapourVolume] - CorrectedVolume(inclusion, T, P)
                                      : BulkOf(p).x - inclusion.x;
    };
    StateSearch search;
    // The state at the zero of the misfit between a and b (of opposite signs there), where it is one.
    const auto judgedZero = [&](double a, double b) {
        const IsochorePoint p = pointAt(bisect(misfit, a, b));
        if (JudgeIsochorePoint(inclusion, T, p).isState()) search.point = p;
        return search.point[Pressure] > 0.0;
    };
    const auto changesSign = [](double m0, double m1) {
        return std::isfinite(m0) && std::isfinite(m1) && (m0 < 0.0) != (m1 < 0.0);
    };
    const double ratio = std::pow(P_hi / P_lo, 1.0 / steps);
    double P0 = P_lo, m0 = misfit(P0);
    search.hasPhases = std::isfinite(m0);
    for (int i = 1; i <= steps; ++i) {
        const double P1 = i == steps ? P_hi : P_lo * std::pow(ratio, i);
        const double m1 = misfit(P1);
        search.hasPhases = search.hasPhases || std::isfinite(m1);
        if (changesSign(m0, m1) && judgedZero(P0, P1)) return search;
        if (std::isfinite(m0) != std::isfinite(m1)) {
            // The phases end inside the step (the liquid limb at the boiling pressure of water, both
            // limbs at the critical pressure), closed in on by halving. Each pressure with phases on
            // the way ends a step of its own, from the grid's pressure towards the end: where the
            // limbs meet, the lever rule of the last pressures before them loses its sign to the
            // roundoff, and a zero below lies in the first of these steps across which the misfit
            // changes sign. Near the critical point of water the volume of a phase jumps back and
            // forth within 1e-7 MPa beside such a zero, and which of the zeros of the jumps a
            // bisection meets depends on its bracket: the whole step from the grid's pressure to
            // the last one with phases is a bracket too.
            const double end = std::isfinite(m0) ? P0 : P1, mEnd = std::isfinite(m0) ? m0 : m1;
            double inside = end, outside = std::isfinite(m0) ? P1 : P0, mInside = mEnd;
            for (int k = 0; k < kEdgeHalvings; ++k) {
                const double mid = 0.5 * (inside + outside);
                const double mMid = misfit(mid);
                if (!std::isfinite(mMid)) {
                    outside = mid;
                    continue;
                }
                if (changesSign(mInside, mMid) && judgedZero(inside, mid)) return search;
                inside = mid;
                mInside = mMid;
            }
            if (inside != end && changesSign(mEnd, mInside) && judgedZero(end, inside)) return search;
        }
        P0 = P1;
        m0 = m1;
    }
    return search;
}

bool HoldsOneFluidOnly(const Inclusion& inclusion, double T)
{
    return KindOf(StateAt(inclusion, T)) == Kind::OneFluid;
}

bool DiluteBrineNearWaterCritical(double x, double T)
{
    return x > kNearlyPureWater && nearWaterCritical(x, T);
}

IsochorePoint SlvStateAt(const Inclusion& inclusion, double T)
{
    if (!(T > kSlvLowestTemperature && T < kNaClTriplePoint)) return {};
    const auto fractions = slvFractions(inclusion, T);
    if (!fractions || !inUnitInterval(*fractions)) return {};
    const double P = SLV_Pressure(T);
    std::array<Phase, 3> phases = slvPhases(T, P);
    IsochorePoint p{};
    p[Pressure] = P;
    p[LiquidX] = phases[0].x, p[LiquidVolume] = phases[0].V, p[LiquidFraction] = (*fractions)[0];
    p[VapourX] = phases[1].x, p[VapourVolume] = phases[1].V, p[VapourFraction] = (*fractions)[1];
    p[HaliteVolume] = phases[2].V, p[HaliteFraction] = (*fractions)[2];
    return JudgeIsochorePoint(inclusion, T, p).isState() ? p : IsochorePoint{};
}

IsochorePoint StateAt(const Inclusion& inclusion, double T)
{
    if (const IsochorePoint slv = SlvStateAt(inclusion, T); slv[Pressure] > 0.0) return slv;
    // Halite lies beside the vapour below the SLV pressure and beside the liquid above it, where a
    // single liquid and the liquid of the liquid-vapour surface also lie (below, the liquid would
    // hold more salt than halite leaves it).
    const bool onSlv = T > kSlvLowestTemperature && T < kNaClTriplePoint;
    const double Ps = onSlv ? SLV_Pressure(T) : kLowestStatePressure;
    struct Sought {
        Kind kind;
        bool liquid;
        double P_lo, P_hi;
    };
    const auto searched = [&](const Sought& s) {
        const int steps = static_cast<int>(std::ceil(kStateStepsPerDecade * std::log10(s.P_hi / s.P_lo)));
        return StateBetween(s.kind, s.liquid, inclusion, T, s.P_lo, s.P_hi, steps).point;
    };
    // Liquid + vapour with both phases present is the state of the inclusion wherever a single fluid
    // passes beside it (below its first homogenization on heating, a single fluid may lie inside the
    // liquid-vapour field within the pressure resolution of the boundary); with a fraction of 0 or 1
    // it stands for a single fluid only where none is found.
    const IsochorePoint twoPhases = searched({Kind::LiquidVapour, true, Ps, kHighestStatePressure});
    if (twoPhases[Pressure] > 0.0 && twoPhases[LiquidFraction] > 0.0 && twoPhases[LiquidFraction] < 1.0)
        return twoPhases;
    // A single liquid that holds more salt than halite leaves it, within the saturation tolerance,
    // gives way to liquid + halite with both present beside it, as to liquid + vapour.
    for (const bool liquid : {true, false}) {
        if (const IsochorePoint fluid = searched({Kind::OneFluid, liquid, liquid ? Ps : kLowestStatePressure,
                                                  kHighestStatePressure});
            fluid[Pressure] > 0.0) {
            if (liquid) {
                if (const auto halite = haliteBesideLiquid(inclusion, T, fluid)) return *halite;
            }
            return fluid;
        }
    }
    if (twoPhases[Pressure] > 0.0) return twoPhases;
    const Sought sought[] = {{Kind::LiquidHalite, true, Ps, kHighestStatePressure},
                             {Kind::VapourHalite, false, kLowestStatePressure, onSlv ? Ps : 0.0}};
    for (const Sought& s : sought) {
        if (!(s.P_lo < s.P_hi)) continue;
        if (const IsochorePoint p = searched(s); p[Pressure] > 0.0) return p;
    }
    return {};
}

namespace {

// The steps of the heating path (K). Where the inclusion holds one liquid or liquid + halite, the
// step follows its distance from halite saturation, the composition of the halite liquidus at the
// state's pressure less x (negative with halite present, the liquid's composition less x): no
// longer than that distance over three times its rate of change over the last step, or over the
// lowest rate taken, and at most twice the last step and 5 K. Dense brines near halite saturation
// change the distance by some 1e-5 per K where their liquidus folds and bend it by up to 2e-6 per
// K2; a stretch of the other assemblage between two steps would need a bend of more than 4/3 of the
// distance over the square of the step, 5e-6 per K2 at the longest steps (the paths of 40 inclusions
// of x 0.0985 to 0.1075 and V 16.4 to 18.6 cm3/mol, the fold among them, are those of their states
// by 0.1 K up to 90 °C). With vapour present, steps of a kelvin; after a change of assemblage, a
// heating stage's resolution.
constexpr double kDistanceRateFactor = 3.0;
constexpr double kLowestDistanceRate = 2e-5;  // per K
constexpr double kShortestHeatingStep = kHeatingStageResolution;
constexpr double kLongestHeatingStep = 5.0;
constexpr double kHeatingStepBesideVapour = 1.0;

// The distance from halite saturation of a state of one liquid or liquid + halite; NaN for others.
double saturationDistance(const Inclusion& inclusion, double T, const IsochorePoint& state)
{
    if (const Kind kind = KindOf(state); kind == Kind::OneFluid && state[LiquidVolume] > 0.0)
        return Halite_Liquidus_CompLiq(T, state[Pressure]) - inclusion.x;
    else if (kind == Kind::LiquidHalite)
        return state[LiquidX] - inclusion.x;
    return std::numeric_limits<double>::quiet_NaN();
}

// The next step from a state at distance `distance` (NaN: none), the last step `last` having
// changed it by `change` (NaN: not known).
double heatingStep(double distance, double last, double change)
{
    if (!std::isfinite(distance)) return kHeatingStepBesideVapour;
    const double rate = std::isfinite(change) ? kDistanceRateFactor * std::fabs(change) / last : 0.0;
    return std::clamp(std::fabs(distance) / std::max(rate, kLowestDistanceRate), kShortestHeatingStep,
                      std::min(2.0 * last, kLongestHeatingStep));
}

}  // namespace

HeatingPath StatesOnHeating(const Inclusion& inclusion, double T_lo, double T_hi,
                            const std::function<bool(const HeatingPath&)>& enough)
{
    HeatingPath path;
    const auto begin = [&](double T, const IsochorePoint& state) {
        path.push_back({KindOf(state), T, T, state[Pressure], state[Pressure]});
    };
    double T = T_lo;
    IsochorePoint state = StateAt(inclusion, T);
    begin(T, state);
    double distance = saturationDistance(inclusion, T, state);
    double step = heatingStep(distance, kShortestHeatingStep, std::numeric_limits<double>::quiet_NaN());
    while (path.back().kind != Kind::None && T < T_hi) {
        const double T1 = std::min(T + step, T_hi);
        const IsochorePoint next = StateAt(inclusion, T1);
        const Kind kind = path.back().kind;
        if (KindOf(next) == kind) {
            path.back().T_to = T1;
            path.back().P_to = next[Pressure];
            const double nextDistance = saturationDistance(inclusion, T1, next);
            step = heatingStep(nextDistance, T1 - T, nextDistance - distance);
            T = T1;
            state = next;
            distance = nextDistance;
        } else {
            // The change closed in on: the stretch holds its assemblage at lo, not at hi.
            double lo = T, hi = T1;
            IsochorePoint atLo = state, atHi = next;
            while (hi - lo > kHeatingPathResolution) {
                const double mid = 0.5 * (lo + hi);
                const IsochorePoint at = StateAt(inclusion, mid);
                if (KindOf(at) == kind) {
                    lo = mid;
                    atLo = at;
                } else {
                    hi = mid;
                    atHi = at;
                }
            }
            path.back().T_to = lo;
            path.back().P_to = atLo[Pressure];
            begin(hi, atHi);
            T = hi;
            state = atHi;
            distance = saturationDistance(inclusion, T, state);
            step = kShortestHeatingStep;
        }
        if (enough && enough(path)) break;
    }
    return path;
}

int FirstLastingOneFluid(const HeatingPath& path)
{
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i].kind == Kind::OneFluid && path[i - 1].kind != Kind::OneFluid && path[i - 1].kind != Kind::None &&
            path[i].T_to - path[i].T_from >= kHeatingStageResolution)
            return static_cast<int>(i);
    return -1;
}

double FirstSlvCrossingTemperature(const Inclusion& inclusion, double above)
{
    const auto inside = [&](double T) -> std::optional<bool> {
        const auto fractions = slvFractions(inclusion, T);
        if (!fractions) return std::nullopt;
        return inUnitInterval(*fractions);
    };
    const int steps = static_cast<int>((kNaClTriplePoint - kSlvLowestTemperature) / kSlvCurveStep);
    double T0 = 0.0;
    std::optional<bool> state0;
    for (int i = 1; i < steps; ++i) {
        const double T1 = kSlvLowestTemperature + i * (kNaClTriplePoint - kSlvLowestTemperature) / steps;
        if (!(T1 > above)) continue;
        const std::optional<bool> state1 = inside(T1);
        if (!state1) continue;
        if (state0 && *state0 != *state1) {
            const bool insideBelow = *state0;
            return bisect([&](double T) { return inside(T).value_or(insideBelow) == insideBelow ? -1.0 : 1.0; }, T0, T1);
        }
        T0 = T1;
        state0 = state1;
    }
    return 0.0;
}

namespace {

// The lowest temperature in (T_lo, T_hi] at which `remains` (the second phase beside the liquid
// remains at T) turns false, on a grid of kHeatingStep closed by bisection; 0 where it stays.
double firstDisappearance(const std::function<bool(double)>& remains, double T_lo, double T_hi)
{
    const int steps = std::max(1, static_cast<int>(std::ceil((T_hi - T_lo) / kHeatingStep)));
    double T0 = T_lo;
    for (int i = 1; i <= steps; ++i) {
        const double T1 = T_lo + i * (T_hi - T_lo) / steps;
        if (!remains(T1)) return bisect([&](double T) { return remains(T) ? -1.0 : 1.0; }, T0, T1);
        T0 = T1;
    }
    return 0.0;
}

}  // namespace

double FirstHaliteDissolution(const Inclusion& inclusion, double T_lo, double T_hi, double P_hi)
{
    // Whether halite remains beside the liquid at T. The halite-saturated liquid of these inclusions
    // holds less salt at higher pressure, and the liquid of composition x is larger than the
    // inclusion at low pressure (vapour appears there): the halite has dissolved where that liquid
    // fills the inclusion at or below the pressure at which the liquidus has the composition x
    // (the pressure range of the liquid runs from the SLV pressure to P_hi).
    const auto halitePresent = [&](double T) {
        const double P_lo = T < kNaClTriplePoint ? SLV_Pressure(T) : kPressureFloor;
        const auto undersaturation = [&](double P) { return Halite_Liquidus_CompLiq(T, P) - inclusion.x; };
        if (undersaturation(P_lo) < 0.0) return true;
        const double P = undersaturation(P_hi) < 0.0 ? bisect(undersaturation, P_lo, P_hi) : P_hi;
        return isothermLiquidVolume(T, P, inclusion.x) > CorrectedVolume(inclusion, T, P);
    };
    return firstDisappearance(halitePresent, T_lo, T_hi);
}

double FirstBubblePoint(const Inclusion& inclusion, double T_lo, double T_hi)
{
    // Whether vapour remains beside the liquid at T: at the bubble pressure of x (the model's search
    // of the liquid limb, which prepares the limb of T once) the liquid of x is smaller than the
    // inclusion, or the limb has no such liquid.
    const auto vapourPresent = [&](double T) {
        const double P_lo = T < kNaClTriplePoint ? SLV_Pressure(T) : kPressureFloor;
        const double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, inclusion.x, T, P_lo,
                                          Critical_Pressure(T), 1)[0];
        return !(P > 0.0) || isothermLiquidVolume(T, P, inclusion.x) < CorrectedVolume(inclusion, T, P);
    };
    return firstDisappearance(vapourPresent, T_lo, T_hi);
}

double BubbleFill(const Inclusion& inclusion, double T, double pressureShift)
{
    const double P_lo = T < kNaClTriplePoint ? SLV_Pressure(T) : kPressureFloor;
    double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, inclusion.x, T, P_lo, Critical_Pressure(T), 1)[0];
    if (!(P > 0.0)) return 0.0;
    // The limb's search closes a liquid of x up to 0.1 to 3e-7 of its pressure, which moves the fill by
    // some 1e-8: where the path runs along the limb (at the kink of a quartz host's volume the fill
    // peaks within 1e-7 of 1) that moves the ends of a stretch of one liquid by thousandths of a
    // kelvin. The pressure at which the limb's liquid has x is closed to the last bits within 1e-4
    // of it.
    constexpr double kRefinedWithin = 1e-4;
    const auto offComposition = [&](double Pt) { return LV_LiquidBrancheX(T, Pt) - inclusion.x; };
    const RootSearchResult refined = Root_Brent(offComposition, P * (1.0 - kRefinedWithin), P * (1.0 + kRefinedWithin),
                                                kBrentFinest, SignChange::Required);
    if (refined.found) P = refined.root;
    P += pressureShift;
    return isothermLiquidVolume(T, P, inclusion.x) / CorrectedVolume(inclusion, T, P);
}

double HomogenizationMargin(const Inclusion& inclusion, int boundary, double T, double pressureShift)
{
    if (boundary == HomogenizationBoundary::Bubble) return BubbleFill(inclusion, T, pressureShift) - 1.0;
    const bool liquid = boundary == HomogenizationBoundary::Liquidus;
    // The one fluid's volume over the inclusion's, in logarithms of both. A quartz host's volume has a
    // kink in the pressure at its alpha-beta transition, where the fluid can fill the inclusion at
    // more than one pressure: the pressures are scanned for each, and the one fluid that holds the
    // least salt beside its boundary decides.
    const auto overfill = [&](double logP) {
        const double P = std::exp(logP);
        const double fluid = liquid ? isothermLiquidVolume(T, P, inclusion.x) : vapourVolume(T, P, inclusion.x);
        return std::log(fluid / CorrectedVolume(inclusion, T, P));
    };
    const auto margin = [&](double P) {
        if (!liquid && T > kWaterCriticalTemperature && P >= Critical_Pressure(T)) return 1.0;
        const double boundaryX = liquid ? Halite_Liquidus_CompLiq(T, P) : LV_VapourBrancheX(T, P);
        return (boundaryX - inclusion.x) / inclusion.x;
    };
    // The liquid is sought from the SLV pressure up (below it the model's liquid of x swells with the
    // pressure, as Eq. 17 takes over), the vapour from the lowest pressure of a state.
    constexpr double kHighestStatePressure = 1000.0;  // MPa
    constexpr int kPressureSteps = 128;
    const double logLo = std::log(!liquid ? kLowestStatePressure : T < kNaClTriplePoint ? SLV_Pressure(T) : kPressureFloor);
    const double logHi = std::log(kHighestStatePressure);
    double best = -1.0, a = logLo, fa = overfill(a);
    for (int i = 1; i <= kPressureSteps; ++i) {
        const double b = logLo + (logHi - logLo) * i / kPressureSteps, fb = overfill(b);
        if (fa * fb <= 0.0) {
            const RootSearchResult fills = Root_Brent(overfill, a, b, kBrentFinest, SignChange::Required);
            if (fills.found) best = std::max(best, margin(std::exp(fills.root)));
        }
        a = b, fa = fb;
    }
    return best;
}

}  // namespace inclusion_state
