// Runs are read cell by cell; the comparison trims equal runs from both ends.
#include "analysis/aids/clue_change.h"

#include <algorithm>

namespace vanoria {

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
        previous = color;
    }
    return runs;
}

int ChangedClueNumbers(const std::vector<AidRun>& before, const std::vector<AidRun>& after) {
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return int(std::max(before.size(), after.size()) - head - tail);
}

}  // namespace vanoria
