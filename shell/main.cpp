// Entry point of the desktop program.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/resource_pictures.h"
#include "shell/app.h"

int main(int argc, char** argv) {
    if (!vanoria::DisplayAvailable(argc, argv)) {
        std::fprintf(stderr,
                     "vanoria needs a display: set DISPLAY (for example run it under xvfb-run) "
                     "and try again.\n");
        return 1;
    }
    // 125 % and 150 % screens keep their factor; the views draw at whatever ratio they get.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Vanoria"));
    app.setDesktopFileName(QStringLiteral("io.github.vanoria.Vanoria"));
    app.setWindowIcon(vanoria::ProgramIcon());
    // Qt has taken its own options out of argv; the rest are kept as bytes, since a file name
    // that is not valid UTF-8 would not survive a trip through QString.
    vanoria::ProgramOptions options;
    options.arguments = std::vector<std::string>(argv, argv + argc);
    return vanoria::RunVanoria(app, options);
}
