/*
 * Tests the shared application set-up, the single menu bar with its File and Edit items, the start
 * window shown at start-up, Quit ending the event loop, and the reset of the shared values. The
 * tests share one application object and one menu bar instance.
 */
#include "kit/globals.h"
#include "kit/menu_bar.h"
#include "app/shell/app.h"
#include "app/shell/start_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

TEST(Application, IsVersionOneAndEndsAsThePlatformExpects)
{
    setUpApplication(*qApp);
    EXPECT_EQ(QApplication::applicationVersion(), "1.0.0");
#ifdef Q_OS_MACOS
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());  // the global menu bar still offers Quit
#else
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());  // no window left, nothing left to Quit from
#endif
}

TEST(MenuBar, HoldsFileQuitAndTheEditItems)
{
    const MenuBar1& bar = MenuBar1::instance();
    // Repeated calls must return the very same bar.
    EXPECT_EQ(&bar, &MenuBar1::instance());
    EXPECT_EQ(bar.FileMenu->title(), "&File");
    EXPECT_EQ(bar.FileMenu->actions(), QList<QAction*>{bar.FileQuit});
    EXPECT_EQ(bar.FileQuit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(bar.EditMenu->title(), "&Edit");
    QStringList captions;
    // Separators are recorded as "-" so that their positions are checked along with the captions.
    for (const QAction* item : bar.EditMenu->actions()) captions << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(captions, (QStringList{"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"}));
    EXPECT_EQ(bar.EditPaste->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_TRUE(bar.EditClear->shortcut().isEmpty());
}

TEST(StartUp, ShowsTheStartWindowAloneWithTheFileAndEditMenus)
{
    MakeDefaultView();
    QList<QWidget*> open;
    // Only visible kit::Window objects count, so hidden windows and other top-level widgets such
    // as menus are left out.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && dynamic_cast<kit::Window*>(window)) open.append(window);
    ASSERT_EQ(open.size(), 1);
    EXPECT_NE(dynamic_cast<Start*>(open[0]), nullptr);
    const auto* bar = open[0]->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList menus;
    for (const QAction* menu : bar->actions()) menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit"}));
    // Closing the window and then delivering the deferred deletes it posted keeps it from
    // lingering among the top-level widgets of later tests.
    open[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MenuBar, FileQuitEndsTheEventLoop)
{
    QTimer stuck;  // ends a loop that Quit failed to end, and goes with this test
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    // With a zero delay, the trigger fires only once exec has started the loop. Quit must then
    // make exec return 0, while the five-second timer turns a hang into a return of 1.
    QTimer::singleShot(0, MenuBar1::instance().FileQuit, &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(SharedValues, StartAtTheirDefaults)
{
    // Values different from the defaults are set first so the test can tell that setDefaults
    // actually resets them, including the emptying of Exports.
    Globals::Temp_global = 500.0;
    Globals::Mode_global = -1;
    Globals::Isoc_global = -10;
    Globals::Intersections[4][2] = 0.3;
    Globals::Exports.push_back({});
    Globals::setDefaults();
    for (double value : {Globals::Temp_global, Globals::Temp_global2, Globals::Temp_global3, Globals::Pres_global,
                         Globals::Temp_global4})
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(Globals::Mode_global, 0);  // 0, not the not-determined -1
    EXPECT_EQ(Globals::Isoc_global, 0);  // 0, not the not-determined -10
    for (const auto& row : Globals::Homogenizations)
        for (double cell : row) EXPECT_EQ(cell, 0.0);
    for (const auto& row : Globals::Intersections)
        for (double cell : row) EXPECT_EQ(cell, 0.0);
    EXPECT_TRUE(Globals::Exports.empty());
}

}  // namespace
