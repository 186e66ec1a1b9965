// Temperatures at which the isochore of an H2O-NaCl inclusion meets the halite-liquid-vapour (SLV)
// curve (Driesner and Heinrich 2007, Geochim. Cosmochim. Acta 71, 4880-4901): where two of the
// three phases, each in its SLV state, make up the bulk composition x in the proportion that fills
// the inclusion's molar volume, so that the third phase forms or vanishes. Phase volumes after
// Driesner (2007), Geochim. Cosmochim. Acta 71, 4902-4919, halite as pure NaCl; the inclusion's
// molar volume optionally corrected for its quartz host (Hosieni, Howald and Scanlon 1985).
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/numerics/bracketed_secant.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

using namespace isochore_detail;
using numerics::bracketedSecantSearch;

// Values of the most recent evaluation at a trial temperature; they are reported with the root.
struct SlvPairState {
    double P = 0.0;
    double xL = 0.0, VL = 0.0;
    double xV = 0.0, VV = 0.0;
    double VH = 0.0;
    double fraction = 0.0;  // volume fraction of the first phase of the pair
};

struct SlvPairResidual {
    int pair;
    double x, V, Vq_ref;
    SlvPairState state;

    double operator()(double T)
    {
        using namespace SlvPhasePair;
        state.P = SLV_Pressure(T);
        const double Vb = quartzFactor(T, state.P, Vq_ref) * V;
        const bool liquid = pair == LiquidHalite || pair == LiquidVapour;
        const bool vapour = pair == LiquidVapour || pair == HaliteVapour;
        const bool halite = pair == LiquidHalite || pair == HaliteVapour;
        if (liquid) {
            state.xL = SLV_Comp(FluidPhase::Liquid, T);
            state.VL = slvLiquidVolume(T, state.P, state.xL);
        }
        if (vapour) {
            state.xV = SLV_Comp(FluidPhase::Vapour, T);
            state.VV = vapourVolume(T, state.P, state.xV);
        }
        if (halite) state.VH = Volume_pureNaCl(NaClPhase::Halite, T, state.P);

        // Phases A (whose fraction is reported) and B of the pair.
        double xA = 0.0, VA = 0.0, xB = 0.0, VB = 0.0;
        switch (pair) {
        case LiquidHalite: xA = state.xL, VA = state.VL, xB = 1.0, VB = state.VH; break;
        case LiquidVapour: xA = state.xL, VA = state.VL, xB = state.xV, VB = state.VV; break;
        case HaliteVapour: xA = 1.0, VA = state.VH, xB = state.xV, VB = state.VV; break;
        default: break;
        }
        // Without two distinct positive phase volumes and a bulk volume to fill, the lever rule has
        // no answer: no fraction, and the residual is x.
        state.fraction = 0.0;
        if (!(VA > 0.0 && VB > 0.0) || VA == VB || Vb == 0.0) return x;
        const double phi = VA * (VB - Vb) / (Vb * (VB - VA));
        const double bulkX = leverRule(std::array{PhaseShare{xA, VA, phi}, PhaseShare{xB, VB, 1.0 - phi}}).x;
        state.fraction = phi;
        return x - bulkX;
    }
};

SlvIntersectionPoint pointOf(const RootSearchResult& search, int pair, const SlvPairState& s)
{
    using namespace SlvPhasePair;
    if (!search.found) return {};
    switch (pair) {
    case LiquidHalite: return {search.root, s.P, s.fraction, s.xL, s.VL, 1.0, s.VH};
    case LiquidVapour: return {search.root, s.P, s.fraction, s.xL, s.VL, s.xV, s.VV};
    case HaliteVapour: return {search.root, s.P, s.fraction, s.xV, s.VV, 1.0, s.VH};
    default: return {search.root, s.P, 0.0, 0.0, 0.0, 0.0, 0.0};
    }
}

// A found temperature is a crossing where the residual, followed along the branch on which that
// temperature lies, vanishes within this distance. Brent's own tolerance, 6e-9 T + 5e-11, stays
// below 1e-5 K; the liquid volume of the correlations is rough at the 1e-4 level above about 900 K,
// which moves the zero of the residual by up to 0.02 K. A pole of the lever rule (both phases of
// the same molar volume) or an end of a bracket without a root lies much farther from a zero.
constexpr double kCrossingTolerance = 0.05;  // K
// The slopes of the residual on either side are taken over this step, long enough to average out
// that roughness.
constexpr double kSlopeStep = 0.1;  // K
// A bracket whose search ends on no crossing is searched again in sub-intervals of at most this
// width, and of at most kMaxSubIntervals in all.
constexpr double kSubIntervalWidth = 1.0;  // K
constexpr int kMaxSubIntervals = 1000;

// Whether the point is a crossing of the pair in [lo, hi]: the first phase takes a volume fraction
// in [0, 1], and the residual at the point's temperature is at most kCrossingTolerance times the
// smaller of its slopes towards the two sides (a jump of the residual on one side does not count as
// a slope of the branch the point lies on).
bool isCrossing(const SlvIntersectionPoint& s, int pair, double x, double V, double lo, double hi,
                QuartzReferenceVolume Vq_ref)
{
    using namespace SlvIntersectionSlot;
    const double T = s[Temperature];
    const double phi = s[FirstFraction];
    if (!(T > 0.0) || !(phi >= 0.0 && phi <= 1.0)) return false;
    SlvPairResidual f{pair, x, V, Vq_ref, {}};
    const double fT = f(T);
    if (fT == 0.0) return true;
    double slope = std::numeric_limits<double>::infinity();
    bool sloped = false;
    const double below = std::max(lo, T - kSlopeStep), above = std::min(hi, T + kSlopeStep);
    if (below < T) {
        slope = std::min(slope, std::fabs(fT - f(below)) / (T - below));
        sloped = true;
    }
    if (above > T) {
        slope = std::min(slope, std::fabs(f(above) - fT) / (above - T));
        sloped = true;
    }
    return sloped && std::fabs(fT) <= kCrossingTolerance * slope;
}

}  // namespace

SlvIntersectionPoint SLV_Intersection_Brent(int pair, double x, double V, double T_lo, double T_hi,
                                            QuartzReferenceVolume Vq_ref, int strict)
{
    SlvPairResidual residual{pair, x, V, Vq_ref, {}};
    const RootSearchResult search = Root_Brent(residual, T_lo, T_hi, kBrentMedium, signChangeFor(strict));
    return pointOf(search, pair, residual.state);
}

SlvIntersectionPoint SLV_Intersection_Sectant(int pair, double x, double V, double T_lo, double T_hi,
                                              QuartzReferenceVolume Vq_ref)
{
    SlvPairResidual residual{pair, x, V, Vq_ref, {}};
    const RootSearchResult search = bracketedSecantSearch(residual, T_lo, T_hi);
    return pointOf(search, pair, residual.state);
}

SlvIntersectionPoint SlvCrossing(int pair, double x, double V, double T_lo, double T_hi, QuartzReferenceVolume Vq_ref)
{
    using namespace SlvIntersectionSlot;
    SlvIntersectionPoint s = SLV_Intersection_Brent(pair, x, V, T_lo, T_hi, Vq_ref, 0);
    if (s[FirstFraction] < 0.0 || s[FirstFraction] > 1.0) s = SLV_Intersection_Sectant(pair, x, V, T_lo, T_hi, Vq_ref);
    if (isCrossing(s, pair, x, V, T_lo, T_hi, Vq_ref)) return s;

    // The residual changes sign at every crossing; a change of sign at a pole of the lever rule
    // gives a point that the test above refuses.
    if (!(T_lo > 0.0 && T_lo < T_hi && std::isfinite(T_hi))) return {};
    const int n = static_cast<int>(std::min<double>(kMaxSubIntervals, std::ceil((T_hi - T_lo) / kSubIntervalWidth)));
    SlvPairResidual f{pair, x, V, Vq_ref, {}};
    double a = T_lo;
    double fa = f(a);
    for (int i = 1; i <= n; ++i) {
        const double b = i == n ? T_hi : T_lo + (T_hi - T_lo) * i / n;
        const double fb = f(b);
        if (!(fa > 0.0 && fb > 0.0) && !(fa < 0.0 && fb < 0.0)) {
            const SlvIntersectionPoint r = SLV_Intersection_Brent(pair, x, V, a, b, Vq_ref, 1);
            if (isCrossing(r, pair, x, V, T_lo, T_hi, Vq_ref)) return r;
        }
        a = b;
        fa = fb;
    }
    return {};
}
