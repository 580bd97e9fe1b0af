// Mouse work in the clue views: selections that recolour numbers or mark them done, picking a
// colour, opening the number input, and the insert and delete line commands.
#include <QMouseEvent>
#include <algorithm>

#include "analysis/answer_store.h"
#include "model/clues.h"
#include "views/clue_line_edit.h"
#include "views/clue_view.h"
#include "views/edit_steps.h"
#include "views/mouse_buttons.h"
#include "views/toolbox.h"
#include "views/view_cursors.h"

namespace vanoria {
namespace {

QPointF EventPoint(const QMouseEvent& event) {
    return event.position();
}

void NoteEdit() {
    Editor().model->documentChanged = 1;
    Editor().listener->DocumentEdited();
}

}  // namespace

void ClueView::SetCursorForMode() {
    const EditorState& e = Editor();
    if (e.mode == kModeNumberInput) {
        if (e.pendingLineCommand == kLineCommandInsert)
            viewport()->setCursor(Cursors().numInsert);
        else if (e.pendingLineCommand == kLineCommandDelete)
            viewport()->setCursor(Cursors().numDelete);
        else
            viewport()->setCursor(Cursors().numEdit);
    } else if (e.mode == kModeSolving) {
        viewport()->setCursor(Cursors().numEdit);
    } else {
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

void ClueView::mouseMoveEvent(QMouseEvent* event) {
    if (!selectionActive_) return SetCursorForMode();
    const QPointF p = EventPoint(*event);
    const ClueHit hit = HitAt(p, true);
    if (hit.Valid() && !(hit == end_)) {
        XorSelection(anchor_, end_);
        end_ = hit;
        XorSelection(anchor_, end_);
    }
    viewport()->setCursor(Qt::ArrowCursor);
}

void ClueView::mousePressEvent(QMouseEvent* event) {
    const MouseButtons mb = NormalizeMouseButtons(*event);
    if (mb.button != Qt::LeftButton && mb.button != Qt::RightButton) return;
    // A second button during a selection changes nothing; the selection's own release ends it.
    if (selectionActive_) return;
    EditorState& e = Editor();
    if (e.numberInputOpen) e.listener->CloseNumberInput();
    pressedHere_ = true;
    const QPointF p = EventPoint(*event);
    const ClueHit hit = HitAt(p, true);
    if (!hit.Valid()) return;
    anchor_ = end_ = hit;
    const bool recolour = e.mode == kModeNumberInput && mb.button == Qt::RightButton &&
                          e.pendingLineCommand == kLineCommandNone;
    const bool markDone = e.mode == kModeSolving && mb.button == Qt::LeftButton;
    if (!recolour && !markDone) return;
    EnsureBufferCurrent();
    selectionActive_ = true;
    selectionButton_ = mb.button;
    XorSelection(anchor_, end_);
}

void ClueView::mouseReleaseEvent(QMouseEvent* event) {
    const MouseButtons mb = NormalizeMouseButtons(*event);
    if (mb.button != Qt::LeftButton && mb.button != Qt::RightButton) return;
    if (!pressedHere_ || !Editor().model) return;
    if (selectionActive_ && mb.button != selectionButton_) return;
    pressedHere_ = false;
    AnswerStoreClear(*Editor().model);
    FinishRelease(mb.button, EventPoint(*event));
}

void ClueView::FinishRelease(Qt::MouseButton button, QPointF p) {
    EditorState& e = Editor();
    const ClueHit hit = HitAt(p, true);
    if (selectionActive_) {
        selectionActive_ = false;
        XorSelection(anchor_, end_);
        if (hit.Valid()) ApplyToSelection(e.mode == kModeNumberInput);
        return;
    }
    if (e.mode == kModeNumberInput && e.pendingLineCommand != kLineCommandNone)
        return ApplyLineCommand(button, hit);
    if (e.mode == kModeNumberInput && button == Qt::LeftButton) {
        const ClueHit open = HitAt(p, false);
        if (open.Valid()) e.listener->OpenNumberInput(isColumn_, open.line);
        return;
    }
    if (e.mode == kModeSolving && button == Qt::RightButton) PickColor(hit);
}

void ClueView::ApplyLineCommand(Qt::MouseButton button, ClueHit hit) {
    EditorState& e = Editor();
    const int command = e.pendingLineCommand;
    // Cleared before the checks below, so a right click or a release off the lines uses the
    // command up without an edit. Only the line is checked; the slot does not matter here.
    e.pendingLineCommand = kLineCommandNone;
    SetCursorForMode();
    if (button != Qt::LeftButton || hit.line == kNoCell) return;
    LineSet& set = Lines();
    BeginEdit();
    if (command == kLineCommandInsert)
        InsertNumberLine(set, hit.line, e.currentColor);
    else
        DeleteNumberLine(set, hit.line, e.currentColor);
    // All lines from the edited one to the end have moved, so each of them is redrawn.
    DrawLineNumbers(hit.line, set.lineCount - 1, false);
    ComputeTotals(*e.model);
    NoteEdit();
    CommitEdit();
}

void ClueView::ApplyToSelection(bool recolor) {
    EditorState& e = Editor();
    // Colour 0 is blank: a number of it describes no run, and no file may hold one.
    if (recolor && (e.currentColor & 0xF) == 0) return;
    const int lo = std::min(anchor_.line, end_.line), hi = std::max(anchor_.line, end_.line);
    const int slo = std::min(anchor_.slot, end_.slot), shi = std::max(anchor_.slot, end_.slot);
    LineSet& set = Lines();
    BeginEdit();
    for (int j = lo; j <= hi; ++j) {
        NumLine& line = set.lines[j];
        const int n = std::clamp<int>(line.count, 0, kMaxItems);
        // Slots count from the picture side while items run the other way, so slot s is item n - 1
        // - s. With 5 numbers, slots 1 to 2 are items 2 to 3. Slots beyond the first number are
        // cut off by the max, and a line with too few numbers gives an empty loop.
        for (int i = std::max(n - 1 - shi, 0); i <= n - 1 - slo; ++i) {
            if (recolor)
                line.items[i].color = e.currentColor & 0xF;
            else
                line.items[i].shownFixed ^= 1;
        }
    }
    DrawLineNumbers(lo, hi, e.mode == kModeSolving);
    // Done marks change nothing the totals count.
    if (recolor) ComputeTotals(*e.model);
    NoteEdit();
    CommitEdit();
}

void ClueView::PickColor(ClueHit hit) {
    if (!hit.Valid()) return;
    const NumLine& line = Lines().lines[hit.line];
    const int n = std::clamp<int>(line.count, 0, kMaxItems);
    if (hit.slot >= n) return;
    // An empty line that a resize added holds colour 0, which no number may take.
    const int color = line.items[n - 1 - hit.slot].color;
    if (color == 0) return;
    SetCurrentColor(int16_t(color));
    Editor().listener->CurrentColorChanged();
}

}  // namespace vanoria
