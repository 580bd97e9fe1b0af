// The drawings of picture files: the problem sheet as printing draws it, cut to the sheet, or
// the answer picture alone; one square of `cell` pixels per cell either way.
#pragma once

#include <QRect>
#include <QSize>

#include "model/puzzle_model.h"
#include "print/print_page.h"

class QPainter;

namespace vanoria {

enum class SheetContent { kProblem, kAnswer };

// The printed sheet's thinnest line is a tenth of a cell; below this it would vanish.
constexpr int kSheetMinCell = 8;
constexpr int kSheetMaxCell = 64;
constexpr int kSheetDefaultCell = 16;

QSize PuzzleSheetSize(const Model& model, SheetContent content, int cell);
// Draws from (0, 0) on a painter whose device is at least PuzzleSheetSize; the problem's
// numbers in `style`.
void DrawPuzzleSheet(QPainter& painter, const Model& model, SheetContent content, int cell,
                     const SheetStyle& style = SheetStyle{});

// Where the problem's sheet lies on the printing's page at one millimetre per cell, margins
// included: the picture file shows this part of the page.
QRect ProblemSheetRect(const Model& model, int cell);

}  // namespace vanoria
