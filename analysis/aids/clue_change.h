// The runs of one line of a picture, and how many clue numbers an edit changes.
#pragma once

#include <vector>

#include "analysis/aids/answer_cells.h"

namespace vanoria {

struct AidRun {
    int length = 0;
    int color = 0;
    bool operator==(const AidRun&) const = default;
};

// Column x (column true) or row y of a width by height picture as its runs.
std::vector<AidRun> RunsOfLine(const AidPicture& picture, int width, int height, bool column,
                               int index);

struct Model;

// Whether the picture (DrawSize x by y, row-major) shows every clue line of the model.
bool PictureFitsClues(const Model& model, const AidPicture& picture);
// Whether the clues are what the working layer gives, as a picture edit would derive them
// again: false for typed or opened clues that the cells on screen do not show.
bool CluesComeFromShown(const Model& model);

// The clue numbers that differ once the runs both lines share at their two ends are set aside:
// the larger of what is left on either side.
int ChangedClueNumbers(const std::vector<AidRun>& before, const std::vector<AidRun>& after);

}  // namespace vanoria
