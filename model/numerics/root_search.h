// One-dimensional root searches shared by every inversion of the model: Brent's bracketing method
// (R. P. Brent, Algorithms for Minimization without Derivatives, 1973, ch. 4) and a damped secant
// search that advances by half of each secant step.
//
// Residuals are function objects of one double; they may keep their own "last evaluation" state,
// since both searches evaluate them in a fixed order: Brent at x1, then x2, then once per pass that
// does not stop. Searches never allocate.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

// Whether a bracketing search demands a change of sign between its bracket ends.
enum class SignChange { Required, NotTested };

// Sign-change policy of the owners with a trailing `strict` argument: required only for strict == 1.
constexpr SignChange signChangeFor(int strict) { return strict == 1 ? SignChange::Required : SignChange::NotTested; }

// Outcome of a search. On failure `found` is false and the owner reports its failure value.
struct RootSearchResult {
    bool found = false;
    double root = 0.0;
    int passes = 0;
    // Brent's method begun with a change of sign: the other end of the final bracket, the latest
    // point at which the residual had the opposite sign to that at the root (the root itself where
    // the residual there is 0).
    double bracketEnd = 0.0;

    // The two-slot result of most owners: [root, pass count], or zeros when nothing was found.
    std::array<double, 2> rootAndPasses() const
    {
        if (!found) return {0.0, 0.0};
        return {root, static_cast<double>(passes)};
    }
};

inline constexpr int kBrentPassLimit = 200;

// Tolerance pairs of Brent's method (Root_Brent): the relative eps and absolute tol of each preset
// are 3e-n and 1e-(n+1), so that a search stops once half its bracket is within 6e-n |root| + 5e-(n+2).
struct BrentTolerance {
    double eps, tol;
};
inline constexpr BrentTolerance kBrentCoarse{3e-7, 1e-8};
inline constexpr BrentTolerance kBrentMedium{3e-9, 1e-10};
inline constexpr BrentTolerance kBrentFine{3e-11, 1e-12};
inline constexpr BrentTolerance kBrentFinest{3e-15, 1e-16};

// An interval [lo, hi] of the variable of a search; both ends 0 where there is none.
struct Interval {
    double lo = 0.0, hi = 0.0;
};

// Point i of the interval [lo, hi] cut into n pieces, for sampling a residual before a search:
// evenly in the logarithm where lo > 0 (pressures over decades), evenly where the interval reaches
// 0; the ends exactly.
inline double IntervalSample(double lo, double hi, int i, int n)
{
    if (i == 0) return lo;
    if (i == n) return hi;
    const double s = static_cast<double>(i) / n;
    return lo > 0.0 ? lo * std::pow(hi / lo, s) : lo + (hi - lo) * s;
}

// Brent's method with relative and absolute tolerances eps and tol, combined in each pass into
// tol1 = 2 eps |b| + tol / 2. Without a required sign change the search still runs and may stop at
// an extremum or a jump of the residual; owners that allow this say how they use the point.
template <class Residual>
RootSearchResult Root_Brent(Residual&& f, double x1, double x2, double eps, double tol, SignChange policy)
{
    double a = x1, b = x2, c = x2;
    double fa = f(x1);
    double fb = f(x2);
    if (policy == SignChange::Required && ((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0))) return {};
    double fc = fb;
    double d = 0.0, e = 0.0;
    for (int k = 1; k <= kBrentPassLimit; ++k) {
        if ((fb > 0.0 && fc > 0.0) || (fb < 0.0 && fc < 0.0)) {
            c = a;
            fc = fa;
            d = b - a;
            e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2.0 * eps * std::fabs(b) + 0.5 * tol;
        const double xm = 0.5 * (c - b);
        if (std::fabs(xm) <= tol1 || fb == 0.0) return {true, b, k, fb == 0.0 ? b : c};
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2.0 * xm * s;
                q = 1.0 - s;
            } else {
                const double qq = fa / fc;
                const double r = fb / fc;
                p = s * (2.0 * xm * qq * (qq - r) - (b - a) * (r - 1.0));
                q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) q = -q;
            p = std::fabs(p);
            const double min1 = 3.0 * xm * q - std::fabs(tol1 * q);
            const double min2 = std::fabs(e * q);
            if (2.0 * p < std::min(min1, min2)) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = xm;
            }
        } else {
            d = xm;
            e = xm;
        }
        a = b;
        fa = fb;
        if (std::fabs(d) > tol1)
            b += d;
        else
            b += (xm >= 0.0 ? tol1 : -tol1);
        fb = f(b);
    }
    return {};
}

// Brent's method with a preset tolerance pair.
template <class Residual>
RootSearchResult Root_Brent(Residual&& f, double x1, double x2, BrentTolerance tolerance, SignChange policy)
{
    return Root_Brent(std::forward<Residual>(f), x1, x2, tolerance.eps, tolerance.tol, policy);
}

// The secant search advances from the current point x (residual r) by half of the secant step
// s = (x' - x) r / (r - r') through the previous point x'. Its members differ in how they start,
// how they guard a new point, and when they stop; a member supplies these as
//   double step(double halfSecant, const SecantState&)       the step actually taken
//   double guard(double candidate, double from)              the new point after its guards
//   SecantVerdict verdict(double step, double secant, double x, double r)   after evaluating x
struct SecantState {
    double x, r;          // current point and its residual
    double xPrev, rPrev;  // previous point and its residual
    double lastStep;      // step of the previous pass (the start value is the member's)
};

enum class SecantVerdict { Continue, Converged, GiveUp };

struct SecantResult {
    enum class Outcome { Converged, LimitReached, GaveUp } outcome = Outcome::LimitReached;
    double root = 0.0;
    int passes = 0;
};

template <class Residual, class Member>
SecantResult Root_Sectant(Residual&& f, SecantState state, int passLimit, Member&& member)
{
    for (int k = 1; k <= passLimit; ++k) {
        const double secant = (state.xPrev - state.x) * state.r / (state.r - state.rPrev);
        const double step = member.step(secant / 2.0, state);
        state.xPrev = state.x;
        state.rPrev = state.r;
        state.x = member.guard(state.x + step, state.xPrev);
        state.r = f(state.x);
        state.lastStep = step;
        switch (member.verdict(step, secant, state.x, state.r)) {
        case SecantVerdict::Converged: return {SecantResult::Outcome::Converged, state.x, k};
        case SecantVerdict::GiveUp: return {SecantResult::Outcome::GaveUp, 0.0, k};
        case SecantVerdict::Continue: break;
        }
    }
    return {SecantResult::Outcome::LimitReached, 0.0, passLimit};
}

// Start of the members that begin from two bracket ends: the end with the smaller absolute residual
// is the current point (the second end on a tie), the other the previous point.
template <class Residual>
SecantState secantStartFromEnds(Residual&& f, double first, double second)
{
    const double rFirst = f(first);
    const double rSecond = f(second);
    if (std::fabs(rFirst) < std::fabs(rSecond)) return {first, rFirst, second, rSecond, (first - second) / 2.0};
    return {second, rSecond, first, rFirst, (second - first) / 2.0};
}
