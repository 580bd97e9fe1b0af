// The fast engine's working state: every cell's possibilities, the clues, line propagation, undo.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/fast_line_solver.h"

namespace vanoria {

struct Model;

// Asked now and then during long work; returns true to stop (the host's message pump).
struct FastStop {
    bool (*poll)(void* context) = nullptr;
    void* context = nullptr;
};

// Outcome of propagation, probing and search steps.
enum class FastStep { Ok, Contradiction, Stopped };

class FastGrid {
  public:
    FastGrid();

    // Takes the clues of the model's lines and opens every cell. Returns 0 when a clue is
    // malformed (a run of length 0 or of colour 0 beside other runs, a run longer than its line).
    int Load(const Model& model);
    void SetStop(FastStop stop) { stop_ = stop; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int CellCount() const { return width_ * height_; }
    int LineCount() const { return width_ + height_; }
    CellMask Mask(int index) const { return cells_[index]; }
    bool Decided(int index) const { return SingleColor(cells_[index]); }
    int Undecided() const { return undecided_; }
    bool Stopped() const { return stopped_; }

    // Narrows a cell (mask must be a subset of the current one), records the old value and
    // queues its two lines. Returns false if the cell would have no possibility left.
    bool Narrow(int index, CellMask mask);
    // Runs the line solver over queued lines until none is left.
    FastStep Propagate();
    void QueueAllLines();

    size_t TrailSize() const { return trail_.size(); }
    // Puts back every cell changed since the trail had the given size.
    void UndoTo(size_t mark);
    // The cells changed since the mark, oldest first (a cell may appear more than once);
    // -1 for entries that are not cells.
    int TrailCell(size_t position) const {
        return trail_[position].index >= 0 ? trail_[position].index : -1;
    }

    // While probing, changes are tentative: they do not age the lines' change stamps.
    void SetTentative(bool tentative) { tentative_ = tentative; }
    uint32_t Epoch() const { return epoch_; }
    uint32_t LineEpoch(int line) const { return lineEpoch_[line]; }

    // Checks a fully decided grid against every clue run by run.
    bool MatchesClues() const;
    int ColorAt(int index) const;  // the single colour of a decided cell
    bool Poll();
    long LinesSolved() const { return linesSolved_; }

  private:
    // A cell (index >= 0) or, as -1 - slot, a run's start bound (slot 2 * run + 0 first,
    // + 1 last) with its old value.
    struct TrailEntry {
        int32_t index;
        uint16_t old;
    };

    FastLineClue Clue(int line) const;
    int LineLength(int line) const { return line < width_ ? height_ : width_; }
    int CellOf(int line, int pos) const {
        return line < width_ ? pos * width_ + line : (line - width_) * width_ + pos;
    }
    void Touch(int index);
    void Enqueue(int line);
    FastStep SolveLine(int line);
    void KeepStarts(int line);
    bool LineMatches(int line) const;

    int width_ = 0;
    int height_ = 0;
    int undecided_ = 0;
    std::vector<CellMask> cells_;  // row-major: y * width + x
    std::vector<int16_t> lengths_;
    std::vector<uint8_t> colors_;
    std::vector<int32_t> firstRun_;  // per line; lines 0..width-1 columns, then rows
    std::vector<int32_t> runCount_;
    std::vector<int16_t> starts_;  // per run: first and last start still possible
    std::vector<TrailEntry> trail_;
    std::vector<int32_t> queue_;
    std::vector<uint8_t> queued_;
    size_t queueHead_ = 0;
    size_t queueCount_ = 0;
    std::vector<uint32_t> lineEpoch_;
    uint32_t epoch_ = 1;
    bool tentative_ = false;
    std::unique_ptr<FastLineSolver> solver_;
    CellMask lineIn_[kFastMaxLength];
    CellMask lineOut_[kFastMaxLength];
    FastStop stop_;
    bool stopped_ = false;
    uint32_t sincePoll_ = 0;
    long linesSolved_ = 0;
};

}  // namespace vanoria
