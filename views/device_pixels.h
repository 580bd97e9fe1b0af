// Between a widget's logical pixels and the device pixels the buffered views draw in.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace vanoria {

// The device pixel under a logical position: a click hits what is drawn under it.
QPoint DevicePoint(QPointF logical, double ratio);
// The device pixels of a logical area, its last part-covered row and column included.
QSize DeviceSize(QSize logical, double ratio);
// The logical rectangle that covers a device rectangle (for update requests).
QRect LogicalRect(const QRect& device, double ratio);
// The device rectangle that covers a logical one (for the part of a buffer a paint shows).
QRect DeviceRect(const QRect& logical, double ratio);
// Sets the painter of a widget to draw in its device pixels: an image drawn there is copied
// pixel for pixel, never scaled.
void UseDevicePixels(QPainter& painter, double ratio);

}  // namespace vanoria
