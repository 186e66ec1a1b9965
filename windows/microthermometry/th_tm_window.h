// The microthermometry window: bulk composition, molar volume and homogenization pressure from
// dissolution and homogenization temperatures or a volume fraction.
#pragma once

#include "app/kit/kit.h"

class ThTmWindow : public kit::Window {
public:
    ThTmWindow();
};
