// Three-dimensional frames of the shell's windows: n one-pixel rings, light top-left, dark
// bottom-right.
#pragma once

#include <QColor>

class QPainter;
class QPalette;

namespace vanoria {

void DrawBevel(QPainter& painter, int left, int top, int width, int height, int n,
               const QColor& topLeft, const QColor& bottomRight);
void DrawRaised(QPainter& painter, const QPalette& palette, int left, int top, int width,
                int height, int n);
void DrawSunken(QPainter& painter, const QPalette& palette, int left, int top, int width,
                int height, int n);

}  // namespace vanoria
