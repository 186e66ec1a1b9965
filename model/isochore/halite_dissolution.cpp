// Homogenization of a liquid + halite inclusion by halite dissolution: the temperature on the halite
// liquidus isopleth of the bulk composition at which the halite-saturated liquid has the inclusion's
// molar volume, and the homogenization point of an inclusion in a quartz host that expands and
// shrinks along its path. Halite liquidus of Driesner and Heinrich (2007), Geochim. Cosmochim.
// Acta 71, 4880-4901; liquid volumes of Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919;
// quartz volume of Hosieni, Howald and Scanlon (1985), Am. Mineral. 70, 782-793.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/homogenization_support.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/volume_at_homogenization.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/grid_maximum.h"
#include "model/numerics/root_search.h"
#include "model/numerics/search_memo.h"
#include "model/water/water.h"

namespace {

using isochore_detail::isothermLiquidVolume;
using homogenization::ResidualRecord;

constexpr double kMinimumBandLow = 0.1669;      // compositions whose liquidus passes a
constexpr double kMinimumBandHigh = 0.2251;     //   temperature minimum

struct IsoplethPoint {
    double T = 0.0, P = 0.0, V = 0.0;
};

// The halite-saturated liquid of x at T: its liquidus pressure, sought between P_lo and P_hi (0
// where that search fails), and its volume there.
struct SaturatedLiquid {
    double P = 0.0, V = 0.0;
};

// Every temperature search of one homogenization starts on the same two temperatures of the
// isopleth, whatever its trial volume: the saturated liquids are kept on each thread by the bits of
// their arguments.
SaturatedLiquid saturatedLiquid(double T, double x, double P_lo, double P_hi)
{
    struct SaturatedLiquids;
    return model_detail::PerThreadSearchMemo<SaturatedLiquids, 4, SaturatedLiquid, 10>::kept({T, x, P_lo, P_hi}, [&] {
        const double P = Halite_Liquidus_Pressure(T, x, P_lo, P_hi, 0)[0];
        return SaturatedLiquid{P, isothermLiquidVolume(T, P, x)};
    });
}

}  // namespace

ThSearchResult Th_liquidus_Brent(double x, double V, double T_lo, double T_hi, double P_lo, double P_hi, int strict)
{
    ResidualRecord record;
    const auto residual = [&](double T) {
        const SaturatedLiquid liquid = saturatedLiquid(T, x, P_lo, P_hi);
        const double f = V - liquid.V;
        record.add(T, f, liquid.P);
        return f;
    };
    const auto r = Root_Brent(residual, T_lo, T_hi, kBrentMedium, signChangeFor(strict));
    return homogenization::searchResultAtRoot(r, record);
}

namespace {

HomogenizationPoint liquidusHomogenization(double x, double V_ref, double Vq_ref, int strict)
{
    // The liquidus isopleth of x runs from the SLV liquid point to 600 MPa (or to the triple point
    // of water where it has no point at 600 MPa).
    IsoplethPoint slv;
    slv.T = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
    slv.P = SLV_Pressure(slv.T);
    slv.V = isothermLiquidVolume(slv.T, slv.P, x);

    IsoplethPoint high{Halite_Liquidus_Temperature(kHaliteLiquidusTopPressure, x), kHaliteLiquidusTopPressure};
    if (high.T <= 0.0) {
        high.T = kWaterTriplePoint;
        high.P = Halite_Liquidus_Pressure(kWaterTriplePoint, x, kPressureFloor, kHaliteLiquidusTopPressure, 0)[0];
    }
    high.V = UncorrectedLiquidVolume(high.T, high.P, x);

    // Between 0.1669 and 0.2251 the isopleth passes a temperature minimum that splits it into a
    // low-pressure and a high-pressure limb; a trial volume selects its limb.
    const bool hasMinimum = x >= kMinimumBandLow && x <= kMinimumBandHigh;
    IsoplethPoint minimum;
    if (hasMinimum) {
        minimum.T = Liquidus_Minimum(LiquidusMinimumQuantity::Temperature, x);
        minimum.P = Liquidus_Minimum(LiquidusMinimumQuantity::Pressure, x);
        minimum.V = UncorrectedLiquidVolume(minimum.T, minimum.P, x);
    }

    const auto liquidusSearch = [&](double V) {
        if (!hasMinimum) return Th_liquidus_Brent(x, V, slv.T, high.T, slv.P, high.P, 0);
        if (minimum.V > V) return Th_liquidus_Brent(x, V, minimum.T, high.T, minimum.P, high.P, 0);
        return Th_liquidus_Brent(x, V, minimum.T, slv.T, slv.P, minimum.P, 0);
    };
    const auto homogenizeAt = [&](double V) { return homogenization::outcomeOfSearch(liquidusSearch(V), V); };
    // The homogenization found; where the liquidus search of the last trial volume found none, the
    // point on which it closed all the same, with the volume V_h: no homogenization (the saturated
    // liquid there lacks the trial's volume; zeros where the search met no root). The callers judge
    // every point they are given as a point of the inclusion.
    return isochore_detail::volumeAtHomogenization(homogenizeAt, high.V, slv.V, V_ref, Vq_ref, strict).closedOn();
}

}  // namespace

namespace {

// How far (K) the crossing beside a point of the liquidus search may lie from it to close that
// point: the search in temperature ends within some 3e-6 K of its root (kBrentMedium), and beside the
// fold of the liquidus, where it can end on the isopleth off the inclusion's volume, within some
// 2e-5 K of the crossing.
constexpr double kLiquidusClosingReach = 1e-4;

// The point p of the liquidus search of a bulk (x, V_ref) in the host Vq_ref closed to the crossing of
// the inclusion's isochore with the isopleth of x beside it (LiquidusCrossingBeside, to 1e-12 of its
// pressure). The search closes in temperature only to some 1e-8 of it: some 1e-6 K at room
// temperature, more than half a unit of the last shown digit of Th, and where the isopleth runs
// steeply in pressure, several units of the last shown digit of Ph. A point that does not fill the
// inclusion, or without a crossing within kLiquidusClosingReach of it, stands as it is.
HomogenizationPoint closedOnCrossing(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p)
{
    if (!homogenization::fillsInclusionByVolume(HomogenizationBoundary::Liquidus, x, V_ref, Vq_ref, p)) return p;
    const HomogenizationPoint crossing = LiquidusCrossingBeside(x, V_ref, Vq_ref, p);
    const double T = crossing[HomogenizationSlot::Temperature];
    return T > 0.0 && std::fabs(T - p[HomogenizationSlot::Temperature]) <= kLiquidusClosingReach ? crossing : p;
}

}  // namespace

HomogenizationPoint Homogenization_Liquidus_Correction(double x, double V_ref, double Vq_ref, int strict)
{
    struct LiquidusHomogenizations;
    return model_detail::PerThreadSearchMemo<LiquidusHomogenizations, 4, HomogenizationPoint, 8>::kept(
        {x, V_ref, Vq_ref, double(strict)},
        [&] { return closedOnCrossing(x, V_ref, Vq_ref, liquidusHomogenization(x, V_ref, Vq_ref, strict)); });
}

namespace {

// The liquidus isopleth of x in even steps of pressure: at each pressure the liquidus temperature
// (0 where its search fails) and the volume of the saturated liquid there. The scan depends on x
// alone; the volume and the host of the inclusion only weigh its volumes. Up to 600 MPa, the
// highest pressure at which the model dissolves halite, it runs from the SLV point of x in 64
// steps; from 600 to 1000 MPa, the model's upper pressure, in 32, which tell whether halite forms on
// a path that passes 600 MPa.
constexpr int kPressureSteps = 64;
constexpr int kHighPressureSteps = 32;
enum class IsoplethRange { UpTo600MPa, Above600MPa };
struct IsoplethScan {
    std::uint64_t bits = 0;  // of the composition scanned
    bool taken = false;
    bool hasPoints = false;  // up to 600 MPa: an SLV point below 600 MPa, where the scan starts
    int steps = 0;
    std::array<double, kPressureSteps + 1> P{}, T{}, V{};
    // Whether the limb above 273.16 K ends inside the step from point i - 1 to i, and whether one
    // begins there after a point without a liquidus temperature (keptIsoplethEnd closes either
    // where a crossing test needs it).
    std::array<bool, kPressureSteps + 1> limbEnds{}, limbStarts{};
    bool hasLiquid(int i) const { return T[i] > 0.0 && !std::isnan(V[i]); }
};

// The liquidus temperature at P and the saturated liquid's volume there (0 without a temperature).
void isoplethPoint(double P, double x, double& T, double& V)
{
    T = Halite_Liquidus_Temperature(P, x);
    V = T > 0.0 ? isothermLiquidVolume(T, P, x) : 0.0;
}

// The end of the isopleth above 273.16 K between a pressure with a liquidus temperature above it
// and one without: the last point with one, closed by halving to 1e-11 MPa (40 halvings of a step
// of the scan).
constexpr int kIsoplethEndHalvings = 40;
IsoplethPoint isoplethEnd(double x, double withLiquid, double without)
{
    IsoplethPoint end{0.0, withLiquid, 0.0};
    isoplethPoint(withLiquid, x, end.T, end.V);
    const auto aboveTriplePoint = [&](double P) {
        double T = 0.0, V = 0.0;
        isoplethPoint(P, x, T, V);
        const bool above = T > kWaterTriplePoint && !std::isnan(V);
        if (above) end = {T, P, V};
        return above;
    };
    // The check keeps the point at the bracket's end with a liquidus temperature.
    numerics::closeBracket(aboveTriplePoint, withLiquid, without, numerics::Halving{0.0, kIsoplethEndHalvings});
    return end;
}

// The end of the limb closed once per step and composition on each thread, when a crossing test
// first needs it: closing it takes 40 liquidus temperature searches, most of them where the search
// finds no liquidus and runs its course, and a search of the bulk tests many trial volumes of one
// composition, while most compositions never reach the end of their limb.
struct IsoplethEndSite;
IsoplethPoint keptIsoplethEnd(double x, double withLiquid, double without)
{
    return model_detail::PerThreadSearchMemo<IsoplethEndSite, 3, IsoplethPoint, 6>::kept(
        {x, withLiquid, without}, [&] { return isoplethEnd(x, withLiquid, without); });
}

// The scan of x over the range, taken once per composition on each thread and kept for the last
// few compositions: a trial bulk of a search is homogenized again as the search ends and its result
// is checked, and every first-dissolution test of one bulk reads the same isopleth. The scan is
// given back by value, so that it outlives the scans of other compositions that take its place.
IsoplethScan isoplethScan(double x, IsoplethRange range)
{
    constexpr std::size_t kKept = 4;
    thread_local std::array<IsoplethScan, kKept> keptUpTo600, keptAbove600;
    thread_local std::size_t nextUpTo600 = 0, nextAbove600 = 0;
    const bool upTo600 = range == IsoplethRange::UpTo600MPa;
    std::array<IsoplethScan, kKept>& kept = upTo600 ? keptUpTo600 : keptAbove600;
    std::size_t& next = upTo600 ? nextUpTo600 : nextAbove600;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    for (const IsoplethScan& scan : kept)
        if (scan.taken && scan.bits == bits) return scan;
    IsoplethScan& scan = kept[next];
    next = (next + 1) % kKept;
    scan = IsoplethScan{};
    scan.bits = bits;
    scan.taken = true;
    double P_lo = kHaliteLiquidusTopPressure, P_hi = kHighestIsochorePressure;
    int steps = kHighPressureSteps;
    if (upTo600) {
        const double Ts = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
        if (!(Ts > 0.0)) return scan;
        const double Ps = SLV_Pressure(Ts);
        if (!(Ps > 0.0 && Ps < kHaliteLiquidusTopPressure)) return scan;
        P_lo = Ps;
        P_hi = kHaliteLiquidusTopPressure;
        steps = kPressureSteps;
    } else {
        // Above 600 MPa the isopleth warms with rising pressure: where it lies at or below 273.16 K at
        // 1000 MPa, it lies there all the way.
        double T = 0.0, V = 0.0;
        isoplethPoint(P_hi, x, T, V);
        if (!(T > kWaterTriplePoint)) return scan;
    }
    scan.hasPoints = true;
    scan.steps = steps;
    for (int i = 0; i <= steps; ++i) scan.P[i] = i == 0 ? P_lo : P_lo + (P_hi - P_lo) * i / steps;
    // A crossing lies between two points that both have a liquid. Where the liquidus temperature
    // search fails (the isopleth of a dilute liquid runs below 0 °C at high pressure, and the search
    // runs its course there), every other point is searched: a point between two without a liquid
    // takes part in no crossing and is left without one.
    for (int i = 0; i <= steps; i += 2) isoplethPoint(scan.P[i], x, scan.T[i], scan.V[i]);
    for (int i = 1; i < steps; i += 2)
        if (scan.hasLiquid(i - 1) || scan.hasLiquid(i + 1)) isoplethPoint(scan.P[i], x, scan.T[i], scan.V[i]);
    for (int i = 1; i <= steps; ++i) {
        if (scan.hasLiquid(i - 1) && scan.T[i - 1] > kWaterTriplePoint && !scan.hasLiquid(i)) scan.limbEnds[i] = true;
        if (!scan.hasLiquid(i - 1) && scan.hasLiquid(i) && scan.T[i] > kWaterTriplePoint) scan.limbStarts[i] = true;
    }
    return scan;
}

// The lower limb of the isopleth of a dense brine near 0 °C: past the end of the low-pressure limb
// the liquidus of x folds back, and below the fold temperature it runs to lower pressures as it
// cools (the lower of two liquidus temperatures at a pressure). An inclusion whose saturated liquid
// at the end of the low-pressure limb is still larger than the inclusion (fEnd > 0) dissolves its
// halite on the lower limb, between 273.16 K and the fold, where the saturated liquid there
// shrinks to its volume; one whose saturated liquid there is smaller (fEnd < 0) forms halite where
// the saturated liquid of the lower limb grows to its volume. The limb's pressure at T lies between
// P_lo, a pressure of the low-pressure limb above the fold temperature, and the end; within the
// closing of the end, where that pressure search finds no change of sign, the limb is at the end
// (its mismatch fEnd).
template <class Mismatch>
std::optional<IsoplethPoint> lowerLimbCrossing(double x, double P_lo, const IsoplethPoint& end, double fEnd,
                                               Mismatch&& mismatch)
{
    if (!(end.T > kWaterTriplePoint)) return std::nullopt;
    double P = 0.0;
    const auto residual = [&](double T) {
        P = Halite_Liquidus_Pressure(T, x, P_lo, end.P, 1)[0];
        if (T == end.T || !(P > 0.0)) {
            P = end.P;
            return fEnd;
        }
        return mismatch(P, T, isothermLiquidVolume(T, P, x));
    };
    const double atTriplePoint = residual(kWaterTriplePoint);
    if (!(fEnd > 0.0 ? atTriplePoint <= 0.0 : atTriplePoint >= 0.0)) return std::nullopt;
    const auto r = Root_Brent(residual, kWaterTriplePoint, end.T, kBrentFine, SignChange::Required);
    if (!r.found) return std::nullopt;
    residual(r.root);
    return IsoplethPoint{r.root, P, 0.0};
}

// The pressure at which the isopleth crosses the inclusion's isochore, closed to 2e-12 of itself
// and 5e-11 MPa.
constexpr BrentTolerance kCrossingPressureTolerance{1e-12, 1e-10};

// A crossing of the inclusion's isochore with the liquidus isopleth of x: the saturated liquid at
// (T, P) fills the inclusion, and on heating across it the halite of the inclusion dissolves or
// forms.
struct IsoplethCrossing {
    double T = 0.0, P = 0.0;
    bool dissolves = false;
};

// The saturated liquid's volume at (T, P) of the isopleth less the inclusion's, as the host
// carries it there; NaN without a liquidus temperature.
struct VolumeMismatch {
    double V_ref, Vq_ref;
    double operator()(double P, double T, double V) const
    {
        if (!(T > 0.0)) return std::nan("");
        return V - quartzFactor(T, P, Vq_ref) * V_ref;
    }
};

// The crossings of the scanned isopleth with the isochore of the inclusion. Above the isopleth's
// upper branch (the liquidus temperature of each pressure) the liquid of x holds its salt, and at a
// point of the branch the one liquid of the inclusion lies at a higher pressure than the branch
// where the saturated liquid there is larger than the inclusion: the halite dissolves on heating
// where that mismatch falls through 0 with rising pressure along the branch, and forms where it
// rises through 0. On the lower limb below a fold, above whose temperature the liquid of x holds
// more salt than halite leaves it, the other way round. With `every` false, the crossings of the
// first dissolution of a bulk in quartz: the end of a limb is closed, and the lower limb searched,
// only where the saturated liquid is larger than the inclusion at the step's start, and no limb is
// sought that begins inside a step.
void isoplethCrossings(double x, const IsoplethScan& scan, const VolumeMismatch& mismatch, bool every,
                       std::vector<IsoplethCrossing>& crossings)
{
    if (!scan.hasPoints) return;
    double fPrevious = mismatch(scan.P[0], scan.T[0], scan.V[0]);
    for (int i = 1; i <= scan.steps; ++i) {
        const double fScan = mismatch(scan.P[i], scan.T[i], scan.V[i]);
        double P0 = scan.P[i - 1], f0 = fPrevious, T0 = scan.T[i - 1];
        double P1 = scan.P[i], f = fScan, T1 = scan.T[i];
        // Where a limb above 273.16 K begins inside the step (the high-pressure limb of a dense
        // brine near 0 °C rises from below 0 °C), the step starts at that beginning.
        if (scan.limbStarts[i] && every) {
            const IsoplethPoint start = keptIsoplethEnd(x, P1, P0);
            if (start.T > kWaterTriplePoint) {
                P0 = start.P, T0 = start.T;
                f0 = mismatch(start.P, start.T, start.V);
            }
        }
        // Where the low-pressure limb of the isopleth ends inside the step (the liquidus of a dense
        // brine near 0 °C folds back at its minimum, below 0 °C), the step runs to that end, where
        // the mismatch changes sign before it, and the lower limb from the end down to 273.16 K is
        // searched. Where the limb runs on below 273.16 K before it ends, the step ends at 273.16 K.
        const bool closeEnd = scan.limbEnds[i] && (f0 > 0.0 || (every && f0 < 0.0));
        const IsoplethPoint end = closeEnd ? keptIsoplethEnd(x, P0, P1) : IsoplethPoint{};
        if (end.T > 0.0) {
            const double fEnd = mismatch(end.P, end.T, end.V);
            if ((f0 > 0.0 && fEnd <= 0.0) || (f0 < 0.0 && fEnd >= 0.0)) {
                P1 = end.P, f = fEnd, T1 = end.T;
            }
            if (fEnd > 0.0 || (every && fEnd < 0.0))
                if (const auto lower = lowerLimbCrossing(x, P0, end, fEnd, mismatch))
                    crossings.push_back({lower->T, lower->P, fEnd > 0.0});
        }
        if ((f0 > 0.0 && f <= 0.0) || (f0 < 0.0 && f >= 0.0)) {
            // The crossing between the two pressures, each point of the search recorded: the search
            // starts on the two points of the step and ends on a point it has evaluated.
            struct Evaluated {
                double P, f, T;
            };
            std::vector<Evaluated> evaluated{{P0, f0, T0}, {P1, f, T1}};
            const auto residual = [&](double Pc) {
                for (const Evaluated& e : evaluated)
                    if (e.P == Pc) return e.f;
                double Tc = 0.0, Vc = 0.0;
                isoplethPoint(Pc, x, Tc, Vc);
                evaluated.push_back({Pc, mismatch(Pc, Tc, Vc), Tc});
                return evaluated.back().f;
            };
            const auto r = Root_Brent(residual, P0, P1, kCrossingPressureTolerance, SignChange::Required);
            if (r.found) {
                residual(r.root);
                double Tc = 0.0;
                for (const Evaluated& e : evaluated)
                    if (e.P == r.root) Tc = e.T;
                crossings.push_back({Tc, r.root, f0 > 0.0});
            }
        }
        fPrevious = fScan;
    }
}

// How near (K) either side of a point of the liquidus the inclusion is judged to tell whether its
// halite dissolves there: well inside the closing of the homogenization searches' temperature and
// far from any other crossing.
constexpr double kDissolutionProbe = 1e-4;

// Whether the liquid of x at (T, P) holds more salt than halite leaves it, halite being solid there.
bool holdsMoreThanHaliteLeaves(double T, double P, double x)
{
    return isochore_detail::haliteIsSolid(T, P) && Halite_Liquidus_CompLiq(T, P) < x;
}

// Whether the inclusion holds halite at T where the one liquid of x fills it near the pressure P (as
// HoldsHaliteAt judges it there): in a quartz host the liquid can fill the inclusion at several
// pressures of one temperature, the host passing its alpha-beta transition between them (x 0.599, V
// 29.34 at 1011 K: at 588.8 MPa, and again above 800 MPa), and the one beside the point of the
// liquidus is the inclusion's there. The liquid is sought within kNearShares of P, the nearest
// bracket first; where none holds it, as HoldsHaliteAt.
constexpr std::array<double, 3> kNearShares{1e-3, 1e-2, 1e-1};
bool holdsHaliteNear(double x, double V_ref, double Vq_ref, double T, double P)
{
    const auto mismatch = [&](double P1) {
        return isothermLiquidVolume(T, P1, x) - quartzFactor(T, P1, Vq_ref) * V_ref;
    };
    for (const double share : kNearShares) {
        const double lo = P * (1.0 - share), hi = std::min(P * (1.0 + share), kHighestIsochorePressure);
        if (!(mismatch(lo) > 0.0 && mismatch(hi) < 0.0)) continue;
        const RootSearchResult r = Root_Brent(mismatch, lo, hi, kBrentFine, SignChange::Required);
        if (!r.found) break;
        return holdsMoreThanHaliteLeaves(T, r.root, x);
    }
    return HoldsHaliteAt(x, V_ref, Vq_ref, T);
}

}  // namespace

// A dissolution lasts where the inclusion stays one liquid up to twice a heating stage's tolerance
// above it, judged at every quarter of the tolerance: where the isochore nearly touches the isopleth,
// the halite can dissolve and form again within a fraction of a kelvin (x 0.58580523, V 29.109097 in
// quartz: one liquid from 999.14987 to 999.15013 K only).
constexpr int kLastingProbes = 8;

bool DissolvesHaliteAt(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p)
{
    const double Th = p[HomogenizationSlot::Temperature], Ph = p[HomogenizationSlot::Pressure];
    if (!holdsHaliteNear(x, V_ref, Vq_ref, Th - kDissolutionProbe, Ph)) return false;
    for (int i = 0; i <= kLastingProbes; ++i) {
        const double above = i == 0 ? kDissolutionProbe : 2.0 * kThTmHomogenizationTolerance * i / kLastingProbes;
        if (holdsHaliteNear(x, V_ref, Vq_ref, Th + above, Ph)) return false;
    }
    return true;
}

namespace {

// The largest liquidus composition at 273.16 K from the lowest pressure to 1000 MPa (about 0.1048,
// near 350 MPa): the liquidus isopleth of a richer x lies above 273.16 K all the way, that of a
// poorer one dips to it.
double richestLiquidAtTriplePoint()
{
    constexpr int kSteps = 1000;
    static const double richest =
        numerics::largestGridNode([](double P) { return Halite_Liquidus_CompLiq(kWaterTriplePoint, P); },
                                  kPressureFloor, kHighestIsochorePressure, kSteps)
            .value;
    return richest;
}

// The walk along the isopleth from a point of it to the crossing beside it: the slope of the mismatch
// taken over this share of the pressure, the first step this much beyond where the slope puts the
// crossing, doubled this many times at most.
constexpr double kCrossingSlopeShare = 1e-6;
constexpr double kCrossingFirstStepReach = 1.25;
constexpr int kCrossingStepDoublings = 16;

}  // namespace

HomogenizationPoint LiquidusCrossingBeside(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p)
{
    const VolumeMismatch mismatch{V_ref, Vq_ref};
    const auto along = [&](double P) {
        double T = 0.0, V = 0.0;
        isoplethPoint(P, x, T, V);
        return mismatch(P, T, V);
    };
    const auto pointAt = [&](double P) {
        double T = 0.0, V = 0.0;
        isoplethPoint(P, x, T, V);
        return HomogenizationPoint{T, P, quartzFactor(T, P, Vq_ref) * V_ref};
    };
    double Pa = p[HomogenizationSlot::Pressure];
    double fa = along(Pa);
    if (!std::isfinite(fa)) return {};
    if (fa == 0.0) return pointAt(Pa);
    const double h = kCrossingSlopeShare * Pa;
    double step = -kCrossingFirstStepReach * fa * h / (along(Pa + h) - fa);
    for (int i = 0; i < kCrossingStepDoublings && std::isfinite(step) && step != 0.0; ++i, step *= 2.0) {
        const double Pb = std::clamp(Pa + step, kPressureFloor, kHaliteLiquidusTopPressure);
        const double fb = along(Pb);
        if (!std::isfinite(fb)) return {};
        if ((fa > 0.0) != (fb > 0.0)) {
            const auto r = Root_Brent(along, Pa, Pb, kCrossingPressureTolerance, SignChange::Required);
            return r.found ? pointAt(r.root) : HomogenizationPoint{};
        }
        if (Pb == Pa) return {};
        Pa = Pb, fa = fb;
    }
    return {};
}

HomogenizationPoint FirstLiquidusCrossing(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p,
                                          int digits)
{
    const IsoplethScan scan = isoplethScan(x, IsoplethRange::UpTo600MPa);
    if (!scan.hasPoints) return p;
    std::vector<IsoplethCrossing> crossings;
    isoplethCrossings(x, scan, VolumeMismatch{V_ref, Vq_ref}, false, crossings);
    double first = 0.0, firstP = 0.0;
    for (const IsoplethCrossing& c : crossings)
        if (!(first > 0.0) || c.T < first) {
            first = c.T;
            firstP = c.P;
        }
    if (!(first > 0.0)) return p;
    const bool pIsState = IsHomogenization(HomogenizationBoundary::Liquidus, x, V_ref, Vq_ref, p, digits,
                                           kThTmHomogenizationTolerance);
    if (pIsState && !(first < p[HomogenizationSlot::Temperature] - kThTmHomogenizationTolerance)) return p;
    return {first, firstP, quartzFactor(first, firstP, Vq_ref) * V_ref};
}

HaliteOnHeating HaliteOnHeatingOf(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p, int digits)
{
    if (!std::isfinite(x) || !std::isfinite(V_ref) || !std::isfinite(Vq_ref)) return {};
    const VolumeMismatch mismatch{V_ref, Vq_ref};
    std::vector<IsoplethCrossing> crossings;
    isoplethCrossings(x, isoplethScan(x, IsoplethRange::UpTo600MPa), mismatch, true, crossings);
    std::ranges::sort(crossings, {}, &IsoplethCrossing::T);
    // A dissolution counts where the inclusion stays one liquid for a heating stage's tolerance
    // above it.
    const auto lasts = [&crossings](double T) {
        for (const IsoplethCrossing& c : crossings)
            if (!c.dissolves && c.T > T && c.T <= T + kThTmHomogenizationTolerance) return false;
        return true;
    };
    const auto counts = [&lasts](double T, double P) {
        return T >= kLowestIsochoreTemperature && P <= kHaliteLiquidusTopPressure && lasts(T);
    };
    const IsoplethCrossing* first = nullptr;
    for (const IsoplethCrossing& c : crossings)
        if (c.dissolves && counts(c.T, c.P)) {
            first = &c;
            break;
        }
    // The point of the liquidus search stands where it is such a dissolution, not above the scan's
    // first: the scan's steps can pass over a pair of crossings.
    const double Tp = p[HomogenizationSlot::Temperature];
    if (Tp > 0.0 && counts(Tp, p[HomogenizationSlot::Pressure]) &&
        !(first && first->T < Tp - kThTmHomogenizationTolerance) &&
        IsHomogenization(HomogenizationBoundary::Liquidus, x, V_ref, Vq_ref, p, digits,
                         kThTmHomogenizationTolerance) &&
        DissolvesHaliteAt(x, V_ref, Vq_ref, p))
        return {p, true};
    if (first) return {HomogenizationPoint{first->T, first->P, quartzFactor(first->T, first->P, Vq_ref) * V_ref}, true};
    // No passage from liquid + halite to one liquid at or below 600 MPa: a crossing on the path
    // from 0.11 °C means halite below or above it; without one, the inclusion holds what it holds
    // at 0.11 °C all the way.
    const auto onPath = [](const IsoplethCrossing& c) { return c.T >= kLowestIsochoreTemperature; };
    if (std::ranges::any_of(crossings, onPath)) return {std::nullopt, true};
    crossings.clear();
    isoplethCrossings(x, isoplethScan(x, IsoplethRange::Above600MPa), mismatch, true, crossings);
    if (std::ranges::any_of(crossings, onPath)) return {std::nullopt, true};
    // Where the liquidus of x lies above 273.16 K at every pressure up to 1000 MPa, the liquid of x
    // at 0.11 °C holds its salt nowhere in the model's range, and an inclusion without a crossing
    // is one that the scan cannot judge (a bulk of NaCl whose liquid volumes end below the
    // inclusion's).
    if (!(x <= richestLiquidAtTriplePoint())) return {std::nullopt, std::nullopt};
    return {std::nullopt, HoldsHaliteAt(x, V_ref, Vq_ref, kLowestIsochoreTemperature)};
}

bool HoldsHaliteAt(double x, double V_ref, double Vq_ref, double T)
{
    if (!std::isfinite(x) || !std::isfinite(V_ref) || !std::isfinite(Vq_ref) || !std::isfinite(T)) return false;
    // Above the melting temperature of halite at the highest pressure, no pressure holds it.
    if (!isochore_detail::haliteIsSolid(T, kHighestIsochorePressure)) return false;
    const auto mismatch = [&](double P) {
        return isothermLiquidVolume(T, P, x) - quartzFactor(T, P, Vq_ref) * V_ref;
    };
    const double P_lo = std::max(SLV_Pressure(T), kPressureFloor), P_hi = kHighestIsochorePressure;
    double P = P_hi;
    if (!(mismatch(P_lo) > 0.0)) {
        P = P_lo;
    } else if (mismatch(P_hi) < 0.0) {
        const RootSearchResult r = Root_Brent(mismatch, P_lo, P_hi, kBrentFine, SignChange::Required);
        if (!r.found) return false;
        P = r.root;
    }
    return holdsMoreThanHaliteLeaves(T, P, x);
}
