#include "kit/number_text.h"
#include "procedures/shown_digits.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>

namespace {

struct Formatted {
    double value;
    const char* text;
};

// The shortest text of at most 8 significant digits, "." as decimal point.
constexpr Formatted kDefaultConversion[] = {
    {22.054915, "22.054915"},          // the critical pressure of water of the equation of state
    {1073.85 - 273.15, "800.7"},       // 800.7000000000000455: the double's noise is not shown
    {0.1 + 0.2, "0.3"},
    {100.0, "100"},
    {647.126, "647.126"},
    {55.9669452297369, "55.966945"},   // rounded to 8 significant digits
    {-35988.5747981403, "-35988.575"},
    {12345678.9, "12345679"},
    {123456789.0, "1.2345679e+8"},
    {0.00012345, "0.00012345"},
    {0.00005, "5e-5"},
    {1.4387e-25, "1.4387e-25"},
    {0.0, "0"},
    {-0.0, "0"},
    {std::numeric_limits<double>::quiet_NaN(), "---"},
    {std::numeric_limits<double>::infinity(), "---"},
    {-std::numeric_limits<double>::infinity(), "---"},
};

TEST(NumberText, WritesTheShortestTextOfEightSignificantDigits)
{
    for (const auto& c : kDefaultConversion) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kit::formatNumber(c.value), QString::fromLatin1(c.text));
    }
}

struct Read {
    const char* text;
    double value;
};

// What a user types: a number, blanks at either end aside.
constexpr Read kTypedNumbers[] = {
    {"22.054915", 22.054915},
    {"  647.126", 647.126},
    {"  7  ", 7.0},
    {"-12.5", -12.5},
    {"+5", 5.0},
    {".5", 0.5},
    {"-.5", -0.5},
    {"5.", 5.0},
    {"1e3", 1000.0},
    {"2E-2", 0.02},
    {"-0", -0.0},
    {"1e-320", 1e-320},      // subnormal, still a number
};

// Text that is not wholly a number, and numbers beyond the range of a double.
constexpr const char* kNoNumbers[] = {
    "", "  ", "abc", "1,5", "0,1", "12.5.6", "-", "+", ".", "-.", "1e", "1e+", "1.5e3x", "500  Kelvin",
    "0x10", "---", " ---", "--1", "nan", "NaN", "inf", "-Infinity", "1e400", "-1e999",
};

TEST(NumberText, ReadsATypedNumberOnlyWhenTheTextIsWhollyANumber)
{
    for (const auto& c : kTypedNumbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kit::readNumber(QString::fromLatin1(c.text)), c.value);
    }
    for (const char* text : kNoNumbers) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(std::isnan(kit::readNumber(QString::fromLatin1(text))));
    }
}

// Pasted text: a spreadsheet cell arrives with its line end, a web page with no-break spaces.
// White space of any kind at either end is blank; inside a number it is not.
constexpr const char16_t* kPasted300[] = {
    u"300\n", u"300\r\n", u"\t300", u"300\t", u"\u00A0300\u00A0",  // no-break space
    u"\u2007300",                                                 // figure space
    u"300\u202F",                                                 // narrow no-break space
    u"\u3000300",                                                 // ideographic space
    u"\u2003 300\v\f",
};
constexpr const char16_t* kSpaceInside[] = {u"3\u00A000", u"30\n0", u"-\t300", u"300\ne"};

TEST(NumberText, ReadsPastedNumbersWithWhiteSpaceOfAnyKindAtEitherEnd)
{
    for (const char16_t* text : kPasted300) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_EQ(kit::readNumber(text), 300.0);
    }
    for (const char16_t* text : kSpaceInside) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        EXPECT_TRUE(std::isnan(kit::readNumber(text)));
    }
}

TEST(NumberText, ReadsTheNumberThatAShownValueBeginsWith)
{
    EXPECT_EQ(kit::readLeadingNumber(u"500  Kelvin"), 500.0);
    EXPECT_EQ(kit::readLeadingNumber(u"0.00046402633  MPa"), 0.00046402633);
    EXPECT_EQ(kit::readLeadingNumber(u"1.5e3x"), 1500.0);
    EXPECT_TRUE(std::isnan(kit::readLeadingNumber(u"---")));
    EXPECT_TRUE(std::isnan(kit::readLeadingNumber(u"")));
}

TEST(NumberText, ReadsBackEveryNumberItWritesToTheDigitsShown)
{
    const double values[] = {22.054915, 800.7, 1.4387e-25, 123456789.0, -35988.5747981403, 0.00005, 373.976};
    for (double v : values) {
        SCOPED_TRACE(v);
        const double shown = kit::readNumber(kit::formatNumber(v));
        // 8 significant digits: the text is within half a unit of the 8th digit of the value.
        EXPECT_NEAR(shown, v, 5e-8 * std::abs(v));
        EXPECT_EQ(kit::formatNumber(shown), kit::formatNumber(v));
    }
}

// One rounding for the texts and for the numbers the procedures step through as printed: the text of
// any value reads back as the number of the shown digits nearest it (nearestShown), which prints as
// the same text. Values drawn over every binade of the doubles, either sign.
TEST(NumberText, ReadsEveryTextBackAsTheNearestNumberOfTheShownDigits)
{
    std::mt19937_64 draw(8502);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    std::uniform_int_distribution<int> binade(-1020, 1020);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::ldexp(i % 2 == 0 ? mantissa(draw) : -mantissa(draw), binade(draw));
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << v);
        const QString text = kit::formatNumber(v);
        ASSERT_EQ(kit::readNumber(text), nearestShown(v)) << text.toStdString();
        ASSERT_EQ(kit::formatNumber(nearestShown(v)), text);
    }
}

constexpr Formatted kHundredths[] = {
    {-21.2, "-21.20"},
    {-0.456, "-0.46"},
    {0.5, "0.50"},
    {26.4966, "26.50"},
    {-0.004, "0.00"},  // rounds to zero: no sign
    {1234.5678, "1234.57"},
    {std::numeric_limits<double>::infinity(), "---"},
};

TEST(NumberText, WritesTheTwoDecimalMasks)
{
    for (const auto& c : kHundredths) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kit::formatHundredths(c.value), QString::fromLatin1(c.text));
    }
}

// A value stands for a limit where both print alike in the form the window prints the limit in:
// a temperature (K) that prints as its limit in kelvin need not in degrees Celsius, and a
// temperature printed to the hundredth reads back as the limit within 0.005 K.
struct PrintedLimit {
    double value, limit;
    kit::Printed printed;
    bool standsFor;
};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr PrintedLimit kPrintedLimits[] = {
    {39.0147444341, 39.014744434, kit::Printed::Number, true},  // both "39.014744"
    {39.01475, 39.014744434, kit::Printed::Number, false},
    {273.1600001, 273.16, kit::Printed::Number, true},        // both "273.16"
    {273.1600001, 273.16, kit::Printed::Celsius, false},      // "0.0100001" and "0.01"
    {1073.85 + 1e-9, 1073.85, kit::Printed::Celsius, true},   // both "800.7"
    {700.0, 700.004, kit::Printed::Number, false},            // "700" and "700.004"
    {700.0, 700.004, kit::Printed::CelsiusHundredths, true},  // both "426.85"
    {700.006, 700.004, kit::Printed::CelsiusHundredths, false},
    {kNaN, kNaN, kit::Printed::Number, false},                // "---" is no limit
    {kInfinity, kInfinity, kit::Printed::Celsius, false},
    {kNaN, 700.004, kit::Printed::CelsiusHundredths, false},
};

TEST(NumberText, TellsAValueThatPrintsAsALimit)
{
    for (const auto& c : kPrintedLimits) {
        SCOPED_TRACE(testing::Message() << c.value << " for " << c.limit << ", form " << int(c.printed));
        EXPECT_EQ(kit::printsAs(c.value, c.limit, c.printed), c.standsFor);
    }
}

TEST(NumberText, IgnoresTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(kit::formatNumber(1073.85 - 273.15), "800.7");
    EXPECT_EQ(kit::formatHundredths(-12.346), "-12.35");
    EXPECT_TRUE(std::isnan(kit::readNumber(u"12,5")));
    EXPECT_EQ(kit::readNumber(u"12.5"), 12.5);
    QLocale::setDefault(before);
}

}  // namespace
