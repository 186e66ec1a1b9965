#include "windows/isochore/isochore_window.h"

IsochoreWindow::IsochoreWindow() : kit::Window(QStringLiteral("Isochore"), {1260, 610}, {}) {}
