// The player's cells that differ from the one answer of the clues.
#pragma once

#include <vector>

#include "analysis/fast/fast_engine.h"

namespace vanoria {

enum class MistakeOutcome { Checked, SeveralAnswers, NoAnswer, Stopped };

struct Mistake {
    int x = 0;
    int y = 0;
    bool wrongBlank = false;  // marked blank where the answer has a colour, else wrongly coloured
};

struct MistakeResult {
    MistakeOutcome outcome = MistakeOutcome::NoAnswer;
    std::vector<Mistake> mistakes;  // row by row
};

// Counts the clues' answers (up to two); only with exactly one are the player's cells (shown,
// mark) compared with it. Open cells are never reported. Returns 1 when it could check.
int CheckMistakes(const Model& model, FastStop stop, MistakeResult& result);

}  // namespace vanoria
