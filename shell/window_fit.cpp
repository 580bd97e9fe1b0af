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

void FitStoredWindowRect(Settings& settings) {
    const QRect stored(settings.EditX, settings.EditY, settings.EditWidth, settings.EditHeight);
    QScreen* screen = QGuiApplication::screenAt(stored.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect fitted = FitIntoArea(stored, screen->availableGeometry());
    settings.EditX = int16_t(fitted.x());
    settings.EditY = int16_t(fitted.y());
    settings.EditWidth = int16_t(fitted.width());
    settings.EditHeight = int16_t(fitted.height());
}

}  // namespace vanoria
