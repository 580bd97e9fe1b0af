// The red frame that follows the mouse while a small window is dragged to a new place.
#include "views/drag_outline.h"

#include <QPainter>

namespace vanoria {
namespace {
constexpr int kOutlinePen = 2;
}

DragOutline::DragOutline(const QString& name)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(name);
}

void DragOutline::ShowAt(const QRect& screenRect) {
    setGeometry(screenRect);
    show();
}

void DragOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Qt::red, kOutlinePen));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace vanoria
