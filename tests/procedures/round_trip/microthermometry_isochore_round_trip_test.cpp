// The microthermometry window's bulk typed into the isochore window: from a dissolution and a
// homogenization temperature the microthermometry window shows x, V, the liquid fraction and Ph of
// one bulk, which the isochore window ("hom. cond.") homogenizes at the typed Th to the shown digits
// of Th, and the checker holds to be that homogenization. Where no bulk of the observed phases
// homogenizes that close (a break of the model), the window names the homogenization temperature of
// the bulk it shows, which the isochore window gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/microthermometry.h"
#include "procedures/isochore/homogenization_step.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

struct Case {
    const char* what;
    DissolutionMode dissolution;
    HomogenizationMode homogenization;
    double TmC, ThC;  // degrees Celsius, as typed
    ThTmReach reach;
};

// One unit of the last of 8 significant digits of a temperature shown in degrees Celsius (K).
double shownUnit(double T) { return 2.0 * ThTm_ShownTemperatureResolution(T, 8); }

TEST(MicrothermometryIsochoreRoundTrip, TheShownBulkHomogenizesAtTheTypedTh)
{
    const Case cases[] = {
        {"halite liquidus, Tm 250, Th 375", DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 250.0, 375.0,
         ThTmReach::Closed},
        {"halite liquidus, Tm 300, Th 390", DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 300.0, 390.0,
         ThTmReach::Closed},
        {"halite liquidus, Tm 400, Th 405", DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 400.0, 405.0,
         ThTmReach::Closed},
        // Bulks nearly of NaCl whose volume lies beyond the bubble point at 1200 degrees C dissolve
        // their halite below it.
        {"halite liquidus, Tm 800, Th 805", DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 800.0, 805.0,
         ThTmReach::Closed},
        {"halite liquidus, Tm 800, Th 900", DissolutionMode::HaliteLVToSL, HomogenizationMode::SLToL, 800.0, 900.0,
         ThTmReach::Closed},
        {"dew point, Tm -1, Th 550", DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -1.0, 550.0,
         ThTmReach::Closed},
        // Near the maximum of the dew-point pressure of the bulk the vapour's composition hardly
        // changes with the temperature at Ph: the dew pressure must be closed beyond its shown digits.
        {"dew point, Tm -2, Th 938", DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -2.0, 938.0,
         ThTmReach::Closed},
        {"dew point, Tm -2, Th 940.1", DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -2.0, 940.1,
         ThTmReach::Closed},
        {"dew point, Tm -1.7, Th 917", DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -1.7, 917.0,
         ThTmReach::Closed},
        {"dew point, Tm -1, Th 1200", DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -1.0, 1200.0,
         ThTmReach::Closed},
        {"dew point, Tm -10, Th 1200", DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -10.0, 1200.0,
         ThTmReach::Closed},
        // Beyond the dew point at 1200 degrees C by its volume, the bulk homogenizes below it where
        // the vapour of its dew-point curve shrinks and expands again.
        {"dew point, Tm -12, Th 1165", DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -12.0, 1165.0,
         ThTmReach::Closed},
        // The parts of the critical curve join at 600 degrees C: the dew-point temperature jumps there.
        {"dew point, Tm -1, Th 600", DissolutionMode::IceLVToLV, HomogenizationMode::LVToV, -1.0, 600.0,
         ThTmReach::AcrossBreak},
        // Above 365 degrees C the boiling pressure of water takes its auxiliary equation.
        {"bubble point, Tm -0.5, Th 365", DissolutionMode::IceLVToLV, HomogenizationMode::LVToL, -0.5, 365.0,
         ThTmReach::AcrossBreak},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThTm::Observations observed;
        observed.dissolution = c.dissolution;
        observed.homogenization = c.homogenization;
        observed.Tm = c.TmC + kCelsiusZero;
        observed.Th = c.ThC + kCelsiusZero;
        const ThTm::Outcome out = ThTm::calculate(observed);
        ASSERT_EQ(out.message, ThTm::Message::None);
        ASSERT_TRUE(out.hasResults && out.hasPressure);
        EXPECT_EQ(out.reach, c.reach);
        const double unit = shownUnit(observed.Th);
        if (c.reach == ThTmReach::Closed)
            EXPECT_NEAR(out.ThReached, observed.Th, unit / 2.0);
        else
            EXPECT_GT(std::fabs(out.ThReached - observed.Th), unit / 2.0);

        const HomogenizationConditions h = HomogenizationStep(out.x, out.V, Volume_Limits(out.x), 0.0);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], out.ThReached, unit);
        EXPECT_NEAR(h.point[HomogenizationSlot::Pressure], out.P, 1e-7 * out.P);

        const int boundary = c.homogenization == HomogenizationMode::LVToL   ? HomogenizationBoundary::Bubble
                             : c.homogenization == HomogenizationMode::LVToV ? HomogenizationBoundary::Dew
                                                                              : HomogenizationBoundary::Liquidus;
        const inclusion_state::Inclusion given{out.x, out.V, 0.0};
        const HomogenizationPoint point{out.ThReached, out.P,
                                        inclusion_state::CorrectedVolume(given, out.ThReached, out.P)};
        EXPECT_EQ(inclusion_state::JudgeHomogenization(given, boundary, point, kThTmHomogenizationTolerance).fault, "");
    }
}

// The pressure (MPa) at which the liquid limb of T has x, closed by halving [lo, hi] to its last bits.
double bubblePressureByHalving(double x, double T, double lo, double hi)
{
    const bool risingToHi = LV_LiquidBrancheX(T, lo) < x;
    for (double mid = 0.5 * (lo + hi); mid > lo && mid < hi; mid = 0.5 * (lo + hi))
        (LV_LiquidBrancheX(T, mid) < x) == risingToHi ? lo = mid : hi = mid;
    return lo;
}

// Half a unit of the last of 8 significant digits of a pressure.
double halfShownPressureUnit(double P) { return 0.5 * std::pow(10.0, std::floor(std::log10(P)) - 7.0); }

// Into the liquid below room temperature after ice or hydrohalite melting the bulk is the liquid of the
// melt's salinity at its bubble point at Th: the isochore window homogenizes it (in quartz its volume
// at Th in its host) into the liquid at Th, at the bubble pressure shown, to what its searches close
// (about 1e-6 K; the liquid's volume changes by some 1e-4 of itself per kelvin there). Ph of both
// windows is the pressure at which the liquid limb at their Th has the melt's salinity, to half a unit
// of its 8th digit: below some 0.01 MPa the bubble-point search alone stops from the 6th digit off.
TEST(MicrothermometryIsochoreRoundTrip, BelowRoomTemperatureTheShownLiquidHomogenizesAtTh)
{
    const struct {
        DissolutionMode dissolution;
        double TmC, ThC;
        bool quartz;
    } cases[] = {
        {DissolutionMode::IceLVToLV, -2.0, 6.0, false},
        {DissolutionMode::IceLVToLV, -2.0, 8.0, false},
        {DissolutionMode::IceLVToLV, -2.0, 16.0, false},
        {DissolutionMode::IceLVToLV, -2.0, 7.0, true},
        {DissolutionMode::IceLVToLV, -17.86, 3.64, true},
        {DissolutionMode::HydrohaliteLVToLV, 0.05, 0.5, false},
        {DissolutionMode::HydrohaliteLVToLV, 0.05, 9.5, false},
        {DissolutionMode::HydrohaliteLVToLV, -18.2, 0.47, true},
        {DissolutionMode::IceLVToLV, -0.5, 15.0, true},
        {DissolutionMode::IceLVToLV, -10.0, 0.5, false},
        {DissolutionMode::IceLVToLV, -0.5, 19.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tm " << c.TmC << " C, Th " << c.ThC << " C"
                                        << (c.quartz ? ", quartz" : ""));
        ThTm::Observations observed;
        observed.dissolution = c.dissolution;
        observed.homogenization = HomogenizationMode::LVToL;
        observed.Tm = c.TmC + kCelsiusZero;
        observed.Th = c.ThC + kCelsiusZero;
        observed.quartz = c.quartz;
        const ThTm::Outcome out = ThTm::calculate(observed);
        ASSERT_TRUE(out.hasResults && out.hasPressure);
        const ThTm::ObservationState state = ThTm::observationState(c.dissolution, observed.Tm);
        const double Vq = c.quartz ? QuartzVolume(state.T, state.P)[QuartzSlot::Volume] : 0.0;
        const double VatTh = hostCarriedVolume(observed.Th, out.P, out.V, Vq);
        const HomogenizationConditions h = HomogenizationStep(out.x, VatTh, Volume_Limits(out.x), 0.0);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_EQ(h.type, HomogenizationType::BubblePoint);
        EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], observed.Th, 1e-5);
        EXPECT_NEAR(h.point[HomogenizationSlot::Pressure], out.P, 1e-6 * out.P);
        const double hT = h.point[HomogenizationSlot::Temperature], hP = h.point[HomogenizationSlot::Pressure];
        for (const auto& [T, P] : {std::pair{out.ThReached, out.P}, std::pair{hT, hP}}) {
            const Interval bracket = bubblePressureInterval(T);
            const double closed = bubblePressureByHalving(out.x, T, bracket.lo, bracket.hi);
            EXPECT_NEAR(P, closed, halfShownPressureUnit(closed)) << "at " << T - kCelsiusZero << " C";
        }
    }
}

// Water typed as ice melting at 0 degrees C (bulk x 0) homogenizes into the liquid as nearly pure
// water does: near the critical point of water the bulk that the isochore window homogenizes at Th
// for x 1e-12 comes back, as it does for the brine of ice melting 1e-5 K lower.
TEST(MicrothermometryIsochoreRoundTrip, WaterHomogenizesAsNearlyPureWater)
{
    for (const double V : {48.0, 54.0}) {
        SCOPED_TRACE(testing::Message() << "V " << V);
        const HomogenizationConditions h = HomogenizationStep(1e-12, V, Volume_Limits(1e-12), 0.0);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
        ThTm::Observations observed;
        observed.homogenization = HomogenizationMode::LVToL;
        observed.Tm = kCelsiusZero;
        observed.Th = h.point[HomogenizationSlot::Temperature];
        const ThTm::Outcome water = ThTm::calculate(observed);
        ASSERT_TRUE(water.hasResults);
        EXPECT_EQ(water.x, 0.0);
        EXPECT_NEAR(water.V, V, 1e-3 * V);
        observed.Tm = kCelsiusZero - 1e-5;
        const ThTm::Outcome brine = ThTm::calculate(observed);
        ASSERT_TRUE(brine.hasResults);
        EXPECT_NEAR(water.V, brine.V, 1e-3 * V);
    }
}

}  // namespace
