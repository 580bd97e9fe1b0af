// The ellipse and line tools: their XOR previews and release edits run the same rasterisers.
#include "views/tool_shapes.h"

#include "views/picture_tools.h"
#include "views/picture_view.h"
#include "views/shape_raster.h"

namespace vanoria {
namespace {

using Rasteriser = void (*)(int, int, int, int, const SpanOp&, const CellOp&);

// The preview toggles red cells and spans; the release edits them. Both walk the same shape,
// so the release paints exactly what the preview showed.
ShapeTool RasterTool(Rasteriser raster) {
    ShapeTool tool;
    tool.togglePreview = [raster](PictureView& view, CellPos from, CellPos to) {
        raster(
            from.x, from.y, to.x, to.y,
            [&view](int x1, int y1, int x2, int y2) { view.XorCellRect(x1, y1, x2, y2); },
            [&view](int x, int y) { view.XorCell(x, y); });
    };
    // The shape ends where its last preview did.
    tool.apply = [raster](PictureView& view, CellPos from, CellPos, CellPos last) {
        raster(
            from.x, from.y, last.x, last.y,
            [&view](int x1, int y1, int x2, int y2) { view.EditPictureRect(x1, y1, x2, y2); },
            [&view](int x, int y) { view.EditPictureCell(x, y); });
    };
    return tool;
}

}  // namespace

void InstallShapeTools() {
    SetShapeTool(kToolCircle, RasterTool(&RasterEllipse));
    SetShapeTool(kToolCircleFill, RasterTool(&RasterFilledEllipse));
    SetShapeTool(kToolLine, RasterTool(&RasterLine));
}

}  // namespace vanoria
