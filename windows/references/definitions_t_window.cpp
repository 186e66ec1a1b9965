#include "windows/references/definitions_t_window.h"

DefinitionsT::DefinitionsT() : kit::Window(QStringLiteral("Definitions SLV curve"), {440, 690}, {}) {}
