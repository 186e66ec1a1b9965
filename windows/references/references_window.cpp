#include "windows/references/references_window.h"

References::References() : kit::Window(QStringLiteral("References"), {570, 550}, {}, kit::HeightRange{400, 1050}) {}
