// A fresh isochore window per test, with the shared values at their start-up defaults before and
// after, and the steps of a user: typing, pressing, choosing.
#pragma once

#include "windows/isochore/isochore_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

class IsochoreWindowTest : public testing::Test {
public:  // the steps are shared with the tables of cases
    IsochoreWindowTest() { Globals::setDefaults(); }
    ~IsochoreWindowTest() override { Globals::setDefaults(); }

    QString shown(const char* name) const { return window->text(name); }
    kit::ListBox& list() const { return window->control<kit::ListBox>("ListBox1"); }
    kit::Canvas& canvas(const char* name) const { return window->control<kit::Canvas>(name); }

    // Replaces the field's text, as typing over a selection does; "" deletes it.
    void type(const char* field, const char* text)
    {
        auto& edit = window->control<QLineEdit>(field);
        edit.selectAll();
        if (*text)
            QTest::keyClicks(&edit, QString::fromUtf8(text));
        else
            QTest::keyClick(&edit, Qt::Key_Backspace);
    }
    void press(const char* button) { QTest::mouseClick(&window->control<QPushButton>(button), Qt::LeftButton); }
    void choose(const char* radio)  // a click on the button's circle
    {
        QTest::mouseClick(&window->control<QRadioButton>(radio), Qt::LeftButton, {}, QPoint(8, 10));
    }
    void inclusion(const char* x, const char* V)
    {
        type("dataEntryX", x);
        type("dataEntryV", V);
    }

    std::unique_ptr<IsochoreWindow> window = std::make_unique<IsochoreWindow>();
};
