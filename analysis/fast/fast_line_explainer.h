// Short reasons for what line logic deduces: the narrowest stretch of a line whose cells, with
// every other cell of the line as open as at the start, still force the deduction (or the
// contradiction). The line solver runs on the line's own colours only.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_line_solver.h"

namespace vanoria {

// A stretch of a line, first to last position, both included.
struct FastStretch {
    int first = 0;
    int last = -1;
};

class FastLineExplainer {
  public:
    // A line's runs with their real colours; lines are numbered in the order added.
    void AddLine(const FastLineClue& clue, int length);
    void Clear() {
        lines_.clear();
        lengths_.clear();
        planeColors_.clear();
    }

    // Line logic on the line's cells (masks of real colours, each a subset of the line's
    // colours and blank); false when no placement fits.
    bool Solve(int line, const CellMask* in, CellMask* out);

    // The stretch that alone contradicts the clue, the cells outside it as open as start.
    FastStretch Contradiction(int line, const CellMask* now, const CellMask* start);
    // A stretch around pos that alone rules out the colours lost there; Covers then tells
    // whether it rules out others' too.
    FastStretch Forcing(int line, const CellMask* now, const CellMask* start, int pos,
                        CellMask lost);
    bool Covers(int pos, CellMask lost) const { return (tried_[pos] & lost) == 0; }
    // What the last stretch left each cell of the line.
    const CellMask* Tried() const { return tried_; }

  private:
    struct Line {
        int firstRun = 0;
        int runs = 0;
        int length = 0;
        int planes = 1;
        uint8_t colorOf[kFastColorCount] = {};
        int8_t planeOf[kFastColorCount] = {};
    };

    // Solves the line with now inside the stretch and start outside, into tried_.
    bool Try(int line, const CellMask* now, const CellMask* start, FastStretch s);

    std::vector<Line> lines_;
    std::vector<int16_t> lengths_;
    std::vector<uint8_t> planeColors_;  // each run's colour as its line's plane number
    FastLineSolver solver_;
    uint64_t in_[kFastColorCount * FastLineSolver::kMaxWords];
    uint64_t out_[kFastColorCount * FastLineSolver::kMaxWords];
    CellMask mixed_[kFastMaxLength];
    CellMask tried_[kFastMaxLength];
};

}  // namespace vanoria
