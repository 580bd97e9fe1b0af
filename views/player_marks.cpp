// The marks of the player's lines: which lines to read again, and when to draw them.
#include "views/player_marks.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <vector>

#include "views/clue_view.h"
#include "views/editor_state.h"

namespace vanoria {
namespace {

// Lines whose cells changed since the last flush, and whether a flush is on its way.
struct PendingLines {
    std::vector<int> columns, rows;
    bool everything = false;
    bool posted = false;
};

PendingLines& Pending() {
    static PendingLines pending;
    return pending;
}

bool ShowsMarks() {
    const EditorState& e = Editor();
    if (!e.model || !e.settings || e.mode != kModeSolving) return false;
    return e.settings->CrossOffNumbers != kCrossOffNone || e.settings->ShowContradictions;
}

PlayerLines& Lines() {
    EditorState& e = Editor();
    if (!e.playerLines) e.playerLines = std::make_shared<PlayerLines>();
    return *e.playerLines;
}

void PostFlush() {
    PendingLines& pending = Pending();
    if (pending.posted) return;
    pending.posted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &FlushPlayerMarks,
                              Qt::QueuedConnection);
}

void RedrawIfChanged(bool isColumn, int line) {
    const EditorState& e = Editor();
    if (!Lines().Refresh(*e.model, isColumn, line, e.settings->ShowContradictions)) return;
    if (ClueView* view = isColumn ? e.columnClueView : e.rowClueView) view->RedrawLine(line);
}

}  // namespace

void NoteCellChanged(int x, int y) {
    if (!ShowsMarks()) return;
    PlayerLines& lines = Lines();
    PendingLines& pending = Pending();
    pending.columns.push_back(x);
    pending.rows.push_back(y);
    lines.MarkStale(true, x);
    lines.MarkStale(false, y);
    PostFlush();
}

void NoteAllCellsChanged() {
    const EditorState& e = Editor();
    if (!e.model) return;
    Lines().MarkAllStale(e.model->DrawSize.x, e.model->DrawSize.y);
    if (!ShowsMarks()) return;
    Pending().everything = true;
    PostFlush();
}

void FlushPlayerMarks() {
    PendingLines& pending = Pending();
    pending.posted = false;
    const bool everything = pending.everything;
    pending.everything = false;
    std::vector<int> columns, rows;
    columns.swap(pending.columns);
    rows.swap(pending.rows);
    if (!ShowsMarks()) return;
    if (everything) {
        RepaintColumnClues();
        RepaintRowClues();
        return;
    }
    for (int x : columns) RedrawIfChanged(true, x);
    for (int y : rows) RedrawIfChanged(false, y);
}

bool PlayerMarksPending() {
    return Pending().posted;
}

const LineMarks* MarksForDrawing(bool isColumn, int line) {
    if (!ShowsMarks()) return nullptr;
    const EditorState& e = Editor();
    PlayerLines& lines = Lines();
    lines.Refresh(*e.model, isColumn, line, e.settings->ShowContradictions);
    return &lines.Marks(isColumn, line);
}

}  // namespace vanoria
