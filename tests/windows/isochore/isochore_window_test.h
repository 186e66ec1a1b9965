// A fresh isochore window per test, with the shared values at their start-up defaults before and
// after, and the steps of a user: typing, pressing, choosing.
#pragma once

#include "tests/support/window_user.h"
#include "tests/windows/window_test.h"
#include "windows/isochore/isochore_window.h"

#include <gtest/gtest.h>

#include <memory>

// Tests build the window again, so the fixture holds it by pointer.
class IsochoreWindowTest : public WindowTest<IsochoreWindow, std::unique_ptr<IsochoreWindow>> {
public:  // the steps are shared with the tables of cases
    IsochoreWindowTest()
    {
        window = std::make_unique<IsochoreWindow>();
        Globals::setDefaults();
    }
    ~IsochoreWindowTest() override { Globals::setDefaults(); }

    kit::ListBox& list() const { return window->control<kit::ListBox>("ListBox1"); }
    kit::Canvas& canvas(const char* name) const { return window->control<kit::Canvas>(name); }

    void inclusion(const char* x, const char* V)
    {
        type("dataEntryX", x);
        type("dataEntryV", V);
    }
};
