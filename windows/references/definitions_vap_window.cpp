#include "windows/references/definitions_vap_window.h"

DefinitionsVapWindow::DefinitionsVapWindow() : kit::Window(QStringLiteral("Definitions Vapour Branche"), {530, 555}, {}) {}
