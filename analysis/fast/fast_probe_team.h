// Probes the cells of a round ahead of the caller, each helper on its own copy of the grid: the
// caller takes the outcomes in order and applies each as if it had probed the cell itself,
// wherever none of the lines the probe read has changed since.
#pragma once

#include <atomic>
#include <chrono>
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
    // The caller's epoch the probe holds at, and every line its tries solved: it holds for the
    // caller's grid as long as none of those lines changed after that epoch.
    uint32_t epoch = 0;
    std::vector<int16_t> lines;
    std::vector<FastProbeTry> tries;
    std::vector<FastProbeEntry> entries;
};

// Tries every possibility of a cell on grid, which ends as it began.
void FastProbeOn(FastGrid& grid, int cell, FastProbeResult& result);

// True while none of the lines the result read changed on grid since its epoch.
bool FastProbeStillHolds(const FastGrid& grid, const FastProbeResult& result);

class FastProbeTeam {
  public:
    // How long the caller waits for a probe before it makes the probe itself: a few probes'
    // time, as its helper may have lost its core.
    static constexpr std::chrono::microseconds kLongestWait{50};

    // helpers: threads beside the caller's; they start with the first round. A round with
    // fewer cells to probe than leastCells is left to the caller.
    explicit FastProbeTeam(int helpers, size_t leastCells = 0,
                           std::chrono::microseconds longestWait = kLongestWait)
        : helpers_(helpers), leastCells_(leastCells), longestWait_(longestWait) {}
    ~FastProbeTeam();
    FastProbeTeam(const FastProbeTeam&) = delete;
    FastProbeTeam& operator=(const FastProbeTeam&) = delete;

    int Size() const { return helpers_ + 1; }
    size_t LeastCells() const { return leastCells_; }

    // Starts a round on copies of grid as it is now, for at most cells cells, and returns once
    // every helper holds its copy. Until End, grid changes only by narrowing, each change
    // handed on through Publish.
    void Begin(const FastGrid& grid, size_t cells);
    // Appends a cell to the round's stream, to be probed once announced.
    void Push(int32_t cell) {
        stream_[pushed_] = {cell, ring_[pushed_ % ahead_]};
        ++pushed_;
    }
    // Hands the cells pushed since the last time to the helpers.
    void Announce() { announced_.store(pushed_, std::memory_order_release); }
    size_t Pushed() const { return pushed_; }
    int32_t Streamed(size_t k) const { return stream_[k].cell; }
    // How many cells beyond the one released last may be pushed, and how many more may be now.
    size_t Ahead() const { return ahead_; }
    size_t Room() const { return released_ + ahead_ - pushed_; }
    // The probe of the stream's cell k, waited for up to the longest wait; none when it is
    // still not made. k follows the one released last.
    const FastProbeResult* Take(size_t k);
    // Done with the stream's cell k: its place may take a later cell.
    void Release(size_t k) { released_ = k + 1; }
    // Gives the probes of the stream from cell from on that are made but no longer hold on grid
    // back to the helpers, to be made again before the caller reaches them.
    void Recheck(size_t from, const FastGrid& grid);
    // The lasting changes grid made since its trail had the size mark, for the helpers to make
    // on their copies.
    void Publish(size_t mark);
    // No more cells of the stream are probed; returns once every helper is idle.
    void End();
    // No round follows soon: the helpers sleep instead of waiting awake.
    void Rest() { resting_.store(true, std::memory_order_release); }

  private:
    struct Slot {
        FastGrid grid;
        const FastGrid* source = nullptr;
        uint32_t epoch = 0;  // the caller's epoch the copy stands at
        size_t changesSeen = 0;
        std::thread thread;
    };
    // A lasting change of the caller's grid: the cell and what it kept.
    struct Change {
        int32_t index;
        CellMask mask;
    };
    // Where a helper leaves the probe of one cell of the stream: once made, ready holds the
    // cell's stream position plus one, unless the caller gave the place up first.
    struct Place {
        FastProbeResult result;
        std::atomic<uint32_t> ready{0};
    };
    struct StreamCell {
        int32_t cell;
        Place* place;
    };

    void Start();
    void HelperLoop(int slot);
    void Serve(int slot);
    bool CatchUp(Slot& own, const uint64_t* read);
    void ProbeCaughtUp(Slot& own, int cell, FastProbeResult& result);
    bool Await(Slot& own, uint32_t k);
    void Make(Slot& own, uint32_t k);
    void Redo(Slot& own);
    Place* SparePlace();

    int helpers_;
    size_t leastCells_;
    std::chrono::microseconds longestWait_;
    std::vector<std::unique_ptr<Slot>> slots_;
    // A ring of places: stream cell k is given the place at k % ahead_ (the caller pushes at
    // most ahead_ cells beyond the one it released last). A place given up while its helper
    // may still write it leaves the ring for a spare one; the helper hands it back when done.
    std::vector<std::unique_ptr<Place>> places_;
    std::vector<Place*> ring_;
    size_t ahead_ = 0;
    std::mutex spareMutex_;
    std::vector<Place*> spare_;
    std::atomic<bool> resting_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<uint64_t> generation_{0};
    std::atomic<int> unsynced_{0};
    std::atomic<int> active_{0};
    std::atomic<bool> open_{false};
    std::atomic<uint32_t> claim_{0};  // the next stream cell no helper has taken
    bool quit_ = false;
    // The round, set before it is announced.
    const FastGrid* grid_ = nullptr;
    // The cells to probe in order: the vector is sized as the round starts, so the helpers read
    // the first announced_ while the caller appends.
    std::vector<StreamCell> stream_;
    std::atomic<uint32_t> announced_{0};
    uint32_t pushed_ = 0;  // the caller's own count
    size_t released_ = 0;  // the caller's own count
    // The caller's lasting changes in this round, and its epoch after the last of them.
    std::mutex changesMutex_;
    std::vector<Change> changes_;
    uint32_t changesEpoch_ = 0;
    std::atomic<size_t> changeCount_{0};
    // Stream cells whose probes are to be made again, nearest first from redoHead_.
    std::mutex redoMutex_;
    std::vector<uint32_t> redo_;
    size_t redoHead_ = 0;
    std::atomic<size_t> redoLeft_{0};
};

}  // namespace vanoria
