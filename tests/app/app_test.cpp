#include "app/kit/globals.h"
#include "app/kit/menu_bar.h"
#include "app/shell/app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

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
    EXPECT_EQ(&bar, &MenuBar1::instance());
    EXPECT_EQ(bar.FileMenu->title(), "&File");
    EXPECT_EQ(bar.FileMenu->actions(), QList<QAction*>{bar.FileQuit});
    EXPECT_EQ(bar.FileQuit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(bar.EditMenu->title(), "&Edit");
    QStringList captions;
    for (const QAction* item : bar.EditMenu->actions()) captions << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(captions, (QStringList{"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"}));
    EXPECT_EQ(bar.EditPaste->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_TRUE(bar.EditClear->shortcut().isEmpty());
}

TEST(SharedValues, StartAtTheirDefaults)
{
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
