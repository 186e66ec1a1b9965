// The liquid-vapour window's printed limits typed back: each number that a "Limits" press prints
// for a temperature or a composition is taken by the window's calculation, in degrees Celsius and
// in kelvin, and the number a unit of its last digit beyond it, on the side the limit bounds, is
// refused; a printed range holds the answers that the window gives.
#include "tests/windows/liquid_vapour/liquid_vapour_fixture.h"

#include "model/numerics/last_digit.h"
#include "model/water/water.h"
#include "procedures/shown_digits.h"

#include <QRegularExpression>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The mode of a limit and the input it bounds, with the message that refuses a typed value outside
// it: the temperature of "T and P", of "T and vapour x" or of "T and liquid x", the vapour or the
// liquid composition at T, the pressure and the liquid composition of "P and liquid x".
enum class Check {
    TemperaturePressure,
    VapourTemperature,
    VapourComposition,
    LiquidTemperature,
    LiquidComposition,
    BubblePressure,
    BubbleComposition
};
// The side of a limit on which the window takes a typed value.
enum class Takes { Below, Above };

struct PrintedLimitCase {
    Check check;
    const char* first;   // typed for the Limits press: a temperature in degrees Celsius or a pressure (MPa)
    const char* second;  // the pressure (MPa) or the vapour or liquid composition
    const char* label;   // the range label that prints the limit
    const char* number;  // the regular expression of the text around it, its number captured
    Takes side;          // the side of the limit on which the window takes a value
    const char* refusal;  // the message for a value a unit beyond
};

const char* const kOutsideLvField = "Error: pressure at selected temperature is outside the limits of the LV field";
const char* const kNoDewPoint = "Error: select new values for parameters within limits";
const char* const kSvWindow = "Error: selected temperature is within SV-window";
const char* const kNoBubblePoint = "Error: pressure is not in the range of the bubble-point curve";
const char* const kNoBubbleTemperature = "Error: temperature is not in the range of the bubble-point curve";

// The minimum temperature of "T and P" at a selected P, and the lower end of a vapour's
// compositions at a selected T.
const char* const kMinimumAtP = "minimum temperature is (\\S+) \u00B0C";
const char* const kPoorestVapour = "between (\\S+) and ";

// The ends of the stretch without dew points below a vapour's maximum temperature.
const char* const kHighGapFrom = "maximum temperature = \\S+ \u00B0C \\(no dew point between (\\S+) and";
const char* const kHighGapTo = "maximum temperature = \\S+ \u00B0C \\(no dew point between \\S+ and (\\S+) \u00B0C\\)";

// The cases of a sweep of the window's printed limits: refused as printed, a unit of the last digit
// either side refused too, or the minimum of the auxiliary boiling curve where the window's check
// takes the boiling pressure of the equation of state (0.04 to 0.05 K apart between about 16.4 and
// 19.9 MPa).
const PrintedLimitCase kCases[] = {
    // "T and P", at a selected P: the intersections with the SLV curve, the falling branch taken
    // from above, the rising one from below.
    {Check::TemperaturePressure, "500", "28.86999", "limits1", "SLV curve at (\\S+) \u00B0C", Takes::Above,
     kOutsideLvField},
    {Check::TemperaturePressure, "500", "28.86999", "limits1", "and (\\S+) \u00B0C\\.", Takes::Below,
     kOutsideLvField},
    {Check::TemperaturePressure, "500", "6.368629", "limits1", "and (\\S+) \u00B0C\\.", Takes::Below,
     kOutsideLvField},
    // The minimum temperature: the boiling pressure of water of the equation of state reaches P.
    {Check::TemperaturePressure, "400", "18.220163", "limits1", kMinimumAtP,
     Takes::Above, kOutsideLvField},
    {Check::TemperaturePressure, "400", "16.494248", "limits1", kMinimumAtP,
     Takes::Above, kOutsideLvField},
    {Check::TemperaturePressure, "400", "0.38140464", "limits1", kMinimumAtP,
     Takes::Above, kOutsideLvField},
    // Above 230 MPa the critical curve still reaches P below its end at 2000 °C (459.04866 MPa),
    // where it was printed as beyond it.
    {Check::TemperaturePressure, "1500", "240.219", "limits1", kMinimumAtP, Takes::Above, kOutsideLvField},
    {Check::TemperaturePressure, "1500", "300", "limits1", kMinimumAtP, Takes::Above, kOutsideLvField},
    {Check::TemperaturePressure, "1800", "400", "limits1", kMinimumAtP, Takes::Above, kOutsideLvField},
    {Check::TemperaturePressure, "1800", "459", "limits1", kMinimumAtP, Takes::Above, kOutsideLvField},
    // Below the triple-point pressure of water: from the triple point of water where the liquid
    // limb reaches P there, from the high crossing of the SLV curve below its pressure there.
    {Check::TemperaturePressure, "900", "0.000511", "limits1", kMinimumAtP, Takes::Above, kOutsideLvField},
    {Check::TemperaturePressure, "900", "0.0003", "limits1", kMinimumAtP, Takes::Above, kOutsideLvField},
    {Check::TemperaturePressure, "900", "0.0006", "limits1", kMinimumAtP, Takes::Above, kOutsideLvField},
    // The maximum temperature, on the boiling curve of liquid NaCl.
    {Check::TemperaturePressure, "400", "0.007613021", "limits1", "Maximum temperature is (\\S+) \u00B0C",
     Takes::Below, kOutsideLvField},
    // "T and vapour x": the highest temperature with a dew point lies near the top of the vapour
    // limb, where the limb falls toward no NaCl at the critical pressure.
    {Check::VapourTemperature, "500", "0.0068871876", "limits1", "maximum temperature = (\\S+) \u00B0C",
     Takes::Below, kNoDewPoint},
    // Up to it, a dilute vapour has no dew point between the top of its own dew curve and the
    // lowest temperature of that stretch, which was not printed.
    {Check::VapourTemperature, "500", "1e-3", "limits1", kHighGapFrom, Takes::Below, kNoDewPoint},
    {Check::VapourTemperature, "500", "1e-3", "limits1", kHighGapTo, Takes::Above, kNoDewPoint},
    {Check::VapourTemperature, "500", "1e-5", "limits1", kHighGapFrom, Takes::Below, kNoDewPoint},
    {Check::VapourTemperature, "500", "1e-5", "limits1", kHighGapTo, Takes::Above, kNoDewPoint},
    // Nearly pure water has dew points from the triple point of water, none a little above it, and
    // again from about 1.2 °C; the window takes the vapour of the limb's richest turn, which prints
    // as x, past the end of the stretch of its own dew points.
    {Check::VapourTemperature, "500", "1.0262267e-24", "limits1",
     "minimum temperature is \\S+ \u00B0C \\(no dew point between (\\S+) and", Takes::Below, kNoDewPoint},
    // The SV-temperature window, bounded by the last temperatures with a dew point on either side.
    {Check::VapourTemperature, "500", "7.3290375e-5", "limits1", "window between (\\S+) and", Takes::Below,
     kSvWindow},
    {Check::VapourTemperature, "500", "7.3290375e-5", "limits1", "and (\\S+) \u00B0C$", Takes::Above,
     kSvWindow},
    // From x 0.33 the dew curve is tabulated to end above the top of the vapour limb: the highest
    // temperature with a dew point lies below that end.
    {Check::VapourTemperature, "500", "0.3325705", "limits1", "maximum temperature = (\\S+) \u00B0C",
     Takes::Below, kNoDewPoint},
    // Beyond the end composition of the critical curve: the highest SLV temperature of the vapour,
    // and the highest temperature with a dew point, which was said to exceed the model.
    {Check::VapourTemperature, "1000", "0.6148913", "limits1", "vapourus \\((\\S+) \u00B0C at SLV\\)",
     Takes::Above, kNoDewPoint},
    {Check::VapourTemperature, "1000", "0.6148913", "limits1", "maximum temperature = (\\S+) \u00B0C",
     Takes::Below, kNoDewPoint},
    // The poorest vapour at a selected T between the critical point of water and the triple point
    // of NaCl: the check takes vapours a little poorer than the ends of the limb's range, and near
    // the critical point of water those at the printed critical pressure, some per cent poorer. A
    // vapour of the SV band just poorer than the range lies in its SV-temperature window.
    {Check::VapourComposition, "374.118159", "1e-5", "limits", kPoorestVapour, Takes::Above, kNoDewPoint},
    {Check::VapourComposition, "691.23761", "1e-5", "limits", kPoorestVapour, Takes::Above, kSvWindow},
    {Check::VapourComposition, "395.2", "1e-5", "limits", kPoorestVapour, Takes::Above, kSvWindow},
    // The poorest vapour at a selected T above the triple point of NaCl.
    {Check::VapourComposition, "1400", "0.0068871876", "limits", "between (\\S+) and 1 ", Takes::Above,
     kNoDewPoint},
    // Where the vapour limb falls toward no NaCl at the critical pressure: the poorest vapour that the
    // pressures within its last bits give.
    {Check::VapourComposition, "1351.8512", "1e-8", "limits", "between (\\S+) and 1 ", Takes::Above, kNoDewPoint},
    // At the critical point of water: the last vapour below the critical pressure, not 0.
    {Check::VapourComposition, "373.976", "1e-16", "limits", kPoorestVapour, Takes::Above, kNoDewPoint},
    // Dilute vapours: the stretch without dew points between the top of the dew curve (with the limb's
    // turn just below the critical pressure, near 374 °C) and the dew points beside the critical
    // pressure, and the maximum temperature.
    {Check::VapourTemperature, "500", "1e-8", "limits1", kHighGapFrom, Takes::Below, kNoDewPoint},
    {Check::VapourTemperature, "500", "1e-8", "limits1", kHighGapTo, Takes::Above, kNoDewPoint},
    {Check::VapourTemperature, "500", "2.2880715e-24", "limits1", kHighGapTo, Takes::Above, kNoDewPoint},
    {Check::VapourTemperature, "500", "7.485822e-6", "limits1", kHighGapFrom, Takes::Below, kNoDewPoint},
    {Check::VapourTemperature, "500", "1.1431699e-5", "limits1", kHighGapFrom, Takes::Below, kNoDewPoint},
    {Check::VapourTemperature, "500", "1.6176686e-6", "limits1", "maximum temperature = (\\S+) \u00B0C",
     Takes::Below, kNoDewPoint},
    {Check::VapourComposition, "1455", "0.0068871876", "limits", "between (\\S+) and 1 ", Takes::Above,
     kNoDewPoint},
    // "T and liquid x" below the peritectic point (0.1 °C), where the bubble-point range of no liquid
    // begins: the SLV liquid alone, at its SLV pressure.
    {Check::LiquidComposition, "0.01", "0.5", "limits", "can only be (\\S+) \\(SLV liquid\\)", Takes::Above,
     kNoBubbleTemperature},
    {Check::LiquidComposition, "0.01", "0.5", "limits", "can only be (\\S+) \\(SLV liquid\\)", Takes::Below,
     kNoBubbleTemperature},
    {Check::LiquidComposition, "0.05", "0.5", "limits", "can only be (\\S+) \\(SLV liquid\\)", Takes::Below,
     kNoBubbleTemperature},
    // At a selected x: a liquid poorer than the peritectic liquid has its bubble points from the
    // peritectic point; one that prints as the SLV liquid below it, from its SLV temperature and again
    // from the peritectic point, the SLV liquid of the triple point of water from there.
    {Check::LiquidTemperature, "500", "0.05", "limits1", "Minimum temperature is (\\S+) \u00B0C \\(peritectic",
     Takes::Above, kNoBubbleTemperature},
    {Check::LiquidTemperature, "500", "0.098995", "limits1", "liquidus \\((\\S+) \u00B0C at SLV;", Takes::Above,
     kNoBubbleTemperature},
    {Check::LiquidTemperature, "500", "0.098995", "limits1", "no bubble point between (\\S+) and", Takes::Below,
     kNoBubbleTemperature},
    {Check::LiquidTemperature, "500", "0.098995", "limits1", "and (\\S+) \u00B0C\\)$", Takes::Above,
     kNoBubbleTemperature},
    {Check::LiquidTemperature, "500", "0.098994534", "limits1", "liquidus \\((\\S+) \u00B0C at SLV;", Takes::Above,
     kNoBubbleTemperature},
    // "P and liquid x", at a selected P: the compositions with a bubble point, from the critical
    // liquid at P, whose critical pressure prints as P, and the stretches between the SLV curve, the
    // boiling curve of liquid NaCl and the liquid limb at the end temperature of the model.
    {Check::BubbleComposition, "22.08293", "0.5", "limits1", "between the limits (\\S+) and", Takes::Above,
     kNoBubblePoint},
    {Check::BubbleComposition, "10", "0.5", "limits1", "and (\\S+) or", Takes::Below, kNoBubblePoint},
    {Check::BubbleComposition, "10", "0.5", "limits1", "or (\\S+) and", Takes::Above, kNoBubblePoint},
    {Check::BubbleComposition, "10", "0.5", "limits1", "or \\S+ and (\\S+)$", Takes::Below, kNoBubblePoint},
    {Check::BubbleComposition, "0.0005", "0.5", "limits1", "between the limits (\\S+) and", Takes::Above,
     kNoBubblePoint},
    {Check::BubbleComposition, "459", "0.5", "limits1", "between the limits \\S+ and (\\S+)$", Takes::Below,
     kNoBubblePoint},
    // At a selected x: the pressures, from the SLV pressure, whose SLV liquid prints as x a little
    // below it, or, for a liquid poorer than the peritectic liquid, from its bubble pressure at the
    // peritectic point (the search's answer lay 188 units of the last digit below it), and around
    // the pressures without a bubble point of a liquid near pure NaCl.
    {Check::BubblePressure, "10", "8.3375817e-5", "limits", "between the limits (\\S+) and", Takes::Above,
     kNoBubblePoint},
    {Check::BubblePressure, "10", "0.1019591", "limits", "between the limits (\\S+) and", Takes::Above,
     kNoBubblePoint},
    {Check::BubblePressure, "10", "0.9243116", "limits", "between the limits (\\S+) and", Takes::Above,
     kNoBubblePoint},
    {Check::BubblePressure, "10", "0.9243116", "limits", "and (\\S+) MPa$", Takes::Below, kNoBubblePoint},
    {Check::BubblePressure, "10", "0.999", "limits", "and (\\S+) MPa or", Takes::Below, kNoBubblePoint},
    {Check::BubblePressure, "10", "0.999", "limits", "or (\\S+) and", Takes::Above, kNoBubblePoint},
};

const char* modeOf(Check check)
{
    switch (check) {
    case Check::TemperaturePressure: return "TPRadioButton";
    case Check::LiquidTemperature:
    case Check::LiquidComposition: return "XTliqRadioButton";
    case Check::BubblePressure:
    case Check::BubbleComposition: return "PXliqRadioButton";
    default: return "XTvapRadioButton";
    }
}

// Whether the limit is a temperature, typed back in either unit.
bool isTemperature(Check check)
{
    return check == Check::TemperaturePressure || check == Check::VapourTemperature ||
           check == Check::LiquidTemperature;
}

// A value one unit of the last of the 8 printed digits beyond a printed limit, on the side it
// bounds.
QString unitBeyond(const QString& printed, Takes side)
{
    const double value = printed.toDouble();
    const double unit = numerics::unitOfLastDigit(value, kShownDigits);
    return kit::formatNumber(side == Takes::Above ? value - unit : value + unit);
}

class PrintedLimits : public LiquidVapourWindowTest {
public:
    // The calculation of a typed temperature (or composition) with the case's other input: whether
    // the window takes it, and the message where it does not.
    bool takes(const PrintedLimitCase& c, Unit unit, const QString& value)
    {
        if (c.check == Check::VapourComposition || c.check == Check::LiquidComposition ||
            c.check == Check::BubbleComposition) {
            calculate(modeOf(c.check), Unit::Celsius, QString::fromUtf8(c.first), value);
        } else if (c.check == Check::BubblePressure) {
            calculate(modeOf(c.check), Unit::Celsius, value, QString::fromUtf8(c.second));
        } else {
            const QString typed = unit == Unit::Celsius ? value : window_user::kelvinText(value);
            calculate(modeOf(c.check), unit, typed, QString::fromUtf8(c.second));
        }
        if (c.check == Check::TemperaturePressure) return !shown("warning").startsWith("Error");
        return shown("ResultSol1") != "" && shown("ResultSol1") != "---";
    }
};

TEST_F(PrintedLimits, AreTakenAsPrintedAndRefusedAUnitBeyond)
{
    for (const PrintedLimitCase& c : kCases) {
        SCOPED_TRACE(std::string(c.first) + ", " + c.second + " " + c.label + " " + c.number);
        limits(modeOf(c.check), Unit::Celsius, QString::fromUtf8(c.first), QString::fromUtf8(c.second));
        const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(c.number)).match(shown(c.label));
        if (!m.hasMatch()) {
            ADD_FAILURE() << "no limit in: " << shown(c.label).toStdString();
            continue;
        }
        const QString printed = m.captured(1);
        const QString beyond = unitBeyond(printed, c.side);
        for (Unit unit : {Unit::Celsius, Unit::Kelvin}) {
            if (!isTemperature(c.check) && unit == Unit::Kelvin) continue;
            SCOPED_TRACE(unit == Unit::Celsius ? "Celsius" : "Kelvin");
            EXPECT_TRUE(takes(c, unit, printed)) << printed.toStdString() << ": " << shown("warning").toStdString();
            EXPECT_FALSE(takes(c, unit, beyond)) << beyond.toStdString();
            EXPECT_EQ(shown("warning"), QString::fromUtf8(c.refusal));
        }
    }
}

// A vapour with dew points far above its dew curve: the printed maximum holds every temperature at
// which the window lists one, and the printed poorest vapour at those temperatures holds it.
TEST_F(PrintedLimits, HoldTheDewPointsThatTheWindowLists)
{
    const QString x = QStringLiteral("0.0068871876");
    limits("XTvapRadioButton", Unit::Celsius, "500", x);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("maximum temperature = (\\S+) \u00B0C"))
                                          .match(shown("limits1"));
    ASSERT_TRUE(m.hasMatch());
    const double maximum = m.captured(1).toDouble();
    struct Listed {
        const char* T;         // °C
        const char* pressure;  // the dew point listed, MPa
    };
    for (const Listed& l : {Listed{"1400", "324.76056"}, Listed{"1480", "344.68083"}, Listed{"1481.5", "345.10794"}}) {
        SCOPED_TRACE(l.T);
        calculate("XTvapRadioButton", Unit::Celsius, l.T, x);
        EXPECT_EQ(shown("ResultSol1"), l.pressure);
        EXPECT_GE(maximum, QString::fromUtf8(l.T).toDouble());
        limits("XTvapRadioButton", Unit::Celsius, l.T, x);
        const QRegularExpressionMatch lowest =
            QRegularExpression(QStringLiteral("between (\\S+) and 1 ")).match(shown("limits"));
        ASSERT_TRUE(lowest.hasMatch()) << shown("limits").toStdString();
        EXPECT_LE(lowest.captured(1).toDouble(), x.toDouble());
    }
    calculate("XTvapRadioButton", Unit::Celsius, "1490", x);
    EXPECT_EQ(shown("warning"), kNoDewPoint);
    EXPECT_LT(maximum, 1490.0);
}

// The dew points of a vapour at the last digits of its printed ranges. Just below the triple point of
// NaCl a composition printed as the richest vapour has its dew point at the printed pressure of the
// SLV end, the root to its shown digits. Dilute vapours are taken over their printed stretches and
// refused over their printed gaps, at temperatures spread evenly over the first 2 °C of each, in
// both units: beside the critical pressure the vapour of a pressure within its last bits turns with
// the round-off, and the check takes the poorest that any of them gives.
TEST_F(PrintedLimits, ListTheDewPointsOfAVapourAsItsRangesPrintThem)
{
    struct Listed {
        const char* T;  // °C
        const char* x;
        const char* pressure;  // MPa
    };
    for (const Listed& l : {Listed{"800.69996", "0.780091", "6.4095204e-5"},
                            Listed{"800.69982", "0.44081029", "0.00011342841"},
                            Listed{"1351.8512", "1e-8", "312.76182"}}) {
        SCOPED_TRACE(std::string(l.T) + " " + l.x);
        calculate("XTvapRadioButton", Unit::Celsius, l.T, l.x);
        EXPECT_EQ(shown("ResultSol1"), l.pressure) << shown("warning").toStdString();
    }
    const QRegularExpression gap(QStringLiteral("no dew point between (\\S+) and (\\S+) \u00B0C"));
    constexpr int kSpread = 25;
    for (const char* x : {"1e-8", "1e-12", "6.7579853e-20", "2.2880715e-24", "1.6176686e-6", "7.485822e-6",
                          "1.1431699e-5"}) {
        SCOPED_TRACE(x);
        limits("XTvapRadioButton", Unit::Celsius, "500", x);
        const QRegularExpressionMatch m = gap.match(shown("limits1"));
        ASSERT_TRUE(m.hasMatch()) << shown("limits1").toStdString();
        const double from = m.captured(1).toDouble(), to = m.captured(2).toDouble();
        for (int i = 0; i < kSpread; ++i) {
            const double share = (i + 0.5) / kSpread;
            for (Unit unit : {Unit::Celsius, Unit::Kelvin}) {
                const double offset = unit == Unit::Celsius ? 0.0 : kCelsiusZero;
                const QString inside = kit::formatNumber(from + offset + share * 2.0);
                const QString above = kit::formatNumber(to + offset + share * 2.0);
                calculate("XTvapRadioButton", unit, inside, QString::fromUtf8(x));
                EXPECT_EQ(shown("warning"), kNoDewPoint) << "inside the gap: " << inside.toStdString();
                calculate("XTvapRadioButton", unit, above, QString::fromUtf8(x));
                EXPECT_NE(shown("warning"), kNoDewPoint) << "above the gap: " << above.toStdString();
            }
        }
    }
}

// Above the top of the vapour limb no vapour has a dew point: the text says so in words, and the
// window refuses every composition there.
TEST_F(PrintedLimits, SayThatNoVapourHasADewPointAboveTheTopOfTheVapourLimb)
{
    for (const char* T : {"1486.65", "1495"}) {
        SCOPED_TRACE(T);
        limits("XTvapRadioButton", Unit::Celsius, T, "0.5");
        EXPECT_EQ(shown("limits"), "At selected T: no vapour has a dew point at this temperature");
        for (const char* x : {"1e-300", "1e-5", "0.1", "0.5", "0.99", "0.99999999"}) {
            calculate("XTvapRadioButton", Unit::Celsius, T, x);
            EXPECT_EQ(shown("warning"), kNoDewPoint) << x;
        }
    }
}

}  // namespace

namespace {

// "P and liquid x" at a selected P names the stretches of compositions with a bubble point: at 10 MPa
// the dilute liquids up to the SLV liquid at the lower SLV temperature, and the liquids from the
// SLV liquid at the upper one to that of the end temperature of the model, which pure NaCl does not
// reach there; above the end of the critical curve and below the boiling pressure of liquid NaCl at
// its triple point none has one.
TEST_F(PrintedLimits, NameTheCompositionsThatHaveABubblePointAtAPressure)
{
    struct Isobar {
        const char* P;  // MPa
        const char* text;
        std::vector<const char*> solve;
        std::vector<const char*> refused;
    };
    const Isobar isobars[] = {
        {"10", "At selected P: x(NaCl) must vary between the limits 0 and 0.17714737 or 0.89937586 and 0.99740557",
         {"1e-300", "1e-6", "0.0989956", "0.098995605", "0.15", "0.9", "0.99"},
         {"0.5", "0.999", "1"}},
        {"22.08293", "At selected P: x(NaCl) must vary between the limits 9.6430936e-6 and 0.24049018 or "
                     "0.76969075 and 0.99587986",
         {"1e-5", "0.2"},
         {"1e-6", "0.5", "0.999"}},
        {"460", "At selected P: no liquid has a bubble point at this pressure", {},
         {"0.34", "0.5", "0.9", "0.999", "1"}},
        {"1e-5", "At selected P: no liquid has a bubble point at this pressure", {}, {"1e-6", "0.1", "0.5", "1"}},
    };
    for (const Isobar& isobar : isobars) {
        SCOPED_TRACE(isobar.P);
        limits("PXliqRadioButton", Unit::Celsius, isobar.P, "0.5");
        EXPECT_EQ(shown("limits1"), QString::fromUtf8(isobar.text));
        for (const char* x : isobar.solve) {
            calculate("PXliqRadioButton", Unit::Celsius, isobar.P, x);
            EXPECT_NE(shown("ResultSol1"), "") << x;
            EXPECT_NE(shown("ResultSol1"), kit::kNoValue) << x;
        }
        for (const char* x : isobar.refused) {
            calculate("PXliqRadioButton", Unit::Celsius, isobar.P, x);
            EXPECT_EQ(shown("warning"), kNoBubblePoint) << x;
        }
    }
}

}  // namespace
