// The halite vapourus window: compositions and pressures of halite-saturated vapour.
#pragma once

#include "app/kit/kit.h"

class VapourusWindow : public kit::Window {
public:
    VapourusWindow();
};
