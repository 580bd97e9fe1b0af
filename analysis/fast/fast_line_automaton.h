// A line's clue as an automaton that reads the line cell by cell, and the states each count of
// cells read can leave it in.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_grid.h"

namespace vanoria {

// States in line order: the gap before the first run, each run's cells one by one, and the gap
// after each run. Every state leaves on blank, on one colour, or both; so the automaton is
// deterministic.
class FastLineAutomaton {
  public:
    void Build(const FastLineRuns& runs);

    int StateCount() const { return static_cast<int>(states_.size()); }
    // The state of run k's first cell.
    int RunFirst(int k) const { return runFirst_[k]; }
    bool Accepting(int q) const { return q == StateCount() - 1 || q == lastRunEnd_; }

    // Marks in feasible[i * StateCount() + q] the states that some placement of the runs fitting
    // every cell's possibilities passes after reading i cells, i = 0..length. Returns false when
    // no placement fits.
    bool Feasible(const CellMask* cells, int length, std::vector<uint8_t>& feasible) const;

  private:
    // Where the state goes on blank, or on the colour nextColor; -1 for none.
    struct State {
        int8_t nextColor = 0;
        int32_t blankNext = -1;
        int32_t colorNext = -1;
    };

    int Add();
    void Link(int from, int color, int to);

    std::vector<State> states_;
    int lastRunEnd_ = -1;
    std::vector<int> runFirst_;
    mutable std::vector<uint8_t> backward_;
};

}  // namespace vanoria
