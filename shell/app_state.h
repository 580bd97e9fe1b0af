// The desktop program's one document, its settings and the paths it works with.
#pragma once

#include <string>

#include "model/edit_history.h"
#include "model/puzzle_model.h"
#include "shell/settings.h"

namespace vanoria {

constexpr const char* kProgramTitle = "Vanoria";
constexpr std::size_t kProgramDirectoryChars = 511;

struct AppState {
    Settings settings;
    Model model;
    EditHistory history;
    std::string settingsPath;
    std::string programDirectory;  // the current directory at start-up
    std::string currentPath;       // the puzzle file in use; empty for a new puzzle (UTF-8)
    std::string currentFolder;
    bool openAtStart = false;  // the command line named a file; opened with the main window
    // No settings file was read: the first window takes the size of the puzzle, not a stored one.
    bool fitFirstWindow = false;
};

AppState& App();

}  // namespace vanoria
