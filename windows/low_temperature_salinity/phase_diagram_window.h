// The phase diagram of H2O-NaCl below 0 °C.
#pragma once

#include "kit/kit.h"

class PhaseDiagramWindow : public kit::Window {
public:
    PhaseDiagramWindow();
};
