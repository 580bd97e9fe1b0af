// Inserting and deleting whole number lines of a line set.
#include "views/clue_line_edit.h"

#include <algorithm>

namespace vanoria {
namespace {

// Each line keeps its own item array: the fields and the items in use are copied over.
void CopyLine(NumLine& to, const NumLine& from) {
    to.total = from.total;
    to.count = from.count;
    to.colorMask = from.colorMask;
    to.lineFlags = from.lineFlags;
    std::copy_n(from.items, std::clamp<int>(from.count, 0, kMaxItems), to.items);
}

void MakeEmpty(NumLine& line, int color) {
    line.count = 1;
    line.colorMask = 0;
    line.items[0] = NumItem{};
    line.items[0].color = color & 0xF;
}

}  // namespace

void InsertNumberLine(LineSet& set, int line, int color) {
    if (line < 0 || line >= set.lineCount) return;
    for (int i = set.lineCount - 1; i > line; --i) CopyLine(set.lines[i], set.lines[i - 1]);
    MakeEmpty(set.lines[line], color);
}

void DeleteNumberLine(LineSet& set, int line, int color) {
    if (line < 0 || line >= set.lineCount) return;
    for (int i = line; i < set.lineCount - 1; ++i) CopyLine(set.lines[i], set.lines[i + 1]);
    MakeEmpty(set.lines[set.lineCount - 1], color);
}

}  // namespace vanoria
