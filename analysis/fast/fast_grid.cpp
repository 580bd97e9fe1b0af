// Cell possibilities, the queue of lines to look at again, and the trail that undoes changes.
#include "analysis/fast/fast_grid.h"

#include <bit>

#include "analysis/fast/line_bits.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Lines solved between two polls of the stop callback; a line takes microseconds.
constexpr uint32_t kLinesPerPoll = 256;
constexpr CellMask kAllColors = 0xFFFF;
// Grids this large probe long enough to meet their lines' states again; smaller ones start
// without the memo's table (its slots take 200 bytes each). Only a probe's tries look lines up
// and store them: the states other propagation meets are seldom met again, and a puzzle that
// line logic alone decides maps none of the table's pages.
constexpr int kMemoLeastCells = 40000;
// 4096 slots, about 800 KB at the slot size given above.
constexpr size_t kMemoSlots = size_t{1} << 12;

}  // namespace

// Appends the line's runs to lengths and colors. A refused clue may leave its first runs appended,
// so after false the caller has to drop both vectors.
bool FastReadClue(const NumLine& line, int length, std::vector<int16_t>& lengths,
                  std::vector<uint8_t>& colors) {
    if (line.count < 1 || line.count > kMaxItems) return false;
    // Nothing is appended here, so the line ends up with a run count of 0; its item's colour isn't
    // looked at.
    if (line.count == 1 && line.items[0].number == 0) return true;  // an empty line
    for (int k = 0; k < line.count; ++k) {
        const NumItem& item = line.items[k];
        if (item.number < 1 || item.number > length || item.color == 0) return false;
        lengths.push_back(item.number);
        colors.push_back(static_cast<uint8_t>(item.color));
    }
    return true;
}

FastGrid::FastGrid() : solver_(std::make_unique<FastLineSolver>()) {}

int FastGrid::Load(const Model& model) {
    width_ = model.DrawSize.x;
    height_ = model.DrawSize.y;
    if (width_ < 1 || height_ < 1 || width_ > kFastMaxLength || height_ > kFastMaxLength) return 0;
    lengths_.clear();
    colors_.clear();
    runPlanes_.clear();
    firstRun_.assign(LineCount(), 0);
    runCount_.assign(LineCount(), 0);
    for (int line = 0; line < LineCount(); ++line) {
        const NumLine& numLine = line < width_ ? model.Column(line) : model.Row(line - width_);
        firstRun_[line] = static_cast<int32_t>(lengths_.size());
        if (!FastReadClue(numLine, LineLength(line), lengths_, colors_)) return 0;
        runCount_[line] = static_cast<int32_t>(lengths_.size()) - firstRun_[line];
    }
    slack_.assign(LineCount(), 0);
    for (int line = 0; line < LineCount(); ++line) {
        int used = 0;
        for (int k = 0; k < runCount_[line]; ++k) {
            const int run = firstRun_[line] + k;
            // Runs of one colour need a blank between them, runs of different colours may touch.
            // In a line of 10, runs 3 and 2 use 6 cells in one colour (slack 4) but 5 in two
            // colours (slack 5). Slack goes below zero when the runs don't fit, and Load still
            // succeeds.
            used += lengths_[run] + (k > 0 && colors_[run] == colors_[run - 1] ? 1 : 0);
        }
        slack_[line] = static_cast<int16_t>(LineLength(line) - used);
    }
    cells_.assign(CellCount(), kAllColors);
    // A cell can only take a colour that both of its lines have.
    std::vector<CellMask> lineColors(LineCount(), kBlankBit);
    for (int line = 0; line < LineCount(); ++line)
        for (int k = 0; k < runCount_[line]; ++k)
            lineColors[line] |= CellMask(1u << colors_[firstRun_[line] + k]);
    std::vector<int> lineLengths(LineCount());
    for (int line = 0; line < LineCount(); ++line) lineLengths[line] = LineLength(line);
    // The planes have to be laid out before PlaneOf and SetPlanes can use them below.
    planes_.Reset(lineLengths, lineColors);
    for (int line = 0; line < LineCount(); ++line)
        for (int k = 0; k < runCount_[line]; ++k)
            runPlanes_.push_back(
                static_cast<uint8_t>(planes_.PlaneOf(line, colors_[firstRun_[line] + k])));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Both masks hold the blank bit, so a cell never starts empty. A column with colour 2
            // and a row with colour 3 leave just blank where they cross.
            cells_[y * width_ + x] = lineColors[x] & lineColors[width_ + y];
            SetPlanes(x, y, cells_[y * width_ + x], true);
        }
    undecided_ = 0;
    // Cells settled by the crossing alone had no trail entry to count them, so the count is taken
    // afresh here.
    for (CellMask m : cells_) undecided_ += SingleColor(m) ? 0 : 1;
    trail_.clear();
    trail_.reserve(CellCount() * 2);
    queue_.assign(LineCount(), 0);
    queued_.assign(LineCount(), 0);
    queueHead_ = queueCount_ = 0;
    lineEpoch_.assign(LineCount(), 0);
    epoch_ = 1;
    stopped_ = false;
    // States of the previous puzzle must not answer for this one, so the table goes first and
    // SizeMemo makes a new one if the grid is large enough.
    memo_.Reset(0);
    SizeMemo();
    QueueAllLines();
    return 1;
}

void FastGrid::SizeMemo() {
    if (CellCount() >= kMemoLeastCells && memo_.Slots() == 0) memo_.Reset(kMemoSlots);
}

// Takes over the other grid's cells and clues, but neither its trail nor its queue: the copy can't
// be undone past the state it received, and no line is waiting until something is narrowed or
// queued. For the same puzzle the memo keeps what it has learned.
void FastGrid::CopyStateFrom(const FastGrid& other) {
    // This has to compare before the assignments below overwrite the old clues. firstRun_ has one
    // entry for each line, so with equal widths it tells different heights apart too.
    if (other.width_ != width_ || other.lengths_ != lengths_ || other.colors_ != colors_ ||
        other.firstRun_ != firstRun_)
        memo_.Reset(0);  // another puzzle
    width_ = other.width_;
    height_ = other.height_;
    undecided_ = other.undecided_;
    cells_ = other.cells_;
    lengths_ = other.lengths_;
    colors_ = other.colors_;
    runPlanes_ = other.runPlanes_;
    planes_ = other.planes_;
    firstRun_ = other.firstRun_;
    runCount_ = other.runCount_;
    slack_ = other.slack_;
    trail_.clear();
    trail_.reserve(other.trail_.capacity());
    queue_.assign(LineCount(), 0);
    queued_.assign(LineCount(), 0);
    queueHead_ = queueCount_ = 0;
    lineEpoch_ = other.lineEpoch_;
    epoch_ = other.epoch_;
    tentative_ = false;
    stopped_ = false;
    SizeMemo();
}

FastLineClue FastGrid::Clue(int line) const {
    FastLineClue clue;
    clue.runCount = runCount_[line];
    clue.lengths = lengths_.data() + firstRun_[line];
    // These are plane numbers within the line, not colours; ApplyLine turns them back with
    // ColorOf. The pointers last only until the clue vectors change.
    clue.colors = runPlanes_.data() + firstRun_[line];
    return clue;
}

void FastGrid::Enqueue(int line) {
    // A line waits at most once, so the ring of LineCount() slots can't overflow. With 10 lines,
    // head 8 and 3 waiting, the tail 11 wraps to slot 1.
    if (queued_[line]) return;
    queued_[line] = 1;
    size_t tail = queueHead_ + queueCount_;
    if (tail >= queue_.size()) tail -= queue_.size();
    queue_[tail] = line;
    ++queueCount_;
}

void FastGrid::QueueAllLines() {
    for (int line = 0; line < LineCount(); ++line) Enqueue(line);
}

// Each cell is stored twice, at position y of column x and at position x of row width_ + y; both
// copies have to change together.
void FastGrid::SetPlanes(int x, int y, CellMask colors, bool set) {
    if (set) {
        planes_.Restore(x, y, colors);
        planes_.Restore(width_ + y, x, colors);
    } else {
        planes_.Remove(x, y, colors);
        planes_.Remove(width_ + y, x, colors);
    }
}

void FastGrid::Touch(int x, int y) {
    // The line being solved caused this change itself, so only the crossing line has to be looked
    // at again.
    if (x != solving_) Enqueue(x);
    if (width_ + y != solving_) Enqueue(width_ + y);
    if (!tentative_) {
        ++epoch_;
        lineEpoch_[x] = lineEpoch_[width_ + y] = epoch_;
    }
}

bool FastGrid::Narrow(int index, CellMask mask) {
    return NarrowAt(index, index % width_, index / width_, mask);
}

// The mask has to be a subset of the cell's present colours, since only lost colours are passed to
// the planes. False means no colour is left; it is returned before anything is written.
bool FastGrid::NarrowAt(int index, int x, int y, CellMask mask) {
    const CellMask old = cells_[index];
    if (mask == old) return true;
    if (mask == 0) return false;
    trail_.push_back({index, old, static_cast<int16_t>(x), static_cast<int16_t>(y)});
    if (!SingleColor(old) && SingleColor(mask)) --undecided_;
    cells_[index] = mask;
    SetPlanes(x, y, old & ~mask, false);
    Touch(x, y);
    return true;
}

// Narrows without a trail entry, without queueing the lines and without a new epoch, so UndoTo
// can't take this change back on its own.
void FastGrid::Adopt(int index, CellMask mask) {
    const CellMask old = cells_[index];
    if (mask == old) return;
    if (!SingleColor(old) && SingleColor(mask)) --undecided_;
    cells_[index] = mask;
    SetPlanes(index % width_, index / width_, old & ~mask, false);
}

// Goes newest first, so a cell narrowed several times since the mark ends with its oldest value.
void FastGrid::UndoTo(size_t mark) {
    while (trail_.size() > mark) {
        const TrailEntry entry = trail_.back();
        trail_.pop_back();
        if (SingleColor(cells_[entry.index]) && !SingleColor(entry.old)) ++undecided_;
        // The colours to give back come from comparing with the current cell, so this must run
        // before the cell is overwritten.
        SetPlanes(entry.x, entry.y, entry.old & ~cells_[entry.index], true);
        cells_[entry.index] = entry.old;
        if (!tentative_) {
            ++epoch_;
            lineEpoch_[entry.x] = lineEpoch_[width_ + entry.y] = epoch_;
        }
    }
    // Whatever was queued belonged to the state just left.
    while (queueCount_ > 0) {
        queued_[queue_[queueHead_]] = 0;
        queueHead_ = NextSlot(queueHead_);
        --queueCount_;
    }
}

bool FastGrid::Poll() {
    // Once a stop was seen it sticks: the callback isn't asked again until Load or CopyStateFrom
    // clears the flag.
    if (stopped_) return true;
    if (stop_.poll && stop_.poll(stop_.context)) stopped_ = true;
    return stopped_;
}

FastStep FastGrid::SolveLine(int line) {
    const uint64_t* planes = planes_.Planes(line);
    const int words = planes_.PlaneCount(line) * planes_.Words(line);
    const bool remembers = tentative_ && memo_.Remembers(words);
    const size_t slot = remembers ? memo_.SlotOf(line, planes, words) : 0;
    // Find gives 1 for a line that fits, with its result in kept_, 0 for a known contradiction and
    // below 0 for a state not stored, which the solver then works out.
    const int known = remembers ? memo_.Find(slot, line, planes, words, kept_) : -1;
    bool fits = known == 1;
    if (known < 0) {
        fits =
            solver_->Solve(Clue(line), LineLength(line), planes_.PlaneCount(line), planes, kept_);
        if (remembers) memo_.Store(slot, line, planes, words, fits, kept_);
    }
    if (!fits) return FastStep::Contradiction;
    ApplyLine(line);
    return FastStep::Ok;
}

// Narrows the cells where the solver kept fewer colours than the line's planes hold.
void FastGrid::ApplyLine(int line) {
    const int planes = planes_.PlaneCount(line);
    const int words = planes_.Words(line);
    const uint64_t* held = planes_.Planes(line);
    solving_ = line;
    for (int i = 0; i < words; ++i) {
        // Positions losing a colour in any plane are gathered for the whole word first, because
        // NarrowAt changes the held planes during the loop below.
        uint64_t lost = 0;
        for (int s = 0; s < planes; ++s) lost |= held[s * words + i] & ~kept_[s * words + i];
        for (; lost != 0; lost &= lost - 1) {
            const int pos = i * kLineBitsPerWord + std::countr_zero(lost);
            CellMask mask = 0;
            for (int s = 0; s < planes; ++s)
                if ((kept_[s * words + i] >> (pos % kLineBitsPerWord)) & 1)
                    mask |= CellMask(1u << planes_.ColorOf(line, s));
            const int x = line < width_ ? line : pos;
            const int y = line < width_ ? pos : line - width_;
            NarrowAt(y * width_ + x, x, y, mask);
        }
    }
    solving_ = -1;
}

FastStep FastGrid::Propagate() {
    while (queueCount_ > 0) {
        const int line = queue_[queueHead_];
        queueHead_ = NextSlot(queueHead_);
        --queueCount_;
        queued_[line] = 0;
        ++linesSolved_;
        // The counter runs on across calls, so many short propagations still poll after every 256
        // lines.
        if (++sincePoll_ >= kLinesPerPoll) {
            sincePoll_ = 0;
            if (Poll()) return FastStep::Stopped;
        }
        if (SolveLine(line) == FastStep::Contradiction) {
            // With the mark at the trail's end no cell is restored; the narrowing stays until
            // UndoTo gets an earlier mark.
            UndoTo(trail_.size());  // empties the queue
            return FastStep::Contradiction;
        }
    }
    return stopped_ ? FastStep::Stopped : FastStep::Ok;
}

int FastGrid::ColorAt(int index) const {
    // The lowest set bit is the cell's colour only once the cell is decided; blank is colour 0.
    return std::countr_zero(cells_[index]);
}

bool FastGrid::LineMatches(int line) const {
    const int length = LineLength(line);
    const int runs = runCount_[line];
    const int16_t* lengths = lengths_.data() + firstRun_[line];
    const uint8_t* colors = colors_.data() + firstRun_[line];
    int run = 0;
    int p = 0;
    while (p < length) {
        const int c = ColorAt(CellOf(line, p));
        if (c == 0) {
            ++p;
            continue;
        }
        // A run ends where the colour changes, so runs of 2 and 3 in one colour without a gap read
        // as 5 and fail.
        int q = p;
        while (q < length && ColorAt(CellOf(line, q)) == c) ++q;
        if (run >= runs || colors[run] != c || lengths[run] != q - p) return false;
        ++run;
        p = q;
    }
    // Catches a line that ends with clue runs still unpainted.
    return run == runs;
}

bool FastGrid::MatchesClues() const {
    // LineMatches reads one colour per cell, so open cells have to be ruled out first.
    if (undecided_ != 0) return false;
    for (int line = 0; line < LineCount(); ++line)
        if (!LineMatches(line)) return false;
    return true;
}

}  // namespace vanoria
