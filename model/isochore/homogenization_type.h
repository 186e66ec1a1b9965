// How an inclusion of bulk composition x and molar volume V homogenizes on heating: its place among
// the limit volumes of its composition (Volume_Limits) gives the homogenization type, whose solver
// gives the homogenization temperature, pressure and molar volume. Plain computations without Qt.
#pragma once

#include "model/isochore/homogenization.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// The value set of the isochore window's Mode_global.
namespace HomogenizationType {
inline constexpr std::int64_t NotDetermined = -1;
inline constexpr std::int64_t LiquidusBelowZero = 0;  // halite dissolves below 0 degrees C; not calculated
inline constexpr std::int64_t BubblePoint = 1;        // into the liquid
inline constexpr std::int64_t LiquidusAboveZero = 2;  // by halite dissolution
inline constexpr std::int64_t DewPoint = 3;           // into the vapour
inline constexpr std::int64_t VapourusCurve = 4;      // into the vapour, halite present
inline constexpr std::int64_t Above1200C = 5;         // not calculated
inline constexpr std::int64_t AboveMaxPressure = 6;   // liquidus above the model's pressure range
}  // namespace HomogenizationType

// The limit column whose volume is the largest of columns 0 to 8 that V exceeds (strictly), in the
// order of Sorting; 0 when V exceeds only volumes of 0 (unset points).
int HomogenizationColumn(const LimitTable& limits, double V);

// The homogenization type of that column for the composition x.
std::int64_t HomogenizationTypeOfColumn(int column, double x);

// The boundary (HomogenizationBoundary) on which an inclusion of the homogenization type homogenizes;
// -1 for a type without a point.
int HomogenizationBoundaryOfType(std::int64_t type);

// The liquidus at the highest pressure of the model: 600 MPa at the halite liquidus temperature of
// x, or, where x has none there, the liquidus pressure of x at 273.16 K searched from Pc3 to
// 500 MPa. A liquid there denser than the inclusion (volume above V) means homogenization above
// that pressure.
struct LiquidusPressureCheck {
    bool exceeded = false;
    double Pmax = 0.0;  // MPa
    double T = 0.0;     // K, of the liquid at Pmax
    double VL = 0.0;    // cm3/mol, of that liquid
};
LiquidusPressureCheck CheckLiquidusPressure(double x, double V, double Pc3);

// What a homogenization holds. Homogenize gives a candidate: FillsInclusion where its search closed on
// a point of the inclusion (homogenization::fillsInclusion), which need not be where the inclusion
// first turns one fluid on heating. Homogenizes is the judged answer, the point the homogenization of
// the inclusion (IsHomogenization, the first change to one fluid on heating: FirstTransitionOnHeating,
// SearchedHomogenization, HomogenizationOnHeating); only it is shown as a homogenization point.
namespace HomogenizationOutcome {
inline constexpr int Homogenizes = 0;
inline constexpr int NotCalculated = 1;     // types 0 and 5: the type's sentence is the answer
inline constexpr int SolverFailed = 2;      // no point of the inclusion, or none that is its homogenization
inline constexpr int PressureTooLow = 3;    // vapourus homogenization below the lowest pressure
inline constexpr int AboveMaxPressure = 4;  // type 6
inline constexpr int FillsInclusion = 5;    // Homogenize's point, not judged yet
inline constexpr int DenserThanAnyFluid = 6;  // no fluid of the model fills it up to 1000 MPa
}  // namespace HomogenizationOutcome

// The lowest homogenization pressure on the vapourus (MPa), near the triple point of water.
inline constexpr double kLowestVapourusPressure = 6.12e-6;

// What the point of the vapourus search (Homogenization_Vapourus_Correction) holds: nothing, where
// the search found no point (its zeros, or no positive temperature and pressure); a point at or below
// kLowestVapourusPressure, below the model's range; else a point for the verdict to judge.
enum class VapourusSearchPoint { NothingFound, BelowLowestPressure, InRange };
VapourusSearchPoint ReadVapourusSearchPoint(const HomogenizationPoint& p);

struct HomogenizationConditions {
    std::int64_t type = HomogenizationType::NotDetermined;
    int outcome = HomogenizationOutcome::NotCalculated;
    HomogenizationPoint point{};  // Th (K), Ph (MPa), Vh (cm3/mol) when FillsInclusion or Homogenizes, else zeros
    double Pmax = 0.0;            // MPa, the pressure of the AboveMaxPressure check
    // K, where a vapourus search that found no point of the inclusion closed (SolverFailed), 0 where
    // it closed on no temperature: near it the first transition is sought.
    double searchEnd = 0.0;
};

// The candidate homogenization of the inclusion (0 < x <= 1, V > 0) whose quartz host is corrected
// from the reference volume Vq (0: none): the point of the searches where it fills the inclusion
// (FillsInclusion), a failed solver where it does not; whether that point is the homogenization of
// the inclusion is not judged here (HomogenizationOnHeating). A V above the bubble-point volume at
// 1473.15 K whose bubble-point search finds a point of the inclusion homogenizes there
// (BubblePoint). By halite dissolution the point is the first dissolution on heating
// (FirstLiquidusCrossing) in a quartz host, and where the search finds no state. Into the liquid or
// the vapour: in a quartz host, where the search of the side of the critical point of x on which V
// lies finds no point, the other side's point of the inclusion; an inclusion that still holds
// liquid and vapour at 1473.15 K homogenizes above 1200 degrees C (Above1200C); below, where no
// search gives a point of the inclusion up to 1473.15 K, the solver has failed (SolverFailed), and
// FirstTransitionOnHeating seeks where the inclusion first turns one fluid. Th and Ph are shown to
// `digits` significant digits (Homogenization_Bubble_Correction, Homogenization_Dew_Correction).
// Halite decides where the limit volumes cannot: a salt-rich inclusion that holds halite
// kFirstTransitionProbe above its bubble point (HoldsHaliteAt) does not stay one fluid there, and
// homogenizes by halite dissolution instead; a bulk less dense than the bubble-point liquid at
// 1473.15 K that holds no liquid + vapour there and is denser than the liquid of x at the top of its
// liquidus (CheckLiquidusPressure) still holds halite past 600 MPa (AboveMaxPressure). An inclusion
// without a host that no fluid of the model fills at or below 1000 MPa from 0.11 degrees C up
// (DenserThanAnyFluid) keeps the type its searches give, without a point.
HomogenizationConditions Homogenize(double x, double V, const LimitTable& limits, QuartzReferenceVolume Vq,
                                    int digits);

// How far (K) from the homogenization temperature its boundary may reach the bulk composition at Ph;
// and how far below it the inclusion is held not to be one fluid yet, and above it not to hold two
// phases still, half the 0.1 K resolution of a heating stage: Th is then the first transition on
// heating.
inline constexpr double kHomogenizationBoundaryReach = 1e-3;
inline constexpr double kFirstTransitionProbe = kThTmHomogenizationTolerance;

// Dilute brine near the critical point of water: up to this x, its one fluid reaches into the
// liquid + vapour field of the model, and the inclusion can turn one fluid off its boundary, between
// these temperatures (K): the lowest just below where such brine first turns one fluid off its
// boundary (645.988 K of seeded draws of x 1e-5 to 3.3e-4, V 40 to 70 in every quartz mode; below
// 645.9 K it holds liquid + vapour), the highest a kelvin above the critical temperature of x 3e-4
// (649.93 K), which the dew points of such brine approach.
inline constexpr double kDiluteBrine = 3e-4;
inline constexpr double kDiluteBrineLowest = 645.9, kDiluteBrineHighest = 651.0;
inline bool InDiluteBrineBand(double x, double T)
{
    return x <= kDiluteBrine && T >= kDiluteBrineLowest && T <= kDiluteBrineHighest;
}

// The temperatures (K) from 0.11 degrees C up to the model's upper temperature at which the fluid of
// the model fills the inclusion (x, V, no host) at or below 1000 MPa: its fluid at 1000 MPa
// (FluidVolumeAtPressureLimit) is no larger than V. Between 0.11 and 30 degrees C that fluid passes
// one smallest volume, and above 30 degrees C it only grows on heating: the stretch lies around the
// smallest volume, and may last a fraction of a kelvin (x 3.0852272837933498e-06, V
// 14.529150089695577: 21.64 to 22.11 degrees C). The smallest volume is found on a grid of about 1 K
// closed by golden section, each end of the stretch by halving to kPressureLimitStretchResolution,
// above 30 degrees C after steps that double from 1 K. None where even the smallest volume is larger
// than V.
inline constexpr double kPressureLimitStretchResolution = 1e-9;  // K
struct PressureLimitStretch {
    double from = 0.0, to = 0.0;                  // K, the stretch
    double searchedFrom = 0.0, searchedTo = 0.0;  // K, 0.11 and 1200 degrees C: its ends where it reaches them
    bool aboveLimitBefore() const { return from > searchedFrom; }
    bool aboveLimitAfter() const { return to < searchedTo; }
};
std::optional<PressureLimitStretch> StretchWithinPressureLimit(double x, double V);

// Whether no fluid of the model fills the inclusion (x, V, no host) at or below 1000 MPa
// (IsochoreAbovePressureLimit) at any temperature from 0.11 degrees C up: it has no stretch within
// that pressure (StretchWithinPressureLimit).
bool DenserThanAnyFluid(double x, double V);

// The candidate h of Homogenize (FillsInclusion, or SolverFailed where the searches found no point)
// held to the first change to one fluid on heating, judged by the state of the inclusion at each
// temperature (IsochoreStateSearch, its pressures known to `digits` significant digits). Into the
// liquid or the vapour (x above homogenization::kNearlyPureWater), where the homogenizing phase at
// (Th, Ph) has no composition on the liquid-vapour surface or not x within
// kHomogenizationBoundaryReach of Th, where the inclusion is one fluid already
// kFirstTransitionProbe below Th, or where it still holds two phases kFirstTransitionProbe above
// it, the homogenization is where its two phases, or a range of temperatures without a state, end:
// bisection in T between a temperature without one fluid and one with it (sought outward in
// doubling steps), closed to half a unit of the last of `digits` significant digits of the
// temperature in degrees Celsius, and begun again below where one fluid lies kFirstTransitionProbe
// below the lower end, or where dilute brine near the critical point of water (InDiluteBrineBand)
// is one fluid further below, under a pocket of two phases: from Th, and from each lower end, its
// temperatures kFirstTransitionProbe apart are judged downward across two phases and single
// temperatures without a state. Where the searches found no point (SolverFailed), the same from the
// critical temperature of x, or from where a vapourus search closed (searchEnd). The point is the state of one fluid at the upper end, into the liquid
// (BubblePoint) or the vapour (DewPoint) as that fluid is, the vapour off the vapourus (VapourusCurve)
// below the SLV pressure, where it coexists with halite, where it is the homogenization of the
// inclusion (IsHomogenization) or no point was found; the point of h where h lies on its boundary
// with two phases below and one fluid above it and is the homogenization of the inclusion. Either
// is judged (Homogenizes). Elsewhere (FirstTransitionSought false, no edge to one fluid, no state of
// one fluid at the edge, or a point that is not the homogenization of the inclusion) the search gives
// no point, with what the state search found at Th of h where h lies in the dilute band
// (InDiluteBrineBand; TurnsOneFluidEvidence): the caller decides what stands instead
// (SearchedHomogenization).
// The scans and the bisection judge `judgementsAtOnce` temperatures at a time (0: one), on threads
// of their own; the answer is that of one at a time whatever the number.
struct FirstTransition {
    std::optional<HomogenizationConditions> conditions;  // the first transition, where found
    TurnsOneFluidEvidence atSearchedPoint{};             // on a miss: the states at and below Th of h
};
// Whether the first transition is sought for h: a bubble or dew point of brine (x above
// homogenization::kNearlyPureWater) that fills the inclusion, or whose searches failed; a vapourus
// homogenization whose search failed (in a quartz host the volume at homogenization,
// not the reference volume among the limit volumes, tells whether the vapour leaves halite or
// liquid: x 2.8465049856377686e-05, V 457.89610440993874, corrected from its SLV intersection, is
// classed on the vapourus and homogenizes at a dew point, 1022.1620 K).
bool FirstTransitionSought(const HomogenizationConditions& h, double x);
FirstTransition FirstTransitionOnHeating(const HomogenizationConditions& h, double x, double V,
                                         QuartzReferenceVolume Vq, int digits, std::size_t judgementsAtOnce = 0);

// What the state search finds of the inclusion (its pressures known to `digits` significant digits)
// at Th and kFirstTransitionProbe below it, where x and Th lie in the dilute band (InDiluteBrineBand);
// nothing sought, and no evidence, elsewhere. The evidence the verdict on a homogenization
// (IsHomogenization) takes for such brine off its boundary.
TurnsOneFluidEvidence TurnsOneFluidEvidenceAt(double Th, double x, double V, QuartzReferenceVolume Vq, int digits);

// The candidate h of Homogenize where no first transition replaces it, judged: its point as the
// homogenization of the inclusion (Homogenizes) where it is one (IsHomogenization on the boundary of
// its type, to the first transition's reach, with what the first-transition search `found` at Th of
// h), else a failed search (SolverFailed, no point); h itself where it holds no point. On the halite
// liquidus and the vapourus, and for nearly pure water (homogenization::kNearlyPureWater), a point
// that fills the inclusion is its homogenization.
HomogenizationConditions SearchedHomogenization(const HomogenizationConditions& h, double x, double V,
                                                QuartzReferenceVolume Vq, int digits,
                                                const TurnsOneFluidEvidence& found);

// The homogenization of the inclusion, judged: the candidate of Homogenize held to the first change
// to one fluid on heating (FirstTransitionOnHeating) where that search finds it, else judged where it
// stands (SearchedHomogenization). A dew point on a folding dew-point curve (dewPointsMayFold) is held
// to the first on heating, found down that curve from it (firstHomogenizationInHost) and judged as
// any homogenization is: a failed search (SolverFailed, no point) where that walk does not close on
// it or the verdict refuses it. Its point is shown only where the outcome is Homogenizes. At the
// cold end ColdEndHomogenization decides where it gives a result; x up to 1e-8 above 0.0989956 whose
// lowest liquid point has no volume, classed below 0 °C but still holding liquid and vapour at 80 °C,
// is classified and sought with the lowest liquid point of x 0.0989956
// (WithLowestLiquidBelowSlvComposition).
HomogenizationConditions HomogenizationOnHeating(double x, double V, const LimitTable& limits,
                                                 QuartzReferenceVolume Vq, int digits);

// The homogenization of an inclusion at the cold end, where the lowest liquid point of x is the
// bubble point at 274.15 K (x up to 0.0989956) or has no volume, from its states on heating from
// 0.01 °C (the triple point of water, below the table's 0.11 °C) to 80 °C: one liquid where the liquid of x at its bubble pressure is no smaller than the
// inclusion (carried with its host), liquid and vapour where it is smaller. Judged every 0.05 K up
// to 15 °C, where that liquid can shrink on heating, and every kelvin above. Th is the first
// passage into one liquid that lasts 0.05 K, closed to 1e-10 K (BubblePoint, Homogenizes, at the
// bubble pressure), also where the searches found the same passage less closely; an inclusion of one
// liquid from 0.01 °C without such a passage is of the type that homogenizes on the liquidus below
// 0 °C. `judged` (HomogenizationOnHeating's searches) stands where it is already of that type, where
// the inclusion still holds vapour at 80 °C, where its type holds halite, or where a bubble pressure
// is missing: nothing is given then.
std::optional<HomogenizationConditions> ColdEndHomogenization(double x, double V, const LimitTable& limits,
                                                              QuartzReferenceVolume Vq,
                                                              const HomogenizationConditions& judged);

// Whether the inclusion holds liquid and vapour at 80 °C, the top of the cold end, by the liquid of
// x at its bubble pressure there: that liquid is smaller than the inclusion, carried with its host.
bool HoldsVapourAboveColdEnd(double x, double V, QuartzReferenceVolume Vq);

// Whether the inclusion holds one liquid at T (K) by the liquid of x at its bubble pressure there:
// that liquid is no smaller than the inclusion, carried with its host (Vq, 0: none).
bool HoldsOneLiquidOnBubbleCurveAt(double x, double V, QuartzReferenceVolume Vq, double T);

// The bubble point of the inclusion between T_lo and T_hi (K): the temperature at which the liquid of
// x at its bubble pressure closed in on to its last bits (LV_ClosedBubblePressure) has the
// inclusion's volume, carried with its host (Vq, 0: none), searched to the model's noise in the
// liquid's volume (kBrentFine, some 2e-8 K); the temperature, that pressure and the inclusion's
// volume there. None where the liquid does not pass the inclusion's volume between them, or where a
// bubble pressure is missing.
std::optional<HomogenizationPoint> ClosedBubblePoint(double x, double V, QuartzReferenceVolume Vq, double T_lo,
                                                     double T_hi);
