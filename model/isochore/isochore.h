// Isochores and homogenization of H2O-NaCl fluid inclusions: isochore points per phase
// assemblage with the quartz-host correction, the SLV intersections, the limit points of a bulk
// composition, the homogenization solvers and the microthermometry solver.
// Conventions as in model/water/water.h.
#pragma once

#include <array>

#include "model/h2o_nacl/h2o_nacl.h"

// ---- Isochore points, quartz host, SLV isochore and intersections, tabulated boundaries ----

#include <optional>
#include <span>
#include <variant>
#include <vector>

// 1200 degrees Celsius (K), the upper temperature of the model's isochores and homogenization paths:
// the temperature of the bubble and dew points that bound the calculable volumes of an inclusion,
// and the highest dissolution and homogenization temperature of microthermometry.
inline constexpr double kHighestIsochoreTemperature = 1473.15;

// The highest pressure of the model's isochores (MPa): the upper end of the state search over
// pressures, above which a row of the isochore table has no state.
inline constexpr double kHighestIsochorePressure = 1000.0;

// Molar volume of quartz at the reference state of an inclusion, slot 0 of QuartzVolume there
// (cm3/mol); a value not above 0 means that no quartz-host correction is applied.
using QuartzReferenceVolume = double;

// Phase of the quartz host, carried as 0.0 or 1.0 in result arrays.
namespace QuartzPhase {
inline constexpr int Alpha = 0;  // alpha quartz, including the 60 K transition zone below T_ab
inline constexpr int Beta = 1;
}  // namespace QuartzPhase

// Molar volume of quartz and its phase: [0] cm3/mol, [1] QuartzPhase as a double.
using QuartzState = std::array<double, 2>;
namespace QuartzSlot {
inline constexpr int Volume = 0;
inline constexpr int Phase = 1;
}  // namespace QuartzSlot

// Molar volume of alpha and beta quartz at T (K) and P (MPa), Hosieni, Howald and Scanlon (1985).
QuartzState QuartzVolume(double T, double P);

// Where the phase of quartz at T differs at the pressures lo and hi (MPa), the pressure between them at
// which it passes its alpha-beta transition: the highest pressure of the phase at lo, closed to the
// roundoff of the pressure. The volume is continuous there and its slope jumps. (The transition
// temperature rises with the pressure, so that the phase changes once between any two pressures.)
double QuartzTransitionPressure(double T, double lo, double hi);

// Ratio of the molar volume of the quartz host in the state `quartz`, or at (T, P), to its volume at
// the reference state of the inclusion: the factor by which the host carries the molar volume of the
// inclusion from its reference state. 1 without a host (Vq_ref not above 0).
inline double quartzFactor(const QuartzState& quartz, QuartzReferenceVolume Vq_ref)
{
    return Vq_ref > 0.0 ? quartz[QuartzSlot::Volume] / Vq_ref : 1.0;
}
inline double quartzFactor(double T, double P, QuartzReferenceVolume Vq_ref)
{
    return Vq_ref > 0.0 ? quartzFactor(QuartzVolume(T, P), Vq_ref) : 1.0;
}
// The molar volume V_ref of the inclusion carried by its host to (T, P) as the judgement of isochore
// states computes it, V_ref Q(T, P) / Vq_ref: in the last bit it can differ from
// quartzFactor(T, P, Vq_ref) * V_ref, and the states that the windows show were judged with it. V_ref
// without a host.
inline double hostCarriedVolume(double T, double P, double V_ref, QuartzReferenceVolume Vq_ref)
{
    return Vq_ref > 0.0 ? V_ref * QuartzVolume(T, P)[QuartzSlot::Volume] / Vq_ref : V_ref;
}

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
// halite liquidus leaves it, nor a vapour below the SLV pressure more than the vapourus, and a single
// liquid lies above the SLV pressure.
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
// volume that its phases fill in the amounts that make up x, less the inclusion's volume carried with
// its host to the same pressure, is taken on kStateSearchPointsPerDecade pressures per decade of the
// range in which the assemblage can hold at T (vapour + halite below the SLV pressure, liquid +
// halite above it, liquid + vapour up to the critical pressure of T, one fluid from 1e-6 to
// 1000 MPa); each change of sign, from the lowest pressure up, is closed by Brent's method to the
// roundoff of the pressure and judged, and the first state is the assemblage's. Two roots within one
// step of the grid leave no change of sign there and are not found. Where a quartz-corrected isochore
// folds back, up to three states of one assemblage lie at one temperature: the lowest lies on the
// branch that rises from the start of the heating path, which ends where it folds back, so the lowest
// state is the one taken. The assemblages are sought in turn: `first` (the path's assemblage at T, an
// IsochoreAssemblage, or kSlvCurveState for the SLV curve, whose one point SLV_Isochore is judged;
// any other value seeks none first), then the SLV curve, one fluid, liquid + vapour, liquid + halite,
// vapour + halite. All zeros where none has a state.
inline constexpr int kSlvCurveState = 4;
inline constexpr int kStateSearchPointsPerDecade = 8;
IsochorePoint IsochoreStateSearch(int first, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref, int digits);
// The state of the one assemblage `sel` (an IsochoreAssemblage, or kSlvCurveState) that
// IsochoreStateSearch takes for it at T, whatever states the others have there: for a question
// about one assemblage, such as whether the inclusion holds one fluid at T. All zeros where it has
// none.
IsochorePoint IsochoreAssemblageState(int sel, double T, double x, double V_ref, QuartzReferenceVolume Vq_ref,
                                      int digits);
// A state of one fluid of the inclusion at T where IsochoreAssemblageState finds one, and only
// there: first the change of sign around nearP (MPa) in the steps of that search's grid, and of the
// parts it refines them into, that hold nearP, closed as that search closes it; that search's state
// where this is none. Where the one fluid lay near nearP at a nearby temperature, this finds a state
// at a fraction of the cost of the search from the lowest pressure up.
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
};

// Whether the state of the inclusion (x, V, quartz reference volume Vq) at T (K) lies above the
// highest pressure of the model: at that pressure its fluid still fills more than the inclusion,
// carried with its host there. Its fluid there is liquid + halite where the halite liquidus leaves the
// liquid less salt than x, in the amounts that make up x, else the one fluid of composition x. A step
// without a state for this reason has none within the model, apart from one whose host passes its
// alpha-beta transition just below that pressure (IsochoreNoStateAtAnyPressure).
bool IsochoreAbovePressureLimit(double T, double x, double V, QuartzReferenceVolume Vq);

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
// shown (IsInclusionState). The point of the step's search is kept where it is a state; else the
// state of its assemblage nearest its pressure, the residual of that assemblage closed to the
// roundoff of the pressure (where the host's correction has settled on the volume rather than on the
// pressure, the fixed point of the correction). Nearly pure water (x up to kNearlyPureWater): a point
// whose liquid boils at the boiling pressure of water to the digits shown is judged to a finer
// resolution of the pressure, and a liquid + vapour point is kept only where its phases give back x
// (to 1e-6 of it, or to what the roundoff of the pressure moves the bulk), else closed to that
// roundoff. Where that gives no state, or the step has no path, the state search (IsochoreStateSearch,
// the path's assemblage or the SLV curve sought first; nearly pure water below its homogenization,
// on a path of liquid + vapour, seeks only liquid + vapour). Where the state is one of liquid +
// halite, a lower liquid + halite state within a factor 2 below it is taken instead: a folded
// isochore of a halite-bearing inclusion is heated along its lowest branch. All zeros where none is
// found; none from the state search, nor from a path's liquid + halite search, where the inclusion has
// no state at any pressure of the model (IsochoreNoStateAtAnyPressure). It depends on the inclusion, the host's reference, the temperature
// and the query alone.
IsochorePoint IsochoreRowState(const IsochoreRowQuery& query, double T, double x, double V_ref,
                               QuartzReferenceVolume Vq_ref, int digits);

// The two phases that coexist where an isochore meets the SLV curve; the first one's volume
// fraction is reported.
namespace SlvPhasePair {
inline constexpr int LiquidHalite = 0;
inline constexpr int LiquidVapour = 1;
inline constexpr int HaliteVapour = 2;
}  // namespace SlvPhasePair

// Intersection of an isochore with the SLV curve: [0] T (K), [1] P (MPa), [2] volume fraction of
// the first phase, [3] x and [4] molar volume of the first fluid (liquid, or vapour for
// HaliteVapour), [5] x and [6] molar volume of the other phase (halite: x = 1).
using SlvIntersectionPoint = std::array<double, 7>;
namespace SlvIntersectionSlot {
inline constexpr int Temperature = 0;
inline constexpr int Pressure = 1;
inline constexpr int FirstFraction = 2;
inline constexpr int FluidX = 3;
inline constexpr int FluidVolume = 4;
inline constexpr int OtherX = 5;
inline constexpr int OtherVolume = 6;
}  // namespace SlvIntersectionSlot

// Temperature in [T_lo, T_hi] at which the isochore of (x, V) meets the SLV curve with the pair.
SlvIntersectionPoint SLV_Intersection_Brent(int pair, double x, double V, double T_lo, double T_hi,
                                            QuartzReferenceVolume Vq_ref, int strict);
SlvIntersectionPoint SLV_Intersection_Sectant(int pair, double x, double V, double T_lo, double T_hi,
                                              QuartzReferenceVolume Vq_ref);

// The crossing of the isochore with the SLV curve in [T_lo, T_hi] that is a state of the inclusion:
// the two phases of the pair, in volume fractions within [0, 1], make up x and fill the (quartz-
// corrected) volume, to within 0.05 K of the zero of the residual. Brent's search without a sign
// test first, the secant search where Brent's fraction lies outside [0, 1]; where neither ends on a
// crossing, the lowest crossing found by Brent's search in sub-intervals of at most 1 K. Zeros
// where the bracket holds none.
SlvIntersectionPoint SlvCrossing(int pair, double x, double V, double T_lo, double T_hi, QuartzReferenceVolume Vq_ref);

// Quantity of a tabulated boundary curve.
namespace SlvCurveQuantity {
inline constexpr int Temperature = 0;  // K
inline constexpr int MolarVolume = 1;  // cm3/mol
}  // namespace SlvCurveQuantity

// Tabulated lower and upper SLV boundaries and the vapour-halite boundary at bulk x; 0 where
// the curve has no value.
double SLV_bottom(int q, double x);
double SLV_top(int q, double x);
double SV_midvalues(int q, double x);

// Ascending order of values (flag 0), or the input positions in that order (any other flag), by
// selection sort; equal values may change their order. An empty list gives an empty list.
std::vector<double> Sorting(int flag, std::span<const double> values);

// ---- Limit points, homogenization and microthermometry ----

// Limit points of a bulk composition x: a 3 x 13 table indexed (row, column). Row 0 temperature (K),
// row 1 pressure (MPa), row 2 molar volume (cm3/mol); each column is one LimitPoint. A missing point
// has volume 0 (columns 2, 7, 8 always keep 1473.15 K, column 3 keeps 274.15 K for x <= 0.0989956).
inline constexpr int kLimitRows = 3;
inline constexpr int kLimitColumns = 13;
using LimitTable = std::array<std::array<double, kLimitColumns>, kLimitRows>;
namespace LimitRow {
inline constexpr int Temperature = 0;
inline constexpr int Pressure = 1;
inline constexpr int Volume = 2;
}  // namespace LimitRow
namespace LimitColumn {
inline constexpr int None = 0;              // always (0, 0, 0)
inline constexpr int Critical = 1;          // critical point of x, for x < 0.1429614
inline constexpr int BubbleAt1473 = 2;      // bubble point at 1473.15 K
inline constexpr int LowestLiquid = 3;      // SLV liquid point, or the bubble point at 274.15 K
inline constexpr int SlvVapour0 = 4;        // SLV points whose vapour has composition x,
inline constexpr int SlvVapour1 = 5;        //   in the order of SLV_TemperatureX(0, x)
inline constexpr int SlvVapour2 = 6;
inline constexpr int UpperDewAt1473 = 7;    // dew point at 1473.15 K above the Dew_MAX pressure
inline constexpr int LowerDewAt1473 = 8;    // dew point at 1473.15 K below the Dew_MAX pressure
inline constexpr int SubMaxPoint = 9;       // point of the sublimation limit curve with vapour x
inline constexpr int DewIsoplethMaximum = 10;  // high-temperature end of the dew isopleth of x
inline constexpr int DewIsoplethMinimum = 11;  // low-temperature end of the dew isopleth of x
inline constexpr int DewMaxPoint = 12;      // point of the dew-point limit curve with vapour x
}  // namespace LimitColumn
struct LimitPoint {
    double T, P, V;  // K, MPa, cm3/mol
};
inline LimitPoint limitPoint(const LimitTable& table, int column)
{
    return {table[LimitRow::Temperature][column], table[LimitRow::Pressure][column], table[LimitRow::Volume][column]};
}

// Liquid molar volume (cm3/mol) of composition x at 274.15 K, a fit used where water has no volume
// at the scaled temperature of that liquid (ScaledTemperatureHasWaterVolume).
double LiquidVolumeFit(double x);

LimitTable Volume_Limits(double x);

// Molar volumes of the invariant points of a bulk composition x, as the isochore window shows them:
// the points whose volumes bound the phase behaviour of an inclusion of that composition. A volume of
// 0 means that the point has none.

// The critical point of x: temperature (K), pressure (MPa) and molar volume, the water volume at
// the scaled temperature on the liquid branch without the liquid-volume corrections.
struct CriticalPointVolume {
    double T = 0.0, P = 0.0, V = 0.0;
};
CriticalPointVolume CriticalVolume(double x);

// The liquid at the bubble point of x at 1473.15 K (1200 degrees C): pressure (0 when the bracket
// from the boiling curve of NaCl to the critical pressure holds none) and uncorrected volume.
struct BubblePointVolume {
    double P = 0.0, V = 0.0;
};
BubblePointVolume BubbleVolumeAt1200C(double x);

// The lowest liquid point: the liquid at the bubble point of x at 274.15 K (x up to 0.0989956), with
// Eq. 17 of Driesner (2007) at low pressure, or the fit of LiquidVolumeFit where water has no volume
// at the scaled temperature; above it, the liquid of the SLV curve of composition x
// (MixtureMolarVolume), 0 where x has none.
double LowestLiquidVolume(double x);

// The three SLV points whose vapour has composition x (SLV_TemperatureX order): temperature and
// pressure, 0 where absent, and the vapour volume (MixtureMolarVolume) where both are positive.
struct SlvVapourPoint {
    double T = 0.0, P = 0.0, V = 0.0;
};
std::array<SlvVapourPoint, 3> SlvVapourVolumes(double x);

// The dew points of x at 1473.15 K: the composition of the Dew_MAX curve there (no dew point at or
// below it), the vapour volume on its low-pressure side, and on its high-pressure side, which exists
// where the critical temperature of x lies below 1473.15 K.
struct DewPointVolumes {
    bool exist = false;       // x above the Dew_MAX composition at 1473.15 K
    double lowPressureV = 0.0;
    bool belowCriticalComposition = false;  // x below the critical composition at 1473.15 K
    bool highPressureSide = false;          // the critical temperature of x lies below 1473.15 K
    double highPressureV = 0.0;
};
DewPointVolumes DewVolumesAt1200C(double x);

// Result of the homogenization-temperature searches: [0] Th (K), [1] boundary pressure (MPa),
// [2] residual V - V(phase at Th) (cm3/mol), [3] pass of convergence; all zeros on failure.
using ThSearchResult = std::array<double, 4>;
namespace ThSearchSlot {
inline constexpr int Temperature = 0;
inline constexpr int Pressure = 1;
inline constexpr int Residual = 2;
inline constexpr int Passes = 3;
}  // namespace ThSearchSlot

// Pressure interval of the dew-point temperature search (value = rule of the dew limit table).
namespace DewBracket {
inline constexpr int CriticalToIsoplethMaximum = 1;
inline constexpr int IsoplethMinimumToMaximum = 2;
inline constexpr int IsoplethMinimumToSlv = 3;
inline constexpr int IsoplethMinimumToDewMax = 4;
inline constexpr int CriticalToDewMax = 5;
inline constexpr int SlvToDewMax = 6;
inline constexpr int SlvToDewMaxBelow = 7;        // below the Dew_MAX pressure
inline constexpr int CriticalToUpperDewAt1473 = 8;
inline constexpr int LowerDewAt1473ToSlv = 9;     // below the Dew_MAX pressure
}  // namespace DewBracket

// Pressure interval of the vapourus temperature search.
namespace VapourusBracket {
inline constexpr int SubMaxToSlv = 1;      // Sub_MAX pressure to SLV pressure
inline constexpr int BelowSubMax = 2;      // 6.12e-6 MPa to Sub_MAX pressure
inline constexpr int BelowSlv = 3;         // up to the SLV pressure (above 1058.299 K) or Sub_MAX
}  // namespace VapourusBracket

// Homogenization into the liquid on the bubble-point curve of x: the temperature in [T_lo, T_hi]
// (T_lo evaluated first) at which the liquid of composition x has molar volume V.
ThSearchResult Th_liquid_Brent(double x, double V, double T_lo, double T_hi, int strict);
// Homogenization into the vapour on the dew-point curve (case: DewBracket) and on the vapourus
// (case: VapourusBracket).
ThSearchResult Th_vapour_Brent(double x, double V, double T_lo, double T_hi, int dewBracket, int strict);
ThSearchResult Th_vapourus_Brent(double x, double V, double T_lo, double T_hi, int vapourusBracket, int strict);
// Homogenization by halite dissolution: the temperature in [T_lo, T_hi] on the halite liquidus of x,
// liquidus pressure sought in [P_lo, P_hi], at which the halite-saturated liquid has molar volume V.
ThSearchResult Th_liquidus_Brent(double x, double V, double T_lo, double T_hi, double P_lo, double P_hi, int strict);

// Homogenization conditions of an inclusion of reference molar volume V_ref whose quartz host
// (QuartzReferenceVolume Vq_ref, 0 for none) expands and shrinks along its path:
// [0] Th (K), [1] Ph (MPa), [2] molar volume at homogenization (cm3/mol); all zeros on failure.
using HomogenizationPoint = std::array<double, 3>;
namespace HomogenizationSlot {
inline constexpr int Temperature = 0;
inline constexpr int Pressure = 1;
inline constexpr int Volume = 2;
}  // namespace HomogenizationSlot

HomogenizationPoint Homogenization_Liquidus_Correction(double x, double V_ref, double Vq_ref, int strict);
// The first dissolution of the halite of an inclusion (x, V_ref) in quartz on heating. Along the
// liquidus isopleth of x the inclusion's volume follows its host, and where the isopleth crosses
// the alpha-beta transition of quartz the host changes its volume steeply: the halite can dissolve,
// come back and dissolve again, and the search over the volume at homogenization may close on a
// later crossing than the first. The isopleth from its SLV point to 600 MPa, in steps of pressure
// (its temperature rises or passes one minimum along it), is scanned for the crossings of the
// saturated liquid's volume and the inclusion's; the one at the lowest temperature replaces the
// point p of that search where it lies below p or p is not the homogenization (IsHomogenization, Ph
// shown to `digits` significant digits).
HomogenizationPoint FirstLiquidusCrossing(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p,
                                          int digits);
// What a search of the homogenization of an inclusion in a quartz host found. Found: a point of the
// inclusion (homogenization::fillsInclusion), the candidate that the verdict on a homogenization
// (IsHomogenization) judges. HomogenizationMiss: none; where the searches closed all the
// same, the point the first of them that applied ended on, which is no homogenization of the inclusion
// (its bracket's edge where it met no root), kept apart as `endedAt`.
struct HomogenizationFound {
    HomogenizationPoint point{};
};
struct HomogenizationMiss {
    // Where the first search that applied ended; none where it closed on no temperature (zeros).
    std::optional<HomogenizationPoint> endedAt;
};
using HomogenizationSearch = std::variant<HomogenizationFound, HomogenizationMiss>;

// The point a search found; none on a miss.
inline std::optional<HomogenizationPoint> FoundHomogenization(const HomogenizationSearch& search)
{
    if (const auto* found = std::get_if<HomogenizationFound>(&search)) return found->point;
    return std::nullopt;
}
// The point a search found, all zeros on a miss, for the callers that take a temperature not above 0
// as no homogenization.
inline HomogenizationPoint FoundHomogenizationOrZeros(const HomogenizationSearch& search)
{
    return FoundHomogenization(search).value_or(HomogenizationPoint{});
}

// Homogenization on the bubble-point and the dew-point curve. Near the critical point of water,
// nearly pure water that homogenizes as water does takes its pressure within the last of `digits`
// shown digits, and its dew points are held to the rounding of Th and Ph shown to `digits`
// significant digits. The searches of the bubble point, tried in turn: between the limit points of
// x; near the critical point of water, where the liquid limb has no composition, across and beside
// that range; on the rising limb of the bubble-point curve that a bracket ending at 1473.15 K leaves
// out. The first point of the inclusion is found.
HomogenizationSearch BubbleHomogenizationSearch(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                                int strict, int digits);

// The searches of the homogenization on the dew-point curve. Each finds the volume at homogenization
// between limit points of x, and the first whose point is one of the inclusion
// (homogenization::fillsInclusion, Th and Ph shown to `digits` significant digits) is taken.
enum class DewAttempt {
    // The limit points that the reference volume V_ref falls between.
    ReferenceVolume,
    // In a quartz host, the limit points that the inclusion's volume at the critical point of x falls
    // between, where they differ: a host that has expanded there carries an inclusion a little denser
    // than the critical fluid at the reference state onto the dew-point curve just above the critical
    // temperature.
    CriticalPointVolume,
    // For nearly pure water whose bracket reaches the range near the critical point of water where
    // the liquid-vapour surface has no liquid limb, the limit points of the reference volume again:
    // with the temperature search that looks on the saturation curve of water there,
    NearCriticalWater,
    // For nearly pure water, at every temperature, the limit points of the reference volume with the
    // temperature search whose dew pressure of every trial is closed to its roundoff.
    ExactDewCurve,
};
inline constexpr std::array<DewAttempt, 4> kDewAttempts{DewAttempt::ReferenceVolume, DewAttempt::CriticalPointVolume,
                                                        DewAttempt::NearCriticalWater, DewAttempt::ExactDewCurve};
// The homogenization on the dew-point curve by the given searches, in their order. Where none finds a
// point of the inclusion, a miss that ended where the first search that applied closed; with nothing
// to show where that lies off the dew-point curve of nearly pure water whose bracket reaches the
// range without a liquid limb (OffDewCurveOfWater).
HomogenizationSearch DewHomogenizationSearch(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                             int strict, std::span<const DewAttempt> attempts, int digits);

// Homogenization on the halite vapourus: the point of the search between the limit points of x where
// its volumes are those of the inclusion (homogenization::fillsInclusionByVolume).
HomogenizationSearch VapourusHomogenizationSearch(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                                  int strict);

// The found point of each search above, all zeros on a miss: callers take a temperature not above 0
// as no homogenization. Homogenization_Dew_Correction takes every search (kDewAttempts).
HomogenizationPoint Homogenization_Bubble_Correction(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                                     int strict, int digits);
HomogenizationPoint Homogenization_Dew_Correction(double x, double V_ref, const LimitTable& limits, double Vq_ref,
                                                  int strict, int digits);
HomogenizationPoint Homogenization_Vapourus_Correction(double x, double V_ref, const LimitTable& limits, double Vq_ref, int strict);

// The boundary on which an inclusion homogenizes, and so the phase whose volume it takes there.
namespace HomogenizationBoundary {
inline constexpr int Bubble = 0;    // the liquid of the bubble-point curve
inline constexpr int Dew = 1;       // the vapour of the dew-point curve
inline constexpr int Liquidus = 2;  // the halite-saturated liquid of the liquidus
inline constexpr int Vapourus = 3;  // the halite-saturated vapour of the vapourus
}  // namespace HomogenizationBoundary

// Whether a homogenization point of the solvers above is the homogenization of the inclusion (x,
// V_ref at its reference state, Vq_ref: QuartzReferenceVolume, 0 for no host), Ph shown to `digits`
// significant digits and Th known to temperatureResolution (K): the reach of the first transition's
// searches (kHomogenizationBoundaryReach), or a heating stage's for an observed Th
// (kThTmHomogenizationTolerance). Its volume Vh is V_ref carried with the quartz host to (Th, Ph), and
// the fluid of composition x on the boundary at (Th, Ph) has that volume; on the bubble-point and
// dew-point curves that fluid has the composition x on the liquid-vapour surface within
// temperatureResolution of Th, the vapour of nearly pure water within the rounding of the shown Th and
// Ph, where the equation of state holds it as a vapour. Nearly pure water near the critical point of
// water where the model has no homogenization point of it homogenizes as water does: the saturated
// phase of water has Vh at Th. Dilute brine near the critical point of water (InDiluteBrineBand) can
// turn one fluid off its boundary: where the state search found it to (evidence), it is not held to
// its composition there. The point on which a search that met no root closed, the edge of its
// bracket (HomogenizationMiss::endedAt, or the point of the halite-liquidus search), fails this
// judgement.
// What the state search found of the inclusion around a homogenization temperature Th: a state of
// one fluid at Th, and none a heating stage's half resolution (kFirstTransitionProbe) below it, where
// the inclusion holds two phases or has no state. With both, the inclusion turns one fluid at Th by
// its own states, whatever the composition of the homogenizing phase on its boundary.
struct TurnsOneFluidEvidence {
    bool oneFluidAtTh = false;
    bool noOneFluidBelow = false;
    bool found() const { return oneFluidAtTh && noOneFluidBelow; }
};
// Without evidence (none found, or none sought: on the halite liquidus it plays no part) the point
// must lie on its boundary.
bool IsHomogenization(int boundary, double x, double V_ref, QuartzReferenceVolume Vq_ref, const HomogenizationPoint& p,
                      int digits, double temperatureResolution, const TurnsOneFluidEvidence& evidence = {});

// Microthermometry: the homogenization path of Th_Tm_calculationSLV.
namespace ThTmMode {
inline constexpr int Bubble = 0;    // liquid + vapour homogenize into the liquid
inline constexpr int Dew = 1;       // liquid + vapour homogenize into the vapour
inline constexpr int Liquidus = 2;  // liquid + halite homogenize by halite dissolution
}  // namespace ThTmMode

// The boundary on which the bulk of the mode's path homogenizes.
int ThTm_Boundary(int mode);

// Homogenization temperature and pressure of the bulk (x, V) along the mode's path, searched as by
// Th_Tm_calculationSLV for each trial (strict 0); all zeros where the search finds no point of the
// bulk (homogenization::fillsInclusion) and for any other mode. By halite dissolution in a quartz
// host the point is the first dissolution on heating: the lowest crossing of the liquidus isopleth
// of x by the inclusion's volume, where that lies below the point of
// Homogenization_Liquidus_Correction. Th and Ph are shown to `digits` significant digits
// (BubbleHomogenizationSearch, DewHomogenizationSearch).
HomogenizationPoint ThTm_Homogenization(int mode, double x, double V, double Vq_ref, int digits);

// [0] bulk mole fraction NaCl, [1] bulk molar volume at the observation state (cm3/mol),
// [2] liquid volume fraction there (0 to 1), [3] homogenization pressure (MPa); zeros on failure.
using ThTmSolution = std::array<double, 4>;
namespace ThTmSlot {
inline constexpr int Composition = 0;
inline constexpr int MolarVolume = 1;
inline constexpr int LiquidFraction = 2;
inline constexpr int Pressure = 3;
}  // namespace ThTmSlot

// How far the homogenization temperature of a microthermometric bulk, fed back into the homogenization
// of its path, may lie from the observed one (K). Bulks that the search has converged on homogenize
// within 1e-4 K of it, within 0.04 K at the model's upper temperature; half the 0.1 K resolution of a
// heating stage separates them from bulks that homogenize elsewhere.
inline constexpr double kThTmHomogenizationTolerance = 0.05;

// Bulk composition and molar volume of an inclusion whose liquid (VL, xL) and second phase (V2, x2;
// halite in mode Liquidus, x2 not read) at the observation state homogenize at Th by the mode's path.
// Tm, the dissolution temperature, is read in mode Bubble only. With strict 0, where the bracketed
// search of the liquid fraction ends on a bulk that does not homogenize within
// kThTmHomogenizationTolerance of Th, or whose homogenization point is no state of it (the path's
// phase there lacks the bulk's quartz-corrected volume), the fractions that its bracket leaves out
// are searched too, and the first bulk found there that is such a state is returned instead. The
// dew-point homogenizations of these searches take the limit points of the reference volume only;
// where they find no bulk in a quartz host, the searches are made again with those of the volume at
// the critical point as well (kDewAttempts). In a quartz host, by halite dissolution the
// solution is a bulk whose halite dissolves first at Th (ThTm_Homogenization); into the vapour it
// lies on the branch of the dew-point curve of the bulk without the host: where the searches find no
// bulk, or one less dense than the bracket's dew point at the dew-point limit curve (or at 1473.15 K),
// the bracket and the denser bulks beyond it are searched in pieces. Without a host, dew points of
// brine whose liquid holds more salt than kNearlyPureWater are searched in pieces as well where the
// bracketed search ends on no accepted bulk: only a bulk whose dew-point search finds no point counts
// as homogenizing above the model's range there. Th and Ph of the homogenizations
// are shown to `digits` significant digits (ThTm_Homogenization).
ThTmSolution Th_Tm_calculationSLV(int mode, double Th, double Tm, double VL, double xL, double V2, double x2,
                                  double Vq_ref, int strict, int digits);

// Whether the liquid (VL, xL) and halite (molar volume VH) of the observation state make no bulk
// that dissolves its halite at Th below 600 MPa because the homogenization pressure would lie above:
// the bulk that has the composition of the halite-saturated liquid at Th and 600 MPa, with the
// volume the quartz host (Vq_ref, 0 for none) gives it there, is denser than that liquid. False
// where the mixture has no such bulk.
bool ThTm_LiquidusAbove600MPa(double Th, double VL, double xL, double VH, double Vq_ref);

// How close to the observed Th the homogenization of a microthermometric bulk comes: within half a
// unit of the last of the shown significant digits of Th in degrees Celsius (Closed), or, where no
// bulk of the observed phases homogenizes that close, the nearest found: beside a break of the model,
// where the homogenization temperature jumps across Th as the liquid fraction changes (the parts of
// the critical curve join at 600 degrees C, the boiling pressure of water changes its equation above
// 365 degrees C); at an extremum of the homogenization temperature in the liquid fraction, which
// stays on one side of Th; at the model's upper temperature, where the searches of the bulk end.
enum class ThTmReach { Closed, AcrossBreak, AtExtremum, AtUpperLimit };

// Half a unit of the last of `digits` significant digits of the temperature T (K) shown in degrees
// Celsius (K).
double ThTm_ShownTemperatureResolution(double T, int digits);

// Th_Tm_calculationSLV (strict 0) with the verdict on its bulk: the homogenization point of the bulk
// along the mode's path as a heating stage shows it (ThTm_Homogenization), and whether that lies
// within kThTmHomogenizationTolerance of Th and is the homogenization of the bulk (IsHomogenization).
// An accepted bulk is closed to Th along the liquid fraction to ThTm_ShownTemperatureResolution, its
// x, V, fraction and pressure those of that one evaluation; where no bulk of the observed phases
// comes that close, the bulk that homogenizes nearest Th among those the closing reached, and
// `reach` says why.
// In a quartz host, where that search finds no bulk homogenizing at Th (the host's alpha-beta
// transition can fold the path of a bulk, whose boundary then meets the inclusion at several
// temperatures), the bulk is sought on its boundary at Th itself: the one whose second phase
// disappears there on heating, its point that homogenization. Where the isotherm holds a bulk on
// its boundary at Th that is not the homogenization a heating stage shows there, `fold` says why:
// on heating its second phase comes back at Th, or it homogenized first below Th, at
// `firstHomogenization` (K) where the homogenization search of that bulk gives it (0 where not).
// In a quartz host where no bulk of the observed phases meets the mode's boundary near Th (above the
// melting temperature of halite at 600 MPa, or the dew-point limit curve's temperature of the richest
// observed phase), none homogenizes at Th and the bulk is not sought: the refusal carries none, but on
// the halite liquidus that of the first search of the liquid fraction where its bracket reaches
// fractions the observed phases make.
// Where the bulk is refused, `homogenization` is its point where the search of the bulk found one
// that is not at Th, zeros where that search found none.
enum class ThTmFold { None, SecondPhaseReturns, HomogenizedBelow };
struct ThTmSearch {
    ThTmSolution solution{};
    HomogenizationPoint homogenization{};
    bool homogenizesAtTh = false;
    ThTmReach reach = ThTmReach::Closed;
    ThTmFold fold = ThTmFold::None;
    double firstHomogenization = 0.0;
};
ThTmSearch ThTm_Search(int mode, double Th, double Tm, double VL, double xL, double V2, double x2, double Vq_ref,
                       int digits);
