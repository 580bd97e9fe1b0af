// Forward and backward reachability over (run, position) decides every cell of a line at once.
#include "analysis/fast_line_solver.h"

#include <cstring>

namespace vanoria {
namespace {

// Two runs of one colour need a blank between them; runs of different colours may touch.
int Gap(const FastLineClue& clue, int a, int b) {
    return clue.colors[a] == clue.colors[b] ? 1 : 0;
}

}  // namespace

void FastLineSolver::CountMisfits(const FastLineClue& clue, int length, const CellMask* in) {
    colorsUsed_ = kBlankBit;
    for (int k = 0; k < clue.runCount; ++k) colorsUsed_ |= CellMask(1u << clue.colors[k]);
    for (int p = 0; p < length; ++p) blank_[p] = in[p] & kBlankBit;
    blank_[length] = 0;
    for (int c = 0; c < kFastColorCount; ++c) {
        if (!(colorsUsed_ & (1u << c))) continue;
        int16_t* row = misfit_[c];
        row[0] = 0;
        for (int p = 0; p < length; ++p) row[p + 1] = row[p] + ((in[p] >> c) & 1 ? 0 : 1);
    }
}

// The leftmost and rightmost start of every run from the clue alone, and the windows of
// positions where the reachability tables can hold anything.
// The start range of every run: what the caller knows, kept in order so that each run leaves
// room for the runs before and after it; then the windows where the tables can hold anything.
bool FastLineSolver::FindBounds(const FastLineClue& clue, int length) {
    const int n = clue.runCount;
    const bool known = clue.firstStart && clue.lastStart;
    for (int k = 0; k < n; ++k) {
        int lowest = k == 0 ? 0 : minStart_[k - 1] + clue.lengths[k - 1] + Gap(clue, k - 1, k);
        if (known && clue.firstStart[k] > lowest) lowest = clue.firstStart[k];
        minStart_[k] = static_cast<int16_t>(lowest);
    }
    for (int k = n - 1; k >= 0; --k) {
        int highest = k == n - 1 ? length - clue.lengths[k]
                                 : maxStart_[k + 1] - clue.lengths[k] - Gap(clue, k, k + 1);
        if (known && clue.lastStart[k] < highest) highest = clue.lastStart[k];
        if (highest < minStart_[k]) return false;
        maxStart_[k] = static_cast<int16_t>(highest);
    }
    SetWindows(clue, length);
    return true;
}

void FastLineSolver::SetWindows(const FastLineClue& clue, int length) {
    const int n = clue.runCount;
    low_[0] = 0;
    for (int k = 1; k <= n; ++k) low_[k] = minStart_[k - 1] + clue.lengths[k - 1];
    for (int k = 0; k < n; ++k) high_[k] = maxStart_[k];
    high_[n] = length;
}

void FastLineSolver::Forward(const FastLineClue& clue) {
    const int n = clue.runCount;
    const uint8_t* blank = blank_;
    uint8_t* first = Reach(0);
    first[0] = 1;
    for (int p = 1; p <= high_[0]; ++p) first[p] = first[p - 1] & blank[p - 1];
    for (int k = 0; k < n; ++k) {
        const uint8_t* cur = Reach(k);
        uint8_t* next = Reach(k + 1);
        const int from = low_[k + 1], to = high_[k + 1];
        std::memset(next + from, 0, to - from + 1);
        const int len = clue.lengths[k];
        const int16_t* misfit = misfit_[clue.colors[k]];
        // minStart_ leaves room for the gap, so s - 1 stays inside the window.
        if (k > 0 && Gap(clue, k - 1, k)) {
            for (int s = minStart_[k]; s <= maxStart_[k]; ++s)
                next[s + len] |= (misfit[s + len] == misfit[s]) & cur[s - 1] & blank[s - 1];
        } else {
            for (int s = minStart_[k]; s <= maxStart_[k]; ++s)
                next[s + len] |= (misfit[s + len] == misfit[s]) & cur[s];
        }
        for (int p = from + 1; p <= to; ++p) next[p] |= next[p - 1] & blank[p - 1];
    }
}

// Also counts every placement that both directions allow into cover_.
void FastLineSolver::Backward(const FastLineClue& clue, int length) {
    const int n = clue.runCount;
    const uint8_t* blank = blank_;
    uint8_t* last = Rest(n);
    last[length] = 1;
    for (int p = length - 1; p >= low_[n]; --p) last[p] = last[p + 1] & blank[p];
    for (int k = n - 1; k >= 0; --k) {
        const uint8_t* after = Rest(k + 1);
        const uint8_t* reach = Reach(k);
        uint8_t* cur = Rest(k);
        const int from = low_[k], to = high_[k];
        std::memset(cur + from, 0, to - from + 1);
        const int len = clue.lengths[k];
        const int16_t* misfit = misfit_[clue.colors[k]];
        const bool gapAfter = k + 1 < n && Gap(clue, k, k + 1);
        const bool gapBefore = k > 0 && Gap(clue, k - 1, k);
        int16_t* cover = cover_[clue.colors[k]];
        int firstFound = -1, lastFound = -1;
        // blank_[length] is 0, so a same-coloured run after this one cannot start off the line.
        for (int s = minStart_[k]; s <= maxStart_[k]; ++s) {
            const int e = s + len;
            const uint8_t tail = gapAfter ? blank[e] & after[e + 1] : after[e];
            if (!(tail & (misfit[e] == misfit[s]))) continue;
            cur[s] = 1;
            if (!(gapBefore ? reach[s - 1] & blank[s - 1] : reach[s])) continue;
            ++cover[s], --cover[e];
            if (firstFound < 0) firstFound = s;
            lastFound = s;
        }
        firstFound_[k] = static_cast<int16_t>(firstFound);
        lastFound_[k] = static_cast<int16_t>(lastFound);
        for (int p = to - 1; p >= from; --p) cur[p] |= cur[p + 1] & blank[p];
    }
}

bool FastLineSolver::Collect(const FastLineClue& clue, int length, const CellMask* in,
                             CellMask* out) {
    const int n = clue.runCount;
    std::memset(result_, 0, sizeof(CellMask) * length);
    for (int k = 0; k <= n; ++k) {
        const uint8_t* reach = Reach(k);
        const uint8_t* rest = Rest(k);
        for (int p = low_[k]; p < high_[k]; ++p) result_[p] |= reach[p] & rest[p + 1];
    }
    for (int c = 1; c < kFastColorCount; ++c) {
        if (!(colorsUsed_ & (1u << c))) continue;
        const int16_t* cover = cover_[c];
        const CellMask bit = CellMask(1u << c);
        int open = 0;
        for (int p = 0; p < length; ++p) {
            open += cover[p];
            result_[p] |= open > 0 ? bit : 0;
        }
    }
    CellMask all = 0xFFFF;
    for (int p = 0; p < length; ++p) {
        out[p] = result_[p] & in[p];
        all &= out[p] ? 0xFFFF : 0;
    }
    return all != 0;
}

bool FastLineSolver::Solve(const FastLineClue& clue, int length, const CellMask* in,
                           CellMask* out) {
    if (length <= 0 || length > kFastMaxLength || clue.runCount < 0 || clue.runCount > kFastMaxRuns)
        return false;
    if (clue.runCount == 0) {
        bool ok = true;
        for (int p = 0; p < length; ++p) {
            out[p] = in[p] & kBlankBit;
            if (!out[p]) ok = false;
        }
        return ok;
    }
    if (!FindBounds(clue, length)) return false;
    CountMisfits(clue, length, in);
    for (int c = 1; c < kFastColorCount; ++c)
        if (colorsUsed_ & (1u << c)) std::memset(cover_[c], 0, sizeof(int16_t) * (length + 1));
    Forward(clue);
    Backward(clue, length);
    for (int k = 0; k < clue.runCount; ++k)
        if (firstFound_[k] < 0) return false;
    return Collect(clue, length, in, out);
}

}  // namespace vanoria
