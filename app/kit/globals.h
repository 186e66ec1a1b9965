// The shared module-level values: the only state of the running program besides the windows'
// own controls. Several windows write and read them, so a value stored by one window is seen by
// another; they outlive every window and are never saved. Temperatures in K, pressures in MPa.
// Their meaning and the moments they are written belong to the windows that use them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Globals {

inline double Temp_global = 0.0;   // temperature of a kept solution, re-displayed by unit switches
inline double Temp_global2 = 0.0;  // second kept solution of the SLV curve window
inline double Temp_global3 = 0.0;  // third kept solution of the SLV curve window
inline double Pres_global = 0.0;   // pressure kept by the SLV curve window
inline double Temp_global4 = 0.0;  // the isochore window's "T4" on the SLV curve
inline std::int64_t Mode_global = 0;  // the isochore window's HomogenizationType; -1 not determined
inline std::int64_t Isoc_global = 0;  // the isochore window's IsochorePathCode; -10 not determined

// Row 0: homogenization temperature, pressure and molar volume of the isochore window's last
// homogenization; rows 1 and 2 are never written.
inline std::array<std::array<double, 3>, 3> Homogenizations{};
// Rows 0 to 4: temperature, pressure and volume fraction of the first to fifth intersection of
// the isochore with the SLV curve; row 5 is never written.
inline std::array<std::array<double, 3>, 6> Intersections{};
// The isochore table for export, one entry per temperature step: slot 0 the temperature in
// degrees Celsius, slots 1 to 10 the IsochorePoint of that temperature. Empty until the isochore
// window's first calculation.
inline std::vector<std::array<double, 11>> Exports;

// Gives every value its default: every scalar 0 (Mode_global and Isoc_global included, although
// 0 is not their not-determined value), both arrays all 0, Exports without entries. The program
// runs this once at start-up, before any window exists.
void setDefaults();

}  // namespace Globals
