// The closing of an accepted microthermometric bulk to the observed Th along the liquid fraction.
#pragma once

#include <optional>
#include <utility>

#include "model/isochore/bulk_search.h"
#include "model/isochore/microthermometry.h"

namespace isochore_detail {

// The accepted bulk s closed to Th (closingTrials): of the trials that homogenize at Th in a state of
// their bulk (homogenizesInStateAt), the one nearest Th; s itself where it lies within the
// resolution of Th already or no trial is nearer. The bulk shown is closed to Th where it lies within
// the resolution of Th or homogenizes at Th within its shown digits (homogenizesAtThToShownDigits);
// the trials crossed Th beside a break of the model where, besides, two bulks closer in the liquid
// fraction than the closing resolves (2e-11 of it) homogenize on either side of Th farther apart
// than the homogenization searches close (1e-5 K); where Th lies between trials the closing left
// farther apart, the closing goes on between them. At the model's upper temperature,
// where the bulks of the last shown digits of x and V about the one at Th homogenize on either
// side of it and those above lie beyond the model's range, the bulk is closed a resolution of Th
// below it; where the closing to Th leaves the bulk beyond the model's range or short of that, a
// closing aimed there from the top (closingTrials) gives the bulk nearer it.
std::pair<Settled, ThTmReach> closedToTh(int mode, const Observation& o, double Th, double Vq_ref, int digits,
                                         const Settled& s);

// The bulk s of the fraction beside a jump of the homogenization temperature across Th, whose other
// side the trial `beyond` homogenizes at, closer in the fraction than the search of the fraction
// resolves: Brent's search between the two (as the closing's) measures the jump, and the bulk beside
// it is shown, the jump its reach (AcrossBreak): the search's trial on the near side where that comes
// nearer Th and homogenizes there in a state of its bulk, else s. Closed to Th where s lies within the
// resolution of Th, and closed to Th as any accepted bulk (closedToTh) where the search measures no
// jump. The bulk shown first homogenizes on heating within the tolerance of Th; none where s does not.
std::optional<std::pair<Settled, ThTmReach>> closedBesideJump(int mode, const Observation& o, double Th, double Vq_ref,
                                                              int digits, const Trial& beyond, const Settled& s);

// In a quartz host, the bulk of the observed phases closed to Th by its first homogenization on heating
// (ThTm_Homogenization) where that and the search's point part at the host's kink: the closing's steps
// and Brent's search along the liquid fraction (closedToTh's) from the fraction phi, each trial at its
// first homogenization, sought down to 10 K below Th. Where the bulk of phi first homogenizes beyond
// the tolerance of Th, its search's point near Th, the closing starts from the bulk beside it, on the
// side where the two are one, whose search's point lies within half the tolerance of Th; where its
// search's point lies off Th too (the bulk on its boundary at Th that only touches it, its point at its
// later homogenization), from the bulk beside it, at distances doubling from the closing's step of the
// slope, that first homogenizes within the tolerance of Th: the edge of the jump of the first
// homogenization lies there. The bulk shown: the trial within the resolution of Th (Closed), else the
// one nearer Th of two trials closer than the closing resolves whose first homogenizations jump across
// Th (AcrossBreak); none where neither is found, or where the bulk shown does not first homogenize
// within the tolerance of Th (below Th holding no liquid + vapour at Th) at a point of it, the same
// from the observation state.
std::optional<std::pair<Settled, ThTmReach>> closedOnFirstHomogenization(int mode, const Observation& o, double Th,
                                                                         double Vq_ref, int digits, double phi);

// In a quartz host, the bulk of the observed phases at an end of a jump of the first homogenization on
// heating (ThTm_Homogenization) beside the fraction phi: at the host's kink the first homogenization
// of the bulks jumps where their stretch of one fluid below the kink comes to last kLastingStretch,
// from the kink down to that stretch, and a Th within the tolerance of either end of the jump is the
// first homogenization of the bulk at that end, though no bulk first homogenizes nearer Th. The
// bulks either side of phi, at distances doubling from 1/64 of the closing's step of the slope, are
// judged by their first homogenization (sought down to 10 K below Th; a bulk whose walk closes on
// none counts as homogenizing above Th) until one lies on the other side of Th from the bulk of phi;
// halving closes in on the edge between the two to the closing's resolution of the fraction; where
// neither of the two beside it first homogenizes within the tolerance of Th and one has no first
// homogenization (bulks that only touch their boundary at the kink lie between the ends of the
// jump), the edge between that one and the walk's trial on its side is closed in on as well. The
// bulk of the two beside an edge that first homogenizes nearer Th, within its tolerance, is shown:
// closed to Th where it lies within the resolution of Th, else across the jump (AcrossBreak), where
// the other of the two first homogenizes farther from it than the searches close or not below Th at
// all; none where neither side finds such a bulk, or where the bulk shown fails the checks of
// closedOnFirstHomogenization.
std::optional<std::pair<Settled, ThTmReach>> closedOnEdgeOfJump(int mode, const Observation& o, double Th,
                                                                double Vq_ref, int digits, double phi);

}  // namespace isochore_detail
