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

// Halite dissolution in quartz, where the host's alpha-beta transition lets the halite of some bulks
// dissolve, come back and dissolve again on heating: the observed Th is the first dissolution. A
// bulk exists for the first two observations (its halite dissolves first at Th; 578.09 / 663.57:
// liquid fraction 79.417 %, x 0.544567, 267.54 MPa, by a bisection of the liquidus mismatch along
// the isopleth); at the others every bulk that reaches Th does so at a later crossing, or none does.
TEST(MicrothermometryStateScan, HaliteDissolutionWithQuartz)
{
    struct Case {
        double Tm, Th;  // degrees C
        bool bulkExists;
    };
    const Case cases[] = {
        {578.09, 663.57, true}, {555.65, 662.38, true},  {531.43, 722.26, false},
        {411.9, 685.52, false}, {530.04, 668.14, false}, {468.23, 630.9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << ", Th " << c.Th);
        const Judged j = judge(kHaliteModes[0], c.Tm + kCelsiusZero, c.Th + kCelsiusZero, true);
        EXPECT_EQ(j.hasResults, c.bulkExists);
        EXPECT_TRUE(!j.hasResults || j.verdict.isState()) << j.verdict.fault;
    }
    // The bulk of the first observation, to the digits of its independent bisection.
    ThTm::Observations observed;
    observed.dissolution = DissolutionMode::HaliteLVToSL;
    observed.homogenization = HomogenizationMode::SLToL;
    observed.Tm = 578.09 + kCelsiusZero;
    observed.Th = 663.57 + kCelsiusZero;
    observed.quartz = true;
    const ThTm::Outcome outcome = ThTm::calculate(observed);
    EXPECT_NEAR(outcome.phi, 0.79417, 5e-6);
    EXPECT_NEAR(outcome.x, 0.544567, 5e-7);
    EXPECT_NEAR(outcome.V, 28.32561, 5e-6);
    EXPECT_NEAR(outcome.P, 267.54, 5e-3);
}

// Homogenization into the vapour in quartz: the bulk lies on the dew-point branch of the bulk without
// the host (at 1473.15 K the curve has a high-pressure and a low-pressure branch, and at 949.81
// degrees C after halite dissolution at 198.25 the bulk in quartz is denser than its critical fluid
// at the observation state): the same pressure within 0.01 %, a molar volume a few per cent smaller
// (the host's expansion by Th at some 180 to 270 MPa).
TEST(MicrothermometryStateScan, DewPointInQuartzKeepsTheBranchWithoutTheHost)
{
    struct Case {
        DissolutionMode dissolution;
        double Tm, Th;  // degrees C
    };
    const Case cases[] = {{DissolutionMode::IceLVToLV, -5.0, 1200.0},
                          {DissolutionMode::HydrohaliteLVToLV, -10.0, 1200.0},
                          {DissolutionMode::HydrohaliteLVToLV, -43.0, 1200.0},
                          {DissolutionMode::HaliteLVToLV, 198.25, 1200.0},
                          {DissolutionMode::HaliteLVToLV, 198.25, 949.81}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << ", Th " << c.Th);
        const Mode mode{"LV to V", c.dissolution, HomogenizationMode::LVToV, HomogenizationBoundary::Dew, 0, 0, 0, 0};
        ThTm::Observations observed;
        observed.dissolution = c.dissolution;
        observed.homogenization = HomogenizationMode::LVToV;
        observed.Tm = c.Tm + kCelsiusZero;
        observed.Th = c.Th + kCelsiusZero;
        const ThTm::Outcome bare = ThTm::calculate(observed);
        observed.quartz = true;
        const ThTm::Outcome inQuartz = ThTm::calculate(observed);
        ASSERT_TRUE(bare.hasResults && inQuartz.hasResults);
        EXPECT_NEAR(inQuartz.P, bare.P, 1e-4 * bare.P);
        EXPECT_LT(inQuartz.V, bare.V);
        EXPECT_GT(inQuartz.V, 0.9 * bare.V);
        const Judged j = judge(mode, observed.Tm, observed.Th, true);
        EXPECT_TRUE(j.hasResults && j.verdict.isState()) << j.verdict.fault;
    }
}

}  // namespace
