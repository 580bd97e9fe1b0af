// Start-up in the order its pieces depend on each other, the event loop, and the shutdown.
#include "shell/app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <cstdio>
#include <cstring>

#include "files/disk/regular_file.h"
#include "files/disk/save_temporaries.h"
#include "files/recent_files.h"
#include "play/hand_solving.h"
#include "shell/app_state.h"
#include "shell/color_scheme.h"
#include "shell/collection_session.h"
#include "shell/command_line.h"
#include "shell/desktop_model_host.h"
#include "shell/frame_window.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/palette_follower.h"
#include "shell/quit_signals.h"
#include "shell/recovery_keeper.h"
#include "shell/shell_analysis.h"
#include "shell/tool_commands.h"
#include "views/editor_state.h"

namespace vanoria {
namespace {

std::vector<std::string> EncodedArguments() {
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments())
        arguments.push_back(QFile::encodeName(argument).toStdString());
    return arguments;
}

}  // namespace

AppState& App() {
    static AppState app;
    return app;
}

bool DisplayAvailable(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) return true;
    }
    return false;
}

int PrepareDocument(const QPalette& palette) {
    AppState& app = App();
    app.programDirectory = QDir::currentPath().left(kProgramDirectoryChars).toStdString();
    app.settingsPath = SettingsPath();
    app.currentPath.clear();
    app.currentFolder.clear();
    app.openAtStart = false;
    app.fitFirstWindow = !QFileInfo::exists(QString::fromStdString(app.settingsPath));
    FollowPaletteFrom(palette);
    LoadSettings(app.settings, app.model, app.settingsPath, PaletteSystemColors(palette));
    // Before any window: the first paint is already in the chosen scheme, and the colours left
    // at their defaults take the scheme's.
    ApplyColorScheme(app.settings.ColorScheme);
    FollowPalette();
    if (!ModelAllocate(app.model)) return 0;
    static DesktopModelHost host;
    app.model.host = &host;
    EditorState& editor = Editor();
    editor.model = &app.model;
    editor.history = &app.history;
    app.history.file = &app.currentPath;
    HistoryClear(app.history, 1);
    RecoveryStart();
    editor.settings = &app.settings;
    editor.mode = kModeNone;
    InstallShellAnalysis();
    InstallToolCommands();
    SetCorrectAnswerListener(&CollectionPuzzleSolved);
    return 1;
}

void ReleaseDocument() {
    AppState& app = App();
    // Ended by a signal, the program was not asked to save: the changes stay recoverable.
    RecoveryEnd(true);
    DestroyMainWindow();
    RemoveShellAnalysis();
    Editor().mode = kModeNone;
    app.model.host = &ModelHost::None();
    ModelFree(app.model);
    if (!SaveSettings(app.settings, app.model, app.settingsPath) &&
        IsSpecialFile(app.settingsPath)) {
        // Other write failures stay silent; this one would otherwise look like lost settings.
        std::fprintf(stderr, "vanoria: %s: not a regular file; the settings are not saved\n",
                     app.settingsPath.c_str());
    }
}

int RunVanoria(QApplication& qtApp, const ProgramOptions& options) {
    if (!PrepareDocument(qtApp.palette())) return 0;
    // Before the first window: every text is translated as it is made.
    InstallLanguage(qtApp, ChooseLanguage(App().settings.Language, QLocale::system().uiLanguages(),
                                          AvailableLanguages()));
    FrameWindow frame(options.splashMilliseconds);
    // The program ends as a close does and its settings are written. A save runs on this thread,
    // so it has finished (and removed its temporary) before the loop sees the signal.
    QuitSignals quitSignals([&frame] {
        RemovePendingTemporary();
        frame.CloseWithoutAsking();
    });
    frame.Start();
    std::string path = CommandLinePath(options.arguments ? *options.arguments : EncodedArguments());
    if (!path.empty()) {
        AppState& app = App();
        RecentPutFirst(app.settings, path);
        app.openAtStart = true;
    }
    int code = qtApp.exec();
    ReleaseDocument();
    return code;
}

}  // namespace vanoria
