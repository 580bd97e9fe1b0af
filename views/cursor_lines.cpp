// The tint of the row and the column under the mouse.
#include "views/cursor_lines.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegion>

#include "views/clue_view.h"
#include "views/device_pixels.h"
#include "views/picture_view.h"

namespace vanoria {
namespace {

// The palette's selection colour, this opaque: the cells stay readable through it.
constexpr int kTintAlpha = 0x38;

QColor Tint() {
    QColor tint = QGuiApplication::palette().color(QPalette::Highlight);
    tint.setAlpha(kTintAlpha);
    return tint;
}

bool Valid(int16_t v) {
    return v != kNoCell && v >= 0;
}

// The strip of line `index` along a view's line axis, in its viewport's logical pixels.
QRect Strip(const QWidget* viewport, bool vertical, int index, int offset) {
    const EditorState& e = Editor();
    const int m = e.DeviceMag();
    const int start = index * m - e.DeviceOffset(offset);
    const QSize size = DeviceSize(viewport->size(), e.pixelRatio);
    return LogicalRect(
        vertical ? QRect(start, 0, m + 2, size.height()) : QRect(0, start, size.width(), m + 2),
        e.pixelRatio);
}

void UpdateStrips(CellPos cell) {
    const EditorState& e = Editor();
    if (e.pictureView) {
        QWidget* vp = e.pictureView->viewport();
        if (Valid(cell.x)) vp->update(Strip(vp, true, cell.x, e.scrollX));
        if (Valid(cell.y)) vp->update(Strip(vp, false, cell.y, e.scrollY));
    }
    if (e.columnClueView && Valid(cell.x)) {
        QWidget* vp = e.columnClueView->viewport();
        vp->update(Strip(vp, true, cell.x, e.scrollX));
    }
    if (e.rowClueView && Valid(cell.y)) {
        QWidget* vp = e.rowClueView->viewport();
        vp->update(Strip(vp, false, cell.y, e.scrollY));
    }
}

}  // namespace

void PaintCursorLines(QPainter& painter, const QRect& viewport, int columnLeft, int rowTop) {
    const int side = Editor().DeviceMag() + 2;
    QRegion region;
    if (columnLeft != kNoCell) region += QRect(columnLeft, 0, side, viewport.height());
    if (rowTop != kNoCell) region += QRect(0, rowTop, viewport.width(), side);
    if (region.isEmpty()) return;
    painter.save();
    painter.setClipRegion(region, Qt::IntersectClip);
    painter.fillRect(viewport, Tint());
    painter.restore();
}

bool CursorLinesShown() {
    const EditorState& e = Editor();
    if (!e.model || !e.settings || !e.settings->HighlightCursorLines) return false;
    return e.mode == kModePicture || e.mode == kModeSolving;
}

void RepaintCursorLines() {
    UpdateStrips(Editor().cursorCell);
}

void CursorLinesMoved(CellPos old, CellPos now) {
    if (!CursorLinesShown()) return;
    UpdateStrips(old);
    UpdateStrips(now);
}

}  // namespace vanoria
