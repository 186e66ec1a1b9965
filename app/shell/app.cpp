/*
 * Builds the application object and opens the first window; App's constructor runs
 * setUpApplication, so the same setup holds for any QApplication passed to it.
 */
#include "app/shell/app.h"

#include "kit/kit.h"
#include "kit/menu_bar.h"
#include "app/shell/start_window.h"

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setUpApplication(*this);
}

void setUpApplication(QApplication& application)
{
    application.setApplicationName(QStringLiteral("Ordalix-NaCl"));
    application.setApplicationVersion(QStringLiteral("1.0.0"));
#ifdef Q_OS_MACOS
    application.setQuitOnLastWindowClosed(false);
#else
    application.setQuitOnLastWindowClosed(true);
#endif
    // Makes the shared menu bar exist before the first window opens.
    MenuBar1::instance();
}

void MakeDefaultView()
{
    kit::instance<Start>();
}
