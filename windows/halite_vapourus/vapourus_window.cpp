#include "windows/halite_vapourus/vapourus_window.h"

VapourusWindow::VapourusWindow() : kit::Window(QStringLiteral("Halite Vapourus"), {910, 490}, {}, kit::HeightRange{}, kit::Placement::Centred) {}
