// The isochore table without the window: the solver chain of each path code, the temperature
// steps, and the isochore at the homogenization point of real inclusions.
#include "model/isochore/homogenization.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "procedures/isochore/isochore_table_step.h"

#include "kit/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

using namespace IsochoreSolver;

// Intersections 1 to 5 at 700, 600, 500, 400 and 300 K with pressures 11 to 15 MPa, homogenization
// at 800 K and 20 MPa, and an SLV pressure of 7 MPa: each start pressure names where it came from.
IsochorePathBounds bounds()
{
    IsochorePathBounds b;
    b.Th = 800.0;
    b.Ph = 20.0;
    b.T = {700.0, 600.0, 500.0, 400.0, 300.0};
    b.P = {11.0, 12.0, 13.0, 14.0, 15.0};
    return b;
}
constexpr double Ps = 7.0;

struct ChainCase {
    std::int64_t code;
    double T;
    int solver;
    double P0;
};

const ChainCase kChainCases[] = {
    {0, 500.0, None, 0.0},
    {1, 799.0, LiquidVapour, Ps},   {1, 800.0, OneFluid, 20.0},  {3, 799.0, LiquidVapour, Ps},
    {3, 800.0, OneFluid, 20.0},     {2, 799.0, LiquidHalite, Ps}, {2, 800.0, OneFluid, 20.0},
    {4, 799.0, VapourHalite, 1e-6}, {4, 801.0, OneFluid, 20.0},
    {5, 699.0, SlvCurve, 0.0},      {5, 700.0, LiquidHalite, 11.0}, {5, 900.0, LiquidHalite, 11.0},
    {6, 699.0, SlvCurve, 0.0},      {6, 750.0, LiquidHalite, 11.0}, {6, 800.0, OneFluid, 20.0},
    {7, 699.0, SlvCurve, 0.0},      {7, 900.0, LiquidVapour, 11.0}, {9, 699.0, SlvCurve, 0.0},
    {9, 900.0, LiquidVapour, 11.0},
    {8, 699.0, SlvCurve, 0.0},      {8, 750.0, LiquidVapour, 11.0}, {8, 800.0, OneFluid, 20.0},
    {10, 699.0, SlvCurve, 0.0},     {10, 750.0, LiquidVapour, 11.0}, {10, 800.0, OneFluid, 20.0},
    // Codes 12 and 15 start their last liquid + vapour range at P4, code 13 at P1.
    {12, 399.0, LiquidVapour, Ps},  {12, 450.0, SlvCurve, 0.0},   {12, 550.0, VapourHalite, 13.0},
    {12, 650.0, SlvCurve, 0.0},     {12, 700.0, LiquidVapour, 14.0}, {12, 900.0, LiquidVapour, 14.0},
    {13, 299.0, SlvCurve, 0.0},     {13, 350.0, LiquidVapour, Ps}, {13, 450.0, SlvCurve, 0.0},
    {13, 550.0, VapourHalite, 13.0}, {13, 650.0, SlvCurve, 0.0},  {13, 700.0, LiquidVapour, 11.0},
    {15, 399.0, LiquidVapour, Ps},  {15, 450.0, SlvCurve, 0.0},   {15, 550.0, VapourHalite, 13.0},
    {15, 650.0, SlvCurve, 0.0},     {15, 700.0, LiquidVapour, 14.0}, {15, 800.0, OneFluid, 20.0},
    // Code 14 walks intersection 1 before 2; code 23 runs the same chain.
    {14, 650.0, LiquidVapour, Ps},  {14, 750.0, VapourHalite, 12.0}, {14, 800.0, OneFluid, 20.0},
    {23, 650.0, LiquidVapour, Ps},  {23, 750.0, VapourHalite, 12.0}, {23, 800.0, OneFluid, 20.0},
    // Code 20 has liquid + vapour between T3 and T2 where code 19 has vapour + halite.
    {19, 499.0, SlvCurve, 0.0},     {19, 550.0, VapourHalite, 13.0}, {19, 650.0, SlvCurve, 0.0},
    {19, 700.0, LiquidVapour, 11.0},
    {20, 499.0, SlvCurve, 0.0},     {20, 550.0, LiquidVapour, 13.0}, {20, 650.0, SlvCurve, 0.0},
    {20, 700.0, LiquidVapour, 11.0},
    {21, 599.0, LiquidVapour, Ps},  {21, 650.0, SlvCurve, 0.0},   {21, 700.0, LiquidVapour, 11.0},
    {22, 599.0, LiquidVapour, Ps},  {22, 650.0, SlvCurve, 0.0},   {22, 700.0, LiquidVapour, 11.0},
    {22, 800.0, OneFluid, 20.0},
    {11, 500.0, None, 0.0},         {-10, 500.0, None, 0.0},
};

TEST(IsochoreChain, SelectsTheSolverAndStartPressureOfEachRangeOfThePath)
{
    for (const auto& c : kChainCases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " at " << c.T << " K");
        const IsochoreChainStep step = IsochoreChain(c.code, c.T, bounds(), Ps);
        EXPECT_EQ(step.solver, c.solver);
        if (c.solver != None && c.solver != SlvCurve) {
            EXPECT_EQ(step.P0, c.P0);
        }
    }
}

TEST(IsochoreChain, NeedsTheHomogenizationPointWhereTheLastRangeStartsThere)
{
    for (std::int64_t code = -10; code <= 25; ++code) {
        SCOPED_TRACE(code);
        const bool needs = code == 1 || code == 2 || code == 3 || code == 4 || code == 6 || code == 8 || code == 10 ||
                           code == 14 || code == 15 || code == 22 || code == 23;
        EXPECT_EQ(IsochoreChainNeedsHomogenization(code), needs);
    }
}

// The chains of several intersections walk them from the highest-numbered one up to intersection 1,
// except those of codes 14 and 23, which walk from intersection 1 up.
TEST(IsochoreChain, ReadsItsIntersectionsInTheOrderOfTheirTemperatures)
{
    const struct {
        std::int64_t code;
        int count;
        bool rising;
    } cases[] = {{0, 0, false},  {1, 0, false},  {5, 1, false},  {10, 1, false}, {12, 4, false}, {13, 5, false},
                 {14, 2, true},  {15, 4, false}, {19, 3, false}, {20, 3, false}, {21, 2, false}, {22, 2, false},
                 {23, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const IsochoreChainIntersections read = IsochoreChainIntersectionsOf(c.code);
        EXPECT_EQ(read.count, c.count);
        EXPECT_EQ(read.rising, c.rising);
    }
}

TEST(IsochoreChain, TakesTheSlvPressureOfTheTriplePointAboveIt)
{
    EXPECT_EQ(StepSlvPressure(1200.0), SLV_Pressure(1073.85));
    EXPECT_EQ(StepSlvPressure(600.0), SLV_Pressure(600.0));
}

// The steps are running sums L - delta + delta + delta ..., degrees Celsius plus 273.15.
TEST(TemperatureSteps, AreTheRunningSumsUpToTheUpperLimit)
{
    const struct {
        double lower, upper, delta;  // degrees Celsius
        std::vector<const char*> shown;
    } cases[] = {
        {20.0, 30.0, 5.0, {"20", "25", "30"}},
        {20.0, 21.0, 0.1, {"20", "20.1", "20.2", "20.3", "20.4", "20.5", "20.6", "20.7", "20.8", "20.9"}},
        {25.0, 25.0, 1.0, {"25"}},
        {30.0, 20.0, 1.0, {}},
        // The first sum is L less 6e-14 K, the rounding of L - delta + delta: it is the lower limit.
        {47.3, 300.0, 64.4, {"47.3", "111.7", "176.1", "240.5"}},
        // Intervals so large that L - delta + delta loses the lower limit (768 K, 0 K): a range
        // narrower than the interval is its lower limit alone, and no sum below it is a step.
        {540.0, 580.0, 1e18, {"540"}},
        {540.0, 1e19, 1e18, {"1e+18", "2e+18", "3e+18", "4e+18", "5e+18", "6e+18", "7e+18", "8e+18", "9e+18", "1e+19"}},
        {540.0, 500.0, 1e20, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << " to " << c.upper << " by " << c.delta);
        const double L = c.lower + 273.15, U = c.upper + 273.15;
        EXPECT_EQ(CountTemperatureSteps(L, U, c.delta), static_cast<int>(c.shown.size()));
        const auto table = IsochoreTableStep(0, 0.1, 20.0, L, U, c.delta, 0.0, {});
        ASSERT_EQ(table.size(), c.shown.size());
        for (std::size_t j = 0; j < table.size(); ++j) EXPECT_EQ(kit::formatNumber(table[j][0]), c.shown[j]);
    }
}

TEST(TemperatureSteps, StopCountingAboveTheLimit)
{
    EXPECT_EQ(CountTemperatureSteps(293.15, 293.15 + 9999.0, 1.0), kMaxTemperatureSteps);
    EXPECT_EQ(CountTemperatureSteps(293.15, 293.15 + 10000.0, 1.0), kMaxTemperatureSteps + 1);
    // A step too small to change the temperature would never reach the upper limit.
    EXPECT_EQ(CountTemperatureSteps(773.15, 773.15 + 1e-14, 1e-14), kMaxTemperatureSteps + 1);
}

// Real inclusions of each homogenization path: at Th the one-fluid isochore starts at Ph, where the
// two-phase part of the path ends. The homogenization solvers and the isochore search stop at
// relative tolerances near 1e-8; 1e-5 of Ph covers both. A millikelvin below Th the two-phase
// isochore lies within 1e-4 of Ph (its slope, below 1 MPa/K, moves it less).
TEST(IsochoreTable, ReachesTheHomogenizationPressureAtTheHomogenizationTemperature)
{
    const struct {
        const char* name;
        std::int64_t code;
        double x, V;
    } inclusions[] = {
        {"liquid-rich, bubble point", 1, 0.05, 20.0},
        {"halite-bearing, liquidus", 2, 0.2, 22.0},
        {"vapour-rich, dew point", 3, 0.05, 40.0},
        {"vapour and halite, vapourus", 4, 0.0001, 200.0},
    };
    for (const auto& inc : inclusions) {
        SCOPED_TRACE(inc.name);
        const LimitTable limits = Volume_Limits(inc.x);
        HomogenizationPoint h{};
        switch (inc.code) {
        case 1: h = Homogenization_Bubble_Correction(inc.x, inc.V, limits, 0.0, 0, kShownDigits); break;
        case 2: h = Homogenization_Liquidus_Correction(inc.x, inc.V, 0.0, 0); break;
        case 3: h = Homogenization_Dew_Correction(inc.x, inc.V, limits, 0.0, 0, kShownDigits); break;
        case 4: h = Homogenization_Vapourus_Correction(inc.x, inc.V, limits, 0.0, 0); break;
        }
        ASSERT_GT(h[0], 0.0);
        IsochorePathBounds b;
        b.Th = h[0];
        b.Ph = h[1];
        const auto table = IsochoreTableStep(inc.code, inc.x, inc.V, h[0], h[0], 1.0, 0.0, b);
        ASSERT_EQ(table.size(), 1u);
        EXPECT_NEAR(table[0][1], h[1], 1e-5 * h[1]);
        const auto below = IsochoreTableStep(inc.code, inc.x, inc.V, h[0] - 1e-3, h[0] - 1e-3, 1.0, 0.0, b);
        ASSERT_EQ(below.size(), 1u);
        EXPECT_NEAR(below[0][1], h[1], 1e-4 * h[1]);
    }
}

// The steps are solved side by side; the table is that of a walk step by step, in step order.
TEST(IsochoreTable, IsTheTableOfAWalkStepByStep)
{
    const double x = 0.05, V = 20.0;
    const HomogenizationPoint h = Homogenization_Bubble_Correction(x, V, Volume_Limits(x), 0.0, 0, kShownDigits);
    IsochorePathBounds b;
    b.Th = h[0];
    b.Ph = h[1];
    const double Vq = QuartzVolume(h[0], h[1])[QuartzSlot::Volume];
    const auto table = IsochoreTableStep(1, x, V, 293.15, 973.15, 2.5, Vq, b);
    ASSERT_EQ(table.size(), 273u);
    double T = 293.15 - 2.5;
    for (const IsochoreTableRow& row : table) {
        T += 2.5;
        SCOPED_TRACE(T);
        const IsochoreChainStep step = IsochoreChain(1, T, b, StepSlvPressure(T));
        // Heated from where the path enters the step's assemblage, as the table's rows are.
        const IsochoreRowQuery path{IsochoreRowSearch::PathAssemblage, step.solver, step.P0, step.T0};
        const IsochorePoint point = IsochoreRowState(path, T, x, V, Vq, kShownPressureDigits);
        EXPECT_EQ(row[0], T - 273.15);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(row[k + 1], point[k]);
    }
}

#if defined(__linux__)
// Where the system lets no further thread start (a process or memory limit), the calling thread
// solves the steps itself: the same table, no crash. Run in a child process whose address space
// leaves no room for the stack of another thread.
TEST(IsochoreTableDeathTest, IsTheSameWhenNoThreadCanBeStarted)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withoutThreads = [] {
        std::ifstream statm("/proc/self/statm");
        unsigned long pages = 0;
        statm >> pages;
        const rlim_t room = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (4u << 20);
        const rlimit limit{room, room};
        if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
        // 20 to 1000 degrees C by 1 degree: more steps than one thread takes.
        const auto table = IsochoreTableStep(0, 0.1, 20.0, 293.15, 1273.15, 1.0, 0.0, {});
        bool same = table.size() == 981;
        double T = 293.15 - 1.0;
        for (const IsochoreTableRow& row : table) {
            T += 1.0;
            same = same && row[0] == T - 273.15;
        }
        std::_Exit(same ? 0 : 1);
    };
    EXPECT_EXIT(withoutThreads(), testing::ExitedWithCode(0), "");
}
#endif

// A step of an SLV range lies on the SLV curve; the next range starts at the intersection.
TEST(IsochoreTable, FollowsTheSlvCurveBelowTheFirstIntersection)
{
    const double x = 0.2, V = 24.5;  // above the SLV liquid volume of x: on the liquid + vapour side
    const SlvIntersectionPoint s = SLV_Intersection_Brent(SlvPhasePair::LiquidVapour, x, V, 651.676, 1073.85, 0.0, 0);
    ASSERT_GT(s[0], 0.0);
    IsochorePathBounds b;
    b.T[0] = s[0];
    b.P[0] = s[1];
    const auto table = IsochoreTableStep(9, x, V, s[0] - 20.0, s[0] + 20.0, 20.0, 0.0, b);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_NEAR(table[0][1], SLV_Pressure(s[0] - 20.0), 1e-9);
    EXPECT_NEAR(table[1][1], s[1], 1e-4 * s[1]);  // the liquid + vapour search at the intersection
}

}  // namespace
