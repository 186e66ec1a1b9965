#include "procedures/molar_volume/volume_calculation.h"

#include "tests/model/isochore/inclusion_state.h"

#include <gtest/gtest.h>

namespace {

using namespace IsochoreSlot;

// Below the SLV pressure the phase field puts halite beside the vapour of every bulk richer than x
// 0.098998, also where the vapour beside halite holds more NaCl than the bulk: its x grows as 1/P at
// low pressure (0.086203490 at 800 K and 1e-7 MPa, 0.86203485 at 1e-8 MPa) and passes 1 below the
// sublimation pressure of halite (about 8.62e-9 MPa at 800 K). There no lever rule puts the bulk
// between the two (x 0.1 at 800 K and 1e-8 MPa: vapour 6.52, halite -5.52): halite does not
// saturate the vapour, and the mixture is one vapour of the bulk's x, judged a state by the state
// checker (an inclusion of that vapour's volume), where vapour + halite is none. Where the vapour
// beside halite is poorer than the bulk, the bulk lies between the two and halite stays.
TEST(MolarVolumeCalculation, IsOneVapourWhereTheVapourBesideHaliteWouldBeRicherThanTheBulk)
{
    struct Case {
        double T, P, x;  // K, MPa, mole fraction
        bool oneVapour;
    };
    const Case cases[] = {
        {800.0, 1e-8, 0.1, true},    {800.0, 8e-9, 0.1, true},   {800.0, 1e-12, 0.1, true},
        {900.0, 1e-8, 0.3, true},    {800.0, 8.6e-8, 0.1, true}, {800.0, 1e-7, 0.1, false},
        {800.0, 1e-8, 0.9, false},   {800.0, 1e-6, 0.3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " MPa, x " << c.x);
        const VolumeCalculation calculation = MolarVolumeCalculation(c.T, c.P, c.x);
        const MixturePropertiesResult& m = calculation.mixture;
        EXPECT_EQ(m.haliteUnsaturatedVapour, c.oneVapour);
        EXPECT_TRUE(m.splitValid);
        ASSERT_TRUE(m.vapour);
        ASSERT_TRUE(calculation.bulk.answered);
        const inclusion_state::Inclusion inclusion{c.x, calculation.bulk.S};
        const IsochorePoint withHalite =
            inclusion_state::TwoPhasePointAt(inclusion_state::Kind::VapourHalite, inclusion, c.T, c.P);
        const inclusion_state::Verdict haliteVerdict = inclusion_state::JudgeIsochorePoint(inclusion, c.T, withHalite);
        if (!c.oneVapour) {
            EXPECT_EQ(m.field, PhaseField::VapourSolidField);
            EXPECT_GT(m.fS, 0.0);
            EXPECT_LT(m.xV, c.x);
            EXPECT_TRUE(haliteVerdict.isState()) << haliteVerdict.fault;
            continue;
        }
        EXPECT_EQ(m.field, PhaseField::VapourField);
        EXPECT_EQ(m.xV, c.x);
        EXPECT_EQ(m.fV, 1.0);
        EXPECT_FALSE(m.halite);
        EXPECT_EQ(calculation.bulk.S, m.vapour->V);
        EXPECT_EQ(calculation.bulk.vapour, 1.0);
        EXPECT_FALSE(calculation.bulk.fromTwoPhases);
        IsochorePoint vapour{};
        vapour[Pressure] = c.P;
        vapour[VapourX] = c.x;
        vapour[VapourVolume] = m.vapour->V;
        vapour[VapourFraction] = 1.0;
        const inclusion_state::Verdict verdict = inclusion_state::JudgeIsochorePoint(inclusion, c.T, vapour);
        EXPECT_TRUE(verdict.isState()) << verdict.fault;
        EXPECT_FALSE(haliteVerdict.isState());
    }
}

}  // namespace
