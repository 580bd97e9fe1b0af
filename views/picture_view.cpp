// The picture view widget: back buffer, repaint with the pending shift, scroll ranges, painters.
#include "views/picture_view.h"

#include <QMetaObject>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "views/aid_overlay_view.h"
#include "views/cell_tiles.h"
#include "views/clue_view.h"
#include "views/cursor_lines.h"
#include "views/device_pixels.h"
#include "views/grid_lines.h"
#include "views/player_marks.h"
#include "views/raster_ops.h"
#include "views/scroll_bars.h"
#include "views/view_accessibles.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

// The grid line before a cell's tile.
constexpr int kGridLine = 2;

// Dereferences without a test, so callers check Editor().model first.
Model& TheModel() {
    return *Editor().model;
}

}  // namespace

PictureView::PictureView(QWidget* parent) : BufferedView(parent) {
    InstallViewAccessibles();
    setFocusPolicy(Qt::StrongFocus);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) SetUpCellScrollBar(bar);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { OnScrollBar(Qt::Horizontal, v); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { OnScrollBar(Qt::Vertical, v); });
    Editor().pictureView = this;
    UpdateScrollRanges(true);
}

PictureView::~PictureView() {
    // Another view may have registered since; its pointer must survive this one's end.
    if (Editor().pictureView == this) Editor().pictureView = nullptr;
}

void PictureView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges(false);
    DropPending();
    // A zero shift makes PaintPictureView cover the whole buffer instead of one strip.
    Invalidate(0, 0);
}

void PictureView::paintEvent(QPaintEvent* event) {
    BufferedView::paintEvent(event);
    if (!Editor().model) return;
    const EditorState& e = Editor();
    const DeviceGrid g = Grid();
    QPainter painter(viewport());
    UseDevicePixels(painter);
    if (CursorLinesShown()) {
        const CellPos c = e.cursorCell;
        PaintCursorLines(painter, buffer_.rect(),
                         c.x >= 0 && c.x != kNoCell ? c.x * g.m - g.ox : kNoCell,
                         c.y >= 0 && c.y != kNoCell ? c.y * g.m - g.oy : kNoCell);
    }
    PaintAidOverlay(painter, TheModel(), [g](int x, int y) {
        return QRect(x * g.m - g.ox + kGridLine, y * g.m - g.oy + kGridLine, g.m - kGridLine,
                     g.m - kGridLine);
    });
    PaintKeyCursor(painter);
}

void PictureView::wheelEvent(QWheelEvent* event) {
    // One notch of the wheel is 120; a notch scrolls three cells or zooms by one cell size.
    constexpr int kNotch = 120;
    constexpr int kCellsPerNotch = 3;
    const QPoint delta = event->angleDelta();
    wheelRest_ += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = wheelRest_ / kNotch;
    wheelRest_ -= notches * kNotch;
    event->accept();
    if (notches == 0) return;
    if (event->modifiers() & Qt::ControlModifier) {
        const QPoint p = event->position().toPoint();
        Editor().listener->ZoomRequested(notches, p.x(), p.y());
        return;
    }
    QScrollBar* bar =
        event->modifiers() & Qt::ShiftModifier ? horizontalScrollBar() : verticalScrollBar();
    bar->setValue(bar->value() - notches * kCellsPerNotch);
}

void PictureView::RepaintGrid() {
    EnsureBufferSize();
    DropPending();
    PaintPictureView(false, 0, 0);
}

void PictureView::MarkDirty(const QRect& rect) {
    // The union is one bounding box, so two far corners mark everything between them. flushPosted_
    // keeps a burst of calls down to one queued Flush.
    dirty_ |= rect;
    if (flushPosted_) return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(this, &PictureView::Flush, Qt::QueuedConnection);
}

void PictureView::Flush() {
    flushPosted_ = false;
    if (dirty_.isEmpty()) return;
    UpdateDevice(dirty_);
    dirty_ = QRect();
}

CellPos PictureView::CellAt(QPointF position) const {
    const EditorState& editor = Editor();
    if (!editor.model) return {};
    const Model& model = TheModel();
    CellPos cell;
    const DeviceGrid g = Grid();
    const QPoint d = ToDevice(position);
    const QSize extent = DeviceSize(viewport()->size(), editor.pixelRatio);
    const int x = (d.x() + g.ox) / g.m;
    const int y = (d.y() + g.oy) / g.m;
    if (d.x() >= 0 && d.x() < extent.width() && x < model.DrawSize.x) cell.x = int16_t(x);
    if (d.y() >= 0 && d.y() < extent.height() && y < model.DrawSize.y) cell.y = int16_t(y);
    return cell;
}

QRect PictureView::CellBox(int x, int y) const {
    const DeviceGrid g = Grid();
    return QRect(x * g.m - g.ox, y * g.m - g.oy, g.m + kGridLine, g.m + kGridLine);
}

PictureView::DeviceGrid PictureView::Grid() const {
    const EditorState& e = Editor();
    return {e.DeviceMag(), e.DeviceOffset(e.scrollX), e.DeviceOffset(e.scrollY)};
}

void PictureView::CopyCellTile(const PixelBuffer& pixels, int x, int y, const QImage& tile) {
    const DeviceGrid g = Grid();
    const int m = g.m;
    const int px = x * m - g.ox + kGridLine;
    const int py = y * m - g.oy + kGridLine;
    if (px >= pixels.width || py >= pixels.height || px + m < 0 || py + m < 0) return;
    CopyTile(pixels, tile, px, py);
}

void PictureView::PaintMarkedCell(int x, int y, int marked) {
    if (!Editor().model) return;
    const Model& model = TheModel();
    if (x < 0 || y < 0 || x >= model.DrawSize.x || y >= model.DrawSize.y) return;
    EnsureBufferCurrent();
    const CellTiles& tiles = Tiles();
    CopyCellTile(PixelBuffer(buffer_), x, y, marked ? tiles.mark : tiles.blank);
    MarkDirty(CellBox(x, y));
    NoteCellChanged(x, y);
    Editor().listener->PictureCellPainted(x, y);
}

void PictureView::PaintColoredCell(int x, int y, int hasColor) {
    if (!Editor().model) return;
    const Model& model = TheModel();
    if (x < 0 || y < 0 || x >= model.DrawSize.x || y >= model.DrawSize.y) return;
    EnsureBufferCurrent();
    const DrawCell& cell = model.Cell(x, y);
    const CellTiles& tiles = Tiles();
    const QImage* tile = &tiles.blank;
    if (cell.mark)
        tile = &tiles.mark;
    else if (hasColor)
        tile = cell.searchMark ? &tiles.sunken[cell.shown] : &tiles.raised[cell.shown];
    CopyCellTile(PixelBuffer(buffer_), x, y, *tile);
    MarkDirty(CellBox(x, y));
    NoteCellChanged(x, y);
    Editor().listener->PictureCellPainted(x, y);
}

void PictureView::PaintCellRange(int x0, int y0, int x1, int y1) {
    const EditorState& editor = Editor();
    if (!editor.model) return;
    const Model& model = TheModel();
    EnsureBufferCurrent();
    const DeviceGrid g = Grid();
    const int m = g.m;
    // Cells outside the buffer would be clipped away whole; leave them out of the loops.
    x0 = std::max({x0, 0, g.ox / m});
    y0 = std::max({y0, 0, g.oy / m});
    x1 = std::min({x1, model.DrawSize.x - 1, (g.ox + buffer_.width()) / m});
    y1 = std::min({y1, model.DrawSize.y - 1, (g.oy + buffer_.height()) / m});
    const CellTiles& tiles = Tiles();
    const PixelBuffer pixels(buffer_);
    // Row by row in memory order, each tile row clipped to the buffer; the result is the same
    // as copying tile after tile down the columns, only the writes stay sequential.
    const int side = tiles.blank.width();
    const qsizetype tileStride = tiles.blank.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::vector<const QRgb*>& rowTiles = rowTiles_;
    rowTiles.resize(std::max(x1 - x0 + 1, 0));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x)
            rowTiles[x - x0] =
                reinterpret_cast<const QRgb*>(tiles.ForCell(model.Cell(x, y)).constBits());
        const int py = y * m - g.oy + kGridLine;
        const int rFrom = std::max(0, -py), rTo = std::min(side, pixels.height - py);
        for (int r = rFrom; r < rTo; ++r) {
            QRgb* dst = pixels.Row(py + r);
            for (int x = x0; x <= x1; ++x) {
                const int px = x * m - g.ox + kGridLine;
                const int from = std::max(0, -px), to = std::min(side, pixels.width - px);
                const QRgb* src = rowTiles[x - x0] + tileStride * r;
                for (int i = from; i < to; ++i) dst[px + i] = src[i];
            }
        }
    }
    if (x0 <= x1 && y0 <= y1)
        MarkDirty(QRect(x0 * m - g.ox, y0 * m - g.oy, (x1 - x0 + 1) * m + kGridLine,
                        (y1 - y0 + 1) * m + kGridLine));
}

void PictureView::PaintPictureView(bool paintCells, int shiftX, int shiftY) {
    if (buffer_.isNull() || !Editor().model) return;
    const EditorState& editor = Editor();
    const Model& model = TheModel();
    const DeviceGrid g = Grid();
    const int m = g.m;
    const int cw = buffer_.width(), ch = buffer_.height();
    const int nc = cw / m + 1, nr = ch / m + 1;
    int c0 = 0, c1 = nc, r0 = 0, r1 = nr;
    if (shiftX > 0) {
        if (nc - 1 >= shiftX)
            MoveBlock(buffer_, shiftX * m, 0, (nc - 1 - shiftX) * m + 2, nr * m + 2, 0, 0);
        c0 = nc - 1 - shiftX;
    } else if (shiftX < 0) {
        if (nc - 1 + shiftX >= 0)
            MoveBlock(buffer_, 0, 0, (nc + shiftX) * m + 2, nr * m + 2, -shiftX * m, 0);
        c1 = -shiftX;
    } else if (shiftY > 0) {
        if (nr - 1 >= shiftY)
            MoveBlock(buffer_, 0, shiftY * m, nc * m + 2, (nr - 1 - shiftY) * m + 2, 0, 0);
        r0 = nr - 1 - shiftY;
    } else if (shiftY < 0) {
        if (nr - 1 + shiftY >= 0)
            MoveBlock(buffer_, 0, 0, nc * m + 2, (nr + shiftY) * m + 2, 0, -shiftY * m);
        r1 = -shiftY;
    }
    c0 = std::max(c0 + g.ox / m, 0);
    c1 = std::min(c1 + g.ox / m, int(model.DrawSize.x));
    r0 = std::max(r0 + g.oy / m, 0);
    r1 = std::min(r1 + g.oy / m, int(model.DrawSize.y));

    const ViewColors colors = CurrentViewColors();
    const QRgb clear =
        editor.settings ? RgbFromColorRef(editor.settings->EditClearColor) : colors.face;
    // Cells and grid lines cover the whole picture rectangle; with tiles of the current size
    // the fill under them would only be painted over.
    if (!paintCells || Tiles().side != m - kGridLine)
        FillBox(buffer_, clear, c0 * m - g.ox, r0 * m - g.oy, c1 * m - g.ox + 2, r1 * m - g.oy + 2);
    const int pictureRight = model.DrawSize.x * m - g.ox + 2;
    const int pictureBottom = model.DrawSize.y * m - g.oy + 2;
    if (pictureRight < cw) FillBox(buffer_, colors.face, pictureRight, 0, cw, ch);
    if (pictureBottom < ch) FillBox(buffer_, colors.face, 0, pictureBottom, cw, ch);
    if (c0 <= model.DrawSize.x && r0 <= model.DrawSize.y)
        DrawGridLines(buffer_, {c0, c1, r0, r1}, m, g.ox, g.oy, colors);
    MarkPainted();
    if (paintCells) PaintCellRange(c0, r0, c1 - 1, r1 - 1);
    MarkDirty(buffer_.rect());
}

PaintedGeometry PictureView::CurrentGeometry() const {
    const Model& model = TheModel();
    const DeviceGrid g = Grid();
    return {g.m, model.DrawSize.x, model.DrawSize.y, g.ox, g.oy};
}

void PictureView::UpdateScrollRanges(bool reset) {
    EditorState& editor = Editor();
    if (!editor.model) return;
    FollowScreenRatio();
    if (reset) {
        editor.scrollX = editor.scrollY = 0;
        editor.columnClueScroll = editor.rowClueScroll = 0;
    }
    const Model& model = TheModel();
    const int m = editor.EditMag();
    // Whole cells of the device cell size fit the view's device pixels.
    const int dm = editor.DeviceMag();
    const double ratio = editor.pixelRatio;
    const QSize area = DeviceSize(size(), ratio);
    // Room for the other bar once either bar shows: the style's bar width, not a fixed 20 pixels.
    const int bar = int(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) * ratio);
    int maxX = std::max(model.DrawSize.x - (area.width() - kGridLine) / dm, 0);
    int maxY = std::max(model.DrawSize.y - (area.height() - kGridLine) / dm, 0);
    if (maxX > 0 || maxY > 0) {
        maxX = model.DrawSize.x - (area.width() - kGridLine - bar) / dm;
        maxY = model.DrawSize.y - (area.height() - kGridLine - bar) / dm;
    }
    maxX = std::max(maxX, 0);
    maxY = std::max(maxY, 0);
    const int oldX = editor.scrollX, oldY = editor.scrollY;
    if (editor.scrollX / m > maxX) editor.scrollX = maxX * m;
    if (editor.scrollY / m > maxY) editor.scrollY = maxY * m;
    SetScrollBarQuietly(horizontalScrollBar(), maxX, editor.scrollX / m);
    SetScrollBarQuietly(verticalScrollBar(), maxY, editor.scrollY / m);
    // The pixels no longer match a moved offset; a new cell size or picture size is caught by
    // the paint itself.
    if (editor.scrollX != oldX || editor.scrollY != oldY) Invalidate(0, 0);
    viewport()->update();
}

void PictureView::OnScrollBar(Qt::Orientation orientation, int position) {
    EditorState& editor = Editor();
    const int m = editor.EditMag();
    const bool horizontal = orientation == Qt::Horizontal;
    int32_t& offset = horizontal ? editor.scrollX : editor.scrollY;
    const int old = offset / m;
    if (position == old) return;
    // The number input's highlight would be moved with the pixels; it is drawn again later.
    if (editor.numberInputOpen && editor.numberInputColumn == horizontal) {
        if (horizontal)
            XorColumnLine(editor.numberInputLine);
        else
            XorRowLine(editor.numberInputLine);
    }
    // Must follow the XOR above, which has to remove the highlight at the offset where it was
    // drawn.
    offset = position * m;
    const int difference = position - old;
    if (horizontal) {
        // Going from 2 to 5 passes +3, so the pixels move three cells left; the clue view on this
        // axis gets the same shift.
        Invalidate(difference, 0);
        InvalidateColumnClueView(difference, 0);
    } else {
        Invalidate(0, difference);
        InvalidateRowClueView(difference, 0);
    }
}

}  // namespace vanoria
