// A limit of the liquid-vapour window's range texts as the window prints it: to the significant
// digits of its number text (shown_digits.h), rounded toward the side of the limit where the
// window's own check of a typed value holds, so that the printed number typed back is taken and the
// number a unit of its last digit beyond it is not. Plain C++ without Qt.
#pragma once

#include "model/water/water.h"
#include "procedures/edge_search.h"
#include "procedures/shown_digits.h"

#include <cmath>

// A temperature limit: the limit T (K), 0 where there is none, and the number the window prints
// for it in degrees Celsius.
struct TemperatureLimit {
    double T = 0.0;
    double shownCelsius = 0.0;
};

// The printed numbers tried beyond the first one on the solving side of a limit, where the check is
// not yet taken there (the check itself is the result of a search, at the resolution of that search).
inline constexpr int kShownLimitTrials = 20;

// A limit whose check `holds` is taken on `side` of it, printed as the first number of the shown
// digits from the limit on that side whose typed-back value (`typedBack` of the printed number) the
// check takes; the number nearest the limit on that side where none of kShownLimitTrials is taken.
// The side is judged on the typed-back value. Where the check, changing more than once near the
// limit, takes the next numbers beyond too, the printed limit is the last of them. `printed` is the
// limit in the unit in which it is printed.
template <class Holds, class TypedBack>
double shownLimit(double limit, double printed, SolvingSide side, Holds holds, TypedBack typedBack)
{
    double first = nearestShown(printed);
    const double typed = typedBack(first);
    if (side == SolvingSide::Above ? typed < limit : typed > limit) first = nextShown(first, side);
    const SolvingSide outward = side == SolvingSide::Above ? SolvingSide::Below : SolvingSide::Above;
    double shown = first;
    for (int trial = 0; trial <= kShownLimitTrials; ++trial, shown = nextShown(shown, side)) {
        if (!holds(typedBack(shown))) continue;
        for (int beyond = 0; beyond < kShownLimitTrials && holds(typedBack(nextShown(shown, outward))); ++beyond)
            shown = nextShown(shown, outward);
        return shown;
    }
    return first;
}

// A temperature limit T (K) whose check `holds(T)` is taken on `side` of it, printed in degrees
// Celsius (shownLimit): the printed number is typed back through its decimal sum with 273.15, so
// that 0.01 °C stands for 273.16 K.
template <class Holds>
TemperatureLimit shownTemperatureLimit(double T, SolvingSide side, Holds holds)
{
    if (!(T > 0.0)) return {};
    return {T, shownLimit(T, T - kCelsiusZero, side, holds, decimalKelvin)};
}

// A limit printed as the number it is, a pressure or a composition, whose check `holds(v)` is taken
// on `side` of it (shownLimit), the number typed back being the printed number itself. A limit that
// is not a finite number above 0 is given back.
template <class Holds>
double shownNumberLimit(double limit, SolvingSide side, Holds holds)
{
    if (!(limit > 0.0) || !std::isfinite(limit)) return limit;
    return shownLimit(limit, limit, side, holds, [](double shown) { return shown; });
}

// The edge of a check `holds` near a limit that a search or a curve gives, on whose side `side` the
// check holds: the limit lies within a few units of the printed digits of the edge, or, where the
// check takes a typed value that prints as that of an end of a curve, somewhat beyond. Values ever
// farther beyond the limit are tried, from a relative distance of 1e-8 on, doubled each time, until
// the check no longer takes one; the edge is closed in on from there to 1e-10 of the limit, a tenth
// of a unit of the printed digits or less. The limit itself where no value tried changes the check.
template <class Holds>
double edgeAround(Holds holds, double limit, SolvingSide side)
{
    constexpr double kFirstReach = 1e-8, kResolution = 1e-10;
    constexpr int kWidenings = 24;
    if (!(limit > 0.0) || !std::isfinite(limit)) return limit;
    const double toInside = side == SolvingSide::Above ? 1.0 : -1.0;
    double inside = NAN;  // the farthest value tried that the check takes
    double reach = kFirstReach;
    for (int i = 0; i < kWidenings; ++i, reach *= 2.0) {
        const double outside = limit * (1.0 - toInside * reach);
        if (holds(outside)) {
            inside = outside;
            continue;
        }
        if (std::isnan(inside) && holds(limit * (1.0 + toInside * reach))) inside = limit * (1.0 + toInside * reach);
        if (!std::isnan(inside)) return edgeOf(holds, inside, outside, kResolution * limit);
    }
    return limit;
}

// A hundredth of a unit of the last printed digit of a temperature T (K) in degrees Celsius: the
// resolution to which the edge of a printed limit is sought, the printed number being stepped from
// there to where the check takes it.
double edgeResolution(double T);
