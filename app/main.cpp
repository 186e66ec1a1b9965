// Ordalix-NaCl: a desktop calculator for the fluid system H2O-NaCl.
#include "kit/globals.h"
#include "app/shell/app.h"

int main(int argc, char** argv)
{
    Globals::setDefaults();
    App application(argc, argv);
    MakeDefaultView();
    return application.exec();
}
