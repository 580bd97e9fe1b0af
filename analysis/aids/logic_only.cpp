// Loads the clues into a fast grid and lets its line queue run dry.
#include "analysis/aids/logic_only.h"

#include <memory>

#include "model/puzzle_model.h"

namespace vanoria {

// Loads the clues into a fresh grid, propagates once and sorts the cells into decided and
// undecided. The cells are read after a stop or contradiction too, so the figures then describe
// how far the logic got; malformed clues return earlier with all counts at zero.
int LogicOnly(const Model& model, FastStop stop, LogicOnlyResult& result) {
    result = LogicOnlyResult{};
    auto grid = std::make_unique<FastGrid>();
    if (!grid->Load(model)) {
        result.malformed = true;
        return 0;
    }
    grid->SetStop(stop);
    const FastStep step = grid->Propagate();
    result.stopped = step == FastStep::Stopped;
    result.contradiction = step == FastStep::Contradiction;
    result.cells = grid->CellCount();
    for (int y = 0; y < grid->Height(); ++y)
        for (int x = 0; x < grid->Width(); ++x)
            if (!grid->Decided(y * grid->Width() + x)) result.undecided.push_back({x, y});
    result.decided = result.cells - int(result.undecided.size());
    return step == FastStep::Ok ? 1 : 0;
}

}  // namespace vanoria
