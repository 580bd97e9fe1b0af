// The item choosers of the search and the choice between them.
#include <cstdint>

#include "analysis/search.h"

namespace vanoria {

namespace {

// Picks the next unfixed item for the search to work on. SelectChooser returns one of two
// functions with the same signature, which report the item through their reference parameters and
// return 0, leaving those unchanged, when they find none.
bool AllFixed(const NumLine& line) {
    for (int k = 0; k < line.count; ++k)
        if (!line.items[k].fixed) return false;
    return true;
}

constexpr int16_t kNoFreedom = 32767;

struct Best {
    int16_t freedom = kNoFreedom;
    int16_t number = 0;
    int isXLine = 0;
    int line = 0;
    int item = 0;
};

// Fewest possible starts first; among equals the longer run, then the first found.
void ConsiderLines(const LineSet& set, int lines, int isXLine, Best& best) {
    for (int i = 0; i < lines; ++i) {
        const NumLine& line = set.lines[i];
        for (int k = 0; k < line.count; ++k) {
            const NumItem& it = line.items[k];
            if (it.fixed) continue;
            // Counts the possible starts: with minStart 2, maxEnd 8 and number 5 the span is 7
            // cells, so 7 - 5 + 1 = 3 starts, at 2, 3 and 4.
            const auto freedom = int16_t((it.maxEnd - it.minStart + 1) - it.number + 1);
            if (freedom < best.freedom || (freedom == best.freedom && it.number > best.number))
                best = Best{freedom, it.number, isXLine, i, k};
        }
    }
}

}  // namespace

// Takes the first unfixed item from the left column onwards; rows are not looked at.
int ChooseSequential(Model& model, int& isXLine, int& line, int& item) {
    for (int x = 0; x < model.DrawSize.x; ++x) {
        const NumLine& column = model.Column(x);
        for (int k = 0; k < column.count; ++k) {
            if (column.items[k].fixed) continue;
            isXLine = 1;
            line = x;
            item = k;
            return 1;
        }
    }
    return 0;
}

int ChooseExtended(Model& model, int& isXLine, int& line, int& item) {
    Best best;
    // Columns go first, so a row replaces a column's item only if it is strictly better.
    ConsiderLines(model.XLines, model.DrawSize.x, 1, best);
    ConsiderLines(model.YLines, model.DrawSize.y, 0, best);
    if (best.freedom >= kNoFreedom) return 0;
    isXLine = best.isXLine;
    line = best.line;
    item = best.item;
    return 1;
}

Chooser SelectChooser(Model& model, const AnalysisState& state) {
    if (state.algorithm == kAlgorithmSequential) return ChooseSequential;
    if (state.algorithm != kAlgorithmAuto) return ChooseExtended;
    const int settled = AllFixed(model.Column(0)) + AllFixed(model.Column(model.DrawSize.x - 1)) +
                        AllFixed(model.Row(0)) + AllFixed(model.Row(model.DrawSize.y - 1));
    // Auto goes by the four border lines, where a line without items counts as fixed. Two settled
    // borders give the extended chooser, one or none the sequential.
    return settled >= 2 ? ChooseExtended : ChooseSequential;
}

}  // namespace vanoria
