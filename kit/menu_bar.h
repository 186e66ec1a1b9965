// The program's one menu bar: File > Quit, and Edit with the standard editing commands acting on
// the text field that has the keyboard focus, in whichever window is active.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    // The single menu bar, built on the first call and kept until the program ends.
    static MenuBar1& instance();

    // Shows the menus in a window: each window gets a bar of its own that holds the same two
    // menus and the same items. (On macOS the bar of the active window is the global menu bar.)
    QMenuBar* barFor(QWidget* window);

    QMenu* FileMenu;
    QAction* FileQuit;
    QMenu* EditMenu;
    QAction* EditUndo;
    QAction* EditCut;
    QAction* EditCopy;
    QAction* EditPaste;
    QAction* EditClear;
    QAction* EditSelectAll;

private:
    MenuBar1();
    void enableEditItems();
};
