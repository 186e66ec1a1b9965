// H2O-NaCl correlations: Driesner and Heinrich (2007), Geochim. Cosmochim. Acta 71, 4880 (phase
// relations) and Driesner (2007), Geochim. Cosmochim. Acta 71, 4902 (volumes, enthalpies), with the
// fitted and tabulated limit curves of dilute vapour and the phase-field classification.
// Conventions as in model/water/water.h.
#pragma once

#include <array>

#include "model/water/water.h"

// ---- Pure NaCl, critical curve, halite liquidus, scaled temperatures and mixture volumes ----

// ---- SLV curve, liquid-vapour surface and one-phase pressures ----

// ---- Dilute-vapour limits, tabulated maxima and the phase field ----
