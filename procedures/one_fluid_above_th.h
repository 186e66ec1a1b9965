// Whether the model holds one fluid of an inclusion just above the homogenization temperature a
// window shows. Above the 1000 °C to which the correlations of H2O-NaCl were fitted, brine rich in
// salt can hold liquid + vapour up to Th and no state at all above it; the microthermometry and
// isochore windows say so beside the Th they show. Plain C++ without Qt.
#pragma once

#include "model/isochore/quartz_host.h"

// The top of the temperatures to which the correlations were fitted (K, 1000 °C): at or below it the
// model holds one fluid above every homogenization it shows.
inline constexpr double kCorrelationFitTop = 1273.15;

// The note the windows show where no one fluid follows Th.
inline constexpr const char* kNoOneFluidAboveThNote = "No one fluid follows above Th in the model";

// Whether the inclusion (x, V_ref, host reference Vq_ref, 0 for none) that homogenizes at Th (K)
// above kCorrelationFitTop has no state of one fluid a heating stage's tolerance above Th
// (kThTmHomogenizationTolerance). False at or below kCorrelationFitTop and for values that are not
// finite.
bool NoOneFluidAboveTh(double x, double V_ref, QuartzReferenceVolume Vq_ref, double Th);
