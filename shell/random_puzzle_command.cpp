// The new document is a step of the history, as an import is: an undo brings back the puzzle
// it replaced with its file name.
#include "shell/random_puzzle_command.h"

#include "analysis/answer_store.h"
#include "files/file_commands.h"
#include "model/edit_history.h"
#include "model/edit_mode.h"
#include "model/generated_comment.h"
#include "shell/aid_commands.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/random_puzzle_dialog.h"
#include "shell/shell_analysis.h"
#include "shell/tool_commands.h"

namespace vanoria {
namespace {

// 0 when the model could not take the puzzle's size (the document is then as it was).
int TakePuzzle(const RandomPuzzle& puzzle) {
    AppState& app = App();
    Model& model = app.model;
    if (!PutGeneratedPicture(puzzle.made, model)) return 0;
    SetGeneratedComment(model, puzzle.seed);
    model.answerComment[0] = 0;
    ClearShownFixed(model);
    // A puzzle to solve starts with nothing of its answer on the board.
    if (CurrentMode() == kModeSolving) ClearCells(model, ClearVariant::ClearWorking);
    model.elapsedSeconds = 0;
    model.analysisShown = 0;
    model.documentChanged = 1;
    AnswerStoreClear(model);
    app.currentPath.clear();
    return 1;
}

}  // namespace

bool RandomPuzzleCommand(QWidget* owner) {
    if (!SavePrompt(owner)) return false;
    const std::optional<RandomPuzzle> puzzle = MakeRandomPuzzle(owner);
    if (!puzzle) return false;
    AppState& app = App();
    const std::string previousFile = app.currentPath;
    HistoryBegin(app.history, app.model);
    // A size the model cannot take has shown the memory message.
    if (!TakePuzzle(*puzzle)) {
        HistoryCommit(app.history, app.model);
        return false;
    }
    HistoryCommitReplaced(app.history, app.model, previousFile);
    UpdateTitle();
    ResetAnalysisTexts();
    ForgetKeptAnswers();
    RefreshForNewDocument(true);
    return true;
}

}  // namespace vanoria
