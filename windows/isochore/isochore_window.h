// The isochore window: homogenization, SLV intersections and the isochore of an inclusion.
#pragma once

#include "app/kit/kit.h"

class IsochoreWindow : public kit::Window {
public:
    IsochoreWindow();
};
