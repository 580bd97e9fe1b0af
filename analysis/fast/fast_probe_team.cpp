// Helpers probe on their own grid copies; they spin a while between batches, as the next one
// usually follows within microseconds, and sleep once the probing is over.
#include "analysis/fast/fast_probe_team.h"

namespace vanoria {
namespace {

// Yields before a helper sleeps: a few milliseconds, far longer than the gap between batches.
constexpr int kSpinsBeforeSleep = 20000;

}  // namespace

void FastProbeOn(FastGrid& grid, int cell, FastProbeResult& result) {
    result.cell = cell;
    result.forced = false;
    result.tries.clear();
    result.entries.clear();
    CellMask keep = 0;
    grid.SetTentative(true);
    for (CellMask rest = grid.Mask(cell); rest != 0; rest &= rest - 1) {
        const CellMask bit = rest & -rest;
        if (keep == 0 && rest == bit) {
            result.forced = true;
            break;
        }
        const size_t mark = grid.TrailSize();
        grid.Narrow(cell, bit);
        FastProbeTry attempt;
        attempt.bit = bit;
        attempt.ok = grid.Propagate() == FastStep::Ok;
        if (attempt.ok) {
            keep |= bit;
            attempt.first = static_cast<uint32_t>(result.entries.size());
            attempt.count = static_cast<uint32_t>(grid.TrailSize() - mark);
            for (size_t pos = mark; pos < grid.TrailSize(); ++pos) {
                const int u = grid.TrailCell(pos);
                result.entries.push_back({u, static_cast<int16_t>(grid.TrailX(pos)),
                                          static_cast<int16_t>(grid.TrailY(pos)), grid.Mask(u)});
            }
        }
        result.tries.push_back(attempt);
        grid.UndoTo(mark);
    }
    grid.SetTentative(false);
}

void FastProbeTeam::Start() {
    for (int i = 0; i <= helpers_; ++i) slots_.push_back(std::make_unique<Slot>());
    for (int i = 1; i <= helpers_; ++i)
        slots_[i]->thread = std::thread(&FastProbeTeam::HelperLoop, this, i);
}

FastProbeTeam::~FastProbeTeam() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        generation_.fetch_add(1, std::memory_order_acq_rel);
    }
    wake_.notify_all();
    for (auto& slot : slots_)
        if (slot->thread.joinable()) slot->thread.join();
}

void FastProbeTeam::Probe(const FastGrid& grid, const std::vector<int32_t>& cells,
                          std::vector<FastProbeResult>& results) {
    if (slots_.empty()) Start();
    if (results.size() < cells.size()) results.resize(cells.size());
    grid_ = &grid;
    cells_ = &cells;
    results_ = &results;
    next_.store(0, std::memory_order_relaxed);
    pending_.store(Size() - 1, std::memory_order_relaxed);
    resting_.store(false, std::memory_order_release);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        generation_.fetch_add(1, std::memory_order_acq_rel);
    }
    wake_.notify_all();
    Work(0);
    while (pending_.load(std::memory_order_acquire) != 0) std::this_thread::yield();
}

void FastProbeTeam::HelperLoop(int slot) {
    uint64_t seen = 0;
    for (;;) {
        uint64_t now = generation_.load(std::memory_order_acquire);
        for (int spin = 0;
             now == seen && spin < kSpinsBeforeSleep && !resting_.load(std::memory_order_acquire);
             ++spin) {
            std::this_thread::yield();
            now = generation_.load(std::memory_order_acquire);
        }
        if (now == seen) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return generation_.load(std::memory_order_acquire) != seen; });
            now = generation_.load(std::memory_order_acquire);
        }
        seen = now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (quit_) return;
        }
        Work(slot);
        pending_.fetch_sub(1, std::memory_order_acq_rel);
    }
}

// A copy is brought up to date only when the grid changed since: every lasting change ages it.
void FastProbeTeam::Work(int slot) {
    Slot& own = *slots_[slot];
    const FastGrid& grid = *grid_;
    const int count = static_cast<int>(cells_->size());
    int k = next_.fetch_add(1, std::memory_order_relaxed);
    if (k >= count) return;
    if (own.source != &grid || own.epoch != grid.Epoch()) {
        own.grid.CopyStateFrom(grid);
        own.source = &grid;
        own.epoch = grid.Epoch();
    }
    for (; k < count; k = next_.fetch_add(1, std::memory_order_relaxed))
        FastProbeOn(own.grid, (*cells_)[k], (*results_)[k]);
}

}  // namespace vanoria
