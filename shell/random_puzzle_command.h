// The File menu's "ランダム問題...": a random puzzle made and opened as a new document.
#pragma once

class QWidget;

namespace vanoria {

// Asks the save question about a changed puzzle, then shows the dialog; the puzzle it makes
// replaces the document as a new one that is saved nowhere yet (one step of the history).
bool RandomPuzzleCommand(QWidget* owner);

}  // namespace vanoria
