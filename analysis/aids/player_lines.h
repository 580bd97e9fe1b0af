// The marks the clue views show for the player's lines, kept per line and brought up to date
// only for the lines whose cells or clues changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/aids/line_marks.h"
#include "model/puzzle_model.h"

namespace vanoria {

// What a line shows: the numbers the cells pin down, the whole line matched, a contradiction.
struct LineMarks {
    std::vector<uint8_t> crossed;  // one entry per clue number
    bool complete = false;
    bool contradicts = false;
    friend bool operator==(const LineMarks&, const LineMarks&) = default;
};

class PlayerLines {
  public:
    PlayerLines();
    ~PlayerLines();

    // Every line of a model with these sizes is to be read again.
    void MarkAllStale(int columns, int rows);
    void MarkStale(bool isColumn, int index);
    bool Stale(bool isColumn, int index) const;
    // Reads the line from the model's working layer when it is stale; true when its marks
    // differ from the ones it had. Contradictions are looked for only when asked to.
    bool Refresh(const Model& model, bool isColumn, int index, bool findContradictions);
    // The line's marks as last read; nothing marked for a line never read.
    const LineMarks& Marks(bool isColumn, int index) const;

  private:
    struct Line {
        LineMarks marks;
        bool stale = true;
        bool contradictionsAsked = false;
    };
    std::vector<Line>& Set(bool isColumn) { return isColumn ? columns_ : rows_; }
    const std::vector<Line>& Set(bool isColumn) const { return isColumn ? columns_ : rows_; }

    std::vector<Line> columns_, rows_;
    std::unique_ptr<FastLineSolver> solver_;  // large tables: on the heap
    std::vector<int8_t> cells_;
    std::vector<ClueRun> runs_;
};

}  // namespace vanoria
