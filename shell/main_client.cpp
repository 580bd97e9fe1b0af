// The client area: bars drawn raised, markers in red, a bar dragged as an inverted line.
#include "shell/main_client.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/app_state.h"
#include "shell/bevel.h"
#include "views/editor_state.h"

namespace vanoria {

namespace {
// Paints the client area's background, bars and markers, and lets the user move a bar. A press on
// a bar sets drag_, moves shift only a line that DragLineOverlay draws over the child views, and
// the release writes the new place into layout_ and emits LayoutChanged if the bar moved. Until
// then layout_ keeps the old position. drag_ also tells Clamped and SetDragLine which axis counts,
// so it has to be set before they are called.
constexpr int kBarBevel = 2;
constexpr int kMarkerSlack = 2;  // a marker this far left of or above the picture still shows
constexpr int kDragLineThickness = 4;
}  // namespace

// Draws the dragged bar over the child views by inverting the pixels under it, so that the
// frame shows on any background.
class DragLineOverlay : public QWidget {
  public:
    explicit DragLineOverlay(QWidget* parent) : QWidget(parent) {
        // The overlay covers the whole client while a line shows, so mouse events have to pass
        // through it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }
    void ShowLine(const QRect& line) {
        line_ = line;
        setGeometry(parentWidget()->rect());
        show();
        raise();
        update();
    }
    void HideLine() {
        line_ = QRect();
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (line_.isEmpty()) return;
        QPainter painter(this);
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        for (int i = 0; i < kBarBevel; ++i) {
            QRect ring = line_.adjusted(i, i, -i, -i);
            if (ring.isEmpty()) break;
            painter.fillRect(ring.left(), ring.top(), ring.width(), 1, Qt::black);
            painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, Qt::black);
            // The sides leave out the corner pixels: a second inversion would turn them back.
            painter.fillRect(ring.left(), ring.top() + 1, 1, ring.height() - 2, Qt::black);
            painter.fillRect(ring.right(), ring.top() + 1, 1, ring.height() - 2, Qt::black);
        }
    }

  private:
    QRect line_;
};

MainClient::MainClient(QWidget* parent) : QWidget(parent), overlay_(new DragLineOverlay(this)) {
    setObjectName(QStringLiteral("mainClient"));
    // Without tracking, Qt sends moves only while a button is down, and the cursor would not
    // change over a bar.
    setMouseTracking(true);
    HideMarkers();
}

void MainClient::RaiseOverlay() {
    overlay_->raise();
}

// Moves both markers to the hidden position without asking for a repaint; UpdateMarkers places
// them again.
void MainClient::HideMarkers() {
    QRect hidden(kHiddenMarker, kHiddenMarker, kMarkerSize, kMarkerSize);
    markers_ = {hidden, hidden};
}

void MainClient::UpdateMarkers() {
    const EditorState& editor = Editor();
    QRect oldColumn = markers_.column, oldRow = markers_.row;
    markers_ = MarkerRects(layout_, editor.cursorCell.x, editor.cursorCell.y, editor.ShownMag(),
                           editor.ShownOffset(editor.scrollX), editor.ShownOffset(editor.scrollY));
    for (const QRect& r : {oldColumn, oldRow, markers_.column, markers_.row}) update(r);
}

void MainClient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Button));
    DrawSunken(painter, pal, 0, 0, width(), height(), 1);
    DrawRaised(painter, pal, 1, 1, width() - 2, height() - 2, 1);
    QRect top = TopBarRect(layout_), left = LeftBarRect(layout_);
    DrawRaised(painter, pal, top.x(), top.y(), top.width(), top.height(), kBarBevel);
    DrawRaised(painter, pal, left.x(), left.y(), left.width(), left.height(), kBarBevel);
    auto drawMarker = [&](const QRect& m) {
        painter.fillRect(m, QColor(255, 0, 0));
        DrawRaised(painter, pal, m.x(), m.y(), m.width(), m.height(), kBarBevel);
    };
    // With pictureLeft at 100, a marker at 98 is drawn and one at 97 is not, which keeps markers
    // of cells scrolled out of view off the area beside the picture.
    if (markers_.column.left() >= layout_.pictureLeft - kMarkerSlack) drawMarker(markers_.column);
    if (markers_.row.top() >= layout_.pictureTop - kMarkerSlack) drawMarker(markers_.row);
}

void MainClient::resizeEvent(QResizeEvent*) {
    emit ClientResized();
}

int MainClient::Clamped(QPoint p) const {
    const EditorState& editor = Editor();
    SizePair numberSize = App().model.NumberSize;
    return drag_ == SplitterDrag::TopBar ? ClampTop(layout_, p.y(), editor.ShownMag(), numberSize)
                                         : ClampLeft(layout_, p.x(), editor.ShownMag(), numberSize);
}

void MainClient::SetDragLine(int position) {
    dragPosition_ = position;
    if (drag_ == SplitterDrag::TopBar) {
        overlay_->ShowLine(
            QRect(layout_.pictureLeft, position, layout_.pictureWidth, kDragLineThickness));
    } else {
        overlay_->ShowLine(
            QRect(position, layout_.pictureTop, kDragLineThickness, layout_.pictureHeight));
    }
}

void MainClient::mousePressEvent(QMouseEvent* event) {
    // A second button pressed during a drag must not start another one.
    if (drag_ != SplitterDrag::None) return;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    QPoint p = event->position().toPoint();
    if (InTopBarRegion(layout_, p.x(), p.y())) {
        drag_ = SplitterDrag::TopBar;
        setCursor(Qt::SizeVerCursor);
    } else if (InLeftBarRegion(layout_, p.x(), p.y())) {
        drag_ = SplitterDrag::LeftBar;
        setCursor(Qt::SizeHorCursor);
    } else {
        return;
    }
    SetDragLine(Clamped(p));
}

void MainClient::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    if (drag_ == SplitterDrag::None) {
        if (InTopBarRegion(layout_, p.x(), p.y())) {
            setCursor(Qt::SizeVerCursor);
        } else if (InLeftBarRegion(layout_, p.x(), p.y())) {
            setCursor(Qt::SizeHorCursor);
        } else {
            setCursor(Qt::ArrowCursor);
        }
        return;
    }
    int position = Clamped(p);
    // Past the limit the clamped position stops changing, and the line need not be drawn again.
    if (position != dragPosition_) SetDragLine(position);
}

void MainClient::mouseReleaseEvent(QMouseEvent*) {
    if (drag_ == SplitterDrag::None) return;
    setCursor(Qt::ArrowCursor);
    overlay_->HideLine();
    // The drop changes layout_ in place, so a copy is needed to see whether the bar really moved.
    // The last clamped position is used, not the point of release.
    MainLayout before = layout_;
    if (drag_ == SplitterDrag::TopBar) {
        DropTopBar(layout_, dragPosition_);
    } else {
        DropLeftBar(layout_, dragPosition_);
    }
    // Cleared before the signal, so that Dragging() reports no drag to whoever handles it.
    drag_ = SplitterDrag::None;
    if (before.pictureLeft != layout_.pictureLeft || before.pictureTop != layout_.pictureTop) {
        // No cell has negative coordinates, so the cursor points at none until it is set again.
        Editor().cursorCell = {-100, -100};
        HideMarkers();
        emit LayoutChanged();
    }
}

}  // namespace vanoria
