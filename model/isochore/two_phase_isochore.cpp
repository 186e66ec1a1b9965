// Two-phase states of an H2O-NaCl inclusion of fixed bulk composition x and molar volume V on an
// isotherm: the pressure at which liquid + vapour, liquid + halite or vapour + halite, each phase
// at its coexistence composition (Driesner and Heinrich 2007, Geochim. Cosmochim. Acta 71,
// 4880-4901) and molar volume (Driesner 2007, Geochim. Cosmochim. Acta 71, 4902-4919), make up
// that bulk. At a trial pressure the lever rule on volumes gives the volume fraction of the first
// phase that fills V; the trial is right when the mixture so formed has the bulk composition x.
#include <array>
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/phase_volumes.h"
#include "model/numerics/bracketed_secant.h"
#include "model/numerics/root_search.h"

namespace {

using namespace isochore_detail;
using numerics::bracketedSecantSearch;

// Values of the most recent residual evaluation; they are reported with the root.
struct TwoPhaseTrial {
    double x1 = 0.0, x2 = 0.0;  // mole fractions of phases 1 and 2
    double fraction = 0.0;      // volume fraction of phase 1
    double V1 = 0.0, V2 = 0.0;  // molar volumes, cm3/mol
};

// Mole fraction NaCl of the mixture in which phase 1 fills the volume fraction phi.
double mixtureComposition(const TwoPhaseTrial& t, double phi)
{
    return leverRule(std::array{PhaseShare{t.x1, t.V1, phi}, PhaseShare{t.x2, t.V2, 1.0 - phi}}).x;
}

// Volume fraction of phase 1 and the residual x - x_b of the two-phase mixture of molar volume V.
// Without two distinct positive phase volumes and a bulk volume to fill the lever rule has no
// answer: the fraction is 0 and the residual x.
double leverResidual(TwoPhaseTrial& trial, double x, double V)
{
    trial.fraction = 0.0;
    if (!(trial.V1 > 0.0 && trial.V2 > 0.0) || trial.V1 == trial.V2 || V == 0.0) return x;
    const double phi = trial.V1 * (trial.V2 - V) / (V * (trial.V2 - trial.V1));
    const double bulkX = mixtureComposition(trial, phi);
    trial.fraction = phi;
    return x - bulkX;
}

// Liquid on the liquid-vapour surface + vapour. Where the surface has no distinct pair of positive
// compositions the residual is 0 and the volumes are not recomputed.
struct LiquidVapourResidual {
    double x, V, T;
    TwoPhaseTrial trial;
    double operator()(double P)
    {
        trial.x1 = LV_LiquidBrancheX(T, P);
        trial.x2 = LV_VapourBrancheX(T, P);
        if (!(trial.x1 != trial.x2 && trial.x1 > 0.0 && trial.x2 > 0.0)) return 0.0;
        trial.V1 = isothermLiquidVolume(T, P, trial.x1);
        trial.V2 = vapourVolume(T, P, trial.x2);
        return leverResidual(trial, x, V);
    }
};

// Liquid + vapour of nearly pure water. The liquid limb's composition falls through 0 at the
// boiling pressure of water and is continued above it as no salt at all: the residual there is x,
// the limit it takes as the liquid limb's composition falls to 0, so that it changes sign across
// the narrow band below the boiling pressure, about 1.5 to 2.7 x of the pressure wide, in which the
// liquid holds the salt of a bulk of mole fraction x.
struct NearlyPureLiquidVapourResidual {
    LiquidVapourResidual onSurface;
    double operator()(double P)
    {
        if (!(LV_LiquidBrancheX(onSurface.T, P) > 0.0)) return onSurface.x;
        return onSurface(P);
    }
};

// Halite-saturated liquid + halite (pure NaCl).
struct LiquidHaliteResidual {
    double x, V, T;
    TwoPhaseTrial trial;
    double operator()(double P)
    {
        trial.x1 = Halite_Liquidus_CompLiq(T, P);
        trial.x2 = 1.0;
        trial.V1 = isothermLiquidVolume(T, P, trial.x1);
        trial.V2 = Volume_pureNaCl(NaClPhase::Halite, T, P);
        return leverResidual(trial, x, V);
    }
};

// Halite-saturated vapour + halite (pure NaCl).
struct VapourHaliteResidual {
    double x, V, T;
    TwoPhaseTrial trial;
    double operator()(double P)
    {
        trial.x1 = LV_VapourBrancheX(T, P);
        trial.x2 = 1.0;
        trial.V1 = vapourVolume(T, P, trial.x1);
        trial.V2 = Volume_pureNaCl(NaClPhase::Halite, T, P);
        return leverResidual(trial, x, V);
    }
};

// Pressures at which the residual is sampled when a state is sought over a whole interval.
constexpr int kSampleIntervals = 32;

// How far the composition of the mixture that a liquid + halite root forms of its phases may lie
// from the bulk x. The liquid volume scatters by about 1e-5 of itself from one pressure to the next,
// which leaves up to 6e-6 of the bulk composition in the residual at a root; a search that closes
// on the ends of a bracket without a sign change, or on a jump of the residual, leaves 1e-4 and more.
constexpr double kBulkCompositionResolution = 2e-5;

// Whether the phases of a trial are two distinct phases with compositions and volumes.
bool isPhasePair(const TwoPhaseTrial& t)
{
    return t.x1 >= 0.0 && t.x1 <= 1.0 && t.x2 >= 0.0 && t.x2 <= 1.0 && t.x1 != t.x2 && t.V1 > 0.0 && t.V2 > 0.0;
}

TwoPhaseIsochorePoint pointOf(const RootSearchResult& search, const TwoPhaseTrial& kept)
{
    if (!search.found) return {};
    return {search.root, kept.x1, kept.x2, kept.fraction, kept.V1, kept.V2};
}

// Relative resolution of a search to the roundoff of the pressure: the bracket closes to a few ulp.
constexpr double kPressureRoundoff = 1e-15;

// Brent's search may close on a pressure other than the one it tried last (the end of its bracket
// with the smaller residual): the phases are then evaluated again at the root, so that the pressure,
// compositions, volumes and fraction of the point are one evaluation. Near the critical point of
// water the compositions change by percent over 1e-9 of the pressure.
template <class Residual>
TwoPhaseIsochorePoint brentPoint(Residual residual, double P_lo, double P_hi, int strict)
{
    double lastTrial = std::nan("");
    const auto tried = [&residual, &lastTrial](double P) {
        lastTrial = P;
        return residual(P);
    };
    const RootSearchResult search = Root_Brent(tried, P_lo, P_hi, kBrentMedium, signChangeFor(strict));
    if (search.found && search.root != lastTrial) residual(search.root);
    return pointOf(search, residual.trial);
}

// Molar volume, less V, of the mixture of halite-saturated liquid and halite at P that has the bulk
// composition x: per mole of bulk the water lies in (1 - x) / (1 - xL) moles of liquid, the rest is
// halite. Unlike the lever residual it has no pole where the two phases have the same molar volume.
// Not a number where the liquidus gives no liquid.
struct LiquidHaliteMixtureVolume {
    double x, V, T;
    double operator()(double P) const
    {
        const double xL = Halite_Liquidus_CompLiq(T, P);
        const double VL = isothermLiquidVolume(T, P, xL);
        const double VH = Volume_pureNaCl(NaClPhase::Halite, T, P);
        if (!(xL >= 0.0 && xL < 1.0 && VL > 0.0 && VH > 0.0)) return std::nan("");
        const double liquid = (1.0 - x) / (1.0 - xL);
        return liquid * VL + (1.0 - liquid) * VH - V;
    }
};

// The liquid + halite state in [P_lo, P_hi] by a sign change of the mixture volume, reported as the
// lever residual gives it; all zeros without one.
TwoPhaseIsochorePoint liquidHaliteByMixtureVolume(double x, double V, double T, double P_lo, double P_hi)
{
    const LiquidHaliteMixtureVolume volume{x, V, T};
    const RootSearchResult search = Root_Brent(volume, P_lo, P_hi, kBrentMedium, SignChange::Required);
    if (!search.found) return {};
    LiquidHaliteResidual lever{x, V, T, {}};
    lever(search.root);
    const TwoPhaseIsochorePoint point = pointOf(search, lever.trial);
    return IsLiquidHaliteState(point, x) ? point : TwoPhaseIsochorePoint{};
}

// No search beside the pole of the lever residual.
struct NoSearchBesidePole {
    TwoPhaseIsochorePoint operator()(double, double) const { return {}; }
};

// The phases expand as the pressure falls: where both are larger than the inclusion's molar volume at
// the top of the interval, no share of them fills it at any pressure of the interval, and where both
// are smaller at its bottom, none does either. Otherwise the residual is sampled at pressures spaced
// evenly in ln P (evenly where the interval reaches 0); each sub-interval whose ends are pairs of
// phases with residuals of opposite sign is searched with a sign test, from the lowest pressure up,
// until its root is a state of the inclusion (isState). Where the two phases change places in molar
// volume inside a sub-interval, the residual has a pole there, and a root beside it may leave no
// sign change at the ends: where no sub-interval gives a state, those sub-intervals are searched,
// from the lowest pressure up, by besidePole.
template <class Residual, class IsState, class BesidePole = NoSearchBesidePole>
TwoPhaseIsochorePoint stateInRange(Residual residual, double P_lo, double P_hi, IsState isState,
                                   BesidePole besidePole = {})
{
    if (!(P_lo < P_hi)) return {};
    // A phase without salt marks a pressure where the boundary has no composition (no vapour at
    // P = 0, for instance); the liquid + vapour residual keeps the volumes of the pressure before
    // there, so that the trial is no pair of phases.
    const auto isPair = [&residual] {
        return isPhasePair(residual.trial) && residual.trial.x1 > 0.0 && residual.trial.x2 > 0.0;
    };
    const auto bothPhases = [&](double P, auto&& compare) {
        residual(P);
        return isPair() && compare(residual.trial.V1) && compare(residual.trial.V2);
    };
    const double V = residual.V;
    if (bothPhases(P_hi, [V](double Vi) { return Vi > V; })) return {};
    if (bothPhases(P_lo, [V](double Vi) { return Vi < V; })) return {};
    const auto sample = [&](int i) { return IntervalSample(P_lo, P_hi, i, kSampleIntervals); };
    std::array<int, kSampleIntervals> poleIntervals{};
    int poles = 0;
    double lowP = sample(0);
    double lowF = residual(lowP);
    bool lowPair = isPair();
    bool lowFirstLarger = residual.trial.V1 > residual.trial.V2;
    for (int i = 1; i <= kSampleIntervals; ++i) {
        const double highP = sample(i);
        const double highF = residual(highP);
        const bool highPair = isPair();
        const bool highFirstLarger = residual.trial.V1 > residual.trial.V2;
        if (lowPair && highPair && lowFirstLarger != highFirstLarger) poleIntervals[poles++] = i;
        if (lowPair && highPair && (lowF > 0.0) != (highF > 0.0)) {
            const TwoPhaseIsochorePoint point = brentPoint(residual, lowP, highP, 1);
            if (isState(point)) return point;
        }
        lowP = highP;
        lowF = highF;
        lowPair = highPair;
        lowFirstLarger = highFirstLarger;
    }
    for (int k = 0; k < poles; ++k) {
        const TwoPhaseIsochorePoint point = besidePole(sample(poleIntervals[k] - 1), sample(poleIntervals[k]));
        if (isState(point)) return point;
    }
    return {};
}

}  // namespace

bool IsTwoPhaseState(const TwoPhaseIsochorePoint& r)
{
    using namespace TwoPhaseSlot;
    const TwoPhaseTrial phases{r[FirstX], r[SecondX], r[FirstFraction], r[FirstVolume], r[SecondVolume]};
    return r[Pressure] > 0.0 && isPhasePair(phases) && phases.fraction >= -kFractionResolution &&
           phases.fraction <= 1.0 + kFractionResolution;
}

bool IsLiquidHaliteState(const TwoPhaseIsochorePoint& r, double x)
{
    using namespace TwoPhaseSlot;
    if (!IsTwoPhaseState(r)) return false;
    const TwoPhaseTrial phases{r[FirstX], r[SecondX], r[FirstFraction], r[FirstVolume], r[SecondVolume]};
    return std::fabs(mixtureComposition(phases, phases.fraction) - x) <= kBulkCompositionResolution;
}

TwoPhaseIsochorePoint TwoPhaseIsochoreState(int sel, double x, double V, double T, double P_lo, double P_hi)
{
    const auto twoPhaseState = [](const TwoPhaseIsochorePoint& r) { return IsTwoPhaseState(r); };
    const auto liquidHaliteState = [x](const TwoPhaseIsochorePoint& r) { return IsLiquidHaliteState(r, x); };
    switch (sel) {
    case IsochoreAssemblage::LiquidVapour:
        return stateInRange(LiquidVapourResidual{x, V, T, {}}, P_lo, P_hi, twoPhaseState);
    case IsochoreAssemblage::LiquidHalite:
        return stateInRange(LiquidHaliteResidual{x, V, T, {}}, P_lo, P_hi, liquidHaliteState,
                            [x, V, T](double lo, double hi) { return liquidHaliteByMixtureVolume(x, V, T, lo, hi); });
    case IsochoreAssemblage::VapourHalite:
        return stateInRange(VapourHaliteResidual{x, V, T, {}}, P_lo, P_hi, twoPhaseState);
    default: return {};
    }
}

TwoPhaseIsochorePoint LiquidVapourStateBelowUpperEnd(double x, double V, double T, double P_lo, double P_hi)
{
    const LiquidVapourResidual residual{x, V, T, {}};
    // A state whose phases make up the bulk x: beside the roots, the residual jumps where the vapour
    // composition does.
    const auto twoPhaseState = [x](const TwoPhaseIsochorePoint& r) {
        using namespace TwoPhaseSlot;
        if (!IsTwoPhaseState(r)) return false;
        const TwoPhaseTrial phases{r[FirstX], r[SecondX], r[FirstFraction], r[FirstVolume], r[SecondVolume]};
        return std::fabs(mixtureComposition(phases, phases.fraction) - x) <= kBulkCompositionResolution;
    };
    for (double lo = P_lo;;) {
        const double top = IntervalSample(lo, P_hi, kSampleIntervals - 1, kSampleIntervals);
        if (!(top > lo && top < P_hi)) return {};
        lo = top;
        const TwoPhaseIsochorePoint point = stateInRange(residual, lo, P_hi, twoPhaseState);
        if (twoPhaseState(point)) return point;
    }
}

TwoPhaseIsochorePoint Sub_IsochoreLV_Brent(double x, double V, double T, double P_lo, double P_hi, int strict)
{
    return brentPoint(LiquidVapourResidual{x, V, T, {}}, P_lo, P_hi, strict);
}

TwoPhaseIsochorePoint NearlyPureLiquidVapourState(double x, double V, double T, double P_lo, double P_hi)
{
    NearlyPureLiquidVapourResidual residual{{x, V, T, {}}};
    const RootSearchResult search = Root_Brent(residual, P_lo, P_hi, kPressureRoundoff, 0.0, SignChange::Required);
    if (!search.found) return {};
    residual.onSurface(search.root);  // the phases at the root itself, not at the last trial
    const TwoPhaseIsochorePoint point = pointOf(search, residual.onSurface.trial);
    return IsTwoPhaseState(point) ? point : TwoPhaseIsochorePoint{};
}

TwoPhaseIsochorePoint Sub_IsochoreSL_Brent(double x, double V, double T, double P_lo, double P_hi, int strict)
{
    return brentPoint(LiquidHaliteResidual{x, V, T, {}}, P_lo, P_hi, strict);
}

TwoPhaseIsochorePoint Sub_IsochoreSL_Sectant(double x, double V, double T, double P_lo, double P_hi)
{
    LiquidHaliteResidual residual{x, V, T, {}};
    const RootSearchResult search = bracketedSecantSearch(residual, P_lo, P_hi);
    return pointOf(search, residual.trial);
}

TwoPhaseIsochorePoint Sub_IsochoreSV_Brent(double x, double V, double T, double P_lo, double P_hi, int strict)
{
    return brentPoint(VapourHaliteResidual{x, V, T, {}}, P_lo, P_hi, strict);
}
