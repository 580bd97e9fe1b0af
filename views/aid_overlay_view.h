// The aids' overlay drawn over the cells of the picture view and the whole-picture view.
#pragma once

#include <QPainter>
#include <QRect>
#include <functional>

namespace vanoria {

struct Model;

// Draws the model's current overlay, if any, with cellRect giving a cell's pixels (empty for
// a cell that is not on screen).
void PaintAidOverlay(QPainter& painter, const Model& model,
                     const std::function<QRect(int x, int y)>& cellRect);

// Both views draw the overlay again (after it was set, switched or cleared).
void RefreshAidOverlay();

}  // namespace vanoria
