// A line as the order of its runs: each run's start is an integer in order variables
// [start <= p] over the starts some placement fitting the cells has, consecutive runs keep their
// gaps, and a cell is painted exactly when a run covers it, in that run's colour. Clauses the
// solver learns over run bounds reach much further than clauses over the cells of one placement.
#pragma once

#include <vector>

#include "analysis/fast/fast_clause_sink.h"
#include "analysis/fast/fast_line_automaton.h"

namespace vanoria {

class FastRunOrder {
  public:
    // The line's cells are masks (their possibilities) with cellVars (their first variables);
    // feasible is the automaton's table for these cells, which is not empty.
    void Encode(const FastLineRuns& runs, const FastLineAutomaton& automaton,
                const std::vector<uint8_t>& feasible, const std::vector<CellMask>& masks,
                const std::vector<int>& cellVars, FastClauseSink& out);

  private:
    // The literal [start of run k <= p].
    int AtMost(int k, int p) const {
        if (p < lo_[k]) return kFastFalse;
        if (p >= hi_[k]) return kFastTrue;
        return var_[k] + (p - lo_[k]);
    }
    void EncodeStarts(const FastLineRuns& runs, const FastLineAutomaton& automaton,
                      const std::vector<uint8_t>& feasible, int length, FastClauseSink& out);
    void EncodeCell(const FastLineRuns& runs, int x, CellMask mask, int var, FastClauseSink& out);

    std::vector<int> lo_, hi_, var_;  // per run: its first and last start, its first variable
};

}  // namespace vanoria
