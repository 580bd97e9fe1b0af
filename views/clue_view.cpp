// The clue view widgets: back buffer, repaint with the pending shift, scroll range, number boxes.
#include "views/clue_view.h"

#include <QScrollBar>
#include <algorithm>
#include <array>

#include "views/clue_marks_look.h"
#include "views/cursor_lines.h"
#include "views/device_pixels.h"
#include "views/grid_lines.h"
#include "views/number_box.h"
#include "views/player_marks.h"
#include "views/raster_ops.h"
#include "views/scroll_bars.h"
#include "views/view_accessibles.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

constexpr QRgb kFeedbackRed = RgbFromColorRef(0x0000FF);

// The colour table a contradicted line is drawn from: every number red.
constexpr std::array<uint32_t, kColorCount> kRedTable = [] {
    std::array<uint32_t, kColorCount> table{};
    for (uint32_t& c : table) c = 0x0000FF;
    return table;
}();

bool ColorBoxes() {
    return Editor().settings ? Editor().settings->ColorNumBorder : true;
}

}  // namespace

ClueView::ClueView(bool isColumn, QWidget* parent) : BufferedView(parent), isColumn_(isColumn) {
    InstallViewAccessibles();
    QScrollBar* own = isColumn ? verticalScrollBar() : horizontalScrollBar();
    (isColumn ? this->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff)
              : this->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff));
    SetUpCellScrollBar(own);
    // "Top" is not a scroll request these views answer; every other action is.
    connect(own, &QScrollBar::actionTriggered, this, [own](int action) {
        if (action == QAbstractSlider::SliderToMinimum) own->setSliderPosition(own->value());
    });
    connect(own, &QScrollBar::valueChanged, this, [this](int v) { OnScrollBar(v); });
    (isColumn ? Editor().columnClueView : Editor().rowClueView) = this;
    UpdateScrollRange();
}

ClueView::~ClueView() {
    ClueView*& slot = isColumn_ ? Editor().columnClueView : Editor().rowClueView;
    // Clears the entry only if it still points here, so a view created later for the same
    // direction stays registered.
    if (slot == this) slot = nullptr;
}

LineSet& ClueView::Lines() const {
    return isColumn_ ? Editor().model->XLines : Editor().model->YLines;
}

ClueView::Axes ClueView::CurrentAxes() const {
    const EditorState& e = Editor();
    const Model& model = *e.model;
    Axes a;
    a.lineCount = isColumn_ ? model.DrawSize.x : model.DrawSize.y;
    a.slotCount = isColumn_ ? model.NumberSize.x : model.NumberSize.y;
    a.lineOffset = e.DeviceOffset(isColumn_ ? e.scrollX : e.scrollY);
    a.boxOffset = e.DeviceOffset(isColumn_ ? e.columnClueScroll : e.rowClueScroll);
    a.uExtent = isColumn_ ? buffer_.width() : buffer_.height();
    a.vExtent = isColumn_ ? buffer_.height() : buffer_.width();
    return a;
}

ClueView::Box ClueView::ToPixels(int u0, int v0, int u1, int v1) const {
    // Right and bottom excluded, as FillBox takes them.
    return isColumn_ ? Box{u0, v0, u1, v1} : Box{v0, u0, v1, u1};
}

PaintedGeometry ClueView::CurrentGeometry() const {
    const Axes a = CurrentAxes();
    return {Editor().DeviceMag(), a.lineCount, a.slotCount, a.lineOffset, a.boxOffset};
}

void ClueView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
    // After a resize no old block is worth moving. The pending shift is dropped and a shift of (0,
    // 0) makes PaintView redraw everything.
    DropPending();
    Invalidate(0, 0);
}

void ClueView::paintEvent(QPaintEvent* event) {
    BufferedView::paintEvent(event);
    if (!CursorLinesShown()) return;
    const EditorState& e = Editor();
    const int16_t line = isColumn_ ? e.cursorCell.x : e.cursorCell.y;
    if (line < 0 || line == kNoCell) return;
    const int at = line * e.DeviceMag() - CurrentAxes().lineOffset;
    QPainter painter(viewport());
    UseDevicePixels(painter);
    PaintCursorLines(painter, buffer_.rect(), isColumn_ ? at : kNoCell, isColumn_ ? kNoCell : at);
}

void ClueView::PaintView(int alongLines, int alongSlots) {
    if (buffer_.isNull()) return;
    const Axes a = CurrentAxes();
    const int m = Editor().DeviceMag();
    const int nl = a.uExtent / m + 1, nb = a.vExtent / m + 1;
    int l0 = 0, l1 = nl, k0 = 0, k1 = nb;
    // (su, sv, wu, wv, du, dv) of the block that stays valid, in u and v.
    auto move = [&](int su, int sv, int wu, int wv, int du, int dv) {
        const Box src = ToPixels(su, sv, su + wu, sv + wv);
        const Box dst = ToPixels(du, dv, du, dv);
        MoveBlock(buffer_, src.left, src.top, src.right - src.left, src.bottom - src.top, dst.left,
                  dst.top);
    };
    if (alongLines > 0) {
        if (nl - 1 >= alongLines)
            move(alongLines * m, 0, (nl - 1 - alongLines) * m + 2, nb * m + 2, 0, 0);
        l0 = nl - 1 - alongLines;
    } else if (alongLines < 0) {
        if (nl - 1 + alongLines >= 0)
            move(0, 0, (nl + alongLines) * m + 2, nb * m + 2, -alongLines * m, 0);
        l1 = -alongLines;
    } else if (alongSlots > 0) {
        if (nb - 1 >= alongSlots)
            move(0, alongSlots * m, nl * m + 2, (nb - 1 - alongSlots) * m + 2, 0, 0);
        k0 = nb - 1 - alongSlots;
    } else if (alongSlots < 0) {
        if (nb - 1 + alongSlots >= 0)
            move(0, 0, nl * m + 2, (nb + alongSlots) * m + 2, 0, -alongSlots * m);
        k1 = -alongSlots;
    }
    l0 = std::max(l0 + a.lineOffset / m, 0);
    l1 = std::min(l1 + a.lineOffset / m, a.lineCount);
    k0 = std::max(k0 + a.boxOffset / m, 0);
    k1 = std::min(k1 + a.boxOffset / m, a.slotCount);

    const ViewColors colors = CurrentViewColors();
    auto fill = [&](QRgb color, int u0, int v0, int u1, int v1) {
        const Box r = ToPixels(u0, v0, u1, v1);
        FillBox(buffer_, color, r.left, r.top, r.right, r.bottom);
    };
    fill(colors.base, l0 * m - a.lineOffset, k0 * m - a.boxOffset, l1 * m - a.lineOffset + 2,
         k1 * m - a.boxOffset + 2);
    const int lineEnd = a.lineCount * m - a.lineOffset + 2;
    const int slotEnd = a.slotCount * m - a.boxOffset + 2;
    if (lineEnd < a.uExtent) fill(colors.face, lineEnd, 0, a.uExtent, a.vExtent);
    if (slotEnd < a.vExtent) fill(colors.face, 0, slotEnd, a.uExtent, a.vExtent);
    if (l0 <= a.lineCount && k0 <= a.slotCount) {
        if (isColumn_)
            DrawGridLines(buffer_, {l0, l1, k0, k1}, m, a.lineOffset, a.boxOffset, colors);
        else
            DrawGridLines(buffer_, {k0, k1, l0, l1}, m, a.boxOffset, a.lineOffset, colors);
    }
    // Numbers of every visible line, whole.
    const int first = a.lineOffset / m;
    const int last = std::min(a.lineCount - 1, (a.lineOffset + a.uExtent) / m);
    MarkPainted();
    DrawLineNumbers(first, last, Editor().mode == kModeSolving);
    const EditorState& e = Editor();
    if (e.numberInputOpen && e.numberInputColumn == isColumn_) XorLine(e.numberInputLine);
    viewport()->update();
}

void ClueView::DrawLineNumbers(int first, int last, bool withDone) {
    EnsureBufferCurrent();
    if (buffer_.isNull() || !Editor().model) return;
    NumberBoxPainter boxes(buffer_, Editor().model->ColorTable);
    const int lines = CurrentAxes().lineCount;
    // Callers may pass a range that runs past either end; it is cut to the existing lines here.
    for (int j = std::max(first, 0); j <= std::min(last, lines - 1); ++j)
        DrawLine(boxes, j, withDone);
    viewport()->update();
}

void ClueView::DrawLine(NumberBoxPainter& boxes, int line, bool withDone) {
    const Axes a = CurrentAxes();
    const int m = Editor().DeviceMag();
    const NumLine& numbers = Lines().lines[line];
    const int n = std::clamp<int>(numbers.count, 0, std::min(a.slotCount, kMaxItems));
    const bool colorBoxes = ColorBoxes();
    const int u = line * m - a.lineOffset;
    auto place = [&](int box) {
        const Box r = ToPixels(u, box * m - a.boxOffset, u, box * m - a.boxOffset);
        return QPoint(r.left + 1, r.top + 2);
    };
    const LineLook look = LookOf(withDone ? MarksForDrawing(isColumn_, line) : nullptr);
    if (look.red) boxes.SetColorTable(kRedTable.data());
    for (int i = 0; i < n; ++i) {
        const NumItem& item = numbers.items[i];
        // A done number shows the other style; a contradicted line shows red on white.
        const bool style = !look.red && colorBoxes != (withDone && item.shownFixed);
        const QPoint p = place(a.slotCount - n + i);
        boxes.Draw(p.x(), p.y(), style, item.color, item.number);
        const bool crossed = look.dimmed || (look.each && look.marks->crossed.size() > size_t(i) &&
                                             look.marks->crossed[i]);
        if (crossed) DimBox(p);
        if (crossed && look.each)
            SlashNumberBox(buffer_, p.x() + 1, p.y(), p.x() + m - 1, p.y() + m - 2);
    }
    if (look.red) boxes.SetColorTable(Editor().model->ColorTable);
    for (int k = 0; k < a.slotCount - n; ++k) {
        const QPoint p = place(k);
        boxes.Draw(p.x(), p.y(), colorBoxes, -1, -1);
        if (look.dimmed) DimBox(p);
    }
}

ClueView::LineLook ClueView::LookOf(const LineMarks* marks) {
    LineLook look;
    if (!marks) return look;
    const int16_t choice = Editor().settings->CrossOffNumbers;
    look.marks = marks;
    look.red = marks->contradicts;
    look.dimmed = !look.red && marks->complete && choice != kCrossOffNone;
    look.each = !look.red && choice == kCrossOffEachNumber;
    return look;
}

void ClueView::DimBox(QPoint p) {
    const int m = Editor().DeviceMag();
    DimNumberBox(buffer_, p.x() + 1, p.y(), p.x() + m - 1, p.y() + m - 2);
}

void ClueView::RedrawLine(int line) {
    if (!Editor().model) return;
    EnsureBufferCurrent();
    if (buffer_.isNull()) return;
    const Axes a = CurrentAxes();
    const int m = Editor().DeviceMag();
    if (line < 0 || line >= a.lineCount) return;
    {
        NumberBoxPainter boxes(buffer_, Editor().model->ColorTable);
        DrawLine(boxes, line, Editor().mode == kModeSolving);
    }
    const Box strip =
        ToPixels(line * m - a.lineOffset, 0, (line + 1) * m - a.lineOffset + 2, a.vExtent);
    UpdateDevice(QRect(QPoint(strip.left, strip.top), QPoint(strip.right, strip.bottom)));
}

void ClueView::RepaintClues() {
    if (!Editor().model) return;
    EnsureBufferCurrent();
    const EditorState& e = Editor();
    const bool highlighted = e.numberInputOpen && e.numberInputColumn == isColumn_;
    // The highlight covers the boxes too; take it off so that it is whole again afterwards.
    if (highlighted) XorLine(e.numberInputLine);
    const Axes a = CurrentAxes();
    const int m = e.DeviceMag();
    DrawLineNumbers(a.lineOffset / m, (a.lineOffset + a.uExtent) / m, e.mode == kModeSolving);
    if (highlighted) XorLine(e.numberInputLine);
}

void ClueView::XorSelection(ClueHit a, ClueHit b) {
    if (buffer_.isNull()) return;
    const Axes ax = CurrentAxes();
    const int m = Editor().DeviceMag();
    const int lo = std::min(a.line, b.line), hi = std::max(a.line, b.line);
    const int slo = std::min(a.slot, b.slot), shi = std::max(a.slot, b.slot);
    const Box r = ToPixels(lo * m - ax.lineOffset, (ax.slotCount - shi - 1) * m - ax.boxOffset,
                           (hi + 1) * m - ax.lineOffset, (ax.slotCount - slo) * m - ax.boxOffset);
    XorBox(buffer_, kFeedbackRed, r.left, r.top, r.right, r.bottom);
    viewport()->update();
}

void ClueView::XorLine(int line) {
    if (!Editor().model) return;
    const int lines = isColumn_ ? Editor().model->DrawSize.x : Editor().model->DrawSize.y;
    if (line < 0 || line >= lines) return;
    EnsureBufferCurrent();
    const int16_t l = int16_t(line);
    // The far slot is slotCount, one past the last, so the strip starts one cell before the first
    // box and takes in the whole line.
    XorSelection({l, 0}, {l, int16_t(CurrentAxes().slotCount)});
}

ClueHit ClueView::HitAt(QPointF position, bool bounded) const {
    const EditorState& e = Editor();
    if (!e.model) return {};
    const Model& model = *e.model;
    const int m = e.DeviceMag();
    const int lines = isColumn_ ? model.DrawSize.x : model.DrawSize.y;
    const int slotCount = isColumn_ ? model.NumberSize.x : model.NumberSize.y;
    const QPoint d = ToDevice(position);
    const QSize extent = DeviceSize(viewport()->size(), e.pixelRatio);
    const int pu = isColumn_ ? d.x() : d.y(), pv = isColumn_ ? d.y() : d.x();
    const int uLimit = isColumn_ ? extent.width() : extent.height();
    const int vLimit = isColumn_ ? extent.height() : extent.width();
    const int lineOffset = e.DeviceOffset(isColumn_ ? e.scrollX : e.scrollY);
    const int boxOffset = e.DeviceOffset(isColumn_ ? e.columnClueScroll : e.rowClueScroll);
    ClueHit hit;
    const int line = (pu + lineOffset) / m;
    if (pu < 0 || line >= lines || (bounded && pu >= uLimit)) return hit;
    hit.line = int16_t(line);
    const int slot = slotCount - (pv + boxOffset + m) / m;
    if (pv < 0 || slot < 0 || slot >= slotCount || (bounded && pv >= vLimit)) return hit;
    hit.slot = int16_t(slot);
    return hit;
}

void ClueView::UpdateScrollRange() {
    EditorState& e = Editor();
    if (!e.model) return;
    FollowScreenRatio();
    const Model& model = *e.model;
    const int m = e.EditMag();
    const int slotCount = isColumn_ ? model.NumberSize.x : model.NumberSize.y;
    int16_t& offset = isColumn_ ? e.columnClueScroll : e.rowClueScroll;
    const QSize area = DeviceSize(size(), e.pixelRatio);
    const int visible = (isColumn_ ? area.height() : area.width()) / e.DeviceMag();
    const int maximum = visible < slotCount ? slotCount - visible : 0;
    const int old = offset;
    // A frame that shrank must not leave the view scrolled past its end.
    if (offset / m > maximum || atPicture_) offset = int16_t(maximum * m);
    SetScrollBarQuietly(isColumn_ ? verticalScrollBar() : horizontalScrollBar(), maximum,
                        offset / m);
    if (offset != old) Invalidate(0, 0);
    viewport()->update();
}

void ClueView::OnScrollBar(int position) {
    EditorState& e = Editor();
    const int m = e.EditMag();
    int16_t& offset = isColumn_ ? e.columnClueScroll : e.rowClueScroll;
    const int old = offset / m;
    if (position == old) return;
    if (e.numberInputOpen && e.numberInputColumn == isColumn_) XorLine(e.numberInputLine);
    offset = int16_t(position * m);
    QScrollBar* bar = isColumn_ ? verticalScrollBar() : horizontalScrollBar();
    atPicture_ = position >= bar->maximum();
    Invalidate(0, position - old);
}

}  // namespace vanoria
