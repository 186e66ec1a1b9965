/*
 * Writes a parameter mode's captions into their named labels, using the window's temperature-unit
 * text wherever a caption's text is null.
 */
#include "kit/parameter_modes.h"

namespace kit {

void showCaptions(Window& window, std::span<const Caption> captions, const QString& temperatureUnit)
{
    for (const auto& caption : captions)
        window.setText(caption.label, caption.text ? QString::fromUtf8(caption.text) : temperatureUnit);
}

}  // namespace kit
