#include "kit/kit.h"
#include "kit/solution_list.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using kit::Kind;
using namespace kit::flags;

// A list of two kinds of rows: the unit in a label of its own, and the unit after the value with a
// caption that the list resets.
constexpr kit::Control kControls[] = {
    {"GroupBox3", Kind::GroupBox, 20, 20, 340, 100, "select solution", 16, Italic},
    {"RadioButton1", Kind::RadioButton, 30, 50, 100, 20, " solution 1:", 14, 0, "GroupBox3"},
    {"ResultSol1", Kind::Label, 140, 50, 100, 20, "", 14, MultiLine | RightAligned, "GroupBox3"},
    {"ResultUnit1", Kind::Label, 245, 50, 100, 20, "", 14, MultiLine, "GroupBox3"},
    {"Solution2", Kind::RadioButton, 30, 80, 100, 20, " solution 2", 14, 0, "GroupBox3"},
    {"ResultSol2", Kind::Label, 140, 80, 200, 20, "", 14, MultiLine, "GroupBox3"},
};

constexpr kit::SolutionRow kSolutions[] = {
    {"RadioButton1", "ResultSol1", "ResultUnit1"},
    {"Solution2", "ResultSol2", nullptr, " solution 2"},
};

class ListWindow : public kit::Window {
public:
    ListWindow() : kit::Window(QStringLiteral("Solutions"), {380, 140}, kControls)
    {
        onAction("RadioButton1", &ListWindow::RadioButton1_Action);
        onAction("Solution2", &ListWindow::Solution2_Action);
    }
    std::vector<std::string> calls;
    void RadioButton1_Action() { calls.push_back("RadioButton1"); }
    void Solution2_Action() { calls.push_back("Solution2"); }
};

class SolutionListTest : public testing::Test {
protected:
    ListWindow window;
    QString label(const char* name) { return window.control<QLabel>(name).text(); }
};

TEST_F(SolutionListTest, ShowsAFoundValueWithItsUnitAndReadsItBackAtTheShownDigits)
{
    struct Case {
        const char* name;
        int row;
        double value;
        const char* unit;
        const char* value_text;  // the value label
        const char* unit_text;   // the unit label of row 0
        double read;             // what a pick reads back
    };
    const Case cases[] = {
        {"pressure in a unit label", 0, 22.0549153, "MPa", "22.054915", "MPa", 22.054915},
        {"temperature after the value", 1, 888.596423456, "  Kelvin", "888.59642  Kelvin", "", 888.59642},
        {"Celsius after the value", 1, 615.44642, "  \u00B0Celsius", "615.44642  \u00B0Celsius", "", 615.44642},
        {"small composition", 0, 1.234567891e-5, "x(NaCl)", "1.2345679e-5", "x(NaCl)", 1.2345679e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const kit::SolutionRow& row = kSolutions[c.row];
        kit::showSolution(window, row, c.value, QString::fromUtf8(c.unit), QStringLiteral("---"));
        EXPECT_EQ(label(row.value), QString::fromUtf8(c.value_text));
        if (row.unit) {
            EXPECT_EQ(label(row.unit), QString::fromUtf8(c.unit_text));
        }
        EXPECT_EQ(kit::readSolution(window, row), c.read);
    }
}

// A failed search returns 0 (or a value that is no number): it shows the window's missing text and
// no unit, never a number, and reads back as no solution.
TEST_F(SolutionListTest, ShowsTheMissingTextForASolutionThatWasNotFound)
{
    struct Case {
        const char* name;
        bool found;
        double value;
        const char* missing;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"search returned 0", true, 0.0, "---"},
        {"negative", true, -1.5, "---"},
        {"not found", false, 12.5, " ---"},
        {"not a number", true, nan, "no conversion"},
        {"infinite", true, inf, "---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const kit::SolutionRow& row : kSolutions) {
            kit::showSolution(window, row, 7.5, QStringLiteral("MPa"), QStringLiteral("---"));  // an older run
            if (c.found)
                kit::showSolution(window, row, c.value, QStringLiteral("MPa"), QString::fromUtf8(c.missing));
            else
                kit::showSolution(window, row, false, c.value, QStringLiteral("MPa"), QString::fromUtf8(c.missing));
            EXPECT_EQ(label(row.value), QString::fromUtf8(c.missing));
            if (row.unit) {
                EXPECT_EQ(label(row.unit), "");
            }
            EXPECT_EQ(kit::readSolution(window, row), 0.0);
        }
    }
    // A value that the window tests itself: a temperature shown in Celsius may be 0 or below.
    kit::showSolution(window, kSolutions[1], true, -0.0, QStringLiteral("  \u00B0Celsius"), QStringLiteral("---"));
    EXPECT_EQ(label("ResultSol2"), QString::fromUtf8("0  \u00B0Celsius"));
}

// Switching the radios off from code raises no solution handler; the user's pick does.
TEST_F(SolutionListTest, EmptyingSwitchesTheRadiosOffWithoutRaisingTheirHandlersAndResetsCaptions)
{
    kit::showSolution(window, kSolutions[0], 1.5, QStringLiteral("MPa"), QStringLiteral("---"));
    kit::showSolution(window, kSolutions[1], 300.0, QStringLiteral("  Kelvin"), QStringLiteral("---"));
    window.setText("RadioButton1", QStringLiteral(" P (MPa) = "));
    window.setText("Solution2", QStringLiteral(" T (\u02DAC) = "));
    QTest::mouseClick(&window.control<QRadioButton>("Solution2"), Qt::LeftButton, {}, QPoint(5, 10));
    ASSERT_TRUE(window.isOn("Solution2"));
    ASSERT_EQ(window.calls, std::vector<std::string>{"Solution2"});

    kit::switchSolutionsOff(window, kSolutions);
    EXPECT_FALSE(window.isOn("RadioButton1"));
    EXPECT_FALSE(window.isOn("Solution2"));
    EXPECT_EQ(window.text("RadioButton1"), " P (MPa) = ");  // a row without a caption keeps its own
    EXPECT_EQ(window.text("Solution2"), " solution 2");
    EXPECT_EQ(label("ResultSol1"), "1.5");  // the values stay
    EXPECT_EQ(label("ResultSol2"), "300  Kelvin");

    window.control<QRadioButton>("RadioButton1").click();
    kit::emptySolutions(window, kSolutions);
    EXPECT_FALSE(window.isOn("RadioButton1"));
    for (const char* name : {"ResultSol1", "ResultUnit1", "ResultSol2"}) EXPECT_EQ(label(name), "") << name;
    EXPECT_EQ(kit::readSolution(window, kSolutions[0]), 0.0);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Solution2", "RadioButton1"}));

    kit::emptySolutions(window, kSolutions);  // an empty list empties again without a handler
    EXPECT_EQ(window.calls.size(), 2u);
}

}  // namespace
