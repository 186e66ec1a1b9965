#include <gtest/gtest.h>

#include <cmath>

#include "model/salinity/salinity.h"

namespace {

constexpr double kIcePoint = 273.15;
constexpr int kIce = DissolvingPhase::Ice;
constexpr int kHydrohalite = DissolvingPhase::Hydrohalite;

// The Brent search stops once its bracket is at most 2 (6e-05 |T| + 5e-07) K wide, with the root inside.
double searchWidth(double T) { return 2.0 * (2.0 * 3e-05 * std::fabs(T) + 0.5 * 1e-06); }

}  // namespace

TEST(DissolutionTemperature, ClosedFormsMatchTheirPublishedPolynomials)
{
    using namespace FreezingEquation;
    // Potter et al. (1978): depression 0.581855 W + 0.00348896 W^2 + 0.0004314 W^3.
    EXPECT_NEAR(Freezing_Point_Depression(Potter78, kIce, 10.0, 0.0, 0),
                kIcePoint - (0.581855 * 10 + 0.00348896 * 100 + 0.0004314 * 1000), 1e-12);
    // Hall et al. (1988) for pure NaCl (f = 1); Sterner and Quellmar use the same ice form.
    const double hall = kIcePoint - ((0.4597 + 0.144) * 10 + (0.0002227 + 0.0001999 + 4.633e-05 + 0.0001123) * 1000);
    for (int eq : {Hall87, Sterner88, Quellmar2012}) {
        SCOPED_TRACE(testing::Message() << "equation " << eq);
        EXPECT_NEAR(Freezing_Point_Depression(eq, kIce, 10.0, 0.0, 0), hall, 1e-12);
    }
    // Hall et al. (1988) for pure KCl (f = 0): the second salt alone.
    EXPECT_NEAR(Freezing_Point_Depression(Hall87, kIce, 0.0, 10.0, 0), kIcePoint - (0.4597 * 10 + 0.0002227 * 1000),
                1e-12);
    EXPECT_EQ(Freezing_Point_Depression(Potter78, kIce, 0.0, 10.0, 0), 0.0);
    EXPECT_EQ(Freezing_Point_Depression(Bodnar93, kIce, 0.0, 10.0, 0), 0.0);
}

TEST(DissolutionTemperature, ClosedFormsReturnTemperaturesBelowAbsoluteZeroUnchanged)
{
    const double T = Freezing_Point_Depression(FreezingEquation::Potter78, kIce, 100.0, 0.0, 0);
    EXPECT_NEAR(T, kIcePoint - (0.581855 * 100 + 0.00348896 * 10000 + 0.0004314 * 1000000), 1e-9);
    EXPECT_LT(T, 0.0);
}

TEST(DissolutionTemperature, BodnarCubicGivesTheRootOfHisEquation)
{
    // W = 1.78 theta - 0.0442 theta^2 + 0.000557 theta^3 (Bodnar 1993); 10 % lies between 6 and 7 K.
    const double theta = kIcePoint - Freezing_Point_Depression(FreezingEquation::Bodnar93, kIce, 10.0, 0.0, 0);
    EXPECT_GT(theta, 6.0);
    EXPECT_LT(theta, 7.0);
    EXPECT_NEAR(1.78 * theta - 0.0442 * theta * theta + 0.000557 * theta * theta * theta, 10.0, 1e-10);
}

// Bodnar (1993): sea-water salinity, 3.5 % NaCl, melts ice near -2.1 degrees Celsius; the eutectic liquid,
// 23.2 %, at -21.2 degrees Celsius. Half a unit in the printed first decimal.
TEST(DissolutionTemperature, BodnarCubicMatchesPublishedMeltingPoints)
{
    struct Case { double w, tCelsius; };
    for (const Case c : {Case{3.5, -2.1}, Case{23.2, -21.2}}) {
        SCOPED_TRACE(testing::Message() << c.w << " %");
        EXPECT_NEAR(Freezing_Point_Depression(FreezingEquation::Bodnar93, kIce, c.w, 0.0, 0) - kIcePoint, c.tCelsius,
                    0.05);
    }
}

TEST(DissolutionTemperature, HasNoResultForPhasesOrEquationsWithoutAForm)
{
    using namespace FreezingEquation;
    for (int eq : {Potter78, Hall87, Oakes90, Bodnar93})
        EXPECT_EQ(Freezing_Point_Depression(eq, kHydrohalite, 25.0, 0.0, 0), 0.0) << "equation " << eq;
    for (int phase : {0, 3, -1})
        for (int eq = 0; eq < Count; ++eq)
            EXPECT_EQ(Freezing_Point_Depression(eq, phase, 10.0, 0.0, 0), 0.0) << "equation " << eq << " phase " << phase;
    for (int eq : {-1, Count})
        for (int phase : {kIce, kHydrohalite}) EXPECT_EQ(Freezing_Point_Depression(eq, phase, 10.0, 0.0, 0), 0.0);
}

TEST(DissolutionTemperature, HasNoResultWithoutSalt)
{
    for (int eq = 0; eq < FreezingEquation::Count; ++eq) {
        SCOPED_TRACE(testing::Message() << "equation " << eq);
        for (int phase : {kIce, kHydrohalite}) {
            EXPECT_EQ(Freezing_Point_Depression(eq, phase, 0.0, 0.0, 0), 0.0);
        }
    }
}

// Inverting each equation within the range it was fitted for (ice up to the eutectic near 23.2 %,
// hydrohalite from the eutectic to the peritectic near 26.3 %) gives back the salinity.
struct RoundTrip {
    const char* name;
    int eq, phase;
    double (*mass)(double T);
    double wLow, wHigh;
    enum Kind { Exact, Search, SeparateFit } kind;
};
const RoundTrip kRoundTrips[] = {
    {"Potter ice", 0, kIce, [](double T) { return Mass_Potter78(T); }, 0.5, 23.2, RoundTrip::SeparateFit},
    {"Hall ice", 1, kIce, [](double T) { return Mass_Hall87(T, 1.0); }, 0.5, 23.2, RoundTrip::Exact},
    {"Sterner ice", 2, kIce, [](double T) { return Mass_Hall87(T, 1.0); }, 0.5, 23.2, RoundTrip::Exact},
    {"Sterner hydrohalite", 2, kHydrohalite, [](double T) { return Mass_Sterner88(kHydrohalite, T, 1.0); }, 23.2,
     26.3, RoundTrip::Search},
    {"Oakes ice", 3, kIce, [](double T) { return Mass_Oakes90(T, 1.0); }, 0.5, 23.2, RoundTrip::Search},
    {"Bodnar ice", 4, kIce, [](double T) { return Mass_Bodnar93(T); }, 0.5, 23.2, RoundTrip::Exact},
    {"Naden ice", 5, kIce, [](double T) { return Mass_Naden96(kIce, T, 1.0); }, 0.5, 23.2, RoundTrip::Search},
    {"Naden hydrohalite", 5, kHydrohalite, [](double T) { return Mass_Naden96(kHydrohalite, T, 1.0); }, 23.2, 26.3,
     RoundTrip::Search},
    {"Steele ice", 6, kIce, [](double T) { return Mass_Steele2011(kIce, T, 1.0); }, 0.5, 23.2, RoundTrip::Search},
    {"Steele hydrohalite", 6, kHydrohalite, [](double T) { return Mass_Steele2011(kHydrohalite, T, 1.0); }, 23.4,
     26.2, RoundTrip::Search},
    {"Quellmar ice", 7, kIce, [](double T) { return Mass_Hall87(T, 1.0); }, 0.5, 23.2, RoundTrip::Exact},
    {"Quellmar hydrohalite", 7, kHydrohalite, [](double T) { return Mass_Quellmar2012(kHydrohalite, T, 1.0); }, 23.2,
     26.2, RoundTrip::Search},
};

TEST(DissolutionTemperature, InvertsEachSalinityEquationWithinItsRange)
{
    constexpr int kSteps = 12;
    for (const auto& row : kRoundTrips) {
        for (int i = 0; i <= kSteps; ++i) {
            const double w = row.wLow + (row.wHigh - row.wLow) * i / kSteps;
            SCOPED_TRACE(testing::Message() << row.name << ", " << w << " %");
            const double T = Freezing_Point_Depression(row.eq, row.phase, w, 0.0, 0);
            ASSERT_GT(T, 0.0);
            double tolerance = 0.0;
            switch (row.kind) {
            case RoundTrip::Exact:  // closed-form root of the same equation: rounding only
                tolerance = 1e-10 * w;
                break;
            case RoundTrip::Search: {  // the root lies within the search's final bracket of T
                const double slope = (row.mass(T + 0.01) - row.mass(T - 0.01)) / 0.02;
                tolerance = std::fabs(slope) * searchWidth(T);
                break;
            }
            case RoundTrip::SeparateFit:  // Potter et al. (1978) fitted each direction on its own
                tolerance = 0.05;
                break;
            }
            EXPECT_NEAR(row.mass(T), w, tolerance);
        }
    }
}

TEST(DissolutionTemperature, SearchesOverTheBracketOfEachEquation)
{
    using namespace FreezingEquation;
    // Steele-MacInnes et al. (2011): hydrohalite up to +5 degrees Celsius (26.26 % there for NaCl).
    const double hydrohalite = Freezing_Point_Depression(Steele2011, kHydrohalite, 26.2, 0.0, 1);
    EXPECT_GT(hydrohalite, kIcePoint);
    EXPECT_LT(hydrohalite, 278.15);
    // Their ice line ends at 0 degrees Celsius (about -0.40 % there), so a tiny salinity still melts below it.
    const double ice = Freezing_Point_Depression(Steele2011, kIce, 0.05, 0.0, 1);
    EXPECT_GT(ice, 272.0);
    EXPECT_LT(ice, kIcePoint);
    // Oakes et al. (1990) search from -25 degrees Celsius only, where their pure-NaCl line gives about 25.4 %.
    EXPECT_EQ(Freezing_Point_Depression(Oakes90, kIce, 25.6, 0.0, 1), 0.0);
    EXPECT_EQ(Freezing_Point_Depression(Oakes90, kIce, 25.6, 0.0, 0), 0.0);
    EXPECT_GT(Freezing_Point_Depression(Oakes90, kIce, 25.2, 0.0, 1), 273.15 - 25.0);
    // The others search from -50 degrees Celsius: the Naden ice line reaches about 42 % there.
    EXPECT_GT(Freezing_Point_Depression(Naden96, kIce, 40.0, 0.0, 1), 273.15 - 50.0);
}

// Each search finds a root half a kelvin inside either end of its bracket and none half a kelvin outside,
// with strict 1 and 0 alike (outside, the bracket ends give the same sign). The salinity is the equation's
// own value at the chosen temperature for pure NaCl. Upper ends that cannot be told apart this way are left
// out: Oakes et al. (1990) are 0 from 273.15 K up, and Quellmar's line has a second root below its peak.
struct BracketEnd {
    const char* name;
    int eq, phase;
    double (*mass)(double T);
    double T;
    bool inside;
};
constexpr double kLow50 = 273.15 - 50.0, kLow25 = 273.15 - 25.0;
double sterner(double T) { return Mass_Sterner88(kHydrohalite, T, 1.0); }
double oakes(double T) { return Mass_Oakes90(T, 1.0); }
double nadenIce(double T) { return Mass_Naden96(kIce, T, 1.0); }
double nadenHydrohalite(double T) { return Mass_Naden96(kHydrohalite, T, 1.0); }
double steeleIce(double T) { return Mass_Steele2011(kIce, T, 1.0); }
double steeleHydrohalite(double T) { return Mass_Steele2011(kHydrohalite, T, 1.0); }
double quellmar(double T) { return Mass_Quellmar2012(kHydrohalite, T, 1.0); }
const BracketEnd kBracketEnds[] = {
    {"Sterner hydrohalite", 2, kHydrohalite, sterner, kLow50 + 0.5, true},
    {"Sterner hydrohalite", 2, kHydrohalite, sterner, kLow50 - 0.5, false},
    {"Sterner hydrohalite", 2, kHydrohalite, sterner, 323.15 - 0.5, true},
    {"Sterner hydrohalite", 2, kHydrohalite, sterner, 323.15 + 0.5, false},
    {"Oakes ice", 3, kIce, oakes, kLow25 + 0.5, true},
    {"Oakes ice", 3, kIce, oakes, kLow25 - 0.5, false},
    {"Naden ice", 5, kIce, nadenIce, kLow50 + 0.5, true},
    {"Naden ice", 5, kIce, nadenIce, kLow50 - 0.5, false},
    {"Naden ice", 5, kIce, nadenIce, 323.15 - 0.5, true},
    {"Naden ice", 5, kIce, nadenIce, 323.15 + 0.5, false},
    {"Naden hydrohalite", 5, kHydrohalite, nadenHydrohalite, kLow50 + 0.5, true},
    {"Naden hydrohalite", 5, kHydrohalite, nadenHydrohalite, kLow50 - 0.5, false},
    {"Naden hydrohalite", 5, kHydrohalite, nadenHydrohalite, 323.15 - 0.5, true},
    {"Naden hydrohalite", 5, kHydrohalite, nadenHydrohalite, 323.15 + 0.5, false},
    {"Steele ice", 6, kIce, steeleIce, kLow50 + 0.5, true},
    {"Steele ice", 6, kIce, steeleIce, kLow50 - 0.5, false},
    {"Steele ice", 6, kIce, steeleIce, 273.15 - 0.5, true},
    {"Steele ice", 6, kIce, steeleIce, 273.15 + 0.5, false},  // the line continued to negative salinity
    {"Steele hydrohalite", 6, kHydrohalite, steeleHydrohalite, kLow50 + 0.5, true},
    {"Steele hydrohalite", 6, kHydrohalite, steeleHydrohalite, kLow50 - 0.5, false},
    {"Steele hydrohalite", 6, kHydrohalite, steeleHydrohalite, 278.15 - 0.5, true},
    {"Steele hydrohalite", 6, kHydrohalite, steeleHydrohalite, 278.15 + 0.5, false},
    {"Quellmar hydrohalite", 7, kHydrohalite, quellmar, kLow50 + 0.5, true},
    {"Quellmar hydrohalite", 7, kHydrohalite, quellmar, kLow50 - 0.5, false},
};

TEST(DissolutionTemperature, FindsRootsOnlyInsideTheBracketOfEachEquation)
{
    for (const auto& c : kBracketEnds) {
        const double w = c.mass(c.T);
        for (int strict : {1, 0}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << c.T << " K, strict " << strict);
            const double T = Freezing_Point_Depression(c.eq, c.phase, w, 0.0, strict);
            if (c.inside)
                EXPECT_NEAR(T, c.T, searchWidth(c.T));  // the root lies within the search's final bracket
            else
                EXPECT_EQ(T, 0.0);
        }
    }
}

TEST(DissolutionTemperature, RejectsARootOnABracketEnd)
{
    // The salinity of Quellmar (2012) at the lower bracket end, -50 degrees Celsius as 273.15 - 50 gives it.
    const double lowEnd = 273.15 - 50.0;
    ASSERT_EQ(lowEnd, 223.14999999999998);
    const double w = Mass_Quellmar2012(kHydrohalite, lowEnd, 1.0);
    EXPECT_EQ(Freezing_Point_Depression(FreezingEquation::Quellmar2012, kHydrohalite, w, 0.0, 0), 0.0);
    EXPECT_EQ(Freezing_Point_Depression(FreezingEquation::Quellmar2012, kHydrohalite, w, 0.0, 1), 0.0);
    // 0.05 % more moves the root about 0.15 K into the bracket, several search widths.
    const double inside = Freezing_Point_Depression(FreezingEquation::Quellmar2012, kHydrohalite, w + 0.05, 0.0, 0);
    EXPECT_GT(inside, lowEnd);
    EXPECT_LT(inside, lowEnd + 0.3);
}

// Without a sign change between the bracket ends the search may settle anywhere; with strict 1 it fails at
// once, otherwise its point counts only where a root lies within the search's tolerance of it.
TEST(DissolutionTemperature, StrictSearchNeedsASignChangeBetweenTheBracketEnds)
{
    using namespace FreezingEquation;
    EXPECT_EQ(Freezing_Point_Depression(Sterner88, kHydrohalite, 50.0, 0.0, 1), 0.0);
    EXPECT_EQ(Freezing_Point_Depression(Naden96, kHydrohalite, 10.0, 0.0, 1), 0.0);
    // Quellmar's curve peaks near 27.81 % at +30.6 degrees Celsius and ends at 27.19 % at +50: 27.5 % has two
    // roots inside the bracket and none at its ends.
    EXPECT_EQ(Freezing_Point_Depression(Quellmar2012, kHydrohalite, 27.5, 0.0, 1), 0.0);
}

TEST(DissolutionTemperature, LenientSearchGivesOnlyTrueRoots)
{
    using namespace FreezingEquation;
    // Above the peak of Quellmar's curve no temperature gives the salinity, though the search settles on the
    // peak inside the bracket.
    for (double w : {27.9, 28.5, 35.0, 60.0}) {
        SCOPED_TRACE(testing::Message() << w << " %");
        EXPECT_EQ(Freezing_Point_Depression(Quellmar2012, kHydrohalite, w, 0.0, 0), 0.0);
    }
    // Below the peak one of the two roots is found and kept.
    const double T = Freezing_Point_Depression(Quellmar2012, kHydrohalite, 27.5, 0.0, 0);
    ASSERT_GT(T, kIcePoint);
    const double slope =
        (Mass_Quellmar2012(kHydrohalite, T + 0.01, 1.0) - Mass_Quellmar2012(kHydrohalite, T - 0.01, 1.0)) / 0.02;
    EXPECT_NEAR(Mass_Quellmar2012(kHydrohalite, T, 1.0), 27.5, std::fabs(slope) * searchWidth(T));
    // Just above the peak the search settles on the peak with a residual of a few thousandths of a percent, yet
    // no temperature gives the salinity; just below it the two roots lie about half a kelvin either side of the
    // peak. Peak of the line: X = 90.1208 - 0.04803 t + 0.000784 t^2 is least at t = 0.04803 / 0.001568, with
    // 90.1208 - 0.04803^2 / 0.003136 mole percent water.
    const double xPeak = 90.1208 - 0.04803 * 0.04803 / 0.003136;
    const double wPeak = 100.0 * (100.0 - xPeak) * 58.443 / (xPeak * 18.015 + (100.0 - xPeak) * 58.443);
    ASSERT_NEAR(wPeak, 27.811, 0.001);
    for (double above : {0.001, 0.003, 0.0049}) {
        SCOPED_TRACE(testing::Message() << above << " % above the peak");
        EXPECT_EQ(Freezing_Point_Depression(Quellmar2012, kHydrohalite, wPeak + above, 0.0, 0), 0.0);
    }
    const double nearPeak = Freezing_Point_Depression(Quellmar2012, kHydrohalite, wPeak - 0.0005, 0.0, 0);
    ASSERT_GT(nearPeak, kIcePoint);
    // The line is flat there: a root is located to the search width times a slope below 0.01 % per kelvin.
    EXPECT_NEAR(Mass_Quellmar2012(kHydrohalite, nearPeak, 1.0), wPeak - 0.0005, 0.01 * searchWidth(nearPeak));
    // Beyond the ends of a monotonic line the search leaves the bracket: no result.
    EXPECT_EQ(Freezing_Point_Depression(Sterner88, kHydrohalite, 50.0, 0.0, 0), 0.0);
    EXPECT_EQ(Freezing_Point_Depression(Sterner88, kHydrohalite, 10.0, 0.0, 0), 0.0);
    EXPECT_EQ(Freezing_Point_Depression(Steele2011, kIce, 60.0, 0.0, 0), 0.0);
}

TEST(DissolutionTemperature, SearchesTheTernaryLinesAtTheNaClFractionOfTheSalts)
{
    // Naden (1996), hydrohalite, 13 % NaCl and 13 % CaCl2: the search finds where the NaCl share of the
    // salinity at f = 0.5 equals 13 %, near -22 degrees Celsius.
    const double T = Freezing_Point_Depression(FreezingEquation::Naden96, kHydrohalite, 13.0, 13.0, 0);
    ASSERT_GT(T, 0.0);
    const double slope = (Mass_Naden96(kHydrohalite, T + 0.01, 0.5) - Mass_Naden96(kHydrohalite, T - 0.01, 0.5)) / 0.02;
    EXPECT_NEAR(Mass_Naden96(kHydrohalite, T, 0.5), 13.0, std::fabs(slope) * searchWidth(T));
}
