// What the player's cells of one line say about its clue: the numbers they pin down, whether
// they match it whole, whether they can still match it at all.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/fast/fast_line_solver.h"
#include "model/puzzle_model.h"

namespace vanoria {

// A player's cell: open, marked blank, or a colour 1..15.
constexpr int8_t kOpenCell = -1;
constexpr int8_t kBlankCell = 0;

struct ClueRun {
    int16_t length = 0;
    uint8_t color = 0;
};

// The runs of a clue line; an empty line (its one number 0) has none. False for a clue no line
// of `length` cells can be checked against (a number outside 1..length, no colour, too many
// runs): such a line is left unmarked.
bool ClueRunsOf(const NumLine& line, int length, std::vector<ClueRun>& runs);

// The player's cells of column x (isColumn) or row y, from the working layer.
void PlayerCellsOf(const Model& model, bool isColumn, int index, std::vector<int8_t>& cells);

// Sets crossed[i] for every run the cells pin down: the run is there whole, ended on both sides
// by a blank, another colour or the edge, and every cell between it and one end of the line is
// decided, holding exactly the runs before it (or after it) in order. Open cells stop the
// reading, so a run that might be another number is never crossed off. Returns true when the
// coloured cells are exactly the clue's runs (the line is complete); then every run is crossed.
// crossed has runs.size() entries.
bool CrossOffRuns(std::span<const int8_t> cells, std::span<const ClueRun> runs,
                  std::span<uint8_t> crossed);

// True when no placement of the runs agrees with the cells, by the line's own logic. A clue that
// does not fit the line even with every cell open is never the player's contradiction.
bool CellsContradictClue(FastLineSolver& solver, std::span<const int8_t> cells,
                         std::span<const ClueRun> runs);

}  // namespace vanoria
