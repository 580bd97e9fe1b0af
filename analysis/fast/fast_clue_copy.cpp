#include "analysis/fast/fast_clue_copy.h"

namespace vanoria {

void FastClueCopy::LoadClues(const FastGrid& grid, const std::vector<CellMask>& cells) {
    width_ = grid.Width();
    height_ = grid.Height();
    cells_ = cells;
    lengths_.clear();
    colors_.clear();
    firstRun_.assign(grid.LineCount() + 1, 0);
    for (int line = 0; line < grid.LineCount(); ++line) {
        firstRun_[line] = static_cast<int32_t>(lengths_.size());
        const FastLineRuns runs = grid.Runs(line);
        lengths_.insert(lengths_.end(), runs.lengths, runs.lengths + runs.count);
        colors_.insert(colors_.end(), runs.colors, runs.colors + runs.count);
    }
    firstRun_.back() = static_cast<int32_t>(lengths_.size());
}

}  // namespace vanoria
