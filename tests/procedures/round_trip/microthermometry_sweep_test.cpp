// Seeded presses of the microthermometry window from a homogenization temperature, every dissolution
// mode with its homogenization modes, without and with the quartz host: a result is a bulk that the
// checker holds to homogenize at the typed Th (or at the temperature its note names) within half a
// unit of its last shown digit, or, where the shown digits of the bulk's x and V do not resolve Th
// that finely, whose neighbours within half a unit of those digits homogenize on either side of Th
// (shown_bulk::CheckerFault);
// its homogenization point is one of the bulk by the checker, and without a host the isochore window
// gives the bulk's Th back within half a unit of the last digit it shows, by the checker, or says it
// homogenizes below 0 °C where the bulk's stretch of liquid + vapour ending at Th lies between two of
// its steps at the cold end. A refusal
// ("no solution found") leaves no two neighbouring liquid fractions, each homogenizing in a state of
// its bulk, whose homogenization temperatures lie on either side of Th. MICROTHERMOMETRY_SWEEP_PRESSES
// sets the number of presses (240 by default), MICROTHERMOMETRY_SWEEP_SEED the seed.
// About the quartz host's alpha-beta transition each result first homogenizes at Th over its whole
// heating path, and each refusal leaves no bulk of its Tm that does (the kink sweep below).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "model/isochore/quartz_host.h"
#include "model/salinity/salinity.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "procedures/shown_digits.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

struct Mode {
    DissolutionMode dissolution;
    HomogenizationMode homogenization;
    double lowestTm, highestTm;  // K
};
const Mode kModes[] = {
    {DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, kEutecticTemperature, kCelsiusZero},
    {DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, kEutecticTemperature, kCelsiusZero},
    {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, kEutecticTemperature, kSlvLowestTemperature},
    {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToV, kEutecticTemperature, kSlvLowestTemperature},
    {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, kSlvLowestTemperature, kNaClTriplePoint},
    {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToV, kSlvLowestTemperature, kNaClTriplePoint},
    {DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, kSlvLowestTemperature, kNaClTriplePoint},
};

int pathOf(const ThTm::Observations& o)
{
    if (o.dissolution == DissolutionMode::HaliteLVToSL) return ThTmMode::Liquidus;
    return o.homogenization == HomogenizationMode::LVToL ? ThTmMode::Bubble : ThTmMode::Dew;
}

// A temperature typed to 0.1 degrees.
double typed(double T) { return std::round((T - kCelsiusZero) * 10.0) / 10.0 + kCelsiusZero; }

// The first pair of neighbouring fractions of a grid from 0 to 1 whose bulks homogenize in a state of
// their own on either side of Th, within 2 K of each other: the index of the second; none: 0.
int straddlingNeighbours(const ThTm::Observations& o, double Vq)
{
    constexpr int kFractions = 200;
    constexpr double kContinuous = 2.0;  // K between the neighbours' homogenization temperatures
    const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
    const ThTm::Phase& second = *ThTm::secondPhase(o.dissolution, state);
    const int path = pathOf(o);
    double previous = 0.0;
    for (int i = 0; i <= kFractions; ++i) {
        const ThTm::Phase bulk = ThTm::mixture(state.liquid, second, double(i) / kFractions);
        double T = 0.0;
        if (bulk.x >= 0.0 && bulk.x <= 1.0 && bulk.V > 0.0) {
            const HomogenizationPoint h = ThTm_Homogenization(path, bulk.x, bulk.V, Vq, kShownPressureDigits);
            if (IsHomogenization(ThTm_Boundary(path), bulk.x, bulk.V, Vq, h, kShownPressureDigits,
                                 kThTmHomogenizationTolerance))
                T = h[HomogenizationSlot::Temperature];
        }
        if (T > 0.0 && previous > 0.0 && (T - o.Th) * (previous - o.Th) < 0.0 && std::fabs(T - previous) < kContinuous)
            return i;
        previous = T;
    }
    return 0;
}

// The cold end of the isochore window's heating path: its states judged every 0.05 K from 0.01 °C.
constexpr double kColdEndFrom = kWaterTriplePoint, kColdEndStep = kFirstTransitionProbe;  // K

// Whether the checker finds liquid + vapour between the two steps of the isochore window's cold end
// about Th (K), the bulk's homogenization, while both steps see one liquid: that stretch, narrower
// than a step, is not seen there, and the window says the inclusion homogenizes below 0 °C. The
// stretch is sought every 1e-4 K (the note of a bulk taken beside such a stretch closes its edge to
// 1e-3 K).
bool twoPhasesBetweenColdSteps(const inclusion_state::Inclusion& inc, double Th)
{
    const auto oneLiquid = [&](double T) { return inclusion_state::BubbleFill(inc, T) > 1.0; };
    const double stepBelow = kColdEndFrom + std::floor((Th - kColdEndFrom) / kColdEndStep) * kColdEndStep;
    const double stepAbove = stepBelow + kColdEndStep;
    if (!(stepBelow >= kColdEndFrom && oneLiquid(stepBelow) && oneLiquid(stepAbove))) return false;
    constexpr double kSought = 1e-4;  // K
    for (double T = stepBelow + kSought; T < stepAbove; T += kSought)
        if (!oneLiquid(T)) return true;
    return false;
}

// The seed of the sweeps' draws: 68 unless MICROTHERMOMETRY_SWEEP_SEED names another.
unsigned sweepSeed()
{
    const char* seed = std::getenv("MICROTHERMOMETRY_SWEEP_SEED");
    return seed && *seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 68u;
}

TEST(MicrothermometrySweep, EveryResultHomogenizesAtThAndEveryRefusalHasNoBulk)
{
    const char* count = std::getenv("MICROTHERMOMETRY_SWEEP_PRESSES");
    const int presses = count ? std::atoi(count) : 240;
    std::mt19937 random(sweepSeed());
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int results = 0, refusals = 0, notes = 0, aboveInIsochoreWindow = 0, unseenInIsochoreWindow = 0;
    for (int n = 0; n < presses; ++n) {
        const Mode& mode = kModes[n % std::size(kModes)];
        ThTm::Observations o;
        o.dissolution = mode.dissolution;
        o.homogenization = mode.homogenization;
        o.quartz = (n / std::size(kModes)) % 2 == 1;
        o.Tm = typed(mode.lowestTm + (mode.highestTm - mode.lowestTm) * unit(random));
        o.Th = typed(o.Tm + 0.1 + (kHighestIsochoreTemperature - o.Tm - 0.1) * unit(random));
        if (!(o.Tm >= mode.lowestTm && o.Tm <= mode.highestTm && o.Th <= kHighestIsochoreTemperature)) continue;
        SCOPED_TRACE(testing::Message() << "press " << n << ": dissolution " << int(o.dissolution) << ", homogenization "
                                        << int(o.homogenization) << (o.quartz ? ", quartz" : "") << ", Tm "
                                        << o.Tm - kCelsiusZero << ", Th " << o.Th - kCelsiusZero << " degrees C");
        const ThTm::Outcome out = ThTm::calculate(o);
        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const double Vq = o.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        if (out.message == ThTm::Message::NoSolution) {
            ++refusals;
            EXPECT_EQ(straddlingNeighbours(o, Vq), 0);
            continue;
        }
        if (!out.hasResults) continue;
        ++results;
        const int boundary = ThTm_Boundary(pathOf(o));
        const inclusion_state::Inclusion given{out.x, out.V, Vq};
        if (out.reach == ThTmReach::Closed) {
            EXPECT_EQ(shown_bulk::CheckerFault(boundary, out.x, out.V, Vq, o.Th), "");
        } else {
            ++notes;
            EXPECT_GT(std::fabs(out.ThReached - o.Th), shown_bulk::halfUnitOfTh(o.Th));
            EXPECT_EQ(shown_bulk::CheckerFault(boundary, out.x, out.V, Vq, out.ThReached), "") << "the note's Th";
        }
        const HomogenizationPoint point{out.ThReached, out.P,
                                        inclusion_state::CorrectedVolume(given, out.ThReached, out.P)};
        EXPECT_EQ(inclusion_state::JudgeHomogenization(given, boundary, point, kThTmHomogenizationTolerance).fault, "");
        if (o.quartz) continue;
        const HomogenizationConditions h = HomogenizationStep(out.x, out.V, Volume_Limits(out.x), 0.0);
        // The isochore window classes some bulks that the checker holds to homogenize at Th below
        // 1200 degrees C by the volume limits of their composition as homogenizing above it: counted.
        if (h.type == HomogenizationType::Above1200C) {
            ++aboveInIsochoreWindow;
            continue;
        }
        // A stretch of liquid + vapour narrower than the isochore window's steps at the cold end, that
        // ends at Th between two of them, is not seen there: the window says it homogenizes below 0 °C.
        if (h.type == HomogenizationType::LiquidusBelowZero && boundary == HomogenizationBoundary::Bubble &&
            twoPhasesBetweenColdSteps(given, out.ThReached)) {
            ++unseenInIsochoreWindow;
            continue;
        }
        if (h.outcome != HomogenizationOutcome::Homogenizes) {
            ADD_FAILURE() << "x " << out.x << ", V " << out.V << ": the isochore window gives outcome " << h.outcome
                          << ", type " << h.type;
            continue;
        }
        // The isochore window gives the bulk's Th to the shown digits, by the checker.
        const double isochoreTh = h.point[HomogenizationSlot::Temperature];
        EXPECT_TRUE(shown_bulk::HomogenizesWithin(given, boundary, isochoreTh, shown_bulk::halfUnitOfTh(isochoreTh)))
            << "x " << out.x << ", V " << out.V << ": the isochore window's Th " << isochoreTh - kCelsiusZero
            << " degrees C, the checker's "
            << shown_bulk::CheckerHomogenization(given, boundary, isochoreTh - 1.0, isochoreTh + 1.0) - kCelsiusZero;
    }
    std::cout << presses << " presses: " << results << " results (" << notes << " with a note, "
              << aboveInIsochoreWindow << " above 1200 degrees C and " << unseenInIsochoreWindow
              << " below 0 degrees C in the isochore window), " << refusals
              << " refusals\n";
}

// The sweep's judges by the checker, at a press whose bulk the window closes to Th (Ice-LV to LV, LV to
// L, Tm -5 degrees C, Th 50 degrees C: V 18.283396): the bulk shown passes, and so does its Th in the
// isochore window. Its V moved by 3e-7 of itself homogenizes at 50.0006 degrees C by the checker,
// where bulks within half a unit of the last shown digits of its x and V all homogenize within some
// 1e-4 K of it: it fails; the isochore window gives that bulk's own Th.
TEST(MicrothermometrySweep, TheJudgesFailABulkMovedOffTh)
{
    const shown_bulk::TypedPress press{DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, false, -5.0, 50.0};
    const ThTm::Observations o = press.observations();
    const ThTm::Outcome out = ThTm::calculate(o);
    ASSERT_TRUE(out.hasResults);
    ASSERT_EQ(out.reach, ThTmReach::Closed);
    const int boundary = HomogenizationBoundary::Bubble;
    EXPECT_EQ(shown_bulk::CheckerFault(boundary, out.x, out.V, 0.0, o.Th), "");
    const double moved = out.V * (1.0 + 3e-7);
    EXPECT_NE(shown_bulk::CheckerFault(boundary, out.x, moved, 0.0, o.Th), "");
    for (const double V : {out.V, moved}) {
        const HomogenizationConditions h = HomogenizationStep(out.x, V, Volume_Limits(out.x), 0.0);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        const double isochoreTh = h.point[HomogenizationSlot::Temperature];
        EXPECT_TRUE(shown_bulk::HomogenizesWithin({out.x, V, 0.0}, boundary, isochoreTh, shown_bulk::halfUnitOfTh(isochoreTh)))
            << "V " << V << ": Th " << isochoreTh - kCelsiusZero;
    }
}

// ---- About the quartz host's alpha-beta transition ----

// A stretch of one liquid on heating, by the checker's fill of the bubble-point liquid (BubbleFill).
// A stretch that lasts less than kLasting is a touch; its ends are closed to kClosedTo, so that a
// length within that of kLasting may count either way.
constexpr double kLasting = kThTmHomogenizationTolerance, kClosedTo = 1e-3;  // K
struct Stretch {
    double from, to;  // K; `to` infinite where the inclusion stays one liquid to the end of the path
};

// The alpha-beta transition temperature of quartz at P (K): where QuartzVolume changes its phase.
double transitionTemperature(double P)
{
    double lo = 700.0, hi = 1100.0;  // K, alpha at the one, beta at the other for the pressures here
    while (hi - lo > 1e-6) {
        const double mid = 0.5 * (lo + hi);
        (QuartzVolume(mid, P)[QuartzSlot::Phase] == QuartzPhase::Alpha ? lo : hi) = mid;
    }
    return lo;
}

// The edge between a temperature of one liquid and one of liquid + vapour, closed to kClosedTo: the
// one-liquid end.
double edge(const inclusion_state::Inclusion& inc, double oneLiquid, double twoPhases)
{
    while (std::fabs(oneLiquid - twoPhases) > kClosedTo) {
        const double mid = 0.5 * (oneLiquid + twoPhases);
        (inclusion_state::BubbleFill(inc, mid) > 1.0 ? oneLiquid : twoPhases) = mid;
    }
    return oneLiquid;
}

// The stretches of one liquid of the inclusion on heating from T_lo to T_hi: those that hold a step of
// 1 K, and in the transition zone of the host (8 K below its transition at the pressure of the path
// near T_hi) the one about the largest fill there, closed to kClosedTo by golden sections. Where the
// liquid limb of x ends on the way (the bulk's critical temperature, past which the fill has no
// liquid), its end is closed to kClosedTo: an inclusion one liquid there passes it as one fluid, and
// its stretch lasts to the end of the path; the transition zone is taken at the pressure there.
std::vector<Stretch> oneLiquidStretches(const inclusion_state::Inclusion& inc, double T_lo, double T_hi)
{
    const auto oneLiquid = [&](double T) { return inclusion_state::BubbleFill(inc, T) > 1.0; };
    std::vector<Stretch> stretches;
    double previous = T_lo, previousFill = inclusion_state::BubbleFill(inc, T_lo);
    bool previousOne = previousFill > 1.0;
    std::optional<double> from = previousOne ? std::optional(T_lo) : std::nullopt;
    double limbTop = T_hi;
    for (double T = T_lo + 1.0; T < T_hi + 1.0; T += 1.0) {
        const double t = std::min(T, T_hi), fill = inclusion_state::BubbleFill(inc, t);
        if (fill == 0.0 && previousFill > 0.0) {
            double lo = previous, hi = t;
            while (hi - lo > kClosedTo) {
                const double mid = 0.5 * (lo + hi);
                (inclusion_state::BubbleFill(inc, mid) > 0.0 ? lo : hi) = mid;
            }
            limbTop = lo;
            if (oneLiquid(limbTop)) {
                if (!previousOne) from = edge(inc, limbTop, previous);
                previousOne = true;
                break;
            }
        }
        const bool one = fill > 1.0;
        if (one && !previousOne) from = edge(inc, t, previous);
        if (!one && previousOne) stretches.push_back({*from, edge(inc, previous, t)});
        previous = t, previousOne = one, previousFill = fill;
    }
    if (previousOne) stretches.push_back({*from, std::numeric_limits<double>::infinity()});

    const double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, inc.x, limbTop, SLV_Pressure(limbTop),
                                      Critical_Pressure(limbTop), 1)[0];
    const double top = std::min(transitionTemperature(P), T_hi), bottom = std::max(top - 8.0, T_lo);
    constexpr double kGolden = 0.6180339887498949;
    double a = bottom, b = top, c = b - kGolden * (b - a), d = a + kGolden * (b - a);
    double fc = inclusion_state::BubbleFill(inc, c), fd = inclusion_state::BubbleFill(inc, d);
    while (b - a > kClosedTo) {
        if (fc >= fd)
            b = d, d = c, fd = fc, c = b - kGolden * (b - a), fc = inclusion_state::BubbleFill(inc, c);
        else
            a = c, c = d, fc = fd, d = a + kGolden * (b - a), fd = inclusion_state::BubbleFill(inc, d);
    }
    const double peak = fc >= fd ? c : d;
    const bool known = std::ranges::any_of(stretches, [&](const Stretch& s) { return peak >= s.from && peak <= s.to; });
    if (oneLiquid(peak) && !known && !oneLiquid(bottom) && !oneLiquid(top))
        stretches.push_back({edge(inc, peak, bottom), edge(inc, peak, top)});
    std::ranges::sort(stretches, {}, &Stretch::from);
    return stretches;
}

// The first homogenization on heating: the lower end of the first stretch that lasts `lasting`;
// infinite where none does.
double firstLasting(const std::vector<Stretch>& stretches, double lasting)
{
    for (const Stretch& s : stretches)
        if (s.to - s.from >= lasting) return s.from;
    return std::numeric_limits<double>::infinity();
}

// Whether the inclusion first homogenizes at Th, a length within kClosedTo of kLasting counted
// either way: `strictly` both ways, else one.
bool homogenizesFirstAtTh(const std::vector<Stretch>& stretches, double Th, bool strictly)
{
    int at = 0;
    for (const double lasting : {kLasting - 2.0 * kClosedTo, kLasting + 2.0 * kClosedTo}) {
        const double off = std::fabs(firstLasting(stretches, lasting) - Th);
        at += strictly ? off <= kThTmHomogenizationTolerance - kClosedTo : off <= kThTmHomogenizationTolerance + kClosedTo;
    }
    return strictly ? at == 2 : at > 0;
}

// The liquid fraction of the observed phases of a press in quartz whose bulk the checker's
// bubble-point liquid fills at T (K), to 1e-9: the bulks of larger fractions are filled there.
double fractionFilledAt(const ThTm::Observations& o, double T)
{
    const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
    const ThTm::Phase& second = *ThTm::secondPhase(o.dissolution, state);
    const double Vq = QuartzVolume(state.T, state.P)[QuartzSlot::Volume];
    double lo = 0.0, hi = 1.0;
    while (hi - lo > 1e-9) {
        const double mid = 0.5 * (lo + hi);
        const ThTm::Phase b = ThTm::mixture(state.liquid, second, mid);
        (inclusion_state::BubbleFill({b.x, b.V, Vq}, T) > 1.0 ? hi : lo) = mid;
    }
    return hi;
}

// The ends of the jumps of the first homogenization on heating that the window's model gives
// (ThTm_Homogenization) along the liquid fraction of the observed phases of a press in quartz, from
// the bulks filled at T_hi to those filled at T_lo (K): neighbours of a scan of 40 fractions whose
// first homogenizations lie more than 1 K apart, or of which one has none, bracket a jump, closed by
// halving to 1e-12 of the fraction; each end that has a first homogenization (K).
std::vector<double> jumpEnds(const ThTm::Observations& o, double T_lo, double T_hi)
{
    constexpr int kScan = 40;
    constexpr double kJumpOfAKelvin = 1.0, kHalvedTo = 1e-12;
    const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
    const ThTm::Phase& second = *ThTm::secondPhase(o.dissolution, state);
    const double Vq = QuartzVolume(state.T, state.P)[QuartzSlot::Volume];
    const auto first = [&](double phi) {
        const ThTm::Phase b = ThTm::mixture(state.liquid, second, phi);
        const HomogenizationPoint h = ThTm_Homogenization(ThTmMode::Bubble, b.x, b.V, Vq, kShownPressureDigits);
        return h[HomogenizationSlot::Temperature];
    };
    const auto apart = [&](double a, double b) { return (a > 0.0) != (b > 0.0) || std::fabs(a - b) > kJumpOfAKelvin; };
    const double phiLo = fractionFilledAt(o, T_hi), phiHi = fractionFilledAt(o, T_lo);
    std::vector<double> ends;
    double phiA = phiLo, TA = first(phiA);
    for (int i = 1; i <= kScan; ++i) {
        const double phiB = phiLo + (phiHi - phiLo) * i / kScan, TB = first(phiB);
        if (apart(TA, TB)) {
            double a = phiA, b = phiB, Ta = TA, Tb = TB;
            while (b - a > kHalvedTo) {
                const double mid = 0.5 * (a + b), Tmid = first(mid);
                // The middle goes with the end whose first homogenization it shares.
                const bool withA = Tmid > 0.0 ? (Ta > 0.0 && std::fabs(Tmid - Ta) < std::fabs(Tmid - Tb)) || !(Tb > 0.0)
                                              : !(Ta > 0.0);
                (withA ? a : b) = mid, (withA ? Ta : Tb) = Tmid;
            }
            for (const double T : {Ta, Tb})
                if (T > 0.0) ends.push_back(T);
        }
        phiA = phiB, TA = TB;
    }
    return ends;
}

// A press about the quartz host's transition judged over the whole heating path from its observation
// state: a result by its first homogenization (it first homogenizes at Th); a refusal by 50 bulks of
// its Tm along the liquid fraction (between those whose bubble-point liquid fills them 10 K below and
// above Th) and the bulks that bisection adds on either side of every crossing of Th or jump of more
// than 1 K between neighbours, until the first homogenizations either side lie within kClosedTo: none
// first homogenizes at Th. Counts the results, refusals and bulks judged.
struct KinkJudge {
    int results = 0, refusals = 0, bulksJudged = 0;

    void judge(const ThTm::Observations& o)
    {
        constexpr int kScan = 50;
        const ThTm::ObservationState state = ThTm::observationState(o.dissolution, o.Tm);
        const ThTm::Phase& second = *ThTm::secondPhase(o.dissolution, state);
        const double Vq = QuartzVolume(state.T, state.P)[QuartzSlot::Volume];
        const auto bulkOf = [&](double phi) {
            const ThTm::Phase b = ThTm::mixture(state.liquid, second, phi);
            return inclusion_state::Inclusion{b.x, b.V, Vq};
        };
        const double T_lo = std::max(state.T, o.Tm);
        const ThTm::Outcome out = ThTm::calculate(o);
        if (out.hasResults) {
            ++results, ++bulksJudged;
            const inclusion_state::Inclusion given{out.x, out.V, Vq};
            EXPECT_TRUE(homogenizesFirstAtTh(oneLiquidStretches(given, T_lo, o.Th + 1.0), o.Th, false))
                << "x " << out.x << ", V " << out.V;
            return;
        }
        if (out.message != ThTm::Message::NoSolution) return;
        ++refusals;
        // The fractions whose bulks the bubble-point liquid fills 10 K below and above Th.
        const double phiLo = fractionFilledAt(o, o.Th + 10.0), phiHi = fractionFilledAt(o, o.Th - 10.0);
        struct Judged {
            double phi, first;
        };
        std::optional<Judged> atTh;
        // The first homogenization of the bulk of phi; the first bulk found that homogenizes first at
        // Th either way its stretches count is kept.
        const auto check = [&](double phi) {
            ++bulksJudged;
            const std::vector<Stretch> stretches = oneLiquidStretches(bulkOf(phi), T_lo, o.Th + 10.0);
            if (!atTh && homogenizesFirstAtTh(stretches, o.Th, true))
                atTh = Judged{phi, firstLasting(stretches, kLasting)};
            return firstLasting(stretches, kLasting);
        };
        std::vector<Judged> scan;
        for (int i = 0; i < kScan; ++i) {
            const double phi = phiLo + (phiHi - phiLo) * i / (kScan - 1);
            scan.push_back({phi, check(phi)});
        }
        for (std::size_t i = 1; i < scan.size() && !atTh; ++i) {
            Judged a = scan[i - 1], b = scan[i];
            const auto straddles = [&](const Judged& p, const Judged& q) {
                return (p.first - o.Th) * (q.first - o.Th) < 0.0;
            };
            if (!straddles(a, b) && !(std::fabs(a.first - b.first) > 1.0)) continue;
            while (std::fabs(a.first - b.first) > kClosedTo && b.phi - a.phi > 1e-13 && !atTh) {
                const Judged mid{0.5 * (a.phi + b.phi), check(0.5 * (a.phi + b.phi))};
                const bool lower =
                    straddles(a, mid) ||
                    (!straddles(mid, b) && std::fabs(a.first - mid.first) > std::fabs(mid.first - b.first));
                (lower ? b : a) = mid;
            }
        }
        EXPECT_FALSE(atTh.has_value()) << "x " << bulkOf(atTh ? atTh->phi : 0.0).x << ", V "
                                       << bulkOf(atTh ? atTh->phi : 0.0).V << " first homogenizes at "
                                       << (atTh ? atTh->first : 0.0) - kCelsiusZero;
    }
};

// Presses of the bubble-point modes in quartz about the host's transition, drawn from the sweep's seed:
// per dissolution mode two Tm, and Th typed to 0.01 degrees from 586 to 600 degrees C, more of them
// from 592 to 599.5, and Th drawn within the tolerance on each side of each end of a jump of the first
// homogenization of the bulks of the Tm from 586 to 600 degrees C (jumpEnds), each judged over its
// whole heating path (KinkJudge); besides them, presses where the bulk on its boundary at Th only
// touches it while a bulk beside it, at the edge of the jump of the first homogenization, first
// homogenizes within the tolerance of Th.
TEST(MicrothermometrySweep, AtTheQuartzKinkThIsTheFirstHomogenizationThatLasts)
{
    constexpr int kTmPerMode = 2, kWideTh = 8, kNarrowTh = 7;
    constexpr double kKinkFrom = 586.0 + kCelsiusZero, kKinkTo = 600.0 + kCelsiusZero;
    int aimed = 0;
    // The Th beside the ends of jumps are drawn apart, the presses drawn before them kept as they were.
    std::mt19937 besideEnds(sweepSeed() + 1);
    std::mt19937 random(sweepSeed());
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto typedC = [](double T, double per) { return std::round(T * per) / per; };
    KinkJudge judge;
    // The presses of Th drawn beside each end of a jump of the Tm.
    const auto besideJumpEnds = [&](const ThTm::Observations& o) {
        std::vector<double> ThsC;
        for (const double end : jumpEnds(o, kKinkFrom, kKinkTo)) {
            if (end < kKinkFrom || end > kKinkTo) continue;
            for (const double side : {-1.0, 1.0}) {
                ThsC.push_back(typedC(end - kCelsiusZero + side * kThTmHomogenizationTolerance * unit(besideEnds), 100.0));
                ++aimed;
            }
        }
        return ThsC;
    };
    const auto judgeAll = [&](ThTm::Observations o, const std::vector<double>& ThsC) {
        for (const double ThC : ThsC) {
            o.Th = ThC + kCelsiusZero;
            SCOPED_TRACE(testing::Message() << "dissolution " << int(o.dissolution) << ", Tm "
                                            << o.Tm - kCelsiusZero << ", Th " << ThC);
            judge.judge(o);
        }
    };
    for (const Mode& mode : kModes) {
        if (mode.homogenization != HomogenizationMode::LVToL) continue;
        for (int m = 0; m < kTmPerMode; ++m) {
            ThTm::Observations o;
            o.dissolution = mode.dissolution;
            o.homogenization = mode.homogenization;
            o.quartz = true;
            const double TmC = typedC(mode.lowestTm + (mode.highestTm - mode.lowestTm) * unit(random) - kCelsiusZero, 100.0);
            o.Tm = TmC + kCelsiusZero;
            std::vector<double> ThsC;
            for (int n = 0; n < kWideTh + kNarrowTh; ++n)
                ThsC.push_back(n < kWideTh ? typedC(586.0 + 14.0 * unit(random), 100.0)
                                           : typedC(592.0 + 7.5 * unit(random), 100.0));
            const std::vector<double> beside = besideJumpEnds(o);
            ThsC.insert(ThsC.end(), beside.begin(), beside.end());
            judgeAll(o, ThsC);
        }
    }
    // Tm whose bulks jump in their first homogenization at the kink by both kinds of end: from a
    // stretch of one fluid that comes to last (Halite 224.05, from 592.51 degrees C to the kink) and
    // from the kink (Halite 138.51 and Hydrohalite -0.15, down by some 5 K). Th beside each end.
    const shown_bulk::TypedPress jumping[] = {
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, true, 224.05, 0.0},
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, true, 138.51, 0.0},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, true, -0.15, 0.0},
    };
    for (const shown_bulk::TypedPress& press : jumping)
        judgeAll(press.observations(), besideJumpEnds(press.observations()));
    const shown_bulk::TypedPress touches[] = {
        {DissolutionMode::HaliteLVToLV, HomogenizationMode::LVToL, true, 138.51, 593.48},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, true, -16.35, 594.57},
        {DissolutionMode::HydrohaliteLVToLV, HomogenizationMode::LVToL, true, -12.2, 594.53},
    };
    for (const shown_bulk::TypedPress& press : touches) {
        SCOPED_TRACE(testing::Message() << press);
        judge.judge(press.observations());
    }
    std::cout << "kink sweep: " << judge.results << " results, " << judge.refusals << " refusals (" << aimed
              << " presses aimed beside the ends of jumps), " << judge.bulksJudged << " bulks judged\n";
}

}  // namespace
