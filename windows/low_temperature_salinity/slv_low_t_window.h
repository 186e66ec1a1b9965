// The low-temperature salinity window: salinity from ice or hydrohalite dissolution and back,
// by eight published equations at once.
#pragma once

#include "app/kit/kit.h"

class SLVlowTWindow : public kit::Window {
public:
    SLVlowTWindow();
};
