// States of an inclusion along its isochore: the point of a phase assemblage at a temperature with
// the quartz-host correction, the two-phase solvers, the states on the SLV curve, the verdict on a
// state, the state search over pressures and the state of a row of an isochore table.
// Conventions as in model/water/water.h.
#pragma once

#include <array>

#include "model/isochore/quartz_host.h"

// 1200 degrees Celsius (K), the upper temperature of the model's isochores and homogenization paths:
// the temperature of the bubble and dew points that bound the calculable volumes of an inclusion,
// and the highest dissolution and homogenization temperature of microthermometry.
inline constexpr double kHighestIsochoreTemperature = 1473.15;

// 0.11 degrees Celsius (K), the lowest temperature of the isochore window's table, from which its
// homogenization heats an inclusion.
inline constexpr double kLowestIsochoreTemperature = 273.26;

// The highest pressure of the model's isochores (MPa): the upper end of the state search over
// pressures, above which a row of the isochore table has no state.
inline constexpr double kHighestIsochorePressure = 1000.0;

// Phase assemblage of an inclusion at one temperature of its isochore.
namespace IsochoreAssemblage {
inline constexpr int OneFluid = 0;
inline constexpr int LiquidVapour = 1;
inline constexpr int LiquidHalite = 2;
inline constexpr int VapourHalite = 3;
}  // namespace IsochoreAssemblage

// State of an inclusion at one temperature: pressure, composition, molar volume and volume
// fraction of each phase (fractions of the inclusion volume, not percentages) and the phase of
// the quartz host. All zeros when no pressure is accepted.
using IsochorePoint = std::array<double, 10>;
namespace IsochoreSlot {
inline constexpr int Pressure = 0;              // MPa
inline constexpr int LiquidX = 1;               // mole fraction NaCl
inline constexpr int LiquidVolume = 2;          // cm3/mol
inline constexpr int LiquidFraction = 3;
inline constexpr int VapourX = 4;
inline constexpr int VapourVolume = 5;
inline constexpr int VapourFraction = 6;
inline constexpr int HaliteVolume = 7;
inline constexpr int HaliteFraction = 8;
inline constexpr int HostQuartzPhase = 9;       // QuartzPhase as a double
}  // namespace IsochoreSlot

// Two coexisting phases of an inclusion on an isotherm: [0] P (MPa), [1] x of phase 1, [2] x of
// phase 2, [3] volume fraction of phase 1, [4] molar volume of phase 1, [5] molar volume of
// phase 2. Phase 1/2 are liquid/vapour (LV), liquid/halite (SL), vapour/halite (SV).
using TwoPhaseIsochorePoint = std::array<double, 6>;
namespace TwoPhaseSlot {
inline constexpr int Pressure = 0;
inline constexpr int FirstX = 1;
inline constexpr int SecondX = 2;
inline constexpr int FirstFraction = 3;
inline constexpr int FirstVolume = 4;
inline constexpr int SecondVolume = 5;
}  // namespace TwoPhaseSlot

// Pressure at which an inclusion of bulk x and molar volume V consists of the two phases at T,
// searched in [P_lo, P_hi]; strict == 1 demands a sign change over the bracket.
TwoPhaseIsochorePoint Sub_IsochoreLV_Brent(double x, double V, double T, double P_lo, double P_hi, int strict);
TwoPhaseIsochorePoint Sub_IsochoreSL_Brent(double x, double V, double T, double P_lo, double P_hi, int strict);
TwoPhaseIsochorePoint Sub_IsochoreSL_Sectant(double x, double V, double T, double P_lo, double P_hi);
TwoPhaseIsochorePoint Sub_IsochoreSV_Brent(double x, double V, double T, double P_lo, double P_hi, int strict);

// Whether a two-phase point is a state of an inclusion: a pressure, two distinct phases with mole
// fractions in [0, 1] and molar volumes, and a volume fraction of phase 1 in [0, 1] to the
// resolution of the searches (1e-6); such a fraction is reported within [0, 1].
bool IsTwoPhaseState(const TwoPhaseIsochorePoint& r);
// Whether a liquid + halite point is a state of the inclusion of bulk composition x: a two-phase
// state whose liquid and halite, mixed in its volume fractions, have the composition x to 2e-5.
bool IsLiquidHaliteState(const TwoPhaseIsochorePoint& r, double x);
// A state of the two phases of assemblage sel (IsochoreAssemblage LiquidVapour, LiquidHalite or
// VapourHalite) in [P_lo, P_hi], sought over the whole interval: the lowest-pressure root of the
// solver's residual that is a state (for liquid + halite, IsLiquidHaliteState; where none is, the
// state beside a pole of the residual, sought by the mixture volume of the bulk). All zeros without
// one.
TwoPhaseIsochorePoint TwoPhaseIsochoreState(int sel, double x, double V, double T, double P_lo, double P_hi);
// The liquid + vapour state in the top sample interval of [P_lo, P_hi] that TwoPhaseIsochoreState
// searches, sampled again and again towards P_hi down to the roundoff of the pressure: just below the
// critical pressure of a high-temperature isotherm, where the vapour composition rises steeply to the
// liquid's, the residual can change sign twice within that interval and show one sign at its ends.
// Only a state whose phases make up x (to 2e-5) is taken; all zeros without one.
TwoPhaseIsochorePoint LiquidVapourStateBelowUpperEnd(double x, double V, double T, double P_lo, double P_hi);
// The liquid + vapour state of an inclusion of nearly pure water, whose pressure lies about 1.5 to 2.7 x
// (relative) below the boiling pressure of water, sought in [P_lo, P_hi]: the search changes sign
// across the boiling pressure and closes to the roundoff of the pressure. All zeros without a state,
// as where the boiling pressure lies outside [P_lo, P_hi]. It serves any x whose bracket reaches
// that pressure; Isochore_Correction brackets it within the resolution of the bubble-pressure
// search, which reaches it for x up to about 1e-6.
TwoPhaseIsochorePoint NearlyPureLiquidVapourState(double x, double V, double T, double P_lo, double P_hi);

// Whether a point at T (K) is a state of the inclusion of bulk x and molar volume V_ref at its
// reference state (Vq_ref: QuartzReferenceVolume, 0 for no host), its pressure known to `digits`
// significant digits. The phases shown (liquid and vapour where their x is above 0, halite where its
// volume is) lie on their boundaries at (T, P): liquid and vapour on the liquid-vapour surface, the
// liquid beside halite on the halite liquidus, the vapour beside halite on the vapourus, all three
// at the SLV curve's pressure and compositions; a single fluid of composition x has its mixture
// volume there and lies outside the liquid-vapour field. Each phase has the model's molar volume,
// every volume fraction lies in [0, 1], and by the lever rule the phases give back x and the
// inclusion's molar volume carried with the host to (T, P), to 5e-9 of each, or within what moving P
// over the pressures that show its digits moves them, where that is a continuous change and the
// state's pressure lies among them (it shows the same digits). No liquid holds more salt than the
// halite liquidus leaves it, nor a vapour below the SLV pressure more than the vapourus, and a liquid,
// single or beside halite, lies above the SLV pressure (to the digits shown).
bool IsInclusionState(const IsochorePoint& point, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                      int digits);

// State of an inclusion (bulk x, molar volume V_ref at the reference state) at T for assemblage
// sel, with pressures searched from P_lo; a Vq_ref above 0 corrects the molar volume for the
// quartz host, until that volume settles to 1e-6 of itself. The assemblage's own search: it closes
// to some 3e-7 of the pressure, and the host's correction settles to 1e-6 of the volume, coarser
// than the pressures of 8 digits resolve; a row of an isochore table is that point closed to the
// digits shown (IsochoreRowState).
IsochorePoint Isochore_Correction(int sel, double T, double x, double V_ref, double P_lo, QuartzReferenceVolume Vq_ref);

// State of a halite + liquid + vapour inclusion on the SLV curve at T (note: V before x).
IsochorePoint SLV_Isochore(double T, double V, double x, QuartzReferenceVolume Vq_ref);
// State of the inclusion at a step of its heating path on the SLV curve: the SLV point where its
// bulk lies in the triangle of the three phases; where it needs a negative amount of one phase, the
// state of the two others (Isochore_Correction): vapour + halite from kLowestVapourHalitePressure,
// liquid + halite or liquid + vapour from the SLV pressure up; the SLV point where that has no state
// and the negative fraction lies within 1e-6 of 0. All zeros else. Its point is not closed to the
// digits shown: a row of an isochore table on the SLV curve asks IsochoreRowState.
inline constexpr double kLowestVapourHalitePressure = 1e-6;  // MPa, start of the vapour + halite searches
IsochorePoint SlvStepState(double T, double V, double x, QuartzReferenceVolume Vq_ref);

// The state of an inclusion (x, V_ref, Vq_ref) at T sought over whole pressure ranges, its pressure
// known to `digits` significant digits (IsInclusionState), where no heating path says which
// assemblage holds, or to back up the path's search where it finds none. For each assemblage, the
// volume that its phases fill in the amounts that make up x, less the inclusion's volume carried
// with its host to the same pressure, is taken on kStateSearchPointsPerDecade pressures per decade
// of the range in which the assemblage can hold at T (vapour + halite below the SLV pressure,
// liquid + halite above it, liquid + vapour up to the critical pressure of T, one fluid from 1e-6
// to 1000 MPa); each change of sign, from the lowest pressure up, is closed by Brent's method to
// the roundoff of the pressure and judged, and the first state is the assemblage's. Two roots
// within one step of the grid leave no change of sign there and are not found, apart from liquid +
// vapour just above the critical temperature of water, whose bands of pressure in the grid's top
// step in which the bulk lies between the two phases are sought apart. A root closed on a jump of a
// phase's volume from a side that nearly fills the inclusion is followed beyond the jump to that
// side's own zero. Where a quartz-corrected isochore folds back, up to three states of one
// assemblage lie at one temperature: that of the branch which rises from the start of the heating
// path, which a heated inclusion follows until that branch ends, and below it a pair, the state of
// the branch it then joins and a root between the two (or, where the host passes its alpha-beta
// transition, the jump of the residual there). A pair within one step of the grid leaves no change
// of sign, and the step's change of sign is closed on the rising branch, whose state is the one
// taken (x 0.247, V 24.163, corrected from the homogenization point, at 674 C: 415.878926 MPa, the
// pair at 384.6 and 389.4 MPa in the step from 316 to 422 MPa; x 9.228e-4, V 20.755 at 701 C:
// 736.958564 MPa, the other branch at 733.448563 MPa in the step from 562 to 750 MPa); a lower
// state in a step of its own is the first change of sign and is taken. The assemblages are sought
// in turn: `first` (the path's assemblage at T, an IsochoreAssemblage, or kSlvCurveState for the
// SLV curve, whose one point SLV_Isochore is judged; any other value seeks none first), then the
// SLV curve, one fluid, liquid + vapour, liquid + halite, vapour + halite. Where none has a state,
// the other ends of the final brackets of the roots the verdict refused are judged, in the order
// they were closed, as a row of an isochore table judges them (IsochoreRowState): a row and the
// searches give the same state at the same temperature. All zeros where none is a state.
inline constexpr int kSlvCurveState = 4;
inline constexpr int kStateSearchPointsPerDecade = 8;
IsochorePoint IsochoreStateSearch(int first, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref, int digits);
// The state of the one assemblage `sel` (an IsochoreAssemblage, or kSlvCurveState) that
// IsochoreStateSearch takes for it at T, whatever states the others have there: for a question
// about one assemblage, such as whether the inclusion holds one fluid at T; the other ends of its
// refused roots judged where it finds none. All zeros where it has none.
IsochorePoint IsochoreAssemblageState(int sel, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                                      int digits);
// A state of one fluid of the inclusion at T where IsochoreAssemblageState finds one, and only
// there: first the change of sign around nearP (MPa) in the steps of that search's grid, and of the
// parts it refines them into, that hold nearP, closed as that search closes it; that search's state
// where this is none, the other ends of its refused roots judged as it judges them. Where the one
// fluid lay near nearP at a nearby temperature, this finds a state at a fraction of the cost of the
// search from the lowest pressure up.
IsochorePoint IsochoreOneFluidStateNear(double nearP, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                                        int digits);

// What the heating path of an inclusion holds at a step of its isochore table, and so how the state
// of the step's row is sought.
enum class IsochoreRowSearch {
    // The SLV curve: the SLV step's point (SlvStepState).
    SlvStep,
    // The assemblage `assemblage` of the path: its own search from the pressure P0 up
    // (Isochore_Correction).
    PathAssemblage,
    // No path, liquid + vapour throughout: the state search with liquid + vapour sought first
    // (IsochoreStateSearch).
    LiquidVapourFirst,
    // No path: the state search in its own order of the assemblages (IsochoreStateSearch).
    EveryAssemblage,
};
struct IsochoreRowQuery {
    IsochoreRowSearch search = IsochoreRowSearch::EveryAssemblage;
    int assemblage = -1;  // the IsochoreAssemblage of PathAssemblage
    double P0 = 0.0;      // MPa, where the search of PathAssemblage starts
    // K, for the one fluid of a path and its liquid + halite from an SLV crossing: the temperature at
    // which the path enters the assemblage (the homogenization, the crossing), from which the
    // inclusion is heated from the pressure P0 (HeatedBranchPressure); 0 where not known.
    double heatedFrom = 0.0;
    // K and MPa, for the one fluid of a path that homogenizes by halite dissolving: the SLV crossing
    // from which its liquid + halite was heated (IsochoreChainStep); 0 where there is none.
    double liquidHaliteFrom = 0.0, liquidHaliteP0 = 0.0;
};

// The state at T (K) of the inclusion (x, V, quartz reference volume Vq) that is heated from where its
// path enters the assemblage `assemblage` (IsochoreAssemblage::OneFluid or LiquidHalite; T0 K, P0
// MPa: the homogenization point of the one fluid, the SLV crossing of liquid + halite) along the
// branch it reaches without a break: its assemblage there and its pressure (MPa). Where the host's
// alpha-beta transition folds the corrected isochore, the assemblage may fill the inclusion at several
// pressures at one temperature, and the heated inclusion stays on its branch until that branch ends
// (folds back, or meets the lower edge of the host's bend zone, where the host's volume jumps), then
// passes to the first pressure beyond at which the assemblage fills it, or, leaving the one fluid,
// at which liquid + halite holding halite fills it, whichever comes first; the halite of a liquid +
// halite branch may dissolve on it, where the inclusion passes to the one fluid beside it. The branch is
// traced from T0, or from where the host begins to bend (60 K below its transition at 0 MPa), in steps
// of 4 K of its own, each halved where the branch's root does not lie near the pressure its slope
// predicts (the rows of any table, and a row alone, follow the same trace). P 0 where the trace does
// not apply: without a host, at temperatures where the host bends at no pressure of the model (below
// 781 K and above 1102.23 K), at or below the start of the trace, or where the trace ended without a
// branch to pass to.
struct HeatedBranchState {
    int assemblage = -1;
    double P = 0.0;
};
HeatedBranchState HeatedBranchPressure(int assemblage, double T, double x, double V, QuartzReferenceVolume Vq,
                                       double T0, double P0);
// The temperatures (K) between which the host bends at some pressure of the model, where
// HeatedBranchPressure traces a branch (781 to 1102.23 K).
struct HeatedBranchBand {
    double from, to;
};
HeatedBranchBand HeatedBranchTemperatures();

// The leg of its heating path on which the liquid + halite of the inclusion (x, V, quartz reference
// volume Vq), heated from the SLV crossing (T0 K, P0 MPa) at which its path enters that assemblage,
// lies at T (K). Where the branch it is heated along (HeatedBranchPressure) falls to the SLV pressure,
// vapour forms beside the liquid and halite, and the inclusion follows the SLV curve (onSlvCurve)
// until one of its three phases vanishes (SLV_Isochore: its fraction passes zero): where that is the
// vapour, it is heated along the branch of liquid + halite that rises from the SLV pressure there,
// the branch that met the curve where that comes back to it there (T0, P0: that branch's start),
// else the one traced anew from that point (T0, P0: the point); where another phase, its path leaves
// the liquid + halite of the trace (ended). A stretch of the curve that the branch passes by above
// the SLV pressure is not reached. The curve is sampled every 0.5 K from T0, or from the lower end of
// HeatedBranchTemperatures where T0 lies below it, and each passage closed to 1e-10 K. The leg from
// (T0, P0) where the trace does not apply (without a host, outside HeatedBranchTemperatures) or T lies
// at or above the triple point of NaCl.
struct HeatedLiquidHaliteLeg {
    bool onSlvCurve = false, ended = false;
    double T0 = 0.0, P0 = 0.0;  // K, MPa: where the branch of the leg begins
};
HeatedLiquidHaliteLeg HeatedLiquidHaliteLegAt(double T, double x, double V, QuartzReferenceVolume Vq, double T0,
                                              double P0);

// Whether the state of the inclusion (x, V, quartz reference volume Vq) at T (K) lies above the
// highest pressure of the model: at that pressure its fluid still fills more than the inclusion,
// carried with its host there. Its fluid there is liquid + halite where the halite liquidus leaves the
// liquid less salt than x, in the amounts that make up x, else the one fluid of composition x. A step
// without a state for this reason has none within the model, apart from one whose host passes its
// alpha-beta transition just below that pressure (IsochoreNoStateAtAnyPressure).
bool IsochoreAbovePressureLimit(double T, double x, double V, QuartzReferenceVolume Vq);
// The molar volume (cm3/mol) of that fluid of the inclusion at T (K) at the highest pressure of the
// model, which IsochoreAbovePressureLimit compares with the inclusion carried with its host there.
double FluidVolumeAtPressureLimit(double T, double x, double V, QuartzReferenceVolume Vq);

// Whether the isochore of the inclusion (x, V, quartz reference volume Vq) passed the highest pressure
// of the model below T (K), never to come back: the model's fluid at that pressure is larger the
// hotter it is from 30 C up to a temperature, 4789 to 6550 C by composition, at which its volume
// collapses; beyond it the pressure along an isochore falls with the temperature (x 0.1, V 30: above
// 1000 MPa from 2000 C, 268.98 MPa at 102100 C), no property of the fluid. T lies above that
// temperature and the fluid overfilled the inclusion there at the highest pressure
// (IsochoreAbovePressureLimit), or, for an inclusion larger than the fluid at its largest (about
// 58.8 cm3/mol), whose isochore meets the collapse just below that pressure, the fluid carried on
// beyond the collapse along its chord below it overfills the inclusion at T (x 1e-6, V 58.9:
// 997.97 MPa at 5070 C, collapse at 5072 C, passed from 5081 C): a step at T has no state within the
// model, the collapsed fluid's states at some 20 to 33 MPa included. Below it, whether a step lies
// above the highest pressure is IsochoreAbovePressureLimit at its own temperature. With a host, above
// kHighestIsochoreTemperature, it has passed also above the first temperature from there up at which
// the fluid overfills the inclusion at the highest pressure and at every pressure below it: far
// beyond the range of its equation of state the host shrinks so steeply with the pressure that the
// corrected isochore folds back below that pressure, its heated branch ends there, and states at
// lower pressures come back further on (x 1e-9, V 138.5 in quartz from its homogenization point:
// 273.18290 MPa at 3700 C, passed near 3774 C, 131.9 MPa at 5000 C), which no heated inclusion
// reaches.
bool IsochorePassedPressureLimitBelow(double T, double x, double V, QuartzReferenceVolume Vq);

// Whether a step of the isochore table at T (K) that has no state has none because the isochore of
// the inclusion (x, V, quartz reference volume Vq) lies above the highest pressure of the model
// there: it passed that pressure below T (IsochorePassedPressureLimitBelow), or the fluid overfills
// the inclusion at that pressure (IsochoreAbovePressureLimit) up to kHighestIsochoreTemperature or
// without a host. Above that temperature a corrected isochore may fold back below that pressure, and
// only its passage tells: a step between without a state is one the searches do not resolve.
bool IsochoreStepAbovePressureLimit(double T, double x, double V, QuartzReferenceVolume Vq);

// Whether the inclusion (x, V, quartz reference volume Vq) has no state at T (K) at any pressure up
// to the highest of the model. The fluid fills more the lower the pressure, and so does the host,
// most steeply in the 60 K below its alpha-beta transition, which the pressure moves: a fluid that
// overfills the inclusion at the highest pressure (IsochoreAbovePressureLimit) may fit it just below
// the host's transition. Between two pressures the fluid fills at least its volume at the higher one,
// and the host carries the inclusion to at most its volume at the lower one: there is no state
// between them where the one exceeds the other, nor below them where the fluid exceeds the host's
// volume at every pressure.
bool IsochoreNoStateAtAnyPressure(double T, double x, double V, QuartzReferenceVolume Vq);

// The state of the inclusion (x, V_ref, Vq_ref) at the step T of its isochore table that `query`
// describes, its pressure known to `digits` significant digits, the resolution at which the row is
// shown (IsInclusionState); none where the isochore passed the highest pressure of the model below
// T never to come back (IsochorePassedPressureLimitBelow). The point of the step's search is kept
// where it is a state; else the state of its assemblage nearest its pressure, the residual of that
// assemblage closed to the roundoff of the pressure (where the host's correction has settled on the
// volume rather than on the pressure, the fixed point of the correction). Nearly pure water (x up
// to kNearlyPureWater): a point whose liquid boils at the boiling pressure of water to the digits
// shown is judged to a finer resolution of the pressure, and a liquid + vapour point is kept only
// where its phases give back x (to 1e-6 of it, or to what the roundoff of the pressure moves the
// bulk), else closed to that roundoff. Where that gives no state, or the step has no path, the
// state search (IsochoreStateSearch, the path's assemblage or the SLV curve sought first; nearly
// pure water below its homogenization, on a path of liquid + vapour, seeks only liquid + vapour).
// Where the state is one of liquid + halite, a lower liquid + halite state within a factor 2 below
// it is taken instead: a folded isochore of a halite-bearing inclusion is heated along its lowest
// branch where no trace of its heated branch applies. The one fluid of a path in a host, and its
// liquid + halite from an SLV crossing, is the state of the branch the heated inclusion reaches
// (HeatedBranchPressure), in the assemblage the inclusion holds there (one fluid that took halite,
// liquid + halite whose halite dissolved), closed to the roundoff of its pressure, where the trace
// gives one and that closing finds it; the searches where not. Where that liquid + halite branch
// falls to the SLV pressure, vapour forms beside the liquid and halite: the heated inclusion follows
// the SLV curve, and the row is that of the SLV step (SlvStepState), until the path leaves the curve
// (HeatedLiquidHaliteLegAt), then that of the branch it leaves on, or of the searches where it leaves
// into another assemblage; a row whose liquid + halite branch lies under the SLV pressure is the SLV
// step's too. All zeros where none is found; none from the state
// search, nor from a path's liquid + halite search, where the inclusion has no state at any pressure
// of the model (IsochoreNoStateAtAnyPressure). Where the searches find none, the other end of the final bracket
// of each root they closed and the verdict refused is judged (the two ends are each the root to the
// roundoff of the pressure; beside a jump of the one fluid's volume only the end on the continuous
// side of the zero is a state). It depends on the inclusion, the host's reference, the temperature
// and the query alone.
IsochorePoint IsochoreRowState(const IsochoreRowQuery& query, double T, double x, double V_ref,
                               QuartzReferenceVolume Vq_ref, int digits);
