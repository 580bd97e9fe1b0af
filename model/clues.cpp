// Clue derivation, totals, the answer test and picture inversion.
#include "model/clues.h"

#include <algorithm>

#include "analysis/answer_store.h"

namespace vanoria {
namespace {

// A line seen through its direction: its clue set, its frame size and how to reach its cells.
struct Direction {
    // True reads the picture by columns: XLines, one line per x, positions running down y. False
    // swaps all of these.
    bool columns;
    LineSet& Set(Model& m) const { return columns ? m.XLines : m.YLines; }
    const LineSet& Set(const Model& m) const { return columns ? m.XLines : m.YLines; }
    int Lines(const Model& m) const { return columns ? m.DrawSize.x : m.DrawSize.y; }
    int Length(const Model& m) const { return columns ? m.DrawSize.y : m.DrawSize.x; }
    int Frame(const Model& m) const { return columns ? m.NumberSize.x : m.NumberSize.y; }
    const DrawCell& At(const Model& m, int line, int pos) const {
        return columns ? m.Cell(line, pos) : m.Cell(pos, line);
    }
};

int GrowFrame(Model& model, const Direction& dir) {
    const int nx = model.NumberSize.x + (dir.columns ? kSizeStep : 0);
    const int ny = model.NumberSize.y + (dir.columns ? 0 : kSizeStep);
    return ModelResize(model, nx, ny, model.DrawSize.x, model.DrawSize.y, 0, 0);
}

// Returns 0 when the frame had to grow and could not; `grew` counts successful growths.
int DeriveDirection(Model& model, const Direction& dir, int& grew) {
    for (int i = 0; i < dir.Lines(model); ++i) {
        NumLine* line = &dir.Set(model).lines[i];
        line->count = 0;
        line->total = 0;
        int previous = 0;
        for (int p = 0; p < dir.Length(model); ++p) {
            const int c = dir.At(model, i, p).shown;
            // A run goes on only in the same colour: the cells 0 1 1 2 0 2 give the items 2, 1, 1
            // in colours 1, 2, 2 and a total of 4.
            if (c != 0 && c == previous) {
                ++line->items[line->count - 1].number;
            } else if (c != 0) {
                // The derivation goes on from the same cell after a growth, so the resize has to
                // keep the cells and the items found so far. On failure this line stays half built
                // and the later ones keep their old clues.
                if (line->count == dir.Frame(model)) {
                    if (!GrowFrame(model, dir)) return 0;
                    ++grew;
                    line = &dir.Set(model).lines[i];  // the resize rebuilt the line sets
                }
                NumItem& item = line->items[line->count++];
                item.number = 1;
                item.color = c;
            }
            if (c != 0) ++line->total;
            previous = c;
        }
        // An empty line still holds one item, the number 0, just as ParseClueText writes it.
        if (line->count == 0) {
            line->items[0].number = 0;
            line->items[0].color = 1;
            line->count = 1;
        }
    }
    return 1;
}

// Adds up the items, not the totals already in the lines. colourSums is added to, not reset, so
// the caller passes it zeroed; each item's colour must be a valid index into it.
int32_t SumDirection(LineSet& set, int32_t* colourSums) {
    int32_t grand = 0;
    for (int i = 0; i < set.lineCount; ++i) {
        NumLine& line = set.lines[i];
        int32_t total = 0;
        for (int k = 0; k < line.count; ++k) {
            total += line.items[k].number;
            colourSums[line.items[k].color] += line.items[k].number;
        }
        line.total = static_cast<int16_t>(total);
        grand += total;
    }
    return grand;
}

// Each run of the clue, in order, must be found with its length; cells no run claims are
// not looked at.
bool LinesSatisfied(const Model& model, const Direction& dir) {
    const LineSet& set = dir.Set(model);
    const int length = dir.Length(model);
    for (int i = 0; i < dir.Lines(model); ++i) {
        const NumLine& line = set.lines[i];
        int p = 0;
        for (int k = 0; k < line.count; ++k) {
            const int colour = line.items[k].color;
            // Blank cells never belong to a run, even for an item of colour 0.
            auto inRun = [&](int q) {
                const int c = dir.At(model, i, q).shown;
                return c != 0 && c == colour;
            };
            while (p < length && !inRun(p)) ++p;
            // p carries over from item to item, which keeps the runs in order. The clue 2, 1 of
            // one colour passes on 0 1 1 0 1 and fails on 1 1 1, where the run is 3. For the
            // number 0 no cell may match, so run stays 0.
            int run = 0;
            while (p < length && inRun(p)) ++run, ++p;
            if (run != line.items[k].number) return false;
        }
    }
    return true;
}

}  // namespace

int DeriveClues(Model& model, int repaintIfGrown) {
    int grew = 0;
    const int ok = DeriveDirection(model, Direction{true}, grew) &&
                   DeriveDirection(model, Direction{false}, grew);
    // A growth is repainted even when the derivation failed later, because the frame has changed
    // size all the same.
    if (repaintIfGrown && grew) model.host->InvalidateMainWindow();
    return ok;
}

// Each filled cell of a picture counts once in its column and once in its row, so unequal grand
// totals mean that no picture fits the clues.
int ComputeTotals(Model& model) {
    int32_t columnSums[kColorCount] = {};
    int32_t rowSums[kColorCount] = {};
    model.columnTotal = SumDirection(model.XLines, columnSums);
    model.rowTotal = SumDirection(model.YLines, rowSums);
    model.host->FeedColorSums(model.columnTotal, model.rowTotal, columnSums, rowSums);
    return model.columnTotal == model.rowTotal;
}

// The clue 3, 1, 2 in one colour needs 8 cells, 6 plus two blanks; with the 1 in another colour it
// needs 6.
int32_t ClueCellsNeeded(const NumLine& line) {
    int32_t needed = 0;
    const int count = std::clamp<int>(line.count, 0, kMaxItems);
    for (int k = 0; k < count; ++k) {
        const NumItem& item = line.items[k];
        if (item.number <= 0) continue;
        needed += item.number;
        if (k > 0 && line.items[k - 1].number > 0 && line.items[k - 1].color == item.color)
            ++needed;
    }
    return needed;
}

int CluesSatisfied(const Model& model) {
    // Clues that are all 0 would be met by a blank picture, so such a puzzle is refused here.
    if (model.columnTotal <= 0 || model.rowTotal <= 0) return 0;
    return LinesSatisfied(model, Direction{false}) && LinesSatisfied(model, Direction{true});
}

// Every colour becomes blank and every blank becomes colour 1, so a second inversion does not
// bring other colours back.
void InvertPicture(Model& model) {
    for (int x = 0; x < model.DrawSize.x; ++x) {
        for (int y = 0; y < model.DrawSize.y; ++y) {
            DrawCell& cell = model.Cell(x, y);
            const int old = cell.shown;
            cell.shown = old == 0 ? 1 : 0;
            cell.picture = cell.shown;
            cell.beforeCalc = old;
            cell.progress = 0;
            cell.mark = 0;
            cell.progressMark = 0;
            cell.xItem = 0;
            cell.yItem = 0;
        }
    }
    // The clues are read from the flipped cells and the totals from the clues, so these calls must
    // keep this order.
    DeriveClues(model, 1);
    AnswerStoreClear(model);
    ComputeTotals(model);
    model.host->SetStatusText("未計算");
    model.host->InvalidateWholeView();
    model.host->InvalidateMainWindow();
}

}  // namespace vanoria
