#include "tests/model/isochore/isochore_press_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/water/water.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "tests/model/isochore/inclusion_state.h"

namespace press_scan {
namespace {

using inclusion_state::Inclusion;
using inclusion_state::Kind;
using inclusion_state::Verdict;

int boundaryOfType(std::int64_t type)
{
    switch (type) {
    case HomogenizationType::BubblePoint: return HomogenizationBoundary::Bubble;
    case HomogenizationType::LiquidusAboveZero: return HomogenizationBoundary::Liquidus;
    case HomogenizationType::DewPoint: return HomogenizationBoundary::Dew;
    default: return HomogenizationBoundary::Vapourus;
    }
}

// A crossing of the SLV curve found within this distance (K) of the checker's own, which closes its
// grid of the curve by bisection on the sign of the phase fractions.
constexpr double kCrossingFound = 0.1;

// A quartz reference at the first SLV intersection that is undefined although the isochore without
// correction crosses the SLV curve: the presses of that mode give nothing where the inclusion has
// states.
void judgeMissingSlvReference(double x, double V, Tally& tally)
{
    const double T = inclusion_state::FirstSlvCrossingTemperature({x, V});
    if (T > 0.0)
        tally.judge("SLV reference", x, V, Quartz::FromSlvIntersection, T,
                    {"no reference, though the isochore crosses the SLV curve"});
}

// Rows without a point ("no conv."): where the checker's own search finds a state of the inclusion at
// that temperature, the table misses it.
//
// A stated limit of the checker: nearly pure water (x up to inclusion_state::kNearlyPureWater)
// below its homogenization temperature, above kWaterLoopStart. The equation of state of water has no
// vapour at the dew pressure there; the one state the mixture gives at such a temperature is a
// single fluid whose volume lies between the saturated liquid and vapour volumes of water's
// coexistence at T (x 1e-8, V 56 at 373.5 C: 21.9276 MPa, inside 47.2-68.4 cm3/mol at 21.945 MPa),
// a fluid inside the loop of the isotherm that splits into liquid and vapour. The checker's rules of
// a single fluid do not see it (its bulk lies below the compositions of the liquid-vapour surface
// there), and the table rightly shows none.
constexpr double kWaterLoopStart = 646.0;  // K

void judgeRowsWithoutPoint(const Inclusion& inclusion, Quartz quartz, const std::vector<IsochoreTableRow>& table,
                           double Th, Tally& tally)
{
    for (const IsochoreTableRow& row : table) {
        if (row[1 + IsochoreSlot::Pressure] > 0.0) continue;
        const double T = row[0] + kCelsiusZero;
        const IsochorePoint state = inclusion_state::StateAt(inclusion, T);
        const bool insideWaterLoop = inclusion.x <= inclusion_state::kNearlyPureWater && T > kWaterLoopStart && T < Th &&
                                     inclusion_state::KindOf(state) == Kind::OneFluid;
        std::ostringstream fault;
        fault.precision(9);
        if (state[IsochoreSlot::Pressure] > 0.0 && !insideWaterLoop)
            fault << "no point, where " << inclusion_state::KindName(inclusion_state::KindOf(state)) << " at "
                  << state[IsochoreSlot::Pressure] << " MPa is a state";
        tally.judge("no conv.", inclusion.x, inclusion.V, quartz, T, {fault.str()});
    }
}

// An inclusion classified as of the bubble-point type that is less dense than the liquid of its
// bubble point at 1473.15 K: the liquid on the bubble curve expands on heating, so the inclusion
// homogenizes above the model's range.
bool homogenizesAbove1200C(const Inclusion& inclusion, const LimitTable& limits)
{
    const double P = limitPoint(limits, LimitColumn::BubbleAt1473).P;
    const int column = HomogenizationColumn(limits, inclusion.V);
    if (HomogenizationTypeOfColumn(column, inclusion.x) != HomogenizationType::BubblePoint || !(P > 0.0)) return false;
    const double liquid = isochore_detail::isothermLiquidVolume(kHighestIsochoreTemperature, P, inclusion.x);
    return liquid > 0.0 && inclusion_state::CorrectedVolume(inclusion, kHighestIsochoreTemperature, P) > liquid;
}

// Th is the first transition on heating, by a scan in temperature of its own: no halite dissolves
// and no vapour vanishes into the liquid (above the critical temperature of water) between the
// path's first SLV crossing and Th. And the lowest crossing of the corrected isochore with the SLV
// curve is among the crossings found.
void judgeFirstTransition(const Inclusion& inclusion, const Presses& run, const SlvIntersectionResult& r,
                          Quartz quartz, Tally& tally)
{
    const double T1 = r.rows[0][0];
    // The correction from the homogenization point has its reference there, where the inclusion has
    // its volume V: the step seeks the point of the inclusion without correction.
    const Inclusion sought{inclusion.x, inclusion.V, quartz == Quartz::FromHomogenization ? 0.0 : inclusion.Vq};
    if (run.homogenized) {
        const double before = run.bounds.Th - kThTmHomogenizationTolerance;
        double first = 0.0;
        if (run.h.type == HomogenizationType::LiquidusAboveZero)
            first = inclusion_state::FirstHaliteDissolution(sought, std::max(T1, kSlvLowestTemperature + 1.0), before,
                                                            600.0);
        if (run.h.type == HomogenizationType::BubblePoint)
            first = inclusion_state::FirstBubblePoint(sought, std::max(T1, kHaarCriticalTemperature + 1.0), before);
        // Dilute brine near the critical point of water can turn one fluid below its bubble or dew
        // point, off its boundary.
        const bool liquidOrVapour =
            run.h.type == HomogenizationType::BubblePoint || run.h.type == HomogenizationType::DewPoint;
        const double probe = run.bounds.Th - kFirstTransitionProbe;
        if (first == 0.0 && liquidOrVapour && inclusion_state::DiluteBrineNearWaterCritical(inclusion.x, probe) &&
            inclusion_state::HoldsOneFluidOnly(sought, probe))
            first = probe;
        tally.judge("first transition", inclusion.x, inclusion.V, quartz, run.bounds.Th,
                    first > 0.0 ? Verdict{"homogenizes first at " + std::to_string(first - kCelsiusZero) + " C"}
                                : Verdict{});
    }
    const double crossing = inclusion_state::FirstSlvCrossingTemperature(inclusion);
    if (!(crossing > 0.0)) return;
    bool found = false;
    for (const auto& row : r.rows) found = found || std::fabs(row[0] - crossing) <= kCrossingFound;
    tally.judge("crossing found", inclusion.x, inclusion.V, quartz, crossing,
                found ? Verdict{} : Verdict{"the isochore crosses the SLV curve there, not found"});
}

}  // namespace

const char* quartzName(Quartz q)
{
    return q == Quartz::None ? "no quartz" : q == Quartz::FromHomogenization ? "quartz from Th" : "quartz from SLV";
}

IsochorePoint pointOf(const IsochoreTableRow& row)
{
    IsochorePoint point;
    std::copy(row.begin() + 1, row.end(), point.begin());
    return point;
}

Presses press(double x, double V, Quartz quartz, double L, double U, double delta, Tally& tally)
{
    Presses run;
    const QuartzCorrection correction = quartz;
    const LimitTable limits = Volume_Limits(x);

    // The homogenization step, the SLV intersection step and the reference of the table. Intersection
    // 1 is the reference of every press with the correction from the SLV intersection; the
    // correction from the homogenization point has none where no point was found.
    const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, correction);
    run.h = presses.h;
    run.message = presses.slv.message;
    if (!presses.table.reference.defined) {
        if (quartz == Quartz::FromSlvIntersection) judgeMissingSlvReference(x, V, tally);
        return run;
    }
    run.homogenized = run.h.outcome == HomogenizationOutcome::Homogenizes;
    run.bounds = presses.bounds;
    const SlvIntersectionResult& r = presses.slv;
    run.code = r.code;
    run.Vq = presses.table.reference.Vq;

    // Every result is judged against the inclusion corrected from the table's reference.
    const Inclusion inclusion{x, V, run.Vq};
    if (run.h.outcome == HomogenizationOutcome::SolverFailed)
        tally.judge("Th", x, V, quartz, 0.0, {"no homogenization point (type " + std::to_string(run.h.type) + ")"});
    if (homogenizesAbove1200C(inclusion, limits) && run.h.type != HomogenizationType::Above1200C)
        tally.judge("Th", x, V, quartz, 0.0, {"liquid and vapour at 1473.15 K, type " + std::to_string(run.h.type)});
    if (run.h.type == HomogenizationType::Above1200C &&
        inclusion_state::KindOf(inclusion_state::StateAt(inclusion, kHighestIsochoreTemperature)) != Kind::LiquidVapour)
        tally.judge("Th", x, V, quartz, 0.0, {"type 5 without liquid and vapour at 1473.15 K"});
    if (run.homogenized)
        tally.judge("Th", x, V, quartz, run.bounds.Th,
                    inclusion_state::JudgeHomogenization(inclusion, boundaryOfType(run.h.type), run.h.point));
    judgeFirstTransition(inclusion, run, r, quartz, tally);
    for (const auto& row : r.rows) {
        if (!(row[0] > 0.0)) continue;
        const SlvIntersectionPoint p{row[0], row[1], row[2]};
        Verdict v = inclusion_state::JudgeSlvCrossing(inclusion, SlvPhasePair::LiquidHalite, p);
        for (int pair : {SlvPhasePair::LiquidVapour, SlvPhasePair::HaliteVapour})
            if (!v.isState() && inclusion_state::JudgeSlvCrossing(inclusion, pair, p).isState()) v = {};
        tally.judge("SLV crossing", x, V, quartz, row[0], v);
    }
    if (IsochoreChainNeedsHomogenization(run.code) && !(run.bounds.Th > 0.0)) return run;

    run.table = IsochoreTableStep(run.code, x, V, L + kCelsiusZero, U + kCelsiusZero, delta, run.Vq, run.bounds);
    for (const IsochoreTableRow& row : run.table) {
        const IsochorePoint point = pointOf(row);
        const double T = row[0] + kCelsiusZero;
        const Kind kind = inclusion_state::KindOf(point);
        if (!(point[IsochoreSlot::Pressure] > 0.0)) {
            ++tally.rowsWithoutPoint;
            continue;
        }
        tally.judge(inclusion_state::KindName(kind), x, V, quartz, T,
                    inclusion_state::JudgeIsochorePoint(inclusion, T, point));
    }
    judgeRowsWithoutPoint(inclusion, quartz, run.table, run.bounds.Th, tally);
    return run;
}

// Two states of a branch's assemblage at one temperature lie this share of the pressure apart at
// least; the host's volume changes by less than kHostJump of itself over such a step but where it
// jumps (by some 4e-4 of itself).
constexpr double kSeparateRoots = 1e-9;
constexpr double kHostJump = 1e-6;

TablePath TablePathOf(double x, double V, Quartz quartz)
{
    const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, quartz);
    return {presses.table.reference.defined, presses.slv.code, presses.bounds, presses.table.reference.Vq};
}

BranchTrace::BranchTrace(Kind kind, bool liquid, const Inclusion& inclusion, double T0, double P0)
    : kind_(kind), liquid_(liquid), inclusion_(inclusion), at_(T0), P_(P0)
{
}

double BranchTrace::follow(double T)
{
    while (P_ > 0.0 && at_ < T) step(std::min(at_ + kBranchStep, T), false);
    return P_;
}

double BranchTrace::followOrNearest(double T)
{
    while (P_ > 0.0 && at_ < T) step(std::min(at_ + kBranchStep, T), true);
    return P_;
}

double BranchTrace::reach(double T) const
{
    return 2e-3 * P_ + std::fabs(slope_ * (T - at_)) + (fresh_ ? 0.02 * P_ : 0.0);
}

double BranchStateBetween(Kind kind, bool liquid, const Inclusion& inclusion, double T, double lo, double hi)
{
    if (kind == Kind::LiquidVapourHalite) {
        const double P = inclusion_state::SlvStateAt(inclusion, T)[IsochoreSlot::Pressure];
        return P >= lo && P <= hi ? P : 0.0;
    }
    const auto onHostJump = [&](double P) {
        if (!(inclusion.Vq > 0.0)) return false;
        const double below = QuartzVolume(T, P * (1.0 - kSeparateRoots))[QuartzSlot::Volume];
        const double above = QuartzVolume(T, P * (1.0 + kSeparateRoots))[QuartzSlot::Volume];
        return std::fabs(above - below) > kHostJump * below;
    };
    for (double from = lo;;) {
        const double P =
            inclusion_state::StateBetween(kind, liquid, inclusion, T, from, hi, 16).point[IsochoreSlot::Pressure];
        if (!(P > 0.0 && onHostJump(P))) return P;
        from = P * (1.0 + kSeparateRoots);
        if (!(from < hi)) return 0.0;
    }
}

double BranchTrace::stateIn(double T, double lo, double hi) const
{
    return BranchStateBetween(kind_, liquid_, inclusion_, T, lo, hi);
}

double HighestState(const std::function<double(double lo, double hi)>& stateIn, double lo, double hi)
{
    double highest = 0.0;
    for (double p = stateIn(lo, hi); p > 0.0;) {
        highest = p;
        const double above = p * (1.0 + kSeparateRoots);
        if (!(above < hi)) break;
        p = stateIn(above, hi);
    }
    return highest;
}

double NearestState(const std::function<double(double lo, double hi)>& stateIn, double expected, double reach)
{
    // Above the expectation the lowest state of a window is the nearest, below it the highest.
    double found = 0.0;
    for (int j = 1; j <= 8 && !(found > 0.0); ++j) {
        const double inner = reach * (j - 1) / 8.0, outer = reach * j / 8.0;
        for (const double p : {stateIn(expected + inner, expected + outer),
                               HighestState(stateIn, expected - outer, expected - inner)})
            if (p > 0.0 && (!(found > 0.0) || std::fabs(p - expected) < std::fabs(found - expected))) found = p;
    }
    return found;
}

void BranchTrace::step(double next, bool passOn)
{
    double found = NearestState([&](double lo, double hi) { return stateIn(next, lo, hi); }, predicted(next), reach(next));
    fresh_ = !(found > 0.0);
    for (int j = 1; passOn && j <= 50 && !(found > 0.0); ++j) {
        for (const double side : {-1.0, 1.0}) {
            const double a = P_ * (1.0 + side * 0.01 * (j - 1)), b = P_ * (1.0 + side * 0.01 * j);
            const double p = stateIn(next, std::min(a, b), std::max(a, b));
            if (p > 0.0 && !(found > 0.0)) found = p;
        }
    }
    slope_ = fresh_ || !(found > 0.0) ? 0.0 : (found - P_) / (next - at_);
    at_ = next, P_ = found;
}

std::string summary(const Tally& tally)
{
    std::ostringstream out;
    out.precision(17);
    out << "checked:";
    for (const auto& [what, n] : tally.checked) out << " " << what << " " << n << ";";
    out << " table rows without a point " << tally.rowsWithoutPoint << "\n";
    std::map<std::string, std::vector<const Finding*>> groups;
    for (const Finding& f : tally.faults) groups[f.what + ", " + quartzName(f.quartz)].push_back(&f);
    for (const auto& [group, list] : groups) {
        const Finding& f = *list.front();
        out << group << ": " << list.size() << " not states; e.g. x " << f.x << ", V " << f.V;
        if (f.T > 0.0) out << " at " << f.T - kCelsiusZero << " C";
        out << ": " << f.fault << "\n";
    }
    return out.str();
}

}  // namespace press_scan
