// The boundary of a bulk in a quartz host, followed along an isotherm and down in temperature: whether
// the inclusion holds two phases just below where it meets its boundary, as a heating stage sees it;
// the first homogenization on heating of a bulk in the host, and the search of the microthermometric
// bulk that meets its boundary at Th in the host (searchBulkInHost).
#pragma once

#include "model/isochore/bulk_search.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/microthermometry.h"
#include "model/numerics/root_search.h"

namespace isochore_detail {

// The phase on the boundary of a bulk: the liquid of the bubble-point curve or of the halite liquidus,
// the vapour of the dew-point curve.
struct BoundaryPhase {
    int sel;    // the assemblage whose boundary it is (IsochoreAssemblage)
    int index;  // its place in CoexistingPhases
};
// The boundary phase of a microthermometry mode (ThTmMode).
BoundaryPhase boundaryPhaseOf(int mode);

// The pressures between which the boundary of the mode (ThTmMode) is followed along the isotherm T:
// the halite liquidus from the SLV pressure to 600 MPa, where T lies below the triple point of NaCl
// (above it the SLV curve has ended), the liquid-vapour boundary from the lowest pressure of vapour +
// halite to the critical pressure at T, at most 1000 MPa. Both 0 where there are none.
Interval isothermPressures(int mode, double T);

// Whether no bulk of a composition between x1 and x2 meets the boundary of the mode (ThTmMode) at T or
// above: halite beside its liquid dissolves no higher than its melting temperature at 600 MPa, and a
// vapour of x has its dew points no higher than the dew-point limit curve's temperature of x. False
// where neither bound applies.
bool boundaryBelow(int mode, double x1, double x2, double T);

// Whether the dew-point curve of some composition between x1 and x2 can fold below Th: from about
// x 0.052 to 0.072, above about 1087 K below the model's top, the vapour's molar volume along the
// dew-point curve of x falls, rises and falls again with the temperature, and a bulk without a host
// that meets it at Th can have met it lower down, turning one fluid there and regaining its liquid.
// Elsewhere that volume changes one way along the curve below 1473.15 K.
bool dewPointsMayFold(double x1, double x2, double Th);

// Whether the bulk (x, V), carried by the host and meeting its boundary at (Th, P), holds two phases
// just below Th. Where the host's expansion folds the path, the boundary can meet the inclusion at Th
// in the other sense: on heating the second phase comes back there.
bool twoPhasesBelow(const BoundaryPhase& b, double x, double V, double Vq_ref, double Th, double P);

// A point on the boundary of a bulk: the temperature (K), the pressure (MPa) and the boundary phase's
// molar volume there (cm3/mol), which the inclusion has where it homogenizes.
struct BoundaryPoint {
    double T = 0.0, P = 0.0, V = 0.0;
};

// The first homogenization on heating of the bulk (x, V), carried by the host and meeting its boundary
// at (Th, P): where the host folds its path, the inclusion can turn one fluid below Th, regain its
// second phase and turn one fluid again at Th (as can a bulk without a host on a folding dew-point
// curve: dewPointsMayFold). Its boundary is followed down from Th in steps to T_lo, to where the
// boundary no longer has the composition x near the pressure of the step before (the dew-point curve
// sought below the critical pressure of each step), or to where the dew-point curve passes below the
// pressure of liquid + vapour + halite; the lowest step at which it holds two phases below one fluid
// brackets the first homogenization, closed in temperature along the boundary to `resolution` (K).
// (Th, P) itself where no step below Th holds one fluid.
BoundaryPoint firstHomogenizationDownTo(const BoundaryPhase& b, double x, double V, double Vq_ref, double Th,
                                        double P, double T_lo, double resolution);

// The first bubble or dew point on heating from T_lo of the bulk (x, V) in the host of reference volume
// Vq_ref that meets its boundary at p (firstHomogenizationDownTo), to half a unit of the last of
// `digits` significant digits of its temperature in degrees Celsius: p itself, or one below it.
BoundaryPoint firstHomogenizationInHost(int mode, double x, double V, double Vq_ref, const HomogenizationPoint& p,
                                        double T_lo, int digits);

// The homogenization of the bulk (x, V) that a heating stage from T_lo shows: in a quartz host the
// search can close on a later bubble or dew point than the first on heating, which lies below it on
// its boundary (firstHomogenizationInHost); all zeros where the search finds no point of the bulk.
HomogenizationPoint firstObservedHomogenization(int mode, double x, double V, double Vq_ref, double T_lo, int digits);

// The bulk search (searchBulk, strict 0) and, in a quartz host where it finds no bulk that homogenizes
// at Th, the bulk on its boundary at Th within the bracket of the fraction search, whose
// homogenization there is the one a heating stage shows: its vapour disappears there on heating, and
// on the bubble-point curve and the halite liquidus it homogenizes there first. Where a bulk on the
// boundary at Th is turned back, why (bulkOnBoundaryAtTh), with what the bulk search found.
struct HostSearch {
    BulkSearch bulk;
    ThTmFold fold = ThTmFold::None;
    double firstHomogenization = 0.0;
};
HostSearch searchBulkInHost(int mode, double Th, double Tm, const Observation& o, double Vq_ref, int digits);

}  // namespace isochore_detail
