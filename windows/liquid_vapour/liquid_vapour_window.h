// The liquid-vapour window: bubble points and dew points on the liquid-vapour surface.
#pragma once

#include "app/kit/kit.h"

class LiquidVapourWindow : public kit::Window {
public:
    LiquidVapourWindow();
};
