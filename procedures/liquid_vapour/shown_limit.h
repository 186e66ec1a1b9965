// A limit of the liquid-vapour window's range texts as the window prints it: to the 8 significant
// digits of its number text, rounded toward the side of the limit where the window's own check of
// a typed value holds, so that the printed number typed back is taken and the number a unit of its
// last digit beyond it is not. Plain C++ without Qt.
#pragma once

#include "model/water/water.h"

#include <cmath>

// The window prints a limit to 8 significant digits (kit::formatNumber).
inline constexpr int kShownLimitDigits = 8;

// The side of a limit on which the window takes a typed value.
enum class SolvingSide { Below, Above };

// The number of kShownLimitDigits significant digits nearest `value`; a value that is not a finite
// nonzero number is given back.
double nearestShown(double value);
// The next number of kShownLimitDigits significant digits beyond `shown` on `side`.
double nextShown(double shown, SolvingSide side);

// The temperature (K) that a temperature printed in degrees Celsius stands for when it is typed back:
// the double nearest to its decimal sum with 273.15, the same in either unit of the window.
double typedBackKelvin(double celsius);

// A temperature limit: the limit T (K), 0 where there is none, and the number the window prints
// for it in degrees Celsius.
struct TemperatureLimit {
    double T = 0.0;
    double shownCelsius = 0.0;
};

// The printed numbers tried beyond the first one on the solving side of a limit, where the check is
// not yet taken there (the check itself is the result of a search, at the resolution of that search).
inline constexpr int kShownLimitTrials = 20;

// A temperature limit T (K) whose check `holds(T)` is taken on `side` of it: printed as the first
// number of the shown digits from T on that side whose typed-back temperature the check takes;
// the number nearest T on that side where none of kShownLimitTrials is taken. The side is judged
// in kelvin, as the number is typed back: 0.01 °C stands for 273.16 K. Where the check, changing
// more than once near T, takes the next numbers beyond too, the limit is the last of them.
template <class Holds>
TemperatureLimit shownTemperatureLimit(double T, SolvingSide side, Holds holds)
{
    if (!(T > 0.0)) return {};
    double first = nearestShown(T - kCelsiusZero);
    const double typed = typedBackKelvin(first);
    if (side == SolvingSide::Above ? typed < T : typed > T) first = nextShown(first, side);
    const SolvingSide outward = side == SolvingSide::Above ? SolvingSide::Below : SolvingSide::Above;
    double shown = first;
    for (int trial = 0; trial <= kShownLimitTrials; ++trial, shown = nextShown(shown, side)) {
        if (!holds(typedBackKelvin(shown))) continue;
        for (int beyond = 0; beyond < kShownLimitTrials && holds(typedBackKelvin(nextShown(shown, outward)));
             ++beyond)
            shown = nextShown(shown, outward);
        return {T, shown};
    }
    return {T, first};
}

// A limit printed as the number it is, a pressure or a composition, whose check `holds(v)` is taken
// on `side` of it: as shownTemperatureLimit, the number typed back being the printed number itself.
// A limit that is not a finite number above 0 is given back.
template <class Holds>
double shownNumberLimit(double limit, SolvingSide side, Holds holds)
{
    if (!(limit > 0.0) || !std::isfinite(limit)) return limit;
    double first = nearestShown(limit);
    if (side == SolvingSide::Above ? first < limit : first > limit) first = nextShown(first, side);
    const SolvingSide outward = side == SolvingSide::Above ? SolvingSide::Below : SolvingSide::Above;
    double shown = first;
    for (int trial = 0; trial <= kShownLimitTrials; ++trial, shown = nextShown(shown, side)) {
        if (!holds(shown)) continue;
        for (int beyond = 0; beyond < kShownLimitTrials && holds(nextShown(shown, outward)); ++beyond)
            shown = nextShown(shown, outward);
        return shown;
    }
    return first;
}

// The edge of a check between a value `inside` where it holds and one `outside` where it does not,
// closed in on by halving to within `resolution`, or to neighbouring doubles: the last value found
// inside.
template <class Holds>
double edgeOf(Holds holds, double inside, double outside, double resolution = 0.0)
{
    if (!(std::isfinite(inside) && std::isfinite(outside))) return inside;
    while (std::fabs(outside - inside) > resolution) {
        const double mid = 0.5 * (inside + outside);
        if (mid == inside || mid == outside) return inside;
        (holds(mid) ? inside : outside) = mid;
    }
    return inside;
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
