// Runs are read cell by cell; the comparison trims equal runs from both ends.
#include "analysis/aids/clue_change.h"

#include <algorithm>

#include "analysis/fast/fast_engine.h"
#include "model/puzzle_model.h"

namespace vanoria {

// Turns the lines of a picture into runs of equal colour and compares such runs with clues or with
// each other. PictureFitsClues reads each column and row through RunsOfLine and stops at the first
// line whose clue differs. The picture must hold width times height cells, which RunsOfLine does
// not check itself.
std::vector<AidRun> RunsOfLine(const AidPicture& picture, int width, int height, bool column,
                               int index) {
    std::vector<AidRun> runs;
    const int length = column ? height : width;
    int previous = 0;
    for (int p = 0; p < length; ++p) {
        const int x = column ? index : p;
        const int y = column ? p : index;
        const int color = picture[size_t(y) * width + x];
        if (color != 0 && color == previous)
            ++runs.back().length;
        else if (color != 0)
            runs.push_back({1, color});
        // Blanks are remembered too, so a gap ends a run: cells 1 1 0 1 2 give runs of 2, 1 and 1,
        // the first two in colour 1.
        previous = color;
    }
    return runs;
}

namespace {

bool LineFits(const NumLine& line, const std::vector<AidRun>& runs) {
    // The clue of a blank line is a single item with number 0, not an empty list.
    if (runs.empty()) return line.count == 1 && line.items[0].number == 0;
    if (line.count != int(runs.size())) return false;
    for (size_t k = 0; k < runs.size(); ++k)
        if (line.items[k].number != runs[k].length || line.items[k].color != runs[k].color)
            return false;
    return true;
}

}  // namespace

bool PictureFitsClues(const Model& model, const AidPicture& picture) {
    const int width = model.DrawSize.x, height = model.DrawSize.y;
    if (picture.size() != size_t(width) * height) return false;
    for (int x = 0; x < width; ++x)
        if (!LineFits(model.Column(x), RunsOfLine(picture, width, height, true, x))) return false;
    for (int y = 0; y < height; ++y)
        if (!LineFits(model.Row(y), RunsOfLine(picture, width, height, false, y))) return false;
    return true;
}

bool CluesComeFromShown(const Model& model) {
    return PictureFitsClues(model, FastDrawingOf(model));
}

int ChangedClueNumbers(const std::vector<AidRun>& before, const std::vector<AidRun>& after) {
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    size_t tail = 0;
    // Limiting the tail to what the head left keeps a run from being matched twice. Going from 1 1
    // to 1 1 1 in one colour gives head 2, tail 0 and a result of 1.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return int(std::max(before.size(), after.size()) - head - tail);
}

}  // namespace vanoria
