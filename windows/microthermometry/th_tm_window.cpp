#include "windows/microthermometry/th_tm_window.h"

ThTmWindow::ThTmWindow() : kit::Window(QStringLiteral("Microthermometry"), {965, 560}, {}) {}
