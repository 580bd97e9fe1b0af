// What a screen reader says of a cell, a colour and a clue line.
#pragma once

#include <QString>
#include <cstdint>

#include "model/puzzle_model.h"

namespace vanoria {

struct LineMarks;

// "色3（赤）": the palette number, and a rough name of its RGB for those who cannot see it.
QString ColorWords(const uint32_t* colorTable, int color);
// A cell's state: its colour, the × of a blank-marked cell, else blank (or undecided while
// solving, where an empty cell is one the player has not decided yet).
QString CellStateWords(const Model& model, int16_t mode, const DrawCell& cell);
// "3列 5行: …" of cell (x, y), 0-based in, 1-based out.
QString CellWords(const Model& model, int16_t mode, int x, int y);
// The line's numbers in reading order with their colours; with marks (solving), the numbers
// crossed off, a matched line and a contradicted one.
QString ClueLineWords(const Model& model, bool isColumn, int line, const LineMarks* marks);

}  // namespace vanoria
