// The temperature unit of a window: its radio buttons "Kelvin" and "Celsius". A typed temperature
// is read in the unit that is on and never converted when the unit changes; a temperature that a
// window keeps is in kelvin and is shown in the unit that is on.
#pragma once

#include <QString>

namespace kit {

class Window;

enum class TemperatureUnit { Kelvin, Celsius };

// The two texts of a temperature-unit caption. The windows write degrees Celsius in several forms
// (degree sign or ring above, with or without a blank), each caption with its own.
struct UnitTexts {
    QString kelvin, celsius;
    const QString& of(TemperatureUnit unit) const { return unit == TemperatureUnit::Celsius ? celsius : kelvin; }
};

// The unit whose radio button is on: degrees Celsius when "Celsius" is on, else kelvin.
TemperatureUnit temperatureUnit(const Window& window);

// Whether the radio button of `unit` is on. The kit raises a unit button's handler only when the
// button turns on; a handler that may also be run directly tests this first.
bool isUnitOn(const Window& window, TemperatureUnit unit);

// A temperature typed or listed in `unit`, in kelvin: one in degrees Celsius is its decimal sum with
// 273.15 (decimalKelvin), so that a number printed in degrees Celsius reads back as the kelvin it
// was printed from and 0.01 degrees Celsius is 273.16 K.
double toKelvin(double typed, TemperatureUnit unit);
// A temperature T (K) in `unit`, to be printed: printed to its shown digits, it reads back through
// toKelvin as T to those digits.
double fromKelvin(double T, TemperatureUnit unit);

// The same in the unit that is on in `window`.
double typedKelvin(const Window& window, double typed);
double shownTemperature(const Window& window, double T);

}  // namespace kit
