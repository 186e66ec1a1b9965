// The fixture of every window's tests: a fresh window per test and a user's steps on it by control
// name. A window's own steps (a calculation with its inputs, the outputs a change empties) live in
// its tests, in a fixture derived from this one.
#pragma once

#include "tests/support/window_user.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

// W is the window class. Held is how the fixture holds it: the window itself, built with the
// fixture, or a std::unique_ptr<W> where a test or the fixture's SetUp builds the window (again).
template <class W, class Held = W>
class WindowTest : public testing::Test {
public:  // the steps are shared with the tables of cases
    W& windowUnderTest() { return held(window); }
    const W& windowUnderTest() const { return held(window); }

    // What a label or field shows, and the number it shows (a text that is no number fails the test).
    QString shown(const char* name) const { return windowUnderTest().text(name); }
    double number(const char* name) const { return window_user::shownNumber(windowUnderTest(), name); }
    // A radio button or check box is on.
    bool isOn(const char* name) const { return windowUnderTest().isOn(name); }
    template <class T> T& control(const char* name) const { return windowUnderTest().template control<T>(name); }

    void press(const char* button) { window_user::press(windowUnderTest(), button); }
    void choose(const char* radio) { window_user::choose(windowUnderTest(), radio); }
    void type(const char* field, const QString& text) { window_user::type(windowUnderTest(), field, text); }
    void type(const char* field, const char* text) { type(field, QString::fromUtf8(text)); }

    Held window;

private:
    static W& held(W& w) { return w; }
    static const W& held(const W& w) { return w; }
    static W& held(const std::unique_ptr<W>& w) { return *w; }
};
