/*
 * Lists the calculating windows as name and factory pairs, and derives from each window's control
 * table the modes that a sweep walks through. modesOf builds the list of modes, and enterModeOf
 * later applies one of them to a window. Both read the check box names through namesOfKind, so a
 * mode's box names match the window's. closeOtherWindows closes the windows that button presses
 * open and flushes deferred deletions, so those windows are gone before the sweep goes on.
 */
#include "tests/support/window_sweep.h"

#include "windows/critical_curve/critical_curve_window.h"
#include "windows/halite_liquidus/halite_liquidus_window.h"
#include "windows/halite_vapourus/vapourus_window.h"
#include "windows/isochore/isochore_window.h"
#include "windows/liquid_vapour/liquid_vapour_window.h"
#include "windows/low_temperature_salinity/slv_low_t_window.h"
#include "windows/microthermometry/th_tm_window.h"
#include "windows/molar_volume/volume_window.h"
#include "windows/pure_nacl/pure_nacl_window.h"
#include "windows/slv_curve/slv_window.h"

#include <QApplication>

#include <algorithm>

namespace window_sweep {

namespace {

// Each instantiation gives a table row a plain function pointer that builds a fresh window on the
// heap.
template <class W> std::unique_ptr<kit::Window> make()
{
    return std::make_unique<W>();
}

// The span returned below views this static array, so it stays valid for the whole program.
const WindowUnderTest kWindows[] = {
    {"MolarVolume", make<VolumeWindow>},
    {"CriticalCurve", make<CriticalCurveWindow>},
    {"PureNaCl", make<PureNaClWindow>},
    {"SLVCurve", make<SLVWindow>},
    {"HaliteLiquidus", make<HaliteLiquidusWindow>},
    {"HaliteVapourus", make<VapourusWindow>},
    {"LiquidVapour", make<LiquidVapourWindow>},
    {"Isochore", make<IsochoreWindow>},
    {"LowTemperatureSalinity", make<SLVlowTWindow>},
    {"Microthermometry", make<ThTmWindow>},
};

}  // namespace

std::span<const WindowUnderTest> calculatingWindows()
{
    return kWindows;
}

// Walks the table once, so the names keep table order; the vector is empty when no control has the
// kind.
std::vector<const char*> namesOfKind(const kit::Window& window, kit::Kind kind)
{
    std::vector<const char*> names;
    for (const kit::Control& row : window.controlTable())
        if (row.kind == kind) names.push_back(row.name);
    return names;
}

std::vector<Mode> modesOf(const kit::Window& window)
{
    // The first mode is default-built: no radio and setsCheckBoxes false, so entering it changes
    // nothing.
    std::vector<Mode> modes{Mode{}};
    for (const char* radio : namesOfKind(window, kit::Kind::RadioButton)) modes.push_back({radio, {}, false});
    const auto boxes = namesOfKind(window, kit::Kind::CheckBox);
    // With more than 8 check boxes, combinations is 0 and no check box modes are added; 3 boxes
    // give 1u << 3 = 8 subsets, from none on to all on.
    const unsigned combinations = boxes.size() <= 8 ? 1u << boxes.size() : 0u;
    for (unsigned subset = 0; subset < combinations; ++subset) {
        Mode mode{nullptr, {}, true};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (subset & (1u << i)) mode.checkBoxesOn.push_back(boxes[i]);
        modes.push_back(mode);
    }
    return modes;
}

bool usable(const QWidget& widget, const QWidget& window)
{
    // isVisibleTo judges visibility relative to the window, so a control counts as visible even
    // while the window itself is not shown.
    return widget.isVisibleTo(&window) && widget.isEnabled();
}

void enterModeOf(kit::Window& window, const Mode& mode)
{
    // A radio that is hidden or disabled in the current state is skipped, and the window keeps its
    // previous radio.
    if (mode.radio && usable(window.control(mode.radio), window)) window.setOn(mode.radio, true);
    if (mode.setsCheckBoxes)
        for (const char* box : namesOfKind(window, kit::Kind::CheckBox)) {
            const bool on =
                std::find(mode.checkBoxesOn.begin(), mode.checkBoxesOn.end(), box) != mode.checkBoxesOn.end();
            // Only a box whose state differs is set, and an unusable box keeps its state even when
            // the mode wants it changed.
            if (window.isOn(box) != on && usable(window.control(box), window)) window.setOn(box, on);
        }
}

void closeOtherWindows(const QWidget& keep)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &keep && widget->isWindow() && widget->isVisible()) widget->close();
    // Windows that delete themselves on close go away only when their posted deferred-delete
    // events are processed; sending them here destroys those windows before the caller continues.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace window_sweep
