// Isochore tables of salt-rich inclusions in a quartz host, whose paths meet the SLV curve near the
// host's alpha-beta transition and fold with it: every row judged by the state checker, against the
// SLV pressure at the digits it shows (halite beside the liquid, or a single liquid, shown below the
// SLV pressure is no state, nor halite beside the vapour shown above it), and against the branch that
// the checker traces from the row before. The seeded scan of bench/ (salt_rich_rows_scan) and the
// scan test draw their inclusions and judge their rows here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/isochore/isochore_table.h"
#include "tests/model/isochore/isochore_press_scan.h"
#include "tests/support/seeded_draws.h"

namespace salt_rich_rows {

using press_scan::Quartz;

// The inclusions of the scans: x 0.2 to 0.95 and V 22 to 30 cm3/mol, evenly, from a seeded generator.
struct Drawn {
    double x = 0.0, V = 0.0;
};
class SaltRichDraws {
public:
    explicit SaltRichDraws(std::uint64_t seed) : draws_(seed) {}
    Drawn next()
    {
        const double x = draws_.uniform(0.2, 0.95);
        return {x, draws_.uniform(22.0, 30.0)};
    }

private:
    SeededDraws draws_;
};

// The quartz modes of the scans: corrected from the homogenization point and from the SLV intersection.
inline constexpr Quartz kHostModes[] = {Quartz::FromHomogenization, Quartz::FromSlvIntersection};

// A row that is no state, or not the state of the branch the inclusion follows. The kinds:
//  "no state"              the checker's verdict on the row;
//  "beside the SLV curve"  on the wrong side of the SLV pressure at the digits shown;
//  "off its branch"        the assemblage of the branch, at a pressure off it (another root);
//  "leaves its branch"     another assemblage, or none, where the branch goes on;
//  "where its branch ends" not the state the heated inclusion enters there: the SLV curve where
//                          liquid + halite ends on it, else where a one fluid ends, the first state
//                          in the direction in which the fluid misses the inclusion's volume;
//  "last digit"            on its branch, but its pressure shows other digits than the branch's.
struct RowFault {
    std::string kind;
    double x = 0.0, V = 0.0;
    Quartz quartz = Quartz::None;
    IsochoreTableRow row{};  // as the table gives it: degrees C, then the point
    std::string fault;
};

// What a scan judged, and the faults it found.
struct RowsScan {
    long tables = 0, rows = 0, rowsWithoutPoint = 0, windows = 0;
    std::vector<RowFault> faults;
    void add(const RowsScan& other);
};

// The rows of one table of x and V in the quartz mode (its path `path`), in the order of their
// temperatures, each judged; `events`, where given, collects the temperatures (K) at which the rows
// change their assemblage or jump in pressure, or the branch of the row before ends or is left.
RowsScan JudgeRows(double x, double V, Quartz quartz, const press_scan::TablePath& path,
                   const std::vector<IsochoreTableRow>& table, std::vector<double>* events = nullptr);

// The table of x and V in the quartz mode from `from` to `to` degrees C by `step`, as the window
// computes it, judged.
RowsScan JudgeTable(double x, double V, Quartz quartz, double from, double to, double step);

// The table from 500 to 830 degrees C by 0.1 C, and tables by 0.01 C over 0.5 K either side of each
// of its events, of the homogenization and SLV crossings the path gives, and of the crossings of the
// isochore with the SLV curve the checker finds: every row judged.
RowsScan ScanInclusion(double x, double V, Quartz quartz);

// `count` inclusions drawn from `seed`, each in both host modes, shared out over the cores.
RowsScan ScanDrawn(std::uint64_t seed, int count);

// A fault with its input, on one line; the counts of what was judged and of the faults by kind and
// quartz mode.
std::string Describe(const RowFault& fault);
std::string Counts(const RowsScan& scan);

}  // namespace salt_rich_rows
