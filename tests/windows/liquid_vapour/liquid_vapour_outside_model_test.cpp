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
