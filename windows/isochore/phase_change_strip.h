// The phase-change strip of the isochore window: the phase assemblages that an inclusion passes on
// heating along its isochore, as pictures, for each IsochorePathCode.
#pragma once

#include "kit/pictures.h"

#include <cstdint>
#include <span>

struct StripPicture {
    const char* name;     // the picture file's name
    QPixmap (*picture)();  // its accessor, read when the strip is shown
};

// The pictures of the path code, left to right (two to four); none for a code without a strip.
// S halite, L liquid, V vapour; 0 marks a liquid-dominated inclusion, 1 a vapour-dominated one.
std::span<const StripPicture> PhaseChangeStrip(std::int64_t pathCode);
