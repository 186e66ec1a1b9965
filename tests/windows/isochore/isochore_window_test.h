// A fresh isochore window per test, with the shared values at their start-up defaults before and
// after, and the steps of a user: typing, pressing, choosing.
#pragma once

#include "tests/windows/window_user.h"
#include "windows/isochore/isochore_window.h"

#include <gtest/gtest.h>

#include <memory>

class IsochoreWindowTest : public testing::Test {
public:  // the steps are shared with the tables of cases
    IsochoreWindowTest() { Globals::setDefaults(); }
    ~IsochoreWindowTest() override { Globals::setDefaults(); }

    QString shown(const char* name) const { return window->text(name); }
    kit::ListBox& list() const { return window->control<kit::ListBox>("ListBox1"); }
    kit::Canvas& canvas(const char* name) const { return window->control<kit::Canvas>(name); }

    // The steps of a user, as every window's tests take them.
    void type(const char* field, const char* text) { window_user::type(*window, field, QString::fromUtf8(text)); }
    void press(const char* button) { window_user::press(*window, button); }
    void choose(const char* radio) { window_user::choose(*window, radio); }
    void inclusion(const char* x, const char* V)
    {
        type("dataEntryX", x);
        type("dataEntryV", V);
    }

    std::unique_ptr<IsochoreWindow> window = std::make_unique<IsochoreWindow>();
};
