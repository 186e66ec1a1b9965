#include "procedures/halite_vapourus/vapourus_solutions.h"

#include "model/h2o_nacl/h2o_nacl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The least composition of the vapour limb at T on an even scan of 4000 pressures in ln P over
// three decades about the tabulated vapourus maximum, below the SLV pressure.
double scannedLeastComposition(double T)
{
    const double centre = Sub_MAX(MaxCurveLookup::TemperatureToPressure, T);
    const double lo = std::log(centre / 30.0), hi = std::log(std::fmin(centre * 30.0, SLV_Pressure(T)));
    double least = INFINITY;
    for (int i = 0; i <= 4000; ++i) least = std::fmin(least, LV_VapourBrancheX(T, std::exp(lo + (hi - lo) * i / 4000)));
    return least;
}

// A vapour of composition x is saturated with halite below its maximum temperature and at no
// pressure above it: the scan finds a vapour as poor as x 0.01 K below and none 0.01 K above. Over
// the continued table (x below 1e-28) and between its nodes the tabulated maximum misses this by
// up to 0.2 K, on either side.
TEST(VapourusMaximumTemperature, IsWhereTheIsothermsLeastCompositionIsTheComposition)
{
    for (const double x : {4.1e-32, 4.8450393e-32, 1.003e-30, 7.0100131e-28, 5.62341e-20, 1e-10, 1.7e-5}) {
        SCOPED_TRACE(x);
        const double T = vapourusMaximumTemperature(x);
        EXPECT_LE(scannedLeastComposition(T - 0.01), x);
        EXPECT_GT(scannedLeastComposition(T + 0.01), x);
        EXPECT_NEAR(vapourusLeastComposition(T).x, x, 1e-8 * x);
    }
    EXPECT_LT(vapourusLeastComposition(VapourusBounds::LowestTemperature).x, VapourusBounds::LowestComposition);
    EXPECT_GT(vapourusLeastComposition(VapourusBounds::LowestTemperature).x, 0.9999 * VapourusBounds::LowestComposition);
}

// The richest vapour saturated with halite is the vapour of the SLV curve at the triple point of
// NaCl: the highest composition of the window's range text is that vapour's, rounded down to its
// eight printed digits. Every vapour up to it has a highest temperature, the triple point; the next
// number of eight digits (1) and a richer vapour between the two have none.
TEST(VapourusMaximumTemperature, EndsAtTheVapourOfTheSlvCurveAtTheTriplePointOfNaCl)
{
    const double richest = SLV_Comp(FluidPhase::Vapour, VapourusBounds::HighestTemperature);
    EXPECT_GT(richest, VapourusBounds::HighestComposition);
    EXPECT_LT(richest, VapourusBounds::HighestComposition + 1e-8);
    EXPECT_EQ(vapourusMaximumTemperature(VapourusBounds::HighestComposition), VapourusBounds::HighestTemperature);
    EXPECT_EQ(vapourusMaximumTemperature(richest), VapourusBounds::HighestTemperature);
    for (const double x : {std::nextafter(richest, 1.0), 0.999999999, 1.0}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(vapourusMaximumTemperature(x), 0.0);
    }
}

}  // namespace
