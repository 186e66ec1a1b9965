// The shared module-level values: state of the running program beside the windows' own controls
// and members. They outlive every window and are never saved. Temperatures in K, pressures in MPa.
// Their meaning and the moments they are written belong to the windows that use them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Globals {

// The kept solutions of the calculator windows: the last value that any window wrote. No window
// reads them back: a window that shows a kept solution again (after a unit switch, or as the
// point of a solution's table) uses its own copy of what it showed, so a value written by another
// window never appears in it. The writers:
//  - Temp_global (K): the critical curve window's calculation in its pressure and composition
//    modes (the critical temperature found, or 0); the halite liquidus window's first solution
//    button in its pressure-composition mode; the SLV curve window's calculation (its first
//    solution, or in the temperature mode the typed temperature, stored before it is checked);
//    0 from the SLV curve window's mode buttons and "clear all", the pure NaCl window's "clear
//    all", and the isochore window's correction buttons and "clear all".
//  - Temp_global2, Temp_global3 (K): the SLV curve window's second and third solutions; 0 from
//    its mode buttons and "clear all" (Temp_global2 also from the isochore window's correction
//    buttons and "clear all").
//  - Pres_global (MPa): the SLV curve window's calculation (the pressure of the temperature mode,
//    or the typed pressure, stored before it is checked); 0 from its mode buttons and "clear all".
inline double Temp_global = 0.0;
inline double Temp_global2 = 0.0;
inline double Temp_global3 = 0.0;
inline double Pres_global = 0.0;

// The isochore window's own state between its handlers; it alone writes and reads them.
inline double Temp_global4 = 0.0;  // "T4" on the SLV curve, shown again by the unit switch
inline std::int64_t Mode_global = 0;  // HomogenizationType; -1 not determined
inline std::int64_t Isoc_global = 0;  // IsochorePathCode; -10 not determined

// Row 0: homogenization temperature, pressure and molar volume of the last homogenization; rows 1
// and 2 are never written. Read by the isochore range and the unit switch.
inline std::array<std::array<double, 3>, 3> Homogenizations{};
// Rows 0 to 4: temperature, pressure and volume fraction of the first to fifth intersection of
// the isochore with the SLV curve; row 5 is never written. Read by the isochore range and the
// unit switch.
inline std::array<std::array<double, 3>, 6> Intersections{};
// The isochore table for export, one entry per temperature step: slot 0 the temperature in
// degrees Celsius, slots 1 to 10 the IsochorePoint of that temperature. Empty until the first
// calculation; read by the export.
inline std::vector<std::array<double, 11>> Exports;

// Gives every value its default: every scalar 0 (Mode_global and Isoc_global included, although
// 0 is not their not-determined value), both arrays all 0, Exports without entries. The program
// runs this once at start-up, before any window exists.
void setDefaults();

}  // namespace Globals
