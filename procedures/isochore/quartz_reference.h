// Where the quartz-host correction of an inclusion's isochore takes its reference state, one choice
// for every press of the isochore window: the homogenization step, the SLV intersection step, the
// isochore table and its export. The inclusion's molar volume V is the volume at that state; at
// every other state it is V times the quartz volume there over the quartz volume at the reference
// (Hosieni, Howald and Scanlon 1985). Plain computations without Qt.
#pragma once

#include "model/isochore/isochore_table.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"

// The choice of the window's correction radio buttons.
enum class QuartzCorrection { None, FromHomogenization, FromSlvIntersection };

// A reference volume, or none where the state that it is taken at is missing or out of range.
struct QuartzReference {
    bool defined = false;
    QuartzReferenceVolume Vq = 0.0;  // cm3/mol; 0 with no correction
};

// How a press holds the homogenization point when the correction starts there.
enum class HomogenizationPointAs {
    // The homogenization step seeks the point: there the corrected isochore has the molar volume V
    // itself, so the search runs without correction (Vq 0).
    Sought,
    // The point the homogenization step found (Th 0 where it found none): a reference only inside the
    // temperature range of the model's correlations, above the triple point of water and below the
    // end of the critical curve.
    Kept,
    // The point as the window shows it, Th above 0 K: taken at the standard state (298.15 K, 0.1 MPa)
    // where no homogenization pressure is shown (Ph not above 0).
    Shown,
};

// The states at which a press can take the reference: the homogenization point (Th K, Ph MPa) and
// intersection 1 of the isochore with the SLV curve (zeros where it has none or it is not needed).
struct QuartzReferenceStates {
    HomogenizationPointAs homogenizationPoint = HomogenizationPointAs::Kept;
    double Th = 0.0, Ph = 0.0;
    SlvIntersectionPoint first{};
};

// The reference of a correction: none (Vq 0, defined) without correction; at the homogenization
// point as the press holds it; at intersection 1 where it lies on the SLV curve between its lowest
// temperature and the triple point of NaCl (both excluded), undefined elsewhere.
QuartzReference CorrectionQuartzReference(QuartzCorrection correction, const QuartzReferenceStates& at);

// The states the earlier presses kept for the isochore table: the homogenization point the
// homogenization step found and the intersection the SLV intersection step keeps in row 0.
QuartzReferenceStates KeptQuartzReferenceStates(const IsochorePathBounds& bounds);
