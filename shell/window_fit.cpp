// Keeps a stored window rectangle on the screen: a smaller screen, another scale or a screen
// that is gone must not leave the window larger than the screen or out of reach.
#include "shell/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace vanoria {

QRect FitIntoArea(const QRect& stored, const QRect& area) {
    if (area.isEmpty()) return stored;
    const int width = std::clamp(stored.width(), 1, area.width());
    const int height = std::clamp(stored.height(), 1, area.height());
    const int x = std::clamp(stored.x(), area.left(), area.left() + area.width() - width);
    const int y = std::clamp(stored.y(), area.top(), area.top() + area.height() - height);
    return {x, y, width, height};
}

QRect FitOnScreen(const QRect& stored) {
    QScreen* screen = QGuiApplication::screenAt(stored.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? FitIntoArea(stored, screen->availableGeometry()) : stored;
}

namespace {

// A rectangle the settings keep as four fields, fitted in place.
void FitStoredFields(int16_t& x, int16_t& y, int16_t& width, int16_t& height) {
    const QRect fitted = FitOnScreen(QRect(x, y, width, height));
    x = int16_t(fitted.x());
    y = int16_t(fitted.y());
    width = int16_t(fitted.width());
    height = int16_t(fitted.height());
}

}  // namespace

void FitStoredWindowRect(Settings& settings) {
    FitStoredFields(settings.EditX, settings.EditY, settings.EditWidth, settings.EditHeight);
}

void FitStoredPopupRects(Settings& settings, QSize stopwatchSize) {
    FitStoredFields(settings.AllViewX, settings.AllViewY, settings.AllViewWidth,
                    settings.AllViewHeight);
    const QPoint watch =
        FitOnScreen(QRect(QPoint(settings.StopWatchX, settings.StopWatchY), stopwatchSize))
            .topLeft();
    settings.StopWatchX = int16_t(watch.x());
    settings.StopWatchY = int16_t(watch.y());
}

}  // namespace vanoria
