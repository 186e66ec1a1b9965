// The numbers as the windows print them and read them back: the digits they show and the kelvin of
// a temperature typed in degrees Celsius. The resolution at which the windows show a pressure is
// also the one to which the model searches that accept a pressure once it shows the digits of a
// root are given by the calculation steps. Plain C++ without Qt.
#pragma once

// The windows print a number to 8 significant digits (kit::formatNumber).
inline constexpr int kShownDigits = 8;
// A pressure is shown to those digits, and a composition is shown, and typed back, to as many.
inline constexpr int kShownPressureDigits = kShownDigits;
inline constexpr int kShownCompositionDigits = kShownDigits;

// The double nearest to the number of kShownDigits significant digits nearest `value`: the number
// that a printed value reads back as. A value that is not a finite nonzero number is given back.
double nearestShown(double value);

// The side of a limit on which a window takes a typed value.
enum class SolvingSide { Below, Above };
// The next number of kShownDigits significant digits beyond `shown` on `side`.
double nextShown(double shown, SolvingSide side);

// The temperature (K) that a temperature typed in degrees Celsius stands for: the double nearest to
// the decimal sum of the typed number (the shortest decimal that reads as `celsius`) and 273.15, the
// same number as the decimal typed in kelvin (0.01 °C is 273.16 K to the last bit). Every window reads
// a temperature typed or listed in degrees Celsius through it (kit::toKelvin).
double decimalKelvin(double celsius);
