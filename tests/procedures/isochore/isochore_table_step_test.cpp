// The isochore table of the window's "calculate isochore" for inclusions whose path code is 0, and
// the rows that stop where the pressure passes the top of the model, the rows of vapour-rich
// inclusions at room temperature, and those of salt-rich inclusions at 0 degrees C.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/quartz_host.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/model/isochore/isochore_press_scan.h"
#include "tests/support/seeded_draws.h"

namespace {

using press_scan::pointOf;

using namespace IsochoreSlot;

// The homogenization and SLV intersection steps of the window without quartz correction: the path
// code and the bounds the table reads.
struct Classified {
    std::int64_t type = 0, code = 0;
    IsochorePathBounds bounds;
};
Classified classify(double x, double V)
{
    const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, QuartzCorrection::None);
    return {presses.h.type, presses.slv.code, presses.bounds};
}

// A table as the window takes it: the temperatures (K) of its steps from a range in kelvin, and its
// rows, one per step.
struct SteppedTable {
    std::vector<double> T;
    std::vector<IsochoreTableRow> rows;
};
SteppedTable steppedTable(std::int64_t code, double x, double V, double L, double U, double step,
                          QuartzReferenceVolume Vq, const IsochorePathBounds& bounds)
{
    SteppedTable t{IsochoreTemperatureSteps(L, U, step), {}};
    t.rows = IsochoreTableStep(code, x, V, t.T, Vq, bounds);
    return t;
}

// The temperature (degrees C, as the row shows it) of the first row from which the note says the
// pressure exceeds the highest of the model; none where it names no row.
std::optional<double> firstRowAbove(const SteppedTable& t, double x, double V, QuartzReferenceVolume Vq)
{
    const std::vector<IsochoreRowStretch> above = RowsAbovePressureLimit(t.T, t.rows, x, V, Vq);
    if (above.empty()) return std::nullopt;
    return t.rows[above.front().first][0];
}

IsochorePoint rowAt(const Classified& c, double x, double V, double T)
{
    const std::vector<IsochoreTableRow> table = IsochoreTableStep(c.code, x, V, T, T, 1.0, 0.0, c.bounds);
    IsochorePoint p{};
    if (table.size() == 1) std::copy(table[0].begin() + 1, table[0].end(), p.begin());
    return p;
}

// Inclusions that homogenize above 1200 degrees C and meet no SLV curve have path code 0; they stay
// liquid + vapour from room temperature to 1000 degrees C, and their rows are the states that a
// search of every assemblage finds there, to the last bit, where that is liquid + vapour. At 240
// degrees C x 0.080642399, V 51.2681712 also has a one fluid at 8.78 MPa, which such a search takes
// first; its heating path holds liquid + vapour at 2.809 MPa there, between the rows of 239 and 241
// degrees C.
TEST(IsochoreTableStep, FollowsLiquidPlusVapourWhereAnInclusionOfPathCodeZeroStaysTwoPhase)
{
    const struct {
        double x, V;
        double T[3];  // degrees C
    } cases[] = {{0.05, 100.0, {20.0, 500.0, 1000.0}},
                 {0.08, 80.0, {20.0, 374.0, 1000.0}},
                 {0.03, 100.0, {25.0, 600.0, 999.9}},
                 {0.080642399, 51.2681712, {240.0, 239.0, 241.0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const Classified path = classify(c.x, c.V);
        ASSERT_EQ(path.type, HomogenizationType::Above1200C);
        ASSERT_EQ(path.code, 0);
        EXPECT_EQ(IsochoreTableRowsOf(0, c.x, c.V, 0.0, kShownPressureDigits), IsochoreTableRows::LiquidVapourFirst);
        for (const double t : c.T) {
            SCOPED_TRACE(testing::Message() << t << " C");
            const double T = decimalKelvin(t);
            const IsochorePoint row = rowAt(path, c.x, c.V, T);
            EXPECT_EQ(inclusion_state::KindOf(row), inclusion_state::Kind::LiquidVapour);
            const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint({c.x, c.V}, T, row);
            EXPECT_TRUE(verdict.isState()) << verdict.fault;
            const IsochorePoint everyAssemblage =
                IsochoreStateSearch(IsochoreSolver::None, T, c.x, c.V, 0.0, kShownPressureDigits);
            if (inclusion_state::KindOf(everyAssemblage) == inclusion_state::Kind::LiquidVapour) {
                EXPECT_EQ(row, everyAssemblage);
            }
        }
    }
}

// A dense inclusion of path code 0, a single liquid or liquid + halite at hundreds of MPa, keeps the
// state search of every assemblage at every step (the chain of code 0 has no solver); every other
// path code follows its own chain.
TEST(IsochoreTableStep, KeepsTheStateSearchForDenseInclusionsOfPathCodeZero)
{
    using enum IsochoreTableRows;
    EXPECT_EQ(IsochoreTableRowsOf(0, 0.05, 16.0, 0.0, kShownPressureDigits), AlongPath);  // liquid at 593 MPa
    EXPECT_EQ(IsochoreTableRowsOf(0, 0.2, 18.0, 0.0, kShownPressureDigits), AlongPath);   // liquid + halite
    EXPECT_EQ(IsochoreTableRowsOf(10, 0.05, 100.0, 0.0, kShownPressureDigits), AlongPath);
    EXPECT_EQ(IsochoreChain(0, 1273.15, IsochorePathBounds{}, 7.0).solver, IsochoreSolver::None);
}

// The rows stop where the inclusion's pressure passes 1000 MPa: liquid + halite of x 0.45, V 25
// reaches it between 632 and 633 degrees C (997.47 MPa at 632), the liquid of x 0.1, V 22 between
// 884 and 885 degrees C. A table whose rows all have states has no such row.
TEST(IsochoreTableStep, FindsTheFirstRowAboveTheHighestPressureOfTheModel)
{
    const struct {
        double x, V, L, U;  // degrees C, by 1 degree
        std::optional<double> first;
    } cases[] = {{0.45, 25.0, 620.0, 640.0, 633.0}, {0.1, 22.0, 875.0, 895.0, 885.0}, {0.05, 100.0, 20.0, 1000.0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const Classified path = classify(c.x, c.V);
        const SteppedTable stepped =
            steppedTable(path.code, c.x, c.V, decimalKelvin(c.L), decimalKelvin(c.U), 1.0, 0.0, path.bounds);
        const std::vector<IsochoreTableRow>& table = stepped.rows;
        const std::optional<double> first = firstRowAbove(stepped, c.x, c.V, 0.0);
        ASSERT_EQ(first.has_value(), c.first.has_value());
        if (!first) continue;
        EXPECT_NEAR(*first, *c.first, 1e-9);
        for (const IsochoreTableRow& row : table) {
            SCOPED_TRACE(row[0]);
            if (row[0] < *first - 0.5) {
                EXPECT_GT(row[1 + Pressure], 0.0);
                EXPECT_LT(row[1 + Pressure], kHighestIsochorePressure);
            } else {
                EXPECT_EQ(row[1 + Pressure], 0.0);
            }
        }
    }
}

// The note names every run of rows whose pressure lies above 1000 MPa, and the rows between keep
// their states: the liquid of x 3.085e-6, V 14.552 lies above it from 0.11 to 12.11 degrees C, below
// it from 14.11 (997.64968 MPa) to 30.11 (998.14738 MPa), and above it again from 32.11 on. The
// liquid of x 0.6295, V 30.065 passes 1000 MPa between 930 and 940 degrees C and stays above it:
// halite melts at 1006 to 1048 C from 830 to 1000 MPa, and the liquid + halite that the liquidus' fit
// gives far above that (831.7629 MPa at 1400 C, 840.09153 at 1390, 851.43195 at 1410) is no row, in
// the range or alone. The one fluid of a heating path, whose search widens its pressure range beyond
// 1000 MPa, is shown at the first row of a run, which the note names (x 0.0990080, V 18.3906: 1114.9062
// MPa at 418 C, the run from 418 C), and at no later row of it: x 0.0989956, V 18.5 passes 1000 MPa at
// 410 C, where the search found 1061.3392 MPa at 420 C; x 0.0951613, V 18.2202, corrected from the
// homogenization point, at 350.11 C, where it found 1543.276 to 1804.8241 MPa at 450.11 to 500.11 C.
// Every row with a state is one by the checker, and where a row has none, the checker finds none
// either.
TEST(IsochoreTableStep, NamesEveryRunOfRowsAboveTheHighestPressureOfTheModel)
{
    struct Run {
        double first, last;  // degrees C, as the rows show them
    };
    struct Shown {
        double t, P;  // degrees C; MPa to the digits shown
    };
    const struct {
        double x, V, L, U, step;  // degrees C
        std::vector<Run> runs;
        std::vector<Shown> shown;
        QuartzCorrection quartz = QuartzCorrection::None;
    } cases[] = {
        {3.08522728379335e-06, 14.55215603143394, 0.11, 50.0, 2.0, {{0.11, 12.11}, {32.11, 48.11}},
         {{14.11, 997.64968}, {22.11, 982.69184}, {30.11, 998.14738}}},
        {0.6294679970318218, 30.06547090973757, 900.0, 1450.0, 10.0, {{940.0, 1450.0}}, {{930.0, 997.68173}}},
        {0.6294679970318218, 30.06547090973757, 1390.0, 1410.0, 10.0, {{1390.0, 1410.0}}, {}},
        {0.6294679970318218, 30.06547090973757, 1400.0, 1400.0, 10.0, {{1400.0, 1400.0}}, {}},
        {0.0989956, 18.5, 380.0, 440.0, 10.0, {{410.0, 440.0}}, {{400.0, 992.99298}, {420.0, 0.0}}},
        {0.09900797958231158, 18.390603878227243, 68.0, 768.0, 50.0, {{418.0, 768.0}},
         {{368.0, 938.15709}, {418.0, 1114.9062}}},
        {0.09516132782706845, 18.220209328679463, 0.11, 1000.0, 25.0, {{350.11, 975.11}},
         {{325.11, 946.09684}, {450.11, 0.0}, {475.11, 0.0}, {500.11, 0.0}}, QuartzCorrection::FromHomogenization},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", quartz " << static_cast<int>(c.quartz)
                                        << ", " << c.L << " to " << c.U << " C");
        const IsochorePresses presses = IsochorePressesBeforeTheTable(c.x, c.V, c.quartz);
        ASSERT_FALSE(presses.table.refused());
        const QuartzReferenceVolume Vq = presses.table.reference.Vq;
        const SteppedTable t = steppedTable(presses.slv.code, c.x, c.V, decimalKelvin(c.L), decimalKelvin(c.U), c.step,
                                           Vq, presses.bounds);
        const std::vector<IsochoreRowStretch> runs = RowsAbovePressureLimit(t.T, t.rows, c.x, c.V, Vq);
        ASSERT_EQ(runs.size(), c.runs.size());
        std::vector<bool> above(t.rows.size(), false);
        for (std::size_t k = 0; k < runs.size(); ++k) {
            EXPECT_NEAR(t.rows[runs[k].first][0], c.runs[k].first, 1e-9);
            EXPECT_NEAR(t.rows[runs[k].last][0], c.runs[k].last, 1e-9);
            for (std::size_t i = runs[k].first; i <= runs[k].last; ++i) above[i] = true;
        }
        const inclusion_state::Inclusion inc{c.x, c.V, Vq};
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const IsochorePoint p = pointOf(t.rows[i]);
            SCOPED_TRACE(testing::Message() << t.rows[i][0] << " C: " << p[Pressure] << " MPa, "
                                            << inclusion_state::KindName(inclusion_state::KindOf(p)));
            if (above[i] && p[Pressure] > 0.0) {
                EXPECT_GT(p[Pressure], kHighestIsochorePressure);
            } else if (above[i]) {
                EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inc, t.T[i])), inclusion_state::Kind::None);
            } else {
                EXPECT_EQ(inclusion_state::JudgeIsochorePoint(inc, t.T[i], p).fault, "");
            }
        }
        for (const Shown& r : c.shown) {
            const auto row = std::find_if(t.rows.begin(), t.rows.end(),
                                          [&](const IsochoreTableRow& row) { return std::fabs(row[0] - r.t) < 1e-9; });
            ASSERT_NE(row, t.rows.end()) << r.t << " C";
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.8g", (*row)[1 + Pressure]);
            EXPECT_EQ(std::stod(shown), r.P) << r.t << " C";
        }
    }
}

// An isochore does not come back below 1000 MPa once it passed it: the model's fluid at that pressure
// collapses at 4789 to 6550 C by composition, and beyond it its pressure along the isochore falls
// (x 0.1, V 30 without correction: 986.38148 MPa at 1900 C, above 1000 MPa from 2000 C, 268.98 MPa at
// 102100 C; in quartz from its homogenization point the host's correction gives it 238.73 MPa at
// 1e6 C). Every row above the temperature at which it passed has no state, and its first is the one
// named, in a range from below it and in a row alone at 1e6 C; rows below it and an isochore that
// stays below 1000 MPa (x 0.1, V 200: 63.451117 to 101.4902 MPa from 1800 to 3000 C) keep their
// pressures. An inclusion larger than the fluid at 1000 MPa at its largest (about 58.8 cm3/mol) meets
// the collapse just below that pressure (x 1e-6, V 58.9: 984.29629 MPa at 5000 C, 997.97 MPa at
// 5070 C, collapse at 5072 C) and passes it beyond, where the collapsed fluid has states of its own at
// some 20 to 30 MPa: none of them is a row, alone or in any range. In quartz far above its range the
// host shrinks so steeply with the pressure that the corrected isochore folds back below 1000 MPa
// (x 1e-9, V 138.5 from the homogenization point: 273.18290 MPa at 3700 C, none from about 3770 C),
// and the states of the fluid at lower pressures that come back beyond (131.9 MPa at 5000 C) are no
// rows either.
TEST(IsochoreTableStep, RowsAboveThePassageOfTheHighestPressureHaveNoState)
{
    const struct {
        double x, V;
        QuartzCorrection quartz;
        double L, U, step;  // degrees C
        std::optional<double> first;
        double lowest;      // MPa, the pressure of the row at L (0: none)
        double lastState = 0.0;  // degrees C, the last row with a state where it lies below `first`'s step
    } cases[] = {
        {0.1, 30.0, QuartzCorrection::None, 1900.0, 102100.0, 100.0, 2000.0, 986.38148},
        {0.1, 30.0, QuartzCorrection::None, 1e6, 1e6, 1.0, 1e6, 0.0},
        {0.1, 30.0, QuartzCorrection::FromHomogenization, 1900.0, 11900.0, 100.0, 2000.0, 966.55332},
        {0.1, 30.0, QuartzCorrection::FromHomogenization, 1e6, 1e6, 1.0, 1e6, 0.0},
        {0.1, 200.0, QuartzCorrection::None, 1800.0, 3000.0, 100.0, {}, 63.451117},
        {1e-9, 138.5, QuartzCorrection::FromHomogenization, 3000.0, 5100.0, 100.0, 3800.0, 203.7658136},
        {1e-9, 138.5, QuartzCorrection::FromHomogenization, 3700.0, 3700.0, 1.0, {}, 273.1829033},
        {1e-9, 138.5, QuartzCorrection::FromHomogenization, 5000.0, 5000.0, 1.0, 5000.0, 0.0},
        {1e-6, 58.9, QuartzCorrection::None, 1000.0, 10000.0, 1000.0, 6000.0, 180.6359978},
        {1e-6, 58.9, QuartzCorrection::None, 5000.0, 5100.0, 2.0, 5082.0, 984.2962861, 5070.0},
        {1e-6, 58.9, QuartzCorrection::None, 9000.0, 9000.0, 1.0, 9000.0, 0.0},
        {1e-6, 60.0, QuartzCorrection::None, 10000.0, 10000.0, 1.0, 10000.0, 0.0},
        {0.001, 58.9, QuartzCorrection::None, 20000.0, 20000.0, 1.0, 20000.0, 0.0},
        {0.001, 58.9, QuartzCorrection::None, 1e5, 1e6, 1e5, 1e5, 0.0},
        {0.001, 58.9, QuartzCorrection::None, 1e104, 1e105, 1e104, 1e104, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", quartz " << static_cast<int>(c.quartz)
                                        << ", from " << c.L << " C");
        const IsochorePresses presses = IsochorePressesBeforeTheTable(c.x, c.V, c.quartz);
        ASSERT_FALSE(presses.table.refused());
        const QuartzReferenceVolume Vq = presses.table.reference.Vq;
        const SteppedTable stepped = steppedTable(presses.slv.code, c.x, c.V, decimalKelvin(c.L), decimalKelvin(c.U),
                                                  c.step, Vq, presses.bounds);
        const std::vector<IsochoreTableRow>& table = stepped.rows;
        ASSERT_FALSE(table.empty());
        EXPECT_NEAR(table[0][1 + Pressure], c.lowest, 5e-6);
        EXPECT_EQ(firstRowAbove(stepped, c.x, c.V, Vq), c.first);
        for (const IsochoreTableRow& row : table) {
            SCOPED_TRACE(row[0]);
            if ((c.first && row[0] >= *c.first) || (c.lastState > 0.0 && row[0] > c.lastState)) {
                EXPECT_EQ(row[1 + Pressure], 0.0);
            } else {
                EXPECT_GT(row[1 + Pressure], 0.0);
                EXPECT_LT(row[1 + Pressure], kHighestIsochorePressure);
            }
        }
    }
}

// The table of the inclusion in a correction from L to U by step (K), and the temperature (degrees C)
// of the row it names as the first above 1000 MPa. From that row no row has a state, and a row alone
// (the table's `alone`-th) is the same row as inside the range.
struct SweptTable {
    QuartzReferenceVolume Vq = 0.0;
    std::vector<IsochoreTableRow> rows;
    std::vector<double> T;  // K, of each row's step
    std::optional<double> first;
};
std::optional<SweptTable> sweptTable(double x, double V, QuartzCorrection quartz, double L, double U, double step,
                                     std::size_t alone)
{
    const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, quartz);
    if (presses.table.refused()) return std::nullopt;
    SweptTable t;
    t.Vq = presses.table.reference.Vq;
    const SteppedTable stepped = steppedTable(presses.slv.code, x, V, L, U, step, t.Vq, presses.bounds);
    t.rows = stepped.rows;
    t.T = stepped.T;
    t.first = firstRowAbove(stepped, x, V, t.Vq);
    for (const IsochoreTableRow& row : t.rows) {
        if (t.first && row[0] >= *t.first) {
            EXPECT_EQ(row[1 + Pressure], 0.0) << row[0] << " C after the note at " << *t.first << " C";
        }
    }
    if (alone < t.rows.size()) {
        const double T = stepped.T[alone];
        const std::vector<IsochoreTableRow> single =
            IsochoreTableStep(presses.slv.code, x, V, T, T, 1.0, t.Vq, presses.bounds);
        EXPECT_EQ(single.size(), 1u);
        if (single.size() == 1) {
            EXPECT_EQ(single[0], t.rows[alone]) << t.rows[alone][0] << " C alone";
        }
    }
    return t;
}

// A seeded sweep of tables over the whole input: compositions from 1e-9 to 0.9, volumes from 15 to
// 1000 cm3/mol and, for every other table, from 55 to 70 (around the largest volume of the fluid at
// 1000 MPa, about 58.8), every correction, ranges typed in degrees C or in kelvin from 1000 C up to the
// collapse of the fluid at 1000 MPa and beyond, far beyond (to 1e9) and at the far end of the numbers
// (to 1e300), six rows each. From the row the table names as the first above 1000 MPa no row has a
// state. Without correction, where the inclusion keeps its volume, a heated inclusion's pressure never
// falls from one row to the next, where a row has no state after one that has, no later row has one,
// and its compressibility factor lies above 0.1 (the rows lie above 1000 C, in the one fluid): the
// states of the collapsed fluid lie at some 20 to 33 MPa whatever the temperature. In quartz, some
// 3500 C and more, the host's volume shrinks so steeply with the pressure that the corrected isochore
// folds back below 1000 MPa and its heated branch ends, while states at lower pressures come back
// further on (x 1e-9, V 138.5 from the homogenization point: 273.18 MPa at 3700 C, none from about
// 3774 C, 131.9 MPa at 5000 C): a second sweep of quartz-corrected tables there (x from 1e-9 to 0.05,
// V from 130 to 170, from 3900 to 4500 C up by 80 to 160 C, where a third of them fold and come back)
// holds those states after the note to none as well, and a row alone to the same row in its range.
TEST(IsochoreTableStep, NoRowComesBackAfterTheIsochorePassedTheHighestPressure)
{
    SeededDraws draw(20261216);
    constexpr int kTables = 90;
    int named = 0;
    for (int i = 0; i < kTables; ++i) {
        const double x = draw.logUniform(1e-9, 0.9);
        const double V = i % 2 == 0 ? draw.uniform(55.0, 70.0) : draw.logUniform(15.0, 1000.0);
        const QuartzCorrection quartz = static_cast<QuartzCorrection>(i % 3);
        const bool celsius = (i / 3) % 2 == 0;
        const double reach = draw.uniform(0.0, 1.0);
        double L = 0.0, step = 0.0;  // typed, in the unit
        if (reach < 0.6) {
            L = draw.uniform(1000.0, 8000.0), step = draw.uniform(10.0, 1500.0);
        } else if (reach < 0.9) {
            L = draw.logUniform(1e4, 1e9), step = L * draw.uniform(0.01, 1.0);
        } else {
            L = draw.logUniform(1e9, 1e300), step = L;
        }
        if (!celsius) L += kCelsiusZero;
        const double U = L + 5.0 * step;
        const auto kelvin = [celsius](double typed) { return celsius ? decimalKelvin(typed) : typed; };
        SCOPED_TRACE(testing::Message() << "x " << x << ", V " << V << ", quartz " << static_cast<int>(quartz) << ", "
                                        << L << " to " << U << " by " << step << (celsius ? " C" : " K"));
        const std::optional<SweptTable> table = sweptTable(x, V, quartz, kelvin(L), kelvin(U), step, 6);
        if (!table) continue;
        named += table->first.has_value();
        if (quartz != QuartzCorrection::None) continue;
        double last = 0.0;
        bool lost = false;
        for (std::size_t r = 0; r < table->rows.size(); ++r) {
            const IsochoreTableRow& row = table->rows[r];
            SCOPED_TRACE(testing::Message() << row[0] << " C");
            const double P = row[1 + Pressure];
            if (P > 0.0) {
                EXPECT_FALSE(lost) << P << " MPa after a row without a state";
                EXPECT_GE(P, last);
                // The fluid's compressibility factor PV/RT lies above the tenth that bounds a vapour.
                EXPECT_GT(P * V / (kGasConstant * table->T[r]), 0.1) << P << " MPa";
                last = P;
            } else {
                lost = last > 0.0;
            }
        }
    }
    EXPECT_GT(named, 0);

    SeededDraws folds(20261217);
    constexpr int kFoldTables = 16;
    int namedFolds = 0;
    for (int i = 0; i < kFoldTables; ++i) {
        const double x = folds.logUniform(1e-9, 0.05);
        const double V = folds.uniform(130.0, 170.0);
        const QuartzCorrection quartz = i % 2 == 0 ? QuartzCorrection::FromHomogenization
                                                   : QuartzCorrection::FromSlvIntersection;
        const double L = folds.uniform(3900.0, 4500.0), step = folds.uniform(80.0, 160.0);
        const double U = L + 5.0 * step;
        const std::size_t alone = static_cast<std::size_t>(folds.uniform(0.0, 6.0));
        SCOPED_TRACE(testing::Message() << "x " << x << ", V " << V << ", quartz " << static_cast<int>(quartz) << ", "
                                        << L << " to " << U << " by " << step << " C");
        const std::optional<SweptTable> table =
            sweptTable(x, V, quartz, decimalKelvin(L), decimalKelvin(U), step, alone);
        namedFolds += table && table->first;
    }
    EXPECT_GT(namedFolds, 0);
}

// x 0.44534, V 26.78 in quartz from its homogenization point: the liquid's isochore meets the
// alpha-beta transition of the host at 735 degrees C, where the host's volume falls steeply with the
// pressure beyond the transition; the one liquid lies at 630.57313 MPa, just short of it, and from 736
// degrees C the liquid would need more than 1000 MPa.
TEST(IsochoreTableStep, FindsTheOneLiquidJustShortOfTheAlphaBetaTransitionOfTheHost)
{
    const double x = 0.44534, V = 26.78;
    const IsochorePresses steps = IsochorePressesBeforeTheTable(x, V, QuartzCorrection::FromHomogenization);
    ASSERT_FALSE(steps.table.refused());
    const QuartzReferenceVolume Vq = steps.table.reference.Vq;
    const SteppedTable stepped =
        steppedTable(steps.slv.code, x, V, decimalKelvin(734.0), decimalKelvin(736.0), 1.0, Vq, steps.bounds);
    const std::vector<IsochoreTableRow>& table = stepped.rows;
    ASSERT_EQ(table.size(), 3u);
    const double pressures[] = {624.04161, 630.57313, 0.0};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const IsochoreTableRow& row = table[i];
        SCOPED_TRACE(row[0]);
        EXPECT_NEAR(row[1 + Pressure], pressures[i], 5e-6);
        if (!(pressures[i] > 0.0)) continue;
        EXPECT_EQ(row[1 + LiquidX], x);
        EXPECT_EQ(inclusion_state::JudgeIsochorePoint({x, V, Vq}, stepped.T[i], pointOf(row)).fault, "");
    }
    EXPECT_EQ(firstRowAbove(stepped, x, V, Vq), std::optional<double>(736.0));
}

// The table of the inclusion from 0 degrees C to `last` by 1 degree: no state at 0, and every row
// after it a state of `kind`, judged so by the checker.
void expectNoStateAtZeroThen(inclusion_state::Kind kind, double x, double V, QuartzCorrection quartz, double last,
                             std::vector<IsochoreTableRow>& table)
{
    const IsochorePresses steps = IsochorePressesBeforeTheTable(x, V, quartz);
    ASSERT_FALSE(steps.table.refused());
    const QuartzReferenceVolume Vq = steps.table.reference.Vq;
    const SteppedTable stepped =
        steppedTable(steps.slv.code, x, V, decimalKelvin(0.0), decimalKelvin(last), 1.0, Vq, steps.bounds);
    table = stepped.rows;
    ASSERT_EQ(table.size(), static_cast<std::size_t>(last) + 1);
    EXPECT_EQ(table[0][1 + Pressure], 0.0) << "vapour x " << table[0][1 + VapourX];
    for (std::size_t i = 1; i < table.size(); ++i) {
        const IsochoreTableRow& row = table[i];
        SCOPED_TRACE(testing::Message() << row[0] << " C");
        const IsochorePoint point = pointOf(row);
        ASSERT_EQ(inclusion_state::KindOf(point), kind) << row[1 + Pressure];
        EXPECT_EQ(inclusion_state::JudgeIsochorePoint({x, V, Vq}, stepped.T[i], point).fault, "");
    }
}

// Vapour-rich inclusions hold liquid + vapour at room temperature, the liquid filling some 1e-3 of
// the inclusion or less, at the boiling pressure of their brine, a little below water's: no vapour
// exists above that pressure below the critical temperature of water. The path of the first two
// (vapour + halite to the vapour) has no point there, and a search of every assemblage met the single
// vapour of the equation of state at 0.06 to 0.17 MPa before liquid + vapour; at 0 degrees C, below
// the triple point of water, the inclusion has no state at all (the same single vapour at 0.0386
// MPa stood there). Each table from 0 degrees C: no state at 0, liquid + vapour on every row after
// it up to the end given, each judged a state by the checker, and the rows named at the digits
// shown with the liquid's volume fraction.
TEST(IsochoreTableStep, ShowsLiquidPlusVapourOfVapourRichInclusionsBelowTheBoilingPressureOfWater)
{
    using Q = QuartzCorrection;
    const struct Row {
        double t;       // degrees C
        double P;       // MPa, to the digits shown
        double liquid;  // volume fraction of the liquid, to 3 digits
    } none{-1.0, 0.0, 0.0};
    const struct {
        double x, V;
        Q quartz;
        double last;  // degrees C
        Row rows[2];
    } cases[] = {
        {1.04271804e-4, 18138.6643, Q::None, 115.0, {{10.0, 0.0012276611, 9.84e-4}, {115.0, 0.16795653, 3.71e-5}}},
        {1.04271804e-4, 18138.6643, Q::FromHomogenization, 116.0, {{10.0, 0.0012276613, 1.03e-3}, {116.0, 0.17374059, 4.90e-5}}},
        {1.830676318e-4, 37380.39261, Q::None, 94.0, {{20.0, 0.0023371617, 4.65e-4}, none}},
        {0.04187875388, 57340.4343, Q::None, 2.0, {{2.0, 6.0759515e-4, 3.09e-4}, none}},
        {0.04187875388, 57340.4343, Q::FromHomogenization, 2.0, {{2.0, 6.0766336e-4, 3.24e-4}, none}},
        {0.04187875388, 57340.4343, Q::FromSlvIntersection, 2.0, {{2.0, 6.0766316e-4, 3.24e-4}, none}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", quartz " << static_cast<int>(c.quartz));
        std::vector<IsochoreTableRow> table;
        expectNoStateAtZeroThen(inclusion_state::Kind::LiquidVapour, c.x, c.V, c.quartz, c.last, table);
        if (HasFatalFailure()) return;
        for (const Row& r : c.rows) {
            if (r.t < 0.0) continue;
            const IsochoreTableRow& row = table[static_cast<std::size_t>(r.t)];
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.8g", row[1 + Pressure]);
            EXPECT_EQ(std::stod(shown), r.P) << r.t << " C: " << row[1 + Pressure];
            EXPECT_NEAR(row[1 + LiquidFraction], r.liquid, 5e-3 * r.liquid) << r.t << " C";
        }
    }
}

// A dilute vapour-rich inclusion corrected for its host from its homogenization into the vapour
// (halite dissolving at 579.95 C, path code 14): the uncorrected isochore grazes the SLV curve at
// 337.655 C, the corrected one passes beside it, and the searches find no crossing. Its liquid
// vanishes at a dew point near 338.5 C instead, and below it each row is the inclusion's liquid +
// vapour, not a vapour above the boiling pressure of water that the vapour + halite range of the
// path backs up to; then one vapour, and vapour + halite from 343 C. Each row is a state by the
// checker, and the rows it quotes show its pressure and liquid fraction.
TEST(IsochoreTableStep, HoldsLiquidPlusVapourBelowADewPointWhereTheCorrectedIsochoreMissesTheSlvCurve)
{
    const double x = 3.14227095e-6, V = 403.9422457;
    const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, QuartzCorrection::FromHomogenization);
    ASSERT_FALSE(presses.table.refused());
    ASSERT_EQ(presses.slv.code, IsochorePathCode::LiquidVapourToVapourHaliteToVapour);
    ASSERT_EQ(presses.bounds.T[0], 0.0);
    ASSERT_EQ(presses.bounds.T[1], 0.0);
    const QuartzReferenceVolume Vq = presses.table.reference.Vq;
    const SteppedTable stepped =
        steppedTable(presses.slv.code, x, V, decimalKelvin(200.0), decimalKelvin(360.0), 1.0, Vq, presses.bounds);
    const std::vector<IsochoreTableRow>& table = stepped.rows;
    ASSERT_EQ(table.size(), 161u);
    const inclusion_state::Inclusion inc{x, V, Vq};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const IsochoreTableRow& row = table[i];
        const IsochorePoint p = pointOf(row);
        const double T = stepped.T[i];
        SCOPED_TRACE(testing::Message() << row[0] << " C, " << inclusion_state::KindName(inclusion_state::KindOf(p))
                                        << " at " << p[Pressure] << " MPa");
        ASSERT_GT(p[Pressure], 0.0);
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inc, T, p).isState())
            << inclusion_state::JudgeIsochorePoint(inc, T, p).fault;
        if (row[0] <= 338.0) {
            EXPECT_EQ(inclusion_state::KindOf(p), inclusion_state::Kind::LiquidVapour);
        }
    }
    struct Quoted {
        double T;     // degrees C
        double P;     // MPa, to the checker's 7 digits
        double liquid;  // volume fraction, to its digits
    };
    for (const Quoted q : {Quoted{228.0, 2.694088, 0.0402}, Quoted{298.0, 8.343385, 0.00217}}) {
        const IsochoreTableRow& row = table[static_cast<std::size_t>(q.T - 200.0)];
        ASSERT_EQ(row[0], q.T);
        EXPECT_NEAR(row[1 + Pressure], q.P, 5e-7) << q.T;
        EXPECT_NEAR(row[1 + LiquidFraction], q.liquid, q.liquid * 1e-2) << q.T;
    }
}

// Salt-rich inclusions whose path runs from liquid + vapour + halite (path code 19) hold those three
// from the lowest temperature of the SLV curve on; at 0 degrees C, below it, the model has no state
// of the inclusion, and the row is "no conv.": the search met the single vapour of the equation of
// state at 5 to 7 MPa there, four times the salt that halite leaves a fluid at 0 degrees C and far
// above the boiling pressure of water. Each table from 0 to 3 degrees C: no state at 0, liquid +
// vapour + halite after it, each judged a state by the checker.
TEST(IsochoreTableStep, HasNoStateOfASaltRichInclusionAtZeroDegrees)
{
    using Q = QuartzCorrection;
    const struct {
        double x, V;
        Q quartz;
    } cases[] = {
        {0.39848712088015642, 664.83636707318362, Q::None},
        {0.39848712088015642, 664.83636707318362, Q::FromSlvIntersection},
        {0.42526284366135614, 380.3862738203689, Q::None},
        {0.42526284366135614, 380.3862738203689, Q::FromSlvIntersection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", quartz " << static_cast<int>(c.quartz));
        ASSERT_EQ(IsochorePressesBeforeTheTable(c.x, c.V, c.quartz).slv.code, 19);
        std::vector<IsochoreTableRow> table;
        expectNoStateAtZeroThen(inclusion_state::Kind::LiquidVapourHalite, c.x, c.V, c.quartz, 3.0, table);
    }
}

}  // namespace
