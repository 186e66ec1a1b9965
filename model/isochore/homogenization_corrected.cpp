// Homogenization conditions of an H2O-NaCl inclusion in quartz on the bubble-point curve, the
// dew-point curve and the halite vapourus. The inclusion's molar volume follows its host: at the
// homogenization temperature and pressure of a trial molar volume V the host has expanded by the
// factor q = Vquartz(T, P) / Vquartz(reference), and the search seeks the V at which V = q V_ref.
// The limit points of the bulk composition bracket the search. Quartz volume of Hosieni, Howald
// and Scanlon (1985), Am. Mineral. 70, 782-793; phase relations of Driesner and Heinrich (2007),
// Geochim. Cosmochim. Acta 71, 4880-4901.
#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_bracket.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/near_critical_water.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/volume_at_homogenization.h"
#include "model/numerics/grid_maximum.h"
#include "model/water/water.h"

#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace homogenization {

namespace {

constexpr double kVapourEndVolume = 1e8;           // cm3/mol, outer end where no limit point closes
constexpr double kVapourusLowTemperature = 274.16;  // K, inner lower end on the vapour side

double T(const LimitTable& t, int column) { return t[LimitRow::Temperature][column]; }
double V(const LimitTable& t, int column) { return t[LimitRow::Volume][column]; }

// The bracket between two limit points, taken in the order given.
VolumeBracket between(const LimitTable& t, int first, int second, int code)
{
    return {V(t, first), V(t, second), T(t, first), T(t, second), code};
}

}  // namespace

VolumeBracket bubbleBracket(const LimitTable& t)
{
    VolumeBracket b;
    if (T(t, LimitColumn::LowestLiquid) > 0.0) {
        b.Va = V(t, LimitColumn::LowestLiquid);
        b.T_lo = T(t, LimitColumn::LowestLiquid);
    }
    const int upper = T(t, LimitColumn::Critical) == 0.0 ? LimitColumn::BubbleAt1473 : LimitColumn::Critical;
    b.Vb = V(t, upper);
    b.T_hi = T(t, upper);
    return b;
}

VolumeBracket risingBubbleLimb(double x, const VolumeBracket& b)
{
    // Between about x 0.43 and 0.54 (no critical point below 1473.15 K) the liquid of the
    // bubble-point curve expands up to some 1390 to 1470 K and then shrinks again, so that the bubble
    // point at 1473.15 K is not the largest volume of the curve. Above about x 0.9 the liquid expands
    // up to 1473.15 K, but the volume there that the bracket ends on (the uncorrected liquid volume,
    // 33.4 cm3/mol at x 0.95) lies far below the liquid as the temperature search evaluates it (48.2
    // with the high-temperature correction of Driesner 2007, Eq. 18), so that the limb reaches up to
    // the upper end itself. A grid of kLimbGrid steps finds the largest volume, a golden-section
    // search then its temperature; a maximum that falls in the last step shows as a volume that
    // falls towards the upper end.
    constexpr int kLimbGrid = 32;
    constexpr double kEndSlopeStep = 1e-3;        // K
    constexpr double kMaximumTolerance = 1e-6;    // K
    VolumeBracket limb;
    if (!(b.T_lo > 0.0 && b.T_hi > b.T_lo)) return limb;
    const auto volume = [x](double T) { return bubbleLiquidVolume(x, T); };
    const numerics::GridMaximum largest = numerics::largestGridNode(volume, b.T_lo, b.T_hi, kLimbGrid);
    if (largest.node == kLimbGrid && !(volume(b.T_hi - kEndSlopeStep) > largest.value)) {
        if (largest.value > b.Vb) limb = {b.Va, largest.value, b.T_lo, b.T_hi, 1};
        return limb;
    }
    const auto [Tmax, Vmax] = numerics::refineGridMaximum(volume, b.T_lo, b.T_hi, kLimbGrid, largest,
                                                          {kMaximumTolerance, 0.0}, numerics::KeptMaximum::Refined);
    if (!(Vmax > b.Vb) || !(Tmax < b.T_hi)) return limb;
    return {b.Va, Vmax, b.T_lo, Tmax, 1};
}

VolumeBracket dewBracket(double Vr, const LimitTable& t)
{
    using namespace LimitColumn;
    const double v1 = V(t, Critical), v4 = V(t, SlvVapour0), v5 = V(t, SlvVapour1), v6 = V(t, SlvVapour2);
    const double v7 = V(t, UpperDewAt1473), v8 = V(t, LowerDewAt1473);
    const double v10 = V(t, DewIsoplethMaximum), v11 = V(t, DewIsoplethMinimum), v12 = V(t, DewMaxPoint);
    const auto exist = [](double va, double vb) { return va > 0.0 && vb > 0.0; };

    VolumeBracket b;
    // Below the composition at which the dew-point and sublimation limit curves meet, the vapour of x
    // has no point on the dew-point limit curve: its dew-point curve above the SLV curve runs from one
    // SLV point of its vapour to the next, and a vapour between their volumes homogenizes on it, above
    // the pressure of the dew-point limit curve. Any rule below that holds decides instead.
    if (exist(v5, v6) && !(v12 > 0.0) && v5 < Vr && Vr < v6) b = between(t, SlvVapour1, SlvVapour2, DewBracket::SlvToDewMax);
    if (exist(v1, v10) && v1 < Vr && Vr <= v10) b = between(t, Critical, DewIsoplethMaximum, DewBracket::CriticalToIsoplethMaximum);
    if (exist(v11, v10) && v10 < Vr && Vr <= v11) b = between(t, DewIsoplethMinimum, DewIsoplethMaximum, DewBracket::IsoplethMinimumToMaximum);
    if (exist(v11, v4) && v11 < Vr && Vr <= v4) b = between(t, DewIsoplethMinimum, SlvVapour0, DewBracket::IsoplethMinimumToSlv);
    if (exist(v11, v12) && v11 < Vr && Vr < v12 && !(v4 > 0.0)) b = between(t, DewIsoplethMinimum, DewMaxPoint, DewBracket::IsoplethMinimumToDewMax);
    if (exist(v1, v12) && v1 < Vr && Vr < v12 && !(v4 > 0.0)) b = between(t, Critical, DewMaxPoint, DewBracket::CriticalToDewMax);
    if (exist(v5, v12) && v5 < Vr && Vr <= v12) b = between(t, SlvVapour1, DewMaxPoint, DewBracket::SlvToDewMax);
    if (exist(v6, v12) && v12 < Vr && Vr < v6) b = between(t, SlvVapour2, DewMaxPoint, DewBracket::SlvToDewMaxBelow);
    if (exist(v1, v7) && v1 < Vr && Vr <= v7) b = between(t, Critical, UpperDewAt1473, DewBracket::CriticalToUpperDewAt1473);
    if (exist(v6, v8) && v8 <= Vr && Vr < v6) b = between(t, SlvVapour2, LowerDewAt1473, DewBracket::LowerDewAt1473ToSlv);
    return b;
}

VolumeBracket vapourusBracket(double Vr, const LimitTable& t)
{
    using namespace LimitColumn;
    const double v4 = V(t, SlvVapour0), v5 = V(t, SlvVapour1), v6 = V(t, SlvVapour2), v9 = V(t, SubMaxPoint);

    VolumeBracket b;
    if (v4 > 0.0 && v5 > 0.0 && v4 <= Vr && Vr < v5) b = between(t, SlvVapour0, SlvVapour1, VapourusBracket::SubMaxToSlv);
    if (v6 > 0.0 && Vr > v6) b = {v6, kVapourEndVolume, kVapourusLowTemperature, T(t, SlvVapour2), VapourusBracket::BelowSlv};
    if (v4 > 0.0 && v9 > 0.0 && v4 < Vr && Vr < v9) b = between(t, SlvVapour0, SubMaxPoint, VapourusBracket::SubMaxToSlv);
    if (v9 > 0.0 && Vr >= v9) b = {v9, kVapourEndVolume, kVapourusLowTemperature, T(t, SubMaxPoint), VapourusBracket::BelowSubMax};
    return b;
}

namespace {

// The molar volume at homogenization between the bracket's volumes, each trial volume's Th and Ph
// from the inner temperature search `innerSearch`(V, bracket): the homogenization found, else the
// point on which the inner search of the last trial closed without one (zeros where it met no root),
// no homogenization, for the callers' judgement of a point of the inclusion.
template <class InnerSearch>
HomogenizationPoint correctedHomogenization(InnerSearch&& innerSearch, const VolumeBracket& bracket, double V_ref,
                                            double Vq_ref, int strict)
{
    return isochore_detail::volumeAtHomogenization([&](double V) { return innerSearch(V, bracket); }, bracket.Va,
                                                   bracket.Vb, V_ref, Vq_ref, strict)
        .closedOn();
}

// The temperature search that the outer search runs at each trial volume, within a bracket.
using InnerSearch = std::function<ThSearchOutcome(double V, const VolumeBracket& bracket)>;

// One search of the volume at homogenization: its inner search and the bracket it runs in, which is
// made only when the search's turn comes; none where the search does not apply.
struct Attempt {
    InnerSearch inner;
    std::function<std::optional<VolumeBracket>()> bracket;
};

// The attempts, tried in order: the point of the first that `accepts` takes; where none is taken, a
// miss that ended where the first attempt that applies closed.
template <class Accepts>
HomogenizationSearch firstAcceptedPoint(std::span<const Attempt> attempts, const Accepts& accepts, double V_ref,
                                        double Vq_ref, int strict)
{
    std::optional<HomogenizationPoint> firstApplied;
    for (const Attempt& attempt : attempts) {
        const std::optional<VolumeBracket> bracket = attempt.bracket();
        if (!bracket) continue;
        const HomogenizationPoint p = correctedHomogenization(attempt.inner, *bracket, V_ref, Vq_ref, strict);
        if (accepts(p)) return HomogenizationFound{p};
        if (!firstApplied) firstApplied = p;
    }
    if (!firstApplied) return HomogenizationMiss{};
    return missEndingAt(*firstApplied);
}

// The temperature search of the dew-point curve at a trial volume V within the bracket b. The
// bracket's upper volume is the vapour of its limit point at T_hi, where the residual of the search
// is the few units of roundoff between the two volumes. Near the critical curve the vapour's volume
// along the dew-point curve of x passes a maximum and a minimum below T_hi, so that it has that
// volume at other temperatures as well, and the search, from a residual at T_hi of either sign, can
// close on one of those: the end of the volume search then takes the host's expansion at another
// point than its limit point, whose homogenization it is, and turns its sign by the roundoff of x.
// At the upper volume a search that closed away from T_hi, beyond its own tolerance, gives way to the
// limit point itself where the vapour there has the volume.
ThSearchResult vapourThInBracket(double x, double V, const VolumeBracket& b)
{
    const ThSearchResult th = Th_vapour_Brent(x, V, b.T_lo, b.T_hi, b.code, 0);
    const double reach = 2.0 * (2.0 * kBrentFine.eps * std::fabs(b.T_hi) + 0.5 * kBrentFine.tol);
    if (V != b.Vb || std::fabs(th[ThSearchSlot::Temperature] - b.T_hi) <= reach) return th;
    const ThSearchResult end = Th_vapour_Brent(x, V, b.T_hi, b.T_hi, b.code, 0);
    return closedOnVolume(end, V) ? end : th;
}

// The bracket of the bubble-point curve between the liquid of x at the bracket's lower temperature, as
// the temperature search evaluates it, and the fitted liquid volume of the lowest liquid point, for an
// inclusion of V_ref below the fit: none where the lowest liquid point is not the bubble point at
// 274.15 K with the fitted volume, or that liquid is no smaller than the fit.
std::optional<VolumeBracket> belowFittedLiquid(double x, double V_ref, const VolumeBracket& b)
{
    if (!(b.T_lo > 0.0) || x > kSlvLowestLiquidComposition || b.Va != LiquidVolumeFit(x) || !(V_ref < b.Va))
        return std::nullopt;
    const double V_lo = bubbleLiquidVolume(x, b.T_lo);
    if (!(V_lo > 0.0 && V_lo < b.Va)) return std::nullopt;
    return VolumeBracket{V_lo, b.Va, b.T_lo, b.T_hi, 0};
}

// Whether the searches near the critical point of water apply to x in the bracket b: nearly pure
// water whose bracket reaches the range where the liquid limb has no composition.
bool nearWaterCritical(double x, const VolumeBracket& b)
{
    return x <= kNearlyPureWater && b.T_hi > kLiquidLimbGapStart;
}

// The inclusion whose homogenization on the dew-point curve is sought, and the bracket of the limit
// points that its reference volume falls between.
struct DewHomogenizing {
    double x, V_ref;
    const LimitTable& limits;
    double Vq_ref;
    int digits;
    VolumeBracket bracket;
    bool nearWaterCritical;  // nearWaterCritical(x, bracket)
};

DewHomogenizing dewHomogenizingOf(double x, double V_ref, const LimitTable& limits, double Vq_ref, int digits)
{
    const VolumeBracket bracket = dewBracket(V_ref, limits);
    return {x, V_ref, limits, Vq_ref, digits, bracket, nearWaterCritical(x, bracket)};
}

// The limit points bound the volume at homogenization, which the host has changed from V_ref: an
// inclusion a little denser than the critical fluid of its composition at the reference state,
// whose host has expanded by the critical point, homogenizes on the dew-point curve just above the
// critical temperature. The bracket is then the one of the volume that the inclusion has at the
// critical point, where that differs.
std::optional<VolumeBracket> criticalPointVolumeBracket(const DewHomogenizing& s)
{
    const double Tc = s.limits[LimitRow::Temperature][LimitColumn::Critical];
    const double Pc = s.limits[LimitRow::Pressure][LimitColumn::Critical];
    if (!(s.Vq_ref > 0.0 && Tc > 0.0)) return std::nullopt;
    const double Vc_inclusion = s.V_ref * quartzFactor(Tc, Pc, s.Vq_ref);
    const VolumeBracket atCritical = dewBracket(Vc_inclusion, s.limits);
    if (atCritical.code == s.bracket.code) return std::nullopt;
    return atCritical;
}

// From the low-temperature end of the isopleth on the model's vapour limb to the SLV point of the
// vapour (or the fitted end, where that lies higher), on the limb on which the vapour of x is as
// large as V_ref: the lower limb, larger than the vapour at the model's end, or the upper one.
// Near the end the fitted dew pressures miss the model's limb (x 6.39671813e-09, V 2550.19675
// homogenizes at 475.885 K on the upper limb, above the fitted end of 475.727 K; x
// 9.28888072e-09, V 2271.28279, larger than the vapour at the fitted end, on the upper limb at
// 482.079 K, where the model's isopleth ends at 482.0786 K).
std::optional<VolumeBracket> belowIsoplethEndBracket(const DewHomogenizing& s)
{
    if (s.bracket.code != DewBracket::IsoplethMinimumToSlv && s.bracket.code != DewBracket::IsoplethMinimumToMaximum)
        return std::nullopt;
    const double fitted = s.limits[LimitRow::Temperature][LimitColumn::DewIsoplethMinimum];
    const double top = std::fmax(fitted, s.limits[LimitRow::Temperature][LimitColumn::SlvVapour0]);
    const std::optional<double> end = dewIsoplethLowEnd(s.x, fitted);
    if (!end) return std::nullopt;
    const auto volumeAt = [x = s.x](double T, int limb) {
        return isochore_detail::vapourVolume(T, dewPressureBesideRichestVapour(x, T, limb), x);
    };
    const double Vend = volumeAt(*end, DewBracket::IsoplethMinimumToSlv);
    const int limb = s.V_ref > Vend ? DewBracket::IsoplethMinimumToSlv : DewBracket::IsoplethMinimumToMaximum;
    return VolumeBracket{Vend, volumeAt(top, limb), *end, top, limb};
}

// The search `a` of the volume at homogenization on the dew-point curve: its temperature search and
// its bracket.
Attempt dewAttempt(DewAttempt a, const DewHomogenizing& s)
{
    using OptionalBracket = std::optional<VolumeBracket>;
    const double x = s.x;
    const auto referenceBracket = [&s]() -> OptionalBracket { return s.bracket; };
    const auto inner = [x](double V, const VolumeBracket& b) { return outcomeOfSearch(vapourThInBracket(x, V, b), V); };
    switch (a) {
    case DewAttempt::ReferenceVolume: return {inner, referenceBracket};
    case DewAttempt::CriticalPointVolume: {
        // The temperature search of the critical volume closes at once on the critical temperature,
        // its lower end, and leaves the dew pressure of its upper end: the point is the critical
        // point, at the critical pressure.
        const double Tc = s.limits[LimitRow::Temperature][LimitColumn::Critical];
        const double Pc = s.limits[LimitRow::Pressure][LimitColumn::Critical];
        const auto fromCritical = [x, Tc, Pc](double V, const VolumeBracket& b) {
            ThSearchResult th = vapourThInBracket(x, V, b);
            if (b.T_lo == Tc && th[ThSearchSlot::Temperature] == Tc) th[ThSearchSlot::Pressure] = Pc;
            return outcomeOfSearch(th, V);
        };
        return {fromCritical, [&s] { return criticalPointVolumeBracket(s); }};
    }
    case DewAttempt::NearCriticalWater: {
        const auto nearCritical = [x, digits = s.digits](double V, const VolumeBracket& b) {
            return vapourThNearWaterCritical(x, V, b.T_lo, b.T_hi, b.code, digits);
        };
        return {nearCritical, [&s]() -> OptionalBracket {
                    if (!s.nearWaterCritical) return std::nullopt;
                    return s.bracket;
                }};
    }
    case DewAttempt::ExactDewCurve:
    case DewAttempt::SaturationBreak: {
        // The vapour of nearly pure water changes its composition steeply with the pressure at every
        // temperature: the search that closes the dew pressure to its roundoff applies to all of it.
        const auto nearlyPureBracket = [&s]() -> OptionalBracket {
            if (s.x > kNearlyPureWater) return std::nullopt;
            return s.bracket;
        };
        const auto exact = [x](double V, const VolumeBracket& b) {
            return vapourThOnExactDewCurve(x, V, b.T_lo, b.T_hi, b.code);
        };
        const auto atBreak = [x](double V, const VolumeBracket& b) {
            return vapourThAtSaturationBreak(x, V, b.T_lo, b.T_hi);
        };
        if (a == DewAttempt::ExactDewCurve) return {exact, nearlyPureBracket};
        return {atBreak, nearlyPureBracket};
    }
    case DewAttempt::BelowIsoplethEnd: {
        const auto belowIsoplethEnd = [x](double V, const VolumeBracket& b) {
            return vapourThBelowIsoplethEnd(x, V, b.T_lo, b.T_hi, b.code);
        };
        return {belowIsoplethEnd, [&s] { return belowIsoplethEndBracket(s); }};
    }
    }
    return {inner, [] { return OptionalBracket{}; }};
}

}  // namespace

}  // namespace homogenization

HomogenizationSearch BubbleHomogenizationSearch(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                                int strict, int digits)
{
    using homogenization::VolumeBracket;
    using OptionalBracket = std::optional<VolumeBracket>;
    const auto inner = [x](double V, const VolumeBracket& b) {
        return homogenization::outcomeOfSearch(Th_liquid_Brent(x, V, b.T_lo, b.T_hi, 0), V);
    };
    // Near the critical point of water, where the liquid limb has no composition from about 646.67 K
    // up to the critical temperature of water, the residual of the temperature search jumps, and the
    // search can close on the edge of that range while the root lies above it, on the bubble-point
    // curve up to the critical point of x; the search that then looks beyond it. The curve has no
    // liquid either where its scaled temperature lies between 647.096 and 647.126 K, a few hundredths
    // of a kelvin, where the searches can close again; the searches of the stretches of the curve
    // beside both ranges.
    const auto nearCritical = [x, digits](double V, const VolumeBracket& b) {
        return homogenization::liquidThNearWaterCritical(x, V, b.T_lo, b.T_hi, digits);
    };
    const auto besideNoLiquid = [x, digits](double V, const VolumeBracket& b) {
        return homogenization::liquidThBesideNoLiquidRanges(x, V, b.T_lo, b.T_hi, digits);
    };
    const VolumeBracket bracket = homogenization::bubbleBracket(limits);
    const auto referenceBracket = [&]() -> OptionalBracket { return bracket; };
    const auto acrossNoLiquidBracket = [&]() -> OptionalBracket {
        if (!(bracket.T_lo < kHaarCriticalTemperature && bracket.T_hi > homogenization::kLiquidLimbGapStart))
            return std::nullopt;
        return bracket;
    };
    // Without a critical point the bracket ends at the bubble point at 1473.15 K, whose liquid need
    // not be the largest of the curve: where the curve's liquid rises above it, an inclusion between
    // the two volumes homogenizes on the rising limb, which the bracket leaves out.
    const auto risingLimbBracket = [&]() -> OptionalBracket {
        if (limits[LimitRow::Temperature][LimitColumn::Critical] != 0.0) return std::nullopt;
        const VolumeBracket limb = homogenization::risingBubbleLimb(x, bracket);
        if (limb.code == 0) return std::nullopt;
        return limb;
    };
    const homogenization::Attempt attempts[] = {
        {inner, referenceBracket},
        {nearCritical, acrossNoLiquidBracket},
        {besideNoLiquid, acrossNoLiquidBracket},
        {inner, risingLimbBracket},
    };
    const auto onBubbleCurve = [&](const HomogenizationPoint& p) {
        return homogenization::fillsInclusion(HomogenizationBoundary::Bubble, x, V_ref, Vq_ref, p, digits);
    };
    // Where the lowest liquid point is the bubble point at 274.15 K with the fitted liquid volume, the
    // liquid of x there as the temperature search evaluates it (water's volume at the temperature
    // itself, where the scaled temperature lies below the triple point of water) can be smaller than
    // the fit, by up to 0.03 cm3/mol near x 0.01: an inclusion between the two homogenizes on the
    // bubble-point curve near room temperature, below the bracket's lower volume. Where the inclusion,
    // carried by its host to the homogenization point of the fit, is still denser than the fit, the
    // bracket holds no root (its search would run through all its trial volumes without closing): the
    // volume at homogenization is sought between that liquid and the fit first. Where it is not found
    // there, or the host has expanded the inclusion beyond the fit, the searches run in their order.
    if (const std::optional<VolumeBracket> belowFit = homogenization::belowFittedLiquid(x, V_ref, bracket)) {
        const auto denserThanFit = [&] {
            if (!(Vq_ref > 0.0)) return true;
            const ThSearchResult atFit = inner(bracket.Va, bracket).closedOn();
            return V_ref * quartzFactor(atFit[ThSearchSlot::Temperature], atFit[ThSearchSlot::Pressure], Vq_ref) <
                   bracket.Va;
        };
        if (denserThanFit()) {
            const HomogenizationPoint p =
                homogenization::correctedHomogenization(inner, *belowFit, V_ref, Vq_ref, strict);
            if (onBubbleCurve(p)) return HomogenizationFound{p};
        }
    }
    // Below the lowest liquid point, where x has none, the bracket reaches down to no volume.
    return homogenization::firstAcceptedPoint(attempts, onBubbleCurve, V_ref, Vq_ref, strict);
}

HomogenizationSearch DewHomogenizationSearch(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                             int strict, std::span<const DewAttempt> attempts, int digits)
{
    const homogenization::DewHomogenizing inclusion =
        homogenization::dewHomogenizingOf(x, V_ref, limits, Vq_ref, digits);
    std::vector<homogenization::Attempt> chosen;
    for (const DewAttempt a : attempts) chosen.push_back(homogenization::dewAttempt(a, inclusion));
    const auto onDewCurve = [&](const HomogenizationPoint& p) {
        return homogenization::fillsInclusion(HomogenizationBoundary::Dew, x, V_ref, Vq_ref, p, digits);
    };
    const HomogenizationSearch found =
        homogenization::firstAcceptedPoint(chosen, onDewCurve, V_ref, Vq_ref, strict);
    // Where the searches near the critical point of water apply and none finds a point on the
    // dew-point curve of x, the end of the first search off that curve tells nothing of where the
    // inclusion homogenizes.
    const auto* miss = std::get_if<HomogenizationMiss>(&found);
    if (miss && miss->endedAt && inclusion.nearWaterCritical &&
        !homogenization::liesOnDewCurve(x, *miss->endedAt, digits))
        return HomogenizationMiss{};
    return found;
}

HomogenizationSearch VapourusHomogenizationSearch(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                                  int strict)
{
    const auto inner = [x](double V, const homogenization::VolumeBracket& b) {
        return homogenization::outcomeOfSearch(Th_vapourus_Brent(x, V, b.T_lo, b.T_hi, b.code, 0), V);
    };
    const homogenization::VolumeBracket bracket = homogenization::vapourusBracket(V_ref, limits);
    const HomogenizationPoint p = homogenization::correctedHomogenization(inner, bracket, V_ref, Vq_ref, strict);
    if (homogenization::fillsInclusionByVolume(HomogenizationBoundary::Vapourus, x, V_ref, Vq_ref, p))
        return HomogenizationFound{p};
    return homogenization::missEndingAt(p);
}

HomogenizationPoint Homogenization_Bubble_Correction(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                                     int strict, int digits)
{
    return FoundHomogenizationOrZeros(BubbleHomogenizationSearch(x, V_ref, limits, Vq_ref, strict, digits));
}

HomogenizationPoint Homogenization_Dew_Correction(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                                  int strict, int digits)
{
    return FoundHomogenizationOrZeros(
        DewHomogenizationSearch(x, V_ref, limits, Vq_ref, strict, kDewAttempts, digits));
}

HomogenizationPoint Homogenization_Vapourus_Correction(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                                       int strict)
{
    return FoundHomogenizationOrZeros(VapourusHomogenizationSearch(x, V_ref, limits, Vq_ref, strict));
}
