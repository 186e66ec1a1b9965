// The SLV curve window: points of the halite-liquid-vapour curve above 0.1 °C.
#pragma once

#include "app/kit/kit.h"

class SLVWindow : public kit::Window {
public:
    SLVWindow();
};
