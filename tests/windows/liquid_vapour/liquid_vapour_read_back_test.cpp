// The liquid-vapour window reads every temperature limit that its range texts print as the double it
// was printed from: the text of the printed number reads back as that number, and typed in degrees
// Celsius it is the kelvin at which the window's check judged the printed number.
#include "tests/windows/liquid_vapour/liquid_vapour_fixture.h"

#include "procedures/liquid_vapour/liquid_vapour_limits.h"
#include "procedures/shown_digits.h"
#include "windows/liquid_vapour/liquid_vapour_limits.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The temperature limits of the range texts over the pressures of "T and P" (1e-4 to 500 MPa,
// evenly in the logarithm), the liquids of "T and liquid x" and the vapours of "T and vapour x"
// (1e-24 to 0.3).
std::vector<TemperatureLimit> printedTemperatureLimits()
{
    std::vector<TemperatureLimit> limits;
    for (int i = 0; i <= 12; ++i) {
        const IsobarTemperatures isobar = isobarTemperatures(1e-4 * std::pow(5e6, i / 12.0), standsForPrinted);
        limits.insert(limits.end(), {isobar.minimum, isobar.slvHigh, isobar.slvLow, isobar.maximum});
    }
    for (double x : {1e-4, 0.01, 0.05, 0.12, 0.2, 0.3, 0.5, 0.9}) {
        const LiquidTemperatures liquid = liquidTemperatures(x, standsForPrinted);
        limits.insert(limits.end(), {liquid.minimum, liquid.maximum});
    }
    for (double x : {1e-24, 1e-8, 2e-5, 8.4440653e-5, 1e-3, 0.05, 0.3}) {
        const VapourTemperatures v = vapourTemperatures(x, standsForPrinted, nearestShown);
        limits.insert(limits.end(),
                      {v.minimum, v.lowGapFrom, v.lowGapTo, v.maximum, v.highGapFrom, v.highGapTo, v.svLow, v.svHigh});
    }
    return limits;
}

TEST_F(LiquidVapourWindowTest, ReadsEveryPrintedTemperatureLimitAsTheNumberItWasPrintedFrom)
{
    int printed = 0;
    for (const TemperatureLimit& limit : printedTemperatureLimits()) {
        if (!(limit.T > 0.0)) continue;
        ++printed;
        const QString text = kit::formatNumber(limit.shownCelsius);
        SCOPED_TRACE(text.toStdString() + " \u00B0C");
        EXPECT_EQ(kit::readNumber(text), limit.shownCelsius);
        // The window's reading of the number typed in degrees Celsius and in kelvin, seen through the
        // limits of the liquid limb at that temperature, which "T and P" prints.
        const double T = decimalKelvin(limit.shownCelsius);
        const QString expected = temperaturePressureLimits(T, 1.0).first;
        limits("TPRadioButton", Unit::Celsius, text, "1");
        EXPECT_EQ(shown("limits").toStdString(), expected.toStdString());
        limits("TPRadioButton", Unit::Kelvin, window_user::exactly(T), "1");
        EXPECT_EQ(shown("limits").toStdString(), expected.toStdString());
    }
    EXPECT_GT(printed, 60);
}

}  // namespace
