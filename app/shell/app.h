// The application object and the start-up of the program.
#pragma once

#include <QApplication>

// The one application object of the run, version 1.0.0, with the shared menu bar.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
};

// What the application object sets up, on any QApplication: name, version 1.0.0, the menu bar,
// and when the program ends. On macOS it runs until File > Quit, its menu bar staying on screen
// with no window open. Elsewhere a window's menu bar is the only way to Quit, so the program
// also ends when its last window closes, rather than run on with nothing on screen to end it.
void setUpApplication(QApplication& application);

// Opens the start window, the only window shown at start-up.
void MakeDefaultView();
