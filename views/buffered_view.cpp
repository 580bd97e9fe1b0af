// A scroll area whose viewport shows a back buffer that is never erased.
#include "views/buffered_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "views/device_pixels.h"
#include "views/editor_state.h"
#include "views/pixel_ratio.h"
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

QPoint BufferedView::ToDevice(QPointF logical) const {
    return DevicePoint(logical, Editor().pixelRatio);
}

void BufferedView::UpdateDevice(const QRect& device) {
    viewport()->update(LogicalRect(device, Editor().pixelRatio));
}

void BufferedView::UseDevicePixels(QPainter& painter) const {
    vanoria::UseDevicePixels(painter, Editor().pixelRatio);
}

bool BufferedView::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) Invalidate(0, 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (event->type() == QEvent::DevicePixelRatioChange) Invalidate(0, 0);
#endif
    return QAbstractScrollArea::event(event);
}

void BufferedView::FollowScreenRatio() {
    AdoptPixelRatio(viewport()->devicePixelRatioF());
}

void BufferedView::EnsureBufferSize() {
    FollowScreenRatio();
    const QSize size = DeviceSize(viewport()->size(), Editor().pixelRatio);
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
    UseDevicePixels(painter);
    const QRect device = DeviceRect(event->rect(), Editor().pixelRatio);
    painter.drawImage(device.topLeft(), buffer_, device);
}

}  // namespace vanoria
