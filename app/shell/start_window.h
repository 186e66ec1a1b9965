// The start window: the program's name, model and valid ranges, and the ten calculation
// procedures, whose windows "continue" opens; "references" opens the literature list.
#pragma once

#include "kit/kit.h"

class Start : public kit::Window {
public:
    Start();

    void PushButton1_Action();  // "continue"
    void PushButton2_Action();  // "references"
};
