// The search of the bulk of a microthermometric inclusion along the liquid volume fraction of its
// observed phases: the bracket of the fraction for the mode's path, the trial bulks and their
// homogenizations, the bulk that the strategies of the search settle on, and what the search found:
// a bulk a strategy's acceptance took, or a miss that carries the bulk the first strategy settled
// on; with the verdict on a settled bulk. Shared by the closing to Th (closing_to_th.cpp), the bulk
// on its boundary in a quartz host (boundary_phase.cpp) and the microthermometry entry points.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <variant>

#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"

namespace isochore_detail {

// The dew-point searches of the first search of the liquid fraction: those between the limit points
// of the reference volume.
inline constexpr std::array<DewAttempt, 3> kReferenceVolumeDewAttempts{
    DewAttempt::ReferenceVolume, DewAttempt::NearCriticalWater, DewAttempt::ExactDewCurve};

// The two phases of the inclusion at the observation state.
struct Observation {
    double VL, xL;  // liquid molar volume (cm3/mol) and mole fraction NaCl
    double V2, x2;  // second phase: vapour, or halite (x2 = 1)

    // Bulk molar volume and composition of liquid volume fraction phi.
    double volume(double phi) const { return 1.0 / (phi / VL + (1.0 - phi) / V2); }
    double composition(double phi) const { return volume(phi) * (phi * xL / VL + (1.0 - phi) * x2 / V2); }

    // Liquid volume fraction whose bulk molar volume is Vbulk; none where the phases have equal
    // volumes or Vbulk is 0.
    bool fractionOfVolume(double Vbulk, double& phi) const
    {
        if (Vbulk == 0.0 || V2 == VL) return false;
        phi = (VL / Vbulk) * (V2 - Vbulk) / (V2 - VL);
        return std::isfinite(phi);
    }
    // Liquid volume fraction whose bulk composition is xTarget, the second phase being halite.
    bool fractionOfHaliteComposition(double xTarget, double& phi) const
    {
        const double denominator = V2 * (xTarget - xL) + (1.0 - xTarget) * VL;
        if (denominator == 0.0) return false;
        phi = (1.0 - xTarget) * VL / denominator;
        return std::isfinite(phi);
    }
};

// A bracket of the liquid fraction: its ends and the search's residuals there, given or evaluated.
struct Bracket {
    bool valid = true;
    double a = 0.0, b = 1.0;
    double fa = 0.0, fb = 0.0;
    bool evaluateA = false, evaluateB = false;  // otherwise fa, fb are given
};

// The bracket of the liquid fraction for the mode's path, its ends in increasing order; not valid
// where the observed phases make no bulk at one of its references.
Bracket bracketOf(int mode, const Observation& o, double Th, double Tm);

// Whether fractions from a to b, ends included, reach those that the observed phases make (0 to
// 1). Brent's search stays within its bracket: between fractions that do not reach them it can
// close on no solution, nor can either end be one.
inline bool reachesObservedFractions(double a, double b)
{
    return !((a < 0.0 && b < 0.0) || (a > 1.0 && b > 1.0));
}

// A trial of the search: its liquid fraction, bulk, and what the homogenization search of that bulk
// found.
struct Trial {
    double phi = 0.0, x = 0.0, V = 0.0;
    HomogenizationSearch homogenization = HomogenizationMiss{};

    // The homogenization point of the bulk; none where its search found no point of it.
    std::optional<HomogenizationPoint> found() const { return FoundHomogenization(homogenization); }
    // Where the homogenization search of the bulk closed: its point of the bulk, or, where it found
    // none, the point it ended on, which is no homogenization; none where it closed on no temperature.
    // The searches of the liquid fraction steer by its temperature, the homogenization along the path
    // changing smoothly across bulks whose search ends on the edge of its bracket.
    std::optional<HomogenizationPoint> reached() const
    {
        if (const auto* miss = std::get_if<HomogenizationMiss>(&homogenization)) return miss->endedAt;
        return found();
    }
    // The temperature of `reached`, for a trial known to have reached a point.
    double reachedTh() const { return (*reached())[HomogenizationSlot::Temperature]; }
};

// How the trials of one strategy homogenize: along the mode's path in the host of reference volume
// Vq_ref, on the dew-point curve by the searches dewAttempts (DewHomogenizationSearch), by halite
// dissolution at the first dissolution on heating where firstDissolution is set.
struct TrialHomogenization {
    int mode;
    double Vq_ref;
    std::span<const DewAttempt> dewAttempts;
    bool firstDissolution;
    int digits;  // significant digits of the shown Th and Ph

    // The homogenization of the bulk (x, V): a point of it (homogenization::fillsInclusion), or a miss.
    HomogenizationSearch of(double x, double V) const;

    // Whether these are the homogenizations that a heating stage shows (ThTm_Homogenization): without
    // a host the dew-point search of the volume at the critical point does not apply and no halite
    // comes back, and the bubble point has one search.
    bool asObserved() const;

    Trial trial(const Observation& o, double phi) const;
};

// The homogenizations that a heating stage shows (ThTm_Homogenization).
TrialHomogenization observedHomogenization(int mode, double Vq_ref, int digits);

// A bulk that a strategy settled on: the solution it gives (its pressure that of the homogenization
// point the strategy's search found, 0 where it found none), the homogenization point of its bulk as
// the strategy's trials homogenized it (none where their search found none), where that search closed
// (its point of the bulk, or, where it found none, the point it ended on, which is no homogenization;
// none where it closed on no temperature), whether the point is the homogenization a heating stage
// shows (ThTm_Homogenization), and whether the strategy found the bulk homogenizing at Th in a state
// of it.
struct Settled {
    ThTmSolution solution{};
    std::optional<HomogenizationPoint> point;
    std::optional<HomogenizationPoint> closedAt;
    bool asObserved = false;
    bool isSolution = false;
    // The liquid fraction that Brent's search of the fraction closed on, where its bulk is that of the
    // trial beside it within the search's tolerance: the closing to Th steps from there. None where
    // the bulk's own fraction is where the search closed.
    std::optional<double> searchClosedOn;
};

// One way of finding the bulk: a search of the liquid fraction with the homogenizations it takes.
using Strategy = std::function<std::optional<Settled>()>;

// What the strategies, tried in order, found. AcceptedBulk: the bulk of the first that the search's
// acceptance takes. BulkMiss: none was taken; the bulk the first strategy settled on, which is no
// solution by that acceptance, none where it settled on none. The strict search gives that bulk back
// as the one where its bracketed search closed, and ThTm_Search holds it to its own verdict.
struct AcceptedBulk {
    Settled bulk;
};
struct BulkMiss {
    std::optional<Settled> firstSettled;
};
using BulkSearch = std::variant<AcceptedBulk, BulkMiss>;

template <class Accepts>
BulkSearch firstAccepted(std::span<const Strategy> strategies, const Accepts& accepts)
{
    BulkMiss miss;
    for (std::size_t i = 0; i < strategies.size(); ++i) {
        std::optional<Settled> s = strategies[i]();
        if (s && accepts(*s)) return AcceptedBulk{*s};
        if (i == 0) miss.firstSettled = s;
    }
    return miss;
}

// The bulk for a caller that judges it itself: the accepted bulk, or the one the first strategy of
// a miss settled on; none where there is neither. Judging it in place keeps the homogenization it
// makes (Settled::point) for the next caller.
inline Settled* bulkToJudge(BulkSearch& search)
{
    if (auto* accepted = std::get_if<AcceptedBulk>(&search)) return &accepted->bulk;
    std::optional<Settled>& first = std::get<BulkMiss>(search).firstSettled;
    return first ? &*first : nullptr;
}

// The bulk of a trial: its liquid fraction, composition, molar volume and homogenization, all of the
// one evaluation of the trial.
Settled settledOn(const TrialHomogenization& h, const Trial& t, bool solution);

// The homogenization of the settled bulk that a heating stage shows, made where the strategy's own
// was another; none where its search finds no point of the bulk.
const std::optional<HomogenizationPoint>& observedPoint(int mode, double Vq_ref, int digits, Settled& s);

// Whether a homogenization at T (K) is the one at Th: within kThTmHomogenizationTolerance of it on
// either side. Held to a first homogenization on heating, Th is the first from the observation that
// lasts at least kLastingStretch; a shorter stretch of one fluid is a touch and counts neither as a
// homogenization nor against one (firstOneFluidDown), and a bulk whose second phase comes back after
// a homogenization at Th that lasts is the inclusion of that Th.
inline bool homogenizesAt(double Th, double T) { return std::fabs(T - Th) <= kThTmHomogenizationTolerance; }
// Whether the point p lies within kThTmHomogenizationTolerance of Th; false where there is none.
bool homogenizesAt(double Th, const HomogenizationPoint& p);
bool homogenizesAt(double Th, const std::optional<HomogenizationPoint>& p);

// Whether h is the homogenization of the bulk (x, V) to a heating stage's resolution: on its boundary,
// or, for dilute brine near the critical point of water off its boundary, where the state search finds
// the inclusion turning one fluid at Th (sought only there, as it takes tens of milliseconds).
bool isHomogenizationOfBulk(int mode, double x, double V, double Vq_ref, const HomogenizationPoint& h, int digits);

// Whether the settled bulk, homogenized as a heating stage shows it, homogenizes at Th in a state of
// it; without a molar volume the bulk is no state of an inclusion.
bool homogenizesInStateAt(int mode, double Th, double Vq_ref, int digits, Settled& s);

// The search of the liquid fraction alone, with the homogenizations h: its solution, or a miss with
// what it settled on.
BulkSearch searchWith(const TrialHomogenization& h, const Observation& o, const Bracket& br, double Th, int strict);

// The search of Th_Tm_calculationSLV for the bulk of the observed phases o: the accepted bulk, or a
// miss with the one its first search settled on, which is no solution; a miss without a bulk where
// the observed phases give no bracket or the first search settled on none.
BulkSearch searchBulk(int mode, double Th, double Tm, const Observation& o, double Vq_ref, int strict, int digits);

}  // namespace isochore_detail
