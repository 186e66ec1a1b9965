// Homogenization on the bubble-point curve, the dew-point curve and the halite vapourus, with and
// without the quartz-host correction: pure-water limits against published saturation densities,
// agreement of the homogenization point with the phase boundaries and with the isochore of the
// inclusion, and the limits of the temperature searches.

#include <cmath>
#include <cstdint>
#include <variant>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_bracket.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/numerics/root_search.h"
#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

// Molar volume of quartz at 20 C and 0.1 MPa: the reference of an inclusion observed at room
// conditions.
double roomQuartzVolume() { return QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume]; }

// Molar volume (cm3/mol) of water of density rho (kg/m3), with the molar mass of the model.
double waterVolume(double rho) { return MolarMassH2O * 1000.0 / rho; }

// Saturation states of water from the IAPWS-95 formulation, Wagner and Pruss (2002), J. Phys.
// Chem. Ref. Data 31, 387, Table 13.1: T (K), p (MPa), saturated liquid and vapour densities (kg/m3).
struct SaturationState {
    double T, p, rhoLiquid, rhoVapour;
};
constexpr SaturationState kIapws95[] = {
    {373.15, 0.101418, 958.35, 0.59817},
    {473.15, 1.5549, 864.66, 7.8610},
    {573.15, 8.5879, 712.14, 46.168},
};
// The equation of state of Haar, Gallagher and Kell (1984) gives saturated volumes within about
// 2e-4 of IAPWS-95 here; the saturated liquid expands by 1e-3 to 3e-3 of its volume per kelvin and
// the vapour shrinks by 1 to 4 % per kelvin, so the homogenization temperatures agree to 0.2 K.
constexpr double kSaturationTemperatureTolerance = 0.2;  // K
// 0.2 K on the vapour-pressure curve, whose slope is at most 3.6 % per kelvin here.
constexpr double kSaturationPressureTolerance = 0.01;  // relative

}  // namespace

TEST(BubbleHomogenization, SaturatedLiquidWaterHomogenizesAtItsSaturationTemperature)
{
    const double x = 1e-6;  // nearly pure water with a critical point of its own above 647.126 K
    const LimitTable limits = Volume_Limits(x);
    for (const auto& s : kIapws95) {
        SCOPED_TRACE(testing::Message() << "T = " << s.T << " K");
        const double V = waterVolume(s.rhoLiquid);
        const HomogenizationPoint h = Homogenization_Bubble_Correction(x, V, limits, 0.0, 0, kShownDigits);
        EXPECT_NEAR(h[HomogenizationSlot::Temperature], s.T, kSaturationTemperatureTolerance);
        EXPECT_NEAR(h[HomogenizationSlot::Pressure], s.p, kSaturationPressureTolerance * s.p);
        // Without quartz the volume at homogenization is the inclusion's own, to the outer tolerance.
        EXPECT_NEAR(h[HomogenizationSlot::Volume], V, 1e-9 * V);
    }
}

// Pure water (an inclusion whose ice melts at 0 °C) boils at the top of its bubble-pressure
// interval: its homogenization pressure is the vapour pressure of water of the equation of state at
// Th, at every temperature, not only where the last interval of the search happens to contain it.
// 1e-6 relative: the equal-fugacity search and the bubble-pressure search stop within 6e-9 P of
// their roots, and Th itself within 6e-9 Th, which moves the vapour pressure by about 3e-7.
TEST(BubbleHomogenization, GivesPureWaterTheVapourPressureOfWaterAtEveryTemperature)
{
    const LimitTable limits = Volume_Limits(0.0);
    for (double T = 293.0; T <= 646.0; T += 3.0) {
        SCOPED_TRACE(testing::Message() << "T = " << T << " K");
        const double Ps = SaturationP(T);
        const double V = Haar_Volume_Phase(T, Equal_Fugacity_Ph(T, 0.99 * Ps, std::fmin(22.064, 1.01 * Ps), 0)[0], 1);
        const HomogenizationPoint h = Homogenization_Bubble_Correction(0.0, V, limits, 0.0, 0, kShownDigits);
        const double Th = h[HomogenizationSlot::Temperature];
        ASSERT_NEAR(Th, T, 1e-4);
        const double PsTh = SaturationP(Th);
        const double vapourPressure = Equal_Fugacity_Ph(Th, 0.99 * PsTh, std::fmin(22.064, 1.01 * PsTh), 0)[0];
        EXPECT_NEAR(h[HomogenizationSlot::Pressure], vapourPressure, 1e-6 * vapourPressure);
    }
}

// Nearly pure water homogenizes as water: at the temperature where the saturated liquid of the
// equation of state (vapour pressure by equal fugacity) has the inclusion's volume, at that vapour
// pressure. The reference is found here by a search of its own along the saturation curve. Six
// digits; besides, the salt moves the bubble pressure of these liquids by 10 x to 24 x of itself
// (linear in x, a property of the correlations), 2.4e-6 of it at x = 1e-7 and V = 30.
TEST(BubbleHomogenization, NearlyPureWaterHomogenizesAsWater)
{
    const auto vapourPressure = [](double T) {
        const double Ps = SaturationP(T);
        return Equal_Fugacity_Ph(T, 0.99 * Ps, std::fmin(22.064, 1.01 * Ps), 0)[0];
    };
    const auto saturatedLiquid = [&](double T) { return Haar_Volume_Phase(T, vapourPressure(T), 1); };
    for (double V : {20.0, 20.83277, 30.0}) {
        const RootSearchResult water = Root_Brent([&](double T) { return saturatedLiquid(T) - V; }, 300.0, 640.0,
                                                  1e-12, 1e-10, SignChange::Required);
        ASSERT_TRUE(water.found);
        for (double x : {1e-12, 1e-10, 1e-8, 1e-7}) {
            SCOPED_TRACE(testing::Message() << "x = " << x << ", V = " << V);
            const HomogenizationPoint h =
                Homogenization_Bubble_Correction(x, V, Volume_Limits(x), 0.0, 0, kShownDigits);
            EXPECT_NEAR(h[HomogenizationSlot::Temperature], water.root, 1e-6 * water.root);
            const double Pw = vapourPressure(water.root);
            EXPECT_NEAR(h[HomogenizationSlot::Pressure], Pw, (1e-6 + 25.0 * x) * Pw);
            EXPECT_NEAR(h[HomogenizationSlot::Volume], V, 1e-9 * V);
        }
    }
    // The saturated liquid of water at 473.15 K (Haar, Gallagher and Kell 1984: 1.5537 MPa).
    const HomogenizationPoint h =
        Homogenization_Bubble_Correction(1e-10, 20.83277, Volume_Limits(1e-10), 0.0, 0, kShownDigits);
    EXPECT_NEAR(h[HomogenizationSlot::Temperature], 473.15, 1e-3);
    EXPECT_NEAR(h[HomogenizationSlot::Pressure], 1.5537, 5e-5);
}

TEST(DewHomogenization, SaturatedWaterVapourHomogenizesAtItsSaturationTemperature)
{
    const double x = 1e-20;  // its dew isopleth spans 291 K to the critical point of water
    const LimitTable limits = Volume_Limits(x);
    for (const auto& s : kIapws95) {
        SCOPED_TRACE(testing::Message() << "T = " << s.T << " K");
        const double V = waterVolume(s.rhoVapour);
        const HomogenizationPoint h = Homogenization_Dew_Correction(x, V, limits, 0.0, 0, kShownDigits);
        EXPECT_NEAR(h[HomogenizationSlot::Temperature], s.T, kSaturationTemperatureTolerance);
        EXPECT_NEAR(h[HomogenizationSlot::Pressure], s.p, kSaturationPressureTolerance * s.p);
        EXPECT_NEAR(h[HomogenizationSlot::Volume], V, 1e-9 * V);
    }
}

// At its critical volume a liquid-vapour inclusion homogenizes at its critical temperature, the
// upper end of the bubble-point bracket. Near the critical point Th hardly depends on V, so the
// temperature search's own tolerance (6e-9 relative) bounds the difference.
TEST(BubbleHomogenization, InclusionAtTheCriticalVolumeHomogenizesAtTheCriticalTemperature)
{
    for (double x : {0.01, 0.0332, 0.08}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const LimitTable limits = Volume_Limits(x);
        const LimitPoint critical = limitPoint(limits, LimitColumn::Critical);
        ASSERT_GT(critical.V, 0.0);
        const HomogenizationPoint h = Homogenization_Bubble_Correction(x, critical.V, limits, 0.0, 0, kShownDigits);
        EXPECT_NEAR(h[HomogenizationSlot::Temperature], critical.T, 1e-7 * critical.T);
        EXPECT_NEAR(h[HomogenizationSlot::Pressure], critical.P, 1e-6 * critical.P);
    }
}

// At the volume of its lowest liquid point (here the SLV liquid point of a brine without a critical
// point below 1473.15 K) an inclusion homogenizes there, at the lower end of the bubble-point
// bracket: the outer search stops at once on the end it evaluated first, and the temperature and
// pressure reported belong to that volume, not to the upper end at 1473.15 K evaluated after it.
// The bubble pressure at T3 is found to at least 6e-7 relative, which moves the liquid volume, and so Th and
// Ph, by far less than 1e-6 relative.
TEST(BubbleHomogenization, InclusionAtTheLowestLiquidVolumeHomogenizesAtTheLowestLiquidPoint)
{
    const double x = 0.15;
    const LimitTable limits = Volume_Limits(x);
    const LimitPoint lowest = limitPoint(limits, LimitColumn::LowestLiquid);
    ASSERT_GT(lowest.V, 0.0);
    ASSERT_EQ(limitPoint(limits, LimitColumn::Critical).T, 0.0);
    const HomogenizationPoint h = Homogenization_Bubble_Correction(x, lowest.V, limits, 0.0, 0, kShownDigits);
    EXPECT_EQ(h[HomogenizationSlot::Volume], lowest.V);
    EXPECT_NEAR(h[HomogenizationSlot::Temperature], lowest.T, 1e-6 * lowest.T);
    EXPECT_NEAR(h[HomogenizationSlot::Pressure], lowest.P, 1e-6 * lowest.P);
}

// Above about x 0.43 the liquid of the bubble-point curve expands up to some 1390 to 1460 K and
// shrinks again towards 1473.15 K, the end of the bracket. An inclusion whose volume (as its host
// carries it) lies between that of the bubble point at 1473.15 K and the largest volume of the curve
// homogenizes on the rising limb: the liquid of the curve is smaller than the inclusion everywhere
// below Th. x 0.4501915, V 33.873176 is the bulk of the microthermometric observation Tm 600 °C,
// Th 1080 °C, found pressure by pressure along the bubble-point curve at 1353.15 K (167.9365 MPa);
// its volume has eight digits, and the liquid expands by 2e-3 cm3/mol per kelvin there, so Th
// agrees to 1e-3 K and Ph to 1e-3 MPa.
TEST(BubbleHomogenization, InclusionAboveTheVolumeAt1473KHomogenizesOnTheRisingLimb)
{
    const double x0 = 0.4501915, V0 = 33.873176;
    const LimitTable limits0 = Volume_Limits(x0);
    ASSERT_LT(limits0[LimitRow::Volume][LimitColumn::BubbleAt1473], V0);
    const HomogenizationPoint h0 = Homogenization_Bubble_Correction(x0, V0, limits0, 0.0, 0, kShownDigits);
    EXPECT_NEAR(h0[HomogenizationSlot::Temperature], 1353.15, 1e-3);
    EXPECT_NEAR(h0[HomogenizationSlot::Pressure], 167.9365, 1e-3);
    EXPECT_NEAR(h0[HomogenizationSlot::Volume], V0, 1e-9 * V0);

    const auto bubbleLiquid = [](double x, double T) {
        const double Plo = T <= 1073.85 ? SLV_Pressure(T) : PressureT_pureNaCl(NaClCurve::Boiling, T);
        const double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, T, Plo, Critical_Pressure(T), 1)[0];
        return MixtureMolarVolume(T, P, x, FluidPhase::Liquid, Eq17Test::PressureTest).volume;
    };
    struct Case {
        double x, Vref;
        bool quartz;
    };
    const Case cases[] = {{0.4501915, 33.873176, false}, {0.45, 33.9, false}, {0.47, 34.3, false},
                          {0.51, 35.23, false},         {0.48, 33.0, true},  {0.51, 33.75, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.Vref << (c.quartz ? ", in quartz" : ""));
        const double Vq = c.quartz ? roomQuartzVolume() : 0.0;
        const LimitTable limits = Volume_Limits(c.x);
        const HomogenizationPoint h = Homogenization_Bubble_Correction(c.x, c.Vref, limits, Vq, 0, kShownDigits);
        const double Th = h[HomogenizationSlot::Temperature], Ph = h[HomogenizationSlot::Pressure];
        const double Vh = h[HomogenizationSlot::Volume];
        ASSERT_TRUE(IsHomogenization(HomogenizationBoundary::Bubble, c.x, c.Vref, Vq, h,
                                     kShownDigits, kHomogenizationBoundaryReach));
        EXPECT_GT(Vh, limits[LimitRow::Volume][LimitColumn::BubbleAt1473]);
        EXPECT_NEAR(LV_LiquidBrancheX(Th, Ph), c.x, 1e-4 * c.x);  // on the bubble-point curve of x
        const double Tlowest = limits[LimitRow::Temperature][LimitColumn::LowestLiquid];
        for (int i = 0; i < 40; ++i) {
            const double T = Tlowest + (Th - 0.5 - Tlowest) * i / 39.0;
            EXPECT_LT(bubbleLiquid(c.x, T), Vh) << "at " << T << " K";
        }
    }
}

// Above about x 0.9 the bracket ends on the uncorrected liquid volume at 1473.15 K (33.4 cm3/mol at
// x 0.95, 26.7 at x 0.99), while the liquid of the bubble-point curve, as the temperature search
// evaluates it with the high-temperature correction, expands from the lowest liquid point (36.6 at
// 1059 K, 37.4 at 1071 K) up to about 48 at 1473.15 K. Inclusions between those volumes homogenize on
// that curve. The references come from a scan along the bubble-point curve: at each temperature the
// bubble pressure searched with the sign check over the whole interval, the liquid volume there, and
// bisection in temperature on that volume. Along the curve the liquid expands by 0.018 to 0.036
// cm3/mol per kelvin, so that a liquid volume held to 1e-5 of itself fixes Th to about 0.02 K, and
// Ph follows the curve by 0.014 MPa per kelvin at x 0.95, 2.5e-3 at x 0.99 and 4.5e-3 at x 0.978.
TEST(BubbleHomogenization, BrineBeyondTheUncorrectedVolumeAt1473KHomogenizesOnItsBubblePointCurve)
{
    struct Case {
        double x, Vref, Th, Ph;
    };
    const Case cases[] = {
        {0.95, 38.0, 1148.3582, 6.971807}, {0.99, 40.0, 1235.2617, 1.605924}, {0.978, 44.0, 1378.9076, 4.267553}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.Vref);
        const LimitTable limits = Volume_Limits(c.x);
        ASSERT_EQ(limits[LimitRow::Temperature][LimitColumn::Critical], 0.0);
        ASSERT_LT(limits[LimitRow::Volume][LimitColumn::BubbleAt1473], c.Vref);
        ASSERT_LT(limits[LimitRow::Volume][LimitColumn::LowestLiquid], c.Vref);
        for (double Vq : {0.0, roomQuartzVolume()}) {
            SCOPED_TRACE(Vq > 0.0 ? "in quartz" : "no host");
            const HomogenizationPoint h = Homogenization_Bubble_Correction(c.x, c.Vref, limits, Vq, 0, kShownDigits);
            const double Th = h[HomogenizationSlot::Temperature], Ph = h[HomogenizationSlot::Pressure];
            const double Vh = h[HomogenizationSlot::Volume];
            ASSERT_TRUE(IsHomogenization(HomogenizationBoundary::Bubble, c.x, c.Vref, Vq, h,
                                         kShownDigits, kHomogenizationBoundaryReach));
            // The bulk on the bubble-point curve at Th: the liquid there has composition x and volume Vh.
            EXPECT_NEAR(LV_LiquidBrancheX(Th, Ph), c.x, 1e-6);
            EXPECT_NEAR(MixtureMolarVolume(Th, Ph, c.x, FluidPhase::Liquid, Eq17Test::PressureTest).volume, Vh, 1e-5 * Vh);
            if (Vq > 0.0) {
                // The host carried to the reported Th and Ph: the temperature of the last inner search
                // is set by the scattered liquid volume, so the host's volume holds Vh to 1e-7, not to
                // the 6e-11 at which the outer search stops.
                EXPECT_NEAR(Vh, QuartzVolume(Th, Ph)[QuartzSlot::Volume] / Vq * c.Vref, 1e-7 * Vh);
            } else {
                EXPECT_NEAR(Vh, c.Vref, 1e-9 * c.Vref);
                EXPECT_NEAR(Th, c.Th, 0.03);
                EXPECT_NEAR(Ph, c.Ph, 1e-3);
            }
        }
    }
}

// The homogenization point lies on the phase boundary (the forward correlations return the bulk
// composition and the inclusion's volume there), the one-fluid isochore of the inclusion passes
// through it, and with a quartz host the volume at homogenization is the reference volume scaled
// by the quartz volume there.
TEST(CorrectedHomogenization, LiesOnTheBoundaryAndOnTheIsochoreOfTheInclusion)
{
    enum Path { Bubble, Dew, Vapourus };
    struct Case {
        const char* what;
        Path path;
        double x, Vref;
    };
    const Case cases[] = {
        {"10 wt% NaCl liquid", Bubble, 0.0332, 26.85},
        {"dilute liquid near the critical point", Bubble, 0.001, 34.0},
        {"vapour near the critical point of water", Dew, 1e-5, 100.0},
        {"vapour on the high-temperature dew branch", Dew, 0.001, 300.0},
        {"vapour saturated with halite", Vapourus, 1e-8, 3570.0},
    };
    const double Vq = roomQuartzVolume();
    for (const auto& c : cases) {
        for (double quartz : {0.0, Vq}) {
            SCOPED_TRACE(testing::Message() << c.what << (quartz > 0.0 ? ", in quartz" : ""));
            const LimitTable limits = Volume_Limits(c.x);
            HomogenizationPoint h;
            if (c.path == Bubble) h = Homogenization_Bubble_Correction(c.x, c.Vref, limits, quartz, 0, kShownDigits);
            if (c.path == Dew) h = Homogenization_Dew_Correction(c.x, c.Vref, limits, quartz, 0, kShownDigits);
            if (c.path == Vapourus) h = Homogenization_Vapourus_Correction(c.x, c.Vref, limits, quartz, 0);
            const double Th = h[HomogenizationSlot::Temperature], Ph = h[HomogenizationSlot::Pressure];
            const double Vh = h[HomogenizationSlot::Volume];
            ASSERT_GT(Th, 0.0);
            ASSERT_GT(Ph, 0.0);

            // Volume at homogenization: V_ref itself, or scaled by the expansion of the host; the
            // outer search stops at 6e-11 relative.
            const double q = quartz > 0.0 ? QuartzVolume(Th, Ph)[QuartzSlot::Volume] / quartz : 1.0;
            EXPECT_NEAR(Vh, q * c.Vref, 1e-9 * Vh);
            if (quartz > 0.0) {
                EXPECT_GT(Vh, c.Vref);  // the host has expanded on heating
            }

            // Boundary composition at (Th, Ph); the pressure searches stop at 6e-7 relative.
            const double xBoundary = c.path == Bubble ? LV_LiquidBrancheX(Th, Ph) : LV_VapourBrancheX(Th, Ph);
            EXPECT_NEAR(xBoundary, c.x, 1e-4 * c.x);
            const double Vphase =
                c.path == Bubble ? MixtureMolarVolume(Th, Ph, c.x, FluidPhase::Liquid, Eq17Test::PressureTest).volume
                                 : Haar_Volume_Phase(Temperature_Modified(Th, Ph, c.x), Ph, FluidPhase::Vapour);
            EXPECT_NEAR(Vphase, Vh, 1e-5 * Vh);  // the phase volume at a pressure within 6e-7 of Ph

            // The isochore of the inclusion at Th reaches the homogenization pressure. Its pressure
            // search stops at 6e-7 relative; with quartz its volume loop settles to 1e-6, which a
            // liquid turns into up to 1e-4 of the pressure.
            const IsochorePoint onIsochore =
                Isochore_Correction(IsochoreAssemblage::OneFluid, Th, c.x, c.Vref, 0.5 * Ph, quartz);
            const double tolerance = quartz > 0.0 ? 1e-4 : 2e-6;
            EXPECT_NEAR(onIsochore[IsochoreSlot::Pressure], Ph, tolerance * Ph);
        }
    }
}

TEST(VapourusHomogenization, HomogenizesBelowTheSlvPressure)
{
    const double x = 1e-8;
    const HomogenizationPoint h = Homogenization_Vapourus_Correction(x, 3570.0, Volume_Limits(x), 0.0, 0);
    ASSERT_GT(h[HomogenizationSlot::Temperature], 0.0);
    EXPECT_LT(h[HomogenizationSlot::Pressure], SLV_Pressure(h[HomogenizationSlot::Temperature]));
}

// The temperature searches themselves: a bracket without a change of sign is refused only when
// strict is 1, and the order of the bracket ends does not change the root.
TEST(BubbleTemperatureSearch, RefusesABracketWithoutSignChangeOnlyWhenStrict)
{
    const double x = 0.0332, V = 26.85;
    const ThSearchResult root = Th_liquid_Brent(x, V, 300.0, 700.0, 1);
    ASSERT_GT(root[ThSearchSlot::Temperature], 0.0);
    EXPECT_NEAR(root[ThSearchSlot::Residual], 0.0, 1e-6);  // the liquid volume at a root is V
    EXPECT_GE(root[ThSearchSlot::Passes], 1.0);
    EXPECT_LE(root[ThSearchSlot::Passes], 200.0);

    const ThSearchResult reversed = Th_liquid_Brent(x, V, 700.0, 300.0, 1);
    // Both stop within tol1 = 6e-9 T of the root.
    EXPECT_NEAR(reversed[ThSearchSlot::Temperature], root[ThSearchSlot::Temperature], 1e-8 * 634.0);

    // Between 300 K and 500 K the liquid is denser than the inclusion everywhere.
    const ThSearchResult zeros{0.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(Th_liquid_Brent(x, V, 300.0, 500.0, 1), zeros);
    const ThSearchResult anyway = Th_liquid_Brent(x, V, 300.0, 500.0, 0);
    EXPECT_GT(anyway[ThSearchSlot::Temperature], 0.0);
    EXPECT_GT(std::fabs(anyway[ThSearchSlot::Residual]), 1.0);  // not a root
}

TEST(DewTemperatureSearch, FindsNoPressureForACaseOutsideItsTable)
{
    // Case 0 leaves the pressure interval at [0, 0]: no vapour volume at either end.
    const ThSearchResult zeros{0.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(Th_vapour_Brent(1e-5, 100.0, 600.0, 650.0, 0, 1), zeros);
    EXPECT_EQ(Th_vapourus_Brent(1e-8, 3570.0, 500.0, 800.0, 0, 1), zeros);
}

// The dew-pressure interval ends that a case does not set at a temperature keep the values of the
// evaluation before. Case 2 sets both ends only up to 654.5515803 K: evaluated at 650 K and then at
// 660 K, the dew pressure at 660 K is sought between the isopleth ends found at 650 K. An inclusion
// with the vapour volume of that pressure homogenizes at once at the upper bracket end.
TEST(DewTemperatureSearch, KeepsPressureEndsThatACaseDoesNotSet)
{
    const double x = 1e-5, Tlo = 650.0, Thi = 660.0;
    const double lo = Dew_minimumP(DewEndArgument::Temperature, Tlo);
    const double hi = Dew_maximumP(DewEndArgument::Temperature, Tlo);
    const double P = LV_VapourBranche(LvBrancheMode::PressureAtTemperature, x, Thi, lo, hi, 0)[0];
    ASSERT_GT(P, 0.0);
    const double V = Haar_Volume_Phase(Temperature_Modified(Thi, P, x), P, FluidPhase::Vapour);
    ASSERT_GT(V, 0.0);
    const ThSearchResult r = Th_vapour_Brent(x, V, Tlo, Thi, DewBracket::IsoplethMinimumToMaximum, 1);
    const ThSearchResult expected{Thi, P, 0.0, 1.0};
    EXPECT_EQ(r, expected);
}

// A temperature search of the dew-point curve, of the halite vapourus or of the halite liquidus
// evaluates the boundary pressure at each trial temperature; its root need not be the temperature it
// evaluated last. The temperature, pressure and residual it reports are those of one evaluation, the
// root's: the homogenizing phase of x at (Th, Ph) leaves exactly the reported residual of the
// volume V.
TEST(BoundaryTemperatureSearch, ReportsThePressureAndResidualOfItsRoot)
{
    struct Case {
        const char* name;
        double x, V;
        ThSearchResult r;
        double (*phaseVolume)(double T, double P, double x);
    };
    const double xDew = 0.01, Vdew = 100.0;
    const homogenization::VolumeBracket dew = homogenization::dewBracket(Vdew, Volume_Limits(xDew));
    const double xVapourus = 1e-8, Vvapourus = 3570.0;
    const homogenization::VolumeBracket vapourus =
        homogenization::vapourusBracket(Vvapourus, Volume_Limits(xVapourus));
    ASSERT_NE(dew.code, 0);
    ASSERT_NE(vapourus.code, 0);
    // The liquidus isopleth of x 0.3 from its SLV point up to 600 MPa.
    const double xLiquidus = 0.3, Vliquidus = 25.0;
    const double Tslv = SLV_TemperatureX(FluidPhase::Liquid, xLiquidus)[0];
    const double Ttop = Halite_Liquidus_Temperature(kHaliteLiquidusTopPressure, xLiquidus);
    const Case cases[] = {
        {"dew", xDew, Vdew, Th_vapour_Brent(xDew, Vdew, dew.T_lo, dew.T_hi, dew.code, 0), isochore_detail::vapourVolume},
        {"vapourus", xVapourus, Vvapourus,
         Th_vapourus_Brent(xVapourus, Vvapourus, vapourus.T_lo, vapourus.T_hi, vapourus.code, 0),
         isochore_detail::vapourVolume},
        {"liquidus", xLiquidus, Vliquidus,
         Th_liquidus_Brent(xLiquidus, Vliquidus, Tslv, Ttop, SLV_Pressure(Tslv), kHaliteLiquidusTopPressure, 0),
         isochore_detail::isothermLiquidVolume},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double Th = c.r[ThSearchSlot::Temperature], Ph = c.r[ThSearchSlot::Pressure];
        ASSERT_GT(Th, 0.0);
        EXPECT_GT(c.r[ThSearchSlot::Passes], 2.0);  // the root is not an end of the bracket
        EXPECT_EQ(c.r[ThSearchSlot::Residual], c.V - c.phaseVolume(Th, Ph, c.x));
    }
}

// A root the search never evaluated has no residual: it passes no test of one, where a residual of
// 0 would pass for a perfect root.
TEST(BoundaryTemperatureSearch, GivesARootNeverEvaluatedNoResidual)
{
    homogenization::ResidualRecord record;
    record.add(650.0, 1.0, 20.0);
    const RootSearchResult r{true, 655.0, 3};
    EXPECT_TRUE(std::isnan(homogenization::searchResult(r, 21.0, record)[ThSearchSlot::Residual]));
    EXPECT_EQ(homogenization::searchResultAtRoot(r, record), ThSearchResult{});
}

// When the lower bracket end is already the root, the search stops in its first pass there. The
// interval of the temperature evaluated last (the upper end, 700 K) starts far above the bubble
// pressure at 500 K, so the pressure is searched again in the interval of 500 K and found.
TEST(BubbleTemperatureSearch, RootAtTheLowerEndReportsItsOwnBubblePressure)
{
    const double x = 0.0332, Tlo = 500.0, Thi = 700.0;
    const double Ps = SaturationP(Tlo);
    const double Pw = Equal_Fugacity_Ph(Tlo, 0.99 * Ps, 1.01 * Ps, 0)[SaturationPointSlot::Value];
    const double P = LV_LiquidBranche(LvBrancheMode::PressureAtTemperature, x, Tlo, SLV_Pressure(Tlo), Pw, 0)[0];
    const double V = MixtureMolarVolume(Tlo, P, x, FluidPhase::Liquid, Eq17Test::PressureTest).volume;
    const ThSearchResult r = Th_liquid_Brent(x, V, Tlo, Thi, 1);
    EXPECT_EQ(r[0], Tlo);
    EXPECT_NEAR(r[1], P, 1e-8 * P);  // both pressure searches stop within 6e-9 P
    EXPECT_EQ(r[2], 0.0);
    EXPECT_EQ(r[3], 1.0);
}

// A homogenization point is a state of the inclusion when its volume is the inclusion's (with the
// quartz host carried to Th and Ph) and the homogenizing phase has that volume there. The solvers
// search without a sign test: a bracket that holds no root closes on its edge (a brine denser than
// its own bubble point at 1059 K, a brine beyond the largest liquid volume of its bubble-point
// curve, 47.6 cm3/mol at 1473.15 K, a salt melt beyond the liquidus volumes). Nearly pure water of
// 50 cm3/mol homogenizes on the saturation curve of water.
TEST(HomogenizationState, AcceptsTheSolversRootsAndRefusesTheEdgesOfTheirBrackets)
{
    using namespace HomogenizationBoundary;
    struct Case {
        int boundary;
        double x, V;
        bool state;
    };
    const Case cases[] = {
        {Bubble, 0.05, 20.0, true},  {Liquidus, 0.3, 24.0, true},   {Dew, 1e-4, 1000.0, true},
        {Vapourus, 1e-6, 1000.0, true}, {Bubble, 0.95, 38.0, true},  {Bubble, 0.99, 40.0, true},
        {Bubble, 0.95, 34.0, false}, {Bubble, 0.99, 48.0, false},
        {Liquidus, 1.0, 36.0, false}, {Liquidus, 1.0, 40.0, false}, {Bubble, 1e-10, 50.0, true},
    };
    const auto solve = [](int boundary, double x, double V, double Vq) {
        const LimitTable limits = Volume_Limits(x);
        switch (boundary) {
        case Bubble: return Homogenization_Bubble_Correction(x, V, limits, Vq, 0, kShownDigits);
        case Dew: return Homogenization_Dew_Correction(x, V, limits, Vq, 0, kShownDigits);
        case Liquidus: return Homogenization_Liquidus_Correction(x, V, Vq, 0);
        default: return Homogenization_Vapourus_Correction(x, V, limits, Vq, 0);
        }
    };
    for (const auto& c : cases) {
        for (double Vq : {0.0, roomQuartzVolume()}) {
            SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V << ", Vq = " << Vq);
            const HomogenizationPoint h = solve(c.boundary, c.x, c.V, Vq);
            EXPECT_EQ(IsHomogenization(c.boundary, c.x, c.V, Vq, h,
                                       kShownDigits, kHomogenizationBoundaryReach), c.state);
            // The same point is no state of an inclusion of another volume.
            EXPECT_FALSE(IsHomogenization(c.boundary, c.x, 1.01 * c.V, Vq, h,
                                          kShownDigits, kHomogenizationBoundaryReach));
        }
    }
    EXPECT_FALSE(IsHomogenization(Bubble, 0.05, 20.0, 0.0, HomogenizationPoint{},
                                  kShownDigits, kHomogenizationBoundaryReach));
}

// Nearly pure water near its critical point: a liquid-like inclusion homogenizes on the bubble-point
// curve of x, whose liquid limb reaches the critical curve (x 1e-8, V 50: 0.012 K above the
// temperature at which the saturated liquid of water has that volume, the model's own difference),
// and where the model has none as water, where the saturated phase has its volume, or between the
// last liquid and vapour volumes of the saturation curve (55.89 and 56.01 cm3/mol) at the curve's
// end, 647.096 K. Saturation temperatures from the auxiliary equations of Wagner and Pruss (1993),
// evaluated independently; the pressure is the one at which the fluid has the volume, within 0.1 %
// of the vapour pressure of water (the equation of state and the saturation curve differ by that
// much there). A dilute liquid of x 1e-5 has its own bubble point above the critical point of water.
TEST(BubbleHomogenization, NearlyPureWaterNearItsCriticalPointHomogenizesOnTheSaturationCurve)
{
    struct Case {
        double x, V, Th;
        std::int64_t type;
    };
    using namespace HomogenizationType;
    constexpr Case kCases[] = {
        {1e-8, 50.0, 646.98253, BubblePoint}, {1e-8, 55.5, 647.095957, BubblePoint},
        {1e-8, 56.0, 647.096, BubblePoint},   {1e-8, 56.5, 647.095928, DewPoint},
        {1e-7, 55.5, 647.095957, BubblePoint}, {1e-7, 56.0, 647.096, BubblePoint},
    };
    const auto vapourPressure = [](double T) {
        const double Ps = SaturationP(T);
        return Equal_Fugacity_Ph(T, 0.99 * Ps, std::fmin(22.064, 1.01 * Ps), 0)[0];
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        const HomogenizationConditions h = Homogenize(c.x, c.V, Volume_Limits(c.x), 0.0, kShownDigits);
        ASSERT_EQ(h.type, c.type);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::FillsInclusion);
        const int boundary = c.type == BubblePoint ? HomogenizationBoundary::Bubble : HomogenizationBoundary::Dew;
        const inclusion_state::Verdict verdict =
            inclusion_state::JudgeHomogenization({c.x, c.V, 0.0}, boundary, h.point);
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
        EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], c.Th, 2e-4);
        const double Pw = vapourPressure(std::fmin(c.Th, 647.0959));
        EXPECT_NEAR(h.point[HomogenizationSlot::Pressure], Pw, 1e-3 * Pw);
        EXPECT_EQ(h.point[HomogenizationSlot::Volume], c.V);
    }
    const double x = 1e-5;
    const LimitTable limits = Volume_Limits(x);
    const HomogenizationConditions h = Homogenize(x, 56.0, limits, 0.0, kShownDigits);
    ASSERT_EQ(h.outcome, HomogenizationOutcome::FillsInclusion);
    EXPECT_TRUE(IsHomogenization(HomogenizationBoundary::Bubble, x, 56.0, 0.0, h.point,
                                 kShownDigits, kHomogenizationBoundaryReach));
    EXPECT_GT(h.point[HomogenizationSlot::Temperature], kHaarCriticalTemperature);
    EXPECT_LT(h.point[HomogenizationSlot::Temperature], limits[LimitRow::Temperature][LimitColumn::Critical]);
    // On the liquid limb of x to within the tolerance of the bubble-pressure search (7e-6 MPa).
    const double Th = h.point[HomogenizationSlot::Temperature], Ph = h.point[HomogenizationSlot::Pressure];
    EXPECT_GE(LV_LiquidBrancheX(Th, Ph - 1e-5), x);
    EXPECT_LE(LV_LiquidBrancheX(Th, Ph + 1e-5), x);
}

// A dilute liquid between its volume where the liquid limb of the liquid-vapour surface ends (about
// 646.67 K) and its critical volume homogenizes on its bubble-point curve above the critical
// temperature of water, where the curve resumes; beside the few hundredths of a kelvin of the curve
// whose scaled temperature lies between 647.096 and 647.126 K, where water has no liquid volume, it
// homogenizes there too (x 0.0042, just below them; x 0.0007, below the end of the limb). Th from a
// scan and bisection over temperature of the liquid volume at the bubble pressure, itself bisected
// on the liquid limb's composition; the bubble-pressure search moves Th by up to a few 1e-5 K this
// close to the end of the limb. The liquid limb reaches the critical curve below the critical
// temperature of water, so that the liquid of x 0.002 expands without a jump from 37.35 cm3/mol to
// 37.60 at 647.126 K: a volume in between homogenizes in that last half kelvin.
TEST(BubbleHomogenization, DiluteLiquidHomogenizesOnItsBubblePointCurveAboveTheCriticalPointOfWater)
{
    struct Case {
        double x, V;
        bool quartz;
        double Th;  // K
    };
    constexpr Case kCases[] = {
        {0.00235916535, 40.2072621, false, 652.35611832},
        {0.001, 40.0, false, 647.47589031},
        {0.005, 36.0, true, 653.2847462},
        {0.0042, 37.48, false, 653.213468},
        {0.0007, 39.7, false, 645.928808},
        {0.002, 37.57, false, 647.07997},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V << (c.quartz ? ", quartz" : ""));
        const double Vq = c.quartz ? roomQuartzVolume() : 0.0;
        const HomogenizationConditions h = Homogenize(c.x, c.V, Volume_Limits(c.x), Vq, kShownDigits);
        ASSERT_EQ(h.type, HomogenizationType::BubblePoint);
        ASSERT_EQ(h.outcome, HomogenizationOutcome::FillsInclusion);
        EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], c.Th, 1e-4);
        const inclusion_state::Inclusion inclusion{c.x, c.V, Vq};
        const inclusion_state::Verdict verdict =
            inclusion_state::JudgeHomogenization(inclusion, HomogenizationBoundary::Bubble, h.point);
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
    }
}

// Vapour-like nearly pure water near the critical point of water, where the liquid limb of the
// liquid-vapour surface has no composition (from about 646.67 K), homogenizes as water does: into
// the vapour at the temperature where the saturated vapour of water has its volume (the model's
// saturation takes the auxiliary equations of Wagner and Pruss (1993) there), found here by
// bisection, and at the pressure at which the fluid of x has that volume. These volumes (59.25 to
// 64 cm3/mol) lie where the isotherm of the equation of state folds, with two vapour volumes within
// a few 1e-6 MPa. Th to the temperature search's tolerance (4e-8 K); Ph the equation-of-state
// pressure of V to the last of its eight shown digits.
TEST(DewHomogenization, NearlyPureVapourBesideTheFoldOfTheIsothermHomogenizesAsWater)
{
    struct Case {
        double x, V;
    };
    constexpr Case kCases[] = {{1e-8, 60.0}, {1e-10, 59.5}, {3e-8, 62.5}, {1e-12, 64.0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", V = " << c.V);
        double lo = 640.0, hi = 647.096;
        while (hi - lo > 1e-10) {
            const double mid = 0.5 * (lo + hi);
            (SaturationV(FluidPhase::Vapour, mid) > c.V ? lo : hi) = mid;
        }
        const HomogenizationConditions h = Homogenize(c.x, c.V, Volume_Limits(c.x), 0.0, kShownDigits);
        EXPECT_EQ(h.type, HomogenizationType::DewPoint);
        EXPECT_EQ(h.outcome, HomogenizationOutcome::FillsInclusion);
        const double Th = h.point[HomogenizationSlot::Temperature], Ph = h.point[HomogenizationSlot::Pressure];
        EXPECT_NEAR(Th, lo, 1e-7);
        EXPECT_NEAR(Ph, Haar_Pressure(Temperature_Modified(Th, Ph, c.x), c.V), 2.3e-8 * Ph);
        const inclusion_state::Inclusion inclusion{c.x, c.V, 0.0};
        EXPECT_TRUE(inclusion_state::JudgeHomogenization(inclusion, HomogenizationBoundary::Dew, h.point).isState());
    }
}

// Nearly pure vapour (x up to 1e-5) homogenizes at the dew point of the model where one exists and
// as water does where the model has none: near the critical point of water the dew pressure of x
// (about the boiling pressure of the saturation equations of Wagner and Pruss, which lies above that
// of the equation of state there) passes the top of the loop of the equation of state's isotherm at
// about 646.04 K, where the vapour at the dew pressure has some 69.8 cm3/mol; above it the equation
// of state holds no vapour there. Below about V 70 the inclusion therefore homogenizes where water's
// saturated vapour has its volume, above it at the model's dew point, up to 0.46 K below water's
// (the difference between the equation of state and the saturation equations), and for x 1e-5 at V
// 125 0.54 K above it. For each x, Th falls as V grows, with one step where the answer passes from
// water's to the model's. Water's temperature by bisection of the saturated vapour volume of the
// saturation equations.
TEST(DewHomogenization, NearlyPureVapourHomogenizesAtTheModelsDewPointOrAsWater)
{
    const auto waterTh = [](double V) {
        double lo = 600.0, hi = 647.096;
        while (hi - lo > 1e-10) {
            const double mid = 0.5 * (lo + hi);
            (SaturationV(FluidPhase::Vapour, mid) > V ? lo : hi) = mid;
        }
        return lo;
    };
    constexpr double kVolumes[] = {56.5, 58.0, 60.0, 62.0, 64.0, 66.0, 68.0, 69.5, 70.0,
                                   72.0, 74.0, 78.0, 86.0, 100.0, 125.0};
    for (const double x : {1e-12, 1e-8, 1e-5}) {
        const LimitTable limits = Volume_Limits(x);
        double previousTh = 0.0, previousOffset = 0.0;
        int steps = 0;
        bool previousAsWater = true;
        for (const double V : kVolumes) {
            SCOPED_TRACE(testing::Message() << "x = " << x << ", V = " << V);
            const HomogenizationConditions h = Homogenize(x, V, limits, 0.0, kShownDigits);
            ASSERT_EQ(h.type, HomogenizationType::DewPoint);
            ASSERT_EQ(h.outcome, HomogenizationOutcome::FillsInclusion);
            const inclusion_state::Verdict verdict =
                inclusion_state::JudgeHomogenization({x, V, 0.0}, HomogenizationBoundary::Dew, h.point);
            EXPECT_TRUE(verdict.isState()) << verdict.fault;
            const double Th = h.point[HomogenizationSlot::Temperature], Tw = waterTh(V);
            EXPECT_NEAR(Th, Tw, 0.55);
            if (previousTh > 0.0) {
                EXPECT_LT(Th, previousTh);
            }
            // The step where the answer passes from water's to the model's, besides water's own fall.
            const bool asWater = std::fabs(Th - Tw) < 1e-6;
            if (asWater != previousAsWater) {
                ++steps;
                EXPECT_LE(std::fabs((Th - Tw) - previousOffset), 0.5);
            }
            previousAsWater = asWater;
            previousTh = Th;
            previousOffset = Th - Tw;
        }
        EXPECT_LE(steps, 1) << "x = " << x;
    }
}

// A dilute vapour-rich inclusion whose dew-point curve begins at its isopleth's minimum (646.90 K,
// 90.48 cm3/mol): liquid + vapour at 362 C (18.85 MPa, a liquid fraction of 0.0047 that shrinks on
// heating to some 1e-5 at 402.5 C) homogenizes into its vapour where the liquid fraction reaches 0,
// on the stretch of the curve whose vapour expands on heating. Th from a bisection of the vapour
// volume at the dew pressure, itself bisected on the vapour limb's composition.
TEST(DewHomogenization, DiluteVapourHomogenizesWhereItsLastLiquidIsGone)
{
    const double x = 0.000204806911, V = 125.289341;
    const HomogenizationConditions h = Homogenize(x, V, Volume_Limits(x), 0.0, kShownDigits);
    ASSERT_EQ(h.type, HomogenizationType::DewPoint);
    ASSERT_EQ(h.outcome, HomogenizationOutcome::FillsInclusion);
    const inclusion_state::Inclusion inclusion{x, V, 0.0};
    const inclusion_state::Verdict verdict =
        inclusion_state::JudgeHomogenization(inclusion, HomogenizationBoundary::Dew, h.point);
    EXPECT_TRUE(verdict.isState()) << verdict.fault;
    EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], 677.970656, 1e-4);
    // Below Th the inclusion holds liquid + vapour, its liquid shrinking.
    double liquidFraction = 1.0;
    for (double t = 362.0; t < 404.0; t += 6.0) {
        SCOPED_TRACE(testing::Message() << "t = " << t << " C");
        const double T = t + kCelsiusZero;
        const IsochorePoint p = Isochore_Correction(IsochoreAssemblage::LiquidVapour, T, x, V, SLV_Pressure(T), 0.0);
        EXPECT_TRUE(inclusion_state::JudgeIsochorePoint(inclusion, T, p).isState());
        EXPECT_GT(p[IsochoreSlot::LiquidFraction], 0.0);
        EXPECT_LT(p[IsochoreSlot::LiquidFraction], liquidFraction);
        liquidFraction = p[IsochoreSlot::LiquidFraction];
    }
}

// A search that meets no root closes on the edge of its bracket all the same (a brine denser than its
// own bubble point at 1059 K, a brine beyond the largest liquid volume of its bubble-point curve, a
// vapour-like brine whose dew-point search ends above 1473.15 K): it gives a miss, where it ended kept
// apart and no homogenization of the inclusion, and its face gives zeros. The dew-point and vapourus
// searches of a liquid-like brine have no bracket to close in. A root is found.
TEST(HomogenizationSearch, GivesAMissWhereItsSearchesCloseOnNoPointOfTheInclusion)
{
    using namespace HomogenizationBoundary;
    struct Case {
        int boundary;
        double x, V;
        bool found, ended;
    };
    const Case cases[] = {
        {Bubble, 0.95, 34.0, false, true},    {Bubble, 0.99, 48.0, false, true}, {Dew, 0.05, 70.0, false, true},
        {Dew, 0.05, 20.0, false, false},      {Vapourus, 0.05, 20.0, false, false},
        {Bubble, 0.05, 20.0, true, false},    {Dew, 1e-4, 1000.0, true, false},
    };
    for (const auto& c : cases) {
        for (double Vq : {0.0, roomQuartzVolume()}) {
            SCOPED_TRACE(testing::Message() << "boundary " << c.boundary << ", x = " << c.x << ", V = " << c.V
                                            << ", Vq = " << Vq);
            const LimitTable limits = Volume_Limits(c.x);
            HomogenizationSearch search;
            HomogenizationPoint face{};
            switch (c.boundary) {
            case Bubble:
                search = BubbleHomogenizationSearch(c.x, c.V, limits, Vq, 0, kShownDigits);
                face = Homogenization_Bubble_Correction(c.x, c.V, limits, Vq, 0, kShownDigits);
                break;
            case Dew:
                search = DewHomogenizationSearch(c.x, c.V, limits, Vq, 0, kDewAttempts, kShownDigits);
                face = Homogenization_Dew_Correction(c.x, c.V, limits, Vq, 0, kShownDigits);
                break;
            default:
                search = VapourusHomogenizationSearch(c.x, c.V, limits, Vq, 0);
                face = Homogenization_Vapourus_Correction(c.x, c.V, limits, Vq, 0);
                break;
            }
            const auto* miss = std::get_if<HomogenizationMiss>(&search);
            ASSERT_EQ(miss == nullptr, c.found);
            if (c.found) {
                EXPECT_EQ(face, std::get<HomogenizationFound>(search).point);
                EXPECT_TRUE(IsHomogenization(c.boundary, c.x, c.V, Vq, face, kShownDigits,
                                             kHomogenizationBoundaryReach));
                continue;
            }
            EXPECT_EQ(face, HomogenizationPoint{});
            ASSERT_EQ(miss->endedAt.has_value(), c.ended);
            if (c.ended) {
                EXPECT_FALSE(IsHomogenization(c.boundary, c.x, c.V, Vq, *miss->endedAt, kShownDigits,
                                              kHomogenizationBoundaryReach));
            }
        }
    }
}

// Below the liquidus minimum the liquidus isopleth of a dense liquid (x about 0.09 to 0.104) dips
// below 0 degrees C between about 200 and 500 MPa and comes back above it before 600 MPa. An inclusion
// denser than the saturated liquid where the low-pressure limb reaches 0 degrees C, and less dense
// than the liquid of the high-pressure limb, has lost its halite below 0 degrees C: it holds one
// liquid from the triple point of water up, as the state search finds, and its halite dissolution is
// not calculated; in a quartz host as well. A less dense inclusion of the same x dissolves it on the
// low-pressure limb above 0 degrees C.
TEST(LiquidusHomogenization, HaliteDissolvedWhereTheIsoplethRunsBelowZeroIsNotCalculated)
{
    struct Case {
        double x, V, Vq;
    };
    const Case cases[] = {
        {0.1036501348356608, 17.378453656218657, 0.0},
        {0.1036501348356608, 17.0, 0.0},
        {0.104, 16.9, 0.0},
        {0.095, 16.5, 0.0},
        {0.09, 17.9, 0.0},
        {0.1036501348356608, 17.2, roomQuartzVolume()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", Vq " << c.Vq);
        const inclusion_state::Inclusion inclusion{c.x, c.V, c.Vq};
        ASSERT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, kWaterTriplePoint));
        ASSERT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, 320.0));
        const HomogenizationConditions h = HomogenizationOnHeating(c.x, c.V, Volume_Limits(c.x), c.Vq, kShownDigits);
        EXPECT_EQ(h.type, HomogenizationType::LiquidusBelowZero);
        EXPECT_EQ(h.outcome, HomogenizationOutcome::NotCalculated);
    }
    // The less dense inclusion still holds halite at 0 degrees C.
    const double x = 0.1036501348356608, V = 18.0;
    ASSERT_FALSE(inclusion_state::HoldsOneFluidOnly({x, V, 0.0}, kWaterTriplePoint));
    const HomogenizationConditions h = HomogenizationOnHeating(x, V, Volume_Limits(x), 0.0, kShownDigits);
    EXPECT_EQ(h.type, HomogenizationType::LiquidusAboveZero);
    ASSERT_EQ(h.outcome, HomogenizationOutcome::Homogenizes);
    EXPECT_TRUE(inclusion_state::JudgeHomogenization({x, V, 0.0}, HomogenizationBoundary::Liquidus, h.point).isState());
}

// Brine whose liquid fills the inclusion just below 365 °C, where the boiling pressure of water turns
// to its auxiliary equation and the bubble pressure of x jumps, holds liquid + vapour again just
// above it and fills it once more some 7e-3 K higher (x 0.0724746780, Ice-LV to LV at Tm -17 °C and
// Th 365 °C): the bubble point closed in on at the closed bubble pressure is the first on heating,
// below the step where the liquid fills the inclusion there, past it where it does not. Th by the
// checker's fill of the liquid, bisected on the step's side.
TEST(BubbleHomogenization, BrineBesideTheJumpAt365CHomogenizesAtItsFirstBubblePoint)
{
    constexpr double x = 0.072474677954509251, V = 25.087735184894967;
    const double aboveStep = std::nextafter(kAuxiliarySaturationTemperature, INFINITY);
    const struct {
        double dV;
        bool belowStep;
    } cases[] = {{5e-9, true}, {1e-6, true}, {2.5e-6, true}, {2.6e-6, false}, {5e-6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "V + " << c.dV);
        const inclusion_state::Inclusion inc{x, V + c.dV, 0.0};
        const auto filled = [&](double T) { return inclusion_state::BubbleFill(inc, T) >= 1.0; };
        ASSERT_EQ(filled(kAuxiliarySaturationTemperature), c.belowStep);
        double lo = c.belowStep ? kAuxiliarySaturationTemperature - 0.01 : aboveStep;
        double hi = c.belowStep ? kAuxiliarySaturationTemperature : aboveStep + 0.01;
        ASSERT_FALSE(filled(lo));
        ASSERT_TRUE(filled(hi));
        while (hi - lo > 1e-9) {
            const double mid = 0.5 * (lo + hi);
            (filled(mid) ? hi : lo) = mid;
        }
        const HomogenizationConditions h = Homogenize(x, V + c.dV, Volume_Limits(x), 0.0, kShownDigits);
        ASSERT_EQ(h.type, HomogenizationType::BubblePoint);
        EXPECT_NEAR(h.point[HomogenizationSlot::Temperature], hi, 1e-6);
    }
}
