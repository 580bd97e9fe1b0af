// Start-up and shutdown of the desktop program around its event loop.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/splash.h"

class QApplication;
class QPalette;

namespace vanoria {

struct ProgramOptions {
    int splashMilliseconds = kSplashMilliseconds;
    // The program's arguments as the bytes main() got them, after Qt took its own; those of
    // the application, encoded as file names, when not given.
    std::optional<std::vector<std::string>> arguments;
};

// Settings read (defaults from the palette), the puzzle allocated, the views told where the
// document is. 0 when the puzzle cannot be allocated.
int PrepareDocument(const QPalette& palette);
// The puzzle released and the settings written.
void ReleaseDocument();

// Reads the settings, allocates the puzzle, shows the splash and the mode dialog, runs the event
// loop and writes the settings at the end. Returns the exit code (0 also when the puzzle could
// not be allocated; nothing is written then).
int RunVanoria(QApplication& app, const ProgramOptions& options = {});

// 1 when Qt can open a window: a display, a Wayland socket or an explicit platform.
bool DisplayAvailable(int argc, char** argv);

}  // namespace vanoria
