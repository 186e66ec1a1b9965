#include "kit/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

// The text field that the Edit items act on: the focused widget, when it is one.
QLineEdit* focusedField()
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

}  // namespace

MenuBar1& MenuBar1::instance()
{
    static MenuBar1* bar = new MenuBar1;  // lives until the program ends
    return *bar;
}

MenuBar1::MenuBar1()
{
    FileMenu = new QMenu(QStringLiteral("&File"));
    FileQuit = FileMenu->addAction(QStringLiteral("&Quit"));
    FileQuit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    FileQuit->setMenuRole(QAction::QuitRole);
    connect(FileQuit, &QAction::triggered, qApp, &QCoreApplication::quit);

    EditMenu = new QMenu(QStringLiteral("&Edit"));
    auto addEditItem = [this](const char* caption, const char* shortcut, void (*edit)(QLineEdit&)) {
        QAction* item = EditMenu->addAction(QString::fromLatin1(caption));
        if (shortcut) item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        connect(item, &QAction::triggered, this, [edit] {
            if (QLineEdit* field = focusedField()) edit(*field);
        });
        return item;
    };
    EditUndo = addEditItem("&Undo", "Ctrl+Z", [](QLineEdit& field) { field.undo(); });
    EditMenu->addSeparator();
    EditCut = addEditItem("Cu&t", "Ctrl+X", [](QLineEdit& field) { field.cut(); });
    EditCopy = addEditItem("&Copy", "Ctrl+C", [](QLineEdit& field) { field.copy(); });
    EditPaste = addEditItem("&Paste", "Ctrl+V", [](QLineEdit& field) { field.paste(); });
    // Delete removes the selection only, as the menu item of a text editor does.
    EditClear = addEditItem("&Delete", nullptr, [](QLineEdit& field) {
        if (field.hasSelectedText()) field.del();
    });
    EditMenu->addSeparator();
    EditSelectAll = addEditItem("Select &All", "Ctrl+A", [](QLineEdit& field) { field.selectAll(); });
    connect(EditMenu, &QMenu::aboutToShow, this, &MenuBar1::enableEditItems);
    // Closed, the menu leaves every item enabled, so that its shortcuts always reach the field.
    connect(EditMenu, &QMenu::aboutToHide, this, [this] {
        for (QAction* item : EditMenu->actions()) item->setEnabled(true);
    });

#ifdef Q_OS_MACOS
    // The global menu bar, shown while no window is open.
    barFor(nullptr);
#endif
}

QMenuBar* MenuBar1::barFor(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    bar->addMenu(FileMenu);
    bar->addMenu(EditMenu);
    return bar;
}

// While the menu is open, only the items that can act on the focused field are enabled.
void MenuBar1::enableEditItems()
{
    QLineEdit* field = focusedField();
    const bool editable = field && !field->isReadOnly();
    const bool selection = field && field->hasSelectedText();
    EditUndo->setEnabled(editable && field->isUndoAvailable());
    EditCut->setEnabled(editable && selection);
    EditCopy->setEnabled(selection);
    EditPaste->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
    EditClear->setEnabled(editable && selection);
    EditSelectAll->setEnabled(field && !field->text().isEmpty());
}
