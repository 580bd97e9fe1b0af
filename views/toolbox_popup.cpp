// The toolbox's pop-up: a dark-blue handle above the strip that drags the pop-up around.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "views/device_pixels.h"
#include "views/device_raster.h"
#include "views/drag_outline.h"
#include "views/editor_state.h"
#include "views/raster_ops.h"
#include "views/toolbox.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

// Gives the floating toolbox a frameless window that moves itself. A left press on the handle
// remembers the grab point, moves only shift an outline, and the release places the real window;
// the resulting move event writes the position to the settings, where the next pop-up's
// constructor reads it. The strip covers the lower 30 of the 37 pixel rows and accepts its own
// presses, so drags start on the handle.
constexpr QRgb kHandleBlue = RgbFromColorRef(0x800000);
constexpr int kPopupHeight = kToolboxHandle + kToolboxHeight;
}  // namespace

ToolboxPopup::ToolboxPopup(QWidget* owner, int width)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("LOGICTOOLBOX"));
    setAccessibleName(QCoreApplication::translate("ToolboxAccessible", "ツールボックス"));
    const Settings* s = Editor().settings;
    // The client area's top-left corner is the stored position.
    setGeometry(s ? s->ToolBoxX : 0, s ? s->ToolBoxY : 0, width, kPopupHeight);
}

ToolboxPopup::~ToolboxPopup() {
    // The outline is created without a parent, so it is deleted here; it is still null if no drag
    // took place.
    delete outline_;
}

void ToolboxPopup::paintEvent(QPaintEvent*) {
    const ViewColors c = CurrentViewColors();
    const double ratio = devicePixelRatioF();
    QImage image = DeviceBuffer(size(), ratio);
    image.fill(kHandleBlue);
    DrawLogicalBevel(image, ratio, 0, 0, width(), height(), 2, c.highlight, c.shadow);
    QPainter painter(this);
    UseDevicePixels(painter, ratio);
    painter.drawImage(0, 0, image);
}

void ToolboxPopup::moveEvent(QMoveEvent*) {
    if (Settings* s = Editor().settings) {
        s->ToolBoxX = int16_t(geometry().x());
        s->ToolBoxY = int16_t(geometry().y());
    }
}

void ToolboxPopup::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    grab_ = event->position().toPoint();
    ShowOutline(event->globalPosition().toPoint());
}

void ToolboxPopup::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) ShowOutline(event->globalPosition().toPoint());
}

void ToolboxPopup::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    if (outline_) outline_->hide();
    // The grab point is relative to the window: grabbed at (20, 3) and released at (170, 90) on
    // the screen, the window lands at (150, 87).
    const QPoint topLeft = event->globalPosition().toPoint() - grab_;
    setGeometry(QRect(topLeft, size()));
}

void ToolboxPopup::ShowOutline(QPoint globalMouse) {
    if (!outline_) outline_ = new DragOutline(QStringLiteral("ToolboxDragOutline"));
    outline_->ShowAt(QRect(globalMouse - grab_, size()));
}

}  // namespace vanoria
