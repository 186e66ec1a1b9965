// Whether a point of an isochore is a state of its inclusion, judged from the point alone: the
// phases it shows lie on their boundaries at its temperature and pressure, with the model's molar
// volumes, their volume fractions lie in [0, 1], and by the lever rule they give back the bulk
// composition and the molar volume of the inclusion (carried with its quartz host to that pressure);
// no liquid holds more salt than the halite liquidus leaves it, no vapour more than the vapourus,
// and a single fluid lies outside the liquid-vapour field. The pressure is known to the resolution
// at which it is shown: a value that half a unit of its last shown digit moves counts as met within
// that movement, which is what a state whose pressure rounds to the shown digits leaves.
#include <algorithm>
#include <array>
#include <cmath>

#include "model/isochore/isochore.h"
#include "model/isochore/phase_volumes.h"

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
// The halite liquidus of the model reaches 600 MPa; above it no saturation is judged.
constexpr double kLiquidusHighestPressure = 600.0;  // MPa

struct Phase {
    double x = 0.0, V = 0.0, fraction = 0.0;  // halite: x = 1
};

struct Bulk {
    double x = 0.0, V = 0.0;
};

// The lever rule: per unit volume of inclusion, phase i holds fraction_i / V_i moles, of which x_i
// is NaCl.
template <std::size_t N>
Bulk leverRule(const std::array<Phase, N>& phases)
{
    double volume = 0.0, moles = 0.0, salt = 0.0;
    for (const Phase& p : phases) {
        volume += p.fraction;
        moles += p.fraction / p.V;
        salt += p.fraction * p.x / p.V;
    }
    return {salt / moles, volume / moles};
}

bool within(double a, double b, double tolerance)
{
    return std::isfinite(a) && std::isfinite(b) && std::fabs(a - b) <= tolerance;
}

// Half a unit of the last of `digits` significant digits of P.
double halfLastDigit(double P, int digits)
{
    return 0.5 * std::pow(10.0, std::floor(std::log10(P)) - (digits - 1));
}

// The inclusion and where its pressure is judged: at P and half a unit of the last shown digit
// either side.
struct Judged {
    double T, x, V_ref;
    QuartzReferenceVolume Vq_ref;
    std::array<double, 3> P;  // P, P - h, P + h

    double correctedVolume(double P1) const
    {
        return Vq_ref > 0.0 ? V_ref * QuartzVolume(T, P1)[QuartzSlot::Volume] / Vq_ref : V_ref;
    }
    // How far f moves from its value at P over the pressures judged; infinite where it has none.
    template <class F>
    double spread(F f) const
    {
        const double f0 = f(P[0]);
        double s = 0.0;
        for (int i = 1; i < 3; ++i) s = std::max(s, std::fabs(f(P[i]) - f0));
        return std::isfinite(s) ? s : INFINITY;
    }
    // Whether value agrees with f at P to kAgreement of it or within how far the pressure's
    // resolution moves f, plus `allowance`.
    template <class F>
    bool agrees(double value, F f, double allowance = 0.0) const
    {
        const double f0 = f(P[0]);
        return within(value, f0, kAgreement * std::fabs(f0) + spread(f) + allowance);
    }
};

// The most salt a fluid at (T, P) holds beside halite: the liquid of the halite liquidus, and below
// the SLV pressure a vapour that of the vapourus, the vapour limb of the liquid-vapour surface;
// infinite where the model has no halite-saturated fluid (above the liquidus' highest pressure).
double haliteSaturatedX(bool liquid, double T, double P)
{
    if (!liquid && T > kSlvLowestTemperature && T < kNaClTriplePoint && P < SLV_Pressure(T))
        return LV_VapourBrancheX(T, P);
    if (!liquid || P > kLiquidusHighestPressure) return INFINITY;
    const double xs = Halite_Liquidus_CompLiq(T, P);
    return xs > 0.0 ? xs : INFINITY;
}

bool withinSaturation(const Judged& j, bool liquid, double x)
{
    const auto excess = [&](double P) { return x - haliteSaturatedX(liquid, j.T, P); };
    if (!(excess(j.P[0]) > 0.0)) return true;
    const double s = j.spread(excess);
    return excess(j.P[0]) <= kAgreement * x + s;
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
    if (!j.agrees(shownV, [&](double P) { return j.correctedVolume(P); })) return false;
    const auto misfit = [&](double P) { return OneFluidVolume(j.T, P, j.x, shownV) - j.correctedVolume(P); };
    if (!within(misfit(j.P[0]), 0.0, kAgreement * shownV + j.spread(misfit))) return false;
    if (!withinSaturation(j, liquid, j.x)) return false;
    // Outside the liquid-vapour field: the bulk does not lie between the vapour and the liquid
    // that coexist at (T, P).
    const auto insideField = [&](double P) {
        const double xL = LV_LiquidBrancheX(j.T, P), xV = LV_VapourBrancheX(j.T, P);
        if (!(xL > 0.0 && xV > 0.0 && xL != xV)) return 0.0;
        return std::min(j.x - std::min(xL, xV), std::max(xL, xV) - j.x);
    };
    const double depth = insideField(j.P[0]);
    return !(depth > kAgreement * j.x + j.spread(insideField));
}

// The phases that coexist in a two-phase kind at (T, P), with the model's volumes.
enum class Pair { LiquidVapour, LiquidHalite, VapourHalite };

std::array<Phase, 2> modelPhases(Pair pair, double T, double P)
{
    const Phase halite{1.0, Volume_pureNaCl(NaClPhase::Halite, T, P)};
    switch (pair) {
    case Pair::LiquidVapour: {
        const double xL = LV_LiquidBrancheX(T, P), xV = LV_VapourBrancheX(T, P);
        return {Phase{xL, isothermLiquidVolume(T, P, xL)}, Phase{xV, vapourVolume(T, P, xV)}};
    }
    case Pair::LiquidHalite: {
        const double xL = Halite_Liquidus_CompLiq(T, P);
        return {Phase{xL, isothermLiquidVolume(T, P, xL)}, halite};
    }
    default: {
        const double xV = LV_VapourBrancheX(T, P);
        return {Phase{xV, vapourVolume(T, P, xV)}, halite};
    }
    }
}

bool arePhases(const std::array<Phase, 2>& phases)
{
    return phases[0].x > 0.0 && phases[0].x <= 1.0 && phases[1].x > 0.0 && phases[1].x <= 1.0 &&
           phases[0].x != phases[1].x && phases[0].V > 0.0 && phases[1].V > 0.0 && phases[0].V != phases[1].V;
}

// The volume fraction of the first phase with which the two fill the molar volume V.
double firstFraction(const std::array<Phase, 2>& phases, double V)
{
    return phases[0].V * (phases[1].V - V) / (V * (phases[1].V - phases[0].V));
}

bool twoPhaseState(const Judged& j, Pair pair, const IsochorePoint& p)
{
    std::array<Phase, 2> shown;
    switch (pair) {
    case Pair::LiquidVapour:
        shown = {Phase{p[LiquidX], p[LiquidVolume], p[LiquidFraction]},
                 Phase{p[VapourX], p[VapourVolume], p[VapourFraction]}};
        break;
    case Pair::LiquidHalite:
        shown = {Phase{p[LiquidX], p[LiquidVolume], p[LiquidFraction]},
                 Phase{1.0, p[HaliteVolume], p[HaliteFraction]}};
        break;
    default:
        shown = {Phase{p[VapourX], p[VapourVolume], p[VapourFraction]},
                 Phase{1.0, p[HaliteVolume], p[HaliteFraction]}};
        break;
    }
    const double T = j.T;
    const auto model = [&](double P) { return modelPhases(pair, T, P); };
    for (const double P : j.P)
        if (!arePhases(model(P))) return false;
    if (!arePhases(shown)) return false;
    if (!(shown[0].fraction >= 0.0 && shown[0].fraction <= 1.0 &&
          within(shown[0].fraction + shown[1].fraction, 1.0, 1e-12)))
        return false;

    // Each phase on its boundary at (T, P), with the model's volume there.
    const bool roughLiquid =
        pair != Pair::VapourHalite &&
        MixtureMolarVolume(T, j.P[0], shown[0].x, FluidPhase::Liquid, Eq17Test::PressureTest).equation ==
            DensityEquation::Eq18;
    for (int i = 0; i < 2; ++i) {
        if (!j.agrees(shown[i].x, [&](double P) { return model(P)[i].x; })) return false;
        const double roughness = i == 0 && roughLiquid ? kEq18Roughness * shown[0].V : 0.0;
        if (!j.agrees(shown[i].V, [&](double P) { return model(P)[i].V; }, roughness)) return false;
    }

    // The state at P: the model's phases in the fraction that fills the inclusion's volume there.
    const auto fractionAt = [&](double P) { return firstFraction(model(P), j.correctedVolume(P)); };
    const auto bulkXAt = [&](double P) {
        std::array<Phase, 2> phases = model(P);
        phases[0].fraction = firstFraction(phases, j.correctedVolume(P));
        phases[1].fraction = 1.0 - phases[0].fraction;
        return leverRule(phases).x;
    };
    const double f = fractionAt(j.P[0]);
    const double fractionSpread = j.spread(fractionAt);
    if (!(f >= -fractionSpread && f <= 1.0 + fractionSpread)) return false;
    if (!j.agrees(j.x, bulkXAt)) return false;

    // The lever rule over the phases shown gives back x and the volume, within what the pressure's
    // resolution, a fraction reported as 0 or 1, and a rough liquid volume move them.
    const Bulk bulk = leverRule(shown);
    const double Vb = bulk.V;
    const double volumeSlope = Vb * Vb * std::fabs(1.0 / shown[0].V - 1.0 / shown[1].V);  // dVb / dfraction
    const double fractionAllowance = fractionSpread + std::max({-f, f - 1.0, 0.0});
    if (!j.agrees(Vb, [&](double P) { return j.correctedVolume(P); }, volumeSlope * fractionAllowance)) return false;
    std::array<Phase, 2> moved = shown;
    moved[0].fraction = std::clamp(shown[0].fraction + (shown[0].fraction < 0.5 ? 1.0 : -1.0) * 1e-3, 0.0, 1.0);
    moved[1].fraction = 1.0 - moved[0].fraction;
    const double compositionSlope = std::fabs(leverRule(moved).x - bulk.x) / 1e-3;  // dxb / dfraction
    double roughAllowance = 0.0;
    if (roughLiquid) {
        std::array<Phase, 2> rough = shown;
        rough[0].V *= 1.0 + kEq18Roughness;
        rough[0].fraction = firstFraction(rough, Vb);
        rough[1].fraction = 1.0 - rough[0].fraction;
        roughAllowance = std::fabs(leverRule(rough).x - bulk.x);
    }
    if (!j.agrees(bulk.x, bulkXAt, compositionSlope * fractionAllowance + roughAllowance)) return false;

    // The fluids hold no more salt than halite leaves them.
    if (pair == Pair::LiquidVapour)
        return withinSaturation(j, true, shown[0].x) && withinSaturation(j, false, shown[1].x);
    if (pair == Pair::VapourHalite) return withinSaturation(j, false, shown[0].x);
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
    const std::array<Phase, 3> model{Phase{xL, slvLiquidVolume(T, Ps, xL)}, Phase{xV, vapourVolume(T, Ps, xV)},
                                     Phase{1.0, Volume_pureNaCl(NaClPhase::Halite, T, Ps)}};
    const std::array<Phase, 3> shown{Phase{p[LiquidX], p[LiquidVolume], p[LiquidFraction]},
                                     Phase{p[VapourX], p[VapourVolume], p[VapourFraction]},
                                     Phase{1.0, p[HaliteVolume], p[HaliteFraction]}};
    for (int i = 0; i < 3; ++i) {
        if (!within(shown[i].x, model[i].x, kAgreement * model[i].x)) return false;
        if (!(model[i].V > 0.0 && within(shown[i].V, model[i].V, kAgreement * model[i].V))) return false;
        if (!(shown[i].fraction >= 0.0 && shown[i].fraction <= 1.0)) return false;
    }
    // The fractions solve the balances in closed form: the bulk comes back to rounding.
    const Bulk bulk = leverRule(shown);
    const double Vb = j.correctedVolume(Ps);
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
    const double h = halfLastDigit(P, digits);
    const Judged judged{T, x, V_ref, Vq_ref, {P, P - h, P + h}};
    const bool liquid = point[LiquidX] > 0.0, vapour = point[VapourX] > 0.0, halite = point[HaliteVolume] > 0.0;
    if (liquid && vapour && halite) return threePhaseState(judged, point);
    if (liquid && vapour) return twoPhaseState(judged, Pair::LiquidVapour, point);
    if (liquid && halite) return twoPhaseState(judged, Pair::LiquidHalite, point);
    if (vapour && halite) return twoPhaseState(judged, Pair::VapourHalite, point);
    if (liquid != vapour && !halite) return oneFluidState(judged, point);
    return false;
}
