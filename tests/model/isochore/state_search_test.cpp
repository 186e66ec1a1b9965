// The state of an inclusion sought over the whole pressure range at one temperature, where the
// volume of a phase ends at edges of the pressures or jumps beside the state: a dense brine whose
// scaled temperature lies near the critical point of water has no liquid volume at scattered low
// pressures, where its superheated liquid lies past its spinodal, a dilute brine near the critical
// point of water collapses from vapour to liquid just before such an edge, and its one fluid or its
// vapour jumps in volume within a fraction of a kPa of its state.
#include <gtest/gtest.h>

#include "model/isochore/isochore_state.h"
#include "tests/model/isochore/inclusion_state.h"

namespace {

using namespace IsochoreSlot;

constexpr int kShownDigits = 8;  // the significant digits of the isochore window's pressures

struct Case {
    double x, V, T;  // mole fraction, cm3/mol, K
    double P;        // MPa
    bool liquid;     // liquid-like (else vapour-like)
};

void expectOneFluidStates(const Case (&cases)[4])
{
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V << ", T " << c.T);
        const IsochorePoint p = IsochoreAssemblageState(IsochoreAssemblage::OneFluid, c.T, c.x, c.V, 0.0, kShownDigits);
        EXPECT_NEAR(p[Pressure], c.P, 1e-9 * c.P);
        EXPECT_EQ(p[c.liquid ? LiquidX : VapourX], c.x);
        EXPECT_EQ(p[c.liquid ? LiquidVolume : VapourVolume], c.V);
        const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint({c.x, c.V}, c.T, p);
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
    }
}

// Dense inclusions at hundreds of MPa whose one fluid, on its way up the pressure grid, meets the low
// pressures at which its water volume has none, between volumes far larger than the inclusion: the
// liquid at 603.8 to 953.5 MPa.
TEST(IsochoreStateSearch, FindsTheDenseOneFluidAboveTheEdgesOfItsSuperheatedLiquid)
{
    const Case cases[] = {{0.05, 18.0, 650.15, 810.91664518065943, true},
                          {0.001, 18.0, 620.15, 603.8016813021211, true},
                          {0.01, 17.0, 655.15, 953.54436012105339, true},
                          {1e-12, 18.0, 640.15, 641.42753759202276, true}};
    expectOneFluidStates(cases);
}

// Near the critical point of water a vapour-like fluid larger than the inclusion shrinks with the
// pressure up to an edge of its volumes, and the state lies just before it, at 22.05 MPa.
TEST(IsochoreStateSearch, FindsTheOneFluidThatCollapsesJustBeforeAnEdgeOfItsVolumes)
{
    const Case cases[] = {{1.56308e-05, 62.9809, 647.125, 22.047587370384434, false},
                          {5.1e-05, 56.15, 647.18, 22.048733833872589, false},
                          {5.1e-05, 56.15, 647.175, 22.047395132571324, false},
                          {1.56308e-05, 62.9809, 647.13, 22.048867289166616, false}};
    expectOneFluidStates(cases);
}

// A dilute inclusion near the critical point of water, whose one fluid jumps in volume where the
// volume search of water changes its root (near 21.88 MPa, where on one side of some of the jumps
// the fluid fills the inclusion to 3e-5 of it) and where its liquid's volume turns to Eq. 17 (1.5
// MPa, where it fills some 60 % of the inclusion below and 70 times it above). The search closes
// every step and part of a step around the jumps near 21.88 MPa, and the point each closing lands
// on is judged: at 646.5776158539937 K the deepest part lands, to the bit, beside a jump on a point
// that the state verdict accepts (the checker of this project calls it a jump of the mixture's
// volume across the inclusion's), 8e-6 K below on none. The closings of the steps and parts that
// change sign only at the jump near 1.5 MPa, once closed at a temperature nearby, are spared: these
// points stay, in whichever order the temperatures are searched.
TEST(IsochoreStateSearch, ClosesEveryStepAroundTheJumpsOfTheOneFluid)
{
    constexpr double x = 6.9406793755595329e-05, V = 47.837882904648026;
    struct Row {
        double T, P;  // K, MPa (0: no state)
    };
    const Row rows[] = {{646.5776158539937, 21.879007648813598}, {646.5776080414937, 0.0}};
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 0; k < std::size(rows); ++k) {
            const Row& r = rows[pass == 0 ? k : std::size(rows) - 1 - k];
            SCOPED_TRACE(testing::Message() << "pass " << pass << ", T " << r.T);
            const IsochorePoint p = IsochoreAssemblageState(IsochoreAssemblage::OneFluid, r.T, x, V, 0.0, kShownDigits);
            EXPECT_EQ(p[Pressure], r.P);
        }
    }
}

// A dilute inclusion near the critical point of water whose vapour-like one fluid has its zero
// 3e-8 MPa below a jump of its volume (x 1.364e-4, V 63.276 at 374.08 C: from 63.28 to 55.82
// cm3/mol): Brent's method closes the root to a final bracket whose ends fall on either side of the
// zero, and where the verdict refuses the end it gives, the other end is the state. A row of the
// table and the state searches judge that end alike, so that they give the same state at the same
// temperature: the running sums of a table's steps near 374.08 C (from 373.5 C by 0.01 C:
// 647.22999999999945 K), and another inclusion of the same kind.
TEST(IsochoreStateSearch, GivesTheStateOfTheRowAtTheOtherEndOfARefusedRoot)
{
    struct Row {
        double x, V, T;  // -, cm3/mol, K
    };
    constexpr double x = 0.00013641970923811909, V = 63.276297410952651;
    const Row rows[] = {{x, V, 647.22999999999945},
                        {x, V, 647.22999999999979},
                        {x, V, 647.23000000000161},
                        {x, V, 647.22999999999934},
                        {x, V, 647.23000000000036},
                        {x, V, 647.23000000000047},
                        {x, V, 647.23000000000104},
                        {4.1784469984245862e-05, 58.485743503382793, 647.16999999999894}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << ", V " << r.V << ", T " << r.T);
        const IsochorePoint row =
            IsochoreRowState({IsochoreRowSearch::EveryAssemblage}, r.T, r.x, r.V, 0.0, kShownDigits);
        ASSERT_GT(row[Pressure], 0.0);
        EXPECT_EQ(row[VapourX], r.x);
        EXPECT_EQ(IsochoreStateSearch(-1, r.T, r.x, r.V, 0.0, kShownDigits), row);
        EXPECT_EQ(IsochoreAssemblageState(IsochoreAssemblage::OneFluid, r.T, r.x, r.V, 0.0, kShownDigits), row);
        // Sought near the row's pressure, the one fluid is a state at the same zero, closed from the
        // step of the grid's parts that holds it: the same digits.
        const double near = IsochoreOneFluidStateNear(row[Pressure], r.T, r.x, r.V, 0.0, kShownDigits)[Pressure];
        EXPECT_NEAR(near, row[Pressure], 5e-9 * row[Pressure]);
    }
}

// Liquid + vapour of a dilute inclusion just below the critical point of water, whose vapour ends
// at 21.788721 MPa at 373.04 C (x 2.457e-4, V 64.664): below that end the volume search of water
// gives the vapour a liquid-like volume of 43.88 cm3/mol at scattered pressures from 21.7886254 MPa
// up, where the residual of the two phases jumps from 0.17 to -21.59 cm3/mol, and the state lies
// between them, on a stretch of the vapour's own volume. The search that closed its step on the
// first of these jumps follows the vapour's residual beyond it to the state, which the checker of
// this project accepts.
TEST(IsochoreStateSearch, FindsLiquidAndVapourBeyondAJumpOfTheVapoursVolume)
{
    constexpr double x = 2.457020143311456e-4, V = 64.66383401442987, T = 373.04 + 273.15;
    const IsochorePoint p = IsochoreAssemblageState(IsochoreAssemblage::LiquidVapour, T, x, V, 0.0, kShownDigits);
    // The checker's state closed by bisection of its own misfit: the 10 digits it gives.
    EXPECT_NEAR(p[Pressure], 21.78870333, 5e-9);
    EXPECT_NEAR(p[LiquidFraction], 0.0987, 1e-4);
    const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint({x, V}, T, p);
    EXPECT_TRUE(verdict.isState()) << verdict.fault;
    EXPECT_EQ(IsochoreStateSearch(-1, T, x, V, 0.0, kShownDigits), p);
}

// Above 1200 C the vapour limb of the liquid-vapour surface turns away from the critical composition
// below the critical pressure, and next to that pressure the volume of a liquid + vapour grows with
// the pressure. A vapour-like inclusion that meets the liquid-vapour field there holds liquid + vapour
// where that volume falls through the inclusion's, below the root where it grows back through it, the
// two in the grid's top step with one sign of the residual at its ends: x 0.05, V 46 from 1329 C, x
// 0.045, V 46 at 1336 C, and x 0.05, V 45 at 1272 C, whose search closed that step on a third root
// 3e-4 MPa below the critical pressure, above the band, at 291.9004085 MPa. x 0.0362, V 45.94 lies
// below the vapour's composition where its volume falls through the inclusion's, and has no state:
// the checker of this project finds the same states, and none for it.
TEST(IsochoreStateSearch, FindsLiquidAndVapourBelowWhereItsVolumeGrowsWithThePressureAbove1200C)
{
    struct Row {
        double x, V, T;  // -, cm3/mol, degrees C
        double P;        // MPa, 0 for none
    };
    const Row rows[] = {{0.05, 46.0, 1329.0, 291.849356129},
                        {0.05, 46.0, 1350.0, 301.37023593},
                        {0.045, 46.0, 1336.0, 299.339680427},
                        {0.05, 45.0, 1272.0, 286.005073559},
                        {0.03621186489207543, 45.937512714951154, 1300.0, 0.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << ", V " << r.V << " at " << r.T << " C");
        const double T = r.T + 273.15;
        const IsochorePoint p = IsochoreStateSearch(IsochoreAssemblage::OneFluid, T, r.x, r.V, 0.0, kShownDigits);
        EXPECT_NEAR(p[Pressure], r.P, 1e-9 * r.P);
        const IsochorePoint state = inclusion_state::StateAt({r.x, r.V}, T);
        EXPECT_NEAR(state[Pressure], p[Pressure], 1e-9 * r.P);
        if (r.P > 0.0) {
            EXPECT_GT(p[LiquidFraction], 0.0);
            const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint({r.x, r.V}, T, p);
            EXPECT_TRUE(verdict.isState()) << verdict.fault;
        }
    }
}

}  // namespace
