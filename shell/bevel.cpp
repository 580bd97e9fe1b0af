// Three-dimensional frames: for ring i the top-left polyline, then the bottom-right one.
#include "shell/bevel.h"

#include <QPainter>
#include <QPalette>

namespace vanoria {

// Draws n nested one-pixel rings inward from the given rectangle, using filled rectangles so that
// no pen width or end-cap rule shifts a pixel. DrawRaised and DrawSunken call it with the
// palette's Light and Dark colours, in opposite order.
void DrawBevel(QPainter& painter, int left, int top, int width, int height, int n,
               const QColor& topLeft, const QColor& bottomRight) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // Polylines with their end points excluded, drawn as one-pixel rectangles.
    for (int i = 0; i < n; ++i) {
        // One pixel short, so the bottom-left corner is left to the second loop. For a 10 by 6
        // frame at 0,0 and ring 1, this column covers y 1 to 3 and the top row x 1 to 8.
        painter.fillRect(left + i, top + i, 1, height - 2 * i - 1, topLeft);
        painter.fillRect(left + i, top + i, width - 2 * i, 1, topLeft);
    }
    for (int i = 0; i < n; ++i) {
        int x = left + width - 1 - i;
        int y = top + height - 1 - i;
        painter.fillRect(left + i, y, x - left - i, 1, bottomRight);
        // Starts one below the top row, which keeps the top-right corner in the topLeft colour. In
        // the same example x is 8 and y is 4, so this column covers y 2 to 4.
        painter.fillRect(x, top + i + 1, 1, y - top - i, bottomRight);
    }
    painter.restore();
}

void DrawRaised(QPainter& painter, const QPalette& palette, int left, int top, int width,
                int height, int n) {
    DrawBevel(painter, left, top, width, height, n, palette.color(QPalette::Light),
              palette.color(QPalette::Dark));
}

void DrawSunken(QPainter& painter, const QPalette& palette, int left, int top, int width,
                int height, int n) {
    DrawBevel(painter, left, top, width, height, n, palette.color(QPalette::Dark),
              palette.color(QPalette::Light));
}

}  // namespace vanoria
