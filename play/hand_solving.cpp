// Solving by hand: the answer check of the STOP button and the reset of the player's work.
#include "play/hand_solving.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstring>
#include <limits>

#include "dialogs/dialog_messages.h"
#include "model/clues.h"
#include "model/sjis.h"
#include "play/stopwatch.h"
#include "views/clue_view.h"
#include "views/edit_steps.h"
#include "views/editor_state.h"
#include "views/picture_view.h"
#include "views/whole_picture_view.h"

namespace vanoria {
namespace {

// The answer check tests the clues of the editor's model and, when they hold, builds its message
// from the elapsed seconds before the reset sets them to 0. The reset makes its cell changes
// between BeginEdit and CommitEdit, then repaints the views and the stopwatch. Without a model
// both do nothing.
constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kSecondsPerHour = 3600;

void (*correctAnswerListener)(int32_t seconds) = nullptr;

}  // namespace

// The remainder of the hours gives the minutes: 3725 seconds are 1 hour with 125 left, so 2
// minutes and 5 seconds, shown as 01:02:05.
QString StopwatchText(int32_t seconds) {
    if (seconds < 0) seconds = 0;
    return QString::asprintf("%02d:%02d:%02d", int(seconds / kSecondsPerHour),
                             int(seconds % kSecondsPerHour / kSecondsPerMinute),
                             int(seconds % kSecondsPerMinute));
}

// A negative count goes on as if it had been 0, which is also how StopwatchText shows it.
int32_t NextStopwatchCount(int32_t seconds) {
    if (seconds < 0) return 1;
    return seconds == std::numeric_limits<int32_t>::max() ? seconds : seconds + 1;
}

QString CorrectAnswerText(const Model& model) {
    const std::string name = SjisFieldToUtf8(model.answerComment, kCommentBytes);
    const QString first = name.empty()
                              ? QString()
                              : QCoreApplication::translate("HandSolving", "答えは、%1  です。\n")
                                    .arg(QString::fromStdString(name));
    return QCoreApplication::translate("HandSolving", "正解です。\n%1\nただいまの時間は、%2 です。")
        .arg(first, StopwatchText(model.elapsedSeconds));
}

void CheckHandSolvedAnswer() {
    Model* model = Editor().model;
    if (!model) return;
    QWidget* owner = QApplication::activeWindow();
    if (CluesSatisfied(*model)) {
        if (correctAnswerListener) correctAnswerListener(model->elapsedSeconds);
        ShowDialogMessage(owner, CorrectAnswerText(*model));
        ResetHandSolving();
    } else {
        ShowDialogMessage(owner, QCoreApplication::translate("HandSolving", "間違ってます ！"));
    }
}

void SetCorrectAnswerListener(void (*listener)(int32_t seconds)) {
    correctAnswerListener = listener;
}

void ResetHandSolving() {
    Model* model = Editor().model;
    if (!model) return;
    // Undo brings the player's work back; a reset was never a change of the puzzle to save.
    BeginEdit();
    for (int x = 0; x < model->DrawSize.x; ++x) {
        for (int y = 0; y < model->DrawSize.y; ++y) {
            DrawCell& cell = model->Cell(x, y);
            cell.progress = 0;
            cell.progressMark = 0;
            cell.shown = 0;
            cell.mark = 0;
        }
    }
    // Still inside the edit step, like the cell changes above.
    ClearShownFixed(*model);
    CommitEdit();
    RepaintWholeViewCells();
    RepaintColumnClues();
    RepaintRowClues();
    RepaintPictureCells();
    model->elapsedSeconds = 0;
    RepaintStopwatch();
}

}  // namespace vanoria
