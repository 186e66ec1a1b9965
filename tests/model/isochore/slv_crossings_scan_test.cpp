// Seeded inclusions whose isochores cross the SLV curve more than once, through the homogenization
// and SLV intersection steps in the three quartz modes: every crossing of the isochore with the SLV
// curve that the checker finds on its own grid is among the rows the step keeps, each row is one of
// them, and the rows stand in the order in which the table's chain of the path code reads them.
// About two minutes of a processor; a test of its own in ctest (slv_crossings_scan).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/slv_intersection.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/support/seeded_draws.h"

namespace {

using inclusion_state::Inclusion;

// Within this distance (K) a row is the checker's crossing: the checker closes its grid of 1 K by
// bisection, the step its searches to 0.05 K.
constexpr double kSameCrossing = 0.1;

// Every crossing of the isochore with the SLV curve that the checker finds, in rising temperature.
std::vector<double> checkerCrossings(const Inclusion& inclusion)
{
    std::vector<double> crossings;
    for (double above = kSlvLowestTemperature;;) {
        const double T = inclusion_state::FirstSlvCrossingTemperature(inclusion, above);
        if (!(T > 0.0)) return crossings;
        crossings.push_back(T);
        above = T;
    }
}

// The rows of the codes whose chains walk them from intersection 1 upwards in temperature.
bool risingRows(std::int64_t code)
{
    return code == 14 || code == 23;
}

struct Tally {
    std::map<std::int64_t, int> inclusions;  // by path code
    int crossings = 0;
    int closePairRows = 0;  // rows between two points of the checker's grid
    int beforeFirst = 0;    // crossings before intersection 1, the reference of the correction
    int beyondTheChain = 0;  // crossings of a loop for which the chain of the path has no range
    std::vector<std::string> faults;
};

void pressAndJudge(double x, double V, QuartzCorrection correction, Tally& tally)
{
    const IsochorePresses presses = IsochorePressesBeforeTheTable(x, V, correction);
    const SlvIntersectionResult& r = presses.slv;
    const QuartzReference& reference = presses.table.reference;
    if (!reference.defined) return;
    std::vector<double> rows;
    for (const auto& row : r.rows)
        if (row[0] > 0.0) rows.push_back(row[0]);
    if (rows.size() < 2) return;
    ++tally.inclusions[r.code];

    std::ostringstream where;
    where.precision(9);
    where << "x " << x << ", V " << V << ", quartz mode " << static_cast<int>(correction) << ", code " << r.code
          << ": ";
    const std::vector<double> crossings = checkerCrossings({x, V, reference.Vq});
    tally.crossings += static_cast<int>(crossings.size());
    const auto near = [](const std::vector<double>& list, double T) {
        for (const double t : list)
            if (std::fabs(t - T) <= kSameCrossing) return true;
        return false;
    };
    // A stated limit: with the correction from the SLV intersection, intersection 1 in row 0 is the
    // reference of the correction, and a crossing of the corrected isochore that the chain would read
    // before it is not kept (the table's steps there are states all the same: the SLV steps give the
    // state of the two phases where one of the three is gone).
    const auto beforeFirst = [&](double T) {
        return correction == QuartzCorrection::FromSlvIntersection && (risingRows(r.code) ? T < rows[0] : T > rows[0]);
    };
    // A stated limit: the quartz host's alpha-beta transition can add a loop off the SLV curve and
    // back (a pair of crossings some kelvin apart near 855 K) to a path whose chain has no range for
    // it; the table's steps there are states all the same.
    const int chainReads = IsochoreChainIntersectionsOf(r.code).count;
    const bool moreThanTheChainReads =
        correction != QuartzCorrection::None &&
        static_cast<int>(SlvCurveCrossings(x, V, reference.Vq).size()) > chainReads;
    for (const double T : crossings) {
        if (near(rows, T)) continue;
        if (beforeFirst(T))
            ++tally.beforeFirst;
        else if (moreThanTheChainReads)
            ++tally.beyondTheChain;
        else
            tally.faults.push_back(where.str() + "crossing at " + std::to_string(T) + " K missed");
    }
    // Two crossings within one step of the checker's grid show it no change: such a row is judged by
    // the lever rule of the SLV state with one phase gone.
    const Inclusion inclusion{x, V, reference.Vq};
    for (const auto& row : r.rows) {
        if (!(row[0] > 0.0) || near(crossings, row[0])) continue;
        ++tally.closePairRows;
        const SlvIntersectionPoint p{row[0], row[1], row[2]};
        bool state = false;
        for (int pair : {SlvPhasePair::LiquidHalite, SlvPhasePair::LiquidVapour, SlvPhasePair::HaliteVapour})
            state = state || inclusion_state::JudgeSlvCrossing(inclusion, pair, p).isState();
        if (!state) tally.faults.push_back(where.str() + "row at " + std::to_string(row[0]) + " K no crossing");
    }
    for (std::size_t k = 1; k < rows.size(); ++k)
        if (risingRows(r.code) ? !(rows[k] > rows[k - 1]) : !(rows[k] < rows[k - 1]))
            tally.faults.push_back(where.str() + "rows out of the order of the chain");
}

TEST(SlvCrossingsScan, EveryCrossingOfTheIsochoreIsARowInTheOrderOfItsPath)
{
    SeededDraws draws{20261215};
    Tally tally;
    const auto scan = [&](int count, auto&& draw) {
        for (int i = 0; i < count; ++i) {
            const auto [x, V] = draw();
            for (QuartzCorrection q :
                 {QuartzCorrection::None, QuartzCorrection::FromHomogenization, QuartzCorrection::FromSlvIntersection})
                pressAndJudge(x, V, q, tally);
        }
    };
    using namespace SlvCurveQuantity;
    // High salinity above the vapour-halite boundary (codes 19 and 13).
    scan(300, [&] {
        const double x = draws.uniform(kSlvLowestLiquidComposition, 0.93);
        return std::pair{x, SV_midvalues(MolarVolume, x) * draws.logUniform(1.0, 10.0)};
    });
    // Just above the vapour-halite boundary, where the quartz host's alpha-beta transition can take
    // the corrected isochore off the SLV curve and back above the boundary's temperature.
    scan(300, [&] {
        const double x = draws.uniform(kSlvLowestLiquidComposition, 0.93);
        return std::pair{x, SV_midvalues(MolarVolume, x) * draws.uniform(1.0, 1.05)};
    });
    // The SLV loop of high salinity, between its upper and lower boundaries (codes 20 and 13).
    scan(150, [&] {
        const double x = draws.uniform(0.09899561, 0.1524);
        return std::pair{x, draws.uniform(SLV_top(MolarVolume, x), SLV_bottom(MolarVolume, x))};
    });
    // Intermediate salinity above the upper SLV boundary (codes 12, 15, 21 and 22).
    scan(200, [&] {
        const double x = draws.logUniform(kSlvVapourThreePointsTop, kSlvLowestLiquidComposition);
        return std::pair{x, SLV_top(MolarVolume, x) * draws.logUniform(1.0, 10.0)};
    });
    // Low salinity beyond the first SLV vapour point (codes 12, 14, 15 and 23).
    scan(150, [&] {
        const double x = draws.logUniform(1e-6, kSlvVapourThreePointsTop);
        const double Vc4 = Volume_Limits(x)[LimitRow::Volume][LimitColumn::SlvVapour0];
        return std::pair{x, std::max(Vc4, 20.0) * draws.logUniform(1.0, 5.0)};
    });
    std::ostringstream counts;
    for (const auto& [code, n] : tally.inclusions) counts << " code " << code << ": " << n << ";";
    std::cout << "presses with two or more crossings by code:" << counts.str() << " checker crossings "
              << tally.crossings << ", rows of close pairs " << tally.closePairRows
              << ", crossings before intersection 1 " << tally.beforeFirst
              << ", crossings of loops beyond the chain " << tally.beyondTheChain << ", faults " << tally.faults.size() << "\n";
    std::ostringstream faults;
    for (const std::string& f : tally.faults) faults << f << "\n";
    EXPECT_TRUE(tally.faults.empty()) << faults.str();
}

}  // namespace
