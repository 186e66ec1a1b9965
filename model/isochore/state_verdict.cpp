// Whether a point of an isochore is a state of its inclusion, judged from the point alone: the
// phases it shows lie on their boundaries at its temperature and pressure, with the model's molar
// volumes, their volume fractions lie in [0, 1], and by the lever rule they give back the bulk
// composition and the molar volume of the inclusion (carried with its quartz host to that pressure);
// no liquid holds more salt than the halite liquidus leaves it, no vapour more than the vapourus,
// and a single fluid lies outside the liquid-vapour field, a vapour on its vapour side. The pressure
// is known to the resolution at which it is shown: a value that half a unit of its last shown digit
// moves counts as met within that movement: a state whose pressure rounds to the shown digits leaves
// no more. Beside it, whether a point of the homogenization searches is the homogenization of its
// inclusion (IsHomogenization).
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/near_critical_water.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/continuous_change.h"
#include "model/water/water.h"

namespace {

using namespace IsochoreSlot;
using namespace isochore_detail;

// Share of a value to which the lever rule must give back the bulk composition and molar volume,
// and each recomputed value must agree, where the pressure's resolution moves them less.
constexpr double kAgreement = 5e-9;
// The Eq. 18 liquid volume (above 873.15 K below 39 MPa) scatters by up to 1.5e-5 of itself between
// pressures 1e-8 apart: a point's liquid, taken at the last trial of its search, may differ from the
// one at the shown pressure by that much.
constexpr double kEq18Roughness = 2e-5;

bool within(double a, double b, double tolerance)
{
    return std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= tolerance;
}

// The inclusion and where its pressure is judged: at P and at the ends of the pressures that show the
// same digits (k = 0, 1, 2), with its volume carried with the host to each.
struct Judged {
    double T, x, V_ref;
    QuartzReferenceVolume Vq_ref;
    std::array<double, 3> P;  // P, and the shown value less and plus half a unit of its last digit
    std::array<double, 3> Vb{};

    Judged(double T, double x, double V_ref, QuartzReferenceVolume Vq_ref, std::array<double, 3> P)
        : T(T), x(x), V_ref(V_ref), Vq_ref(Vq_ref), P(P)
    {
        for (int k = 0; k < 3; ++k) Vb[k] = correctedVolume(P[k]);
    }
    double correctedVolume(double P1) const
    {
        return hostCarriedVolume(T, P1, V_ref, Vq_ref);
    }
    // How far f(k) moves from f(0) over the pressures judged; infinite where it has no value.
    template <class F>
    double spread(F f) const
    {
        const double f0 = f(0);
        double s = 0.0;
        for (int k = 1; k < 3; ++k) s = std::max(s, std::fabs(f(k) - f0));
        return std::isfinite(s) ? s : INFINITY;
    }
    // Whether value agrees with f at P to kAgreement of it or within how far the pressure's
    // resolution moves f, plus `allowance`.
    template <class F>
    bool agrees(double value, F f, double allowance = 0.0) const
    {
        const double f0 = f(0);
        return within(value, f0, kAgreement * std::fabs(f0) + spread(f) + allowance);
    }
};

// Whether f, whose values at the pressures judged are at[k], meets `target` at a pressure that shows
// the digits of P: by a change of sign among them that is a continuous change, not a jump (the edge
// of a region where a phase has no volume, a switch between volume roots or equations), as halvings
// of the bracket of the sign change tell (numerics::changesContinuously), until the change across it
// is within kAgreement of `scale`. Without a change of sign, f at P agrees with target to kAgreement
// of `scale` where it moves less than that over the pressures (it hardly depends on the pressure
// there), and where it is rough (the Eq. 18 liquid volume), to within how far it moves.
template <class F>
bool meets(const Judged& j, double target, const std::array<double, 3>& at, F f, double scale, bool rough)
{
    const double off = at[0] - target;
    const double agreement = kAgreement * std::fabs(scale);
    double a = j.P[1], fa = at[1] - target, b = j.P[0], fb = off;
    if ((fa > 0.0) == (fb > 0.0) && fb != 0.0) a = j.P[2], fa = at[2] - target;
    if ((fa > 0.0) != (fb > 0.0) || fb == 0.0) {
        const auto offTarget = [&](double p) -> std::optional<double> {
            const double fm = f(p) - target;
            if (!std::isfinite(fm)) return std::nullopt;
            return fm;
        };
        return numerics::changesContinuously(offTarget, a, fa, b, fb, {}, agreement);
    }
    const double spread = j.spread([&](int k) { return at[k]; });
    if (rough) return std::fabs(off) <= agreement + spread;
    return std::fabs(off) <= agreement && spread <= std::fabs(off);
}

// The most salt a fluid at (T, P) holds beside halite: the liquid of the halite liquidus, and below
// the SLV pressure a vapour that of the vapourus, the vapour limb of the liquid-vapour surface;
// infinite where the model has no halite-saturated fluid, as above the melting temperature of
// halite. Above the highest pressure of the liquidus' fit (kHaliteLiquidusTopPressure) the liquidus
// is carried on, as the liquid of liquid + halite and the highest pressure of an isochore take it: a
// single liquid there holds no more salt than the liquid beside halite at the same (T, P).
double haliteSaturatedX(bool liquid, double T, double P)
{
    if (!liquid && T > kSlvLowestTemperature && T < kNaClTriplePoint && P < SLV_Pressure(T))
        return LV_VapourBrancheX(T, P);
    if (!liquid) return INFINITY;
    const double xs = CoexistingCompositions(IsochoreAssemblage::LiquidHalite, T, P)[0];
    return xs > 0.0 ? xs : INFINITY;
}

bool withinSaturation(const Judged& j, bool liquid, double x)
{
    std::array<double, 3> excess;
    for (int k = 0; k < 3; ++k) excess[k] = x - haliteSaturatedX(liquid, j.T, j.P[k]);
    if (!(excess[0] > 0.0)) return true;
    return excess[0] <= kAgreement * x + j.spread([&](int k) { return excess[k]; });
}

// A vapour lies on the vapour side of the liquid-vapour surface: above the SLV pressure it holds no
// more salt than the vapour that coexists with liquid at (T, P), the dew-point composition (below
// that pressure withinSaturation holds it to the vapourus). Below the critical temperature of water
// the surface ends at the boiling pressure of water, above which no vapour is: there the vapour
// would have to hold no salt at all. Above that temperature the surface ends at the critical
// pressure, above which the fluid is supercritical. Dilute brine near the critical point of water,
// whose single fluid reaches into the liquid-vapour field (InDiluteBrineBand), is held to the field
// alone.
bool onVapourSide(const Judged& j)
{
    if (InDiluteBrineBand(j.x, j.T)) return true;
    if (j.T > kSlvLowestTemperature && j.T < kNaClTriplePoint && j.P[0] < SLV_Pressure(j.T)) return true;
    std::array<double, 3> excess;
    for (int k = 0; k < 3; ++k) {
        const double xV = LV_VapourBrancheX(j.T, j.P[k]);
        if (!(xV > 0.0) && j.T >= kSaturationCriticalTemperature) return true;
        excess[k] = j.x - (xV > 0.0 ? xV : 0.0);
    }
    return !(excess[0] > kAgreement * j.x + j.spread([&](int k) { return excess[k]; }));
}

// A liquid, alone or beside halite, lies above the SLV pressure: below it the fluid of the
// inclusion beside halite is vapour, and on the curve vapour forms beside the liquid and halite.
bool liesBelowSlvPressure(const Judged& j)
{
    return j.T > kSlvLowestTemperature && j.T < kNaClTriplePoint && j.P[2] < SLV_Pressure(j.T);
}

bool oneFluidState(const Judged& j, const IsochorePoint& p)
{
    const bool liquid = p[LiquidFraction] == 1.0;
    const double shownX = liquid ? p[LiquidX] : p[VapourX];
    const double shownV = liquid ? p[LiquidVolume] : p[VapourVolume];
    const double otherFraction = liquid ? p[VapourFraction] : p[LiquidFraction];
    if (!(liquid || p[VapourFraction] == 1.0) || otherFraction != 0.0 || p[HaliteFraction] != 0.0) return false;
    if (!within(shownX, j.x, kAgreement * j.x)) return false;
    // The volume the point shows is the inclusion's at its pressure, and the fluid has it there.
    if (!j.agrees(shownV, [&](int k) { return j.Vb[k]; })) return false;
    std::array<double, 3> misfit;
    for (int k = 0; k < 3; ++k) misfit[k] = OneFluidVolume(j.T, j.P[k], j.x, shownV) - j.Vb[k];
    const auto misfitAt = [&](double P) { return OneFluidVolume(j.T, P, j.x, shownV) - j.correctedVolume(P); };
    const bool rough = liquid && MixtureMolarVolume(j.T, j.P[0], j.x, FluidPhase::Liquid, Eq17Test::PressureTest).equation ==
                                     DensityEquation::Eq18;
    if (!meets(j, 0.0, misfit, misfitAt, shownV, rough)) return false;
    if (!withinSaturation(j, liquid, j.x)) return false;
    if (liquid && liesBelowSlvPressure(j)) return false;
    // Outside the liquid-vapour field: the bulk does not lie between the vapour and the liquid
    // that coexist at (T, P).
    std::array<double, 3> depth;
    for (int k = 0; k < 3; ++k) {
        const double xL = LV_LiquidBrancheX(j.T, j.P[k]), xV = LV_VapourBrancheX(j.T, j.P[k]);
        depth[k] = xL > 0.0 && xV > 0.0 && xL != xV ? std::min(j.x - std::min(xL, xV), std::max(xL, xV) - j.x) : 0.0;
    }
    if (depth[0] > kAgreement * j.x + j.spread([&](int k) { return depth[k]; })) return false;
    return liquid || onVapourSide(j);
}

// The phases that coexist in a two-phase assemblage at (T, P), with the model's volumes.
std::array<PhaseShare, 2> modelPhases(int sel, double T, double P)
{
    const std::array<CoexistingPhase, 2> phases = CoexistingPhases(sel, T, P);
    return {PhaseShare{phases[0].x, phases[0].V}, PhaseShare{phases[1].x, phases[1].V}};
}

bool arePhases(const std::array<PhaseShare, 2>& phases)
{
    return phases[0].x > 0.0 && phases[0].x <= 1.0 && phases[1].x > 0.0 && phases[1].x <= 1.0 &&
           phases[0].x != phases[1].x && phases[0].V > 0.0 && phases[1].V > 0.0 && phases[0].V != phases[1].V;
}

// The volume fraction of the first phase with which the two fill the molar volume V.
double firstFraction(const std::array<PhaseShare, 2>& phases, double V)
{
    return phases[0].V * (phases[1].V - V) / (V * (phases[1].V - phases[0].V));
}

bool twoPhaseState(const Judged& j, int sel, const IsochorePoint& p)
{
    std::array<PhaseShare, 2> shown;
    switch (sel) {
    case IsochoreAssemblage::LiquidVapour:
        shown = {PhaseShare{p[LiquidX], p[LiquidVolume], p[LiquidFraction]},
                 PhaseShare{p[VapourX], p[VapourVolume], p[VapourFraction]}};
        break;
    case IsochoreAssemblage::LiquidHalite:
        shown = {PhaseShare{p[LiquidX], p[LiquidVolume], p[LiquidFraction]},
                 PhaseShare{1.0, p[HaliteVolume], p[HaliteFraction]}};
        break;
    default:
        shown = {PhaseShare{p[VapourX], p[VapourVolume], p[VapourFraction]},
                 PhaseShare{1.0, p[HaliteVolume], p[HaliteFraction]}};
        break;
    }
    const double T = j.T;
    std::array<std::array<PhaseShare, 2>, 3> model;
    for (int k = 0; k < 3; ++k) {
        model[k] = modelPhases(sel, T, j.P[k]);
        if (!arePhases(model[k])) return false;
    }
    if (!arePhases(shown)) return false;
    if (sel == IsochoreAssemblage::LiquidHalite && liesBelowSlvPressure(j)) return false;
    if (!(shown[0].fraction >= 0.0 && shown[0].fraction <= 1.0 &&
          within(shown[0].fraction + shown[1].fraction, 1.0, 1e-12)))
        return false;

    // Each phase on its boundary at (T, P), with the model's volume there.
    const bool roughLiquid =
        sel != IsochoreAssemblage::VapourHalite &&
        MixtureMolarVolume(T, j.P[0], shown[0].x, FluidPhase::Liquid, Eq17Test::PressureTest).equation ==
            DensityEquation::Eq18;
    for (int i = 0; i < 2; ++i) {
        if (!j.agrees(shown[i].x, [&](int k) { return model[k][i].x; })) return false;
        const double roughness = i == 0 && roughLiquid ? kEq18Roughness * shown[0].V : 0.0;
        if (!j.agrees(shown[i].V, [&](int k) { return model[k][i].V; }, roughness)) return false;
    }

    // The state at P: the model's phases in the fraction that fills the inclusion's volume there.
    std::array<double, 3> fraction, bulkX;
    for (int k = 0; k < 3; ++k) {
        std::array<PhaseShare, 2> phases = model[k];
        phases[0].fraction = fraction[k] = firstFraction(phases, j.Vb[k]);
        phases[1].fraction = 1.0 - phases[0].fraction;
        bulkX[k] = leverRule(phases).x;
    }
    const auto bulkXAt = [&](int k) { return bulkX[k]; };
    const double f = fraction[0];
    const double fractionSpread = j.spread([&](int k) { return fraction[k]; });
    if (!(f >= -fractionSpread && f <= 1.0 + fractionSpread)) return false;
    const auto bulkXAtPressure = [&](double P) {
        std::array<PhaseShare, 2> phases = modelPhases(sel, T, P);
        phases[0].fraction = firstFraction(phases, j.correctedVolume(P));
        phases[1].fraction = 1.0 - phases[0].fraction;
        return leverRule(phases).x;
    };
    if (!meets(j, j.x, bulkX, bulkXAtPressure, j.x, roughLiquid)) return false;

    // The lever rule over the phases shown gives back x and the volume, within what the pressure's
    // resolution, a fraction reported as 0 or 1, and a rough liquid volume move them.
    const Bulk bulk = leverRule(shown);
    const double Vb = bulk.V;
    const double volumeSlope = Vb * Vb * std::fabs(1.0 / shown[0].V - 1.0 / shown[1].V);  // dVb / dfraction
    const double fractionAllowance = fractionSpread + std::max({-f, f - 1.0, 0.0});
    if (!j.agrees(Vb, [&](int k) { return j.Vb[k]; }, volumeSlope * fractionAllowance)) return false;
    std::array<PhaseShare, 2> moved = shown;
    moved[0].fraction = std::clamp(shown[0].fraction + (shown[0].fraction < 0.5 ? 1.0 : -1.0) * 1e-3, 0.0, 1.0);
    moved[1].fraction = 1.0 - moved[0].fraction;
    const double compositionSlope = std::fabs(leverRule(moved).x - bulk.x) / 1e-3;  // dxb / dfraction
    double roughAllowance = 0.0;
    if (roughLiquid) {
        std::array<PhaseShare, 2> rough = shown;
        rough[0].V *= 1.0 + kEq18Roughness;
        rough[0].fraction = firstFraction(rough, Vb);
        rough[1].fraction = 1.0 - rough[0].fraction;
        roughAllowance = std::fabs(leverRule(rough).x - bulk.x);
    }
    if (!j.agrees(bulk.x, bulkXAt, compositionSlope * fractionAllowance + roughAllowance)) return false;

    // The fluids hold no more salt than halite leaves them.
    if (sel == IsochoreAssemblage::LiquidVapour)
        return withinSaturation(j, true, shown[0].x) && withinSaturation(j, false, shown[1].x);
    if (sel == IsochoreAssemblage::VapourHalite) return withinSaturation(j, false, shown[0].x);
    return true;
}

// Liquid, vapour and halite on the SLV curve at T, in the volume fractions that make up the bulk.
bool threePhaseState(const Judged& j, const IsochorePoint& p)
{
    const double T = j.T, P = j.P[0];
    if (!(T > kSlvLowestTemperature && T < kNaClTriplePoint)) return false;
    const double Ps = SLV_Pressure(T);
    if (!within(P, Ps, j.P[2] - P)) return false;
    const double xL = SLV_Comp(FluidPhase::Liquid, T), xV = SLV_Comp(FluidPhase::Vapour, T);
    const std::array<PhaseShare, 3> model{PhaseShare{xL, slvLiquidVolume(T, Ps, xL)}, PhaseShare{xV, vapourVolume(T, Ps, xV)},
                                     PhaseShare{1.0, Volume_pureNaCl(NaClPhase::Halite, T, Ps)}};
    const std::array<PhaseShare, 3> shown{PhaseShare{p[LiquidX], p[LiquidVolume], p[LiquidFraction]},
                                     PhaseShare{p[VapourX], p[VapourVolume], p[VapourFraction]},
                                     PhaseShare{1.0, p[HaliteVolume], p[HaliteFraction]}};
    for (int i = 0; i < 3; ++i) {
        if (!within(shown[i].x, model[i].x, kAgreement * model[i].x)) return false;
        if (!(model[i].V > 0.0 && within(shown[i].V, model[i].V, kAgreement * model[i].V))) return false;
        if (!(shown[i].fraction >= 0.0 && shown[i].fraction <= 1.0)) return false;
    }
    // The fractions solve the balances in closed form: the bulk comes back to rounding.
    const Bulk bulk = leverRule(shown);
    const double Vb = j.Vb[0];
    return within(bulk.x, j.x, kAgreement * j.x) && within(bulk.V, Vb, kAgreement * Vb);
}

}  // namespace

bool IsInclusionState(const IsochorePoint& point, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                      int digits)
{
    const double P = point[Pressure];
    if (!(std::isfinite(P) && P > 0.0 && std::isfinite(T) && T > 0.0 && x > 0.0 && x < 1.0 && V_ref > 0.0 &&
          digits > 0))
        return false;
    for (const double v : point)
        if (!std::isfinite(v)) return false;
    // The state's pressure has the digits shown: it lies within half a unit of the last digit of
    // the value that P rounds to.
    const double h = numerics::halfUnitOfLastDigit(P, digits);
    const double shown = std::round(P / (2.0 * h)) * (2.0 * h);
    const Judged judged{T, x, V_ref, Vq_ref, {P, shown - h, shown + h}};
    const bool liquid = point[LiquidX] > 0.0, vapour = point[VapourX] > 0.0, halite = point[HaliteVolume] > 0.0;
    // Halite melts above its melting temperature at P: no state holds it there.
    if (halite && !haliteIsSolid(T, P)) return false;
    if (liquid && vapour && halite) return threePhaseState(judged, point);
    if (liquid && vapour) return twoPhaseState(judged, IsochoreAssemblage::LiquidVapour, point);
    if (liquid && halite) return twoPhaseState(judged, IsochoreAssemblage::LiquidHalite, point);
    if (vapour && halite) return twoPhaseState(judged, IsochoreAssemblage::VapourHalite, point);
    if (liquid != vapour && !halite) return oneFluidState(judged, point);
    return false;
}

namespace {

// The outer searches close on the volume at homogenization to 6e-11 of it; the quartz factor of the
// last inner search may differ from that at the root by far less than this.
constexpr double kHomogenizationVolumeAgreement = 1e-6;

// Molar volume of the fluid of composition x on the boundary at (T, P), as the inner search of that
// boundary takes it.
double boundaryPhaseVolume(int boundary, double x, double T, double P)
{
    switch (boundary) {
    case HomogenizationBoundary::Bubble:
    case HomogenizationBoundary::Liquidus: return isothermLiquidVolume(T, P, x);
    case HomogenizationBoundary::Dew:
    case HomogenizationBoundary::Vapourus: return vapourVolume(T, P, x);
    default: return 0.0;
    }
}

bool agreesRelative(double value, double reference, double tolerance)
{
    return std::fabs(value - reference) <= tolerance * reference;
}

// Whether the composition of a boundary, branchX(T, P), at (Th, Ph) of p is x within `reach`
// (homogenization::liesOnLiquidVapourBoundary).
template <class BranchX>
bool holdsCompositionWithin(const BranchX& branchX, double x, const HomogenizationPoint& p,
                            const homogenization::BoundaryReach& reach)
{
    const double Th = p[HomogenizationSlot::Temperature], Ph = p[HomogenizationSlot::Pressure];
    const double xb = branchX(Th, Ph);
    if (xb == x) return true;
    double allowance = 0.0;
    if (reach.T > 0.0) {
        const double slope =
            (std::max(branchX(Th + reach.T, Ph), 0.0) - std::max(branchX(Th - reach.T, Ph), 0.0)) / (2.0 * reach.T);
        allowance += std::fabs(slope) * reach.T;
    }
    if (reach.P > 0.0) {
        const double slope = (branchX(Th, Ph + reach.P) - branchX(Th, Ph - reach.P)) / (2.0 * reach.P);
        allowance += std::fabs(slope) * reach.P;
    }
    return std::fabs(xb - x) <= allowance + reach.composition;
}

}  // namespace

bool homogenization::liesOnLiquidVapourBoundary(int boundary, double x, const HomogenizationPoint& p,
                                                const BoundaryReach& reach)
{
    const auto branchX = [boundary](double T, double P) {
        return boundary == HomogenizationBoundary::Bubble ? LV_LiquidBrancheX(T, P) : LV_VapourBrancheX(T, P);
    };
    return holdsCompositionWithin(branchX, x, p, reach);
}

bool homogenization::liesOnHaliteLiquidus(double x, const HomogenizationPoint& p, int digits)
{
    const double Th = p[HomogenizationSlot::Temperature], Ph = p[HomogenizationSlot::Pressure];
    const BoundaryReach shown{numerics::halfUnitOfLastDigit(Th - kCelsiusZero, digits),
                              numerics::halfUnitOfLastDigit(Ph, digits)};
    return holdsCompositionWithin(Halite_Liquidus_CompLiq, x, p, shown);
}

bool homogenization::meetsIsochoreOnHaliteLiquidus(double x, const HomogenizationPoint& p, int digits)
{
    const double Vh = p[HomogenizationSlot::Volume];
    return liesOnHaliteLiquidus(x, p, digits) &&
           agreesRelative(boundaryPhaseVolume(HomogenizationBoundary::Liquidus, x, p[HomogenizationSlot::Temperature],
                                              p[HomogenizationSlot::Pressure]),
                          Vh, kHomogenizationVolumeAgreement);
}

bool homogenization::fillsInclusionByVolume(int boundary, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                                            const HomogenizationPoint& p)
{
    const double Th = p[HomogenizationSlot::Temperature], Ph = p[HomogenizationSlot::Pressure];
    const double Vh = p[HomogenizationSlot::Volume];
    if (!(Th > 0.0 && Ph > 0.0 && Vh > 0.0 && V_ref > 0.0) || !std::isfinite(Th + Ph + Vh)) return false;
    if (!agreesRelative(Vh, quartzFactor(Th, Ph, Vq_ref) * V_ref, kHomogenizationVolumeAgreement)) return false;
    return agreesRelative(boundaryPhaseVolume(boundary, x, Th, Ph), Vh, homogenization::kPhaseVolumeAgreement) ||
           homogenization::isWaterHomogenization(boundary, x, p);
}

bool homogenization::fillsInclusion(int boundary, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                                    const HomogenizationPoint& p, int digits)
{
    if (!fillsInclusionByVolume(boundary, x, V_ref, Vq_ref, p)) return false;
    if (boundary == HomogenizationBoundary::Liquidus)
        return homogenization::meetsIsochoreOnHaliteLiquidus(x, p, digits);
    return boundary != HomogenizationBoundary::Dew || homogenization::liesOnDewCurve(x, p, digits);
}

bool IsHomogenization(int boundary, double x, double V_ref, QuartzReferenceVolume Vq_ref, const HomogenizationPoint& p,
                      int digits, double temperatureResolution, const TurnsOneFluidEvidence& evidence)
{
    using namespace homogenization;
    if (!fillsInclusion(boundary, x, V_ref, Vq_ref, p, digits)) return false;
    if (boundary != HomogenizationBoundary::Bubble && boundary != HomogenizationBoundary::Dew) return true;
    // Nearly pure water lies on its dew-point curve to the rounding of the shown Th and Ph or
    // homogenizes as water does (fillsInclusion); dilute brine near the critical point of water that
    // the state search finds turning one fluid at Th does so off its boundary.
    if (x <= kNearlyPureWater) return true;
    if (evidence.found() && InDiluteBrineBand(x, p[HomogenizationSlot::Temperature])) return true;
    return liesOnLiquidVapourBoundary(boundary, x, p, {temperatureResolution, 0.0});
}
