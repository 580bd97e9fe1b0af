// The drawing tools' red XOR previews and the cell edits each tool makes when the button is let go.
#pragma once

#include "views/editor_state.h"
#include "views/shape_raster.h"

class QImage;

namespace vanoria {

// Each preview is removed by drawing it again with the same corners: they toggle red on the
// picture view's back buffer (RGB32), in view coordinates (EditMag, scrollX, scrollY).
void XorCell(QImage& image, int x, int y);
void XorCellRect(QImage& image, int x1, int y1, int x2, int y2);
void XorRectOutline(QImage& image, int x1, int y1, int x2, int y2);

// The preview of a shape tool between two cells; nothing for the Pencil.
void DrawToolPreview(QImage& image, int tool, CellPos from, CellPos to);

// The release of a shape tool: the cells of the shape, handed to the picture view's edits
// (EditPictureRect as `editRect`, EditPictureCell as `editCell`). Nothing for the Pencil, whose
// cells were edited while the mouse moved.
void ApplyTool(int tool, CellPos from, CellPos to, const SpanOp& editRect, const CellOp& editCell);
// The same at a button release on a cell: the rectangles end at the release cell, the
// rasterised shapes at the last cell their preview showed (the two differ only when the button
// came up before a move reached the release cell).
void ReleaseTool(int tool, CellPos start, CellPos release, CellPos last, const SpanOp& editRect,
                 const CellOp& editCell);

}  // namespace vanoria
