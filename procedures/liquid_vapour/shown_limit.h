// A limit of the liquid-vapour window's range texts as the window prints it: to the significant
// digits of its number text (shown_digits.h), rounded toward the side of the limit where the
// window's own check of a typed value holds, so that the printed number typed back is taken and the
// number a unit of its last digit beyond it is not. Plain C++ without Qt.
#pragma once

#include "model/water/water.h"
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
    const double typed = decimalKelvin(first);
    if (side == SolvingSide::Above ? typed < T : typed > T) first = nextShown(first, side);
    const SolvingSide outward = side == SolvingSide::Above ? SolvingSide::Below : SolvingSide::Above;
    double shown = first;
    for (int trial = 0; trial <= kShownLimitTrials; ++trial, shown = nextShown(shown, side)) {
        if (!holds(decimalKelvin(shown))) continue;
        for (int beyond = 0; beyond < kShownLimitTrials && holds(decimalKelvin(nextShown(shown, outward)));
             ++beyond)
            shown = nextShown(shown, outward);
        return {T, shown};
    }
    return {T, first};
}

// A hundredth of a unit of the last printed digit of a temperature T (K) in degrees Celsius: the
// resolution to which the edge of a printed limit is sought, the printed number being stepped from
// there to where the check takes it.
double edgeResolution(double T);
