// The edge of a check bracketed by a walk of the caller's steps and closed in on by halving: the
// values it tries, in order, and where it stops.
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "model/numerics/bracket_search.h"

namespace {

// A check that holds from `edge` up and logs every value it is asked about.
struct LoggedCheck {
    double edge;
    std::vector<double>* log;
    bool operator()(double v) const
    {
        log->push_back(v);
        return v >= edge;
    }
};

// Steps of `step` from `from`, up to `count` of them.
auto additiveSteps(double from, double step, int count)
{
    return [at = from, step, count, taken = 0]() mutable -> std::optional<double> {
        if (taken++ == count) return std::nullopt;
        at += step;
        return at;
    };
}

}  // namespace

// The walk and the halving try exactly the values of the loop a search would write by hand (steps
// until the check holds, then halving at 0.5 * (below + above) to a resolution), in the same order,
// and find the same edge to the bit, for edges all over the walk.
TEST(BracketSearch, TriesTheValuesOfTheStepAndHalveLoopInTheirOrder)
{
    constexpr double kFrom = 1473.15, kStep = 20.0, kResolution = 0.05;
    constexpr int kSteps = 40;
    for (double edge = 1473.2; edge < kFrom + kSteps * kStep; edge += 7.123456789) {
        SCOPED_TRACE(edge);
        std::vector<double> byHand, generic;
        const LoggedCheck handCheck{edge, &byHand};
        double found = NAN;
        double below = kFrom;
        double at = kFrom;
        for (int k = 0; k < kSteps; ++k) {
            at += kStep;
            if (!handCheck(at)) {
                below = at;
                continue;
            }
            double above = at;
            while (above - below > kResolution) {
                const double mid = 0.5 * (below + above);
                (handCheck(mid) ? above : below) = mid;
            }
            found = above;
            break;
        }
        const std::optional<double> edgeFound = numerics::bracketAndBisect(
            LoggedCheck{edge, &generic}, additiveSteps(kFrom, kStep, kSteps), kFrom, {.resolution = kResolution});
        ASSERT_TRUE(edgeFound.has_value());
        EXPECT_EQ(*edgeFound, found);
        EXPECT_EQ(generic, byHand);
    }
}

// A crossing names the value tried before it, or the start where the first value holds; a walk
// that ends before the check holds finds none. A step rule that keeps its state walks on where the
// next search takes it up.
TEST(BracketSearch, NamesTheValueBeforeTheCrossingAndResumesTheWalk)
{
    const auto above = [](double edge) { return [edge](double v) { return v >= edge; }; };
    auto steps = additiveSteps(0.0, 1.0, 10);
    const std::optional<numerics::Crossing> first = numerics::firstCrossing(above(0.5), steps, 0.0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->before, 0.0);
    EXPECT_EQ(first->at, 1.0);
    const std::optional<numerics::Crossing> next = numerics::firstCrossing(above(4.5), steps, first->at);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->before, 4.0);
    EXPECT_EQ(next->at, 5.0);
    EXPECT_FALSE(numerics::firstCrossing(above(10.5), steps, next->at));
    EXPECT_FALSE(numerics::bracketAndBisect(above(10.5), additiveSteps(0.0, 1.0, 10), 0.0));
}

// Halving stops at the resolution, at the count of halvings, or at neighbouring doubles, whichever
// comes first: without a resolution the edge found holds and the next double beyond it does not.
TEST(BracketSearch, HalvesToTheResolutionTheCountOrNeighbouringDoubles)
{
    constexpr double kEdge = 0.3;
    std::vector<double> log;
    const LoggedCheck check{kEdge, &log};
    const double toDoubles = *numerics::closeOnEdge(check, 1.0, 0.0);
    EXPECT_EQ(toDoubles, kEdge);
    EXPECT_FALSE(check(std::nextafter(toDoubles, 0.0)));

    log.clear();
    const double counted = *numerics::closeOnEdge(check, 1.0, 0.0, {.mostHalvings = 3});
    EXPECT_EQ(log, (std::vector<double>{0.5, 0.25, 0.375}));
    EXPECT_EQ(counted, 0.375);
    // Both ends of the bracket left, for a caller that closes it in on by other means.
    const std::optional<numerics::Bracket> bracket = numerics::closeBracket(check, 1.0, 0.0, {.mostHalvings = 3});
    ASSERT_TRUE(bracket);
    EXPECT_EQ(bracket->inside, 0.375);
    EXPECT_EQ(bracket->outside, 0.25);
    EXPECT_FALSE(bracket->endedAt);

    log.clear();
    const double resolved = *numerics::closeOnEdge(check, 1.0, 0.0, {.resolution = 0.1});
    EXPECT_EQ(log.size(), 4u);  // 1, 0.5, 0.25, 0.125, 0.0625 wide
    EXPECT_LE(resolved - kEdge, 0.1);
    EXPECT_GE(resolved, kEdge);

    log.clear();
    EXPECT_EQ(*numerics::closeOnEdge(check, 0.5, 0.5), 0.5);
    EXPECT_TRUE(log.empty());
}

// A check that cannot judge a value ends the search with none, in the walk and in the halving,
// and is asked nothing after it.
TEST(BracketSearch, EndsWithNoneWhereTheCheckCannotJudge)
{
    std::vector<double> asked;
    // Holds from 0.3 up; cannot judge from `from` to `to`.
    const auto unjudged = [&asked](double from, double to) {
        return [&asked, from, to](double v) -> std::optional<bool> {
            asked.push_back(v);
            if (v >= from && v < to) return std::nullopt;
            return v >= 0.3;
        };
    };
    EXPECT_FALSE(numerics::firstCrossing(unjudged(0.1, 1.0), additiveSteps(0.0, 0.1, 10), 0.0));
    EXPECT_EQ(asked.size(), 1u);
    asked.clear();
    EXPECT_FALSE(numerics::bracketAndBisect(unjudged(0.35, 0.4), additiveSteps(0.0, 0.25, 10), 0.0));
    EXPECT_EQ(asked, (std::vector<double>{0.25, 0.5, 0.375}));
    // The halving gives back the midpoint it could not judge and the bracket before it.
    const std::optional<numerics::Bracket> bracket = numerics::closeBracket(unjudged(0.35, 0.4), 0.5, 0.25);
    ASSERT_TRUE(bracket);
    EXPECT_EQ(bracket->endedAt, 0.375);
    EXPECT_EQ(bracket->inside, 0.5);
    EXPECT_EQ(bracket->outside, 0.25);
    // Judged everywhere it is asked, a check that may answer none finds what a plain check finds.
    const std::optional<double> judged =
        numerics::bracketAndBisect(unjudged(2.0, 2.0), additiveSteps(0.0, 0.25, 10), 0.0, {.resolution = 1e-6});
    ASSERT_TRUE(judged);
    EXPECT_EQ(*judged, *numerics::closeOnEdge([](double v) { return v >= 0.3; }, 0.5, 0.25, {.resolution = 1e-6}));
}

// A bracket with an end or a resolution that is not finite is refused before the check is asked:
// no bracket, so no point where the halving ended for a caller to take as the edge. Ends near the
// largest double are halved without overflow: every midpoint asked is finite, and the edge found is
// the one between them.
TEST(BracketSearch, RefusesEndsAndResolutionsThatAreNotFinite)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN(), kInf = INFINITY;
    const struct {
        const char* name;
        double inside, outside, resolution;
    } refused[] = {
        {"NaN outside", 1.0, kNaN, 0.0},      {"NaN inside", kNaN, 0.0, 0.0},
        {"inf outside", 1.0, -kInf, 0.0},     {"inf inside", kInf, 0.0, 0.0},
        {"NaN resolution", 1.0, 0.0, kNaN},   {"inf resolution", 1.0, 0.0, kInf},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        std::vector<double> log;
        const LoggedCheck check{0.3, &log};
        EXPECT_FALSE(numerics::closeBracket(check, c.inside, c.outside, {c.resolution}));
        EXPECT_FALSE(numerics::closeOnEdge(check, c.inside, c.outside, {c.resolution}));
        EXPECT_TRUE(log.empty());
    }

    constexpr double kEdge = 1.65e308;
    std::vector<double> log;
    const std::optional<double> edge = numerics::closeOnEdge(LoggedCheck{kEdge, &log}, 1.7e308, 1.6e308);
    ASSERT_TRUE(edge);
    EXPECT_EQ(*edge, kEdge);
    for (const double asked : log) EXPECT_TRUE(std::isfinite(asked)) << asked;
}
