// Where the quartz-host correction of an inclusion's isochore takes its reference state, one choice
// for every press of the isochore window: the homogenization step, the SLV intersection step, the
// isochore table and its export. The inclusion's molar volume V is the volume at that state; at
// every other state it is V times the quartz volume there over the quartz volume at the reference
// (Hosieni, Howald and Scanlon 1985). Plain computations without Qt.
#pragma once

#include "model/isochore/isochore.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/slv_crossing_branches.h"

#include <cstdint>

// The choice of the window's correction radio buttons.
enum class QuartzCorrection { None, FromHomogenization, FromSlvIntersection };

// A reference volume, or none where the state that it is taken at is missing or out of range.
struct QuartzReference {
    bool defined = false;
    QuartzReferenceVolume Vq = 0.0;  // cm3/mol; 0 with no correction
};

// The reference at a homogenization point (Th K, Ph MPa) inside the temperature range of the
// model's correlations, above the triple point of water and below the end of the critical curve.
QuartzReference HomogenizationQuartzReference(double Th, double Ph);

// The reference at a homogenization point as the window shows it: Th above 0 K, taken at the
// standard state (298.15 K, 0.1 MPa) where no homogenization pressure is shown (Ph not above 0).
QuartzReferenceVolume ShownHomogenizationQuartzVolume(double Th, double Ph);

// The reference at an SLV intersection (T K, P MPa) on the SLV curve, between its lowest
// temperature and the triple point of NaCl (both excluded).
QuartzReference SlvQuartzReference(double T, double P);

// Intersection 1 of the isochore without correction, as the SLV intersection step numbers the
// crossings of the branch of x (the one it shows first and keeps in row 0); zeros where the isochore
// has none. It is searched without correction because the correction needs it first; the quartz
// volume there is the reference volume itself, so the corrected isochore passes through this same
// state: it is intersection 1 of the corrected isochore too. The homogenization step finds it the
// same way, so that all presses take one reference, whichever runs first.
SlvIntersectionPoint FirstSlvIntersection(double x, double V, const LimitTable& limits);

// The reference of the homogenization step, which runs before the intersections are known: none
// (Vq 0, defined) without correction and with the correction from the homogenization point (the
// point is its own reference); at intersection 1 with the correction from the SLV intersection,
// undefined where the isochore has no such intersection.
QuartzReference HomogenizationStepQuartzReference(QuartzCorrection correction, double x, double V,
                                                  const LimitTable& limits);

// The reference of the isochore table, from the kept homogenization point or intersection 1.
QuartzReference TableQuartzReference(QuartzCorrection correction, const IsochorePathBounds& bounds);

// The SLV intersection step: every crossing of the branch of x searched on the corrected isochore.
// With the correction from the homogenization point the reference volume is VqHomogenization; with
// the correction from the SLV intersection, intersection 1 of the uncorrected isochore is the
// reference and stays row 0, and the other crossings are those of the isochore corrected from it;
// without intersection 1 the crossings are those of the uncorrected isochore (the table then has
// no reference).
SlvIntersectionResult SlvIntersectionStep(const SlvIntersectionInput& in, QuartzCorrection correction,
                                          QuartzReferenceVolume VqHomogenization);
