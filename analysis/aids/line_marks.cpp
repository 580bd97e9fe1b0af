// What the player's cells of one line say about its clue.
#include "analysis/aids/line_marks.h"

#include <array>

namespace vanoria {
namespace {

constexpr CellMask kAnyCell = 0xFFFF;

// Reads the line from one end (step +1 from the start, -1 from the end) and crosses off runs
// while every cell so far is decided and each run found is the next one of the clue.
void CrossOffFrom(std::span<const int8_t> cells, std::span<const ClueRun> runs,
                  std::span<uint8_t> crossed, bool fromEnd) {
    const int n = int(cells.size());
    const int count = int(runs.size());
    auto cell = [&](int i) { return cells[fromEnd ? n - 1 - i : i]; };
    int p = 0, k = 0;
    while (p < n) {
        const int8_t c = cell(p);
        if (c == kBlankCell) {
            ++p;
            continue;
        }
        if (c == kOpenCell) return;
        int q = p;
        while (q < n && cell(q) == c) ++q;
        if (q < n && cell(q) == kOpenCell) return;  // the run may go on
        const int run = fromEnd ? count - 1 - k : k;
        if (k >= count || runs[run].color != c || runs[run].length != q - p) return;
        crossed[run] = 1;
        ++k;
        p = q;
    }
}

// The coloured cells, open ones taken as blank, are the clue's runs in order.
bool MatchesWhole(std::span<const int8_t> cells, std::span<const ClueRun> runs) {
    const int n = int(cells.size());
    size_t k = 0;
    for (int p = 0; p < n;) {
        const int8_t c = cells[p];
        if (c <= kBlankCell) {
            ++p;
            continue;
        }
        int q = p;
        while (q < n && cells[q] == c) ++q;
        if (k >= runs.size() || runs[k].color != c || runs[k].length != q - p) return false;
        ++k;
        p = q;
    }
    return k == runs.size();
}

// The fewest cells the runs take: their lengths and a blank between two of one colour.
int ShortestFit(std::span<const ClueRun> runs) {
    int cells = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        cells += runs[i].length;
        if (i > 0 && runs[i].color == runs[i - 1].color) ++cells;
    }
    return cells;
}

}  // namespace

bool ClueRunsOf(const NumLine& line, int length, std::vector<ClueRun>& runs) {
    runs.clear();
    if (!line.items || line.count < 1 || line.count > kMaxItems || line.count > length)
        return false;
    if (line.count == 1 && line.items[0].number == 0) return true;
    for (int i = 0; i < line.count; ++i) {
        const NumItem& item = line.items[i];
        if (item.number < 1 || item.number > length || item.color == 0) return false;
        runs.push_back({item.number, uint8_t(item.color)});
    }
    return true;
}

void PlayerCellsOf(const Model& model, bool isColumn, int index, std::vector<int8_t>& cells) {
    const int length = isColumn ? model.DrawSize.y : model.DrawSize.x;
    cells.resize(length);
    for (int i = 0; i < length; ++i) {
        const DrawCell& cell = isColumn ? model.Cell(index, i) : model.Cell(i, index);
        cells[i] = cell.shown ? int8_t(cell.shown) : cell.mark ? kBlankCell : kOpenCell;
    }
}

bool CrossOffRuns(std::span<const int8_t> cells, std::span<const ClueRun> runs,
                  std::span<uint8_t> crossed) {
    for (uint8_t& c : crossed) c = 0;
    if (MatchesWhole(cells, runs)) {
        for (uint8_t& c : crossed) c = 1;
        return true;
    }
    CrossOffFrom(cells, runs, crossed, false);
    CrossOffFrom(cells, runs, crossed, true);
    return false;
}

bool CellsContradictClue(FastLineSolver& solver, std::span<const int8_t> cells,
                         std::span<const ClueRun> runs) {
    const int n = int(cells.size());
    if (n < 1 || n > kFastMaxLength || int(runs.size()) > kFastMaxRuns) return false;
    if (ShortestFit(runs) > n) return false;
    std::array<int16_t, kFastMaxRuns> lengths;
    std::array<uint8_t, kFastMaxRuns> colors;
    for (size_t i = 0; i < runs.size(); ++i) {
        lengths[i] = runs[i].length;
        colors[i] = runs[i].color;
    }
    std::array<CellMask, kFastMaxLength> in;
    for (int i = 0; i < n; ++i) {
        const int8_t c = cells[i];
        in[i] = c == kOpenCell ? kAnyCell : CellMask(1u << c);
    }
    const FastLineClue clue{int(runs.size()), lengths.data(), colors.data()};
    return !solver.Solve(clue, n, in.data(), in.data());
}

}  // namespace vanoria
