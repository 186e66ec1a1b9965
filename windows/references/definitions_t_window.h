// Notes on the halite-liquid-vapour triple points T1 to T4 of an isochore.
#pragma once

#include "kit/kit.h"

class DefinitionsT : public kit::Window {
public:
    DefinitionsT();
};
