// Entry point of the desktop program.
#include <QApplication>
#include <cstdio>

#include "resources/resource_pictures.h"
#include "shell/app.h"

int main(int argc, char** argv) {
    if (!vanoria::DisplayAvailable(argc, argv)) {
        std::fprintf(stderr,
                     "vanoria needs a display: set DISPLAY (for example run it under xvfb-run) "
                     "and try again.\n");
        return 1;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Vanoria"));
    app.setDesktopFileName(QStringLiteral("vanoria"));
    app.setWindowIcon(vanoria::ProgramIcon());
    return vanoria::RunVanoria(app);
}
