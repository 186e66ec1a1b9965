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

// The number printed for a limit whose check `holds(typedBack(shown))` is taken on `side` of it, in
// the units in which the check judges a typed number: the first number of the shown digits from
// `nearest` (the one nearest the limit) on that side whose typed-back value the check takes; the
// number nearest the limit on that side where none of kShownLimitTrials is taken. Where the check,
// changing more than once near the limit, takes the next numbers beyond too, the limit is the last
// of them.
template <class Holds, class TypedBack>
double shownOnSolvingSide(double limit, double nearest, SolvingSide side, Holds holds, TypedBack typedBack)
{
    double first = nearest;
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
// Celsius (shownOnSolvingSide). The side is judged in kelvin, as the number is typed back: 0.01 °C
// stands for 273.16 K.
template <class Holds>
TemperatureLimit shownTemperatureLimit(double T, SolvingSide side, Holds holds)
{
    if (!(T > 0.0)) return {};
    return {T, shownOnSolvingSide(T, nearestShown(T - kCelsiusZero), side, holds, typedBackKelvin)};
}

// A limit of a number typed as it is printed (a composition), whose check `holds(x)` is taken on
// `side` of it: the number printed for it (shownOnSolvingSide); 0 where there is none.
template <class Holds>
double shownLimit(double limit, SolvingSide side, Holds holds)
{
    if (!(limit > 0.0)) return 0.0;
    return shownOnSolvingSide(limit, nearestShown(limit), side, holds, [](double shown) { return shown; });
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

// A hundredth of a unit of the last printed digit of a temperature T (K) in degrees Celsius: the
// resolution to which the edge of a printed limit is sought, the printed number being stepped from
// there to where the check takes it.
double edgeResolution(double T);
// The same for a number printed as it is (a composition).
double shownResolution(double value);
