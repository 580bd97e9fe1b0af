// On specks-01-colours the reflection comes within 26-46 disagreeing cells after about 3,000
// steps and stays there; the search settles the cells within 3-12 of them in a few dozen
// branches.
#include "analysis/fast/fast_reflect_finder.h"

#include <algorithm>
#include <climits>

namespace vanoria {
namespace {

// A step is near enough to settle once at most one cell in this many disagrees.
constexpr int kNearShare = 200;
// A near step is settled when it halved the disagreement of the last one settled, or after this
// many steps without a new fewest.
constexpr long kPatience = 100;
// Stuck this long, the reflection starts again from other values.
constexpr long kRestartSteps = 20 * kPatience;
// Radii (in cells, along rows and columns) of the squares searched around each disagreement;
// a settle gives up on squares that open more than a share of the grid.
constexpr int kFirstRadius = 3;
constexpr int kLastRadius = 24;
constexpr int kMostOpenShare = 4;
// Branches one settle's search may take.
constexpr long kSettleBranches = 400;

bool EndSearch(void*) {
    return true;
}

}  // namespace

void FastReflectFinder::Load(const FastGrid& grid, FastSeeds seeds) {
    grid_.CopyStateFrom(grid);
    seeds_ = seeds;
    prober_.Reset();
    found_.Clear();
}

FastStep FastReflectFinder::Find(int limit, FastAnswers& answers, FastStop stop) {
    grid_.SetStop(stop);
    const int cells = grid_.CellCount();
    uint32_t restart = 0;
    reflection_.Load(grid_, seeds_.At(restart));
    int fewest = INT_MAX, lastSettled = INT_MAX;
    long sinceFewest = 0;
    for (;;) {
        if (stop.poll && stop.poll(stop.context)) break;
        const int differing = reflection_.Step();
        sinceFewest = differing < fewest ? 0 : sinceFewest + 1;
        fewest = std::min(fewest, differing);
        const bool near = static_cast<long>(differing) * kNearShare <= cells;
        const bool halved = differing * 2L <= lastSettled;
        const bool waited = sinceFewest > 0 && sinceFewest % kPatience == 0;
        if (near && (halved || waited)) {
            lastSettled = differing;
            if (Settle(limit, answers)) return FastStep::Ok;
            if (grid_.Stopped()) break;
        }
        if (differing == 0 || sinceFewest >= kRestartSteps) {
            reflection_.Load(grid_, seeds_.At(++restart));
            fewest = lastSettled = INT_MAX;
            sinceFewest = 0;
        }
    }
    found_.RecordInto(answers, cells, limit);
    return FastStep::Stopped;
}

// Squares of growing radius; true when the answers reached the limit.
bool FastReflectFinder::Settle(int limit, FastAnswers& answers) {
    for (int radius = kFirstRadius; radius <= kLastRadius; radius *= 2) {
        // A search that gave up may still have found the answers wanted.
        const FastStep step = SettleWithin(radius, limit);
        if (found_.Count() >= limit) {
            found_.RecordInto(answers, grid_.CellCount(), limit);
            answers.limitReached = true;
            return true;
        }
        if (step == FastStep::Stopped) return false;
    }
    return false;
}

// Stopped when the search gave up (too many open cells or branches) or the stop asked.
FastStep FastReflectFinder::SettleWithin(int radius, int limit) {
    const int width = grid_.Width(), height = grid_.Height();
    near_.assign(grid_.CellCount(), 0);
    int open = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!reflection_.Differs(y * width + x)) continue;
            for (int v = std::max(0, y - radius); v <= std::min(height - 1, y + radius); ++v)
                for (int u = std::max(0, x - radius); u <= std::min(width - 1, x + radius); ++u) {
                    open += !near_[v * width + u];
                    near_[v * width + u] = 1;
                }
        }
    if (open * kMostOpenShare > grid_.CellCount()) return FastStep::Stopped;
    const size_t mark = grid_.TrailSize();
    for (int i = 0; i < grid_.CellCount(); ++i) {
        if (near_[i] || grid_.Decided(i)) continue;
        const CellMask mask = grid_.Mask(i);
        grid_.Narrow(i, reflection_.Painted(i) ? CellMask(mask & ~kBlankBit) : kBlankBit);
    }
    FastAnswers settled;
    settled.keep = limit;
    search_.SetHandOver({search_.Branches() + kSettleBranches, &EndSearch, nullptr});
    const FastStep step = search_.Count(limit, settled);
    grid_.UndoTo(mark);
    for (const auto& answer : settled.kept) found_.Note(answer);
    return step;
}

}  // namespace vanoria
