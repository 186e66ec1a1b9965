// The liquid-vapour window's range texts at temperatures and compositions outside the model: the
// text of that input says so in words, never a pressure or a composition computed from outside;
// the other text of the same press is the one that its own input gives.
#include "tests/windows/liquid_vapour/liquid_vapour_fixture.h"

#include <QRegularExpression>

namespace {

const QString kAbove = QStringLiteral("At selected T: temperature exceeds limits of model");
const QString kBelow = QStringLiteral("At selected T: temperature is below limits of model");
const QString kLiquidBeyondPureNaCl = QStringLiteral("At selected x: x(NaCl) has a maximum value of 1");
const QString kNoVapour = QStringLiteral("At selected x: composition must be below 1");

struct OutsideCase {
    const char* mode;
    Unit unit;
    const char* first;
    const char* second;
    const char* outsideLabel;  // the text of the input outside the model
    const QString& words;      // what it says
    const char* kept;          // the other text of the press
    const char* insideFirst;   // a first input inside the model, with the same second input, or
    const char* insideSecond;  // a second input inside the model, with the same first input
};

// The temperatures of the model run from the triple point of water (273.16 K) to the end of the
// critical curve (2273.15 K); a liquid reaches pure NaCl, a vapour holds some water.
const OutsideCase kCases[] = {
    {"TPRadioButton", Unit::Celsius, "1000000", "10", "limits", kAbove, "limits1", "500", "10"},
    {"TPRadioButton", Unit::Kelvin, "1000000", "10", "limits", kAbove, "limits1", "773.15", "10"},
    {"TPRadioButton", Unit::Celsius, "3000", "10", "limits", kAbove, "limits1", "500", "10"},
    {"TPRadioButton", Unit::Celsius, "5000", "10", "limits", kAbove, "limits1", "500", "10"},
    {"TPRadioButton", Unit::Kelvin, "2273.16", "10", "limits", kAbove, "limits1", "2273.15", "10"},
    {"TPRadioButton", Unit::Celsius, "2000.01", "10", "limits", kAbove, "limits1", "2000", "10"},
    {"TPRadioButton", Unit::Kelvin, "273.15", "50", "limits", kBelow, "limits1", "273.16", "50"},
    {"TPRadioButton", Unit::Celsius, "0.005", "50", "limits", kBelow, "limits1", "0.01", "50"},
    {"XTliqRadioButton", Unit::Celsius, "1000000", "0.99999999", "limits", kAbove, "limits1", "500", "0.99999999"},
    {"XTliqRadioButton", Unit::Kelvin, "1000000", "0.99999999", "limits", kAbove, "limits1", "773.15",
     "0.99999999"},
    {"XTliqRadioButton", Unit::Celsius, "3000", "0.5", "limits", kAbove, "limits1", "500", "0.5"},
    {"XTliqRadioButton", Unit::Celsius, "5000", "0.5", "limits", kAbove, "limits1", "500", "0.5"},
    {"XTliqRadioButton", Unit::Kelvin, "2273.16", "1", "limits", kAbove, "limits1", "2273.15", "1"},
    {"XTliqRadioButton", Unit::Kelvin, "273.15", "0.1", "limits", kBelow, "limits1", "273.16", "0.1"},
    {"XTliqRadioButton", Unit::Kelvin, "973.15", "2", "limits1", kLiquidBeyondPureNaCl, "limits", "973.15", "0.5"},
    {"XTliqRadioButton", Unit::Kelvin, "973.15", "1.0000001", "limits1", kLiquidBeyondPureNaCl, "limits", "973.15",
     "0.5"},
    {"XTvapRadioButton", Unit::Kelvin, "2273.16", "0.01", "limits", kAbove, "limits1", "2273.15", "0.01"},
    {"XTvapRadioButton", Unit::Kelvin, "273.15", "0.1", "limits", kBelow, "limits1", "273.16", "0.1"},
    {"XTvapRadioButton", Unit::Kelvin, "973.15", "1", "limits1", kNoVapour, "limits", "973.15", "0.5"},
    {"XTvapRadioButton", Unit::Kelvin, "973.15", "2", "limits1", kNoVapour, "limits", "973.15", "0.5"},
    {"PXliqRadioButton", Unit::Kelvin, "10", "2", "limits", kLiquidBeyondPureNaCl, "limits1", "10", "0.5"},
    {"PXliqRadioButton", Unit::Kelvin, "10", "1.0000001", "limits", kLiquidBeyondPureNaCl, "limits1", "10", "0.5"},
};

TEST_F(LiquidVapourWindowTest, RangeTextOfAnInputOutsideTheModelSaysSoInWords)
{
    for (const OutsideCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.first << " " << c.second);
        limits(c.mode, c.unit, QString::fromUtf8(c.insideFirst), QString::fromUtf8(c.insideSecond));
        const QString kept = shown(c.kept);
        limits(c.mode, c.unit, QString::fromUtf8(c.first), QString::fromUtf8(c.second));
        EXPECT_EQ(shown(c.outsideLabel), c.words);
        EXPECT_EQ(shown(c.kept), kept);
    }
}

// The ends of the model belong to it: the calculation solves there, and the range texts give
// numbers, the pressures of a range positive. Pure liquid NaCl boils from its triple point to the
// end temperature of the model.
struct EdgeCase {
    const char* mode;
    Unit unit;
    const char* first;
    const char* second;
};

const EdgeCase kEdges[] = {
    {"TPRadioButton", Unit::Kelvin, "2273.15", "459.04866"},
    {"TPRadioButton", Unit::Celsius, "2000", "2.1192979"},
    {"TPRadioButton", Unit::Kelvin, "273.16", "0.00061177872"},
    {"TPRadioButton", Unit::Celsius, "0.01", "0.00046400026"},
    {"XTliqRadioButton", Unit::Kelvin, "2273.15", "1"},
    {"XTliqRadioButton", Unit::Kelvin, "2273.15", "0.99999999"},
    {"XTliqRadioButton", Unit::Kelvin, "1500", "1"},
    {"XTliqRadioButton", Unit::Kelvin, "273.16", "0.098994534"},
    {"XTvapRadioButton", Unit::Kelvin, "273.16", "1.0351496e-24"},
    {"XTvapRadioButton", Unit::Kelvin, "1500", "0.99999999"},
    {"PXliqRadioButton", Unit::Kelvin, "2.1192979", "1"},
    {"PXliqRadioButton", Unit::Kelvin, "0.1", "0.99999999"},
};

TEST_F(LiquidVapourWindowTest, RangeTextsAtTheEndsOfTheModelGiveNumbers)
{
    for (const EdgeCase& c : kEdges) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.first << " " << c.second);
        calculate(c.mode, c.unit, QString::fromUtf8(c.first), QString::fromUtf8(c.second));
        EXPECT_GT(number("ResultSol1"), 0.0);
        press("LimitCalculation");
        for (const char* label : {"limits", "limits1"}) {
            for (const QString& words : {kAbove, kBelow, kLiquidBeyondPureNaCl, kNoVapour})
                EXPECT_NE(shown(label), words);
            EXPECT_FALSE(shown(label).contains(QRegularExpression(" -\\d"))) << shown(label).toStdString();
        }
    }
}

}  // namespace

namespace {

const QString kNoLiquid = QStringLiteral("Error: the model gives no liquid composition here");
const QString kTemperatureBeyondModel = QStringLiteral("Error: temperature exceeds limits of model");

// A range text of "Temperature and Pressure" at one input, and values of the other input, typed in
// the case's unit, at which the window lists a liquid or none.
struct GapCase {
    Unit unit;
    const char* given;
    const char* text;
    std::vector<const char*> solved;
    std::vector<const char*> refused;
};

// "Temperature and Pressure" at T and P: a liquid listed, or none with the message that says so.
void expectLiquidListed(LiquidVapourWindowTest& test, Unit unit, const char* T, const char* P, bool listed)
{
    SCOPED_TRACE(testing::Message() << T << ", " << P);
    test.calculate("TPRadioButton", unit, QString::fromUtf8(T), QString::fromUtf8(P));
    if (listed) {
        EXPECT_EQ(test.shown("warning"), "Select a solution --->");
        EXPECT_GT(test.number("ResultSol1"), 0.0);
    } else {
        EXPECT_EQ(test.shown("warning"), kNoLiquid);
        EXPECT_EQ(test.shown("ResultSol1"), "---");
    }
}

// Near the end of the critical curve the liquid limb gives a liquid richer than pure NaCl over a
// stretch of its pressures: "Temperature and Pressure" lists none there, and its range text names
// that stretch inside the pressures of the limb, each end printed on the side that lists a liquid.

TEST_F(LiquidVapourWindowTest, PressureRangeNearTheEndOfTheCriticalCurveNamesTheStretchWithoutALiquid)
{
    const GapCase cases[] = {
        {Unit::Celsius, "2000",
         "At selected T: pressure cannot exceed 459.04866 MPa (critical point), minimum pressure is 2.1192979 MPa "
         "(LV curve pure NaCl), except between 42.721002 and 453.33722 MPa. Critical point x(NaCl) is 0.33257046",
         {"2.2", "10", "42.721002", "453.33722", "459"},
         {"42.721003", "46.7", "100", "200", "300", "438", "453.33721"}},
        {Unit::Kelvin, "2273.15",
         "At selected T: pressure cannot exceed 459.04866 MPa (critical point), minimum pressure is 2.1192979 MPa "
         "(LV curve pure NaCl), except between 42.721002 and 453.33722 MPa. Critical point x(NaCl) is 0.33257046",
         {"2.1192979", "459.04866"},
         {"100"}},
        {Unit::Celsius, "1918.6675",
         "At selected T: pressure cannot exceed 442.94322 MPa (critical point), minimum pressure is 1.4874721 MPa "
         "(LV curve pure NaCl), except between 106.9704 and 433.87791 MPa. Critical point x(NaCl) is 0.28804152",
         {"1.4874721", "106.9704", "433.87791", "442.94322"},
         {"106.9705", "405.94864", "433.8779"}},
        {Unit::Celsius, "1993.2197",
         "At selected T: pressure cannot exceed 457.73071 MPa (critical point), minimum pressure is 2.059666 MPa "
         "(LV curve pure NaCl), except between 48.232906 and 451.79683 MPa. Critical point x(NaCl) is 0.32853643",
         {"2.059666", "48.232906", "451.79683", "457.73071"},
         {"48.232907", "65.209807", "451.79682"}},
        {Unit::Celsius, "1700",
         "At selected T: pressure cannot exceed 396.43923 MPa (critical point), minimum pressure is 0.49688374 MPa "
         "(LV curve pure NaCl), except between 283.43678 and 348.59925 MPa. Critical point x(NaCl) is 0.20512882",
         {"283.43678", "348.59925", "396"},
         {"283.43679", "300", "348.59924"}},
        // Below about 1685.4 °C the limb gives a liquid at each of its pressures.
        {Unit::Celsius, "1600",
         "At selected T: pressure cannot exceed 373.61607 MPa (critical point), minimum pressure is 0.27633502 MPa "
         "(LV curve pure NaCl). Critical point x(NaCl) is 0.1818012",
         {"1", "100", "300"},
         {}},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.given);
        limits("TPRadioButton", c.unit, QString::fromUtf8(c.given), QStringLiteral("10"));
        EXPECT_EQ(shown("limits").toStdString(), c.text);
        for (const char* P : c.solved) expectLiquidListed(*this, c.unit, c.given, P, true);
        for (const char* P : c.refused) expectLiquidListed(*this, c.unit, c.given, P, false);
    }
}

// Along an isobar the same stretch without a liquid runs from a temperature near the end of the
// critical curve (about 1685.45 °C at 318 MPa, later at pressures above and below) up to the end
// temperature of the model: the range text of the pressure names it after the minimum temperature,
// its end printed on the side that lists a liquid, in degrees Celsius whatever the unit.

TEST_F(LiquidVapourWindowTest, TemperatureRangeNearTheEndOfTheCriticalCurveNamesTheStretchWithoutALiquid)
{
    const GapCase cases[] = {
        {Unit::Celsius, "300",
         "At selected P: minimum temperature is 1302.7201 \u00B0C, except above 1689.8164 \u00B0C. ",
         {"1302.7201", "1500", "1689.8164"},
         {"1689.8165", "1800", "2000"}},
        {Unit::Kelvin, "300",
         "At selected P: minimum temperature is 1302.7201 \u00B0C, except above 1689.8164 \u00B0C. ",
         {"1575.8701", "1962.9664"},
         {"1962.9665", "2273.15"}},
        {Unit::Celsius, "100",
         "At selected P: minimum temperature is 625.2845 \u00B0C, except above 1927.7253 \u00B0C. ",
         {"625.2845", "1927.7253"},
         {"1927.7254", "1999.99"}},
        {Unit::Celsius, "42.8",
         "At selected P: minimum temperature is 453.49469 \u00B0C, except above 1999.903 \u00B0C. ",
         {"1999.903"},
         {"1999.904", "2000"}},
        // Near where the stretch first appears.
        {Unit::Celsius, "318",
         "At selected P: minimum temperature is 1372.2847 \u00B0C, except above 1685.4489 \u00B0C. ",
         {"1372.2847", "1685.4489"},
         {"1685.449", "1690"}},
        {Unit::Kelvin, "453",
         "At selected P: minimum temperature is 1969.0698 \u00B0C, except above 1998.5107 \u00B0C. ",
         {"2242.2198", "2271.6607"},
         {"2271.6608", "2273.15"}},
        // The ends of the stretch of pressures at the end temperature of the model: inside it the
        // stretch of temperatures is the last unit of the printed digits.
        {Unit::Celsius, "453.33721",
         "At selected P: minimum temperature is 1970.7817 \u00B0C, except above 1999.9999 \u00B0C. ",
         {"1999.9999"},
         {"2000"}},
        {Unit::Celsius, "453.33722", "At selected P: minimum temperature is 1970.7817 \u00B0C. ", {"2000"}, {}},
        {Unit::Celsius, "42.721002", "At selected P: minimum temperature is 453.23918 \u00B0C. ", {"2000"}, {}},
        {Unit::Celsius, "42.721003",
         "At selected P: minimum temperature is 453.23918 \u00B0C, except above 1999.9999 \u00B0C. ",
         {"1999.9999"},
         {"2000"}},
        // Beyond the critical pressure at the end temperature of the model.
        {Unit::Celsius, "460", "At selected P: minimum temperature is > 2000 \u00B0C. ", {}, {}},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.given);
        limits("TPRadioButton", c.unit, QStringLiteral("1000"), QString::fromUtf8(c.given));
        EXPECT_EQ(shown("limits1").toStdString(), c.text);
        for (const char* T : c.solved) expectLiquidListed(*this, c.unit, T, c.given, true);
        for (const char* T : c.refused) expectLiquidListed(*this, c.unit, T, c.given, false);
    }
}

// Beyond the end temperature of the model "Temperature and Pressure" refuses the temperature, as its
// range text says, with the range error: the solution is emptied and switched off.
TEST_F(LiquidVapourWindowTest, TemperatureAndPressureRefuseATemperatureBeyondTheModel)
{
    const TypedInput cases[] = {
        {"TPRadioButton", Unit::Kelvin, "2273.16", "10", ""},
        {"TPRadioButton", Unit::Kelvin, "2300", "10", ""},
        {"TPRadioButton", Unit::Celsius, "2000.01", "10", ""},
        {"TPRadioButton", Unit::Celsius, "2000.01", "458", ""},
        {"TPRadioButton", Unit::Celsius, "1e300", "10", ""},
    };
    for (const TypedInput& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        calculate("TPRadioButton", c.unit, "1000", "100");
        choose("RadioButton1");
        type("dataEntry1", QString::fromUtf8(c.first));
        type("dataEntry2", QString::fromUtf8(c.second));
        press("Calculate");
        EXPECT_EQ(shown("warning"), kTemperatureBeyondModel);
        EXPECT_EQ(shown("ResultSol1"), "");
        EXPECT_FALSE(isOn("RadioButton1"));
    }
}

}  // namespace
