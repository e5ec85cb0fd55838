/*
 * Starts the program: it stops with a message if there is no display, sets up fonts and style
 * before the main window is built, and then runs the event loop.
 */
#include "fonts.h"
#include "style_manager.h"
#include "hauptfenster.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Tested before QApplication is constructed, since Qt aborts the process when it cannot
    // connect to a display. A set QT_QPA_PLATFORM, such as "offscreen", passes.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("cordic: no display to show the window on (DISPLAY is not set).\n"
                   "Start it in a desktop session, or with a virtual screen:\n"
                   "    xvfb-run -a cordic\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    cordic::ui::installReplacementFonts();
    cordic::ui::trySetStyle(QStringLiteral("Iceberg Classico"));
    cordic::ui::Hauptfenster hauptfenster;
    hauptfenster.show();
    return app.exec();
}
