// Isochores and homogenization of H2O-NaCl fluid inclusions: isochore points per phase
// assemblage with the quartz-host correction, the SLV intersections, the limit points of a bulk
// composition, the homogenization solvers and the microthermometry solver.
// Conventions as in model/water/water.h.
#pragma once

#include <array>

#include "model/h2o_nacl/h2o_nacl.h"

// ---- Isochore points, quartz host, SLV isochore and intersections, tabulated boundaries ----

// ---- Limit points, homogenization and microthermometry ----
