// The presses of the isochore window (homogenization conditions, SLV intersections, isochore table)
// for one inclusion in one quartz mode, each accepted result judged a state of the inclusion or
// not by the checker, and the tally of what was judged: the scans of seeded inclusions run them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/quartz_host.h"
#include "procedures/isochore/quartz_reference.h"
#include "tests/model/isochore/inclusion_state.h"

namespace press_scan {

using Quartz = QuartzCorrection;
const char* quartzName(Quartz q);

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
    void judge(const std::string& what, double x, double V, Quartz q, double T, const inclusion_state::Verdict& v)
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
    const char* message = nullptr;  // of the SLV intersection step
};

IsochorePoint pointOf(const IsochoreTableRow& row);

// The presses of the window for x and V in the quartz mode, every result judged into the tally.
Presses press(double x, double V, Quartz quartz, double L, double U, double delta, Tally& tally);

// The faults grouped by what was judged and quartz mode, with the first example of each.
std::string summary(const Tally& tally);

}  // namespace press_scan
