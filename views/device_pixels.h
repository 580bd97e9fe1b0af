// Between a widget's logical pixels and the device pixels the buffered views draw in.
#pragma once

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

}  // namespace vanoria
