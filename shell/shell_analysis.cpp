// The analysis windows joined to the main window, the picture view and the message box.
#include "shell/shell_analysis.h"

#include <QAction>

#include "analysis/analysis_window_commands.h"
#include "shell/aid_commands.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/message_dialog.h"
#include "shell/result_freshness.h"
#include "views/edit_steps.h"
#include "views/picture_view.h"
#include "views/whole_picture_view.h"

namespace vanoria {

void InstallShellAnalysis() {
    AnalysisViewHooks hooks;
    hooks.paintMarkedCell = [](int x, int y) { PaintMarkedCell(x, y, 1); };
    hooks.paintColoredCell = [](int x, int y, int hasColor) { PaintColoredCell(x, y, hasColor); };
    hooks.repaintPictureGrid = [] {
        RepaintPictureGrid();
        RepaintWholeViewCells();
    };
    hooks.invalidateWholeView = [] { InvalidateWholePictureView(); };
    hooks.invalidatePictureView = [] { InvalidatePictureView(0, 0); };
    hooks.flushPictureView = [] { FlushPictureView(); };
    hooks.currentMode = [] { return CurrentMode(); };
    hooks.showMessage = [](const char* text) { ShowMessage(text); };
    hooks.checkMenuItem = [](int id, bool checked) {
        if (MainWindow* window = TheMainWindow()) {
            if (QAction* action = window->Action(id)) action->setChecked(checked);
        }
    };
    // What a run writes into the puzzle (the answer, the layer before it) is one step.
    hooks.runningChanged = [](bool running) {
        if (running) BeginEdit();
        if (MainWindow* window = TheMainWindow()) window->SetAnalysisBusy(running);
        if (!running) CommitEdit();
    };
    AppState& app = App();
    InstallAnalysisWindows(app.model, &app.settings.calcTurn, std::move(hooks));
    SetFastThreadsSetting(&app.settings.FastThreads);
}

void RemoveShellAnalysis() {
    RemoveAnalysisWindows();
}

bool AnalysisCommandBuilt(int) {
    return true;
}

void RunAnalysisMenuCommand(QWidget* mainWindow, int id) {
    if (IsAidCommand(id)) {
        RunAidCommand(mainWindow, id);
        return;
    }
    if (!IsAnalysisMenuCommand(id)) return;
    // A command refused (solving mode) or one that only stops a running count finds nothing.
    const bool starts = id == kCmdAnalyse && !AnalysisIsRunning() && CurrentMode() != kModeSolving;
    RunAnalysisWindowCommand(mainWindow, id);
    if (!starts) return;
    AidsAfterAnalysis();
    NoteResultBasis(ResultBasis::Clues);
}

void SelectAlgorithm(QWidget* mainWindow, int id) {
    RunAnalysisWindowCommand(mainWindow, id);
}

void ResetAnalysisTexts() {
    ResetAnalysisResultTexts();
}

void SetAnalysisStatusText(const char* utf8Text) {
    SetAnalysisStatus(utf8Text);
}

bool StopAnalysisForClose() {
    return StopAnalysisForProgramClose();
}

}  // namespace vanoria
