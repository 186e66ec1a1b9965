// The boundary of a bulk in a quartz host, followed along an isotherm and down in temperature: whether
// the inclusion holds two phases just below where it meets its boundary, as a heating stage sees it.
#pragma once

#include "model/isochore/isochore.h"

namespace isochore_detail {

// The phase on the boundary of a bulk: the liquid of the bubble-point curve or of the halite liquidus,
// the vapour of the dew-point curve.
struct BoundaryPhase {
    int sel;    // the assemblage whose boundary it is (IsochoreAssemblage)
    int index;  // its place in CoexistingPhases
};
// The boundary phase of a microthermometry mode (ThTmMode).
BoundaryPhase boundaryPhaseOf(int mode);

// Whether the bulk (x, V), carried by the host and meeting its boundary at (Th, P), holds two phases
// just below Th. Where the host's expansion folds the path, the boundary can meet the inclusion at Th
// in the other sense: on heating the second phase comes back there.
bool twoPhasesBelow(const BoundaryPhase& b, double x, double V, double Vq_ref, double Th, double P);

// Whether the bulk (x, V), meeting its boundary at (Th, P) with two phases just below, holds two
// phases at every step down its boundary from Th to T_lo: where it holds one fluid at a step, it
// homogenized below Th and its second phase came back.
bool twoPhasesDownTo(const BoundaryPhase& b, double x, double V, double Vq_ref, double Th, double P, double T_lo);

}  // namespace isochore_detail
