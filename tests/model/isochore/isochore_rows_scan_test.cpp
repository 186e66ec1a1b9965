// Rows of the isochore table of inclusions whose path's searches gave no point, a point that was no
// state, or a state on a branch the heating path does not reach: each row is the state that the test
// checker's own searches find, judged by the checker, and the row of a table is the row computed
// alone at the same temperature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/quartz_host.h"
#include "model/isochore/slv_intersection.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/model/isochore/isochore_press_scan.h"
#include "tests/support/seeded_draws.h"

namespace {

using inclusion_state::Kind;
using press_scan::pointOf;

// The path code, its bounds and the table's quartz reference, as the presses of the window give them.
using Path = press_scan::TablePath;
using press_scan::TablePathOf;

// The significant digits of a number's text.
int significantDigits(const std::string& text)
{
    int digits = 0;
    for (const char ch : text)
        if (std::isdigit(static_cast<unsigned char>(ch)) && (digits > 0 || ch != '0')) ++digits;
    return digits;
}

// The row of the inclusion's table at T (K) computed alone; all zeros where the table has no row.
IsochorePoint rowAlone(const Path& path, double x, double V, double T)
{
    const auto table = IsochoreTableStep(path.code, x, V, T, T, 1.0, path.Vq, path.bounds);
    return table.size() == 1 ? pointOf(table[0]) : IsochorePoint{};
}

// The row at T (degrees C), a state of the assemblage `kind` (one fluid: liquid-like) whose pressure
// the checker's search near `P` finds with the same 8 digits, and whose liquid fills `liquid` of the
// volume where that is given.
struct Case {
    const char* what;
    double x, V;
    QuartzCorrection quartz;
    double T;  // degrees C
    Kind kind;
    const char* P;  // MPa, to the digits quoted for the inclusion
    double liquid;  // volume fraction of the liquid, or -1
};

// The row of the case computed alone: of the kind named, a state the checker accepts, with the
// quoted digits, and the 8 digits of the state the checker finds beside them.
void expectRowAlone(const Case& c)
{
    SCOPED_TRACE(testing::Message() << c.what << ", x " << c.x << ", V " << c.V << " at " << c.T << " C");
    const Path path = TablePathOf(c.x, c.V, c.quartz);
    const double T = c.T + kCelsiusZero;
    const auto table = IsochoreTableStep(path.code, c.x, c.V, T, T, 1.0, path.Vq, path.bounds);
    ASSERT_EQ(table.size(), 1u);
    const IsochorePoint row = pointOf(table[0]);
    const inclusion_state::Inclusion inc{c.x, c.V, path.Vq};
    EXPECT_EQ(inclusion_state::KindOf(row), c.kind);
    EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inc, T, row).isState())
        << inclusion_state::JudgeIsochorePoint(inc, T, row).fault;
    const double P = row[IsochoreSlot::Pressure];
    char rounded[32];
    std::snprintf(rounded, sizeof rounded, "%.*g", significantDigits(c.P), P);
    EXPECT_EQ(std::stod(rounded), std::stod(c.P)) << P;
    const bool liquid = row[IsochoreSlot::LiquidFraction] == 1.0;
    const IsochorePoint checked =
        inclusion_state::StateBetween(c.kind, liquid, inc, T, P * (1.0 - 1e-4), P * (1.0 + 1e-4)).point;
    char shown[32], state[32];
    std::snprintf(shown, sizeof shown, "%.8g", P);
    std::snprintf(state, sizeof state, "%.8g", checked[IsochoreSlot::Pressure]);
    EXPECT_STREQ(shown, state);
    if (c.liquid >= 0.0) {
        EXPECT_NEAR(row[IsochoreSlot::LiquidFraction], c.liquid, 1e-4);
    }
}

TEST(IsochoreRows, AreTheStatesOfInclusionsWhosePathsGaveNone)
{
    using Q = QuartzCorrection;
    const Case cases[] = {
        // Homogenized into the liquid at 911.12 C: liquid, not "no conv.".
        {"salt-rich liquid", 0.917813697, 38.4375726, Q::None, 920.0, Kind::OneFluid, "18.06165", -1},
        {"salt-rich liquid", 0.917813697, 38.4375726, Q::None, 1000.0, Kind::OneFluid, "68.72676", -1},
        // Path code 0 ("outside the range of the model"), yet liquid + vapour or liquid + halite.
        {"code 0, L+V", 0.0182219294, 83.1170259, Q::None, 20.0, Kind::LiquidVapour, "0.00216497", -1},
        {"code 0, L+V", 0.0182219294, 83.1170259, Q::None, 500.0, Kind::LiquidVapour, "43.09869", -1},
        {"code 0, L+V", 0.0182219294, 83.1170259, Q::None, 1000.0, Kind::LiquidVapour, "116.7044", -1},
        {"code 0, L+H", 0.491451505, 21.7684974, Q::None, 20.0, Kind::LiquidHalite, "115.1859", 0.46516},
        {"code 0, L+H", 0.491451505, 21.7684974, Q::None, 200.0, Kind::LiquidHalite, "660.389", -1},
        // Across the alpha-beta transition of the host.
        {"L+H by SLV", 0.55, 28.58665, Q::FromSlvIntersection, 663.0, Kind::LiquidHalite, "245.747", -1},
        {"liquid by SLV", 0.55, 28.58665, Q::FromSlvIntersection, 670.0, Kind::OneFluid, "278.246", -1},
        {"liquid by SLV", 0.55, 28.58665, Q::FromSlvIntersection, 690.0, Kind::OneFluid, "370.335", -1},
        {"L+V above Th", 0.316142197, 28.0778094, Q::FromHomogenization, 587.0, Kind::LiquidVapour, "53.48547", 0.9972},
        {"liquid by Th", 0.430594544, 26.488176, Q::FromHomogenization, 664.0, Kind::OneFluid, "306.1825", -1},
        {"liquid by Th", 0.430594544, 26.488176, Q::FromHomogenization, 700.0, Kind::OneFluid, "451.854", -1},
        // The host nearly cancels the fluid's compressibility: the fixed point closed on the pressure.
        {"liquid by SLV", 0.3, 25.0, Q::FromSlvIntersection, 638.0, Kind::OneFluid, "264.49419", -1},
        {"liquid by SLV", 0.3, 25.0, Q::FromSlvIntersection, 638.8, Kind::OneFluid, "263.22158", -1},
        {"liquid by SLV", 0.3, 25.0, Q::FromSlvIntersection, 639.2, Kind::OneFluid, "261.79901", -1},
        // Liquid + vapour brackets that the path's search missed.
        {"L+V", 0.104313421, 37.8819664, Q::None, 719.0, Kind::LiquidVapour, "123.2370", -1},
        {"L+V", 0.1, 40.0, Q::None, 696.91, Kind::LiquidVapour, "112.7426", -1},
        {"L+V near critical", 0.042017823, 35.0663036, Q::None, 489.076, Kind::LiquidVapour, "54.34697", 0.40175},
        // A folded corrected isochore: the branch that rises from the SLV crossing.
        {"fold", 0.790677466, 28.1832629, Q::FromSlvIntersection, 626.0, Kind::LiquidHalite, "169.8711", 0.40236},
        {"fold", 0.790677466, 28.1832629, Q::FromSlvIntersection, 627.0, Kind::LiquidHalite, "173.815", -1},
        // The branch heated from the SLV crossing, not a lower or higher one beside it that it has not
        // reached (the states there: 439.87530, 444.61255 and 511.56596 MPa; 39.76397, 40.73890 and
        // 42.10066 MPa; the rows showed 511.56596 and 39.76397).
        {"fold", 0.5578731408490668, 28.268725732039908, Q::FromSlvIntersection, 688.14628584676655,
         Kind::LiquidHalite, "439.8753", -1},
        {"fold", 0.49895728264540146, 28.085565955234177, Q::FromSlvIntersection, 583.5496721, Kind::LiquidHalite,
         "42.10066", -1},
        // Nearly pure vapour holding more salt than the vapourus leaves it (1.048e-7 at 362 C): halite
        // beside the vapour, not the vapour alone. (Its isochore meets no SLV curve: no reference from
        // the SLV intersection.)
        {"vapour + halite", 2.10459298e-07, 724.681651, Q::None, 362.0, Kind::VapourHalite, "6.426212", -1},
        {"vapour + halite", 2.10459298e-07, 724.681651, Q::FromHomogenization, 362.0, Kind::VapourHalite, "6.3973841",
         -1},
    };
    for (const Case& c : cases) expectRowAlone(c);
}

// A row depends on the inclusion, the quartz mode and its temperature only: the row of a table whose
// running sum reaches 1019.2799999999125 K is the row of that temperature computed alone, and the
// state (the path's search once gave liquid + vapour whose phases held 13 % more salt than the bulk).
TEST(IsochoreRows, AreTheRowsOfTheirTemperatureComputedAlone)
{
    const double x = 0.108960242, V = 50.3147309;
    const Path path = TablePathOf(x, V, QuartzCorrection::None);
    const auto table =
        IsochoreTableStep(path.code, x, V, 650.0 + kCelsiusZero, 749.0 + kCelsiusZero, 0.01, 0.0, path.bounds);
    int compared = 0;
    for (const IsochoreTableRow& row : table) {
        const double T = row[0] + kCelsiusZero;
        if (!(row[0] > 746.0 && row[0] < 746.3)) continue;
        const auto alone = IsochoreTableStep(path.code, x, V, T, T, 1.0, 0.0, path.bounds);
        ASSERT_EQ(alone.size(), 1u);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(alone[0][k], row[k]) << T << " slot " << k - 1;
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint({x, V, 0.0}, T, pointOf(row)).isState()) << T;
        ++compared;
    }
    EXPECT_EQ(compared, 30);
    const auto at = IsochoreTableStep(path.code, x, V, 1019.2799999999125, 1019.2799999999125, 1.0, 0.0, path.bounds);
    EXPECT_NEAR(at[0][1 + IsochoreSlot::Pressure], 107.05533, 1e-5);
}

// Half a unit of the 8th significant digit of a pressure P, and the text of P with 8 digits, as the
// isochore list shows it.
double halfUnitOfEighthDigit(double P)
{
    return 0.5 * std::pow(10.0, std::floor(std::log10(P)) - 7.0);
}
double shownEightDigits(double P)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", P);
    return std::stod(text);
}

// The pressure at which the checker's one fluid of the row's class has the inclusion's volume,
// carried with its host, near the row's pressure; 0 where it finds none.
double checkedOneFluidPressure(const inclusion_state::Inclusion& inc, double T, const IsochorePoint& row)
{
    const double P = row[IsochoreSlot::Pressure];
    const bool liquid = row[IsochoreSlot::LiquidFraction] == 1.0;
    return inclusion_state::StateBetween(Kind::OneFluid, liquid, inc, T, P * (1.0 - 1e-5), P * (1.0 + 1e-5), 8)
        .point[IsochoreSlot::Pressure];
}

// A one-fluid row shows its pressure with 8 significant digits: those of the pressure at which the
// fluid has the inclusion's volume, within half a unit of the last (the one-fluid search stops within
// some 2e-7 of that pressure, up to 17 units of the 8th digit). Rows of tables as the window runs
// them, without a host and with one.
TEST(IsochoreRows, OfOneFluidShowThePressureOfTheirStateToTheLastDigit)
{
    using Q = QuartzCorrection;
    struct Row {
        double x, V;
        Q quartz;
        double from, to, step, T;  // degrees C: the table, its row at T
        const char* P;             // MPa, 8 digits
    };
    const Row rows[] = {
        {0.10653251549434073, 18.700934209583039, Q::None, 101.87, 110.0, 0.764, 107.218, "96.258596"},
        {0.01, 18.5, Q::None, 80.0, 100.0, 10.0, 90.0, "20.989944"},
        {0.0026436247639785044, 19.589081630908254, Q::None, 20.0, 1000.0, 7.3, 173.3, "43.41948"},
        {0.0026436247639785044, 19.589081630908254, Q::None, 20.0, 1000.0, 7.3, 596.7, "767.8354"},
        {0.0026436247639785044, 19.589081630908254, Q::FromHomogenization, 596.7, 596.7, 1.0, 596.7, "762.82322"},
        {0.3, 25.0, Q::FromSlvIntersection, 620.0, 660.0, 0.2, 639.4, "259.94688"},
        // On the heated branch in a host, where the fluid's residual is so flat that a point several
        // units of the 8th digit off its root passed as a state. The host is taken at the
        // homogenization conditions 564.58906 °C, 199.57234 MPa, to which these pressures are so
        // sensitive that 3e-5 MPa there moves them by 2e-3 MPa.
        {0.3901398350160805, 25.787333938217728, Q::FromHomogenization, 666.42, 666.43, 0.01, 666.42, "920.35544"},
        {0.3901398350160805, 25.787333938217728, Q::FromHomogenization, 666.42, 666.43, 0.01, 666.43, "922.90636"},
        {0.3677917380806184, 25.329232806095963, Q::FromHomogenization, 654.85, 654.85, 1.0, 654.85, "937.89065"},
        {0.4450282904324227, 26.74981309298083, Q::FromHomogenization, 630.05, 630.05, 1.0, 630.05, "237.34928"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << ", V " << r.V << " at " << r.T << " C, quartz "
                                        << static_cast<int>(r.quartz));
        const Path path = TablePathOf(r.x, r.V, r.quartz);
        const auto table = IsochoreTableStep(path.code, r.x, r.V, r.from + kCelsiusZero, r.to + kCelsiusZero, r.step,
                                             path.Vq, path.bounds);
        const auto at = std::find_if(table.begin(), table.end(),
                                     [&](const IsochoreTableRow& row) { return std::fabs(row[0] - r.T) < 1e-6; });
        ASSERT_NE(at, table.end());
        const IsochorePoint row = pointOf(*at);
        ASSERT_EQ(inclusion_state::KindOf(row), Kind::OneFluid);
        const double P = row[IsochoreSlot::Pressure];
        EXPECT_EQ(shownEightDigits(P), std::stod(r.P)) << P;
        const double checked = checkedOneFluidPressure({r.x, r.V, path.Vq}, (*at)[0] + kCelsiusZero, row);
        EXPECT_LE(std::fabs(shownEightDigits(P) - checked), halfUnitOfEighthDigit(P)) << checked;
    }
}

// The same over the tables of seeded inclusions from 20 to 1000 C by 7.3 K, in every quartz mode.
TEST(IsochoreRows, OfOneFluidShowThePressureOfTheirStateToTheLastDigitInASweep)
{
    SeededDraws draws{20261216};
    int judged = 0;
    for (int i = 0; i < 30; ++i) {
        const double x = draws.logUniform(1e-4, 0.6), V = draws.uniform(17.0, 40.0);
        for (const QuartzCorrection q :
             {QuartzCorrection::None, QuartzCorrection::FromHomogenization, QuartzCorrection::FromSlvIntersection}) {
            const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, q);
            if (!presses.table.reference.defined) continue;
            if (IsochoreChainNeedsHomogenization(presses.slv.code) && !(presses.bounds.Th > 0.0)) continue;
            const QuartzReferenceVolume Vq = presses.table.reference.Vq;
            const auto table = IsochoreTableStep(presses.slv.code, x, V, 20.0 + kCelsiusZero, 1000.0 + kCelsiusZero,
                                                 7.3, Vq, presses.bounds);
            for (const IsochoreTableRow& r : table) {
                const IsochorePoint row = pointOf(r);
                if (inclusion_state::KindOf(row) != Kind::OneFluid) continue;
                const double T = r[0] + kCelsiusZero;
                const double checked = checkedOneFluidPressure({x, V, Vq}, T, row);
                ++judged;
                const double P = row[IsochoreSlot::Pressure];
                // A row with no state within 1e-5 of its pressure is as wrong as one a digit off.
                EXPECT_LE(std::fabs(shownEightDigits(P) - checked), halfUnitOfEighthDigit(P))
                    << "x " << x << ", V " << V << ", quartz " << static_cast<int>(q) << " at " << r[0] << " C: shows "
                    << shownEightDigits(P) << " MPa, state at " << checked;
            }
        }
    }
    EXPECT_GT(judged, 0);
}

// The liquid-like one fluid, or the liquid + halite, that the inclusion reaches when it is heated from
// where its path enters it (T0, P0: the homogenization point, the SLV crossing), traced by the checker
// (press_scan::BranchTrace). Where no state lies near the prediction the branch has folded back and
// ended, and the inclusion passes to the nearest state at that temperature.
using press_scan::BranchTrace;

// The heated branch of the one fluid above the homogenization point of a path, or of its liquid +
// halite from the SLV crossing at which the path enters it (path codes 5 and 6) up to the
// homogenization: where it begins and ends (K, MPa); T0 0 where the path has no such branch.
struct HeatedRange {
    double T0 = 0.0, P0 = 0.0, end = INFINITY;
};
HeatedRange heatedRangeOf(Kind kind, const Path& path)
{
    if (kind == Kind::OneFluid) return {path.bounds.Th, path.bounds.Ph};
    const bool fromCrossing = path.code == IsochorePathCode::SlvToLiquidHalite ||
                              path.code == IsochorePathCode::SlvToLiquidHaliteToLiquid;
    if (!fromCrossing) return {};
    const double end = path.code == IsochorePathCode::SlvToLiquidHalite ? INFINITY : path.bounds.Th;
    return {path.bounds.T[0], path.bounds.P[0], end};
}

// The rows of the assemblage `kind` (one fluid, liquid + halite) of a table on its heated branch
// (heatedRangeOf): each the state of the branch traced by the checker, with the 8 digits of its
// pressure, none above the highest pressure of the model, and the row computed alone. The branch
// is carried on from rows judged before, at rising temperatures. Returns the rows judged.
int judgeHeatedRows(Kind kind, const Path& path, double x, double V, BranchTrace& branch,
                    const std::vector<IsochoreTableRow>& table)
{
    const HeatedRange range = heatedRangeOf(kind, path);
    const inclusion_state::Inclusion inc{x, V, path.Vq};
    int judged = 0;
    for (const IsochoreTableRow& r : table) {
        const double T = r[0] + kCelsiusZero;
        if (!(T > range.T0 && T < range.end)) continue;
        const IsochorePoint row = pointOf(r);
        const double P = branch.followOrNearest(T);
        if (!(P > 0.0)) break;
        SCOPED_TRACE(testing::Message() << r[0] << " C: shows " << row[IsochoreSlot::Pressure] << " MPa, the branch "
                                        << P);
        if (P > kHighestIsochorePressure) {
            EXPECT_EQ(r[1 + IsochoreSlot::Pressure], 0.0);
            break;
        }
        EXPECT_EQ(inclusion_state::KindOf(row), kind);
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inc, T, row).isState());
        EXPECT_EQ(shownEightDigits(row[IsochoreSlot::Pressure]), shownEightDigits(P));
        EXPECT_EQ(rowAlone(path, x, V, T), row);
        ++judged;
    }
    return judged;
}

// The one fluid's branch above the homogenization point: the branch heated from there, or, where the
// liquid + halite of the path heated from its SLV crossing (passing on to the nearest liquid + halite
// where its branch folds back) loses its halite below Th on another branch (the homogenization point
// lies on a branch the heated inclusion does not reach), the one fluid it passes to there, traced on.
BranchTrace oneFluidBranchOf(double x, double V, const Path& path)
{
    const inclusion_state::Inclusion inc{x, V, path.Vq};
    const double Th = path.bounds.Th, Ph = path.bounds.Ph;
    if (path.code == IsochorePathCode::SlvToLiquidHaliteToLiquid && path.bounds.T[0] > 0.0) {
        BranchTrace halite(Kind::LiquidHalite, true, inc, path.bounds.T[0], path.bounds.P[0]);
        double T = path.bounds.T[0], P = path.bounds.P[0];
        while (T < Th) {
            const double next = std::min(T + BranchTrace::kBranchStep, Th), at = halite.followOrNearest(next);
            if (!(at > 0.0)) {
                // Where the halite dissolves, the one fluid fills the inclusion beside the branch's last
                // state.
                const auto fluidIn = [&](double lo, double hi) {
                    return press_scan::BranchStateBetween(Kind::OneFluid, true, inc, next, lo, hi);
                };
                const double fluid = press_scan::NearestState(fluidIn, P, 0.02 * P);
                if (!(fluid > 0.0)) break;
                BranchTrace branch(Kind::OneFluid, true, inc, next, fluid);
                const double atTh = branch.follow(Th);
                if (atTh > 0.0 && std::fabs(atTh - Ph) > 1e-3 * Ph) return branch;
                break;
            }
            T = next, P = at;
        }
    }
    return BranchTrace(Kind::OneFluid, true, inc, Th, Ph);
}

int judgeHeatedRows(double x, double V, QuartzCorrection quartz, const std::vector<IsochoreTableRow>& table)
{
    const Path path = TablePathOf(x, V, quartz);
    BranchTrace branch = oneFluidBranchOf(x, V, path);
    return judgeHeatedRows(Kind::OneFluid, path, x, V, branch, table);
}

// Where the quartz host's alpha-beta transition folds the corrected isochore, the fluid fills the
// inclusion at several pressures at one temperature: the rows are the states of the branch that the
// heated inclusion follows from its homogenization, traced by the checker (its lowest state is a
// pocket of states beside the branch in the second inclusion), and a row alone is the row of the
// table.
TEST(IsochoreRows, OfAOneFluidInAHostFollowTheBranchHeatedFromTheHomogenization)
{
    using Q = QuartzCorrection;
    struct Table {
        double x, V;
        Q quartz;
        double from, to, step;  // degrees C
    };
    const Table tables[] = {
        // Rows from 717.06 to 727.06 C once jumped 230 MPa up, with the host in alpha quartz.
        {0.38216230365187653, 25.783719478349646, Q::FromSlvIntersection, 699.56, 872.06, 2.5},
        // Rows at 630.85 and 650.85 C once lay on a pocket of states from 608.4 to 660.1 C.
        {0.32064212099889583, 24.748503295375119, Q::FromHomogenization, 230.85, 670.85, 20.0},
        // Found by seeded sweeps: rows on branches beside the heated one, or above the highest
        // pressure of the model.
        {0.48538077044707328, 27.493866126235503, Q::FromHomogenization, 615.0, 635.0, 2.5},
        {0.34133110120783805, 24.929817902834404, Q::FromHomogenization, 665.0, 672.5, 2.5},
        {0.35312495096712027, 25.425795214689025, Q::FromHomogenization, 700.0, 745.0, 2.5},
        {0.35312495096712027, 25.425795214689025, Q::FromSlvIntersection, 780.0, 792.5, 2.5},
        {0.34248031323365014, 24.976275987157294, Q::FromSlvIntersection, 640.0, 657.5, 2.5},
        {0.4205739350379375, 26.384975196615631, Q::FromHomogenization, 672.5, 677.5, 2.5},
        // Branches whose root lies just above the lower edge of the host's bend zone, where the host's
        // volume jumps, until that edge meets them (near 566.015, 574.225 and 575.53 C): the rows once
        // passed early to the states below the edge (199.24764 MPa at 565.7 C for 201.81429).
        {0.3901398350160805, 25.787333938217728, Q::FromHomogenization, 565.7, 566.0, 0.1},
        {0.3961035548725162, 25.698261656073996, Q::FromSlvIntersection, 573.9, 574.25, 0.05},
        {0.3979538836336052, 25.80088694598617, Q::FromHomogenization, 575.0825709196226, 575.8825709196226,
         0.008847391994903541},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(testing::Message() << "x " << t.x << ", V " << t.V << ", quartz " << static_cast<int>(t.quartz));
        const Path path = TablePathOf(t.x, t.V, t.quartz);
        const auto table = IsochoreTableStep(path.code, t.x, t.V, t.from + kCelsiusZero, t.to + kCelsiusZero, t.step,
                                             path.Vq, path.bounds);
        EXPECT_GT(judgeHeatedRows(t.x, t.V, t.quartz, table), 0);
    }
}

// The same over the tables of seeded dense brines in a host, whose isochores cross the host's
// alpha-beta transition at hundreds of MPa, from 500 to 800 C by 2.5 K.
TEST(IsochoreRows, OfAOneFluidInAHostFollowTheBranchHeatedFromTheHomogenizationInASweep)
{
    SeededDraws draws{20261218};
    int judged = 0;
    for (int i = 0; i < 24; ++i) {
        const double x = draws.uniform(0.2, 0.55), V = draws.uniform(22.0, 28.0);
        for (const QuartzCorrection q : {QuartzCorrection::FromHomogenization, QuartzCorrection::FromSlvIntersection}) {
            SCOPED_TRACE(testing::Message() << "x " << x << ", V " << V << ", quartz " << static_cast<int>(q));
            const Path path = TablePathOf(x, V, q);
            if (!(path.Vq > 0.0) || !(path.bounds.Th > 0.0)) continue;
            const auto table = IsochoreTableStep(path.code, x, V, 500.0 + kCelsiusZero, 800.0 + kCelsiusZero, 2.5,
                                                 path.Vq, path.bounds);
            judged += judgeHeatedRows(x, V, q, table);
        }
    }
    EXPECT_GT(judged, 0);
}

// Fine tables around the ends of the heated branches of seeded dense brines in a host, whose
// isochores cross the host's alpha-beta transition at 200 to 950 MPa, in both quartz modes: the
// one-fluid rows above the homogenization and the liquid + halite rows above the SLV crossing up to
// it, each the state of the branch the checker traces to its end and beyond. An end is a step of a
// table by 2.5 K from 500 to 830 C over which the rows of the assemblage fall, or rise by more than
// twice as much as over the step before; each is searched again by kFineStep.
TEST(IsochoreRows, InAHostFollowTheHeatedBranchAcrossItsEndInFineTables)
{
    constexpr double kCoarseStep = 2.5, kFineStep = 0.01;  // K
    SeededDraws draws{20261219};
    int ends = 0, judged = 0;
    for (int i = 0; i < 20; ++i) {
        const double x = draws.uniform(0.24, 0.56), V = draws.uniform(24.0, 29.0);
        for (const QuartzCorrection q : {QuartzCorrection::FromHomogenization, QuartzCorrection::FromSlvIntersection}) {
            const Path path = TablePathOf(x, V, q);
            if (!(path.Vq > 0.0)) continue;
            const auto coarse = IsochoreTableStep(path.code, x, V, 500.0 + kCelsiusZero, 830.0 + kCelsiusZero,
                                                  kCoarseStep, path.Vq, path.bounds);
            for (const Kind kind : {Kind::OneFluid, Kind::LiquidHalite}) {
                const HeatedRange range = heatedRangeOf(kind, path);
                if (!(range.T0 > 0.0 && range.P0 > 0.0)) continue;
                SCOPED_TRACE(testing::Message() << "x " << x << ", V " << V << ", quartz " << static_cast<int>(q)
                                                << ", " << inclusion_state::KindName(kind));
                BranchTrace branch(kind, true, {x, V, path.Vq}, range.T0, range.P0);
                const auto P = [&](std::size_t k) {
                    const IsochorePoint row = pointOf(coarse[k]);
                    return inclusion_state::KindOf(row) == kind ? row[IsochoreSlot::Pressure] : 0.0;
                };
                for (std::size_t k = 2; k < coarse.size(); ++k) {
                    const double before = P(k - 1) - P(k - 2), step = P(k) - P(k - 1);
                    if (!(P(k - 2) > 0.0 && P(k - 1) > 0.0 && P(k) > 0.0)) continue;
                    if (!(step < 0.0 || step > 2.0 * std::fabs(before))) continue;
                    const double from = coarse[k - 1][0] + kCelsiusZero, to = coarse[k][0] + kCelsiusZero;
                    const auto fine = IsochoreTableStep(path.code, x, V, from, to, kFineStep, path.Vq, path.bounds);
                    ++ends;
                    judged += judgeHeatedRows(kind, path, x, V, branch, fine);
                }
            }
        }
    }
    EXPECT_GT(ends, 10);
    EXPECT_GT(judged, 0);
}

// Salt-rich inclusions in a host whose heated path passes from one assemblage to the other where the
// host folds the corrected isochore: the halite of the liquid + halite heated from the SLV crossing
// dissolves on its branch (678.52 C), where the inclusion turns one fluid, whose branch goes on to
// some 679.38 C; the one fluid heated from the homogenization overfills the inclusion at every
// pressure past its branch's end (between 688.5 and 688.75 C), where it takes halite, and that
// liquid + halite branch keeps its side of the lower edge of the host's bend zone, beyond which the
// searches found a root 14 MPa higher (731.70637 MPa at 698.92 C); and a liquid + halite row whose
// pressure lies on the edge between two values of its 8th digit (46.8349375 MPa), which the search
// took from a lower branch (43.847058 MPa) at 857.74999999999932 K, the running sum of a table by
// 0.01 K. Rows once left these branches while they went on. The rows named are those of rows
// computed alone, and the rows of each table are states the checker accepts, each of the branch the
// checker traces from the row before as long as the assemblage holds.
TEST(IsochoreRows, InAHostStayOnTheHeatedBranchAcrossAChangeOfAssemblage)
{
    using Q = QuartzCorrection;
    constexpr double x1 = 0.5405676971545323, V1 = 27.995164262123915;
    constexpr double x2 = 0.5250210514324825, V2 = 28.026828776260846;
    constexpr double x3 = 0.5020427930828191, V3 = 28.238375282294903;
    const Case rows[] = {
        {"halite dissolves", x1, V1, Q::FromSlvIntersection, 678.51, Kind::LiquidHalite, "404.32147", -1},
        {"halite dissolves", x1, V1, Q::FromSlvIntersection, 678.52, Kind::OneFluid, "404.39093", -1},
        {"halite dissolves", x1, V1, Q::FromSlvIntersection, 679.0, Kind::OneFluid, "407.41113", -1},
        {"halite dissolves", x1, V1, Q::FromSlvIntersection, 679.3, Kind::OneFluid, "409.30972", -1},
        {"takes halite", x2, V2, Q::FromHomogenization, 688.5, Kind::OneFluid, "445.45452", -1},
        {"takes halite", x2, V2, Q::FromHomogenization, 688.75, Kind::LiquidHalite, "637.91122", -1},
        {"takes halite", x2, V2, Q::FromHomogenization, 698.92, Kind::LiquidHalite, "717.58129", -1},
        {"takes halite", x2, V2, Q::FromHomogenization, 698.96, Kind::LiquidHalite, "717.88171", -1},
    };
    for (const Case& c : rows) expectRowAlone(c);

    struct Table {
        double x, V;
        Q quartz;
        double from, to, step;  // degrees C
    };
    const Table tables[] = {
        {x1, V1, Q::FromSlvIntersection, 678.3, 679.5, 0.01},
        {x2, V2, Q::FromHomogenization, 688.3, 689.0, 0.01},
        {x2, V2, Q::FromHomogenization, 698.8, 699.0, 0.01},
        {x3, V3, Q::FromHomogenization, 583.9, 584.7, 0.01},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(testing::Message() << "x " << t.x << ", V " << t.V << ", quartz " << static_cast<int>(t.quartz));
        const Path path = TablePathOf(t.x, t.V, t.quartz);
        const auto table = IsochoreTableStep(path.code, t.x, t.V, t.from + kCelsiusZero, t.to + kCelsiusZero, t.step,
                                             path.Vq, path.bounds);
        const inclusion_state::Inclusion inc{t.x, t.V, path.Vq};
        Kind kind = Kind::None;
        std::unique_ptr<BranchTrace> branch;
        for (const IsochoreTableRow& r : table) {
            const double T = r[0] + kCelsiusZero;
            const IsochorePoint row = pointOf(r);
            const double P = row[IsochoreSlot::Pressure];
            SCOPED_TRACE(testing::Message() << r[0] << " C: shows " << P << " MPa");
            EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inc, T, row).isState());
            if (inclusion_state::KindOf(row) != kind) {
                kind = inclusion_state::KindOf(row);
                branch = std::make_unique<BranchTrace>(kind, true, inc, T, P);
                continue;
            }
            const double traced = branch->followOrNearest(T);
            EXPECT_LE(std::fabs(shownEightDigits(P) - traced), halfUnitOfEighthDigit(P) * (1.0 + 1e-9)) << traced;
        }
    }
}

// Liquid + halite heated from the SLV crossing of salt-rich inclusions in a host (path codes 5 and 6)
// whose branch falls back to the SLV pressure near the host's alpha-beta transition: vapour forms
// there, and the heated inclusion follows the SLV curve until the branch comes back above it (or, the
// last inclusion, from its crossing on, where the branch falls under the curve at once). Tables by
// 0.5 K across the stretch on the curve and by 0.01 K at its ends: each row is the state the checker
// finds at its temperature, with the 8 digits of its pressure, judged a state, and no liquid + halite
// lies below the SLV pressure at the digits it shows (the rows showed liquid + halite up to 12 MPa
// under it, and a little under it at the ends of the stretch).
TEST(IsochoreRows, OfLiquidHaliteInAHostFollowTheSlvCurveWhereTheirBranchMeetsIt)
{
    using Q = QuartzCorrection;
    struct Table {
        double x, V;
        Q quartz;
        double from, to, step;  // degrees C
    };
    constexpr double x1 = 0.45573122692072104, V1 = 28.300277192553406;
    constexpr double x2 = 0.5020427930828191, V2 = 28.238375282294903;
    constexpr double x3 = 0.9049505827878322, V3 = 28.8839070479621;
    constexpr double x4 = 0.4954102838813859, V4 = 28.277099493094358;
    const Table tables[] = {
        {x1, V1, Q::FromHomogenization, 580.0, 587.0, 0.5},
        {x1, V1, Q::FromHomogenization, 582.3, 585.2, 0.01},
        {x2, V2, Q::FromSlvIntersection, 581.5, 586.0, 0.5},
        {x2, V2, Q::FromSlvIntersection, 581.8, 581.9, 0.01},
        {x2, V2, Q::FromSlvIntersection, 585.65, 585.75, 0.01},
        {x3, V3, Q::FromSlvIntersection, 570.0, 576.0, 0.5},
        {x3, V3, Q::FromSlvIntersection, 570.1, 570.25, 0.01},
        {x3, V3, Q::FromSlvIntersection, 600.7, 600.8, 0.01},
        {x4, V4, Q::FromSlvIntersection, 580.0, 586.5, 0.5},
        {x4, V4, Q::FromSlvIntersection, 580.4, 580.5, 0.01},
        {x4, V4, Q::FromSlvIntersection, 585.9, 586.0, 0.01},
    };
    int onCurve = 0;
    for (const Table& t : tables) {
        const Path path = TablePathOf(t.x, t.V, t.quartz);
        const inclusion_state::Inclusion inc{t.x, t.V, path.Vq};
        const auto table = IsochoreTableStep(path.code, t.x, t.V, t.from + kCelsiusZero, t.to + kCelsiusZero, t.step,
                                             path.Vq, path.bounds);
        for (const IsochoreTableRow& r : table) {
            const double T = r[0] + kCelsiusZero;
            const IsochorePoint row = pointOf(r);
            const IsochorePoint state = inclusion_state::StateAt(inc, T);
            const double P = row[IsochoreSlot::Pressure], Ps = SLV_Pressure(T);
            SCOPED_TRACE(testing::Message() << "x " << t.x << ", V " << t.V << " at " << r[0] << " C: shows "
                                            << inclusion_state::KindName(inclusion_state::KindOf(row)) << " at " << P
                                            << " MPa, SLV pressure " << Ps);
            EXPECT_EQ(inclusion_state::KindOf(row), inclusion_state::KindOf(state));
            EXPECT_EQ(shownEightDigits(P), shownEightDigits(state[IsochoreSlot::Pressure]));
            EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inc, T, row).isState())
                << inclusion_state::JudgeIsochorePoint(inc, T, row).fault;
            if (inclusion_state::KindOf(row) == Kind::LiquidHalite) {
                EXPECT_GE(shownEightDigits(P) + halfUnitOfEighthDigit(P), Ps);
            }
            onCurve += inclusion_state::KindOf(row) == Kind::LiquidVapourHalite;
        }
    }
    EXPECT_GT(onCurve, 300);
}

// Where the SLV curve holds a state of the inclusion while its heated liquid + halite branch lies
// above the SLV pressure, the heated inclusion stays on its branch (the checker's StateAt takes the
// curve): until the branch ends (folds back near 582.85 C in the first inclusion, the inclusion then
// passing down to the curve), and beside a stretch of the curve that begins where the path enters
// liquid + halite (583.0416 C in the second), from which the branch rises above the curve.
TEST(IsochoreRows, OfLiquidHaliteInAHostStayOnTheirBranchBesideAStretchOfTheSlvCurve)
{
    struct Row {
        double x, V, T;  // -, cm3/mol, degrees C (corrected from the SLV intersection)
        Kind kind;
        const char* P;  // MPa, 8 digits
    };
    const Row rows[] = {
        {0.81906915846817507, 28.570460637880021, 582.6, Kind::LiquidHalite, "46.749875"},
        {0.81906915846817507, 28.570460637880021, 582.8, Kind::LiquidHalite, "44.614359"},
        {0.81906915846817507, 28.570460637880021, 582.9, Kind::LiquidVapourHalite, "38.892507"},
        {0.81637510019649517, 28.906836824969609, 583.5, Kind::LiquidHalite, "41.229252"},
        {0.81637510019649517, 28.906836824969609, 584.0, Kind::LiquidHalite, "44.500048"},
        {0.81637510019649517, 28.906836824969609, 584.5, Kind::LiquidVapourHalite, "38.923379"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << ", V " << r.V << " at " << r.T << " C");
        const Path path = TablePathOf(r.x, r.V, QuartzCorrection::FromSlvIntersection);
        const double T = r.T + kCelsiusZero;
        const IsochorePoint row = rowAlone(path, r.x, r.V, T);
        EXPECT_EQ(inclusion_state::KindOf(row), r.kind);
        EXPECT_EQ(shownEightDigits(row[IsochoreSlot::Pressure]), std::stod(r.P));
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint({r.x, r.V, path.Vq}, T, row).isState());
    }
}

}  // namespace

// Rows of nearly pure water below its homogenization and of a dilute brine just below the critical
// pressure of its temperature: liquid + vapour whose phases give back the bulk x by the lever rule
// (the liquid of x 1e-8 boils within the shown digits of the pressure, where the state's phases make
// up x and those of a pressure a few 1e-9 off make up 24 % more, the phases of a search's last trial
// 22 %, those of x 1e-6 0.3 %; x 1e-12 comes back to what the roundoff of the pressure moves it), or
// "no conv." where the inclusion holds no liquid + vapour
// (near the critical point of water the equation of state has no vapour at the boiling pressure of
// water, and the searches' point there made up x 1e-3). Rows of dilute brine a few 0.01 K below
// their homogenization lie so close to the critical pressure of their temperature that the phases
// end within the step of a slope, and change their compositions so steeply there that the phases of
// the row make up x to a few 1e-5 of it, those of a pressure 1e-10 of it away exactly.
TEST(IsochoreRows, OfNearlyPureWaterAndNearTheCriticalPressureGiveBackTheBulk)
{
    struct Row {
        double x, V, T;  // -, cm3/mol, degrees C
        Kind kind;
        double bulk;    // share of x to which the phases give it back
        double liquid;  // volume fraction of the liquid, or -1
    };
    const Row rows[] = {
        {1e-12, 56.0, 372.8, Kind::LiquidVapour, 1e-3, -1},
        {1e-12, 56.0, 373.4, Kind::None, 0, -1},
        {1e-8, 56.0, 373.5, Kind::None, 0, -1},
        {1e-6, 50.0, 373.0, Kind::None, 0, -1},
        {1e-8, 70.0, 353.1, Kind::LiquidVapour, 1e-6, -1},
        {1e-8, 90.0, 345.2, Kind::LiquidVapour, 1e-6, -1},
        {1e-6, 70.0, 340.2, Kind::LiquidVapour, 1e-6, -1},
        {0.00198159238, 48.1856402, 385.6, Kind::LiquidVapour, 1e-6, 0.354054},
        {2.18952e-4, 51.57, 375.84, Kind::LiquidVapour, 1e-4, -1},
        {2.18952e-4, 51.57, 375.89, Kind::LiquidVapour, 1e-4, -1},
        {4.56844e-4, 55.59, 378.75, Kind::LiquidVapour, 1e-4, -1},
        {6.46353e-4, 55.65, 380.61, Kind::LiquidVapour, 1e-4, -1},
        {6.46353e-4, 55.65, 380.71, Kind::LiquidVapour, 1e-4, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << ", V " << r.V << " at " << r.T << " C");
        const Path path = TablePathOf(r.x, r.V, QuartzCorrection::None);
        const double T = r.T + kCelsiusZero;
        const IsochorePoint row = rowAlone(path, r.x, r.V, T);
        EXPECT_EQ(inclusion_state::KindOf(row), r.kind);
        if (r.kind == Kind::None || inclusion_state::KindOf(row) != r.kind) continue;
        const inclusion_state::Inclusion inc{r.x, r.V, path.Vq};
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inc, T, row).isState())
            << inclusion_state::JudgeIsochorePoint(inc, T, row).fault;
        EXPECT_NEAR(inclusion_state::BulkOf(row).x, r.x, r.bulk * r.x);
        if (r.liquid >= 0.0) {
            EXPECT_NEAR(row[IsochoreSlot::LiquidFraction], r.liquid, 1e-4);
        }
    }
}

// Liquid + vapour rows of dilute brine just below the critical point of water, where the phase
// compositions change by percent over 1e-9 of the pressure: the phases, volumes and fractions of a
// row are those at its own pressure, in every quartz mode.
TEST(IsochoreRows, NearTheCriticalPointOfWaterShowThePhasesOfTheirPressure)
{
    using Q = QuartzCorrection;
    struct Row {
        double x, V, T;  // -, cm3/mol, degrees C
        Q quartz;
    };
    const Row rows[] = {
        {1.0147e-3, 53.0, 382.5, Q::None},
        {1.0147e-3, 53.0, 382.5, Q::FromHomogenization},
        {1.0147e-3, 53.0, 382.5, Q::FromSlvIntersection},
        {2.18952e-4, 60.0, 374.25, Q::None},
        {2.18952e-4, 60.0, 374.25, Q::FromHomogenization},
        {2.18952e-4, 60.0, 374.25, Q::FromSlvIntersection},
        {4.56844e-4, 57.0, 374.25, Q::None},
        {4.56844e-4, 57.0, 374.25, Q::FromSlvIntersection},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << ", V " << r.V << " at " << r.T << " C, quartz "
                                        << static_cast<int>(r.quartz));
        const Path path = TablePathOf(r.x, r.V, r.quartz);
        const double T = r.T + kCelsiusZero;
        const auto table = IsochoreTableStep(path.code, r.x, r.V, T, T, 1.0, path.Vq, path.bounds);
        ASSERT_EQ(table.size(), 1u);
        const IsochorePoint row = pointOf(table[0]);
        ASSERT_EQ(inclusion_state::KindOf(row), Kind::LiquidVapour);
        const inclusion_state::Inclusion inc{r.x, r.V, path.Vq};
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inc, T, row).isState())
            << inclusion_state::JudgeIsochorePoint(inc, T, row).fault;
        const IsochorePoint own =
            inclusion_state::TwoPhasePointAt(Kind::LiquidVapour, inc, T, row[IsochoreSlot::Pressure]);
        for (const int slot : {IsochoreSlot::LiquidX, IsochoreSlot::VapourX, IsochoreSlot::LiquidVolume,
                               IsochoreSlot::VapourVolume, IsochoreSlot::LiquidFraction})
            EXPECT_NEAR(row[slot], own[slot], 1e-7 * std::fabs(own[slot])) << "slot " << slot;
    }
}

// Rows of dilute brine near the critical point of water whose states the state search found in none
// of its steps, each a state the checker accepts, of the kind named, with the 8 digits of its pressure
// and the volume fraction of its liquid:
//  - liquid + vapour just above the critical temperature of water, within 1e-4 of the critical
//    pressure of T, in a band where the bulk lies between the liquid and the vapour of the
//    liquid-vapour surface, inside the step of the pressure grid below its top, over which the
//    residual also changes sign at roots that make up the bulk with a negative amount of a phase
//    (x 1.056e-4 at 375.40 C: the vapour holds more salt than the bulk up to 22.3865 MPa, less up to
//    22.388997 MPa and more again up to the critical pressure, 22.3889989 MPa);
//  - a vapour-like one fluid whose volume jumps from 63.28 to 55.82 cm3/mol 3e-8 MPa above its state,
//    where the root closed to the roundoff of the pressure fell on the side of its zero towards the
//    jump, a side the verdict does not take for a continuous change (its temperature, 374.08 C, the
//    running sum of the table from 373.5 C by 0.01 C);
//  - liquid + vapour just below the critical temperature of water, in the last step of the grid below
//    the end of the liquid-vapour surface, whose vapour takes a liquid-like volume at scattered
//    pressures from 21.7886254 MPa up to its end at 21.788721 MPa (x 2.457e-4 at 373.04 C): the
//    step's change of sign closes on the first of these jumps of the vapour's volume, and the state
//    lies beyond it, on a stretch of the vapour's own volume.
TEST(IsochoreRows, NearTheCriticalPointOfWaterAreTheStatesInTheLastStepBelowTheCriticalPressure)
{
    using Q = QuartzCorrection;
    struct Row {
        double x, V;
        Q quartz;
        double from, T;  // degrees C: the table from `from` by 0.01 C, its row at T
        Kind kind;
        const char* P;  // MPa, 8 digits
        double liquid;  // volume fraction of the liquid, or -1
    };
    const Row rows[] = {
        {1.055835008e-4, 58.66965036, Q::None, 375.40, 375.40, Kind::LiquidVapour, "22.388723", 0.1077},
        {1.055835008e-4, 58.66965036, Q::FromHomogenization, 375.40, 375.40, Kind::LiquidVapour, "22.388719", 0.1070},
        {4.575925454e-05, 55.57556193, Q::None, 374.52, 374.52, Kind::LiquidVapour, "22.182973", 0.7286},
        {4.575925454e-05, 55.57556193, Q::FromHomogenization, 374.52, 374.52, Kind::LiquidVapour, "22.182973", 0.7268},
        {6.290730989e-05, 55.48248309, Q::None, 374.71, 374.71, Kind::LiquidVapour, "22.227562", 0.6338},
        {7.291801641e-05, 58.27808638, Q::None, 374.98, 374.98, Kind::LiquidVapour, "22.290813", 0.1187},
        {9.350623049e-05, 55.45603689, Q::None, 375.02, 375.02, Kind::LiquidVapour, "22.300152", 0.4666},
        {0.00013641970923811909, 63.276297410952651, Q::None, 373.5, 374.08, Kind::OneFluid, "22.027713", -1},
        {2.457020143311456e-4, 64.66383401442987, Q::None, 373.04, 373.04, Kind::LiquidVapour, "21.788703", 0.0987},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << ", V " << r.V << " at " << r.T << " C, quartz "
                                        << static_cast<int>(r.quartz));
        const Path path = TablePathOf(r.x, r.V, r.quartz);
        const auto table = IsochoreTableStep(path.code, r.x, r.V, r.from + kCelsiusZero, r.T + kCelsiusZero, 0.01,
                                             path.Vq, path.bounds);
        const auto at = std::find_if(table.begin(), table.end(),
                                     [&](const IsochoreTableRow& row) { return std::fabs(row[0] - r.T) < 1e-6; });
        ASSERT_NE(at, table.end());
        const double T = (*at)[0] + kCelsiusZero;
        const IsochorePoint row = pointOf(*at);
        EXPECT_EQ(inclusion_state::KindOf(row), r.kind);
        if (inclusion_state::KindOf(row) != r.kind) continue;
        const inclusion_state::Inclusion inc{r.x, r.V, path.Vq};
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inc, T, row).isState())
            << inclusion_state::JudgeIsochorePoint(inc, T, row).fault;
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.8g", row[IsochoreSlot::Pressure]);
        EXPECT_STREQ(shown, r.P);
        if (r.liquid >= 0.0) {
            EXPECT_NEAR(row[IsochoreSlot::LiquidFraction], r.liquid, 1e-4);
        }
    }
}

// Rows of dilute brine near the critical point of water without a state ("no conv."), where the
// checker's search finds a liquid-like one fluid: at every pressure that shows the 8 digits of its
// pressure the bulk lies between the vapour and the liquid of the liquid-vapour surface, inside the
// liquid-vapour field, where a single fluid splits into two phases (x 1.8228e-4 at 373.78 C: by
// 1.2e-5 to 1.5e-5 of x, the dew pressure of x 5.6e-6 MPa below the fluid's; x 2.9748e-5 at
// 373.79 C: by 22 % of x), and the liquid and the vapour of the surface make up the inclusion's
// volume at no pressure.
TEST(IsochoreRows, NearTheCriticalPointOfWaterHaveNoStateWhereTheOneFluidLiesInsideTheLiquidVapourField)
{
    struct Row {
        double x, V, T;  // -, cm3/mol, degrees C
    };
    const Row rows[] = {
        {0.0001822788856, 47.27383026, 373.78},
        {2.974829866e-05, 46.30701512, 373.79},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << ", V " << r.V << " at " << r.T << " C");
        const Path path = TablePathOf(r.x, r.V, QuartzCorrection::None);
        const double T = r.T + kCelsiusZero;
        EXPECT_EQ(inclusion_state::KindOf(rowAlone(path, r.x, r.V, T)), Kind::None);
        const inclusion_state::Inclusion inc{r.x, r.V, path.Vq};
        const IsochorePoint fluid = inclusion_state::StateBetween(Kind::OneFluid, true, inc, T, 21.0, 23.0).point;
        ASSERT_GT(fluid[IsochoreSlot::Pressure], 0.0);
        // Half a unit of the 8th significant digit of a pressure of some 22 MPa.
        constexpr double kHalfUnit = 5e-7;  // MPa
        const double shown = std::round(fluid[IsochoreSlot::Pressure] / (2.0 * kHalfUnit)) * (2.0 * kHalfUnit);
        for (const double P : {shown - kHalfUnit, fluid[IsochoreSlot::Pressure], shown + kHalfUnit}) {
            EXPECT_LT(LV_VapourBrancheX(T, P), r.x) << P << " MPa";
            EXPECT_GT(LV_LiquidBrancheX(T, P), r.x) << P << " MPa";
        }
    }
}

// Rows of dilute brine just above the critical temperature of water, near the critical pressure of
// their temperature, where the liquid and vapour of the liquid-vapour surface close in on each other
// and hold less salt than the bulk: two phases there make up the bulk only with a negative amount of
// the vapour (the liquid some 20 times the bulk's moles), which is no state. Every row of the band is
// a state the checker accepts, or none where the checker's own search finds none (the model's
// liquid-like one fluid has no volume there); the rows named hold none.
TEST(IsochoreRows, JustAboveTheCriticalPointOfWaterAreStatesOrNone)
{
    struct Band {
        double x, V;
        std::vector<double> none;  // degrees C
    };
    const Band bands[] = {
        {2.58608769e-5, 44.759173, {374.01}},
        {4e-5, 40.0, {374.01, 374.02, 374.03}},
        {2.846612012e-5, 44.03930393, {373.99, 374.01}},
    };
    for (const Band& b : bands) {
        SCOPED_TRACE(testing::Message() << "x " << b.x << ", V " << b.V);
        const Path path = TablePathOf(b.x, b.V, QuartzCorrection::None);
        const inclusion_state::Inclusion inc{b.x, b.V, path.Vq};
        const auto table = IsochoreTableStep(path.code, b.x, b.V, 373.97 + kCelsiusZero, 374.05 + kCelsiusZero, 0.01,
                                             path.Vq, path.bounds);
        ASSERT_EQ(table.size(), 9u);
        for (const IsochoreTableRow& r : table) {
            const double T = r[0] + kCelsiusZero;
            const IsochorePoint row = pointOf(r);
            const bool named = std::any_of(b.none.begin(), b.none.end(),
                                           [&](double t) { return std::fabs(t - r[0]) < 1e-6; });
            if (row[IsochoreSlot::Pressure] > 0.0) {
                EXPECT_FALSE(named) << r[0] << " C shows " << row[IsochoreSlot::Pressure] << " MPa";
                EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inc, T, row).isState())
                    << r[0] << " C: " << inclusion_state::JudgeIsochorePoint(inc, T, row).fault;
            } else {
                EXPECT_FALSE(inclusion_state::StateAt(inc, T)[IsochoreSlot::Pressure] > 0.0) << r[0] << " C";
            }
        }
    }
}

// Rows of a dilute inclusion just above the critical point of water, whose one-fluid searches close
// on the jump of the fluid's volume where its liquid turns to Eq. 17 in most rows: a row is the same
// whichever rows were computed before it on its thread, in the table shared out over the workers,
// each row alone from the lowest temperature up, and from the highest down.
TEST(IsochoreRows, DoNotDependOnTheRowsComputedBeforeThem)
{
    const double x = 1.648998781e-4, V = 44.54804075;
    const Path path = TablePathOf(x, V, QuartzCorrection::None);
    const auto table = IsochoreTableStep(path.code, x, V, 373.5 + kCelsiusZero, 375.5 + kCelsiusZero, 0.01, path.Vq,
                                         path.bounds);
    ASSERT_EQ(table.size(), 201u);
    const auto alone = [&](const IsochoreTableRow& row) {
        const double T = row[0] + kCelsiusZero;
        return IsochoreTableStep(path.code, x, V, T, T, 1.0, path.Vq, path.bounds).at(0);
    };
    std::vector<IsochoreTableRow> up, down(table.size());
    for (const IsochoreTableRow& row : table) up.push_back(alone(row));
    for (std::size_t i = table.size(); i-- > 0;) down[i] = alone(table[i]);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(up[i], table[i]) << table[i][0] << " C";
        EXPECT_EQ(down[i], table[i]) << table[i][0] << " C";
    }
}
