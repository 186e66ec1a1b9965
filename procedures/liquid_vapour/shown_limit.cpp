// The numbers that the liquid-vapour window prints for the limits of its range texts.
#include "procedures/liquid_vapour/shown_limit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A number of kShownLimitDigits significant digits: sign, integer significand of that many digits
// and decimal exponent of its last digit.
struct ShownDigits {
    bool negative = false;
    std::int64_t significand = 0;
    int exponent = 0;
};

constexpr std::int64_t kLowestSignificand = 10'000'000;    // 10^(digits - 1)
constexpr std::int64_t kSignificandEnd = 100'000'000;      // 10^digits
static_assert(kLowestSignificand == 10'000'000 && kShownLimitDigits == 8);

// The number of the shown digits nearest a finite nonzero value.
ShownDigits nearestDigits(double value)
{
    std::array<char, 40> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific,
                                   kShownLimitDigits - 1).ptr;
    ShownDigits d;
    const char* c = text.data();
    if (*c == '-') {
        d.negative = true;
        ++c;
    }
    for (; c < end && *c != 'e'; ++c)
        if (*c != '.') d.significand = 10 * d.significand + (*c - '0');
    d.exponent = std::atoi(c + 1) - (kShownLimitDigits - 1);
    return d;
}

// The double nearest to significand * 10^exponent, read from its decimal text.
double decimal(std::int64_t significand, int exponent)
{
    std::array<char, 48> text{};
    const int length = std::snprintf(text.data(), text.size(), "%llde%d", static_cast<long long>(significand), exponent);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + length, value);
    return value;
}

double valueOf(const ShownDigits& d)
{
    return decimal(d.negative ? -d.significand : d.significand, d.exponent);
}

}  // namespace

double nextShown(double shown, SolvingSide side)
{
    if (!std::isfinite(shown) || shown == 0.0) return shown;
    ShownDigits d = nearestDigits(shown);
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

double nearestShown(double value)
{
    if (!std::isfinite(value) || value == 0.0) return value;
    return valueOf(nearestDigits(value));
}

// 273.15 and a number of the shown digits add up exactly in decimal: the significands are summed at
// the smaller of the two exponents, and the decimal sum is read as the nearest double. A sum beyond
// the integer range (a temperature within 1e-10 K of 0 °C) is the binary sum.
double typedBackKelvin(double celsius)
{
    if (!std::isfinite(celsius)) return celsius;
    if (celsius == 0.0) return kCelsiusZero;
    const ShownDigits d = nearestDigits(celsius);
    constexpr std::int64_t kZeroSignificand = 27315;
    constexpr int kZeroExponent = -2;
    const int exponent = std::min(d.exponent, kZeroExponent);
    const int shiftShown = d.exponent - exponent, shiftZero = kZeroExponent - exponent;
    if (shiftShown > 10 || shiftZero > 14) return celsius + kCelsiusZero;
    std::int64_t shown = d.significand, zero = kZeroSignificand;
    for (int i = 0; i < shiftShown; ++i) shown *= 10;
    for (int i = 0; i < shiftZero; ++i) zero *= 10;
    return decimal(zero + (d.negative ? -shown : shown), exponent);
}

double edgeResolution(double T)
{
    return shownResolution(T - kCelsiusZero);
}

double shownResolution(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude > 0.0) || !std::isfinite(magnitude)) return 0.0;
    return 1e-2 * std::pow(10.0, std::floor(std::log10(magnitude)) - (kShownLimitDigits - 1));
}
