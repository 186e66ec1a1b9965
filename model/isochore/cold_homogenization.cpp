// Homogenization into the liquid at the cold end of the isochore window's table: an inclusion of
// liquid and vapour (or of one liquid) at 0.01 °C whose liquid fills it near room temperature. Its
// states follow from the liquid of x at its bubble pressure: where that liquid is no smaller than
// the inclusion, the inclusion holds one liquid; where it is smaller, liquid and vapour. Near 0 °C
// that liquid shrinks and grows again on heating (water's density maximum near 4 °C, and the step
// to water's volume at the temperature itself where the scaled temperature lies below the triple
// point of water), so an inclusion can pass into one liquid, regain its vapour and pass again.
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

// The inclusion is heated from the triple point of water, the lowest temperature of the model's
// liquid, as the microthermometry window heats its bulks: below the isochore window's table, which
// starts at 0.11 °C, an inclusion can hold vapour and turn one liquid (Th 0.05 °C).
constexpr double kHeatingStart = kWaterTriplePoint;
// Up to 15 °C the bubble liquid of x can shrink on heating (it does up to 10.9 °C, near x 0.01):
// the states are judged every 0.05 K there, a heating stage's resolution.
constexpr double kShrinkingBandTop = 288.15;
constexpr double kFineStep = kFirstTransitionProbe;
// Above, the bubble liquid grows on heating, and the inclusion is judged every kelvin up to 80 °C
// (inclusions just richer than 0.0989956, whose lowest liquid point has no volume, homogenize up
// to 77 °C on the bubble curve).
constexpr double kColdEndTop = 353.15;
constexpr double kCoarseStep = 1.0;
// A passage into one liquid is closed to this width (K), far below the digits Th is shown to: the
// passage is Th to the model's own noise in the liquid's volume (some 1e-11 of it): a few 1e-8 K,
// up to some 1e-6 K where that volume is least (water's density maximum).
constexpr double kPassageClosing = 1e-10;

// The liquid of x at its bubble pressure at T against the inclusion there: fill = that liquid's
// volume less the inclusion's (carried with its host to the bubble pressure); NaN where the bubble
// pressure search finds none.
struct BubbleFill {
    double T = 0.0, P = 0.0, V = 0.0, fill = std::nan("");
    bool oneLiquid() const { return fill >= 0.0; }
};

// The fill of the inclusion by the liquid of x at the pressure P at T; NaN fill where P is none.
BubbleFill fillAt(double x, double V, QuartzReferenceVolume Vq, double T, double P)
{
    if (!(P > 0.0)) return {T, P, 0.0};
    const double Vi = quartzFactor(T, P, Vq) * V;
    return {T, P, Vi, isochore_detail::isothermLiquidVolume(T, P, x) - Vi};
}

// The bubble pressure of x at T as the model's bubble-point search gives it, within some 3e-7 of
// itself or 1e-8 MPa.
double searchedBubblePressure(double x, double T)
{
    const Interval interval = bubblePressureInterval(T);
    return LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, interval.lo, interval.hi, 0)[0];
}

// The fill at that bubble pressure.
BubbleFill bubbleFill(double x, double V, QuartzReferenceVolume Vq, double T)
{
    return fillAt(x, V, Vq, T, searchedBubblePressure(x, T));
}

// At that bubble pressure closed on to its last bits (LV_ClosedBubblePressure), which leaves the fill
// only the noise of the liquid's volume.
BubbleFill closedBubbleFill(double x, double V, QuartzReferenceVolume Vq, double T)
{
    return fillAt(x, V, Vq, T, LV_ClosedBubblePressure(x, T, searchedBubblePressure(x, T)));
}

// What the states of the inclusion from 0.01 °C to 80 °C tell.
struct ColdEndPath {
    bool judged = false;           // every temperature judged; false where a bubble pressure was missing
    bool oneLiquidAtTop = false;   // one liquid at 80 °C
    std::optional<BubbleFill> th;  // the first passage into one liquid that lasts 0.05 K
};

class ColdEndWalk {
public:
    ColdEndWalk(double x, double V, QuartzReferenceVolume Vq) : x_(x), V_(V), Vq_(Vq) {}

    ColdEndPath walk()
    {
        ColdEndPath path;
        const BubbleFill top = at(kColdEndTop);
        if (std::isnan(top.fill)) return path;
        path.oneLiquidAtTop = top.oneLiquid();
        // An inclusion of liquid and vapour at 80 °C has not passed into one liquid below: above
        // 15 °C the bubble liquid only grows, and below it no liquid of x is as large.
        if (!path.oneLiquidAtTop) {
            path.judged = true;
            return path;
        }
        BubbleFill previous = at(kHeatingStart);
        for (double T = next(kHeatingStart); !std::isnan(previous.fill); T = next(T)) {
            const BubbleFill current = at(T);
            if (std::isnan(current.fill)) return path;
            if (!previous.oneLiquid() && current.oneLiquid()) {
                const BubbleFill edge = closePassage(previous.T, current.T);
                const BubbleFill after = lastingFrom(edge, current);
                if (after.oneLiquid()) {
                    path.th = edge;
                    break;
                }
                previous = after;
                T = after.T;
                continue;
            }
            previous = current;
            if (T >= kColdEndTop) break;
        }
        path.judged = !std::isnan(previous.fill);
        return path;
    }

private:
    BubbleFill at(double T) const { return bubbleFill(x_, V_, Vq_, T); }

    static double next(double T)
    {
        if (T < kShrinkingBandTop) return std::fmin(T + kFineStep, kShrinkingBandTop);
        return std::fmin(T + kCoarseStep, kColdEndTop);
    }

    // The lowest temperature of one liquid between two phases at lo and one liquid at hi.
    // Judged by the closed bubble pressure, the passage is the inclusion's to a few 1e-8 K; it is
    // given at that pressure, which the microthermometry window shows for the same liquid.
    BubbleFill closePassage(double lo, double hi) const
    {
        while (hi - lo > kPassageClosing) {
            const double mid = 0.5 * (lo + hi);
            if (mid <= lo || mid >= hi) break;
            const BubbleFill m = closedBubbleFill(x_, V_, Vq_, mid);
            if (std::isnan(m.fill) || !m.oneLiquid())
                lo = mid;
            else
                hi = mid;
        }
        return closedBubbleFill(x_, V_, Vq_, hi);
    }

    // Whether the one liquid from edge lasts a heating stage's resolution: judged at the nodes of
    // the walk inside it and at its end. The first of them with two phases, where it does not;
    // one liquid otherwise.
    BubbleFill lastingFrom(const BubbleFill& edge, const BubbleFill& node) const
    {
        const double end = edge.T + kFirstTransitionProbe;
        for (double T = node.T; T < end; T = next(T)) {
            const BubbleFill b = T == node.T ? node : at(T);
            if (!b.oneLiquid()) return b;
            if (T >= kColdEndTop) return b;
        }
        return at(end);
    }

    double x_, V_;
    QuartzReferenceVolume Vq_;
};

// Whether the lowest liquid point of x is the bubble point at 274.15 K, or has no volume (x just
// above 0.0989956, where the SLV temperature of the liquid of x is 0).
bool lowestLiquidIsBubblePoint(double x, const LimitTable& limits)
{
    return x <= kSlvLowestLiquidComposition || !(limits[LimitRow::Volume][LimitColumn::LowestLiquid] > 0.0);
}

bool holdsHaliteByType(std::int64_t type)
{
    using namespace HomogenizationType;
    return type == LiquidusAboveZero || type == VapourusCurve || type == AboveMaxPressure;
}

}  // namespace

std::optional<HomogenizationConditions> ColdEndHomogenization(double x, double V, const LimitTable& limits,
                                                              QuartzReferenceVolume Vq,
                                                              const HomogenizationConditions& judged)
{
    using namespace HomogenizationType;
    if (!(x > 0.0 && V > 0.0) || !lowestLiquidIsBubblePoint(x, limits) || holdsHaliteByType(judged.type))
        return std::nullopt;
    const ColdEndPath path = ColdEndWalk(x, V, Vq).walk();
    if (!path.judged || !path.oneLiquidAtTop) return std::nullopt;
    // The passage closed here is Th, also where the bubble-point search found the same passage: that
    // search stops some 1e-7 K off it, more than the shown digits of Th below 20 °C allow.
    if (path.th) {
        HomogenizationConditions h;
        h.type = BubblePoint;
        h.outcome = HomogenizationOutcome::Homogenizes;
        h.point = {path.th->T, path.th->P, path.th->V};
        return h;
    }
    // One liquid from 0.01 °C on, without a passage into it.
    if (judged.type == LiquidusBelowZero) return std::nullopt;
    HomogenizationConditions h;
    h.type = LiquidusBelowZero;
    h.outcome = HomogenizationOutcome::NotCalculated;
    return h;
}

bool HoldsVapourAboveColdEnd(double x, double V, QuartzReferenceVolume Vq)
{
    return bubbleFill(x, V, Vq, kColdEndTop).fill < 0.0;
}

bool HoldsOneLiquidOnBubbleCurveAt(double x, double V, QuartzReferenceVolume Vq, double T)
{
    return bubbleFill(x, V, Vq, T).oneLiquid();
}

std::optional<HomogenizationPoint> ClosedBubblePoint(double x, double V, QuartzReferenceVolume Vq, double T_lo,
                                                     double T_hi)
{
    bool missing = false;
    const auto fill = [&](double T) {
        const double f = closedBubbleFill(x, V, Vq, T).fill;
        missing = missing || std::isnan(f);
        return f;
    };
    const RootSearchResult r = Root_Brent(fill, T_lo, T_hi, kBrentFine, SignChange::Required);
    if (!r.found || missing) return std::nullopt;
    const BubbleFill at = closedBubbleFill(x, V, Vq, r.root);
    return HomogenizationPoint{at.T, at.P, at.V};
}
