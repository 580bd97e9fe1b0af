// Mouse editing in the picture view: the Pencil and shape tools in picture mode, rectangles of
// colour and marks in solving mode, and the XOR feedback of both.
#include <QMouseEvent>
#include <algorithm>

#include "analysis/answer_store.h"
#include "model/clues.h"
#include "views/clue_guard.h"
#include "views/clue_view.h"
#include "views/edit_steps.h"
#include "views/mouse_buttons.h"
#include "views/picture_tools.h"
#include "views/picture_view.h"
#include "views/raster_ops.h"
#include "views/view_cursors.h"

namespace vanoria {
namespace {

// Turns mouse drags on the cell grid into edits of the model. A press opens an edit and records
// the drag's first cell; moves either edit cells at once, when picture mode has no shape tool, or
// shift a red XOR preview; the release removes the preview, applies the shape or rectangle,
// updates clues and totals, and commits. Since XOR undoes itself, dragLast_ must stay the far
// corner of the preview now drawn, or the next toggle would leave red behind.
constexpr QRgb kFeedbackRed = RgbFromColorRef(0x0000FF);

bool IsCell(CellPos c) {
    return c.x != kNoCell && c.y != kNoCell;
}

bool EditsCells(int mode) {
    return Editor().model && (mode == kModePicture || mode == kModeSolving);
}

const ShapeTool* CurrentShapeTool() {
    return Editor().mode == kModePicture ? FindShapeTool(Editor().currentTool) : nullptr;
}

}  // namespace

void PictureView::EditPictureCell(int x, int y) {
    Model& model = *Editor().model;
    if (x < 0 || y < 0 || x >= model.DrawSize.x || y >= model.DrawSize.y) return;
    DrawCell& cell = model.Cell(x, y);
    // PaintColoredCell picks the sunken tile while searchMark is set, so it is cleared before
    // painting and the edited cell comes out raised.
    cell.searchMark = 0;
    if (paintWithColor_) {
        cell.shown = Editor().currentColor & 0xF;
        // Only a real colour removes the mark. Colour 0 leaves it, and PaintColoredCell then still
        // draws the mark tile.
        if (cell.shown) cell.mark = 0;
        cell.picture = cell.shown;
    } else {
        cell.picture = 0;
        cell.shown = 0;
    }
    PaintColoredCell(x, y, cell.shown != 0);
}

void PictureView::EditPictureRect(int x1, int y1, int x2, int y2) {
    const Model& model = *Editor().model;
    const int right = std::min(std::max(x1, x2), model.DrawSize.x - 1);
    const int bottom = std::min(std::max(y1, y2), model.DrawSize.y - 1);
    for (int x = std::max(std::min(x1, x2), 0); x <= right; ++x)
        for (int y = std::max(std::min(y1, y2), 0); y <= bottom; ++y) EditPictureCell(x, y);
}

void PictureView::XorCell(int x, int y) {
    EnsureBufferCurrent();
    const DeviceGrid g = Grid();
    const int m = g.m;
    const QRect box(x * m - g.ox, y * m - g.oy, m, m);
    XorBox(buffer_, kFeedbackRed, box.left(), box.top(), box.left() + m, box.top() + m);
    MarkDirty(box);
}

void PictureView::XorCellRect(int x1, int y1, int x2, int y2) {
    EnsureBufferCurrent();
    const DeviceGrid g = Grid();
    const int m = g.m;
    const int left = std::min(x1, x2) * m - g.ox, top = std::min(y1, y2) * m - g.oy;
    const int right = (std::max(x1, x2) + 1) * m - g.ox;
    const int bottom = (std::max(y1, y2) + 1) * m - g.oy;
    XorBox(buffer_, kFeedbackRed, left, top, right, bottom);
    MarkDirty(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void PictureView::XorRectOutline(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 < 2 || y2 - y1 < 2) return XorCellRect(x1, y1, x2, y2);
    EnsureBufferCurrent();
    const DeviceGrid g = Grid();
    const int m = g.m;
    const int l = x1 * m - g.ox, t = y1 * m - g.oy;
    const int r = (x2 + 1) * m - g.ox, b = (y2 + 1) * m - g.oy;
    XorBox(buffer_, kFeedbackRed, l, t, r, t + m);          // top
    XorBox(buffer_, kFeedbackRed, l, b - m, r, b);          // bottom
    XorBox(buffer_, kFeedbackRed, l, t + m, l + m, b - m);  // left
    XorBox(buffer_, kFeedbackRed, r - m, t + m, r, b - m);  // right
    MarkDirty(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
}

// Mode and tool are read afresh on each call, so a preview is removed correctly only while both
// are what they were when it was drawn. With the Pencil nothing is drawn.
void PictureView::TogglePreview(CellPos from, CellPos to) {
    if (const ShapeTool* tool = CurrentShapeTool())
        tool->togglePreview(*this, from, to);
    else if (Editor().mode == kModeSolving)
        XorCellRect(from.x, from.y, to.x, to.y);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    const MouseButtons mb = NormalizeMouseButtons(*event);
    const QPointF pixel = event->position();
    const CellPos c = CellAt(pixel);
    EditorState& editor = Editor();
    if (PencilStroke()) {
        paintWithColor_ = mb.leftHeld;
        ContinueStroke(pixel);
    }
    if (!EditsCells(editor.mode) || !IsCell(c)) {
        viewport()->setCursor(Qt::ArrowCursor);
        if (!editor.numberInputOpen) TrackCursorCell(c.x, c.y);
        return;
    }
    TrackCursorCell(c.x, c.y);
    viewport()->setCursor(Cursors().drawMagic);
    if (!dragActive_ || c == dragLast_) return;
    if (editor.mode != kModePicture || CurrentShapeTool()) {
        TogglePreview(dragStart_, dragLast_);
        TogglePreview(dragStart_, c);
    }
    dragLast_ = c;
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    const MouseButtons mb = NormalizeMouseButtons(*event);
    if (mb.button != Qt::LeftButton && mb.button != Qt::RightButton) return;
    const QPointF pixel = event->position();
    const CellPos c = CellAt(pixel);
    if (!EditsCells(Editor().mode) || !IsCell(c)) return;
    BeginEdit();
    if (Editor().mode == kModePicture && !dragActive_) {
        const PictureEditPermission permission = AskBeforePictureEdit();
        if (permission != PictureEditPermission::kFree) {
            FinishAskedPress(permission == PictureEditPermission::kConfirmed,
                             mb.button == Qt::LeftButton, c);
            return;
        }
    }
    if (Editor().mode == kModePicture && !CurrentShapeTool()) {
        paintWithColor_ = mb.button == Qt::LeftButton;
        EditPictureCell(c.x, c.y);
        strokeLast_ = StrokeCell(pixel);
    } else {
        // A second button while dragging starts the drag again at the new cell.
        if (dragActive_) TogglePreview(dragStart_, dragLast_);
        dragStart_ = c;
        TogglePreview(c, c);
    }
    dragActive_ = true;
    dragLast_ = c;
}

// The question took the mouse, and its release with it: the press ends here as a gesture of its
// own. Let go on, a Pencil press is a click and edits its cell; a shape is drawn by the next
// drag. Either way the clues are the picture's from now on, which is what the user agreed to.
void PictureView::FinishAskedPress(bool confirmed, bool left, CellPos c) {
    Model& model = *Editor().model;
    if (confirmed) {
        if (!CurrentShapeTool()) {
            paintWithColor_ = left;
            EditPictureCell(c.x, c.y);
        }
        AnswerStoreClear(model);
        FinishPictureEdit();
        ComputeTotals(model);
        Editor().listener->DocumentEdited();
    }
    CommitEdit();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    const MouseButtons mb = NormalizeMouseButtons(*event);
    if (mb.button != Qt::LeftButton && mb.button != Qt::RightButton) return;
    if (!EditsCells(Editor().mode) || !dragActive_) return;
    AnswerStoreClear(*Editor().model);
    const CellPos c = CellAt(event->position());
    ApplyRelease(mb.button == Qt::LeftButton, c);
}

void PictureView::ApplyRelease(bool left, CellPos c) {
    EditorState& editor = Editor();
    Model& model = *editor.model;
    const ShapeTool* tool = CurrentShapeTool();
    bool edited = true;
    if (IsCell(c)) {
        if (editor.mode == kModePicture) {
            paintWithColor_ = left;
            if (tool) {
                // Repainting the cells would not clear the preview, since tiles do not cover the
                // grid lines it also changed. It is therefore removed by XOR first, using
                // dragLast_, while the shape ends at c, which may differ if no move came before
                // the release.
                tool->togglePreview(*this, dragStart_, dragLast_);
                tool->apply(*this, dragStart_, c, dragLast_);
            }
            dragActive_ = false;
            FinishPictureEdit();
        } else {
            XorCellRect(dragStart_.x, dragStart_.y, dragLast_.x, dragLast_.y);
            ApplySolvingRect(left, dragStart_, c);
        }
    } else if (editor.mode == kModePicture && !tool) {
        // The Pencil edited cells while moving; the clues still have to follow.
        FinishPictureEdit();
    } else {
        // Released off the cells, a shape or solving rectangle is dropped. CommitEdit still runs,
        // closing what the press began.
        TogglePreview(dragStart_, dragLast_);
        edited = false;
    }
    dragActive_ = false;
    if (edited) {
        ComputeTotals(model);
        model.documentChanged = 1;
        editor.listener->DocumentEdited();
    }
    CommitEdit();
}

void PictureView::FinishPictureEdit() {
    Model& model = *Editor().model;
    // Copied before DeriveClues, which may change NumberSize; the listener hears of it only if a
    // dimension differs afterwards.
    const SizePair frames = model.NumberSize;
    // The clues come from the screen's picture, so the saved picture must be that one too: an
    // analysis may have left another answer on screen than the picture layer holds.
    PictureFromShown(model);
    DeriveClues(model, 0);
    UpdateClueScrollRange(true);
    UpdateClueScrollRange(false);
    RepaintColumnClues();
    RepaintRowClues();
    model.documentChanged = 1;
    if (model.NumberSize.x != frames.x || model.NumberSize.y != frames.y)
        Editor().listener->ClueFramesGrown();
}

void PictureView::ApplySolvingRect(bool left, CellPos from, CellPos to) {
    Model& model = *Editor().model;
    const int color = Editor().currentColor & 0xF;
    // Both corners passed IsCell, so they lie in the picture and, unlike in EditPictureCell, no
    // range check is needed.
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
        for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) {
            DrawCell& cell = model.Cell(x, y);
            if (left) {
                cell.shown = color;
                if (cell.shown) cell.mark = 0;
                cell.progress = cell.shown;
                if (cell.shown && cell.progressMark) cell.progressMark = 0;
                PaintColoredCell(x, y, cell.shown != 0);
            } else {
                // Each cell flips on its own: marks 1, 0, 1 become 0, 1, 0. Setting a mark takes
                // the colour away; clearing it brings no colour back.
                cell.mark ^= 1;
                if (cell.mark) cell.shown = 0;
                cell.progressMark = cell.mark;
                if (cell.progressMark) cell.progress = 0;
                PaintMarkedCell(x, y, cell.mark);
            }
        }
    }
}

}  // namespace vanoria
