// Pressure of a one-phase H2O-NaCl fluid at a given temperature, molar volume and composition.

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "model/h2o_nacl/h2o_nacl.h"

namespace {

// The pressure search stops when its bracket half-width is within tol1 = 6e-7 |P| + 5e-9; allow
// twice that for the position of the root.
double pressureTolerance(double P) { return 2.0 * (6e-7 * std::fabs(P) + 5e-9); }

double volumeAt(double T, double P, double x, int phase)
{
    return MixtureMolarVolume(T, P, x, phase, Eq17Test::PressureTest).volume;
}

}  // namespace

// Round trip with the mixture molar volume: at states where the search's own variant of the volume
// agrees with the standard one (no Eq. 17 switch, scaled temperature above 273.16 K), the pressure
// at the volume of (T, P, x) is P.
TEST(OnePhasePressure, ReturnsThePressureOfTheMixtureVolume)
{
    struct Case { double T, P, x; int phase; double P_lo; const char* what; };
    constexpr Case kCases[] = {
        {573.15, 50.0, 0.1, FluidPhase::Liquid, 1.0, "dense brine"},
        {373.15, 10.0, 0.01, FluidPhase::Liquid, 1.0, "dilute liquid"},
        {900.0, 30.0, 0.3, FluidPhase::Liquid, 1.0, "hot brine below 39.01474 MPa (Eq. 18)"},
        {773.15, 10.0, 1e-3, FluidPhase::Vapour, 1.0, "dilute vapour"},
        {1073.15, 5.0, 1e-4, FluidPhase::Vapour, 1.0, "hot low-density vapour"},
        {1073.15, 100.0, 0.4, FluidPhase::Liquid, 1.0, "beyond the end of the critical curve"},
        // Between the end composition of the critical curve and 0.3325705 the critical point is the
        // curve's end as well: liquid-like. The scaled temperature lies below the critical temperature
        // of water, where the vapour branch of water would have no such volume. The volume of this
        // extrapolated brine passes a maximum near 15 MPa, so the interval starts above it.
        {673.15, 100.0, 0.33257049, FluidPhase::Liquid, 50.0, "just beyond the end of the critical curve"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const double V = volumeAt(c.T, c.P, c.x, c.phase);
        ASSERT_GT(V, 0.0);
        const auto r = Pressure_H2O_NaCl(c.T, V, c.x, c.P_lo, 1000.0);
        EXPECT_NEAR(r[0], c.P, pressureTolerance(c.P));
        EXPECT_GE(r[1], 1.0);
        EXPECT_LE(r[1], 200.0);
    }
}

// At a bracket end that is a root the search stops in its first pass.
TEST(OnePhasePressure, ReturnsABracketEndThatIsARootAtTheFirstPass)
{
    const double T = 573.15, x = 0.1;
    const double V = volumeAt(T, 100.0, x, FluidPhase::Liquid);
    EXPECT_EQ(Pressure_H2O_NaCl(T, V, x, 20.0, 100.0), (std::array<double, 2>{100.0, 1.0}));
    EXPECT_EQ(Pressure_H2O_NaCl(T, V, x, 100.0, 400.0), (std::array<double, 2>{100.0, 1.0}));
}

// The ends are not tested for a change of sign: an interval without the root still ends at some
// pressure, whose volume is not V. The isochore solver checks such results and searches again.
TEST(OnePhasePressure, ReturnsAPointThatIsNoRootForAnIntervalWithoutOne)
{
    const double T = 773.15, x = 1e-3;
    const double V = volumeAt(T, 2.0, x, FluidPhase::Vapour);
    const auto r = Pressure_H2O_NaCl(T, V, x, 5.0, 1000.0);
    ASSERT_GT(r[0], 0.0);
    EXPECT_GT(std::fabs(volumeAt(T, r[0], x, FluidPhase::Vapour) - V), 1e-3 * V);
    // The retry between 0.1 and 10 times the ideal-gas pressure finds it.
    const double ideal = 8.31441 * T / V;
    EXPECT_NEAR(Pressure_H2O_NaCl(T, V, x, 0.1 * ideal, 10.0 * ideal)[0], 2.0, pressureTolerance(2.0));
}

// The judged search: a stop on a root is a root, and its pressure and passes are those of
// Pressure_H2O_NaCl bit for bit.
TEST(OnePhasePressure, JudgesAStopOnARootAsARoot)
{
    struct Case { double T, P, x; int phase; };
    constexpr Case kCases[] = {{573.15, 50.0, 0.1, FluidPhase::Liquid}, {773.15, 10.0, 1e-3, FluidPhase::Vapour}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, P = " << c.P << " MPa");
        const double V = volumeAt(c.T, c.P, c.x, c.phase);
        const MixturePressure judged = MixturePressureSearch(c.T, V, c.x, 1.0, 1000.0);
        const auto plain = Pressure_H2O_NaCl(c.T, V, c.x, 1.0, 1000.0);
        EXPECT_TRUE(judged.isRoot);
        EXPECT_EQ(judged.pressure, plain[0]);
        EXPECT_EQ(judged.passes, plain[1]);
    }
}

// x 0.01, V 22 cm3/mol at 616.15 K from 3.5074201507090565 MPa: the mixture has no liquid volume
// at the lower end, so the ends show no change of sign, and the search stops on the middle of its
// bracket after 22 passes, where the volume is 18.56. The judged search says so; the whole interval
// holds the root 145.0 MPa, where the volume is 22.
TEST(OnePhasePressure, FindsTheRootWhereTheSearchStopsOnAPointThatIsNone)
{
    constexpr double T = 616.15, V = 22.0, x = 0.01, P_lo = 3.5074201507090565;
    ASSERT_EQ(volumeAt(T, P_lo, x, FluidPhase::Liquid), 0.0);
    const MixturePressure stopped = MixturePressureSearch(T, V, x, P_lo, 1000.0);
    EXPECT_NEAR(stopped.pressure, 501.75371, 1e-5);
    EXPECT_FALSE(stopped.isRoot);
    EXPECT_NEAR(volumeAt(T, stopped.pressure, x, FluidPhase::Liquid), 18.56, 0.01);

    const MixturePressure root = MixturePressureRoot(T, V, x, P_lo, 1000.0);
    ASSERT_TRUE(root.isRoot);
    EXPECT_NEAR(root.pressure, 144.99756, 1e-4);
    EXPECT_NEAR(volumeAt(T, root.pressure, x, FluidPhase::Liquid), V, 1e-6 * V);
}

// Where the volume still exceeds V at the top of the interval, or jumps across V without taking it,
// there is no root.
TEST(OnePhasePressure, FindsNoRootWhereTheVolumeDoesNotTakeTheValue)
{
    // A liquid of 15 cm3/mol at 600 C: denser than the brine at 1000 MPa.
    EXPECT_FALSE(MixturePressureRoot(873.15, 15.0, 0.01, 1.0, 1000.0).isRoot);
    EXPECT_EQ(MixturePressureRoot(873.15, 15.0, 0.01, 1.0, 1000.0).pressure, 0.0);
    // x 0.5, V 73.214 at 1023.15 K: near 21.5 MPa the vapour-like volume of the brine jumps between
    // about 80, 65 and 42 cm3/mol, the water volume at the scaled temperature switching between its
    // roots; it never takes 73.214.
    const double V = 73.21414599597286, T = 1023.15, x = 0.5;
    const MixturePressure r = MixturePressureRoot(T, V, x, 0.1, 1000.0);
    EXPECT_FALSE(r.isRoot);
}
