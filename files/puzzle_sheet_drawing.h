// A small drawing of the puzzle for picture files: the problem grid with its clues, or the
// answer picture, one square of `cell` pixels per cell.
#pragma once

#include <QSize>

#include "model/puzzle_model.h"

class QPainter;

namespace vanoria {

enum class SheetContent { kProblem, kAnswer };

constexpr int kSheetMinCell = 4;
constexpr int kSheetMaxCell = 64;
constexpr int kSheetDefaultCell = 16;

QSize PuzzleSheetSize(const Model& model, SheetContent content, int cell);
// Draws from (0, 0) on a painter whose device is at least PuzzleSheetSize.
void DrawPuzzleSheet(QPainter& painter, const Model& model, SheetContent content, int cell);

}  // namespace vanoria
