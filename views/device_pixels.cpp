// Between a widget's logical pixels and the device pixels the buffered views draw in.
#include "views/device_pixels.h"

#include <cmath>

namespace vanoria {

QPoint DevicePoint(QPointF logical, double ratio) {
    return QPoint(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)));
}

QSize DeviceSize(QSize logical, double ratio) {
    return QSize(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
}

QRect LogicalRect(const QRect& device, double ratio) {
    if (device.isEmpty()) return {};
    const int left = int(std::floor(device.left() / ratio));
    const int top = int(std::floor(device.top() / ratio));
    const int right = int(std::ceil((device.right() + 1) / ratio));
    const int bottom = int(std::ceil((device.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

QRect DeviceRect(const QRect& logical, double ratio) {
    return QRect(DevicePoint(logical.topLeft(), ratio),
                 DeviceSize(logical.size(), ratio) + QSize(1, 1));
}

void UseDevicePixels(QPainter& painter, double ratio) {
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
}

}  // namespace vanoria
