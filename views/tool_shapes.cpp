// The drawing tools' red XOR previews and the cell edits each tool makes when the button is let go.
#include "views/tool_shapes.h"

#include <QImage>
#include <algorithm>

#include "views/raster_ops.h"

namespace vanoria {
namespace {

constexpr uint32_t kPreviewRed = 0x0000FF;

// Toggles red over picture pixels [left, right) x [top, bottom), shifted by the scroll offsets.
void RedBox(QImage& image, int left, int top, int right, int bottom) {
    const EditorState& e = Editor();
    XorBox(image, RgbFromColorRef(kPreviewRed), left - e.scrollX, top - e.scrollY,
           right - e.scrollX, bottom - e.scrollY);
}

}  // namespace

void XorCell(QImage& image, int x, int y) {
    const int m = Editor().EditMag();
    RedBox(image, x * m, y * m, (x + 1) * m, (y + 1) * m);
}

void XorCellRect(QImage& image, int x1, int y1, int x2, int y2) {
    const int m = Editor().EditMag();
    RedBox(image, std::min(x1, x2) * m, std::min(y1, y2) * m, (std::max(x1, x2) + 1) * m,
           (std::max(y1, y2) + 1) * m);
}

void XorRectOutline(QImage& image, int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 < 2 || y2 - y1 < 2) {
        XorCellRect(image, x1, y1, x2, y2);
        return;
    }
    const int m = Editor().EditMag();
    const int left = x1 * m, top = y1 * m, right = (x2 + 1) * m, bottom = (y2 + 1) * m;
    RedBox(image, left, top, right, top + m);
    RedBox(image, left, bottom - m, right, bottom);
    RedBox(image, left, top + m, left + m, bottom - m);
    RedBox(image, right - m, top + m, right, bottom - m);
}

void DrawToolPreview(QImage& image, int tool, CellPos from, CellPos to) {
    const SpanOp span = [&](int x1, int y1, int x2, int y2) { XorCellRect(image, x1, y1, x2, y2); };
    const CellOp cell = [&](int x, int y) { XorCell(image, x, y); };
    switch (tool) {
        case kToolRect:
            XorRectOutline(image, from.x, from.y, to.x, to.y);
            break;
        case kToolRectFill:
            XorCellRect(image, from.x, from.y, to.x, to.y);
            break;
        case kToolCircle:
        case kToolCircleFill:
        case kToolLine:
            ApplyTool(tool, from, to, span, cell);
            break;
        default:
            break;
    }
}

void ApplyTool(int tool, CellPos from, CellPos to, const SpanOp& editRect, const CellOp& editCell) {
    switch (tool) {
        case kToolRect:
            RasterRectOutline(from.x, from.y, to.x, to.y, editCell);
            break;
        case kToolRectFill:
            editRect(from.x, from.y, to.x, to.y);
            break;
        case kToolCircle:
            RasterEllipse(from.x, from.y, to.x, to.y, editRect, editCell);
            break;
        case kToolCircleFill:
            RasterFilledEllipse(from.x, from.y, to.x, to.y, editRect, editCell);
            break;
        case kToolLine:
            RasterLine(from.x, from.y, to.x, to.y, editRect, editCell);
            break;
        default:
            break;
    }
}

void ReleaseTool(int tool, CellPos start, CellPos release, CellPos last, const SpanOp& editRect,
                 const CellOp& editCell) {
    const bool rectangle = tool == kToolRect || tool == kToolRectFill;
    ApplyTool(tool, start, rectangle ? release : last, editRect, editCell);
}

}  // namespace vanoria
