// The fast engine's working state: every cell's possibilities, the clues, line propagation, undo.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/fast/fast_line_memo.h"
#include "analysis/fast/fast_line_planes.h"
#include "analysis/fast/fast_line_solver.h"

namespace vanoria {

struct Model;

// Asked now and then during long work; returns true to stop (the host's message pump).
struct FastStop {
    bool (*poll)(void* context) = nullptr;
    void* context = nullptr;
    bool Asked() const { return poll && poll(context); }
};

// The runs of one line with their real colours (1..15), as the clue gives them.
struct FastLineRuns {
    int count = 0;
    const int16_t* lengths = nullptr;
    const uint8_t* colors = nullptr;
};

struct NumLine;

// Appends a clue line's runs to lengths and colors (none for an empty line). Returns false when
// the clue is malformed: a run of length 0 or of colour 0 beside other runs, or one longer than
// length.
bool FastReadClue(const NumLine& line, int length, std::vector<int16_t>& lengths,
                  std::vector<uint8_t>& colors);

// Outcome of propagation, probing and search steps.
enum class FastStep { Ok, Contradiction, Stopped };

class FastGrid {
  public:
    FastGrid();

    // Takes the clues of the model's lines and opens every cell. Returns 0 when a clue is
    // malformed (a run of length 0 or of colour 0 beside other runs, a run longer than its line).
    int Load(const Model& model);
    void SetStop(FastStop stop) { stop_ = stop; }
    // Takes another grid's puzzle and cells, with an empty trail and queue; its own line solver,
    // its memo of line results (while the clues are the same) and stop stay (a copy for another
    // thread, which never asks to stop).
    void CopyStateFrom(const FastGrid& other);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int CellCount() const { return width_ * height_; }
    int LineCount() const { return width_ + height_; }
    CellMask Mask(int index) const { return cells_[index]; }
    FastLineRuns Runs(int line) const {
        return {runCount_[line], lengths_.data() + firstRun_[line],
                colors_.data() + firstRun_[line]};
    }
    bool Decided(int index) const { return SingleColor(cells_[index]); }
    int Undecided() const { return undecided_; }
    bool Stopped() const { return stopped_; }

    // Narrows a cell (mask must be a subset of the current one), records the old value and
    // queues its two lines. Returns false if the cell would have no possibility left.
    bool Narrow(int index, CellMask mask);
    // Takes over a narrowing another grid of the same puzzle made and propagated: nothing is
    // queued or recorded (mask must be a subset of the current one).
    void Adopt(int index, CellMask mask);
    // Runs the line solver over queued lines until none is left.
    FastStep Propagate();
    void QueueAllLines();

    size_t TrailSize() const { return trail_.size(); }
    // Puts back every cell changed since the trail had the given size.
    void UndoTo(size_t mark);
    // The cells changed since the mark, oldest first (a cell may appear more than once).
    int TrailCell(size_t position) const { return trail_[position].index; }
    int TrailX(size_t position) const { return trail_[position].x; }
    int TrailY(size_t position) const { return trail_[position].y; }

    // While probing, changes are tentative: they do not age the lines' change stamps.
    void SetTentative(bool tentative) { tentative_ = tentative; }
    uint32_t Epoch() const { return epoch_; }
    uint32_t LineEpoch(int line) const { return lineEpoch_[line]; }

    // Checks a fully decided grid against every clue run by run.
    bool MatchesClues() const;
    int ColorAt(int index) const;  // the single colour of a decided cell
    bool Poll();
    // How far a line's runs could move from their leftmost placement, from the clue alone.
    int Slack(int line) const { return slack_[line]; }
    long LinesSolved() const { return linesSolved_; }

  private:
    struct TrailEntry {
        int32_t index;
        uint16_t old;
        int16_t x, y;  // the cell's column and row, kept to spare divisions
    };

    FastLineClue Clue(int line) const;
    void SetPlanes(int x, int y, CellMask colors, bool set);
    bool NarrowAt(int index, int x, int y, CellMask mask);
    size_t NextSlot(size_t slot) const { return slot + 1 == queue_.size() ? 0 : slot + 1; }
    void ApplyLine(int line);
    int LineLength(int line) const { return line < width_ ? height_ : width_; }
    int CellOf(int line, int pos) const {
        return line < width_ ? pos * width_ + line : (line - width_) * width_ + pos;
    }
    void Touch(int x, int y);
    void Enqueue(int line);
    FastStep SolveLine(int line);
    void SizeMemo();
    bool LineMatches(int line) const;

    int width_ = 0;
    int height_ = 0;
    int undecided_ = 0;
    std::vector<CellMask> cells_;  // row-major: y * width + x
    std::vector<int16_t> lengths_;
    std::vector<uint8_t> colors_;
    std::vector<uint8_t> runPlanes_;  // each run's colour as its line's plane number
    FastLinePlanes planes_;
    int solving_ = -1;  // the line whose solver output is being applied: it needs no new look
    std::vector<int32_t> firstRun_;  // per line; lines 0..width-1 columns, then rows
    std::vector<int32_t> runCount_;
    std::vector<int16_t> slack_;
    std::vector<TrailEntry> trail_;
    std::vector<int32_t> queue_;
    std::vector<uint8_t> queued_;
    size_t queueHead_ = 0;
    size_t queueCount_ = 0;
    std::vector<uint32_t> lineEpoch_;
    uint32_t epoch_ = 1;
    bool tentative_ = false;
    std::unique_ptr<FastLineSolver> solver_;
    FastLineMemo memo_;
    uint64_t kept_[kFastColorCount * FastLineSolver::kMaxWords];
    FastStop stop_;
    bool stopped_ = false;
    uint32_t sincePoll_ = 0;
    long linesSolved_ = 0;
};

}  // namespace vanoria
