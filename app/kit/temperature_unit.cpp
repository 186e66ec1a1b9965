#include "app/kit/temperature_unit.h"

#include "app/kit/window.h"
#include "model/water/water.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kit {

TemperatureUnit temperatureUnit(const Window& window)
{
    return window.isOn("Celsius") ? TemperatureUnit::Celsius : TemperatureUnit::Kelvin;
}

bool isUnitOn(const Window& window, TemperatureUnit unit)
{
    return window.isOn(unit == TemperatureUnit::Celsius ? "Celsius" : "Kelvin");
}

double toKelvin(double typed, TemperatureUnit unit)
{
    return unit == TemperatureUnit::Celsius ? typed + kCelsiusZero : typed;
}

// The binary sum of a typed decimal and 273.15 may lie next to the decimal sum rather than on it
// (0.01 + 273.15 gives 273.15999999999997): where a decimal of 15 digits lies within one step of
// the binary sum, that decimal is the temperature, the same number as typed in kelvin.
double decimalKelvin(double typed, TemperatureUnit unit)
{
    const double T = toKelvin(typed, unit);
    if (unit != TemperatureUnit::Celsius || !std::isfinite(T)) return T;
    std::array<char, 32> text{};
    constexpr int kDecimalDigits = 15;
    const auto written = std::to_chars(text.data(), text.data() + text.size(), T, std::chars_format::general,
                                       kDecimalDigits);
    double decimal = T;
    std::from_chars(text.data(), written.ptr, decimal);
    const bool nextToIt = decimal == std::nextafter(T, -INFINITY) || decimal == std::nextafter(T, INFINITY);
    return nextToIt ? decimal : T;
}

double fromKelvin(double T, TemperatureUnit unit)
{
    return unit == TemperatureUnit::Celsius ? T - kCelsiusZero : T;
}

double typedKelvin(const Window& window, double typed)
{
    return toKelvin(typed, temperatureUnit(window));
}

double shownTemperature(const Window& window, double T)
{
    return fromKelvin(T, temperatureUnit(window));
}

}  // namespace kit
