// Whether what the isochore solvers report is a state of the inclusion: at (T, P) each phase has the
// composition of its boundary (liquid and vapour on the liquid-vapour surface, the liquid on the
// halite liquidus, the vapour on the vapourus, halite pure NaCl, all three on the SLV curve) and the
// molar volume of the model, its volume fraction lies in [0, 1], and the lever rule over the phases
// gives back the bulk composition x and the molar volume of the inclusion, corrected for the quartz
// host where a reference volume is given. One fluid: the mixture of x at (T, P) has that volume.
// No fluid holds more salt than halite leaves it: a liquid lies at or below the halite liquidus at
// (T, P), a vapour below the SLV pressure at or below the vapourus; halite coexists with the vapour
// only below the SLV pressure and with the liquid only above it, and lies only at or below its
// melting temperature at P (above it no fluid is saturated with halite). A single vapour above the SLV
// pressure holds no more salt than the vapour of the liquid-vapour surface at (T, P), and below the
// critical temperature of water lies at or below its boiling pressure. A liquid + vapour whose volume
// grows with the pressure is no stable state.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"

namespace inclusion_state {

// An inclusion of bulk mole fraction x and molar volume V at its reference state; Vq is the molar
// volume of its quartz host there (0: no correction).
struct Inclusion {
    double x = 0.0, V = 0.0;
    QuartzReferenceVolume Vq = 0.0;
};

// The molar volume of the inclusion at (T, P): V carried with the quartz host.
double CorrectedVolume(const Inclusion& inclusion, double T, double P);

// The molar volume of the one fluid of x at (T, P), liquid-like or vapour-like, as the checker takes it:
// the model's mixture volume, whose liquid switches to Eq. 17 above the critical volume of x.
double OneFluidVolume(double x, bool liquid, double T, double P);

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

// A homogenization point on the boundary (HomogenizationBoundary): Vh is the corrected volume of the
// inclusion at (Th, Ph), and the fluid of composition x on that boundary has it there, the boundary
// having the composition x at Ph within temperatureTolerance (K) of Th. Near the critical point of
// water (x up to 3e-4 from 645.9 K to the critical temperature of x) the inclusion may instead turn
// one fluid at Th off its boundary: the one fluid of x at (Th, Ph) is a state of it, or lies on the
// jump of the mixture's volume, and the inclusion holds two phases or no state
// temperatureTolerance (at least kHeatingStageResolution) below Th. On the halite liquidus, whose
// isopleth can be so flat that its liquid of x fills the inclusion within the volume agreement over
// a kelvin of Th, the inclusion must also pass into one liquid there: no single liquid near Ph is a
// state of it that far below Th, and one is over a heating stage's resolution above.
// The homogenization searches of the isochore end within 1e-4 K of their temperature and take Ph
// from the boundary there; a heating stage resolves 0.05 K.
inline constexpr double kHomogenizationTemperatureTolerance = 1e-3;  // K
inline constexpr double kHeatingStageResolution = 0.05;              // K
Verdict JudgeHomogenization(const Inclusion& inclusion, int boundary, const HomogenizationPoint& point,
                            double temperatureTolerance = kHomogenizationTemperatureTolerance);

// The state of the assemblage `kind` (one fluid as the liquid or the vapour, or a two-phase kind) at
// T with a pressure in [P_lo, P_hi], sought by bisection where the lever rule of its phases changes
// sign over a grid of the interval (the volume of the one fluid), and judged: a point that is a
// state of the inclusion, or all zeros. Where the phases end inside a step of the grid, each
// pressure of the halving that closes in on their end ends a step of its own. hasPhases says whether
// the assemblage has its phases at a pressure of the grid (a one fluid, its volume).
struct StateSearch {
    IsochorePoint point{};
    bool hasPhases = false;
};
inline constexpr int kStatePressureSteps = 64;
StateSearch StateBetween(Kind kind, bool liquid, const Inclusion& inclusion, double T, double P_lo, double P_hi,
                         int steps = kStatePressureSteps);

// Liquid + vapour + halite on the SLV curve at T, where the three make up the inclusion in volume
// fractions in [0, 1] and that is a state of it; all zeros elsewhere.
IsochorePoint SlvStateAt(const Inclusion& inclusion, double T);

// A state of the inclusion at T anywhere in the pressures of the model: liquid + vapour + halite on
// the SLV curve (SlvStateAt), else the first that StateBetween finds from 1e-6 to 1000 MPa of liquid + vapour
// with both phases present, a single fluid (liquid-like, then vapour-like), liquid + vapour with a
// fraction of 0 or 1, liquid + halite and vapour + halite; all zeros where none is. Where liquid +
// vapour with both phases present is a state, a single fluid that passes beside it is not the
// inclusion's state (below its first homogenization on heating a single fluid may lie inside the
// liquid-vapour field within the pressure resolution of the boundary).
IsochorePoint StateAt(const Inclusion& inclusion, double T);

// Whether the inclusion holds one fluid only at T: StateAt finds a single fluid (no liquid + vapour
// + halite, no liquid + vapour with both phases present).
bool HoldsOneFluidOnly(const Inclusion& inclusion, double T);

// A stretch of the inclusion's heating path in which StateAt finds one assemblage, from T_from to
// T_to (K), with the pressures of its states there (MPa; 0 where it finds no state).
struct HeatingStretch {
    Kind kind = Kind::None;
    double T_from = 0.0, T_to = 0.0;
    double P_from = 0.0, P_to = 0.0;
};

// The assemblages of the inclusion on heating from T_lo to T_hi (K) by StateAt, each change of
// assemblage closed by bisection to kHeatingPathResolution: T_to of a stretch and T_from of the next
// lie that far apart. The states are taken by coarse steps where the inclusion holds one liquid or
// liquid + halite far from the halite liquidus, by steps down to a heating stage's resolution where
// it comes close, so that a stretch of liquid + halite or of one liquid between two steps is not
// passed over. The path ends at T_hi, at a stretch without a state (its pressure passes 1000 MPa, the
// top of StateAt's search), or where `enough`, asked after each step with the path so far (its last
// stretch reaching the step's temperature), says so.
inline constexpr double kHeatingPathResolution = 1e-4;  // K
using HeatingPath = std::vector<HeatingStretch>;
HeatingPath StatesOnHeating(const Inclusion& inclusion, double T_lo, double T_hi,
                            const std::function<bool(const HeatingPath&)>& enough = nullptr);

// The homogenization of a heating path: its first passage from more than one phase into one fluid
// that lasts a heating stage's resolution (kHeatingStageResolution). The index of that stretch of
// one fluid, -1 where the path has none.
int FirstLastingOneFluid(const HeatingPath& path);

// Nearly pure water: the bubble and dew points of x up to this lie within 1e-4 MPa of the boiling
// pressure of water, and such brine boils as water does (DiluteBrineNearWaterCritical begins above
// it): near the critical point of water a single fluid of it whose volume lies inside water's
// coexistence of liquid and vapour is no stable state, though the rules of a single fluid, which
// hold its bulk against the compositions of the liquid-vapour surface, let it pass.
inline constexpr double kNearlyPureWater = 1e-5;

// Dilute brine near the critical point of water: x above 1e-5 up to 3e-4 at T from 645.9 K to the
// critical temperature of x. The one fluid of the model reaches into the liquid + vapour field of
// the liquid-vapour surface there (its bulk lies below the compositions of both limbs), and the
// vapour of the dew-point curve is no vapour of the equation of state from about 646.05 K (its
// volume falls from 72 to 44 cm3/mol at x 5e-5): such an inclusion becomes one fluid off its
// boundary, from two phases or from a range of temperatures in which the model holds no state of it.
bool DiluteBrineNearWaterCritical(double x, double T);

// The lowest temperature (K) at which the isochore of the inclusion crosses the SLV curve: one of the
// three volume fractions of its liquid + vapour + halite state passes zero while the other two lie
// in [0, 1], on a grid of the curve between its ends; 0 where it crosses nowhere. With `above`, the
// lowest crossing between points of the grid above that temperature (K).
double FirstSlvCrossingTemperature(const Inclusion& inclusion, double above = kSlvLowestTemperature);

// The first halite dissolution on heating from T_lo (K): the lowest temperature in (T_lo, T_hi] at
// which the liquid of composition x, at the pressure (up to P_hi, MPa) where the halite liquidus has
// that composition, is no larger than the corrected volume of the inclusion: it holds the salt
// without halite at the pressure at which it fills the inclusion. For liquidus compositions that
// fall with pressure (halite-rich liquids); 0 where halite remains up to T_hi. Searched on a grid of
// 1 K and closed by bisection.
double FirstHaliteDissolution(const Inclusion& inclusion, double T_lo, double T_hi, double P_hi);

// The first homogenization into the liquid on heating from T_lo (K), above the critical temperature
// of water: the lowest temperature in (T_lo, T_hi] at which the liquid of composition x, at its
// bubble pressure (between the SLV and the critical pressure), is no smaller than the corrected
// volume of the inclusion; 0 where vapour remains up to T_hi. Searched on a grid of 1 K and closed
// by bisection.
double FirstBubblePoint(const Inclusion& inclusion, double T_lo, double T_hi);

// How the liquid of composition x at its bubble pressure at T (between the SLV and the critical
// pressure, as FirstBubblePoint seeks it) fills the inclusion: its molar volume over the corrected
// volume of the inclusion there. Above 1 the inclusion holds one liquid, below 1 liquid + vapour; 0
// where the liquid limb has no liquid of x. With pressureShift (MPa), that liquid at the bubble pressure
// moved by it, as a search of the bubble pressure that stops off the crossing takes it.
double BubbleFill(const Inclusion& inclusion, double T, double pressureShift = 0.0);

// The relative noise of the model's liquid volume over temperature and pressure, some 1e-11: a fill
// (BubbleFill) within it of 1 is one at the bubble point, and it moves a passage into the liquid by
// a few 1e-8 K, by up to some 1e-5 K where the fill changes slowly on heating (near the least volume
// of the liquid, water's density maximum).
inline constexpr double kLiquidVolumeNoise = 1e-11;

// How far the inclusion is past its homogenization on `boundary` (HomogenizationBoundary: the bubble
// point, the dew point or the halite liquidus) at T: positive where it is one fluid there, negative
// where it holds two phases. On the bubble-point curve the fill of its liquid (BubbleFill) less 1; on
// the others, at a pressure where the one fluid of x (the vapour, the liquid) fills the inclusion, by
// how much of x the boundary's fluid there (the vapour of the liquid-vapour surface, the liquid
// beside halite) holds more salt than x (above the critical point of water, at or above the critical
// pressure of T the vapour is one fluid), the most of every such pressure up to 1000 MPa (the
// liquid's from the SLV pressure up); -1 where no such fluid fills it. pressureShift moves the bubble
// pressure (BubbleFill).
double HomogenizationMargin(const Inclusion& inclusion, int boundary, double T, double pressureShift = 0.0);

// A crossing of the isochore with the SLV curve found for the SlvPhasePair `pair`: the two phases of
// the pair on the SLV curve at T, in the reported fraction, make up the inclusion.
Verdict JudgeSlvCrossing(const Inclusion& inclusion, int pair, const SlvIntersectionPoint& point);

}  // namespace inclusion_state
