#include "model/h2o_nacl/h2o_nacl.h"

#include <gtest/gtest.h>

namespace {

// Values evaluated to 30 digits (mpmath) from the molar masses 58.443 and 18.015 g/mol.
struct CompositionCheck {
    double x, M, w;  // mole fraction NaCl, g/mol, mass percent NaCl
};
constexpr CompositionCheck kChecks[] = {
    {0.0, 18.015, 0.0},
    {0.0989956, 22.0171941168, 26.2776438274001310},
    {0.1, 22.0578, 26.4953893860675135},
    {0.5, 38.229, 76.4380444165424154},
    {1.0, 58.443, 100.0},
};
// A few units in the last place of a double: the conversions round at each of their operations.
constexpr double kRoundingTolerance = 1e-14;

TEST(Composition, ConvertsMoleFractionToMeanMolarMassAndMassPercentAndBack)
{
    for (const auto& c : kChecks) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x);
        EXPECT_NEAR(MeanMolarMass(c.x), c.M, kRoundingTolerance * c.M);
        EXPECT_NEAR(MassPercentNaCl(c.x), c.w, kRoundingTolerance * 100.0);
        EXPECT_NEAR(MoleFractionNaCl(c.w), c.x, kRoundingTolerance);
    }
    // A liquid of 26 mass percent NaCl, near halite saturation at room temperature.
    EXPECT_NEAR(MoleFractionNaCl(26.0), 0.0977202570656759240, kRoundingTolerance);
}

}  // namespace
