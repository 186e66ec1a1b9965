/*
 * Tests how kit::Window builds a window from a control table and raises the handlers that
 * subclasses register by control name. SampleWindow records each handler call in calls, and the
 * tests compare that list against what clicks, key presses and code changes should raise,
 * including their nesting and order. Other tests cover placement, fonts, the fixed frame with its
 * shared menus, a resizable scrolling page, and the single instance that kit::open keeps for each
 * window class. The Instances fixture closes those instances and flushes their deferred deletion,
 * so each of its tests starts with no open window.
 */
#include "kit/kit.h"
#include "kit/menu_bar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <new>
#include <string>
#include <vector>

namespace {

using kit::Kind;
using namespace kit::flags;

// In table order, Limitations is the first Default button, before Calculate. The Return test
// relies on that order.
constexpr kit::Control kControls[] = {
    {"GroupBox1", Kind::GroupBox, 20, 20, 160, 125, "Select Parameter ", 16, Italic},
    {"TempRadioButton", Kind::RadioButton, 35, 50, 120, 25, " Temperature", 14, On, "GroupBox1"},
    {"PresRadioButton", Kind::RadioButton, 35, 80, 120, 25, " Pressure", 14, 0, "GroupBox1"},
    {"Kelvin", Kind::RadioButton, 200, 50, 75, 20, " Kelvin", 12, On},
    {"Celsius", Kind::RadioButton, 200, 75, 75, 20, " \u00B0Celsius", 12},
    {"dataEntry", Kind::LineEdit, 145, 200, 120, 25, "", 16, Centred},
    {"dataEntry2", Kind::LineEdit, 145, 230, 120, 25, "1.5", 16, Centred},
    {"Rectangle0", Kind::Rectangle, 20, 255, 420, 65},
    {"Limitations", Kind::PushButton, 25, 260, 60, 25, "limits", 12, Default, "Rectangle0"},
    {"limits", Kind::Label, 95, 260, 335, 55, "", 12, MultiLine, "Rectangle0", kit::red},
    {"Calculate", Kind::PushButton, 23, 330, 220, 35, "calculate", 16, Default},
    {"Lines", Kind::Label, 20, 150, 420, 40, "373.976 \u00B0C\r22.054915 MPa", 12, MultiLine},
    {"massNaCl", Kind::Label, 145, 232, 180, 20, "", 12, Italic | SystemFont},
    {"CheckBox1", Kind::CheckBox, 300, 150, 120, 20, " Temperature", 14},
    {"Canvas1", Kind::Canvas, 300, 180, 40, 40, "", 12, Hidden},
};

// A window as the program's windows are made: a table, then handlers that record their calls.
class SampleWindow : public kit::Window {
public:
    // The base constructor builds all controls before any handler is registered, so setting their
    // initial values raises nothing. The RunsNoHandler test checks this.
    SampleWindow() : kit::Window(QStringLiteral("Sample"), {460, 400}, kControls)
    {
        onAction("TempRadioButton", &SampleWindow::TempRadioButton_Action);
        onAction("PresRadioButton", &SampleWindow::PresRadioButton_Action);
        onAction("Kelvin", &SampleWindow::Kelvin_Action);
        onAction("CheckBox1", &SampleWindow::CheckBox1_Action);
        onAction("Limitations", &SampleWindow::Limitations_Action);
        onAction("Calculate", &SampleWindow::Calculate_Action);
        onTextChange("dataEntry", &SampleWindow::dataEntry_TextChange);
        onTextChange("dataEntry2", &SampleWindow::dataEntry2_TextChange);
        onActivate(&SampleWindow::Event_Activate);
    }
    std::vector<std::string> calls;

    void TempRadioButton_Action() { calls.push_back("TempRadioButton"); }
    void PresRadioButton_Action()
    {
        calls.push_back("PresRadioButton begins");
        // This setText raises the dataEntry handler at once, inside this handler, so its call
        // falls between "begins" and "ends". When dataEntry is already empty, nothing changes and
        // no handler runs.
        setText("dataEntry", QString());  // a mode change empties the input, nested
        calls.push_back("PresRadioButton ends");
    }
    void Kelvin_Action() { calls.push_back("Kelvin"); }
    void CheckBox1_Action() { calls.push_back(isOn("CheckBox1") ? "CheckBox1 on" : "CheckBox1 off"); }
    void Limitations_Action() { calls.push_back("Limitations"); }
    void Calculate_Action() { calls.push_back("Calculate"); }
    void dataEntry_TextChange() { calls.push_back("dataEntry " + text("dataEntry").toStdString()); }
    void dataEntry2_TextChange() { calls.push_back("dataEntry2"); }
    void Event_Activate() { calls.push_back("Activate"); }
};

using Calls = std::vector<std::string>;

class WindowKit : public testing::Test {
protected:
    SampleWindow window;
};

TEST_F(WindowKit, BuildsEveryControlUnderItsNameAtItsPlaceInTheWindow)
{
    // Controls are placed in the content widget, which is the parent of the top-level controls,
    // not in the window itself, since the menu bar sits above the content.
    const QWidget& content = *window.control("GroupBox1").parentWidget();
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {{"GroupBox1", {20, 20, 160, 125}},  {"PresRadioButton", {35, 80, 120, 25}},
                            {"Limitations", {25, 260, 60, 25}}, {"limits", {95, 260, 335, 55}},
                            {"Calculate", {23, 330, 220, 35}}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.name);
        const QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr);
        // Positions are mapped to the content widget, so the table's coordinates are absolute even
        // for nested controls. For example, PresRadioButton is at {35, 80} in the content; inside
        // GroupBox1, which sits at {20, 20}, that is {15, 60}.
        EXPECT_EQ(QRect(control->mapTo(&content, QPoint(0, 0)), control->size()), p.rect);
    }
    EXPECT_EQ(window.control("PresRadioButton").parentWidget(), &window.control("GroupBox1"));
    EXPECT_EQ(window.control("limits").parentWidget(), &window.control("Rectangle0"));
}

TEST_F(WindowKit, GivesEachControlItsInitialValues)
{
    EXPECT_TRUE(window.isOn("TempRadioButton"));
    EXPECT_FALSE(window.isOn("PresRadioButton"));
    EXPECT_TRUE(window.isOn("Kelvin"));
    EXPECT_EQ(window.text("dataEntry2"), "1.5");
    EXPECT_EQ(window.text("GroupBox1"), "Select Parameter ");
    EXPECT_EQ(window.text("Celsius"), " \u00B0Celsius");
    EXPECT_EQ(window.control<QLineEdit>("dataEntry").alignment(), Qt::AlignCenter);
    // The table's kit::red colour is expected as the label's WindowText colour, 255, 0, 0.
    EXPECT_EQ(window.control("limits").palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(window.control<QPushButton>("Calculate").isDefault());
    EXPECT_TRUE(window.control("Canvas1").isHidden());
    EXPECT_FALSE(window.control("Calculate").isHidden());
}

TEST_F(WindowKit, TakesTextOfAnyLengthInAField)
{
    const QString longText(100000, u'9');
    window.setText("dataEntry", longText);
    EXPECT_EQ(window.text("dataEntry"), longText);
}

TEST_F(WindowKit, RunsNoHandlerWhileBuildingTheWindow)
{
    EXPECT_EQ(window.calls, Calls{});
}

TEST_F(WindowKit, DrawsPointSizesAsPixelSizesInArialOrItsMetricTwin)
{
    const QFont italic = window.control("GroupBox1").font();
    // The table's size of 16 becomes a pixel size, not a point size.
    EXPECT_EQ(italic.pixelSize(), 16);
    EXPECT_TRUE(italic.italic());
    const QString family = window.control("Kelvin").font().family();
    EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << family.toStdString();
    // QFontInfo reports the face that was actually matched. If the family were missing, it would
    // differ from the family that was asked for.
    EXPECT_EQ(QFontInfo(window.control("Kelvin").font()).family(), family);  // the face is really there
    // The SystemFont flag keeps the application's own font family.
    EXPECT_EQ(window.control("massNaCl").font().family(), QApplication::font().family());
}

TEST_F(WindowKit, RaisesTheChangeHandlerOfACodeChangeAtOnceAndNested)
{
    window.setText("dataEntry", "0.1");
    window.setOn("PresRadioButton", true);
    EXPECT_EQ(window.calls, (Calls{"dataEntry 0.1", "PresRadioButton begins", "dataEntry ", "PresRadioButton ends"}));
    // Both radios share GroupBox1 as parent, so Qt's exclusive grouping applies to them.
    EXPECT_FALSE(window.isOn("TempRadioButton"));  // one group: turning one on turned the other off
    EXPECT_TRUE(window.isOn("Kelvin"));            // another parent, another group
}

TEST_F(WindowKit, RaisesARadioButtonHandlerOnlyWhenTheButtonTurnsOn)
{
    // Celsius has no handler. Turning Kelvin off by this click raises nothing either, so the only
    // call is "Kelvin", when setOn turns it back on.
    QTest::mouseClick(&window.control<QRadioButton>("Celsius"), Qt::LeftButton);
    EXPECT_TRUE(window.isOn("Celsius"));
    EXPECT_FALSE(window.isOn("Kelvin"));
    window.setOn("Kelvin", true);
    EXPECT_EQ(window.calls, Calls{"Kelvin"});
}

TEST_F(WindowKit, LetsARadioGroupHaveNoneOn)
{
    window.setOn("TempRadioButton", false);
    EXPECT_FALSE(window.isOn("TempRadioButton"));
    EXPECT_FALSE(window.isOn("PresRadioButton"));
    // The group stays exclusive.
    window.setOn("TempRadioButton", true);
    window.setOn("PresRadioButton", true);
    EXPECT_FALSE(window.isOn("TempRadioButton"));
    // Turning TempRadioButton off at 523 raised nothing; only turning it on did. No "dataEntry"
    // call appears, because emptying a field that is already empty does not count as a change.
    EXPECT_EQ(window.calls, (Calls{"TempRadioButton", "PresRadioButton begins", "PresRadioButton ends"}));
}

TEST_F(WindowKit, RaisesACheckBoxHandlerAtEveryChange)
{
    QTest::mouseClick(&window.control<QCheckBox>("CheckBox1"), Qt::LeftButton);
    window.setOn("CheckBox1", false);
    // A check box raises its handler on both a user click and a code change, and in both
    // directions.
    EXPECT_EQ(window.calls, (Calls{"CheckBox1 on", "CheckBox1 off"}));
}

TEST_F(WindowKit, ReturnPressesTheFirstDefaultButtonWhereverTheFocusIs)
{
    QTest::keyClick(&window.control<QLineEdit>("dataEntry"), Qt::Key_Return);
    QTest::keyClick(&window.control<QRadioButton>("Kelvin"), Qt::Key_Enter);
    // Return in a field and Enter on a radio both press Limitations, the first Default button.
    // Calculate is never pressed, though it is also Default.
    EXPECT_EQ(window.calls, (Calls{"Limitations", "Limitations"}));
}

// A window whose Return key presses a button other than its first default one.
class ReturnToCalculate : public SampleWindow {
public:
    // This replaces the table's first Default button as the button pressed by Return and Enter.
    ReturnToCalculate() { setReturnButton("Calculate"); }
};

TEST(WindowKitReturnButton, CanBeChosen)
{
    ReturnToCalculate window;
    QTest::keyClick(&window.control<QLineEdit>("dataEntry"), Qt::Key_Return);
    EXPECT_EQ(window.calls, Calls{"Calculate"});
}

// A window whose limits press runs out of memory after the sample window's own handler of it.
class OutOfMemoryWindow : public SampleWindow {
public:
    // Registering a second handler under the same name adds it after SampleWindow's handler. The
    // calls list shows "Limitations" recorded before this handler throws.
    OutOfMemoryWindow() { onAction("Limitations", &OutOfMemoryWindow::Limitations_Action); }
    void Limitations_Action() { throw std::bad_alloc(); }
};

TEST(WindowKitOutOfMemory, APressThatRunsOutOfMemorySaysSoAndTheWindowGoesOn)
{
    OutOfMemoryWindow window;
    QTest::mouseClick(&window.control<QPushButton>("Limitations"), Qt::LeftButton);
    // The error box is a child of the window, so it is found without being shown or closed.
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), "Error: not enough memory for this calculation.");
    QTest::mouseClick(&window.control<QPushButton>("Calculate"), Qt::LeftButton);
    // After the failure, the window still handles presses, and the call that threw left only the
    // base handler's entry.
    EXPECT_EQ(window.calls, (Calls{"Limitations", "Calculate"}));
}

TEST_F(WindowKit, KeepsALabelTextAsSetAndDrawsItsCarriageReturnsAsLineBreaks)
{
    // text returns the label's text with its carriage return, as it was set in the table.
    EXPECT_EQ(window.text("Lines"), "373.976 \u00B0C\r22.054915 MPa");
    auto& label = window.control<QLabel>("Lines");
    const QImage withReturn = label.grab().toImage();
    label.setText("373.976 \u00B0C\n22.054915 MPa");
    const QImage withNewLine = label.grab().toImage();
    label.setText("373.976 \u00B0C 22.054915 MPa");
    const QImage onOneLine = label.grab().toImage();
    // The images compare pixels, so "\r" has to draw exactly like "\n", and unlike a space.
    EXPECT_EQ(withReturn, withNewLine);
    EXPECT_NE(withReturn, onOneLine);
}

TEST_F(WindowKit, HasAFixedFrameWithACloseButtonOnlyAndTheSharedMenus)
{
    EXPECT_EQ(window.contentSize(), QSize(460, 400));
    // An equal minimum and maximum size gives a frame the user cannot resize.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags frame = window.windowFlags();
    EXPECT_TRUE(frame & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(frame & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint));
    EXPECT_EQ(window.windowTitle(), "Sample");
    auto* bar = window.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    // Every window shows the same File and Edit menus, taken from MenuBar1's single instance.
    EXPECT_EQ(bar->actions()[0]->menu(), MenuBar1::instance().FileMenu);
    EXPECT_EQ(bar->actions()[1]->menu(), MenuBar1::instance().EditMenu);
}

TEST_F(WindowKit, RaisesEventActivateWhenTheWindowBecomesActive)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Activating the window must raise Event_Activate exactly once.
    EXPECT_EQ(window.calls, Calls{"Activate"});
}

TEST_F(WindowKit, EditPasteIntoTheFocusedFieldRaisesItsChangeHandler)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& field = window.control<QLineEdit>("dataEntry");
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    QApplication::clipboard()->setText("0.25");
    // Clearing calls drops any earlier entries, so only the paste's change is compared.
    window.calls.clear();
    MenuBar1::instance().EditPaste->trigger();
    EXPECT_EQ(window.text("dataEntry"), "0.25");
    EXPECT_EQ(window.calls, Calls{"dataEntry 0.25"});
    MenuBar1::instance().EditSelectAll->trigger();
    MenuBar1::instance().EditClear->trigger();
    // Select All followed by Clear empties the field, which raises its handler with empty text.
    EXPECT_EQ(window.calls, (Calls{"dataEntry 0.25", "dataEntry "}));
}

// A page taller than its window, which the user may make taller or lower.
constexpr kit::Control kPage[] = {
    {"Rectangle1", Kind::Rectangle, 0, 0, 555, 1050, "", 12, NoBorder},
    {"Label1", Kind::Label, 30, 560, 480, 475, "", 12, MultiLine, "Rectangle1"},
    {"ScrollBar1", Kind::ScrollBar, 555, 0, 15, 535},
};

class PageWindow : public kit::Window {
public:
    // HeightRange bounds only the content height, from 400 to 1050; the width stays 570.
    PageWindow() : kit::Window(QStringLiteral("Page"), {570, 550}, kPage, kit::HeightRange{400, 1050})
    {
        onValueChange("ScrollBar1", &PageWindow::ScrollBar1_ValueChanged);
        onResize(&PageWindow::Event_Resizing);
    }
    // The page moves up by the scroll value. Only Rectangle1 moves, so the scroll bar stays where
    // it is.
    void ScrollBar1_ValueChanged() { place("Rectangle1", 0, -control<QScrollBar>("ScrollBar1").value()); }
    void Event_Resizing() { heights.push_back(contentSize().height()); }
    std::vector<int> heights;
};

TEST(WindowKitPage, ResizesInHeightOnlyWithinItsBoundsAndReportsIt)
{
    PageWindow window;
    EXPECT_EQ(window.contentSize(), QSize(570, 550));
    // bars is the menu bar's height, so the window's size limits are the content bounds plus bars.
    const int bars = window.height() - window.contentSize().height();  // the menu bar above the content
    EXPECT_EQ(window.minimumSize(), QSize(570, 400 + bars));
    EXPECT_EQ(window.maximumSize(), QSize(570, 1050 + bars));
    window.show();
    window.resize(570, 700 + bars);
    EXPECT_EQ(window.contentSize(), QSize(570, 700));
    // Showing the window at its initial height records nothing. Only the resize to 700 reaches
    // Event_Resizing.
    EXPECT_EQ(window.heights, std::vector<int>{700});
}

TEST(WindowKitPage, MovesItsContentWithTheScrollBar)
{
    PageWindow window;
    auto& bar = window.control<QScrollBar>("ScrollBar1");
    bar.setRange(0, 500);
    bar.setValue(500);
    // A scroll value of 500 puts Rectangle1's top at -500, while the bar stays at y = 0.
    EXPECT_EQ(window.control("Rectangle1").y(), -500);
    EXPECT_EQ(window.control("ScrollBar1").y(), 0);
}

// The single instance of a window class.
class Instances : public testing::Test {
protected:
    void TearDown() override
    {
        // Closing a window makes it delete itself later. Sending the DeferredDelete events
        // finishes that deletion, so the next test's kit::open builds a new window.
        for (QWidget* open : QApplication::topLevelWidgets())
            if (dynamic_cast<SampleWindow*>(open)) open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Instances, OpeningTwiceGivesTheSameWindowUnchanged)
{
    // open returns the class's single instance and shows it. A second call returns the same
    // object, with its text as it was left.
    SampleWindow& first = kit::open<SampleWindow>();
    first.setText("dataEntry", "300");
    SampleWindow& second = kit::open<SampleWindow>();
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(second.text("dataEntry"), "300");
}

TEST_F(Instances, AClosedWindowIsDestroyedAndReopensWithItsInitialValues)
{
    QPointer<SampleWindow> first = &kit::open<SampleWindow>();
    first->setText("dataEntry", "300");
    first->setOn("PresRadioButton", true);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing led to deleteLater. Once the posted deletion runs, the QPointer is null.
    EXPECT_TRUE(first.isNull());

    SampleWindow& reopened = kit::open<SampleWindow>();
    // The new window starts from the table's values: an empty field and the temperature mode on.
    EXPECT_EQ(reopened.text("dataEntry"), "");
    EXPECT_TRUE(reopened.isOn("TempRadioButton"));
    EXPECT_FALSE(reopened.isOn("PresRadioButton"));
}

TEST_F(Instances, AClosedWindowIsNotFoundBeforeItIsDeleted)
{
    SampleWindow* first = &kit::open<SampleWindow>();
    first->close();
    // A window that is closed but not yet deleted is no longer the instance, so this gives a
    // different window.
    SampleWindow& reopened = kit::instance<SampleWindow>();
    EXPECT_NE(&reopened, first);
}

}  // namespace
