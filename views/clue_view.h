// The column clue view (above the picture) and the row clue view (left of it).
#pragma once

#include <QImage>

#include "views/buffered_view.h"
#include "views/editor_state.h"

namespace vanoria {

class NumberBoxPainter;
struct LineMarks;

// A place in a clue frame: a line (column or row) and a slot counted from the picture side.
struct ClueHit {
    int16_t line = kNoCell;
    int16_t slot = kNoCell;
    bool Valid() const { return line != kNoCell && slot != kNoCell; }
    friend bool operator==(const ClueHit&, const ClueHit&) = default;
};

class ClueView : public BufferedView {
    Q_OBJECT

  public:
    // isColumn: the column clue view (its lines scroll with scrollX, its own bar is vertical);
    // otherwise the row clue view (lines with scrollY, own bar horizontal).
    ClueView(bool isColumn, QWidget* parent = nullptr);
    ~ClueView() override;

    bool isColumn() const { return isColumn_; }
    // Invalidate's shift is (along the lines, along the slots).
    void UpdateScrollRange();
    // Every visible line's numbers again, done numbers in their style in solving mode.
    void RepaintClues();
    // All boxes of lines first..last; withDone draws done numbers in the done style (solving).
    void DrawLineNumbers(int first, int last, bool withDone);
    // One line's boxes again, as a paint would draw them, and that strip on screen.
    void RedrawLine(int line);
    // Toggles the red highlight of one whole line strip.
    void XorLine(int line);

    // The box drawn under a position in the view (logical pixels).
    ClueHit HitTest(int px, int py, bool bounded) const { return HitAt(QPointF(px, py), bounded); }
    ClueHit HitAt(QPointF position, bool bounded) const;

  protected:
    PaintedGeometry CurrentGeometry() const override;
    void Repaint(int alongLines, int alongSlots) override { PaintView(alongLines, alongSlots); }
    void resizeEvent(QResizeEvent* event) override;
    // The buffer, then the strip of the line under the mouse.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Geometry along the two axes: u runs along the lines, v along the slots.
    struct Axes {
        int lineCount, slotCount;  // DrawSize and NumberSize of this view's direction
        int lineOffset, boxOffset;
        int uExtent, vExtent;  // buffer size along u and v
    };
    Axes CurrentAxes() const;
    // A rectangle in pixels, right and bottom excluded (as FillBox and XorBox take it).
    struct Box {
        int left, top, right, bottom;
    };
    // (u0, v0) .. (u1, v1) in pixels.
    Box ToPixels(int u0, int v0, int u1, int v1) const;
    LineSet& Lines() const;
    void PaintView(int alongLines, int alongSlots);
    void OnScrollBar(int position);
    void XorSelection(ClueHit a, ClueHit b);
    void DrawLine(NumberBoxPainter& boxes, int line, bool withDone);
    // How the player's marks show on a line: in red, dimmed whole, numbers crossed one by one.
    struct LineLook {
        const LineMarks* marks = nullptr;
        bool red = false, dimmed = false, each = false;
    };
    static LineLook LookOf(const LineMarks* marks);
    void DimBox(QPoint p);
    void FinishRelease(Qt::MouseButton button, QPointF p);
    void ApplyLineCommand(Qt::MouseButton button, ClueHit hit);
    void ApplyToSelection(bool recolor);
    void PickColor(ClueHit hit);
    void SetCursorForMode();

    bool isColumn_;
    // The view shows the slots next to the picture, where the numbers are: a band made smaller
    // keeps them in sight. Scrolling away from that end lets it go.
    bool atPicture_ = true;

    bool pressedHere_ = false;
    bool selectionActive_ = false;
    Qt::MouseButton selectionButton_ = Qt::NoButton;
    ClueHit anchor_, end_;
};

// The same operations on the two views; each does nothing while its view does not exist.
void RepaintColumnClues();
void RepaintRowClues();
void DrawColumnLineNumbers(int first, int last);
void DrawRowLineNumbers(int first, int last);
void InvalidateColumnClueView(int alongLines, int alongSlots);
void InvalidateRowClueView(int alongLines, int alongSlots);
void XorColumnLine(int column);
void XorRowLine(int row);
void UpdateClueScrollRange(bool isColumn);

}  // namespace vanoria
