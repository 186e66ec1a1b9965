// The isochore of a classified inclusion, step by step along its heating path.
#include "model/isochore/isochore_table.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/numerics/thread_shares.h"
#include "model/water/water.h"

#include <algorithm>
#include <thread>

namespace {


// A bound of a range of the path, and the start pressure of its search.
enum class Bound { T1, T2, T3, T4, T5, Th };
enum class Start { None, Ps, P1, P2, P3, P4, Ph, Lowest };

// One range of a chain: below `bound` the `solver` runs from `start`.
struct Link {
    Bound bound;
    int solver;
    Start start;
};

// A chain: its ranges, tested in order, the first whose bound lies above T deciding; the last link
// is the range above every bound (its bound is not read).
struct Chain {
    std::array<std::int64_t, 2> codes;  // 0 where a chain serves one code only
    int links;
    std::array<Link, 6> link;
};

using namespace IsochoreSolver;
namespace Path = IsochorePathCode;
constexpr Link kSlv(Bound b)
{
    return {b, SlvCurve, Start::None};
}
constexpr Link kAbove(int solver, Start start)
{
    return {Bound::Th, solver, start};
}

// The heating paths of the IsochorePathCode. Codes of one chain differ only in whether the inclusion
// is liquid- or vapour-dominated, or (LiquidVapourToSlvToVapourHaliteToVapour) walk the sequence of
// LiquidVapourToVapourHaliteToVapour with intersection 1 below intersection 2, which is where the SLV
// step stores its two crossings for both codes.
constexpr Chain kChains[] = {
    {{Path::LiquidVapourToLiquid, Path::LiquidVapourToVapour},
     2,
     {{{Bound::Th, LiquidVapour, Start::Ps}, kAbove(OneFluid, Start::Ph)}}},
    {{Path::LiquidHaliteToLiquid, 0}, 2, {{{Bound::Th, LiquidHalite, Start::Ps}, kAbove(OneFluid, Start::Ph)}}},
    {{Path::VapourHaliteToVapour, 0}, 2, {{{Bound::Th, VapourHalite, Start::Lowest}, kAbove(OneFluid, Start::Ph)}}},
    {{Path::SlvToLiquidHalite, 0}, 2, {{kSlv(Bound::T1), kAbove(LiquidHalite, Start::P1)}}},
    {{Path::SlvToLiquidHaliteToLiquid, 0},
     3,
     {{kSlv(Bound::T1), {Bound::Th, LiquidHalite, Start::P1}, kAbove(OneFluid, Start::Ph)}}},
    {{Path::SlvToVapourDominatedLiquidVapour, Path::SlvToLiquidDominatedLiquidVapour},
     2,
     {{kSlv(Bound::T1), kAbove(LiquidVapour, Start::P1)}}},
    {{Path::SlvToLiquidVapourToVapour, Path::SlvToLiquidVapourToLiquid},
     3,
     {{kSlv(Bound::T1), {Bound::Th, LiquidVapour, Start::P1}, kAbove(OneFluid, Start::Ph)}}},
    {{Path::LiquidVapourToVapourHaliteToLiquidVapour, 0},
     5,
     {{{Bound::T4, LiquidVapour, Start::Ps}, kSlv(Bound::T3), {Bound::T2, VapourHalite, Start::P3}, kSlv(Bound::T1),
       kAbove(LiquidVapour, Start::P4)}}},
    {{Path::SlvToLiquidVapourToVapourHaliteToLiquidVapour, 0},
     6,
     {{kSlv(Bound::T5), {Bound::T4, LiquidVapour, Start::Ps}, kSlv(Bound::T3), {Bound::T2, VapourHalite, Start::P3},
       kSlv(Bound::T1), kAbove(LiquidVapour, Start::P1)}}},
    {{Path::LiquidVapourToVapourHaliteToVapour, Path::LiquidVapourToSlvToVapourHaliteToVapour},
     4,
     {{{Bound::T1, LiquidVapour, Start::Ps}, kSlv(Bound::T2), {Bound::Th, VapourHalite, Start::P2},
       kAbove(OneFluid, Start::Ph)}}},
    {{Path::LiquidVapourToVapourHaliteToLiquidVapourToVapour, 0},
     6,
     {{{Bound::T4, LiquidVapour, Start::Ps}, kSlv(Bound::T3), {Bound::T2, VapourHalite, Start::P3}, kSlv(Bound::T1),
       {Bound::Th, LiquidVapour, Start::P4}, kAbove(OneFluid, Start::Ph)}}},
    {{Path::SlvToVapourHaliteToSlvToLiquidVapour, 0},
     4,
     {{kSlv(Bound::T3), {Bound::T2, VapourHalite, Start::P3}, kSlv(Bound::T1), kAbove(LiquidVapour, Start::P1)}}},
    {{Path::SlvToLiquidVapourToSlvToLiquidVapour, 0},
     4,
     {{kSlv(Bound::T3), {Bound::T2, LiquidVapour, Start::P3}, kSlv(Bound::T1), kAbove(LiquidVapour, Start::P1)}}},
    {{Path::LiquidVapourToSlvToLiquidVapour, 0},
     3,
     {{{Bound::T2, LiquidVapour, Start::Ps}, kSlv(Bound::T1), kAbove(LiquidVapour, Start::P1)}}},
    {{Path::LiquidVapourToSlvToLiquidVapourToVapour, 0},
     4,
     {{{Bound::T2, LiquidVapour, Start::Ps}, kSlv(Bound::T1), {Bound::Th, LiquidVapour, Start::P1},
       kAbove(OneFluid, Start::Ph)}}},
};

const Chain* chainOf(std::int64_t code)
{
    if (code == 0) return nullptr;
    for (const Chain& chain : kChains)
        if (chain.codes[0] == code || chain.codes[1] == code) return &chain;
    return nullptr;
}

double boundValue(Bound bound, const IsochorePathBounds& b)
{
    return bound == Bound::Th ? b.Th : b.T[static_cast<int>(bound)];
}

double startPressure(Start start, const IsochorePathBounds& b, double Ps)
{
    switch (start) {
    case Start::None: return 0.0;
    case Start::Ps: return Ps;
    case Start::P1: return b.P[0];
    case Start::P2: return b.P[1];
    case Start::P3: return b.P[2];
    case Start::P4: return b.P[3];
    case Start::Ph: return b.Ph;
    case Start::Lowest: return kLowestVapourHalitePressure;
    }
    return 0.0;
}

// The temperature of the point of the path at which a search starts, 0 where its start is none.
double startTemperature(Start start, const IsochorePathBounds& b)
{
    switch (start) {
    case Start::P1: return b.T[0];
    case Start::P2: return b.T[1];
    case Start::P3: return b.T[2];
    case Start::P4: return b.T[3];
    case Start::Ph: return b.Th;
    default: return 0.0;
    }
}

// How the row of a step of the path is sought: the SLV step, the path's assemblage from the step's
// start pressure, or, on no part of a path, the state search of every assemblage.
// The one fluid of a path lies above its homogenization and is heated from there (Th, Ph = P0), its
// liquid + halite from the SLV crossing at which it begins (T1, P1 = P0).
IsochoreRowQuery rowQueryOf(const IsochoreChainStep& step)
{
    if (step.solver == SlvCurve) return {IsochoreRowSearch::SlvStep};
    if (step.solver == None) return {IsochoreRowSearch::EveryAssemblage};
    const bool heated = step.solver == OneFluid || step.solver == LiquidHalite;
    return {IsochoreRowSearch::PathAssemblage, step.solver, step.P0, heated ? step.T0 : 0.0, step.liquidHaliteT0,
            step.liquidHaliteP0};
}

// Calls f(T) for each temperature step of [L, U] in rising order, at most `limit` times; returns
// the number of steps, or limit + 1 when the range holds more.
template <class F> int forEachTemperatureStep(double L, double U, double delta, int limit, F&& f)
{
    double T = L - delta + delta;
    // An interval wider than the range (the second sum lies above U) leaves the lower limit as the
    // only step. The first sum is L only up to the rounding of delta: 768 K for L = 813.15 K and
    // delta = 1e18 K, 0 K for delta = 1e20 K.
    if (L <= U && T + delta > U) {
        f(L);
        return 1;
    }
    // Within a range of a few thousand kelvin the first sum falls short of L by some 1e-13 K at
    // most, and is the lower limit's step; a sum short by more lost the lower limit in a huge
    // interval and is no step.
    constexpr double kLowerLimitRounding = 1e-9;  // K
    if (T < L - kLowerLimitRounding) T += delta;
    for (int n = 0;; ++n, T += delta) {
        if (!(T <= U)) return n;
        if (n == limit) return limit + 1;
        f(T);
    }
}

}  // namespace

IsochorePathBounds IsochorePathBoundsOf(const HomogenizationPoint& homogenization,
                                        std::span<const std::array<double, 3>> intersections)
{
    IsochorePathBounds bounds;
    bounds.Th = homogenization[HomogenizationSlot::Temperature];
    bounds.Ph = homogenization[HomogenizationSlot::Pressure];
    for (std::size_t k = 0; k < bounds.T.size(); ++k) {
        bounds.T[k] = intersections[k][0];
        bounds.P[k] = intersections[k][1];
    }
    return bounds;
}

IsochoreChainStep IsochoreChain(std::int64_t code, double T, const IsochorePathBounds& bounds, double Ps)
{
    const Chain* chain = chainOf(code);
    if (!chain) return {};
    for (int i = 0; i < chain->links; ++i) {
        const Link& link = chain->link[i];
        const bool last = i == chain->links - 1;
        if (!(last || T < boundValue(link.bound, bounds))) continue;
        IsochoreChainStep step{link.solver, startPressure(link.start, bounds, Ps), startTemperature(link.start, bounds)};
        const Link* before = i > 0 ? &chain->link[i - 1] : nullptr;
        if (link.solver == OneFluid && before && before->solver == LiquidHalite) {
            step.liquidHaliteT0 = startTemperature(before->start, bounds);
            step.liquidHaliteP0 = startPressure(before->start, bounds, Ps);
        }
        return step;
    }
    return {};
}

bool IsochoreChainNeedsHomogenization(std::int64_t code)
{
    const Chain* chain = chainOf(code);
    if (!chain) return false;
    for (int i = 0; i < chain->links; ++i) {
        const Link& link = chain->link[i];
        const bool last = i == chain->links - 1;
        if ((!last && link.bound == Bound::Th) || link.start == Start::Ph) return true;
    }
    return false;
}

IsochoreChainIntersections IsochoreChainIntersectionsOf(std::int64_t code)
{
    IsochoreChainIntersections read;
    const Chain* chain = chainOf(code);
    if (!chain) return read;
    // The ranges in rising temperature, each below its bound: the first intersection met is the
    // lowest.
    int firstMet = -1;
    for (int i = 0; i < chain->links - 1; ++i) {
        const Bound bound = chain->link[i].bound;
        if (bound == Bound::Th) continue;
        const int k = static_cast<int>(bound);
        if (firstMet < 0) firstMet = k;
        read.count = std::max(read.count, k + 1);
    }
    read.rising = read.count > 1 && firstMet == 0;
    return read;
}

IsochoreTableRows IsochoreTableRowsOf(std::int64_t code, double x, double V, QuartzReferenceVolume Vq,
                                      int pressureDigits)
{
    if (code != 0) return IsochoreTableRows::AlongPath;
    using namespace IsochoreSlot;
    const IsochorePoint p = IsochoreStateSearch(IsochoreAssemblage::LiquidVapour, kPathlessAssemblageTemperature, x, V,
                                                Vq, pressureDigits);
    const bool liquidVapour = p[Pressure] > 0.0 && p[LiquidX] > 0.0 && p[VapourX] > 0.0 && !(p[HaliteVolume] > 0.0);
    return liquidVapour ? IsochoreTableRows::LiquidVapourFirst : IsochoreTableRows::AlongPath;
}

double StepSlvPressure(double T)
{
    return SLV_Pressure(std::min(T, kNaClTriplePoint));
}

int CountTemperatureSteps(double L, double U, double delta)
{
    return forEachTemperatureStep(L, U, delta, kMaxTemperatureSteps, [](double) {});
}

std::vector<double> IsochoreTemperatureSteps(double L, double U, double delta)
{
    std::vector<double> temperatures;
    forEachTemperatureStep(L, U, delta, kMaxTemperatureSteps, [&temperatures](double T) { temperatures.push_back(T); });
    return temperatures;
}

std::vector<IsochoreTableRow> IsochoreTable(std::int64_t code, double x, double V, double L, double U, double delta,
                                            QuartzReferenceVolume Vq, const IsochorePathBounds& bounds,
                                            int pressureDigits, IsochoreTableRows rows)
{
    return IsochoreTable(code, x, V, IsochoreTemperatureSteps(L, U, delta), Vq, bounds, pressureDigits, rows);
}

// The steps are independent of each other (what the model keeps, each thread's last results of its
// searches, gives what the searches would), so they are solved side by side on the cores the process
// may use, each core taking every n-th step so that the slow steps of one part of the path are shared
// out; the table is the one a walk step by step gives.
std::vector<IsochoreTableRow> IsochoreTable(std::int64_t code, double x, double V, std::span<const double> temperatures,
                                            QuartzReferenceVolume Vq, const IsochorePathBounds& bounds,
                                            int pressureDigits, IsochoreTableRows rows)
{
    std::vector<IsochoreTableRow> table(temperatures.size());
    const bool alongPath = rows == IsochoreTableRows::AlongPath;
    const auto solveSteps = [&](std::size_t first, std::size_t stride) {
        for (std::size_t j = first; j < temperatures.size(); j += stride) {
            const double T = temperatures[j];
            table[j][0] = T - kCelsiusZero;
            const IsochoreRowQuery query = alongPath
                                               ? rowQueryOf(IsochoreChain(code, T, bounds, StepSlvPressure(T)))
                                               : IsochoreRowQuery{IsochoreRowSearch::LiquidVapourFirst};
            const IsochorePoint point = IsochoreRowState(query, T, x, V, Vq, pressureDigits);
            std::copy(point.begin(), point.end(), table[j].begin() + 1);
        }
    };
    constexpr std::size_t kStepsPerCore = 32;  // fewer steps are not worth a thread
    const std::size_t workers = std::clamp<std::size_t>(temperatures.size() / kStepsPerCore, 1, UsableCores());
    RunShares(workers, [&](std::size_t w) { solveSteps(w, workers); });
    return table;
}
