// The picture view: the cells as a magnified grid, edited with the mouse, painted by the analysis.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

#include "views/buffered_view.h"
#include "views/editor_state.h"

namespace vanoria {

struct PixelBuffer;

class PictureView : public BufferedView {
    Q_OBJECT

  public:
    explicit PictureView(QWidget* parent = nullptr);
    ~PictureView() override;

    // Cell painters. They draw into the back buffer only; the screen follows at the next pass of
    // the event loop (or at Flush), so thousands of cells cost one screen update.
    void PaintMarkedCell(int x, int y, int marked);
    void PaintColoredCell(int x, int y, int hasColor);
    void PaintCellRange(int x0, int y0, int x1, int y1);
    // Background, grid and (with paintCells) cells; a shift moves the still-valid pixels first
    // and repaints only the uncovered strip.
    void PaintPictureView(bool paintCells, int shiftX, int shiftY);
    // Background and grid only, at once (the analysis paints the cells itself).
    void RepaintGrid();
    void UpdateScrollRanges(bool reset);
    // Shows on screen what the painters drew since the last flush.
    void Flush();

    // Position in the view (logical pixels) to the cell drawn there; either part may be kNoCell.
    CellPos PixelToCell(int px, int py) const { return CellAt(QPointF(px, py)); }
    CellPos CellAt(QPointF position) const;

    // Picture-mode edits; the drawing tools use them as their cell and span operations.
    void EditPictureCell(int x, int y);
    void EditPictureRect(int x1, int y1, int x2, int y2);
    bool paintWithColor() const { return paintWithColor_; }

    // XOR previews in red; drawing one again removes it.
    void XorCell(int x, int y);
    void XorCellRect(int x1, int y1, int x2, int y2);
    void XorRectOutline(int x1, int y1, int x2, int y2);

    // Ends a drag without applying its release (mode changes, undo); what the drag already
    // changed is kept as its step.
    void EndDrag();
    bool dragActive() const { return dragActive_; }

    // The keyboard's cell cursor; kNoCell until the keys or the mouse first put it somewhere.
    CellPos keyCursor() const { return keyCursor_; }

  protected:
    PaintedGeometry CurrentGeometry() const override;
    void Repaint(int shiftX, int shiftY) override { PaintPictureView(true, shiftX, shiftY); }
    void resizeEvent(QResizeEvent* event) override;
    // The buffer, then the aids' overlay on the screen only.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The grid from the keyboard: the cursor, its edits, the palette's colours.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Ctrl: zoom around the mouse; Shift: sideways; plain: up and down.
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Where the cells are drawn in the buffer: the device cell size and the scroll offsets in
    // device pixels.
    struct DeviceGrid {
        int m, ox, oy;
    };
    DeviceGrid Grid() const;
    // Cell (x, y) with its grid lines, in the buffer's pixels.
    QRect CellBox(int x, int y) const;
    // What an edit key does to the cell under the cursor.
    enum class KeyEdit { None, Color, Blank, Clear };
    bool MoveKeyCursor(int key, bool far);
    CellPos FirstKeyCell() const;
    void PlaceKeyCursor(CellPos cell);
    QRect CellRect(CellPos cell) const;
    void PaintKeyCursor(QPainter& painter) const;
    void StartKeyEdit(KeyEdit edit);
    void ApplyKeyEdit(CellPos cell);
    void FinishKeyEdit();
    void OnScrollBar(Qt::Orientation orientation, int position);
    void CopyCellTile(const PixelBuffer& pixels, int x, int y, const QImage& tile);
    void MarkDirty(const QRect& rect);
    void ApplyRelease(bool left, CellPos cell);
    void ApplySolvingRect(bool left, CellPos from, CellPos to);
    void FinishPictureEdit();
    void FinishAskedPress(bool confirmed, bool left, CellPos cell);
    void TogglePreview(CellPos from, CellPos to);
    // The Pencil paints every cell on the line between two successive mouse positions, so a
    // quick stroke leaves no gaps. The cells are counted past the picture's edges too: a stroke
    // that leaves the picture and comes back in elsewhere does not cut across the corner.
    bool PencilStroke() const;
    QPoint StrokeCell(QPointF position) const;
    void ContinueStroke(QPointF position);

    std::vector<const QRgb*> rowTiles_;  // PaintCellRange's tiles of one cell row
    QRect dirty_;
    bool flushPosted_ = false;

    bool dragActive_ = false;
    CellPos dragStart_;
    CellPos dragLast_;
    QPoint strokeLast_;  // StrokeCell of the Pencil's last mouse position
    bool paintWithColor_ = true;

    CellPos keyCursor_;
    KeyEdit heldEdit_ = KeyEdit::None;  // an edit key held down: moves paint as a drag
    int heldKey_ = 0;
    int wheelRest_ = 0;  // wheel turns short of a notch, kept for the next event
};

// The same operations on the one picture view; each does nothing while it does not exist.
void PaintMarkedCell(int x, int y, int marked);
void PaintColoredCell(int x, int y, int hasColor);
void PaintCellRange(int x0, int y0, int x1, int y1);
void FlushPictureView();
void RepaintPictureGrid();
void RepaintPictureCells();
void UpdatePictureScrollRanges(int reset);
void InvalidatePictureView(int shiftX, int shiftY);
void EndPictureDrag();
// Scrolls the picture, and the clue view that shares its offset, just far enough that a column
// (or a row) is wholly in view.
void ScrollLineIntoView(bool isColumn, int index);
// Stores the cell under the mouse as cursorCell and tells the listener when it moved.
void TrackCursorCell(int x, int y);

}  // namespace vanoria
