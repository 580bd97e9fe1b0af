// Probing with a cache: a cell is probed again only when a line its last probe touched has changed.
#include "analysis/fast/fast_probe.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace vanoria {
namespace {

// Order keys: the number of possibilities outweighs any line's slack.
constexpr int kKeyPerPossibility = kFastMaxLength + 1;
// Cells taken from the team between two asks of the stop callback: some hundred lines solved.
constexpr int kCommitsPerPoll = 32;

}  // namespace

void FastProber::Reset() {
    const int cells = grid_.CellCount();
    records_.assign(cells, Record{});
    union_.assign(cells, 0);
    agree_.assign(cells, 0);
    lastBranch_.assign(cells, 0);
    stamp_.assign(cells, 0);
    witnessed_.assign(cells, 0);
    witnessStamp_.assign(cells, 0);
    skippedAt_.assign(cells, 0);
    witnessRound_ = 1;
    touched_.clear();
    order_.clear();
    order_.reserve(cells);
    probeId_ = 0;
}

// Fewer possibilities first, then cells of a line whose runs have the least room to move: a
// try there reaches far, and a contradiction is likeliest.
void FastProber::BuildOrder() {
    const int w = grid_.Width();
    const int h = grid_.Height();
    keys_.assign(grid_.CellCount(), 0);
    order_.clear();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            if (grid_.Decided(i)) continue;
            keys_[i] = std::popcount(unsigned(grid_.Mask(i))) * kKeyPerPossibility +
                       std::min(grid_.Slack(x), grid_.Slack(w + y));
            order_.push_back(i);
        }
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return keys_[a] < keys_[b]; });
}

bool FastProber::StillValid(int index) const {
    const Record& r = records_[index];
    if (r.epoch == 0) return false;
    for (int x = r.x0; x <= r.x1; ++x)
        if (grid_.LineEpoch(x) > r.epoch) return false;
    for (int y = r.y0; y <= r.y1; ++y)
        if (grid_.LineEpoch(grid_.Width() + y) > r.epoch) return false;
    return true;
}

void FastProber::Witness(int index, CellMask color) {
    if (witnessStamp_[index] != witnessRound_) {
        witnessStamp_[index] = witnessRound_;
        witnessed_[index] = 0;
    }
    witnessed_[index] |= color;
}

bool FastProber::AllWitnessed(int index) const {
    return witnessStamp_[index] == witnessRound_ && (grid_.Mask(index) & ~witnessed_[index]) == 0;
}

FastStep FastProber::Run() {
    FastStep step = grid_.Propagate();
    if (step != FastStep::Ok) return step;
    for (;;) {
        BuildOrder();
        ForgetWitnesses();
        bool learnedAny = false;
        const bool together = team_ != nullptr && order_.size() >= team_->LeastCells();
        step = together ? RoundTogether(learnedAny) : RoundAlone(learnedAny);
        if (step != FastStep::Ok || !learnedAny) break;
    }
    if (team_ != nullptr) team_->Rest();
    return step;
}

bool FastProber::Skipped(int index) const {
    return grid_.Decided(index) || StillValid(index) || AllWitnessed(index);
}

FastStep FastProber::RoundAlone(bool& learnedAny) {
    for (int index : order_) {
        if (Skipped(index)) continue;
        bool learned = false;
        const FastStep step = ProbeCell(index, learned);
        if (step != FastStep::Ok) return step;
        learnedAny = learnedAny || learned;
    }
    return FastStep::Ok;
}

// The team probes ahead the next cells that are to be probed, as they stand when they join
// its stream; they are applied in order, as the round alone would apply them. A probe made
// before the grid last changed still holds when none of the lines it read changed since; one
// that does not is made again here. A cell left out as skipped is looked at again when its turn
// comes if the grid changed since.
FastStep FastProber::RoundTogether(bool& learnedAny) {
    team_->Begin(grid_, order_.size());
    const FastStep step = Stream(learnedAny);
    team_->End();
    return step;
}

// Fills the stream in strides of half the team's reach, each announced at once: the helpers
// read the count the caller writes, and fewer writes move its cache line less.
void FastProber::FillStream(size_t& fill) {
    if (team_->Room() < team_->Ahead() / 2) return;
    while (fill < order_.size() && team_->Room() > 0) {
        const int index = order_[fill++];
        if (Skipped(index))
            skippedAt_[index] = grid_.Epoch();
        else
            team_->Push(index);
    }
    team_->Announce();
}

FastStep FastProber::Stream(bool& learnedAny) {
    size_t fill = 0;
    size_t taken = 0;
    for (int index : order_) {
        FillStream(fill);
        const size_t mark = grid_.TrailSize();
        bool learned = false;
        FastStep step = FastStep::Ok;
        if (taken < team_->Pushed() && team_->Streamed(taken) == index)
            step = TakeStreamed(index, taken++, learned);
        else if (skippedAt_[index] != grid_.Epoch() && !Skipped(index))
            step = ProbeCell(index, learned);
        if (step != FastStep::Ok) return step;
        if (learned) {
            learnedAny = true;
            team_->Publish(mark);
            team_->Recheck(taken, grid_);
        }
        if (++sincePoll_ >= kCommitsPerPoll) {
            sincePoll_ = 0;
            if (grid_.Poll()) return FastStep::Stopped;
        }
    }
    return FastStep::Ok;
}

// A probe its helper did not make in time (it may have lost its core) is made here.
FastStep FastProber::TakeStreamed(int index, size_t position, bool& learned) {
    const FastProbeResult* result = team_->Take(position);
    FastStep step = FastStep::Ok;
    if (!Skipped(index))
        step = result != nullptr && FastProbeStillHolds(grid_, *result) ? Replay(*result, learned)
                                                                        : ProbeCell(index, learned);
    team_->Release(position);
    return step;
}

// Notes what one try left in the cells it changed; only cells the first try changed can be
// narrowed, as a cell some try leaves alone keeps all its possibilities in the union.
void FastProber::Collect(int probed, size_t mark, int branch, Record& box) {
    for (size_t pos = mark; pos < grid_.TrailSize(); ++pos) {
        const int u = grid_.TrailCell(pos);
        Note(probed,
             {u, static_cast<int16_t>(grid_.TrailX(pos)), static_cast<int16_t>(grid_.TrailY(pos)),
              grid_.Mask(u)},
             branch, box);
    }
}

void FastProber::Note(int probed, const FastProbeEntry& entry, int branch, Record& box) {
    const int u = entry.index;
    box.x0 = std::min(box.x0, entry.x), box.x1 = std::max(box.x1, entry.x);
    box.y0 = std::min(box.y0, entry.y), box.y1 = std::max(box.y1, entry.y);
    if (u == probed) return;
    if (SingleColor(entry.mask)) Witness(u, entry.mask);
    if (stamp_[u] != probeId_) {
        if (branch != 0) return;
        stamp_[u] = probeId_;
        union_[u] = 0;
        agree_[u] = 0;
        lastBranch_[u] = UINT8_MAX;
        touched_.push_back(u);
    }
    if (lastBranch_[u] == branch) return;
    lastBranch_[u] = static_cast<uint8_t>(branch);
    ++agree_[u];
    union_[u] |= entry.mask;
}

// Applies what the tries taught: possibilities that failed go, and every cell that all
// surviving tries narrowed keeps only the union of what they left.
FastStep FastProber::Learn(int index, CellMask keep, int branches, bool& learned) {
    if (keep != grid_.Mask(index)) {
        grid_.Narrow(index, keep);
        learned = true;
    }
    if (branches > 1) {
        for (int u : touched_) {
            if (agree_[u] != branches) continue;
            const CellMask narrowed = union_[u] & grid_.Mask(u);
            if (narrowed == grid_.Mask(u)) continue;
            grid_.Narrow(u, narrowed);
            learned = true;
        }
    }
    if (!learned) return FastStep::Ok;
    ForgetWitnesses();
    return grid_.Propagate();
}

FastProber::Record FastProber::StartProbe(int index) {
    ++probeId_;
    ++probes_;
    touched_.clear();
    Record box;
    box.x0 = box.x1 = static_cast<int16_t>(index % grid_.Width());
    box.y0 = box.y1 = static_cast<int16_t>(index / grid_.Width());
    box.impact = INT32_MAX;
    return box;
}

FastStep FastProber::FinishProbe(int index, CellMask keep, int branches, Record& box,
                                 bool& learned) {
    if (keep == 0) return FastStep::Contradiction;
    const FastStep step = Learn(index, keep, branches, learned);
    if (step == FastStep::Ok && !learned) {
        box.epoch = grid_.Epoch();
        records_[index] = box;
    }
    return step;
}

// A try that held keeps its value possible; the try that decided the most is tried first in a
// search, and the least any try decided rates the cell for branching.
void FastProber::KeepTry(CellMask bit, int32_t grown, CellMask& keep, int32_t& mostGrown,
                         Record& box) {
    keep |= bit;
    if (keep == bit || grown > mostGrown) {
        mostGrown = grown;
        box.firstTry = bit;
    }
    box.impact = std::min(box.impact, grown);
}

// Every other possibility failed: the last one is the cell's value.
FastStep FastProber::Force(int index, CellMask bit, bool& learned) {
    learned = true;
    ForgetWitnesses();
    grid_.Narrow(index, bit);
    return grid_.Propagate();
}

FastStep FastProber::ProbeCell(int index, bool& learned) {
    const CellMask mask = grid_.Mask(index);
    CellMask keep = 0;
    int branches = 0;
    Record box = StartProbe(index);
    int32_t mostGrown = 0;
    grid_.SetTentative(true);
    for (CellMask rest = mask; rest != 0; rest &= rest - 1) {
        const CellMask bit = rest & -rest;
        if (keep == 0 && rest == bit) {
            // This try is the cell's value, so its work is kept.
            grid_.SetTentative(false);
            return Force(index, bit, learned);
        }
        const size_t mark = grid_.TrailSize();
        grid_.Narrow(index, bit);
        const FastStep step = grid_.Propagate();
        if (step == FastStep::Ok) {
            KeepTry(bit, static_cast<int32_t>(grid_.TrailSize() - mark), keep, mostGrown, box);
            Collect(index, mark, branches++, box);
        }
        grid_.UndoTo(mark);
        if (step == FastStep::Stopped) {
            grid_.SetTentative(false);
            return step;
        }
    }
    grid_.SetTentative(false);
    return FinishProbe(index, keep, branches, box, learned);
}

// Applies a probe made on a copy of the present grid as ProbeCell would have made it here.
FastStep FastProber::Replay(const FastProbeResult& result, bool& learned) {
    const int index = result.cell;
    CellMask keep = 0;
    int branches = 0;
    Record box = StartProbe(index);
    int32_t mostGrown = 0;
    for (const FastProbeTry& attempt : result.tries) {
        if (!attempt.ok) continue;
        KeepTry(attempt.bit, static_cast<int32_t>(attempt.count), keep, mostGrown, box);
        for (uint32_t e = 0; e < attempt.count; ++e)
            Note(index, result.entries[attempt.first + e], branches, box);
        ++branches;
    }
    if (result.forced) {
        const CellMask mask = grid_.Mask(index);
        return Force(index, static_cast<CellMask>(std::bit_floor(unsigned(mask))), learned);
    }
    return FinishProbe(index, keep, branches, box, learned);
}

int FastProber::BestCell() const {
    int best = -1;
    int bestCount = INT_MAX;
    int32_t bestImpact = -1;
    for (int i = 0; i < grid_.CellCount(); ++i) {
        if (grid_.Decided(i)) continue;
        const int count = std::popcount(unsigned(grid_.Mask(i)));
        const int32_t impact = records_[i].impact;
        if (count < bestCount || (count == bestCount && impact > bestImpact)) {
            best = i;
            bestCount = count;
            bestImpact = impact;
        }
    }
    return best;
}

}  // namespace vanoria
