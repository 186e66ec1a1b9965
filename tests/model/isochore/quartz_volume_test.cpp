#include <gtest/gtest.h>

#include <cmath>

#include "model/isochore/quartz_host.h"

namespace {

double volume(double T, double P) { return QuartzVolume(T, P)[QuartzSlot::Volume]; }
double phase(double T, double P) { return QuartzVolume(T, P)[QuartzSlot::Phase]; }

// Molar volume of alpha quartz at 298.15 K and 0.1 MPa, 22.688 cm3/mol (Robie and Hemingway 1995,
// USGS Bull. 2131). The fit of Hosieni et al. (1985) meets it to 0.13 %; a wrong coefficient or
// power moves the polynomial, whose terms reach 0.4 of the volume at this t, by far more.
TEST(QuartzVolume, MatchesTheRoomTemperatureVolumeOfAlphaQuartz)
{
    EXPECT_NEAR(volume(298.15, 0.1), 22.688, 0.0015 * 22.688);
    EXPECT_EQ(phase(298.15, 0.1), QuartzPhase::Alpha);
}

// Compression of alpha quartz at 298.15 K to 1 GPa against the Murnaghan equation with
// K0 = 37.12 GPa and K' = 5.99 (Angel et al. 1997, Am. Mineral. 82, 1089): V/V0 = 0.97533. The two
// equations of state agree to 0.02 %; allow 0.1 %, far below the 2.5 % compression itself.
TEST(QuartzVolume, CompressesLikeAlphaQuartz)
{
    const double murnaghan = std::pow(1.0 + 5.99 * 1.0 / 37.12, -1.0 / 5.99);
    EXPECT_NEAR(volume(298.15, 1000.0) / volume(298.15, 0.1), murnaghan, 1e-3);
}

// The alpha-beta transition of quartz lies near 846 K (573 C) at 0.1 MPa and rises with pressure
// to about 1097.2 K at 1000 MPa: 900 K is beta quartz at 0.1 MPa but alpha quartz at 1000 MPa.
TEST(QuartzVolume, ChangesToBetaQuartzAtTheAlphaBetaTransition)
{
    struct Case { double T, P; int phase; };
    constexpr Case kCases[] = {{845.9, 0.1, QuartzPhase::Alpha}, {846.1, 0.1, QuartzPhase::Beta},
                               {800.0, 0.1, QuartzPhase::Alpha},   // transition zone counts as alpha
                               {900.0, 0.1, QuartzPhase::Beta},  {900.0, 1000.0, QuartzPhase::Alpha},
                               {1097.0, 1000.0, QuartzPhase::Alpha}, {1097.5, 1000.0, QuartzPhase::Beta}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, P = " << c.P << " MPa");
        EXPECT_EQ(phase(c.T, c.P), c.phase);
    }
}

// Transition temperature at 0.1 MPa: 846 + 0.265 * 0.1 - ... = 846.0265 K.
constexpr double kTransitionAt01MPa = 846.0 + 0.265 * 0.1 - 1.130229e-5 * 0.01 - 2.4632558e-9 * 0.001;

// The transition-zone volume rises as a square root to the beta volume, which it meets at the
// transition temperature; at its lower end it steps onto the alpha volume by less than 0.01 % of it.
TEST(QuartzVolume, JoinsTheTransitionZoneToBothPhases)
{
    const double atTransition = QuartzVolume(kTransitionAt01MPa, 0.1)[QuartzSlot::Volume];
    const double justAbove = QuartzVolume(kTransitionAt01MPa + 1e-9, 0.1)[QuartzSlot::Volume];
    EXPECT_EQ(phase(kTransitionAt01MPa, 0.1), QuartzPhase::Alpha);
    EXPECT_NEAR(atTransition, justAbove, 1e-9);  // beta volume changes by ~1e-6 cm3/mol per K here

    const double zoneStart = kTransitionAt01MPa - 60.0;
    const double alpha = volume(zoneStart, 0.1);
    const double zone = volume(zoneStart + 1e-6, 0.1);
    EXPECT_NEAR(zone, alpha, 1e-4 * alpha);
    EXPECT_LT(volume(zoneStart + 30.0, 0.1), volume(kTransitionAt01MPa - 1.0, 0.1));  // rising in the zone
}

// Beta quartz near 900 K: about 23.72 cm3/mol (density 2.533 g/cm3 at 600 C, Deer, Howie and Zussman,
// Rock-Forming Minerals), nearly independent of temperature; allow 0.2 % for the two sources.
TEST(QuartzVolume, GivesTheNearlyConstantVolumeOfBetaQuartz)
{
    EXPECT_NEAR(volume(900.0, 0.1), 23.72, 0.002 * 23.72);
    EXPECT_NEAR(volume(1000.0, 0.1), volume(900.0, 0.1), 1e-3 * 23.72);
}

// At t = T - 1000 K = 0 and P = 0 every term of the polynomial vanishes: the volume is the beta
// reference volume C(1,1) = 23.701266 cm3/mol itself.
TEST(QuartzVolume, GivesTheBetaReferenceVolumeAtTheReferenceState)
{
    EXPECT_EQ(volume(1000.0, 0.0), 23.701266);
    EXPECT_EQ(phase(1000.0, 0.0), QuartzPhase::Beta);
}

TEST(QuartzVolume, AcceptsZeroPressureAndReportsBetaForANonNumberTemperature)
{
    EXPECT_NEAR(volume(298.15, 0.0), volume(298.15, 0.1), 1e-4);
    const QuartzState nan = QuartzVolume(std::nan(""), 0.1);
    EXPECT_EQ(nan[QuartzSlot::Phase], QuartzPhase::Beta);
    EXPECT_TRUE(std::isnan(nan[QuartzSlot::Volume]));
}

}  // namespace

namespace {

// At 900 K quartz is beta at 0.1 MPa and alpha at 1000 MPa: the transition pressure lies between,
// the phase of the low end up to it and the other beyond. An interval that is none, not a number,
// or without an upper end is returned at once.
TEST(QuartzTransitionPressure, SeparatesThePhasesAndEndsOnAnyInterval)
{
    const double P = QuartzTransitionPressure(900.0, 0.1, 1000.0);
    EXPECT_EQ(phase(900.0, P), QuartzPhase::Beta);
    EXPECT_EQ(phase(900.0, std::nextafter(P, 1000.0)), QuartzPhase::Alpha);
    EXPECT_EQ(QuartzTransitionPressure(900.0, 500.0, 500.0), 500.0);
    EXPECT_TRUE(std::isnan(QuartzTransitionPressure(900.0, std::nan(""), 1000.0)));
    EXPECT_EQ(QuartzTransitionPressure(900.0, 0.1, std::nan("")), 0.1);
    EXPECT_EQ(QuartzTransitionPressure(900.0, 0.1, INFINITY), 0.1);
}

}  // namespace
