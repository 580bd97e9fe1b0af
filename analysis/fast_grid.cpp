// Cell possibilities, the queue of lines to look at again, and the trail that undoes changes.
#include "analysis/fast_grid.h"

#include <bit>
#include <cstring>

#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Lines solved between two polls of the stop callback; a line takes microseconds.
constexpr uint32_t kLinesPerPoll = 256;
constexpr CellMask kAllColors = 0xFFFF;

}  // namespace

FastGrid::FastGrid() : solver_(std::make_unique<FastLineSolver>()) {}

// Lines are numbered columns first, then rows: line x is a column while x < width_, and row y is
// line width_ + y. A size, run length or colour out of range returns 0 with the members partly
// overwritten, so the grid is usable only once a Load returns 1.
int FastGrid::Load(const Model& model) {
    width_ = model.DrawSize.x;
    height_ = model.DrawSize.y;
    if (width_ < 1 || height_ < 1 || width_ > kFastMaxLength || height_ > kFastMaxLength) return 0;
    lengths_.clear();
    colors_.clear();
    firstRun_.assign(LineCount(), 0);
    runCount_.assign(LineCount(), 0);
    for (int line = 0; line < LineCount(); ++line) {
        const NumLine& numLine = line < width_ ? model.Column(line) : model.Row(line - width_);
        // Set before the empty-line test, so a line without runs still has a valid offset, with a
        // run count of 0.
        firstRun_[line] = static_cast<int32_t>(lengths_.size());
        if (numLine.count < 1 || numLine.count > kMaxItems) return 0;
        if (numLine.count == 1 && numLine.items[0].number == 0) continue;  // an empty line
        for (int k = 0; k < numLine.count; ++k) {
            const NumItem& item = numLine.items[k];
            if (item.number < 1 || item.number > LineLength(line) || item.color == 0) return 0;
            lengths_.push_back(item.number);
            colors_.push_back(static_cast<uint8_t>(item.color));
        }
        runCount_[line] = numLine.count;
    }
    cells_.assign(CellCount(), kAllColors);
    // A cell can only take a colour that both of its lines have.
    std::vector<CellMask> lineColors(LineCount(), kBlankBit);
    for (int line = 0; line < LineCount(); ++line)
        for (int k = 0; k < runCount_[line]; ++k)
            lineColors[line] |= CellMask(1u << colors_[firstRun_[line] + k]);
    // A column with colour 1 (mask 0b011) crossing a row with colour 2 (0b101) leaves 0b001:
    // blank, decided before any line is solved. Every line has the blank bit, so no cell starts
    // with an empty mask.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            cells_[y * width_ + x] = lineColors[x] & lineColors[width_ + y];
    undecided_ = 0;
    for (CellMask m : cells_) undecided_ += SingleColor(m) ? 0 : 1;
    // Wide open bounds; the solver keeps runs in order and inside the line itself.
    starts_.assign(lengths_.size() * 2, 0);
    for (size_t r = 0; r < lengths_.size(); ++r) starts_[2 * r + 1] = kFastMaxLength;
    trail_.clear();
    trail_.reserve(CellCount() * 2);
    // One slot per line is enough for this ring, because queued_ lets a line stand in it only
    // once.
    queue_.assign(LineCount(), 0);
    queued_.assign(LineCount(), 0);
    queueHead_ = queueCount_ = 0;
    lineEpoch_.assign(LineCount(), 0);
    epoch_ = 1;
    stopped_ = false;
    QueueAllLines();
    return 1;
}

FastLineClue FastGrid::Clue(int line) const {
    FastLineClue clue;
    clue.runCount = runCount_[line];
    clue.lengths = lengths_.data() + firstRun_[line];
    clue.colors = colors_.data() + firstRun_[line];
    return clue;
}

// Per-line start bounds live interleaved in starts_; the solver wants them apart.
void FastGrid::KeepStarts(int line) {
    // Reads the solver's own result arrays, so it must run after a Solve that succeeded and before
    // the next one.
    const int first = firstRun_[line];
    const int16_t* found[2] = {solver_->FirstStarts(), solver_->LastStarts()};
    for (int k = 0; k < runCount_[line]; ++k)
        for (int side = 0; side < 2; ++side) {
            const int slot = 2 * (first + k) + side;
            if (starts_[slot] == found[side][k]) continue;
            // Start bounds share the trail with cells: slot 0 is stored as -1 and slot 5 as -6, so
            // a negative index tells UndoTo which array to restore.
            trail_.push_back({-1 - slot, static_cast<uint16_t>(starts_[slot])});
            starts_[slot] = found[side][k];
        }
}

void FastGrid::Enqueue(int line) {
    if (queued_[line]) return;
    queued_[line] = 1;
    queue_[(queueHead_ + queueCount_) % queue_.size()] = line;
    ++queueCount_;
}

void FastGrid::QueueAllLines() {
    for (int line = 0; line < LineCount(); ++line) Enqueue(line);
}

void FastGrid::Touch(int index) {
    const int x = index % width_;
    const int y = index / width_;
    Enqueue(x);
    Enqueue(width_ + y);
    // UndoTo skips the stamps under tentative_ as well, so changes both made and undone while it
    // is set leave every epoch as it was.
    if (!tentative_) {
        ++epoch_;
        lineEpoch_[x] = lineEpoch_[width_ + y] = epoch_;
    }
}

// The mask must be a subset of the cell's present one, since undecided_ is only ever lowered here.
// An empty mask is refused with nothing changed, so a stored mask keeps at least one colour.
bool FastGrid::Narrow(int index, CellMask mask) {
    const CellMask old = cells_[index];
    if (mask == old) return true;
    if (mask == 0) return false;
    trail_.push_back({index, old});
    if (!SingleColor(old) && SingleColor(mask)) --undecided_;
    cells_[index] = mask;
    Touch(index);
    return true;
}

// Entries go back newest first, so a cell narrowed several times ends with the value it had at the
// mark. The epoch still moves forward: returning to an earlier state counts as a change of the
// line.
void FastGrid::UndoTo(size_t mark) {
    while (trail_.size() > mark) {
        const TrailEntry entry = trail_.back();
        trail_.pop_back();
        if (entry.index < 0) {
            starts_[-1 - entry.index] = static_cast<int16_t>(entry.old);
            continue;
        }
        if (SingleColor(cells_[entry.index]) && !SingleColor(entry.old)) ++undecided_;
        cells_[entry.index] = entry.old;
        if (!tentative_) {
            ++epoch_;
            lineEpoch_[entry.index % width_] = lineEpoch_[width_ + entry.index / width_] = epoch_;
        }
    }
    // Whatever was queued belonged to the state just left.
    while (queueCount_ > 0) {
        // The flag must fall with the entry, or Enqueue would ignore this line from then on.
        queued_[queue_[queueHead_]] = 0;
        queueHead_ = (queueHead_ + 1) % queue_.size();
        --queueCount_;
    }
}

// Once the callback has asked, the answer stays true until the next Load, without asking again.
bool FastGrid::Poll() {
    if (stopped_) return true;
    if (stop_.poll && stop_.poll(stop_.context)) stopped_ = true;
    return stopped_;
}

FastStep FastGrid::SolveLine(int line) {
    const int length = LineLength(line);
    const int stride = line < width_ ? width_ : 1;
    const int base = CellOf(line, 0);
    CellMask open = 0;
    for (int p = 0; p < length; ++p) {
        lineIn_[p] = cells_[base + p * stride];
        // Clearing the lowest bit leaves something only where several colours remain: 0b101 gives
        // 0b100, 0b100 gives 0.
        open |= lineIn_[p] & (lineIn_[p] - 1);
    }
    // A decided line only needs its runs compared with the clue.
    if (!open) return LineMatches(line) ? FastStep::Ok : FastStep::Contradiction;
    FastLineClue clue = Clue(line);
    const int runs = runCount_[line];
    int16_t firstStart[kFastMaxRuns], lastStart[kFastMaxRuns];
    // The bounds kept from this line's last solve narrow the next one; UndoTo widens them again
    // together with the cells.
    for (int k = 0; k < runs; ++k) {
        firstStart[k] = starts_[2 * (firstRun_[line] + k)];
        lastStart[k] = starts_[2 * (firstRun_[line] + k) + 1];
    }
    clue.firstStart = firstStart;
    clue.lastStart = lastStart;
    if (!solver_->Solve(clue, length, lineIn_, lineOut_)) return FastStep::Contradiction;
    KeepStarts(line);
    // Narrow queues the crossing line and this one too, whose flag Propagate cleared before the
    // solve.
    for (int p = 0; p < length; ++p)
        if (lineOut_[p] != lineIn_[p]) Narrow(base + p * stride, lineOut_[p]);
    return FastStep::Ok;
}

// After a Contradiction the cells narrowed so far stay narrowed, with their trail entries, so the
// caller has to go back with UndoTo to a mark of its own.
FastStep FastGrid::Propagate() {
    while (queueCount_ > 0) {
        const int line = queue_[queueHead_];
        queueHead_ = (queueHead_ + 1) % queue_.size();
        --queueCount_;
        queued_[line] = 0;
        ++linesSolved_;
        if (++sincePoll_ >= kLinesPerPoll) {
            sincePoll_ = 0;
            if (Poll()) return FastStep::Stopped;
        }
        if (SolveLine(line) == FastStep::Contradiction) {
            UndoTo(trail_.size());  // empties the queue
            return FastStep::Contradiction;
        }
    }
    return stopped_ ? FastStep::Stopped : FastStep::Ok;
}

// The lowest set bit is the colour only of a decided cell: 0b100 gives 2, but an open 0b110 gives
// 1.
int FastGrid::ColorAt(int index) const {
    return std::countr_zero(cells_[index]);
}

bool FastGrid::LineMatches(int line) const {
    const int length = LineLength(line);
    const FastLineClue clue = Clue(line);
    int run = 0;
    int p = 0;
    while (p < length) {
        const int c = ColorAt(CellOf(line, p));
        if (c == 0) {
            ++p;
            continue;
        }
        // Cells 0 1 1 2 0 give a run of colour 1 from p = 1 to q = 3, length 2, and then one of
        // colour 2 directly after it: a change of colour ends a run without a blank.
        int q = p;
        while (q < length && ColorAt(CellOf(line, q)) == c) ++q;
        if (run >= clue.runCount || clue.colors[run] != c || clue.lengths[run] != q - p)
            return false;
        ++run;
        p = q;
    }
    // Catches a line with too few runs; a clue without runs matches only an all-blank line.
    return run == clue.runCount;
}

bool FastGrid::MatchesClues() const {
    // LineMatches reads colours through ColorAt, which needs every cell decided.
    if (undecided_ != 0) return false;
    for (int line = 0; line < LineCount(); ++line)
        if (!LineMatches(line)) return false;
    return true;
}

}  // namespace vanoria
