// The isochore of a classified inclusion over a temperature range: per temperature step the solver
// of the part of the heating path in which the step lies (one fluid, liquid + vapour, liquid +
// halite, vapour + halite, or the SLV curve), as the inclusion's path code says. Plain computations
// without Qt; the isochore window only checks its inputs and shows the table.
#pragma once

#include "model/isochore/homogenization.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/quartz_host.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The temperatures and pressures that bound the parts of the heating path: the homogenization
// point and the intersections of the isochore with the SLV curve (K, MPa; 0 where there is none).
struct IsochorePathBounds {
    double Th = 0.0, Ph = 0.0;
    std::array<double, 5> T{}, P{};  // intersection k + 1 in slot k
};

// The bounds from the homogenization point (Th K, Ph MPa, Vh; zeros where there is none) and the
// SLV intersections, row k holding intersection k + 1 as temperature (K), pressure (MPa) and volume
// fraction (at least five rows; those past the fifth are not read).
IsochorePathBounds IsochorePathBoundsOf(const HomogenizationPoint& homogenization,
                                        std::span<const std::array<double, 3>> intersections);

// The solver of one step: an IsochoreAssemblage of Isochore_Correction, the SLV curve
// (SlvStepState), or none (the step lies on no part of the path).
namespace IsochoreSolver {
inline constexpr int None = -1;
inline constexpr int OneFluid = IsochoreAssemblage::OneFluid;
inline constexpr int LiquidVapour = IsochoreAssemblage::LiquidVapour;
inline constexpr int LiquidHalite = IsochoreAssemblage::LiquidHalite;
inline constexpr int VapourHalite = IsochoreAssemblage::VapourHalite;
inline constexpr int SlvCurve = kSlvCurveState;
}  // namespace IsochoreSolver

struct IsochoreChainStep {
    int solver = IsochoreSolver::None;
    double P0 = 0.0;  // MPa, low end of the pressure search of Isochore_Correction
    // K, where P0 is a point of the path (an SLV crossing, the homogenization point): the temperature
    // at which the path entered the step's range there; 0 where P0 is none.
    double T0 = 0.0;
    // The one fluid of a path that homogenizes by halite dissolving from a liquid + halite range begun
    // at an SLV crossing: that crossing (K, MPa); zeros for any other step.
    double liquidHaliteT0 = 0.0, liquidHaliteP0 = 0.0;
};

// The solver and start pressure of the step at T (K) on the path of the IsochorePathCode `code`;
// Ps is the SLV pressure of the step. Codes without a chain (0, unknown codes) give no solver.
IsochoreChainStep IsochoreChain(std::int64_t code, double T, const IsochorePathBounds& bounds, double Ps);

// Whether the chain of the code has a range bounded by the homogenization temperature: without a
// homogenization point such a chain would run the one-fluid solver inside the two-phase field.
bool IsochoreChainNeedsHomogenization(std::int64_t code);

// The intersections with the SLV curve that the chain of the code reads as bounds of its ranges
// (intersections 1 to `count`), and whether their temperatures rise with their number: the chains
// of codes 14 and 23 walk from intersection 1 up, the other chains of several intersections from
// the highest-numbered one up to intersection 1. Codes without a chain read none.
struct IsochoreChainIntersections {
    int count = 0;
    bool rising = false;
};
IsochoreChainIntersections IsochoreChainIntersectionsOf(std::int64_t code);

// How the rows of an inclusion's table are sought.
enum class IsochoreTableRows {
    // Each step by the part of the heating path of the path code in which it lies (IsochoreChain).
    AlongPath,
    // The table of an inclusion of path code 0 that holds liquid + vapour at room temperature: its
    // homogenization lies above 1200 C and its isochore meets no SLV curve, so it stays liquid +
    // vapour over the whole range. Each of its steps is the state of the inclusion that the state
    // search finds with liquid + vapour sought first (IsochoreRowSearch::LiquidVapourFirst): the
    // state a search of every assemblage gives there, without the search for a one fluid where the
    // inclusion holds two phases.
    LiquidVapourFirst,
};

// The temperature (K) at which the assemblage of a path-code-0 inclusion is taken: 25 degrees C,
// room temperature (the microthermometry window observes its volume fractions at 20 degrees C).
inline constexpr double kPathlessAssemblageTemperature = 298.15;

// How the rows of the table of the inclusion (x, V, quartz reference volume Vq) of path code `code`
// are sought: for path code 0 LiquidVapourFirst where its state at room temperature
// (IsochoreStateSearch, liquid + vapour sought first, the pressure known to pressureDigits
// significant digits) is liquid + vapour, else AlongPath. Other inclusions of path code 0 (a single
// liquid, or liquid + halite, at pressures of hundreds of MPa) have no chain, and the state search
// finds each of their steps (IsochoreRowSearch::EveryAssemblage): the one-fluid and liquid + halite
// solvers close their pressures less tightly than the state search, which finds those steps at
// little cost.
IsochoreTableRows IsochoreTableRowsOf(std::int64_t code, double x, double V, QuartzReferenceVolume Vq,
                                      int pressureDigits);

// The SLV pressure of a step: SLV_Pressure at T below the triple point of NaCl, at 1073.85 K above.
double StepSlvPressure(double T);

// The temperatures of a range, lower limit L to upper limit U in steps of delta (K): the running
// sums L - delta + delta, + delta, ... up to U (not L + j delta), none below L; L alone where the
// interval is wider than the range. At most kMaxTemperatureSteps; a range with more (or whose step
// cannot advance the temperature) counts kMaxTemperatureSteps + 1.
inline constexpr int kMaxTemperatureSteps = 10000;
int CountTemperatureSteps(double L, double U, double delta);
// Those temperatures (K), at most kMaxTemperatureSteps of them.
std::vector<double> IsochoreTemperatureSteps(double L, double U, double delta);

// One row of the isochore table: [0] temperature in degrees Celsius, [1] to [10] the IsochorePoint
// of that temperature (zeros where the solver found none).
using IsochoreTableRow = std::array<double, 11>;

// The isochore of the inclusion (x, V, quartz reference volume Vq) on the path `code`, one row per
// temperature (K) of `temperatures`, in their order, the steps solved side by side on the
// processor's cores, its rows sought as `rows` says. Each row is the state of its step with the
// pressure known to pressureDigits significant digits, the resolution at which it is shown
// (IsochoreRowState, asked for the SLV step, the path's assemblage from the step's start pressure, or
// the state search). It depends on the inclusion, the host's reference and the temperature alone.
std::vector<IsochoreTableRow> IsochoreTable(std::int64_t code, double x, double V, std::span<const double> temperatures,
                                            QuartzReferenceVolume Vq, const IsochorePathBounds& bounds,
                                            int pressureDigits,
                                            IsochoreTableRows rows = IsochoreTableRows::AlongPath);
// The same over the temperature steps of [L, U] (K) by delta (IsochoreTemperatureSteps).
std::vector<IsochoreTableRow> IsochoreTable(std::int64_t code, double x, double V, double L, double U, double delta,
                                            QuartzReferenceVolume Vq, const IsochorePathBounds& bounds,
                                            int pressureDigits,
                                            IsochoreTableRows rows = IsochoreTableRows::AlongPath);
