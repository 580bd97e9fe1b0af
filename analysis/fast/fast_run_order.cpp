// Run starts as order variables, tied to the cells.
#include "analysis/fast/fast_run_order.h"

namespace vanoria {

void FastRunOrder::Encode(const FastLineRuns& runs, const FastLineAutomaton& automaton,
                          const std::vector<uint8_t>& feasible, const std::vector<CellMask>& masks,
                          const std::vector<int>& cellVars, FastClauseSink& out) {
    const int length = static_cast<int>(masks.size());
    EncodeStarts(runs, automaton, feasible, length, out);
    // Each run keeps its length and, before a run of its own colour, one blank cell ahead of
    // the next.
    for (int k = 0; k + 1 < runs.count; ++k) {
        const int gap = runs.lengths[k] + (runs.colors[k] == runs.colors[k + 1] ? 1 : 0);
        for (int p = lo_[k + 1]; p < hi_[k + 1]; ++p)
            out.Binary(-AtMost(k + 1, p), AtMost(k, p - gap));
    }
    for (int x = 0; x < length; ++x) EncodeCell(runs, x, masks[x], cellVars[x], out);
}

// A run starts where the automaton enters its first cell state after reading the cell.
void FastRunOrder::EncodeStarts(const FastLineRuns& runs, const FastLineAutomaton& automaton,
                                const std::vector<uint8_t>& feasible, int length,
                                FastClauseSink& out) {
    const size_t states = automaton.StateCount();
    lo_.assign(runs.count, -1);
    hi_.assign(runs.count, -1);
    var_.assign(runs.count, 0);
    for (int k = 0; k < runs.count; ++k) {
        const size_t first = automaton.RunFirst(k);
        auto starts = [&](int p) { return feasible[(p + 1) * states + first] != 0; };
        for (int p = 0; p < length; ++p) {
            if (!starts(p)) continue;
            if (lo_[k] < 0) lo_[k] = p;
            hi_[k] = p;
        }
        var_[k] = out.NewVars(hi_[k] - lo_[k]);
        for (int p = lo_[k]; p + 1 < hi_[k]; ++p) out.Binary(-AtMost(k, p), AtMost(k, p + 1));
        // A start between the first and the last that no placement fitting the cells has.
        for (int p = lo_[k] + 1; p < hi_[k]; ++p)
            if (!starts(p)) out.Binary(-AtMost(k, p), AtMost(k, p - 1));
    }
}

// A painted cell is covered by the last run to start at or before it, and by the first to end at
// or after it: the second follows from the first, but lets the solver reason from either side.
void FastRunOrder::EncodeCell(const FastLineRuns& runs, int x, CellMask mask, int var,
                              FastClauseSink& out) {
    const int blank = FastCellLit(mask, var, 0);
    for (int k = 0; k < runs.count; ++k) {
        const int startsBefore = AtMost(k, x);                  // starts at or before x
        const int endsBefore = AtMost(k, x - runs.lengths[k]);  // ends before x
        if (startsBefore != kFastFalse && endsBefore != kFastTrue)
            out.Add(-startsBefore), out.Add(endsBefore),
                out.Add(FastCellLit(mask, var, runs.colors[k])), out.End();
        out.Add(blank), out.Add(-startsBefore);
        if (k + 1 < runs.count) out.Add(AtMost(k + 1, x));
        out.Add(-endsBefore), out.End();
        out.Add(blank), out.Add(endsBefore);
        if (k > 0) out.Add(-AtMost(k - 1, x - runs.lengths[k - 1]));
        out.Add(startsBefore), out.End();
    }
    // Painted: some run starts at or before it and some run ends at or after it.
    out.Add(blank);
    if (runs.count > 0) out.Add(AtMost(0, x));
    out.End();
    if (runs.count > 0)
        out.Add(blank), out.Add(-AtMost(runs.count - 1, x - runs.lengths[runs.count - 1])),
            out.End();
}

}  // namespace vanoria
