// The difficulty a puzzle's clues get from the step-by-step analysis, the editor's own rating.
#pragma once

#include <vector>

#include "analysis/aids/answer_cells.h"

namespace vanoria {

struct Model;

struct DifficultyRating {
    bool rated = false;  // false when the analysis was stopped or the clues have no one answer
    long difficulty = 0;
};

// Rates the clues of `picture` (a picture of the source's size) as the analysis command does,
// with the automatic algorithm and two runs, on a model of its own. With `decidedAt`, each cell
// (row-major) gets the pass of the first run that decided it, 0 for none.
DifficultyRating RateDifficulty(const Model& source, const AidPicture& picture, FastStop stop,
                                std::vector<int>* decidedAt = nullptr);

}  // namespace vanoria
