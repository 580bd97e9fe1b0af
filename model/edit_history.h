// The undo history of the puzzle: each step keeps what one gesture changed, and undo or redo
// swaps those cells, lines and fields with the model's, so one copy serves both directions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/document_image.h"
#include "model/puzzle_model.h"

namespace vanoria {

// The history keeps at least this many small steps and never more.
constexpr int kHistoryMaxSteps = 1000;
// The steps together stay under this; the oldest go first. A whole 320 x 320 step takes about
// 4 MiB, so even then a dozen remain.
constexpr std::size_t kHistoryMaxBytes = std::size_t{64} << 20;

struct HistoryStep;

// What an undo or redo changed, for the views to follow.
struct HistoryChange {
    int applied = 0;  // 0: nothing to do, a gesture is open, or memory ran out
    int cells = 0;    // the cells of [x0, x1) x [y0, y1) changed
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int lines = 0;   // clue lines changed
    int header = 0;  // colours or comments changed
    int sizes = 0;   // the sizes changed (the layout follows)
    int file = 0;    // the document's file name changed
};

struct EditHistory {
    EditHistory();
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    std::deque<std::unique_ptr<HistoryStep>> undo;   // oldest first
    std::vector<std::unique_ptr<HistoryStep>> redo;  // next to redo last
    std::size_t bytes = 0;                           // of the steps in both lists
    DocumentImage before;                            // the document as the open gesture found it
    bool gestureOpen = false;
    // Every state of the document the history can reach has its own number; the saved one is
    // remembered, so that undoing back to it clears documentChanged.
    uint64_t state = 1;
    uint64_t savedState = 1;
    uint64_t lastNumber = 1;
    // The name of the document's file (the program's; null without one): a step that replaced
    // the document with another file's puts the name back with the document.
    std::string* file = nullptr;
};

// A gesture begins: the document as it stands is what its step goes back to. A second Begin
// while a gesture is open belongs to the open one. 0 when memory ran out (the gesture then
// leaves no step).
int HistoryBegin(EditHistory& history, const Model& model);
// The gesture ends: what differs from its beginning becomes one step (none when nothing
// changed). 1 when a step was added. A gesture that set documentChanged is a change to save;
// one that did not (an analysis) is undone and redone without touching documentChanged.
int HistoryCommit(EditHistory& history, Model& model);
// The open gesture replaced the document with one read from another file (an import): one
// step of the whole document, which also keeps `previousFile`, the name the document had, and
// the state saved in that file. The new document is saved in its own file as far as
// documentChanged says. 0 when memory ran out: the history then starts from the new document.
int HistoryCommitReplaced(EditHistory& history, Model& model, const std::string& previousFile);
HistoryChange HistoryUndo(EditHistory& history, Model& model);
HistoryChange HistoryRedo(EditHistory& history, Model& model);
int HistoryCanUndo(const EditHistory& history);
int HistoryCanRedo(const EditHistory& history);
// A new or opened puzzle: no steps; `saved` says whether the document as it is was saved.
void HistoryClear(EditHistory& history, int saved);
// The document was written to its file as it is now.
void HistoryMarkSaved(EditHistory& history);

}  // namespace vanoria
