// Homogenization by halite dissolution: the SLV liquid point against the published halite
// solubility, agreement of the homogenization point with the halite liquidus and the isochore on
// both limbs of the liquidus, and the limits of the temperature search.

#include <cmath>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/homogenization_type.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"

namespace {

// The significant digits to which the windows show a pressure.
constexpr int kShownDigits = 8;

// Mole fraction of NaCl of a solution of w mass percent NaCl.
double moleFraction(double w) { return (w / 58.443) / (w / 58.443 + (100.0 - w) / 18.015); }

// Halite solubility along the SLV curve, Sterner, Hall and Bodnar (1988), Geochim. Cosmochim.
// Acta 52, 989, mass percent NaCl at t (C).
double sternerSolubility(double tCelsius)
{
    const double p = tCelsius / 100.0;
    return 26.242 + 0.4928 * p + 1.42 * p * p - 0.223 * std::pow(p, 3) + 0.04129 * std::pow(p, 4)
           + 0.006295 * std::pow(p, 5) - 0.001967 * std::pow(p, 6) + 0.0001112 * std::pow(p, 7);
}

}  // namespace

// An inclusion filled with the liquid of the SLV point of its composition homogenizes there, as
// its last halite dissolves. The SLV point ends the liquidus isopleth, where the liquidus pressure
// of a temperature is ill-conditioned: Th is found to 1e-6 relative rather than to the search
// tolerance. The solubility at Th agrees with the published one within 0.5 mass percent, the
// spread between the fits of Sterner et al. (1988) and Driesner and Heinrich (2007) at 200-400 C.
TEST(LiquidusHomogenization, SlvLiquidHomogenizesWhereItsCompositionIsTheHaliteSolubility)
{
    for (double w : {31.87, 38.16, 47.44}) {
        SCOPED_TRACE(testing::Message() << w << " mass percent NaCl");
        const double x = moleFraction(w);
        const LimitPoint slv = limitPoint(Volume_Limits(x), LimitColumn::LowestLiquid);
        const HomogenizationPoint h = Homogenization_Liquidus_Correction(x, slv.V, 0.0, 0);
        EXPECT_NEAR(h[HomogenizationSlot::Temperature], slv.T, 1e-6 * slv.T);
        EXPECT_NEAR(sternerSolubility(h[HomogenizationSlot::Temperature] - 273.15), w, 0.5);
    }
}

// On the liquidus both limbs of an isopleth with a temperature minimum (x = 0.17, 0.2) and an
// isopleth without one (x = 0.12): at (Th, Ph) the halite-saturated liquid has the bulk
// composition and the inclusion's volume, and the isochore of the inclusion reaches Ph at Th.
TEST(LiquidusHomogenization, LiesOnTheLiquidusAndOnTheIsochoreOfTheInclusion)
{
    struct Case {
        const char* what;
        double x, Vref;
    };
    const Case cases[] = {
        {"no liquidus minimum", 0.12, 19.5},
        {"low-pressure limb", 0.2, 22.0},
        {"high-pressure limb", 0.17, 20.0},
    };
    const double Vq = QuartzVolume(kRoomTemperature, 0.1)[QuartzSlot::Volume];
    for (const auto& c : cases) {
        for (double quartz : {0.0, Vq}) {
            SCOPED_TRACE(testing::Message() << c.what << (quartz > 0.0 ? ", in quartz" : ""));
            const HomogenizationPoint h = Homogenization_Liquidus_Correction(c.x, c.Vref, quartz, 0);
            const double Th = h[HomogenizationSlot::Temperature], Ph = h[HomogenizationSlot::Pressure];
            const double Vh = h[HomogenizationSlot::Volume];
            ASSERT_GT(Th, 0.0);
            const double q = quartz > 0.0 ? QuartzVolume(Th, Ph)[QuartzSlot::Volume] / quartz : 1.0;
            EXPECT_NEAR(Vh, q * c.Vref, 1e-9 * Vh);  // the outer search stops at 6e-11 relative

            // Ph belongs to a temperature within two search tolerances (1e-5 K) of Th, which on the
            // steep liquidus isopleth moves the pressure by up to 1e-3 MPa.
            EXPECT_NEAR(Halite_Liquidus_CompLiq(Th, Ph), c.x, 1e-7);
            EXPECT_NEAR(MixtureMolarVolume(Th, Ph, c.x, FluidPhase::Liquid, Eq17Test::PressureTest).volume, Vh,
                        1e-6 * Vh);
            // The isochore's pressure search stops at 6e-7 relative; with quartz its volume loop
            // settles to 1e-6, which the liquid turns into up to 1e-4 of the pressure.
            const IsochorePoint onIsochore =
                Isochore_Correction(IsochoreAssemblage::OneFluid, Th, c.x, c.Vref, 0.5 * Ph, quartz);
            EXPECT_NEAR(onIsochore[IsochoreSlot::Pressure], Ph, (quartz > 0.0 ? 1e-4 : 1e-5) * Ph);
        }
    }
}

// An inclusion with the liquid volume of the 600 MPa end of its isopleth homogenizes there: the
// outer search stops at once on that end, which it evaluated first, and reports that end's own
// temperature and pressure, not those of the SLV end evaluated after it. No volume correction
// applies at 600 MPa, so the liquidus search at T_hp lands on 600 MPa to its own tolerance.
TEST(LiquidusHomogenization, InclusionAtTheHighPressureEndVolumeHomogenizesThere)
{
    const double x = 0.12;
    const double Thp = Halite_Liquidus_Temperature(600.0, x);
    ASSERT_GT(Thp, 0.0);
    const double Vhp =
        MixtureMolarVolume(Thp, 600.0, x, FluidPhase::Liquid, MixtureVolumeVariant{.liquidCorrections = false}).volume;
    const HomogenizationPoint h = Homogenization_Liquidus_Correction(x, Vhp, 0.0, 0);
    EXPECT_EQ(h[HomogenizationSlot::Volume], Vhp);
    EXPECT_NEAR(h[HomogenizationSlot::Temperature], Thp, 1e-6 * Thp);
    EXPECT_NEAR(h[HomogenizationSlot::Pressure], 600.0, 1e-6 * 600.0);
}

// An inclusion denser than the liquid at 600 MPa cannot homogenize on the isopleth: with strict 1
// the search refuses, otherwise it closes in on the high-pressure end.
TEST(LiquidusHomogenization, OutsideTheIsoplethRefusesOnlyWhenStrict)
{
    const double x = 0.25, V = 20.0;
    const HomogenizationPoint zeros{0.0, 0.0, 0.0};
    EXPECT_EQ(Homogenization_Liquidus_Correction(x, V, 0.0, 1), zeros);
    const HomogenizationPoint end = Homogenization_Liquidus_Correction(x, V, 0.0, 0);
    EXPECT_NEAR(end[HomogenizationSlot::Pressure], 600.0, 1e-3);  // the liquidus pressure search's end
    EXPECT_GT(end[HomogenizationSlot::Volume], V);

    const ThSearchResult none{0.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(Th_liquidus_Brent(x, V, 700.0, 800.0, 0.1, 600.0, 1), none);
}

// Halite-rich inclusions in quartz, the host's reference at the first SLV crossing of the isochore.
// Where the liquidus isopleth passes the host's alpha-beta transition the search closes on no
// state: the halite dissolves first at the lowest crossing of the isopleth (beta quartz), or, where
// the host keeps the inclusion denser than the liquid at 600 MPa, above the liquidus's highest
// pressure (Th and Ph from a scan of the isopleth and Brent's search on its crossings).
TEST(LiquidusHomogenization, InQuartzTheHaliteDissolvesFirstOnHeatingOrAbove600MPa)
{
    struct Case {
        double x, V, Tref, Pref;  // reference state of the host: K, MPa
        int outcome;
        double Th, Ph;
    };
    const Case cases[] = {
        {0.64329, 29.9341, 917.580788894, 36.678638230, HomogenizationOutcome::AboveMaxPressure, 0.0, 0.0},
        {0.55, 28.3026, 849.393581517, 38.717204884, HomogenizationOutcome::FillsInclusion, 959.2005335, 421.22949},
        {0.55, 28.51564, 860.663864896, 38.969471286, HomogenizationOutcome::FillsInclusion, 948.2443029, 337.08778},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const double Vq = QuartzVolume(c.Tref, c.Pref)[QuartzSlot::Volume];
        const HomogenizationConditions h = Homogenize(c.x, c.V, Volume_Limits(c.x), Vq, kShownDigits);
        EXPECT_EQ(h.outcome, c.outcome);
        if (c.outcome == HomogenizationOutcome::AboveMaxPressure) {
            EXPECT_EQ(h.type, HomogenizationType::AboveMaxPressure);
            EXPECT_EQ(h.Pmax, 600.0);
            continue;
        }
        const double Th = h.point[HomogenizationSlot::Temperature], Ph = h.point[HomogenizationSlot::Pressure];
        EXPECT_NEAR(Th, c.Th, 1e-6);
        EXPECT_NEAR(Ph, c.Ph, 1e-4);
        EXPECT_EQ(QuartzVolume(Th, Ph)[QuartzSlot::Phase], QuartzPhase::Beta);
        EXPECT_TRUE(IsHomogenization(HomogenizationBoundary::Liquidus, c.x, c.V, Vq, h.point,
                                     kShownDigits, kHomogenizationBoundaryReach));
    }
}

// Whether an inclusion holds halite at T answers only for what the model holds: no halite above its
// melting temperature at the inclusion's pressure (1048 degrees C at 1000 MPa), whatever liquid the
// fit of the liquidus gives there, and none for inputs that are not finite. The path on heating of
// an inclusion whose volume is not finite is not judged.
TEST(LiquidusHomogenization, HoldsNoHaliteAboveItsMeltingTemperatureNorForInputsNotFinite)
{
    constexpr double kNaN = NAN;
    const struct {
        const char* name;
        double x, V, Vq, T;
        bool halite;
    } cases[] = {
        {"brine at 300 K", 0.3, 25.0, 0.0, 300.0, true},
        {"brine at 300 K in quartz", 0.3, 25.0, 22.688, 300.0, true},
        {"water-rich liquid at 300 K", 0.01, 18.5, 0.0, 300.0, false},
        {"x 1e-12, V 16.86 at 2000 K", 1e-12, 16.86, 0.0, 2000.0, false},
        {"x 0.01, V 18.5 at 2000 K", 0.01, 18.5, 0.0, 2000.0, false},
        {"x 0.01, V 30 at 2000 K", 0.01, 30.0, 0.0, 2000.0, false},
        {"T NaN", 0.3, 25.0, 0.0, kNaN, false},
        {"V NaN", 0.3, kNaN, 0.0, 300.0, false},
        {"Vq NaN", 0.3, 25.0, kNaN, 300.0, false},
        {"x inf", INFINITY, 25.0, 0.0, 300.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HoldsHaliteAt(c.x, c.V, c.Vq, c.T), c.halite);
    }
    for (const double Vq : {0.0, 22.688}) {
        SCOPED_TRACE(Vq);
        const HaliteOnHeating path = HaliteOnHeatingOf(0.1, kNaN, Vq, HomogenizationPoint{}, kShownDigits);
        EXPECT_FALSE(path.homogenization);
        EXPECT_FALSE(path.holdsHalite);
    }
}
