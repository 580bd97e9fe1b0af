// The drawing tools other than the Pencil, as the picture view drives them during a drag.
#pragma once

#include <functional>

#include "views/editor_state.h"

namespace vanoria {

class PictureView;

// A shape tool draws an XOR preview between the drag's first cell and the current one, and
// edits the cells of the shape at the release with the view's EditPictureCell and
// EditPictureRect (paintWithColor is already set from the button).
struct ShapeTool {
    // Drawing the preview twice with the same corners removes it.
    std::function<void(PictureView& view, CellPos from, CellPos to)> togglePreview;
    // `release` is the cell under the mouse at the release, `last` the end of the last preview.
    std::function<void(PictureView& view, CellPos from, CellPos release, CellPos last)> apply;
};

// Installs (or with an empty tool removes) the tool with this id; Rect and RectFill come built
// in, the ellipse and line tools are installed by the toolbox.
void SetShapeTool(int toolId, ShapeTool tool);
// Null for the Pencil and for ids without a tool.
const ShapeTool* FindShapeTool(int toolId);

}  // namespace vanoria
