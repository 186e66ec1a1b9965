// Whether the model holds one fluid of an inclusion just above the homogenization temperature a
// window shows. Above the 1000 °C to which the correlations of H2O-NaCl were fitted, brine rich in
// salt can hold liquid + vapour up to Th and no state at all above it; the microthermometry and
// isochore windows say so beside the Th they show. At 365 °C the model's boiling pressure of water
// jumps, and at 600 °C the two parts of its critical curve join: brine homogenized just below either
// can hold liquid + vapour again there; both windows say so beside the Th they show. Plain C++ without
// Qt.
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

// The notes the windows show where the second phase comes back at a step of the model's
// boundaries just above Th (TwoPhasesAgainAtBoundaryStep): at the jump of the boiling pressure of
// water, and at the join of the two parts of the critical curve.
inline constexpr const char* kTwoPhasesAgainAtSaturationBreakNote =
    "Liquid and vapour again at 365 \u00B0C, where the model's boiling pressure of water jumps";
inline constexpr const char* kTwoPhasesAgainAtCriticalCurveJoinNote =
    "Liquid and vapour again at 600 \u00B0C, where the two parts of the model's critical curve join";

// The note of the step of the model's boundaries at which the inclusion (x, V_ref, host reference
// Vq_ref, 0 for none) that homogenizes at Th (K) on the step itself or less than a heating stage's
// tolerance (kThTmHomogenizationTolerance) below it holds liquid and vapour, both present, just
// above it: its stretch of one fluid is cut short by the model's step, not by the inclusion. At
// 365 °C the boiling pressure of water turns to its auxiliary equation and jumps (x
// 1.1400063901929926e-06, V 36.224090213357314: Th 364.9597 °C, liquid + vapour from 364.9999 to
// 365.0126 °C); at 600 °C the compositions of the liquid-vapour surface step where the two parts of
// the critical curve join (x 0.0031326494310602512, V 71.559750428201824: Th 599.99996 °C, liquid +
// vapour from 600.000001 to 600.0024 °C). None elsewhere and for values that are not finite.
const char* TwoPhasesAgainAtBoundaryStep(double x, double V_ref, QuartzReferenceVolume Vq_ref, double Th);
