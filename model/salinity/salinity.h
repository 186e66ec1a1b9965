// Salinity of H2O-NaCl fluids from the dissolution temperature of ice or hydrohalite, by eight
// published equations, and the dissolution temperature of a given salinity.
// Conventions as in model/water/water.h; salinity in mass percent NaCl.
#pragma once

#include <array>
