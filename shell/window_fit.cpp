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

void FitStoredWindowRect(Settings& settings) {
    const QRect stored(settings.EditX, settings.EditY, settings.EditWidth, settings.EditHeight);
    const QRect fitted = FitOnScreen(stored);
    settings.EditX = int16_t(fitted.x());
    settings.EditY = int16_t(fitted.y());
    settings.EditWidth = int16_t(fitted.width());
    settings.EditHeight = int16_t(fitted.height());
}

void FitStoredPopupRects(Settings& settings, QSize stopwatchSize) {
    const QRect view = FitOnScreen(
        QRect(settings.AllViewX, settings.AllViewY, settings.AllViewWidth, settings.AllViewHeight));
    settings.AllViewX = int16_t(view.x());
    settings.AllViewY = int16_t(view.y());
    settings.AllViewWidth = int16_t(view.width());
    settings.AllViewHeight = int16_t(view.height());
    const QPoint watch =
        FitOnScreen(QRect(QPoint(settings.StopWatchX, settings.StopWatchY), stopwatchSize))
            .topLeft();
    settings.StopWatchX = int16_t(watch.x());
    settings.StopWatchY = int16_t(watch.y());
}

}  // namespace vanoria
