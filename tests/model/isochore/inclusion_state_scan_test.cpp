// Seeded inclusions driven through the presses of the isochore window (homogenization conditions,
// SLV intersections, isochore table) in the three quartz modes: every homogenization point, SLV
// crossing and table row that the presses accept must be a state of the inclusion, and at the
// temperature of a row without a point the inclusion must have no state.
#include <gtest/gtest.h>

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
#include "tests/model/isochore/seeded_draws.h"

namespace {

using inclusion_state::Inclusion;
using inclusion_state::Kind;
using inclusion_state::Verdict;

using Quartz = QuartzCorrection;
const char* quartzName(Quartz q)
{
    return q == Quartz::None ? "no quartz" : q == Quartz::FromHomogenization ? "quartz from Th" : "quartz from SLV";
}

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

// What one run of the presses gave, and what of it is no state.
struct Finding {
    std::string what;  // "Th", "SLV crossing", or the kind of a table row
    double x, V;
    Quartz quartz;
    double T;  // K
    std::string fault;
};

struct Tally {
    std::map<std::string, int> checked;
    std::vector<Finding> faults;
    int rowsWithoutPoint = 0;
    void judge(const std::string& what, double x, double V, Quartz q, double T, const Verdict& v)
    {
        ++checked[what];
        if (!v.isState()) faults.push_back({what, x, V, q, T, v.fault});
    }
};

// The presses of the window for one inclusion, temperatures from L to U by delta (degrees C). Each
// quartz mode takes one reference state for all three presses.
struct Presses {
    bool homogenized = false;
    HomogenizationConditions h;
    IsochorePathBounds bounds;
    std::int64_t code = 0;
    std::vector<IsochoreTableRow> table;
    QuartzReferenceVolume Vq = 0.0;
};

IsochorePoint pointOf(const IsochoreTableRow& row)
{
    IsochorePoint point;
    std::copy(row.begin() + 1, row.end(), point.begin());
    return point;
}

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

Presses press(double x, double V, Quartz quartz, double L, double U, double delta, Tally& tally)
{
    Presses run;
    const QuartzCorrection correction = quartz;
    const LimitTable limits = Volume_Limits(x);

    // The homogenization step, the SLV intersection step and the reference of the table. Intersection
    // 1 is the reference of every press with the correction from the SLV intersection; the
    // correction from the homogenization point has none where no point was found.
    const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, correction);
    if (!presses.table.reference.defined) {
        if (quartz == Quartz::FromSlvIntersection) judgeMissingSlvReference(x, V, tally);
        return run;
    }
    run.h = presses.h;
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

// The faults grouped by what was judged and quartz mode, with the first example of each.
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

struct Family {
    const char* name;
    int count;
    double L, U, delta;  // degrees C
};

TEST(InclusionStateScan, EveryAcceptedResultIsAStateOfTheInclusion)
{
    SeededDraws draws{20260420};
    Tally tally;
    const auto scanFamily = [&](const Family& family, auto&& draw) {
        for (int i = 0; i < family.count; ++i) {
            const auto [x, V] = draw();
            for (Quartz q : {Quartz::None, Quartz::FromHomogenization, Quartz::FromSlvIntersection})
                press(x, V, q, family.L, family.U, family.delta, tally);
        }
    };
    // The whole input space, x drawn evenly and evenly in its logarithm, V from the lowest liquid
    // volume of x.
    scanFamily({"linear x", 6, 20.0, 1000.0, 20.0}, [&] {
        const double x = draws.uniform(1e-6, 0.99);
        return std::pair{x, draws.logUniform(LowestLiquidVolume(x), 1000.0)};
    });
    scanFamily({"logarithmic x", 6, 20.0, 1000.0, 20.0}, [&] {
        const double x = draws.logUniform(1e-6, 0.99);
        return std::pair{x, draws.logUniform(LowestLiquidVolume(x), 1000.0)};
    });
    // Salt-rich inclusions, whose isochores cross the SLV curve where halite dissolves into liquid
    // and vapour.
    scanFamily({"salt-rich", 6, 20.0, 1000.0, 20.0}, [&] {
        const double x = draws.uniform(0.9, 0.99);
        return std::pair{x, draws.uniform(LowestLiquidVolume(x), 50.0)};
    });
    // Halite-rich inclusions that homogenize by halite dissolution: liquid + halite up to Th.
    scanFamily({"halite-rich", 6, 20.0, 1000.0, 10.0}, [&] {
        const double x = draws.uniform(0.5, 0.8);
        return std::pair{x, LowestLiquidVolume(x) * draws.uniform(0.94, 1.0)};
    });
    // Dilute inclusions of large volume, whose isochores cross the SLV curve.
    scanFamily({"dilute, large V", 6, 20.0, 1000.0, 20.0},
               [&] { return std::pair{draws.logUniform(1e-5, 3e-3), draws.logUniform(100.0, 800.0)}; });
    // Dilute liquid inclusions near room temperature and below.
    scanFamily({"dilute, cold", 4, 1.0, 25.0, 1.0},
               [&] { return std::pair{draws.logUniform(5e-4, 0.02), draws.uniform(19.0, 47.0)}; });
    // Nearly pure water near its critical volume.
    scanFamily({"nearly pure water", 4, 20.0, 1000.0, 20.0},
               [&] { return std::pair{draws.logUniform(1e-8, 1e-4), draws.uniform(50.0, 57.0)}; });

    // The most salt-rich inclusions, up to x 0.999.
    scanFamily({"x above 0.99", 3, 20.0, 1000.0, 20.0}, [&] {
        const double x = draws.uniform(0.99, 0.999);
        return std::pair{x, draws.uniform(LowestLiquidVolume(x), 50.0)};
    });
    // Halite-bearing liquids across the alpha-beta transition of the quartz host, in steps of 1 K.
    scanFamily({"across alpha-beta", 3, 560.0, 700.0, 1.0}, [&] {
        const double x = draws.uniform(0.3, 0.8);
        return std::pair{x, LowestLiquidVolume(x) * draws.uniform(1.0, 1.1)};
    });

    // Liquid + vapour across the critical temperature of water, in fine steps.
    scanFamily({"across 374 C", 6, 373.5, 374.0, 0.01}, [&] {
        return std::pair{draws.logUniform(0.01, 0.3), draws.logUniform(18.5, 300.0)};
    });

    // Halite-rich inclusions in quartz, whose liquidus isopleth passes the alpha-beta transition of
    // the host; and salt-rich inclusions of large volume, which can homogenize above 1200 C.
    scanFamily({"halite-rich, alpha-beta", 10, 20.0, 1000.0, 98.0}, [&] {
        const double x = draws.uniform(0.5, 0.65);
        return std::pair{x, LowestLiquidVolume(x) * draws.uniform(0.94, 0.97)};
    });
    scanFamily({"salt-rich, large V", 10, 20.0, 1000.0, 98.0},
               [&] { return std::pair{draws.uniform(0.93, 0.99), draws.logUniform(50.0, 1000.0)}; });
    // Inclusions within 2 % of the critical volume of their composition, whose two phases end near
    // the critical curve of the mixture.
    scanFamily({"near the critical curve", 30, 20.0, 1000.0, 98.0}, [&] {
        const double x = draws.logUniform(0.001, 0.3);
        return std::pair{x, CriticalVolume(x).V * draws.uniform(0.98, 1.02)};
    });
    // Nearly pure vapour of large volume, which holds more salt than the vapourus leaves it over a
    // range of temperatures: vapour + halite there.
    scanFamily({"nearly pure vapour", 4, 20.0, 1000.0, 20.0},
               [&] { return std::pair{draws.logUniform(1e-7, 1e-5), draws.logUniform(300.0, 1000.0)}; });
    // Dilute brine near the critical volume of water, which turns one fluid off its boundary, from two
    // phases or from a range of temperatures without a state.
    scanFamily({"dilute brine near the critical volume", 6, 20.0, 1000.0, 98.0}, [&] {
        const double x = draws.logUniform(1.1e-5, 3e-4);
        return std::pair{x, CriticalVolume(x).V * draws.uniform(0.8, 1.3)};
    });

    EXPECT_TRUE(tally.faults.empty()) << summary(tally);
    // The draws reach every assemblage, homogenization points and crossings.
    for (const char* what : {"one fluid", "L+V", "L+H", "V+H", "L+V+H", "Th", "SLV crossing"})
        EXPECT_GT(tally.checked[what], 0) << what;
}

// Inclusions whose presses gave results that were no states, or no result where the inclusion has
// one: each press gives states, the homogenization point where one is expected, and a point in
// every row where every row has one.
TEST(InclusionStateScan, InclusionsThatGaveNoStates)
{
    struct Case {
        double x, V;
        Quartz quartz;
        double L, U, delta;  // degrees C
        bool homogenizes, everyRowHasAPoint;
    };
    const Case cases[] = {
        // Liquid + halite rows far from the states.
        {0.564091, 28.4075, Quartz::None, 630.0, 700.0, 35.0, false, true},
        {0.64329, 29.9341, Quartz::None, 670.0, 725.0, 5.0, true, true},
        // The correction from the homogenization point on the liquid + halite steps.
        {0.74819, 31.9361, Quartz::FromHomogenization, 715.0, 750.0, 5.0, true, true},
        // One reference at the first SLV intersection for every press.
        {0.00216672, 212.22, Quartz::FromSlvIntersection, 395.0, 415.0, 5.0, true, true},
        {0.00319254, 178.798, Quartz::FromSlvIntersection, 420.0, 440.0, 10.0, true, true},
        {0.000703229, 756.381, Quartz::FromSlvIntersection, 285.0, 295.0, 5.0, true, true},
        // Dilute liquid inclusions at room temperature and below.
        {0.0027261423, 19.628843, Quartz::None, 10.0, 25.0, 1.0, true, true},
        {0.0080729347, 46.892737, Quartz::None, 1.0, 12.0, 1.0, true, true},
        // Nearly pure water at its critical volume, and either side of it.
        {1e-8, 50.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-8, 55.5, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-8, 56.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-8, 56.5, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-7, 55.5, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-7, 56.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        {1e-5, 56.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        // A slope spike of the Eq. 18 liquid volume, and a bulk classified above 1200 degrees C.
        {0.978, 44.0, Quartz::None, 700.0, 800.0, 50.0, true, false},
        {0.45, 33.873176, Quartz::None, 1000.0, 1100.0, 50.0, true, false},
        // Salt-rich inclusions, whose one crossing of the SLV curve every quartz mode finds; below
        // it, where the SLV state needs a negative amount of liquid, vapour + halite.
        {0.978, 44.0, Quartz::None, 20.0, 1000.0, 5.0, true, true},
        {0.978, 44.0, Quartz::FromSlvIntersection, 20.0, 1000.0, 5.0, true, true},
        {0.93, 42.0, Quartz::FromHomogenization, 20.0, 1000.0, 5.0, true, true},
        {0.95, 45.0, Quartz::FromSlvIntersection, 20.0, 1000.0, 5.0, true, true},
        {0.99, 44.0, Quartz::None, 20.0, 1000.0, 5.0, true, true},
        // The state at 1000 K of a salt-rich inclusion, and the salt-rich tables in the other modes.
        {0.978, 44.0, Quartz::None, 720.0, 730.0, 6.85, true, false},
        {0.93, 42.0, Quartz::FromSlvIntersection, 20.0, 1000.0, 20.0, false, false},
        {0.99, 44.0, Quartz::FromSlvIntersection, 20.0, 1000.0, 20.0, false, false},
        {0.965, 45.0, Quartz::None, 20.0, 1000.0, 5.0, false, false},
        // Nearly pure water on the vapour side of its critical volume.
        {1e-8, 60.0, Quartz::None, 360.0, 380.0, 10.0, true, false},
        // Liquid + vapour across the critical temperature of water, where the liquid-vapour surface
        // has no liquid from 373.525 to 373.976 degrees C.
        {0.01, 40.0, Quartz::None, 373.5, 374.0, 0.01, true, false},
        // The SLV liquid at its lowest temperature, just below halite saturation.
        {0.0989956, 300.0, Quartz::None, 20.0, 300.0, 20.0, false, true},
        {0.0989956, 300.0, Quartz::FromSlvIntersection, 20.0, 300.0, 20.0, false, true},
        {0.0989956, 40.0, Quartz::None, 560.0, 700.0, 2.0, false, true},
        {0.0989956, 100.0, Quartz::None, 420.0, 692.0, 4.0, false, false},
        // The quartz host turning beta.
        {0.1, 22.0, Quartz::FromSlvIntersection, 733.4, 733.8, 0.1, true, true},
        {0.3, 25.0, Quartz::FromHomogenization, 644.0, 644.4, 0.1, true, true},
        {0.3, 25.0, Quartz::FromSlvIntersection, 639.2, 639.6, 0.1, true, true},
        // Rows past the highest pressure of the one-fluid search.
        {0.45, 25.0, Quartz::FromSlvIntersection, 600.0, 700.0, 10.0, false, false},
    };
    for (const Case& c : cases) {
        Tally tally;
        const Presses run = press(c.x, c.V, c.quartz, c.L, c.U, c.delta, tally);
        std::ostringstream where;
        where.precision(9);
        where << "x " << c.x << ", V " << c.V << ", " << quartzName(c.quartz);
        EXPECT_TRUE(tally.faults.empty()) << where.str() << "\n" << summary(tally);
        if (c.homogenizes) {
            EXPECT_TRUE(run.homogenized) << where.str();
        }
        if (c.everyRowHasAPoint) {
            EXPECT_FALSE(run.table.empty()) << where.str();
            EXPECT_EQ(tally.rowsWithoutPoint, 0) << where.str();
        }
    }
}

}  // namespace

// Dense brines whose isochores run above 600 MPa near room temperature: where the inclusion holds
// liquid + halite, a row shows it, not one liquid that holds more salt than the halite liquidus
// (carried above 600 MPa) leaves it. Every row has a point, each a state by the checker.
TEST(InclusionStateScan, DenseBrinesAbove600MPaHoldHalite)
{
    struct Case {
        double x, V;
        double U;  // degrees C, from 20 by 4
    };
    // Without a quartz correction: these inclusions have neither a homogenization nor an SLV
    // crossing to take a reference from.
    const Case cases[] = {
        {0.12562, 16.94, 80.0}, {0.13063, 17.094, 80.0}, {0.11, 16.8, 96.0}, {0.14, 17.3, 100.0}, {0.16, 17.6, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        Tally tally;
        const Presses run = press(c.x, c.V, Quartz::None, 20.0, c.U, 4.0, tally);
        EXPECT_TRUE(tally.faults.empty()) << summary(tally);
        EXPECT_FALSE(run.table.empty());
        EXPECT_EQ(tally.rowsWithoutPoint, 0);
    }
}

// Dense brines over x 0.1-0.3 and V 16-22 (300 draws) in every quartz mode, 20-1000 degrees C: every row a state
// by the checker, with its halite test carried above 600 MPa. A scan of some minutes, run by hand
// (--gtest_also_run_disabled_tests); it prints what it judged.
TEST(InclusionStateScan, DISABLED_DenseBrines)
{
    SeededDraws draws{20260420};
    Tally tally;
    std::map<std::string, int> above600;
    int inclusions = 0;
    for (int i = 0; i < 300; ++i) {
        const double x = draws.uniform(0.1, 0.3);
        const double V = draws.uniform(16.0, 22.0);
        for (Quartz q : {Quartz::None, Quartz::FromHomogenization, Quartz::FromSlvIntersection}) {
            const Presses run = press(x, V, q, 20.0, 1000.0, 10.0, tally);
            inclusions += !run.table.empty();
            for (const IsochoreTableRow& row : run.table)
                if (row[1 + IsochoreSlot::Pressure] > 600.0)
                    ++above600[inclusion_state::KindName(inclusion_state::KindOf(pointOf(row)))];
        }
    }
    std::cout << "tables " << inclusions << "; rows above 600 MPa:";
    for (const auto& [kind, n] : above600) std::cout << " " << kind << " " << n << ";";
    std::cout << "\n" << summary(tally);
    EXPECT_TRUE(tally.faults.empty()) << summary(tally);
}
