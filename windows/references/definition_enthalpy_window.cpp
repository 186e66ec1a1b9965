#include "windows/references/definition_enthalpy_window.h"

DefinitionEnthalpyWindow::DefinitionEnthalpyWindow() : kit::Window(QStringLiteral("Enthalpy H2O - NaCl system"), {510, 460}, {}) {}
