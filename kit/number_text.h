// The program's number <-> text conversions. Every window writes and reads numbers through these,
// so a value shown in a label reads back as the same number, whatever the system's locale.
#pragma once

#include <QString>
#include <QStringView>

namespace kit {

// The text of a value that cannot be given: a failed search, a quantity outside its range, a
// number that is not finite. Every window shows this one text for it.
inline const QString kNoValue = QStringLiteral("---");

// The default number-to-text conversion: the value rounded to 8 significant digits (kShownDigits of
// procedures/shown_digits.h, whose nearestShown is the number the text reads back as), in its
// shortest form (no trailing zeros, no trailing point), with "." as decimal point. Magnitudes below
// 1e-4 or from 1e8 on are written with an exponent ("5e-5", "1.2345679e+8").
// 22.054915 -> "22.054915", 1073.85 - 273.15 -> "800.7", 100 -> "100", -0.0 -> "0".
// A value that is not a finite number is no value and is written kNoValue (read back as 0).
QString formatNumber(double value);

// The masks "-##.00" (temperatures) and "##.00" (mass and amount percent): the value rounded to
// the nearest hundredth with two decimals, at least one digit before the point, and a minus sign
// for a value that is still negative after rounding (-0.004 -> "0.00", -12.346 -> "-12.35";
// rounding is that of the nearest double). A non-finite value gives kNoValue.
QString formatHundredths(double value);

// How a window prints a limit: its default number text (formatNumber); a temperature (K) in degrees
// Celsius with that text; or a temperature (K) in degrees Celsius to the hundredth (formatHundredths).
enum class Printed { Number, Celsius, CelsiusHundredths };

// Whether `value` stands for a limit that a window prints: both are finite and give the same text,
// so the value lies within half a unit of the last printed digit of the limit. A limit typed back
// as printed is the limit itself: a calculation takes it at the limit instead of refusing it.
bool printsAs(double value, double limit, Printed printed = Printed::Number);

// The default text-to-number conversion, for what a user types or pastes: the text, white space of
// any kind at either end aside (spaces, tabs, line ends, no-break and other Unicode spaces), must be
// wholly a number: an optional sign, digits with an optional "." and fraction, an
// optional exponent with digits ("  7  ", "+5", "1e3", "-0", "1e-320"). Anything else is no number
// and reads as NaN: "", "abc", "1,5", "12.5.6", "-", ".", "1e", "---", "nan", "inf", and a number
// beyond the range of a double ("1e400"). A NaN fails every comparison, so an input test is
// written to pass only a number inside its range: `if (!(T > 0.0))` refuses it.
double readNumber(QStringView text);

// The number a shown value begins with, where its unit follows it in the same label
// ("500  Kelvin" -> 500, "0.00046402633  MPa"); NaN where the text does not begin with a number.
double readLeadingNumber(QStringView text);

}  // namespace kit
