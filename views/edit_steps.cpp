// The views' gestures as steps of the undo history.
#include "views/edit_steps.h"

#include "model/edit_history.h"
#include "views/editor_state.h"

namespace vanoria {

void BeginEdit() {
    EditorState& e = Editor();
    if (e.history && e.model) HistoryBegin(*e.history, *e.model);
}

void CommitEdit() {
    EditorState& e = Editor();
    if (!e.history || !e.model || !e.history->gestureOpen) return;
    HistoryCommit(*e.history, *e.model);
    e.listener->HistoryChanged();
}

}  // namespace vanoria
