// Dew-pressure regions of a vapour composition and the pressures at which that vapour is saturated
// with halite: region codes, bracket choices and the roots found in them.

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

struct Boundaries {
    std::array<double, 3> s;  // SLV temperatures of the vapour composition
    double Tc;
};

Boundaries boundariesOf(double x)
{
    const double Tc = Critical_Temperature(CriticalCurveInput::Composition, x)[0];
    return {SLV_TemperatureX(FluidPhase::Vapour, x), Tc > 0.0 ? Tc : 2273.15};
}

int regionOf(double T, double x)
{
    const Boundaries b = boundariesOf(x);
    return Dew_Region(T, x, b.Tc, b.s[0], b.s[1], b.s[2]);
}

// A pressure p found by a Brent search on the vapour limb is a root when the composition crosses x
// within the search's own tolerance (6e-7 p + 5e-9 MPa) around it. The limb ends at the critical
// pressure, where a root next to it is probed at that end.
void expectVapourLimbRoot(double T, double x, double p)
{
    const double tol = 2.0 * (6e-7 * p + 5e-9);
    const double below = LV_VapourBrancheX(T, std::fmax(p - tol, 0.0)) - x;
    const double above = LV_VapourBrancheX(T, std::fmin(p + tol, Critical_Pressure(T))) - x;
    EXPECT_TRUE((below <= 0.0 && above >= 0.0) || (below >= 0.0 && above <= 0.0))
        << "composition " << below + x << " to " << above + x << " around " << p << " MPa";
}

}  // namespace

// One state in each region. Where the code comes from: T against Tc, the SLV temperatures s of the
// vapour, the isopleth ends dTmin and dTmax (x up to 3.29e-4) and the dew-maximum temperature dM.
TEST(DewRegion, PlacesTemperatureAmongTheBoundaryTemperaturesOfTheVapour)
{
    struct Case { double T, x; int region; const char* why; };
    constexpr Case kCases[] = {
        {1100.0, 0.01, 1, "above Tc and s2, below dM"},
        {1100.0, 0.5, 2, "below Tc, above s2, below dM"},
        {700.0, 1e-3, 3, "x >= 3.29e-4, above Tc, below s2"},
        {1060.0, 3e-5, 4, "between s1 and s2"},
        {700.0, 1e-4, 5, "above dTmax, below s0"},
        {648.5, 1e-4, 6, "between dTmin and dTmax, above Tc"},
        {652.0, 3e-4, 7, "above Tc, below dTmin"},
        {645.0, 1e-4, 8, "between dTmin and Tc"},
        {645.0, 1e-5, 9, "between s0 and Tc"},
        {900.0, 1e-4, DewRegion::SvTemperatureWindow, "between s0 and s1"},
        {600.0, 1e-4, DewRegion::NoRegion, "below dTmin and s0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x << ": " << c.why);
        EXPECT_EQ(regionOf(c.T, c.x), c.region);
    }
}

TEST(DewRegion, GivesCodesOneAndTwoOnlyFromTheDewMaximumCompositionOn)
{
    // Below 1.87e-5 there is no dew maximum; at 1.87e-5 itself code 1 is allowed, not code 2.
    EXPECT_EQ(Dew_Region(1058.0, 1.87e-5, 647.3, 0.0, 0.0, 1050.0), 1);
    EXPECT_EQ(Dew_Region(1058.0, 1.86e-5, 647.3, 0.0, 0.0, 1050.0), DewRegion::NoRegion);
    EXPECT_NE(Dew_Region(1058.0, 1.87e-5, 1100.0, 0.0, 0.0, 1050.0), 2);
    for (double T = 700.0; T <= 1200.0; T += 25.0) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        for (double x : {1e-6, 1.5e-5, 1.86e-5}) {
            const int region = regionOf(T, x);
            EXPECT_NE(region, 1);
            EXPECT_NE(region, 2);
        }
        // From 3.29e-4 on the isopleth ends are absent and only codes 0 to 3 remain.
        for (double x : {0.000329, 1e-3, 0.05}) {
            const int region = regionOf(T, x);
            EXPECT_GE(region, 0);
            EXPECT_LE(region, 3);
        }
    }
}

// Above the local maximum of the SLV vapour only s2 exists, and the last rules compare T with it.
TEST(DewRegion, ComparesWithTheThirdSlvTemperatureAboveTheSlvVapourMaximum)
{
    const double x = 0.0003;
    const double Tc = Critical_Temperature(CriticalCurveInput::Composition, x)[0];
    const double dTmax = Dew_maximumT(x);
    // With u = s0 the temperature would lie above u and no rule would hold.
    EXPECT_EQ(Dew_Region(dTmax + 1.0, x, Tc, dTmax + 0.5, 0.0, dTmax + 2.0), 5);
    EXPECT_EQ(Dew_Region(dTmax + 1.0, x, Tc, 0.0, 0.0, 1073.0), 5);
}

TEST(DewPressures, AreRootsOfTheVapourLimbInTheSlotsOfTheirRegion)
{
    struct Case { double T, x; std::array<bool, 4> found; };
    constexpr Case kCases[] = {
        {1100.0, 0.01, {true, true, false, false}},   // region 1: below and above the dew maximum
        {700.0, 1e-3, {false, true, false, false}},   // region 3
        {1060.0, 3e-5, {false, true, false, false}},  // region 4
        {700.0, 1e-4, {false, true, false, false}},   // region 5
        {648.5, 1e-4, {false, true, true, true}},     // region 6: three dew pressures
        {652.0, 3e-4, {false, false, false, true}},   // region 7
        {645.0, 1e-4, {false, true, true, false}},    // region 8
        {645.0, 1e-5, {false, false, true, false}},   // region 9
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x);
        const DewPressures dew = Dew_Pressures(c.T, c.x, regionOf(c.T, c.x));
        double previous = 0.0;
        for (std::size_t i = 0; i < dew.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "slot " << i);
            EXPECT_EQ(dew[i] > 0.0, c.found[i]);
            if (dew[i] > 0.0) {
                expectVapourLimbRoot(c.T, c.x, dew[i]);
                EXPECT_GT(dew[i], previous);  // the slots are consecutive pressure intervals
                previous = dew[i];
            }
        }
    }
}

TEST(DewPressures, AreAbsentOutsideEveryRegion)
{
    for (int region : {DewRegion::NoRegion, DewRegion::SvTemperatureWindow, 10}) {
        SCOPED_TRACE(testing::Message() << "region " << region);
        const DewPressures dew = Dew_Pressures(900.0, 1e-4, region);
        for (double p : dew) EXPECT_EQ(p, 0.0);
    }
}

// The band of x decides how many vapourus pressures are sought and where their brackets end; the
// compositions sit exactly on the band limits, which belong to the lower band.
TEST(VapourusBrackets, FollowTheCompositionBandAndTheSlvTemperatures)
{
    const double T = 1000.0;
    const double SMp = Sub_MAX(MaxCurveLookup::TemperatureToPressure, T);
    const double Ps = SLV_Pressure(T);
    struct Case {
        const char* band;
        double T, x, s0, s1, s2;
        int count;
        double firstUpper, lastUpper;
    };
    const Case kCases[] = {
        {"1: above s0", T, 1.76283139307e-05, 700.0, 950.0, 1060.0, 2, SMp, Ps},
        {"1: at s0", T, 1e-6, T, 0.0, 0.0, 1, 0.0, SMp},
        {"1: no s0", T, 1e-6, 0.0, 0.0, 0.0, 1, 0.0, SMp},
        {"2: below s0", T, 1.8e-5, 1010.0, 1040.0, 1055.0, 1, 0.0, SMp},
        {"2: between s0 and s1", T, 1.8e-5, 700.0, 1040.0, 1055.0, 2, SMp, Ps},
        {"2: between s1 and s2", T, 1.8e-5, 700.0, 950.0, 1055.0, 1, 0.0, SLV_Pressure(1055.0)},
        {"2: at s2 below Tx", T, 1.87e-5, 700.0, 950.0, T, 2, SMp, Ps},
        {"2: at s2 from Tx on", 1058.3, 1.87e-5, 700.0, 950.0, 1058.3, 0, 0.0, 0.0},
        {"3: below s0", T, 0.000281892686074, 1010.0, 1040.0, 1060.0, 1, 0.0, SMp},
        {"3: at s2", T, 1e-4, 700.0, 950.0, T, 1, 0.0, SLV_Pressure(T)},
        {"3: above s2", T, 1e-4, 700.0, 950.0, 990.0, 0, 0.0, 0.0},
        {"4", T, 0.0002818926861, 0.0, 0.0, 1060.0, 1, 0.0, SLV_Pressure(1060.0)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "band " << c.band);
        const VapourusBrackets b = Vapourus_Brackets(c.T, c.x, c.s0, c.s1, c.s2);
        EXPECT_EQ(b.count, c.count);
        if (c.count == 2) {
            EXPECT_EQ(b.firstUpper, c.firstUpper);
        }
        if (c.count > 0) {
            EXPECT_EQ(b.lastUpper, c.lastUpper);
        }
    }
}

TEST(VapourusPressures, AreRootsOfTheVapourLimbBelowTheSlvPressure)
{
    struct Case { double T, x; int count; };
    constexpr Case kCases[] = {{900.0, 1e-4, 2}, {645.0, 1e-5, 2}, {1060.0, 3e-5, 1}, {700.0, 1e-3, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, x = " << c.x);
        const auto s = SLV_TemperatureX(FluidPhase::Vapour, c.x);
        const VapourusPressures P = Vapourus_Pressures(c.T, c.x, s[0], s[1], s[2], kShownDigits);
        ASSERT_GT(P[0], 0.0);
        expectVapourLimbRoot(c.T, c.x, P[0]);
        if (c.count == 2) {
            EXPECT_GT(P[1], P[0]);
            expectVapourLimbRoot(c.T, c.x, P[1]);
        } else {
            EXPECT_EQ(P[1], 0.0);
        }
    }
}

// At 600 K a vapour of x = 1e-4 is saturated with halite at 1.0382848e-9 MPa (mpmath evaluation
// of the correlations), below the pressure floor: the first search finds nothing and the one from
// the floor divided by 1e6 brackets the root. That search in P stops at its lower end (its absolute
// tolerance exceeds the root), which is no root: the root comes from the search in ln P.
TEST(VapourusPressures, LowerTheFloorOnlyUntilAPressureIsFound)
{
    const double T = 600.0, x = 1e-4, floor = 0.000612;
    const double upper = Sub_MAX(MaxCurveLookup::TemperatureToPressure, T);
    auto search = [&](double lo) { return LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, T, lo, upper, 1)[0]; };
    ASSERT_EQ(search(floor), 0.0);
    const double second = search(floor / 1e6);
    ASSERT_GT(second, 0.0);
    EXPECT_NEAR(Pressure_Floor_Retry(T, x, upper, kShownDigits), 1.0382847933724e-9, 5e-9 * 1.0382847933724e-9);

    // A root above the floor is taken from the first search.
    EXPECT_EQ(Pressure_Floor_Retry(900.0, 1e-4, Sub_MAX(MaxCurveLookup::TemperatureToPressure, 900.0), kShownDigits),
              LV_VapourBranche(LvBrancheMode::PressureAtTemperature, 1e-4, 900.0, floor,
                               Sub_MAX(MaxCurveLookup::TemperatureToPressure, 900.0), 1)[0]);
    // Nothing to find (the vapourus of 600 K holds at least 1e-12 NaCl): after the fourth search its
    // result, 0, stands.
    EXPECT_EQ(Pressure_Floor_Retry(T, 1e-30, upper, kShownDigits), 0.0);
}
