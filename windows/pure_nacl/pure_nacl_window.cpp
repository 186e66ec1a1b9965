#include "windows/pure_nacl/pure_nacl_window.h"

PureNaClWindow::PureNaClWindow() : kit::Window(QStringLiteral("Pure NaCl"), {900, 440}, {}) {}
