// The boundary of a bulk in a quartz host, followed along an isotherm and down in temperature: whether
// the inclusion holds two phases just below where it meets its boundary, as a heating stage sees it.
#pragma once

#include "model/isochore/isochore.h"

namespace isochore_detail {

// Where the boundary of the bulks crosses the alpha-beta transition of the host, the host changes its
// volume steeply with the temperature (and the pressure) there, and where the boundary's volume
// hardly changes with the temperature the host's steady expansion outweighs it: a bulk's boundary can
// meet the inclusion at several temperatures (its path folds), the homogenization search of a trial
// bulk closes on one of them, and the search of the liquid fraction can step over Th. At Th itself the
// bulk is found along the isotherm: at each pressure P the phase of the boundary (the liquid of the
// bubble-point curve or of the halite liquidus, the vapour of the dew-point curve) has a molar volume,
// which the bulk has there, carried by the host from the observation state; the observed phases make
// up that volume at one liquid fraction, and the bulk of that fraction has the phase's composition
// where the difference of the two compositions changes sign. (By volume, not by composition: after
// ice or hydrohalite melting the vapour holds next to no salt, and the composition of the bulk hardly
// tells its fraction.)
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
