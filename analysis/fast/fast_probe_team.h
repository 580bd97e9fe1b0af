// Probes several cells at once, each helper on its own copy of the grid: the tries' outcomes come
// back in the order asked, to be applied as if each cell had been probed alone.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "analysis/fast/fast_grid.h"

namespace vanoria {

// What one try left in a cell it changed, after its propagation ended.
struct FastProbeEntry {
    int32_t index;
    int16_t x, y;
    CellMask mask;
};

// One try of a probe: the value tried and, when it propagated without contradiction, the cells
// it changed (a slice of the result's entries, oldest first).
struct FastProbeTry {
    CellMask bit = 0;
    bool ok = false;
    uint32_t first = 0;
    uint32_t count = 0;
};

struct FastProbeResult {
    int cell = -1;
    bool forced = false;  // every try but the last failed: the last value is the cell's own
    std::vector<FastProbeTry> tries;
    std::vector<FastProbeEntry> entries;
};

// Tries every possibility of a cell on grid, which ends as it began.
void FastProbeOn(FastGrid& grid, int cell, FastProbeResult& result);

class FastProbeTeam {
  public:
    // helpers: threads beside the caller's, which probes its own share too; they start with
    // the first batch. A round with fewer cells to probe than leastCells is left to the caller.
    explicit FastProbeTeam(int helpers, size_t leastCells = 0)
        : helpers_(helpers), leastCells_(leastCells) {}
    ~FastProbeTeam();
    FastProbeTeam(const FastProbeTeam&) = delete;
    FastProbeTeam& operator=(const FastProbeTeam&) = delete;

    int Size() const { return helpers_ + 1; }
    size_t LeastCells() const { return leastCells_; }
    // Probes each cell on copies of grid's present state; results[k] belongs to cells[k].
    void Probe(const FastGrid& grid, const std::vector<int32_t>& cells,
               std::vector<FastProbeResult>& results);
    // No batch follows soon: the helpers sleep instead of waiting awake.
    void Rest() { resting_.store(true, std::memory_order_release); }

  private:
    struct Slot {
        FastGrid grid;
        const FastGrid* source = nullptr;
        uint32_t epoch = 0;
        std::thread thread;
    };

    void Start();
    void HelperLoop(int slot);
    void Work(int slot);

    int helpers_;
    size_t leastCells_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::atomic<bool> resting_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<uint64_t> generation_{0};
    std::atomic<int> pending_{0};
    std::atomic<int> next_{0};
    bool quit_ = false;
    // The job of the present generation, set before it is announced.
    const FastGrid* grid_ = nullptr;
    const std::vector<int32_t>* cells_ = nullptr;
    std::vector<FastProbeResult>* results_ = nullptr;
};

}  // namespace vanoria
