// A limit of a window's range texts as the window prints it: to the significant
// digits of its number text (shown_digits.h), rounded toward the side of the limit where the
// window's own check of a typed value holds, so that the printed number typed back is taken and the
// number a unit of its last digit beyond it is not. Plain C++ without Qt.
#pragma once

#include "model/water/water.h"
#include "procedures/edge_search.h"
#include "procedures/shown_digits.h"

#include <cmath>
#include <optional>

// A temperature limit: the limit T (K), 0 where there is none, and the number the window prints
// for it in degrees Celsius.
struct TemperatureLimit {
    double T = 0.0;
    double shownCelsius = 0.0;
};

// The printed numbers tried beyond the first one on the solving side of a limit, where the check is
// not yet taken there (the check itself is the result of a search, at the resolution of that search).
inline constexpr int kShownLimitTrials = 20;

// The number of the shown digits nearest a limit on `side` of it, the side judged on its typed-back
// value (`typedBack` of the printed number); `printed` is the limit in the unit in which it is
// printed.
template <class TypedBack>
double nearestShownOnSide(double limit, double printed, SolvingSide side, TypedBack typedBack)
{
    const double nearest = nearestShown(printed);
    const double typed = typedBack(nearest);
    return side == SolvingSide::Above ? (typed < limit ? nextShown(nearest, side) : nearest)
                                      : (typed > limit ? nextShown(nearest, side) : nearest);
}

// A limit whose check `holds` is taken on `side` of it, printed as the first number of the shown
// digits from the limit on that side (nearestShownOnSide) whose typed-back value the check takes.
// Where the check, changing more than once near the limit, takes the next numbers beyond too, the
// printed limit is the last of them. None where the check takes none of kShownLimitTrials.
template <class Holds, class TypedBack>
std::optional<double> shownLimit(double limit, double printed, SolvingSide side, Holds holds, TypedBack typedBack)
{
    const SolvingSide outward = side == SolvingSide::Above ? SolvingSide::Below : SolvingSide::Above;
    double shown = nearestShownOnSide(limit, printed, side, typedBack);
    for (int trial = 0; trial <= kShownLimitTrials; ++trial, shown = nextShown(shown, side)) {
        if (!holds(typedBack(shown))) continue;
        for (int beyond = 0; beyond < kShownLimitTrials && holds(typedBack(nextShown(shown, outward))); ++beyond)
            shown = nextShown(shown, outward);
        return shown;
    }
    return std::nullopt;
}

// A temperature limit T (K) whose check `holds(T)` is taken on `side` of it, printed in degrees
// Celsius (shownLimit): the printed number is typed back through its decimal sum with 273.15, so
// that 0.01 °C stands for 273.16 K. Where the check takes no printed number near the limit (the
// limit is itself the result of a search, at the resolution of that search), the limit's own
// digits on its side.
template <class Holds>
TemperatureLimit shownTemperatureLimit(double T, SolvingSide side, Holds holds)
{
    if (!(T > 0.0)) return {};
    const double celsius = T - kCelsiusZero;
    return {T, shownLimit(T, celsius, side, holds, decimalKelvin)
                   .value_or(nearestShownOnSide(T, celsius, side, decimalKelvin))};
}

// A limit printed as the number it is, a pressure or a composition, whose check `holds(v)` is taken
// on `side` of it (shownLimit), the number typed back being the printed number itself; the limit's
// own digits on its side where the check takes none near it. A limit that is not a finite number
// above 0 is given back.
template <class Holds>
double shownNumberLimit(double limit, SolvingSide side, Holds holds)
{
    if (!(limit > 0.0) || !std::isfinite(limit)) return limit;
    const auto itself = [](double shown) { return shown; };
    return shownLimit(limit, limit, side, holds, itself).value_or(nearestShownOnSide(limit, limit, side, itself));
}

// The reach of the edge of a check near a limit that a search or a curve gives (edgeNear): the
// limit lies within a few units of the printed digits of the edge, or, where the check takes a
// typed value that prints as that of an end of a curve, somewhat beyond. Values ever farther
// beyond the limit are tried, from a relative distance of 1e-8 on, doubled each time, until the
// check no longer takes one; the edge is closed in on from there to 1e-10 of the limit, a tenth of
// a unit of the printed digits or less.
inline constexpr EdgeReach kLimitEdgeReach{.first = 1e-8,
                                           .widenings = 24,
                                           .bracket = EdgeReach::Bracket::Outward,
                                           .relative = true,
                                           .resolution = 1e-10};

// A hundredth of a unit of the last printed digit of a temperature T (K) in degrees Celsius: the
// resolution to which the edge of a printed limit is sought, the printed number being stepped from
// there to where the check takes it.
double edgeResolution(double T);
// The same for a number printed as it is (a composition).
double shownResolution(double value);
