// Depth-first search over open cells that counts answers up to a limit and notes where they differ.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_probe.h"

namespace vanoria {

struct FastAnswers {
    int count = 0;
    bool limitReached = false;
    std::vector<uint8_t> first;    // colour of every cell in the first answer, row-major
    std::vector<uint8_t> differs;  // 1 where some later answer has another colour
    // A picture to look out for among the answers (row-major; empty for none), and whether it
    // was one of them.
    std::vector<uint8_t> wanted;
    bool wantedFound = false;
};

class FastSearch {
  public:
    FastSearch(FastGrid& grid, FastProber& prober) : grid_(grid), prober_(prober) {}

    // Counts the answers of the grid's current state, at most limit of them. Branches split a
    // cell's possibilities apart, so no answer is met twice. Ok when the count is complete (or
    // reached the limit), Stopped when the stop callback asked.
    FastStep Count(int limit, FastAnswers& answers);
    long Branches() const { return branches_; }

  private:
    struct Frame {
        size_t mark;
        int32_t cell;
        CellMask left;
    };

    void Record(FastAnswers& answers);
    FastStep Advance();

    FastGrid& grid_;
    FastProber& prober_;
    std::vector<Frame> frames_;
    long branches_ = 0;
};

}  // namespace vanoria
