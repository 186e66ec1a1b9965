#include <gtest/gtest.h>

#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/isochore_table.h"
#include "model/isochore/phase_volumes.h"
#include "model/isochore/quartz_host.h"
#include "model/water/water.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

using namespace IsochoreSlot;

// The fractions come from a closed-form solution of linear balances: they reproduce the bulk to
// rounding error, 1e-9 relative with room for the ill-conditioning near the edges of the triangle.
constexpr double kClosedForm = 1e-9;

// Every three-phase state whose fractions lie in [0, 1] reproduces the bulk composition and molar
// volume of the inclusion from its own slots, with the phases in their SLV states at T.
TEST(SlvIsochore, ReproducesTheBulkFromItsThreePhases)
{
    struct Inclusion { double x, V; };
    constexpr Inclusion kInclusions[] = {{0.2, 30.0}, {0.3, 40.0}, {0.15, 60.0}, {0.4, 28.0}};
    int inRange = 0;
    for (const auto& inc : kInclusions) {
        for (double T = 300.0; T < 1070.0; T += 50.0) {
            SCOPED_TRACE(testing::Message() << "x = " << inc.x << ", V = " << inc.V << ", T = " << T);
            const IsochorePoint p = SLV_Isochore(T, inc.V, inc.x, 0.0);
            EXPECT_EQ(p[Pressure], SLV_Pressure(T));
            EXPECT_EQ(p[LiquidX], SLV_Comp(FluidPhase::Liquid, T));
            EXPECT_EQ(p[VapourX], SLV_Comp(FluidPhase::Vapour, T));
            EXPECT_EQ(p[HaliteVolume], Volume_pureNaCl(NaClPhase::Halite, T, p[Pressure]));
            EXPECT_NEAR(p[LiquidFraction] + p[VapourFraction] + p[HaliteFraction], 1.0, 1e-14);
            bool fractionsValid = true;
            for (int slot : {LiquidFraction, VapourFraction, HaliteFraction})
                fractionsValid = fractionsValid && p[slot] >= 0.0 && p[slot] <= 1.0;
            if (!fractionsValid) continue;
            ++inRange;
            const double moles = p[LiquidFraction] / p[LiquidVolume] + p[VapourFraction] / p[VapourVolume] +
                                 p[HaliteFraction] / p[HaliteVolume];
            const double salt = p[LiquidFraction] * p[LiquidX] / p[LiquidVolume] +
                                p[VapourFraction] * p[VapourX] / p[VapourVolume] + p[HaliteFraction] / p[HaliteVolume];
            EXPECT_NEAR(1.0 / moles, inc.V, kClosedForm * inc.V);
            EXPECT_NEAR(salt / moles, inc.x, kClosedForm * inc.x);
        }
    }
    EXPECT_GT(inRange, 10);  // the table really exercises three-phase states
}

// The liquid takes the Eq. 17 switch under the temperature test and no substitute for a low
// scaled temperature; the vapour is never corrected.
TEST(SlvIsochore, TakesThePhaseVolumesOfTheSlvCurve)
{
    for (double T : {300.0, 600.0, 900.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const IsochorePoint p = SLV_Isochore(T, 30.0, 0.2, 0.0);
        EXPECT_EQ(p[LiquidVolume], isochore_detail::slvLiquidVolume(T, p[Pressure], p[LiquidX]));
        EXPECT_EQ(p[VapourVolume], isochore_detail::vapourVolume(T, p[Pressure], p[VapourX]));
    }
}

// The quartz correction changes only the inclusion's molar volume, and so only the fractions; the
// host's phase is reported either way (beta quartz at 900 K on the SLV curve, ~38 MPa).
TEST(SlvIsochore, CorrectsOnlyTheFractionsForTheQuartzHost)
{
    const double T = 600.0, V = 30.0, x = 0.2;
    const double Vq = QuartzVolume(298.15, 0.1)[QuartzSlot::Volume];
    const IsochorePoint plain = SLV_Isochore(T, V, x, 0.0);
    const IsochorePoint corrected = SLV_Isochore(T, V, x, Vq);
    for (int slot : {Pressure, LiquidX, LiquidVolume, VapourX, VapourVolume, HaliteVolume, HostQuartzPhase})
        EXPECT_EQ(corrected[slot], plain[slot]);
    const double q = QuartzVolume(T, plain[Pressure])[QuartzSlot::Volume] / Vq;
    const double moles = corrected[LiquidFraction] / corrected[LiquidVolume] +
                         corrected[VapourFraction] / corrected[VapourVolume] +
                         corrected[HaliteFraction] / corrected[HaliteVolume];
    EXPECT_NEAR(1.0 / moles, q * V, kClosedForm * q * V);
    EXPECT_EQ(SLV_Isochore(900.0, V, x, 0.0)[HostQuartzPhase], QuartzPhase::Beta);
    EXPECT_EQ(SLV_Isochore(600.0, V, x, 0.0)[HostQuartzPhase], QuartzPhase::Alpha);
}

// Outside the SLV curve (the peritectic at 273.25 K to the NaCl triple point at 1073.85 K, both
// excluded) and for a bulk that is no inclusion there is no state.
TEST(SlvIsochore, HasNoStateOutsideTheSlvCurveOrForAnInvalidBulk)
{
    struct Case { double T, V, x; };
    constexpr Case kCases[] = {{273.25, 30.0, 0.2}, {1073.85, 30.0, 0.2}, {600.0, 0.0, 0.2},
                               {600.0, 30.0, 0.0},  {600.0, 30.0, 1.0},   {600.0, -5.0, 0.2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << ", V = " << c.V << ", x = " << c.x);
        EXPECT_EQ(SLV_Isochore(c.T, c.V, c.x, 0.0), IsochorePoint{});
    }
    EXPECT_EQ(SLV_Isochore(std::nan(""), 30.0, 0.2, 0.0), IsochorePoint{});
}

// Just below the critical temperature of water (646.68 to 647.126 K) the liquid limb of the
// liquid-vapour surface is anchored on the critical curve: the SLV curve keeps its vapour, and the
// three phases fill the inclusion there as on either side.
TEST(SlvIsochore, GivesAStateJustBelowTheCriticalTemperatureOfWater)
{
    for (double T : {646.6, 646.8, 646.9, 647.1}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        ASSERT_GT(SLV_Comp(FluidPhase::Vapour, T), 0.0);
        const inclusion_state::Inclusion inclusion{0.3, 40.0, 0.0};
        const IsochorePoint p = SLV_Isochore(T, inclusion.V, inclusion.x, 0.0);
        EXPECT_GT(p[Pressure], 0.0);
        const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint(inclusion, T, p);
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
    }
}

// The bulk x = 0.0989956 (the SLV liquid at 0.1 C) of V 300 cm3/mol lies just below halite
// saturation: up to about 280.6 C (284.3 C corrected for the quartz host), where its isochore meets
// the SLV curve, the three phases of the
// SLV curve would need a negative amount of halite, and the inclusion holds liquid + vapour. Its
// path (code 19) runs on the SLV curve up to its third intersection at 356.25 C; every row of that
// range is a state with its fractions in [0, 1], without halite below the crossing and with it above.
TEST(SlvIsochore, GivesTheStateWithoutHaliteWhereTheSlvCurveNeedsANegativeAmountOfIt)
{
    const double x = 0.0989956, V = 300.0;
    IsochorePathBounds bounds;
    bounds.T[2] = 356.25363 + kCelsiusZero;
    // Without correction, and corrected from the first SLV intersection (724.458642 C, 22.9383713 MPa).
    const QuartzReferenceVolume fromSlv = QuartzVolume(724.458642 + kCelsiusZero, 22.9383713)[QuartzSlot::Volume];
    for (QuartzReferenceVolume Vq : {0.0, fromSlv}) {
        SCOPED_TRACE(testing::Message() << "Vq = " << Vq);
        const std::vector<IsochoreTableRow> table =
            IsochoreTable(19, x, V, 20.0 + kCelsiusZero, 300.0 + kCelsiusZero, 20.0, Vq, bounds, 8);
        ASSERT_EQ(table.size(), 15u);
        for (const IsochoreTableRow& row : table) {
            SCOPED_TRACE(testing::Message() << "t = " << row[0] << " C");
            IsochorePoint point;
            std::copy(row.begin() + 1, row.end(), point.begin());
            const inclusion_state::Kind expected = row[0] < 290.0 ? inclusion_state::Kind::LiquidVapour
                                                                   : inclusion_state::Kind::LiquidVapourHalite;
            EXPECT_EQ(inclusion_state::KindOf(point), expected);
            for (int slot : {LiquidFraction, VapourFraction, HaliteFraction}) {
                EXPECT_GE(point[slot], 0.0);
                EXPECT_LE(point[slot], 1.0);
            }
            const inclusion_state::Verdict verdict =
                inclusion_state::JudgeIsochorePoint({x, V, Vq}, row[0] + kCelsiusZero, point);
            EXPECT_TRUE(verdict.isState()) << verdict.fault;
        }
    }
}

}  // namespace
