// The presses of the isochore window (homogenization conditions, SLV intersections, isochore table)
// for one inclusion in one quartz mode, each accepted result judged a state of the inclusion or
// not by the checker, and the tally of what was judged: the scans of seeded inclusions run them.
#pragma once

#include <cstdint>
#include <functional>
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

// The path code, its bounds and the table's quartz reference, as the presses of the window give them
// for x and V in the quartz mode; defined false where the mode has no reference.
struct TablePath {
    bool defined = false;
    std::int64_t code = 0;
    IsochorePathBounds bounds;
    QuartzReferenceVolume Vq = 0.0;
};
TablePath TablePathOf(double x, double V, Quartz quartz);

// The lowest state of the assemblage `kind` (a one fluid, liquid-like or vapour-like, a two-phase kind,
// or liquid + vapour + halite on the SLV curve) at T (K) in [lo, hi] MPa that the checker accepts and
// that can lie on a branch; 0 where none. A state on the jump of the host's volume at the lower edge
// of its bend zone, where the fluid misses the inclusion's volume on one side by less than the
// checker's volume agreement, lies on none: the next above it is taken.
double BranchStateBetween(inclusion_state::Kind kind, bool liquid, const inclusion_state::Inclusion& inclusion,
                          double T, double lo, double hi);

// The highest state in [lo, hi] MPa by `stateIn`, which gives the lowest (0 where none): each is
// sought again above the one found.
double HighestState(const std::function<double(double lo, double hi)>& stateIn, double lo, double hi);

// The pressure of the state nearest `expected` (MPa) within `reach` of it, sought in eight windows
// either side, outwards, by `stateIn` (the state in [lo, hi], 0 where none); 0 where none lies there.
double NearestState(const std::function<double(double lo, double hi)>& stateIn, double expected, double reach);

// The branch of one assemblage (a one fluid, liquid-like or vapour-like, a two-phase kind, or liquid +
// vapour + halite on the SLV curve) that the inclusion follows on heating from a state of it (T0 K,
// P0 MPa), traced by the checker in steps of at most kBranchStep kelvin: each takes the state nearest
// the pressure that the slope of the step before predicts, sought in eight windows either side of it,
// outwards, over the reach of the step. Where no state lies there the branch has ended (folded back,
// or left the field of its assemblage). Asked at rising temperatures, it carries the trace on.
class BranchTrace {
public:
    static constexpr double kBranchStep = 0.5;  // K

    BranchTrace(inclusion_state::Kind kind, bool liquid, const inclusion_state::Inclusion& inclusion, double T0,
                double P0);

    // The pressure (MPa) of the branch's state at T (K), not below the temperature asked before; 0
    // where the branch ended on the way (it stays so).
    double follow(double T);
    // The same, but where the branch ends the inclusion passes to the nearest state of the assemblage
    // at that temperature, sought in windows of 1 % of the pressure outwards both ways, and the trace
    // goes on from there; 0 where none lies within half the pressure.
    double followOrNearest(double T);

    inclusion_state::Kind kind() const { return kind_; }
    bool liquid() const { return liquid_; }
    double temperature() const { return at_; }
    double pressure() const { return P_; }
    // The pressure the trace predicts at T (K) from its last state and slope, and how far about it a
    // state of the branch is sought.
    double predicted(double T) const { return P_ + slope_ * (T - at_); }
    double reach(double T) const;
    // The state of the branch's assemblage at T in [lo, hi] MPa (BranchStateBetween).
    double stateIn(double T, double lo, double hi) const;

private:
    void step(double next, bool passOn);

    inclusion_state::Kind kind_;
    bool liquid_;
    inclusion_state::Inclusion inclusion_;
    double at_, P_, slope_ = 0.0;
    bool fresh_ = true;  // no slope yet: a wider window
};

}  // namespace press_scan
