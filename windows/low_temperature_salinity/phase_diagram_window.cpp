// The phase diagram of H2O-NaCl below 0 °C, shown beside the low-temperature salinity window.
#include "windows/low_temperature_salinity/phase_diagram_window.h"

namespace {

using kit::Kind;

constexpr kit::Control kControls[] = {
    // name, kind, left, top, width, height, backdrop picture
    {"Canvas1", Kind::Canvas, 20, 20, 400, 358, "H2O_NaCl"},
};

}  // namespace

PhaseDiagramWindow::PhaseDiagramWindow()
    : kit::Window(QStringLiteral("Phase Diagram at Temperures below 0 \u02DAC"), {440, 410}, kControls)
{
}
