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

// The halite liquidus of the model reaches 600 MPa, and so do the bulks of halite dissolution.
constexpr double kLiquidusHighestPressure = 600.0;  // MPa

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
    inclusion_state::Verdict verdict =
        inclusion_state::JudgeHomogenization(inclusion, mode.boundary, point, kThTmHomogenizationTolerance);
    // What is observed is the first dissolution on heating from Tm.
    if (verdict.isState() && mode.boundary == HomogenizationBoundary::Liquidus) {
        const double first = inclusion_state::FirstHaliteDissolution(inclusion, Tm, Th - kThTmHomogenizationTolerance,
                                                                     kLiquidusHighestPressure);
        if (first > 0.0) verdict = {"the halite dissolves first at " + std::to_string(first - kCelsiusZero) + " C"};
    }
    return {true, verdict};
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

// Independently of the calculation: whether a liquid volume fraction of the observation state after
// halite dissolution beside liquid and vapour at Tm makes a bulk whose halite dissolves first on
// heating at Th (K), below 600 MPa. The fraction is scanned by kFractionStep and closed by bisection
// where the first dissolution passes Th; where it jumps across Th (an earlier dissolution appears),
// no bulk dissolves first there.
constexpr double kFractionStep = 0.02;
// Half the resolution of a heating stage: a bulk dissolves at Th when its first dissolution lies
// this close to it.
constexpr double kStageResolution = 0.05;  // K
struct FirstDissolutionBulk {
    bool exists = false;
    double phi = 0.0;
    ThTm::Phase bulk;
};
FirstDissolutionBulk bulkDissolvingFirstAt(double Tm, double Th, bool quartz)
{
    const ThTm::ObservationState state = ThTm::observationState(DissolutionMode::HaliteLVToSL, Tm);
    const double Vq = quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
    const auto bulkOf = [&](double phi) { return ThTm::mixture(state.liquid, state.halite, phi); };
    // The first dissolution of the fraction's bulk, searched to just above Th (0: none there).
    const auto firstDissolution = [&](double phi) {
        const ThTm::Phase bulk = bulkOf(phi);
        return inclusion_state::FirstHaliteDissolution({bulk.x, bulk.V, Vq}, Tm, Th + 1.0, kLiquidusHighestPressure);
    };
    const auto reachesTh = [&](double phi) {
        const double T = firstDissolution(phi);
        return T > 0.0 && T <= Th;
    };
    for (double lo = kFractionStep; lo + kFractionStep < 1.0; lo += kFractionStep) {
        double a = lo, b = lo + kFractionStep;
        const bool atA = reachesTh(a);
        if (atA == reachesTh(b)) continue;
        for (int i = 0; i < 40; ++i) {
            const double m = 0.5 * (a + b);
            (reachesTh(m) == atA ? a : b) = m;
        }
        const double Ta = firstDissolution(a), Tb = firstDissolution(b);
        if (Ta > 0.0 && Tb > 0.0 && std::fabs(Ta - Th) <= kStageResolution && std::fabs(Tb - Th) <= kStageResolution)
            return {true, 0.5 * (a + b), bulkOf(0.5 * (a + b))};
    }
    return {};
}

// Halite dissolution beside liquid and vapour with quartz, where the halite of a bulk comes back, and
// dissolves again, as the quartz host passes its alpha-beta transition. A bulk that dissolves its
// halite first at Th is given; where none does, no result or a state. The bulks of the cases without
// one reach Th only at a second dissolution, after an earlier one.
TEST(MicrothermometryStateScan, HaliteDissolutionWithQuartz)
{
    struct Case {
        double Tm, Th;  // degrees C
        bool bulkExists;
    };
    const Case cases[] = {
        {531.43, 722.26, false}, {411.9, 685.52, false},
        {578.09, 663.57, true},  {530.04, 668.14, false},
        {555.65, 662.38, true},  {468.23, 630.90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << " C, Th " << c.Th << " C");
        const double Tm = c.Tm + kCelsiusZero, Th = c.Th + kCelsiusZero;
        const FirstDissolutionBulk expected = bulkDissolvingFirstAt(Tm, Th, true);
        ASSERT_EQ(expected.exists, c.bulkExists) << "liquid fraction " << expected.phi;
        const Judged j = judge(kHaliteModes[0], Tm, Th, true);
        if (c.bulkExists) {
            EXPECT_TRUE(j.hasResults) << "no result; the bulk of liquid fraction " << expected.phi << " (x "
                                      << expected.bulk.x << ", V " << expected.bulk.V << ") dissolves its halite first at Th";
            EXPECT_TRUE(j.verdict.isState()) << j.verdict.fault;
        } else {
            EXPECT_TRUE(!j.hasResults || j.verdict.isState()) << j.verdict.fault;
        }
    }
}

}  // namespace
