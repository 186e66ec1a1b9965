// Seeded observations of the microthermometry modes: every bulk that the calculation gives
// homogenizes at the observed Th, at its pressure, with its (quartz-corrected) volume; into the liquid
// below room temperature after ice or hydrohalite melting, every refusal says a true reason.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "model/isochore/microthermometry.h"
#include "model/salinity/salinity.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/procedures/microthermometry/shown_bulk.h"
#include "tests/support/seeded_draws.h"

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
// The observations of a press of `mode` (Tm and Th in K).
ThTm::Observations observationsOf(const Mode& mode, double Tm, double Th, bool quartz)
{
    ThTm::Observations observed;
    observed.dissolution = mode.dissolution;
    observed.homogenization = mode.homogenization;
    observed.Tm = Tm;
    observed.Th = Th;
    observed.quartz = quartz;
    return observed;
}
Judged judge(const Mode& mode, double Tm, double Th, bool quartz)
{
    const ThTm::Outcome outcome = ThTm::calculate(observationsOf(mode, Tm, Th, quartz));
    if (!(outcome.hasResults && outcome.hasPressure)) return {};
    // The bulk fills the inclusion at the observation state, where the quartz host is its reference.
    const ThTm::ObservationState state = ThTm::observationState(mode.dissolution, Tm);
    const inclusion_state::Inclusion inclusion{
        outcome.x, outcome.V, quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0};
    const HomogenizationPoint point{Th, outcome.P, inclusion_state::CorrectedVolume(inclusion, Th, outcome.P)};
    inclusion_state::Verdict verdict =
        inclusion_state::JudgeHomogenization(inclusion, mode.boundary, point,
                                            inclusion_state::kHeatingStageResolution);
    // What is observed is the first homogenization on heating from Tm.
    if (verdict.isState() && mode.boundary != HomogenizationBoundary::Dew) {
        const double before = Th - inclusion_state::kHeatingStageResolution;
        const double first =
            mode.boundary == HomogenizationBoundary::Liquidus
                ? inclusion_state::FirstHaliteDissolution(inclusion, Tm, before, kLiquidusHighestPressure)
                : inclusion_state::FirstBubblePoint(inclusion, Tm, before);
        if (first > 0.0) verdict = {"homogenizes first at " + std::to_string(first - kCelsiusZero) + " C"};
    }
    return {true, verdict};
}

TEST(MicrothermometryStateScan, EveryHaliteModeResultHomogenizesAtItsTh)
{
    SeededDraws draws{20260421};
    const auto uniform = [&draws](double lo, double hi) { return draws.uniform(lo, hi); };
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
// halite dissolution at Tm makes a bulk that homogenizes first on heating at Th (K), by the mode's
// path: its halite dissolves (below 600 MPa) or its vapour disappears. The fraction is scanned by
// kFractionStep and closed by bisection where the first homogenization passes Th; where it jumps
// across Th (an earlier homogenization appears), no bulk homogenizes first there.
constexpr double kFractionStep = 0.02;
// Half the resolution of a heating stage: a bulk homogenizes at Th when its first homogenization
// lies this close to it.
constexpr double kStageResolution = 0.05;  // K
struct FirstHomogenizationBulk {
    bool exists = false;
    double phi = 0.0;
    ThTm::Phase bulk;
};
FirstHomogenizationBulk bulkHomogenizingFirstAt(const Mode& mode, double Tm, double Th, bool quartz)
{
    const ThTm::ObservationState state = ThTm::observationState(mode.dissolution, Tm);
    const double Vq = quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
    const auto bulkOf = [&](double phi) {
        return ThTm::mixture(state.liquid, *ThTm::secondPhase(mode.dissolution, state), phi);
    };
    // The first homogenization of the fraction's bulk, searched to just above Th (0: none there).
    const auto firstHomogenization = [&](double phi) {
        const ThTm::Phase bulk = bulkOf(phi);
        const inclusion_state::Inclusion inclusion{bulk.x, bulk.V, Vq};
        return mode.boundary == HomogenizationBoundary::Liquidus
                   ? inclusion_state::FirstHaliteDissolution(inclusion, Tm, Th + 1.0, kLiquidusHighestPressure)
                   : inclusion_state::FirstBubblePoint(inclusion, Tm, Th + 1.0);
    };
    const auto reachesTh = [&](double phi) {
        const double T = firstHomogenization(phi);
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
        const double Ta = firstHomogenization(a), Tb = firstHomogenization(b);
        if (Ta > 0.0 && Tb > 0.0 && std::fabs(Ta - Th) <= kStageResolution && std::fabs(Tb - Th) <= kStageResolution)
            return {true, 0.5 * (a + b), bulkOf(0.5 * (a + b))};
    }
    return {};
}

// Halite dissolution beside liquid and vapour with quartz, where the halite of a bulk comes back, and
// dissolves again, as the quartz host passes its alpha-beta transition. A bulk that homogenizes
// first at Th is given; where none does, no result or a state. The bulks of the cases without one
// reach Th only at a second homogenization, after an earlier one.
TEST(MicrothermometryStateScan, HaliteDissolutionWithQuartz)
{
    struct Case {
        const Mode& mode;
        double Tm, Th;  // degrees C
        bool bulkExists;
    };
    const Mode& toLiquidus = kHaliteModes[0];
    const Mode& toBubble = kHaliteModes[1];
    const Case cases[] = {
        {toLiquidus, 531.43, 722.26, false}, {toLiquidus, 411.9, 685.52, false},
        {toLiquidus, 578.09, 663.57, true},  {toLiquidus, 530.04, 668.14, false},
        {toLiquidus, 555.65, 662.38, true},  {toLiquidus, 468.23, 630.90, false},
        {toBubble, 436.01, 592.30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode.name << ", Tm " << c.Tm << " C, Th " << c.Th << " C");
        const double Tm = c.Tm + kCelsiusZero, Th = c.Th + kCelsiusZero;
        const FirstHomogenizationBulk expected = bulkHomogenizingFirstAt(c.mode, Tm, Th, true);
        ASSERT_EQ(expected.exists, c.bulkExists) << "liquid fraction " << expected.phi;
        const Judged j = judge(c.mode, Tm, Th, true);
        if (c.bulkExists) {
            EXPECT_TRUE(j.hasResults) << "no result; the bulk of liquid fraction " << expected.phi << " (x "
                                      << expected.bulk.x << ", V " << expected.bulk.V << ") homogenizes first at Th";
            EXPECT_TRUE(j.verdict.isState()) << j.verdict.fault;
        } else {
            EXPECT_TRUE(!j.hasResults || j.verdict.isState()) << j.verdict.fault;
        }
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
// Halite dissolution with quartz where no bulk of the observed phases dissolves its halite first at
// Th (by the independent scan of the fractions): the bulk on the liquidus at Th holds no halite just
// below it, having dissolved its halite first lower down, and the refusal says where. The bulk of
// the first observation on the liquidus at Th (x 0.35994296, V 24.742502 cm3/mol, 538.9 MPa) first
// dissolves its halite, by the checker's own search, at 561.945 degrees C; its halite comes back at
// 573.3 degrees C.
TEST(MicrothermometryStateScan, HaliteDissolutionWithQuartzSaysWhereTheBulkAtThDissolvedFirst)
{
    const struct {
        double Tm, Th, first;  // degrees C
    } cases[] = {{377.83, 573.23, 561.9447}, {377.0, 573.06, 561.0695}, {422.37, 599.8, 589.9482}};
    const Mode& toLiquidus = kHaliteModes[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << " C, Th " << c.Th << " C");
        const double Tm = c.Tm + kCelsiusZero, Th = c.Th + kCelsiusZero;
        ASSERT_FALSE(bulkHomogenizingFirstAt(toLiquidus, Tm, Th, true).exists);
        const ThTm::Outcome outcome = ThTm::calculate(observationsOf(toLiquidus, Tm, Th, true));
        ASSERT_EQ(outcome.message, ThTm::Message::NoSolution);
        EXPECT_EQ(outcome.fold, ThTmFold::HomogenizedBelow);
        EXPECT_NEAR(outcome.ThReached - kCelsiusZero, c.first, 1e-3);
    }
    const ThTm::ObservationState state = ThTm::observationState(toLiquidus.dissolution, 377.83 + kCelsiusZero);
    const inclusion_state::Inclusion onLiquidus{0.35994296, 24.742502, QuartzVolume(state.T, state.P)[QuartzSlot::Volume]};
    EXPECT_NEAR(inclusion_state::FirstHaliteDissolution(onLiquidus, state.T, 574.23 + kCelsiusZero,
                                                        kLiquidusHighestPressure) -
                    kCelsiusZero,
                cases[0].first, 1e-3);
}

TEST(MicrothermometryStateScan, DewPointInQuartzKeepsTheBranchWithoutTheHost)
{
    struct Case {
        DissolutionMode dissolution;
        double Tm, Th;      // degrees C
        double samePressure = 1e-4;  // relative
    };
    // At Tm -43 degrees C both bulks lie on the low-pressure branch, near 0.376 MPa, where the dew
    // pressure follows the bulk's composition more closely.
    const Case cases[] = {{DissolutionMode::IceLVToLV, -5.0, 1200.0},
                          {DissolutionMode::HydrohaliteLVToLV, -10.0, 1200.0},
                          {DissolutionMode::HydrohaliteLVToLV, -43.0, 1200.0, 1e-3},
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
        EXPECT_NEAR(inQuartz.P, bare.P, c.samePressure * bare.P);
        EXPECT_LT(inQuartz.V, bare.V);
        EXPECT_GT(inQuartz.V, 0.9 * bare.V);
        const Judged j = judge(mode, observed.Tm, observed.Th, true);
        EXPECT_TRUE(j.hasResults && j.verdict.isState()) << j.verdict.fault;
    }
}

// ---- Into the liquid near and below room temperature after ice or hydrohalite melting ----

// The first homogenization on heating from 0.11 degrees C of an inclusion of liquid (+ vapour), by the
// fill of the liquid of its composition at its bubble point (BubbleFill, above 1 one liquid), stepped
// by kFillStep from 0.11 degrees C: the first passage from below 1 to above 1, closed by bisection,
// whose fill stays above 1 for a heating stage's 0.05 K (0 where there is none up to T_hi), after
// steps of two phases whose fill lay below 1 by more than `deficit`; and whether the inclusion is one
// liquid at every step below Th (its fill below 1 by no more than `deficit`). Where the liquid's
// volume has a minimum an inclusion of about that volume touches its boundary there, its fill within
// 1e-10 of 1 over a few thousandths of a kelvin: the states (StateAt) take the least deficit for two
// phases, and so does the judging of a given bulk (deficit 0), but a refusal is held only to passages
// after two phases by more than kFillResolution. Below about 8 degrees C the liquid of dilute
// brine shrinks and swells again on heating, and such an inclusion turns two-phase and one fluid
// more than once, in stretches of a few tenths of a kelvin. The liquid at its bubble point at Th
// meets its boundary at Th, and the stretch of two phases that can end or start there may be
// thousandths of a kelvin wide: within a step past 0.05 K of Th the steps are kFineFillStep.
constexpr double kLowestState = kWaterTriplePoint + 0.1;  // K
constexpr double kFillStep = 0.01;                        // K
constexpr double kFineFillStep = 1e-3;                    // K
constexpr double kFillResolution = 1e-10;
// Where a note is given, the liquid at its bubble point at Th is held to first homogenize no nearer Th
// than the bulk given, beyond kPassageNoise: how far the noise of the model's liquid volume
// (inclusion_state::kLiquidVolumeNoise) moves a passage into the liquid where the fill is flat, up to
// some 6e-6 K near the least volume of the liquid (water's density maximum).
constexpr double kPassageNoise = 1e-5;  // K
struct ColdPath {
    double first = 0.0;
    bool oneLiquidBelowTh = true;
};
ColdPath coldPath(const inclusion_state::Inclusion& inclusion, double Th, double T_hi, double deficit)
{
    ColdPath path;
    const auto fill = [&](double T) { return inclusion_state::BubbleFill(inclusion, T); };
    const auto lasts = [&](double T) {
        for (double t = T + kFillStep; t <= T + kStageResolution + 1e-9; t += kFillStep)
            if (!(fill(t) > 1.0)) return false;
        return fill(T + kStageResolution) > 1.0;
    };
    const auto nextStep = [Th](double T) {
        return T + (std::fabs(T - Th) <= kStageResolution + kFillStep ? kFineFillStep : kFillStep);
    };
    double below = 0.0, Tbelow = 0.0, leastBelow = INFINITY;
    for (double T = kLowestState;; T = nextStep(T)) {
        if (T > T_hi || (path.first > 0.0 && T >= Th)) break;
        const double f = fill(T);
        if (!(f > 0.0)) continue;
        if (T < Th - 0.5 * kFillStep && f < 1.0 - deficit) path.oneLiquidBelowTh = false;
        if (path.first == 0.0 && below > 0.0 && below < 1.0 && f > 1.0 && leastBelow < 1.0 - deficit) {
            double a = Tbelow, b = T;
            for (int k = 0; k < 30; ++k) {
                const double m = 0.5 * (a + b);
                (fill(m) > 1.0 ? b : a) = m;
            }
            if (lasts(b)) path.first = b;
        }
        leastBelow = f > 1.0 ? INFINITY : std::min(leastBelow, f);
        below = f;
        Tbelow = T;
    }
    return path;
}

// The inclusion that is the liquid of composition x at its bubble point at Th (K), in the host of
// reference volume Vq (0 for none), by the checker's own bubble liquid.
inclusion_state::Inclusion bubbleLiquidAt(double x, double Th, double Vq)
{
    const double VL = inclusion_state::BubbleFill({x, 1.0, 0.0}, Th);
    const double P =
        LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, Th, SLV_Pressure(Th), Critical_Pressure(Th), 1)[0];
    return {x, VL / inclusion_state::CorrectedVolume({x, 1.0, Vq}, Th, P), Vq};
}

// Whether the inclusion is the liquid of its composition at its bubble point at a temperature within
// the heating stage's resolution of Th (K), a millikelvin more for the margin of the window's edges:
// its bubble liquid fills it exactly there, the fill passing 1 between steps of kFineFillStep.
bool atItsBubblePointBeside(const inclusion_state::Inclusion& inclusion, double Th)
{
    constexpr double kReach = kStageResolution + kFineFillStep;
    const auto off = [&](double T) { return inclusion_state::BubbleFill(inclusion, T) - 1.0; };
    double before = off(Th - kReach);
    for (double T = Th - kReach + kFineFillStep; T <= Th + kReach + 1e-9; T += kFineFillStep) {
        const double now = off(T);
        if (before * now <= 0.0) return true;
        before = now;
    }
    return false;
}

// The bubble liquids of x beside Th (K) that a refusal is held to besides the liquid at Th: those at
// Th +- 0.025 K and +- 0.05 K, each the inclusion that homogenizes at its own bubble point unless it
// turned one fluid earlier on heating.
constexpr double kNeighbourSteps[] = {-0.025, 0.025, -0.05, 0.05};  // K

// The calculation of a press of ice or hydrohalite melting at Tm and homogenization into the liquid at
// Th (K).
ThTm::Outcome coldPress(DissolutionMode dissolution, double Tm, double Th, bool quartz)
{
    ThTm::Observations observed;
    observed.dissolution = dissolution;
    observed.homogenization = HomogenizationMode::LVToL;
    observed.Tm = Tm;
    observed.Th = Th;
    observed.quartz = quartz;
    return ThTm::calculate(observed);
}

// A press of ice or hydrohalite melting at Tm and homogenization into the liquid at Th (K), judged: a
// result first homogenizes on heating within the heating stage's resolution of Th (the checker's
// states beside that passage two-phase below, one fluid above), at Th to its shown digits by the
// checker (shown_bulk::CheckerFault) where no note is given and where the note says where it is given,
// the liquid at its bubble point at Th homogenizing no nearer; below room temperature it is a liquid
// of the melt's salinity, at its bubble point at Th where no note is given, else at its bubble point
// within the heating stage's resolution of Th. A refusal says a true reason, and where the liquid of the melt's salinity at its
// bubble point at Th or at a neighbour (kNeighbourSteps) first homogenizes within the resolution of
// Th the refusal is itself the fault. Empty where the press is right.
std::string judgeCold(DissolutionMode dissolution, double Tm, double Th, bool quartz, bool& hasResults)
{
    const ThTm::Outcome out = coldPress(dissolution, Tm, Th, quartz);
    hasResults = out.hasResults;
    const ThTm::ObservationState state = ThTm::observationState(dissolution, Tm);
    const double Vq = quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
    const double ceiling = ThTm::kBubbleLiquidCeiling;
    const inclusion_state::Inclusion liquid = bubbleLiquidAt(state.liquid.x, Th, Vq);
    std::ostringstream fault;
    fault.precision(9);
    const auto C = [](double T) { return T - kCelsiusZero; };
    const bool belowRoom = Th < ThTm::kRoomTemperature;
    if (out.hasResults) {
        const inclusion_state::Inclusion given{out.x, out.V, Vq};
        if (belowRoom && out.x != state.liquid.x) fault << "bulk x " << out.x << " is not the melt's; ";
        // The liquid the window took: without a note the liquid at its bubble point at Th; with one, a
        // liquid at its bubble point within the window's tolerance of Th (the note names where it
        // first homogenizes, at its own bubble point or elsewhere).
        if (belowRoom && out.reach == ThTmReach::Closed) {
            const double VL = liquid.V;
            if (!(std::fabs(out.V - VL) <= inclusion_state::kLiquidVolumeNoise * VL))
                fault << "bulk V " << out.V << " is not the liquid at its bubble point at Th (V " << VL << "); ";
        } else if (belowRoom && !atItsBubblePointBeside(given, Th)) {
            fault << "bulk V " << out.V << " is no liquid at its bubble point within " << kStageResolution
                  << " K of Th; ";
        }
        const ColdPath path = coldPath(given, Th, Th + 1.0, 0.0);
        if (!(path.first > 0.0 && std::fabs(path.first - Th) <= kStageResolution))
            fault << "the bulk first homogenizes at " << C(path.first) << " C; ";
        else if (inclusion_state::KindOf(inclusion_state::StateAt(given, path.first - kFineFillStep)) !=
                     inclusion_state::Kind::LiquidVapour ||
                 !inclusion_state::HoldsOneFluidOnly(given, path.first + kFineFillStep))
            fault << "the states beside " << C(path.first) << " C are no passage into one fluid; ";
        else if (out.reach == ThTmReach::Closed)
            fault << shown_bulk::CheckerFault(HomogenizationBoundary::Bubble, out.x, out.V, Vq, Th);
        else if (out.reach != ThTmReach::Closed && !(std::fabs(path.first - out.ThReached) <= kFineFillStep))
            fault << "the note says " << C(out.ThReached) << " C, the states " << C(path.first) << " C; ";
        else if (out.reach != ThTmReach::Closed) {
            // The note says that no bulk homogenizes nearer: the liquid at its bubble point at Th does not.
            const double atTh = coldPath(liquid, Th, Th + kStageResolution, 0.0).first;
            if (atTh > 0.0 && std::fabs(atTh - Th) + kPassageNoise < std::fabs(path.first - Th))
                fault << "the note says " << C(out.ThReached) << " C, but the liquid at its bubble point at Th "
                      << "first homogenizes at " << C(atTh) << " C; ";
        }
        return fault.str();
    }
    if (!(liquid.V > 0.0)) return {};
    const double T_hi = std::max(Th, out.ThReached) + 1.0;
    const bool toCeiling = out.liquidAtTh == ThTm::LiquidAtTh::NoHomogenizationAbove;
    const ColdPath path = coldPath(liquid, Th, toCeiling ? ceiling : T_hi, kFillResolution);
    // Within the checker's closing of the tolerance's edge either answer stands.
    const auto near = [Th](double first) {
        return first > 0.0 && std::fabs(first - Th) <= kStageResolution - 2.0 * kFineFillStep;
    };
    if (near(path.first))
        return "refused, but the liquid at its bubble point at Th first homogenizes at " +
               std::to_string(C(path.first)) + " C";
    for (const double step : kNeighbourSteps) {
        const double T = Th + step;
        if (!(T > kLowestState)) continue;
        const double first = coldPath(bubbleLiquidAt(state.liquid.x, T, Vq), Th, Th + kStageResolution, 0.0).first;
        if (near(first))
            return "refused, but the liquid at its bubble point at " + std::to_string(C(T)) +
                   " C first homogenizes at " + std::to_string(C(first)) + " C";
    }
    if (!belowRoom) return {};
    const bool firstAsSaid = std::fabs(out.ThReached - path.first) <= 2.0 * kFillStep;
    const auto saidFirst = [&] {
        fault << "said to homogenize first at " << C(out.ThReached) << " C, by the states at " << C(path.first)
              << " C";
    };
    switch (out.liquidAtTh) {
    case ThTm::LiquidAtTh::None: return "refused without a reason";
    case ThTm::LiquidAtTh::FirstHomogenizesElsewhere:
        if (!firstAsSaid) saidFirst();
        break;
    case ThTm::LiquidAtTh::OneLiquidAtAndBelowTh:
        if (!path.oneLiquidBelowTh) fault << "said to be one liquid at and below Th; ";
        if (out.ThReached > 0.0 && !firstAsSaid) saidFirst();
        break;
    case ThTm::LiquidAtTh::NoHomogenizationAbove:
        if (path.first > 0.0)
            fault << "said not to homogenize up to the ceiling, by the states at " << C(path.first) << " C";
        break;
    }
    return fault.str();
}

// Seeded presses of Th from 0.2 to 25 degrees C after ice and hydrohalite melting, with and without
// quartz: results and refusals alike judged by the states, so that a calculation that refuses every
// such Th fails as one that gives a wrong bulk does. Ice is drawn more often: the liquid of its dilute
// melts turns two-phase and one fluid in stretches of hundredths of a kelvin beside Th.
TEST(MicrothermometryStateScan, IntoTheLiquidNearAndBelowRoomTemperature)
{
    SeededDraws draws{20261216};
    std::map<std::string, std::array<int, 2>> tally;  // presses, results
    std::ostringstream faults;
    faults.precision(9);
    for (const DissolutionMode dissolution : {DissolutionMode::IceLVToLV, DissolutionMode::HydrohaliteLVToLV}) {
        const int presses = dissolution == DissolutionMode::IceLVToLV ? 100 : 40;
        for (int i = 0; i < presses; ++i) {
            // Ice from nearly pure water to the eutectic, hydrohalite up to its peritectic.
            const double TmC = dissolution == DissolutionMode::IceLVToLV ? -draws.logUniform(1e-3, 21.0)
                                                                         : draws.uniform(-21.2, 0.1);
            const double ThC = draws.uniform(0.2, 25.0);
            for (const bool quartz : {false, true}) {
                bool hasResults = false;
                const std::string fault =
                    judgeCold(dissolution, TmC + kCelsiusZero, ThC + kCelsiusZero, quartz, hasResults);
                const std::string key = std::string(dissolution == DissolutionMode::IceLVToLV ? "ice" : "hydrohalite") +
                                        (quartz ? ", quartz" : ", no quartz");
                ++tally[key][0];
                tally[key][1] += hasResults;
                if (!fault.empty()) faults << key << ": Tm " << TmC << " C, Th " << ThC << " C: " << fault << "\n";
            }
        }
    }
    std::ostringstream counts;
    for (const auto& [key, n] : tally) counts << key << ": " << n[0] << " presses, " << n[1] << " results\n";
    EXPECT_TRUE(faults.str().empty()) << counts.str() << faults.str();
    for (const auto& [key, n] : tally) EXPECT_GT(n[1], 0) << key;
}

// Th at room temperature, typed as 20.00 degrees C or within a few 1e-5 K of it: the bulk of liquid
// fraction 1, or next to it, first homogenizes at Th to its shown digits, and no note is given. Up to
// some 2e-4 K above 20 degrees C the bulk lies within 1e-7 of fraction 1, the homogenization
// temperature moving some 2400 K per unit of fraction: the closing of the fraction takes steps
// within that 1e-7 to reach Th.
TEST(MicrothermometryStateScan, IntoTheLiquidAtRoomTemperature)
{
    for (const DissolutionMode dissolution : {DissolutionMode::IceLVToLV, DissolutionMode::HydrohaliteLVToLV}) {
        for (const double TmC : {-0.5, -2.0, -10.0, -20.0}) {
            for (const double ThC : {20.0, 20.00001, 20.00002, 20.00008, 20.0002}) {
                for (const bool quartz : {false, true}) {
                    SCOPED_TRACE(testing::Message() << (dissolution == DissolutionMode::IceLVToLV ? "ice" : "hydrohalite")
                                                    << ", Tm " << TmC << " C, Th " << ThC << " C"
                                                    << (quartz ? ", quartz" : ""));
                    bool hasResults = false;
                    const double Th = ThC + kCelsiusZero;
                    EXPECT_EQ(judgeCold(dissolution, TmC + kCelsiusZero, Th, quartz, hasResults), "");
                    const ThTm::Outcome out = coldPress(dissolution, TmC + kCelsiusZero, Th, quartz);
                    ASSERT_TRUE(out.hasResults);
                    EXPECT_EQ(out.reach, ThTmReach::Closed) << "nearest at " << out.ThReached - kCelsiusZero << " C";
                    if (ThC == 20.0) {
                        EXPECT_EQ(out.phi, 1.0);
                    }
                }
            }
        }
    }
}

// Below room temperature, where the liquid at its bubble point at Th first turns one fluid elsewhere,
// a bubble liquid of the melt's salinity a little warmer or cooler can first homogenize within the
// heating stage's resolution of Th: the nearest is given, with the note of where it homogenizes. The
// first passages of the neighbouring liquids by the states (scanned by 1e-4 K about the edges where
// an earlier stretch of one fluid appears): Tm -1.6143 degrees C, the liquid at 13.746 first
// homogenizes at its bubble point, that at 13.7462 at 5.48; the bulk taken lies a margin inside the
// edge. At Th 1.93 degrees C the liquids at 1.88 to 1.905 are one liquid up to the model liquid's step
// to water's volume at 1.9067, and two-phase right below it. At Tm -0.3367, Th 7.6733 degrees C the
// liquids from about 7.6425 degrees C up hold liquid + vapour in a stretch at 4.229 degrees C too
// narrow for a walk in steps of 0.05 K.
TEST(MicrothermometryStateScan, TheNearestBubbleLiquidBesideTh)
{
    const struct {
        double Tm, Th;  // K
        bool quartz;
        double nearest;  // degrees C, the nearest first homogenization of a bubble liquid beside Th
    } cases[] = {
        {271.5356580408079, 286.9, true, 13.7461},
        {273.04386849876965, 284.91999999999996, true, 11.7793},
        {272.2824248603546, 278.56, true, 5.4502},
        {273.03747490729296, 275.08, false, 1.906727},
        {273.03747490729296, 275.08, true, 1.906727},
        {272.81325750393495, 280.82328479637, false, 7.6425},
    };
    // How far the bulk taken lies from the nearest: the closing of the edge and the margin inside it.
    constexpr double kBesideNearest = 2.5e-3;  // K
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << " K, Th " << c.Th << " K" << (c.quartz ? ", quartz" : ""));
        bool hasResults = false;
        EXPECT_EQ(judgeCold(DissolutionMode::IceLVToLV, c.Tm, c.Th, c.quartz, hasResults), "");
        const ThTm::Outcome out = coldPress(DissolutionMode::IceLVToLV, c.Tm, c.Th, c.quartz);
        ASSERT_TRUE(out.hasResults);
        EXPECT_EQ(out.reach, ThTmReach::NoneNearer);
        EXPECT_NEAR(out.ThReached - kCelsiusZero, c.nearest, kBesideNearest);
        EXPECT_EQ(out.phi, 1.0);
    }
}

// The liquid at its bubble point at Th meets its boundary at Th: where its fill falls through 1 there it
// holds two phases right above Th, in a stretch that can end within hundredths of a kelvin (where the
// model's liquid takes water's volume its fill jumps). Its end, within 0.05 K of Th, gives the bulk;
// where the stretch of one fluid that ends at Th lasts less than 0.05 K (Tm -0.0156 degrees C: from
// 0.323 degrees C to Th 0.3343), a warmer bubble liquid whose stretch from 0.323 degrees C lasts is
// given, with the note of where it first homogenizes, or the refusal says where the liquid at Th first
// turns one fluid past the stretch of two phases. Where the fill rises through 1 at Th,
// the stretch of two phases right below Th can be thousandths of a kelvin wide (Tm -2.285 degrees C:
// 10.903 degrees C to Th), after one liquid from 0.11 degrees C: Th is then its first homogenization.
// Dilute ice melts (x 8.5e-5 to 0.0122).
TEST(MicrothermometryStateScan, TheStretchOfTwoPhasesBesideTh)
{
    using ThTm::LiquidAtTh;
    const struct {
        double Tm, Th;  // degrees C
        bool quartz;
        double first;  // degrees C, the first passage of the liquid given or refused (1e-3 K steps)
        LiquidAtTh refusal;  // None: a result
    } cases[] = {
        {-0.075776069789471032, 1.3501615840060639, false, 1.3687, LiquidAtTh::None},
        {-0.075776069789471032, 1.3501615840060639, true, 1.3687, LiquidAtTh::None},
        {-0.015562957254591513, 0.30, false, 0.3230, LiquidAtTh::None},
        {-0.015562957254591513, 0.30, true, 0.3230, LiquidAtTh::None},
        {-0.015562957254591513, 0.31, false, 0.3230, LiquidAtTh::None},
        {-0.015562957254591513, 0.32, true, 0.3230, LiquidAtTh::None},
        {-0.015562957254591513, 0.33430432970121837, false, 0.3230, LiquidAtTh::None},
        {-0.015562957254591513, 0.33430432970121837, true, 0.3230, LiquidAtTh::None},
        {-0.015562957254591513, 0.37, false, 0.3230, LiquidAtTh::None},
        {-0.015562957254591513, 0.37, true, 0.3230, LiquidAtTh::None},
        {-0.76543711023751304, 9.9397967723926204, false, 5.1253, LiquidAtTh::FirstHomogenizesElsewhere},
        {-0.76543711023751304, 9.9397967723926204, true, 9.9642, LiquidAtTh::None},
        {-2.28532113, 10.9117603, false, 10.9118, LiquidAtTh::None},
        {-2.28532113, 10.9117603, true, 11.7905, LiquidAtTh::OneLiquidAtAndBelowTh},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.Tm << " C, Th " << c.Th << " C" << (c.quartz ? ", quartz" : ""));
        const double Tm = c.Tm + kCelsiusZero, Th = c.Th + kCelsiusZero;
        bool hasResults = false;
        EXPECT_EQ(judgeCold(DissolutionMode::IceLVToLV, Tm, Th, c.quartz, hasResults), "");
        EXPECT_EQ(hasResults, c.refusal == LiquidAtTh::None);
        ThTm::Observations observed;
        observed.dissolution = DissolutionMode::IceLVToLV;
        observed.homogenization = HomogenizationMode::LVToL;
        observed.Tm = Tm;
        observed.Th = Th;
        observed.quartz = c.quartz;
        const ThTm::Outcome out = ThTm::calculate(observed);
        EXPECT_EQ(out.liquidAtTh, c.refusal);
        EXPECT_NEAR(out.ThReached - kCelsiusZero, c.first, 1e-3);
    }
}

// Ice melting at -2 degrees C (x 0.010693): the liquid at its bubble point at Th turns two-phase and one
// fluid more than once below about 9 degrees C, and only some Th are its first homogenization; the
// others are refused with where it first turns one fluid, or as one liquid at and below Th.
TEST(MicrothermometryStateScan, BelowRoomTemperatureTheLiquidAtItsBubblePointAtTh)
{
    using ThTm::LiquidAtTh;
    const struct {
        double Th;  // degrees C
        bool quartz;
        LiquidAtTh refusal;  // None: a result
        double first;        // degrees C, where the refusal says it first turns one fluid (0: none said)
    } cases[] = {
        {1.0, false, LiquidAtTh::OneLiquidAtAndBelowTh, 7.838},
        {3.0, false, LiquidAtTh::OneLiquidAtAndBelowTh, 5.714},
        {4.0, false, LiquidAtTh::OneLiquidAtAndBelowTh, 4.693},
        {5.0, false, LiquidAtTh::None, 0.0},
        {6.0, false, LiquidAtTh::None, 0.0},
        {8.0, false, LiquidAtTh::None, 0.0},
        {9.0, false, LiquidAtTh::FirstHomogenizesElsewhere, 7.746},
        {10.0, false, LiquidAtTh::FirstHomogenizesElsewhere, 5.906},
        {12.0, false, LiquidAtTh::FirstHomogenizesElsewhere, 6.118},
        {16.0, false, LiquidAtTh::None, 0.0},
        {18.0, false, LiquidAtTh::None, 0.0},
        {7.0, true, LiquidAtTh::None, 0.0},
        {9.0, true, LiquidAtTh::FirstHomogenizesElsewhere, 6.904},
        {11.0, true, LiquidAtTh::OneLiquidAtAndBelowTh, 11.733},
        {15.0, true, LiquidAtTh::None, 0.0},
    };
    const double Tm = -2.0 + kCelsiusZero;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Th " << c.Th << " C" << (c.quartz ? ", quartz" : ""));
        ThTm::Observations observed;
        observed.homogenization = HomogenizationMode::LVToL;
        observed.Tm = Tm;
        observed.Th = c.Th + kCelsiusZero;
        observed.quartz = c.quartz;
        const ThTm::Outcome out = ThTm::calculate(observed);
        if (c.refusal == LiquidAtTh::None) {
            ASSERT_TRUE(out.hasResults);
            EXPECT_NEAR(out.x, 0.010693, 1e-6);
            EXPECT_EQ(out.phi, 1.0);  // one liquid at room temperature
        } else {
            ASSERT_EQ(out.message, ThTm::Message::NoSolution);
            EXPECT_EQ(out.liquidAtTh, c.refusal);
            EXPECT_NEAR(out.ThReached - kCelsiusZero, c.first, 1e-3);
        }
        bool hasResults = false;
        EXPECT_EQ(judgeCold(DissolutionMode::IceLVToLV, Tm, observed.Th, c.quartz, hasResults), "");
    }
}

}  // namespace
