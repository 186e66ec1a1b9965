// Notes on the enthalpy of H2O-NaCl mixtures.
#pragma once

#include "kit/kit.h"

class DefinitionEnthalpyWindow : public kit::Window {
public:
    DefinitionEnthalpyWindow();
};
