// Helpers probe on their own grid copies, as far ahead of the caller as the ring of places
// allows; they take the caller's lasting changes over as cell values, without solving a line.
// They wait awake within a round and a while between rounds, as the next one usually follows
// within microseconds, and sleep once the probing is over: on a loaded machine a helper put to
// sleep and woken for every cell costs more than it saves.
#include "analysis/fast/fast_probe_team.h"

#include <algorithm>
#include <chrono>

namespace vanoria {
namespace {

// Yields before a helper sleeps: a few milliseconds, far longer than the gap between rounds.
constexpr int kSpinsBeforeSleep = 20000;
// Cells each thread of the team may probe ahead of the caller: more keep the threads busy when
// one probe takes long, but a probe made long before its turn more often read a line that
// changed since.
constexpr size_t kAheadPerThread = 4;
// Pauses of a waiting helper before it yields its core.
constexpr int kPausesBeforeYield = 2000;
constexpr int kLineWords = 2 * kFastMaxLength / 64 + 1;
// A place's ready once the caller gave it up.
constexpr uint32_t kGivenUp = UINT32_MAX;

// A short wait for another thread of the team, which keeps the core.
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

void NoteLine(int line, uint64_t* seen, std::vector<int16_t>& lines) {
    uint64_t& word = seen[line / 64];
    const uint64_t bit = uint64_t{1} << (line % 64);
    if (word & bit) return;
    word |= bit;
    lines.push_back(static_cast<int16_t>(line));
}

// The lines a try solved are those of the cells it changed and of the probed cell.
void NoteLines(const FastGrid& grid, size_t from, uint64_t* seen, std::vector<int16_t>& lines) {
    for (size_t pos = from; pos < grid.TrailSize(); ++pos) {
        NoteLine(grid.TrailX(pos), seen, lines);
        NoteLine(grid.Width() + grid.TrailY(pos), seen, lines);
    }
}

}  // namespace

void FastProbeOn(FastGrid& grid, int cell, FastProbeResult& result) {
    result.cell = cell;
    result.forced = false;
    result.epoch = grid.Epoch();
    result.lines.clear();
    result.tries.clear();
    result.entries.clear();
    uint64_t seen[kLineWords] = {};
    NoteLine(cell % grid.Width(), seen, result.lines);
    NoteLine(grid.Width() + cell / grid.Width(), seen, result.lines);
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
        NoteLines(grid, mark, seen, result.lines);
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

bool FastProbeStillHolds(const FastGrid& grid, const FastProbeResult& result) {
    for (int16_t line : result.lines)
        if (grid.LineEpoch(line) > result.epoch) return false;
    return true;
}

void FastProbeTeam::Start() {
    for (int i = 0; i <= helpers_; ++i) slots_.push_back(std::make_unique<Slot>());
    ahead_ = kAheadPerThread * static_cast<size_t>(Size());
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

void FastProbeTeam::Begin(const FastGrid& grid, size_t cells) {
    if (slots_.empty()) Start();
    grid_ = &grid;
    if (stream_.size() < cells) stream_.resize(cells);
    pushed_ = 0;
    released_ = 0;
    announced_.store(0, std::memory_order_relaxed);
    // Every helper is idle: each place is free again.
    while (places_.size() < ahead_) places_.push_back(std::make_unique<Place>());
    ring_.clear();
    spare_.clear();
    for (auto& place : places_) {
        place->ready.store(0, std::memory_order_relaxed);
        (ring_.size() < ahead_ ? ring_ : spare_).push_back(place.get());
    }
    changes_.clear();
    redo_.clear();
    redoHead_ = 0;
    redoLeft_.store(0, std::memory_order_relaxed);
    changesEpoch_ = grid.Epoch();
    changeCount_.store(0, std::memory_order_relaxed);
    claim_.store(0, std::memory_order_relaxed);
    open_.store(true, std::memory_order_relaxed);
    unsynced_.store(helpers_, std::memory_order_relaxed);
    active_.store(helpers_, std::memory_order_relaxed);
    resting_.store(false, std::memory_order_release);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        generation_.fetch_add(1, std::memory_order_acq_rel);
    }
    wake_.notify_all();
    // The copies are made from grid, which must not change until they are.
    while (unsynced_.load(std::memory_order_acquire) != 0) std::this_thread::yield();
}

// A place given up while its helper is still at it would hold the cells behind it up: it
// leaves the ring, and the helper hands it back once done.
const FastProbeResult* FastProbeTeam::Take(size_t k) {
    Place& place = *stream_[k].place;
    const uint32_t made = static_cast<uint32_t>(k + 1);
    const auto start = std::chrono::steady_clock::now();
    while (place.ready.load(std::memory_order_acquire) != made) {
        Pause();
        if (std::chrono::steady_clock::now() - start <= longestWait_) continue;
        if (place.ready.exchange(kGivenUp, std::memory_order_acq_rel) == made) {
            // Made just now after all: the place stays in the ring.
            place.ready.store(made, std::memory_order_relaxed);
            break;
        }
        ring_[k % ahead_] = SparePlace();
        return nullptr;
    }
    return &place.result;
}

FastProbeTeam::Place* FastProbeTeam::SparePlace() {
    Place* place = nullptr;
    {
        std::lock_guard<std::mutex> lock(spareMutex_);
        if (!spare_.empty()) {
            place = spare_.back();
            spare_.pop_back();
        }
    }
    if (place == nullptr) {
        places_.push_back(std::make_unique<Place>());
        place = places_.back().get();
    }
    place->ready.store(0, std::memory_order_relaxed);
    return place;
}

void FastProbeTeam::Publish(size_t mark) {
    const FastGrid& grid = *grid_;
    std::lock_guard<std::mutex> lock(changesMutex_);
    for (size_t pos = mark; pos < grid.TrailSize(); ++pos) {
        const int u = grid.TrailCell(pos);
        changes_.push_back({u, grid.Mask(u)});
    }
    changesEpoch_ = grid.Epoch();
    changeCount_.store(changes_.size(), std::memory_order_release);
}

// A probe made ahead holds until the caller's grid changes a line it read: made again by a
// helper at once, it is likely ready by the caller's turn, where the caller would make it itself.
void FastProbeTeam::Recheck(size_t from, const FastGrid& grid) {
    std::lock_guard<std::mutex> lock(redoMutex_);
    for (size_t k = from; k < pushed_; ++k) {
        Place& place = *stream_[k].place;
        if (place.ready.load(std::memory_order_acquire) != k + 1) continue;
        if (FastProbeStillHolds(grid, place.result)) continue;
        place.ready.store(0, std::memory_order_relaxed);
        redo_.push_back(static_cast<uint32_t>(k));
    }
    redoLeft_.store(redo_.size() - redoHead_, std::memory_order_release);
}

void FastProbeTeam::End() {
    open_.store(false, std::memory_order_release);
    while (active_.load(std::memory_order_acquire) != 0) std::this_thread::yield();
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
        Serve(slot);
        active_.fetch_sub(1, std::memory_order_acq_rel);
    }
}

// Makes the caller's changes of this round on the copy, as cell values; returns whether one of
// them lies on a line of read (none: a bit per line).
bool FastProbeTeam::CatchUp(Slot& own, const uint64_t* read) {
    if (changeCount_.load(std::memory_order_acquire) == own.changesSeen) return false;
    std::lock_guard<std::mutex> lock(changesMutex_);
    const int width = own.grid.Width();
    bool hit = false;
    for (size_t i = own.changesSeen; i < changes_.size(); ++i) {
        const int index = changes_[i].index;
        own.grid.Adopt(index, changes_[i].mask);
        if (read == nullptr || hit) continue;
        const int column = index % width;
        const int row = width + index / width;
        hit = ((read[column / 64] >> (column % 64)) & 1) || ((read[row / 64] >> (row % 64)) & 1);
    }
    own.changesSeen = changes_.size();
    own.epoch = changesEpoch_;
    return hit;
}

// A probe is made again at once when the caller changed a line it read meanwhile; one that
// read none of the changed lines holds at the caller's later epoch too.
void FastProbeTeam::ProbeCaughtUp(Slot& own, int cell, FastProbeResult& result) {
    uint64_t read[kLineWords];
    do {
        FastProbeOn(own.grid, cell, result);
        std::fill(read, read + kLineWords, 0);
        for (int16_t line : result.lines) read[line / 64] |= uint64_t{1} << (line % 64);
    } while (CatchUp(own, read));
    result.epoch = own.epoch;
}

// Waits until cell k is announced, making the probes given back meanwhile; false once the round
// closed.
bool FastProbeTeam::Await(Slot& own, uint32_t k) {
    for (int spin = 0;; ++spin) {
        if (!open_.load(std::memory_order_acquire)) return false;
        if (redoLeft_.load(std::memory_order_acquire) != 0) {
            Redo(own);
            continue;
        }
        if (k < announced_.load(std::memory_order_acquire)) return true;
        if (spin < kPausesBeforeYield)
            Pause();
        else
            std::this_thread::yield();
    }
}

// A copy is made again only when the caller's grid changed since the helper last saw it.
void FastProbeTeam::Serve(int slot) {
    Slot& own = *slots_[slot];
    const FastGrid& grid = *grid_;
    if (own.source != &grid || own.epoch != grid.Epoch()) {
        own.grid.CopyStateFrom(grid);
        own.source = &grid;
        own.epoch = grid.Epoch();
    }
    own.changesSeen = 0;
    unsynced_.fetch_sub(1, std::memory_order_acq_rel);
    for (;;) {
        const uint32_t k = claim_.fetch_add(1, std::memory_order_relaxed);
        if (!Await(own, k)) return;
        Make(own, k);
    }
}

// A place the caller gave up while its probe was made goes back among the spares.
void FastProbeTeam::Make(Slot& own, uint32_t k) {
    CatchUp(own, nullptr);
    Place& place = *stream_[k].place;
    ProbeCaughtUp(own, stream_[k].cell, place.result);
    if (place.ready.exchange(k + 1, std::memory_order_acq_rel) != kGivenUp) return;
    std::lock_guard<std::mutex> lock(spareMutex_);
    spare_.push_back(&place);
}

void FastProbeTeam::Redo(Slot& own) {
    uint32_t k = 0;
    {
        std::lock_guard<std::mutex> lock(redoMutex_);
        if (redoHead_ == redo_.size()) return;
        k = redo_[redoHead_++];
        redoLeft_.store(redo_.size() - redoHead_, std::memory_order_release);
    }
    Make(own, k);
}

}  // namespace vanoria
