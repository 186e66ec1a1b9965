#include "windows/halite_liquidus/halite_liquidus_window.h"

HaliteLiquidusWindow::HaliteLiquidusWindow() : kit::Window(QStringLiteral("Halite Liquidus"), {910, 525}, {}, kit::HeightRange{}, kit::Placement::Centred) {}
