// Parameter modes: a window whose inputs change meaning with a row of radio buttons keeps one
// table of its modes, each with its radio button and the captions it writes into named labels.
#pragma once

#include "kit/window.h"

#include <QString>

#include <cstddef>
#include <span>

namespace kit {

// A caption that a mode writes: the label and its text (UTF-8). A null text stands for the
// temperature unit that is on, in the form the window passes.
struct Caption {
    const char* label;
    const char* text;
};

// A parameter mode: its value, the radio button that chooses it and its captions, in the order in
// which they are written.
template <class Mode> struct ParameterMode {
    Mode mode;
    const char* radio;
    std::span<const Caption> captions;
};

// The mode whose radio button is on, or `none` when no radio button of the table is on.
template <class Mode, std::size_t N>
Mode modeOn(const Window& window, const ParameterMode<Mode> (&modes)[N], Mode none);

// The table row of a mode; every mode of the enumeration has a row.
template <class Mode, std::size_t N> const ParameterMode<Mode>& modeRow(const ParameterMode<Mode> (&modes)[N], Mode mode);

// Writes each caption into its label, a null text as `temperatureUnit`.
void showCaptions(Window& window, std::span<const Caption> captions, const QString& temperatureUnit);

// ---------------------------------------------------------------------------------------------

template <class Mode, std::size_t N>
Mode modeOn(const Window& window, const ParameterMode<Mode> (&modes)[N], Mode none)
{
    for (const auto& row : modes)
        if (window.isOn(row.radio)) return row.mode;
    return none;
}

template <class Mode, std::size_t N> const ParameterMode<Mode>& modeRow(const ParameterMode<Mode> (&modes)[N], Mode mode)
{
    for (const auto& row : modes)
        if (row.mode == mode) return row;
    return modes[0];
}

}  // namespace kit
