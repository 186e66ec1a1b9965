// Notes on the molar volume of H2O-NaCl mixtures and its two corrections, on a scrolled page.
#pragma once

#include "kit/kit.h"

class DefinitionVolumeWindow : public kit::Window {
public:
    DefinitionVolumeWindow();

private:
    void ScrollBar1_ValueChanged();
    void Event_Resizing();

    kit::ScrolledPage page_;
};
