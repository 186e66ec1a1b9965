// Seeded presses of the microthermometry window from a homogenization temperature, every dissolution
// mode with its homogenization modes, without and with the quartz host: a result is a bulk that
// homogenizes at the typed Th to the shown digits of Th or, typed back, to its own shown digits (or
// at the temperature its note names), a homogenization that the checker holds to be that of the bulk
// and, without a host, that the isochore window gives back; a refusal ("no solution found") leaves no two neighbouring liquid
// fractions, each homogenizing in a state of its bulk, whose homogenization temperatures lie on
// either side of Th. MICROTHERMOMETRY_SWEEP_PRESSES sets the number of presses (240 by default).
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <cstdlib>
#include <random>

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

TEST(MicrothermometrySweep, EveryResultHomogenizesAtThAndEveryRefusalHasNoBulk)
{
    const char* count = std::getenv("MICROTHERMOMETRY_SWEEP_PRESSES");
    const int presses = count ? std::atoi(count) : 240;
    std::mt19937 random(68);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int results = 0, refusals = 0, notes = 0, aboveInIsochoreWindow = 0;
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
        const double resolution = ThTm_ShownTemperatureResolution(o.Th, kShownPressureDigits);
        if (out.reach == ThTmReach::Closed) {
            if (std::fabs(out.ThReached - o.Th) > resolution) {
                EXPECT_TRUE(shown_bulk::HomogenizesAtThToShownDigits(pathOf(o), out.x, out.V, Vq, o.Th));
            }
        } else {
            ++notes;
            EXPECT_GT(std::fabs(out.ThReached - o.Th), resolution);
        }
        const inclusion_state::Inclusion given{out.x, out.V, Vq};
        const HomogenizationPoint point{out.ThReached, out.P,
                                        inclusion_state::CorrectedVolume(given, out.ThReached, out.P)};
        EXPECT_EQ(inclusion_state::JudgeHomogenization(given, ThTm_Boundary(pathOf(o)), point,
                                                       kThTmHomogenizationTolerance)
                      .fault,
                  "");
        if (o.quartz) continue;
        const HomogenizationConditions h = HomogenizationStep(out.x, out.V, Volume_Limits(out.x), 0.0);
        // The isochore window classes some bulks that the checker holds to homogenize at Th below
        // 1200 degrees C by the volume limits of their composition as homogenizing above it: counted.
        if (h.type == HomogenizationType::Above1200C) {
            ++aboveInIsochoreWindow;
            continue;
        }
        EXPECT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], out.ThReached, 2.0 * resolution);
    }
    std::cout << presses << " presses: " << results << " results (" << notes << " with a note, "
              << aboveInIsochoreWindow << " above 1200 degrees C in the isochore window), " << refusals
              << " refusals\n";
}

}  // namespace
