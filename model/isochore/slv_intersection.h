// Where the isochore of an inclusion of bulk composition x and molar volume V meets the
// halite-liquid-vapour (SLV) curve: the crossing searches, the tabulated SLV boundaries, and the
// sequence of phase assemblages the inclusion passes on heating (the IsochorePathCode), followed in
// three branches by composition: high salinity (the lowest liquid point of x lies on the SLV curve),
// intermediate, and low (the SLV vapour points of x). The branches take their crossing searches as
// arguments, so that they can be followed with made-up crossings.
// Conventions as in model/water/water.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"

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

// The heating path of an inclusion: the phase assemblages it passes on heating along its isochore,
// named in order (Slv: along the halite-liquid-vapour curve). An assemblage entered by a single
// crossing of the SLV curve is named without the crossing. Where one sequence serves a liquid- and a
// vapour-dominated inclusion, the name says which. Codes 1 to 4 are those of the homogenization
// types, reached without a crossing of the SLV curve.
namespace IsochorePathCode {
// The value of the isochore window's Isoc_global before the SLV intersection step has given the
// path: the inclusion is not classified.
inline constexpr std::int64_t NotDetermined = -10;
inline constexpr std::int64_t LiquidVapourToLiquid = 1;
inline constexpr std::int64_t LiquidHaliteToLiquid = 2;
inline constexpr std::int64_t LiquidVapourToVapour = 3;
inline constexpr std::int64_t VapourHaliteToVapour = 4;
inline constexpr std::int64_t SlvToLiquidHalite = 5;
inline constexpr std::int64_t SlvToLiquidHaliteToLiquid = 6;
inline constexpr std::int64_t SlvToVapourDominatedLiquidVapour = 7;
inline constexpr std::int64_t SlvToLiquidVapourToVapour = 8;
inline constexpr std::int64_t SlvToLiquidDominatedLiquidVapour = 9;
inline constexpr std::int64_t SlvToLiquidVapourToLiquid = 10;
inline constexpr std::int64_t LiquidVapourToVapourHaliteToLiquidVapour = 12;
inline constexpr std::int64_t SlvToLiquidVapourToVapourHaliteToLiquidVapour = 13;
inline constexpr std::int64_t LiquidVapourToVapourHaliteToVapour = 14;
inline constexpr std::int64_t LiquidVapourToVapourHaliteToLiquidVapourToVapour = 15;
inline constexpr std::int64_t SlvToVapourHaliteToSlvToLiquidVapour = 19;
inline constexpr std::int64_t SlvToLiquidVapourToSlvToLiquidVapour = 20;
inline constexpr std::int64_t LiquidVapourToSlvToLiquidVapour = 21;
inline constexpr std::int64_t LiquidVapourToSlvToLiquidVapourToVapour = 22;
inline constexpr std::int64_t LiquidVapourToSlvToVapourHaliteToVapour = 23;
}  // namespace IsochorePathCode

// The upper end of the compositions whose SLV vapour points lie in three temperature windows.
inline constexpr double kSlvVapourThreePointsTop = 0.00028189269;
// The top of the lowest compositions, whose SLV intersections use the first SLV vapour point only.
inline constexpr double kSlvVapourLowBand = kMaxCurvesMeet;

// What the branches read: the inclusion, its homogenization type (HomogenizationType), the limit
// points of x (K, cm3/mol, 0 where absent) and the model's tabulated boundaries at x (SV_midvalues,
// SLV_top, SLV_bottom).
struct SlvIntersectionInput {
    double x = 0.0, V = 0.0;
    std::int64_t type = 0;
    double T4 = 0.0, Vc3 = 0.0;  // the lowest liquid point, for x from 0.0989956 on; else 0
    double Vc1 = 0.0;            // the critical point
    double Tc4 = 0.0, Vc4 = 0.0, Tc5 = 0.0, Vc5 = 0.0, Tc6 = 0.0, Vc6 = 0.0;  // the SLV vapour points
    double Tsv = 0.0, Vsv = 0.0;    // the vapour-halite boundary
    double Ttop = 0.0, Vtop = 0.0;  // the upper SLV boundary
    double Tbot = 0.0, Vbot = 0.0;  // the lower SLV boundary
    // Intersection 1 where it is known already (the reference state of a quartz correction from the
    // SLV intersection, through which the corrected isochore passes): each branch writes it into row
    // 0 in place of the search of that crossing. Zeros: searched like every other row.
    SlvIntersectionPoint first{};
};
SlvIntersectionInput SlvIntersectionInputOf(double x, double V, std::int64_t type, const LimitTable& limits);

// One intersection search: the SlvPhasePair and its temperature bracket (K).
using SlvSearch = std::function<SlvIntersectionPoint(int pair, double T_lo, double T_hi)>;

// The intersection search of the window: the crossing of the pair in the bracket that is a state of
// the inclusion (SlvCrossing), zeros where the bracket holds none.
SlvIntersectionPoint SlvIntersectionSearch(int pair, double x, double V, double T_lo, double T_hi,
                                           QuartzReferenceVolume Vq);

// The crossings found (row k: temperature K, pressure MPa, volume fraction of intersection k + 1;
// 0 where none), the message of the case (nullptr: the message shown stays) and the path code.
struct SlvIntersectionResult {
    std::int64_t code = 0;
    std::array<std::array<double, 3>, 5> rows{};
    const char* message = nullptr;
};

// The branch of the composition, from the initial path code of the type: T4 > 0 high salinity,
// else x from 0.00028189269 intermediate, else low salinity. A bracket with an end at or below
// 0 K, or whose lower end is not below its upper end, holds no crossing: its search is not run and
// its row stays 0. The first bracket of the high-salinity branch starts at the vapour-halite
// boundary, or at the triple point of water where that boundary has no temperature (x from 0.93);
// there the two crossings with vapour + halite below it are found from the boundary of the model's
// own volumes, into rows 1 and 2, and the path code stays that of the one crossing. Where the lower
// SLV boundary has no table (x from 0.0989956 to 0.09899561) the crossing at which liquid + vapour
// comes onto the SLV curve below the three crossings is kept in row 3.
SlvIntersectionResult SlvIntersections(const SlvIntersectionInput& in, const SlvSearch& search);
SlvIntersectionResult HighSalinityIntersections(const SlvIntersectionInput& in, std::int64_t code,
                                                const SlvSearch& search);
SlvIntersectionResult IntermediateSalinityIntersections(const SlvIntersectionInput& in, std::int64_t code,
                                                        const SlvSearch& search);
SlvIntersectionResult LowSalinityIntersections(const SlvIntersectionInput& in, std::int64_t code,
                                               const SlvSearch& search);

// Every crossing of the isochore of (x, V), corrected from the quartz reference volume Vq (0: none),
// with the SLV curve, in rising temperature: where one of the three volume fractions of its liquid +
// vapour + halite state passes zero, the other two lying in [0, 1] on the curve's side. The fractions
// are taken on a grid of kSlvCurveScanStep from the lowest temperature of the curve to the triple
// point of NaCl, and each change closed by bisection to kSlvCurveScanResolution; two crossings within
// one step of the grid leave no change there and are not found. Each crossing is given as the pair
// of the two phases that remain beside the vanishing one (SlvPhasePair), with the volume fraction of
// the pair's first phase (slots Temperature, Pressure and FirstFraction).
inline constexpr double kSlvCurveScanStep = 0.5;         // K
inline constexpr double kSlvCurveScanResolution = 1e-9;  // K
struct SlvCurveCrossing {
    int pair = SlvPhasePair::LiquidHalite;
    SlvIntersectionPoint point{};
};
std::vector<SlvCurveCrossing> SlvCurveCrossings(double x, double V, QuartzReferenceVolume Vq);
