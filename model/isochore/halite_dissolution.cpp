// Homogenization of a liquid + halite inclusion by halite dissolution: the temperature on the halite
// liquidus isopleth of the bulk composition at which the halite-saturated liquid has the inclusion's
// molar volume, and the homogenization point of an inclusion in a quartz host that expands and
// shrinks along its path. Halite liquidus of Driesner and Heinrich (2007), Geochim. Cosmochim.
// Acta 71, 4880-4901; liquid volumes of Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919;
// quartz volume of Hosieni, Howald and Scanlon (1985), Am. Mineral. 70, 782-793.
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
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/volume_at_homogenization.h"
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

HomogenizationPoint Homogenization_Liquidus_Correction(double x, double V_ref, double Vq_ref, int strict)
{
    struct LiquidusHomogenizations;
    return model_detail::PerThreadSearchMemo<LiquidusHomogenizations, 4, HomogenizationPoint, 8>::kept(
        {x, V_ref, Vq_ref, double(strict)}, [&] { return liquidusHomogenization(x, V_ref, Vq_ref, strict); });
}

namespace {

// The liquidus isopleth of x from its SLV point to 600 MPa in even steps of pressure: at each
// pressure the liquidus temperature (0 where its search fails) and the volume of the saturated
// liquid there. The scan depends on x alone; the volume and the host of the inclusion only weigh
// its volumes.
constexpr int kPressureSteps = 64;
struct IsoplethScan {
    std::uint64_t bits = 0;  // of the composition scanned
    bool taken = false;
    bool hasSlvPoint = false;  // an SLV point below 600 MPa, where the scan starts
    std::array<double, kPressureSteps + 1> P{}, T{}, V{};
    // Whether the limb above 273.16 K ends inside the step from point i - 1 to i (keptIsoplethEnd
    // closes that end where a crossing test needs it).
    std::array<bool, kPressureSteps + 1> limbEnds{};
};

// The liquidus temperature at P and the saturated liquid's volume there (0 without a temperature).
void isoplethPoint(double P, double x, double& T, double& V)
{
    T = Halite_Liquidus_Temperature(P, x);
    V = T > 0.0 ? isothermLiquidVolume(T, P, x) : 0.0;
}

// The end of the isopleth above 273.16 K between a pressure with a liquidus temperature above it
// and one without: the last point with one, closed by bisection to 1e-11 MPa (40 halvings of a
// step of the scan).
constexpr int kIsoplethEndHalvings = 40;
IsoplethPoint isoplethEnd(double x, double withLiquid, double without)
{
    IsoplethPoint end{0.0, withLiquid, 0.0};
    isoplethPoint(withLiquid, x, end.T, end.V);
    for (int k = 0; k < kIsoplethEndHalvings; ++k) {
        const double mid = 0.5 * (withLiquid + without);
        double T = 0.0, V = 0.0;
        isoplethPoint(mid, x, T, V);
        if (T > kWaterTriplePoint && !std::isnan(V)) {
            withLiquid = mid;
            end = {T, mid, V};
        } else {
            without = mid;
        }
    }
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

// The scan of x, taken once per composition on each thread and kept for the last few compositions:
// a trial bulk of a search is homogenized again as the search ends and its result is checked, and
// every first-dissolution test of one bulk reads the same isopleth. The scan is given back by value,
// so that it outlives the scans of other compositions that take its place.
IsoplethScan isoplethScan(double x)
{
    constexpr std::size_t kKept = 4;
    thread_local std::array<IsoplethScan, kKept> kept;
    thread_local std::size_t next = 0;
    const auto bits = std::bit_cast<std::uint64_t>(x);
    for (const IsoplethScan& scan : kept)
        if (scan.taken && scan.bits == bits) return scan;
    IsoplethScan& scan = kept[next];
    next = (next + 1) % kKept;
    scan = IsoplethScan{};
    scan.bits = bits;
    scan.taken = true;
    const double Ts = SLV_TemperatureX(FluidPhase::Liquid, x)[0];
    if (!(Ts > 0.0)) return scan;
    const double Ps = SLV_Pressure(Ts);
    if (!(Ps > 0.0 && Ps < kHaliteLiquidusTopPressure)) return scan;
    scan.hasSlvPoint = true;
    for (int i = 0; i <= kPressureSteps; ++i) scan.P[i] = i == 0 ? Ps : Ps + (kHaliteLiquidusTopPressure - Ps) * i / kPressureSteps;
    // A crossing lies between two points that both have a liquid. Where the liquidus temperature
    // search fails (the isopleth of a dilute liquid runs below 0 °C at high pressure, and the search
    // runs its course there), every other point is searched: a point between two without a liquid
    // takes part in no crossing and is left without one.
    const auto hasLiquid = [&scan](int i) { return scan.T[i] > 0.0 && !std::isnan(scan.V[i]); };
    for (int i = 0; i <= kPressureSteps; i += 2) isoplethPoint(scan.P[i], x, scan.T[i], scan.V[i]);
    for (int i = 1; i < kPressureSteps; i += 2)
        if (hasLiquid(i - 1) || hasLiquid(i + 1)) isoplethPoint(scan.P[i], x, scan.T[i], scan.V[i]);
    for (int i = 1; i <= kPressureSteps; ++i)
        if (hasLiquid(i - 1) && scan.T[i - 1] > kWaterTriplePoint && !hasLiquid(i))
            scan.limbEnds[i] = true;
    return scan;
}

// The lower limb of the isopleth of a dense brine near 0 °C: past the end of the low-pressure limb
// the liquidus of x folds back, and below the fold temperature it runs to lower pressures as it
// cools (the lower of two liquidus temperatures at a pressure). An inclusion whose saturated liquid
// at the end of the low-pressure limb is still larger than the inclusion (fEnd > 0) dissolves its
// halite on the lower limb, between 273.16 K and the fold, where the saturated liquid there
// shrinks to its volume. The limb's pressure at T lies between P_lo, a pressure of the low-pressure
// limb above the fold temperature, and the end; within the closing of the end, where that pressure
// search finds no change of sign, the limb is at the end (its mismatch fEnd).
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
    if (!(residual(kWaterTriplePoint) <= 0.0)) return std::nullopt;
    const auto r = Root_Brent(residual, kWaterTriplePoint, end.T, kBrentFine, SignChange::Required);
    if (!r.found) return std::nullopt;
    residual(r.root);
    return IsoplethPoint{r.root, P, 0.0};
}

// The pressure at which the isopleth crosses the inclusion's isochore, closed to 2e-12 of itself
// and 5e-11 MPa.
constexpr BrentTolerance kCrossingPressureTolerance{1e-12, 1e-10};

}  // namespace

HomogenizationPoint FirstLiquidusCrossing(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p,
                                          int digits)
{
    const IsoplethScan scan = isoplethScan(x);
    if (!scan.hasSlvPoint) return p;
    // The saturated liquid's volume less the inclusion's, as the host carries it to (T, P).
    const auto mismatch = [&](double P, double T, double V) {
        if (!(T > 0.0)) return std::nan("");
        return V - quartzFactor(T, P, Vq_ref) * V_ref;
    };
    double first = 0.0, firstP = 0.0;
    double fPrevious = mismatch(scan.P[0], scan.T[0], scan.V[0]);
    for (int i = 1; i <= kPressureSteps; ++i) {
        const double fScan = mismatch(scan.P[i], scan.T[i], scan.V[i]);
        double P0 = scan.P[i - 1], f0 = fPrevious, T0 = scan.T[i - 1];
        double P1 = scan.P[i], f = fScan, T1 = scan.T[i];
        // Where the low-pressure limb of the isopleth ends inside the step (the liquidus of a dense
        // brine near 0 °C folds back at its minimum, below 0 °C), the step runs to that end. The
        // inclusion reaches the limb on heating where the saturated liquid shrinks to its volume
        // towards the end; near the fold the liquid's volume rises again, a crossing that the
        // heating path of the inclusion, which holds halite at lower pressure there, never meets.
        // Where the limb runs on below 273.16 K before it ends, the step ends at 273.16 K: an
        // inclusion that reaches the limb only below it is one liquid over the model's range
        // (HaliteDissolvesBelowZero).
        const IsoplethPoint end = f0 > 0.0 && scan.limbEnds[i] ? keptIsoplethEnd(x, P0, P1) : IsoplethPoint{};
        if (f0 > 0.0 && end.T > 0.0) {
            const double fEnd = mismatch(end.P, end.T, end.V);
            if (fEnd <= 0.0) {
                P1 = end.P, f = fEnd, T1 = end.T;
            } else if (const auto lower = lowerLimbCrossing(x, P0, end, fEnd, mismatch)) {
                if (!(first > 0.0) || lower->T < first) {
                    first = lower->T;
                    firstP = lower->P;
                }
            }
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
                if (!(first > 0.0) || Tc < first) {
                    first = Tc;
                    firstP = r.root;
                }
            }
        }
        fPrevious = fScan;
    }
    if (!(first > 0.0)) return p;
    const bool pIsState = IsHomogenization(HomogenizationBoundary::Liquidus, x, V_ref, Vq_ref, p, digits,
                                           kThTmHomogenizationTolerance);
    if (pIsState && !(first < p[HomogenizationSlot::Temperature] - kThTmHomogenizationTolerance)) return p;
    return {first, firstP, quartzFactor(first, firstP, Vq_ref) * V_ref};
}

bool HaliteDissolvesBelowZero(double x, double V_ref, double Vq_ref)
{
    const IsoplethScan scan = isoplethScan(x);
    if (!scan.hasSlvPoint) return false;
    const auto hasLiquid = [&scan](int i) { return scan.T[i] > 0.0 && !std::isnan(scan.V[i]); };
    // The saturated liquid's volume less the inclusion's, as the host carries it to (T, P).
    const auto mismatch = [&](double T, double P, double V) { return V - quartzFactor(T, P, Vq_ref) * V_ref; };
    int last = -1;  // the scan's last point of the low-pressure limb
    int next = -1;  // its first point of the high-pressure limb
    for (int i = 0; i <= kPressureSteps && next < 0; ++i) {
        if (!hasLiquid(i)) continue;
        if (last >= 0 && i > last + 1) next = i;
        else last = i;
    }
    if (last < 0 || next < 0) return false;
    if (!(mismatch(scan.T[last], scan.P[last], scan.V[last]) > 0.0 &&
          mismatch(scan.T[next], scan.P[next], scan.V[next]) < 0.0))
        return false;
    const double P0 = Halite_Liquidus_Pressure(kWaterTriplePoint, x, scan.P[last], scan.P[last + 1], 1)[0];
    if (!(P0 > scan.P[last])) return false;
    return mismatch(kWaterTriplePoint, P0, isothermLiquidVolume(kWaterTriplePoint, P0, x)) > 0.0;
}
