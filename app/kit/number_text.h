// The program's number <-> text conversions. Every window writes and reads numbers through these,
// so a value shown in a label reads back as the same number, whatever the system's locale.
#pragma once

#include <QString>
#include <QStringView>

namespace kit {

// The default number-to-text conversion: the value rounded to 8 significant digits, in its
// shortest form (no trailing zeros, no trailing point), with "." as decimal point. Magnitudes
// below 1e-4 or from 1e8 on are written with an exponent ("5e-5", "1.2345679e+8").
// 22.054915 -> "22.054915", 1073.85 - 273.15 -> "800.7", 100 -> "100", -0.0 -> "0".
// A value that is not a finite number is no value and is written "---" (read back as 0).
QString formatNumber(double value);

// The masks "-##.00" (temperatures) and "##.00" (mass and amount percent): the value rounded to
// the nearest hundredth with two decimals, at least one digit before the point, and a minus sign
// for a value that is still negative after rounding (-0.004 -> "0.00", -12.346 -> "-12.35";
// rounding is that of the nearest double). A non-finite value gives "---".
QString formatHundredths(double value);

// The default text-to-number conversion: the number that the text begins with, after blanks:
// an optional sign, digits with an optional "." and fraction, an optional exponent. Whatever
// follows is ignored ("500  Kelvin" -> 500, "1.5e3x" -> 1500, "1,5" -> 1). Text that does not
// begin with a number ("", "---", "abc", ".", "nan", "inf") and a number too large for a double
// read as 0.
double readNumber(QStringView text);

}  // namespace kit
