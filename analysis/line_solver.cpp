// The line solver's set-up and its passes over the dirty lines.
#include "analysis/line_solver.h"

#include <algorithm>

#include "analysis/line_rules.h"

namespace vanoria {

namespace {

// Gives each line its first ranges from the clues alone and then solves the dirty lines pass by
// pass, columns before rows. PrepareSolver must run first: it sets the ranges, colour masks and
// dirty flags the passes start from. Within a line, OwnerStep, NarrowingStep and MarkingStep run
// in that order, and a false from one of them ends the pass as a contradiction. Their changes go
// through the item and cell logs, so the search can undo them. The functions at the end turn a
// run-time direction into the template argument.
uint16_t ColorMaskOf(const NumLine& line) {
    // One bit per colour: runs of colours 1 and 3 give 2 | 8 = 10. Colour 0 sets no bit.
    uint16_t mask = 0;
    for (int k = 0; k < line.count; ++k)
        if (line.items[k].color) mask |= uint16_t(1u << line.items[k].color);
    return mask;
}

// Leftmost starts and rightmost ends with the runs packed to either side; an empty line is
// blank throughout.
template <bool kX>
void PrepareRanges(Model& model, AnalysisState& state, int index) {
    const LineAccess<kX> a(model, index);
    NumItem* items = a.Items();
    const int count = a.Count();
    items[0].minStart = 0;
    for (int k = 1; k < count; ++k) {
        // With length 10, runs 3 and 2 and a gap of 1, the starts are 0 and 0 + 3 + 1 = 4; the
        // ends below are 9 and 9 - 1 - 2 = 6.
        items[k].minStart =
            items[k - 1].minStart + items[k - 1].number + SameColorGap(items[k], items[k - 1]);
        // The sums count run cells without the gaps. The first item's sumBefore and the last one's
        // sumAfter are not written here and keep the value they came with.
        items[k].sumBefore = int16_t(items[k - 1].sumBefore + items[k - 1].number);
    }
    // Needs at least one item; an empty line has a single item with number 0.
    items[count - 1].maxEnd = a.length - 1;
    for (int k = count - 2; k >= 0; --k) {
        items[k].maxEnd =
            items[k + 1].maxEnd - SameColorGap(items[k], items[k + 1]) - items[k + 1].number;
        items[k].sumAfter = int16_t(items[k + 1].sumAfter + items[k + 1].number);
    }
    if (count == 1 && items[0].number == 0) {
        for (int p = 0; p < a.length; ++p) {
            // Written without a log entry, so no undo takes these blanks back.
            a.Cell(p).mark = 1;
            state.host->PaintMarkedCell(a.CellX(p), a.CellY(p));
        }
        items[0].fixed = 1;
    }
}

// A run cannot start or end where the crossing line has no cell of its colour.
template <bool kX>
void TrimToCrossColors(Model& model, int index) {
    const LineAccess<kX> a(model, index);
    NumItem* items = a.Items();
    for (int k = 0; k < a.Count(); ++k) {
        // If no place fits, minStart climbs to maxEnd and maxEnd then drops to minStart - 1. The
        // range is then empty, which NarrowingStep rejects for an open run.
        NumItem& it = items[k];
        while (it.minStart < it.maxEnd && !a.CrossHas(it.minStart, it.color)) ++it.minStart;
        while (it.minStart <= it.maxEnd && !a.CrossHas(it.maxEnd, it.color)) --it.maxEnd;
    }
}

// Coloured cells without an owner: give them to their item, or narrow the items that share them.
template <bool kX>
bool OwnerStep(const LineAccess<kX>& a, AnalysisState& state, int* itemLog, int* cellLog,
               int& changed) {
    NumItem* items = a.Items();
    NumItem* scratch = a.model.solverScratch.items;
    const int L = a.length;
    bool lineChanged = false;
    int p = 0;
    while (p < L) {
        // Only coloured cells without an owner in this direction need a decision.
        if (!a.Cell(p).shown || a.Owner(p)) {
            ++p;
            continue;
        }
        int lo, hi, first, last;
        const int result = FindOwner(a, scratch, p, lo, hi, first, last);
        if (result == kOwnerNone) return false;
        if (result == kOwnerSingle) {
            const int k = first;
            NumItem& it = items[k];
            // The whole block belongs to item k, so its holes are coloured too. The owner tag
            // follows in MarkingStep, once the overlap covers the cell.
            for (int q = std::max(lo, 0); q <= std::min(hi, L - 1); ++q)
                if (!a.Cell(q).shown || a.Owner(q) != OwnerTag(k))
                    ColorCell(a, state, cellLog, q, it.color);
            // The cells the run still lacks may all lie on one side. A run of 5 with block 4..6
            // has slack 2, so it must lie within 2..8.
            const int slack = it.number - (hi - lo + 1);
            int32_t s = std::max(lo - slack, 0);
            int32_t e = std::min(hi + slack, L - 1);
            // Works on the copies s and e, so the item can be logged with its old range before it
            // is overwritten.
            if (!NarrowRange(a, k, it.number, it.sumBefore, it.sumAfter, s, e)) return false;
            if (s != it.minStart || e != it.maxEnd) {
                LogItem(a, state, itemLog, k);
                it.minStart = s;
                it.maxEnd = e;
            }
            if (!PropagateRunOrder(a, state, k, k, itemLog)) return false;
            lineChanged = true;
        } else {
            if (!PropagateRunOrder(a, state, first, last, itemLog)) return false;
            if (FillShared(a, state, lo, hi, first, last, cellLog)) lineChanged = true;
        }
        // FindOwner has settled the block up to hi, so the scan resumes behind it.
        p = hi + 1;
    }
    if (lineChanged) changed = 1;
    return true;
}

// Every open item narrowed from the cells, then its neighbours ordered around it.
template <bool kX>
bool NarrowingStep(const LineAccess<kX>& a, AnalysisState& state, int* itemLog) {
    NumItem* items = a.Items();
    const int L = a.length;
    for (int j = 0; j < a.Count(); ++j) {
        NumItem& it = items[j];
        if (it.fixed) continue;
        int32_t s = it.minStart;
        int32_t e = it.maxEnd;
        if (!NarrowRange(a, j, it.number, it.sumBefore, it.sumAfter, s, e)) return false;
        // A run of 4 left with 7..9 has only 3 cells, which is a contradiction, as is a bound
        // outside the line.
        if (e - s + 1 < it.number || s < 0 || s >= L || e < 0 || e >= L) return false;
        if (s != it.minStart || e != it.maxEnd) {
            LogItem(a, state, itemLog, j);
            it.minStart = s;
            it.maxEnd = e;
        }
        // Runs even when this item's range stayed the same.
        if (!PropagateRunOrder(a, state, j, j, itemLog)) return false;
    }
    return true;
}

// Cells no run can reach become blank; a gap cell that is already coloured is a contradiction.
template <bool kX>
bool MarkGap(const LineAccess<kX>& a, AnalysisState& state, int* cellLog, int from, int to,
             int& changed) {
    // When neighbouring ranges touch or overlap, from exceeds to and the loop does nothing.
    for (int q = std::max(from, 0); q <= std::min(to, a.length - 1); ++q) {
        const DrawCell& cell = a.Cell(q);
        if (cell.mark) continue;
        if (cell.shown) return false;
        MarkCell(a, state, cellLog, q);
        changed = 1;
    }
    return true;
}

// Gaps between the ranges are blank, the overlap of a run's extreme places is its colour.
template <bool kX>
bool MarkingStep(const LineAccess<kX>& a, AnalysisState& state, int* itemLog, int* cellLog,
                 int& changed) {
    NumItem* items = a.Items();
    const int count = a.Count();
    const int L = a.length;
    for (int d = 0; d < count; ++d) {
        NumItem& it = items[d];
        const int gapFrom = d == 0 ? 0 : items[d - 1].maxEnd + 1;
        if (!MarkGap(a, state, cellLog, gapFrom, it.minStart - 1, changed)) return false;
        // This gap comes up again as the next item's gapFrom; by then its cells are marked and
        // MarkGap skips them.
        const int gapTo = d == count - 1 ? L - 1 : items[d + 1].minStart - 1;
        if (!MarkGap(a, state, cellLog, it.maxEnd + 1, gapTo, changed)) return false;
        const unsigned tag = OwnerTag(d);
        // Range 2..8 with a run of 5 gives 8 - 5 + 1 = 4 to 2 + 5 - 1 = 6, so cells 4..6 are
        // coloured wherever the run lies. Range 0..9 with a run of 3 gives 7 to 2, and nothing is
        // coloured.
        for (int q = std::max(it.maxEnd - it.number + 1, 0);
             q <= it.minStart + it.number - 1 && q < L; ++q) {
            if (a.Cell(q).shown && a.Owner(q) == tag) continue;
            ColorCell(a, state, cellLog, q, it.color);
            // Set after ColorCell, so the logged copy still holds the old owner and the undo
            // restores it.
            a.SetOwner(q, tag);
            changed = 1;
        }
        // The range is exactly as long as the run, so one place is left. NarrowingStep skips the
        // item from then on, until an undo clears the flag.
        if (it.maxEnd - it.minStart + 1 == it.number && !it.fixed) {
            LogItem(a, state, itemLog, d);
            it.fixed = 1;
        }
    }
    return true;
}

template <bool kX>
bool SolveLine(Model& model, AnalysisState& state, int index, int* itemLog, int* cellLog,
               int& changed) {
    const LineAccess<kX> a(model, index);
    return OwnerStep(a, state, itemLog, cellLog, changed) && NarrowingStep(a, state, itemLog) &&
           MarkingStep(a, state, itemLog, cellLog, changed);
}

// Returns 0 to go on, 1 when the pass must end (stop or contradiction).
template <bool kX>
int PassOverSet(Model& model, AnalysisState& state, int abortable, int* itemLog, int* cellLog,
                int& contradiction, int& changed) {
    LineSet& set = kX ? model.XLines : model.YLines;
    const int lines = kX ? model.DrawSize.x : model.DrawSize.y;
    for (int i = 0; i < lines; ++i) {
        NumLine& line = set.lines[i];
        if (!(line.lineFlags & kLineDirty)) continue;
        // Cleared before solving, because MarkCell may flag this same line again; clearing it
        // afterwards would lose that request.
        line.lineFlags &= ~kLineDirty;
        // Messages are pumped even when the pass may not be aborted. A stop leaves contradiction
        // at 0, which is how the caller tells the two endings apart.
        if (PumpMessages(state) && abortable) return 1;
        if (!SolveLine<kX>(model, state, i, itemLog, cellLog, changed)) {
            contradiction = 1;
            return 1;
        }
    }
    return 0;
}

}  // namespace

void PrepareSolver(Model& model, AnalysisState& state) {
    for (int x = 0; x < model.DrawSize.x; ++x) {
        model.Column(x).colorMask = int16_t(ColorMaskOf(model.Column(x)));
        // Every line starts dirty, so the first pass visits them all.
        model.Column(x).lineFlags |= kLineDirty;
    }
    for (int y = 0; y < model.DrawSize.y; ++y) {
        model.Row(y).colorMask = int16_t(ColorMaskOf(model.Row(y)));
        model.Row(y).lineFlags |= kLineDirty;
    }
    for (int x = 0; x < model.DrawSize.x; ++x) PrepareRanges<true>(model, state, x);
    for (int y = 0; y < model.DrawSize.y; ++y) PrepareRanges<false>(model, state, y);
    // Trimming comes last because PrepareRanges sets the bounds outright and would overwrite the
    // trimmed ones.
    for (int x = 0; x < model.DrawSize.x; ++x) TrimToCrossColors<true>(model, x);
    for (int y = 0; y < model.DrawSize.y; ++y) TrimToCrossColors<false>(model, y);
}

int LineSolvePass(Model& model, AnalysisState& state, int abortable, int* itemLogLength,
                  int* cellLogLength, int& contradiction) {
    contradiction = 0;
    int changed = 0;
    // If the columns end the pass, the rows are not visited. Otherwise the rows already work on
    // what the columns found.
    if (PassOverSet<true>(model, state, abortable, itemLogLength, cellLogLength, contradiction,
                          changed) ||
        PassOverSet<false>(model, state, abortable, itemLogLength, cellLogLength, contradiction,
                           changed))
        return 0;
    // Difficulty counts the passes that brought something new; the search puts it back when it
    // drops a trial.
    if (changed) {
        ++state.difficulty;
        state.host->SetDifficultyText(state.difficulty);
    }
    return changed;
}

int NarrowItemRange(Model& model, int isXLine, int line, int item, int number, int sumBefore,
                    int sumAfter, int32_t& minStart, int32_t& maxEnd) {
    // Non-zero selects a column, 0 a row, as in the three functions below.
    if (isXLine)
        return NarrowRange(LineAccess<true>(model, line), item, number, sumBefore, sumAfter,
                           minStart, maxEnd);
    return NarrowRange(LineAccess<false>(model, line), item, number, sumBefore, sumAfter, minStart,
                       maxEnd);
}

int PropagateOrder(Model& model, AnalysisState& state, int isXLine, int line, int first, int last,
                   int* itemLogLength) {
    if (isXLine)
        return PropagateRunOrder(LineAccess<true>(model, line), state, first, last, itemLogLength);
    return PropagateRunOrder(LineAccess<false>(model, line), state, first, last, itemLogLength);
}

int FindCellOwner(Model& model, int isXLine, int line, int pos, int& lo, int& hi, int& firstItem,
                  int& lastItem) {
    // The same buffer that OwnerStep uses, so nothing kept in it may be relied on across calls.
    NumItem* scratch = model.solverScratch.items;
    if (isXLine)
        return FindOwner(LineAccess<true>(model, line), scratch, pos, lo, hi, firstItem, lastItem);
    return FindOwner(LineAccess<false>(model, line), scratch, pos, lo, hi, firstItem, lastItem);
}

int FillSharedBlock(Model& model, AnalysisState& state, int isXLine, int line, int lo, int hi,
                    int first, int last, int* cellLogLength) {
    if (isXLine)
        return FillShared(LineAccess<true>(model, line), state, lo, hi, first, last, cellLogLength);
    return FillShared(LineAccess<false>(model, line), state, lo, hi, first, last, cellLogLength);
}

}  // namespace vanoria
