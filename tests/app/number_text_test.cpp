#include "app/kit/number_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <limits>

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

constexpr Read kTextToNumber[] = {
    {"22.054915", 22.054915},
    {"  647.126", 647.126},
    {"500  Kelvin", 500.0},  // a solution text begins with its number
    {"-12.5", -12.5},
    {"+3", 3.0},
    {".5", 0.5},
    {"-.5", -0.5},
    {"5.", 5.0},
    {"1.5e3x", 1500.0},
    {"2E-2", 0.02},
    {"1e", 1.0},             // an exponent needs digits
    {"1e+", 1.0},
    {"1,5", 1.0},            // "." is the only decimal point
    {"1.2.3", 1.2},
    {"0x10", 0.0},
    {"", 0.0},
    {"---", 0.0},
    {" ---", 0.0},
    {"abc", 0.0},
    {".", 0.0},
    {"-", 0.0},
    {"nan", 0.0},
    {"inf", 0.0},
    {"-Infinity", 0.0},
    {"1e999", 0.0},          // beyond the largest double
};

TEST(NumberText, ReadsTheLeadingNumberAndNothingElse)
{
    for (const auto& c : kTextToNumber) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kit::readNumber(QString::fromLatin1(c.text)), c.value);
    }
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

TEST(NumberText, IgnoresTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(kit::formatNumber(1073.85 - 273.15), "800.7");
    EXPECT_EQ(kit::formatHundredths(-12.346), "-12.35");
    EXPECT_EQ(kit::readNumber(u"12,5"), 12.0);
    QLocale::setDefault(before);
}

}  // namespace
