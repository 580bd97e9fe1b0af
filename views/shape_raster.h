// Rasterisers that turn a line, a rectangle outline or an ellipse between two cells into cells.
#pragma once

#include <functional>

namespace vanoria {

// A rectangle of cells, corners in either order, both included.
using SpanOp = std::function<void(int x1, int y1, int x2, int y2)>;
// One cell.
using CellOp = std::function<void(int x, int y)>;

// The preview and the edit run these same walks; only the operations differ (XOR feedback or
// cell edits), so what the user saw while dragging is what the release paints.
void RasterLine(int x1, int y1, int x2, int y2, const SpanOp& span, const CellOp& cell);
// The outline of the ellipse inscribed in the cell rectangle.
void RasterEllipse(int x1, int y1, int x2, int y2, const SpanOp& span, const CellOp& cell);
// The ellipse with its inside, as column or row runs.
void RasterFilledEllipse(int x1, int y1, int x2, int y2, const SpanOp& span, const CellOp& cell);
// The border cells of the rectangle: every row's left and right cell, then every column's top
// and bottom cell (corners come twice; editing a cell twice changes nothing).
void RasterRectOutline(int x1, int y1, int x2, int y2, const CellOp& cell);

}  // namespace vanoria
