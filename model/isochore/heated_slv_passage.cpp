// Where the liquid + halite of an inclusion in a quartz host, heated from the SLV crossing at which its
// path enters that assemblage, meets the SLV curve again. Near the host's alpha-beta transition the
// corrected isochore may fold so that the branch falls back to the SLV pressure: vapour forms there
// beside the liquid and halite, and the inclusion follows the SLV curve, where its state depends on
// the temperature alone (its three phases in the fractions that make up the bulk at the SLV
// pressure), until one of the three fractions falls to zero. Where that is the vapour's, the liquid +
// halite fills the inclusion at the SLV pressure there and the inclusion is heated along the branch
// that rises from that point: most often the branch that met the curve, which went on under it as a
// root of no state and comes back to it there; where it is another phase's, the path leaves the
// assemblages a trace follows.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/shared_ring.h"

namespace {

// The curve is sampled every kCurveStep kelvin from the crossing, or from where the host begins to
// bend if that lies above it; a passage onto or off the curve between two samples is closed by
// halving to kCurveResolution. A stretch on the curve narrower than a step may go unseen: there the
// rows whose branch lies under the curve still take it.
constexpr double kCurveStep = 0.5;          // K
constexpr double kCurveResolution = 1e-10;  // K
// The branch meets the curve where it lies under the SLV pressure or within this share of it at the
// start of a stretch on the curve (the trace closes its pressures to some 1e-6 of them); a branch
// farther above passes the stretch by, which the heated inclusion does not reach. Where the vapour
// vanishes again, the branch that met the curve comes back to it where it lies this close.
constexpr double kMeetsCurve = 1e-3;

struct Inclusion {
    double x, V;
    QuartzReferenceVolume Vq;
};

// Which phases of the inclusion's SLV state at T need a negative fraction, its bulk lying outside the
// triangle of the three phases there: none (the state lies on the curve), the vapour alone, or
// another (also where the curve has no state at T).
enum class Missing { None, Vapour, Other };

Missing missingAt(const Inclusion& inc, double T)
{
    using namespace IsochoreSlot;
    const IsochorePoint slv = SLV_Isochore(T, inc.V, inc.x, inc.Vq);
    if (!(slv[Pressure] > 0.0) || slv[LiquidFraction] < 0.0 || slv[HaliteFraction] < 0.0) return Missing::Other;
    return slv[VapourFraction] < 0.0 ? Missing::Vapour : Missing::None;
}

bool onCurve(const Inclusion& inc, double T)
{
    return missingAt(inc, T) == Missing::None;
}

// The first temperature, to kCurveResolution, past a in (a, b] at which the inclusion lies on the
// curve (`toOn`) or off it, where it lies on the other side at a.
double passage(const Inclusion& inc, double a, double b, bool toOn)
{
    const auto closed =
        numerics::closeBracket([&](double T) { return onCurve(inc, T) != toOn; }, a, b, {kCurveResolution});
    return closed ? closed->outside : b;
}

// The passages of one inclusion's heated liquid + halite, found step by step from the start of the
// trace, and the leg on which each step ends.
struct Passages {
    double x = NAN, V = NAN, Vq = NAN, T0 = NAN, P0 = NAN;
    double sampled = 0.0;          // the last sample taken
    HeatedLiquidHaliteLeg leg;     // the leg at `sampled`
    bool passingBy = false;        // `sampled` lies on a stretch of the curve the branch passes by
    HeatedLiquidHaliteLeg branch;  // on the curve: the leg of the branch that met it
    // Each passage: the temperature from which the leg holds.
    std::vector<std::pair<double, HeatedLiquidHaliteLeg>> legs;

    bool isOf(const Inclusion& inc, double T0_, double P0_) const
    {
        return x == inc.x && V == inc.V && Vq == inc.Vq && T0 == T0_ && P0 == P0_;
    }

    // Takes the next sample, kCurveStep on, and the passage between it and the one before.
    void sampleOn(const Inclusion& inc)
    {
        const double from = sampled, to = from + kCurveStep;
        sampled = to;
        if (leg.ended) return;
        const bool on = onCurve(inc, to);
        if (!on) passingBy = false;
        if (leg.onSlvCurve == on || passingBy) return;
        const double at = passage(inc, from, to, on);
        HeatedLiquidHaliteLeg next;
        if (on) {
            // The branch meets the curve here, where it then lies at the SLV pressure, or passes this
            // stretch of it by at a higher pressure. A branch that begins on the curve lies at the SLV
            // pressure there whichever it does: the sample on the curve shows whether it rises above
            // the curve or falls under it.
            const double T = at - leg.T0 < kCurveStep ? to : at;
            const double Pb =
                HeatedBranchPressure(IsochoreAssemblage::LiquidHalite, T, inc.x, inc.V, inc.Vq, leg.T0, leg.P0).P;
            if (Pb > (1.0 + kMeetsCurve) * SLV_Pressure(T)) {
                passingBy = true;
                return;
            }
            branch = leg;
            next.onSlvCurve = true;
        } else if (missingAt(inc, at) == Missing::Vapour) {
            // The branch that rises from the SLV pressure here: most often the one that met the curve,
            // come back above it; else traced anew from here.
            const double Ps = SLV_Pressure(at);
            const double Pb = HeatedBranchPressure(IsochoreAssemblage::LiquidHalite, at, inc.x, inc.V, inc.Vq,
                                                   branch.T0, branch.P0)
                                  .P;
            next = std::fabs(Pb - Ps) <= kMeetsCurve * Ps ? branch : HeatedLiquidHaliteLeg{false, false, at, Ps};
        } else {
            next.ended = true;
        }
        leg = next;
        legs.emplace_back(at, next);
    }
};

// The passages of the last few inclusions, shared by the threads that compute the rows of a table.
numerics::SharedRing<Passages>& sharedPassages()
{
    static numerics::SharedRing<Passages> shared;
    return shared;
}

}  // namespace

HeatedLiquidHaliteLeg HeatedLiquidHaliteLegAt(double T, double x, double V, QuartzReferenceVolume Vq, double T0,
                                              double P0)
{
    const HeatedLiquidHaliteLeg first{false, false, T0, P0};
    const HeatedBranchBand band = HeatedBranchTemperatures();
    if (!(Vq > 0.0 && T0 > 0.0 && P0 > 0.0 && T > T0 && T < kNaClTriplePoint && T > band.from && T < band.to))
        return first;
    const Inclusion inc{x, V, Vq};
    numerics::SharedRing<Passages>& shared = sharedPassages();
    const std::lock_guard<std::mutex> hold(shared.lock);
    // Below the band the rows are those of the searches, whatever stretches of the curve lie there.
    Passages* const found =
        &shared.find([&](const Passages& p) { return p.isOf(inc, T0, P0); },
                     [&] { return Passages{x, V, Vq, T0, P0, std::max(T0, band.from), first, false, first, {}}; });
    while (found->sampled < T && !found->leg.ended) found->sampleOn(inc);
    // The leg of the last passage at or below T.
    HeatedLiquidHaliteLeg leg = first;
    for (const auto& [from, after] : found->legs) {
        if (from > T) break;
        leg = after;
    }
    return leg;
}
