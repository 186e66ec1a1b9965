#include "windows/slv_curve/slv_window.h"

SLVWindow::SLVWindow() : kit::Window(QStringLiteral("SLV Curve (halite-liquid-vapour)"), {1010, 540}, {}, kit::HeightRange{}, kit::Placement::Centred) {}
