#include "windows/references/definition_volume_window.h"

DefinitionVolumeWindow::DefinitionVolumeWindow() : kit::Window(QStringLiteral("Molar Volume H2O - NaCl system"), {540, 700}, {}, kit::HeightRange{400, 1325}) {}
