// A fresh SLV curve window per test, with the shared kept values reset, and the user's actions on
// it by control name.
#pragma once

#include "tests/support/window_user.h"
#include "tests/windows/window_test.h"
#include "windows/slv_curve/slv_window.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace slv_test {

const QString kRingCelsius = QStringLiteral("\u02DA Celsius");
const QString kBlankCelsius = QStringLiteral(" \u00B0Celsius");
const QString kNoBreakCelsius = QStringLiteral("\u00A0\u00B0Celsius");

// The value labels of the property table.
const char* const kTable[] = {
    "ResultTVa", "ResultTVb", "Result4a",  "Result5a",  "Result6a",  "Result7a",  "Result4b", "Result5b",
    "Result6b",  "Result7b",  "ResultDa",  "ResultDb",  "ResultTHa", "ResultTHb", "Result8a", "Result8b",
    "Result9a",  "Result9b",  "Result10a", "Result10b", "Result11a", "Result11b", "x_Solid",  "w_Solid",
    "Vm_Solid",  "Dens_Solid", "H_Solid",  "speH_Solid", "Cp_Solid", "speCp_Solid"};
const char* const kList[] = {"ResultSol1", "ResultSol2", "ResultSol3"};
const char* const kSolutions[] = {"solut1", "solut2", "solut3"};
const char* const kModes[] = {"TempRadioButton", "XliqRadioButton", "XvapRadioButton", "PresRadioButton"};

enum class Unit { Kelvin, Celsius };

class SlvWindowTest : public WindowTest<SLVWindow> {
protected:
    void SetUp() override { setKept(0.0, 0.0, 0.0, 0.0); }
    void TearDown() override { setKept(0.0, 0.0, 0.0, 0.0); }

    static void setKept(double T1, double T2, double T3, double P)
    {
        Globals::Temp_global = T1;
        Globals::Temp_global2 = T2;
        Globals::Temp_global3 = T3;
        Globals::Pres_global = P;
    }
    static void expectKept(double T1, double T2, double T3, double P)
    {
        EXPECT_EQ(Globals::Temp_global, T1);
        EXPECT_EQ(Globals::Temp_global2, T2);
        EXPECT_EQ(Globals::Temp_global3, T3);
        EXPECT_EQ(Globals::Pres_global, P);
    }

    using WindowTest::type;
    void type(const char* text) { type("dataEntry", text); }
    void calculate(const char* mode, Unit unit, const char* input)
    {
        choose(unit == Unit::Celsius ? "Celsius" : "Kelvin");
        choose(mode);
        type(input);
        press("Calculate");
    }
    void activate() { ASSERT_TRUE(window_user::activateAgain(window)); }
    // The list, the chosen solution and the table are empty and no solution is selected.
    void expectNoResults()
    {
        for (const char* label : kList) EXPECT_EQ(shown(label), "") << label;
        for (const char* label : kTable) EXPECT_EQ(shown(label), "") << label;
        for (const char* radio : kSolutions) EXPECT_FALSE(window.isOn(radio)) << radio;
        EXPECT_EQ(shown("ResultP"), "");
        EXPECT_EQ(shown("ResultT"), "");
    }
    // Fills what a calculation and a pick leave: the list, the header, the table, a message.
    void fillResults()
    {
        for (const char* label : kList) window.setText(label, "500  Kelvin");
        window.control<QRadioButton>("solut2").setChecked(true);
        for (const char* label : kTable) window.setText(label, "1");
        window.setText("ResultP", "2");
        window.setText("ResultT", "500");
        window.setText("warning", "Error");
    }
};

struct Text {
    const char* label;
    const char* text;
};

}  // namespace slv_test
