// The toolbox's position box: the cell under the mouse, or the line the number input is on.
#pragma once

#include <QString>

#include "views/editor_state.h"

namespace vanoria {

// Draws `text` in the position box; it stays there through the toolbox's repaints.
void ShowPositionText(const QString& text);
// "横, %3d" for a column, "縦, %3d" for a row, 1-based; nothing for a negative index.
void ShowLinePosition(bool isColumn, int index);
// "%3d, %3d" of the 1-based column and row when both are cells; otherwise the box keeps its text.
void ShowCellPosition(CellPos cell);

}  // namespace vanoria
