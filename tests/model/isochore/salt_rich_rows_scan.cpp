#include "tests/model/isochore/salt_rich_rows_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/numerics/thread_shares.h"
#include "model/water/water.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"

namespace salt_rich_rows {
namespace {

using inclusion_state::Inclusion;
using inclusion_state::Kind;
using press_scan::BranchTrace;
using namespace IsochoreSlot;

// The tables: from 500 to 830 degrees C by 0.1 C, and by 0.01 C over 0.5 K either side of an event.
constexpr double kFrom = 500.0, kTo = 830.0, kStep = 0.1;
constexpr double kWindowReach = 0.5, kWindowStep = 0.01;
// A row of the branch's assemblage whose pressure lies this share of it from the branch's lies on
// another root; nearer, its shown digits are held to the branch's.
constexpr double kOffBranch = 1e-5;
// A one-fluid row on its branch shows the digits of the branch's pressure, but where that lies so
// near the middle between two numbers of the digits shown that the roundoff of a search decides,
// either. (The pressures of two-phase rows are held to the pressure resolution of the checker, where
// a halite-rich liquid's composition hardly changes with the pressure.)
constexpr double kRoundoff = 1e-10;
// A change of the pressure step between two rows beyond this share of the step before (and the
// roundoff of the searches) is a jump.
constexpr double kJump = 0.5;
constexpr double kStepNoise = 1e-6;
// Where a one fluid's branch ends, the first state beyond it is sought in windows of this share of
// the pressure, outwards; past kNearWindows of them, in one window to the end of the model's pressures.
constexpr double kBeyondWindow = 0.01;
constexpr int kNearWindows = 100;
constexpr double kLowestPressure = 1e-6, kHighestPressure = kHighestIsochorePressure;  // MPa

std::string text(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

std::string precise(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.13g", v);
    return buffer;
}

std::string nameOf(Kind kind, bool liquid)
{
    if (kind == Kind::OneFluid) return liquid ? "liquid" : "vapour";
    return inclusion_state::KindName(kind);
}

// A state of `kind` at (T, P) on the wrong side of the SLV pressure at the digits shown: halite beside
// the liquid, or a single liquid, below it, halite beside the vapour above it.
std::string slvSideFault(Kind kind, bool liquid, double T, double P)
{
    if (!(T > kSlvLowestTemperature && T < kNaClTriplePoint)) return {};
    const double shown = nearestShown(P), slv = nearestShown(SLV_Pressure(T));
    const bool above = kind == Kind::LiquidHalite || (kind == Kind::OneFluid && liquid);
    if (above && shown < slv)
        return nameOf(kind, liquid) + " shown at " + text(shown) + " MPa, below the SLV pressure " + text(slv);
    if (kind == Kind::VapourHalite && shown > slv)
        return "V+H shown at " + text(shown) + " MPa, above the SLV pressure " + text(slv);
    return {};
}

// A state the checker finds at T: its assemblage and pressure (None, 0 where there is none).
struct Found {
    Kind kind = Kind::None;
    bool liquid = false;
    double P = 0.0;
};

// Keeps in `nearest` the one of it and `candidate` nearer `center` (MPa); a candidate without a
// pressure is none.
void keepNearer(Found& nearest, double center, const Found& candidate)
{
    if (candidate.P > 0.0 && (nearest.P == 0.0 || std::fabs(candidate.P - center) < std::fabs(nearest.P - center)))
        nearest = candidate;
}

// The assemblages a state at T is sought in.
struct Assemblage {
    Kind kind;
    bool liquid;
};
constexpr Assemblage kAssemblages[] = {{Kind::OneFluid, true},     {Kind::OneFluid, false},
                                       {Kind::LiquidVapour, true}, {Kind::LiquidHalite, true},
                                       {Kind::VapourHalite, false}, {Kind::LiquidVapourHalite, false}};

// The state of any assemblage at T nearest `expected` (MPa) within `reach` of it: where a branch ends
// by a passage without a break (a homogenization, halite dissolving, the path leaving the SLV curve),
// the state the heated inclusion enters.
Found nearestStateWithin(const Inclusion& inc, double T, double expected, double reach)
{
    Found nearest;
    for (const Assemblage& a : kAssemblages) {
        const auto stateIn = [&](double lo, double hi) {
            return press_scan::BranchStateBetween(a.kind, a.liquid, inc, T, lo, hi);
        };
        keepNearer(nearest, expected, {a.kind, a.liquid, press_scan::NearestState(stateIn, expected, reach)});
    }
    return nearest;
}

// The first state of any assemblage at T from P0 (MPa) upwards or downwards: in windows of
// kBeyondWindow of P0 outwards, then in one window to the end of the model's pressures; in each the
// state nearest P0.
Found firstStateBeyond(const Inclusion& inc, double T, double P0, bool upwards)
{
    const double end = upwards ? kHighestPressure : kLowestPressure;
    for (int j = 1; j <= kNearWindows + 1; ++j) {
        const double side = upwards ? 1.0 : -1.0;
        const double a = P0 * (1.0 + side * kBeyondWindow * (j - 1));
        double b = j > kNearWindows ? end : P0 * (1.0 + side * kBeyondWindow * j);
        if (upwards ? a >= end : a <= end) break;
        b = upwards ? std::min(b, end) : std::max(b, end);
        const double lo = std::min(a, b), hi = std::max(a, b);
        Found nearest;
        for (const Assemblage& s : kAssemblages) {
            // The state nearest P0 in the window: its lowest upwards, its highest downwards.
            const auto stateIn = [&](double from, double to) {
                return press_scan::BranchStateBetween(s.kind, s.liquid, inc, T, from, to);
            };
            const double P = upwards ? stateIn(lo, hi) : press_scan::HighestState(stateIn, lo, hi);
            keepNearer(nearest, P0, {s.kind, s.liquid, P});
        }
        if (nearest.P > 0.0) return nearest;
    }
    return {};
}

// Whether a row of the assemblage `kind` at P (MPa) shows the state `found`.
bool sameState(const Found& found, Kind kind, bool liquid, double P)
{
    return kind == found.kind && (kind != Kind::OneFluid || liquid == found.liquid) &&
           std::fabs(P - found.P) <= kOffBranch * found.P;
}

// The judge of the rows of one table, row by row.
class RowsJudge {
public:
    RowsJudge(double x, double V, Quartz quartz, const press_scan::TablePath& path, std::vector<double>* events)
        : x_(x), V_(V), quartz_(quartz), inclusion_{x, V, path.Vq}, events_(events)
    {
        scan_.tables = 1;
    }

    void judge(const IsochoreTableRow& r)
    {
        ++scan_.rows;
        row_ = r;
        const double T = r[0] + kCelsiusZero;
        const IsochorePoint point = press_scan::pointOf(r);
        const Kind kind = inclusion_state::KindOf(point);
        const double P = point[Pressure];
        const bool liquid = point[LiquidFraction] == 1.0;
        bool state = false;
        if (P > 0.0) {
            const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint(inclusion_, T, point);
            if (!verdict.isState()) report("no state", verdict.fault);
            const std::string side = slvSideFault(kind, liquid, T, P);
            if (!side.empty()) report("beside the SLV curve", side);
            state = verdict.isState() && side.empty();
        } else {
            ++scan_.rowsWithoutPoint;
        }
        noteJump(T, kind, P);
        if (trace_) {
            onBranch(T, kind, liquid, P, state);
        } else if (state) {
            trace_.emplace(kind, liquid, inclusion_, T, P);
        }
    }

    RowsScan result() const { return scan_; }

private:
    void report(const char* kind, std::string fault)
    {
        scan_.faults.push_back({kind, x_, V_, quartz_, row_, std::move(fault)});
    }
    void event(double T)
    {
        if (events_) events_->push_back(T);
    }

    // A change of assemblage, or of the pressure step beyond kJump of the step before.
    void noteJump(double T, Kind kind, double P)
    {
        if (kind != lastKind_) {
            event(T);
            lastStep_ = NAN;
        } else if (P > 0.0 && lastP_ > 0.0) {
            const double step = P - lastP_;
            if (std::isfinite(lastStep_) && std::fabs(step - lastStep_) > kJump * std::fabs(lastStep_) + kStepNoise * P)
                event(T);
            lastStep_ = step;
        }
        lastKind_ = kind;
        lastP_ = P;
    }

    // The row against the branch of the rows before, traced on by the checker.
    void onBranch(double T, Kind kind, bool liquid, double P, bool state)
    {
        BranchTrace& trace = *trace_;
        const Kind was = trace.kind();
        const bool wasLiquid = trace.liquid();
        const double expected = trace.predicted(T), within = trace.reach(T);
        double branch = trace.follow(T);
        // A branch that passes the SLV pressure at the digits shown has left its field there.
        if (branch > 0.0 && !slvSideFault(was, wasLiquid, T, branch).empty()) branch = 0.0;
        // Past the highest pressure of the model the trace ends, and the rows are those of the
        // searches.
        if (branch > kHighestPressure) {
            event(T);
            trace_.reset();
            if (state) trace_.emplace(kind, liquid, inclusion_, T, P);
            return;
        }
        const std::string ofBranch = "the branch of " + nameOf(was, wasLiquid);
        const std::string shows = P > 0.0 ? "shows " + nameOf(kind, liquid) + " at " + text(P) + " MPa"
                                           : std::string("shows no point");
        if (branch > 0.0) {
            if (kind == was && (kind != Kind::OneFluid || liquid == wasLiquid) && P > 0.0) {
                if (std::fabs(P - branch) > kOffBranch * branch) {
                    report("off its branch", shows + ", " + ofBranch + " at " + text(branch));
                    event(T);
                } else if (kind == Kind::OneFluid && nearestShown(P) != nearestShown(branch) &&
                           std::fabs(P - branch) > kRoundoff * branch) {
                    report("last digit", shows + " (" + precise(P) + "), " + ofBranch + " at " + precise(branch));
                }
            } else if (state && std::fabs(P - branch) <= kOffBranch * branch) {
                // The assemblage changes where the two lie within the resolution of the search that
                // ends a part of the path (a homogenization, an SLV crossing): the row's goes on.
                trace_.emplace(kind, liquid, inclusion_, T, P);
            } else {
                report("leaves its branch", shows + " where " + ofBranch + " goes on at " + text(branch));
                event(T);
            }
            return;
        }
        event(T);
        trace_.reset();
        // Where liquid + halite ends and the three phases make up the inclusion on the SLV curve,
        // vapour forms: the inclusion follows the curve.
        const double slv = was == Kind::LiquidHalite ? inclusion_state::SlvStateAt(inclusion_, T)[Pressure] : 0.0;
        if (slv > 0.0) {
            if (kind != Kind::LiquidVapourHalite)
                report("where its branch ends",
                       shows + " where " + ofBranch + " meets the SLV curve, its state at " + text(slv) + " MPa");
            trace_.emplace(Kind::LiquidVapourHalite, false, inclusion_, T, slv);
            return;
        }
        // A state the checker accepts within the reach of the branch goes on from it: where the branch
        // runs along the edge of the host's alpha-beta transition, the fluid fills the inclusion at the
        // kink of the host's volume, a root without a change of sign that the trace does not find.
        if (state && std::fabs(P - expected) <= within) {
            trace_.emplace(kind, liquid, inclusion_, T, P);
            return;
        }
        // A passage without a break (a homogenization, halite dissolving, the path leaving the SLV
        // curve): the state the inclusion enters lies within the reach of the branch.
        if (const Found passage = nearestStateWithin(inclusion_, T, expected, within); passage.P > 0.0) {
            if (!sameState(passage, kind, liquid, P))
                report("where its branch ends", shows + " where " + ofBranch + " ends near " + text(expected) +
                                                    " MPa and passes to " + nameOf(passage.kind, passage.liquid) +
                                                    " at " + text(passage.P) + " MPa");
            trace_.emplace(passage.kind, passage.liquid, inclusion_, T, passage.P);
            return;
        }
        if (was == Kind::OneFluid) {
            // The fluid where the branch would lie fills more than the inclusion: the heated inclusion
            // passes to the first state above, else to the first below.
            const bool upwards = inclusion_state::OneFluidVolume(x_, wasLiquid, T, expected) >
                                 inclusion_state::CorrectedVolume(inclusion_, T, expected);
            const Found first = firstStateBeyond(inclusion_, T, expected, upwards);
            // Where no state lies above up to the highest pressure of the model, the model cannot tell
            // where the heated inclusion comes back below it: the rows are those of the searches, each
            // a state of its own (or none), and the trace goes on from the row.
            const bool none = !(first.P > 0.0) && upwards;
            const bool same = first.P > 0.0 ? sameState(first, kind, liquid, P)
                                            : !(P > 0.0) || P > kHighestPressure || (none && state);
            if (!same)
                report("where its branch ends",
                       shows + " where " + ofBranch + " ends near " + text(expected) + " MPa; the first state " +
                           (upwards ? "above" : "below") + ": " +
                           (first.P > 0.0 ? nameOf(first.kind, first.liquid) + " at " + text(first.P) + " MPa"
                                          : std::string("none")));
            if (first.P > 0.0) trace_.emplace(first.kind, first.liquid, inclusion_, T, first.P);
            else if (none && state) trace_.emplace(kind, liquid, inclusion_, T, P);
            return;
        }
        if (state) trace_.emplace(kind, liquid, inclusion_, T, P);
    }

    double x_, V_;
    Quartz quartz_;
    Inclusion inclusion_;
    std::vector<double>* events_;
    RowsScan scan_;
    IsochoreTableRow row_{};
    std::optional<BranchTrace> trace_;
    Kind lastKind_ = Kind::None;
    double lastP_ = 0.0, lastStep_ = NAN;
};

std::vector<IsochoreTableRow> tableOf(double x, double V, const press_scan::TablePath& path, double from, double to,
                                      double step)
{
    return IsochoreTableStep(path.code, x, V, decimalKelvin(from), decimalKelvin(to), step, path.Vq, path.bounds);
}

bool hasTable(const press_scan::TablePath& path)
{
    return path.defined && !(IsochoreChainNeedsHomogenization(path.code) && !(path.bounds.Th > 0.0));
}

}  // namespace

void RowsScan::add(const RowsScan& other)
{
    tables += other.tables;
    rows += other.rows;
    rowsWithoutPoint += other.rowsWithoutPoint;
    windows += other.windows;
    faults.insert(faults.end(), other.faults.begin(), other.faults.end());
}

RowsScan JudgeRows(double x, double V, Quartz quartz, const press_scan::TablePath& path,
                   const std::vector<IsochoreTableRow>& table, std::vector<double>* events)
{
    RowsJudge judge(x, V, quartz, path, events);
    for (const IsochoreTableRow& row : table) judge.judge(row);
    return judge.result();
}

RowsScan JudgeTable(double x, double V, Quartz quartz, double from, double to, double step)
{
    const press_scan::TablePath path = press_scan::TablePathOf(x, V, quartz);
    if (!hasTable(path)) return {};
    return JudgeRows(x, V, quartz, path, tableOf(x, V, path, from, to, step));
}

RowsScan ScanInclusion(double x, double V, Quartz quartz)
{
    const press_scan::TablePath path = press_scan::TablePathOf(x, V, quartz);
    if (!hasTable(path)) return {};
    std::vector<double> events;
    RowsScan scan = JudgeRows(x, V, quartz, path, tableOf(x, V, path, kFrom, kTo, kStep), &events);
    events.push_back(path.bounds.Th);
    for (const double T : path.bounds.T) events.push_back(T);
    const Inclusion inclusion{x, V, path.Vq};
    for (double T = inclusion_state::FirstSlvCrossingTemperature(inclusion); T > 0.0;
         T = inclusion_state::FirstSlvCrossingTemperature(inclusion, T))
        events.push_back(T);
    // The windows on the grid of 0.01 C, joined where they overlap.
    std::vector<std::pair<double, double>> windows;
    for (const double T : events) {
        const double celsius = T - kCelsiusZero;
        if (!(celsius > kFrom - kWindowReach && celsius < kTo + kWindowReach)) continue;
        const double from = std::floor((celsius - kWindowReach) / kWindowStep) * kWindowStep;
        windows.emplace_back(from, from + 2.0 * kWindowReach);
    }
    std::sort(windows.begin(), windows.end());
    std::vector<std::pair<double, double>> joined;
    for (const auto& w : windows) {
        if (!joined.empty() && w.first <= joined.back().second + 0.5 * kWindowStep)
            joined.back().second = std::max(joined.back().second, w.second);
        else
            joined.push_back(w);
    }
    for (const auto& [from, to] : joined) {
        // The ends as typed: the nearest numbers of two decimals.
        const double lo = std::round(from / kWindowStep) * kWindowStep, hi = std::round(to / kWindowStep) * kWindowStep;
        scan.add(JudgeRows(x, V, quartz, path, tableOf(x, V, path, lo, hi, kWindowStep)));
        ++scan.windows;
        --scan.tables;
    }
    return scan;
}

RowsScan ScanDrawn(std::uint64_t seed, int count)
{
    SaltRichDraws draws(seed);
    std::vector<Drawn> inclusions;
    for (int i = 0; i < count; ++i) inclusions.push_back(draws.next());
    constexpr std::size_t kModes = std::size(kHostModes);
    std::vector<RowsScan> scans(inclusions.size() * kModes);
    RunShares(scans.size(), [&](std::size_t k) {
        const Drawn& d = inclusions[k / kModes];
        scans[k] = ScanInclusion(d.x, d.V, kHostModes[k % kModes]);
    });
    RowsScan all;
    for (const RowsScan& s : scans) all.add(s);
    return all;
}

std::string Describe(const RowFault& f)
{
    std::ostringstream out;
    out.precision(17);
    out << f.kind << ": x " << f.x << ", V " << f.V << ", " << press_scan::quartzName(f.quartz) << ", " << f.row[0]
        << " C: " << f.fault;
    return out.str();
}

std::string Counts(const RowsScan& scan)
{
    std::ostringstream out;
    out << "tables " << scan.tables << " by " << kStep << " C, windows " << scan.windows << " by " << kWindowStep
        << " C; rows " << scan.rows << " (without a point " << scan.rowsWithoutPoint << "); faults "
        << scan.faults.size();
    std::map<std::string, std::map<std::string, int>> byKind;
    std::map<std::string, std::vector<std::pair<double, double>>> inclusions;
    for (const RowFault& f : scan.faults) {
        ++byKind[f.kind][press_scan::quartzName(f.quartz)];
        inclusions[f.kind].emplace_back(f.x, f.V);
    }
    for (auto& [kind, modes] : byKind) {
        auto& list = inclusions[kind];
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        out << "\n  " << kind << ": ";
        for (const auto& [mode, n] : modes) out << n << " rows " << mode << "; ";
        out << list.size() << " inclusions";
    }
    return out.str();
}

}  // namespace salt_rich_rows
