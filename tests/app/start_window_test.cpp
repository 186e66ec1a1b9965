/*
 * Tests the start window, which offers ten calculation procedures as radio buttons. The tests
 * check its title, size and texts and that the texts fit their boxes. They check that "continue"
 * (PushButton1) opens one window for the chosen procedure, brings that window forward rather than
 * opening a second, and builds it again once it has been closed. They also check that Return acts
 * as continue and that "references" (PushButton2) opens a single window. Each test gets a fresh
 * Start, and TearDown closes every top-level window so one test's windows never show up in the
 * next test's openWindows lookups.
 */
#include "app/shell/start_window.h"

#include "tests/support/window_user.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

using window_user::openWindows;

// Closes each visible top-level widget, then runs pending deferred deletions so windows queued
// with deleteLater are destroyed now rather than lingering as top-level widgets into the next
// test.
void closeEveryWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class StartWindow : public testing::Test {
protected:
    void TearDown() override { closeEveryWindow(); }

    // Both helpers act on this fixture's own start window, by the control's object name.
    void press(const char* button) { window_user::press(start, button); }
    void choose(const char* radio) { window_user::choose(start, radio); }

    // A new Start is built for every TEST_F, so no radio choice or open window carries over
    // between tests.
    Start start;
};

struct Shown {
    const char* control;
    const char* text;
};

// Control name and exact expected text; the leading spaces of the radio labels and the "\r" line
// breaks are part of the text, and the degree signs are compared after UTF-8 decoding.
const Shown kTexts[] = {
    {"StaticText3", "Ordalix-NaCl"},
    {"StaticText2", "Software Package Brevant"},
    {"StaticText9", "Fluid system: H2O-NaCl"},
    {"StaticText10",
     "Pure H2O properties from thermodynamic model Haar et al. (1984). Purely empirical equations are added to "
     "calculate fluid properties p-V-T-x of binary H2O-NaCl mixtures (Driesner and Heinrich, 2007; Driesner 2007). "
     "Equations are adapted for fluid inclusion analyses in addition to general pore fluid research."},
    {"StaticText11",
     "Composition: 0 - 1 x(NaCl)\rTemperature: 0 - 1000 \u00B0C\rPressure: 0 - 500 MPa\r"
     "Extrapolation possibilities to higher T and P"},
    {"PushButton1", "continue"},
    {"SubIsochoren", " Isochore"},
    {"MolarVolume", " Molar Volume"},
    {"LiquidVapour", " Bubble-Point and Dew-Point (LV)"},
    {"Vapourus", " Halite Vapourus (SV)"},
    {"HaliteLiquidus", " Halite Liquidus (SL)"},
    {"SLVcurve", " SLV Curve above 0.1 \u00B0C"},
    {"CriticalCurve", " Critical Curve H2O-NaCl"},
    {"PureNaCl", " pure NaCl"},
    {"Label2", "Select calculation procedure"},
    {"SLV_negative", " SLV Curve below 0.1 \u00B0C"},
    {"Temperatures", " Microthermometry and Vol.%"},
    {"PushButton2", "references"},
    {"Label3", "modification 04/2025"},
};

// All 10 radios start unchecked, so continue has nothing to open until a procedure is chosen.
TEST_F(StartWindow, ShowsItsTextsWithNoProcedureChosen)
{
    EXPECT_EQ(start.windowTitle(), "Start");
    EXPECT_EQ(start.contentSize(), QSize(540, 680));
    for (const auto& shown : kTexts) {
        SCOPED_TRACE(shown.control);
        EXPECT_EQ(start.text(shown.control), QString::fromUtf8(shown.text));
    }
    const auto radios = start.findChildren<QRadioButton*>();
    EXPECT_EQ(radios.size(), 10);
    for (const QRadioButton* radio : radios) EXPECT_FALSE(radio->isChecked()) << radio->objectName().toStdString();
}

TEST_F(StartWindow, FitsEveryTextInItsBox)
{
    window_user::expectTextsFit(start);
    // The program's name stays centred on the window's mid-line.
    const QWidget& name = start.control("StaticText3");
    // The centre is x plus half the width, which must lie within 1 of 270, half the 540 content
    // width.
    EXPECT_NEAR(name.x() + name.width() / 2.0, 270, 1);
}

// The procedures, the windows they open and those windows' content sizes.
struct Procedure {
    const char* radio;
    const char* title;
    QSize size;
};

const Procedure kProcedures[] = {
    {"PureNaCl", "Pure NaCl", {900, 440}},
    {"CriticalCurve", "Critical Curve H2O-NaCl", {460, 705}},
    {"SLVcurve", "SLV Curve (halite-liquid-vapour)", {1010, 540}},
    {"HaliteLiquidus", "Halite Liquidus", {910, 525}},
    {"Vapourus", "Halite Vapourus", {910, 490}},
    {"LiquidVapour", "Liquid and Vapour Coexistence", {970, 650}},
    {"MolarVolume", "Molar Volume", {975, 520}},
    {"SubIsochoren", "Isochore", {1260, 610}},
    {"SLV_negative", "SLV (ice-liquid-vapour) and (hydrohalite-liquid-vapour)", {560, 670}},
    {"Temperatures", "Microthermometry", {965, 560}},
};

// Procedures are chosen in turn without closing earlier windows; the second press must return the
// identical one-window list and leave the radio on.
TEST_F(StartWindow, ContinueOpensTheWindowOfTheChosenProcedureOnce)
{
    for (const auto& procedure : kProcedures) {
        SCOPED_TRACE(procedure.radio);
        choose(procedure.radio);
        press("PushButton1");
        const auto opened = openWindows(QString::fromUtf8(procedure.title));
        // ASSERT ends the test here, so opened[0] is never read from an empty list.
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(static_cast<kit::Window*>(opened[0])->contentSize(), procedure.size);

        press("PushButton1");
        EXPECT_EQ(openWindows(QString::fromUtf8(procedure.title)), opened);  // the same one, brought forward
        EXPECT_TRUE(start.isOn(procedure.radio));
    }
    // Each procedure opened its own window, and the earlier ones stayed open.
    EXPECT_EQ(openWindows("Molar Volume").size() + openWindows("Isochore").size(), 2);
}

TEST_F(StartWindow, ContinueWithNoProcedureChosenOpensNothing)
{
    const auto before = QApplication::topLevelWidgets().size();
    press("PushButton1");
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(StartWindow, ContinueBuildsAClosedWindowAfresh)
{
    choose("MolarVolume");
    press("PushButton1");
    // value(0) gives null when no window matched, and the QPointer also turns null once the widget
    // is destroyed.
    QPointer<QWidget> first = openWindows("Molar Volume").value(0);
    ASSERT_FALSE(first.isNull());
    window_user::closeWindow(*first);
    // Closing must destroy the window, not only hide it, so the next press has to build a new one.
    EXPECT_TRUE(first.isNull());

    press("PushButton1");
    EXPECT_EQ(openWindows("Molar Volume").size(), 1);
}

TEST_F(StartWindow, ReturnPressesContinue)
{
    choose("CriticalCurve");
    // Return is sent to the radio button itself, not to PushButton1.
    QTest::keyClick(&start.control<QRadioButton>("CriticalCurve"), Qt::Key_Return);
    EXPECT_EQ(openWindows("Critical Curve H2O-NaCl").size(), 1);
}

TEST_F(StartWindow, ReferencesOpensTheReferenceWindowOnce)
{
    // Two presses must still leave exactly one References window, of content size 570 by 550.
    press("PushButton2");
    press("PushButton2");
    const auto opened = openWindows("References");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(static_cast<kit::Window*>(opened[0])->contentSize(), QSize(570, 550));
}

TEST_F(StartWindow, ShowsABlankLogoWithoutItsPicture)
{
    EXPECT_TRUE(start.control<kit::Canvas>("Canvas1").backdrop().isNull());  // no pictures beside the tests
}

}  // namespace
