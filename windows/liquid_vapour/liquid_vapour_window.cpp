#include "windows/liquid_vapour/liquid_vapour_window.h"

LiquidVapourWindow::LiquidVapourWindow() : kit::Window(QStringLiteral("Liquid and Vapour Coexistence"), {970, 650}, {}, kit::HeightRange{}, kit::Placement::Centred) {}
