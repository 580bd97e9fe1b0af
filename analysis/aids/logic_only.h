// What line logic alone decides: the fast engine's line solver run to its fixed point.
#pragma once

#include <vector>

#include "analysis/fast/fast_engine.h"

namespace vanoria {

struct LogicOnlyResult {
    int cells = 0;
    int decided = 0;
    bool malformed = false;      // a clue no picture can have
    bool contradiction = false;  // the clues contradict each other line by line
    bool stopped = false;
    std::vector<FastCell> undecided;  // row by row
    double Share() const { return cells > 0 ? double(decided) / cells : 0.0; }
    // The share in whole percent, rounded down so that 100 means every cell.
    int Percent() const { return cells > 0 ? int(int64_t(decided) * 100 / cells) : 0; }
};

// Runs line logic without probing or search on the model's clues. Returns 1 when it ran to
// its fixed point, 0 for malformed or contradictory clues or a stop.
int LogicOnly(const Model& model, FastStop stop, LogicOnlyResult& result);

}  // namespace vanoria
