// A scroll area whose viewport shows a back buffer that is never erased.
#include "views/buffered_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "views/editor_state.h"
#include "views/view_colors.h"

namespace vanoria {

BufferedView::BufferedView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWindowTitle(" ");
    // The view never erases its background: the pixels a scroll moves must stay valid.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setMouseTracking(true);
}

void BufferedView::Invalidate(int shiftA, int shiftB) {
    pending_.Add(shiftA, shiftB);
    viewport()->update();
}

const QImage& BufferedView::BackBuffer() {
    EnsureBufferCurrent();
    return buffer_;
}

void BufferedView::EnsureBufferSize() {
    const QSize size = viewport()->size();
    if (buffer_.size() == size) return;
    buffer_ = QImage(size, QImage::Format_RGB32);
    buffer_.fill(CurrentViewColors().face);
    pending_.Clear();
    pending_.pending = true;
}

void BufferedView::EnsureBufferCurrent() {
    EnsureBufferSize();
    if (!Editor().model) return;  // nothing to show before the model exists
    const PendingRepaint work = painted_.WorkFor(pending_, CurrentGeometry());
    if (!work.pending) return;
    pending_.Clear();
    Repaint(work.shiftA, work.shiftB);
}

void BufferedView::paintEvent(QPaintEvent* event) {
    EnsureBufferCurrent();
    QPainter painter(viewport());
    painter.drawImage(event->rect(), buffer_, event->rect());
}

}  // namespace vanoria
