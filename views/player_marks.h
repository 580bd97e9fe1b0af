// The marks of the player's lines as the clue views show them in solving mode: numbers crossed
// off, complete lines dimmed, contradicted lines in red. Lines are read again only when the
// cells through them changed.
#pragma once

#include "analysis/aids/player_lines.h"

namespace vanoria {

// The lines through cell (x, y) changed (solving mode only); their clue lines are drawn again
// at the next pass of the event loop if their marks changed.
void NoteCellChanged(int x, int y);
// Every line may have changed (a new puzzle, an undo, a reset, another option): all are read
// again, and both clue views repaint at the next pass of the event loop.
void NoteAllCellsChanged();
// Draws the clue lines whose marks changed since the last cell changes (tests, benchmarks).
void FlushPlayerMarks();
// Cell changes wait for FlushPlayerMarks.
bool PlayerMarksPending();
// The marks to draw for a line, read again first when stale; null when the clue views show
// none (another mode, or both options off).
const LineMarks* MarksForDrawing(bool isColumn, int line);

}  // namespace vanoria
