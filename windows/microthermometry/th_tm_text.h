// The texts that the microthermometry window shows for a calculation and for a row of its limits
// table, in the window's own words.
#pragma once

#include <QString>

#include "procedures/microthermometry/th_tm_calculation.h"

namespace ThTm {

// The message of an outcome, empty for none. Critical temperatures are written in degrees Celsius
// with two decimals whatever the unit chosen, "---" where none was found; the end of the SLV curve
// in the unit chosen.
QString messageText(const Outcome& outcome, bool celsius);

// The critical temperature (K) that the message of a refused homogenization temperature names as
// its limit, where the typed temperature T (K) reads as that limit printed: the user typed the limit
// back. 0 for any other outcome or temperature.
double criticalLimitTypedBack(const Outcome& outcome, double T);

// The note beside the results of ice or hydrohalite that melts below the eutectic, in the unit
// chosen.
QString belowEutecticText(bool celsius);

// The note beside the results of a bulk that does not homogenize at the typed Th to its shown digits:
// the homogenization temperature of the bulk shown, in the unit chosen, and why no bulk comes nearer;
// empty for a bulk that does.
QString reachText(const Outcome& outcome, bool celsius);

// The temperature cell of a limits row: the limiting temperature in degrees Celsius, "liquid*",
// "> 1200", "> 600 MPa", "---", or nothing (see LimitCell).
QString limitCellText(DissolutionMode mode, const ThLimitRow& row);

}  // namespace ThTm
