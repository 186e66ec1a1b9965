// Homogenization into the liquid at the cold end of the isochore window's table: an inclusion of
// liquid and vapour (or of one liquid) at 0.11 °C whose liquid fills it near room temperature. Its
// states follow from the liquid of x at its bubble pressure: where that liquid is no smaller than
// the inclusion, the inclusion holds one liquid; where it is smaller, liquid and vapour. Near 0 °C
// that liquid shrinks and grows again on heating (water's density maximum near 4 °C, and the step
// to water's volume at the temperature itself where the scaled temperature lies below the triple
// point of water), so an inclusion can pass into one liquid, regain its vapour and pass again.
#include <cmath>
#include <optional>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"

namespace {

// 0.11 °C, the lowest temperature of the isochore window's table, from which the inclusion is heated.
constexpr double kHeatingStart = 273.26;
// Up to 15 °C the bubble liquid of x can shrink on heating (it does up to 10.9 °C, near x 0.01):
// the states are judged every 0.05 K there, a heating stage's resolution.
constexpr double kShrinkingBandTop = 288.15;
constexpr double kFineStep = kFirstTransitionProbe;
// Above, the bubble liquid grows on heating, and the inclusion is judged every kelvin up to 80 °C
// (inclusions just richer than 0.0989956, whose lowest liquid point has no volume, homogenize up
// to 77 °C on the bubble curve).
constexpr double kColdEndTop = 353.15;
constexpr double kCoarseStep = 1.0;
// A passage into one liquid is closed to this width (K), far below the digits Th is shown to.
constexpr double kPassageClosing = 1e-10;
// A searched homogenization within this distance (K) of the passage is that passage.
constexpr double kSamePassage = kHomogenizationBoundaryReach;

// The liquid of x at its bubble pressure at T against the inclusion there: fill = that liquid's
// volume less the inclusion's (carried with its host to the bubble pressure); NaN where the bubble
// pressure search finds none.
struct BubbleFill {
    double T = 0.0, P = 0.0, V = 0.0, fill = std::nan("");
    bool oneLiquid() const { return fill >= 0.0; }
};

BubbleFill bubbleFill(double x, double V, QuartzReferenceVolume Vq, double T)
{
    const Interval interval = bubblePressureInterval(T);
    const double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, interval.lo, interval.hi, 0)[0];
    if (!(P > 0.0)) return {T, P, 0.0};
    const double Vi = quartzFactor(T, P, Vq) * V;
    return {T, P, Vi, isochore_detail::isothermLiquidVolume(T, P, x) - Vi};
}

// What the states of the inclusion from 0.11 °C to 80 °C tell.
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
    BubbleFill closePassage(double lo, double hi) const
    {
        BubbleFill upper = at(hi);
        while (hi - lo > kPassageClosing) {
            const double mid = 0.5 * (lo + hi);
            if (mid <= lo || mid >= hi) break;
            const BubbleFill m = at(mid);
            if (std::isnan(m.fill) || !m.oneLiquid())
                lo = mid;
            else
                hi = mid, upper = m;
        }
        return upper;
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
    if (path.th) {
        const double Th = path.th->T;
        if (judged.type == BubblePoint && judged.outcome == HomogenizationOutcome::Homogenizes &&
            std::fabs(judged.point[HomogenizationSlot::Temperature] - Th) <= kSamePassage)
            return std::nullopt;
        HomogenizationConditions h;
        h.type = BubblePoint;
        h.outcome = HomogenizationOutcome::Homogenizes;
        h.point = {Th, path.th->P, path.th->V};
        return h;
    }
    // One liquid from 0.11 °C on, without a passage into it.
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
