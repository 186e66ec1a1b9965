// Isochore tables of salt-rich inclusions in a quartz host, every row judged by the state checker,
// against the SLV pressure at the digits it shows and against the branch the checker traces from the
// row before (salt_rich_rows_scan.h): tables where rows were found wrong, and seeded inclusions drawn
// as the scan of bench/ draws them, a test of its own in ctest (salt_rich_rows_scan).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/model/isochore/salt_rich_rows_scan.h"

namespace {

using salt_rich_rows::Quartz;
using salt_rich_rows::RowsScan;

void expectNoFault(const RowsScan& scan)
{
    for (const salt_rich_rows::RowFault& fault : scan.faults) ADD_FAILURE() << salt_rich_rows::Describe(fault);
}

// Tables of inclusions whose paths meet the SLV curve near the host's alpha-beta transition:
//  - liquid + halite rows up to 12 MPa below the SLV pressure, where the heated liquid + halite has
//    fallen to the curve and the inclusion follows it (the first four, by 0.5 C), and rows at both
//    ends of a stretch on the curve a little below it (by 0.01 C: 582.41 to 582.47 and 584.95 to
//    585.11 C);
//  - liquid + halite rows on another branch while the heated one goes on (678.52 to 679.03 C), a
//    jump across the host's bend-zone edge above Th (698.92 C), a row on another branch at
//    857.74999999999932 K, a running sum of the step, between rows on the branch;
//  - the one fluid after its branch folds back near 666.4506 C (934.47 MPa), where the fluid
//    overfills the inclusion at every pressure up to 1000 MPa: no state of the model lies where the
//    heated inclusion passes, and the rows are the searches' states, each judged a state.
//  - the one fluid above a homogenization point that lies on a branch the heated inclusion does not
//    reach, its liquid + halite having lost its halite below Th (near 621 and 618 C, at 231 and
//    226 MPa, for Th 651.10 and 647.5 C at 498 and 549 MPa): the rows jumped at Th, or just above it,
//    from that liquid to liquid + halite at twice its pressure;
//  - rows where the heated liquid + halite has lost its halite (620.6 C: 230.75 MPa), a few of them
//    on another root 54 MPa below (621.0, 621.4, 622.7 and 623.7 C);
//  - a one fluid that took halite where its branch ended, its liquid + halite then sought anew at
//    every row from the fluid's last node, not followed: from 687.6 C on another root 14 MPa higher;
//  - liquid + halite near 573 C shown as a liquid 3 MPa below the liquid + halite branch, which
//    went on.
//  - liquid + halite at 720.91 C, just below the fold of its branch (at 574.5586 MPa), shown on the
//    branch above it (769.498): the branch's root was not closed where the fold's other root lay
//    beside it;
//  - a one fluid above Th traced from the homogenization point, ending where it passes the halite
//    liquidus, and left to the searches (liquid at 236 MPa from 635 C) where the liquid + halite
//    heated from the SLV crossing goes on (450.70 MPa).
TEST(SaltRichRowsScan, TablesWhereRowsLeftTheirStates)
{
    using Q = Quartz;
    struct Table {
        double x, V;
        Q quartz;
        double from, to, step;  // degrees C
    };
    const Table tables[] = {
        {0.45573122692072104, 28.300277192553406, Q::FromHomogenization, 560.0, 592.0, 0.5},
        {0.5020427930828191, 28.238375282294903, Q::FromSlvIntersection, 560.0, 592.0, 0.5},
        {0.9049505827878322, 28.8839070479621, Q::FromSlvIntersection, 560.0, 592.0, 0.5},
        {0.4954102838813859, 28.277099493094358, Q::FromSlvIntersection, 560.0, 592.0, 0.5},
        {0.45573122692072104, 28.300277192553406, Q::FromHomogenization, 582.3, 585.2, 0.01},
        {0.5405676971545323, 27.995164262123915, Q::FromSlvIntersection, 678.3, 679.2, 0.01},
        {0.5250210514324825, 28.026828776260846, Q::FromHomogenization, 698.8, 699.0, 0.01},
        {0.5020427930828191, 28.238375282294903, Q::FromHomogenization, 583.9, 584.9, 0.01},
        {0.5020427930828191, 28.238375282294903, Q::FromHomogenization, 583.9, 584.9, 0.02},
        {0.5020427930828191, 28.238375282294903, Q::FromHomogenization, 584.0, 585.0, 0.05},
        {0.5020427930828191, 28.238375282294903, Q::FromHomogenization, 584.2, 584.9, 0.01},
        {0.3901398350160805, 25.787333938217728, Q::FromHomogenization, 666.4, 666.5, 0.01},
        {0.47467014125746826, 26.896185662721162, Q::FromHomogenization, 651.0, 652.0, 0.1},
        {0.45963617784969307, 26.603528500073345, Q::FromHomogenization, 647.0, 648.0, 0.1},
        {0.47467014125746826, 26.896185662721162, Q::FromHomogenization, 620.5, 624.0, 0.1},
        {0.51472573744320238, 27.887423421734916, Q::FromHomogenization, 687.4, 687.8, 0.02},
        {0.39930070313314359, 25.839854492790685, Q::FromHomogenization, 572.9, 574.4, 0.05},
        {0.87645505720352479, 28.68553267225095, Q::FromSlvIntersection, 720.85, 720.95, 0.01},
        {0.46005196452935121, 26.684301517722332, Q::FromHomogenization, 634.0, 635.5, 0.1},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(testing::Message() << "x " << t.x << ", V " << t.V << ", " << press_scan::quartzName(t.quartz)
                                        << ", " << t.from << " to " << t.to << " C by " << t.step);
        const RowsScan scan = salt_rich_rows::JudgeTable(t.x, t.V, t.quartz, t.from, t.to, t.step);
        EXPECT_GT(scan.rows, 0);
        expectNoFault(scan);
    }
}

// Seeded inclusions, each in both host modes: tables from 500 to 830 C by 0.1 C and by 0.01 C around
// every change along them. SALT_RICH_ROWS_SCAN_INCLUSIONS=<n> scans n inclusions (40 by default),
// SALT_RICH_ROWS_SCAN_SEED=<n> draws others.
TEST(SaltRichRowsScan, SeededInclusions)
{
    const char* count = std::getenv("SALT_RICH_ROWS_SCAN_INCLUSIONS");
    const int inclusions = count && *count ? std::atoi(count) : 40;
    const char* seed = std::getenv("SALT_RICH_ROWS_SCAN_SEED");
    const std::uint64_t drawn = seed && *seed ? std::strtoull(seed, nullptr, 10) : 20261221;
    const RowsScan scan = salt_rich_rows::ScanDrawn(drawn, inclusions);
    std::printf("%s\n", salt_rich_rows::Counts(scan).c_str());
    EXPECT_GT(scan.windows, 0);
    expectNoFault(scan);
}

}  // namespace
