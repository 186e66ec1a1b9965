// A fresh liquid-vapour window per test, driven through its controls by name.
#pragma once

#include "tests/windows/window_test.h"
#include "tests/support/window_user.h"
#include "windows/liquid_vapour/liquid_vapour_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

// The 22 value cells of the property table.
inline const char* const kTableCells[] = {
    "Result4a",  "Result5a",  "ResultTVa", "Result6a",  "Result7a",  "ResultDa",  "ResultTHa", "Result8a",
    "Result9a",  "Result10a", "Result11a", "Result4b",  "Result5b",  "ResultTVb", "Result6b",  "Result7b",
    "ResultDb",  "ResultTHb", "Result8b",  "Result9b",  "Result10b", "Result11b"};
// The solution list.
inline const char* const kSolutionLabels[] = {"ResultSol1", "ResultSol2", "ResultSol3",
                                              "ResultUnit1", "ResultUnit2", "ResultUnit3"};
inline const char* const kSolutionRadios[] = {"RadioButton1", "RadioButton2", "RadioButton3"};

enum class Unit { Kelvin, Celsius };

// A mode, a unit, the two typed texts and the message they give.
struct TypedInput {
    const char* mode;
    Unit unit;
    const char* first;
    const char* second;
    const char* message;
};

class LiquidVapourWindowTest : public WindowTest<LiquidVapourWindow> {
public:
    void keystroke(const char* field, Qt::Key key) { QTest::keyClick(&window.control<QLineEdit>(field), key); }
    // Mode, unit and both inputs, as a user chooses and types them.
    void enter(const char* mode, Unit unit, const QString& first, const QString& second)
    {
        choose(mode);
        choose(unit == Unit::Celsius ? "Celsius" : "Kelvin");
        type("dataEntry1", first);
        type("dataEntry2", second);
    }
    void calculate(const char* mode, Unit unit, const QString& first, const QString& second)
    {
        enter(mode, unit, first, second);
        press("Calculate");
    }
    void limits(const char* mode, Unit unit, const QString& first, const QString& second)
    {
        enter(mode, unit, first, second);
        press("LimitCalculation");
    }
    // A solution written into the list as the calculation would, without one: the handlers read
    // it back from there.
    void listSolution(const char* label, const char* value) { window.setText(label, QString::fromUtf8(value)); }

    void expectEmpty(std::initializer_list<const char*> names)
    {
        for (const char* name : names) EXPECT_EQ(shown(name), "") << name;
    }
    void expectTableEmpty()
    {
        for (const char* cell : kTableCells) EXPECT_EQ(shown(cell), "") << cell;
        expectEmpty({"ResultT", "ResultP"});
    }
    void expectTableFilled()
    {
        for (const char* cell : kTableCells) EXPECT_NE(shown(cell), "") << cell;
    }
};
