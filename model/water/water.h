// Pure water: the equation of state of Haar, Gallagher and Kell (1984), NBS/NRC Steam Tables,
// the saturation equations of Wagner and Pruss (1993), J. Phys. Chem. Ref. Data 22, 783,
// the molar-volume and equal-fugacity solvers, and the root searches the whole model shares.
//
// Model conventions (all model headers): temperature in K, pressure in MPa, molar volume in
// cm3/mol, composition as mole fraction of NaCl. Functions are plain functions of their
// arguments; they keep no state and report "no result" as 0 or an array of zeros. A result with
// several slots is a std::array<double, N>; selectors are int constants in a namespace named after
// the selector.
#pragma once

#include <array>

#include "model/water/root_search.h"

// Selector of the water volume and saturation functions.
namespace FluidPhase {
inline constexpr int Vapour = 0;
inline constexpr int Liquid = 1;
}  // namespace FluidPhase
