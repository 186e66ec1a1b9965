// Notes on the composition of the vapour branch of the liquid-vapour surface.
#pragma once

#include "kit/kit.h"

class DefinitionsVapWindow : public kit::Window {
public:
    DefinitionsVapWindow();
};
