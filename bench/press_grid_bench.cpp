// A grid of the presses a user makes, each timed once, and the ten slowest listed with their inputs (of
// the microthermometry presses, every one over 100 ms):
//  - the microthermometry window's "calculate*" from a homogenization temperature (ThTm::calculate),
//    every dissolution mode with its homogenization modes, without and with the quartz host, the
//    dissolution and homogenization temperatures over their ranges; and its limits table per
//    dissolution mode and temperature;
//  - the isochore window's "hom. cond.", "SLV intersection*" and "calculate isochore" in a row, for
//    a grid of inclusions, in every quartz mode, 20 to 1000 degrees C by 1 and by 0.1 degrees
//    (isochore/); for inclusions whose heating path is the one fluid from the start, x 0.01 to 0.2
//    with V 60 to 300 and 16 to 19 (isochore_path0/); and for dilute brine near the critical point
//    of water, x 1e-5 to 3e-4 with V 40 to 70, seeded draws and named inclusions
//    (isochore_near_critical/). --benchmark_filter=isochore_ runs these two groups alone.
// The grid is coarse by default (a few minutes on one core plus the table threads); the environment
// variable PRESS_GRID=fine selects a finer one (homogenization temperatures by 25 K, more
// dissolution temperatures, every inclusion by 0.1 degrees). Google Benchmark's flags apply:
// --benchmark_filter=micro or =isochore for one window, --benchmark_repetitions=3 for the median of
// three runs of each press (the list of the slowest then shows medians).
// Each press runs on a thread of its own with new worker threads (cold_run.h). CPU time: that of the
// process, one core for microthermometry, every thread of the table for the isochore presses (solved
// on all cores); wall time beside it. Of every isochore press the CPU and wall time of "hom. cond."
// with "SLV intersection*" and of "calculate isochore" are also taken apart, and each group's median
// and worst listed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <time.h>

#include "bench/cold_run.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/limit_points.h"
#include "model/water/water.h"
#include "procedures/isochore/isochore_presses.h"
#include "procedures/isochore/isochore_table_step.h"
#include "procedures/isochore/quartz_reference.h"
#include "procedures/isochore/slv_intersection_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

bool fineGrid()
{
    const char* grid = std::getenv("PRESS_GRID");
    return grid && std::string(grid) == "fine";
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

const char* dissolutionName(DissolutionMode mode)
{
    switch (mode) {
    case DissolutionMode::IceLVToLV: return "Ice-LV_to_LV";
    case DissolutionMode::HydrohaliteLVToLV: return "Hydrohalite-LV_to_LV";
    case DissolutionMode::HaliteLVToLV: return "Halite-LV_to_LV";
    case DissolutionMode::HaliteLVToSL: return "Halite-LV_to_SL";
    case DissolutionMode::HaliteLVToSV: return "Halite-LV_to_SV";
    }
    return "?";
}

const char* homogenizationName(HomogenizationMode mode)
{
    switch (mode) {
    case HomogenizationMode::LVToL: return "LV_to_L";
    case HomogenizationMode::LVToV: return "LV_to_V";
    case HomogenizationMode::SLToL: return "SL_to_L";
    case HomogenizationMode::SVToV: return "SV_to_V";
    default: return "none";
    }
}

const char* messageName(const ThTm::Outcome& outcome)
{
    using ThTm::Message;
    switch (outcome.message) {
    case Message::None: return outcome.hasResults ? "result" : "nothing shown";
    case Message::DissolutionTemperatureOutOfRange: return "Tm out of range";
    case Message::HomogenizationTemperatureOutOfRange: return "Th out of range";
    case Message::HomogenizationNotAboveDissolution: return "Th not above Tm";
    case Message::NoHomogenizationMode: return "no homogenization mode";
    case Message::VolumeFractionOutOfRange: return "volume fraction out of range";
    case Message::HaliteDissolutionWithoutSlvPoint: return "no SLV point";
    case Message::PhaseVolumeNotPositive: return "phase volume not positive";
    case Message::AboveCriticalTemperature: return "above critical temperature";
    case Message::BelowCriticalTemperature: return "below critical temperature";
    case Message::LiquidBelowCriticalComposition: return "liquid below critical composition";
    case Message::LiquidAboveCriticalComposition: return "liquid above critical composition";
    case Message::NoCalculationForHaliteSV: return "no calculation for halite SV";
    case Message::NoSolution: return "no solution";
    case Message::PressureAbove600MPa: return "above 600 MPa";
    }
    return "?";
}

// ---- Microthermometry ----

struct ThTmPress {
    DissolutionMode dissolution;
    HomogenizationMode homogenization;
    double Tm, Th;  // degrees C
    bool quartz;
};

void microthermometryPress(benchmark::State& state, ThTmPress press)
{
    ThTm::Observations observed;
    observed.dissolution = press.dissolution;
    observed.homogenization = press.homogenization;
    observed.Tm = press.Tm + kCelsiusZero;
    observed.Th = press.Th + kCelsiusZero;
    observed.quartz = press.quartz;
    ThTm::Outcome outcome;
    for (auto _ : state) coldRun([&] { outcome = ThTm::calculate(observed); });
    // The results to their last bits, to compare two builds' runs.
    char results[160];
    std::snprintf(results, sizeof results, " x %a V %a phi %a P %a", outcome.x, outcome.V, outcome.phi, outcome.P);
    state.SetLabel(messageName(outcome) + std::string(outcome.hasResults ? results : ""));
}

// A fingerprint of numbers to their last bits.
struct Fingerprint {
    std::uint64_t value = 1469598103934665603u;
    void add(double v)
    {
        value = (value ^ std::bit_cast<std::uint64_t>(v)) * 1099511628211u;
    }
    std::string text() const
    {
        char hex[24];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(value));
        return hex;
    }
};

void limitsPress(benchmark::State& state, DissolutionMode mode, double Tm)
{
    std::vector<ThTm::ThLimitRow> rows;
    for (auto _ : state) coldRun([&] { rows = ThTm::homogenizationLimits(mode, Tm + kCelsiusZero); });
    Fingerprint f;
    for (const ThTm::ThLimitRow& row : rows) {
        for (double v : {row.phi, row.x, row.T}) f.add(v);
        f.add(row.hasBulk + 2.0 * row.above600MPa);
    }
    state.SetLabel("rows " + f.text());
}

struct DissolutionRange {
    DissolutionMode mode;
    std::vector<HomogenizationMode> homogenizations;
    std::vector<double> Tm;  // degrees C
};

std::vector<DissolutionRange> dissolutionRanges(bool fine)
{
    const std::vector<HomogenizationMode> lv{HomogenizationMode::LVToL, HomogenizationMode::LVToV};
    std::vector<double> halite;
    if (fine) {
        halite = {0.1, 25.1};
        for (double T = 50.0; T <= 800.0; T += 50.0) halite.push_back(T);
        halite.push_back(795.0);
        halite.push_back(800.5);
    } else {
        halite = {0.1, 25.1, 100.0, 200.0, 300.0, 400.0, 500.0, 600.0, 700.0, 795.0, 800.5};
    }
    const std::vector<double> ice = fine ? std::vector<double>{-40.0, -30.0, -21.2, -15.0, -10.0, -5.0, -2.0, -1.0, -0.1}
                                         : std::vector<double>{-30.0, -20.0, -10.0, -5.0, -1.0, -0.1};
    const std::vector<double> hydrohalite = fine ? std::vector<double>{-30.0, -21.2, -15.0, -10.0, -5.0, -2.0, 0.0, 0.1}
                                                 : std::vector<double>{-28.0, -21.0, -10.0, 0.0};
    const std::vector<double> vapourus = fine ? halite : std::vector<double>{100.0, 400.0, 700.0};
    return {{DissolutionMode::IceLVToLV, lv, ice},
            {DissolutionMode::HydrohaliteLVToLV, lv, hydrohalite},
            {DissolutionMode::HaliteLVToLV, lv, halite},
            {DissolutionMode::HaliteLVToSL, {HomogenizationMode::SLToL}, halite},
            {DissolutionMode::HaliteLVToSV, {HomogenizationMode::SVToV}, vapourus}};
}

void registerThTm(const ThTmPress& p)
{
    static std::set<std::string> registered;
    const std::string name = std::string("micro/") + dissolutionName(p.dissolution) + "/" +
                             homogenizationName(p.homogenization) + (p.quartz ? "/quartz" : "/no_quartz") +
                             "/Tm=" + number(p.Tm) + "/Th=" + number(p.Th);
    if (!registered.insert(name).second) return;
    benchmark::RegisterBenchmark(name.c_str(), microthermometryPress, p)
        ->Iterations(1)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
}

void registerMicrothermometry(bool fine)
{
    std::vector<double> Th;  // degrees C
    if (fine) {
        for (double T = 0.0; T <= 1200.0; T += 25.0) Th.push_back(T);
    } else {
        Th = {0.0, 50.0};
        for (double T = 100.0; T <= 1200.0; T += 100.0) Th.push_back(T);
    }
    for (const DissolutionRange& range : dissolutionRanges(fine)) {
        for (double Tm : range.Tm) {
            const std::string limits = std::string("micro_limits/") + dissolutionName(range.mode) + "/Tm=" + number(Tm);
            benchmark::RegisterBenchmark(limits.c_str(), limitsPress, range.mode, Tm)
                ->Iterations(1)
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMillisecond);
            for (HomogenizationMode homogenization : range.homogenizations)
                for (bool quartz : {false, true})
                    for (double T : Th)
                        if (T > Tm) registerThTm({range.mode, homogenization, Tm, T, quartz});
        }
    }
    // Presses that took seconds, off the grid.
    const ThTmPress named[] = {
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 800.0, 1050.0, true},
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, 795.0, 1125.0, false},
        {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 25.1, 1000.0, true},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, -1.0, 0.0, false},
        {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -0.1, 1200.0, true},
    };
    for (const ThTmPress& p : named) registerThTm(p);
}

// ---- Isochore ----

// The CPU time of the process and the wall time, in ms.
struct Times {
    double cpu = 0.0, wall = 0.0;

    static Times now()
    {
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        const auto wall = std::chrono::steady_clock::now().time_since_epoch();
        return {1e3 * static_cast<double>(cpu.tv_sec) + 1e-6 * static_cast<double>(cpu.tv_nsec),
                std::chrono::duration<double, std::milli>(wall).count()};
    }
    Times operator-(const Times& earlier) const { return {cpu - earlier.cpu, wall - earlier.wall}; }
};

// "hom. cond.", then "SLV intersection*", then "calculate isochore", 20 to 1000 degrees C, as the
// isochore window runs them for the inclusion (x, V) in the quartz mode; the table is left out where
// the window refuses it. The times of the steps before the table and of the table are counters of
// the run.
void isochorePress(benchmark::State& state, double x, double V, QuartzCorrection correction, double step)
{
    std::size_t rows = 0;
    bool tabled = false;
    std::int64_t code = 0;
    Times before, table;
    Fingerprint f;
    const auto press = [&] {
        f = Fingerprint{};
        table = {};
        const Times start = Times::now();
        const IsochorePresses steps = IsochorePressesBeforeTheTable(x, V, correction);
        const Times stepsDone = Times::now();
        before = stepsDone - start;
        code = steps.slv.code;
        for (double v : steps.h.point) f.add(v);
        f.add(static_cast<double>(steps.h.type));
        f.add(static_cast<double>(steps.slv.code));
        for (int k = 0; k < 5; ++k) f.add(steps.bounds.T[k] + steps.bounds.P[k]);
        tabled = !steps.table.refused();
        if (!tabled) return;
        const auto rowsOfTable =
            IsochoreTableStep(steps.slv.code, x, V, 293.15, 1273.15, step, steps.table.reference.Vq, steps.bounds);
        table = Times::now() - stepsDone;
        rows = 0;
        for (const auto& row : rowsOfTable) {
            rows += row[1] > 0.0;
            for (double v : row) f.add(v);
        }
    };
    for (auto _ : state) coldRun(press);
    state.counters["steps_cpu_ms"] = before.cpu;
    state.counters["steps_wall_ms"] = before.wall;
    state.counters["table_cpu_ms"] = table.cpu;
    state.counters["table_wall_ms"] = table.wall;
    state.SetLabel("code " + std::to_string(code) + ", " +
                   (tabled ? std::to_string(rows) + " rows with a pressure " : "no table ") + f.text());
}

const char* correctionName(QuartzCorrection correction)
{
    switch (correction) {
    case QuartzCorrection::None: return "No";
    case QuartzCorrection::FromHomogenization: return "Yes_hom";
    case QuartzCorrection::FromSlvIntersection: return "Yes_SLV";
    }
    return "?";
}

constexpr QuartzCorrection kQuartzModes[] = {QuartzCorrection::None, QuartzCorrection::FromHomogenization,
                                             QuartzCorrection::FromSlvIntersection};

// The press of (x, V) in the quartz mode by `step` degrees, in the group (isochore, isochore_path0,
// isochore_near_critical).
void registerIsochore(const std::string& group, double x, double V, QuartzCorrection c, double step)
{
    const std::string name =
        group + "/x=" + number(x) + "/V=" + number(V) + "/" + correctionName(c) + "/by" + number(step);
    benchmark::RegisterBenchmark(name.c_str(), isochorePress, x, V, c, step)
        ->Iterations(1)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
}

void registerIsochore(double x, double V, double step)
{
    for (QuartzCorrection c : kQuartzModes) registerIsochore("isochore", x, V, c, step);
}

void registerIsochores(bool fine)
{
    const double xs[] = {1e-12, 0.001, 0.01, 0.05, 0.0989956, 0.1, 0.2, 0.3, 0.45, 0.64329};
    const double Vs[] = {18.0, 20.0, 22.0, 25.0, 30.0, 40.0, 100.0, 300.0, 373.15};
    for (double x : xs)
        for (double V : Vs) registerIsochore(x, V, 1.0);
    // Inclusions whose tables took seconds by 0.1 degrees, and two whose rows the state search
    // decides over a range of temperatures; on the fine grid every one. Those off the grid by 1
    // degree as well.
    const std::pair<double, double> heavy[] = {{1e-12, 373.15},           {1e-12, 20.0},  {0.0989956, 20.0},
                                               {0.0989956, 40.0},         {0.1, 22.0},    {0.001, 300.0},
                                               {0.2, 19.5},               {0.45, 25.0},   {0.64329, 29.9341},
                                               {0.917813697, 38.4375726}, {0.55, 28.58665}};
    for (const auto& [x, V] : heavy)
        if (std::find(std::begin(xs), std::end(xs), x) == std::end(xs) ||
            std::find(std::begin(Vs), std::end(Vs), V) == std::end(Vs))
            registerIsochore(x, V, 1.0);
    if (fine) {
        for (double x : xs)
            for (double V : Vs) registerIsochore(x, V, 0.1);
    } else {
        for (const auto& [x, V] : heavy) registerIsochore(x, V, 0.1);
    }
}

// Inclusions that are one fluid from the start of their heating path, in every quartz mode by 1
// degree, and three of them by 0.1 degree as well.
void registerOneFluidPaths()
{
    for (double x : {0.01, 0.03, 0.05, 0.08, 0.2})
        for (double V : {60.0, 80.0, 100.0, 200.0, 300.0, 16.0, 17.0, 18.0, 19.0})
            for (QuartzCorrection c : kQuartzModes) registerIsochore("isochore_path0", x, V, c, 1.0);
    for (const auto& [x, V] : {std::pair{0.05, 100.0}, std::pair{0.08, 80.0}, std::pair{0.03, 100.0}})
        registerIsochore("isochore_path0", x, V, QuartzCorrection::None, 0.1);
}

// Dilute brine near the critical point of water: 20 inclusions drawn with a fixed seed, x evenly in
// its logarithm over 1e-5 to 3e-4 and V evenly over 40 to 70, in every quartz mode; and named
// inclusions, in their quartz mode where it mattered, by 1 degree.
void registerNearCritical()
{
    std::uint64_t seed = 0x5eed2026u;
    const auto uniform = [&seed] {  // splitmix64, the same draws with every standard library
        std::uint64_t z = (seed += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    };
    for (int i = 0; i < 20; ++i) {
        const double x = std::exp(std::log(1e-5) + uniform() * std::log(3e-4 / 1e-5));
        const double V = 40.0 + 30.0 * uniform();
        for (QuartzCorrection c : kQuartzModes) registerIsochore("isochore_near_critical", x, V, c, 1.0);
    }
    registerIsochore("isochore_near_critical", 4.27677e-05, 49.7245, QuartzCorrection::FromHomogenization, 1.0);
    registerIsochore("isochore_near_critical", 0.01, 70.0, QuartzCorrection::FromSlvIntersection, 1.0);
    for (const auto& [x, V] : {std::pair{4.73e-5, 50.5}, std::pair{1.5e-5, 60.0}, std::pair{5.1e-5, 56.15},
                               std::pair{0.000110952604, 52.7891153}})
        for (QuartzCorrection c : kQuartzModes) registerIsochore("isochore_near_critical", x, V, c, 1.0);
}

// ---- The slowest presses ----

// The console output of every run, and at the end the slowest presses by CPU time (the median of
// the repetitions).
class SlowestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            // The press's name without the iteration count and timing suffixes.
            const std::string name = run.run_name.function_name;
            Press& p = presses_[name];
            p.cpu.push_back(run.GetAdjustedCPUTime());
            p.real.push_back(run.GetAdjustedRealTime());
            p.label = run.report_label;
            for (const char* counter : {"steps_cpu_ms", "steps_wall_ms", "table_cpu_ms", "table_wall_ms"}) {
                const auto c = run.counters.find(counter);
                if (c != run.counters.end()) p.counters[counter].push_back(c->second.value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Every microthermometry press over 100 ms, each to be accounted for; the ten slowest of the others.
        printSlowest("micro/", 10, true);
        for (const char* kind : {"micro_limits/", "isochore/", "isochore_path0/", "isochore_near_critical/"})
            printSlowest(kind, 10, false);
        printIsochoreSteps();
    }

private:
    struct Press {
        std::vector<double> cpu, real;  // ms
        std::string label;
        std::map<std::string, std::vector<double>> counters;  // ms
    };
    std::map<std::string, Press> presses_;

    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
    }

    // micro/<dissolution>/<homogenization>/<quartz>, micro_limits/<dissolution>, and
    // isochore/<quartz mode>/<step>.
    static std::string groupOf(const std::string& name)
    {
        std::vector<std::string> parts;
        for (std::size_t begin = 0, end = 0; end != std::string::npos; begin = end + 1) {
            end = name.find('/', begin);
            parts.push_back(name.substr(begin, end == std::string::npos ? end : end - begin));
        }
        if (parts[0] == "micro" && parts.size() >= 4) return parts[0] + "/" + parts[1] + "/" + parts[2] + "/" + parts[3];
        if (parts[0] == "isochore" && parts.size() >= 5) return parts[0] + "/" + parts[3] + "/" + parts[4];
        return parts[0] + "/" + parts[1];
    }

    // Of each group of isochore presses (isochore, isochore_path0, isochore_near_critical) by each
    // step: the median and worst CPU and wall time of "hom. cond." with "SLV intersection*", of the
    // tables given, and of the whole press, beside the table of x 0.1, V 22 without quartz by 1 degree.
    void printIsochoreSteps() const
    {
        struct Group {
            std::vector<double> stepsCpu, stepsWall, tableCpu, tableWall, cpu, wall;
        };
        std::map<std::string, Group> groups;
        for (const auto& [name, p] : presses_) {
            if (name.rfind("isochore", 0) != 0 || !p.counters.count("steps_cpu_ms")) continue;
            const std::string group = name.substr(0, name.find('/')) + name.substr(name.rfind('/'));
            Group& g = groups[group];
            g.stepsCpu.push_back(median(p.counters.at("steps_cpu_ms")));
            g.stepsWall.push_back(median(p.counters.at("steps_wall_ms")));
            if (p.label.find("no table") == std::string::npos) {
                g.tableCpu.push_back(median(p.counters.at("table_cpu_ms")));
                g.tableWall.push_back(median(p.counters.at("table_wall_ms")));
            }
            g.cpu.push_back(median(p.cpu));
            g.wall.push_back(median(p.real));
        }
        if (groups.empty()) return;
        const auto reference = presses_.find("isochore/x=0.1/V=22/No/by1");
        if (reference != presses_.end() && reference->second.counters.count("table_cpu_ms"))
            std::printf("\nTable of x 0.1, V 22 without quartz by 1 degree: %.1f CPU ms, %.1f wall ms\n",
                        median(reference->second.counters.at("table_cpu_ms")),
                        median(reference->second.counters.at("table_wall_ms")));
        std::printf("\nIsochore presses by group, ms (median / worst): hom. cond. + SLV intersection*, CPU and"
                    " wall; calculate isochore, CPU and wall (presses with a table); the whole press, CPU and wall\n");
        const auto both = [](const std::vector<double>& t) {
            char text[48];
            if (t.empty())
                std::snprintf(text, sizeof text, "%21s", "-");
            else
                std::snprintf(text, sizeof text, "%9.1f / %9.1f", median(t), *std::max_element(t.begin(), t.end()));
            return std::string(text);
        };
        for (const auto& [group, g] : groups)
            std::printf("%-30s %4zu  %s %s  %4zu  %s %s  %s %s\n", group.c_str(), g.cpu.size(), both(g.stepsCpu).c_str(),
                        both(g.stepsWall).c_str(), g.tableCpu.size(), both(g.tableCpu).c_str(),
                        both(g.tableWall).c_str(), both(g.cpu).c_str(), both(g.wall).c_str());
    }

    void printSlowest(const std::string& kind, std::size_t count, bool everyOver100ms) const
    {
        struct Row {
            std::string name, label;
            double cpu, real;
        };
        std::vector<Row> rows;
        std::vector<double> all;
        std::size_t over100 = 0, over1000 = 0;
        for (const auto& [name, p] : presses_) {
            if (name.rfind(kind, 0) != 0) continue;
            const Row row{name, p.label, median(p.cpu), median(p.real)};
            all.push_back(row.cpu);
            over100 += row.cpu > 100.0;
            over1000 += row.cpu > 1000.0;
            rows.push_back(row);
        }
        if (rows.empty()) return;
        // The median of each group of presses: window, mode and quartz setting (or inclusion).
        std::map<std::string, std::vector<double>> groups;
        for (const Row& row : rows) {
            groups[groupOf(row.name)].push_back(row.cpu);
        }
        std::printf("\nMedian CPU ms of each group of %s presses (presses, over 100 ms, slowest):\n", kind.c_str());
        for (const auto& [group, cpu] : groups) {
            const std::size_t slow = std::count_if(cpu.begin(), cpu.end(), [](double t) { return t > 100.0; });
            std::printf("%10.1f  %-60s %5zu %5zu %10.1f\n", median(cpu), group.c_str(), cpu.size(), slow,
                        *std::max_element(cpu.begin(), cpu.end()));
        }
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.cpu > b.cpu; });
        if (everyOver100ms) count = std::max(count, over100);
        std::printf("\nThe %zu slowest %s presses of %zu (CPU ms, median %.1f; %zu over 100 ms, %zu over 1 s):\n",
                    std::min(count, rows.size()), kind.c_str(), rows.size(), median(all), over100, over1000);
        for (std::size_t i = 0; i < rows.size() && i < count; ++i)
            std::printf("%10.1f CPU ms %10.1f wall ms  %s  [%s]\n", rows[i].cpu, rows[i].real, rows[i].name.c_str(),
                        rows[i].label.c_str());
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const bool fine = fineGrid();
    registerMicrothermometry(fine);
    registerIsochores(fine);
    registerOneFluidPaths();
    registerNearCritical();
    SlowestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
