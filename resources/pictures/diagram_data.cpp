#include "resources/pictures/diagram_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/slv_intersection.h"
#include "model/salinity/salinity.h"
#include "model/water/water.h"

namespace diagram_data {
namespace {

constexpr double kEutecticT = kCelsiusZero - 21.2;   // K
constexpr double kEq18Pressure = 39.01474;     // MPa, upper bound of Eq. 18


// Samples of f over [from, to] in steps of about `step`, both ends included.
template <class F>
Polyline sample(double from, double to, double step, F f)
{
    Polyline line;
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / step)));
    for (int i = 0; i <= n; ++i) {
        const double t = from + (to - from) * i / n;
        line.push_back({t, f(t)});
    }
    return line;
}

}  // namespace

LowTemperaturePhaseDiagram lowTemperaturePhaseDiagram(double topCelsius)
{
    LowTemperaturePhaseDiagram d;
    // The ice liquidus and the hydrohalite liquidus as functions of temperature, drawn as salinity
    // (abscissa) against temperature (ordinate).
    d.eutectic = {Mass_Bodnar93(kEutecticT), kEutecticT - kCelsiusZero};
    d.peritectic = {Mass_Quellmar2012(DissolvingPhase::Hydrohalite, kSlvLowestTemperature, 1.0), kSlvLowestTemperature - kCelsiusZero};
    d.iceLiquidus = sample(0.0, d.eutectic.y, 0.1, [](double t) { return Mass_Bodnar93(t + kCelsiusZero); });
    for (auto& p : d.iceLiquidus) std::swap(p.x, p.y);
    d.iceLiquidus.front() = {0.0, 0.0};  // Bodnar (1993) is 0 at 0 °C, where ice melts in pure water
    d.hydrohaliteLiquidus = sample(d.eutectic.y, d.peritectic.y, 0.1, [](double t) {
        return Mass_Quellmar2012(DissolvingPhase::Hydrohalite, t + kCelsiusZero, 1.0);
    });
    for (auto& p : d.hydrohaliteLiquidus) std::swap(p.x, p.y);
    d.haliteLiquidus = sample(d.peritectic.y, topCelsius, 0.5,
                              [](double t) { return MassPercentNaCl(SLV_Comp(FluidPhase::Liquid, t + kCelsiusZero)); });
    for (auto& p : d.haliteLiquidus) std::swap(p.x, p.y);
    d.haliteLiquidus.front() = d.peritectic;
    return d;
}

SlvCurve slvCurve()
{
    SlvCurve c;
    c.points = sample(kSlvLowestTemperature, kNaClTriplePoint, 1.0, SLV_Pressure);
    // The maximum by golden-section search around the sampled one.
    std::size_t top = 0;
    for (std::size_t i = 1; i < c.points.size(); ++i)
        if (c.points[i].y > c.points[top].y) top = i;
    double a = c.points[top].x - 1.0, b = c.points[top].x + 1.0;
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    while (b - a > 1e-7) {
        const double u = b - g * (b - a), v = a + g * (b - a);
        if (SLV_Pressure(u) > SLV_Pressure(v))
            b = v;
        else
            a = u;
    }
    const double T = (a + b) / 2.0;
    c.maximum = {T, SLV_Pressure(T)};
    return c;
}

IsochoreExample highSalinityIsochore(double x, double V, double startT, double endT)
{
    IsochoreExample e{x, V, {}, {}};
    const LimitTable limits = Volume_Limits(x);
    const LimitPoint t4 = limitPoint(limits, LimitColumn::LowestLiquid);

    // The crossings as the isochore window finds them, without quartz correction: T1 on the liquid +
    // vapour side; for V above the vapour-halite boundary also T2 and T3, where the liquid vanishes
    // and forms again on a vapour + halite stretch of the isochore. The homogenization type only
    // selects the window's path code and message, which the diagram does not show.
    const SlvIntersectionResult found = HighSalinityIntersections(
        SlvIntersectionInputOf(x, V, HomogenizationType::NotDetermined, limits), 0,
        [x, V](int pair, double lo, double hi) { return SlvIntersectionSearch(pair, x, V, lo, hi, 0.0); });
    // T1, and T2 and T3 where the window found them (a row of 0 holds no crossing).
    const bool threeCrossings = found.rows[1][0] > 0.0;
    const char* const labels[] = {"T1", "T2", "T3"};
    for (std::size_t k = 0; k < (threeCrossings ? 3u : 1u); ++k)
        e.marks.push_back({labels[k], found.rows[k][0], found.rows[k][1]});
    e.marks.push_back({"T4", t4.T, t4.P});

    // The path on heating: on the SLV curve up to the lowest crossing, then alternately off and on
    // it; each piece starts and ends at its crossings.
    const double step = 2.0;  // K
    auto slvPiece = [&](double from, double to) {
        Polyline line = sample(from, to, step, SLV_Pressure);
        e.segments.push_back({Assemblage::HaliteLiquidVapour, line});
    };
    auto offPiece = [&](Assemblage assemblage, const MarkedPoint& from, double to) {
        Polyline line{{from.T, from.P}};
        const int sel = assemblage == Assemblage::VapourHalite ? IsochoreAssemblage::VapourHalite
                                                               : IsochoreAssemblage::LiquidVapour;
        for (double T = std::floor(from.T / step + 1.0) * step; T < to; T += step) {
            const double P_lo = sel == IsochoreAssemblage::VapourHalite ? 1e-6 : SLV_Pressure(T);
            const double P = Isochore_Correction(sel, T, x, V, P_lo, 0.0)[IsochoreSlot::Pressure];
            if (!(P > 0.0)) break;  // the assemblage ends (homogenization) before `to`
            line.push_back({T, P});
        }
        e.segments.push_back({assemblage, line});
    };
    const MarkedPoint& t1 = e.marks[0];
    if (threeCrossings) {
        const MarkedPoint &t2 = e.marks[1], &t3 = e.marks[2];
        slvPiece(startT, t3.T);
        offPiece(Assemblage::VapourHalite, t3, t2.T);
        e.segments.back().points.push_back({t2.T, t2.P});
        slvPiece(t2.T, t1.T);
    } else {
        slvPiece(startT, t1.T);
    }
    offPiece(Assemblage::LiquidVapour, t1, endT);
    return e;
}

IsochoreExample singleCrossingExample() { return highSalinityIsochore(0.2, 60.0, kCelsiusZero, kCelsiusZero + 800.0); }

IsochoreExample multipleCrossingExample()
{
    return highSalinityIsochore(0.2, 150.0, kCelsiusZero, kCelsiusZero + 800.0);
}

BoilingIsobar boilingIsobar(double P, double fromCelsius, double toCelsius)
{
    BoilingIsobar b{P, {}, 0.0, {}, {}, {}};
    // The boiling point of the equation of state, as Eq. 17 finds it.
    const double Ts = SaturationT(SaturationInput::Pressure, P)[0];
    const SaturationPoint s = Equal_Fugacity_Th(P, 0.99 * Ts, 1.01 * Ts, 0);
    b.boiling = {s[SaturationPointSlot::Value] - kCelsiusZero, s[SaturationPointSlot::LiquidVolume]};
    auto liquid = [P](double t) { return Haar_Volume_Phase(t + kCelsiusZero, P, FluidPhase::Liquid); };
    auto hasLiquidRoot = [&](double t) {
        const double V = liquid(t);
        return V > 0.0 && V <= kHaarCriticalVolume;
    };

    const double step = 1.0;  // K
    for (double t = fromCelsius; t < b.boiling.x; t += step) b.stableLiquid.push_back({t, liquid(t)});
    b.stableLiquid.push_back(b.boiling);
    b.metastable.push_back(b.boiling);
    b.eq17.push_back(b.boiling);
    double t = std::floor(b.boiling.x) + 1.0;
    for (; t <= toCelsius && hasLiquidRoot(t); t += step) b.metastable.push_back({t, liquid(t)});
    // The end of the liquid root, by bisection between the last sample with a root and the next.
    double lo = t - step, hi = t;
    while (hi - lo > 0.01) {
        const double mid = (lo + hi) / 2.0;
        if (hasLiquidRoot(mid))
            lo = mid;
        else
            hi = mid;
    }
    b.liquidRootEnd = lo;
    b.metastable.push_back({lo, liquid(lo)});
    for (t = std::floor(b.boiling.x) + 1.0; t <= toCelsius; t += step)
        b.eq17.push_back({t, Volume_Correction17(t + kCelsiusZero, P)});
    return b;
}

HighTemperatureLiquid highTemperatureLiquid(double T, double x, double fromP, double toP)
{
    HighTemperatureLiquid h{T, x, {}, {}};
    h.eq7to16 = sample(fromP, toP, 0.25, [&](double P) {
        return Haar_Volume_Phase(Temperature_Modified(T, P, x), P, FluidPhase::Liquid);
    });
    h.eq18 = sample(fromP, kEq18Pressure, 0.25, [&](double P) { return Volume_Correction18(T, P, x); });
    return h;
}

}  // namespace diagram_data
