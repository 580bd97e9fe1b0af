// The picture view from the keyboard: a cell cursor moved with the arrows or h/j/k/l, edit keys
// that colour, mark or clear its cell (held while moving, they paint like a drag, one undo step),
// and the palette's colours on 1-9 and a-f.
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "analysis/answer_store.h"
#include "model/clues.h"
#include "views/clue_guard.h"
#include "views/edit_steps.h"
#include "views/grid_accessible.h"
#include "views/picture_view.h"
#include "views/toolbox.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

// Shift moves the cursor this many cells at a time.
constexpr int kFarStep = 5;

bool EditsCells() {
    const EditorState& e = Editor();
    return e.model && (e.mode == kModePicture || e.mode == kModeSolving);
}

// The palette colour a key picks: 1-9, then a-f for 10-15; 0 when none.
int PaletteColorOf(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const int key = event.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return key - Qt::Key_0;
    if (key >= Qt::Key_A && key <= Qt::Key_F) return key - Qt::Key_A + 10;
    return 0;
}

bool IsCell(CellPos c) {
    return c.x != kNoCell && c.y != kNoCell;
}

}  // namespace

QRect PictureView::CellRect(CellPos cell) const {
    return CellBox(cell.x, cell.y);
}

// Three frames, the palette's text colour around its base, on the cell's grid lines and its
// tile's edge: one of them stands out on any colour.
void PictureView::PaintKeyCursor(QPainter& painter) const {
    if (!IsCell(keyCursor_)) return;
    const QRect r = CellRect(keyCursor_);
    const ViewColors colors = CurrentViewColors();
    painter.setPen(QColor::fromRgb(colors.baseText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(QColor::fromRgb(colors.base));
    painter.drawRect(r.adjusted(1, 1, -2, -2));
    painter.setPen(QColor::fromRgb(colors.baseText));
    painter.drawRect(r.adjusted(2, 2, -3, -3));
}

void PictureView::PlaceKeyCursor(CellPos cell) {
    const CellPos old = keyCursor_;
    keyCursor_ = cell;
    if (IsCell(old)) UpdateDevice(CellRect(old));
    if (!IsCell(cell)) return;
    ScrollLineIntoView(true, cell.x);
    ScrollLineIntoView(false, cell.y);
    UpdateDevice(CellRect(cell));
    TrackCursorCell(cell.x, cell.y);
    AnnounceCurrentCell(this);
}

bool PictureView::MoveKeyCursor(int key, bool far) {
    int dx = 0, dy = 0;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_H:
            dx = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_L:
            dx = 1;
            break;
        case Qt::Key_Up:
        case Qt::Key_K:
            dy = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_J:
            dy = 1;
            break;
        default:
            return false;
    }
    const Model& model = *Editor().model;
    const int step = far ? kFarStep : 1;
    CellPos c = IsCell(keyCursor_) ? keyCursor_ : FirstKeyCell();
    // The first key shows the cursor where it starts.
    if (IsCell(keyCursor_)) {
        c.x = int16_t(std::clamp(c.x + dx * step, 0, model.DrawSize.x - 1));
        c.y = int16_t(std::clamp(c.y + dy * step, 0, model.DrawSize.y - 1));
    }
    if (heldEdit_ == KeyEdit::None || c == keyCursor_) {
        PlaceKeyCursor(c);
        return true;
    }
    // Held, the edit paints every cell the cursor passes.
    const CellPos from = keyCursor_;
    const int n = std::max(std::abs(c.x - from.x), std::abs(c.y - from.y));
    for (int i = 1; i <= n; ++i) {
        const CellPos step{int16_t(from.x + (c.x - from.x) * i / n),
                           int16_t(from.y + (c.y - from.y) * i / n)};
        ApplyKeyEdit(step);
    }
    PlaceKeyCursor(c);
    return true;
}

// Where the cursor first shows: on the cell under the mouse, else on the first cell.
CellPos PictureView::FirstKeyCell() const {
    const CellPos mouse = Editor().cursorCell;
    const Model& model = *Editor().model;
    if (mouse.x >= 0 && mouse.y >= 0 && mouse.x < model.DrawSize.x && mouse.y < model.DrawSize.y)
        return mouse;
    return {0, 0};
}

void PictureView::StartKeyEdit(KeyEdit edit) {
    if (!IsCell(keyCursor_)) PlaceKeyCursor(FirstKeyCell());
    if (dragActive_) return;  // the mouse's gesture goes first
    BeginEdit();
    const PictureEditPermission permission =
        Editor().mode == kModePicture ? AskBeforePictureEdit() : PictureEditPermission::kFree;
    if (permission == PictureEditPermission::kCancelled) {
        CommitEdit();
        return;
    }
    heldEdit_ = edit;
    ApplyKeyEdit(keyCursor_);
    AnnounceCellText(this, keyCursor_.y, keyCursor_.x);
    // The question took the key, and its release with it: the edit is this one cell.
    if (permission == PictureEditPermission::kConfirmed) FinishKeyEdit();
}

void PictureView::ApplyKeyEdit(CellPos c) {
    Model& model = *Editor().model;
    if (c.x < 0 || c.y < 0 || c.x >= model.DrawSize.x || c.y >= model.DrawSize.y) return;
    if (Editor().mode == kModePicture) {
        paintWithColor_ = heldEdit_ == KeyEdit::Color;
        EditPictureCell(c.x, c.y);
        return;
    }
    DrawCell& cell = model.Cell(c.x, c.y);
    switch (heldEdit_) {
        case KeyEdit::Color:
            cell.shown = Editor().currentColor & 0xF;
            cell.mark = 0;
            break;
        case KeyEdit::Blank:
            cell.shown = 0;
            cell.mark = 1;
            break;
        case KeyEdit::Clear:
            cell.shown = 0;
            cell.mark = 0;
            break;
        case KeyEdit::None:
            return;
    }
    cell.progress = cell.shown;
    cell.progressMark = cell.mark;
    if (cell.mark)
        PaintMarkedCell(c.x, c.y, 1);
    else
        PaintColoredCell(c.x, c.y, cell.shown != 0);
}

void PictureView::FinishKeyEdit() {
    if (heldEdit_ == KeyEdit::None) return;
    heldEdit_ = KeyEdit::None;
    heldKey_ = 0;
    Model& model = *Editor().model;
    AnswerStoreClear(model);
    if (Editor().mode == kModePicture) FinishPictureEdit();
    ComputeTotals(model);
    model.documentChanged = 1;
    Editor().listener->DocumentEdited();
    CommitEdit();
}

void PictureView::keyPressEvent(QKeyEvent* event) {
    if (!EditsCells()) {
        BufferedView::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    KeyEdit edit = KeyEdit::None;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        edit = KeyEdit::Color;
    else if (key == Qt::Key_X || key == Qt::Key_Delete)
        edit = KeyEdit::Blank;
    else if (key == Qt::Key_Backspace)
        edit = KeyEdit::Clear;
    if (plain && edit != KeyEdit::None) {
        // A key held down repeats; the cell it stands on is done already.
        if (!event->isAutoRepeat() && heldEdit_ == KeyEdit::None) {
            heldKey_ = key;
            StartKeyEdit(edit);
        }
        return;
    }
    if (plain && MoveKeyCursor(key, event->modifiers() & Qt::ShiftModifier)) return;
    if (const int color = PaletteColorOf(*event)) {
        SetCurrentColor(int16_t(color));
        Editor().listener->CurrentColorChanged();
        return;
    }
    BufferedView::keyPressEvent(event);
}

void PictureView::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && heldEdit_ != KeyEdit::None && event->key() == heldKey_) {
        FinishKeyEdit();
        return;
    }
    BufferedView::keyReleaseEvent(event);
}

void PictureView::focusOutEvent(QFocusEvent* event) {
    // A key let go elsewhere still ends its gesture here.
    FinishKeyEdit();
    BufferedView::focusOutEvent(event);
}

}  // namespace vanoria
