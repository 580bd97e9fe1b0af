// A model that holds nothing but the clues of a picture, rewritten a line at a time as cells
// of the picture change, for the fast engine and line logic to count again.
#pragma once

#include "analysis/aids/answer_cells.h"
#include "model/puzzle_model.h"

namespace vanoria {

struct ScratchPuzzle {
    Model model;
    AidPicture picture;
    int width = 0, height = 0;

    // The clues of `base`, a picture of the source's size; false when no model can be made.
    bool Make(const Model& source, const AidPicture& base);
    // Rewrites column x (column true) or row y from the picture.
    void Rewrite(bool column, int index);
    void Set(int x, int y, int color);
    int At(int x, int y) const { return picture[size_t(y) * width + x]; }
    // How many clue numbers of its column and row setting the cell to `color` changes.
    int ClueChanges(int x, int y, int color);
};

}  // namespace vanoria
