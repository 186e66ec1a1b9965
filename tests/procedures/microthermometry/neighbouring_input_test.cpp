// Microthermometry at the model's upper temperature: the bulk shown for Tm and Th as typed is the one
// shown for their neighbouring doubles (a Celsius reading of Tm one unit of the last place apart, Th
// one below 1200 °C), where the model changes smoothly between them.
#include <gtest/gtest.h>

#include <cmath>

#include "model/water/water.h"
#include "procedures/microthermometry/th_tm_calculation.h"
#include "tests/procedures/microthermometry/shown_bulk.h"

namespace {

using ThTm::DissolutionMode;
using ThTm::HomogenizationMode;

TEST(MicrothermometryNeighbouringInput, BulkAtUpperTemperatureKeepsToNeighbouringDoubles)
{
    using D = DissolutionMode;
    using H = HomogenizationMode;
    const struct {
        shown_bulk::TypedPress press;
        double P;  // MPa, the homogenization pressure shown
    } cases[] = {
        // In the host, the dew-point curve of the bulks near 272.555 MPa folds below 1200 °C (the
        // vapour's volume along it passes a minimum and a maximum): those bulks turn one fluid near
        // 1049 °C and regain their liquid, and the bulk shown, on the same for each neighbour, is the
        // vapour-rich one at 0.376 MPa that homogenizes first at 1200 °C.
        {{D::HydrohaliteLVToLV, H::LVToV, true, -43.0, 1200.0}, 0.3764},
        {{D::HydrohaliteLVToLV, H::LVToV, true, -42.99, 1200.0}, 0.3763},
        // The bulk of the critical reference ends its homogenization search on 1200 °C without a point:
        // at Th 1200 °C itself that read as a root of the search, and no bulk was found.
        {{D::HaliteLVToLV, H::LVToL, false, 300.0, 1200.0}, 272.540},
        {{D::HaliteLVToLV, H::LVToL, false, 450.0, 1200.0}, 270.767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press);
        ThTm::Observations o = c.press.observations();
        const double Tm = o.Tm, Th = o.Th;
        const double TmBelow = std::nextafter(Tm, 0.0), TmAbove = std::nextafter(Tm, INFINITY);
        const double ThBelow = std::nextafter(Th, 0.0);
        for (const auto& [TmK, ThK] : {std::pair{Tm, Th}, std::pair{TmBelow, Th}, std::pair{TmAbove, Th},
                                       std::pair{Tm, ThBelow}}) {
            SCOPED_TRACE(testing::Message() << "Tm " << TmK - Tm << " K, Th " << ThK - Th << " K from the typed");
            o.Tm = TmK;
            o.Th = ThK;
            const ThTm::Outcome out = ThTm::calculate(o);
            EXPECT_TRUE(out.hasResults && out.hasPressure);
            if (!out.hasResults) continue;
            EXPECT_NEAR(out.P, c.P, 1e-3);
            EXPECT_NEAR(out.ThReached, Th, 1e-3);
        }
    }
}

}  // namespace
