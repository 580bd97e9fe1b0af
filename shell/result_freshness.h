// Which state of the puzzle the result window's figures were found for, so that a change of
// the clues or of the picture greys them instead of leaving them to mislead.
#pragma once

namespace vanoria {

// What a result depends on: the clues and the picture (the analysis, line logic alone, the
// answers shown one by one), or the player's cells as well (a hint, the mistake check).
enum class ResultBasis { Clues, Play };

// The result just shown was found for the puzzle as it is now.
void NoteResultBasis(ResultBasis basis);
// Marks the shown result out of date when the puzzle has moved past its state; cheap enough to
// call after every edit, undo and mode switch.
void CheckResultsCurrent();

}  // namespace vanoria
