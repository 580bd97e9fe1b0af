// The stopwatch of solving by hand: its two pictures, the time, the STOP button and dragging.
#include "play/stopwatch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "dialogs/tool_window.h"
#include "play/hand_solving.h"
#include "play/stopwatch_accessible.h"
#include "resources/resource_pictures.h"
#include "views/device_pixels.h"
#include "views/drag_outline.h"
#include "views/editor_state.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

// The window ticks once a second, but the count lives in the model's elapsedSeconds, so closing
// the window loses no time. A left press on STOP arms the button, and a release still over it runs
// the answer check. A press elsewhere drags an outline, and the window itself moves at the
// release. Its position goes into the settings, where the constructor reads it for the next
// window. One shared pointer tracks the open window for the free functions.
constexpr int kFontPixels = 12;

double ScaleForFont(const QFont& font) {
    return std::max(1.0, double(QFontInfo(font).pixelSize()) / kFontPixels);
}

QSize Scaled(QSize picture, double scale) {
    return {int(std::ceil(picture.width() * scale)), int(std::ceil(picture.height() * scale))};
}

// A QPointer turns null by itself when Qt deletes the window together with its owner, so the
// functions below never meet a dangling pointer.
QPointer<StopwatchWindow>& StopwatchPointer() {
    static QPointer<StopwatchWindow> window;
    return window;
}

}  // namespace

StopwatchWindow::StopwatchWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    InstallStopwatchAccessible();
    setObjectName(QStringLiteral("STOPWATCH"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Never takes the focus from the picture the player works on.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    up_ = LoadBitmapResource(QStringLiteral("LogicStopWatchUp"));
    down_ = LoadBitmapResource(QStringLiteral("LogicStopWatchDown"));
    font_.setFamilies({QStringLiteral("標準ゴシック"), QStringLiteral("IPAGothic")});
    font_.setPixelSize(kFontPixels);
    font_.setWeight(QFont::Normal);
    const Settings* s = Editor().settings;
    move(s ? s->StopWatchX : 0, s ? s->StopWatchY : 0);
    FollowFont();
    timer_.start(kTickMs, this);
}

StopwatchWindow::~StopwatchWindow() {
    // The outline is created without a parent, so this window owns it. It is still null when
    // nothing was dragged.
    delete outline_;
}

void StopwatchWindow::FollowDeviceRatio() {
    const double ratio = devicePixelRatioF() * scale_;
    if (ratio == pictureRatio_) return;
    pictureRatio_ = ratio;
    upDevice_ = LoadBitmapForRatio(QStringLiteral("LogicStopWatchUp"), ratio);
    downDevice_ = LoadBitmapForRatio(QStringLiteral("LogicStopWatchDown"), ratio);
}

void StopwatchWindow::paintEvent(QPaintEvent*) {
    FollowDeviceRatio();
    QPainter painter(this);
    const ViewColors colors = CurrentViewColors();
    // The pictures are drawn for the screen and the font: copied pixel for pixel. The window is
    // rounded up and a picture to the nearest pixel, so a last row or column may lie beyond it.
    UseDevicePixels(painter, devicePixelRatioF());
    painter.fillRect(QRect(QPoint(), DeviceSize(size(), devicePixelRatioF())),
                     QColor::fromRgb(colors.face));
    painter.drawImage(0, 0, stopPressed_ ? downDevice_ : upDevice_);
    painter.resetTransform();
    painter.scale(scale_, scale_);
    const Model* model = Editor().model;
    painter.setFont(font_);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColor::fromRgb(colors.face));
    painter.setPen(QColor::fromRgb(colors.text));
    const QPoint baseline = kTimeOrigin + QPoint(0, QFontMetrics(font_).ascent());
    painter.drawText(baseline, StopwatchText(model ? model->elapsedSeconds : 0));
}

void StopwatchWindow::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) return QWidget::timerEvent(event);
    if (StopwatchPaused()) return;
    if (Model* model = Editor().model)
        model->elapsedSeconds = NextStopwatchCount(model->elapsedSeconds);
    update();
}

void StopwatchWindow::moveEvent(QMoveEvent*) {
    if (Settings* s = Editor().settings) {
        s->StopWatchX = int16_t(geometry().x());
        s->StopWatchY = int16_t(geometry().y());
    }
}

void StopwatchWindow::FollowFont() {
    scale_ = ScaleForFont(font());
    resize(Scaled(up_.size(), scale_));
    update();
}

// The system's font may change while the window is open.
void StopwatchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) FollowFont();
    QWidget::changeEvent(event);
}

QRect StopwatchWindow::StopRect() const {
    const QRect button = kStopButton.adjusted(0, 0, 1, 1);  // both ends belong to it
    return QRectF(QPointF(button.topLeft()) * scale_, QSizeF(button.size()) * scale_)
        .toAlignedRect();
}

bool StopwatchWindow::OverStop(QPoint point) const {
    return kStopButton.contains(QPoint(int(point.x() / scale_), int(point.y() / scale_)));
}

// Keeps the grabbed point under the mouse. With the window at (100, 200), grabbed at (10, 5) and
// the mouse now at (30, 25), the outline starts at (120, 220).
QRect StopwatchWindow::OutlineAt(QPoint point) const {
    return QRect(mapToGlobal(point - grab_), size());
}

void StopwatchWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    if (OverStop(p)) {
        if (StopwatchPaused()) return;  // nothing to check on a hidden board
        stopPressed_ = true;
        update();
        return;
    }
    moving_ = true;
    grab_ = p;
    if (!outline_) outline_ = new DragOutline(QStringLiteral("StopwatchDragOutline"));
    outline_->ShowAt(OutlineAt(p));
}

void StopwatchWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Once off the button, it stays up even when the mouse comes back.
    if (stopPressed_ && !OverStop(p)) {
        stopPressed_ = false;
        update();
    }
    if (moving_) outline_->ShowAt(OutlineAt(p));
}

void StopwatchWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    if (stopPressed_) {
        stopPressed_ = false;
        update();
        if (OverStop(p)) CheckHandSolvedAnswer();
    } else if (moving_) {
        moving_ = false;
        outline_->hide();
        move(mapToGlobal(p - grab_));
    }
}

QSize StopwatchSize() {
    return Scaled(LoadBitmapResource(QStringLiteral("LogicStopWatchUp")).size(),
                  ScaleForFont(QApplication::font()));
}

void ShowStopwatch(QWidget* owner) {
    if (StopwatchPointer()) return;
    auto* window = new StopwatchWindow(owner);
    StopwatchPointer() = window;
    ShowToolWindow(window);
}

void CloseStopwatch() {
    if (StopwatchWindow* window = StopwatchPointer().data()) {
        // Emptied before the delete, so code that runs during the destruction already finds the
        // stopwatch closed.
        StopwatchPointer() = nullptr;
        delete window;
    }
}

StopwatchWindow* TheStopwatch() {
    return StopwatchPointer().data();
}

void RepaintStopwatch() {
    if (StopwatchWindow* window = StopwatchPointer().data()) window->update();
}

namespace {
bool& PausedFlag() {
    static bool paused = false;
    return paused;
}
}  // namespace

void PauseStopwatch(bool paused) {
    PausedFlag() = paused;
}

bool StopwatchPaused() {
    return PausedFlag();
}

}  // namespace vanoria
