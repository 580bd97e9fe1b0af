// "ランダム問題...": the size, the colour count, the goal and the seed of a random puzzle,
// made in the dialog with a progress bar and a stop button.
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/aids/puzzle_generator.h"

class QWidget;

namespace vanoria {

struct RandomPuzzle {
    GenerateResult made;
    uint32_t seed = 0;
};

// The puzzle made, or nothing when the user cancelled.
std::optional<RandomPuzzle> MakeRandomPuzzle(QWidget* owner);

}  // namespace vanoria
