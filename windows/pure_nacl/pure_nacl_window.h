// The pure NaCl window: properties at the triple point, on the melting, boiling and sublimation
// curves and in the liquid and solid fields of pure NaCl.
#pragma once

#include "app/kit/kit.h"

class PureNaClWindow : public kit::Window {
public:
    PureNaClWindow();
};
