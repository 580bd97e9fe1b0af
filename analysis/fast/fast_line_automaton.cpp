// The automaton of a clue, and which of its states fit the cells as they are.
#include "analysis/fast/fast_line_automaton.h"

#include <algorithm>

namespace vanoria {

// Turns a clue into a chain of states and finds which of them a line's cells still allow. Build
// appends the states in line order, and Feasible then walks them forward from state 0 and backward
// from the accepting ones, keeping what both walks reach. Feasible reads the states of the latest
// Build, so Build has to run first.
int FastLineAutomaton::Add() {
    states_.push_back({});
    return StateCount() - 1;
}

void FastLineAutomaton::Link(int from, int color, int to) {
    if (color == 0) {
        states_[from].blankNext = to;
    } else {
        states_[from].colorNext = to;
        states_[from].nextColor = static_cast<int8_t>(color);
    }
}

void FastLineAutomaton::Build(const FastLineRuns& runs) {
    states_.clear();
    lastRunEnd_ = -1;
    runFirst_.clear();
    int gap = Add();
    Link(gap, 0, gap);
    for (int k = 0; k < runs.count; ++k) {
        const int color = runs.colors[k];
        const int first = Add();
        runFirst_.push_back(first);
        // Lengths 2 and 1 in one colour give six states: gap 0, run 1 and 2, gap 3, run 4, gap 5.
        Link(gap, color, first);
        // Runs of different colours may touch: the previous run's end reads this colour too.
        if (k > 0 && runs.colors[k - 1] != color) Link(lastRunEnd_, color, first);
        int cell = first;
        for (int j = 1; j < runs.lengths[k]; ++j) {
            const int next = Add();
            Link(cell, color, next);
            cell = next;
        }
        lastRunEnd_ = cell;
        gap = Add();
        // A run's last cell leaves on blank only, until the next run's turn adds a colour exit if
        // the colours differ; equal colours therefore need a blank between them.
        Link(cell, 0, gap);
        Link(gap, 0, gap);
    }
}

bool FastLineAutomaton::Feasible(const CellMask* cells, int length,
                                 std::vector<uint8_t>& feasible) const {
    const int n = StateCount();
    feasible.assign(static_cast<size_t>(length + 1) * n, 0);
    backward_.assign(static_cast<size_t>(length + 1) * n, 0);
    feasible[0] = 1;
    for (int i = 0; i < length; ++i) {
        const uint8_t* from = &feasible[static_cast<size_t>(i) * n];
        uint8_t* to = &feasible[static_cast<size_t>(i + 1) * n];
        const CellMask mask = cells[i];
        for (int q = 0; q < n; ++q) {
            if (!from[q]) continue;
            const State& s = states_[q];
            if ((mask & kBlankBit) && s.blankNext >= 0) to[s.blankNext] = 1;
            if (s.colorNext >= 0 && (mask >> s.nextColor & 1)) to[s.colorNext] = 1;
        }
    }
    uint8_t* last = &backward_[static_cast<size_t>(length) * n];
    // A line may end on the last run's final cell or in the gap after it, so both accept; without
    // runs only state 0 does.
    for (int q = 0; q < n; ++q) last[q] = Accepting(q) ? 1 : 0;
    for (int i = length - 1; i >= 0; --i) {
        const uint8_t* after = &backward_[static_cast<size_t>(i + 1) * n];
        uint8_t* here = &backward_[static_cast<size_t>(i) * n];
        const CellMask mask = cells[i];
        for (int q = 0; q < n; ++q) {
            const State& s = states_[q];
            here[q] = ((mask & kBlankBit) && s.blankNext >= 0 && after[s.blankNext]) ||
                      (s.colorNext >= 0 && (mask >> s.nextColor & 1) && after[s.colorNext]);
        }
    }
    bool any = false;
    for (size_t k = 0; k < feasible.size(); ++k) {
        feasible[k] &= backward_[k];
        // The first n entries are the row for no cells read, where the forward walk marked only
        // state 0; it survives exactly when some whole placement fits.
        any = any || (feasible[k] && k < static_cast<size_t>(n));
    }
    return any;
}

}  // namespace vanoria
