// Seeded observations of the halite microthermometry modes: every bulk that the calculation gives
// homogenizes at the observed Th, at its pressure, with its (quartz-corrected) volume.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "procedures/microthermometry/th_tm_calculation.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

// A mode, the boundary of its homogenization, and the ranges from which Tm and Th - Tm are drawn
// (degrees C, K): homogenization into the vapour after halite dissolution has bulks only in a narrow
// corner of the observations.
struct Mode {
    const char* name;
    DissolutionMode dissolution;
    HomogenizationMode homogenization;
    int boundary;  // HomogenizationBoundary of the homogenization
    double TmLow, TmHigh, riseLow, riseHigh;
};
const Mode kHaliteModes[] = {
    {"halite-LV to SL, SL to L", DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL,
     HomogenizationBoundary::Liquidus, 100.0, 700.0, 5.0, 400.0},
    {"halite-LV to LV, LV to L", DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL,
     HomogenizationBoundary::Bubble, 100.0, 700.0, 5.0, 400.0},
    {"halite-LV to LV, LV to V", DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToV,
     HomogenizationBoundary::Dew, 140.0, 220.0, 640.0, 720.0},
};

// The verdict on the calculation of Tm and Th (K): no results, or a bulk that homogenizes at Th.
struct Judged {
    bool hasResults = false;
    inclusion_state::Verdict verdict;
};
Judged judge(const Mode& mode, double Tm, double Th, bool quartz)
{
    ThTm::Observations observed;
    observed.dissolution = mode.dissolution;
    observed.homogenization = mode.homogenization;
    observed.Tm = Tm;
    observed.Th = Th;
    observed.quartz = quartz;
    const ThTm::Outcome outcome = ThTm::calculate(observed);
    if (!(outcome.hasResults && outcome.hasPressure)) return {};
    // The bulk fills the inclusion at the observation state, where the quartz host is its reference.
    const ThTm::ObservationState state = ThTm::observationState(mode.dissolution, Tm);
    const inclusion_state::Inclusion inclusion{
        outcome.x, outcome.V, quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0};
    const HomogenizationPoint point{Th, outcome.P, inclusion_state::CorrectedVolume(inclusion, Th, outcome.P)};
    return {true, inclusion_state::JudgeHomogenization(inclusion, mode.boundary, point, kThTmHomogenizationTolerance)};
}

TEST(MicrothermometryStateScan, EveryHaliteModeResultHomogenizesAtItsTh)
{
    std::mt19937_64 engine{20260421};
    const auto uniform = [&engine](double lo, double hi) {
        return lo + (hi - lo) * (static_cast<double>(engine() >> 11) * 0x1p-53);
    };
    std::map<std::string, std::array<int, 2>> tally;  // results, results that are no states
    std::ostringstream faults;
    faults.precision(9);
    for (const Mode& mode : kHaliteModes) {
        for (int i = 0; i < 16; ++i) {
            const double Tm = uniform(mode.TmLow, mode.TmHigh) + kCelsiusZero;
            const double Th = Tm + uniform(mode.riseLow, mode.riseHigh);
            for (bool quartz : {false, true}) {
                const Judged j = judge(mode, Tm, Th, quartz);
                const std::string key = std::string(mode.name) + (quartz ? ", quartz" : ", no quartz");
                tally[key][0] += j.hasResults;
                if (j.hasResults && !j.verdict.isState()) {
                    ++tally[key][1];
                    faults << key << ": Tm " << Tm - kCelsiusZero << " C, Th " << Th - kCelsiusZero
                           << " C: " << j.verdict.fault << "\n";
                }
            }
        }
    }
    std::ostringstream counts;
    for (const auto& [key, n] : tally) counts << key << ": " << n[0] << " results, " << n[1] << " not states\n";
    EXPECT_TRUE(faults.str().empty()) << counts.str() << faults.str();
    for (const auto& [key, n] : tally) EXPECT_GT(n[0], 0) << key;
}

// Results of halite dissolution with quartz that homogenized elsewhere: no result, or a state.
TEST(MicrothermometryStateScan, HaliteDissolutionWithQuartz)
{
    for (const auto& [Tm, Th] : {std::pair{531.43, 722.26}, std::pair{411.9, 685.52}}) {
        const Judged j = judge(kHaliteModes[0], Tm + kCelsiusZero, Th + kCelsiusZero, true);
        EXPECT_TRUE(!j.hasResults || j.verdict.isState()) << "Tm " << Tm << ", Th " << Th << ": " << j.verdict.fault;
    }
}

}  // namespace
