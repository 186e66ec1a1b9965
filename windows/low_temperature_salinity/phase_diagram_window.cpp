#include "windows/low_temperature_salinity/phase_diagram_window.h"

PhaseDiagramWindow::PhaseDiagramWindow() : kit::Window(QStringLiteral("Phase Diagram at Temperures below 0 \u02DAC"), {440, 410}, {}) {}
