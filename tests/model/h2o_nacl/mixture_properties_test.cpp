#include "model/h2o_nacl/mixture_properties.h"

#include <gtest/gtest.h>

namespace {

// A phase's volume is its own where it was found, and where the scaled temperature it was taken at
// is a temperature; Eq. 18 takes the temperature itself. At 30000 K and 1 MPa the scaled temperature
// of x 0.999999 falls below 0 K (n2 of NaCl is negative below about 5 MPa): the vapour takes the
// volume of water at T, which is not its own, while the liquid's volume comes from Eq. 18.
TEST(PhaseVolume, IsTheVolumeFoundAtAScaledTemperatureAboveZeroKelvin)
{
    struct Case {
        const char* what;
        double T, P, x;  // K, MPa, mole fraction
        FluidPhase::Selector phase;
        bool has;
    };
    const Case cases[] = {
        {"brine at 400 C and 50 MPa", 673.15, 50.0, 0.1, FluidPhase::Liquid, true},
        {"vapour of NaCl at 30000 K", 30000.0, 1.0, 0.999999, FluidPhase::Vapour, false},
        {"liquid of NaCl at 30000 K, Eq. 18", 30000.0, 1.0, 0.999999, FluidPhase::Liquid, true},
        {"brine at 2000.01 C and 1e5 MPa", 2273.16, 1e5, 0.1, FluidPhase::Liquid, false},
        {"water at 2000.01 C and 1e5 MPa", 2273.16, 1e5, 1e-24, FluidPhase::Liquid, true},
        {"brine at 500 C and 1e5 MPa: no water volume", 773.15, 1e5, 0.1, FluidPhase::Liquid, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PhasePropertyRow row = PhaseProperties(c.T, c.P, c.x, c.phase, Eq17Test::PressureTest);
        EXPECT_EQ(hasPhaseVolume(row), c.has);
        EXPECT_EQ(isAboveAbsoluteZero(row.Tv), row.Tv > 0.0);
    }
}

// The bulk molar volume needs the volume of every phase with a share of the bulk: a liquid whose
// scaled temperature lies below 0 K, or whose volume is not found, leaves none.
TEST(MixtureProperties, HasABulkVolumeOnlyWhereEveryPhaseHasItsVolume)
{
    struct Case {
        double T, P, x;
        bool found;
    };
    const Case cases[] = {
        {673.15, 20.0, 0.05, true},  // liquid and vapour
        {2273.16, 1e5, 0.1, false},
        {2273.16, 1e5, 1e-24, true},
        {773.15, 1e5, 0.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K, " << c.P << " MPa, x " << c.x);
        EXPECT_EQ(MixtureProperties(c.T, c.P, c.x, 8).volumesFound, c.found);
    }
}

}  // namespace
