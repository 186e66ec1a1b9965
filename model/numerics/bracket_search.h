// The edge of a check along a line: where a test that holds on one side of it and not on the other
// changes. A walk of values that each caller's own step rule gives brackets the edge, and halving
// closes the bracket in on it.
//
// A check is a function object of one double that answers bool, or std::optional<bool> where it may
// not be able to judge a value: such an answer ends the search, which then finds none. Step rules are
// function objects of no argument that give the next value to try as std::optional<double>, none
// once the walk ends; they may keep state, and are called once per value tried, in order.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace numerics {

// The first value of a walk at which a check holds (`at`), and the value before it (`before`: the
// value tried just before, or the start of the walk where the first value holds).
struct Crossing {
    double before = 0.0, at = 0.0;
};

// How a bracket is closed in on by halving: until its ends lie within `resolution`, at most
// `mostHalvings` times, and never past neighbouring doubles.
struct Halving {
    double resolution = 0.0;
    int mostHalvings = std::numeric_limits<int>::max();
};

// The values that `step` gives, the check `holds` judged at each in turn until it holds: there the
// crossing from the value before (`start` before the first). None where the walk ends without the
// check holding, or where the check cannot judge a value.
template <class Holds, class Step>
std::optional<Crossing> firstCrossing(Holds&& holds, Step&& step, double start)
{
    double before = start;
    for (std::optional<double> at = step(); at; before = *at, at = step()) {
        const std::optional<bool> answer = holds(*at);
        if (!answer) return std::nullopt;
        if (*answer) return Crossing{before, *at};
    }
    return std::nullopt;
}

// The bracket of an edge that halving leaves: its end where the check holds (`inside`) and its end
// where it does not (`outside`), and the midpoint at which the check ended the halving by answering
// none (`endedAt`: one it cannot judge, or one that settles the caller's search), the ends then
// those before it.
struct Bracket {
    double inside = 0.0, outside = 0.0;
    std::optional<double> endedAt;
};

// The midpoint of a and b, halved before it is summed: no overflow for ends near the largest double,
// and for normal doubles the same value as 0.5 * (a + b).
inline double midpointOf(double a, double b) { return 0.5 * a + 0.5 * b; }

// The bracket of the edge of a check `holds` between a value `inside` where it holds and one
// `outside` where it does not, closed in on by halving as `halving` says (midpointOf). None, the
// check not asked, where an end or the resolution is not finite (NaN or infinite): such a bracket
// is refused, which is no point of the edge and no end of one.
template <class Holds>
std::optional<Bracket> closeBracket(Holds&& holds, double inside, double outside, const Halving& halving = {})
{
    if (!std::isfinite(inside) || !std::isfinite(outside) || !std::isfinite(halving.resolution))
        return std::nullopt;
    for (int k = 0; k < halving.mostHalvings && std::fabs(outside - inside) > halving.resolution; ++k) {
        const double mid = midpointOf(inside, outside);
        // Neighbouring doubles (or subnormal ends whose halves round away) have no value between them.
        if (!(std::fmin(inside, outside) < mid && mid < std::fmax(inside, outside))) break;
        const std::optional<bool> answer = holds(mid);
        if (!answer) return Bracket{inside, outside, mid};
        (*answer ? inside : outside) = mid;
    }
    return Bracket{inside, outside, std::nullopt};
}

// The edge of a check `holds` between a value `inside` where it holds and one `outside` where it does
// not, closed in on as closeBracket does: the last value found inside. None where the check cannot
// judge a midpoint, or where closeBracket refuses the bracket.
template <class Holds>
std::optional<double> closeOnEdge(Holds&& holds, double inside, double outside, const Halving& halving = {})
{
    const std::optional<Bracket> closed = closeBracket(holds, inside, outside, halving);
    if (!closed || closed->endedAt) return std::nullopt;
    return closed->inside;
}

// The edge of a check `holds` that fails at `start` (or is not asked there), bracketed by the walk
// that `step` gives (firstCrossing) and closed in on as `halving` says (closeOnEdge): the last value
// found inside. None where the walk ends before the check holds, or where it cannot judge a value.
template <class Holds, class Step>
std::optional<double> bracketAndBisect(Holds&& holds, Step&& step, double start, const Halving& halving = {})
{
    const std::optional<Crossing> crossing = firstCrossing(holds, step, start);
    if (!crossing) return std::nullopt;
    return closeOnEdge(holds, crossing->at, crossing->before, halving);
}

}  // namespace numerics
