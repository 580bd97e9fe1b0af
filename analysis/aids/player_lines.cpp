// The marks of the player's lines, read again only where something changed.
#include "analysis/aids/player_lines.h"

#include <algorithm>

namespace vanoria {

PlayerLines::PlayerLines() : solver_(std::make_unique<FastLineSolver>()) {}
PlayerLines::~PlayerLines() = default;

void PlayerLines::MarkAllStale(int columns, int rows) {
    columns_.resize(std::max(columns, 0));
    rows_.resize(std::max(rows, 0));
    for (Line& line : columns_) line.stale = true;
    for (Line& line : rows_) line.stale = true;
}

void PlayerLines::MarkStale(bool isColumn, int index) {
    std::vector<Line>& set = Set(isColumn);
    if (index >= 0 && index < int(set.size())) set[index].stale = true;
}

bool PlayerLines::Stale(bool isColumn, int index) const {
    const std::vector<Line>& set = Set(isColumn);
    return index < 0 || index >= int(set.size()) || set[index].stale;
}

bool PlayerLines::Refresh(const Model& model, bool isColumn, int index, bool findContradictions) {
    const int lines = isColumn ? model.DrawSize.x : model.DrawSize.y;
    if (index < 0 || index >= lines) return false;
    std::vector<Line>& set = Set(isColumn);
    if (int(set.size()) != lines) MarkAllStale(model.DrawSize.x, model.DrawSize.y);
    Line& line = set[index];
    if (!line.stale && line.contradictionsAsked == findContradictions) return false;
    const LineMarks before = line.marks;
    line.stale = false;
    line.contradictionsAsked = findContradictions;
    LineMarks& marks = line.marks;
    const int length = isColumn ? model.DrawSize.y : model.DrawSize.x;
    const NumLine& clue = isColumn ? model.Column(index) : model.Row(index);
    if (!ClueRunsOf(clue, length, runs_)) {
        marks = LineMarks{};
        return marks != before;
    }
    PlayerCellsOf(model, isColumn, index, cells_);
    // An empty clue shows one number, the 0.
    marks.crossed.assign(std::max<size_t>(runs_.size(), 1), 0);
    marks.complete = CrossOffRuns(cells_, runs_, std::span(marks.crossed).first(runs_.size()));
    if (runs_.empty()) marks.crossed[0] = marks.complete;
    marks.contradicts = findContradictions && CellsContradictClue(*solver_, cells_, runs_);
    return marks != before;
}

const LineMarks& PlayerLines::Marks(bool isColumn, int index) const {
    static const LineMarks kNone;
    const std::vector<Line>& set = Set(isColumn);
    if (index < 0 || index >= int(set.size())) return kNone;
    return set[index].marks;
}

}  // namespace vanoria
