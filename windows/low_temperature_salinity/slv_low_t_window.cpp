#include "windows/low_temperature_salinity/slv_low_t_window.h"

SLVlowTWindow::SLVlowTWindow() : kit::Window(QStringLiteral("SLV (ice-liquid-vapour) and (hydrohalite-liquid-vapour)"), {560, 670}, {}) {}
