// The literature on which the model rests, with the buttons that open the notes windows.
#pragma once

#include "kit/kit.h"

class References : public kit::Window {
public:
    References();

private:
    void enthalpies_Action();
    void note2_Action();
    void note1_Action();
    void volumen_Action();
    void ScrollBar1_ValueChanged();
    void Event_Resizing();

    kit::ScrolledPage page_;
};
