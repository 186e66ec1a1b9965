// Notes on the molar volume of H2O-NaCl mixtures.
#pragma once

#include "app/kit/kit.h"

class DefinitionVolumeWindow : public kit::Window {
public:
    DefinitionVolumeWindow();
};
