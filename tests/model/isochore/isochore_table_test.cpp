#include <gtest/gtest.h>

#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

using namespace IsochoreSlot;

// The bounds of the heating path as the homogenization and SLV intersection steps give them,
// without quartz correction.
IsochorePathBounds pathBounds(double x, double V, std::int64_t& code)
{
    const LimitTable limits = Volume_Limits(x);
    const HomogenizationConditions h = HomogenizationOnHeating(x, V, limits, 0.0, kShownDigits);
    const SlvIntersectionResult r = SlvIntersections(SlvIntersectionInputOf(x, V, h.type, limits),
                                                     [x, V](int pair, double lo, double hi) {
                                                         return SlvIntersectionSearch(pair, x, V, lo, hi, 0.0);
                                                     });
    code = r.code;
    return IsochorePathBoundsOf(h.point, r.rows);
}

// A step of the path on the SLV curve where the three phases of the curve hold the inclusion only
// with a negative amount of one of them shows the two others: x 0.978, V 44 at 1000 K (below its
// crossing at 1067.95 K; the SLV state needs a liquid fraction of -0.073) is vapour + halite; x
// 0.0989956, V 300 at 473.15 K (just below halite saturation; the SLV state needs a halite fraction
// of -0.0017) is liquid + vapour. The pressure is that of the checker's state of the two phases, a
// bisection of the lever rule over the phases of the boundary at T (12.15385461 and 1.180670857
// MPa); the pressure searches of the table close to about 1e-9 of the pressure.
TEST(IsochoreTable, ShowsTheTwoPhasesWhereTheSlvStateNeedsANegativeAmountOfTheThird)
{
    const struct {
        double x, V, T;
        std::int64_t code;
        inclusion_state::Kind shown;
        int absent;         // IsochoreSlot of the fraction of the phase that is not there
        double P_lo, P_hi;  // MPa, around the state of the shown phases
    } cases[] = {{0.978, 44.0, 1000.0, 10, inclusion_state::Kind::VapourHalite, LiquidFraction, 1.0, 30.0},
                 {0.0989956, 300.0, 473.15, 19, inclusion_state::Kind::LiquidVapour, HaliteFraction, 0.1, 10.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V << ", T = " << c.T << " K");
        std::int64_t code = 0;
        const IsochorePathBounds bounds = pathBounds(c.x, c.V, code);
        ASSERT_EQ(code, c.code);
        ASSERT_EQ(IsochoreChain(code, c.T, bounds, StepSlvPressure(c.T)).solver, IsochoreSolver::SlvCurve);
        const double P = inclusion_state::StateBetween(c.shown, false, {c.x, c.V}, c.T, c.P_lo, c.P_hi).point[Pressure];
        ASSERT_GT(P, 0.0);
        const std::vector<IsochoreTableRow> table = IsochoreTable(code, c.x, c.V, c.T, c.T, 1.0, 0.0, bounds, 8);
        ASSERT_EQ(table.size(), 1u);
        const IsochoreTableRow& row = table[0];
        EXPECT_NEAR(row[1 + Pressure], P, 2e-9 * P);
        EXPECT_EQ(row[1 + c.absent], 0.0);
        for (int slot : {LiquidFraction, VapourFraction, HaliteFraction}) {
            EXPECT_GE(row[1 + slot], 0.0);
            EXPECT_LE(row[1 + slot], 1.0);
        }
    }
}

// Up to the critical temperature of water every temperature below the critical curve has its
// liquid + vapour: the rows of a dilute liquid + vapour inclusion and of an SLV path over the last
// half kelvin below 647.126 K (373.976 C) are states, by steps of 0.01 C.
TEST(IsochoreTable, HasAStateInEveryRowJustBelowTheCriticalTemperatureOfWater)
{
    const struct {
        double x, V;
    } cases[] = {{0.01, 40.0}, {0.476912, 26.53}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        std::int64_t code = 0;
        const IsochorePathBounds bounds = pathBounds(c.x, c.V, code);
        const std::vector<IsochoreTableRow> table =
            IsochoreTable(code, c.x, c.V, 373.5 + kCelsiusZero, 374.0 + kCelsiusZero, 0.01, 0.0, bounds, 8);
        ASSERT_EQ(table.size(), 51u);
        for (const IsochoreTableRow& row : table) {
            SCOPED_TRACE(testing::Message() << "t = " << row[0] << " C");
            IsochorePoint point;
            std::copy(row.begin() + 1, row.end(), point.begin());
            ASSERT_GT(point[Pressure], 0.0);
            const inclusion_state::Verdict verdict =
                inclusion_state::JudgeIsochorePoint({c.x, c.V, 0.0}, row[0] + kCelsiusZero, point);
            EXPECT_TRUE(verdict.isState()) << verdict.fault;
        }
    }
}

// Just above the critical temperature of water the liquid and vapour of a dilute brine close in on
// each other below the critical pressure of the temperature, and the bulk lies between them only in
// the last 3e-3 MPa below it; further down the bulk needs a negative amount of liquid, and the lever
// rule changes sign there too. x 9.6616e-5, V 54.6696 at 375 C, above the homogenization that the
// isochore window finds for it (the first one fluid on heating, 373.96829 C, path code 3), in a
// range where its one fluid has no state, holds liquid + vapour at 22.2954689 MPa (the checker's
// state of the two phases), with and without the host's correction from the homogenization point.
TEST(IsochoreTable, ShowsLiquidPlusVapourJustBelowTheCriticalPressureAboveTheCriticalTemperatureOfWater)
{
    constexpr double x = 9.6616e-5, V = 54.6696, T = 375.0 + kCelsiusZero;
    constexpr std::int64_t code = 3;
    IsochorePathBounds bounds;
    bounds.Th = 647.11829;
    bounds.Ph = 22.014571;
    for (const QuartzReferenceVolume Vq : {0.0, QuartzVolume(bounds.Th, bounds.Ph)[QuartzSlot::Volume]}) {
        SCOPED_TRACE(testing::Message() << "Vq = " << Vq);
        const inclusion_state::Inclusion inclusion{x, V, Vq};
        const double P = inclusion_state::StateBetween(inclusion_state::Kind::LiquidVapour, true, inclusion, T, 22.29,
                                                       Critical_Pressure(T))
                             .point[Pressure];
        ASSERT_GT(P, 0.0);
        const std::vector<IsochoreTableRow> table = IsochoreTable(code, x, V, T, T, 1.0, Vq, bounds, kShownDigits);
        ASSERT_EQ(table.size(), 1u);
        IsochorePoint point;
        std::copy(table[0].begin() + 1, table[0].end(), point.begin());
        ASSERT_EQ(inclusion_state::KindOf(point), inclusion_state::Kind::LiquidVapour);
        EXPECT_NEAR(point[Pressure], P, 1e-9 * P);
        const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint(inclusion, T, point);
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
    }
}

// Above the critical temperature of water the state search of liquid + vapour reaches up to the
// critical pressure of the temperature. At the critical pressure itself the two phases have no
// compositions, and a search whose grid ends there loses states far below it (x 9.6616e-5, V 54.6696
// at 648.15 K: 1.6e-6 of the pressure below it); above the grid's top, 1e-10 below it, the two
// phases hold the bulk up to its dew or bubble pressure, beyond which the lever rule with a negative
// amount of one phase gives back the inclusion's volume at pressures where no state lies. Rows of a
// dew-point inclusion heated up to its homogenization (x 2.06146e-3, V 47.63812, Th 658.75582 K),
// whose two phases close on the critical pressure from below (3e-9 of it at 658.75 K, 1.2e-10 at
// 658.7535 K, 6e-11 at 658.754 K, 2e-12 at 658.7555 K, 1e-12 at 658.7557 K), and of a bubble-point
// inclusion beside it (x 2.08269e-3, V 47.49269, Th 658.75013 K), each below and above Th, with
// whether the model finds liquid + vapour: where it does, the checker finds the same state; where it
// does not, the checker finds none and the inclusion holds one fluid only. The rows of the
// dew-point inclusion's table up to Th are its two phases.
TEST(IsochoreTable, LiquidPlusVapourReachesJustBelowTheCriticalPressure)
{
    constexpr double xDew = 0.00206145981, VDew = 47.6381181012;
    constexpr double xBubble = 0.00208268973, VBubble = 47.4926875776;
    // The checker seeks the two phases over this share of the critical pressure below it.
    constexpr double kSoughtBelowCritical = 1e-4;
    const struct {
        const char* what;
        double x, V, T;
        bool twoPhases;
    } cases[] = {
        {"far below the critical pressure", 9.6616e-5, 54.6696, 648.15, true},
        {"dew-point inclusion, 3e-9 below", xDew, VDew, 658.75, true},
        {"dew-point inclusion, 1.2e-10 below", xDew, VDew, 658.7535, true},
        {"dew-point inclusion, 6e-11 below", xDew, VDew, 658.754, true},
        {"dew-point inclusion, 2e-12 below", xDew, VDew, 658.7555, true},
        {"dew-point inclusion, 1e-12 below", xDew, VDew, 658.7557, true},
        {"dew-point inclusion just above Th", xDew, VDew, 658.75585, false},
        {"dew-point inclusion above Th", xDew, VDew, 658.756, false},
        {"bubble-point inclusion, 3e-9 below", xBubble, VBubble, 658.75, true},
        {"bubble-point inclusion above Th", xBubble, VBubble, 658.7505, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        const double Pc = Critical_Pressure(c.T);
        const IsochorePoint found =
            IsochoreAssemblageState(IsochoreAssemblage::LiquidVapour, c.T, c.x, c.V, 0.0, kShownDigits);
        const IsochorePoint checked = inclusion_state::StateBetween(inclusion_state::Kind::LiquidVapour, true, inclusion,
                                                                    c.T, Pc * (1.0 - kSoughtBelowCritical), Pc)
                                          .point;
        EXPECT_EQ(found[Pressure] > 0.0, c.twoPhases);
        EXPECT_EQ(checked[Pressure] > 0.0, c.twoPhases);
        if (found[Pressure] > 0.0) {
            EXPECT_NEAR(found[Pressure], checked[Pressure], 1e-9 * Pc);
            const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint(inclusion, c.T, found);
            EXPECT_TRUE(verdict.isState()) << verdict.fault;
        } else {
            EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, c.T));
        }
    }
    // The dew-point inclusion's table up to its homogenization, by 1e-4 K: liquid + vapour in every
    // row, each a state of the inclusion.
    std::int64_t code = 0;
    const IsochorePathBounds bounds = pathBounds(xDew, VDew, code);
    ASSERT_NEAR(bounds.Th, 658.75582, 1e-5);
    const std::vector<IsochoreTableRow> table = IsochoreTable(code, xDew, VDew, 658.7535, 658.7558, 1e-4, 0.0, bounds,
                                                              kShownDigits);
    ASSERT_EQ(table.size(), 24u);
    for (const IsochoreTableRow& row : table) {
        SCOPED_TRACE(testing::Message() << "row at " << row[0] + kCelsiusZero << " K");
        IsochorePoint point;
        std::copy(row.begin() + 1, row.end(), point.begin());
        EXPECT_EQ(inclusion_state::KindOf(point), inclusion_state::Kind::LiquidVapour);
        const inclusion_state::Verdict verdict =
            inclusion_state::JudgeIsochorePoint({xDew, VDew, 0.0}, row[0] + kCelsiusZero, point);
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
    }
}


// A row of the table closes each jump of an assemblage's residual far from any state once, whichever
// search or part of a step meets it again: the rows keep every state the searches find. Dilute brine
// near the critical point of water, where the model holds no state of the inclusion over much of
// 372.85 to 374.1 C and the searches close on the jumps of the fluid's volume at every temperature,
// with and without the host's correction: each row sought by the state search of every assemblage
// is that search's state, bit for bit, and a row of the path's liquid + vapour that has no state has
// none in the state search with liquid + vapour sought first either. Rows with states among them,
// and above the critical temperature of the brine (x 1e-4, V 56 at 375.13 to 375.15 C) rows whose
// liquid + vapour lies beside jumps of 3e-5 of the inclusion's volume, where the volume search of
// water changes its root: closed once, such a jump would hide the state.
TEST(IsochoreTable, RowsNearTheCriticalPointOfWaterKeepTheStatesOfTheStateSearch)
{
    const QuartzReferenceVolume quartz = QuartzVolume(647.27828, 22.1)[QuartzSlot::Volume];
    const struct {
        double x, V;
        QuartzReferenceVolume Vq;
        double tLow, tHigh, step;  // degrees C
    } cases[] = {{1e-4, 60.0, 0.0, 372.85, 374.1, 0.125},      {1e-4, 60.0, quartz, 372.85, 374.1, 0.125},
                 {3e-5, 56.0, 0.0, 372.85, 374.1, 0.125},      {1.1095e-4, 52.789, 0.0, 372.85, 374.1, 0.125},
                 {2e-4, 52.0, 0.0, 372.85, 374.1, 0.125},      {1e-4, 56.0, 0.0, 375.13, 375.155, 0.01}};
    int states = 0, none = 0;
    for (const auto& c : cases) {
        for (double t = c.tLow; t <= c.tHigh; t += c.step) {
            const double T = t + kCelsiusZero;
            SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V << ", Vq = " << c.Vq << ", t = " << t
                                            << " C");
            const IsochorePoint every =
                IsochoreRowState({IsochoreRowSearch::EveryAssemblage}, T, c.x, c.V, c.Vq, kShownDigits);
            EXPECT_EQ(every, IsochoreStateSearch(-1, T, c.x, c.V, c.Vq, kShownDigits));
            const IsochoreRowQuery path{IsochoreRowSearch::PathAssemblage, IsochoreAssemblage::LiquidVapour,
                                        StepSlvPressure(T)};
            const IsochorePoint row = IsochoreRowState(path, T, c.x, c.V, c.Vq, kShownDigits);
            if (!(row[Pressure] > 0.0)) {
                const IsochorePoint searched =
                    IsochoreStateSearch(IsochoreAssemblage::LiquidVapour, T, c.x, c.V, c.Vq, kShownDigits);
                EXPECT_FALSE(searched[Pressure] > 0.0);
            }
            (every[Pressure] > 0.0 ? states : none) += 1;
        }
    }
    EXPECT_GT(states, 0);
    EXPECT_GT(none, 0);
}
}  // namespace
