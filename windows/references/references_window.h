// The literature on which the model rests, with the buttons that open the notes windows.
#pragma once

#include "app/kit/kit.h"

class References : public kit::Window {
public:
    References();
};
