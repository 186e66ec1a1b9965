#include "windows/references/definitions_liq_window.h"

DefinitionsLiqWindow::DefinitionsLiqWindow() : kit::Window(QStringLiteral("Definitions Liquid Branche"), {610, 645}, {}) {}
