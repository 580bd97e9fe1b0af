// The stretches are found by halving: a stretch that forces something still does when it
// grows, so the shortest prefix, then the shortest suffix of it, or the least radius, is where
// the answer to "does it still force it" turns.
#include "analysis/fast/fast_line_explainer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vanoria {

void FastLineExplainer::AddLine(const FastLineClue& clue, int length) {
    Line line;
    line.firstRun = static_cast<int>(lengths_.size());
    line.runs = clue.runCount;
    line.length = length;
    std::fill(std::begin(line.planeOf), std::end(line.planeOf), int8_t{-1});
    line.planeOf[0] = 0;
    line.colorOf[0] = 0;
    for (int k = 0; k < clue.runCount; ++k) {
        const int color = clue.colors[k];
        if (line.planeOf[color] < 0) {
            line.planeOf[color] = static_cast<int8_t>(line.planes);
            line.colorOf[line.planes++] = static_cast<uint8_t>(color);
        }
        lengths_.push_back(clue.lengths[k]);
        planeColors_.push_back(static_cast<uint8_t>(line.planeOf[color]));
    }
    lines_.push_back(line);
}

bool FastLineExplainer::Solve(int index, const CellMask* in, CellMask* out) {
    const Line& line = lines_[index];
    const int words = FastLineSolver::Words(line.length);
    std::memset(in_, 0, sizeof(uint64_t) * line.planes * words);
    for (int p = 0; p < line.length; ++p)
        for (unsigned m = in[p]; m != 0; m &= m - 1) {
            const int plane = line.planeOf[std::countr_zero(m)];
            if (plane >= 0)
                in_[plane * words + p / kLineBitsPerWord] |= uint64_t{1} << (p % kLineBitsPerWord);
        }
    const FastLineClue clue{line.runs, lengths_.data() + line.firstRun,
                            planeColors_.data() + line.firstRun};
    if (!solver_.Solve(clue, line.length, line.planes, in_, out_)) return false;
    for (int p = 0; p < line.length; ++p) {
        CellMask mask = 0;
        for (int s = 0; s < line.planes; ++s)
            if ((out_[s * words + p / kLineBitsPerWord] >> (p % kLineBitsPerWord)) & 1)
                mask |= CellMask(1u << line.colorOf[s]);
        out[p] = mask;
    }
    return true;
}

bool FastLineExplainer::Try(int line, const CellMask* now, const CellMask* start, FastStretch s) {
    const int length = lines_[line].length;
    for (int p = 0; p < length; ++p) mixed_[p] = p >= s.first && p <= s.last ? now[p] : start[p];
    return Solve(line, mixed_, tried_);
}

FastStretch FastLineExplainer::Contradiction(int line, const CellMask* now, const CellMask* start) {
    const int length = lines_[line].length;
    int low = 0, high = length - 1;  // the shortest prefix that contradicts ends in [low, high]
    while (low < high) {
        const int mid = (low + high) / 2;
        if (Try(line, now, start, {0, mid}))
            low = mid + 1;
        else
            high = mid;
    }
    const int last = high;
    low = 0;  // the shortest suffix of the prefix: its first position in [low, last]
    high = last;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (Try(line, now, start, {mid, last}))
            high = mid - 1;
        else
            low = mid;
    }
    return {low, last};
}

FastStretch FastLineExplainer::Forcing(int line, const CellMask* now, const CellMask* start,
                                       int pos, CellMask lost) {
    const int length = lines_[line].length;
    const auto around = [&](int r) {
        return FastStretch{std::max(0, pos - r), std::min(length - 1, pos + r)};
    };
    const auto forces = [&](int r) {
        return Try(line, now, start, around(r)) && Covers(pos, lost);
    };
    int high = 1;
    while (high < length && !forces(high)) high *= 2;
    if (high >= length) {
        Try(line, now, start, around(length));
        return around(length);
    }
    int low = high / 2;  // forces(high) holds; the least radius that does lies in (low, high]
    while (low + 1 < high) {
        const int mid = (low + high) / 2;
        if (forces(mid))
            high = mid;
        else
            low = mid;
    }
    Try(line, now, start, around(high));  // what Covers reads is the stretch's own
    return around(high);
}

}  // namespace vanoria
