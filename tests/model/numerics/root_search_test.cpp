// Brent's bracketing search and the damped secant search shared by every inversion of the model.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/numerics/root_search.h"
#include "model/water/water.h"

namespace {

// A residual that records where it was evaluated.
struct Recording {
    double (*f)(double);
    std::vector<double>* points;
    double operator()(double x) const
    {
        points->push_back(x);
        return f(x);
    }
};

TEST(BrentSearch, FailsWithoutAPassWhenTheRequiredSignChangeIsMissing)
{
    std::vector<double> points;
    const auto result = Root_Brent(Recording{[](double x) { return x * x + 1.0; }, &points}, -1.0, 2.0, 3e-11, 1e-12,
                                   SignChange::Required);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.passes, 0);
    EXPECT_EQ(points, (std::vector<double>{-1.0, 2.0}));  // lower end first, then upper end, nothing more
}

TEST(BrentSearch, StopsInItsFirstPassOnAZeroResidualAtABracketEnd)
{
    struct Case {
        const char* name;
        double (*f)(double);
        double root;
    };
    const Case cases[] = {
        {"zero at the upper end", [](double x) { return x - 2.0; }, 2.0},
        {"zero at the lower end only", [](double x) { return x + 1.0; }, -1.0},
        {"zero at both ends", [](double x) { return (x + 1.0) * (x - 2.0); }, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Root_Brent(c.f, -1.0, 2.0, 3e-11, 1e-12, SignChange::Required);
        EXPECT_TRUE(result.found);
        EXPECT_EQ(result.root, c.root);
        EXPECT_EQ(result.passes, 1);
    }
}

TEST(BrentSearch, ReturnsAPointOfZeroResidualReachedByAStepInTheNextPass)
{
    // Traced by hand: on x - 1 over [0, 3] the first pass swaps to b = 0, c = 3 and takes the secant
    // step p/q = 1.5/1.5 = 1, landing exactly on the root; the second pass stops there.
    std::vector<double> points;
    const auto result = Root_Brent(Recording{[](double x) { return x - 1.0; }, &points}, 0.0, 3.0, 3e-11, 1e-12,
                                   SignChange::Required);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.root, 1.0);
    EXPECT_EQ(result.passes, 2);
    EXPECT_EQ(points, (std::vector<double>{0.0, 3.0, 1.0}));
}

TEST(BrentSearch, ConvergesWithinItsToleranceOnASmoothRoot)
{
    const auto result = Root_Brent([](double x) { return std::cos(x) - x; }, 0.0, 1.0, 3e-11, 1e-12, SignChange::Required);
    ASSERT_TRUE(result.found);
    // Root of cos x = x (the Dottie number); the search stops within 2 tol1 = 4 EPS |b| + TOL.
    EXPECT_NEAR(result.root, 0.73908513321516064, 4 * 3e-11 + 1e-12);
}

TEST(BrentSearch, ConvergesToAJumpAcrossZeroInAKnownNumberOfPasses)
{
    // The vapour pressure of Wagner and Pruss jumps from 22.064 MPa to its continuation (about 23.9 MPa)
    // at 647.096 K. Searched for 23 MPa over [273.16, 647.126] K with EPS 3e-7 and TOL 1e-8 and the sign
    // change required, the residual changes sign only at the jump: the search closes in on it and stops
    // in pass 14 within 1e-5 K of it. The pass count follows every interpolation, bisection and
    // minimal-step decision of the method, so it pins down each of them.
    const auto result =
        Root_Brent([](double T) { return SaturationP(T) - 23.0; }, 273.16, 647.126, 3e-7, 1e-8, SignChange::Required);
    ASSERT_TRUE(result.found);
    EXPECT_NEAR(result.root, 647.096, 1e-5);
    EXPECT_EQ(result.passes, 14);
}

TEST(BrentSearch, GivesUpAfterTwoHundredPassesEvenWhenClose)
{
    // A jump across zero at the origin with both tolerances 0: the bracket keeps shrinking towards the
    // jump (through the subnormal range) and never meets the stop test within 200 passes.
    std::vector<double> points;
    const auto result = Root_Brent(Recording{[](double x) { return x > 0.0 ? 1.0 : -1.0; }, &points}, -1.0, 2.0, 0.0,
                                   0.0, SignChange::Required);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(points.size(), 2u + 200u);
    EXPECT_LT(std::fabs(points.back()), 1e-30);
}

TEST(BrentSearch, RunsWithoutASignChangeWhenNotTestedAndStopsAtAnExtremum)
{
    // x^2 + 1 has no root; without the sign test the steps halve until they fall within tol1.
    const auto result = Root_Brent([](double x) { return x * x + 1.0; }, -1.0, 2.0, 3e-7, 1e-8, SignChange::NotTested);
    EXPECT_TRUE(result.found);
    EXPECT_GE(result.passes, 2);
    EXPECT_EQ(signChangeFor(1), SignChange::Required);
    EXPECT_EQ(signChangeFor(0), SignChange::NotTested);
    EXPECT_EQ(signChangeFor(2), SignChange::NotTested);
}

// A member in the manner of the bracket-clamped searches: no flat-secant rule, new points clamped into
// [lo, hi], stop on the half step.
struct ClampedMember {
    double lo, hi;
    double step(double halfSecant, const SecantState&) const { return halfSecant; }
    double guard(double x, double) const
    {
        if (x > hi) x = hi - 0.001;
        if (x < lo) x = lo + 0.001;
        return x;
    }
    SecantVerdict verdict(double step, double, double, double) const
    {
        return std::fabs(step) < 1e-10 ? SecantVerdict::Converged : SecantVerdict::Continue;
    }
};

TEST(SecantSearch, AdvancesByHalfSecantStepsToTheRoot)
{
    auto f = [](double x) { return x * x - 2.0; };
    const SecantState start = secantStartFromEnds(f, 0.0, 3.0);
    EXPECT_EQ(start.x, 0.0);  // |f(0)| = 2 < |f(3)| = 7: the lower end is the current point
    EXPECT_EQ(start.xPrev, 3.0);
    const SecantResult result = Root_Sectant(f, start, 200, ClampedMember{0.0, 3.0});
    ASSERT_EQ(result.outcome, SecantResult::Outcome::Converged);
    // Half steps shrink the error by about half per pass; the stop at |s/2| < 1e-10 leaves about 1e-10.
    EXPECT_NEAR(result.root, std::sqrt(2.0), 1e-9);
    EXPECT_GT(result.passes, 20);
}

TEST(SecantSearch, StartsFromTheUpperEndOnATie)
{
    const SecantState start = secantStartFromEnds([](double x) { return x * x - 1.0; }, -2.0, 2.0);
    EXPECT_EQ(start.x, 2.0);
    EXPECT_EQ(start.xPrev, -2.0);
    EXPECT_EQ(start.lastStep, 2.0);
}

TEST(SecantSearch, ReportsTheLimitWhenItDoesNotConverge)
{
    const SecantResult result =
        Root_Sectant([](double x) { return x * x + 1.0; }, SecantState{1.0, 2.0, 2.0, 5.0, 0.5}, 50, ClampedMember{-10.0, 10.0});
    EXPECT_EQ(result.outcome, SecantResult::Outcome::LimitReached);
    EXPECT_EQ(result.root, 0.0);
    EXPECT_EQ(result.passes, 50);
}

}  // namespace
