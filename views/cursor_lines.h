// The row and the column under the mouse (or the keyboard's cursor), lightly tinted across the
// picture and through their clue lines. Drawn over the views' pixels on the screen only, so
// the back buffers and what a scroll moves stay as they were.
#pragma once

#include <QPainter>
#include <QRect>

#include "views/editor_state.h"

namespace vanoria {

// Tints, in a view's device pixels, the column strip at `columnLeft` and the row strip at
// `rowTop` (each DeviceMag + 2 pixels wide, across the whole view); either may be absent (kNoCell).
// The cell where they cross is tinted once.
void PaintCursorLines(QPainter& painter, const QRect& viewport, int columnLeft, int rowTop);
// The strips are shown at all: the setting, and a mode with cells to point at.
bool CursorLinesShown();
// cursorCell moved from `old`: the strips it leaves and enters are painted again in the three
// views.
void CursorLinesMoved(CellPos old, CellPos now);
// The setting changed: the strips come or go.
void RepaintCursorLines();

}  // namespace vanoria
