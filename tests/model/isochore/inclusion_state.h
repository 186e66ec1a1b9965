// Whether what the isochore solvers report is a state of the inclusion: at (T, P) each phase has the
// composition of its boundary (liquid and vapour on the liquid-vapour surface, the liquid on the
// halite liquidus, the vapour on the vapourus, halite pure NaCl, all three on the SLV curve) and the
// molar volume of the model, its volume fraction lies in [0, 1], and the lever rule over the phases
// gives back the bulk composition x and the molar volume of the inclusion, corrected for the quartz
// host where a reference volume is given. One fluid: the mixture of x at (T, P) has that volume.
#pragma once

#include <string>

#include "model/isochore/isochore.h"

namespace inclusion_state {

// An inclusion of bulk mole fraction x and molar volume V at its reference state; Vq is the molar
// volume of its quartz host there (0: no correction).
struct Inclusion {
    double x = 0.0, V = 0.0;
    QuartzReferenceVolume Vq = 0.0;
};

// The molar volume of the inclusion at (T, P): V carried with the quartz host.
double CorrectedVolume(const Inclusion& inclusion, double T, double P);

// The phases a point shows, read from its slots.
enum class Kind { None, OneFluid, LiquidVapour, LiquidHalite, VapourHalite, LiquidVapourHalite };
Kind KindOf(const IsochorePoint& point);
const char* KindName(Kind kind);

// The verdict on one reported point: `fault` names what is wrong, empty for a state.
struct Verdict {
    std::string fault;
    bool isState() const { return fault.empty(); }
};

// The point of the two-phase assemblage `kind` at (T, P): the phases of the boundary there, the
// first in the volume fraction (not clipped to [0, 1]) with which the two fill the inclusion.
IsochorePoint TwoPhasePointAt(Kind kind, const Inclusion& inclusion, double T, double P);

// The bulk composition and molar volume that the phases of a point make up by the lever rule.
struct Bulk {
    double x = 0.0, V = 0.0;
};
Bulk BulkOf(const IsochorePoint& point);

// A point of the isochore at T (K), any assemblage.
Verdict JudgeIsochorePoint(const Inclusion& inclusion, double T, const IsochorePoint& point);

// A homogenization point on the boundary (HomogenizationBoundary): the fluid of composition x at
// (Th, Ph) fills the corrected volume Vh and lies on that boundary, whose composition at Ph is x
// within temperatureTolerance (K) of Th. The homogenization searches of the isochore end within
// 1e-4 K of their temperature and take Ph from the boundary there.
inline constexpr double kHomogenizationTemperatureTolerance = 1e-3;  // K
Verdict JudgeHomogenization(const Inclusion& inclusion, int boundary, const HomogenizationPoint& point,
                            double temperatureTolerance = kHomogenizationTemperatureTolerance);

// A crossing of the isochore with the SLV curve found for the SlvPhasePair `pair`: the two phases of
// the pair on the SLV curve at T, in the reported fraction, make up the inclusion.
Verdict JudgeSlvCrossing(const Inclusion& inclusion, int pair, const SlvIntersectionPoint& point);

}  // namespace inclusion_state
