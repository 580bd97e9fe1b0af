// A hint for the player: a line whose clue, with the player's cells, decides a cell not yet set.
#pragma once

namespace vanoria {

struct Model;

enum class HintKind {
    Cell,           // line logic decides the cell
    Contradiction,  // the player's cells in the line break its clue
    Nothing,        // no single line decides another cell
    Malformed,      // a clue no picture can have
};

struct PlayerHint {
    HintKind kind = HintKind::Nothing;
    bool column = false;  // the line is column x, else row y
    int x = 0;            // the cell (for a contradiction, the line's first cell)
    int y = 0;
    int color = 0;  // the colour the cell must take, 0 blank
};

// The player's cells are shown (a colour) and mark (certainly blank); every other cell is open.
// Looks at the rows from the top, then the columns from the left; a contradiction anywhere
// comes before any hint. Returns 1 for a decided cell, else 0.
int FindHint(const Model& model, PlayerHint& hint);

}  // namespace vanoria
