// The numbers as the windows print them and read them back.
#include "procedures/shown_digits.h"

#include "model/water/water.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// A finite nonzero number as a decimal: sign, integer significand and decimal exponent of its last
// digit.
struct Decimal {
    bool negative = false;
    std::int64_t significand = 0;
    int exponent = 0;
};

constexpr std::int64_t kLowestSignificand = 10'000'000;  // 10^(kShownDigits - 1)
constexpr std::int64_t kSignificandEnd = 100'000'000;    // 10^kShownDigits
static_assert(kShownDigits == 8);

// The decimal of a finite nonzero value written in scientific form (shortest or to `digits`
// significant digits, as `write` gives it).
template <class Write>
Decimal decimalOf(Write write)
{
    std::array<char, 48> text{};
    const char* end = write(text.data(), text.data() + text.size());
    Decimal d;
    const char* c = text.data();
    if (*c == '-') {
        d.negative = true;
        ++c;
    }
    int fractionDigits = 0;
    bool fraction = false;
    for (; c < end && *c != 'e'; ++c) {
        if (*c == '.') {
            fraction = true;
            continue;
        }
        d.significand = 10 * d.significand + (*c - '0');
        if (fraction) ++fractionDigits;
    }
    d.exponent = std::atoi(c + 1) - fractionDigits;
    return d;
}

// The number of the shown digits nearest a finite nonzero value.
Decimal nearestDigits(double value)
{
    return decimalOf([value](char* first, char* last) {
        return std::to_chars(first, last, value, std::chars_format::scientific, kShownDigits - 1).ptr;
    });
}

// The shortest decimal that reads as a finite nonzero value: the number typed for it.
Decimal typedDigits(double value)
{
    return decimalOf([value](char* first, char* last) {
        return std::to_chars(first, last, value, std::chars_format::scientific).ptr;
    });
}

// The double nearest to significand * 10^exponent, read from its decimal text.
template <class Integer>
double decimal(Integer significand, int exponent)
{
    // The digits are written from the end of a buffer backwards, then copied before the exponent.
    std::array<char, 48> digits{};
    char* const digitsEnd = digits.data() + digits.size();
    char* first = digitsEnd;
    const bool negative = significand < 0;
    if (negative) significand = -significand;
    do {
        *--first = static_cast<char>('0' + static_cast<int>(significand % 10));
        significand /= 10;
    } while (significand > 0);
    if (negative) *--first = '-';
    std::array<char, 64> text{};
    char* last = std::copy(first, digitsEnd, text.data());
    *last++ = 'e';
    last = std::to_chars(last, text.data() + text.size(), exponent).ptr;
    double value = 0.0;
    std::from_chars(text.data(), last, value);
    return value;
}

double valueOf(const Decimal& d)
{
    return decimal(d.negative ? -d.significand : d.significand, d.exponent);
}

}  // namespace

double nearestShown(double value)
{
    if (!std::isfinite(value) || value == 0.0) return value;
    return valueOf(nearestDigits(value));
}

double nextShown(double shown, SolvingSide side)
{
    if (!std::isfinite(shown) || shown == 0.0) return shown;
    Decimal d = nearestDigits(shown);
    // Toward larger magnitudes above a positive number and below a negative one.
    if ((side == SolvingSide::Above) != d.negative) {
        if (++d.significand == kSignificandEnd) {
            d.significand = kLowestSignificand;
            ++d.exponent;
        }
    } else if (--d.significand < kLowestSignificand) {
        d.significand = kSignificandEnd - 1;
        --d.exponent;
    }
    return valueOf(d);
}

// 273.15 and the typed number add up exactly in decimal: the significands are summed at the smaller
// of the two exponents (up to 17 digits and 38 in all) and the decimal sum is read as the nearest
// double. Within about 1e-19 °C of 0 °C and from 1e19 °C on the binary sum is that double.
double decimalKelvin(double celsius)
{
    if (!std::isfinite(celsius)) return celsius;
    if (celsius == 0.0) return kCelsiusZero;
    const Decimal d = typedDigits(celsius);
    constexpr std::int64_t kZeroSignificand = 27315;
    constexpr int kZeroExponent = -2;
    const int exponent = std::min(d.exponent, kZeroExponent);
    const int shiftTyped = d.exponent - exponent, shiftZero = kZeroExponent - exponent;
    if (shiftTyped > 20 || shiftZero > 33) return celsius + kCelsiusZero;
    __int128 typed = d.significand, zero = kZeroSignificand;
    for (int i = 0; i < shiftTyped; ++i) typed *= 10;
    for (int i = 0; i < shiftZero; ++i) zero *= 10;
    return decimal(zero + (d.negative ? -typed : typed), exponent);
}
