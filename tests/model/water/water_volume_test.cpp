// Molar volume of water at a temperature and pressure by inverting the pressure of Haar, Gallagher and
// Kell (1984): check values, round trips, the choice of root by phase and the failure values.
#include <gtest/gtest.h>

#include <cmath>

#include "model/water/water.h"

namespace {

// Largest pressure error of a volume that Brent's method leaves within 2 tol1 = 4 EPS V + TOL of the
// root (EPS 3e-11, TOL 1e-12), through the slope of the isotherm, doubled for rounding.
double pressureTolerance(double T, double V)
{
    const double slope = std::fabs(Haar_Base(HaarQuantity::PressureDensitySlope, T, V) +
                                   Haar_Residual(HaarQuantity::PressureDensitySlope, T, V)) / (V * V);
    return 2.0 * slope * (4.0 * 3e-11 * V + 1e-12) + 1e-12;
}

struct VolumeCase {
    double T, P;  // K, MPa
    int phase;
};
// Stable liquid and vapour, metastable liquid and vapour, dense and dilute supercritical fluid, the
// critical isotherm away from the critical pressure, a liquid compressed below its bracket on which
// the secant search from the bracket's ends stops at 16.7 cm3/mol, where the pressure is 967 MPa, and
// vapours beyond their brackets: just below the saturated volume at the saturation pressure (627.34
// K, 144.5 cm3/mol), and at the maximum of the isotherm near the critical point, where the lower end
// of the bracket lies on a rising stretch (646.02 K, about 70 cm3/mol).
constexpr VolumeCase kRoundTrips[] = {
    {298.15, 0.1, FluidPhase::Liquid},     {298.15, 500.0, FluidPhase::Liquid}, {373.15, 0.05, FluidPhase::Vapour},
    {573.15, 20.0, FluidPhase::Liquid},    {573.15, 5.0, FluidPhase::Liquid},   {573.15, 5.0, FluidPhase::Vapour},
    {573.15, 9.0, FluidPhase::Vapour},     {640.0, 20.0, FluidPhase::Liquid},   {640.0, 19.0, FluidPhase::Vapour},
    {700.0, 30.0, FluidPhase::Liquid},     {1000.0, 100.0, FluidPhase::Vapour}, {1273.15, 0.1, FluidPhase::Vapour},
    {647.126, 1000.0, FluidPhase::Liquid}, {647.126, 10.0, FluidPhase::Vapour}, {640.190553, 111.807, FluidPhase::Liquid},
    {627.340645774, 17.3929062022, FluidPhase::Vapour},                        {646.022027165, 21.7803103991, FluidPhase::Vapour},
};

double densitySlope(double T, double V)
{
    return Haar_Base(HaarQuantity::PressureDensitySlope, T, V) + Haar_Residual(HaarQuantity::PressureDensitySlope, T, V);
}

TEST(WaterVolume, ReproducesTheGivenPressure)
{
    for (const auto& c : kRoundTrips) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " MPa, phase " << c.phase);
        const double V = Haar_Volume_Phase(c.T, c.P, c.phase);
        ASSERT_GT(V, 0.0);
        EXPECT_NEAR(Haar_Pressure(c.T, V), c.P, pressureTolerance(c.T, V));
    }
}

TEST(WaterVolume, MatchesLiquidWaterAtRoomConditions)
{
    // Density of liquid water at 25 degC and 0.1 MPa, 0.99706 g/cm3 (Haar, Gallagher and Kell 1984;
    // IAPWS-95 gives 997.05 kg/m3): half a unit in the fifth decimal.
    EXPECT_NEAR(MolarMassH2O / Haar_Volume_Phase(298.15, 0.1, FluidPhase::Liquid), 0.99706, 0.5e-5);
}

TEST(WaterVolume, ChoosesTheRootOfTheRequestedPhaseBelowTheCriticalTemperature)
{
    // 573.15 K and 5 MPa, below the saturation pressure (about 8.6 MPa): the superheated liquid
    // (about 25.6 cm3/mol) and the stable vapour (about 816 cm3/mol), both found by Brent's method.
    const double liquid = Haar_Volume_Phase(573.15, 5.0, FluidPhase::Liquid);
    const double vapour = Haar_Volume_Phase(573.15, 5.0, FluidPhase::Vapour);
    EXPECT_NEAR(liquid, 25.6, 0.05);
    EXPECT_NEAR(vapour, 816.0, 0.5);
    const double Vs = SaturationV(FluidPhase::Liquid, 573.15);
    EXPECT_GT(Haar_Volume_Brent(573.15, 5.0, 0.99 * Vs, 1.1 * Vs, 1)[0], 0.0);
}

TEST(WaterVolume, FallsBackOnTheSecantSearchNearTheCriticalPoint)
{
    // 647.0 K and 22 MPa, just below the saturation pressure: the liquid bracket [0.99 Vs, 1.05 Vs]
    // holds no sign change; the secant search finds a volume of about 72.4 cm3/mol, above the critical one.
    const double Vs = SaturationV(FluidPhase::Liquid, 647.0);
    EXPECT_EQ(Haar_Volume_Brent(647.0, 22.0, 0.99 * Vs, 1.05 * Vs, 1)[0], 0.0);
    const double V = Haar_Volume_Phase(647.0, 22.0, FluidPhase::Liquid);
    EXPECT_NEAR(V, 72.4, 0.05);
    EXPECT_NEAR(Haar_Pressure(647.0, V), 22.0, 1e-9);
}

// Near the critical point the isotherm of the equation of state has one or two loops: a volume of
// either phase is a stable root (the pressure falls as the volume grows), the liquid the smallest
// root and the vapour the largest, found here on a fine grid of the isotherm; where the isotherm has a
// single stable root at P, a phase whose search finds a volume has that one.
TEST(WaterVolume, IsAStableRootOfThePhaseAroundTheCriticalPoint)
{
    int judged = 0;
    for (double T = 640.0; T <= 647.0; T += 0.5) {
        for (double P = 19.0; P <= 22.5; P += 0.1) {
            double smallest = 0.0, largest = 0.0;
            double previous = 30.0, rPrevious = P - Haar_Pressure(T, previous);
            for (double V = previous * 1.0005; V < 300.0; V *= 1.0005) {
                const double r = P - Haar_Pressure(T, V);
                if ((r < 0.0) != (rPrevious < 0.0)) {
                    if (smallest == 0.0) smallest = V;
                    largest = V;
                }
                previous = V;
                rPrevious = r;
            }
            for (int phase : {FluidPhase::Liquid, FluidPhase::Vapour}) {
                SCOPED_TRACE(testing::Message() << T << " K, " << P << " MPa, phase " << phase);
                const double V = Haar_Volume_Phase(T, P, phase);
                if (V == 0.0) continue;
                ++judged;
                EXPECT_GT(densitySlope(T, V), 0.0);  // dP/drho > 0: dP/dV < 0
                EXPECT_NEAR(V, phase == FluidPhase::Liquid ? smallest : largest, 1e-3 * V);
            }
        }
    }
    EXPECT_GT(judged, 1000);  // of 1050 (all of them); a phase without a volume is skipped
}

// Near the critical point a liquid stretched past its spinodal has no root of its own: its volume is
// the single fluid at P, the vapour, far beyond the loops of the isotherm at low pressure (up to
// some 5e6 cm3/mol at 1 kPa). An independent bisection of the isotherm, which falls monotonically
// beyond 100 cm3/mol there, gives that root.
TEST(WaterVolume, IsTheSingleFluidForALiquidPastItsSpinodalNearTheCriticalPoint)
{
    for (double T : {630.0, 640.0, 646.5}) {
        for (double P : {0.001, 0.1, 1.0, 5.0}) {
            SCOPED_TRACE(testing::Message() << T << " K, " << P << " MPa");
            double lo = 100.0, hi = 8314.41 * T / P;
            ASSERT_LT(Haar_Pressure(T, hi), P);
            while (hi - lo > 1e-13 * hi) {
                const double mid = 0.5 * (lo + hi);
                (Haar_Pressure(T, mid) > P ? lo : hi) = mid;
            }
            const double V = Haar_Volume_Phase(T, P, FluidPhase::Liquid);
            EXPECT_NEAR(V, lo, 1e-9 * lo);
            EXPECT_NEAR(V, Haar_Volume_Phase(T, P, FluidPhase::Vapour), 1e-9 * lo);
        }
    }
}

// Beyond the bracket of the saturation curve the isotherm tells whether the phase has a root there.
// Below 630 K a vapour compressed past its spinodal has none: from the saturated vapour towards
// smaller volumes the pressure rises only up to the spinodal, below P (the isotherm's single root or
// smallest root there is the liquid). Formerly the secant search ran its 1000 passes from the
// bracket's ends at such states without a volume, or stopped on the liquid (609.23 K, 28.4 cm3/mol;
// 604.19 K, 27.2 cm3/mol).
TEST(WaterVolume, HasNoVapourCompressedPastItsSpinodal)
{
    const VolumeCase cases[] = {
        {609.23493, 16.089095, FluidPhase::Vapour}, {580.037475, 15.3724049, FluidPhase::Vapour},
        {604.193288, 19.2753506, FluidPhase::Vapour}, {464.180573, 3.71084915, FluidPhase::Vapour},
        {300.0, 1.0, FluidPhase::Vapour},           {500.0, 22.054915, FluidPhase::Vapour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " MPa");
        double maximum = 0.0;
        for (double V = 1.01 * SaturationV(FluidPhase::Vapour, c.T); densitySlope(c.T, V) > 0.0; V /= 1.001)
            maximum = std::fmax(maximum, Haar_Pressure(c.T, V));
        EXPECT_LT(maximum, c.P);
        EXPECT_EQ(Haar_Volume_Phase(c.T, c.P, c.phase), 0.0);
    }
}

// Above the critical temperature the isotherm falls throughout and has a single root at every
// pressure. Where the Redlich-Kwong volumes of the bracket are not finite, the fluid is the root of
// the isotherm all the same: a secant search from those ends would run its 1000 passes without it.
TEST(WaterVolume, FindsTheSupercriticalFluidWhereTheBracketHasNoFiniteEnds)
{
    const VolumeCase cases[] = {
        {930.17956440245086, 897.25085589355479, FluidPhase::Liquid},
        {1028.0765118549286, 641.86410360927232, FluidPhase::Liquid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " MPa");
        const double V = Haar_Volume_Phase(c.T, c.P, c.phase);
        ASSERT_GT(V, 0.0);
        EXPECT_NEAR(Haar_Pressure(c.T, V), c.P, pressureTolerance(c.T, V));
        EXPECT_GT(densitySlope(c.T, V), 0.0);
        EXPECT_EQ(Haar_Volume_Phase(c.T, c.P, FluidPhase::Vapour), V);
    }
}

// At pressures far below any in nature the vapour is an ideal gas, V = R T / P, as long as the
// equation of state resolves its pressure (the square of the density a normal double, up to 1.2e155
// cm3/mol); beyond, no volume is a root. Formerly the Redlich-Kwong bracket collapsed below about
// 1e-149 MPa and the search closed on the pole of the hard-sphere term (970.76297 K, 1e-150 MPa:
// 2.7288 cm3/mol, where the pressure is -5e35 MPa), or on a volume where the pressure had
// underflowed to 0 (300 K, 1e-200 MPa: 1.1e163 cm3/mol).
TEST(WaterVolume, IsAVolumeOfThePressureOrNoneForTheVapourAtVanishingPressures)
{
    for (const double T : {300.0, 700.0, 970.76297, 1500.0}) {
        for (const double P : {1e-149, 1e-150, 1e-200, 1e-300}) {
            for (const int phase : {FluidPhase::Vapour, FluidPhase::Liquid}) {
                SCOPED_TRACE(testing::Message() << T << " K, " << P << " MPa, phase " << phase);
                const double V = Haar_Volume_Phase(T, P, phase);
                if (phase == FluidPhase::Liquid && T < kHaarCriticalTemperature) {
                    // The liquid under tension, not the gas: its volume has the pressure to the
                    // search's 1e-8 MPa (no volume, 0, has none).
                    EXPECT_GT(V, 0.0);
                    EXPECT_LT(V, 20.0);
                    EXPECT_NEAR(Haar_Pressure(T, V), P, 1e-8);
                    continue;
                }
                const double idealGas = kGasConstant * T / P;
                if (idealGas <= 1.2e155) {
                    EXPECT_NEAR(V, idealGas, 1e-9 * idealGas);
                    EXPECT_NEAR(Haar_Pressure(T, V), P, 1e-9 * P);
                } else {
                    EXPECT_EQ(V, 0.0);
                }
            }
        }
    }
}

TEST(WaterVolume, IsTheSameForEveryPhaseAboveTheCriticalTemperature)
{
    const double V = Haar_Volume_Phase(873.15, 50.0, FluidPhase::Liquid);
    EXPECT_GT(V, 0.0);
    EXPECT_EQ(Haar_Volume_Phase(873.15, 50.0, FluidPhase::Vapour), V);
    EXPECT_EQ(Haar_Volume_Phase(873.15, 50.0, 2), V);
}

TEST(WaterVolume, IsTheCriticalVolumeOnlyAtTheCriticalPoint)
{
    for (const int phase : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "phase " << phase);
        EXPECT_EQ(Haar_Volume_Phase(647.126, 22.054915, phase), 55.9669452297369);
    }
    // Elsewhere on the critical isotherm the volume is searched: a compressed fluid at 1000 MPa is far
    // denser than the critical fluid.
    EXPECT_LT(Haar_Volume_Phase(647.126, 1000.0, FluidPhase::Liquid), 20.0);
}

TEST(WaterVolume, HasNoResultWhereNoBracketExists)
{
    struct Case {
        const char* name;
        VolumeCase state;
    };
    const Case cases[] = {
        {"below the triple point, liquid", {273.15, 1.0, FluidPhase::Liquid}},
        {"below the triple point, vapour", {273.15, 1.0, FluidPhase::Vapour}},
        {"unknown phase below the critical temperature", {400.0, 1.0, 2}},
        {"zero pressure", {400.0, 0.0, FluidPhase::Vapour}},
        {"negative pressure", {400.0, -1.0, FluidPhase::Liquid}},
        {"zero pressure above the critical temperature", {900.0, 0.0, FluidPhase::Vapour}},
        // Between 647.096 K and 647.126 K the saturated volumes are 0 and Ps is the continuation (about
        // 23.9 MPa): the liquid below Ps and the vapour above it have the bracket [0, 0].
        {"liquid below Ps just under the critical temperature", {647.11, 23.0, FluidPhase::Liquid}},
        {"vapour above Ps just under the critical temperature", {647.11, 24.0, FluidPhase::Vapour}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Haar_Volume_Phase(c.state.T, c.state.P, c.state.phase), 0.0);
    }
    // The liquid above Ps and the vapour below it have a volume there.
    EXPECT_GT(Haar_Volume_Phase(647.11, 24.0, FluidPhase::Liquid), 0.0);
    EXPECT_GT(Haar_Volume_Phase(647.11, 23.0, FluidPhase::Vapour), 0.0);
}

TEST(WaterVolumeBrent, RequiresASignChangeOnlyWhenStrict)
{
    // [18.5, 19] cm3/mol at 298.15 K and 0.1 MPa: liquid under tension at both ends (residual of one sign).
    EXPECT_EQ(Haar_Volume_Brent(298.15, 0.1, 18.5, 19.0, 1), (std::array<double, 2>{0.0, 0.0}));
    const auto searched = Haar_Volume_Brent(298.15, 0.1, 17.0, 19.0, 0);
    EXPECT_NEAR(searched[0], Haar_Volume_Phase(298.15, 0.1, FluidPhase::Liquid), 4.0 * 3e-11 * 18.1 + 1e-12);
    EXPECT_GE(searched[1], 1.0);
}

TEST(WaterVolumeSecant, FindsTheRootFromTwoStartVolumes)
{
    const auto result = Haar_Volume_Sectant(298.15, 0.1, 17.0, 19.0);
    ASSERT_GT(result[0], 0.0);
    // The search stops when the step falls below 1e-12 of the volume; half steps leave an error of the
    // order of that step.
    EXPECT_NEAR(result[0], Haar_Volume_Phase(298.15, 0.1, FluidPhase::Liquid), 1e-9);
    EXPECT_GT(result[1], 1.0);
    EXPECT_LE(result[1], 1000.0);
}

TEST(WaterVolumeSecant, ReturnsAnEqualPositiveStartVolumeAtOnce)
{
    EXPECT_EQ(Haar_Volume_Sectant(298.15, 0.1, 18.5, 18.5), (std::array<double, 2>{18.5, 1.0}));
}

TEST(WaterVolumeSecant, ReportsTheLimitFromZeroStartVolumes)
{
    // The residual is the pressure at both points, every step is 0 and the relative stop test never holds.
    EXPECT_EQ(Haar_Volume_Sectant(298.15, 0.1, 0.0, 0.0), (std::array<double, 2>{0.0, 1001.0}));
}

}  // namespace

// Volumes near the critical point, where the search follows the isotherm on grids of 1 % of the
// volume (the vapour's monotonic stretch down to its spinodal, the loops, the dense liquid below 30
// cm3/mol, the stretch of a bracket's end and the test for another root of the phase), and of dense
// and dilute supercritical fluid: each is the volume the search following every grid step gives.
// The search stops once its step falls below 1e-12 of the volume; the last bits of exp and log, which
// the maths library computes with different routines on different processors, can move that stop by
// a few such steps (2e-12 with its baseline routines), while another root of the phase lies per cent
// away.
constexpr double kGridWalkSpread = 1e-11;  // relative
struct PinnedVolume {
    double T, P;  // K, MPa
    int phase;
    double V;  // cm3/mol
};
constexpr PinnedVolume kGridWalkVolumes[] = {
    {0x1.44099a9ac1772p+9, 0x1.6503f42862d55p+4, 1, 0x1.b3b391ae13e5ep+5},  // 648.075 K, 22.313 MPa: 54.463
    {0x1.63b775eb7cc12p+9, 0x1.75a853c5221dfp+4, 0, 0x1.5a9cdd66360a8p+7},  // 711.433, 23.354: 173.306
    {0x1.40a8b192a65cbp+9, 0x1.4047ae1243412p+4, 0, 0x1.d501ec0e9452cp+6},  // 641.318, 20.017: 117.252
    {0x1.437047c1db975p+9, 0x1.65e1111fbd305p+4, 1, 0x1.44c9968752fe2p+5},  // 646.877, 22.367: 40.598
    {0x1.434a6e7c13392p+9, 0x1.5ed66b70f3ca2p+4, 0, 0x1.6a9cd1322ac91p+5},  // 646.581, 21.927: 45.327
    {0x1.432d75482279ap+9, 0x1.5de04d108cff1p+4, 0, 0x1.654ff88354eeap+5},  // 646.355, 21.867: 44.664
    {0x1.432bfdbf6a5a2p+9, 0x1.5db4993f410dcp+4, 0, 0x1.197f653f08252p+6},  // 646.344, 21.857: 70.374
    {0x1.4368f17486e7p+9, 0x1.f4p+9, 0, 0x1.0a4783883d7ddp+4},              // 646.820, 1000: 16.642
    {0x1.43789daabf774p+9, 0x1.601c97a8adec8p+4, 0, 0x1.b057bd76dc6ecp+5},  // 646.942, 22.007: 54.043
    {0x1.437fd8ed1aea5p+9, 0x1.6e471236adfcfp+7, 0, 0x1.657657c3d2a17p+4},  // 646.999, 183.139: 22.341
    {0x1.438c573d02c48p+9, 0x1.abf27c11fbb5dp+8, 0, 0.0},                    // 647.096, 427.947: none
    {0x1.438fc8c830c16p+9, 0x1.4e77aa602000cp+4, 0, 0x1.cd11ee3e3130dp+6},  // 647.123, 20.904: 115.268
    {0x1.438a4c9229c4dp+9, 0x1.60acda02f61e1p+4, 0, 0x1.fa59897e1091bp+5},  // 647.080, 22.042: 63.294
    {0x1.438a4ee650a1ep+9, 0x1.60ad321171801p+4, 0, 0x1.cb5077ae2d40bp+5},  // 647.081, 22.042: 57.414
    {0x1.43518547394fdp+9, 0x1.619d4a3b1876ap+4, 1, 0x1.502f0ab5eff29p+5},  // 646.637, 22.101: 42.023
    {0x1.438920b7ed384p+9, 0x1.9475fbbbf54ap+4, 0, 0x1.164afd41af015p+5},   // 647.071, 25.279: 34.787
    {0x1.438b5b14cc44ap+9, 0x1.39871dbdbc7fap+6, 0, 0x1.9b9a6d3287dfdp+4},  // 647.089, 78.382: 25.725
    {0x1.42fdd5d39b46bp+9, 0x1.5c5768d675025p+4, 0, 0x1.195209de9c815p+6},  // 645.983, 21.771: 70.330
    {0x1.42f48858aa618p+9, 0x1.5c06bcd7c5bap+4, 0, 0x1.21a9819ea33abp+6},   // 645.910, 21.752: 72.416
    {0x1.42edf2d5b7848p+9, 0x1.5bd0be510e471p+4, 0, 0x1.23ee32c9c1e6ep+6},  // 645.859, 21.738: 72.983
    {0x1.3d23f972a2918p+9, 0x1.35810d2d6e8b6p+4, 0, 0x1.90715fb04bc42p+6},  // 634.281, 19.344: 100.111
    {0x1.3e4aee9b97ddfp+9, 0x1.e915138ace2e4p+3, 0, 0x1.c12d69a00e067p+7},  // 636.585, 15.284: 224.589
    {0x1.4036473b27b42p+9, 0x1.448a28b0cf876p+4, 0, 0x1.9ed01e39dc9bep+6},  // 640.424, 20.284: 103.703
    {0x1.41fb84bef5a48p+9, 0x1.5984fdd4d44c5p+4, 0, 0x1.34c2d548cb01p+5},   // 643.965, 21.595: 38.595
    {0x1.42615227db465p+9, 0x1.70bfc770a707p+4, 0, 0x1.20716fb789c4p+5},    // 644.760, 23.047: 36.055
    {0x1.42890fe5fe846p+9, 0x1.fbf740005cb4dp+5, 0, 0x1.a9158aa7241bdp+4},  // 645.071, 63.496: 26.568
    {0x1.40d43cd2e6e5bp+9, 0x1.24a877b6b4a83p+6, 0, 0x1.9b3af64d17f92p+4},  // 641.658, 73.165: 25.702
    {0x1.7369e4e397aabp+10, 0x1.c522d9183124p+9, 0, 0x1.8b38e0f851af8p+4},  // 1485.655, 906.272: 24.701
    {0x1.b513ffce0cf4p+9, 0x1.1438ee9654abfp+7, 0, 0x1.2b38148031cfap+5},   // 874.156, 138.111: 37.402
    {0x1.424ade91814efp+9, 0x1.40befdf9b486cp+4, 1, 0x1.fef6436809ap+6},    // 644.585, 20.047: 127.740
    {0x1.40cbeff5befadp+9, 0x1.366931f9309b8p+4, 1, 0x1.0cf8d92661996p+7},  // 641.593, 19.401: 134.486
    {0x1.81203c6e3cd72p+10, 0x1.1b5c848e7ffe9p-8, 0, 0x1.699cd2596eafdp+21},  // 1540.504, 0.0043: 2962330.294
    {0x1.8d64187628f39p+10, 0x1.ab931f3b12c38p-4, 0, 0x1.ee904ba156631p+16},  // 1589.564, 0.1044: 126608.295
};

TEST(WaterVolume, IsTheVolumeOfTheFullGridWalkNearTheCriticalPoint)
{
    for (const PinnedVolume& c : kGridWalkVolumes) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << "T " << c.T << " P " << c.P << " phase " << c.phase);
        EXPECT_NEAR(Haar_Volume_Phase(c.T, c.P, c.phase), c.V, kGridWalkSpread * c.V);
    }
}
