// Dense brines whose halite dissolves near 0 °C: x 0.1020 to 0.1040 and V 17.36 to 17.76 cm3/mol,
// typed with those digits, without a quartz host. Near 0 °C at 200-221 MPa their halite liquidus
// has a minimum below x, where a search of the liquidus temperature can miss the liquidus. Each
// inclusion either dissolves its halite on heating at a homogenization that the checker accepts, or
// holds one liquid from 0.11 °C and is of the type that homogenizes on the liquidus below 0 °C; its
// SLV intersections and table rows are states of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "model/h2o_nacl/h2o_nacl.h"
#include "model/isochore/homogenization_type.h"
#include "procedures/isochore/isochore_presses.h"
#include "tests/model/isochore/inclusion_state.h"
#include "tests/model/isochore/isochore_press_scan.h"

namespace {

// The grid as typed: a composition and a molar volume from their decimal digits.
double typed(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return std::strtod(text, nullptr);
}

constexpr double kLowestTableTemperature = 0.11;  // °C, the lowest temperature of the window's table

TEST(DenseBrineNearZeroScan, EveryInclusionHomogenizesOrIsOneLiquidFromTheTableStart)
{
    press_scan::Tally tally;
    int dissolving = 0, oneLiquid = 0;
    std::ostringstream faults;
    for (int i = 0; i <= 20; ++i) {
        const double x = typed("%.4f", 0.1020 + 0.0001 * i);
        for (int j = 0; j <= 40; ++j) {
            const double V = typed("%.2f", 17.36 + 0.01 * j);
            const press_scan::Presses run =
                press_scan::press(x, V, press_scan::Quartz::None, kLowestTableTemperature, 20.11, 5.0, tally);
            if (run.homogenized) {
                ++dissolving;
                continue;
            }
            const bool belowZero = run.h.type == HomogenizationType::LiquidusBelowZero;
            if (belowZero && inclusion_state::HoldsOneFluidOnly({x, V}, kLowestTableTemperature + kCelsiusZero)) {
                ++oneLiquid;
                continue;
            }
            faults << "x " << x << ", V " << V << ": type " << run.h.type << ", outcome " << run.h.outcome << "\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
    EXPECT_TRUE(tally.faults.empty()) << press_scan::summary(tally);
    std::printf("%d dissolve their halite, %d are one liquid from 0.11 C\n", dissolving, oneLiquid);
}

// Named inclusions: where the checker finds liquid + halite and then one liquid on heating, Th lies
// between the two temperatures; an inclusion of one liquid from 0.11 °C is of the type that
// homogenizes below 0 °C, and its SLV press says it is one liquid at room temperature.
TEST(DenseBrineNearZero, HomogenizesBetweenTheCheckersLastHaliteAndFirstLiquid)
{
    struct Case { double x, V, lastHalite, oneLiquid; };  // °C
    constexpr Case kCases[] = {{0.104, 17.4, 4.75, 5.0}, {0.102, 17.75, 1.5, 1.75}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", V " << c.V);
        const IsochorePresses presses = IsochorePressesBeforeTheTable(c.x, c.V, QuartzCorrection::None);
        ASSERT_EQ(presses.h.outcome, HomogenizationOutcome::Homogenizes);
        EXPECT_EQ(presses.h.type, HomogenizationType::LiquidusAboveZero);
        const double Th = presses.bounds.Th - kCelsiusZero;
        EXPECT_GT(Th, c.lastHalite);
        EXPECT_LT(Th, c.oneLiquid);
        const inclusion_state::Inclusion inclusion{c.x, c.V};
        EXPECT_EQ(inclusion_state::KindOf(inclusion_state::StateAt(inclusion, c.lastHalite + kCelsiusZero)),
                  inclusion_state::Kind::LiquidHalite);
        EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly(inclusion, c.oneLiquid + kCelsiusZero));
    }
    const IsochorePresses belowZero =
        IsochorePressesBeforeTheTable(0.1036501348356608, 17.378453656218657, QuartzCorrection::None);
    EXPECT_EQ(belowZero.h.type, HomogenizationType::LiquidusBelowZero);
    EXPECT_STREQ(belowZero.slv.message, "At room temperature: fluid in L field at high pressures");
    EXPECT_TRUE(inclusion_state::HoldsOneFluidOnly({0.1036501348356608, 17.378453656218657}, 20.11 + kCelsiusZero));
}

}  // namespace
