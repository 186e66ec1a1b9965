// The halite liquidus window: compositions, temperatures and pressures of halite-saturated liquid.
#pragma once

#include "app/kit/kit.h"

class HaliteLiquidusWindow : public kit::Window {
public:
    HaliteLiquidusWindow();
};
