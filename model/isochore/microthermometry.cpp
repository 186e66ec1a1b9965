// Bulk composition and molar volume of an H2O-NaCl fluid inclusion from microthermometry: the
// liquid volume fraction at the observation state for which the bulk of the observed liquid and
// second phase (vapour or halite), mixed by the lever rule on volumes, homogenizes at the observed
// temperature along the chosen path (bubble point, dew point or halite dissolution), with the
// quartz-host correction of Hosieni, Howald and Scanlon (1985), Am. Mineral. 70, 782-793. Phase
// relations of Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880-4901; volumes of
// Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919.
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/boundary_phase.h"
#include "model/isochore/bulk_search.h"
#include "model/isochore/closing_to_th.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/last_digit.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

using isochore_detail::bulkToJudge;
using isochore_detail::BulkSearch;
using isochore_detail::closedBesideJump;
using isochore_detail::closedOnEdgeOfJump;
using isochore_detail::closedOnFirstHomogenization;
using isochore_detail::closedToTh;
using isochore_detail::firstObservedHomogenization;
using isochore_detail::homogenizesInStateAt;
using isochore_detail::HostSearch;
using isochore_detail::isothermLiquidVolume;
using isochore_detail::Observation;
using isochore_detail::searchBulk;
using isochore_detail::searchBulkInHost;
using isochore_detail::Settled;
using isochore_detail::Trial;

// The composition of the brine as which microthermometry homogenizes pure water.
constexpr double kWaterAsBrine = 1e-12;

// Pure water is sought as nearly pure water, as the bulk search takes it.
double asBrine(double x) { return x == 0.0 ? kWaterAsBrine : x; }

// The bubble pressure of x at T to its last bits: the model's bubble-point search between the SLV
// pressure and the vapour pressure of water found by equal fugacities (bubblePressureInterval), as at
// the observation state, closed in on (LV_ClosedBubblePressure).
double closedBubblePressure(double x, double T)
{
    const Interval interval = bubblePressureInterval(T);
    return LV_ClosedBubblePressure(
        x, T, LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, interval.lo, interval.hi, 1)[0]);
}

// Where the homogenization temperature jumps across Th between two bulks closer in the liquid
// fraction than the search of the fraction resolves (at the kink of the quartz host's volume at its
// alpha-beta transition the first homogenization on heating jumps by kelvins), the search keeps the
// trial beyond the jump, which is no solution, and closes on the fraction beside it: the bulk of that
// fraction, where it homogenizes at Th in a state of it, stands beside the jump (closedBesideJump);
// none elsewhere.
std::optional<std::pair<Settled, ThTmReach>> bulkBesideJump(int mode, double Th, const Observation& o, double Vq_ref,
                                                            int digits, const Settled& s)
{
    if (!s.searchClosedOn) return std::nullopt;
    const isochore_detail::TrialHomogenization observed = isochore_detail::observedHomogenization(mode, Vq_ref, digits);
    Settled beside = isochore_detail::settledOn(observed, observed.trial(o, *s.searchClosedOn), true);
    if (!homogenizesInStateAt(mode, Th, Vq_ref, digits, beside)) return std::nullopt;
    const Trial beyond{s.solution[ThTmSlot::LiquidFraction], s.solution[ThTmSlot::Composition],
                       s.solution[ThTmSlot::MolarVolume],
                       s.point ? HomogenizationSearch{HomogenizationFound{*s.point}}
                               : HomogenizationSearch{HomogenizationMiss{s.closedAt}}};
    return closedBesideJump(mode, o, Th, Vq_ref, digits, beyond, beside);
}

// Ph of a bubble point to its last bits, as the liquid's below room temperature is: the bulk's bubble
// pressure closed in on (LV_ClosedBubblePressure) at its bubble point, closed in on within
// kPhClosingReach resolutions of Th either side of the point its search found (ClosedBubblePoint);
// at that point's temperature where none lies there, or where the closed point's pressure lies
// beyond the reach of the search's pressure (kPhPressureReach times its tolerance): across the join
// of the critical curve's parts at 600 °C, where the bubble pressure steps by up to 7e-4 MPa and
// the fill of a bulk homogenizing there changes sign at the step, the closing stays on the side of
// the search's point. The bubble-point search stops up to 6e-7 of the pressure plus 5e-9 MPa off
// the root, and the temperature search of the homogenization up to some 1e-6 K off it (two
// resolutions of Th near 40 °C; 2.7e-5 K, five, at 450 °C), each tens of units of the shown digits
// of a pressure below some 0.01 MPa.
constexpr double kPhClosingReach = 64.0;
constexpr double kPhPressureReach = 4.0;
double closedPh(const Settled& s, double Vq_ref, int digits)
{
    const double x = s.solution[ThTmSlot::Composition], V = s.solution[ThTmSlot::MolarVolume];
    const double P = s.solution[ThTmSlot::Pressure];
    const double T = (*s.point)[HomogenizationSlot::Temperature];
    const double reach = kPhClosingReach * ThTm_ShownTemperatureResolution(T, digits);
    const double pressureReach = kPhPressureReach * (2.0 * kBrentCoarse.eps * P + 0.5 * kBrentCoarse.tol);
    const std::optional<HomogenizationPoint> point = ClosedBubblePoint(x, V, Vq_ref, T - reach, T + reach);
    if (point && std::fabs((*point)[HomogenizationSlot::Pressure] - P) <= pressureReach)
        return (*point)[HomogenizationSlot::Pressure];
    return LV_ClosedBubblePressure(x, T, P);
}

}  // namespace

int ThTm_Boundary(int mode)
{
    switch (mode) {
    case ThTmMode::Dew: return HomogenizationBoundary::Dew;
    case ThTmMode::Liquidus: return HomogenizationBoundary::Liquidus;
    default: return HomogenizationBoundary::Bubble;
    }
}

HomogenizationPoint ThTm_Homogenization(int mode, double x, double V, double Vq_ref, int digits)
{
    return firstObservedHomogenization(mode, x, V, Vq_ref, kWaterTriplePoint, digits);
}

ThTmSolution Th_Tm_calculationSLV(int mode, double Th, double Tm, double VL, double xL, double V2, double x2,
                                  double Vq_ref, int strict, int digits)
{
    const Observation o{VL, xL, V2, mode == ThTmMode::Liquidus ? 1.0 : x2};
    BulkSearch searched = searchBulk(mode, Th, Tm, o, Vq_ref, strict, digits);
    const Settled* s = bulkToJudge(searched);
    return s ? s->solution : ThTmSolution{};
}

ThTmSearch ThTm_Search(int mode, double Th, double Tm, double VL, double xL, double V2, double x2, double Vq_ref,
                       int digits)
{
    // Pure water, liquid and vapour of composition 0, homogenizes as nearly pure water does: the
    // model's water, whose critical point is not the limit of its brine's critical curve, homogenizes
    // its bulks near that point up to a few percent of volume apart from the brine of x 1e-12 or 1e-8.
    const bool water = mode != ThTmMode::Liquidus && xL == 0.0 && x2 == 0.0;
    const double xWater = water ? kWaterAsBrine : 0.0;
    const Observation o{VL, xL + xWater, V2, mode == ThTmMode::Liquidus ? 1.0 : x2 + xWater};
    HostSearch host = searchBulkInHost(mode, Th, Tm, o, Vq_ref, digits);
    const auto shown = [&](const std::pair<Settled, ThTmReach>& bulk) {
        auto [closed, reach] = bulk;
        if (mode == ThTmMode::Bubble) closed.solution[ThTmSlot::Pressure] = closedPh(closed, Vq_ref, digits);
        if (water) closed.solution[ThTmSlot::Composition] = 0.0;
        return ThTmSearch{closed.solution, *closed.point, true, reach, ThTmFold::None, 0.0, closed.closedAt};
    };
    // Where the bulk turned back on its boundary at Th homogenized first below Th or regains its second
    // phase past it, at the host's kink the bulks beside it can first homogenize near Th: the bulk
    // closed on its first homogenization from there is shown, else the refusal.
    // Where none is, the bulk at the end of a jump of the first homogenization beside it, or beside the
    // bulk the search settled on, can first homogenize within the tolerance of Th, the first
    // homogenization of no bulk nearer: that bulk is shown, with the jump.
    const auto refused = [&](const ThTmSolution& bulk, const HomogenizationPoint& point,
                             const std::optional<HomogenizationPoint>& closedAt) {
        const std::optional<double> from = host.searchedPhi ? host.searchedPhi : host.returnsPhi;
        if (from) {
            if (const auto first = closedOnFirstHomogenization(mode, o, Th, Vq_ref, digits, *from))
                return shown(*first);
        }
        std::optional<double> edgeFrom = from;
        if (!edgeFrom && bulk[ThTmSlot::MolarVolume] > 0.0) edgeFrom = bulk[ThTmSlot::LiquidFraction];
        if (host.fold != ThTmFold::None && edgeFrom) {
            if (const auto edge = closedOnEdgeOfJump(mode, o, Th, Vq_ref, digits, *edgeFrom)) return shown(*edge);
        }
        return ThTmSearch{bulk, point, false, ThTmReach::Closed, host.fold, host.firstHomogenization, closedAt};
    };
    // The bulk is held to the verdict whether the bulk search accepted it or not: a bulk it missed
    // is one where its search settled, which can still homogenize at Th as a heating stage shows.
    const Settled* settled = bulkToJudge(host.bulk);
    if (!settled) return refused({}, {}, std::nullopt);
    Settled s = *settled;
    if (!(s.solution[ThTmSlot::MolarVolume] > 0.0)) return refused(s.solution, {}, s.closedAt);
    std::optional<std::pair<Settled, ThTmReach>> beside;
    if (!homogenizesInStateAt(mode, Th, Vq_ref, digits, s)) {
        beside = bulkBesideJump(mode, Th, o, Vq_ref, digits, s);
        if (!beside) return refused(s.solution, s.point.value_or(HomogenizationPoint{}), s.closedAt);
    }
    const std::pair<Settled, ThTmReach> closed = beside ? *beside : closedToTh(mode, o, Th, Vq_ref, digits, s);
    // A jump of the search's point across Th at the host's kink, where the first homogenization on
    // heating passes Th steadily: the bulk that first homogenizes at Th is shown. Where it jumps
    // across Th too, the bulk at the end of that jump is shown where it first homogenizes nearer Th
    // than the bulk beside the search's jump: the note names the nearest first homogenization.
    if (closed.second == ThTmReach::AcrossBreak && Vq_ref > 0.0) {
        const auto first = closedOnFirstHomogenization(mode, o, Th, Vq_ref, digits,
                                                       closed.first.solution[ThTmSlot::LiquidFraction]);
        const auto off = [Th](const Settled& b) { return std::fabs(Th - (*b.point)[HomogenizationSlot::Temperature]); };
        if (first && (first->second == ThTmReach::Closed || off(first->first) < off(closed.first)))
            return shown(*first);
    }
    return shown(closed);
}

double ThTm_ShownTemperatureResolution(double T, int digits)
{
    const double celsius = T - kCelsiusZero;
    return celsius != 0.0 ? numerics::halfUnitOfLastDigit(celsius, digits) : numerics::halfUnitOfLastDigit(1.0, digits);
}

bool ThTm_LiquidusAbove600MPa(double Th, double VL, double xL, double VH, double Vq_ref)
{
    const Observation o{VL, xL, VH, 1.0};
    const double x600 = Halite_Liquidus_CompLiq(Th, kHaliteLiquidusTopPressure);
    double phi = 0.0;
    if (!(x600 > 0.0 && x600 < 1.0) || !o.fractionOfHaliteComposition(x600, phi) || !(phi >= 0.0 && phi <= 1.0))
        return false;
    const double V = quartzFactor(Th, kHaliteLiquidusTopPressure, Vq_ref) * o.volume(phi);
    return V < isothermLiquidVolume(Th, kHaliteLiquidusTopPressure, x600);
}

ThTmLiquidAtTh ThTm_BubbleLiquidAtTh(double Th, double x, double Vq_ref, double T_hi, int digits)
{
    ThTmLiquidAtTh liquid;
    const double xb = asBrine(x);
    liquid.P = closedBubblePressure(xb, Th);
    liquid.VL = MixtureMolarVolume(Th, liquid.P, xb, FluidPhase::Liquid, Eq17Test::TemperatureTest).volume;
    if (!(liquid.P > 0.0 && liquid.VL > 0.0 && std::isfinite(liquid.VL))) return ThTmLiquidAtTh{};
    liquid.hasLiquid = true;
    liquid.V = Vq_ref > 0.0 ? liquid.VL * Vq_ref / QuartzVolume(Th, liquid.P)[QuartzSlot::Volume] : liquid.VL;
    const isochore_detail::FirstOnBoundary first = isochore_detail::firstHomogenizationAbout(
        isochore_detail::boundaryPhaseOf(ThTmMode::Bubble), xb, liquid.V, Vq_ref, Th, liquid.P, kWaterTriplePoint,
        T_hi, ThTm_ShownTemperatureResolution(Th, digits));
    if (first.found) {
        liquid.firstHomogenization = first.found->T;
        liquid.firstHomogenizationP = LV_ClosedBubblePressure(xb, first.found->T, first.found->P);
    }
    liquid.oneLiquidBelow = first.oneFluidBelow;
    liquid.undecided = first.undecided;
    return liquid;
}

std::optional<double> ThTm_LeastBubbleFill(double x, double V, double Vq_ref, double T_lo, double T_hi)
{
    const double xb = asBrine(x);
    const double P = closedBubblePressure(xb, T_hi);
    if (!(P > 0.0)) return std::nullopt;
    return isochore_detail::leastFillBelow(isochore_detail::boundaryPhaseOf(ThTmMode::Bubble), xb, V, Vq_ref, T_lo,
                                           T_hi, P);
}
