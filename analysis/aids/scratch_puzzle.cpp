// Each edit changes one column and one row; only those two clue lines are written again.
#include "analysis/aids/scratch_puzzle.h"

#include <algorithm>

#include "analysis/aids/clue_change.h"

namespace vanoria {
namespace {

void WriteLine(NumLine& line, const std::vector<AidRun>& runs) {
    line.count = int16_t(std::max<size_t>(1, runs.size()));
    line.items[0] = NumItem{};
    for (size_t k = 0; k < runs.size(); ++k) {
        line.items[k] = NumItem{};
        line.items[k].number = int16_t(runs[k].length);
        line.items[k].color = uint16_t(runs[k].color);
    }
}

}  // namespace

bool ScratchPuzzle::Make(const Model& source, const AidPicture& base) {
    if (!ModelAllocate(model)) return false;
    width = source.DrawSize.x;
    height = source.DrawSize.y;
    if (!ModelResize(model, source.NumberSize.x, source.NumberSize.y, width, height, 0, 0))
        return false;
    picture = base;
    for (int x = 0; x < width; ++x) Rewrite(true, x);
    for (int y = 0; y < height; ++y) Rewrite(false, y);
    return true;
}

// A line of n cells has at most n runs, within the item array's extent.
void ScratchPuzzle::Rewrite(bool column, int index) {
    WriteLine(column ? model.Column(index) : model.Row(index),
              RunsOfLine(picture, width, height, column, index));
}

void ScratchPuzzle::Set(int x, int y, int color) {
    picture[size_t(y) * width + x] = uint8_t(color);
    Rewrite(true, x);
    Rewrite(false, y);
}

int ScratchPuzzle::ClueChanges(int x, int y, int color) {
    const auto column = RunsOfLine(picture, width, height, true, x);
    const auto row = RunsOfLine(picture, width, height, false, y);
    const int old = At(x, y);
    picture[size_t(y) * width + x] = uint8_t(color);
    const int changes = ChangedClueNumbers(column, RunsOfLine(picture, width, height, true, x)) +
                        ChangedClueNumbers(row, RunsOfLine(picture, width, height, false, y));
    picture[size_t(y) * width + x] = uint8_t(old);
    return changes;
}

}  // namespace vanoria
