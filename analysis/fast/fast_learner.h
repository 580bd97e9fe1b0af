// The learning layer: the lines as clauses for a conflict-driven clause-learning solver, which
// counts the answers by blocking each one it finds.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/fast/fast_clue_copy.h"
#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_search.h"

namespace vanoria {

// The automaton states the lines may pass measure a puzzle's clauses: the largest puzzle of the
// set that fits (179,000 states) peaks at 70 MiB with one learner after a minute, most of it
// learnt clauses.
constexpr long kFastMaxLearnStates = 200000;

// Cells to assume, each taking its colour (colors is per cell of the grid, row-major), the surest
// first: a count under them finds answers sooner, but only ever answers.
struct FastCube {
    std::vector<int> cells;
    std::vector<uint8_t> colors;
    long conflicts = 0;  // a cube that finds no answer within these is halved
    int least = 1;       // the count gives up below this many cells assumed
};

class FastLearner : private FastClueCopy {
  public:
    FastLearner();
    ~FastLearner();
    FastLearner(const FastLearner&) = delete;
    FastLearner& operator=(const FastLearner&) = delete;

    // Copies the grid's clues, and the cells as given (what line logic and probing fixed), so
    // that the count may then run on another thread than the grid's.
    void Load(const FastGrid& grid, const std::vector<CellMask>& cells);

    // The automaton states the loaded state's lines may pass, summed: the size of its clauses.
    // Counting stops a little past kFastMaxLearnStates.
    long States() const;
    // Another seed makes the solver take other ways through the same clauses.
    void SetSeed(int seed) { seed_ = seed; }
    // Counts under the cube's first cells from then on: all of them first, half of them when
    // they allow no answer or spend their conflicts, until fewer than its least are left and the
    // count gives up (Stopped, with the answers it found). A count under a cube decides only by
    // reaching the limit or by finding that the clues allow no answer at all.
    void SetCube(FastCube cube) { cube_ = std::move(cube); }

    // Counts the answers of the loaded state, at most limit of them, into answers (which must
    // start empty). Ok when the count is complete or reached the limit, Stopped when the stop
    // asked (or memory ran out: the count then claims nothing more).
    FastStep Count(int limit, FastAnswers& answers, FastStop stop);

  private:
    struct Encoding;

    FastStep CountIn(int limit, FastAnswers& answers, FastStop stop);
    int Assume(Encoding& e, int size) const;
    // The line's cells into masks; false when every one is decided.
    bool LineMasks(int line, std::vector<CellMask>& masks) const;

    int seed_ = 0;
    FastCube cube_;
};

}  // namespace vanoria
