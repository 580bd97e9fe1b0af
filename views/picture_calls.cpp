// The picture view's operations as the rest of the program calls them: on the one view, if any.
#include "views/device_pixels.h"
#include "views/picture_view.h"

#include <QScrollBar>
#include <algorithm>

#include "views/cursor_lines.h"
#include "views/edit_steps.h"
#include "views/player_marks.h"

namespace vanoria {
namespace {

// Passes calls from the rest of the program to the one picture view. Nearly all go through View(),
// which yields null without a model or a view, so such calls do nothing then. TrackCursorCell
// instead works on the shared editor state and its listener, and needs no view.
PictureView* View() {
    return Editor().model ? Editor().pictureView : nullptr;
}

}  // namespace

void PaintMarkedCell(int x, int y, int marked) {
    if (PictureView* v = View()) v->PaintMarkedCell(x, y, marked);
}

void PaintColoredCell(int x, int y, int hasColor) {
    if (PictureView* v = View()) v->PaintColoredCell(x, y, hasColor);
}

void PaintCellRange(int x0, int y0, int x1, int y1) {
    if (PictureView* v = View()) v->PaintCellRange(x0, y0, x1, y1);
}

void FlushPictureView() {
    if (PictureView* v = View()) v->Flush();
}

void RepaintPictureGrid() {
    if (PictureView* v = View()) v->RepaintGrid();
}

void RepaintPictureCells() {
    // The cells may all have changed: the player's marks follow them.
    NoteAllCellsChanged();
    if (PictureView* v = View()) {
        const Model& model = *Editor().model;
        v->PaintCellRange(0, 0, model.DrawSize.x - 1, model.DrawSize.y - 1);
    }
}

void UpdatePictureScrollRanges(int reset) {
    if (PictureView* v = View()) v->UpdateScrollRanges(reset != 0);
}

void InvalidatePictureView(int shiftX, int shiftY) {
    if (PictureView* v = View()) v->Invalidate(shiftX, shiftY);
}

// A drag cut short by a mode switch keeps what it changed as its step.
void PictureView::EndDrag() {
    dragActive_ = false;
    CommitEdit();
}

void EndPictureDrag() {
    if (PictureView* v = View()) v->EndDrag();
}

void ScrollLineIntoView(bool isColumn, int index) {
    PictureView* v = View();
    if (!v) return;
    const int m = Editor().DeviceMag();
    QScrollBar* bar = isColumn ? v->horizontalScrollBar() : v->verticalScrollBar();
    const QSize area = DeviceSize(v->viewport()->size(), Editor().pixelRatio);
    const int extent = isColumn ? area.width() : area.height();
    const int shown = std::max(extent / m, 1);
    if (index < bar->value())
        bar->setValue(index);
    else if (index >= bar->value() + shown)
        bar->setValue(index - shown + 1);
}

void TrackCursorCell(int x, int y) {
    EditorState& editor = Editor();
    const CellPos cell{int16_t(x), int16_t(y)};
    if (cell == editor.cursorCell) return;
    const CellPos old = editor.cursorCell;
    editor.cursorCell = cell;
    CursorLinesMoved(old, cell);
    editor.listener->CursorCellChanged(old);
}

}  // namespace vanoria
