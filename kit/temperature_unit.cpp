/*
 * Converts between kelvin and the unit whose radio button is on: Celsius input goes through
 * decimalKelvin, output subtracts kCelsiusZero, and the window variants look up the unit first.
 */
#include "kit/temperature_unit.h"

#include "kit/window.h"
#include "model/water/water.h"
#include "procedures/shown_digits.h"

namespace kit {

TemperatureUnit temperatureUnit(const Window& window)
{
    // Any state with Celsius off counts as kelvin, including both buttons off.
    return window.isOn("Celsius") ? TemperatureUnit::Celsius : TemperatureUnit::Kelvin;
}

bool isUnitOn(const Window& window, TemperatureUnit unit)
{
    return window.isOn(unit == TemperatureUnit::Celsius ? "Celsius" : "Kelvin");
}

double toKelvin(double typed, TemperatureUnit unit)
{
    return unit == TemperatureUnit::Celsius ? decimalKelvin(typed) : typed;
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
