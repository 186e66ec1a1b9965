// The temperature searches of nearly pure and dilute water near the critical point of water give the
// temperature at which the phase has the trial volume, or none with the reason: where every search
// closes off the volume, the point where the plain search of the bracket ended is kept apart from a
// temperature found.

#include <cmath>

#include <gtest/gtest.h>

#include "model/isochore/homogenization_bracket.h"
#include "model/isochore/homogenization_searches.h"
#include "model/isochore/limit_points.h"
#include "model/isochore/near_critical_water.h"
#include "model/isochore/phase_volumes.h"
#include "model/water/water.h"

namespace {

enum class Search {
    LiquidNearWaterCritical,
    LiquidBesideNoLiquidRanges,
    VapourNearWaterCritical,
    VapourOnExactDewCurve,
};

constexpr int kShownDigits = 8;

}  // namespace

// x 2e-5 has no liquid on its bubble-point curve from about 647.10 K (48.75 cm3/mol) to 647.156 K
// (49.89), where its scaled temperature lies between the end of the saturation curve of water and the
// critical temperature of the equation of state: no bubble point has the volume 49.5, and the
// searches close on the edge of that range; 48.0 lies below it. The dew-point search of x 1e-8 at 60
// cm3/mol closes on the jump of the vapour's volume at about 646.04 K, where the dew pressure passes
// the top of the isotherm's loop; the search near the critical point of water finds water's
// saturated vapour of that volume instead.
TEST(NearCriticalWaterSearches, SayWhetherTheyFoundATemperatureOfTheVolume)
{
    struct Case {
        Search search;
        const char* name;
        double x, V;
        bool found;
    };
    constexpr Case kCases[] = {
        {Search::LiquidNearWaterCritical, "liquid near water's critical point", 2e-5, 49.5, false},
        {Search::LiquidBesideNoLiquidRanges, "liquid beside the ranges without liquid", 2e-5, 49.5, false},
        {Search::LiquidNearWaterCritical, "liquid near water's critical point", 2e-5, 48.0, true},
        {Search::VapourOnExactDewCurve, "vapour on the exact dew-point curve", 1e-8, 60.0, false},
        {Search::VapourNearWaterCritical, "vapour near water's critical point", 1e-8, 60.0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.name << ", x " << c.x << ", V " << c.V);
        const LimitTable limits = Volume_Limits(c.x);
        const bool liquid =
            c.search == Search::LiquidNearWaterCritical || c.search == Search::LiquidBesideNoLiquidRanges;
        const homogenization::VolumeBracket b =
            liquid ? homogenization::bubbleBracket(limits) : homogenization::dewBracket(c.V, limits);
        ASSERT_GT(b.T_hi, homogenization::kLiquidLimbGapStart);
        homogenization::ThSearchOutcome outcome;
        switch (c.search) {
        case Search::LiquidNearWaterCritical:
            outcome = homogenization::liquidThNearWaterCritical(c.x, c.V, b.T_lo, b.T_hi, kShownDigits);
            break;
        case Search::LiquidBesideNoLiquidRanges:
            outcome = homogenization::liquidThBesideNoLiquidRanges(c.x, c.V, b.T_lo, b.T_hi, kShownDigits);
            break;
        case Search::VapourNearWaterCritical:
            outcome = homogenization::vapourThNearWaterCritical(c.x, c.V, b.T_lo, b.T_hi, b.code, kShownDigits);
            break;
        case Search::VapourOnExactDewCurve:
            outcome = homogenization::vapourThOnExactDewCurve(c.x, c.V, b.T_lo, b.T_hi, b.code);
            break;
        }
        ASSERT_EQ(bool(outcome.found), c.found);
        if (c.found) {
            // The liquid of x on its bubble-point curve, or water's saturated vapour, has the volume V.
            const double Th = (*outcome.found)[ThSearchSlot::Temperature];
            const double Vphase =
                liquid ? homogenization::bubbleLiquidVolume(c.x, Th) : SaturationV(FluidPhase::Vapour, Th);
            EXPECT_NEAR(Vphase, c.V, homogenization::kPhaseVolumeAgreement * c.V) << "Th " << Th;
            EXPECT_EQ(outcome.closedOn(), *outcome.found);
            continue;
        }
        // The point kept apart is where the plain search of the bracket closed, on a temperature off
        // the volume, and the host's expansion is taken there.
        const ThSearchResult plain = liquid ? Th_liquid_Brent(c.x, c.V, b.T_lo, b.T_hi, 0)
                                            : Th_vapour_Brent(c.x, c.V, b.T_lo, b.T_hi, b.code, 0);
        EXPECT_GT(plain[ThSearchSlot::Temperature], 0.0);
        EXPECT_EQ(outcome.closedWithoutHomogenization, plain);
        EXPECT_EQ(outcome.closedOn(), plain);
        // The phase there has another volume than V, beyond the agreement of a homogenization.
        const double T = plain[ThSearchSlot::Temperature], P = plain[ThSearchSlot::Pressure];
        const double Vphase =
            liquid ? homogenization::bubbleLiquidVolume(c.x, T) : isochore_detail::vapourVolume(T, P, c.x);
        EXPECT_GT(std::fabs(Vphase - c.V), homogenization::kPhaseVolumeAgreement * c.V) << "T " << T;
    }
}
