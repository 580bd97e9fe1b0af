// The Pencil's stroke: the cells between two successive mouse positions, painted as a line.
#include "views/picture_tools.h"
#include "views/picture_view.h"
#include "views/shape_raster.h"

namespace vanoria {
namespace {

// Rounds toward minus infinity, so that positions left of or above the picture name cells -1,
// -2, ... rather than cell 0.
int FloorDiv(int value, int divisor) {
    const int q = value / divisor;
    return q * divisor > value ? q - 1 : q;
}

}  // namespace

bool PictureView::PencilStroke() const {
    return dragActive_ && Editor().mode == kModePicture && !FindShapeTool(Editor().currentTool);
}

QPoint PictureView::StrokeCell(QPointF position) const {
    const DeviceGrid g = Grid();
    const QPoint d = ToDevice(position);
    return {FloorDiv(d.x() + g.ox, g.m), FloorDiv(d.y() + g.oy, g.m)};
}

void PictureView::ContinueStroke(QPointF position) {
    const QPoint cell = StrokeCell(position);
    if (cell == strokeLast_) return;
    // Cells outside the picture are left out by the edits themselves.
    RasterLine(
        strokeLast_.x(), strokeLast_.y(), cell.x(), cell.y(),
        [this](int x1, int y1, int x2, int y2) { EditPictureRect(x1, y1, x2, y2); },
        [this](int x, int y) { EditPictureCell(x, y); });
    strokeLast_ = cell;
}

}  // namespace vanoria
