// Whether a change of sign of a function across a bracket is a continuous change or a jump (the
// edge of a region where the function has no value, a switch between roots or equations): each
// halving of the bracket shrinks the change of the function across it, to 1/2 for a value linear in
// its argument, to 2^(-1/3) = 0.79 for one that varies with the cube root of the distance to a
// critical point, hardly at all across a jump.
#pragma once

#include <cmath>
#include <optional>

#include "model/numerics/bracket_search.h"

namespace numerics {

// How many halvings judge a change, and how much each of them must shrink it.
struct ContinuityTest {
    int halvings = 3;
    double shrink = 0.9;
};

// Whether f, whose values fa at a and fb at b change sign between them, changes continuously there:
// each of `test.halvings` halvings of the bracket (numerics::midpointOf), on the side of f > 0 at its
// midpoint, shrinks the change |fb - fa| across it to at most `test.shrink` of what it was, until the
// change is at most `enough`. f gives std::optional<double>: none where it has no value, which is no
// continuous change; a midpoint where f is 0 meets 0 there. An end value of 0 counts as a change of
// sign; end values of one sign are none, nor is an end or end value that is not finite.
template <class F>
bool changesContinuously(F&& f, double a, double fa, double b, double fb, const ContinuityTest& test = {},
                         double enough = 0.0)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(fa) || !std::isfinite(fb)) return false;
    if ((fa > 0.0 && fb > 0.0) || (fa < 0.0 && fb < 0.0)) return false;
    double change = std::fabs(fb - fa);
    for (int k = 0; k < test.halvings && change > enough; ++k) {
        const double mid = midpointOf(a, b);
        const std::optional<double> fm = f(mid);
        if (!fm) return false;
        if (*fm == 0.0) return true;
        const bool onA = (*fm > 0.0) == (fa > 0.0);
        (onA ? a : b) = mid;
        (onA ? fa : fb) = *fm;
        const double halved = std::fabs(fb - fa);
        if (!(halved <= test.shrink * change)) return false;
        change = halved;
    }
    return true;
}

}  // namespace numerics
