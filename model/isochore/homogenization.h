// The homogenization of an inclusion on each boundary (the bubble-point and dew-point curves, the
// halite liquidus and the vapourus): the searches of the point at which the homogenizing phase has the
// inclusion's volume, carried with its quartz host, and the verdict on such a point.
// Conventions as in model/water/water.h.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>

#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"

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
// The first dissolution of the halite of a bulk (x, V_ref) in quartz on heating. Along the
// liquidus isopleth of x the inclusion's volume follows its host, and where the isopleth crosses
// the alpha-beta transition of quartz the host changes its volume steeply: the halite can dissolve,
// come back and dissolve again, and the search over the volume at homogenization may close on a
// later crossing than the first. The isopleth from its SLV point to 600 MPa, in steps of pressure
// (its temperature rises or passes one minimum along it), is scanned for the crossings of the
// saturated liquid's volume and the inclusion's; the one at the lowest temperature replaces the
// point p of that search where it lies below p or p is not the homogenization (IsHomogenization, Ph
// shown to `digits` significant digits). The bulks of the microthermometry window hold halite from
// their observation on; the isochore window judges the direction of each crossing
// (HaliteOnHeatingOf).
HomogenizationPoint FirstLiquidusCrossing(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p,
                                          int digits);
// The crossing of the isochore of a bulk (x, V_ref, Vq_ref) with the liquidus isopleth of x beside the
// point p of that isopleth: from p's pressure along the isopleth, steps towards where the slope of
// the saturated liquid's volume against the inclusion's puts the crossing, doubled until the two
// change order, and Brent's search in pressure between the last two, to 1e-12 of it. Near the
// liquidus minimum the isopleth is nearly isothermal over megapascals, where the liquidus search in
// temperature can end on a point of the isopleth beside the crossing. All zeros where the walk finds
// no crossing or leaves the isopleth.
HomogenizationPoint LiquidusCrossingBeside(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p);
// The halite of an inclusion (x, V_ref, Vq_ref) on heating from 0.11 °C until its pressure passes
// 1000 MPa, read off the crossings of its isochore with the liquidus isopleth of x, up to 1000 MPa.
// The liquidus of a dense brine near halite saturation folds between 0 and about 80 °C at hundreds
// of MPa: the inclusion can be one liquid at 0.11 °C, form halite a few kelvin higher and dissolve
// it again. Its homogenization is the first dissolution on that path (halite below it, one liquid
// above) at or below 600 MPa, the highest pressure at which the model dissolves halite, after which
// it stays one liquid for a heating stage's tolerance (kThTmHomogenizationTolerance): the point p of
// the liquidus search where p is that dissolution (IsHomogenization, Ph shown to `digits`
// significant digits), else the crossing of the scan. Without one, whether the inclusion holds
// halite at some state of the path (a crossing on it, or halite at 0.11 °C where the isopleth of x
// dips to 0.01 °C up to 1000 MPa); none where the isopleth stays above it and no crossing is found,
// or where x, V_ref or Vq_ref is not finite.
struct HaliteOnHeating {
    std::optional<HomogenizationPoint> homogenization;
    std::optional<bool> holdsHalite;
};
HaliteOnHeating HaliteOnHeatingOf(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p, int digits);
// Whether the inclusion (x, V_ref, Vq_ref) holds halite at T (K): the one liquid of x that fills it
// there, at a pressure between the SLV pressure and 1000 MPa, holds more salt than the halite
// liquidus at that pressure leaves it. Where the liquid of x is smaller than the inclusion even at
// the SLV pressure (it holds vapour), or larger even at 1000 MPa, the liquidus at that end decides.
// No halite above its melting temperature at that pressure, and none for inputs that are not finite.
bool HoldsHaliteAt(double x, double V_ref, double Vq_ref, double T);
// Whether the halite of the inclusion dissolves at the point p of the liquidus on heating: it holds
// halite 1e-4 K below Th, and one liquid from 1e-4 K above it up to twice kThTmHomogenizationTolerance
// (HoldsHaliteAt, judged where the liquid of x fills it near Ph).
bool DissolvesHaliteAt(double x, double V_ref, double Vq_ref, const HomogenizationPoint& p);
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
    // For nearly pure water, the limit points of the reference volume where they reach across the
    // break of the boiling pressure of water at 365 degrees C: the homogenization at the break, off
    // the dew-point curve, of a volume in the jump of its vapour there
    // (homogenization::vapourThAtSaturationBreak).
    SaturationBreak,
    // The limit points of the reference volume where one of them is the low-temperature end of the
    // dew isopleth of x: the model's isopleth ends a little below or above its fitted end (x
    // 2.2968540310225153e-08: at 497.952 K, the fit 498.01 K; x 6.39671813e-09: at 475.872 K, the fit
    // 475.727 K), and a vapour whose volume lies beside the end's homogenizes where the fitted dew
    // pressures miss the model's limb; the search runs from the end of the model's isopleth on the
    // limb of the bracket (homogenization::vapourThBelowIsoplethEnd).
    BelowIsoplethEnd,
};
inline constexpr std::array<DewAttempt, 6> kDewAttempts{DewAttempt::ReferenceVolume,   DewAttempt::CriticalPointVolume,
                                                        DewAttempt::NearCriticalWater, DewAttempt::ExactDewCurve,
                                                        DewAttempt::SaturationBreak,   DewAttempt::BelowIsoplethEnd};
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

// What the state search found of the inclusion around a homogenization temperature Th: a state of
// one fluid at Th, and none a heating stage's half resolution (kFirstTransitionProbe) below it, where
// the inclusion holds two phases or has no state. With both, the inclusion turns one fluid at Th by
// its own states, whatever the composition of the homogenizing phase on its boundary.
struct TurnsOneFluidEvidence {
    bool oneFluidAtTh = false;
    bool noOneFluidBelow = false;
    bool found() const { return oneFluidAtTh && noOneFluidBelow; }
};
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
// Without evidence (none found, or none sought: on the halite liquidus it plays no part) the point
// must lie on its boundary.
bool IsHomogenization(int boundary, double x, double V_ref, QuartzReferenceVolume Vq_ref, const HomogenizationPoint& p,
                      int digits, double temperatureResolution, const TurnsOneFluidEvidence& evidence = {});
