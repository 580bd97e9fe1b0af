// What a learner counts on: its own copy of a grid's clues, and of the cells as given (what
// line logic and probing fixed), so that the count may run on another thread than the grid's.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_grid.h"

namespace vanoria {

class FastClueCopy {
  protected:
    void LoadClues(const FastGrid& grid, const std::vector<CellMask>& cells);
    int LineCount() const { return static_cast<int>(firstRun_.size()) - 1; }
    int LineLength(int line) const { return line < width_ ? height_ : width_; }
    int CellOf(int line, int pos) const {
        return line < width_ ? pos * width_ + line : (line - width_) * width_ + pos;
    }
    FastLineRuns Runs(int line) const {
        return {firstRun_[line + 1] - firstRun_[line], lengths_.data() + firstRun_[line],
                colors_.data() + firstRun_[line]};
    }
    FastLineClue Clue(int line) const {
        const FastLineRuns runs = Runs(line);
        return {runs.count, runs.lengths, runs.colors};
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<CellMask> cells_;
    std::vector<int16_t> lengths_;
    std::vector<uint8_t> colors_;
    std::vector<int32_t> firstRun_;  // per line, with one more entry closing the last line
};

}  // namespace vanoria
