// The temperature above which no bulk of the observed compositions meets the boundary of its mode,
// straddled on each side and judged by a scan of the boundary's own compositions along the isotherm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/boundary_phase.h"
#include "model/isochore/isochore_state.h"
#include "model/isochore/microthermometry.h"

namespace {

using isochore_detail::boundaryBelow;

// The least composition of the vapour beside liquid at T, over pressures evenly in their logarithm
// from the lowest vapour + halite pressure to the critical pressure at T.
double leastVapourComposition(double T)
{
    constexpr int kSteps = 2000;
    const double Pc = Critical_Pressure(T);
    double least = 1.0;
    for (int i = 0; i <= kSteps; ++i) {
        const double P = kLowestVapourHalitePressure * std::pow(Pc / kLowestVapourHalitePressure, double(i) / kSteps);
        const double x = LV_VapourBrancheX(T, P);
        if (x > 0.0) least = std::min(least, x);
    }
    return least;
}

// The least composition of the liquid beside halite at T, at pressures 1 MPa apart up to 600 MPa.
double leastLiquidusComposition(double T)
{
    double least = 2.0;
    for (double P = 1.0; P <= kHaliteLiquidusTopPressure; P += 1.0)
        least = std::min(least, Halite_Liquidus_CompLiq(T, P));
    return least;
}

// Just above the bound the scan finds no vapour of the richest observed composition (or no liquid
// beside halite that is not pure NaCl), and 1 K below it does: the bound is where the boundary ends.
TEST(BoundaryBelow, HoldsJustWhereTheBoundaryHasNoPhaseOfTheBulksComposition)
{
    const double meltingAt600MPa = TemperatureP_pureNaCl(NaClCurve::Melting, kHaliteLiquidusTopPressure);
    struct Case {
        const char* what;
        int mode;
        double x1, x2;  // the observed phases' compositions
        double T;       // K, where the bound lies
    };
    // The liquid after ice melting at -0.1 and -1 degrees C beside a vapour of next to no salt, a
    // vapour of x 2e-3, and halite beside its liquid.
    const double ice01 = 5.48e-4, ice1 = 5.42e-3;
    const Case cases[] = {
        {"dew point, liquid after ice melting at -0.1 C", ThTmMode::Dew, ice01, 4e-21,
         Dew_MAX(MaxCurveLookup::CompositionToTemperature, ice01)},
        {"dew point, liquid after ice melting at -0.1 C given second", ThTmMode::Dew, 0.0, ice01,
         Dew_MAX(MaxCurveLookup::CompositionToTemperature, ice01)},
        {"dew point, vapour of x 2e-3", ThTmMode::Dew, 2e-3, 1e-6,
         Dew_MAX(MaxCurveLookup::CompositionToTemperature, 2e-3)},
        {"halite liquidus", ThTmMode::Liquidus, 0.3, 1.0, meltingAt600MPa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double x = std::max(c.x1, c.x2);
        const auto least = [&](double T) {
            return c.mode == ThTmMode::Dew ? leastVapourComposition(T) : leastLiquidusComposition(T);
        };
        const double richest = c.mode == ThTmMode::Dew ? x : 1.0;
        for (double T : {c.T + 0.01, c.T + 20.0}) {
            SCOPED_TRACE(testing::Message() << "T " << T);
            EXPECT_TRUE(boundaryBelow(c.mode, c.x1, c.x2, T));
            EXPECT_GT(least(T), richest);
        }
        EXPECT_FALSE(boundaryBelow(c.mode, c.x1, c.x2, c.T - 1.0));
        EXPECT_LT(least(c.T - 1.0), richest);
    }
    // Vapour richer than the dew-point limit curve at 1473.15 K keeps dew points up to the model's
    // upper temperature, and the bubble point has no such bound.
    EXPECT_FALSE(boundaryBelow(ThTmMode::Dew, ice1, 0.0, kHighestIsochoreTemperature));
    EXPECT_GT(ice1, leastVapourComposition(kHighestIsochoreTemperature));
    EXPECT_FALSE(boundaryBelow(ThTmMode::Bubble, ice01, 0.0, kHighestIsochoreTemperature));
}

}  // namespace
