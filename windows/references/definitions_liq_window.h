// Notes on the composition of the liquid branch of the liquid-vapour surface.
#pragma once

#include "kit/kit.h"

class DefinitionsLiqWindow : public kit::Window {
public:
    DefinitionsLiqWindow();
};
