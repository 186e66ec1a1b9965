// The numbers as the windows print them and read them back: 8 significant digits, stepped one unit
// of the last, and a temperature typed in degrees Celsius read as the kelvin of its decimal sum.
#include "procedures/shown_digits.h"

#include "model/numerics/last_digit.h"
#include "model/water/water.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// The next printed number on either side, also across a power of ten and below zero.
TEST(ShownDigits, StepOneUnitOfTheLastOfEightDigits)
{
    struct Step {
        double shown;
        SolvingSide side;
        double next;
    };
    const Step steps[] = {
        {697.60457, SolvingSide::Above, 697.60458},   {475.5322, SolvingSide::Below, 475.53219},
        {99.999999, SolvingSide::Above, 100.0},       {100.0, SolvingSide::Below, 99.999999},
        {1e-5, SolvingSide::Below, 9.9999999e-6},     {-0.5, SolvingSide::Above, -0.49999999},
        {-0.5, SolvingSide::Below, -0.50000001},      {1486.4979, SolvingSide::Above, 1486.498},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.shown << (s.side == SolvingSide::Above ? " up" : " down"));
        EXPECT_EQ(nextShown(s.shown, s.side), s.next);
    }
    EXPECT_EQ(nearestShown(697.604525875915), 697.60453);
    EXPECT_EQ(nearestShown(-273.15), -273.15);
}

// A temperature typed in degrees Celsius is the double nearest to its decimal sum with 273.15, the
// number typed in kelvin: 0.01 °C is the triple point of water, 273.16 K, to the last bit. The
// binary sum of the typed number and 273.15 lies a step off it for some of them (1.2345678e-6 °C).
TEST(DecimalKelvin, IsTheDoubleNearestTheDecimalSumWith27315)
{
    struct Typed {
        const char* celsius;
        const char* kelvin;
    };
    const Typed typed[] = {
        {"0.01", "273.16"},           {"697.60457", "970.75457"},
        {"1486.4979", "1759.6479"},   {"-0.01", "273.14"},
        {"-30.123456", "243.026544"}, {"1.2345678e-6", "273.1500012345678"},
        {"0.123456789012345", "273.273456789012345"},
        {"2000", "2273.15"},          {"1e-30", "273.15"},
        {"-273.15", "0"},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.celsius);
        EXPECT_EQ(decimalKelvin(std::strtod(t.celsius, nullptr)), std::strtod(t.kelvin, nullptr));
    }
    EXPECT_EQ(decimalKelvin(0.0), kCelsiusZero);
}

// Typed numbers of up to 12 digits with up to 12 decimals, either sign: the decimal sum, an integer
// number of units of the last decimal, read as a double.
TEST(DecimalKelvin, ReadsEveryTypedNumberAsItsDecimalSumTypedInKelvin)
{
    std::mt19937_64 draw(8501);
    std::uniform_int_distribution<std::int64_t> significand(-999'999'999'999, 999'999'999'999);
    std::uniform_int_distribution<int> decimals(2, 12);
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t m = significand(draw) / (i % 3 == 0 ? 1'000'000 : 1);
        const int k = decimals(draw);
        std::int64_t zero = 27315;
        for (int j = 2; j < k; ++j) zero *= 10;
        const std::string celsius = std::to_string(m) + "e-" + std::to_string(k);
        const std::string kelvin = std::to_string(m + zero) + "e-" + std::to_string(k);
        SCOPED_TRACE(celsius);
        ASSERT_EQ(decimalKelvin(std::strtod(celsius.c_str(), nullptr)), std::strtod(kelvin.c_str(), nullptr));
    }
}

// A unit of the last of 8 digits is the step between neighbouring printed numbers at the value's
// own power of ten; a value that is zero or no finite number has none.
TEST(ShownDigits, UnitOfTheLastDigitIsTheStepBetweenPrintedNumbers)
{
    struct Unit {
        double value;
        double unit;
    };
    const Unit units[] = {{697.60457, 1e-5}, {99.999999, 1e-6}, {100.0, 1e-5}, {-0.5, 1e-8},
                          {1e-5, 1e-12},    {0.0, 0.0},        {INFINITY, 0.0}, {NAN, 0.0}};
    for (const Unit& u : units) {
        SCOPED_TRACE(testing::Message() << u.value);
        // The power of ten is computed through log10 and pow: within a few units of its last bit.
        EXPECT_NEAR(numerics::unitOfLastDigit(u.value, kShownDigits), u.unit, 1e-14 * u.unit);
        if (u.unit > 0.0) {
            EXPECT_EQ(numerics::unitOfLastDigit(u.value, kShownDigits),
                      2.0 * numerics::halfUnitOfLastDigit(u.value, kShownDigits));
            const double above = nextShown(nearestShown(std::fabs(u.value)), SolvingSide::Above);
            EXPECT_NEAR(above - nearestShown(std::fabs(u.value)), u.unit, 1e-6 * u.unit);
        }
    }
}

}  // namespace
