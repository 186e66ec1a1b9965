#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// At x = 0 the coefficients cancel to n_1 = 0, n_2 = 1, D = 0 (and q_1 = 0, q_2 = 1): only rounding
// of terms of order 100 K remains.
TEST(ScaledTemperatures, LeavePureWaterAtItsOwnTemperature)
{
    for (double T : {280.0, 573.15, 1000.0})
        for (double P : {0.1, 10.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << "T = " << T << ", P = " << P);
            EXPECT_NEAR(Temperature_Modified(T, P, 0.0), T, 1e-11 * T);
            const auto th = Temperature_Enthalpy(T, P, 0.0);
            EXPECT_NEAR(th[ScaledEnthalpySlot::Temperature], T, 1e-11 * T);
            EXPECT_NEAR(th[ScaledEnthalpySlot::Derivative], 1.0, 1e-14);
        }
}

// Check values given to the figures shown: tolerance half a unit in the last figure.
TEST(ScaledTemperatures, MatchTheirCheckValues)
{
    EXPECT_NEAR(Temperature_Modified(573.15, 10.0, 0.1) - 573.15, -48.8, 0.05);
    const auto th = Temperature_Enthalpy(573.15, 10.0, 0.1);
    EXPECT_NEAR(th[ScaledEnthalpySlot::Temperature] - 573.15, -55.1, 0.05);
    EXPECT_NEAR(th[ScaledEnthalpySlot::Derivative], 0.79, 0.005);
    // At 1 MPa, x = 0.05, near 100 °C the volume scaling lies above T and the enthalpy scaling below.
    EXPECT_NEAR(Temperature_Modified(373.15, 1.0, 0.05) - 373.15, 6.0, 0.5);
    EXPECT_NEAR(Temperature_Enthalpy(373.15, 1.0, 0.05)[ScaledEnthalpySlot::Temperature] - 373.15, -9.0, 0.5);
}

// At x = 0 every coefficient cancels, so only salty states test them. The scalings evaluated
// independently from the coefficients of Driesner (2007), up to 5000 bar and x = 1, printed to
// 13 digits: 1e-12 relative covers the printing and rounding; a changed digit in any coefficient
// moves a value by far more.
TEST(ScaledTemperatures, MatchTheirCorrelationsUpToHighPressureAndPureNaCl)
{
    struct Case { double T, P, x, Tv, Th, dThdT; };  // K, MPa, mole fraction, K, K, 1
    constexpr Case kCases[] = {{773.15, 200.0, 0.2, 700.848813135, 615.5550930295, 0.615595792459},
                               {473.15, 400.0, 1.0, 1088.874611511, 449.848448, 0.31051984},
                               {1073.15, 50.0, 0.5, 688.4291272298, 646.4863206463, 0.4249726562767},
                               {373.15, 500.0, 0.02, 399.0684673538, 377.6956087196, 0.9260062269963}};
    constexpr double kIndependentEvaluation = 1e-12;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << ", P = " << c.P << ", x = " << c.x);
        EXPECT_NEAR(Temperature_Modified(c.T, c.P, c.x), c.Tv, kIndependentEvaluation * c.Tv);
        const auto th = Temperature_Enthalpy(c.T, c.P, c.x);
        EXPECT_NEAR(th[ScaledEnthalpySlot::Temperature], c.Th, kIndependentEvaluation * c.Th);
        EXPECT_NEAR(th[ScaledEnthalpySlot::Derivative], c.dThdT, kIndependentEvaluation * c.dThdT);
    }
}

TEST(ScaledTemperatures, VolumeScalingHasNoValueWithoutPositiveTemperatureAndPressure)
{
    EXPECT_EQ(Temperature_Modified(573.15, 0.0, 0.1), 0.0);
    EXPECT_EQ(Temperature_Modified(573.15, -1.0, 0.1), 0.0);
    EXPECT_EQ(Temperature_Modified(0.0, 10.0, 0.1), 0.0);
    // The enthalpy scaling is evaluated for every input.
    EXPECT_GT(Temperature_Enthalpy(573.15, 0.0, 0.1)[ScaledEnthalpySlot::Temperature], 0.0);
}

}  // namespace
