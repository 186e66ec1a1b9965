// Homogenization conditions of an H2O-NaCl fluid inclusion.
#include "model/isochore/homogenization_support.h"
#include "model/isochore/homogenization_type.h"

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/bracket_search.h"
#include "model/numerics/grid_maximum.h"
#include "model/water/water.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <variant>

namespace {

using isochore_detail::leverRule;
using isochore_detail::PhaseShare;

constexpr int kClassifyingColumns = 9;  // limit columns 0 to 8
constexpr double kLiquidusSearchTop = 500.0;  // MPa
constexpr double kLowestVapourusTemperature = 274.2;  // K

// The bulk composition of a liquid + vapour point must give back x to this share of it: near the
// critical curve the two-phase search can end on phases that do not make up the inclusion.
constexpr double kLeverRuleTolerance = 1e-5;

// A point of the searches on the other side of the critical point than the reference volume counts
// where its homogenizing phase has the bulk composition x on its boundary, to what moving Ph by this
// share of itself changes that phase's composition, and kLeverRuleTolerance of x.
constexpr double kOtherSidePressureReach = 1e-6;

// The liquid + vapour state of the inclusion at T (K), all zeros where it has none: the point of the
// liquid + vapour search where its phases give back x to kLeverRuleTolerance, or where it is a state
// of the inclusion at its pressure's `digits` significant digits (IsInclusionState). Where the
// phases' compositions change steeply with the pressure, the search's point, closed to some 3e-7 of
// its pressure, gives back x only to that (x 0.1, V 38.319413980920714 in quartz of 22.660848569394631
// at 1200 °C: 2e-4 of x, the liquid fraction 0.3164 against the state's 0.3175).
IsochorePoint liquidVapourState(double T, double x, double V, QuartzReferenceVolume Vq, int digits)
{
    using namespace IsochoreSlot;
    const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, x, V, StepSlvPressure(T), Vq);
    const double liquid = p[LiquidFraction];
    if (!(p[Pressure] > 0.0 && liquid > 0.0 && liquid < 1.0)) return {};
    const double bulkX = leverRule(std::array{PhaseShare{p[LiquidX], p[LiquidVolume], liquid},
                                              PhaseShare{p[VapourX], p[VapourVolume], p[VapourFraction]}}).x;
    if (std::fabs(bulkX - x) <= kLeverRuleTolerance * x || IsInclusionState(p, T, x, V, Vq, digits)) return p;
    return {};
}

// Whether the inclusion still holds liquid and vapour at the model's upper temperature: then it
// homogenizes above it, whatever a search on the bubble-point or dew-point curve returns.
bool liquidVapourAtHighestTemperature(double x, double V, QuartzReferenceVolume Vq, int digits)
{
    return liquidVapourState(kHighestIsochoreTemperature, x, V, Vq, digits)[IsochoreSlot::Pressure] > 0.0;
}

}  // namespace

int HomogenizationColumn(const LimitTable& limits, double V)
{
    const std::array<double, kClassifyingColumns> volumes = [&limits] {
        std::array<double, kClassifyingColumns> v{};
        for (int c = 0; c < kClassifyingColumns; ++c) v[c] = limits[LimitRow::Volume][c];
        return v;
    }();
    const std::vector<double> sorted = Sorting(0, volumes);
    const std::vector<double> columns = Sorting(1, volumes);
    int j = 0;
    for (int i = 0; i < kClassifyingColumns; ++i)
        if (V > sorted[i]) j = i;
    return sorted[j] == 0.0 ? 0 : static_cast<int>(columns[j]);
}

std::int64_t HomogenizationTypeOfColumn(int column, double x)
{
    using namespace HomogenizationType;
    switch (column) {
    case LimitColumn::None: return x < kSlvLowestLiquidComposition ? LiquidusBelowZero : LiquidusAboveZero;
    case LimitColumn::Critical: return DewPoint;
    case LimitColumn::BubbleAt1473: return Above1200C;
    case LimitColumn::LowestLiquid: return BubblePoint;
    case LimitColumn::SlvVapour0: return VapourusCurve;
    case LimitColumn::SlvVapour1: return DewPoint;
    case LimitColumn::SlvVapour2: return VapourusCurve;
    case LimitColumn::UpperDewAt1473: return Above1200C;
    case LimitColumn::LowerDewAt1473: return DewPoint;
    }
    return NotDetermined;
}

int HomogenizationBoundaryOfType(std::int64_t type)
{
    using namespace HomogenizationType;
    switch (type) {
    case BubblePoint: return HomogenizationBoundary::Bubble;
    case DewPoint: return HomogenizationBoundary::Dew;
    case LiquidusAboveZero: return HomogenizationBoundary::Liquidus;
    case VapourusCurve: return HomogenizationBoundary::Vapourus;
    }
    return -1;
}

// The liquid volume is that of water at the scaled temperature, without the corrections of
// Driesner (2007), Eqs. 17 and 18.
LiquidusPressureCheck CheckLiquidusPressure(double x, double V, double Pc3)
{
    LiquidusPressureCheck check;
    check.Pmax = kHaliteLiquidusTopPressure;
    double Tm = Halite_Liquidus_Temperature(check.Pmax, x);
    if (Tm <= 0.0) {
        Tm = kWaterTriplePoint;
        check.Pmax = Halite_Liquidus_Pressure(Tm, x, Pc3, kLiquidusSearchTop, 0)[0];
    }
    check.T = Tm;
    check.VL = Haar_Volume_Phase(Temperature_Modified(Tm, check.Pmax, x), check.Pmax, FluidPhase::Liquid);
    check.exceeded = check.VL > V;
    return check;
}

VapourusSearchPoint ReadVapourusSearchPoint(const HomogenizationPoint& p)
{
    using namespace HomogenizationSlot;
    if (!(p[Temperature] > 0.0 && p[Pressure] > 0.0)) return VapourusSearchPoint::NothingFound;
    if (p[Pressure] <= kLowestVapourusPressure) return VapourusSearchPoint::BelowLowestPressure;
    return VapourusSearchPoint::InRange;
}

namespace {

// The inclusion whose homogenization the searches seek, and the limit volumes of its x.
struct Homogenizing {
    double x;
    double V;
    const LimitTable& limits;
    QuartzReferenceVolume Vq;
    int digits;
};

// The point p of the searches as the candidate of h where it fills the inclusion, a failed search
// where not.
void takeIf(HomogenizationConditions& h, const HomogenizationPoint& p, bool found)
{
    h.outcome = found ? HomogenizationOutcome::FillsInclusion : HomogenizationOutcome::SolverFailed;
    if (found) h.point = p;
}

// A point counts only where the inclusion has it: the searches run without a sign test and close on
// the edge of their bracket where there is no root. Whether a bubble or dew point of brine lies on its
// boundary, FirstTransitionOnHeating judges from it.
bool isInclusionPoint(const Homogenizing& in, int boundary, const HomogenizationPoint& p)
{
    return homogenization::fillsInclusion(boundary, in.x, in.V, in.Vq, p, in.digits);
}

// A point of the inclusion that the searches on the other side of the critical point than the
// reference volume found counts where its homogenizing phase lies on its boundary in composition too.
bool isOtherSidePoint(const Homogenizing& in, int boundary, const HomogenizationPoint& p)
{
    const homogenization::BoundaryReach reach{0.0, kOtherSidePressureReach * p[HomogenizationSlot::Pressure],
                                              kLeverRuleTolerance * in.x};
    return homogenization::liesOnLiquidVapourBoundary(boundary, in.x, p, reach);
}

// A volume above the bubble point at 1473.15 K need not homogenize above it: where the liquid of the
// bubble-point curve expands to a largest volume below 1473.15 K and shrinks again (about x 0.43 to
// 0.54), an inclusion between the two volumes homogenizes on the rising limb. It is taken as a
// bubble-point homogenization where the search finds that point. A bulk nearly of NaCl there
// dissolves its halite below 1473.15 K: it is taken as a liquidus homogenization where the liquidus
// search finds that point, at 600 MPa or below. Whether h is so taken.
bool belowBubbleAt1473(HomogenizationConditions& h, const Homogenizing& in)
{
    using namespace HomogenizationType;
    if (const std::optional<HomogenizationPoint> p =
            FoundHomogenization(BubbleHomogenizationSearch(in.x, in.V, in.limits, in.Vq, 0, in.digits))) {
        h.type = BubblePoint;
        takeIf(h, *p, true);
        return true;
    }
    const HomogenizationPoint q = Homogenization_Liquidus_Correction(in.x, in.V, in.Vq, 0);
    if (isInclusionPoint(in, HomogenizationBoundary::Liquidus, q) &&
        q[HomogenizationSlot::Temperature] <= kHighestIsochoreTemperature &&
        q[HomogenizationSlot::Pressure] <= kHaliteLiquidusTopPressure) {
        h.type = LiquidusAboveZero;
        takeIf(h, q, true);
        return true;
    }
    return false;
}

// A volume above the upper dew point at 1473.15 K need not homogenize above it either: where the
// vapour of the dew-point curve shrinks to a smallest volume below 1473.15 K and expands again, an
// inclusion between the two volumes homogenizes into the vapour below 1473.15 K. It is taken as a
// dew-point homogenization where the search finds that point on the dew-point curve. Whether h is so
// taken.
bool belowUpperDewAt1473(HomogenizationConditions& h, const Homogenizing& in)
{
    const std::optional<HomogenizationPoint> p =
        FoundHomogenization(DewHomogenizationSearch(in.x, in.V, in.limits, in.Vq, 0, kDewAttempts, in.digits));
    if (p &&
        homogenization::liesOnLiquidVapourBoundary(HomogenizationBoundary::Dew, in.x, *p,
                                                   {kHomogenizationBoundaryReach, 0.0}) &&
        (*p)[HomogenizationSlot::Temperature] <= kHighestIsochoreTemperature) {
        h.type = HomogenizationType::DewPoint;
        takeIf(h, *p, true);
        return true;
    }
    return false;
}

// Homogenization above the highest pressure at which the model dissolves halite, 600 MPa.
void aboveMaxPressure(HomogenizationConditions& h)
{
    h.type = HomogenizationType::AboveMaxPressure;
    h.outcome = HomogenizationOutcome::AboveMaxPressure;
    h.Pmax = kHaliteLiquidusTopPressure;
}

// By halite dissolution on the path of the inclusion from 0.11 °C (HaliteOnHeatingOf), where that
// path tells: its first dissolution at or below 600 MPa; without one, above the highest pressure of
// the model where the inclusion holds halite on its path up to 1000 MPa, and below 0 °C where it
// holds none. The maximum pressure shown is 600 MPa, also where the liquidus of x lies below 0 °C
// there.
void fromPathOnHeating(HomogenizationConditions& h, const Homogenizing& in, const HaliteOnHeating& path)
{
    if (path.homogenization) {
        h.type = HomogenizationType::LiquidusAboveZero;
        const HomogenizationPoint& point = *path.homogenization;
        takeIf(h, point, isInclusionPoint(in, HomogenizationBoundary::Liquidus, point));
    } else if (path.holdsHalite.value_or(false)) {
        aboveMaxPressure(h);
    } else {
        h.type = HomogenizationType::LiquidusBelowZero;
        h.outcome = HomogenizationOutcome::NotCalculated;
    }
}

// Where the liquidus of x reaches 600 MPa above 0 °C and the liquid there is denser than the
// inclusion, it homogenizes above that pressure; else the liquidus search's point p, taken where it
// is the first dissolution on the path. Where the path tells nothing (no crossing, the liquidus of x
// above 0 °C at every pressure), the search's point stands where it is a state of the inclusion: in
// a quartz host whose alpha-beta transition the liquidus isopleth passes, the halite can dissolve,
// come back and dissolve again, and near the liquidus minimum, where the isopleth is nearly
// isothermal, the search in temperature can close on no state: the first crossing along the
// isopleth then replaces it, and an inclusion whose host keeps it denser than the liquid at the
// highest pressure of the liquidus homogenizes above it.
void liquidusHomogenization(HomogenizationConditions& h, const Homogenizing& in)
{
    const LiquidusPressureCheck check =
        CheckLiquidusPressure(in.x, in.V, in.limits[LimitRow::Pressure][LimitColumn::LowestLiquid]);
    if (check.exceeded && check.Pmax == kHaliteLiquidusTopPressure) {
        aboveMaxPressure(h);
        return;
    }
    HomogenizationPoint p =
        check.exceeded ? HomogenizationPoint{} : Homogenization_Liquidus_Correction(in.x, in.V, in.Vq, 0);
    const HaliteOnHeating path = HaliteOnHeatingOf(in.x, in.V, in.Vq, p, in.digits);
    if (path.homogenization || path.holdsHalite) {
        fromPathOnHeating(h, in, path);
        return;
    }
    if (in.Vq > 0.0 || !isInclusionPoint(in, HomogenizationBoundary::Liquidus, p)) {
        p = FirstLiquidusCrossing(in.x, in.V, in.Vq, p, in.digits);
        const bool denserInHost = check.VL > quartzFactor(check.T, check.Pmax, in.Vq) * in.V;
        if (!isInclusionPoint(in, HomogenizationBoundary::Liquidus, p) && denserInHost) {
            aboveMaxPressure(h);
            return;
        }
    }
    takeIf(h, p, isInclusionPoint(in, HomogenizationBoundary::Liquidus, p));
}

// A salt-rich inclusion whose bubble point lies where its isochore runs through liquid + halite: the
// liquid of x there is the liquid of the SLV curve or near it, and just above Th the inclusion still
// holds halite (HoldsHaliteAt a heating stage's half resolution above it), so it does not stay one
// fluid. It homogenizes by halite dissolution, its point that of the liquidus search (above 600 MPa
// where its liquid at the top of the liquidus is larger than the inclusion).
void dissolvesHaliteAboveBubblePoint(HomogenizationConditions& h, const Homogenizing& in)
{
    if (h.type != HomogenizationType::BubblePoint || h.outcome != HomogenizationOutcome::FillsInclusion ||
        in.x < kSlvLowestLiquidComposition)
        return;
    const double Th = h.point[HomogenizationSlot::Temperature];
    if (!HoldsHaliteAt(in.x, in.V, in.Vq, Th + kFirstTransitionProbe)) return;
    h.type = HomogenizationType::LiquidusAboveZero;
    h.point = {};
    liquidusHomogenization(h, in);
}

// The search of the homogenization type h.type: its point where the inclusion has it.
void searchOfType(HomogenizationConditions& h, const Homogenizing& in)
{
    using namespace HomogenizationType;
    switch (h.type) {
    case BubblePoint: {
        const std::optional<HomogenizationPoint> p =
            FoundHomogenization(BubbleHomogenizationSearch(in.x, in.V, in.limits, in.Vq, 0, in.digits));
        takeIf(h, p.value_or(HomogenizationPoint{}), p.has_value());
        break;
    }
    case LiquidusBelowZero: fromPathOnHeating(h, in, HaliteOnHeatingOf(in.x, in.V, in.Vq, {}, in.digits)); break;
    case LiquidusAboveZero: liquidusHomogenization(h, in); break;
    case DewPoint: {
        const std::optional<HomogenizationPoint> p =
            FoundHomogenization(DewHomogenizationSearch(in.x, in.V, in.limits, in.Vq, 0, kDewAttempts, in.digits));
        takeIf(h, p.value_or(HomogenizationPoint{}), p.has_value());
        break;
    }
    case VapourusCurve: {
        const HomogenizationSearch search = VapourusHomogenizationSearch(in.x, in.V, in.limits, in.Vq, 0);
        if (const std::optional<HomogenizationPoint> p = FoundHomogenization(search)) {
            if (ReadVapourusSearchPoint(*p) == VapourusSearchPoint::BelowLowestPressure)
                h.outcome = HomogenizationOutcome::PressureTooLow;
            else
                takeIf(h, *p, (*p)[HomogenizationSlot::Temperature] > kLowestVapourusTemperature);
            break;
        }
        // A search that ended below the lowest pressure of the vapourus without a point of the
        // inclusion is taken as having left the model's range there.
        const std::optional<HomogenizationPoint>& ended = std::get<HomogenizationMiss>(search).endedAt;
        if (ended && ReadVapourusSearchPoint(*ended) == VapourusSearchPoint::BelowLowestPressure) {
            h.outcome = HomogenizationOutcome::PressureTooLow;
        } else {
            takeIf(h, {}, false);
            if (ended) h.searchEnd = (*ended)[HomogenizationSlot::Temperature];
        }
        break;
    }
    default: h.outcome = HomogenizationOutcome::NotCalculated; break;
    }
}

// In a quartz host the inclusion's volume where it homogenizes, not at its reference state, sets the
// side of the critical point on which it homogenizes: an inclusion a little denser than the critical
// fluid of x at the reference state, whose host has expanded by then, can homogenize into the vapour,
// and one a little less dense into the liquid. Where the search of the type of the reference volume
// finds no point, the other side's search is taken where it finds one.
void otherSideOfCriticalPoint(HomogenizationConditions& h, const Homogenizing& in)
{
    using namespace HomogenizationType;
    if (!(in.Vq > 0.0 && h.outcome == HomogenizationOutcome::SolverFailed &&
          in.limits[LimitRow::Temperature][LimitColumn::Critical] > 0.0))
        return;
    if (h.type == BubblePoint) {
        const std::optional<HomogenizationPoint> p =
            FoundHomogenization(DewHomogenizationSearch(in.x, in.V, in.limits, in.Vq, 0, kDewAttempts, in.digits));
        if (p && isOtherSidePoint(in, HomogenizationBoundary::Dew, *p)) {
            h.type = DewPoint;
            takeIf(h, *p, true);
        }
    } else if (h.type == DewPoint) {
        const std::optional<HomogenizationPoint> p =
            FoundHomogenization(BubbleHomogenizationSearch(in.x, in.V, in.limits, in.Vq, 0, in.digits));
        if (p && isOtherSidePoint(in, HomogenizationBoundary::Bubble, *p)) {
            h.type = BubblePoint;
            takeIf(h, *p, true);
        }
    }
}

// Homogenization into the liquid or the vapour above the model's upper temperature: the inclusion
// holds both at 1473.15 K. Below it, where the searches on the bubble-point and dew-point curves give
// no point of the inclusion, or one above 1473.15 K, no point is given: the first change to one fluid
// on heating (FirstTransitionOnHeating) is then sought by the state of the inclusion.
void liquidOrVapourUpToHighestTemperature(HomogenizationConditions& h, const Homogenizing& in)
{
    using namespace HomogenizationType;
    if (h.type != BubblePoint && h.type != DewPoint) return;
    const bool above = !(h.point[HomogenizationSlot::Temperature] <= kHighestIsochoreTemperature);
    if (h.outcome == HomogenizationOutcome::FillsInclusion && !above) return;
    if (liquidVapourAtHighestTemperature(in.x, in.V, in.Vq, in.digits)) {
        h.type = Above1200C;
        h.outcome = HomogenizationOutcome::NotCalculated;
        h.point = {};
        return;
    }
    h.outcome = HomogenizationOutcome::SolverFailed;
    h.point = {};
}

// A bulk less dense than the liquid of its bubble point at 1473.15 K that meets neither a bubble point
// nor a halite dissolution below it (belowBubbleAt1473) and holds no liquid + vapour there: a salt-rich
// bulk whose liquid + halite runs up the liquidus, where the liquid of x at the top of the liquidus is
// larger than the inclusion (CheckLiquidusPressure, with the host there), holds its halite past
// 600 MPa. Whether h is so taken.
bool haliteBeyondLiquidusTop(HomogenizationConditions& h, const Homogenizing& in)
{
    if (in.x < kSlvLowestLiquidComposition || liquidVapourAtHighestTemperature(in.x, in.V, in.Vq, in.digits)) return false;
    const LiquidusPressureCheck check =
        CheckLiquidusPressure(in.x, in.V, in.limits[LimitRow::Pressure][LimitColumn::LowestLiquid]);
    if (!(check.Pmax == kHaliteLiquidusTopPressure &&
          check.VL > quartzFactor(check.T, check.Pmax, in.Vq) * in.V))
        return false;
    aboveMaxPressure(h);
    return true;
}

// An inclusion without a host that the searches gave no point of and that no fluid of the model
// fills at or below 1000 MPa from 0.11 degrees C up has no homogenization: it keeps its type, without
// a point.
void denserThanAnyFluid(HomogenizationConditions& h, const Homogenizing& in)
{
    if (in.Vq > 0.0 || h.outcome == HomogenizationOutcome::FillsInclusion || !DenserThanAnyFluid(in.x, in.V)) return;
    h.outcome = HomogenizationOutcome::DenserThanAnyFluid;
    h.point = {};
    h.Pmax = 0.0;
}

}  // namespace

std::optional<PressureLimitStretch> StretchWithinPressureLimit(double x, double V)
{
    constexpr double kFrom = kLowestIsochoreTemperature, kGrowsFrom = 303.15;  // K: 0.11 and 30 degrees C
    constexpr int kSteps = 30;
    const auto smaller = [x, V](double T) { return -FluidVolumeAtPressureLimit(T, x, V, 0.0); };
    const numerics::GridMaximum node = numerics::largestGridNode(smaller, kFrom, kGrowsFrom, kSteps);
    const numerics::RefinedMaximum least =
        numerics::refineGridMaximum(smaller, kFrom, kGrowsFrom, kSteps, node, {kPressureLimitStretchResolution, 0.0},
                                    numerics::KeptMaximum::Refined);
    const double Tmin = least.value >= node.value ? least.at : kFrom + (kGrowsFrom - kFrom) * node.node / kSteps;
    const auto within = [x, V](double T) { return !IsochoreAbovePressureLimit(T, x, V, 0.0); };
    if (!within(Tmin)) return std::nullopt;
    const numerics::Halving halving{kPressureLimitStretchResolution};
    PressureLimitStretch s{kFrom, kHighestIsochoreTemperature, kFrom, kHighestIsochoreTemperature};
    if (!within(kFrom)) s.from = numerics::closeOnEdge(within, Tmin, kFrom, halving).value_or(Tmin);
    if (!within(kGrowsFrom)) {
        s.to = numerics::closeOnEdge(within, Tmin, kGrowsFrom, halving).value_or(Tmin);
        return s;
    }
    // Above 30 degrees C the fluid grows on heating: the stretch ends where it outgrows the
    // inclusion, bracketed by steps that double from 1 K, up to the model's upper temperature.
    auto steps = [T = kGrowsFrom, step = 1.0]() mutable -> std::optional<double> {
        if (!(T < kHighestIsochoreTemperature)) return std::nullopt;
        T = std::min(T + step, kHighestIsochoreTemperature);
        step *= 2.0;
        return T;
    };
    const auto above = [&within](double T) { return !within(T); };
    s.to = numerics::bracketAndBisect(above, steps, kGrowsFrom, halving).value_or(kHighestIsochoreTemperature);
    return s;
}

bool DenserThanAnyFluid(double x, double V) { return !StretchWithinPressureLimit(x, V); }

HomogenizationConditions Homogenize(double x, double V, const LimitTable& limits, QuartzReferenceVolume Vq, int digits)
{
    const Homogenizing in{x, V, limits, Vq, digits};
    HomogenizationConditions h;
    const int column = HomogenizationColumn(limits, V);
    h.type = HomogenizationTypeOfColumn(column, x);
    if (column == LimitColumn::BubbleAt1473 && belowBubbleAt1473(h, in)) {
        dissolvesHaliteAboveBubblePoint(h, in);
        return h;
    }
    if (column == LimitColumn::BubbleAt1473 && haliteBeyondLiquidusTop(h, in)) return h;
    if (column == LimitColumn::UpperDewAt1473 && belowUpperDewAt1473(h, in)) return h;
    searchOfType(h, in);
    otherSideOfCriticalPoint(h, in);
    liquidOrVapourUpToHighestTemperature(h, in);
    dissolvesHaliteAboveBubblePoint(h, in);
    denserThanAnyFluid(h, in);
    return h;
}
