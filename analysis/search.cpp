// The depth-first search by trial and contradiction, with the undo of the solver's logs.
#include "analysis/search.h"

#include <cstddef>

#include "analysis/line_solver.h"
#include "model/clues.h"

namespace vanoria {

namespace {

// What one level reports to the loop: an answer, nothing, or a new level to work on.
constexpr int kFound = 1;
constexpr int kNothing = 0;
constexpr int kDescended = -1;

struct Search {
    Model& model;
    AnalysisState& state;
    int findOther;
    Chooser chooser;
    int itemLen;
    int cellLen;

    void UndoTo(int cellTarget, int itemTarget) {
        while (cellLen > cellTarget) UndoCells(model, state, cellLen);
        while (itemLen > itemTarget) UndoItems(model, state, itemLen);
    }

    NumLine& LineOf(const SearchFrame& f) {
        return f.isXLine ? model.Column(f.line) : model.Row(f.line);
    }

    // A complete state: with findOther every state up to and including the stored answer is
    // passed over; otherwise (and after it) the first one that meets the clues is the answer.
    int Complete(int entryItemLen, int entryCellLen, int32_t difficulty0) {
        bool pass = false;
        if (findOther) {
            if (!state.passedStored) {
                state.passedStored = IsStoredAnswer(model);
                pass = true;
            } else if (IsStoredAnswer(model)) {
                pass = true;
            }
        }
        if (!pass && CluesSatisfied(model)) {
            for (int x = 0; x < model.DrawSize.x; ++x)
                for (int y = 0; y < model.DrawSize.y; ++y) {
                    DrawCell& cell = model.Cell(x, y);
                    cell.beforeCalc = cell.shown;
                }
            return kFound;
        }
        UndoTo(entryCellLen, entryItemLen);
        state.difficulty = difficulty0;
        return kNothing;
    }

    // The top of a level: line solving to a standstill, then a choice or a complete state.
    int Enter() {
        const int entryItemLen = itemLen;
        const int entryCellLen = cellLen;
        if (state.stopRequest || PumpMessages(state)) return kNothing;
        int contradiction = 0;
        while (LineSolvePass(model, state, 1, &itemLen, &cellLen, contradiction)) {
        }
        if (state.stopRequest || contradiction) {
            UndoTo(entryCellLen, entryItemLen);
            return kNothing;
        }
        SearchFrame f;
        f.entryItemLen = entryItemLen;
        f.entryCellLen = entryCellLen;
        f.itemLen0 = itemLen;
        f.cellLen0 = cellLen;
        f.difficulty0 = state.difficulty;
        if (!chooser(model, f.isXLine, f.line, f.item))
            return Complete(entryItemLen, entryCellLen, f.difficulty0);
        f.start = LineOf(f).items[f.item].minStart;
        state.searchFrames.push_back(f);
        return kDescended;
    }

    // A level that is done: everything back as on entry.
    int Leave() {
        const SearchFrame f = state.searchFrames.back();
        state.searchFrames.pop_back();
        UndoTo(f.entryCellLen, f.entryItemLen);
        state.difficulty = f.difficulty0;
        return kNothing;
    }

    bool Blocked(const SearchFrame& f, int s, int n) {
        const unsigned tag = static_cast<uint8_t>(f.item + 1);
        for (int p = s; p < s + n; ++p) {
            const DrawCell& cell = f.isXLine ? model.Cell(f.line, p) : model.Cell(p, f.line);
            const unsigned owner = f.isXLine ? cell.xItem : cell.yItem;
            if (cell.mark || (cell.shown && owner && owner != tag)) return true;
        }
        return false;
    }

    // Colours the placement [s, s + n - 1]; cells it colours from blank get the search mark.
    void Place(const SearchFrame& f, int s, int n, int color) {
        ++state.work.branches;
        NumItem& it = LineOf(f).items[f.item];
        LogItemChange(state, &itemLen, f.isXLine, f.line, f.item, it);
        it.minStart = s;
        it.maxEnd = s + n - 1;
        for (int p = s; p < s + n; ++p) {
            const int x = f.isXLine ? f.line : p;
            const int y = f.isXLine ? p : f.line;
            DrawCell& cell = model.Cell(x, y);
            const unsigned owner = f.isXLine ? cell.xItem : cell.yItem;
            if (cell.shown && owner) continue;
            LogCellChange(state, &cellLen, x, y, cell);
            if (!cell.shown) cell.searchMark = 1;
            cell.shown = color & 0xF;
            state.host->PaintColoredCell(x, y, 1);
            model.Column(x).lineFlags |= kLineDirty;
            model.Row(y).lineFlags |= kLineDirty;
        }
    }

    // Tries the starts of the top level from its current one on.
    int Trials() {
        const std::size_t level = state.searchFrames.size() - 1;
        for (;; ++state.searchFrames[level].start) {
            const SearchFrame f = state.searchFrames[level];
            const NumItem& it = LineOf(f).items[f.item];
            const int n = it.number;
            if (f.start > it.maxEnd - n + 1) return Leave();
            if (Blocked(f, f.start, n)) continue;
            Place(f, f.start, n, it.color);
            if (PropagateOrder(model, state, f.isXLine, f.line, f.item, f.item, &itemLen)) {
                const int r = Enter();
                if (r != kNothing) return r;
            }
            UndoTo(f.cellLen0, f.itemLen0);
            state.difficulty = f.difficulty0;
            if (state.stopRequest) return Leave();
        }
    }

    int Run() {
        state.searchFrames.clear();
        int r = Enter();
        for (;;) {
            if (r == kFound) return 1;
            if (r == kNothing) {
                if (state.searchFrames.empty()) return 0;
                // The level below found nothing: undo its trial and go on with the next start.
                SearchFrame& f = state.searchFrames.back();
                UndoTo(f.cellLen0, f.itemLen0);
                state.difficulty = f.difficulty0;
                if (state.stopRequest) {
                    r = Leave();
                    continue;
                }
                ++f.start;
            }
            r = Trials();
        }
    }
};

}  // namespace

int SearchAnswer(Model& model, AnalysisState& state, int findOther, int itemLogLength,
                 int cellLogLength, Chooser chooser) {
    Search search{model, state, findOther, chooser, itemLogLength, cellLogLength};
    const int found = search.Run();
    state.searchFrames.clear();
    return found;
}

int IsStoredAnswer(const Model& model) {
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) {
            const DrawCell& cell = model.Cell(x, y);
            if (cell.beforeCalc != cell.shown) return 0;
        }
    return 1;
}

void UndoItems(Model& model, AnalysisState& state, int& itemLogLength) {
    if (itemLogLength <= 0) return;
    const ItemLogEntry& entry = state.itemLog.entries[--itemLogLength];
    const int line = entry.key >> kItemKeyLineShift;
    NumLine& numLine = (entry.key & kItemKeyXLine) ? model.Column(line) : model.Row(line);
    NumItem& it = numLine.items[entry.item];
    it.fixed = (entry.key & kItemKeyFixed) ? 1 : 0;
    it.minStart = entry.minStart;
    it.maxEnd = entry.maxEnd;
}

void UndoCells(Model& model, AnalysisState& state, int& cellLogLength) {
    if (cellLogLength <= 0) return;
    const CellLogEntry& entry = state.cellLog.entries[--cellLogLength];
    DrawCell& cell = model.Cell(entry.x, entry.y);
    cell = entry.cell;
    if (cell.mark)
        state.host->PaintMarkedCell(entry.x, entry.y);
    else
        state.host->PaintColoredCell(entry.x, entry.y, cell.shown != 0);
}

}  // namespace vanoria
