// Secant search with half steps kept inside a bracket, for the solvers that fall back on it where
// Brent's method ends on a point outside the physical range (the isochore solvers' liquid + halite
// pressures and SLV intersection temperatures).
#pragma once

#include <cmath>

#include "model/numerics/root_search.h"

namespace numerics {

// Member of the shared secant kernel: the step is half the secant step; a new point beyond the
// upper end is put 0.001 below it, then one below the lower end 0.001 above that; the search has
// converged when the half step, taken before that bounding, is below 1e-10.
struct BracketedHalfSecant {
    double lo, hi;
    double step(double halfSecant, const SecantState&) const { return halfSecant; }
    double guard(double candidate, double) const
    {
        double x = candidate;
        if (x > hi) x = hi - 0.001;
        if (x < lo) x = lo + 0.001;
        return x;
    }
    SecantVerdict verdict(double step, double, double, double) const
    {
        return std::fabs(step) < 1e-10 ? SecantVerdict::Converged : SecantVerdict::Continue;
    }
};

inline constexpr int kSecantStepLimit = 200;

// Starts from the end of [lo, hi] with the smaller residual (hi on a tie), evaluating lo first.
// Returns found = false after 200 steps without convergence.
template <class Residual>
RootSearchResult bracketedSecantSearch(Residual&& f, double lo, double hi)
{
    const SecantState start = secantStartFromEnds(f, lo, hi);
    const SecantResult r = Root_Sectant(f, start, kSecantStepLimit, BracketedHalfSecant{lo, hi});
    if (r.outcome != SecantResult::Outcome::Converged) return {};
    return {true, r.root, r.passes};
}

}  // namespace numerics
