// What the sweeps over every calculating window share: the windows, their modes (each radio button,
// every combination of check boxes), taken from each window's own control table, and the steps
// that put a window into a mode.
#pragma once

#include "kit/kit.h"

#include <memory>
#include <span>
#include <vector>

namespace window_sweep {

struct WindowUnderTest {
    const char* name;
    std::unique_ptr<kit::Window> (*make)();
};

// The ten calculating windows.
std::span<const WindowUnderTest> calculatingWindows();

// A state of the window's radio buttons and check boxes: the radio turned on (or none), and the
// check boxes on.
struct Mode {
    const char* radio = nullptr;
    std::vector<const char*> checkBoxesOn;
    bool setsCheckBoxes = false;
};

// The names of the controls of one kind, in the order of the control table.
std::vector<const char*> namesOfKind(const kit::Window& window, kit::Kind kind);

// The modes to try: the window as built, each radio button turned on, and every combination of
// the check boxes (the phase and parameter boxes of a window are only meaningful together).
std::vector<Mode> modesOf(const kit::Window& window);

// A control a user can reach: visible in its window and enabled.
bool usable(const QWidget& widget, const QWidget& window);

// Turns the mode's radio button and check boxes on (and the other check boxes off), where usable.
void enterModeOf(kit::Window& window, const Mode& mode);

// Closes every visible top-level window but `keep` (the windows that buttons open).
void closeOtherWindows(const QWidget& keep);

}  // namespace window_sweep
