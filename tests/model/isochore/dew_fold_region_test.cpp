// The region in which the dew-point curves of the model fold (dewPointsMayFold), held to the curves
// themselves: a scan of the dew-point curves of fixed composition from 900 to 1200 degrees C finds
// every temperature at which the vapour's molar volume along a curve turns, and every one lies in the
// region.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/boundary_phase.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/phase_volumes.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

using isochore_detail::dewPointsMayFold;
using isochore_detail::vapourVolume;

// The scan: compositions 0.01 to 0.2 by 0.0025, temperatures 900 to 1200 degrees C by 0.5 K.
constexpr double kLeanest = 0.01, kCompositionStep = 0.0025;
constexpr int kCompositions = 77;
constexpr double kColdest = 900.0 + kCelsiusZero, kTemperatureStep = 0.5;
constexpr int kTemperatures = 601;
// Pressures of each isotherm: evenly in their logarithm from the lowest vapour + halite pressure to
// half the critical pressure, then closing on the critical pressure evenly in the logarithm of their
// distance from it, to 1e-10 of half of it; the dew point of x next to the critical pressure lies
// within a few 1e-6 of it. Turns are refined by steps of kRefinedStep (K) across the two scan steps
// around them.
constexpr int kPressureSteps = 400;
constexpr double kClosestToCritical = 1e-10;
constexpr double kRefinedStep = 0.01;

struct DewPoint {
    double T = 0.0, P = 0.0, V = 0.0;
};

// The isotherm's pressures with the vapour's composition at each.
struct Isotherm {
    std::vector<double> P, x;
};
Isotherm isothermAt(double T)
{
    const double Pc = Critical_Pressure(T), half = 0.5 * Pc;
    Isotherm iso;
    for (int i = 0; i < kPressureSteps; ++i)
        iso.P.push_back(kLowestVapourHalitePressure *
                        std::pow(half / kLowestVapourHalitePressure, double(i) / kPressureSteps));
    for (int i = 0; i <= kPressureSteps; ++i)
        iso.P.push_back(Pc - half * std::pow(kClosestToCritical, double(i) / kPressureSteps));
    for (const double P : iso.P) iso.x.push_back(LV_VapourBrancheX(T, P));
    return iso;
}

// The dew point of x at T between the pressures a and b, where the vapour's composition crosses x.
std::optional<DewPoint> dewPointBetween(double x, double T, double a, double b)
{
    const auto offComposition = [&](double P) { return LV_VapourBrancheX(T, P) - x; };
    const RootSearchResult r = Root_Brent(offComposition, a, b, kBrentFinest, SignChange::Required);
    // A jump of the composition across x (none where the surface has no vapour) is no dew point.
    if (!r.found || !(std::fabs(offComposition(r.root)) <= 1e-9 * x)) return std::nullopt;
    return DewPoint{T, r.root, vapourVolume(T, r.root, x)};
}

// The dew point of x at T nearest the pressure P, sought on both sides of it in widening steps.
std::optional<DewPoint> dewPointNear(double x, double T, double P)
{
    const double top = Critical_Pressure(T);
    const auto off = [&](double Pt) { return LV_VapourBrancheX(T, Pt) - x; };
    const double f0 = off(P);
    for (double w = 1e-9; w <= 1e-2; w *= 10.0)
        for (const double other : {P * (1.0 - w), std::min(P * (1.0 + w), top)})
            if ((off(other) > 0.0) != (f0 > 0.0)) return dewPointBetween(x, T, std::min(P, other), std::max(P, other));
    return std::nullopt;
}

// Where the molar volume along a branch turns, refined: the branch followed from `from` by
// kRefinedStep over two scan steps, the temperature of its greatest or least volume. The scan's own
// temperature where the branch is lost on the way.
double refinedTurn(double x, const DewPoint& from, double coarse, bool maximum)
{
    DewPoint at = from, extreme = from;
    for (double T = from.T + kRefinedStep; T < from.T + 2.0 * kTemperatureStep; T += kRefinedStep) {
        const std::optional<DewPoint> next = dewPointNear(x, T, at.P);
        if (!next) return coarse;
        at = *next;
        if (maximum ? at.V > extreme.V : at.V < extreme.V) extreme = at;
    }
    return extreme.T;
}

struct Turn {
    double x, T;
    const char* what;
};

// The turns of the dew-point curves of x: of the vapour's volume along each branch of the curve
// (its pressures at each temperature, joined to the next temperature's in order where their number
// holds, to the nearest where it changes), and of the curve itself in temperature, where two of
// its branches meet (the number of its pressures changes by two; by one where a branch reaches the
// critical pressure).
void turnsOfCurve(double x, const std::vector<Isotherm>& isotherms, std::vector<Turn>& turns)
{
    std::vector<std::vector<DewPoint>> branches;  // the branches still followed, in order of pressure
    for (int k = 0; k < kTemperatures; ++k) {
        const double T = kColdest + kTemperatureStep * k;
        const Isotherm& iso = isotherms[k];
        std::vector<DewPoint> found;
        for (std::size_t i = 0; i + 1 < iso.P.size(); ++i)
            if ((iso.x[i] > x) != (iso.x[i + 1] > x))
                if (const std::optional<DewPoint> d = dewPointBetween(x, T, iso.P[i], iso.P[i + 1])) found.push_back(*d);
        std::vector<std::vector<DewPoint>> next;
        if (found.size() == branches.size()) {
            next = std::move(branches);
            for (std::size_t i = 0; i < found.size(); ++i) next[i].push_back(found[i]);
        } else {
            if (k > 0 && (found.size() + 2 == branches.size() || branches.size() + 2 == found.size()))
                turns.push_back({x, T, "the curve turns back in temperature"});
            std::vector<bool> joined(branches.size(), false);
            for (const DewPoint& d : found) {
                std::optional<std::size_t> nearest;
                for (std::size_t i = 0; i < branches.size(); ++i)
                    if (!joined[i] && (!nearest || std::fabs(branches[i].back().P - d.P) <
                                                       std::fabs(branches[*nearest].back().P - d.P)))
                        nearest = i;
                std::vector<DewPoint> branch;
                if (nearest) branch = branches[*nearest], joined[*nearest] = true;
                branch.push_back(d);
                next.push_back(std::move(branch));
            }
        }
        branches = std::move(next);
        for (const std::vector<DewPoint>& b : branches) {
            const std::size_t n = b.size();
            if (n < 3) continue;
            const double falls = b[n - 2].V - b[n - 3].V, then = b[n - 1].V - b[n - 2].V;
            if ((falls > 0.0) != (then > 0.0) && falls != 0.0 && then != 0.0)
                turns.push_back({x, refinedTurn(x, b[n - 3], b[n - 2].T, falls > 0.0),
                                 falls > 0.0 ? "the vapour's volume has a maximum" : "the vapour's volume has a minimum"});
        }
    }
}

// Every turn lies in the region: outside it the vapour's volume changes one way along each dew-point
// curve, and a bulk without a host meets its dew-point curve only once on heating.
TEST(DewPointsMayFold, HoldsEveryTurnOfTheDewPointCurves)
{
    std::vector<Isotherm> isotherms;
    for (int k = 0; k < kTemperatures; ++k) isotherms.push_back(isothermAt(kColdest + kTemperatureStep * k));
    std::vector<Turn> turns;
    for (int j = 0; j < kCompositions; ++j) turnsOfCurve(kLeanest + kCompositionStep * j, isotherms, turns);
    // The scan finds the fold (from about x 0.051 to 0.072 and 1087 degrees C): one that found no turn
    // would hold nothing.
    EXPECT_FALSE(turns.empty());
    for (const Turn& t : turns) {
        SCOPED_TRACE(testing::Message() << "x " << t.x << ", " << t.T - kCelsiusZero << " degrees C: " << t.what);
        EXPECT_TRUE(dewPointsMayFold(t.x, t.x, t.T));
    }
}

}  // namespace
